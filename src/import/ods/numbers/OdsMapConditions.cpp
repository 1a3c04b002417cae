/*
 * Decides whether a style map's condition holds for a cell's content. The public functions
 * recognise a condition by its opening text and hand the remainder to the operator comparison or
 * to the bounds test. Both try numbers first and quoted texts next; the operator comparison alone
 * then falls back to truth values. A condition of no known form, or with operands that do not fit
 * together, is false rather than an error.
 */
#include "import/ods/numbers/OdsMapConditions.h"

#include <array>
#include <optional>

#include "core/Numeric.h"
#include "import/ods/OdsValueParsers.h"

namespace tabra::ods {

namespace {

enum class Operator { LessEqual, GreaterEqual, NotEqual, Less, Greater, Equal };

struct OperatorText {
    std::u16string_view text;
    Operator op;
};

// Two-character operators first, so that "<=" is not read as "<" with the operand "=5".
constexpr std::array<OperatorText, 6> kOperators{{{u"<=", Operator::LessEqual},
                                                  {u">=", Operator::GreaterEqual},
                                                  {u"!=", Operator::NotEqual},
                                                  {u"<", Operator::Less},
                                                  {u">", Operator::Greater},
                                                  {u"=", Operator::Equal}}};

constexpr std::u16string_view kCellContent = u"cell-content()";
constexpr std::u16string_view kBetween = u"cell-content-is-between(";
constexpr std::u16string_view kNotBetween = u"cell-content-is-not-between(";
constexpr std::u16string_view kValue = u"value()";

// An empty result marks text that is no number, which lets the callers move on to the next kind of
// comparison.
std::optional<core::Numeric> numberOf(std::u16string_view text)
{
    core::Numeric value;
    if (!core::Numeric::parse(text, value)) return std::nullopt;
    return value;
}

template <class T>
bool holds(Operator op, const T& a, const T& b)
{
    switch (op) {
    case Operator::LessEqual: return a <= b;
    case Operator::GreaterEqual: return a >= b;
    case Operator::NotEqual: return a != b;
    case Operator::Less: return a < b;
    case Operator::Greater: return a > b;
    case Operator::Equal: return a == b;
    }
    return false;
}

// The two words decide directly; otherwise a number other than zero is true, and text that is no
// number is false.
bool contentTruth(std::u16string_view content)
{
    if (content == u"true") return true;
    if (content == u"false") return false;
    const std::optional<core::Numeric> value = numberOf(content);
    return value && !value->isZero();
}

bool compare(std::u16string_view content, Operator op, std::u16string_view operand)
{
    const std::optional<core::Numeric> a = numberOf(content);
    const std::optional<core::Numeric> b = numberOf(operand);
    if (a && b) return holds(op, *a, *b);
    if (isQuotedText(content) && isQuotedText(operand)) return holds(op, content, operand);
    // An operand other than true counts as false. With content 1 and operand true, the content is
    // non-zero and so true, nothing differs, and "=" holds; the ordering operators are false here.
    const bool truthDiffers = contentTruth(content) != (operand == u"true");
    if (op == Operator::Equal) return !truthDiffers;
    if (op == Operator::NotEqual) return truthDiffers;
    return false;
}

// The operator at the start of rest and the operand after it.
bool compareWithOperator(std::u16string_view content, std::u16string_view rest)
{
    // The operator must follow the opening text directly, as a blank before it matches no entry.
    // For ">=10" the second entry matches before ">" is tried, which leaves the operand 10.
    for (const OperatorText& candidate : kOperators)
        if (rest.starts_with(candidate.text)) return compare(content, candidate.op, rest.substr(candidate.text.size()));
    return false;
}

// Both are views into the condition's text and must not outlive it.
struct Bounds {
    std::u16string_view first, second;
};

// The bounds of "(a,b)" from just after the opening parenthesis: an argument ends at a comma or
// at the closing parenthesis and restarts at a blank (which stays its first character); with
// several commas the argument before the last one is the first bound. None without ")".
std::optional<Bounds> readBounds(std::u16string_view arguments)
{
    // For "1,5)" the comma at index 1 makes 1 the first bound and moves the start to 2; the
    // parenthesis at index 3 then gives 5. Without a comma the first bound stays empty, and text
    // after the parenthesis is ignored.
    Bounds bounds;
    size_t start = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const char16_t c = arguments[i];
        if (c == u',') {
            bounds.first = arguments.substr(start, i - start);
            start = i + 1;
        } else if (c == u' ') {
            start = i;
        } else if (c == u')') {
            bounds.second = arguments.substr(start, i - start);
            return bounds;
        }
    }
    return std::nullopt;
}

template <class T>
bool between(const T& low, const T& value, const T& high, bool inside)
{
    // The bounds themselves count as inside: 5 is between 1 and 5, and so fails the outside test.
    return inside ? (low <= value && value <= high) : (value < low || value > high);
}

bool matchBetween(std::u16string_view arguments, std::u16string_view content, bool inside)
{
    const std::optional<Bounds> bounds = readBounds(arguments);
    if (!bounds) return false;
    const std::optional<core::Numeric> low = numberOf(bounds->first), high = numberOf(bounds->second), value = numberOf(content);
    // The bounds and the content must be all numbers or all quoted texts. A mixture is false for
    // both forms, so a failed between does not imply that not-between holds.
    if (low && high && value) return between(*low, *value, *high, inside);
    if (isQuotedText(bounds->first) && isQuotedText(bounds->second) && isQuotedText(content)) return between(bounds->first, content, bounds->second, inside);
    return false;
}

}  // namespace

bool matchCellContentCondition(std::u16string_view condition, std::u16string_view content)
{
    // None of the three openings is the start of another, so the order of these tests does not
    // matter.
    if (condition.starts_with(kCellContent)) return compareWithOperator(content, condition.substr(kCellContent.size()));
    if (condition.starts_with(kBetween)) return matchBetween(condition.substr(kBetween.size()), content, true);
    if (condition.starts_with(kNotBetween)) return matchBetween(condition.substr(kNotBetween.size()), content, false);
    return false;
}

bool matchValueCondition(std::u16string_view condition, std::u16string_view content)
{
    if (!condition.starts_with(kValue)) return false;
    return compareWithOperator(content, condition.substr(kValue.size()));
}

bool matchValueCondition(const OdsStyleMapRecord* map, std::u16string_view content)
{
    return map && matchValueCondition(map->condition, content);
}

}  // namespace tabra::ods
