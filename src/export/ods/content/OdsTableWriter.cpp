#include "export/ods/content/OdsTableWriter.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "core/String.h"
#include "export/ods/content/OdsAxisStyles.h"
#include "export/ods/content/OdsCellStyles.h"
#include "export/ods/content/OdsCellValues.h"
#include "export/ods/content/OdsParagraphs.h"
#include "export/ods/content/OdsPrintRanges.h"
#include "export/ods/content/OdsShapeWriter.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/package/OdsLengths.h"
#include "export/ods/shapes/GridCellAddress.h"
#include "export/ods/shapes/ShapeEntry.h"
#include "export/ods/sheet/SheetData.h"
#include "export/ods/spans/CellSpans.h"
#include "model/area/AreaRef.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/export/CellPictureGeometry.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellPictureCodes.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"

namespace tabra::ods {

namespace {

// The page flags a row's format carries in its width property.
constexpr uint32_t kBreakBeforeRow = 1;
constexpr uint32_t kBreakAfterRow = 4;
// Groups nested deeper than this are written no deeper.
constexpr int kMaxGroupDepth = 64;

// A cell of the table that starts at a grid cell: the document cell whose content and format it
// shows and the grid cells it spans.
struct CellStart {
    int32_t row = 0;
    int32_t column = 0;
    int64_t columns = 1;
    int64_t rows = 1;
};

struct GridColumnRange;

class TableWriter {
public:
    TableWriter(SheetData& sheet, XmlWriterSlot& body, OdsTableStyles& styles, OdsShapeWriter& shapes)
        : sheet_(sheet), document_(*sheet.document), body_(body), styles_(styles), shapes_(shapes),
          values_(document_, styles.data), texts_(core::query<IDocumentText>(sheet.document.get())),
          columnCount_(tableColumnCount(sheet)), gridRowCount_(tableRowCount(sheet)),
          coveredUntil_(static_cast<size_t>(columnCount_), 0)
    {
    }

    // table:shapes with the shapes that start in no cell of the table.
    void writeSheetShapes();
    void writeColumns();
    void writeRows();

private:
    struct ColumnLook {
        std::u16string style;
        bool hidden = false;
        bool operator==(const ColumnLook&) const = default;
    };
    void writeColumnRange(int64_t first, int64_t end, const std::vector<GridColumnRange>& groups);
    void writeColumnRun(int64_t first, int64_t end);
    void writeRowRange(int32_t first, int32_t end, const std::vector<const GroupNode*>& groups, int depth);
    void writeDocumentRow(int32_t row);
    void collectCellStarts(int32_t row, std::map<int64_t, CellStart>& starts);
    void writeGridRow(int64_t gridRow, const std::map<int64_t, CellStart>& starts, const std::u16string& rowStyle, bool hidden);
    void writeCell(const CellStart& start, int64_t gridRow, int64_t gridColumn);
    void writeEmptyCells(int64_t gridRow, int64_t gridColumn, int64_t count, bool covered);
    void writeCellShapes(int64_t gridRow, int64_t gridColumn);

    SheetData& sheet_;
    ITabraDocument& document_;
    XmlWriterSlot& body_;
    OdsTableStyles& styles_;
    OdsShapeWriter& shapes_;
    OdsCellValues values_;
    core::ComPtr<IDocumentText> texts_;
    const int64_t columnCount_;
    const int64_t gridRowCount_;
    // For each grid column, the grid row below the last one a spanning cell covers.
    std::vector<int64_t> coveredUntil_;
    // The shape entries and comments by the grid cell they start in.
    std::map<std::pair<int64_t, int64_t>, std::vector<const ShapeEntry*>> cellShapes_;
    std::u16string text_;
    std::vector<ColumnLook> columns_;
};

// A column group or the repeated print columns on the grid: grid columns [first, end).
struct GridColumnRange {
    int64_t first = 0;
    int64_t end = 0;
    bool collapsed = false;
    std::vector<GridColumnRange> children;
};

// The grid columns of columns [first, last] of the column set, placed by a row that has the set;
// none when no row has it.
std::optional<std::pair<int64_t, int64_t>> gridColumnsOfSet(const SheetData& sheet, const ColumnSet* set, int32_t first, int32_t last)
{
    ITabraDocument& document = *sheet.document;
    const core::ComPtr<ColumnSet> defaultSet = document.getDefaultColumnSet();
    int32_t row = -1;
    for (int32_t r = 0, rows = document.getUsedRowCount(); r < rows && row < 0; ++r) {
        const core::ComPtr<ColumnSet> of = document.getColumnSetOfRow(r);
        if (of.get() == set || (!set && of.get() == defaultSet.get())) row = r;
    }
    if (row < 0) return std::nullopt;
    return std::make_pair(firstGridColumn(sheet.grid, row, first), firstGridColumn(sheet.grid, row, last + 1));
}

GridColumnRange columnRangeOf(const SheetData& sheet, const GroupNode& group, int depth)
{
    GridColumnRange range;
    const int32_t last = group.end < INT32_MAX ? group.end : INT32_MAX - 1;
    if (const auto grid = gridColumnsOfSet(sheet, group.columnSet.get(), group.begin, last)) {
        range.first = grid->first;
        range.end = grid->second;
    }
    range.collapsed = group.collapsed;
    if (depth < kMaxGroupDepth)
        for (const RefPtr<GroupNode>& child : group.children())
            if (child) range.children.push_back(columnRangeOf(sheet, *child, depth + 1));
    std::sort(range.children.begin(), range.children.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return range;
}

void TableWriter::writeColumns()
{
    const ZoomScale& metrics = *sheet_.metrics;
    // A hidden column, of width 0, has a grid column of its own, hidden; the rows of one column
    // set all place it there.
    std::vector<bool> hidden(static_cast<size_t>(columnCount_), false);
    const ColumnSet* previous = nullptr;
    for (int32_t row = 0, rows = document_.getUsedRowCount(); row < rows; ++row) {
        const core::ComPtr<ColumnSet> set = document_.getColumnSetOfRow(row);
        if (row > 0 && set.get() == previous) continue;
        previous = set.get();
        const int32_t columns = static_cast<int32_t>(std::min<uint32_t>(document_.getColumnCountOfRow(row), INT32_MAX));
        for (int32_t column = 0; column < columns; ++column) {
            if (document_.getColumnWidthOfRow(row, column) != 0) continue;
            const int64_t g = firstGridColumn(sheet_.grid, row, column);
            if (g < columnCount_) hidden[static_cast<size_t>(g)] = true;
        }
    }
    columns_.clear();
    // A sheet without columns gets one column as wide as the document's first.
    const GridInterval single{0, std::max(document_.getColumnWidthOfRow(0, 0), 1)};
    for (int64_t g = 0; g < columnCount_; ++g) {
        const GridInterval& interval =
            static_cast<size_t>(g) < sheet_.gridColumns.size() ? sheet_.gridColumns[static_cast<size_t>(g)] : single;
        const bool pageBreak = sheet_.columnPageBreaks.count(interval.first) != 0 && interval.first != 0;
        // A hidden column's grid column, of width 0, is written one unit wide: widths are positive.
        const int64_t units = std::max<int64_t>(int64_t{interval.second} - interval.first, 1);
        const std::u16string width = millimetresText(columnUnitsToMillimetres(units, metrics));
        columns_.push_back({styles_.axes.columnStyle(width, pageBreak), hidden[static_cast<size_t>(g)]});
    }
    std::vector<GridColumnRange> groups;
    for (const RefPtr<GroupNode>& node : document_.getColumnGroups().nodes())
        if (node && node->level == 0) groups.push_back(columnRangeOf(sheet_, *node, 0));
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The repeated print columns become the table's header columns when no group crosses them.
    std::optional<std::pair<int64_t, int64_t>> titles;
    if (document_.getRepeatColumnsBegin() < document_.getRepeatColumnsEnd())
        titles = gridColumnsOfSet(sheet_, document_.getRepeatColumnsColumnSet().get(), std::max(document_.getRepeatColumnsBegin(), 0),
                                  document_.getRepeatColumnsEnd() - 1);
    if (titles) {
        titles->first = std::clamp<int64_t>(titles->first, 0, columnCount_);
        titles->second = std::clamp<int64_t>(titles->second, titles->first, columnCount_);
    }
    const bool crossed = titles && std::any_of(groups.begin(), groups.end(), [&](const GridColumnRange& group) {
        return group.first < titles->second && group.end > titles->first;
    });
    if (titles && titles->first < titles->second && !crossed) {
        writeColumnRange(0, titles->first, groups);
        XmlElementScope header(body_, u"table:table-header-columns");
        writeColumnRange(titles->first, titles->second, {});
        header.end();
        writeColumnRange(titles->second, columnCount_, groups);
    } else {
        writeColumnRange(0, columnCount_, groups);
    }
}

void TableWriter::writeColumnRange(int64_t first, int64_t end, const std::vector<GridColumnRange>& groups)
{
    int64_t g = first;
    for (const GridColumnRange& group : groups) {
        const int64_t begin = std::max(group.first, g);
        const int64_t stop = std::min(group.end, end);
        if (begin >= stop) continue;
        writeColumnRun(g, begin);
        XmlElementScope element(body_, u"table:table-column-group");
        if (group.collapsed) element.writeAttribute(u"table:display", u"false");
        writeColumnRange(begin, stop, group.children);
        element.end();
        g = stop;
    }
    writeColumnRun(g, end);
}

void TableWriter::writeColumnRun(int64_t first, int64_t end)
{
    for (int64_t g = first; g < end;) {
        const ColumnLook& look = columns_[static_cast<size_t>(g)];
        // Equal columns one after the other are written once, repeated.
        int64_t repeat = 1;
        while (g + repeat < end && columns_[static_cast<size_t>(g + repeat)] == look) ++repeat;
        XmlElementScope column(body_, u"table:table-column");
        column.writeAttribute(u"table:style-name", look.style);
        if (repeat > 1) column.writeAttribute(u"table:number-columns-repeated", core::string_ito(repeat));
        if (look.hidden) column.writeAttribute(u"table:visibility", u"collapse");
        column.writeAttribute(u"table:default-cell-style-name", u"Default");
        column.end();
        g += repeat;
    }
}

void TableWriter::writeSheetShapes()
{
    std::vector<const ShapeEntry*> outside;
    for (const std::shared_ptr<ShapeEntry>& entry : sheet_.shapes) {
        if (!entry) continue;
        int64_t row = entry->startCell.second;
        int64_t column = entry->startCell.first;
        if (entry->kind == kCommentDrawing) {
            // A comment's start cell is its document cell.
            column = firstGridColumn(sheet_.grid, entry->startCell.second, entry->startCell.first);
            row = firstGridRow(sheet_.grid, entry->startCell.second);
        }
        if (row < 0 || column < 0 || row >= gridRowCount_ || column >= columnCount_) {
            outside.push_back(entry.get());
            continue;
        }
        cellShapes_[{row, column}].push_back(entry.get());
    }
    if (outside.empty()) return;
    XmlElementScope shapes(body_, u"table:shapes");
    for (const ShapeEntry* entry : outside) shapes_.writeSheetShape(body_, sheet_, *entry);
    shapes.end();
}

void TableWriter::writeRows()
{
    const int32_t rows = std::max(document_.getUsedRowCount(), 0);
    std::vector<const GroupNode*> groups;
    for (const RefPtr<GroupNode>& node : document_.getRowGroups().nodes())
        if (node && node->level == 0) groups.push_back(node.get());
    std::sort(groups.begin(), groups.end(), [](const GroupNode* a, const GroupNode* b) { return a->begin < b->begin; });
    // The repeated print rows become the table's header rows when no group crosses them.
    const int32_t titleBegin = std::clamp(document_.getRepeatRowsBegin(), 0, rows);
    const int32_t titleEnd = std::clamp(document_.getRepeatRowsEnd(), 0, rows);
    const bool crossed = std::any_of(groups.begin(), groups.end(), [&](const GroupNode* group) {
        return group->begin < titleEnd && group->end >= titleBegin;
    });
    if (titleBegin < titleEnd && !crossed) {
        writeRowRange(0, titleBegin, groups, 0);
        XmlElementScope header(body_, u"table:table-header-rows");
        writeRowRange(titleBegin, titleEnd, {}, 0);
        header.end();
        writeRowRange(titleEnd, rows, groups, 0);
    } else {
        writeRowRange(0, rows, groups, 0);
    }
    if (rows == 0) {
        XmlElementScope row(body_, u"table:table-row");
        writeEmptyCells(0, 0, std::max<int64_t>(columnCount_, 1), false);
        row.end();
    }
}

void TableWriter::writeRowRange(int32_t first, int32_t end, const std::vector<const GroupNode*>& groups, int depth)
{
    int32_t row = first;
    for (const GroupNode* group : groups) {
        const int32_t begin = std::max(group->begin, row);
        const int32_t last = std::min(group->end, end - 1);
        if (begin > last) continue;
        for (; row < begin; ++row) writeDocumentRow(row);
        XmlElementScope element(body_, u"table:table-row-group");
        if (group->collapsed) element.writeAttribute(u"table:display", u"false");
        std::vector<const GroupNode*> children;
        if (depth < kMaxGroupDepth)
            for (const RefPtr<GroupNode>& child : group->children())
                if (child) children.push_back(child.get());
        std::sort(children.begin(), children.end(), [](const GroupNode* a, const GroupNode* b) { return a->begin < b->begin; });
        writeRowRange(begin, last + 1, children, depth + 1);
        element.end();
        row = last + 1;
    }
    for (; row < end; ++row) writeDocumentRow(row);
}

void TableWriter::collectCellStarts(int32_t row, std::map<int64_t, CellStart>& starts)
{
    const SheetGridRecord& grid = sheet_.grid;
    const int32_t columns = static_cast<int32_t>(std::min<uint32_t>(document_.getColumnCountOfRow(row), INT32_MAX));
    const int64_t rowSpan = 1 + (static_cast<size_t>(row) < grid.extraGridRows.size() ? grid.extraGridRows[static_cast<size_t>(row)] : 0);
    const auto extras = grid.extraGridColumns.find(row);
    for (int32_t column = 0; column < columns; ++column) {
        const int32_t spanIndex = findSpan(grid, row, column);
        CellStart start{row, column, 1, rowSpan};
        if (spanIndex >= 0) {
            const CellSpan& span = grid.spans[static_cast<size_t>(spanIndex)];
            if (span.firstRow != row || span.firstColumn != column) continue;
            start.row = span.sourceRow;
            start.column = span.sourceColumn;
            const int64_t left = firstGridColumn(grid, row, span.firstColumn);
            start.columns = firstGridColumn(grid, row, span.lastColumn + 1) - left;
            start.rows = firstGridRow(grid, span.lastRow + 1) - firstGridRow(grid, span.firstRow);
            starts[left] = start;
            continue;
        }
        if (extras != grid.extraGridColumns.end() && static_cast<size_t>(column) < extras->second.size())
            start.columns = 1 + extras->second[static_cast<size_t>(column)];
        int64_t left = firstGridColumn(grid, row, column);
        // A text beside its cell's picture takes the grid columns on its side of the edge; the
        // picture's are left empty under it.
        if (const auto split = grid.textSplitColumns.find({row, column}); split != grid.textSplitColumns.end()) {
            const int64_t at = split->second;
            CellFormat format;
            document_.getEffectiveCellFormat(row, column, format, false, false);
            const uint32_t position = getEffectiveTextPosition(format);
            if (at > 0 && at < start.columns && position == kTextLeft) {
                start.columns = at;
            } else if (at > 0 && at < start.columns && position == kTextRight) {
                left += at;
                start.columns -= at;
            }
        }
        starts[left] = start;
    }
}

void TableWriter::writeDocumentRow(int32_t row)
{
    const int64_t first = firstGridRow(sheet_.grid, row);
    const int64_t end = firstGridRow(sheet_.grid, row + 1);
    std::map<int64_t, CellStart> starts;
    collectCellStarts(row, starts);
    CellFormat format;
    document_.getRowFormat(row, format);
    uint32_t flags = 0;
    const bool breakBefore = format.getProperty(kPropWidth, flags) && (flags & kBreakBeforeRow) != 0 && row > 0;
    bool breakBeforeNext = false;
    if (row > 0) {
        CellFormat previous;
        document_.getRowFormat(row - 1, previous);
        breakBeforeNext = previous.getProperty(kPropWidth, flags) && (flags & kBreakAfterRow) != 0;
    }
    const bool hidden = document_.isRowHidden(row);
    for (int64_t g = first; g < end && g < gridRowCount_; ++g) {
        const GridRow& gridRow = sheet_.gridRows[static_cast<size_t>(g)];
        const std::u16string height = millimetresText(layoutUnitsToMillimetres(int64_t{gridRow.bottom} - gridRow.top));
        const std::u16string& style = styles_.axes.rowStyle(height, g == first && (breakBefore || breakBeforeNext));
        writeGridRow(g, g == first ? starts : std::map<int64_t, CellStart>{}, style, hidden);
    }
}

void TableWriter::writeGridRow(int64_t gridRow, const std::map<int64_t, CellStart>& starts, const std::u16string& rowStyle,
                               bool hidden)
{
    XmlElementScope element(body_, u"table:table-row");
    element.writeAttribute(u"table:style-name", rowStyle);
    if (hidden) element.writeAttribute(u"table:visibility", u"collapse");
    int64_t g = 0;
    auto next = starts.begin();
    while (g < columnCount_) {
        if (coveredUntil_[static_cast<size_t>(g)] > gridRow) {
            writeEmptyCells(gridRow, g, 1, true);
            ++g;
            continue;
        }
        while (next != starts.end() && next->first < g) ++next;
        if (next != starts.end() && next->first == g) {
            CellStart start = next->second;
            start.columns = std::clamp<int64_t>(start.columns, 1, columnCount_ - g);
            start.rows = std::clamp<int64_t>(start.rows, 1, gridRowCount_ - gridRow);
            writeCell(start, gridRow, g);
            for (int64_t k = g; k < g + start.columns; ++k) coveredUntil_[static_cast<size_t>(k)] = gridRow + start.rows;
            // The rest of the span's first row is covered.
            if (start.columns > 1) writeEmptyCells(gridRow, g + 1, start.columns - 1, true);
            g += start.columns;
            continue;
        }
        // Empty cells up to the next start or covered cell.
        int64_t stop = next != starts.end() ? std::min(next->first, columnCount_) : columnCount_;
        for (int64_t k = g; k < stop; ++k)
            if (coveredUntil_[static_cast<size_t>(k)] > gridRow) {
                stop = k;
                break;
            }
        writeEmptyCells(gridRow, g, stop - g, false);
        g = stop;
    }
    element.end();
}

void TableWriter::writeEmptyCells(int64_t gridRow, int64_t gridColumn, int64_t count, bool covered)
{
    const char16_t* name = covered ? u"table:covered-table-cell" : u"table:table-cell";
    int64_t g = gridColumn;
    const int64_t end = gridColumn + count;
    while (g < end) {
        // A cell where a shape starts is written alone, with the shape in it.
        int64_t stop = g;
        while (stop < end && cellShapes_.find({gridRow, stop}) == cellShapes_.end()) ++stop;
        if (stop > g) {
            XmlElementScope cells(body_, name);
            if (stop - g > 1) cells.writeAttribute(u"table:number-columns-repeated", core::string_ito(stop - g));
            cells.end();
            g = stop;
            continue;
        }
        XmlElementScope cell(body_, name);
        writeCellShapes(gridRow, g);
        cell.end();
        ++g;
    }
}

void TableWriter::writeCellShapes(int64_t gridRow, int64_t gridColumn)
{
    const auto found = cellShapes_.find({gridRow, gridColumn});
    if (found == cellShapes_.end()) return;
    for (const ShapeEntry* entry : found->second) shapes_.writeCellShape(body_, sheet_, *entry);
    cellShapes_.erase(found);
}

void TableWriter::writeCell(const CellStart& start, int64_t gridRow, int64_t gridColumn)
{
    FormatPairView view;
    const bool exists = document_.findCell(start.row, start.column, view);
    XmlElementScope cell(body_, u"table:table-cell");
    text_.clear();
    if (exists && view.first() && texts_) texts_->getText(text_, *view.first());
    if (exists) {
        CellFormat format;
        document_.getEffectiveCellFormat(start.row, start.column, format, false, false);
        OdsCellValue value;
        if (!text_.empty()) value = values_.of(view, format, text_);
        const bool lines = text_.find(u'\n') != std::u16string::npos;
        cell.writeAttribute(u"table:style-name", styles_.cells.styleOf(document_, *sheet_.metrics, format, value.dataStyle, lines));
        if (start.columns > 1) cell.writeAttribute(u"table:number-columns-spanned", core::string_ito(start.columns));
        if (start.rows > 1) cell.writeAttribute(u"table:number-rows-spanned", core::string_ito(start.rows));
        if (!text_.empty()) {
            switch (value.type) {
            case OdsCellValue::Type::String: cell.writeAttribute(u"office:value-type", u"string"); break;
            case OdsCellValue::Type::Float:
                cell.writeAttribute(u"office:value-type", u"float");
                cell.writeAttribute(u"office:value", value.value);
                break;
            case OdsCellValue::Type::Boolean:
                cell.writeAttribute(u"office:value-type", u"boolean");
                cell.writeAttribute(u"office:boolean-value", value.value);
                break;
            case OdsCellValue::Type::Date:
                cell.writeAttribute(u"office:value-type", u"date");
                cell.writeAttribute(u"office:date-value", value.value);
                break;
            }
        }
    } else {
        if (start.columns > 1) cell.writeAttribute(u"table:number-columns-spanned", core::string_ito(start.columns));
        if (start.rows > 1) cell.writeAttribute(u"table:number-rows-spanned", core::string_ito(start.rows));
    }
    writeCellShapes(gridRow, gridColumn);
    if (!text_.empty()) writeParagraphs(body_, text_);
    cell.end();
}

}  // namespace

int64_t tableColumnCount(const SheetData& sheet)
{
    // The grid's last column, one unit wide, only holds what lies beyond the sheet.
    return std::max<int64_t>(static_cast<int64_t>(sheet.gridColumns.size()) - 1, 1);
}

int64_t tableRowCount(const SheetData& sheet) { return std::max<int64_t>(static_cast<int64_t>(sheet.gridRows.size()) - 1, 0); }

void writeSheetTable(SheetData& sheet, XmlWriterSlot& body, OdsTableStyles& styles, OdsShapeWriter& shapes,
                     const std::u16string& masterPage)
{
    XmlElementScope table(body, u"table:table");
    table.writeAttribute(u"table:name", sheet.name);
    table.writeAttribute(u"table:style-name", styles.axes.tableStyle(masterPage));
    if (const std::u16string ranges = printRangeOf(sheet); !ranges.empty()) table.writeAttribute(u"table:print-ranges", ranges);
    TableWriter writer(sheet, body, styles, shapes);
    writer.writeSheetShapes();
    writer.writeColumns();
    writer.writeRows();
    table.end();
}

}  // namespace tabra::ods
