/*
 * Turns a table into a result document in which bands of rows wider than a given width are stacked
 * on several lines. A band that fits is copied; a wider one is partitioned into column groups,
 * which are placed line by line. Cells travel through temporary documents, and outRow_ holds the
 * next free result row, so bands are handled from top to bottom. Target columns, minimum widths
 * and hues describe the current band and are set before its cells are placed. Row and column
 * groups are gathered along the way and set in the result at the end.
 */
#include "layout/compact/CompactDocumentBuilder.h"

#include <algorithm>
#include <limits>

#include "core/Color.h"
#include "core/ColorContrast.h"
#include "core/Environment.h"
#include "core/Exception.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "layout/layouter/CellPicturePlacement.h"
#include "model/area/AreaRef.h"
#include "model/area/PutAreaOptions.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingIndex.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/format/CellPictureCodes.h"
#include "model/merge/MergeEntry.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/GroupTree.h"

namespace tabra {

namespace {

// The background a colour that does not resolve stands for.
constexpr uint32_t kUnresolvedBack = 0xFFFFFF;

// The cells of a placed area keep their own named items out of the result.
PutAreaOptions placedCellOptions()
{
    PutAreaOptions options;
    options.namedAreas = false;
    // Groups are gathered separately and set once by finishGroups, so a placed area must not bring
    // its own.
    options.groupsAndPageBreaks = false;
    options.headerFooter = false;
    return options;
}

CellFormat formatWith(int property, uint32_t value)
{
    CellFormat format;
    format.setProperty(property, value);
    return format;
}

// A width as a column format holds it.
uint32_t storedWidth(int64_t width) noexcept
{
    // Negative widths become 0 and widths above kMaxColumnWidth become that maximum.
    return static_cast<uint32_t>(std::clamp<int64_t>(width, 0, kMaxColumnWidth));
}

// The property bit limits the change to this one property, so the other formats of the area stay
// as they were placed. The content record is empty and only completes the pair.
void applyOnly(ITabraDocument& document, const AreaRef& area, int property, uint32_t value)
{
    const CellFormat format = formatWith(property, value);
    const ContentRecord content;
    document.applyFormatToArea(area, FormatPairView(&content, &format), propertyBit(property), false, false);
}

}  // namespace

// Mode 0 stands for the default, kReduceToMinimumOnExcess, so the later code never meets 0 in
// mode_. The range check therefore looks at the parameter and lets 0 pass. A null source is
// accepted here and makes build return null.
CompactDocumentBuilder::CompactDocumentBuilder(ITabraDocument* source, int32_t width, int32_t mode)
    : source_(source), width_(width), mode_(mode == 0 ? kReduceToMinimumOnExcess : mode), partition_(source, width)
{
    if (width < 0)
        throw core::IllegalArgumentException(u"width", u"tabra", u"CompactDocumentBuilder",
                                             u"a compact document needs a width of at least 0");
    if (mode < 0 || mode > kDoNotReduceOnExcess)
        throw core::IllegalArgumentException(u"mode", u"tabra", u"CompactDocumentBuilder",
                                             u"the width reduction mode is 0 to 3");
    // All separator rows of the result share this one-column set.
    if (source_) separatorColumnSet_ = freshColumnSet(1);
}

// Makes a column set with an identity of its own, so that a band or line can get its own widths
// without sharing a set with the source. A request for 0 columns still yields one column.
core::ComPtr<ColumnSet> CompactDocumentBuilder::freshColumnSet(int32_t columns)
{
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    if (!set) throw TabraException(TabraException::kFailure, u"no column set can be made");
    set->newUuid();
    set->setColumnCount(std::max(columns, 1));
    return set;
}

core::ComPtr<ITabraDocument> CompactDocumentBuilder::newDocument()
{
    core::ComPtr<ITabraDocument> document;
    if (failed(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid())) || !document)
        throw TabraException(TabraException::kFailure, u"no document can be made for the compact document");
    return document;
}

core::ComPtr<ITabraDocument> CompactDocumentBuilder::newResultDocument()
{
    // The component's document class where the process has it, so that scripts can use the result.
    if (core::ComPtr<ITabraDocument> document = createByIds<ITabraDocument>(kTabraDocumentClassId, ITabraDocument::iid))
        return document;
    return newDocument();
}

// Handles the bands in row order and returns the finished result, or null without a source. Group
// nodes and the frozen row can only be settled after the last band, because both depend on where
// the rows ended up.
core::ComPtr<ITabraDocument> CompactDocumentBuilder::build()
{
    if (!source_) return nullptr;
    result_ = newResultDocument();
    // The design has to be there before the first band: colorTexts resolves the result's style
    // colours against it while cells are being placed.
    result_->setStyleDesign(source_->getStyleDesign().get());
    result_->mergeLanguageSettings(source_->getLanguageSettings().get());
    ViewSettings view;
    source_->getViewSettings(view);
    frozenRows_ = std::max(view.fixedRow, 0);

    // The row group copies and their lookup by source row must exist before the first band is
    // placed, since placing a row fills in their new positions.
    collectRowGroups();
    bool rearrangedAny = false;
    for (const Band& band : findBands()) {
        // A band exactly as wide as the limit still counts as fitting and keeps its columns side
        // by side.
        if (bandWidth(band) <= width_) {
            copyBand(band);
            continue;
        }
        checkRearrangeable(band);
        const OptimalPartitionBuilder::Groups groups = partition_.partitionBand(band.first, band.last);
        // In this mode a single group that is still too wide gives up the whole rearrangement,
        // including bands that were placed before this one.
        if (mode_ == kDoNotReduceOnExcess &&
            std::any_of(groups.begin(), groups.end(), [this](const ColumnsTreeItem::Ptr& g) { return g->width() > width_; })) {
            copyWholeSource();
            return std::move(result_);
        }
        rearrangeBand(band, groups);
        rearrangedAny = true;
    }
    finishGroups();
    // frozenOut_ is the result row at which the scrolling part begins. When it holds no row, for
    // example with 8 frozen rows in a table of 5, all placed rows stay frozen.
    view.fixedRow = frozenRows_ == 0 ? 0 : (frozenOut_ >= 0 ? frozenOut_ : outRow_);
    // Frozen columns stay only where the columns kept their places.
    if (rearrangedAny) view.fixedColumn = 0;
    result_->setViewSettings(view);
    return std::move(result_);
}

void CompactDocumentBuilder::copyWholeSource()
{
    // Earlier bands may already stand in the result, so they are dropped before the source is
    // copied as it is.
    result_->clearContent();
    // The copy of the whole table brings copies of the row and column groups on the result's own
    // column sets; the source's group nodes are never shared with the result.
    source_->copyAreaToDocument(result_.get(), AreaRef());
}

// Copies the source's row groups and indexes the copies by their first and last source row. A
// begin or end of -1 means not placed yet; startRowGroups and endRowGroups replace it, and
// finishGroups skips copies that still have one.
void CompactDocumentBuilder::collectRowGroups()
{
    for (const RefPtr<GroupNode>& node : source_->getRowGroups().nodes()) {
        RefPtr<GroupNode> copy = node->copyFields();
        copy->begin = -1;
        copy->end = -1;
        // The size before the push_back is the index the copy is about to get, so both lookups
        // have to be filled first.
        rowGroupsByFirst_.emplace(node->begin, rowGroups_.size());
        rowGroupsByLast_.emplace(node->end, rowGroups_.size());
        rowGroups_.push_back(std::move(copy));
    }
}

// A band is a run of neighbouring rows with the same column set. Rows with the sets A, A, B, A
// give the bands 0 to 1, 2 to 2 and 3 to 3, so one set can come back in a later band. Because of
// this, the first row of a band can answer for the columns of all its rows.
std::vector<CompactDocumentBuilder::Band> CompactDocumentBuilder::findBands()
{
    std::vector<Band> bands;
    const int32_t used = source_->getUsedRowCount();
    core::ComPtr<ColumnSet> previous;
    for (int32_t row = 0; row < used; ++row) {
        core::ComPtr<ColumnSet> set = source_->getColumnSetOfRow(row);
        if (bands.empty() || set != previous) bands.push_back({row, row});
        bands.back().last = row;
        previous = std::move(set);
    }
    return bands;
}

// Adds up the widths of the band's columns with a saturating sum, so that very wide tables compare
// as too wide instead of wrapping to a small or negative number.
int32_t CompactDocumentBuilder::bandWidth(const Band& band)
{
    const auto columns = core::narrow<int32_t>(source_->getColumnCountOfRow(band.first));
    int32_t sum = 0;
    for (int32_t column = 0; column < columns; ++column)
        sum = saturatedWidthSum(sum, source_->getColumnWidthOfRow(band.first, column));
    return sum;
}

// Runs before the partition is computed and throws for a band with too many columns or cells.
// Copied bands do not come through here.
void CompactDocumentBuilder::checkRearrangeable(const Band& band)
{
    const auto columns = core::narrow<int32_t>(source_->getColumnCountOfRow(band.first));
    if (columns > kMaxRearrangedColumns)
        throw core::IllegalArgumentException(u"source", u"tabra", u"CompactDocumentBuilder",
                                             u"a band of " + core::string_ito(columns) +
                                                 u" columns is wider than the " + core::string_ito(kMaxRearrangedColumns) +
                                                 u" columns a compact document rearranges");
    // The product is formed in 64 bits, because rows times columns can exceed the 32-bit range.
    checkCellsPerEdit((int64_t{band.last} - band.first + 1) * columns);
}

// Places a band that fits, with its columns unchanged. The rows get a fresh column set inside a
// temporary document first, so the result does not share the source's set and later width changes
// cannot reach other bands.
void CompactDocumentBuilder::copyBand(const Band& band)
{
    const core::ComPtr<ColumnSet> sourceSet = source_->getColumnSetOfRow(band.first);
    const auto columns = core::narrow<int32_t>(source_->getColumnCountOfRow(band.first));
    const int32_t rows = band.last - band.first + 1;
    const core::ComPtr<ITabraDocument> temporary = newDocument();
    source_->copyAreaToDocument(temporary.get(), AreaRef(band.first, band.last, sourceSet));
    const core::ComPtr<ColumnSet> set = freshColumnSet(columns);
    temporary->assignColumnSetToRows(set.get(), AreaRef(0, rows - 1, nullptr));
    result_->putAreaFromDocument(temporary.get(), AreaRef(outRow_, outRow_ + rows - 1, nullptr), nullptr,
                                 placedCellOptions(), false, 0, false, nullptr);
    // The set is read back from the placed row, so the formats and groups below refer to the set
    // the result uses there.
    const core::ComPtr<ColumnSet> placedSet = result_->getColumnSetOfRow(outRow_);
    for (int32_t column = 0; column < columns; ++column) {
        CellFormat format;
        // The format is read first and only its width replaced, which keeps the column's other
        // properties.
        result_->getColumnFormatOfRow(outRow_, column, format);
        format.setProperty(kPropWidth, storedWidth(source_->getColumnWidthOfRow(band.first, column)));
        result_->setColumnFormatOfRow(outRow_, column, format);
    }
    if (columns > 0)
        applyOnly(*result_, AreaRef::makeRect(outRow_, 0, outRow_ + rows - 1, columns - 1, placedSet), kPropTextPlacement,
                  kPlacedTextPlacement);
    copyBandColumnGroups(sourceSet.get(), placedSet.get());
    // Row groups may span several bands, so each row reports its start and its end separately.
    for (int32_t row = band.first; row <= band.last; ++row) {
        startRowGroups(row, outRow_ + row - band.first);
        endRowGroups(row, outRow_ + row - band.first);
    }
    // The boundary may lie inside the band or directly behind its last row. With source rows 3 to
    // 6 placed from row 10 on and 5 frozen rows, the scrolling part begins at 10 + 5 - 3 = 12.
    if (frozenRows_ >= band.first && frozenRows_ <= band.last + 1) frozenOut_ = outRow_ + frozenRows_ - band.first;
    outRow_ += rows;
}

// Finds the column groups that belong to a column set. A group that names no set belongs to the
// source's default set.
std::vector<RefPtr<GroupNode>> CompactDocumentBuilder::columnGroupsOf(ColumnSet* sourceSet)
{
    std::vector<RefPtr<GroupNode>> nodes;
    const core::ComPtr<ColumnSet> sourceDefault = source_->getDefaultColumnSet();
    for (const RefPtr<GroupNode>& node : source_->getColumnGroups().nodes())
        if ((node->columnSet ? node->columnSet.get() : sourceDefault.get()) == sourceSet) nodes.push_back(node);
    return nodes;
}

// The columns of a copied band keep their numbers, so only the column set of each group changes. A
// source set used by two bands has its groups copied once for each of them.
void CompactDocumentBuilder::copyBandColumnGroups(ColumnSet* sourceSet, ColumnSet* resultSet)
{
    for (const RefPtr<GroupNode>& node : columnGroupsOf(sourceSet)) {
        RefPtr<GroupNode> copy = node->copyFields();
        copy->columnSet = resultSet;
        columnGroups_.push_back(std::move(copy));
    }
}

// Carries the column groups of a rearranged band over to the column sets of its lines. Each group
// ends up on one line only, with begin and end translated to target columns.
void CompactDocumentBuilder::placeBandColumnGroups(ColumnSet* sourceSet, const OptimalPartitionBuilder::Groups& groups,
                                                   const std::vector<core::ComPtr<ColumnSet>>& lineSets)
{
    const auto columns = core::narrow<int32_t>(targets_.size());
    for (const RefPtr<GroupNode>& node : columnGroupsOf(sourceSet)) {
        // Groups with a reversed range or columns outside the band have no target columns to
        // translate to.
        if (node->begin < 0 || node->end < node->begin || node->end >= columns) continue;
        // The top-level groups that hold the group's first and last columns.
        const auto holding = [&](int32_t column) {
            // The partition's groups stand in column order, so the first one that ends at or after
            // the column holds it.
            return std::find_if(groups.begin(), groups.end(), [&](const ColumnsTreeItem::Ptr& g) { return g->last >= column; });
        };
        const auto first = holding(node->begin);
        const auto last = holding(node->end);
        if (first == groups.end() || last == groups.end()) continue;
        const auto line = static_cast<size_t>(
            std::count_if(groups.begin() + 1, first + 1, [](const ColumnsTreeItem::Ptr& g) { return g->newLine; }));
        // The group stays on the line of its first column, up to the next group that starts a line.
        const auto wrap = std::find_if(first + 1, last + 1, [](const ColumnsTreeItem::Ptr& g) { return g->newLine; });
        // For a group over columns 2 to 7 and a new line that starts at column 5, only columns 2
        // to 4 count.
        const int32_t lastOnLine = wrap == last + 1 ? node->end : (*wrap)->first - 1;
        // Targets can step back inside a split group, so the end is the largest target and not
        // that of the last column. Targets 2, 3, 2 give the range 2 to 3.
        int32_t end = targets_[static_cast<size_t>(node->begin)];
        for (int32_t column = node->begin; column <= lastOnLine; ++column)
            end = std::max(end, targets_[static_cast<size_t>(column)]);
        RefPtr<GroupNode> copy = node->copyFields();
        copy->begin = targets_[static_cast<size_t>(node->begin)];
        copy->end = end;
        copy->columnSet = lineSets[std::min(line, lineSets.size() - 1)];
        columnGroups_.push_back(std::move(copy));
    }
}

// Records the result row at which the groups beginning on this source row start. The caller may
// pass -1 for the row above the very first one; it becomes 0, because a negative begin would mark
// the group as not placed.
void CompactDocumentBuilder::startRowGroups(int32_t sourceRow, int32_t outRow)
{
    const auto [begin, end] = rowGroupsByFirst_.equal_range(sourceRow);
    for (auto it = begin; it != end; ++it) rowGroups_[it->second]->begin = std::max(outRow, 0);
}

void CompactDocumentBuilder::endRowGroups(int32_t sourceRow, int32_t outRow)
{
    const auto [begin, end] = rowGroupsByLast_.equal_range(sourceRow);
    for (auto it = begin; it != end; ++it) rowGroups_[it->second]->end = std::max(outRow, 0);
}

// Computes for every source column the column it takes on its line. For a group over columns 0 to
// 5 whose marked child starts at column 2, the shift from there on is 2, and the targets are 0, 1,
// 0, 1, 2, 3. A repeated or smaller target is how placeGroupCells recognises that a split group
// moves on to its next line.
std::vector<int32_t> CompactDocumentBuilder::mapTargetColumns(const OptimalPartitionBuilder::Groups& groups,
                                                              int32_t columns)
{
    std::vector<int32_t> targets(static_cast<size_t>(columns), 0);
    int32_t largestBefore = -1;
    for (const ColumnsTreeItem::Ptr& group : groups) {
        // A group that stays on the line starts behind the largest target used by the group before
        // it, not behind that group's last column. After the targets 0, 1, 2, 0 it starts at 3.
        const int32_t start = group->newLine ? 0 : largestBefore + 1;
        // Marked nodes move themselves and every later column of the group back to their parent's start.
        std::vector<int32_t> shiftFrom(static_cast<size_t>(group->columnCount()), 0);
        const auto collectMarks = [&](const auto& self, const ColumnsTreeItem& node) -> void {
            for (const ColumnsTreeItem::Ptr& child : node.children) {
                if (child->newLine)
                    shiftFrom[static_cast<size_t>(child->first - group->first)] += child->first - node.first;
                self(self, *child);
            }
        };
        collectMarks(collectMarks, *group);
        int32_t shift = 0;
        largestBefore = start;
        for (int32_t column = group->first; column <= group->last && column < columns; ++column) {
            // The shift accumulates, so a nested mark moves its columns back in addition to the
            // marks before it.
            shift += shiftFrom[static_cast<size_t>(column - group->first)];
            const int32_t target = start + column - group->first - shift;
            targets[static_cast<size_t>(column)] = target;
            largestBefore = std::max(largestBefore, target);
        }
    }
    return targets;
}

// Collects the minimum width of each source column from the partition tree. A node with a width
// list supplies one value per column; a leaf without one puts its whole width, at least 1, on its
// first column. Columns that no node covers stay at 0.
std::vector<int32_t> CompactDocumentBuilder::collectColumnMinWidths(const OptimalPartitionBuilder::Groups& groups,
                                                                    int32_t columns)
{
    std::vector<int32_t> widths(static_cast<size_t>(columns), 0);
    const auto collect = [&](const auto& self, const ColumnsTreeItem& node) -> void {
        if (node.columnWidths) {
            for (size_t i = 0; i < node.columnWidths->size(); ++i)
                if (node.first + core::narrow<int32_t>(i) < columns)
                    widths[static_cast<size_t>(node.first) + i] = (*node.columnWidths)[i];
        } else if (node.children.empty()) {
            if (node.first < columns) widths[static_cast<size_t>(node.first)] = std::max(node.width(), 1);
        }
        // Children come after their own node, so a width given further down replaces the one from
        // above.
        for (const ColumnsTreeItem::Ptr& child : node.children) self(self, *child);
    };
    for (const ColumnsTreeItem::Ptr& group : groups) collect(collect, *group);
    return widths;
}

// Several source columns can share a target column when a group is split, and the widest of them
// decides. Targets 0, 1, 0 with the minimum widths 50, 30, 70 give the line widths 70 and 30.
std::vector<int32_t> CompactDocumentBuilder::lineTargetWidths(const std::vector<const ColumnsTreeItem*>& line)
{
    std::vector<int32_t> widths;
    for (const ColumnsTreeItem* group : line)
        for (int32_t column = group->first; column <= group->last; ++column) {
            const auto target = static_cast<size_t>(targets_[static_cast<size_t>(column)]);
            if (widths.size() <= target) widths.resize(target + 1, 0);
            widths[target] = std::max(widths[target], minWidths_[static_cast<size_t>(column)]);
        }
    return widths;
}

// Writes the column widths of one line according to the reduction mode. In the mode not handled
// here, and when neither condition holds, the minimum widths are used unchanged.
void CompactDocumentBuilder::setLineColumnWidths(const std::vector<const ColumnsTreeItem*>& line, int32_t row,
                                                 int32_t widest)
{
    std::vector<int32_t> widths = lineTargetWidths(line);
    if (widths.empty()) return;
    int64_t total = 0;
    for (const int32_t width : widths) total += width;
    if (mode_ == kReduceAlways && total > width_) {
        // The last column gives up width, down to nothing.
        widths.back() = static_cast<int32_t>(std::max<int64_t>(0, widths.back() - (total - width_)));
    } else if (mode_ == kReduceToMinimumOnExcess && total < widest) {
        // The widths are not negative, so the shortfall lies between 0 and widest.
        widths.front() = saturatedWidthSum(widths.front(), static_cast<int32_t>(widest - total));
    }
    for (size_t column = 0; column < widths.size(); ++column) {
        CellFormat format;
        result_->getColumnFormatOfRow(row, core::narrow<int32_t>(column), format);
        format.setProperty(kPropWidth, storedWidth(widths[column]));
        result_->setColumnFormatOfRow(row, core::narrow<int32_t>(column), format);
    }
}

// Tells how many rows from this one on must be placed together so that the merged areas met in it
// and the drawings anchored below are not cut apart. From row 4, a merged area down to row 6 and a
// drawing from row 5 to row 9 give 6 rows. The result is at least 1 for a row up to lastRow, which
// keeps the callers' loops moving, and it never reaches past lastRow.
int32_t CompactDocumentBuilder::rowBlockHeight(int32_t row, int32_t firstColumn, int32_t lastColumn, int32_t lastRow)
{
    int32_t reach = row;
    for (int32_t column = firstColumn; column <= lastColumn; ++column) {
        core::Rect merged;
        if (source_->findMergedAreaAtCell(row, column, merged)) reach = std::max(reach, merged.bottom);
    }
    // Drawings anchored in the rows reached so far hold the rows they reach as well.
    DrawingIndex& drawings = source_->getDrawingIndex();
    // The limit grows while the loop runs, so drawings in rows that were only just reached are
    // looked at too.
    for (int32_t at = row; at <= reach && at <= lastRow; ++at)
        for (int32_t column = firstColumn; column <= lastColumn; ++column) {
            const auto [begin, end] = drawings.startingInCell(column, at);
            for (auto it = begin; it != end; ++it)
                reach = std::max({reach, it->area.first.row, it->area.second.row});
        }
    return std::min(reach, lastRow) - row + 1;
}

// Puts the rows under the line's column set; rows that have it already are left alone.
void CompactDocumentBuilder::claimRows(int32_t first, int32_t count, ColumnSet* set)
{
    for (int32_t row = first; row < first + count; ++row)
        if (result_->getColumnSetOfRow(row).get() != set) result_->setColumnSetOfRow(row, core::ComPtr<ColumnSet>(set));
}

// Copies a rectangle of source cells to a position in the result by way of a temporary document.
// The rows must be under the set before the target area is named with it, so they are claimed
// first. The formats that adapt the cells to the new layout follow after the cells are in place,
// since they change what was just copied.
void CompactDocumentBuilder::placeArea(const core::Rect& cells, int32_t column, int32_t row, ColumnSet* set)
{
    const int32_t rows = cells.bottom - cells.top + 1;
    const int32_t columns = cells.right - cells.left + 1;
    claimRows(row, rows, set);
    const core::ComPtr<ITabraDocument> temporary = newDocument();
    source_->copyAreaToDocument(temporary.get(), AreaRef::makeRectFrom(cells, source_->getColumnSetOfRow(cells.top)));
    const AreaRef placed = AreaRef::makeRect(row, column, row + rows - 1, column + columns - 1, core::ComPtr<ColumnSet>(set));
    result_->putAreaFromDocument(temporary.get(), placed, nullptr, placedCellOptions(), false, 0, false, nullptr);
    applyOnly(*result_, placed, kPropTextPlacement, kPlacedTextPlacement);
    stackPictureText(placed.normalizedRect());
}

// Puts text that stood beside a picture above or below it, so the two no longer share the width of
// the column. Text on the left goes above with the picture at the bottom, and text on the right
// goes below with the picture at the top.
void CompactDocumentBuilder::stackPictureText(const core::Rect& placed)
{
    for (int32_t row = placed.top; row <= placed.bottom; ++row)
        for (int32_t column = placed.left; column <= placed.right; ++column) {
            CellFormat format;
            // The effective format is used because the picture may be set by something other than
            // the cell itself.
            result_->getEffectiveCellFormat(row, column, format, false, false);
            if (!format.hasProperty(kPropPicIndex)) continue;
            uint32_t sizeMode = kSizeModeFit;
            format.getProperty(kPropPictureSizeMode, sizeMode);
            const uint32_t position = textPositionOf(format, sizeMode);
            if (position != kTextLeft && position != kTextRight) continue;
            CellFormat stacked;
            stacked.setProperty(kPropPicVerticalAlignment, position == kTextLeft ? kAlignBottom : kAlignTop);
            stacked.setProperty(kPropTextPosition, position == kTextLeft ? kTextAbove : kTextBelow);
            const ContentRecord content;
            result_->applyFormatToArea(AreaRef::makeRect(row, column, row, column, result_->getColumnSetOfRow(row)),
                                       FormatPairView(&content, &stacked),
                                       propertyBit(kPropPicVerticalAlignment) | propertyBit(kPropTextPosition), false,
                                       false);
        }
}

// Turns a colour into plain RGB, with style colours looked up in the document's own design.
// Without an environment nothing is looked up, and a colour that is unset or still not RGB gives
// no value.
std::optional<uint32_t> CompactDocumentBuilder::resolvedRgb(ITabraDocument& document, core::Color color)
{
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(color, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    if (!color.isRgb() || !color.isSet()) return std::nullopt;
    return color.rgb();
}

// Chooses the band's hues on first use and keeps them until rearrangeBand resets them for the next
// band. It reads band_ and targets_, so both must describe the current band by then.
const CompactColumnHues& CompactDocumentBuilder::columnHues()
{
    if (hues_) return *hues_;
    // The text colours the band's cells show, by the target column they go to.
    std::vector<std::vector<uint32_t>> shown;
    for (int32_t row = band_.first; row <= band_.last; ++row)
        for (size_t column = 0; column < targets_.size(); ++column) {
            CellFormat format;
            source_->getEffectiveCellFormat(row, core::narrow<int32_t>(column), format, false, false);
            uint32_t index = 0;
            if (!format.getProperty(kPropTextColor, index)) continue;
            const std::optional<uint32_t> rgb = resolvedRgb(*source_, source_->getColor(static_cast<int32_t>(index)));
            if (!rgb) continue;
            const auto target = static_cast<size_t>(targets_[column]);
            // The list grows only as far as a colour was found; CompactColumnHues treats the
            // targets beyond it as showing none.
            if (shown.size() <= target) shown.resize(target + 1);
            shown[target].push_back(*rgb);
        }
    return hues_.emplace(targets_, shown);
}

// Gives the texts of a placed area the colour of its source columns, so that they can be
// recognised on their new lines. The rectangle is in result cells, while firstColumn and
// lastColumn are source columns. It does nothing in a band whose columns all stayed in line.
void CompactDocumentBuilder::colorTexts(const core::Rect& placed, int32_t firstColumn, int32_t lastColumn, ColumnSet* set)
{
    if (!colorBand_) return;
    const std::optional<uint32_t> areaColor = columnHues().areaColor(firstColumn, lastColumn);
    if (!areaColor) return;
    for (int32_t row = placed.top; row <= placed.bottom; ++row)
        for (int32_t column = placed.left; column <= placed.right; ++column) {
            // Only cells the area brought along have a text to colour.
            FormatPairView cell;
            // A text colour in the cell's own format is kept; one that only comes from an
            // inherited format is replaced.
            if (!result_->findCell(row, column, cell) || (cell.second() && cell.second()->hasProperty(kPropTextColor)))
                continue;
            CellFormat format;
            result_->getEffectiveCellFormat(row, column, format, false, false);
            // The cell's own background, else the document's.
            std::optional<uint32_t> back;
            uint32_t index = 0;
            if (format.getProperty(kPropBackColor, index))
                back = resolvedRgb(*result_, result_->getColor(static_cast<int32_t>(index)));
            if (!back) {
                core::Color standard;
                result_->getDefaultBackColor(standard);
                back = resolvedRgb(*result_, standard);
            }
            // The hue is adjusted to the background it stands on, so cells of the same area can
            // end up with different shades.
            const uint32_t text = core::adjust_fore_color(back.value_or(kUnresolvedBack), *areaColor, kTextContrast);
            applyOnly(*result_, AreaRef::makeRect(row, column, row, column, core::ComPtr<ColumnSet>(set)), kPropTextColor,
                      static_cast<uint32_t>(result_->addColor(core::Color::fromRgb(text))));
        }
}

// A single cell needs no merge entry.
void CompactDocumentBuilder::mergeInResult(const core::Rect& rect, ColumnSet* set)
{
    if (rect.left == rect.right && rect.top == rect.bottom) return;
    result_->mergeAreaAlias(MergeEntry(rect, MergeEntry::kMerge, core::ComPtr<ColumnSet>(set)));
}

// Places a group that cannot be subdivided as one rectangle, with its columns side by side.
// Columns 4 to 6 with the first target 1 land in the columns 1 to 3. The line's rows must have
// their column set already, because it is read from outRow.
CompactDocumentBuilder::PlacedGroup CompactDocumentBuilder::placeGroupBlock(const ColumnsTreeItem& group, int32_t row,
                                                                            int32_t height, int32_t outRow)
{
    PlacedGroup placed;
    const int32_t column = targets_[static_cast<size_t>(group.first)];
    const core::ComPtr<ColumnSet> set = result_->getColumnSetOfRow(outRow);
    placeArea(core::Rect{group.first, row, group.last, row + height - 1}, column, outRow, set.get());
    placed.areas.push_back({core::Rect{column, outRow, column + group.last - group.first, outRow + height - 1}, true});
    colorTexts(placed.areas.back().rect, group.first, group.last, set.get());
    placed.usedRows = height;
    placed.widestTarget = column + group.last - group.first;
    return placed;
}

// The alignment is worked out from the cell's content together with its effective format. A cell
// that does not exist is passed as empty content.
uint32_t CompactDocumentBuilder::effectiveAlignment(int32_t row, int32_t column)
{
    CellFormat format;
    source_->getEffectiveCellFormat(row, column, format, false, false);
    FormatPairView cell;
    const ContentRecord none;
    const ContentRecord* content = source_->findCell(row, column, cell) ? cell.first() : &none;
    return source_->getEffectiveHorizontalAlignment(FormatPairView(content, &format), false);
}

// Only an indent in the cell's own format counts, not an inherited one. The alignment is stored
// with it, because applyIndents passes the indent on only to cells aligned the same way.
std::optional<CompactDocumentBuilder::Indent> CompactDocumentBuilder::ownIndent(int32_t row, int32_t column)
{
    FormatPairView cell;
    uint32_t indent = 0;
    if (!source_->findCell(row, column, cell) || !cell.second() || !cell.second()->getProperty(kPropIndent, indent))
        return std::nullopt;
    return Indent{indent, effectiveAlignment(row, column)};
}

// Repeats the indent of the source row, and that of a split group, on cells that now start further
// down. Indents of 1 and 2 add up to 3 if both alignments match the cell's; if only the first
// matches, the cell gets 1. With a sum of 0 the cell keeps the indent it has.
void CompactDocumentBuilder::applyIndents(const GroupIndents& indents, bool continuedLineStart, int32_t sourceRow,
                                          int32_t sourceColumn, const core::Rect& placed, ColumnSet* set)
{
    if (!indents.row && !(continuedLineStart && indents.continued)) return;
    const uint32_t alignment = effectiveAlignment(sourceRow, sourceColumn);
    int64_t sum = 0;
    if (indents.row && indents.row->alignment == alignment) sum += indents.row->value;
    if (continuedLineStart && indents.continued && indents.continued->alignment == alignment)
        sum += indents.continued->value;
    if (sum <= 0) return;
    applyOnly(*result_, AreaRef::makeRectFrom(placed, core::ComPtr<ColumnSet>(set)), kPropIndent,
              static_cast<uint32_t>(std::min<int64_t>(sum, std::numeric_limits<uint32_t>::max())));
}

// Places a group cell by cell and moves down whenever the targets step back. With the targets 0,
// 1, 0, 1 and one source row placed at row 20, the first two columns go to row 20, the others to
// row 21, and two rows are used. The areas returned let the caller stretch them once the height of
// the whole line is known.
CompactDocumentBuilder::PlacedGroup CompactDocumentBuilder::placeGroupCells(const ColumnsTreeItem& group, int32_t row,
                                                                            int32_t height, int32_t outRow,
                                                                            const GroupIndents& indents)
{
    PlacedGroup placed;
    placed.split = group.hasMarkedDescendant();
    for (int32_t column = group.first; column <= group.last; ++column)
        placed.widestTarget = std::max(placed.widestTarget, targets_[static_cast<size_t>(column)]);
    const core::ComPtr<ColumnSet> set = result_->getColumnSetOfRow(outRow);
    const int32_t blockLast = row + height - 1;
    int32_t rowOut = outRow;
    for (int32_t sourceRow = row; sourceRow <= blockLast;) {
        // Only the group's own columns are looked at here, so a block held together by another
        // group's merged area can fall into smaller steps.
        const int32_t step = rowBlockHeight(sourceRow, group.first, group.last, blockLast);
        // The smallest number keeps the first column of each step from being taken for a continued
        // line.
        int32_t previousTarget = std::numeric_limits<int32_t>::min();
        for (int32_t column = group.first; column <= group.last;) {
            const int32_t target = targets_[static_cast<size_t>(column)];
            // A split group continues on its next line.
            const bool continuedLineStart = target <= previousTarget;
            if (continuedLineStart) {
                rowOut += step;
                if (!placed.areas.empty()) placed.areas.back().endsLine = true;
            }
            previousTarget = target;
            core::Rect merged;
            int32_t lastColumn = column;
            int32_t rightTarget = target;
            if (source_->findMergedAreaAtCell(sourceRow, column, merged)) {
                // The area's columns of this group on this line go together.
                for (int32_t next = column + 1; next <= std::min(merged.right, group.last); ++next) {
                    // A merged area that crosses a line break is cut there; its remaining columns
                    // form an area of their own on the next line.
                    if (targets_[static_cast<size_t>(next)] <= targets_[static_cast<size_t>(next - 1)]) break;
                    lastColumn = next;
                    rightTarget = targets_[static_cast<size_t>(next)];
                }
                const int32_t top = std::max(merged.top, sourceRow);
                // Only the one cell that starts the piece is copied, since the target rectangle
                // can be smaller than the merged area in the source. The merge is then made anew
                // in the result.
                placeArea(core::Rect{column, top, column, top}, target, rowOut, set.get());
                const core::Rect rect{target, rowOut, rightTarget, rowOut + step - 1};
                // placeArea claimed a single row, but the merge covers all rows of the step.
                claimRows(rowOut, step, set.get());
                mergeInResult(rect, set.get());
                placed.areas.push_back({rect, false});
            } else {
                placeArea(core::Rect{column, sourceRow, column, sourceRow + step - 1}, target, rowOut, set.get());
                placed.areas.push_back({core::Rect{target, rowOut, target, rowOut + step - 1}, false});
            }
            colorTexts(placed.areas.back().rect, column, lastColumn, set.get());
            applyIndents(indents, continuedLineStart, sourceRow, column, placed.areas.back().rect, set.get());
            // The next column is compared with the right edge of the area, not with the target the
            // area started at.
            previousTarget = rightTarget;
            column = lastColumn + 1;
        }
        if (!placed.areas.empty()) placed.areas.back().endsLine = true;
        rowOut += step;
        sourceRow += step;
    }
    placed.usedRows = rowOut - outRow;
    return placed;
}

// Extends the lowest areas of a group that is shorter than its line down to the bottom of the
// line. In a line over rows 20 to 22, areas that end at row 20 are merged down to row 22. Split
// groups keep their heights.
void CompactDocumentBuilder::stretchMergesToLine(const PlacedGroup& group, int32_t lineBottom, ColumnSet* set)
{
    if (group.split) return;
    int32_t bottom = std::numeric_limits<int32_t>::min();
    for (const PlacedArea& area : group.areas) bottom = std::max(bottom, area.rect.bottom);
    if (bottom >= lineBottom) return;
    for (const PlacedArea& area : group.areas) {
        if (area.rect.bottom != bottom) continue;
        // The area may be merged already, so the old merge is removed before the larger one is
        // made.
        result_->unmergeCellAt(area.rect.top, area.rect.left);
        mergeInResult(core::Rect{area.rect.left, area.rect.top, area.rect.right, lineBottom}, set);
    }
}

// Widens the last area on each line of a split group to the group's widest target, so that its
// lines end together. With the targets 0, 1, 2, 0, 1 the last area of the second line grows from
// column 1 to columns 1 to 2.
void CompactDocumentBuilder::alignSplitLineEnds(const PlacedGroup& group, ColumnSet* set)
{
    if (!group.split) return;
    for (const PlacedArea& area : group.areas) {
        if (!area.endsLine || area.rect.right >= group.widestTarget) continue;
        result_->unmergeCellAt(area.rect.top, area.rect.left);
        mergeInResult(core::Rect{area.rect.left, area.rect.top, group.widestTarget, area.rect.bottom}, set);
    }
}

// Appends a coloured row of a single cell, as wide as the widest line, between the stacked source
// rows, and moves outRow_ past it.
void CompactDocumentBuilder::addSeparatorRow(int32_t widest)
{
    result_->setColumnSetOfRow(outRow_, separatorColumnSet_);
    CellFormatRef cell(nullptr, nullptr);
    result_->getOrAddCell(cell, outRow_, 0);
    cell.format().setProperty(kPropBackColor, static_cast<uint32_t>(result_->addColor(core::Color::fromRgb(kSeparatorColor))));
    result_->applyRecordFormat(cell);
    CellFormat column;
    result_->getColumnFormatOfRow(outRow_, 0, column);
    column.setProperty(kPropWidth, storedWidth(widest));
    result_->setColumnFormatOfRow(outRow_, 0, column);
    CellFormat rowFormat;
    result_->getRowFormat(outRow_, rowFormat);
    rowFormat.setProperty(kPropHeight, kSeparatorHeight);
    result_->setRowFormat(outRow_, rowFormat);
    ++outRow_;
}

// Places a band that is too wide: each block of source rows becomes a stack of lines, each line
// with its own column set. The sets are made once and used for all blocks, so equal lines of
// different blocks have equal columns.
void CompactDocumentBuilder::rearrangeBand(const Band& band, const OptimalPartitionBuilder::Groups& groups)
{
    const auto columns = core::narrow<int32_t>(source_->getColumnCountOfRow(band.first));
    // A partition without any line start leaves the columns where they were, and the band then
    // gets neither text colours nor separator rows.
    const bool rearranged = std::any_of(groups.begin(), groups.end(), [](const ColumnsTreeItem::Ptr& g) {
        return g->newLine || g->hasMarkedDescendant();
    });
    // These members describe the current band to all the placing methods below, so they are
    // replaced before anything else reads them. The hues of the previous band are dropped for the
    // same reason.
    targets_ = mapTargetColumns(groups, columns);
    minWidths_ = collectColumnMinWidths(groups, columns);
    colorBand_ = rearranged;
    band_ = band;
    hues_.reset();

    // The lines: the first, and one for every group that starts a line.
    std::vector<std::vector<const ColumnsTreeItem*>> lines;
    for (const ColumnsTreeItem::Ptr& group : groups) {
        if (lines.empty() || group->newLine) lines.emplace_back();
        lines.back().push_back(group.get());
    }
    std::vector<core::ComPtr<ColumnSet>> lineSets;
    int32_t widest = 0;
    for (const auto& line : lines) {
        const std::vector<int32_t> widths = lineTargetWidths(line);
        int32_t sum = 0;
        for (const int32_t width : widths) sum = saturatedWidthSum(sum, width);
        widest = std::max(widest, sum);
        lineSets.push_back(freshColumnSet(core::narrow<int32_t>(widths.size())));
    }

    for (int32_t row = band.first; row <= band.last;) {
        // The height is taken over all columns, so every line of the stack shows the same source
        // rows.
        const int32_t height = rowBlockHeight(row, 0, columns - 1, band.last);
        // Past the frozen rows a group starts one row higher, which takes in the separator above
        // the block. In a result that is still empty this passes -1, which startRowGroups turns
        // into 0.
        startRowGroups(row, rearranged && row >= frozenRows_ ? outRow_ - 1 : outRow_);
        const std::optional<Indent> rowIndent = ownIndent(row, 0);
        for (size_t l = 0; l < lines.size(); ++l) {
            ColumnSet* set = lineSets[l].get();
            // The placing methods read the line's column set from this row, so it must be there
            // before the first group.
            claimRows(outRow_, 1, set);
            std::vector<PlacedGroup> placed;
            int32_t lineHeight = 0;
            for (const ColumnsTreeItem* group : lines[l]) {
                GroupIndents indents;
                // A group moved to a new line repeats the indent of the row's first cell, and a
                // split group also repeats that of its own first cell on its continued lines.
                if (group->newLine) indents.row = rowIndent;
                if (group->hasMarkedDescendant()) indents.continued = ownIndent(row, group->first);
                placed.push_back(group->isSubdividable() ? placeGroupCells(*group, row, height, outRow_, indents)
                                                         : placeGroupBlock(*group, row, height, outRow_));
                lineHeight = std::max(lineHeight, placed.back().usedRows);
            }
            // Rows below the shorter groups need the line's set too, before areas are stretched
            // into them.
            claimRows(outRow_, lineHeight, set);
            setLineColumnWidths(lines[l], outRow_, widest);
            for (const PlacedGroup& group : placed) {
                // Only now that all groups are placed is the line's height known.
                stretchMergesToLine(group, outRow_ + lineHeight - 1, set);
                alignSplitLineEnds(group, set);
            }
            outRow_ += lineHeight;
        }
        row += height;
        // The boundary is noted before the separator is added, so the separator already belongs to
        // the scrolling part.
        if (row == frozenRows_) frozenOut_ = outRow_;
        if (rearranged && row >= frozenRows_) addSeparatorRow(widest);
        // This comes after the separator, so a group that ends with this block covers the
        // separator as well.
        endRowGroups(row - 1, outRow_ - 1);
        result_->setUsedRowCount(outRow_);
    }
    // Column groups belong to the column sets and not to rows, so once per band is enough.
    placeBandColumnGroups(source_->getColumnSetOfRow(band.first).get(), groups, lineSets);
}

// Sets the gathered groups in the result after all rows have their final positions. The groups are
// nested before they are handed over, and collapsing comes last because it works on the groups the
// result then holds.
void CompactDocumentBuilder::finishGroups()
{
    GroupTree rows;
    for (const RefPtr<GroupNode>& copy : rowGroups_) {
        // A row group that begins or ends in the middle of a block was never given both positions
        // and is left out.
        if (copy->begin < 0 || copy->end < 0) continue;
        copy->columnSet = result_->getColumnSetOfRow(copy->begin);
        rows.insert(copy);
    }
    nestGroups(rows.nodes(), true);
    result_->setGroupNodes(false, rows);
    GroupTree columns;
    for (const RefPtr<GroupNode>& node : columnGroups_) columns.insert(node);
    nestGroups(columns.nodes(), false);
    result_->setGroupNodes(true, columns);
    // Collapsed groups are collapsed in the result as well, which hides their rows and columns.
    for (const bool onColumns : {false, true}) {
        // The nodes are read from the result because collapseGroup takes an index into its own
        // list.
        const GroupTree::Nodes& nodes = onColumns ? result_->getColumnGroups().nodes() : result_->getRowGroups().nodes();
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i]->collapsed) result_->collapseGroup(onColumns, core::narrow<int32_t>(i), false);
    }
}

}  // namespace tabra
