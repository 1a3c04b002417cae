// What the document's formats and values ask of the document (model/pool/FormatStoreHost.h): the
// format pool's epoch of another document, the start of remap mode, and every format index the
// document stores, in the order that compaction numbers them anew (model/undo/StoredFormatIndexes.h).
#include <functional>
#include <optional>
#include <utility>

#include "core/Environment.h"
#include "model/document/SheetDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/undo/StoredFormatIndexes.h"

namespace tabra {

std::optional<uint64_t> SheetDocument::formatPoolEpochOf(ITabraDocument& document)
{
    if (const auto* other = dynamic_cast<const SheetDocument*>(&document)) return other->getFormatPoolEpoch();
    return std::nullopt;
}

void SheetDocument::enterStyleRemap()
{
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        presentation_.styleDesign = environment->getCurrentStyleDesign();
    if (core::ComPtr<IPictureContext> context = SheetPictures::defaultContext())
        pictures_.assignContext(std::move(context));
    presentation_.remapMode = true;
}

void SheetDocument::forEachFormatIndex(const std::function<void(int32_t& index)>& visit)
{
    forEachStoredFormatIndex(*this, {areaFormats_.defaultIndex(), print_.setup(), drawings_.list(), changes_.history()},
                             visit);
}

}  // namespace tabra
