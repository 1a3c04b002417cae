#include "model/excel/ExcelCompiledFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/DateFormat.h"
#include "core/Exception.h"
#include "core/NumericFormat.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/excel/ExcelFormatCodeParser.h"
#include "model/excel/ExcelFormatKeys.h"
#include "model/excel/ExcelLocales.h"
#include "model/interface/RecordDocument.h"

namespace tabra::excel {

namespace {

using Kind = ExcelFormatTokenKind;

// The characters a date or time section shows as they stand.
constexpr std::u16string_view kSeparatorChars = u",.:; /-+()";
constexpr std::u16string_view kOutOfRange = u"######";
constexpr size_t kNoToken = SIZE_MAX;

size_t decimalPlaces(std::u16string_view text)
{
    const size_t point = text.find(u'.');
    return point == std::u16string_view::npos ? 0 : text.size() - point - 1;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The decimal digits of the integer, a minus before a negative one.
void appendInteger(std::u16string& out, int64_t value)
{
    char16_t digits[20];
    size_t n = 0;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits[n++] = static_cast<char16_t>(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) out += u'-';
    while (n > 0) out += digits[--n];
}

// At least two digits.
void appendTwoDigits(std::u16string& out, int64_t value)
{
    if (value >= 0 && value < 10) out += u'0';
    appendInteger(out, value);
}

// The number of decimal digits of a non-negative integer (0 for 0).
int digitCount(const core::Numeric& n) { return n.isZero() ? 0 : n.lengthAndPrecision().length; }

// The date by an ICU date pattern in the locale: month and weekday names, the long forms.
std::u16string dateText(const core::Date& date, std::u16string_view icuPattern, std::u16string_view locale)
{
    return core::DateFormat(core::utf16_to_utf8(locale)).format(date, icuPattern);
}

// The most digits of a fraction of a second a section shows ("ss.000").
constexpr int kMaxSecondDecimals = 3;

int64_t powerOfTen(int exponent)
{
    int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

size_t firstIndexOf(const ExcelFormatTokens& tokens, char16_t c)
{
    const auto found = std::find_if(tokens.begin(), tokens.end(), [c](const ExcelFormatToken& t) { return t.isCharacter(c); });
    return found == tokens.end() ? kNoToken : static_cast<size_t>(found - tokens.begin());
}

size_t lastIndexOf(const ExcelFormatTokens& tokens, char16_t c)
{
    for (size_t i = tokens.size(); i-- > 0;)
        if (tokens[i].isCharacter(c)) return i;
    return kNoToken;
}

// document is null only for a code without colour tags.
void applyColorTag(RecordDocument* document, const ExcelFormatToken& token, int32_t& colorIndex)
{
    if (const int32_t index = colorTagIndex(*document, token); index >= 0) colorIndex = index;
}

}  // namespace

struct ExcelCompiledFormat::DigitRun {
    bool empty = true;         // no tokens: the run writes nothing
    ExcelFormatTokens tokens;  // the signs the code writes as literals, a "." at decimal
    size_t decimal = 0;
    ExcelSectionStats integral, fractional;  // before the "." and from it on
    bool percent = false;             // the number shows a hundred times its value
    int thousands = 0;                // and divided by 1000 to this power (the scaling commas)
    bool text = false;                // an "@": the digits stay as they are
    std::unique_ptr<DigitRun> mantissa;  // of an exponent form: the run before its "E"
    uint32_t exponentWidth = 0;          // digit placeholders from the "E" on
    size_t exponentPercents = 0;         // the "%" signs from the "E" on, shown after the exponent
};

struct ExcelCompiledFormat::Fraction {
    int placeholders = 0;             // of the denominator, at most kMaxFractionDenominatorDigits
    ExcelFormatTokens colorTags;      // from the "/" on
    bool hasWholePart = false;
    DigitRun whole, numerator;
};

struct ExcelCompiledFormat::DateTime {
    ExcelFormatTokens tokens;
    std::vector<bool> minutes;  // a Month or Minute token that writes minutes
    bool twelveHours = false;
    std::u16string_view locale;        // of the month and weekday names
    std::u16string_view localPattern;  // a long date or time form of the process that shows the date instead
    // Per token: the place of a "0" that shows a digit of the fraction of a second ("ss.00"), -1
    // for none; the seconds are rounded to secondDecimals places.
    std::vector<int> secondDigits;
    int secondDecimals = 0;
};

struct ExcelCompiledFormat::Section {
    enum class Form { General, Number, Fraction, DateTime } form = Form::Number;
    DigitRun digits;
    std::unique_ptr<Fraction> fraction;
    std::unique_ptr<DateTime> dateTime;
};

namespace {

using DigitRun = ExcelCompiledFormat::DigitRun;

// The run of the tokens with its "." at decimal (kNoToken or past the end: one is added at the
// end). An exponent form splits at its first "E".
DigitRun prepareDigits(ExcelFormatTokens tokens, size_t decimal)
{
    DigitRun run;
    if (tokens.empty()) return run;
    run.empty = false;
    for (ExcelFormatToken& token : tokens)
        if (token.isCharacter(u'-') || token.isCharacter(u'+')) token = {Kind::Literal, 0, std::u16string(1, token.character), false};
    if (decimal == kNoToken || decimal >= tokens.size()) {
        tokens.push_back({Kind::Character, u'.', {}, false});
        decimal = tokens.size() - 1;
    }
    run.decimal = decimal;
    run.integral = decimal == 0 ? ExcelSectionStats() : sectionStats(tokens, 0, decimal - 1);
    run.fractional = sectionStats(tokens, decimal, tokens.size() - 1);
    run.percent = run.integral.percent || run.fractional.percent;
    run.text = run.integral.text || run.fractional.text;
    if (!run.text && (run.integral.exponent || run.fractional.exponent)) {
        const size_t exponent = firstIndexOf(tokens, u'E');
        run.exponentWidth = sectionStats(tokens, exponent, tokens.size() - 1).digitCount;
        run.mantissa = std::make_unique<DigitRun>(
            prepareDigits(ExcelFormatTokens(tokens.begin(), tokens.begin() + static_cast<ptrdiff_t>(exponent)), decimal < exponent ? decimal : kNoToken));
        run.mantissa->percent = false;  // the value is multiplied once, before its mantissa is taken
        run.exponentPercents = static_cast<size_t>(std::count_if(tokens.begin() + static_cast<ptrdiff_t>(exponent), tokens.end(),
                                                                 [](const ExcelFormatToken& t) { return t.isCharacter(u'%'); }));
    }
    // A percent sign shows where the code puts it.
    for (ExcelFormatToken& token : tokens)
        if (token.isCharacter(u'%')) token = {Kind::Literal, 0, u"%", false};
    run.tokens = std::move(tokens);
    return run;
}

void writeDigits(const DigitRun& run, std::u16string& text, RecordDocument* document, int32_t& colorIndex);

// The decimal text in scientific form: the mantissa written by its own run, then the exponent.
void writeScientific(const DigitRun& run, std::u16string& text, RecordDocument* document, int32_t& colorIndex)
{
    const int exponent = normalizeMantissa(text);
    writeDigits(*run.mantissa, text, document, colorIndex);
    const std::u16string digits = integerText(std::abs(exponent));
    text += exponent < 0 ? u"E-" : u"E+";
    if (run.exponentWidth > digits.size()) text.append(run.exponentWidth - digits.size(), u'0');
    text += digits;
    text.append(run.exponentPercents, u'%');
}

// Lays the tokens up to the decimal point around the integral digits of text (which has a '.');
// returns where the point now is.
size_t writeIntegralPart(const DigitRun& run, std::u16string& text, RecordDocument* document, int32_t& colorIndex)
{
    const ExcelSectionStats& integral = run.integral;
    size_t p = text.find(u'.');
    size_t q = p;
    int64_t r = static_cast<int64_t>(std::min<size_t>(p, integral.digitCount));
    // Walking from the decimal point to the left, everything is inserted at q and so stands left
    // of what came before; a literal left of every placeholder goes in front of the whole number.
    uint32_t placeholdersRight = 0;
    for (size_t i = run.decimal + 1; i-- > 0;) {
        const ExcelFormatToken& token = run.tokens[i];
        if (token.isDigitPlaceholder()) {
            --r;
            ++placeholdersRight;
            if (q > 0) --q;
            if (r < 0 && !token.isCharacter(u'#')) {
                text.insert(0, 1, token.isCharacter(u'0') ? u'0' : u' ');
                ++p;
            }
        } else if (token.isCharacter(u'(') || token.isCharacter(u')')) {
            text.insert(r > 0 ? q : 0, 1, token.character);
            ++p;
        } else if (token.kind == Kind::Literal) {
            text.insert(placeholdersRight >= integral.digitCount ? 0 : q, token.text);
            p += token.text.size();
        } else if (token.kind == Kind::Color) {
            applyColorTag(document, token, colorIndex);
        }
    }
    return p;
}

// Lays the tokens after the decimal point (at point) along the fractional digits of text.
void writeFractionalPart(const DigitRun& run, std::u16string& text, size_t point)
{
    size_t q = point + 1;
    auto r = static_cast<int64_t>(std::min<size_t>(decimalPlaces(text), run.fractional.digitCount));
    for (size_t i = run.decimal + 1; i < run.tokens.size(); ++i) {
        const ExcelFormatToken& token = run.tokens[i];
        if (token.isDigitPlaceholder()) {
            --r;
            if (r >= 0) ++q;
            else if (!token.isCharacter(u'#')) {
                text += token.isCharacter(u'0') ? u'0' : u' ';
                ++q;
            }
        } else if (token.isCharacter(u'(') || token.isCharacter(u')')) {
            if (r > 0) text.insert(q++, 1, token.character);
            else text += token.character;
        } else if (token.kind == Kind::Literal) {
            text.insert(std::min(q, text.size()), token.text);
            q += token.text.size();
        }
    }
}

// The thread's separators in the written number: groups of three integral digits where the run
// groups, and the decimal separator for the '.' (dropped when nothing follows it).
void placeSeparators(const DigitRun& run, std::u16string& text)
{
    const core::NumericFormat& format = core::Thread::getNumericFormat();
    if (run.integral.grouping || run.fractional.grouping) {
        const size_t point = text.find(u'.');
        int counted = 0;
        for (size_t i = point; i-- > 1;) {
            if (!isDigit(text[i])) continue;
            if (++counted % 3 != 0) continue;
            if (std::any_of(text.begin(), text.begin() + static_cast<ptrdiff_t>(i), isDigit)) text.insert(i, format.getGroupingSeparator());
        }
    }
    const size_t point = text.find(u'.');
    if (point == text.size() - 1) text.erase(point);
    else text.replace(point, 1, format.getDecimalSeparator());
}

// Writes the digits of the non-negative decimal text into the run.
void writeDigits(const DigitRun& run, std::u16string& text, RecordDocument* document, int32_t& colorIndex)
{
    if (run.empty) {
        text.clear();
        return;
    }
    colorIndex = -1;
    if (run.percent && !text.empty()) text = (core::Numeric::fromString(text) * core::Numeric(100)).toString();
    if (run.thousands > 0 && !text.empty()) text = (core::Numeric::fromString(text) * core::Numeric::pow10(-3 * run.thousands)).toString();
    if (run.text) return;
    if (run.mantissa) {
        writeScientific(run, text, document, colorIndex);
        return;
    }
    // A run without digit placeholders shows its literals only.
    if (run.integral.digitCount + run.fractional.digitCount == 0) text.clear();
    else if (decimalPlaces(text) > run.fractional.digitCount) roundToDecimals(text, static_cast<int>(run.fractional.digitCount));
    if (text.find(u'.') == std::u16string::npos) text += u'.';
    const size_t point = writeIntegralPart(run, text, document, colorIndex);
    writeFractionalPart(run, text, point);
    placeSeparators(run, text);
}

std::unique_ptr<ExcelCompiledFormat::Fraction> prepareFraction(const ExcelFormatTokens& tokens)
{
    auto fraction = std::make_unique<ExcelCompiledFormat::Fraction>();
    const auto slash = tokens.begin() + static_cast<ptrdiff_t>(firstIndexOf(tokens, u'/'));
    for (auto it = slash; it != tokens.end(); ++it) {
        if (it->isDigitPlaceholder()) ++fraction->placeholders;
        if (it->kind == Kind::Color) fraction->colorTags.push_back(*it);
    }
    fraction->placeholders = std::min(fraction->placeholders, kMaxFractionDenominatorDigits);
    // The numerator's placeholders follow the last literal before the "/"; without one the value
    // is written as an improper fraction.
    auto numeratorBegin = tokens.begin();
    for (auto it = slash; it != tokens.begin() && it - 1 != tokens.begin(); --it) {
        const auto candidate = it - 1;
        if (candidate->kind == Kind::Character && (candidate - 1)->kind == Kind::Literal) {
            numeratorBegin = candidate;
            fraction->hasWholePart = true;
            break;
        }
    }
    if (fraction->hasWholePart) fraction->whole = prepareDigits(ExcelFormatTokens(tokens.begin(), numeratorBegin), kNoToken);
    fraction->numerator = prepareDigits(ExcelFormatTokens(numeratorBegin, slash), kNoToken);
    return fraction;
}

std::unique_ptr<ExcelCompiledFormat::DateTime> prepareDateTime(ExcelFormatTokens tokens, bool localeForms)
{
    auto dateTime = std::make_unique<ExcelCompiledFormat::DateTime>();
    dateTime->locale = processLocale();
    // The first locale tag names the locale of the names, or a long form of the process's own.
    const auto tag = std::find_if(tokens.begin(), tokens.end(), [](const ExcelFormatToken& t) { return t.kind == Kind::LocaleTag; });
    if (localeForms && tag != tokens.end()) {
        if (tag->character == kLcidLongDate) dateTime->localPattern = processLongDatePattern();
        else if (tag->character == kLcidLongTime) dateTime->localPattern = processLongTimePattern();
        else dateTime->locale = localeForLcid(tag->character);
    }
    dateTime->secondDigits.assign(tokens.size(), -1);
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Second || !tokens[i + 1].isCharacter(u'.')) continue;
        int place = 0;
        for (size_t j = i + 2; j < tokens.size() && tokens[j].isCharacter(u'0') && place < kMaxSecondDecimals; ++j)
            dateTime->secondDigits[j] = place++;
        dateTime->secondDecimals = std::max(dateTime->secondDecimals, place);
    }
    dateTime->twelveHours = std::any_of(tokens.begin(), tokens.end(), [](const ExcelFormatToken& t) { return t.kind == Kind::AmPm; });
    dateTime->minutes.resize(tokens.size());
    for (size_t i = 0; i < tokens.size(); ++i)
        dateTime->minutes[i] = (tokens[i].kind == Kind::Month || tokens[i].kind == Kind::Minute) && tokens[i].text.size() <= 2 &&
                               isMinuteToken(tokens, i);
    dateTime->tokens = std::move(tokens);
    return dateTime;
}

ExcelCompiledFormat::Section prepareSection(ExcelFormatTokens tokens, bool localeForms)
{
    using Form = ExcelCompiledFormat::Section::Form;
    ExcelCompiledFormat::Section section;
    for (const ExcelFormatToken& token : tokens) {
        if (token.kind == Kind::General) {
            section.form = Form::General;
            return section;
        }
        if (token.isCharacter(u'/')) {
            section.form = Form::Fraction;
            section.fraction = prepareFraction(tokens);
            return section;
        }
        if (token.isDateOrTime()) {
            section.form = Form::DateTime;
            section.dateTime = prepareDateTime(std::move(tokens), localeForms);
            return section;
        }
    }
    const size_t decimal = lastIndexOf(tokens, u'.');
    const int thousands = thousandsScale(tokens);
    section.digits = prepareDigits(std::move(tokens), decimal);
    section.digits.thousands = thousands;
    return section;
}

// The General form: ten significant digits, nine decimals below 1, fifteen digits of a whole.
std::u16string generalText(const core::Numeric& value)
{
    const core::NumericDigits digits = value.lengthAndPrecision();
    constexpr int kSmallFractionDigits = 9, kSignificantDigits = 10, kWholeDigits = 15;
    int places = 0;
    if (value.abs() < core::Numeric(1)) places = std::min(digits.length, kSmallFractionDigits);
    else if (digits.precision != 0) places = digits.precision - digits.length + kSignificantDigits;
    else places = kWholeDigits - digits.length;
    std::u16string text = value.round(places).toString();
    if (const size_t point = text.find(u'.'); point != std::u16string::npos)
        text.replace(point, 1, core::Thread::getNumericFormat().getDecimalSeparator());
    return text;
}

std::u16string fractionText(const ExcelCompiledFormat::Fraction& fraction, const core::Numeric& value, RecordDocument* document,
                            int32_t& colorIndex)
{
    // The magnitude is written as a fraction; a negative value shows a minus in front of it.
    const bool negative = value.sign() < 0;
    ExcelFraction f = ExcelFraction::fromNumeric(value.abs());
    for (const ExcelFormatToken& tag : fraction.colorTags) applyColorTag(document, tag, colorIndex);
    if (fraction.placeholders < digitCount(f.denominator)) f = approximateFraction(f, fraction.placeholders);
    if (!fraction.hasWholePart) {
        f.numerator += f.whole * f.denominator;
        f.whole = core::Numeric();
    }
    // The parts' colour tags reach the pool but not the cell.
    auto part = [&document](const core::Numeric& number, bool empty, const DigitRun& run) {
        std::u16string text = empty ? std::u16string() : number.toString();
        int32_t partColor = -1;
        writeDigits(run, text, document, partColor);
        return text;
    };
    std::u16string whole;
    if (fraction.hasWholePart) whole = part(f.whole, f.whole.isZero() && !f.numerator.isZero(), fraction.whole);
    const std::u16string numerator = part(f.numerator, false, fraction.numerator);
    std::u16string text = (negative ? u"-" : u"") + whole + (fraction.hasWholePart ? u" " : u"");
    if (f.numerator.isZero()) text.append(numerator.size() + 2, u' ');
    else text += numerator + u"/" + f.denominator.toString();
    return text;
}

}  // namespace

ExcelCompiledFormat::ExcelCompiledFormat(std::u16string_view code, int32_t compatibilityVersion)
    : localeForms_(compatibilityVersion >= ExcelFormatCodeParser::kLocaleFormsVersion)
{
    ExcelFormatCodeParser parser(std::u16string(), compatibilityVersion);
    parser.parse(code);
    timeUnitLevel_ = parser.timeUnitLevel();
    for (ExcelFormatTokens& tokens : parser.splitSections()) {
        colorTags_ = colorTags_ || std::any_of(tokens.begin(), tokens.end(), [](const ExcelFormatToken& token) { return token.kind == Kind::Color; });
        sections_.push_back(prepareSection(std::move(tokens), localeForms_));
    }
}

ExcelCompiledFormat::ExcelCompiledFormat(ExcelCompiledFormat&&) noexcept = default;
ExcelCompiledFormat& ExcelCompiledFormat::operator=(ExcelCompiledFormat&&) noexcept = default;
ExcelCompiledFormat::~ExcelCompiledFormat() = default;

ExcelShownText ExcelCompiledFormat::shownText(RecordDocument& document, const core::Numeric& value, ExcelDateSystem dateSystem) const
{
    return shown(&document, value, dateSystem);
}

ExcelShownText ExcelCompiledFormat::shownText(const core::Numeric& value, ExcelDateSystem dateSystem) const
{
    if (colorTags_) throw core::IllegalArgumentException(u"document", u"tabra", u"ExcelCompiledFormat", u"a code with colour tags needs the document");
    return shown(nullptr, value, dateSystem);
}

ExcelShownText ExcelCompiledFormat::shown(RecordDocument* document, const core::Numeric& value, ExcelDateSystem dateSystem) const
{
    if (sections_.empty()) return {value.toString(), -1};
    // The section of the sign: the second for a negative value, the third for zero, when there
    // are that many.
    const int sign = value.sign();
    const bool ownNegativeSection = sign < 0 && sections_.size() >= 2;
    const Section& section = ownNegativeSection ? sections_[1] : sign == 0 && sections_.size() >= 3 ? sections_[2] : sections_[0];
    ExcelShownText shown;
    try {
        switch (section.form) {
        case Section::Form::General: shown.text = generalText(value); break;
        case Section::Form::Fraction: shown.text = fractionText(*section.fraction, value, document, shown.colorIndex); break;
        case Section::Form::DateTime: shown.text = dateTimeText(*section.dateTime, value, document, dateSystem, shown.colorIndex); break;
        case Section::Form::Number:
            shown.text = value.abs().toString();
            writeDigits(section.digits, shown.text, document, shown.colorIndex);
            // A negative section of its own shows the sign as it writes it.
            if (sign < 0 && !ownNegativeSection && (shown.text.empty() || shown.text.front() != u'-')) shown.text.insert(0, 1, u'-');
            break;
        }
    } catch (const core::Exception&) {
        shown.text = kOutOfRange;  // a number beyond the decimal range (a percent of the largest ones)
    }
    return shown;
}

std::u16string ExcelCompiledFormat::dateTimeText(const DateTime& section, const core::Numeric& serial, RecordDocument* document,
                                                 ExcelDateSystem dateSystem, int32_t& colorIndex) const
{
    if (serial.sign() < 0) return std::u16string(kOutOfRange);
    // The time is rounded to what the section shows of it: whole seconds, or the places of their
    // fraction. Elapsed units count from the serial itself.
    const int64_t perSecond = powerOfTen(section.secondDecimals);
    const double units = std::round(serial.toDouble() * 86400.0 * static_cast<double>(perSecond));
    if (!(units < 9e18)) return std::u16string(kOutOfRange);
    const int64_t elapsedSeconds = static_cast<int64_t>(units) / perSecond;
    const int64_t secondFraction = static_cast<int64_t>(units) % perSecond;
    core::Date date;
    try {
        date = section.secondDecimals == 0 ? serialToDate(serial, dateSystem)
                                           : serialToDate(core::Numeric(elapsedSeconds) / core::Numeric(86400), dateSystem);
    } catch (const core::Exception&) {
        return std::u16string(kOutOfRange);
    }
    if (!section.localPattern.empty()) return dateText(date, section.localPattern, processLocale());
    const int hour = date.getHour();
    const bool afternoon = hour >= 12;
    const int shownHour = !section.twelveHours ? hour : hour % 12 == 0 ? 12 : hour % 12;
    const core::NumericFormat& format = core::Thread::getNumericFormat();
    bool elapsedHours = false, elapsedMinutes = false, elapsedSecondsShown = false;
    std::u16string out;
    const ExcelFormatTokens& tokens = section.tokens;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const ExcelFormatToken& token = tokens[i];
        const size_t n = token.text.size();
        switch (token.kind) {
        case Kind::Color: applyColorTag(document, token, colorIndex); break;
        case Kind::Year:
            if (n == 2) appendTwoDigits(out, date.getYear() % 100);
            else appendInteger(out, n == 1 ? date.getYear() % 1000 : date.getYear());
            break;
        case Kind::Month:
        case Kind::Minute:
            if (section.minutes[i]) {
                elapsedMinutes = elapsedMinutes || (token.elapsed && timeUnitLevel_ < 3);
                appendTwoDigits(out, elapsedMinutes ? elapsedSeconds / 60 : date.getMinute());
            } else if (n == 1) appendInteger(out, date.getMonth());
            else if (n == 2) appendTwoDigits(out, date.getMonth());
            else out += dateText(date, n == 3 || (n == 5 && localeForms_) ? u"MMM" : u"LLLL", section.locale);
            break;
        case Kind::Day:
            if (n == 1) appendInteger(out, date.getMonthDay());
            else if (n == 2) appendTwoDigits(out, date.getMonthDay());
            else if (n == 3) out += dateText(date, u"EEE", section.locale);
            else if (n == 4) out += dateText(date, u"EEEE", section.locale);
            break;
        case Kind::Hour: {
            elapsedHours = elapsedHours || token.elapsed;
            const int64_t hours = elapsedHours ? elapsedSeconds / 3600 : shownHour;
            if (n >= 2) appendTwoDigits(out, hours);
            else appendInteger(out, hours);
            break;
        }
        case Kind::Second:
            elapsedSecondsShown = elapsedSecondsShown || token.elapsed;
            appendTwoDigits(out, elapsedSecondsShown ? elapsedSeconds : date.getSecond());
            break;
        case Kind::AmPm: out += afternoon ? u"PM" : u"AM"; break;
        case Kind::Literal: out += token.text; break;
        case Kind::Character:
            if (const int place = section.secondDigits[i]; place >= 0)
                out += static_cast<char16_t>(u'0' + secondFraction / powerOfTen(section.secondDecimals - 1 - place) % 10);
            else if (localeForms_ && token.character == u'/') out += localeDateSeparator();
            else if (localeForms_ && token.character == u'.') out += format.getDecimalSeparator();
            else if (kSeparatorChars.find(token.character) != std::u16string_view::npos || token.character == u'0') out += token.character;
            break;
        default: break;
        }
    }
    return out;
}

}  // namespace tabra::excel
