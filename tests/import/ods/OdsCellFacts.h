/*
 * Turns one cell of an imported document into a short tagged string, so that a test can compare it
 * with a plain literal. A typed value goes before the displayed text, and the cell's note is read
 * separately and carries no tag.
 */
#pragma once
// What a document cell holds, in the words of tests/import/ods/ods_cells.py: "n 1500",
// "d 2024-01-15T00:00:00", "b 1", "t text" (texts as they stand) or "" for no cell.
#include <string>

#include "core/LocalWString.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "core/Utf.h"
#include "import/xlsx/DocumentDump.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::ods::test {

inline std::string cellFact(ITabraDocument& document, int32_t row, int32_t column)
{
    FormatPairView view;
    if (!document.findCell(row, column, view)) return "";
    core::TypedValue value;
    // The value is read only when the format record says the cell contains one. A failed read, or
    // a type other than the three below, falls through to the text, so a number gives "n 1500" but
    // the same digits as text give "t 1500".
    if (view.second() && view.second()->hasProperty(kPropContainsValue) && document.getCellValue(view, value)) {
        const core::TypeDomainPattern pattern = value.domain().pattern();
        if (pattern == core::TypeDomainPattern(core::kNumberTypeId)) return "n " + core::utf16_to_utf8(value.value().getNumeric().toString());
        if (pattern == core::TypeDomainPattern(core::kDateTypeId)) return "d " + xlsx::test::isoText(value.value().getDate());
        if (pattern == core::TypeDomainPattern(core::kBooleanTypeId)) return std::string("b ") + (value.value().getBoolean() ? "1" : "0");
    }
    // A cell that exists but shows no text gives "", the same as no cell.
    const std::u16string shown = view.first() ? view.first()->getTextString() : std::u16string();
    return shown.empty() ? "" : "t " + core::utf16_to_utf8(shown);
}

// The cell's note in its first language.
inline std::string noteFact(ITabraDocument& document, int32_t row, int32_t column)
{
    FormatPairView view;
    if (!document.findCell(row, column, view) || !view.first()) return "";
    const core::LocalWString& local = view.first()->getNote();
    // The empty check must come first, as front() needs an element.
    return local.empty() ? "" : core::utf16_to_utf8(local.content().front().second);
}

}  // namespace tabra::ods::test
