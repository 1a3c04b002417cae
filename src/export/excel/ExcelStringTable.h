#pragma once
// The distinct strings of a workbook in the order they were first added, each found again by its
// text: the shared strings of the XLS and XLSX writers and the custom number formats of the XLS
// writer. A limit, when given, keeps the table below that many strings.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tabra {

// The Excel writers' string hash: h := h * 5 + unit over the UTF-16 units, in 32-bit arithmetic;
// 0 for the empty string. It collides for numbered codes ("C12" and "C07"), so the table's own
// index below keeps the standard hash.
uint32_t hashString(std::u16string_view text) noexcept;

class ExcelStringTable {
public:
    // limit 0: no limit; otherwise at most limit - 1 strings.
    explicit ExcelStringTable(uint64_t limit = 0);
    ExcelStringTable(const ExcelStringTable&) = delete;
    ExcelStringTable& operator=(const ExcelStringTable&) = delete;

    // The position of the text (compared unit by unit, case-sensitive), added at the end when it
    // is new; -1 when it is new and the table is full.
    int32_t add(std::u16string_view text);

    uint64_t size() const noexcept { return strings_.size(); }
    uint64_t limit() const noexcept { return limit_; }
    const std::u16string& at(size_t position) const { return strings_.at(position); }
    // In the order of their positions.
    const std::deque<std::u16string>& strings() const noexcept { return strings_; }

private:
    // A slot of the index: the string's position, or kEmptySlot, with the low half of its hash
    // beside it so that a probe compares texts only when their hashes agree. A workbook adds
    // hundreds of thousands of strings: open addressing keeps a lookup to one or two cache lines.
    // The low half is also all that places a slot, as the index never reaches 2^32 slots.
    struct Slot {
        uint32_t hash = 0;
        int32_t position = kEmptySlot;
    };
    static constexpr int32_t kEmptySlot = -1;

    void grow();

    std::deque<std::u16string> strings_;
    uint64_t limit_;
    // A power of two in size, at most half full. The standard hash spreads texts that differ in a
    // few digits (codes, numbered names) over distinct slots.
    std::vector<Slot> slots_;
};

}  // namespace tabra
