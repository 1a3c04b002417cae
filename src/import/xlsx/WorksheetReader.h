#pragma once
// One worksheet part read into the document at the document rows given to it: its columns, rows
// and cells, merged cells, outline groups, page breaks and sheet view.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "import/xlsx/CellReferences.h"
#include "model/excel/ColumnWidthUnit.h"
#include "model/excel/NumberCells.h"
#include "model/excel/OutlineGroups.h"
#include "import/xlsx/PassedOver.h"
#include "model/content/RepeatedTexts.h"
#include "import/xlsx/SharedStrings.h"
#include "import/xlsx/SheetRows.h"
#include "model/excel/ConditionalFormats.h"

#include "core/Com.h"
#include "model/common/RefCounted.h"
#include "model/content/ContentRecord.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/format/CellFormat.h"
#include "model/interface/IDocumentText.h"
#include "model/sheet/GroupNode.h"

namespace tabra::excel {
class PresetTableStyles;
class XmlPartReader;
}

namespace tabra {
struct ITabraDocument;
struct IDocumentText;
class ColumnSet;
class RecordDocument;
}

namespace tabra::xlsx {

class XlsxPackage;
class WorkbookStyles;

// What every sheet of one import shares.
struct WorkbookContext {
    ITabraDocument* document = nullptr;
    WorkbookStyles* styles = nullptr;
    const SharedStringCells* sharedStrings = nullptr;
    bool valueMode = false;   // typed values instead of display texts
    bool date1904 = false;
    excel::ColumnWidthUnit columnWidthUnit;  // of the column widths
    int32_t contentSheetCount = 0;
    std::vector<RefPtr<GroupNode>>* rowGroups = nullptr;
    std::vector<RefPtr<GroupNode>>* columnGroups = nullptr;
    // Tables: the package their parts come from and the component's preset table styles (none
    // without a component environment).
    const XlsxPackage* package = nullptr;
    std::shared_ptr<const excel::PresetTableStyles> presetTableStyles;
};

// What the reading of one sheet found.
struct SheetOutcome {
    bool empty = true;          // no rows, merged cells or tables
    int32_t lastRow = 0;        // largest zero-based sheet row written
    int32_t maxColumn = 0;      // largest zero-based column of a cell
    bool rightToLeft = false;   // of the last sheet view
    int32_t frozenRows = 0;     // of a frozen pane of the first sheet view
    int32_t frozenColumns = 0;
};

class WorksheetReader {
public:
    // sheetPart: the worksheet's part name, whose relationships name its tables.
    WorksheetReader(const WorkbookContext& workbook, int32_t rowOffset, std::u16string sheetPart = {});
    // The reader before the part's first node.
    SheetOutcome read(excel::XmlPartReader& part);

private:
    struct Column {
        uint32_t min = 0, max = 0;  // one-based
        double width = 0;
        bool hidden = false;
        uint32_t outlineLevel = 0;
        CellFormat styled;  // the format of the column's style; no properties without one
    };
    void readColumns(excel::XmlPartReader& part);
    // The rows of <sheetData>, the reader on its start: in pieces on worker threads when the
    // input allows, else row by row; either way each row is parsed alike and applied in order.
    void readSheetData(excel::XmlPartReader& part);
    // What the sheet's row parsers share, made before its first row.
    SheetCellContext cellContext();
    void applyRows(ParsedRows& rows);
    void applyRow(ParsedRow& row, ParsedRows& rows);
    // The format pool index of a look of the rows, added once per distinct look.
    int32_t formatIndexOf(ParsedRows& rows, uint32_t look);
    // As formatIndexOf, for a cell of the look in the column of the row being applied.
    int32_t formatIndexAt(ParsedRows& rows, uint32_t look, int32_t column);
    // What writeCell does for a prepared cell: its text record (or the empty text), then its
    // format index.
    void writePrepared(int32_t sheetRow, CellRecord& cell, bool emptyText, int32_t formatIndex);
    void writeDeferred(int32_t sheetRow, const DeferredCell& cell);
    void compactRow(int32_t documentRow);
    void readMergeCells(excel::XmlPartReader& part);
    void readSheetViews(excel::XmlPartReader& part);
    // The reader on the start of "rowBreaks" or "colBreaks": the zero-based lines (below
    // lineCount) that end a page.
    void readBreaks(excel::XmlPartReader& part, uint32_t lineCount, std::vector<int32_t>& into);
    // The format of a cell of the style: the style's format over the defaults of a cell; with
    // whiteBack a white solid fill.
    CellFormat cellFormat(StyleKey style, uint32_t defaultAlignment, bool whiteBack);
    // Whether a cell of the style in the column of the row being applied lies on the colour of its
    // row or column without a fill of its own, so that it shows white over it.
    bool whiteOver(StyleKey style, int32_t column);
    excel::ExcelDateSystem dateSystem() const;
    RecordDocument& records() const;
    // The text of a truth value, from the resources.
    const std::u16string& truthText(bool truth);
    const excel::NumberFormatOfCell& numberFormat(StyleKey style);
    // The format pool index of the look, added once per distinct look.
    int32_t formatIndex(const CellLook& look);
    // shared: the record of a repeated text (a shared string, a truth value), whose text block the
    // cells share; empty until its first cell.
    // runFont: as in CellLook.
    void writeText(int32_t sheetRow, int32_t column, const std::u16string& text, StyleKey style, uint32_t defaultAlignment,
                   int32_t runFont, ContentRecord* shared = nullptr);
    // The font of the format with the properties of a run laid over it, and the run's colour.
    void applyRunFont(CellFormat& format, const excel::DifferentialFont& run);
    void writeNumber(int32_t sheetRow, int32_t column, const core::Numeric& number, StyleKey style);
    void writeDate(int32_t sheetRow, int32_t column, const std::u16string& text, StyleKey style);
    void writeCell(int32_t sheetRow, int32_t column, const std::u16string* text, int32_t formatIndex,
                   ContentRecord* shared = nullptr);
    void writeValue(int32_t sheetRow, int32_t column, excel::TypedNumber typed, CellFormat format);
    void finishSheet();
    // The column formats; keptWidth: the width of the columns before a col over the rest of the
    // sheet that no col gives a width of their own.
    void applyColumns(ColumnSet* set, std::optional<uint32_t> keptWidth);
    // The sheet's default format; answers the width the columns before a col over the rest of
    // the sheet keep, none when there is no such col or it gives no width.
    std::optional<uint32_t> applyDefaultFormat(ColumnSet* set);
    const Column* restOfSheetColumn() const;
    // The sheet's default row height in quarter points; none when the sheet gives none.
    std::optional<uint32_t> defaultRowHeight() const;

    const WorkbookContext& workbook_;
    ITabraDocument& document_;
    RecordDocument* records_;  // the document's pools, which number formats add colours to
    core::ComPtr<IDocumentText> texts_;
    int32_t rowOffset_;
    std::u16string sheetPart_;
    PassedOver passedOver_;
    SheetOutcome outcome_;
    std::vector<Column> columns_;
    std::vector<bool> colouredColumns_;  // columns whose style has a back or pattern colour
    bool colouredRow_ = false;           // the format of the row being applied has one
    std::unordered_map<StyleKey, bool> fillsNothing_;  // of the styles asked
    std::u16string defaultRowHeight_, defaultColWidth_;
    bool defaultHeightFixesRows_ = false;  // the sheet's default format gets a height
    bool summaryBelow_ = true, summaryRight_ = true;
    int32_t previousRow_ = -1;
    std::unique_ptr<excel::OutlineGroups> rowGroups_;
    std::vector<excel::CellRect> merges_;
    std::vector<int32_t> rowBreaks_;     // zero-based sheet rows that end a page
    std::vector<int32_t> columnBreaks_;  // zero-based columns that end a page
    excel::ConditionalFormats conditionalFormats_;
    std::map<CellLook, int32_t> formatIndexes_;
    std::unordered_map<uint32_t, excel::NumberFormatOfCell> formatsById_;
    std::unordered_map<StyleKey, const excel::NumberFormatOfCell*> numberFormats_;
    const std::pair<const StyleKey, const excel::NumberFormatOfCell*>* lastNumberFormat_ = nullptr;  // of the last lookup
    std::array<std::optional<std::u16string>, 2> truthTexts_;      // false, true: read once
    RepeatedTexts repeatedTexts_;                                  // of the cells written here
};

}  // namespace tabra::xlsx
