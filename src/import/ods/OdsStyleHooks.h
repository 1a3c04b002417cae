#pragma once
// Where styles reach the readers of the package: the two style sections are handed here whole,
// and the body readers ask here, by style name, what a table, row or column style says and have
// a cell's styles applied to its working format. One function per section and per kind of
// style, so that style reading and application plug in at one place each. Columns take their
// formats from import/ods/styles/ColumnFormats.h.
#include <cstdint>
#include <string_view>

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

class OdsStyleTables;
struct OdsCellFormatState;

// From the start of office:styles of styles.xml, or of office:automatic-styles of content.xml,
// to its end: the section's definitions filed into the tables.
void readCommonStyles(excel::XmlPartReader& part, OdsStyleTables& tables, ITabraDocument& document);
void readAutomaticStyles(excel::XmlPartReader& part, OdsStyleTables& tables, ITabraDocument& document);

// What a table's style says of the table. A style:style without table properties raises the
// wrong-format error; a name the tables do not hold, or of a data style, says nothing.
struct OdsTableStyle {
    bool hidden = false;       // table:display "false"
    bool rightToLeft = false;  // style:writing-mode "rl..."
};
OdsTableStyle tableStyleOf(const OdsStyleTables& tables, std::u16string_view styleName);

// What a row's style says: its height in 1/288 inch (0: none), whether the height is left to the
// document (optimal height), and whether a page begins at the row. A row whose style says neither
// gets the default height.
struct OdsRowStyle {
    uint32_t height = 0;
    bool optimalHeight = false;
    bool pageBreak = false;
};
OdsRowStyle rowStyleOf(const OdsStyleTables& tables, std::u16string_view styleName);

// The style of the name, with its parents and maps, applied to the cell's working format
// (properties already decided stay); valueType: the cell's office:value-type.
void applyCellStyle(OdsCellFormatState& state, const OdsStyleTables& tables, std::u16string_view styleName,
                    std::u16string_view valueType, ITabraDocument& document);
// The default style of the family, likewise.
void applyDefaultStyle(OdsCellFormatState& state, const OdsStyleTables& tables, std::u16string_view family,
                       std::u16string_view valueType, ITabraDocument& document);
// A paragraph or span style's text properties applied to the cell's font and colour.
void applyTextStyle(OdsCellFormatState& state, const OdsStyleTables& tables, std::u16string_view styleName,
                    ITabraDocument& document);
// Appends the document format string that the style's data style gives a value of the type and
// content (the cell's value as a text, as the map conditions compare it); true when the data
// style's own parts gave it.
bool formatStringForCell(std::u16string& formatString, std::u16string_view content, const OdsStyleTables& tables,
                         std::u16string_view valueType, std::u16string_view styleName, ITabraDocument& document);

}  // namespace tabra::ods
