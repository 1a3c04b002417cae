// Remap mode: once the style remap is rebuilt, the font, colour, type-pattern and picture getters
// answer with the style substitutes the attached view (and the picture service) gave for the pool
// values. Substitutes are only added: an index keeps its first substitute for the life of the
// document.
#include <cstdint>
#include <utility>

#include "core/Environment.h"
#include "core/ListStream.h"
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"
#include "model/interface/IListStreamPersist.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void SheetDocument::rebuildStyleRemap()
{
    buildStyleRemapMaps();
    styleSource_.serialize(*this);
    styleSource_.services().clear();
    if (IAttachedView* view = hostView()) view->styleRemapped();
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        presentation_.styleDesign = environment->getCurrentStyleDesign();
    if (core::ComPtr<IPictureContext> context = SheetPictures::defaultContext())
        pictures_.assignContext(std::move(context));
    presentation_.remapMode = true;
}

void SheetDocument::readFileVariant2(IUnknown* object, const ByteString& styleSourceData)
{
    const core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(object);
    if (!persist || styleSourceData.empty()) return;
    core::ListInStream in(styleSourceData.data(), styleSourceData.size());
    persist->loadFromListStream(in);
}

void SheetDocument::buildStyleRemapMaps()
{
    collectPictureSubstitutes();
    IAttachedView* view = hostView();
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
