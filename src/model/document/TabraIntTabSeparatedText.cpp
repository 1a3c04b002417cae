// The document as tab-separated text (model/text/TabSeparatedText.h): filling it from such text
// and giving its used rows back as such text.
#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/common/TabraException.h"
#include "model/document/TabraInt.h"
#include "model/format/CellFormatRef.h"
#include "model/text/TabSeparatedText.h"

namespace tabra {

void TabraInt::setFromTabSeparatedText(const char16_t* text)
{
    if (!text)
        throw core::IllegalArgumentException(u"text", u"tabra", u"setFromTabSeparatedText", u"no text is given");
    // Read in full before the content goes, so that a refused text leaves the document as it was.
    const std::vector<TabSeparatedField> fields = parseTabSeparatedText(text, kMaxRowIndex, kMaxColumnIndex);
    clearContent();
    for (const TabSeparatedField& field : fields) {
        core::LocalWString cellText;
        setLocalText(cellText, field.text);
        CellFormatRef cell(nullptr, nullptr);
        getOrAddCell(cell, field.row, field.column);
        cell.owner()->setText(cellText);
    }
}

void TabraInt::getTabSeparatedText(std::u16string& out, bool crLf)
{
    const std::u16string_view lineEnd = crLf ? u"\r\n" : u"\n";
    std::u16string result;
    const auto checkLength = [](uint64_t length) {
        if (length > kMaxTabSeparatedTextLength)
            throw TabraException(TabraException::kFailure, u"the tab-separated text of the document would be longer than "
                                                           u"kMaxTabSeparatedTextLength");
    };
    if (usedRowCount_ > 0) checkLength(uint64_t(usedRowCount_ - 1) * lineEnd.size());
    // Only the rows that exist are visited; the rows between them are empty lines.
    int32_t lineRow = 0;
    std::u16string cellText;
    for (const auto& entry : rows_.rowMap()) {
        const int32_t row = entry.first;
        if (row >= usedRowCount_) break;
        for (; lineRow < row; ++lineRow) result += lineEnd;
        const uint32_t columns = getColumnCountOfRow(row);
        checkLength(uint64_t(result.size()) + columns);
        SharedCellVector* cells = nullptr;
        getRowCells(row, cells);
        for (uint32_t column = 0; column < columns; ++column) {
            if (column > 0) result += u'\t';
            const CellRecord* cell = cells ? cells->find(static_cast<int32_t>(column)) : nullptr;
            if (cell && cell->properties.hasProperty(DrawingItemProperties::kText)) {
                appendTabSeparatedField(result, getText(cellText, cell->properties));
                checkLength(result.size());
            }
        }
    }
    for (; lineRow + 1 < usedRowCount_; ++lineRow) result += lineEnd;
    out = std::move(result);
}

}  // namespace tabra
