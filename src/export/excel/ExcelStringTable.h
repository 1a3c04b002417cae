#pragma once
// The distinct strings of a workbook in the order they were first added, each found again by its
// text: the shared strings of the XLS and XLSX writers and the custom number formats of the XLS
// writer. A limit, when given, keeps the table below that many strings.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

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
    std::deque<std::u16string> strings_;
    uint64_t limit_;
    // Views of the strings above, which a deque keeps in place as it grows. The standard hash
    // spreads texts that differ in a few digits (codes, numbered names) over distinct buckets.
    std::unordered_map<std::u16string_view, int32_t> index_;
};

}  // namespace tabra
