#pragma once
// The shared strings of a workbook: each entry the text of all its runs, phonetic runs left out,
// with the _xHHHH_ escapes of SpreadsheetML decoded.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/content/DrawingItemProperties.h"

namespace tabra {
struct IDocumentText;
}

namespace tabra::xlsx {

class XmlPartReader;

// The entries one after the other in one buffer: a workbook has a great many short ones.
class SharedStringTable {
public:
    SharedStringTable() = default;
    SharedStringTable(std::initializer_list<std::u16string_view> entries);

    size_t size() const noexcept { return ends_.size(); }
    // Valid while the table lives; index below size().
    std::u16string_view operator[](size_t index) const noexcept;
    void add(std::u16string_view entry);
    // Lets go of the room kept for more entries.
    void shrinkToFit();

private:
    std::u16string characters_;
    std::vector<size_t> ends_;  // of each entry in characters_
};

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
    const DrawingItemProperties& operator[](size_t index) const noexcept { return records_[index]; }

private:
    std::vector<DrawingItemProperties> records_;
};

// The reader before the part's first node.
SharedStringTable readSharedStrings(XmlPartReader& part);
// The text of a string item or inline string ("si", "is"), the reader on its start.
std::u16string readStringItem(XmlPartReader& part);
// "_x000D_" gives a carriage return; "_x005F_" an underscore. Other text is kept.
std::u16string decodeEscapes(std::u16string_view text);

}  // namespace tabra::xlsx
