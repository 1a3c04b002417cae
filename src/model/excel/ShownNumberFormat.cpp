/*
 * Builds an Excel number format and a value from the text a cell shows. shownNumberFormat() asks
 * shownNumberSuffixRule() whether the text may count as a number, parses it, takes shift and
 * locale from the cell's format string if the cell contains a value, and has
 * excelCodeOfNumberText() write the code. Where the rule or the parser says no, the result is
 * returned with its defaults.
 */
#include "model/excel/ShownNumberFormat.h"

#include <optional>

#include "core/FormatTerms.h"
#include "core/LocalWString.h"
#include "core/String.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::excel {

namespace {

constexpr uint32_t kRightToLeft = 1;

// Stored alignments other than left, right, automatic and centre align like justified text.
bool isJustifyLike(uint32_t alignment)
{
    return alignment != kAlignLeft && alignment != kAlignRight && alignment != kAlignAutomatic && alignment != kAlignCenter;
}

bool flagSet(const CellFormat& format, int property)
{
    uint32_t value = 0;
    return format.getProperty(property, value) && value != 0;
}

// The settings of a format string, "KEY=value;" with values that may be quoted in ' or " (the
// quote doubled stands for itself), passed to visit(key, value) in order.
template <typename Visit>
void forEachSetting(std::u16string_view text, Visit visit)
{
    size_t i = 0;
    while (i < text.size()) {
        const size_t equals = text.find(u'=', i);
        // Text without a further "=" holds no setting and ends the scan.
        if (equals == std::u16string_view::npos) return;
        const std::u16string_view key = text.substr(i, equals - i);
        std::u16string value;
        i = equals + 1;
        if (i < text.size() && (text[i] == u'\'' || text[i] == u'"')) {
            // Inside quotes a ";" belongs to the value: K='a;b'';c';L=2 gives K the value a;b';c
            // and L the value 2.
            const char16_t quote = text[i++];
            while (i < text.size()) {
                if (text[i] == quote) {
                    if (i + 1 < text.size() && text[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    // Whatever stands between the closing quote and the next ";" is dropped by the
                    // loop below.
                    ++i;
                    break;
                }
                value += text[i++];
            }
            while (i < text.size() && text[i] != u';') ++i;
        } else {
            // Without a closing ";" find() returns npos, and the minimum makes the value run to
            // the end of the text.
            const size_t end = std::min(text.find(u';', i), text.size());
            value = std::u16string(text.substr(i, end - i));
            i = end;
        }
        if (i < text.size()) ++i;
        visit(key, value);
    }
}

std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && core::is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && core::is_space(text.back())) text.remove_suffix(1);
    return text;
}

// The text of a multilingual string in the document's language, else its first text.
std::u16string textInLanguage(const core::LocalWString& text, const std::u16string& language)
{
    if (const std::u16string* found = text.find(language)) return *found;
    return text.empty() ? std::u16string() : text.content().front().second;
}

}  // namespace

// Three outcomes: true lets a number with a trailing word count, false only a plain number, and
// none keeps the cell from being read as a number at all.
std::optional<bool> shownNumberSuffixRule(int32_t compatibilityVersion, bool rightToLeft, std::optional<uint32_t> alignment,
                                          bool containsValue)
{
    if (compatibilityVersion >= kShownNumberByValueVersion) {
        if (containsValue) return true;
        // An unset alignment differs by direction here: none for left to right, true for right to
        // left, where left and automatic count as well.
        if (!rightToLeft) return alignment == static_cast<uint32_t>(kAlignRight) ? std::optional<bool>(true) : std::nullopt;
        const bool suitsNumber = !alignment || *alignment == static_cast<uint32_t>(kAlignLeft) ||
                                 *alignment == static_cast<uint32_t>(kAlignAutomatic);
        return suitsNumber ? std::optional<bool>(true) : std::nullopt;
    }
    const bool rightOrCentre =
        alignment && (*alignment == static_cast<uint32_t>(kAlignRight) || *alignment == static_cast<uint32_t>(kAlignCenter));
    const bool justified = alignment && isJustifyLike(*alignment);
    if (compatibilityVersion >= kShownNumberByAlignmentVersion) {
        // Left to right, an unset alignment passes this test and ends as false below, so plain
        // numbers still count, while a stored one other than right or centre gives none.
        if (!rightToLeft && alignment && !rightOrCentre) return std::nullopt;
        if (rightToLeft && justified) return std::nullopt;
    }
    // Versions below both thresholds come straight here and so never get none: left to right,
    // left-aligned text gives false.
    return rightToLeft ? !justified : rightOrCentre;
}

std::u16string excelCodeOfNumberText(const NumberText& number, int32_t shift, bool markNegatives)
{
    // Each comma at the end of the digits makes Excel show the value divided by 1000, so shift 6
    // needs two. Shifts that are negative or not multiples of 3 cannot be written this way and
    // give an empty code.
    if (shift < 0 || shift % 3 != 0) return {};
    std::u16string code = number.grouped ? u"#,##0" : u"0";
    if (number.leadingZero && !number.grouped && number.integerDigits > 1) code.insert(0, number.integerDigits - 1, u'0');
    if (number.hasFraction) code += u'.' + std::u16string(number.fractionDigits, u'0');
    code.append(static_cast<size_t>(shift / 3), u',');
    // Each character of the word escaped: no quote, letter or sign in it can be read as code.
    for (size_t i = 0; i < number.suffix.size(); ++i) {
        code += u'\\';
        code += number.suffix[i];
        // A surrogate pair is one character: it gets a single backslash, and its second half is
        // copied without one.
        const bool pair = i + 1 < number.suffix.size() && number.suffix[i] >= 0xD800 && number.suffix[i] <= 0xDBFF &&
                          number.suffix[i + 1] >= 0xDC00 && number.suffix[i + 1] <= 0xDFFF;
        if (pair) code += number.suffix[++i];
    }
    // Comes last so that both sections carry the same digits, commas and suffix: 0.00 becomes
    // 0.00;[Red]-0.00. Excel shows no minus of its own in a second section, so the code writes it.
    if (markNegatives) code = code + u";[Red]-" + code;
    return code;
}

namespace {

// The value of the last setting of the key, in either language; none when it is not set.
std::optional<std::u16string> settingOf(std::u16string_view formatString, const core::Term& term)
{
    std::optional<std::u16string> found;
    const std::u16string english = core::to_upper(term.english);
    const std::u16string russian = core::to_upper(term.russian);
    forEachSetting(formatString, [&](std::u16string_view key, const std::u16string& value) {
        const std::u16string upper = core::to_upper(trimmed(key));
        // Keys match in any letter case and with spaces around them; a later setting overwrites an
        // earlier one.
        if (upper == english || upper == russian) found = value;
    });
    return found;
}

}  // namespace

int32_t numberShiftOf(std::u16string_view formatString)
{
    const std::optional<std::u16string> shift = settingOf(formatString, core::kNumShift);
    return shift ? static_cast<int32_t>(core::string_tol(*shift)) : 0;
}

std::u16string formatLocaleOf(std::u16string_view formatString)
{
    return std::u16string(trimmed(settingOf(formatString, core::kLocaleName).value_or(std::u16string())));
}

ShownNumberFormat shownNumberFormat(ITabraDocument& document, const CellFormat& format, std::u16string_view shownText,
                                    int32_t compatibilityVersion)
{
    return shownNumberFormat(document, format, shownText, NumberTextSeparators::ofCallingThread(), compatibilityVersion);
}

ShownNumberFormat shownNumberFormat(ITabraDocument& document, const CellFormat& format, std::u16string_view shownText,
                                    const NumberTextSeparators& separators, int32_t compatibilityVersion)
{
    ShownNumberFormat result;
    // Replaced before the rule is asked, as the rule compares versions by order and the
    // placeholder is not a real one.
    if (compatibilityVersion == kPlatformCompatibilityVersion) compatibilityVersion = getCompatibilityVersion();
    uint32_t alignment = 0;
    // Whether the property is set is kept apart from its value, because the rule treats an unset
    // alignment differently from a stored one.
    const bool hasAlignment = format.getProperty(kPropHorizontalAlignment, alignment);
    const bool containsValue = flagSet(format, kPropContainsValue);
    const std::optional<bool> allowSuffix =
        shownNumberSuffixRule(compatibilityVersion, document.getTextDirection() == kRightToLeft,
                              hasAlignment ? std::optional<uint32_t>(alignment) : std::nullopt, containsValue);
    if (!allowSuffix) return result;
    const std::optional<NumberText> number = parseNumberText(shownText, *allowSuffix, separators);
    if (!number) return result;
    result.value = number->value;
    uint32_t formatIndex = 0;
    // Without the contains-value flag the format string is not consulted, and shift and locale
    // keep their defaults.
    if (containsValue && format.getProperty(kPropFormat, formatIndex)) {
        core::LocalWString formatString;
        document.getFormatString(formatString, formatIndex);
        const std::u16string text = textInLanguage(formatString, document.getCurrentLanguage());
        result.shift = numberShiftOf(text);
        result.locale = formatLocaleOf(text);
    }
    // Needs the shift read above. If the shift has no Excel form, the code is empty while value,
    // shift and locale stay filled in.
    result.code = excelCodeOfNumberText(*number, result.shift, flagSet(format, kPropMarkNegatives));
    return result;
}

}  // namespace tabra::excel
