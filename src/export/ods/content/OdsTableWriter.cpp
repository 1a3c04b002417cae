#include "export/ods/content/OdsTableWriter.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Settings.h"
#include "core/String.h"
#include "export/ods/content/OdsAxisStyles.h"
#include "export/ods/content/OdsCellValues.h"
#include "export/ods/content/OdsPrintRanges.h"
#include "export/ods/content/OdsRowMarkup.h"
#include "export/ods/content/OdsShapeWriter.h"
#include "export/ods/content/OdsStyleMarks.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/package/OdsLengths.h"
#include "export/ods/shapes/GridCellAddress.h"
#include "export/ods/shapes/ShapeEntry.h"
#include "export/ods/sheet/SheetData.h"
#include "model/area/AreaRef.h"
#include "model/common/OrderedWorkers.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/sheet/RowRangesApart.h"

namespace tabra::ods {

namespace {

// Groups nested deeper than this are written no deeper.
constexpr int kMaxGroupDepth = 64;
// A run of rows is made on worker threads in ranges of at least this many rows, each starting
// at a row no merged area crosses into, a few ranges per worker in flight; each range's markup
// goes to the writer as one piece. More threads would wait for the writer.
constexpr int32_t kRowsPerMarkupRange = 256;
constexpr size_t kMarkupRangesPerWorker = 2;
constexpr size_t kMaxMarkupThreads = 4;
// The markup of rows made on the calling thread goes to the writer in pieces of about this size.
constexpr size_t kRowMarkupPiece = 16 * 1024;

struct GridColumnRange;

class TableWriter {
public:
    TableWriter(SheetData& sheet, XmlWriterSlot& body, OdsTableStyles& styles, OdsShapeWriter& shapes)
        : sheet_(sheet), document_(*sheet.document), body_(body), styles_(styles), shapes_(shapes), values_(document_),
          texts_(core::query<IDocumentText>(sheet.document.get())), columnCount_(tableColumnCount(sheet)),
          gridRowCount_(tableRowCount(sheet)), rows_(sheet, texts_.get(), values_, cellShapes_)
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
    void writeRowRun(int32_t first, int32_t end);
    void writeRowsHere(int32_t first, int32_t end);
    void writeRowsOnWorkers(const std::vector<RowRange>& ranges, size_t threads);
    void writeMarked(OdsStyleMarks& marks, std::u16string_view markup);
    void writeCellShapes(int64_t gridRow, int64_t gridColumn);

    SheetData& sheet_;
    ITabraDocument& document_;
    XmlWriterSlot& body_;
    OdsTableStyles& styles_;
    OdsShapeWriter& shapes_;
    const OdsCellValues values_;
    core::ComPtr<IDocumentText> texts_;
    const int64_t columnCount_;
    const int64_t gridRowCount_;
    CellShapes cellShapes_;
    // The rows made on the calling thread, one after the other.
    OdsRowMarkup rows_;
    // The first rows of the ranges a run of rows may be cut into; found when first needed.
    std::vector<int32_t> rangeStarts_;
    bool rangeStartsFound_ = false;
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
        OdsStyleMarks marks;
        std::u16string markup;
        rows_.appendOnlyRow(marks, markup);
        writeMarked(marks, markup);
    }
}

void TableWriter::writeRowRange(int32_t first, int32_t end, const std::vector<const GroupNode*>& groups, int depth)
{
    int32_t row = first;
    for (const GroupNode* group : groups) {
        const int32_t begin = std::max(group->begin, row);
        const int32_t last = std::min(group->end, end - 1);
        if (begin > last) continue;
        writeRowRun(row, begin);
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
    writeRowRun(row, end);
}

void TableWriter::writeRowRun(int32_t first, int32_t end)
{
    const size_t threads = std::min(static_cast<size_t>(core::settings().effectiveLayoutThreads()), kMaxMarkupThreads);
    if (threads <= 1 || end - first < 2 * kRowsPerMarkupRange || document_.hasDistributedKey()) {
        writeRowsHere(first, end);
        return;
    }
    const int32_t rowCount = std::max(document_.getUsedRowCount(), 0);
    if (!rangeStartsFound_) {
        for (const RowRange& range : rowRangesApart(document_, rowCount, kRowsPerMarkupRange))
            rangeStarts_.push_back(range.first);
        rangeStartsFound_ = true;
    }
    // The rows up to the first range start after the run's first are made here: they may
    // continue spans from the rows before, and they fill the lazy caches of the document, which
    // the workers then only read. So are the rows after the last range start when the run ends
    // where a span may cross.
    auto start = std::upper_bound(rangeStarts_.begin(), rangeStarts_.end(), first);
    const auto stop = std::lower_bound(start, rangeStarts_.end(), end);
    const bool endsApart = end == rowCount || (stop != rangeStarts_.end() && *stop == end);
    std::vector<RowRange> ranges;
    for (auto at = start; at != stop; ++at) ranges.push_back({*at, at + 1 != stop ? *(at + 1) : end});
    if (!endsApart && !ranges.empty()) ranges.pop_back();
    if (ranges.size() < 2) {
        writeRowsHere(first, end);
        return;
    }
    writeRowsHere(first, ranges.front().first);
    writeRowsOnWorkers(ranges, threads);
    writeRowsHere(ranges.back().end, end);
}

void TableWriter::writeRowsHere(int32_t first, int32_t end)
{
    OdsStyleMarks marks;
    std::u16string markup;
    for (int32_t row = first; row < end; ++row) {
        rows_.appendDocumentRow(row, marks, markup);
        if (markup.size() < kRowMarkupPiece) continue;
        writeMarked(marks, markup);
        markup.clear();
    }
    writeMarked(marks, markup);
}

void TableWriter::writeRowsOnWorkers(const std::vector<RowRange>& ranges, size_t threads)
{
    // The marks of the ranges in flight, oldest first; they outlive the workers.
    std::deque<std::unique_ptr<OdsStyleMarks>> marks;
    OrderedWorkers workers(threads, threads * kMarkupRangesPerWorker);
    std::u16string piece;
    for (size_t next = 0;;) {
        for (; !workers.full() && next < ranges.size(); ++next) {
            marks.push_back(std::make_unique<OdsStyleMarks>());
            workers.start(
                [this, range = ranges[next], &rangeMarks = *marks.back()](const OrderedWorkers::PieceOut& out) {
                    OdsRowMarkup rows(sheet_, texts_.get(), values_, cellShapes_);
                    std::u16string markup;
                    for (int32_t row = range.first; row < range.end; ++row)
                        rows.appendDocumentRow(row, rangeMarks, markup);
                    out(std::move(markup));
                });
        }
        if (workers.idle()) break;
        while (workers.takeNext(piece)) writeMarked(*marks.front(), piece);
        marks.pop_front();
    }
}

void TableWriter::writeMarked(OdsStyleMarks& marks, std::u16string_view markup)
{
    marks.write(markup, body_, styles_, document_, *sheet_.metrics,
                [this](int64_t gridRow, int64_t gridColumn) { writeCellShapes(gridRow, gridColumn); });
}

void TableWriter::writeCellShapes(int64_t gridRow, int64_t gridColumn)
{
    const auto found = cellShapes_.find({gridRow, gridColumn});
    if (found == cellShapes_.end()) return;
    for (const ShapeEntry* entry : found->second) shapes_.writeCellShape(body_, sheet_, *entry);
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
