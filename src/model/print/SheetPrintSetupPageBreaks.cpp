// The document's page breaks: the manual ones, replaced as lists; the forced ones that the page
// flags of row and column formats give; and a page break put after a last row or column.
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/print/SheetPrintSetup.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/PageFlags.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

void SheetPrintSetup::setVerticalPageBreaks(const PageBreakList& breaks)
{
    setup_.verticalPageBreaks() = breaks;
    host_.markPrintChanged();
}

void SheetPrintSetup::setHorizontalPageBreaks(const PageBreakList& breaks)
{
    setup_.horizontalPageBreaks() = breaks;
    host_.markPrintChanged();
}

void SheetPrintSetup::pageBreakPositions(bool columns, PageBreakList& out)
{
    ITabraDocument& doc = document();
    out.clear();
    // A page top breaks before the line (never before the first), a page bottom after it.
    const auto addBreaks = [&](int32_t line, uint64_t format, int property, const auto& setOf) {
        uint32_t flags = 0;
        if (!doc.getFormat(format)->getProperty(property, flags)) return;
        if ((flags & kPageTop) && line > 0) out.push_back({line, setOf(line)});
        if (flags & kPageBottom) out.push_back({line + 1, setOf(line + 1)});
    };
    if (!columns) {
        for (const auto& [row, entry] : doc.getRowMap())
            addBreaks(row, static_cast<uint64_t>(entry.formatIndex), kPropWidth,
                      [&doc](int32_t r) { return doc.getColumnSetOfRow(r); });
        return;
    }
    for (ColumnSet* set : doc.getColumnSetSummary().sets) {
        const core::ComPtr<ColumnSet> held(set);
        for (const auto& [column, format] : *set)
            addBreaks(column, format, kPropHeight, [&held](int32_t) { return held; });
    }
}

void SheetPrintSetup::putPageBreakAfter(bool columns, uint32_t count, core::ComPtr<ColumnSet> set)
{
    if (count == 0) return;
    const int64_t line = int64_t{count} - 1;
    if (columns) checkLinesToCreate(line, line, kMaxCellColumn, u"column", u"columns");
    else checkLinesToCreate(line, line, kMaxCellRow, u"row", u"rows");
    const int32_t last = static_cast<int32_t>(line);
    const AreaRef area = columns ? AreaRef::makeColumns(last, last, set) : AreaRef(last, last, set);
    host_.recordPageFlagCells(area);
    document().setPageBottom(area, true);
}

void SheetPrintSetup::removePageBreakAfterRow(int32_t count, core::ComPtr<ColumnSet> set)
{
    host_.markPrintChanged();
    if (count <= 0) return;
    const AreaRef area(count - 1, count - 1, set);
    host_.recordPageFlagCells(area);
    document().setPageBottom(area, false);
}

}  // namespace tabra
