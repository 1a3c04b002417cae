// The document's page breaks: the manual ones, replaced as lists; the forced ones that the page
// flags of row and column formats give; and a page break put after a last row or column.
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/EditLimits.h"

namespace tabra {

void SheetDocument::setVerticalPageBreaks(const PageBreakList& breaks)
{
    printSetup_.verticalPageBreaks() = breaks;
    markChanged(kMarkChanged);
}

void SheetDocument::setHorizontalPageBreaks(const PageBreakList& breaks)
{
    printSetup_.horizontalPageBreaks() = breaks;
    markChanged(kMarkChanged);
}

void SheetDocument::getPageBreakPositions(bool columns, PageBreakList& out)
{
    out.clear();
    // A page top breaks before the line (never before the first), a page bottom after it.
    const auto addBreaks = [&](int32_t line, uint64_t format, int property, const auto& setOf) {
        uint32_t flags = 0;
        if (!getFormat(format)->getProperty(property, flags)) return;
        if ((flags & kPageTop) && line > 0) out.push_back({line, setOf(line)});
        if (flags & kPageBottom) out.push_back({line + 1, setOf(line + 1)});
    };
    if (!columns) {
        for (const auto& [row, entry] : rows_.rowMap())
            addBreaks(row, static_cast<uint64_t>(entry.formatIndex), kPropWidth, [this](int32_t r) { return getColumnSetOfRow(r); });
        return;
    }
    for (ColumnSet* set : getColumnSetSummary().sets) {
        const core::ComPtr<ColumnSet> held(set);
        for (const auto& [column, format] : *set)
            addBreaks(column, format, kPropHeight, [&held](int32_t) { return held; });
    }
}

void SheetDocument::putPageBreakAfter(bool columns, uint32_t count, core::ComPtr<ColumnSet> set)
{
    if (count == 0) return;
    const int64_t line = int64_t{count} - 1;
    if (columns)
        checkLinesToCreate(line, line, kMaxColumnIndex, u"column", u"columns");
    else
        checkLinesToCreate(line, line, kMaxRowIndex, u"row", u"rows");
    const int32_t last = static_cast<int32_t>(line);
    const AreaRef area = columns ? AreaRef::makeColumns(last, last, set) : AreaRef(last, last, set);
    if (const core::ComPtr<IChangeLog> recorder = activeUndoRecorder()) recorder->record(kChangeCells, area, 1, 0);
    setPageBottom(area, true);
}

void SheetDocument::removePageBreakAfterRow(int32_t count, core::ComPtr<ColumnSet> set)
{
    markChanged(kMarkChanged);
    if (count <= 0) return;
    const AreaRef area(count - 1, count - 1, set);
    if (const core::ComPtr<IChangeLog> recorder = activeUndoRecorder()) recorder->record(kChangeCells, area, 1, 0);
    setPageBottom(area, false);
}

}  // namespace tabra
