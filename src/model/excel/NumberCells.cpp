/*
 * Applies Excel number formats to numbers, dates and texts, and writes the typed results into
 * document cells. numberFormatOfCell prepares a format once; shownNumber then makes display text
 * from its compiled form, while typedNumber and typedDate make a value with a document format
 * string and a colour. For writing, typedNumberFormat adds these to the cell's format, the format
 * enters the document's pool, and writeTypedValue fills the cell under the pool index. Built-in
 * date formats bypass the translation of the code throughout, by way of the builtinDate pointer.
 */
#include "model/excel/NumberCells.h"

#include <algorithm>
#include <utility>

#include "core/Exception.h"
#include "core/FormatTerms.h"
#include "core/LocalWString.h"
#include "core/Settings.h"
#include "core/TypeIds.h"
#include "core/Value.h"
#include "core/ValueFormat.h"
#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelNumberFormat.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::excel {

namespace {

// The built-in date and date-time formats of the document's own forms.
constexpr uint32_t kBuiltinDate = 14;
constexpr uint32_t kBuiltinDateTime = 22;
// The section separators before the text section of a code.
constexpr std::ptrdiff_t kTextSection = 3;

// The document's format string of a built-in date format, when it applies.
const std::u16string* builtinDateFormat(uint32_t id)
{
    // Below this compatibility version the null result sends built-in dates through the same
    // translation as other codes.
    if (getCompatibilityVersion() < kBuiltinDateFormatsVersion) return nullptr;
    const auto& builtins = builtinFormats();
    const auto found = builtins.find(id);
    // Points into the table of built-in formats; the caller does not own the string.
    return found == builtins.end() ? nullptr : &found->second;
}

// The date of a serial; none past the years a date holds.
std::optional<core::Date> serialDate(const core::Numeric& serial, ExcelDateSystem dateSystem)
{
    // Only the exception for a serial that is too large becomes none; others pass to the caller.
    try {
        return serialToDate(serial, dateSystem);
    } catch (const core::IllegalArgumentException&) {
        return std::nullopt;
    }
}

// The domain made here is where typedNumberFormat later finds the type pattern to register.
core::TypedValue typed(const GUID& typeId, core::Value value)
{
    return core::TypedValue(core::TypeDomain(core::TypeDomainPattern(typeId)), std::move(value));
}

}  // namespace

NumberFormatOfCell numberFormatOfCell(uint32_t id, std::u16string code)
{
    NumberFormatOfCell format{id, std::move(code)};
    // Has to be set before compiled, which is built from the local date code when this pointer is
    // set and from the cell's own code otherwise.
    format.builtinDate = builtinDateFormat(id);
    // A built-in date format shows the text of the process's own date form.
    format.compiled = std::make_shared<const ExcelCompiledFormat>(format.builtinDate ? localDateCode(id) : format.code,
                                                                         getCompatibilityVersion());
    // Only a fourth section formats texts: it follows three separators.
    format.textSection = std::count(format.code.begin(), format.code.end(), u';') >= kTextSection;
    return format;
}

ShownNumber shownNumber(RecordDocument* document, const core::Numeric& value, const NumberFormatOfCell& format, ExcelDateSystem dateSystem)
{
    // A code without sections has nothing to format with, so the number's plain text is shown
    // without a colour and document is not used.
    if (!format.compiled->hasSections()) return {value.toString()};
    excel::ExcelShownText shown =
        document ? format.compiled->shownText(*document, value, dateSystem) : format.compiled->shownText(value, dateSystem);
    return {std::move(shown.text), shown.colorIndex};
}

TypedNumber typedNumber(RecordDocument& document, const core::Numeric& value, const NumberFormatOfCell& format, ExcelDateSystem dateSystem)
{
    const excel::ExcelNumberFormat translated =
        format.builtinDate ? excel::ExcelNumberFormat{true, *format.builtinDate, kNoColor}
                           : excel::translateExcelNumberFormat(document, value.toString(), format.code, format.id);
    // A date format does not guarantee a date: serial 2958466 is one past the limit, serialDate
    // gives none, and the value falls through to the Number below.
    if (translated.isDate)
        if (const std::optional<core::Date> date = serialDate(value, dateSystem))
            return {typed(core::kDateTypeId, core::Value(*date)), translated.formatString, translated.colorIndex};
    // The date's format string is dropped for such a number, which then shows in the document's
    // own form; the colour is kept.
    return {typed(core::kNumberTypeId, core::Value(value)), translated.isDate ? std::u16string() : translated.formatString,
            translated.colorIndex};
}

std::optional<std::pair<std::u16string, int32_t>> dateFormatString(RecordDocument& document, const NumberFormatOfCell& format)
{
    if (format.builtinDate) return std::pair(*format.builtinDate, kNoColor);
    // There is no cell value here, so "0" is passed in its place; only the date flag, format
    // string and colour of the result are used.
    const excel::ExcelNumberFormat translated = excel::translateExcelNumberFormat(document, u"0", format.code, format.id);
    if (!translated.isDate) return std::nullopt;
    return std::pair(translated.formatString, translated.colorIndex);
}

TypedNumber typedDate(RecordDocument& document, const core::Date& date, bool timeOnly, const NumberFormatOfCell& format)
{
    core::TypedValue value = typed(core::kDateTypeId, core::Value(date));
    // A date or time format of the cell takes precedence, even for a time of day alone.
    if (auto own = dateFormatString(document, format)) return {std::move(value), own->first, own->second};
    if (timeOnly) return {std::move(value), std::u16string(core::term_string(core::kDateLocalFormat, core::settings().language())) + u"=T;"};
    // Any ticks past midnight count as a time: noon takes form 22, midnight form 14. The table is
    // used here without the version check of builtinDateFormat.
    const bool timeOfDay = date.getTicks() % core::Date::kTicksPerDay != 0;
    return {std::move(value), builtinFormats().at(timeOfDay ? kBuiltinDateTime : kBuiltinDate)};
}

int32_t textSectionColor(RecordDocument& document, std::u16string_view text, const NumberFormatOfCell& format)
{
    // Without a text section the code's colours belong to numbers, so a text cell under "[Red]0"
    // gets none.
    if (!format.textSection) return kNoColor;
    return excel::excelTextSection(document, text, format.code).colorIndex;
}

CellFormat typedNumberFormat(ITabraDocument& document, IDocumentText* texts, const TypedNumber& typed, CellFormat format)
{
    // The format is a copy, so the caller's stays unchanged. Type and format string are stored as
    // the numbers the document gives them when they are added.
    format.setProperty(kPropValueType, static_cast<uint32_t>(document.addTypePattern(typed.value.domain().pattern())));
    format.setProperty(kPropContainsValue, 1);
    // Without texts the format string is left out, while type and colour are still set.
    if (!typed.formatString.empty() && texts) {
        core::LocalWString formatString;
        texts->setLocalText(formatString, typed.formatString);
        format.setProperty(kPropFormat, static_cast<uint32_t>(document.addFormatString(formatString)));
    }
    // A negative index means no colour tag, and the text colour the cell format already has
    // remains.
    if (typed.colorIndex >= 0) format.setProperty(kPropTextColor, static_cast<uint32_t>(typed.colorIndex));
    return format;
}

// format and formatIndex must describe the same format: the record keeps the index, while the
// shown text is made from format.
ContentRecord& writeTypedValue(ITabraDocument& document, int32_t row, int32_t column, const core::TypedValue& value,
                               const CellFormat& format, int32_t formatIndex)
{
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    ContentRecord& record = *cell.owner();
    record.setFormatIndex(static_cast<uint64_t>(formatIndex));
    record.expand();
    record.setTypedValue(&value);
    // Column comes first here, the reverse of the order of this function's parameters.
    const int32_t position[2] = {column, row};
    // Runs last because the text is refreshed from a record that must already hold its value and
    // format index.
    document.refreshCellValueText(record, format, position);
    return record;
}

void writeTypedNumber(ITabraDocument& document, IDocumentText* texts, int32_t row, int32_t column, const TypedNumber& typed,
                      CellFormat format)
{
    // The format must be complete before addFormat, since the index it returns is what the cell
    // keeps.
    const CellFormat typedFormat = typedNumberFormat(document, texts, typed, std::move(format));
    writeTypedValue(document, row, column, typed.value, typedFormat, document.addFormat(typedFormat));
}

}  // namespace tabra::excel
