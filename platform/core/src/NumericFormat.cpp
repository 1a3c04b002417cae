#include "core/NumericFormat.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

#include "core/Exception.h"

namespace core {

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool hasDigit(std::u16string_view text) { return std::any_of(text.begin(), text.end(), isDigit); }

bool isSpace(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

std::u16string toU16(const icu::UnicodeString& s) { return std::u16string(s.getBuffer(), static_cast<size_t>(s.length())); }

void checkDigitCount(int count, const char16_t* argument)
{
    if (count > NumericFormat::kMaxFormatDigits)
        throw IllegalArgumentException(argument, u"core", u"NumericFormat::format",
                                       u"a digit count above the limit kMaxFormatDigits (2100)");
}

std::u16string grouped(const std::u16string& digits, const std::u16string& separator, int size)
{
    if (separator.empty() || size <= 0 || digits.size() <= static_cast<size_t>(size)) return digits;
    std::u16string text;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i != 0 && (n - i) % static_cast<size_t>(size) == 0) text += separator;
        text += digits[i];
    }
    return text;
}

// The process default and a count of its changes, so that threads notice a change cheaply.
struct ProcessDefault {
    std::mutex mutex;
    NumericFormat format;
    std::atomic<uint64_t> version{1};
};

ProcessDefault& processDefault()
{
    static ProcessDefault state;
    return state;
}

// Plain members rather than an optional, so that a reference handed out stays valid.
struct ThreadFormat {
    bool hasOwn = false;
    NumericFormat own;
    NumericFormat copyOfDefault;
    uint64_t copiedVersion = 0;
};

thread_local ThreadFormat tThreadFormat;

}  // namespace

NumericFormat::NumericFormat() : NumericFormat(u".", u",", 3) {}

NumericFormat::NumericFormat(std::u16string decimalSeparator, std::u16string groupingSeparator, int groupingSize)
    : decimalSeparator_(std::move(decimalSeparator)), groupingSeparator_(std::move(groupingSeparator)),
      groupingSize_(groupingSize)
{
    if (decimalSeparator_.empty() || hasDigit(decimalSeparator_) || decimalSeparator_ == groupingSeparator_)
        throw IllegalArgumentException(u"decimalSeparator", u"core", u"NumericFormat",
                                       u"a decimal separator must be non-empty, without digits and differ from the "
                                       u"group separator");
    if (hasDigit(groupingSeparator_))
        throw IllegalArgumentException(u"groupingSeparator", u"core", u"NumericFormat",
                                       u"a group separator cannot contain digits");
    if (groupingSize_ < 0 || groupingSize_ > kMaxGroupingSize)
        throw IllegalArgumentException(u"groupingSize", u"core", u"NumericFormat",
                                       u"a group size must lie between 0 and kMaxGroupingSize (9)");
}

NumericFormat NumericFormat::fromLocale(const char* icuLocale)
{
    if (icuLocale == nullptr)
        throw IllegalArgumentException(u"icuLocale", u"core", u"NumericFormat::fromLocale", u"no locale name given");
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(icuLocale);
    const icu::DecimalFormatSymbols symbols(locale, status);
    std::unique_ptr<icu::NumberFormat> numberFormat(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status))
        throw IllegalArgumentException(u"icuLocale", u"core", u"NumericFormat::fromLocale",
                                       u"ICU has no number symbols for the locale");
    const auto* decimalFormat = dynamic_cast<const icu::DecimalFormat*>(numberFormat.get());
    const int size = decimalFormat && decimalFormat->isGroupingUsed() ? decimalFormat->getGroupingSize() : 0;
    return NumericFormat(toU16(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)),
                         toU16(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)),
                         std::clamp(size, 0, kMaxGroupingSize));
}

std::u16string NumericFormat::format(const Numeric& number, int minInt, int maxInt, int minFrac, int maxFrac) const
{
    checkDigitCount(minInt, u"minInt");
    checkDigitCount(maxInt, u"maxInt");
    checkDigitCount(minFrac, u"minFrac");
    checkDigitCount(maxFrac, u"maxFrac");
    minInt = std::max(minInt, 0);
    if (maxInt > 0) minInt = std::min(minInt, maxInt);
    minFrac = std::max(minFrac, 0);
    maxFrac = std::max(maxFrac, minFrac);

    const Numeric rounded = number.round(maxFrac);
    const std::u16string plain = rounded.abs().toString();
    const size_t point = plain.find(u'.');
    std::u16string integer = plain.substr(0, point);
    std::u16string fraction = point == std::u16string::npos ? std::u16string() : plain.substr(point + 1);

    // The digit counts are not negative here.
    const auto maxIntDigits = static_cast<size_t>(maxInt);
    const auto minIntDigits = static_cast<size_t>(minInt);
    const auto minFracDigits = static_cast<size_t>(minFrac);
    if (maxInt > 0 && integer.size() > maxIntDigits) integer.erase(0, integer.size() - maxIntDigits);
    integer.erase(0, std::min(integer.find_first_not_of(u'0'), integer.size()));
    if (integer.size() < minIntDigits) integer.insert(0, minIntDigits - integer.size(), u'0');
    if (fraction.size() < minFracDigits) fraction.append(minFracDigits - fraction.size(), u'0');
    if (integer.empty() && fraction.empty()) integer = u"0";

    // The sign follows the value, not its rounded digits, as ICU's DecimalFormat does (-0.004
    // with no fraction digits gives "-0").
    std::u16string text = number.sign() < 0 ? u"-" : u"";
    text += grouped(integer, groupingSeparator_, groupingSize_);
    if (!fraction.empty()) text += decimalSeparator_ + fraction;
    return text;
}

bool NumericFormat::parse(std::u16string_view text, Numeric& out) const
{
    out = Numeric();
    if (text.size() > Numeric::kMaxTextLength) return false;
    // Rewrite the text in the syntax of Numeric::parse, which then checks what is left.
    std::u16string plain;
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) plain += text[pos++];
    auto digitAt = [&](size_t p) { return p < text.size() && isDigit(text[p]); };
    while (digitAt(pos)) {
        while (digitAt(pos)) plain += text[pos++];
        // A separator between digit groups: the group separator or a space, with a digit after it.
        if (!groupingSeparator_.empty() && text.substr(pos).starts_with(groupingSeparator_) &&
            digitAt(pos + groupingSeparator_.size()))
            pos += groupingSeparator_.size();
        else if (pos < text.size() && isSpace(text[pos]) && digitAt(pos + 1))
            ++pos;
    }
    if (text.substr(pos).starts_with(decimalSeparator_)) {
        pos += decimalSeparator_.size();
        plain += u'.';
        while (digitAt(pos)) plain += text[pos++];
    }
    return pos == text.size() && Numeric::parse(plain, out);
}

NumericFormat NumericFormat::getProcessDefault()
{
    ProcessDefault& state = processDefault();
    std::lock_guard lock(state.mutex);
    return state.format;
}

void NumericFormat::setProcessDefault(const NumericFormat& format)
{
    ProcessDefault& state = processDefault();
    std::lock_guard lock(state.mutex);
    state.format = format;
    state.version.fetch_add(1, std::memory_order_release);
}

namespace Thread {

const NumericFormat& getNumericFormat()
{
    ThreadFormat& mine = tThreadFormat;
    if (mine.hasOwn) return mine.own;
    ProcessDefault& state = processDefault();
    if (mine.copiedVersion != state.version.load(std::memory_order_acquire)) {
        std::lock_guard lock(state.mutex);
        mine.copyOfDefault = state.format;
        mine.copiedVersion = state.version.load(std::memory_order_relaxed);
    }
    return mine.copyOfDefault;
}

void setNumericFormat(const NumericFormat& format)
{
    tThreadFormat.own = format;
    tThreadFormat.hasOwn = true;
}

void resetNumericFormat() { tThreadFormat.hasOwn = false; }

}  // namespace Thread

}  // namespace core
