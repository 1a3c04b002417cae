// The document as tab-separated text (model/text/TabSeparatedText.h): filling it from such text
// and giving its used rows back as such text, whole or piece by piece.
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
    std::u16string result;
    writeTabSeparatedText([&result](std::u16string_view piece) { result += piece; }, crLf);
    out = std::move(result);
}

void TabraInt::writeTabSeparatedText(const PieceSink& sink, bool crLf)
{
    const std::u16string_view lineEnd = crLf ? u"\r\n" : u"\n";
    std::u16string piece;
    uint64_t handedOut = 0;
    const auto checkLength = [&](uint64_t more) {
        if (handedOut + piece.size() + more > kMaxTabSeparatedTextLength)
            throw TabraException(TabraException::kFailure, u"the tab-separated text of the document would be longer than "
                                                           u"kMaxTabSeparatedTextLength");
    };
    // A piece goes out once it is this long, so the text is held a piece at a time.
    constexpr size_t kPieceUnits = 32768;
    const auto handOutFull = [&] {
        if (piece.size() < kPieceUnits) return;
        sink(piece);
        handedOut += piece.size();
        piece.clear();
    };
    const auto endLinesUpTo = [&](int32_t& lineRow, int32_t row) {
        for (; lineRow < row; ++lineRow) {
            piece += lineEnd;
            handOutFull();
        }
    };
    if (usedRowCount_ > 0) checkLength(uint64_t(usedRowCount_ - 1) * lineEnd.size());
    // Only the rows that exist are visited; the rows between them are empty lines.
    int32_t lineRow = 0;
    std::u16string cellText;
    for (const auto& entry : rows_.rowMap()) {
        const int32_t row = entry.first;
        if (row >= usedRowCount_) break;
        endLinesUpTo(lineRow, row);
        const uint32_t columns = getColumnCountOfRow(row);
        checkLength(columns);
        SharedCellVector* cells = nullptr;
        getRowCells(row, cells);
        // The records are sorted by column: one walk along them gives each column's record.
        const CellRecord* record = cells ? cells->records().data() : nullptr;
        const CellRecord* const recordsEnd = cells ? record + cells->records().size() : nullptr;
        for (uint32_t column = 0; column < columns; ++column) {
            if (column > 0) piece += u'\t';
            while (record != recordsEnd && uint32_t(record->column) < column) ++record;
            if (record != recordsEnd && uint32_t(record->column) == column && record->properties.hasProperty(DrawingItemProperties::kText)) {
                appendTabSeparatedField(piece, getText(cellText, record->properties));
                checkLength(0);
            }
            handOutFull();
        }
    }
    if (usedRowCount_ > 0) endLinesUpTo(lineRow, usedRowCount_ - 1);
    if (!piece.empty()) sink(piece);
}

}  // namespace tabra
