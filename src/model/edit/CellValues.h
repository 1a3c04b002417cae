#pragma once
// Values of cells and the display texts that follow them: assigning a value to a cell or an area,
// reading it back, and recomputing the texts of value cells after a change of format or language.
//
// It owns no state of its own: holding references to the document and its parts only, it is made
// by the document for each operation.
#include <cstdint>

#include "core/TypedValue.h"
#include "model/drawing/PlacedDrawings.h"
#include "model/merge/SheetMerges.h"
#include "model/settings/DocumentSettings.h"
#include "model/sheet/RowStorage.h"
#include "model/undo/DocumentChanges.h"

namespace tabra {

class AreaRef;
class CellFormat;
class CellFormatRef;
class ContentRecord;
class FormatPairView;
struct IDocumentText;
struct ITabraDocument;

// The document (its main interface and its texts) and the parts values and texts are kept in.
struct CellValueParts {
    ITabraDocument& document;
    IDocumentText& text;
    RowStorage& rows;
    const SheetMerges& merges;
    PlacedDrawings& drawings;
    DocumentChanges& changes;
    const DocumentSettings& settings;
};

class CellValues {
public:
    explicit CellValues(const CellValueParts& parts) noexcept : parts_(parts) {}
    CellValues(const CellValues&) = delete;
    CellValues& operator=(const CellValues&) = delete;

    // The domain of the type pattern of the format's value type.
    core::TypeDomain valueDomain(const CellFormat& format);
    // The value of a cell whose format holds a value of a type: its typed value, else the empty
    // value of its domain; false for a cell without one.
    bool cellValue(const FormatPairView& view, core::TypedValue& out);
    // A format with a value type takes the value typed (a value the domain refuses leaves the
    // record as it was), its text following; otherwise the value's text in the cell's format,
    // a number aligned to the right (to the left in right-to-left text) where alignment is
    // automatic.
    void assignCellValue(CellFormatRef& handle, const core::GenericValue& value, const int32_t* position);
    // Makes every cell of the area; an area of more than kMaxCellsPerEdit cells is refused
    // (TabraException) before anything changes.
    void setAreaValue(const AreaRef& area, const core::GenericValue& value);
    // The text of a value cell made from its value in the first format string of the cell's,
    // row's, column's and default format (those of the position, when given).
    void refreshCellValueText(ContentRecord& record, const CellFormat& format, const int32_t* position);
    void refreshAreaValueTexts(const AreaRef& area);
    // Every value text again: the cells in memory only when the rows come from a distributed
    // source, then the drawings.
    void refreshAllValueTexts();

private:
    void refreshRowValueTexts(int32_t row, CellVector& cells);

    const CellValueParts parts_;
};

}  // namespace tabra
