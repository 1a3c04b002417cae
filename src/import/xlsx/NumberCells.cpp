/*
 * Turns cell values into what the document keeps of them: shown text, or a typed value with a
 * format string and a colour. For numbers and dates the format's id is tried first against the
 * table of built-in date formats, and the format code is translated only when that finds nothing.
 * A serial that cannot become a date falls back to being treated as a number, so one odd cell does
 * not stop the import. Translating a code needs a document with record pools, and any other
 * document raises an exception at that point.
 */
#include "import/xlsx/NumberCells.h"

#include <algorithm>

#include "core/Exception.h"
#include "core/FormatTerms.h"
#include "core/Settings.h"
#include "core/TypeIds.h"
#include "core/Value.h"
#include "core/ValueFormat.h"
#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelNumberFormat.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::xlsx {

namespace {

// The built-in date and date-time formats of the document's own forms.
constexpr uint32_t kBuiltinDate = 14;
constexpr uint32_t kBuiltinDateTime = 22;
// The section separators before the text section of a code.
constexpr std::ptrdiff_t kTextSection = 3;

RecordDocument& recordsOf(ITabraDocument& document)
{
    // The document class keeps the pools the format translation adds colours to.
    auto* records = dynamic_cast<RecordDocument*>(&document);
    if (!records) throw core::IllegalArgumentException(u"document", u"tabra", u"NumberCells", u"the document keeps no records");
    return *records;
}

// The document's format string of a built-in date format, when it applies.
const std::u16string* builtinDateFormat(uint32_t id)
{
    // Null here means either that the compatibility version is too low or that the id is not in
    // the table; callers then go by the format code. Otherwise the pointer reaches into the table
    // itself, so the string is not copied.
    if (getCompatibilityVersion() < excel::kBuiltinDateFormatsVersion) return nullptr;
    const auto& builtins = excel::builtinFormats();
    const auto found = builtins.find(id);
    return found == builtins.end() ? nullptr : &found->second;
}

// The date of a serial; none past the years a date holds.
std::optional<core::Date> serialDate(const std::u16string& serial, excel::ExcelDateSystem dateSystem)
{
    try {
        return excel::serialToDate(serial, dateSystem);
    } catch (const core::IllegalArgumentException&) {
        // The conversion reports a serial it cannot hold by throwing. Turning that into none lets
        // both callers go on with the plain number.
        return std::nullopt;
    }
}

core::TypedValue typed(const GUID& typeId, core::Value value)
{
    return core::TypedValue(core::TypeDomain(core::TypeDomainPattern(typeId)), std::move(value));
}

}  // namespace

ShownNumber shownNumber(ITabraDocument& document, const core::Numeric& value, const NumberFormatOfCell& format, excel::ExcelDateSystem dateSystem)
{
    const std::u16string serial = value.toString();
    // A built-in date format wins over the cell's own code. When the serial gives no date, control
    // drops out of both conditions to the general translation below.
    if (const std::u16string* dateFormat = builtinDateFormat(format.id))
        if (const std::optional<core::Date> date = serialDate(serial, dateSystem)) return {core::format(core::Value(*date), *dateFormat)};
    const excel::ExcelShownText shown = excel::excelShownText(recordsOf(document), serial, format.code, dateSystem);
    return {shown.text, shown.colorIndex};
}

TypedNumber typedNumber(ITabraDocument& document, const core::Numeric& value, const NumberFormatOfCell& format, excel::ExcelDateSystem dateSystem)
{
    const std::u16string serial = value.toString();
    const std::u16string* dateFormat = builtinDateFormat(format.id);
    const excel::ExcelNumberFormat translated =
        dateFormat ? excel::ExcelNumberFormat{true, *dateFormat, kNoColor}
                   : excel::translateExcelNumberFormat(recordsOf(document), serial, format.code, format.id);
    if (translated.isDate)
        if (const std::optional<core::Date> date = serialDate(serial, dateSystem))
            return {typed(core::kDateTypeId, core::Value(*date)), translated.formatString, translated.colorIndex};
    // Reached by plain numbers and by date formats whose serial gave no date. The latter lose
    // their format string, since a date pattern cannot apply to a number value, but keep their
    // colour.
    return {typed(core::kNumberTypeId, core::Value(value)), translated.isDate ? std::u16string() : translated.formatString,
            translated.colorIndex};
}

std::optional<std::pair<std::u16string, int32_t>> dateFormatString(ITabraDocument& document, const NumberFormatOfCell& format)
{
    if (const std::u16string* builtin = builtinDateFormat(format.id)) return std::pair(*builtin, kNoColor);
    // No serial is at hand here, so "0" stands in for one: the question is only whether the code
    // is a date format and which string it gives.
    const excel::ExcelNumberFormat translated = excel::translateExcelNumberFormat(recordsOf(document), u"0", format.code, format.id);
    if (!translated.isDate) return std::nullopt;
    return std::pair(translated.formatString, translated.colorIndex);
}

TypedNumber typedDate(ITabraDocument& document, const core::Date& date, bool timeOnly, const NumberFormatOfCell& format)
{
    core::TypedValue value = typed(core::kDateTypeId, core::Value(date));
    if (auto own = dateFormatString(document, format)) return {std::move(value), own->first, own->second};
    // A time without a date format of its own is shown by the local date format of the language in
    // the settings, with the suffix "=T;" appended.
    if (timeOnly) return {std::move(value), std::u16string(core::term_string(core::kDateLocalFormat, core::settings().language())) + u"=T;"};
    // Ticks left over after whole days mean a time of day: noon leaves half of kTicksPerDay and
    // takes format 22, while midnight leaves 0 and takes format 14.
    const bool timeOfDay = date.getTicks() % core::Date::kTicksPerDay != 0;
    return {std::move(value), excel::builtinFormats().at(timeOfDay ? kBuiltinDateTime : kBuiltinDate)};
}

int32_t textSectionColor(ITabraDocument& document, std::u16string_view text, const NumberFormatOfCell& format)
{
    // Only a fourth section formats texts: without three separators there is none to parse.
    if (std::count(format.code.begin(), format.code.end(), u';') < kTextSection) return kNoColor;
    return excel::excelTextSection(recordsOf(document), text, format.code).colorIndex;
}

}  // namespace tabra::xlsx
