// Values of cells and the display texts that follow them (model/edit/CellValues.h), and a number
// typed as text in canonical form (model/text/TypedNumberText.h).
#include "model/document/SheetDocument.h"
#include "model/edit/CellValues.h"
#include "model/text/TypedNumberText.h"

namespace tabra {

// Reads, assigns and refreshes cell values through a CellValues helper that is built for each call
// from the document and its rows, merges, drawings, changes and settings. The methods below add no
// rules of their own and only pass their arguments on. Normalizing a typed number needs none of
// these parts and goes to a free function instead.
CellValues SheetDocument::cellValues()
{
    return CellValues({*this, *this, rows_, merges_, drawings_, changes_, settings_});
}

core::TypeDomain SheetDocument::getValueDomain(const CellFormat& format) { return cellValues().valueDomain(format); }

bool SheetDocument::getCellValue(const FormatPairView& view, core::TypedValue& out)
{
    return cellValues().cellValue(view, out);
}

void SheetDocument::assignCellValue(CellFormatRef& handle, const core::GenericValue& value, const int32_t* position)
{
    cellValues().assignCellValue(handle, value, position);
}

void SheetDocument::setAreaValue(const AreaRef& area, const core::GenericValue& value)
{
    cellValues().setAreaValue(area, value);
}

void SheetDocument::refreshCellValueText(ContentRecord& record, const CellFormat& format, const int32_t* position)
{
    cellValues().refreshCellValueText(record, format, position);
}

void SheetDocument::refreshAreaValueTexts(const AreaRef& area) { cellValues().refreshAreaValueTexts(area); }

void SheetDocument::refreshAllValueTexts() { cellValues().refreshAllValueTexts(); }

std::u16string& SheetDocument::normalizeNumberText(std::u16string& out, std::u16string_view text)
{
    // The namespace has to be written out: inside the class the plain name finds this member,
    // which takes two arguments, and hides the free function with three. The compatibility version
    // goes along, so the canonical form can depend on it.
    return tabra::normalizeNumberText(out, text, getCompatibilityVersion());
}

}  // namespace tabra
