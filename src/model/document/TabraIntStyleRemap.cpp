// Remap mode: once the style remap is rebuilt, the font, colour, type-pattern and picture getters
// answer with the style substitutes the attached view (and the picture service) gave for the pool
// values. Substitutes are only added: an index keeps its first substitute for the life of the
// document.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Environment.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "model/document/AttachedView.h"
#include "model/document/IDocumentCopyTarget.h"
#include "model/document/IListStreamPersist.h"
#include "model/document/TabraInt.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void TabraInt::rebuildStyleRemap()
{
    buildStyleRemapMaps();
    serializeStyleSource();
    serviceRegistry_.clear();
    if (IAttachedView* view = hostView()) view->styleRemapped();
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        styleDesign_ = environment->getCurrentStyleDesign();
    if (core::ComPtr<IPictureContext> context = defaultPictureContext()) pictureContext_ = std::move(context);
    remapMode_ = true;
}

void TabraInt::buildStyleRemapMaps()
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

void TabraInt::serializeStyleSource()
{
    if (styleSourceClassId_ == core::kUUIDNull) return;
    const core::ComPtr<IUnknown> source = createByIds(styleSourceClassId_, IUnknown::iid);
    if (!source) return;
    if (const core::ComPtr<IDocumentCopyTarget> target = core::query<IDocumentCopyTarget>(source))
        for (const auto& [key, service] : serviceRegistry_) target->registerService(service.get(), key);
    core::ComPtr<core::IByteStream> file = core::create_memory_stream();
    core::ListOutStream writer;
    // The source reads its data through the document's text interface; without data it keeps
    // the state it was created with.
    if (!styleSourceData_.empty()) readFileVariant2(source.get(), styleSourceData_);
    if (const core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(source))
        persist->persistSave(writer, false);
    const std::vector<uint8_t>& bytes = writer.data();
    if (!bytes.empty()) file->write(bytes.data(), bytes.size());
    // Readers of the file start at its beginning.
    file->seek(0, core::SeekOrigin::Begin);
    serializedObjectFile_ = std::move(file);
}

}  // namespace tabra
