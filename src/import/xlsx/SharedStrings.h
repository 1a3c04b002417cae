#pragma once
// The shared strings of a workbook: each entry the text of all its runs, phonetic runs left out,
// with the _xHHHH_ escapes of SpreadsheetML decoded. A cell holds one text in one format, so of
// an entry made of runs the properties of its first run are kept, for the cell's format.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/content/ContentRecord.h"
#include "model/excel/ExcelStyleRecords.h"
#include "model/excel/SharedStringTable.h"

namespace tabra {
struct IDocumentText;
}

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

using excel::RunFonts;
using excel::SharedStringTable;

// The text records of the shared strings, made once for the cells of every sheet to copy: the
// copies share each text's block, carved from text slabs. Read-only once made, so readers on
// several threads may copy them.
class SharedStringCells {
public:
    SharedStringCells() = default;
    // texts: the document's text service, which chooses the language key; null makes records
    // without texts.
    SharedStringCells(const SharedStringTable& strings, IDocumentText* texts);

    size_t size() const noexcept { return records_.size(); }
    // A record holding the entry's text alone (none for an empty entry); index below size().
    const ContentRecord& operator[](size_t index) const noexcept { return records_[index]; }
    // The number of the entry's first-run properties, for runFont(); none for an entry that is
    // no text of runs.
    std::optional<uint32_t> runFontOf(size_t index) const noexcept;
    // number below the count of entries made of runs.
    const excel::DifferentialFont& runFont(uint32_t number) const noexcept { return runFonts_[number].second; }

private:
    std::vector<ContentRecord> records_;
    RunFonts runFonts_;
};

// The reader before the part's first node.
SharedStringTable readSharedStrings(excel::XmlPartReader& part);
struct StringItem {
    std::u16string text;
    // The properties ("rPr") of the first run of an item made of runs; none for an item that has
    // a text of its own, or whose first run has none.
    std::optional<excel::DifferentialFont> firstRunFont;
};
// A string item or inline string ("si", "is"), the reader on its start.
StringItem readStringItem(excel::XmlPartReader& part);
// "_x000D_" gives a carriage return; "_x005F_" an underscore. Other text is kept.
std::u16string decodeEscapes(std::u16string_view text);

}  // namespace tabra::xlsx
