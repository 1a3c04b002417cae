#include "model/text/HeaderFooterFields.h"

#include "core/String.h"

namespace tabra {

namespace {

std::u16string fieldValue(HeaderFooterField field, int32_t pageNumber, int32_t pagesTotal, const core::Date& date)
{
    switch (field) {
    case HeaderFooterField::PageNumber:
        return core::string_ito(pageNumber);
    case HeaderFooterField::PagesTotal:
        return core::string_ito(pagesTotal);
    case HeaderFooterField::Date:
        return core::string_printf("%2i.%02i.%02i", date.getMonthDay(), date.getMonth(), date.getYear());
    case HeaderFooterField::Time:
        return core::string_printf("%2i:%02i:%02i", date.getHour(), date.getMinute(), date.getSecond());
    }
    return {};
}

// Replaces each occurrence of marker by value, searching again from the start after each; a value
// never holds "[&", so a replacement makes no new marker.
void replaceMarker(std::u16string& text, const std::u16string& marker, const std::u16string& value)
{
    for (size_t at = text.find(marker); at != std::u16string::npos; at = text.find(marker))
        text.replace(at, marker.size(), value);
}

}  // namespace

void expandHeaderFooterFields(std::u16string& text, int32_t pageNumber, int32_t pagesTotal, core::Date date)
{
    if (text.find(u"[&") == std::u16string::npos) return;
    for (const HeaderFooterFieldName& entry : kHeaderFooterFields) {
        const std::u16string value = fieldValue(entry.field, pageNumber, pagesTotal, date);
        for (const char16_t* name : {entry.name.english, entry.name.russian})
            replaceMarker(text, u"[&" + std::u16string(name) + u"]", value);
    }
}

}  // namespace tabra
