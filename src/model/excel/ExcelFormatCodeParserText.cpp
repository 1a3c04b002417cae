// The text that a cell shows for its value under an Excel number-format code.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Exception.h"
#include "core/FormatTerms.h"
#include "core/NumericFormat.h"
#include "core/Value.h"
#include "core/ValueFormat.h"
#include "model/excel/ExcelFormatCodeParser.h"
#include "model/excel/ExcelFormatKeys.h"
#include "model/interface/RecordDocument.h"

namespace tabra {

namespace {

using Kind = ExcelFormatTokenKind;
using excel::integerText;

// The characters a date or time section shows as they stand.
constexpr std::u16string_view kSeparatorChars = u",.:; /-+()";
// Shown in place of a negative serial, a serial that gives no date, and a number whose calculation
// raised an exception.
constexpr std::u16string_view kOutOfRange = u"######";

// Expects "." as the point, so it has to be used before the separator of the process is put in.
// "12.50" has 2 places, and "12." and "12" have none.
size_t decimalPlaces(std::u16string_view text)
{
    const size_t point = text.find(u'.');
    return point == std::u16string_view::npos ? 0 : text.size() - point - 1;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// At least two digits.
std::u16string twoDigits(int64_t value) { return (value >= 0 && value < 10 ? u"0" : u"") + integerText(value); }

// The number of decimal digits of a non-negative integer (0 for 0).
int digitCount(const core::Numeric& n)
{
    return n.isZero() ? 0 : n.lengthAndPrecision().length;
}

// The process locale by its language, for month and weekday names.
std::u16string_view processLocale() { return core::settings().language() == core::kLanguageRussian ? u"ru_RU" : u"en_US"; }

std::u16string dateText(const core::Date& date, std::u16string_view pattern)
{
    // The pattern goes into the format string without quotes, which fits the callers here, as they
    // pass nothing but runs of pattern letters.
    return core::format(core::Value(date), std::u16string(u"L=") + std::u16string(processLocale()) + u";DF=" + std::u16string(pattern) + u";");
}

}  // namespace

void ExcelFormatCodeParser::applyToFormat(RecordDocument& document, excel::ExcelDateSystem dateSystem)
{
    try {
        formatValue(document, dateSystem);
    } catch (const core::Exception&) {
        text_ = kOutOfRange;  // a number beyond the decimal range (a percent of the largest ones)
    }
}

void ExcelFormatCodeParser::formatValue(RecordDocument& document, excel::ExcelDateSystem dateSystem)
{
    core::Numeric value;
    // A cell text that is no number stays as it is; its section is the business of applyColors.
    if (!core::Numeric::parse(text_, value)) return;
    const std::vector<ExcelFormatTokens> sections = splitSections();
    const int sign = sectionForValue();
    const ExcelFormatTokens* section = sectionOfSign(sections, sign);
    if (!section) return;
    // Remembered here because tokens_ is cut down to one section below, after which the number of
    // sections can no longer be told.
    const bool ownNegativeSection = sign == 1 && sections.size() >= 2;
    tokens_ = *section;
    for (const ExcelFormatToken& token : tokens_) {
        if (token.kind == Kind::General) {
            formatGeneral();
            return;
        }
        // The first such token of the chosen section decides, so a slash behind a day is a date
        // separator and one met earlier makes a fraction. The text is rewritten from the parsed
        // value first, and both branches read the number back from it.
        if (token.isDateOrTime() || token.isCharacter(u'/')) {
            text_ = value.toString();
            if (token.isCharacter(u'/')) formatFractionSection(document);
            else translateDateSection(document, dateSystem);
            return;
        }
    }
    text_ = value.toString();
    formatNumberSection(document, ownNegativeSection);
}

void ExcelFormatCodeParser::formatGeneral()
{
    const core::Numeric value = core::Numeric::fromString(text_);
    const core::NumericDigits digits = value.lengthAndPrecision();
    constexpr int kSmallFractionDigits = 9, kSignificantDigits = 10, kWholeDigits = 15;
    int places = 0;
    // Below one, as many places are kept as the number has digits, at most nine. Otherwise a
    // number with a fraction is cut to ten digits in all: 123.456789012 has length 12 and
    // precision 9, so 9 - 12 + 10 = 7 places are left beside the three integer digits. A whole
    // number gets 15 minus its length, which is negative beyond 15 digits.
    if (value.abs() < core::Numeric(1)) places = std::min(digits.length, kSmallFractionDigits);
    else if (digits.precision != 0) places = digits.precision - digits.length + kSignificantDigits;
    else places = kWholeDigits - digits.length;
    text_ = value.round(places).toString();
    if (const size_t point = text_.find(u'.'); point != std::u16string::npos)
        text_.replace(point, 1, core::Thread::getNumericFormat().getDecimalSeparator());
}

void ExcelFormatCodeParser::formatNumberSection(RecordDocument& document, bool ownNegativeSection)
{
    const int sign = sectionForValue();
    // Both indexes refer to positions in the current tokens; where a character occurs more than
    // once, the last one counts.
    for (size_t i = 0; i < tokens_.size(); ++i) {
        if (tokens_[i].isCharacter(u'.')) decimalTokenIndex_ = i;
        if (tokens_[i].isCharacter(u'E')) exponentTokenIndex_ = i;
    }
    if (sign != 1) {
        parseSection(document);
        return;
    }
    // parseSection places digits by their position and expects none of them to be a minus, so the
    // sign is taken off first and put back after. Under "0.00" the value -1.5 becomes "1.50" and
    // then "-1.50"; under "0.00;(0.00)" the second section gives "(1.50)" and no minus is added.
    text_.erase(0, 1);
    parseSection(document);
    // A negative section of its own shows the sign as it writes it.
    if (!ownNegativeSection && (text_.empty() || text_.front() != u'-')) text_.insert(0, 1, u'-');
}

void ExcelFormatCodeParser::parseSection(RecordDocument& document)
{
    // An empty section, as the second one in "0;;0", shows nothing for its values.
    if (tokens_.empty()) {
        text_.clear();
        return;
    }
    colorIndex_ = -1;
    // Signs that the code writes are shown where they stand.
    for (ExcelFormatToken& token : tokens_)
        if (token.isCharacter(u'-') || token.isCharacter(u'+')) token = {Kind::Literal, 0, std::u16string(1, token.character), false};
    // The passes below work outwards from a point token, so a section without one gets it at the
    // end, where it has no fraction placeholders behind it. An index beyond the tokens is treated
    // like an unset one.
    if (decimalTokenIndex_ == kUnsetIndex || decimalTokenIndex_ >= tokens_.size()) {
        tokens_.push_back({Kind::Character, u'.', {}, false});
        decimalTokenIndex_ = tokens_.size() - 1;
    }
    const size_t d = decimalTokenIndex_;
    const ExcelSectionStats integral = d == 0 ? ExcelSectionStats() : sectionStats(0, d - 1);
    const ExcelSectionStats fractional = sectionStats(d, tokens_.size() - 1);
    const bool percent = integral.percent || fractional.percent;
    // Multiplied before rounding, so that the section's decimal places apply to the percentage:
    // 0.12345 under "0.0%" is rounded as 12.345.
    if (percent && !text_.empty()) text_ = (core::Numeric::fromString(text_) * core::Numeric(100)).toString();
    if (integral.text || fractional.text) return;
    if (integral.exponent || fractional.exponent) {
        parseExponentForm(document, percent);
        return;
    }
    // A section without digit placeholders shows its literals only.
    if (integral.digitCount + fractional.digitCount == 0) text_.clear();
    else if (decimalPlaces(text_) > fractional.digitCount) excel::roundToDecimals(text_, static_cast<int>(fractional.digitCount));
    if (text_.find(u'.') == std::u16string::npos) text_ += u'.';

    // The first pass runs from the point to the left. p follows the point as text is inserted in
    // front of it, and r counts the integer digits that no placeholder has claimed yet.
    size_t p = text_.find(u'.');
    size_t q = p;
    int64_t r = static_cast<int64_t>(std::min<size_t>(p, integral.digitCount));
    for (size_t i = d + 1; i-- > 0;) {
        const ExcelFormatToken& token = tokens_[i];
        if (token.isDigitPlaceholder()) {
            --r;
            if (q > 0) --q;
            // A negative r means that the value has run out of digits. "000" with 5 claims the 5
            // and then puts two zeros in front, giving "005"; a "?" puts a blank there and a "#"
            // nothing.
            if (r < 0 && !token.isCharacter(u'#')) {
                text_.insert(0, 1, token.isCharacter(u'0') ? u'0' : u' ');
                ++p;
            }
        } else if (token.isCharacter(u'(') || token.isCharacter(u')')) {
            text_.insert(r > 0 ? q : 0, 1, token.character);
            ++p;
        } else if (token.kind == Kind::Literal) {
            if (d - i > integral.digitCount) text_.insert(0, token.text);
            else {
                text_.insert(q, token.text);
                q += token.text.size();
            }
            p += token.text.size();
        } else if (token.kind == Kind::Color) {
            applyColorTag(token, document);
        }
    }

    // The second pass starts right behind the point and runs to the right, with r now counting the
    // fraction digits of the value. For 1.5 under "0.000" the first placeholder passes the 5 and
    // the other two append zeros.
    q = p + 1;
    r = static_cast<int64_t>(std::min<size_t>(decimalPlaces(text_), fractional.digitCount));
    for (size_t i = d + 1; i < tokens_.size(); ++i) {
        const ExcelFormatToken& token = tokens_[i];
        if (token.isDigitPlaceholder()) {
            --r;
            if (r >= 0) ++q;
            else if (!token.isCharacter(u'#')) {
                text_ += token.isCharacter(u'0') ? u'0' : u' ';
                ++q;
            }
        } else if (token.isCharacter(u'(') || token.isCharacter(u')')) {
            if (r > 0) text_.insert(q++, 1, token.character);
            else text_ += token.character;
        } else if (token.kind == Kind::Literal) {
            text_.insert(std::min(q, text_.size()), token.text);
            q += token.text.size();
        }
    }

    const core::NumericFormat& format = core::Thread::getNumericFormat();
    if (integral.grouping || fractional.grouping) {
        size_t point = text_.find(u'.');
        int counted = 0;
        // Counts digits from the point to the left and skips inserted literals. For 1234567
        // separators go in at positions 4 and 1, giving "1,234,567" with a comma; moving leftwards
        // keeps the positions still to come valid.
        for (size_t i = point; i-- > 1;) {
            if (!isDigit(text_[i])) continue;
            if (++counted % 3 != 0) continue;
            // A separator needs a digit somewhere in front of it: in "$123" the third digit has
            // only the "$" before it, so none is inserted.
            if (std::any_of(text_.begin(), text_.begin() + static_cast<ptrdiff_t>(i), isDigit)) text_.insert(i, format.getGroupingSeparator());
        }
    }
    const size_t point = text_.find(u'.');
    if (point == text_.size() - 1) text_.erase(point);
    else text_.replace(point, 1, format.getDecimalSeparator());
    // The "%" token is skipped in both passes, and the sign goes to the end of the text, wherever
    // the code has it.
    if (percent) text_ += u'%';
}

void ExcelFormatCodeParser::parseExponentForm(RecordDocument& document, bool percent)
{
    // 1234.5 under "0.00E+00" becomes the mantissa 1.2345 with exponent 3; the tokens before the
    // "E" show it as "1.23", and the two placeholders behind it pad the exponent, so the text is
    // "1.23E+03".
    const int exponent = excel::normalizeMantissa(text_);
    const size_t x = exponentTokenIndex_ == kUnsetIndex ? tokens_.size() : exponentTokenIndex_;
    // The placeholders of the exponent have to be counted before the next step cuts them off. The
    // cut also removes the "E", so the call of parseSection below does not come back here.
    const uint32_t width = sectionStats(x, tokens_.size() - 1).digitCount;
    tokens_.resize(std::min(x, tokens_.size()));
    // A point that parseSection had added at the end was cut off with the exponent. Forgetting its
    // index makes the next call add a new one behind the mantissa's tokens.
    if (decimalTokenIndex_ >= tokens_.size()) decimalTokenIndex_ = kUnsetIndex;
    parseSection(document);
    const std::u16string digits = integerText(std::abs(exponent));
    text_ += exponent < 0 ? u"E-" : u"E+";
    if (width > digits.size()) text_.append(width - digits.size(), u'0');
    text_ += digits;
    if (percent) text_ += u'%';
}

void ExcelFormatCodeParser::formatFractionSection(RecordDocument& document)
{
    const core::Numeric value = core::Numeric::fromString(text_);
    // The magnitude is written as a fraction; a negative value shows a minus in front of it.
    const bool negative = value.sign() < 0;
    excel::ExcelFraction f = excel::ExcelFraction::fromNumeric(value.abs());

    const auto slash = std::find_if(tokens_.begin(), tokens_.end(), [](const ExcelFormatToken& t) { return t.isCharacter(u'/'); });
    int placeholders = 0;
    for (auto it = slash; it != tokens_.end(); ++it) {
        if (it->isDigitPlaceholder()) ++placeholders;
        applyColorTag(*it, document);
    }
    placeholders = std::min(placeholders, excel::kMaxFractionDenominatorDigits);
    // The search runs when the exact decimal denominator has more digits than the code has places
    // for: 2.75 starts as 2 and 75/100, and under "# ?/?" one place against three digits leads to
    // 3/4.
    if (placeholders < digitCount(f.denominator)) f = excel::approximateFraction(f, placeholders);

    // The numerator's placeholders follow the last literal before the "/"; without one the value
    // is written as an improper fraction.
    auto numeratorBegin = tokens_.begin();
    // Set when a literal, usually the blank in "# ?/?", is found in front of the numerator's
    // placeholders. The loop stops one token short of the beginning, as it looks at two tokens at
    // a time.
    bool hasWholePart = false;
    for (auto it = slash; it != tokens_.begin() && it - 1 != tokens_.begin(); --it) {
        const auto candidate = it - 1;
        if (candidate->kind == Kind::Character && (candidate - 1)->kind == Kind::Literal) {
            numeratorBegin = candidate;
            hasWholePart = true;
            break;
        }
    }
    if (!hasWholePart) {
        // The whole is moved into the numerator: under "?/?" the value 2.75 turns from 2 and 3/4
        // into 11/4.
        f.numerator += f.whole * f.denominator;
        f.whole = core::Numeric();
    }
    // Each part is formatted by a parser of its own, so the text, the tokens and the point index
    // of this one are left alone while the parts are built.
    auto formatPart = [&](const core::Numeric& part, bool empty, ExcelFormatTokens tokens) {
        ExcelFormatCodeParser partParser(empty ? std::u16string() : part.toString(), compatibilityVersion_);
        partParser.tokens_ = std::move(tokens);
        partParser.parseSection(document);
        return partParser.text_;
    };
    // A whole of zero beside a real fraction is passed as an empty text, so that "#" shows nothing
    // for it; when the numerator is zero too, the 0 is passed on.
    std::u16string whole;
    if (hasWholePart)
        whole = formatPart(f.whole, f.whole.isZero() && !f.numerator.isZero(), ExcelFormatTokens(tokens_.begin(), numeratorBegin));
    const std::u16string numerator = formatPart(f.numerator, false, ExcelFormatTokens(numeratorBegin, slash));
    text_ = (negative ? u"-" : u"") + whole + (hasWholePart ? u" " : u"");
    // A value without a fraction gets blanks instead: the width of the numerator's text and two
    // more, for the slash and one digit.
    if (f.numerator.isZero()) text_.append(numerator.size() + 2, u' ');
    else text_ += numerator + u"/" + f.denominator.toString();
}

void ExcelFormatCodeParser::translateDateSection(RecordDocument& document, excel::ExcelDateSystem dateSystem)
{
    const core::Numeric serial = core::Numeric::fromString(text_);
    const std::vector<ExcelFormatTokens> sections = splitSections();
    if (serial.sign() < 0) {
        text_ = kOutOfRange;
        return;
    }
    core::Date date;
    try {
        date = excel::serialToDate(text_, dateSystem);
    } catch (const core::Exception&) {
        text_ = kOutOfRange;
        return;
    }
    const ExcelFormatTokens* section = sectionOfSign(sections, sectionForValue());
    tokens_ = section ? *section : ExcelFormatTokens();

    const bool twelveHours = std::any_of(tokens_.begin(), tokens_.end(), [](const ExcelFormatToken& t) { return t.kind == Kind::AmPm; });
    const int hour = date.getHour();
    const bool afternoon = hour >= 12;
    // On the twelve-hour clock 0 and 12 both show 12, and 13 shows 1.
    const int shownHour = !twelveHours ? hour : hour % 12 == 0 ? 12 : hour % 12;
    // Elapsed units count from the serial itself, to the whole second.
    const int64_t elapsedSeconds = static_cast<int64_t>(std::llround(serial.toDouble() * 86400.0));
    const bool localeForms = compatibilityVersion_ >= kLocaleFormsVersion;
    const core::NumericFormat& format = core::Thread::getNumericFormat();
    // Once an elapsed token has been met, the later tokens of the same unit in the section count
    // as elapsed too.
    bool elapsedHours = false, elapsedMinutes = false, elapsedSecondsShown = false;
    std::u16string out;
    for (size_t i = 0; i < tokens_.size(); ++i) {
        const ExcelFormatToken& token = tokens_[i];
        const size_t n = token.text.size();
        switch (token.kind) {
        case Kind::Color: applyColorTag(token, document); break;
        case Kind::Year:
            out += n == 1 ? integerText(date.getYear() % 1000) : n == 2 ? twoDigits(date.getYear() % 100) : integerText(date.getYear());
            break;
        case Kind::Month:
        case Kind::Minute:
            if (n <= 2 && excel::isMinuteToken(tokens_, i)) {
                // Minutes run past 59 only in a code without hours. A serial of 0.0625 is 5400
                // seconds, so "[mm]:ss" shows "90:00".
                elapsedMinutes = elapsedMinutes || (token.elapsed && timeUnitLevel_ < 3);
                out += twoDigits(elapsedMinutes ? elapsedSeconds / 60 : date.getMinute());
            } else if (n == 1) out += integerText(date.getMonth());
            else if (n == 2) out += twoDigits(date.getMonth());
            else out += dateText(date, n == 3 || (n == 5 && localeForms) ? u"MMM" : u"LLLL");
            break;
        case Kind::Day:
            if (n == 1) out += integerText(date.getMonthDay());
            else if (n == 2) out += twoDigits(date.getMonthDay());
            else if (n == 3) out += dateText(date, u"EEE");
            else if (n == 4) out += dateText(date, u"EEEE");
            break;
        case Kind::Hour:
            elapsedHours = elapsedHours || token.elapsed;
            out += integerText(elapsedHours ? elapsedSeconds / 3600 : shownHour);
            break;
        case Kind::Second:
            elapsedSecondsShown = elapsedSecondsShown || token.elapsed;
            out += twoDigits(elapsedSecondsShown ? elapsedSeconds : date.getSecond());
            break;
        case Kind::AmPm: out += afternoon ? u"PM" : u"AM"; break;
        case Kind::Literal: out += token.text; break;
        case Kind::Character:
            if (localeForms && token.character == u'/') out += excel::localeDateSeparator();
            else if (localeForms && token.character == u'.') out += format.getDecimalSeparator();
            else if (kSeparatorChars.find(token.character) != std::u16string_view::npos || token.character == u'0') out += token.character;
            break;
        default: break;
        }
    }
    text_ = std::move(out);
}

namespace excel {

ExcelFraction ExcelFraction::fromNumeric(const core::Numeric& value)
{
    ExcelFraction f;
    // For 2.75 the whole is 2, the precision of 2 gives the denominator 100, and the numerator is
    // 0.75 * 100 = 75. The fraction is not reduced.
    f.whole = value.floor();
    f.denominator = core::Numeric::pow10(value.lengthAndPrecision().precision);
    f.numerator = ((value - f.whole) * f.denominator).floor();
    return f;
}

ExcelFraction approximateFraction(const ExcelFraction& f, int maxDigits)
{
    const double x = f.toDouble();
    const core::Numeric limit = core::Numeric::pow10(std::clamp(maxDigits, 0, kMaxFractionDenominatorDigits));
    // Starts with 0/1 and 1/1 around the value and replaces one of them by their mediant until the
    // next denominator would reach the limit. For 0.3 with one digit the mediants are 1/2, 1/3,
    // 1/4 and 2/7; 3/10 is too long, and 2/7 is nearer than 1/3. A mediant equal to the value
    // becomes the lower bound and ends the loop.
    ExcelFraction lower{f.whole, core::Numeric(), core::Numeric(1)};
    ExcelFraction upper{f.whole, core::Numeric(1), core::Numeric(1)};
    while (lower.denominator < limit && upper.denominator < limit && lower.toDouble() < x && x < upper.toDouble()) {
        ExcelFraction mediant{f.whole, lower.numerator + upper.numerator, lower.denominator + upper.denominator};
        if (!(mediant.denominator < limit)) break;
        (mediant.toDouble() > x ? upper : lower) = std::move(mediant);
    }
    ExcelFraction result = x - lower.toDouble() >= upper.toDouble() - x ? upper : lower;
    // 0.97 with one digit ends between 8/9 and 1/1 and takes the latter, which is carried into the
    // whole so that no "1/1" is shown.
    if (result.numerator == result.denominator) {
        result.whole += core::Numeric(1);
        result.numerator = core::Numeric();
    }
    return result;
}

void roundToDecimals(std::u16string& text, int decimals)
{
    text = core::Numeric::fromString(text).round(decimals).toString();
    const size_t places = decimalPlaces(text);
    // Zeros are added just where the rounded number came out shorter: "1.5" with 3 decimals
    // becomes "1.500". With 0 decimals the text returns here without a point.
    if (places >= static_cast<size_t>(decimals)) return;
    if (text.find(u'.') == std::u16string::npos) text += u'.';
    text.append(static_cast<size_t>(decimals) - places, u'0');
}

int normalizeMantissa(std::u16string& text)
{
    core::Numeric x;
    // Zero has to leave here, since multiplying it by ten would keep the second loop below running
    // for ever; a negative number would do the same, which is why the minus is removed beforehand.
    if (!core::Numeric::parse(text, x) || x.isZero()) {
        text = u"0";
        return 0;
    }
    const core::Numeric ten(10), one(1);
    // Counts the steps of ten to a value from 1 up to, but not including, 10: 0.0045 is multiplied
    // three times and gives 4.5 with exponent -3.
    int exponent = 0;
    while (x >= ten) x /= ten, ++exponent;
    while (x < one) x *= ten, --exponent;
    text = x.toString();
    return exponent;
}

}  // namespace excel

}  // namespace tabra
