// The document as tab-separated text (model/text/TabSeparatedText.h): filling it from such text
// and giving its used rows back as such text.
#include <string>
#include <vector>

#include "core/Exception.h"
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
    std::u16string result;
    std::u16string cellText;
    for (int32_t row = 0; row < usedRowCount_; ++row) {
        if (row > 0) result += crLf ? u"\r\n" : u"\n";
        int64_t* rowFormat = nullptr;
        if (!findRow(row, rowFormat)) continue;
        SharedCellVector* cells = nullptr;
        getRowCells(row, cells);
        const uint32_t columns = getColumnCountOfRow(row);
        for (uint32_t column = 0; column < columns; ++column) {
            if (column > 0) result += u'\t';
            const CellRecord* cell = cells ? cells->find(static_cast<int32_t>(column)) : nullptr;
            if (cell && cell->properties.hasProperty(DrawingItemProperties::kText))
                appendTabSeparatedField(result, getText(cellText, cell->properties));
        }
    }
    out = std::move(result);
}

}  // namespace tabra
