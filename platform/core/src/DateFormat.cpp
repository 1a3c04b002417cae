#include "core/DateFormat.h"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <mutex>

#include "core/Narrow.h"
#include "core/Settings.h"

namespace core {

struct DateFormat::Names {
    // [width][standAlone][month - 1], width 0 short and 1 full.
    std::array<std::array<std::array<std::u16string, 12>, 2>, 2> months;
    std::array<std::array<std::u16string, 7>, 2> weekdays;  // [width][weekDay - 1], Monday first
    std::array<std::u16string, 4> quarters;
    std::array<std::u16string, 2> dayHalves;
};

namespace {

// Locales whose names are kept once read; names of further locales are read for each use.
constexpr size_t kMaxKeptLocales = 16;
// Longer locale names are none that ICU knows (ULOC_FULLNAME_CAPACITY).
constexpr size_t kMaxLocaleNameLength = 157;

std::u16string toU16(const icu::UnicodeString& s) { return std::u16string(s.getBuffer(), static_cast<size_t>(s.length())); }

template <size_t N>
void copyNames(std::array<std::u16string, N>& out, const icu::UnicodeString* names, int32_t count, int32_t first)
{
    for (size_t i = 0; i < N; ++i)
        if (names && first + static_cast<int32_t>(i) < count) out[i] = toU16(names[first + static_cast<int32_t>(i)]);
}

// The names of an ICU locale; nothing when ICU has no date names of its own for it.
std::shared_ptr<const DateFormat::Names> readNames(const std::string& localeName)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeName.c_str());
    const icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return nullptr;
    // ICU falls back to the machine's default locale or to the root: names of another language.
    const icu::Locale actual = symbols.getLocale(ULOC_ACTUAL_LOCALE, status);
    if (U_FAILURE(status) || locale.isBogus() || std::strcmp(actual.getLanguage(), locale.getLanguage()) != 0) return nullptr;
    auto names = std::make_shared<DateFormat::Names>();
    using Symbols = icu::DateFormatSymbols;
    constexpr Symbols::DtWidthType kWidths[] = {Symbols::ABBREVIATED, Symbols::WIDE};
    constexpr Symbols::DtContextType kContexts[] = {Symbols::FORMAT, Symbols::STANDALONE};
    int32_t count = 0;
    for (size_t w = 0; w < 2; ++w) {
        for (size_t c = 0; c < 2; ++c) {
            const icu::UnicodeString* months = symbols.getMonths(count, kContexts[c], kWidths[w]);
            copyNames(names->months[w][c], months, count, 0);
        }
        // ICU counts weekdays from index 1, Sunday: Monday is 2.
        const icu::UnicodeString* weekdays = symbols.getWeekdays(count, Symbols::FORMAT, kWidths[w]);
        copyNames(names->weekdays[w], weekdays, count, 2);
        if (weekdays && count > 1) names->weekdays[w][6] = toU16(weekdays[1]);
    }
    const icu::UnicodeString* quarters = symbols.getQuarters(count, Symbols::FORMAT, Symbols::WIDE);
    copyNames(names->quarters, quarters, count, 0);
    const icu::UnicodeString* dayHalves = symbols.getAmPmStrings(count);
    copyNames(names->dayHalves, dayHalves, count, 0);
    return names;
}

struct KeptNames {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const DateFormat::Names>> byLocale;
};

KeptNames& keptNames()
{
    static KeptNames kept;
    return kept;
}

std::shared_ptr<const DateFormat::Names> namesOf(const std::string& localeName)
{
    if (localeName.size() > kMaxLocaleNameLength) return nullptr;
    KeptNames& kept = keptNames();
    {
        const std::lock_guard lock(kept.mutex);
        const auto found = kept.byLocale.find(localeName);
        if (found != kept.byLocale.end()) return found->second;
    }
    std::shared_ptr<const DateFormat::Names> names = readNames(localeName);
    const std::lock_guard lock(kept.mutex);
    if (names && kept.byLocale.size() < kMaxKeptLocales) kept.byLocale.emplace(localeName, names);
    return names;
}

icu::DateFormat::EStyle icuStyle(DateFormat::Style style)
{
    switch (style) {
    case DateFormat::Style::Short: return icu::DateFormat::kShort;
    case DateFormat::Style::Medium: return icu::DateFormat::kMedium;
    case DateFormat::Style::Long: return icu::DateFormat::kLong;
    case DateFormat::Style::None: break;
    }
    return icu::DateFormat::kNone;
}

// Dates have no time zone: ICU writes them as they stand in GMT.
std::u16string formatWith(icu::DateFormat* formatter, const Date& date)
{
    if (!formatter) return {};
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"GMT")));
    static const int64_t kEpochTicks = Date(1970, 1, 1).getTicks();
    const double millis = static_cast<double>((date.getTicks() - kEpochTicks) / (Date::kTicksPerSecond / 1000));
    icu::UnicodeString text;
    formatter->format(millis, text);
    return toU16(text);
}

}  // namespace

DateFormat::DateFormat(std::string_view localeName)
{
    if (!localeName.empty()) {
        locale_ = std::string(localeName);
        names_ = namesOf(locale_);
    }
    if (!names_) {
        locale_ = std::string(processLocaleName());
        names_ = namesOf(locale_);
    }
    if (!names_) names_ = std::make_shared<const Names>();  // ICU without its data
}

std::string_view DateFormat::processLocaleName() { return settings().language() == kLanguageRussian ? "ru_RU" : "en_US"; }

const std::u16string& DateFormat::monthName(int month, Width width, bool standAlone) const
{
    return names_->months[width == Width::Full][standAlone][static_cast<size_t>(std::clamp(month, 1, 12) - 1)];
}

const std::u16string& DateFormat::weekdayName(int weekDay, Width width) const
{
    return names_->weekdays[width == Width::Full][static_cast<size_t>(std::clamp(weekDay, 1, 7) - 1)];
}

const std::u16string& DateFormat::quarterName(int quarter) const { return names_->quarters[static_cast<size_t>(std::clamp(quarter, 1, 4) - 1)]; }

const std::u16string& DateFormat::dayHalfName(bool afternoon) const { return names_->dayHalves[afternoon]; }

std::u16string DateFormat::formatInStyle(const Date& date, Style dateStyle, Style timeStyle) const
{
    std::unique_ptr<icu::DateFormat> formatter(
        icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle), icuStyle(timeStyle), icu::Locale(locale_.c_str())));
    return formatWith(formatter.get(), date);
}

std::u16string DateFormat::format(const Date& date, std::u16string_view icuPattern) const
{
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat formatter(icu::UnicodeString(icuPattern.data(), core::narrow<int32_t>(icuPattern.size())),
                                    icu::Locale(locale_.c_str()), status);
    if (U_FAILURE(status)) return {};
    return formatWith(&formatter, date);
}

}  // namespace core
