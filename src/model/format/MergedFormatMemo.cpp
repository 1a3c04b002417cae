#include "model/format/MergedFormatMemo.h"

#include <array>

namespace tabra {

namespace {

// Slots per thread: a power of two, far more than the combinations a page shows.
constexpr size_t kSlots = 64;

}  // namespace

MergedFormatMemo::Entry& MergedFormatMemo::slotOf(const MergedFormatKey& key) noexcept
{
    thread_local std::array<Entry, kSlots> slots;
    uint64_t hash = key.epoch;
    for (const int64_t level : {key.defaultIndex, key.columnIndex, key.rowIndex, key.cellIndex})
        hash = (hash ^ static_cast<uint64_t>(level)) * 0x9E3779B97F4A7C15ULL;
    return slots[(hash >> 32) & (kSlots - 1)];
}

}  // namespace tabra
