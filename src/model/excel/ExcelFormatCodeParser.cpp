/*
 * Splits a number-format code into tokens, picks the section that fits the sign of the value, and
 * writes it as "key=value;" items or, for a text, as the finished string. The token list is the
 * state these steps share: parse fills it from the whole code, and the translate methods and
 * applyColors replace it with the chosen section. So parse has to come first, and a second
 * translation would see one section instead of the code. In number and fraction sections the
 * value's text loses its minus on the way. The helpers in the excel namespace work on a token list
 * handed to them and keep no state.
 */
#include "model/excel/ExcelFormatCodeParser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Color.h"
#include "core/Exception.h"
#include "core/FormatTerms.h"
#include "core/Numeric.h"
#include "core/NumericFormat.h"
#include "core/Settings.h"
#include "model/excel/ExcelFormatKeys.h"
#include "model/excel/ExcelLocales.h"
#include "model/interface/RecordDocument.h"

namespace tabra {

namespace {

using Kind = ExcelFormatTokenKind;

// The special characters of a code, the date and time letters among them.
constexpr std::u16string_view kSpecialChars = u"E+-/*#0?\\[]()_,.;%@dmysmh";
// Matched as a whole, capitals included. Its "/" is a special character, and taken alone it would
// become a separate token of the kind that marks a fraction.
constexpr std::u16string_view kAmPm = u"AM/PM";

struct ColorTag {
    std::u16string_view name;
    uint32_t rgb;  // red in the low byte
};
constexpr std::array<ColorTag, 7> kColorTags{{{u"Red", 0x0000FF},
                                              {u"Green", 0x00FF00},
                                              {u"Blue", 0xFF0000},
                                              {u"Yellow", 0x00FFFF},
                                              {u"Black", 0x000000},
                                              {u"White", 0xFFFFFF},
                                              {u"Cyan", 0xFFFF00}}};

// The pointer goes into a constant table, so it stays valid however long the caller keeps it. A
// null result tells parseBracket that the bracket holds no colour.
const ColorTag* findColorTag(std::u16string_view name)
{
    for (const ColorTag& tag : kColorTags)
        if (tag.name == name) return &tag;
    return nullptr;
}

// parse sends a character outside the set to parseText, and parseText ends a plain run at the
// first character inside it, so both have to use this same test.
bool isSpecial(char16_t c) { return kSpecialChars.find(c) != std::u16string_view::npos; }

using excel::integerText;
std::u16string key(const core::Term& term) { return excel::formatKey(term); }

// Folds the ASCII capitals only, with no locale involved, and needs the same length: "GENERAL"
// matches, while "General" with a trailing space does not.
bool isGeneral(std::u16string_view code)
{
    constexpr std::u16string_view kGeneral = u"general";
    if (code.size() != kGeneral.size()) return false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char16_t c = code[i] >= u'A' && code[i] <= u'Z' ? char16_t(code[i] - u'A' + u'a') : code[i];
        if (c != kGeneral[i]) return false;
    }
    return true;
}

// The locale identifier of a "[$...-407]" tag: the hexadecimal digits after the first "-", low 16 bits.
char16_t localeIdentifier(std::u16string_view content)
{
    const size_t dash = content.find(u'-');
    if (dash == std::u16string_view::npos) return 0;
    // Each digit shifts the value by four bits within 16 bits, so the last four digits remain:
    // "$-407" gives 0x0407, and "$-10407" gives 0x0407 as well. The first other character ends the
    // number, and a tag without a dash or without digits gives 0.
    uint16_t id = 0;
    for (size_t i = dash + 1; i < content.size(); ++i) {
        const char16_t c = content[i];
        int digit = -1;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        if (digit < 0) break;
        id = static_cast<uint16_t>(id << 4 | digit);
    }
    return static_cast<char16_t>(id);
}

// The run of date and time letters of a token: its text (the bracket's content for elapsed units).
size_t runLength(const ExcelFormatToken& token) { return token.text.size(); }

// A pattern text for the platform's date patterns: runs holding letters, quotes or the item
// separator ";" of format strings are quoted.
std::u16string quotedPatternText(std::u16string_view text)
{
    // Spaces, digits and plain punctuation mean themselves in a pattern and pass unchanged. A text
    // such as "o'clock" would be read as pattern letters, so it becomes 'o''clock'.
    const bool needsQuotes = std::any_of(text.begin(), text.end(), [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'\'' || c == u';';
    });
    if (!needsQuotes) return std::u16string(text);
    std::u16string quoted = u"'";
    for (char16_t c : text) {
        if (c == u'\'') quoted += u'\'';
        quoted += c;
    }
    return quoted + u'\'';
}

// The value of a format-string item in single quotes, a quote doubled.
std::u16string quotedValue(std::u16string_view value)
{
    // Quotes without a test, unlike quotedPatternText, so that a ";" inside the value cannot end
    // the item early. A date pattern that already holds quotes gets a second layer here: 'at'
    // inside it becomes ''at''.
    std::u16string quoted = u"'";
    for (char16_t c : value) {
        if (c == u'\'') quoted += u'\'';
        quoted += c;
    }
    return quoted + u'\'';
}

// The pattern letter of each unit; the date translation repeats it as often as the run in the code
// is long.
struct DateLetters {
    std::u16string_view year, month, day, hour12, hour24, minute, second, amPm;
};
constexpr DateLetters kEnglishLetters{u"y", u"M", u"d", u"h", u"H", u"m", u"s", u"a"};
// Both hour forms share one letter here, and the empty amPm adds nothing to the pattern.
constexpr DateLetters kRussianLetters{u"г", u"М", u"д", u"ч", u"ч", u"м", u"с", u""};

// The setting is read on each call, so a change of language applies from the next translation on.
const DateLetters& dateLetters() { return core::settings().language() == core::kLanguageRussian ? kRussianLetters : kEnglishLetters; }

void repeat(std::u16string& out, std::u16string_view letter, size_t count)
{
    for (size_t i = 0; i < count; ++i) out += letter;
}

}  // namespace

ExcelFormatCodeParser::ExcelFormatCodeParser(std::u16string valueText, int32_t compatibilityVersion)
    : text_(std::move(valueText)), compatibilityVersion_(compatibilityVersion)
{
}

void ExcelFormatCodeParser::parse(std::u16string_view code)
{
    tokens_.clear();
    if (isGeneral(code)) {
        // The whole code becomes one token without a text. The number translation answers it with
        // the value's own digits instead of counting placeholders.
        tokens_.push_back({Kind::General, 0, {}, false});
        return;
    }
    const size_t n = code.size();
    size_t i = 0;
    while (i < n) {
        const char16_t c = code[i];
        if (!isSpecial(c)) {
            i = parseText(code, i);
            continue;
        }
        switch (c) {
        case u'\\':
            // The character after a backslash is shown as it stands, even a special one. A
            // backslash at the very end has nothing to show, and i then moves past n, which ends
            // the loop.
            if (i + 1 < n) addLiteral(code.substr(i + 1, 1));
            i += 2;
            break;
        case u'[':
            i = parseBracket(code, i);
            break;
        case u'_':
            // In Excel "_" leaves a gap as wide as the character after it. One blank stands for
            // the gap and that character is skipped, so "_)" adds a single space and no bracket.
            addLiteral(u" ");
            i += 2;
            break;
        case u'd':
        case u'y':
        case u'h':
        case u's':
        case u'm':
            i = parseDateRun(code, i);
            break;
        default:
            tokens_.push_back({Kind::Character, c, {}, false});
            ++i;
            break;
        }
    }
}

void ExcelFormatCodeParser::addLiteral(std::u16string_view text)
{
    tokens_.push_back({Kind::Literal, 0, std::u16string(text), false});
}

// The level rises and does not fall, so the order of the units in the code makes no difference:
// "h:mm:ss" reaches 3 at the hour and stays there.
void ExcelFormatCodeParser::raiseTimeUnit(uint64_t level) { timeUnitLevel_ = std::max(timeUnitLevel_, level); }

size_t ExcelFormatCodeParser::parseText(std::u16string_view code, size_t i)
{
    const size_t n = code.size();
    auto startsAmPm = [code](size_t at) { return code.substr(at, kAmPm.size()) == kAmPm; };
    if (code[i] == u'"') {
        // Inside quotes no character is special, so the text runs to the next quote. Without a
        // closing quote it takes the rest of the code, and the returned n ends the tokenizing.
        const size_t close = code.find(u'"', i + 1);
        addLiteral(code.substr(i + 1, close == std::u16string_view::npos ? std::u16string_view::npos : close - i - 1));
        return close == std::u16string_view::npos ? n : close + 1;
    }
    if (startsAmPm(i)) {
        tokens_.push_back({Kind::AmPm, 0, std::u16string(kAmPm), false});
        return i + kAmPm.size();
    }
    // The first character is taken without a test, so the call advances by at least one and parse
    // cannot stand still. The run then stops before a special character, a quote or an "AM/PM".
    size_t end = i + 1;
    while (end < n && !isSpecial(code[end]) && code[end] != u'"' && !startsAmPm(end)) ++end;
    addLiteral(code.substr(i, end - i));
    return end;
}

size_t ExcelFormatCodeParser::parseBracket(std::u16string_view code, size_t i)
{
    // Without a closing "]" the rest of the code counts as the content and parsing ends after it.
    const size_t close = code.find(u']', i + 1);
    const std::u16string_view content = code.substr(i + 1, close == std::u16string_view::npos ? std::u16string_view::npos : close - i - 1);
    const size_t next = close == std::u16string_view::npos ? code.size() : close + 1;
    if (!content.empty() && content.front() == u'$') {
        // The tag token carries just the identifier. For "[$€-407]" that is 0x0407, and the "€"
        // follows as a literal of its own; "[$-407]" adds no literal, because nothing stands
        // between "$" and "-".
        tokens_.push_back({Kind::LocaleTag, localeIdentifier(content), {}, false});
        // The currency text of the tag ("[$€-407]", "[$USD]") is shown where it stands.
        if (const std::u16string_view currency = content.substr(1, content.find(u'-') - 1); !currency.empty()) addLiteral(currency);
    } else if (content.empty() || findColorTag(content)) {
        // Colours are tested before the time letters because "[White]" contains an "h" and would
        // otherwise become an elapsed hour. Empty brackets also land here, as a colour token
        // without a name, for which colorTagIndex gives -1.
        tokens_.push_back({Kind::Color, 0, std::u16string(content), false});
    } else if (content.find(u'h') != std::u16string_view::npos) {
        // An elapsed unit. The text is the content without its brackets, so "[hh]" has the same
        // run length as "hh", and the true at the end is what tells the two apart.
        tokens_.push_back({Kind::Hour, 0, std::u16string(content), true});
        raiseTimeUnit(3);
    } else if (content.find(u'm') != std::u16string_view::npos) {
        tokens_.push_back({Kind::Minute, 0, std::u16string(content), true});
        raiseTimeUnit(2);
    } else if (content.find(u's') != std::u16string_view::npos) {
        tokens_.push_back({Kind::Second, 0, std::u16string(content), true});
        raiseTimeUnit(1);
    }
    // A content that fits no branch, such as "[>100]", has added no token and is passed over
    // together with its brackets.
    return next;
}

size_t ExcelFormatCodeParser::parseDateRun(std::u16string_view code, size_t i)
{
    const char16_t c = code[i];
    size_t end = i + 1;
    while (end < code.size() && code[end] == c) ++end;
    std::u16string run(code.substr(i, end - i));
    // An "m" run counts as a month unless an hour or a second came before it: in "h:mm" it becomes
    // a minute at once. In "mm:ss" the first run stays Month here, because the second is not yet
    // read; isMinuteToken settles that later from the tokens on both sides.
    Kind kind = Kind::Month;
    if (c == u'd') kind = Kind::Day;
    else if (c == u'y') kind = Kind::Year;
    else if (c == u'h') kind = Kind::Hour, raiseTimeUnit(3);
    else if (c == u's') kind = Kind::Second, raiseTimeUnit(1);
    else if (followsTimeOfDay()) kind = Kind::Minute, raiseTimeUnit(2);
    tokens_.push_back({kind, 0, std::move(run), false});
    return end;
}

bool ExcelFormatCodeParser::followsTimeOfDay() const
{
    // Walks back to the nearest day, year, hour or second and lets that one decide; separators and
    // literals in between are ignored.
    for (auto it = tokens_.rbegin(); it != tokens_.rend(); ++it) {
        if (it->kind == Kind::Day || it->kind == Kind::Year) return false;
        if (it->kind == Kind::Hour || it->kind == Kind::Second) return true;
    }
    return false;
}

std::vector<ExcelFormatTokens> ExcelFormatCodeParser::splitSections() const
{
    std::vector<ExcelFormatTokens> sections;
    ExcelFormatTokens current;
    // Tells whether the last section has received a token. ";;0" gives two empty sections and one
    // with the "0", while "0;" gives one section. Empty sections in the middle have to keep their
    // place, since sectionOfSign and applyColors choose by position.
    bool open = false;
    for (const ExcelFormatToken& token : tokens_) {
        if (token.isCharacter(u';')) {
            sections.push_back(std::move(current));
            current.clear();
            open = false;
        } else {
            current.push_back(token);
            open = true;
        }
    }
    if (open) sections.push_back(std::move(current));
    return sections;
}

int ExcelFormatCodeParser::sectionForValue() const
{
    // Reads the value's text as it stands at the moment. Callers that remove the minus have to ask
    // first, because "-5" answers 1 and the remaining "5" would answer 0.
    core::Numeric value;
    if (!core::Numeric::parse(text_, value)) return 0;
    return value.sign() > 0 ? 0 : value.sign() < 0 ? 1 : 2;
}

ExcelSectionStats ExcelFormatCodeParser::sectionStats(size_t first, size_t last) const { return excel::sectionStats(tokens_, first, last); }

void ExcelFormatCodeParser::applyColorTag(const ExcelFormatToken& token, RecordDocument& document)
{
    // An index of -1 is not stored, so a token that is no colour leaves the earlier colour in
    // place, and a later colour tag replaces an earlier one.
    if (const int32_t index = excel::colorTagIndex(document, token); index >= 0) colorIndex_ = index;
}

const ExcelFormatTokens* ExcelFormatCodeParser::sectionOfSign(const std::vector<ExcelFormatTokens>& sections, int sign) const
{
    // A missing section falls back to the first, so a code with one section serves all signs and a
    // zero needs three sections to get its own. The result points into the caller's vector, which
    // has to outlive it; null means that the code has no section.
    if (sections.empty()) return nullptr;
    if (sign == 1 && sections.size() >= 2) return &sections[1];
    if (sign == 2 && sections.size() >= 3) return &sections[2];
    return &sections[0];
}

bool ExcelFormatCodeParser::translateNumberSections(RecordDocument& document)
{
    std::u16string out;
    bool number = true;
    // The first "/" or date or time token of the whole code decides, not one of the chosen
    // section. In "d/m/yy" the day stands before the slash, so the code is a date; in "# ?/?" the
    // slash is met first and makes it a fraction.
    const auto decisive = std::find_if(tokens_.begin(), tokens_.end(),
                                       [](const ExcelFormatToken& t) { return t.isCharacter(u'/') || t.isDateOrTime(); });
    if (decisive == tokens_.end()) translatePlainSection(out, document);
    else if (decisive->isCharacter(u'/')) translateFractionSection(out, document);
    else {
        translateDateToFormatString(out, document);
        number = false;
    }
    formatString_ = std::move(out);
    return number;
}

void ExcelFormatCodeParser::translatePlainSection(std::u16string& out, RecordDocument& document)
{
    const std::vector<ExcelFormatTokens> sections = splitSections();
    const int sign = sectionForValue();
    // The minus goes after the sign has been read and before the digits are counted:
    // numberSectionToFormatString takes the number of characters before the point as integer
    // digits, and "-12" would count as three.
    if (sign == 1) {
        text_.erase(0, 1);
        if (!text_.empty() && text_.front() == u'-') text_.erase(0, 1);
    }
    const ExcelFormatTokens* section = sectionOfSign(sections, sign);
    tokens_ = section ? *section : ExcelFormatTokens();
    numberSectionToFormatString(out, document);
}

void ExcelFormatCodeParser::writeValueDigits(std::u16string& out) const
{
    core::Numeric value;
    if (!core::Numeric::parse(text_, value)) value = core::Numeric();
    constexpr int kMaxFractionDigits = 11;
    core::NumericDigits digits = value.lengthAndPrecision();
    // Rounding can change both the length and the precision, so the two are taken again from the
    // rounded value.
    if (digits.precision > kMaxFractionDigits) digits = value.round(kMaxFractionDigits).lengthAndPrecision();
    // With equal counts no place is left before the point. One more digit supplies it: length 2
    // and precision 2 become length 3, and the zero mask reads "0.00" instead of ".00".
    if (digits.length == digits.precision) ++digits.length;
    const core::NumericFormat& format = core::Thread::getNumericFormat();
    out += key(core::kNumDecSeparator) + u"=" + quotedValue(format.getDecimalSeparator()) + u";";
    out += key(core::kNumDigits) + u"=" + integerText(digits.length) + u";";
    out += key(core::kNumFractDigits) + u"=" + integerText(digits.precision) + u";";
    out += key(core::kNumGrouping) + u"=0;";  // the platform groups digits unless told not to
    excel::zeroMask(out, digits.length, digits.precision, false);
}

void ExcelFormatCodeParser::numberSectionToFormatString(std::u16string& out, RecordDocument& document)
{
    constexpr size_t kUnset = SIZE_MAX;
    const core::NumericFormat& format = core::Thread::getNumericFormat();
    // Worked out for the whole section before the loop, because the role of a comma depends on the
    // tokens after it as well as on the one before.
    const std::vector<bool> scaling = excel::scalingCommas(tokens_);
    const int scale = static_cast<int>(std::count(scaling.begin(), scaling.end(), true));
    const bool percent = std::any_of(tokens_.begin(), tokens_.end(), [](const ExcelFormatToken& t) { return t.isCharacter(u'%'); });
    // The shift of the shown number: two places up for a percent, three down for every scaling
    // comma; one item at the first token that asks for it.
    const int shift = 3 * scale - (percent ? 2 : 0);
    // The shift is 3 for "0,", -2 for "0%" and 1 for "0,%". In the last code both tokens ask for
    // the item, and this flag keeps it from being written twice.
    bool shiftWritten = false;
    auto writeShift = [&] {
        if (shiftWritten) return;
        out += key(core::kNumShift) + u"=" + integerText(shift) + u";";
        shiftWritten = true;
    };
    std::vector<bool> integerZeros, fractionZeros;  // per placeholder: whether it shows a zero where the value has no digit
    size_t decimal = kUnset, exponent = kUnset;
    bool grouping = false;
    for (size_t i = 0; i < tokens_.size(); ++i) {
        const ExcelFormatToken& token = tokens_[i];
        if (token.kind == Kind::General) {
            writeValueDigits(out);
            return;
        }
        if (token.kind == Kind::Color) applyColorTag(token, document);
        else if (token.isCharacter(u'.')) {
            // The first point separates the two placeholder lists; a further point changes
            // nothing.
            if (decimal == kUnset) {
                out += key(core::kNumDecSeparator) + u"=" + quotedValue(format.getDecimalSeparator()) + u";";
                decimal = i;
            }
        } else if (token.isCharacter(u',')) {
            if (scaling[i]) writeShift();
            else {
                out += key(core::kNumGroupSeparator) + u"=" + quotedValue(format.getGroupingSeparator()) + u";";
                out += key(core::kNumGrouping) + u"=3,0;";
                grouping = true;
            }
        } else if (token.isDigitPlaceholder()) {
            if (exponent == kUnset) {
                // Before the point "?" counts like "0" as a place that is filled, and after the
                // point just "0" does. Placeholders behind an "E" are left out of both lists.
                if (decimal == kUnset) integerZeros.push_back(!token.isCharacter(u'#'));
                else fractionZeros.push_back(token.isCharacter(u'0'));
            }
        } else if (token.isCharacter(u'E')) {
            if (exponent == kUnset) exponent = i;
        } else if (token.isCharacter(u'%')) {
            writeShift();
        }
    }
    // The digits of the number as shown, after its shift.
    std::u16string shown = text_;
    // The item's sign is turned round for the power of ten: a shift of -2 multiplies by 100. A
    // value of 0.256 is therefore counted as 25.6, with two integer digits, and the lengths below
    // fit the number that is shown.
    if (shift != 0) {
        core::Numeric value;
        if (core::Numeric::parse(text_, value)) {
            try {
                shown = (value * core::Numeric::pow10(-shift)).toString();
            } catch (const core::Exception&) {
                // beyond the decimal range: the digits of the value as it stands
            }
        }
    }
    const size_t point = shown.find(u'.');
    const int64_t valueIntegers = static_cast<int64_t>(point == std::u16string::npos ? shown.size() : point);
    const int64_t valueFractions = point == std::u16string::npos ? 0 : static_cast<int64_t>(shown.size() - point - 1);
    const int64_t integerPlaces = static_cast<int64_t>(integerZeros.size());
    const int64_t fractionPlaces = static_cast<int64_t>(fractionZeros.size());
    int64_t integers = valueIntegers;
    // The value's digits fill the placeholders from the right, so the ones left over are at the
    // front of the list. With "0000" and 12 the first two are zeros and the count becomes 4; with
    // "#,##0" and 12 the first two are "#" and it stays 2.
    if (valueIntegers < integerPlaces) {
        // The leading placeholders that the value's digits leave over show their zeros.
        integers += std::count(integerZeros.begin(), integerZeros.begin() + (integerPlaces - valueIntegers), true);
        out += key(core::kNumLeadingZeroes) + u"=;";
    }
    int64_t fractions = fractionPlaces;
    // Here the value fills the placeholders from the left, and the zeros behind its last digit are
    // added. For 1.5, "0.00" gives 1 + 1 = 2 places and "0.0#" gives 1 + 0 = 1.
    if (valueFractions < fractionPlaces) fractions = valueFractions + std::count(fractionZeros.begin() + valueFractions, fractionZeros.end(), true);
    if (!grouping) out += key(core::kNumGrouping) + u"=0;";  // the platform groups digits unless told not to
    // The first count includes the fraction: 12.5 under "0000.00" has 4 integer and 2 fraction
    // digits, so the items say 6 and 2.
    out += key(core::kNumDigits) + u"=" + integerText(integers + fractions) + u";";
    out += key(core::kNumFractDigits) + u"=" + integerText(fractions) + u";";
    // The zero text stands for the whole shown text of a zero, its percent sign included.
    excel::zeroMask(out, static_cast<int>(integers + fractions), static_cast<int>(fractions), grouping, percent);
}

void ExcelFormatCodeParser::translateFractionSection(std::u16string& out, RecordDocument& document)
{
    // The platform has no fraction form: the number is shown with its own digits.
    const std::vector<ExcelFormatTokens> sections = splitSections();
    // A zero is passed on as 0 and so takes the first section even when the code has a third; a
    // negative value takes the second if there is one and loses its minus.
    const int sign = sectionForValue();
    if (sign == 1) text_.erase(0, 1);
    const ExcelFormatTokens* section = sectionOfSign(sections, sign == 1 ? 1 : 0);
    tokens_ = section ? *section : ExcelFormatTokens();
    for (const ExcelFormatToken& token : tokens_) applyColorTag(token, document);
    writeValueDigits(out);
}

void ExcelFormatCodeParser::translateDateToFormatString(std::u16string& out, RecordDocument& document)
{
    const std::vector<ExcelFormatTokens> sections = splitSections();
    const ExcelFormatTokens* section = sectionOfSign(sections, sectionForValue());
    tokens_ = section ? *section : ExcelFormatTokens();
    const bool localeForms = compatibilityVersion_ >= kLocaleFormsVersion;
    if (localeForms) {
        const auto tag = std::find_if(tokens_.begin(), tokens_.end(), [](const ExcelFormatToken& t) { return t.kind == Kind::LocaleTag; });
        // The long date and long time tags stand for a complete form of the platform, so the item
        // is written alone and the remaining tokens of the section add nothing.
        if (tag != tokens_.end() && (tag->character == excel::kLcidLongDate || tag->character == excel::kLcidLongTime)) {
            out = key(core::kDateLocalFormat) + (tag->character == excel::kLcidLongDate ? u"='DD';" : u"='T';");
            return;
        }
        if (tag != tokens_.end()) out += key(core::kLocaleName) + u"=" + quotedValue(excel::localeForLcid(tag->character)) + u";";
    }
    const DateLetters& letters = dateLetters();
    // Searched ahead of the loop, since the "AM/PM" mark usually stands after the hour whose
    // letter it changes.
    const bool twelveHours = std::any_of(tokens_.begin(), tokens_.end(), [](const ExcelFormatToken& t) { return t.kind == Kind::AmPm; });
    const core::NumericFormat& format = core::Thread::getNumericFormat();
    std::u16string pattern;
    for (size_t i = 0; i < tokens_.size(); ++i) {
        const ExcelFormatToken& token = tokens_[i];
        const size_t n = runLength(token);
        switch (token.kind) {
        case Kind::Year: repeat(pattern, letters.year, n); break;
        case Kind::Day: repeat(pattern, letters.day, n); break;
        case Kind::Hour: repeat(pattern, twelveHours ? letters.hour12 : letters.hour24, n); break;
        case Kind::Second: repeat(pattern, letters.second, n); break;
        case Kind::Month:
        case Kind::Minute:
            // One or two letters can mean a month or a minute, and the neighbours decide; three or
            // more are taken as a month wherever they stand. With the locale forms five letters
            // are written as three and other long runs as at most four; below that version the run
            // keeps its length.
            if (n <= 2 && excel::isMinuteToken(tokens_, i)) repeat(pattern, letters.minute, n);
            else repeat(pattern, letters.month, localeForms ? (n == 5 ? 3 : std::min<size_t>(n, 4)) : n);
            break;
        case Kind::AmPm: pattern += letters.amPm; break;
        case Kind::Character:
            if (localeForms && token.character == u'/') pattern += excel::localeDateSeparator();
            else if (localeForms && token.character == u'.') pattern += quotedPatternText(format.getDecimalSeparator());
            else pattern += quotedPatternText(std::u16string(1, token.character));
            break;
        case Kind::Literal: pattern += quotedPatternText(token.text); break;
        case Kind::Color: applyColorTag(token, document); break;
        default: break;
        }
    }
    // Literals were quoted on their own while the pattern grew, and the finished pattern is now
    // quoted as an item value, which doubles those inner quotes.
    out += key(core::kDateFormat) + u"=" + quotedValue(pattern) + u";";
}

void ExcelFormatCodeParser::applyColors(RecordDocument& document)
{
    const std::vector<ExcelFormatTokens> sections = splitSections();
    constexpr size_t kTextSection = 3;
    // The fourth section is the text section, so three sections or fewer leave both the text and
    // the tokens as they are.
    if (sections.size() <= kTextSection) return;
    tokens_ = sections[kTextSection];
    std::u16string out;
    for (const ExcelFormatToken& token : tokens_) {
        // Each "@" is replaced by the cell's text: with a fourth section of "No. "@ the text A7
        // becomes "No. A7".
        if (token.kind == Kind::Color) applyColorTag(token, document);
        else if (token.isCharacter(u'@')) out += text_;
        else if (token.kind == Kind::Literal) out += token.text;
    }
    // Assigned after the loop, because the old text is still read for each "@".
    text_ = std::move(out);
}

namespace excel {

ExcelSectionStats sectionStats(const ExcelFormatTokens& tokens, size_t first, size_t last)
{
    ExcelSectionStats stats;
    // These tests let callers pass size() - 1 for an empty list, or a first index just past the
    // end, and get zeros back.
    if (first >= tokens.size() || last >= tokens.size() || first > last) return stats;
    for (size_t i = first; i <= last; ++i) {
        const ExcelFormatToken& token = tokens[i];
        if (token.isDigitPlaceholder()) ++stats.digitCount;
        else if (token.isCharacter(u'%')) stats.percent = true;
        else if (token.isCharacter(u'E')) stats.exponent = true;
        else if (token.isCharacter(u'@')) stats.text = true;
        else if (token.isCharacter(u',')) {
            // A comma groups when digit placeholders stand on both sides of it inside the range,
            // as in "#,##0". The tests against first and last also keep i - 1 and i + 1 within the
            // list.
            if (i != first && i != last && tokens[i - 1].isDigitPlaceholder() && tokens[i + 1].isDigitPlaceholder()) stats.grouping = true;
        } else if (token.kind == Kind::Literal) ++stats.literalCount;
        else if (token.kind == Kind::Color) ++stats.colorCount;
    }
    return stats;
}

int32_t colorTagIndex(RecordDocument& document, const ExcelFormatToken& token)
{
    // Checked by kind before the name, so that a literal text "Red" does not add a colour to the
    // pool.
    if (token.kind != Kind::Color) return -1;
    const ColorTag* tag = findColorTag(token.text);
    return tag ? document.addColor(core::Color::fromRgb(tag->rgb)) : -1;
}

void zeroMask(std::u16string& out, int digits, int fractionDigits, bool grouping, bool percent)
{
    const core::NumericFormat& format = core::Thread::getNumericFormat();
    // With 7 digits, 2 of them fractional, and grouping, five integer zeros remain. A separator
    // goes in where a multiple of three is left, here at i = 2, which gives "00,000.00" with ","
    // and "." as separators.
    const int integers = std::max(digits - fractionDigits, 0);
    out += key(core::kNumZero) + u"=";
    for (int i = 0; i < integers; ++i) {
        if (grouping && i > 0 && (integers - i) % 3 == 0) out += format.getGroupingSeparator();
        out += u'0';
    }
    if (fractionDigits > 0) {
        out += format.getDecimalSeparator();
        out.append(static_cast<size_t>(fractionDigits), u'0');
    }
    if (percent) out += u'%';
    out += u';';
}

std::vector<bool> scalingCommas(const ExcelFormatTokens& section)
{
    std::vector<bool> scaling(section.size());
    for (size_t begin = 0; begin < section.size();) {
        if (section[begin].isCharacter(u'E')) break;
        if (!section[begin].isCharacter(u',')) {
            ++begin;
            continue;
        }
        // A run of commas is judged as one. In "#,##0,," the first comma has a placeholder behind
        // it and groups, while the last two follow the "0" and end the section, so both scale and
        // the number is divided by a million.
        size_t end = begin;
        while (end < section.size() && section[end].isCharacter(u',')) ++end;
        if (begin > 0 && section[begin - 1].isDigitPlaceholder() && (end == section.size() || !section[end].isDigitPlaceholder()))
            std::fill(scaling.begin() + static_cast<ptrdiff_t>(begin), scaling.begin() + static_cast<ptrdiff_t>(end), true);
        begin = end;
    }
    return scaling;
}

int thousandsScale(const ExcelFormatTokens& section)
{
    const std::vector<bool> scaling = scalingCommas(section);
    return static_cast<int>(std::count(scaling.begin(), scaling.end(), true));
}

bool isMinuteToken(const ExcelFormatTokens& section, size_t index)
{
    // 1 for a token that makes the run a minute, -1 for one that makes it a month, 0 for one that
    // says nothing, such as ":".
    auto decides = [](const ExcelFormatToken& t) -> int {
        if (t.kind == Kind::Hour || t.kind == Kind::Second) return 1;
        if (t.kind == Kind::Day || t.kind == Kind::Year) return -1;
        return 0;
    };
    for (size_t i = index + 1; i < section.size(); ++i)
        if (const int d = decides(section[i])) {
            if (d > 0) return true;
            // A day or year ahead just ends the forward search, and the tokens before the run then
            // decide. In "h:mm d" the day stops the search and the hour behind makes it a minute;
            // in "yyyy-mm-dd" the year makes it a month.
            break;
        }
    for (size_t i = index; i-- > 0;)
        if (const int d = decides(section[i])) return d > 0;
    return false;
}

char16_t localeDateSeparator()
{
    // The platform keeps no short date pattern of the process: the separator of its absence.
    return u'/';
}

}  // namespace excel

}  // namespace tabra
