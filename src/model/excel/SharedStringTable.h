#pragma once
// The shared strings of a workbook, one entry after the other in one buffer: a workbook has a
// great many short ones. A cell holds one text in one format, so of an entry made of runs the
// properties of its first run are kept, for the cell's format.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/excel/ExcelStyleRecords.h"

namespace tabra::excel {

// The properties of the first run of entries made of runs, by entry index, ascending.
using RunFonts = std::vector<std::pair<uint32_t, DifferentialFont>>;

// The entries one after the other in one buffer: a workbook has a great many short ones.
class SharedStringTable {
public:
    SharedStringTable() = default;
    SharedStringTable(std::initializer_list<std::u16string_view> entries);

    size_t size() const noexcept { return ends_.size(); }
    // Valid while the table lives; index below size().
    std::u16string_view operator[](size_t index) const noexcept;
    void add(std::u16string_view entry);
    // An entry made of runs, with the properties of its first run.
    void add(std::u16string_view entry, DifferentialFont firstRunFont);
    const RunFonts& runFonts() const noexcept { return runFonts_; }
    // Lets go of the room kept for more entries.
    void shrinkToFit();

private:
    std::u16string characters_;
    std::vector<size_t> ends_;  // of each entry in characters_
    RunFonts runFonts_;
};

}  // namespace tabra::excel
