/*
 * Cuts the body and the length override to what one record holds, so a body of 9,000 bytes goes
 * out as 8,224.
 */
#include "export/excel/records/BiffCappedRecord.h"

#include <algorithm>

namespace tabra {

void BiffCappedRecord::write(BiffOutput& stream)
{
    const int32_t savedOverride = lengthOverride;
    const auto size = static_cast<uint32_t>(std::min<size_t>(body.size(), biff::kMaxBodySize));
    if (lengthOverride > static_cast<int32_t>(biff::kMaxBodySize)) lengthOverride = static_cast<int32_t>(biff::kMaxBodySize);
    writeFramed(stream, body.data(), size);
    // The cap applies to this write only; the record keeps its own override.
    lengthOverride = savedOverride;
}

}  // namespace tabra
