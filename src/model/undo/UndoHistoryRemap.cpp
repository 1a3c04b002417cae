#include "model/undo/UndoHistoryRemap.h"

#include "core/ListStream.h"
#include "core/String.h"
#include "model/format/CellFormat.h"

namespace tabra {

namespace {

// The table of the pool that property n's values index; null for a property without pool values
// in the dictionaries (lines travel by index).
const std::vector<int32_t>* tableOf(const UndoHistoryRemap& remap, int n) noexcept
{
    switch (cellFormatPropertyInfo(n).pool) {
    case FormatPool::Font: return &remap.fonts;
    case FormatPool::Color: return &remap.colors;
    case FormatPool::ValueType: return &remap.valueTypes;
    case FormatPool::FormatString: return &remap.formatStrings;
    case FormatPool::ControlType: return &remap.controlTypes;
    case FormatPool::MaskString: return &remap.maskStrings;
    case FormatPool::None:
    case FormatPool::Line:
    case FormatPool::Picture: return nullptr;
    }
    return nullptr;
}

}  // namespace

uint64_t UndoHistoryRemap::formatIndex(uint64_t id) const
{
    if (id < formats.size()) return formats[id];
    core::throw_list_stream_error(
        core::string_printf("format id %u of the undo history has no format (%u formats)", id, formats.size() - 1), offset);
}

void UndoHistoryRemap::remapFormat(CellFormat& format) const
{
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        if (!format.hasProperty(n)) continue;
        const uint32_t id = format.storedValue(n);
        if (cellFormatPropertyInfo(n).pool == FormatPool::Picture) {
            if (id != 0 && id <= pictures.size()) format.setProperty(n, pictures[id - 1]);
            continue;
        }
        const std::vector<int32_t>* table = tableOf(*this, n);
        if (!table || id >= table->size()) continue;
        const uint32_t index = static_cast<uint32_t>((*table)[id]);
        // An index too large for the property's field keeps the id rather than being cut.
        if (CellFormat::fitsProperty(n, index)) format.setProperty(n, index);
    }
}

}  // namespace tabra
