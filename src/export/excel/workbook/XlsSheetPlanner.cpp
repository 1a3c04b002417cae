#include "export/excel/workbook/XlsSheetPlanner.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "core/Geometry.h"
#include "export/excel/cellformats/XlsDefaultStyles.h"
#include "export/excel/drawings/XlsDrawingGroup.h"
#include "export/excel/grid/OutlineMap.h"
#include "export/excel/grid/SheetRowView.h"
#include "export/excel/workbook/CellFormatIndexCache.h"
#include "export/excel/workbook/XlsEffectiveFormats.h"
#include "export/excel/workbook/XlsSheetLimits.h"
#include "export/excel/writer/XlsSizeError.h"
#include "export/excel/writer/XlsWorkbookState.h"
#include "model/content/FormatPairView.h"
#include "model/excel/ShownCellBoolean.h"
#include "model/excel/ShownNumberFormat.h"
#include "model/export/HeaderFooterTextBuilder.h"
#include "model/export/HeaderFooterView.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"
#include "model/settings/PrintSettingValues.h"

namespace tabra {

namespace {

// Row heights: vertical document units are 1/288 inch, twips 1/1440.
constexpr int64_t kTwipsPerUnit = 5;
constexpr int64_t kMaxRowHeightTwips = 8190;
constexpr int32_t kMaxOutlineLevel = 7;

class SheetPlanner {
public:
    SheetPlanner(SheetPlanStyles& styles, ITabraDocument& document, XlsSheetPlan& plan)
        : styles_(styles), document_(document), plan_(plan)
    {
    }

    void planRows(const SheetOutline& outline, int32_t rowCount);
    void planColumns(const ColumnOutline& outline, uint32_t defaultXf, ITabraLayouter& rowLayouter);

private:
    void planCell(SheetRowView& view, int32_t column, const SheetGrid::Boundaries& xs, const SheetGrid::Boundaries& ys,
                  int32_t outlineLevel);
    // The overflow areas of the row's centred texts.
    void findRowOverflows(int32_t row);
    // Fits the grid area of a cell of the row to the overflow areas: the area of the centred
    // text's own, the part outside them of a neighbour's; false for a neighbour they cover.
    bool fitOverflows(int32_t column, XlsGridArea& area) const;
    // Where the cells of the document row whose first grid row that is are planned.
    void startRow(uint32_t gridRow);
    std::vector<XlsPlannedCell>& cellsOfGridRow(uint32_t gridRow);
    // The record of a cell's content, its text in text_: a blank, a truth value, a number with
    // the code that shows it, or a shared string; in its format's XF (stable: the format is one
    // of the sheet's effective formats).
    XlsPlannedCell contentCell(const CellRecord& record, uint32_t lines, const CellFormat& format, bool stable,
                               XfOptions options);
    // The cells planned for the grid row, ascending by column.
    void takePendingCells(uint32_t gridRow, std::vector<XlsPlannedCell>& out);
    void planPictureSide(const XlsGridArea& area, CellFormat format, const XfOptions& options);
    void addMerge(const XlsGridArea& area);

    SheetPlanStyles& styles_;
    ITabraDocument& document_;
    XlsSheetPlan& plan_;
    const excel::ShownCellBoolean booleans_;
    XlsEffectiveFormats formats_{document_};
    // The platform's compatibility version, read once for the cells of the sheet.
    const int32_t compatibilityVersion_ = getCompatibilityVersion();
    // The shown text of the cell being planned; its buffer serves one cell after the other.
    std::u16string text_;
    // The cells planned for the first grid row of the document row being planned, and those
    // planned so far for each other grid row not yet written.
    static constexpr uint32_t kNoGridRow = ~uint32_t{0};
    uint32_t currentGridRow_ = kNoGridRow;
    std::vector<XlsPlannedCell> currentCells_;
    std::map<uint32_t, std::vector<XlsPlannedCell>> pendingCells_;
    // The overflow areas of the centred texts of the row being planned, by the texts' columns.
    std::vector<std::pair<int32_t, GridColumnSpan>> rowOverflows_;
};

uint16_t gridIndex(uint32_t value) noexcept { return static_cast<uint16_t>(std::min<uint32_t>(value, 0xFFFF)); }

void SheetPlanner::planColumns(const ColumnOutline& outline, uint32_t defaultXf, ITabraLayouter& rowLayouter)
{
    plan_.columns = buildColumnInfo(*plan_.grid, document_, rowLayouter, outline);
    plan_.verticalBreaks = buildVerticalPageBreaks(*plan_.grid, document_);
    plan_.columnXfs.reserve(plan_.columns.size());
    for (const GridColumnInfo& column : plan_.columns) {
        uint32_t xf = defaultXf;
        if (column.formatColumn != GridColumnInfo::kDefaultFormat) {
            CellFormat format;
            document_.getEffectiveCellFormat(-1, column.formatColumn, format, true, false);
            xf = styles_.cellFormatOf(format, std::nullopt, XfOptions{});
        }
        plan_.columnXfs.push_back(xf);
    }
}

// The grid cells of a document area; none for an area the grid does not reach.
std::optional<XlsGridArea> gridAreaOf(const core::Rect& area, const SheetGrid::Boundaries& xs, const SheetGrid::Boundaries& ys)
{
    if (area.left < 0 || area.top < 0) return std::nullopt;
    const auto right = static_cast<size_t>(area.right) + 1;
    const auto bottom = static_cast<size_t>(area.bottom) + 1;
    if (right >= xs.size() || bottom >= ys.size()) return std::nullopt;
    XlsGridArea grid{ys[static_cast<size_t>(area.top)], ys[bottom] - 1, xs[static_cast<size_t>(area.left)], xs[right] - 1};
    if (grid.lastRow < grid.firstRow || grid.lastColumn < grid.firstColumn) return std::nullopt;
    return grid;
}

// The borders between the two parts of a split cell: the sides of the text's part and of the
// picture's part that face each other.
struct FacingBorders {
    int text;
    int picture;
};

FacingBorders facingBorders(const GridSplit& split)
{
    const bool before = split.part == GridSplitPart::TextBefore;
    if (split.horizontal)
        return before ? FacingBorders{kPropBottomBorder, kPropTopBorder} : FacingBorders{kPropTopBorder, kPropBottomBorder};
    return before ? FacingBorders{kPropRightBorder, kPropLeftBorder} : FacingBorders{kPropLeftBorder, kPropRightBorder};
}

// A cell whose picture lies beside (or above or below) its text: the text takes the grid cells on
// its side of the split, the picture the others. Areas the split does not divide stay whole.
struct SplitCellAreas {
    XlsGridArea text;
    std::optional<XlsGridArea> picture;
};

SplitCellAreas splitCellAreas(const XlsGridArea& area, const GridSplit& split)
{
    SplitCellAreas parts{area, std::nullopt};
    if (split.part == GridSplitPart::Overflow) return parts;
    const bool before = split.part == GridSplitPart::TextBefore;
    uint32_t XlsGridArea::*first = split.horizontal ? &XlsGridArea::firstRow : &XlsGridArea::firstColumn;
    uint32_t XlsGridArea::*last = split.horizontal ? &XlsGridArea::lastRow : &XlsGridArea::lastColumn;
    const int32_t line = split.horizontal ? split.y : split.x;
    if (line <= static_cast<int32_t>(area.*first) || line > static_cast<int32_t>(area.*last)) return parts;
    XlsGridArea low = area;
    XlsGridArea high = area;
    low.*last = static_cast<uint32_t>(line) - 1;
    high.*first = static_cast<uint32_t>(line);
    parts.text = before ? low : high;
    parts.picture = before ? high : low;
    return parts;
}

void SheetPlanner::addMerge(const XlsGridArea& area)
{
    if (area.firstRow == area.lastRow && area.firstColumn == area.lastColumn) return;
    plan_.merges.push_back(area);
}

// The picture's part of a split cell: blank, in the cell's format without the border toward the
// text, merged across its grid cells.
void SheetPlanner::planPictureSide(const XlsGridArea& area, CellFormat format, const XfOptions& options)
{
    addMerge(area);
    XlsPlannedCell cell;
    cell.column = gridIndex(area.firstColumn);
    cell.kind = XlsPlannedCell::Kind::Blank;
    cell.xf = static_cast<uint16_t>(styles_.cellFormatOf(format, std::nullopt, options));
    cellsOfGridRow(area.firstRow).push_back(cell);
}

void SheetPlanner::planCell(SheetRowView& view, int32_t column, const SheetGrid::Boundaries& xs,
                            const SheetGrid::Boundaries& ys, int32_t outlineLevel)
{
    const int32_t row = view.row();
    if (static_cast<size_t>(column) + 1 >= xs.size()) return;
    core::Rect merged;
    const bool inMerged = document_.findMergedAreaAtCell(row, column, merged);
    if (inMerged && (merged.left != column || merged.top != row)) return;
    view.moveTo(column);
    const CellRecord* record = view.cell();
    const bool exists = record != nullptr;
    if (!inMerged && !exists) return;
    // A cell over several grid columns or rows is merged across them; one split from its picture
    // keeps the text on its own side.
    const std::optional<XlsGridArea> area = gridAreaOf(inMerged ? merged : core::Rect{column, row, column, row}, xs, ys);
    SplitCellAreas parts{area.value_or(XlsGridArea{ys[static_cast<size_t>(row)], 0, xs[static_cast<size_t>(column)], 0}),
                         std::nullopt};
    const auto split = plan_.grid->splits().find({row, column});
    if (area && exists && split != plan_.grid->splits().end()) parts = splitCellAreas(*area, split->second);
    // Centred text shows over the free neighbours it overflows into, which give their grid
    // columns up to its merged area.
    if (area && !inMerged && !parts.picture && !fitOverflows(column, parts.text)) return;
    if (area) addMerge(parts.text);
    if (!exists) return;
    const uint32_t lines = plan_.grid->displayTextOf(record->properties, text_);
    const CellFormat* format = &formats_.of(view, column);
    XfOptions options;
    options.rowOutlineLevel = outlineLevel;
    // The changed copy of the format that a split leaves the text's part.
    CellFormat textSide;
    if (parts.picture) {
        const FacingBorders borders = facingBorders(split->second);
        CellFormat pictureSide = *format;
        pictureSide.resetProperty(borders.picture);
        planPictureSide(*parts.picture, pictureSide, options);
        textSide = *format;
        textSide.resetProperty(borders.text);
        format = &textSide;
    }
    XlsPlannedCell cell = contentCell(*record, lines, *format, format != &textSide, options);
    cell.column = gridIndex(parts.text.firstColumn);
    cellsOfGridRow(parts.text.firstRow).push_back(cell);
}

XlsPlannedCell SheetPlanner::contentCell(const CellRecord& record, uint32_t lines, const CellFormat& format, bool stable,
                                         XfOptions options)
{
    const std::u16string& text = text_;
    const auto xfOf = [&](std::optional<uint16_t> numberFormat) {
        const uint32_t xf = stable ? styles_.stableCellFormatOf(format, numberFormat, options)
                                    : styles_.cellFormatOf(format, numberFormat, options);
        return static_cast<uint16_t>(xf);
    };
    XlsPlannedCell cell;
    if (text.empty()) {
        cell.kind = XlsPlannedCell::Kind::Blank;
        cell.xf = xfOf(std::nullopt);
        return cell;
    }
    if (lines < 2) {
        const FormatPairView shown(&record.properties, document_.getFormat(record.properties.getFormatIndex()));
        if (const std::optional<bool> truth = booleans_.of(document_, shown, text)) {
            cell.kind = XlsPlannedCell::Kind::Boolean;
            cell.number = *truth ? 1 : 0;
            cell.xf = xfOf(std::nullopt);
            return cell;
        }
        const excel::ShownNumberFormat number = excel::shownNumberFormat(document_, format, text, compatibilityVersion_);
        if (!number.code.empty()) {
            if (const std::optional<uint16_t> id = styles_.numberFormatOf(number.code)) {
                cell.kind = XlsPlannedCell::Kind::Number;
                cell.number = number.value;
                cell.xf = xfOf(id);
                return cell;
            }
        }
    }
    options.forceWrap = lines > 1;
    cell.kind = XlsPlannedCell::Kind::Text;
    cell.text = styles_.sharedStringOf(text);
    cell.xf = xfOf(std::nullopt);
    return cell;
}

bool SheetPlanner::fitOverflows(int32_t column, XlsGridArea& area) const
{
    for (const auto& [textColumn, span] : rowOverflows_) {
        if (textColumn == column) {
            area.firstColumn = span.first;
            area.lastColumn = span.last;
            return true;
        }
        if (span.last < area.firstColumn || span.first > area.lastColumn) continue;
        if (span.first <= area.firstColumn && span.last >= area.lastColumn) return false;
        if (span.first <= area.firstColumn) area.firstColumn = span.last + 1;
        else if (span.last >= area.lastColumn) area.lastColumn = span.first - 1;
    }
    return true;
}

std::vector<XlsPlannedCell>& SheetPlanner::cellsOfGridRow(uint32_t gridRow)
{
    // Most cells go into the first grid row of the document row being planned.
    if (gridRow == currentGridRow_) return currentCells_;
    return pendingCells_[gridRow];
}

void SheetPlanner::planRows(const SheetOutline& outline, int32_t rowCount)
{
    const SheetGrid& grid = *plan_.grid;
    const SheetGrid::Boundaries& ys = grid.rowBottoms();
    uint32_t lastColumn = 0;
    bool anyCell = false;
    for (int32_t row = 0; row < rowCount && static_cast<size_t>(row) + 1 < ys.size(); ++row) {
        const OutlineState state = outlineStateAt(outline.map, row);
        const int32_t level = std::clamp(state.level, 0, kMaxOutlineLevel);
        const bool hidden = document_.isRowHidden(row);
        SheetRowView view(document_, row);
        const SheetGrid::Boundaries& xs = grid.columnBoundariesOrDefault(view.columnSet());
        startRow(ys[static_cast<size_t>(row)]);
        findRowOverflows(row);
        currentCells_.reserve(static_cast<size_t>(std::max(view.columnCount(), 0)));
        for (int32_t column = 0; column < view.columnCount(); ++column) planCell(view, column, xs, ys, level);
        for (uint32_t gridRow = ys[static_cast<size_t>(row)]; gridRow < ys[static_cast<size_t>(row) + 1]; ++gridRow) {
            XlsPlannedRow planned;
            planned.row = gridRow;
            const int64_t units = int64_t{grid.gridLineY(static_cast<int32_t>(gridRow) + 1)} -
                                  grid.gridLineY(static_cast<int32_t>(gridRow));
            planned.heightTwips = static_cast<uint16_t>(std::clamp<int64_t>(units * kTwipsPerUnit, 0, kMaxRowHeightTwips));
            planned.customHeight = planned.heightTwips != plan_.defaultRowHeightTwips;
            planned.hidden = hidden;
            planned.outlineLevel = static_cast<uint8_t>(level);
            planned.collapsed = state.collapsed != 0;
            takePendingCells(gridRow, planned.cells);
            if (!planned.cells.empty()) {
                anyCell = true;
                lastColumn = std::max<uint32_t>(lastColumn, planned.cells.back().column);
                plan_.firstColumn = std::min(plan_.firstColumn, planned.cells.front().column);
            }
            plan_.rows.push_back(std::move(planned));
        }
    }
    plan_.firstRow = 0;
    plan_.rowEnd = static_cast<uint32_t>(plan_.rows.empty() ? 0 : plan_.rows.back().row + 1);
    if (!anyCell) plan_.firstColumn = 0;
    plan_.columnEnd = static_cast<uint16_t>(anyCell ? lastColumn + 1 : 0);
}

void SheetPlanner::findRowOverflows(int32_t row)
{
    rowOverflows_.clear();
    const auto& overflows = plan_.grid->centredOverflows();
    for (auto it = overflows.lower_bound({row, std::numeric_limits<int32_t>::min()}); it != overflows.end() && it->first.first == row;
         ++it)
        rowOverflows_.emplace_back(it->first.second, it->second);
}

void SheetPlanner::startRow(uint32_t gridRow)
{
    currentGridRow_ = gridRow;
    currentCells_.clear();
    // Cells that an earlier row planned into the grid row come first, in the order planned.
    if (const auto pending = pendingCells_.find(gridRow); pending != pendingCells_.end()) {
        currentCells_ = std::move(pending->second);
        pendingCells_.erase(pending);
    }
}

void SheetPlanner::takePendingCells(uint32_t gridRow, std::vector<XlsPlannedCell>& out)
{
    if (gridRow == currentGridRow_) {
        out = std::move(currentCells_);
        currentCells_.clear();
        currentGridRow_ = kNoGridRow;
    } else if (const auto pending = pendingCells_.find(gridRow); pending != pendingCells_.end()) {
        out = std::move(pending->second);
        pendingCells_.erase(pending);
    }
    std::sort(out.begin(), out.end(), [](const XlsPlannedCell& a, const XlsPlannedCell& b) { return a.column < b.column; });
}

constexpr double kMillimetresPerInch = 25.4;
// Paper codes of the platform that a workbook names the same way.
constexpr int32_t kLastPaperCode = 118;
constexpr int32_t kMaxScale = 400;
constexpr int32_t kMinScale = 10;

XlsPageSetup planPage(ITabraDocument& document)
{
    XlsPageSetup page;
    const auto inches = [](double millimetres) { return std::max(0.0, millimetres) / kMillimetresPerInch; };
    page.leftMargin = inches(document.getEffectiveMarginFromSettings(kPageSideLeft));
    page.rightMargin = inches(document.getEffectiveMarginFromSettings(kPageSideRight));
    page.topMargin = inches(document.getEffectiveMarginFromSettings(kPageSideTop));
    page.bottomMargin = inches(document.getEffectiveMarginFromSettings(kPageSideBottom));
    page.headerMargin = inches(document.getEffectiveHeaderFooterSizeFromSettings(kPageHeader));
    page.footerMargin = inches(document.getEffectiveHeaderFooterSizeFromSettings(kPageFooter));
    int32_t paper = 0;
    int32_t width = 0;
    int32_t height = 0;
    document.getPaperSize(paper, width, height);
    if (paper > 0 && paper <= kLastPaperCode) page.paperSize = static_cast<uint16_t>(paper);
    if (const std::optional<double> orientation = numberPrintSetting(document, kPrintPageOrientation))
        page.landscape = *orientation != kPortraitOrientation;
    if (const std::optional<double> scale = numberPrintSetting(document, kPrintScale))
        page.scale = static_cast<uint16_t>(std::clamp(static_cast<int32_t>(*scale), kMinScale, kMaxScale));
    if (const std::optional<double> copies = numberPrintSetting(document, kPrintCopies))
        page.copies = static_cast<uint16_t>(std::clamp(static_cast<int32_t>(*copies), 1, 0x7FFF));
    if (const std::optional<double> first = numberPrintSetting(document, kPrintFirstPageNumber); first && *first > 0) {
        page.firstPageNumber = static_cast<uint16_t>(std::min(*first, 32767.0));
        page.usesFirstPageNumber = true;
    }
    page.blackAndWhite = booleanPrintSetting(document, kPrintBlackAndWhite);
    page.fitToPage = booleanPrintSetting(document, kPrintFitToPage);
    HeaderFooterTextBuilder texts(document);
    if (const core::ComPtr<IHeaderFooter> header = makeHeaderFooterView(document, true); header && header->isEnabled())
        page.header = texts.headerFooterText(*header);
    if (const core::ComPtr<IHeaderFooter> footer = makeHeaderFooterView(document, false); footer && footer->isEnabled())
        page.footer = texts.headerFooterText(*footer);
    return page;
}

// The styles of an XLS workbook: its XF table through the sheet's cache, its FORMAT records and
// its shared-string table.
class XlsPlanStyles final : public SheetPlanStyles {
public:
    XlsPlanStyles(XlsWorkbookState& state, ITabraDocument& document)
        : state_(state),
          xfs_([&state, &document](const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) {
              return state.cellFormatIndexOf(document, format, numberFormat, options);
          })
    {
    }

    uint32_t cellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) override
    {
        return xfs_.indexOf(format, numberFormat, options);
    }
    uint32_t stableCellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat,
                                const XfOptions& options) override
    {
        return xfs_.indexOfStable(format, numberFormat, options);
    }
    std::optional<uint16_t> numberFormatOf(std::u16string_view code) override { return state_.numberFormats.idOf(code); }
    uint32_t sharedStringOf(std::u16string_view text) override
    {
        return static_cast<uint32_t>(state_.sharedStrings.addString(text));
    }

private:
    XlsWorkbookState& state_;
    CellFormatIndexCache xfs_;
};

}  // namespace

XlsSheetPlan planSheetCells(SheetPlanStyles& styles, const SheetPlanSource& source, std::u16string name)
{
    ITabraDocument& document = source.document;
    XlsSheetPlan plan;
    plan.name = std::move(name);
    const int32_t rowCount = document.getTableSize().second;
    plan.texts = std::make_unique<XlsCellTexts>(document);
    plan.grid = std::make_unique<SheetGrid>(
        SheetGridSource{document, source.layouter, source.rowLayouter, *plan.texts, source.streamMode});
    plan.grid->build(rowCount);
    if (plan.grid->gridColumnCount() > source.limits.columns || plan.grid->gridRowCount() > source.limits.rows)
        throwXlsSizeError();

    const SheetOutline rowOutline = buildRowOutline(document.getRowGroups(), document.getUsedRowCount());
    const ColumnOutline columnOutline =
        buildColumnOutline(document.getColumnGroups(), document.getDefaultColumnSet(), plan.grid->widestColumnCount());
    plan.rowOutlineLevels = static_cast<uint8_t>(std::clamp(rowOutline.levels, 0, kMaxOutlineLevel + 1));
    plan.columnOutlineLevels = static_cast<uint8_t>(std::clamp(columnOutline.levels, 0, kMaxOutlineLevel + 1));
    plan.summaryBelow = document.getTotalsBelow();
    plan.summaryRight = document.getTotalsRight();
    plan.defaultColumnWidth = defaultColumnWidthCharacters(plan.grid->defaultColumnWidth());
    plan.page = planPage(document);
    plan.print = printRangesOf(document, *plan.grid, source.limits);
    plan.horizontalBreaks = buildHorizontalPageBreaks(*plan.grid, document);
    plan.frozenRows = static_cast<uint32_t>(std::max(0, source.layouter.getFrozenRowCount()));
    plan.frozenColumns = static_cast<uint32_t>(std::max(0, source.layouter.getFrozenColumnCount()));

    plan.firstColumn = 0xFFFF;
    SheetPlanner planner(styles, document, plan);
    planner.planColumns(columnOutline, source.defaultStyle, source.rowLayouter);
    planner.planRows(rowOutline, rowCount);
    return plan;
}

XlsSheetPlan planSheet(XlsWorkbookState& state, XlsDrawingGroup& drawingGroup, ITabraDocument& document,
                       ITabraLayouter& layouter, ITabraLayouter& rowLayouter, std::u16string name)
{
    const uint32_t defaultXf = addDefaultFontsAndStyles(document, state.palette, state.fonts, state.cellFormats);
    XlsPlanStyles styles(state, document);
    XlsSheetPlan plan = planSheetCells(
        styles, SheetPlanSource{document, layouter, rowLayouter, kXlsSheetLimits, state.streamMode, defaultXf}, std::move(name));

    plan.pictureMaps = std::make_unique<XlsSheetPictureMaps>();
    plan.drawings = std::make_unique<XlsSheetDrawings>(
        XlsShapeSheet{document, layouter, rowLayouter, *plan.grid, *plan.pictureMaps, *plan.texts,
                      [&state, &document](const CellFormat& format) { return state.fontIndexOf(document, format); }});
    plan.drawings->registerTextFonts();
    plan.drawings->addToDrawingGroup(drawingGroup, *plan.pictureMaps);
    return plan;
}

}  // namespace tabra
