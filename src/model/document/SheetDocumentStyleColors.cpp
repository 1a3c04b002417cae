// The document's default colours: platform style colours resolved against the document's style
// design. Without a platform environment the unresolved style colour is the answer.
#include "core/Environment.h"
#include "model/document/SheetDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void SheetDocument::resolvePlatformStyleColor(core::Color& out, int32_t styleItem)
{
    out = core::Color(core::CompositeID(styleItem));
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(out, presentation_.styleDesign.get(), core::kInvalidY4StyleEntryId);
}

void SheetDocument::getDefaultBackColor(core::Color& out) { resolvePlatformStyleColor(out, core::kStyleColorBack); }
void SheetDocument::getDefaultPatternColor(core::Color& out) { resolvePlatformStyleColor(out, core::kStyleColorText); }
void SheetDocument::getDefaultStyleColor(core::Color& out) { resolvePlatformStyleColor(out, core::kStyleColorMarks); }

}  // namespace tabra
