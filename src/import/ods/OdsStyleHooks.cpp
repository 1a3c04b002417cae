#include "import/ods/OdsStyleHooks.h"

#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

void readCommonStyles(excel::XmlPartReader& part, OdsStyleTables&, ITabraDocument&) { part.skip(); }

void readAutomaticStyles(excel::XmlPartReader& part, OdsStyleTables&, ITabraDocument&) { part.skip(); }

OdsTableStyle tableStyleOf(const OdsStyleTables&, std::u16string_view) { return {}; }

OdsRowStyle rowStyleOf(const OdsStyleTables&, std::u16string_view) { return {}; }

OdsColumnStyle columnStyleOf(const OdsStyleTables&, std::u16string_view) { return {}; }

void applyCellStyle(OdsCellFormatState&, const OdsStyleTables&, std::u16string_view, std::u16string_view, ITabraDocument&) {}

void applyDefaultStyle(OdsCellFormatState&, const OdsStyleTables&, std::u16string_view, std::u16string_view, ITabraDocument&) {}

void applyTextStyle(OdsCellFormatState&, const OdsStyleTables&, std::u16string_view, ITabraDocument&) {}

void formatStringForCell(std::u16string&, OdsCellFormatState&, const OdsStyleTables&, std::u16string_view, std::u16string_view,
                         ITabraDocument&)
{
}

}  // namespace tabra::ods
