/*
 * Decides by the cell's typed value first and falls back to comparing the shown text with the two
 * words loaded at construction.
 */
#include "model/excel/ShownCellBoolean.h"

#include "core/TypedValue.h"
#include "model/common/ResourceText.h"
#include "model/content/FormatPairView.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {

ShownCellBoolean::ShownCellBoolean()
    : true_(loadResourceString("IDS_TABRA_TRUE_STATEMENT")), false_(loadResourceString("IDS_TABRA_FALSE_STATEMENT"))
{
}

std::optional<bool> ShownCellBoolean::of(ITabraDocument& document, const FormatPairView& cell, std::u16string_view shownText) const
{
    core::TypedValue value;
    if (document.getCellValue(cell, value) && value.value().isBoolean()) return value.value().getBoolean();
    // An empty word is not compared, as it would make a truth value of a cell that shows nothing.
    if (!true_.empty() && shownText == true_) return true;
    if (!false_.empty() && shownText == false_) return false;
    return std::nullopt;
}

}  // namespace tabra::excel
