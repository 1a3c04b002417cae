#pragma once
// The field markers of page header and footer texts: "[&" + a field name + "]" stands for the page
// number, the number of pages, the date or the time of printing. Both the English and the Russian
// names are markers in every document. The exporters translate the same markers into their own
// formats' fields; painting expands them.
#include <array>
#include <cstdint>
#include <string>

#include "core/Date.h"
#include "core/Term.h"

namespace tabra {

enum class HeaderFooterField { PageNumber, PagesTotal, Date, Time };

struct HeaderFooterFieldName {
    HeaderFooterField field;
    core::Term name;
};

// The fields in the order expansion replaces them.
inline constexpr std::array<HeaderFooterFieldName, 4> kHeaderFooterFields{{
    {HeaderFooterField::PageNumber, {u"PageNumber", u"НомерСтраницы"}},
    {HeaderFooterField::PagesTotal, {u"PagesTotal", u"СтраницВсего"}},
    {HeaderFooterField::Date, {u"Date", u"Дата"}},
    {HeaderFooterField::Time, {u"Time", u"Время"}},
}};

// Replaces every marker of the four fields in text by its value: the page number and the number
// of pages in decimal, the date as " 5.03.2024" (day padded with a blank, month with a zero, the
// full year) and the time as " 9:05:07" (hour padded with a blank). Names are compared with regard
// to case; any other marker stays as written.
void expandHeaderFooterFields(std::u16string& text, int32_t pageNumber, int32_t pagesTotal, core::Date date);

}  // namespace tabra
