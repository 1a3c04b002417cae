#include "core/ValueFormat.h"

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "core/Exception.h"
#include "core/NumericFormat.h"
#include "core/String.h"
#include "core/Utf.h"

namespace core {

namespace {

using Settings = std::map<std::u16string, std::u16string>;

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::u16string upper(std::u16string_view key)
{
    std::u16string result(key);
    for (char16_t& c : result)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    return result;
}

// The settings of a format string; a later setting of a key replaces an earlier one.
Settings parseSettings(std::u16string_view text)
{
    Settings settings;
    size_t i = 0;
    while (i < text.size()) {
        const size_t equals = text.find_first_of(u"=;", i);
        if (equals == std::u16string_view::npos) break;
        if (text[equals] == u';') {
            i = equals + 1;
            continue;
        }
        const std::u16string key = upper(trimmed(text.substr(i, equals - i)));
        size_t j = equals + 1;
        while (j < text.size() && isBlank(text[j])) ++j;
        std::u16string value;
        if (j < text.size() && (text[j] == u'\'' || text[j] == u'"')) {
            const char16_t quote = text[j++];
            while (j < text.size()) {
                if (text[j] == quote) {
                    if (j + 1 < text.size() && text[j + 1] == quote) {
                        value += quote;
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                value += text[j++];
            }
            const size_t end = text.find(u';', j);
            i = end == std::u16string_view::npos ? text.size() : end + 1;
        } else {
            const size_t end = text.find(u';', j);
            const size_t stop = end == std::u16string_view::npos ? text.size() : end;
            value = std::u16string(trimmed(text.substr(j, stop - j)));
            i = stop + 1;
        }
        if (!key.empty()) settings[key] = value;
    }
    return settings;
}

const std::u16string* setting(const Settings& settings, const char16_t* key)
{
    const auto found = settings.find(key);
    return found == settings.end() ? nullptr : &found->second;
}

// A whole number 0..limit, or nothing.
std::optional<int> smallNumber(const std::u16string* text, int limit)
{
    if (!text || text->empty() || text->size() > 9) return std::nullopt;
    int value = 0;
    for (char16_t c : *text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    if (value > limit) return std::nullopt;
    return value;
}

std::string localeName(const Settings& settings)
{
    const std::u16string* locale = setting(settings, u"L");
    return locale ? utf16_to_utf8(*locale) : std::string();
}

NumericFormat numericFormat(const Settings& settings)
{
    const std::string locale = localeName(settings);
    NumericFormat base = locale.empty() ? Thread::getNumericFormat() : NumericFormat::fromLocale(locale.c_str());
    const std::u16string* decimal = setting(settings, u"NDS");
    const std::u16string* group = setting(settings, u"NGS");
    const std::optional<int> size = smallNumber(setting(settings, u"NG"), NumericFormat::kMaxGroupingSize);
    if (!decimal && !group && !size) return base;
    try {
        return NumericFormat(decimal ? *decimal : base.getDecimalSeparator(), group ? *group : base.getGroupingSeparator(),
                             size ? *size : base.getGroupingSize());
    } catch (const Exception&) {
        return base;  // separators that cannot work together: the base format's
    }
}

int fractionDigits(const Numeric& number)
{
    const std::u16string plain = number.toString();
    const size_t point = plain.find(u'.');
    return point == std::u16string::npos ? 0 : static_cast<int>(plain.size() - point - 1);
}

std::u16string formatNumber(const Numeric& number, const Settings& settings)
{
    if (number.isZero())
        if (const std::u16string* zero = setting(settings, u"NZ")) return *zero;
    const std::optional<int> fixed = smallNumber(setting(settings, u"NFD"), NumericFormat::kMaxFormatDigits);
    const int digits = fixed ? *fixed : fractionDigits(number);
    return numericFormat(settings).format(number, 1, 0, digits, digits);
}

std::u16string toU16(const icu::UnicodeString& s) { return std::u16string(s.getBuffer(), static_cast<size_t>(s.length())); }

std::unique_ptr<icu::DateFormat> patternFormatter(std::u16string_view pattern, const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(pattern.data(), static_cast<int32_t>(pattern.size())),
                                                             locale, status);
    if (U_FAILURE(status)) return nullptr;
    return formatter;
}

// The local date forms of DLF: ICU's styles of the locale, or without a locale these patterns.
struct LocalDateForm {
    std::u16string_view name;
    icu::DateFormat::EStyle date, time;
    std::u16string_view pattern;
};
constexpr LocalDateForm kLocalDateForms[] = {
    {u"D", icu::DateFormat::kShort, icu::DateFormat::kNone, u"yyyy-MM-dd"},
    {u"DD", icu::DateFormat::kLong, icu::DateFormat::kNone, u"d MMMM yyyy"},
    {u"T", icu::DateFormat::kNone, icu::DateFormat::kMedium, u"HH:mm:ss"},
    {u"DT", icu::DateFormat::kShort, icu::DateFormat::kMedium, u"yyyy-MM-dd HH:mm:ss"},
};

// ICU's formatter of a date pattern (DF) or of a local date form (DLF).
std::unique_ptr<icu::DateFormat> dateFormatter(const Settings& settings)
{
    const std::string locale = localeName(settings);
    if (const std::u16string* pattern = setting(settings, u"DF"))
        return patternFormatter(*pattern, locale.empty() ? icu::Locale::getRoot() : icu::Locale(locale.c_str()));
    const std::u16string* form = setting(settings, u"DLF");
    if (!form) return nullptr;
    for (const LocalDateForm& local : kLocalDateForms) {
        if (local.name != *form) continue;
        if (locale.empty()) return patternFormatter(local.pattern, icu::Locale::getEnglish());
        return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateTimeInstance(local.date, local.time, icu::Locale(locale.c_str())));
    }
    return nullptr;
}

std::optional<std::u16string> formatDate(const Date& date, const Settings& settings)
{
    const std::unique_ptr<icu::DateFormat> formatter = dateFormatter(settings);
    if (!formatter) return std::nullopt;
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"GMT")));
    static const int64_t kEpochTicks = Date(1970, 1, 1).getTicks();
    const double millis = static_cast<double>((date.getTicks() - kEpochTicks) / (Date::kTicksPerSecond / 1000));
    icu::UnicodeString text;
    formatter->format(millis, text);
    return toU16(text);
}

}  // namespace

std::u16string format(const Value& value, std::u16string_view formatString)
{
    const Settings settings = parseSettings(formatString);
    switch (value.typeCode()) {
    case TypeCode::Number:
        return formatNumber(value.getNumeric(), settings);
    case TypeCode::Boolean:
        if (const std::u16string* text = setting(settings, value.getBoolean() ? u"BT" : u"BF")) return *text;
        break;
    case TypeCode::Date:
        if (std::optional<std::u16string> text = formatDate(value.getDate(), settings)) return *text;
        break;
    default:
        break;
    }
    return value.getString();
}

std::u16string format(const TypedValue& value) { return format(value.value(), u""); }

}  // namespace core
