#pragma once
// The rows of a worksheet's <sheetData> parsed into cell records ready for the document. Parsing
// touches nothing but the parser's own state and what the sheet's parsers share read-only
// (SheetCellContext), so the rows of one sheet may be parsed in pieces on several threads; the
// worksheet reader applies the parsed rows to the document in document order. What needs the
// document while a cell is made (colours of a number format, value mode, ISO dates) is left to
// that application as a deferred cell.
#include <array>
#include <map>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LocalWString.h"
#include "model/excel/NumberCells.h"
#include "model/content/RepeatedTexts.h"
#include "import/xlsx/SheetCellValues.h"
#include "model/content/ContentRecord.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/sheet/RowStorage.h"
#include "xml2/XmlParallelContent.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

class SharedStringCells;

// A cell's "s": kNoStyle, a style index, or kUnreadableStyle for a text that is none (it takes
// the number format of style 0 and no cell format of a style).
using StyleKey = int64_t;
inline constexpr StyleKey kNoStyle = -1;
inline constexpr StyleKey kUnreadableStyle = -2;

// What a cell's format is made of: its style, the alignment of its kind of content, the text
// colour its number format gives (-1: none), whether a number is cut at the cell's edge, whether
// a white back colour hides the colour of the row or column under a cell without fill, and the
// shared string whose first run's font and colour the cell takes (its number among the shared
// strings made of runs; -1: none).
struct CellLook {
    StyleKey style = kNoStyle;
    uint32_t defaultAlignment = 0;
    int32_t textColor = -1;
    bool cut = false;
    bool whiteBack = false;
    int32_t runFont = -1;
    auto operator<=>(const CellLook&) const = default;
};

// What the parsers of one sheet share, made on the reading thread before the sheet's rows and
// only read while they run.
struct SheetCellContext {
    const SharedStringCells* sharedStrings = nullptr;
    // The language key texts are stored under; none without the document's text service.
    std::optional<std::u16string> textKey;
    std::array<ContentRecord, 2> truthCells;  // false, true: the records of their texts
    // The number format of each style, of the styles past the last, and of a cell without style.
    std::vector<const excel::NumberFormatOfCell*> styleFormats;
    const excel::NumberFormatOfCell* formatPastStyles = nullptr;
    const excel::NumberFormatOfCell* formatWithoutStyle = nullptr;
    bool valueMode = false;
    excel::ExcelDateSystem dateSystem = excel::ExcelDateSystem::Since1900;

    const excel::NumberFormatOfCell& numberFormat(StyleKey style) const noexcept;
};

// A cell whose making needs the document: its column, what its value is and its raw value.
struct DeferredCell {
    // Text: a text under the text section of the number format.
    enum class Kind : uint8_t { Text, Number, Date };
    uint32_t at = 0;  // the number of the row's prepared cells before it
    int32_t column = 0;
    Kind kind = Kind::Text;
    StyleKey style = kNoStyle;
    uint32_t defaultAlignment = 0;
    int32_t runFont = -1;  // as in CellLook
    std::u16string value;
};

struct ParsedRow {
    // The row's "r" as written (one-based); none: the row follows the one before.
    std::optional<uint32_t> written;
    bool unreadable = false;  // "r" is no row number: the row is passed over
    StyleKey style = kNoStyle;  // of the row's format
    std::optional<double> height;  // "ht", in points
    bool customHeight = true;      // the height is fixed: "customHeight" is not "0" or "false"
    bool hidden = false;
    uint32_t outlineLevel = 0;
    int32_t maxColumn = -1;  // of the row's cells, those that make no record included
    uint32_t cellsOutsideGrid = 0;  // cells passed over: their reference is unreadable or past the grid
    // The prepared cells in the order of the part, each record's format index the number of its
    // look in the piece's looks.
    std::vector<CellRecord> cells;
    std::vector<uint32_t> emptyTexts;  // the prepared cells given an empty text, ascending
    std::vector<DeferredCell> deferred;
    bool inColumnOrder = true;  // columns strictly ascending
};

// The rows of one piece of <sheetData>, with the looks their cells name.
struct ParsedRows final : xml2::XmlPieceResult {
    std::vector<ParsedRow> rows;
    std::vector<CellLook> looks;
    std::vector<int32_t> formatIndexes;  // of the looks in the document, -1 until applied
};

class SheetRowParser {
public:
    // repeated: the texts the cells parsed on this thread were given last, which new cells with
    // the same text share.
    SheetRowParser(const SheetCellContext& context, RepeatedTexts& repeated) : context_(context), repeatedTexts_(repeated) {}
    // The rows of <sheetData> up to its end (or the end of the piece), the reader inside it.
    void readRows(excel::XmlPartReader& part, ParsedRows& into);
    // One row, the reader on its start.
    void readRow(excel::XmlPartReader& part, ParsedRows& into);

private:
    void readCell(excel::XmlPartReader& part, ParsedRow& row, uint32_t& nextColumn);
    // The record of a text, sharing the block of the same text of an earlier cell.
    void setText(ContentRecord& record, std::u16string_view text, const ContentRecord* shared);
    uint32_t lookNumber(const CellLook& look);
    void defer(ParsedRow& row, int32_t column, DeferredCell::Kind kind, StyleKey style, uint32_t defaultAlignment, std::u16string_view value,
               int32_t runFont = -1);

    const SheetCellContext& context_;
    ParsedRows* rows_ = nullptr;
    std::map<CellLook, uint32_t> lookNumbers_;  // of rows_'s looks
    std::u16string value_;  // of the cell being read
    std::u16string widened_;  // a one-byte shared text of the cell being read, widened
    core::LocalWString local_;
    RepeatedTexts& repeatedTexts_;
};

}  // namespace tabra::xlsx
