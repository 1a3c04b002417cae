#include "export/excel/workbook/XlsCellTexts.h"

#include "model/content/ContentRecord.h"
#include "model/format/FormatPairView.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

constexpr size_t kTabStop = 4;

}  // namespace

uint32_t XlsCellTexts::prepareText(std::u16string& text)
{
    std::u16string out;
    out.reserve(text.size());
    size_t column = 0;
    uint32_t lines = 1;
    for (const char16_t c : text) {
        if (c == u'\r') continue;
        if (c == u'\t') {
            const size_t spaces = kTabStop - column % kTabStop;
            out.append(spaces, u' ');
            column += spaces;
            continue;
        }
        out.push_back(c);
        if (c == u'\n') {
            ++lines;
            column = 0;
        } else {
            ++column;
        }
    }
    if (!out.empty() && out.back() == u'\n') {
        out.pop_back();
        --lines;
    }
    text = std::move(out);
    return lines;
}

bool XlsCellTexts::isFreeForOverflow(CellPosition cell)
{
    FormatPairView view;
    return !document_.findCell(cell.row, cell.column, view) || !view.first() ||
           !view.first()->hasProperty(ContentRecord::kText);
}

}  // namespace tabra
