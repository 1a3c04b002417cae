// The styles of the document's formats: platform style colours and fonts resolved against the
// document's style design (without a platform environment they stay unresolved), the type entries
// the attached view keeps up to date, and remap mode. Once the style remap is rebuilt, the font,
// colour, type-pattern and picture getters answer with the style substitutes the attached view (and
// the picture service) gave for the pool values. Substitutes are only added: an index keeps its
// first substitute for the life of the document.
#include <cstdint>

#include "core/Environment.h"
#include "core/ListStream.h"
#include "model/interface/AttachedView.h"
#include "model/interface/IListStreamPersist.h"
#include "model/pool/DocumentFormatStore.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void DocumentFormatStore::resolveStyleColor(core::Color& out, int32_t styleItem)
{
    out = core::Color(core::CompositeID(styleItem));
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(out, host_.formatStyleDesign(), core::kInvalidY4StyleEntryId);
}

uint32_t DocumentFormatStore::resolveColorRgb(int32_t colorIndex)
{
    core::Color color = pools_.colors().get(colorIndex, host_.isStyleRemapped());
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(color, host_.formatStyleDesign(), core::kInvalidY4StyleEntryId);
    return color.rgb();
}

void DocumentFormatStore::buildLegacyFontTable(LegacyFontTable& table, LegacyFontRefs& refs)
{
    core::IPlatformEnvironment* environment = getPlatformEnvironment();
    const bool remapped = host_.isStyleRemapped();
    std::vector<core::Font> fonts;
    fonts.reserve(pools_.fonts().size());
    for (size_t i = 0; i < pools_.fonts().size(); ++i) {
        core::Font& font = fonts.emplace_back(pools_.fonts().get(i, remapped));
        if (environment) environment->resolveStyleFont(font, host_.formatStyleDesign(), core::kInvalidY4StyleEntryId);
    }
    LegacyFormatTables::buildFontTable(table, refs, fonts);
}

TypeEntryList& DocumentFormatStore::typeEntries()
{
    if (IAttachedView* view = host_.formatStoreView()) view->refreshTypeEntries(typeEntries_.entries());
    return typeEntries_.entries();
}

TypeEntryList& DocumentFormatStore::usedTypeEntries()
{
    if (!typeEntries_.isUsedCollected()) {
        typeEntries();
        typeEntries_.collectUsed(pools_.typePatterns().items());
    }
    return typeEntries_.used();
}

void DocumentFormatStore::rebuildStyleRemap()
{
    host_.collectPictureSubstitutes();
    addViewSubstitutes();
    styleSource_.serialize(host_.formatStoreText());
    styleSource_.services().clear();
    if (IAttachedView* view = host_.formatStoreView()) view->styleRemapped();
    host_.enterStyleRemap();
}

void DocumentFormatStore::readStyleSourceData(IUnknown* object, const ByteString& styleSourceData)
{
    const core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(object);
    if (!persist || styleSourceData.empty()) return;
    core::ListInStream in(styleSourceData.data(), styleSourceData.size());
    persist->loadFromListStream(in);
}

void DocumentFormatStore::addViewSubstitutes()
{
    IAttachedView* view = host_.formatStoreView();
    if (!view) return;
    for (size_t i = 0; i < pools_.fonts().size(); ++i) {
        core::Font font = pools_.fonts().items()[i];
        if (view->substituteFont(font)) pools_.fonts().substitutes().add(i, font);
    }
    for (size_t i = 0; i < pools_.colors().size(); ++i) {
        core::Color color = pools_.colors().items()[i];
        if (view->substituteColor(color)) pools_.colors().substitutes().add(i, color);
    }
    for (size_t i = 0; i < pools_.typePatterns().size(); ++i) {
        core::TypeDomainPattern pattern = pools_.typePatterns().items()[i];
        if (view->substituteTypePattern(pattern)) pools_.typePatterns().substitutes().add(i, pattern);
    }
}

}  // namespace tabra
