/*
 * Builds the part readers' exceptions; the one-argument overload and the limit error both end in
 * the two-argument raiseWrongFormat, the only throw here.
 */
#include "import/xlsx/XlsxErrors.h"

#include "core/Exception.h"
#include "core/Utf.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xlsx {

void raiseWrongFormat(int line) { raiseWrongFormat(line, u""); }

void raiseWrongFormat(int line, std::u16string text)
{
    throw core::FileException(core::FileException::kWrongFormat, u"ImportXlsX", line, u"", std::move(text));
}

void raiseTooMany(const excel::XmlPartReader& part, std::u16string_view element, uint64_t limit)
{
    // A part with an empty name gets no prefix, so limit 5 on "row" gives just: more than 5 "row"
    // elements.
    std::u16string text = part.name().empty() ? std::u16string() : part.name() + u": ";
    text += u"more than " + core::utf8_to_utf16(std::to_string(limit)) + u" \"" + std::u16string(element) + u"\" elements";
    raiseWrongFormat(kLineTooManyRecords, std::move(text));
}

}  // namespace tabra::xlsx
