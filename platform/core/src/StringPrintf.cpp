// string_printf: a printf whose arguments carry their types, so that a conversion that does not
// fit its argument is an error instead of undefined behaviour. Numbers go through snprintf in the
// C locale; texts are handled in UTF-16 here.
#include <locale.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>

#include "core/Exception.h"
#include "core/String.h"
#include "core/Utf.h"

namespace core {

namespace {

std::string tooWide(long long width)
{
    return "a width or precision of " + std::to_string(width) + ", over the limit of " + std::to_string(kPrintfMaxLength);
}

[[noreturn]] void fail(const char* format, const char* at, const std::string& what)
{
    std::string message = what + " at offset " + std::to_string(at - format) + " of the format";
    throw IllegalArgumentException(u"format", u"core", u"string_printf", utf8_to_utf16(message));
}

// Switches the calling thread to the C locale while it lives, so that numbers use ".".
class CLocaleScope {
public:
    CLocaleScope() noexcept : previous_(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale() noexcept
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;  // null (leaves the locale as it is) only when the C locale cannot be made
    }
    locale_t previous_;
};

// Where a surrogate pair is not split when a text is cut to at most max units.
size_t cutPoint(std::u16string_view text, size_t max) noexcept
{
    if (max >= text.size())
        return text.size();
    if (max > 0 && (text[max - 1] & 0xFC00) == 0xD800 && (text[max] & 0xFC00) == 0xDC00)
        return max - 1;
    return max;
}

struct Conversion {
    std::string flags;
    long width = -1;
    long precision = -1;
    char type = 0;
    bool leftAlign() const { return flags.find('-') != std::string::npos; }
};

class Printer {
public:
    Printer(const char* format, std::span<const PrintfArg> args) : format_(format), args_(args) {}

    std::u16string run()
    {
        std::u16string out;
        const char* f = format_;
        while (*f) {
            const char* literal = f;
            bool ascii = true;
            for (; *f && *f != '%'; ++f)
                ascii = ascii && static_cast<unsigned char>(*f) < 0x80;
            const std::string_view piece(literal, static_cast<size_t>(f - literal));
            if (ascii)
                appendAscii(out, piece);
            else
                append(out, utf8_to_utf16(piece));
            if (*f == '%')
                f = convert(out, f);
        }
        return out;
    }

private:
    void append(std::u16string& out, std::u16string_view piece) const
    {
        if (piece.size() > kPrintfMaxLength - out.size())
            fail(format_, format_, "a result of " + std::to_string(out.size() + piece.size()) +
                                       " code units or more, over the limit of " + std::to_string(kPrintfMaxLength));
        out.append(piece);
    }

    void appendAscii(std::u16string& out, std::string_view piece) const
    {
        if (piece.size() > kPrintfMaxLength - out.size())
            fail(format_, format_, "a result of " + std::to_string(out.size() + piece.size()) +
                                       " code units or more, over the limit of " + std::to_string(kPrintfMaxLength));
        out.append(piece.begin(), piece.end());
    }

    const PrintfArg& nextArg(const char* at)
    {
        if (next_ >= args_.size())
            fail(format_, at, "missing argument " + std::to_string(next_ + 1));
        return args_[next_++];
    }

    long number(const char*& f, const char* at)
    {
        long value = 0;
        for (; *f >= '0' && *f <= '9'; ++f) {
            value = value * 10 + (*f - '0');
            if (static_cast<size_t>(value) > kPrintfMaxLength)
                fail(format_, at, tooWide(value));
        }
        return value;
    }

    long starArg(const char* at)
    {
        const PrintfArg& a = nextArg(at);
        if (a.kind() != PrintfArg::Kind::Signed && a.kind() != PrintfArg::Kind::Unsigned)
            fail(format_, at, "a * width or precision needs an integer argument");
        constexpr auto kMax = static_cast<int64_t>(kPrintfMaxLength);
        bool isSigned = a.kind() == PrintfArg::Kind::Signed;
        int64_t v = isSigned ? a.asSigned() : static_cast<int64_t>(std::min<uint64_t>(a.asUnsigned(), kMax + 1));
        if (v > kMax || v < -kMax)
            fail(format_, at, tooWide(v));
        return static_cast<long>(v);
    }

    // Reads one conversion starting at its "%" and appends its text; returns where the format goes on.
    const char* convert(std::u16string& out, const char* at)
    {
        const char* f = at + 1;
        Conversion c;
        for (; *f && std::string_view("-+ #0").find(*f) != std::string_view::npos; ++f)
            c.flags.push_back(*f);
        if (*f == '*') {
            ++f;
            c.width = starArg(at);
            if (c.width < 0) {
                c.flags.push_back('-');
                c.width = -c.width;
            }
        } else if (*f >= '0' && *f <= '9') {
            c.width = number(f, at);
        }
        if (*f == '.') {
            ++f;
            if (*f == '*') {
                ++f;
                c.precision = starArg(at);
                if (c.precision < 0)
                    c.precision = -1;
            } else {
                c.precision = number(f, at);
            }
        }
        while (*f && std::string_view("hljztLq").find(*f) != std::string_view::npos)
            ++f;
        c.type = *f;
        if (c.type == '\0')
            fail(format_, at, "an unfinished conversion");
        ++f;
        switch (c.type) {
        case '%':
            append(out, u"%");
            break;
        case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
            append(out, integer(c, nextArg(at), at));
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            append(out, floating(c, nextArg(at), at));
            break;
        case 'c':
            append(out, character(c, nextArg(at), at));
            break;
        case 's':
            append(out, text(c, nextArg(at), at));
            break;
        default:
            fail(format_, at, std::string("an unknown conversion %") + c.type);
        }
        return f;
    }

    static std::string spec(const Conversion& c, const char* length, char type)
    {
        std::string s = "%" + c.flags;
        if (c.width >= 0)
            s += std::to_string(c.width);
        if (c.precision >= 0)
            s += "." + std::to_string(c.precision);
        return s + length + type;
    }

    template <class T>
    std::u16string printNumber(const std::string& format, T value, const char* at) const
    {
        CLocaleScope cLocale;
        char small[64];
        int n = std::snprintf(small, sizeof small, format.c_str(), value);
        if (n < 0)
            fail(format_, at, "a number that cannot be printed");
        std::string text(static_cast<size_t>(n), '\0');
        if (static_cast<size_t>(n) < sizeof small)
            text.assign(small, static_cast<size_t>(n));
        else
            std::snprintf(text.data(), text.size() + 1, format.c_str(), value);
        return std::u16string(text.begin(), text.end());
    }

    std::u16string integer(const Conversion& c, const PrintfArg& a, const char* at) const
    {
        if (a.kind() != PrintfArg::Kind::Signed && a.kind() != PrintfArg::Kind::Unsigned)
            fail(format_, at, std::string("%") + c.type + " needs an integer argument");
        bool isSigned = a.kind() == PrintfArg::Kind::Signed;
        if ((c.type == 'd' || c.type == 'i') && c.flags.empty() && c.width < 0 && c.precision < 0) {
            // Plain decimals, the most common conversion, need neither snprintf nor a locale.
            char digits[24];
            const char* end = isSigned ? std::to_chars(digits, digits + sizeof digits, a.asSigned()).ptr
                                       : std::to_chars(digits, digits + sizeof digits, a.asUnsigned()).ptr;
            return std::u16string(static_cast<const char*>(digits), end);
        }
        if (c.type == 'd' || c.type == 'i') {
            if (isSigned)
                return printNumber(spec(c, "ll", 'd'), static_cast<long long>(a.asSigned()), at);
            return printNumber(spec(c, "ll", 'u'), static_cast<unsigned long long>(a.asUnsigned()), at);
        }
        uint64_t value = isSigned ? static_cast<uint64_t>(a.asSigned()) : a.asUnsigned();
        if (isSigned && a.size() < sizeof(uint64_t))
            value &= (uint64_t{1} << (8 * a.size())) - 1;  // the unsigned number of the argument's width
        return printNumber(spec(c, "ll", c.type), static_cast<unsigned long long>(value), at);
    }

    std::u16string floating(const Conversion& c, const PrintfArg& a, const char* at) const
    {
        double value = 0;
        switch (a.kind()) {
        case PrintfArg::Kind::Floating: value = a.asFloating(); break;
        case PrintfArg::Kind::Signed: value = static_cast<double>(a.asSigned()); break;
        case PrintfArg::Kind::Unsigned: value = static_cast<double>(a.asUnsigned()); break;
        default: fail(format_, at, std::string("%") + c.type + " needs a number argument");
        }
        return printNumber(spec(c, "", c.type), value, at);
    }

    static std::u16string pad(const Conversion& c, std::u16string text)
    {
        if (c.width < 0 || text.size() >= static_cast<size_t>(c.width))
            return text;
        std::u16string fill(static_cast<size_t>(c.width) - text.size(), u' ');
        return c.leftAlign() ? text + fill : fill + text;
    }

    std::u16string character(const Conversion& c, const PrintfArg& a, const char* at) const
    {
        if (a.kind() != PrintfArg::Kind::Signed && a.kind() != PrintfArg::Kind::Unsigned)
            fail(format_, at, "%c needs an integer argument");
        bool isSigned = a.kind() == PrintfArg::Kind::Signed;
        uint64_t cp = isSigned ? static_cast<uint64_t>(a.asSigned()) : a.asUnsigned();
        if (a.size() == 1)
            cp &= 0xFF;  // a char is a byte of Latin-1 text, whatever the signedness of char
        else if (isSigned && a.asSigned() < 0)
            cp = 0xFFFD;
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF && a.size() != 2))
            cp = 0xFFFD;
        std::u16string s;
        if (cp >= 0x10000) {
            s.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
            s.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
        } else {
            s.push_back(static_cast<char16_t>(cp));
        }
        return pad(c, std::move(s));
    }

    std::u16string text(const Conversion& c, const PrintfArg& a, const char* at) const
    {
        std::u16string s;
        if (a.kind() == PrintfArg::Kind::Utf8Text)
            s = utf8_to_utf16(a.asUtf8());
        else if (a.kind() == PrintfArg::Kind::Utf16Text)
            s = a.asUtf16();
        else
            fail(format_, at, "%s needs a text argument");
        if (c.precision >= 0)
            s.resize(cutPoint(s, static_cast<size_t>(c.precision)));
        return pad(c, std::move(s));
    }

    const char* format_;
    std::span<const PrintfArg> args_;
    size_t next_ = 0;
};

}  // namespace

PrintfArg::PrintfArg(const char* text) noexcept : kind_(Kind::Utf8Text), utf8_(text ? text : "(null)") {}

PrintfArg::PrintfArg(const char16_t* text) noexcept : kind_(Kind::Utf16Text), utf16_(text ? text : u"(null)") {}

std::u16string string_vprintf(const char* format, std::span<const PrintfArg> args)
{
    if (!format)
        throw IllegalArgumentException(u"format", u"core", u"string_printf", u"the format is null");
    return Printer(format, args).run();
}

std::u16string string_vnprintf(size_t size, const char* format, std::span<const PrintfArg> args)
{
    std::u16string text = string_vprintf(format, args);
    text.resize(size == 0 ? 0 : cutPoint(text, size - 1));
    return text;
}

}  // namespace core
