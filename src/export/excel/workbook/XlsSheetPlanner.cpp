/*
 * Builds the plan of one sheet from its document. planSheetCells does the part that depends on
 * neither file format: it builds the grid, checks it against the limits, then derives outlines,
 * page, print ranges, breaks, columns and rows from it, asking the styles for format and string
 * indexes. planSheet wraps it for XLS, with styles that fill the tables of the shared workbook
 * state, and then adds the drawings. The grid has to be built first because nearly all later steps
 * read it, and the plan keeps it for the drawings.
 */
#include "export/excel/workbook/XlsSheetPlanner.h"

#include <algorithm>
#include <optional>

#include "export/excel/cellformats/XlsDefaultStyles.h"
#include "export/excel/drawings/XlsDrawingGroup.h"
#include "export/excel/grid/OutlineMap.h"
#include "export/excel/workbook/CellFormatIndexCache.h"
#include "export/excel/workbook/SheetRowsPlanning.h"
#include "export/excel/workbook/XlsSheetLimits.h"
#include "export/excel/writer/XlsSizeError.h"
#include "export/excel/writer/XlsWorkbookState.h"
#include "model/excel/NumberText.h"
#include "model/excel/ShownCellBoolean.h"
#include "model/export/HeaderFooterTextBuilder.h"
#include "model/export/HeaderFooterView.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/settings/PrintSettingValues.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

// The XF of each column entry.
std::vector<uint32_t> columnCellFormats(SheetPlanStyles& styles, ITabraDocument& document,
                                        const std::vector<GridColumnInfo>& columns, uint32_t defaultXf)
{
    std::vector<uint32_t> xfs;
    xfs.reserve(columns.size());
    // One XF is added per column entry, in the same order, since the writer reads both lists with
    // one index.
    for (const GridColumnInfo& column : columns) {
        uint32_t xf = defaultXf;
        // A column without a format of its own takes the default XF and asks the styles for
        // nothing.
        if (column.formatColumn != GridColumnInfo::kDefaultFormat) {
            CellFormat format;
            document.getEffectiveCellFormat(-1, column.formatColumn, format, true, false);
            xf = styles.cellFormatOf(format, std::nullopt, XfOptions{});
        }
        xfs.push_back(xf);
    }
    return xfs;
}

// The sheet's planned rows, their merges and their used extent.
void planRows(XlsSheetPlan& plan, SheetPlanStyles& styles, const SheetPlanSource& source, const SheetOutline& rowOutline,
              int32_t rowCount)
{
    // The number separators belong to the calling thread, so they are fetched here, before the
    // rows may go to worker threads. The default row height is still the plan's initial 255 twips,
    // that is 12.75 points.
    const SheetRowPlanning planning{source.document,
                                    *plan.grid,
                                    rowOutline.map,
                                    plan.defaultRowHeightTwips,
                                    excel::ShownCellBoolean(),
                                    excel::NumberTextSeparators::ofCallingThread(),
                                    getCompatibilityVersion()};
    PlannedRows rows = planSheetRows(planning, styles, rowCount, source.rowsOnWorkers);
    plan.rows = std::move(rows.rows);
    plan.merges = std::move(rows.merges);
    plan.firstRow = 0;
    // The rows are ascending, so the last one sets the end: a last row 9 gives 10, and a plan
    // without rows gives 0.
    plan.rowEnd = static_cast<uint32_t>(plan.rows.empty() ? 0 : plan.rows.back().row + 1);
    // Rows planned just for their height or level have no cells; if no row has any, the column
    // extent stays 0 to 0.
    plan.firstColumn = rows.anyCell ? rows.firstColumn : 0;
    plan.columnEnd = static_cast<uint16_t>(rows.anyCell ? rows.lastColumn + 1 : 0);
}

constexpr double kMillimetresPerInch = 25.4;
// Paper codes of the platform that a workbook names the same way.
constexpr int32_t kLastPaperCode = 118;
constexpr int32_t kMaxScale = 400;
constexpr int32_t kMinScale = 10;
constexpr double kMaxCopies = 0x7FFF;

// Begins with the defaults of XlsPageSetup and overwrites scale, copies, orientation, paper and
// first page number only where the document has a usable value.
XlsPageSetup planPage(ITabraDocument& document)
{
    XlsPageSetup page;
    // The document measures in millimetres: 19.05 become 0.75 inches, and a negative margin counts
    // as 0.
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
    // A paper code outside 1 to 118 leaves the default paper in place; the width and height are
    // not used.
    if (paper > 0 && paper <= kLastPaperCode) page.paperSize = static_cast<uint16_t>(paper);
    if (const std::optional<double> orientation = numberPrintSetting(document, kPrintPageOrientation))
        page.landscape = *orientation != kPortraitOrientation;
    // Scale and copies are clamped as numbers: a setting beyond the integers would not convert.
    if (const std::optional<double> scale = numberPrintSetting(document, kPrintScale))
        page.scale = static_cast<uint16_t>(std::clamp<double>(*scale, kMinScale, kMaxScale));
    if (const std::optional<double> copies = numberPrintSetting(document, kPrintCopies))
        page.copies = static_cast<uint16_t>(std::clamp(*copies, 1.0, kMaxCopies));
    // Zero, a negative number or no setting leaves the flag off, and the writer then does not mark
    // the first page number as used. Larger numbers stop at 32767, which keeps the cast in range.
    if (const std::optional<double> first = numberPrintSetting(document, kPrintFirstPageNumber); first && *first > 0) {
        page.firstPageNumber = static_cast<uint16_t>(std::min(*first, 32767.0));
        page.usesFirstPageNumber = true;
    }
    page.blackAndWhite = booleanPrintSetting(document, kPrintBlackAndWhite);
    page.fitToPage = booleanPrintSetting(document, kPrintFitToPage);
    HeaderFooterTextBuilder texts(document);
    // A header or footer that is missing or disabled leaves its text empty. The flag passed to
    // makeHeaderFooterView selects the header with true and the footer with false.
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
    // The cache calls this function with the document bound to it, so an object serves one sheet's
    // document. State and document are held by reference and must outlive it.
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
    // Adds a text together with its whole number of references in one call, where sharedStringOf
    // is called for a single use.
    uint32_t sharedStringReferred(std::u16string_view text, uint64_t references) override
    {
        return static_cast<uint32_t>(state_.sharedStrings.addString(text, static_cast<uint32_t>(references)));
    }

private:
    // Not owned: the number formats and shared strings collected here belong to the workbook and
    // are shared by its sheets.
    XlsWorkbookState& state_;
    CellFormatIndexCache xfs_;
};

}  // namespace

// Fills all of the plan except the picture maps and the drawings, which stay null until planSheet
// adds them.
XlsSheetPlan planSheetCells(SheetPlanStyles& styles, const SheetPlanSource& source, std::u16string name)
{
    ITabraDocument& document = source.document;
    XlsSheetPlan plan;
    plan.name = std::move(name);
    const int32_t rowCount = document.getTableSize().second;
    // The texts come first because the grid's source refers to them. Both live on the heap, so
    // their addresses hold when the plan itself is moved.
    plan.texts = std::make_unique<XlsCellTexts>(document);
    plan.grid = std::make_unique<SheetGrid>(
        SheetGridSource{document, source.layouter, source.rowLayouter, *plan.texts, source.streamMode});
    plan.grid->build(rowCount);
    // Checked before anything is derived from the grid: the plan and the records store columns,
    // and XLS also rows, in 16 bits. Under the XLS limits 256 columns pass and 257 raise the
    // error.
    if (plan.grid->gridColumnCount() > source.limits.columns || plan.grid->gridRowCount() > source.limits.rows)
        throwXlsSizeError();

    const SheetOutline rowOutline = buildRowOutline(document.getRowGroups(), document.getUsedRowCount());
    const ColumnOutline columnOutline =
        buildColumnOutline(document.getColumnGroups(), document.getDefaultColumnSet(), plan.grid->widestColumnCount());
    // The stored value is the deepest level plus 1, hence the upper bound of one above the highest
    // level; the clamp also keeps the cast to 8 bits in range.
    plan.rowOutlineLevels = static_cast<uint8_t>(std::clamp(rowOutline.levels, 0, kMaxOutlineLevel + 1));
    plan.columnOutlineLevels = static_cast<uint8_t>(std::clamp(columnOutline.levels, 0, kMaxOutlineLevel + 1));
    plan.summaryBelow = document.getTotalsBelow();
    plan.summaryRight = document.getTotalsRight();
    plan.defaultColumnWidth = defaultColumnWidthCharacters(plan.grid->defaultColumnWidth());
    plan.page = planPage(document);
    // Reads the grid's boundaries and so has to come after the build.
    plan.print = printRangesOf(document, *plan.grid, source.limits);
    plan.horizontalBreaks = buildHorizontalPageBreaks(*plan.grid, document);
    // A negative count is raised to 0 before the cast, as -1 would otherwise turn into 4294967295
    // frozen rows.
    plan.frozenRows = static_cast<uint32_t>(std::max(0, source.layouter.getFrozenRowCount()));
    plan.frozenColumns = static_cast<uint32_t>(std::max(0, source.layouter.getFrozenColumnCount()));

    plan.columns = buildColumnInfo(*plan.grid, document, source.rowLayouter, columnOutline);
    plan.verticalBreaks = buildVerticalPageBreaks(*plan.grid, document);
    // Needs the column entries from buildColumnInfo, one XF for each.
    plan.columnXfs = columnCellFormats(styles, document, plan.columns, source.defaultStyle);
    planRows(plan, styles, source, rowOutline, rowCount);
    return plan;
}

XlsSheetPlan planSheet(XlsWorkbookState& state, XlsDrawingGroup& drawingGroup, ITabraDocument& document,
                       ITabraLayouter& layouter, ITabraLayouter& rowLayouter, std::u16string name)
{
    // Comes before the planning because its result is the XF that columns without a format of
    // their own receive.
    const uint32_t defaultXf = addDefaultFontsAndStyles(document, state.palette, state.fonts, state.cellFormats);
    XlsPlanStyles styles(state, document);
    // The styles object lasts only for this call, while the indexes it handed out stay valid in
    // the workbook state. The last value of the source allows rows to be planned on worker
    // threads.
    XlsSheetPlan plan = planSheetCells(
        styles, SheetPlanSource{document, layouter, rowLayouter, kXlsSheetLimits, state.streamMode, defaultXf, true},
        std::move(name));

    // Made before the drawings, which refer to them as well as to the grid and the texts. In the
    // plan the drawings are declared last, so they are destroyed before the objects they refer to.
    plan.pictureMaps = std::make_unique<XlsSheetPictureMaps>();
    // The font function holds the state and the document by reference, so both must live for as
    // long as the drawings may call it.
    plan.drawings = std::make_unique<XlsSheetDrawings>(
        XlsShapeSheet{document, layouter, rowLayouter, *plan.grid, *plan.pictureMaps, *plan.texts,
                      [&state, &document](const CellFormat& format) { return state.fontIndexOf(document, format); }});
    // Adds to the workbook's font table, which must happen before the globals are written from it.
    plan.drawings->registerTextFonts();
    plan.drawings->addToDrawingGroup(drawingGroup, *plan.pictureMaps);
    return plan;
}

}  // namespace tabra
