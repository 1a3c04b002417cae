#pragma once
// The format of a table's columns from their styles: a column's own format (its default cell
// style, its visibility, its style's width), the span that stands for the rest of the sheet, and
// the fixed values that complete the columns of a package's only table with content.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::ods {

class CellStyleApplier;
class OdsStyleTables;
class StyleConversion;

// What a table:table-column says of its columns.
struct OdsColumnDescription {
    std::u16string_view styleName;             // table:style-name
    std::u16string_view defaultCellStyleName;  // table:default-cell-style-name
    std::u16string_view visibility;            // table:visibility
};

struct OdsColumnFormat {
    CellFormat format;
    bool pageBreak = false;  // the first column of the description begins a new page
};

// The default cell style (unless "Default") as for a text, hidden for "collapse", the style's
// width when it gives one. A style name that finds a data style is the wrong-format error.
OdsColumnFormat columnFormat(const OdsStyleTables& tables, CellStyleApplier& applier, const OdsColumnDescription& column);

// The description of the columns to the end of the sheet that spreadsheets write last: past
// column 1020 and over more than 700 columns.
bool isHugeColumnSpan(int64_t firstColumn, int64_t lastColumn) noexcept;

// The fixed values of the column properties 0 to 39 (but the value type, format and control
// type), pooled once.
class ColumnDefaults {
public:
    // defaultWidth: the table's default column width, eighths of a character.
    ColumnDefaults(StyleConversion& conversion, int32_t defaultWidth);
    // Gives format each property of reference it lacks, with its fixed value.
    void complete(CellFormat& format, const CellFormat& reference) const;

private:
    std::array<std::optional<uint32_t>, kCellFormatPropertyCount> values_{};
};

}  // namespace tabra::ods
