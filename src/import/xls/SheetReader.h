#pragma once
// One worksheet substream of a BIFF8 workbook read into the document at the document rows given
// to it: cell values with their formats, rows, columns, outline groups, merged areas, page
// breaks and the sheet's window.
#include <cstdint>
#include <bitset>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Numeric.h"
#include "import/xls/BiffReader.h"
#include "import/xls/ConditionalFormatRecords.h"
#include "import/xls/WorksheetTables.h"
#include "import/xls/drawing/SheetDrawings.h"
#include "model/common/RefCounted.h"
#include "model/content/ContentRecord.h"
#include "model/content/RepeatedTexts.h"
#include "import/xls/SheetAnchor.h"
#include "import/xls/SheetPassedOver.h"
#include "import/xls/SheetPlacement.h"
#include "model/excel/CellRect.h"
#include "model/excel/ColumnWidthUnit.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/excel/NumberCells.h"
#include "model/excel/OutlineGroups.h"
#include "model/format/CellFormat.h"
#include "model/interface/IDocumentText.h"
#include "model/sheet/GroupNode.h"

namespace tabra {
struct ITabraDocument;
struct IDocumentText;
class ColumnSet;
class RecordDocument;
}

namespace tabra::excel {
class PresetTableStyles;
}

namespace tabra::xls {

class XfFormats;
struct DrawingGroup;
struct WorkbookGlobals;

// What every sheet of one import shares.
struct WorkbookContext {
    ITabraDocument* document = nullptr;
    const WorkbookGlobals* globals = nullptr;
    XfFormats* formats = nullptr;
    const DrawingGroup* drawingGroup = nullptr;
    bool valueMode = false;  // typed values instead of display texts
    excel::ExcelDateSystem dateSystem = excel::ExcelDateSystem::Since1900;
    excel::ColumnWidthUnit columnWidthUnit;
    int32_t contentSheetCount = 0;
    std::vector<RefPtr<GroupNode>>* rowGroups = nullptr;
    std::vector<RefPtr<GroupNode>>* columnGroups = nullptr;
    const excel::PresetTableStyles* presetTableStyles = nullptr;
    // A storage import: sheets anchored at their first used cell.
    std::optional<SheetAnchor> anchor;
    // The texts of the cells written: shared with the cells of a recent equal text, and for
    // each shared string (by its index) the record of its first cell.
    RepeatedTexts* repeatedTexts = nullptr;
    std::vector<ContentRecord>* sharedStringCells = nullptr;
};

// What the reading of one sheet found.
struct SheetOutcome {
    int32_t lastRow = 0;      // the last used row, counted from the sheet's first document row
    int32_t maxColumn = 0;    // the last used document column
    bool rightToLeft = false;
    int32_t frozenRows = 0;
    int32_t frozenColumns = 0;
};

// Whether the sheet whose BOF is at the reader's place holds cells, merged areas, notes or
// drawings.
bool sheetHasContent(BiffReader& reader);

class SheetReader {
public:
    // where names the sheet in the warnings of what it passes over.
    SheetReader(const WorkbookContext& workbook, int32_t rowOffset, std::u16string where);
    // Reads from the sheet's BOF to its EOF, or to the stream's end, and finishes the sheet in
    // the document. An embedded substream (a chart's) is skipped to its own EOF.
    SheetOutcome read(BiffReader& reader);

private:
    struct Column {
        uint32_t first = 0, last = 0;
        uint32_t width = 0;  // 1/256 of a character
        uint16_t xf = 0;
        bool hidden = false;
        uint32_t outlineLevel = 0;
    };
    struct PendingFormula {
        int32_t row = -1, column = -1;
        uint16_t xf = 0;
    };
    void dispatch(BiffReader& reader);
    void skipSubstream(BiffReader& reader);
    void readDimensions(BiffReader& reader);
    void readNumber(BiffReader& reader);
    void readRk(BiffReader& reader);
    void readMulRk(BiffReader& reader);
    void readLabelSst(BiffReader& reader);
    void readLabel(BiffReader& reader, bool rich);
    void readBlank(BiffReader& reader);
    void readMulBlank(BiffReader& reader);
    void readBoolErr(BiffReader& reader);
    void readFormula(BiffReader& reader);
    void readString(BiffReader& reader);
    void readRow(BiffReader& reader);
    void readColumnInfo(BiffReader& reader);
    void readMergedCells(BiffReader& reader);
    void readPageBreaks(BiffReader& reader, std::vector<int32_t>& into);
    void readWindow(BiffReader& reader);
    void readPane(BiffReader& reader);

    void readNote(BiffReader& reader);

    // Whether the sheet's cell has a place in the document.
    bool holds(uint32_t row, uint32_t column) const;
    // The same, and a cell without a place is counted as passed over.
    bool placed(uint32_t row, uint32_t column);
    void noteCell(uint32_t row, uint32_t column);
    // The row's cells are complete: its vector keeps none of the spare records of its growth.
    void compactRow(int32_t documentRow);
    void writeNumber(uint32_t row, uint32_t column, uint16_t xf, double value);
    // shared: the record kept for the text's shared string, or null.
    void writeText(uint32_t row, uint32_t column, uint16_t xf, std::u16string_view text, uint32_t defaultAlignment,
                   std::optional<int32_t> runFont = std::nullopt, ContentRecord* shared = nullptr);
    void writeBlank(uint32_t row, uint32_t column, uint16_t xf);
    void writeCell(uint32_t row, uint32_t column, std::optional<std::u16string_view> text, int32_t formatIndex, ContentRecord* shared = nullptr);
    void writeValue(uint32_t row, uint32_t column, excel::TypedNumber typed, CellFormat format);
    int32_t formatIndex(uint16_t xf, uint32_t defaultAlignment, bool filled, int32_t textColor = -1,
                        std::optional<int32_t> font = std::nullopt);
    // Whether the cell's row or column has a fill colour of its own.
    bool ownFill(uint32_t row, uint32_t column) const;
    const std::u16string& truthText(bool truth);
    RecordDocument& records() const;

    void finishSheet();
    TableStyleSources tableStyleSources() const;
    void raiseToDrawings();
    void applyConditionalFormats();
    void findSheetDefault();
    void insertDrawings(ColumnSet* set);
    void applyDefaultFormat(ColumnSet* set);
    void applyColumns(ColumnSet* set);
    void applyPageBreaks(ColumnSet* set);
    CellFormat columnFormat(const Column& column);

    const WorkbookContext& workbook_;
    ITabraDocument& document_;
    RecordDocument* records_;
    core::ComPtr<IDocumentText> texts_;
    std::u16string where_;
    SheetPlacement place_;  // a cell before an anchor's first used cell has no place in the document
    SheetPassedOver passedOver_;
    SheetOutcome outcome_;
    bool ended_ = false;
    bool frozen_ = false;
    bool summaryBelow_ = true, summaryRight_ = true;
    std::optional<uint32_t> defaultColumnWidth_;  // characters
    int32_t lastUsedRow_ = -1;                    // by DIMENSIONS
    std::optional<SelectedRange> selection_;
    int32_t previousRow_ = -1;
    int32_t cellsRow_ = -1;  // the document row of the cell written last
    std::unique_ptr<excel::OutlineGroups> rowGroups_;
    std::vector<Column> columns_;
    CellFormat sheetDefault_;  // of the column record to the right edge
    std::vector<bool> ownFillRows_;
    std::bitset<256> ownFillColumns_;
    std::vector<excel::CellRect> merges_;
    std::vector<int32_t> rowBreaks_, columnBreaks_;
    PendingFormula formula_;
    std::map<uint64_t, int32_t> formatIndexes_;  // (XF, alignment, colour, font) -> pool index
    std::optional<std::u16string> truthTexts_[2];
    std::optional<BiffReader> sheetStart_;  // before the sheet's BOF
    WorksheetTables tables_;
    SheetConditionalFormats conditionalFormats_;
    SheetDrawings drawings_;
    std::optional<uint16_t> defaultRowHeight_;  // twips
};

}  // namespace tabra::xls
