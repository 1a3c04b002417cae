#include "model/area/RowColumnNames.h"

#include "core/Exception.h"
#include "core/String.h"
#include "model/area/NamedAreas.h"

namespace tabra {

namespace {

// The number of a row or column in a name, counted from 1.
int64_t nameNumber(int32_t index)
{
    return int64_t{index} + 1;
}

bool isAsciiDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// Reads a text left to right: letters, numbers and the colon of a row-column name.
class NameScanner {
public:
    explicit NameScanner(std::u16string_view text) noexcept : text_(text) {}

    bool atEnd() const noexcept { return at_ == text_.size(); }
    // Takes the character when it comes next; a letter (given upper case) in either case.
    bool take(char16_t upper) noexcept
    {
        if (atEnd()) return false;
        const char16_t c = text_[at_];
        const bool letter = upper >= u'A' && upper <= u'Z';
        if (c != upper && !(letter && c == upper - u'A' + u'a')) return false;
        ++at_;
        return true;
    }
    // The digits that come next as a number; nothing without a digit. A number above maximum
    // raises, naming what it counts.
    std::optional<uint64_t> number(const char16_t* what, uint64_t maximum)
    {
        const size_t first = at_;
        while (!atEnd() && isAsciiDigit(text_[at_])) ++at_;
        if (at_ == first) return std::nullopt;
        const std::u16string_view digits = text_.substr(first, at_ - first);
        const uint64_t value = core::string_toul(digits);  // clamped, never wrapped
        if (value > maximum)
            throw core::IllegalArgumentException(
                what, u"tabra", u"RowColumnNames",
                std::u16string(what) + u" number " + std::u16string(digits) + u" in \"" + std::u16string(text_) +
                    u"\" is above the largest, " + core::string_ito(static_cast<int64_t>(maximum)));
        return value;
    }
    bool restIsBlank() const noexcept
    {
        return text_.substr(at_).find_first_not_of(u" \t") == std::u16string_view::npos;
    }

private:
    std::u16string_view text_;
    size_t at_ = 0;
};

// One corner of an address: an optional row number, then an optional column number (from 1).
struct NameCorner {
    std::optional<uint64_t> row;
    std::optional<uint64_t> column;
    bool sameShape(const NameCorner& other) const noexcept
    {
        return row.has_value() == other.row.has_value() && column.has_value() == other.column.has_value();
    }
};

// A corner with at least one part and no number 0; nothing otherwise.
std::optional<NameCorner> readCorner(NameScanner& scanner)
{
    NameCorner corner;
    if (scanner.take(u'R')) {
        corner.row = scanner.number(u"row", kMaxRowColumnNumber);
        if (!corner.row) return std::nullopt;
    }
    if (scanner.take(u'C')) {
        corner.column = scanner.number(u"column", kMaxRowColumnNumber);
        if (!corner.column) return std::nullopt;
    }
    if ((!corner.row && !corner.column) || corner.row == 0u || corner.column == 0u) return std::nullopt;
    return corner;
}

// A number from 1 as an index from 0; the number is at most kMaxRowColumnNumber.
int32_t indexOf(const std::optional<uint64_t>& number) noexcept { return static_cast<int32_t>(*number - 1); }

}  // namespace

std::u16string areaToRowColumnName(const AreaRef& area)
{
    const core::Rect r = area.normalizedRect();
    switch (area.kind()) {
    case AreaKind::Table:
        return u"T";
    case AreaKind::Rows:
        if (area.top() == area.bottom())
            return core::string_printf("R%d", nameNumber(r.top));
        return core::string_printf("R%d:R%d", nameNumber(r.top), nameNumber(r.bottom));
    case AreaKind::Columns:
        if (area.left() == area.right())
            return core::string_printf("C%d", nameNumber(r.left));
        return core::string_printf("C%d:C%d", nameNumber(r.left), nameNumber(r.right));
    case AreaKind::Rectangle:
        if (r.left == r.right && r.top == r.bottom)
            return core::string_printf("R%dC%d", nameNumber(r.top), nameNumber(r.left));
        return core::string_printf("R%dC%d:R%dC%d", nameNumber(r.top), nameNumber(r.left), nameNumber(r.bottom),
                                   nameNumber(r.right));
    }
    return {};
}

std::optional<NamedAreaRef> parseRowColumnName(std::u16string_view text)
{
    NameScanner scanner(text);
    if (scanner.take(u'T')) {
        if (!scanner.atEnd()) return std::nullopt;
        NamedAreaRef table(AreaRef{});
        return table;
    }
    if (scanner.take(u'D')) {
        const std::optional<uint64_t> id = scanner.number(u"drawing", kMaxDrawingNumber);
        if (!scanner.restIsBlank()) return std::nullopt;
        NamedAreaRef drawing;
        drawing.kind = NamedAreaRef::kDrawing;
        drawing.id = id.value_or(0);
        return drawing;
    }
    const std::optional<NameCorner> first = readCorner(scanner);
    if (!first) return std::nullopt;
    NameCorner last = *first;
    if (scanner.take(u':')) {
        const std::optional<NameCorner> second = readCorner(scanner);
        if (!second || !second->sameShape(*first)) return std::nullopt;
        last = *second;
    }
    if (!scanner.atEnd()) return std::nullopt;
    if (!first->column) return NamedAreaRef(AreaRef(indexOf(first->row), indexOf(last.row), nullptr));
    if (!first->row) return NamedAreaRef(AreaRef::makeColumns(indexOf(first->column), indexOf(last.column), nullptr));
    return NamedAreaRef(
        AreaRef::makeRect(indexOf(first->row), indexOf(first->column), indexOf(last.row), indexOf(last.column), nullptr));
}

}  // namespace tabra
