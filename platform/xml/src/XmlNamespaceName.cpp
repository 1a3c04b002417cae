/*
 * Checks a text against the URI grammar without building anything: a cursor moves over the view,
 * and the methods for the grammar's parts consume what they can from the front. An absolute URI is
 * tried first, then a relative reference, each with a fresh cursor because a failed attempt leaves
 * its own part way. A bad percent encoding is remembered in broken_, since units() stops there
 * just as it does at an ordinary delimiter.
 */
#include "XmlNamespaceName.h"

namespace xml2 {

namespace {

bool is_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex(char c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool is_unreserved(char c) { return is_alpha(c) || is_digit(c) || c == '-' || c == '.' || c == '_' || c == '~'; }
bool is_sub_delim(char c)
{
    switch (c) {
    case '!': case '$': case '&': case '\'': case '(': case ')': case '*': case '+': case ',': case ';': case '=':
        return true;
    default: return false;
    }
}

// A cursor over the text, taking the productions of RFC 3986 from the front.
class UriCursor {
public:
    explicit UriCursor(std::string_view text) : text_(text) {}
    bool atEnd() const { return at_ == text_.size(); }
    // The NUL given at the end is in none of the character classes, so the loops that test peek()
    // stop there without a check of their own.
    char peek() const { return atEnd() ? '\0' : text_[at_]; }
    bool take(char c)
    {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    bool takes(std::string_view s)
    {
        if (text_.substr(at_, s.size()) != s) return false;
        at_ += s.size();
        return true;
    }

    // One unreserved character, percent-encoded octet or sub-delimiter, or one of extra; false
    // (and the cursor where it was) otherwise, and for a broken percent encoding.
    bool unit(std::string_view extra)
    {
        char c = peek();
        if (c == '%') {
            // Both digits must lie inside the text: for "%4" at_ + 2 equals the size, 2, and the
            // encoding is broken.
            if (at_ + 2 >= text_.size() || !is_hex(text_[at_ + 1]) || !is_hex(text_[at_ + 2])) {
                broken_ = true;
                return false;
            }
            at_ += 3;
            return true;
        }
        if (atEnd() || !(is_unreserved(c) || is_sub_delim(c) || extra.find(c) != std::string_view::npos)) return false;
        ++at_;
        return true;
    }
    size_t units(std::string_view extra)
    {
        size_t n = 0;
        while (unit(extra)) ++n;
        return n;
    }
    bool pchars()
    {
        units(":@");
        return !broken_;
    }
    // *( "/" segment )
    bool segments()
    {
        while (take('/'))
            if (!pchars()) return false;
        return !broken_;
    }
    bool authority()
    {
        size_t start = at_;
        // userinfo "@", when there is one
        units(":");
        // Without '@' the characters read may be host and port, so they are read again: in "a:80"
        // the first pass takes everything, the second takes "a" and leaves ":80" for the port.
        if (!take('@')) at_ = start;
        if (take('[')) {
            // The test itself consumes the "v"; the else branch then wants hex digits, a dot and
            // at least one more unit.
            if (!takes("v") && !takes("V")) {
                while (is_hex(peek()) || peek() == ':' || peek() == '.') ++at_;
            } else {
                while (is_hex(peek())) ++at_;
                if (!take('.') || units(":") == 0) return false;
            }
            if (!take(']')) return false;
        } else {
            units("");
        }
        if (take(':'))
            while (is_digit(peek())) ++at_;
        return !broken_;
    }
    // [ "?" query ] [ "#" fragment ] to the end
    bool rest()
    {
        if (take('?')) units(":@/?");
        if (take('#')) units(":@/?[]");  // libxml2 allows brackets in a fragment
        // A character no production takes, such as a space, leaves the cursor short of the end and
        // fails the text here.
        return !broken_ && atEnd();
    }
    // scheme ":" hier-part
    bool uri()
    {
        if (!is_alpha(peek())) return false;
        while (is_alpha(peek()) || is_digit(peek()) || peek() == '+' || peek() == '-' || peek() == '.') ++at_;
        // A text such as "a/b" fails here and is left to relativeReference().
        if (!take(':')) return false;
        if (takes("//")) return authority() && segments() && rest();
        if (take('/')) return pchars() && segments() && rest();  // path-absolute
        return pchars() && segments() && rest();                  // path-rootless or empty
    }
    bool relativeReference()
    {
        if (takes("//")) return authority() && segments() && rest();
        if (take('/')) return pchars() && segments() && rest();
        // "1a:b" is no URI, as a scheme starts with a letter, and here the cursor stops at the
        // colon, so rest() refuses it.
        units("@");  // path-noscheme: no colon in the first segment
        if (broken_) return false;
        return segments() && rest();
    }

private:
    std::string_view text_;
    size_t at_ = 0;
    bool broken_ = false;
};

}  // namespace

bool is_uri_reference(std::string_view text)
{
    // The empty text passes as a relative reference: no part of one is required.
    return UriCursor(text).uri() || UriCursor(text).relativeReference();
}

}  // namespace xml2
