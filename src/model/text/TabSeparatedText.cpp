#include "model/text/TabSeparatedText.h"

#include <algorithm>

#include "core/Exception.h"

namespace tabra {

namespace {

constexpr char16_t kTab = u'\t';
constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kQuote = u'"';

bool endsField(char16_t c) noexcept { return c == kTab || c == kCr || c == kLf || c == u'\0'; }

// Reads an unquoted field (or the rest of one) up to its end; a TAB that ends it is passed over.
const char16_t* readUnquoted(const char16_t* p, std::u16string& out)
{
    while (!endsField(*p)) out += *p++;
    return *p == kTab ? p + 1 : p;
}

[[noreturn]] void refuseSize(const char16_t* what)
{
    throw core::IllegalArgumentException(u"text", u"tabra", u"setFromTabSeparatedText", what);
}

}  // namespace

const char16_t* readTabSeparatedField(const char16_t* position, std::u16string& out)
{
    out.clear();
    const char16_t* p = position;
    if (*p != kQuote) return readUnquoted(p, out);
    ++p;
    while (*p != u'\0') {
        if (*p != kQuote) {
            out += *p++;
            continue;
        }
        if (p[1] == kQuote) {
            out += kQuote;
            p += 2;
            continue;
        }
        // A closing quote, or a stray one that ends the quoting: dropped either way.
        return readUnquoted(p + 1, out);
    }
    return p;
}

std::vector<TabSeparatedField> parseTabSeparatedText(const char16_t* text, int32_t maxRow, int32_t maxColumn)
{
    std::vector<TabSeparatedField> fields;
    int32_t row = 0;
    int32_t column = 0;
    std::u16string field;
    const char16_t* p = text;
    while (*p != u'\0') {
        p = readTabSeparatedField(p, field);
        if (!field.empty()) {
            if (row > maxRow) refuseSize(u"more rows than a document holds");
            if (column > maxColumn) refuseSize(u"more columns than a document holds");
            fields.push_back({row, column, field});
        }
        ++column;
        bool rowEnds = false;
        if (*p == kCr) {
            ++p;
            if (*p == kLf) ++p;
            rowEnds = true;
        } else if (*p == kLf) {
            ++p;
            rowEnds = true;
        }
        if (rowEnds) {
            ++row;
            column = 0;
        }
    }
    return fields;
}

void appendTabSeparatedField(std::u16string& out, std::u16string_view field)
{
    // Most fields need no quotes: one test per character tells them.
    const auto quoted = [](char16_t c) { return c <= kQuote && (c == kTab || c == kCr || c == kLf || c == kQuote); };
    if (std::none_of(field.begin(), field.end(), quoted)) {
        out += field;
        return;
    }
    out += kQuote;
    for (char16_t c : field) {
        if (c == kQuote) out += kQuote;
        out += c;
    }
    out += kQuote;
}

}  // namespace tabra
