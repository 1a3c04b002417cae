/*
 * Rebuilds an SVG text in one forward pass and never copies markup through: what comes out is
 * written anew from parsed names and decoded values. sanitizeSvgBytes checks and converts UTF-8,
 * then hands over to sanitizeSvg, which runs a Sanitizer over the text. Its run() calls step()
 * until the text is used up, and step() picks the reader for the construct at pos_. The readers
 * share pos_, the output and the stack of open elements, whose top decides whether content is
 * written. Malformed input ends the run with no result, while an element or attribute that is
 * merely not listed is left out and reading goes on.
 */
#include "export/html/svg/SvgSanitizer.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Utf.h"

namespace tabra::svg {

namespace {

using View = std::u16string_view;

// Names are compared exactly, case included, so "lineargradient" is not kept. An element added
// here that is to hold characters must also be named in keepsText(), or its text is dropped.
const std::unordered_set<std::u16string>& keptElements()
{
    static const std::unordered_set<std::u16string> kElements = {
        u"svg", u"g", u"defs", u"title", u"desc", u"symbol", u"use", u"path", u"rect", u"circle", u"ellipse",
        u"line", u"polyline", u"polygon", u"text", u"tspan", u"textPath", u"image", u"linearGradient",
        u"radialGradient", u"stop", u"pattern", u"clipPath", u"mask", u"marker", u"filter", u"feColorMatrix",
        u"feGaussianBlur", u"feOffset", u"feBlend", u"feFlood", u"feComposite", u"feMerge", u"feMergeNode",
    };
    return kElements;
}

// An attribute added here has its value checked by safeValue() alone; one whose whole value is a
// reference needs a branch in keepsAttribute(), as href has. xmlns and xmlns:xlink must stay out
// of the list, because openTag() writes both on the root and a copy from the input would make them
// appear twice.
const std::unordered_set<std::u16string>& keptAttributes()
{
    static const std::unordered_set<std::u16string> kAttributes = {
        u"id", u"class", u"style", u"x", u"y", u"x1", u"y1", u"x2", u"y2", u"cx", u"cy", u"r", u"rx", u"ry", u"fx",
        u"fy", u"width", u"height", u"d", u"points", u"transform", u"viewBox", u"preserveAspectRatio", u"fill",
        u"fill-opacity", u"fill-rule", u"stroke", u"stroke-width", u"stroke-opacity", u"stroke-linecap",
        u"stroke-linejoin", u"stroke-dasharray", u"stroke-dashoffset", u"stroke-miterlimit", u"opacity",
        u"font-family", u"font-size", u"font-weight", u"font-style", u"font-variant", u"text-anchor",
        u"text-decoration", u"dominant-baseline", u"alignment-baseline", u"baseline-shift", u"letter-spacing",
        u"word-spacing", u"writing-mode", u"display", u"visibility", u"overflow", u"color", u"clip-path",
        u"clip-rule", u"mask", u"filter", u"gradientUnits", u"gradientTransform", u"spreadMethod", u"offset",
        u"stop-color", u"stop-opacity", u"patternUnits", u"patternContentUnits", u"patternTransform",
        u"clipPathUnits", u"maskUnits", u"maskContentUnits", u"filterUnits", u"primitiveUnits", u"in", u"in2",
        u"result", u"type", u"values", u"stdDeviation", u"dx", u"dy", u"mode", u"operator", u"k1", u"k2", u"k3",
        u"k4", u"flood-color", u"flood-opacity", u"marker-start", u"marker-mid", u"marker-end", u"markerWidth",
        u"markerHeight", u"refX", u"refY", u"orient", u"markerUnits", u"version", u"baseProfile", u"xml:space",
        u"xml:lang", u"text-rendering", u"shape-rendering", u"image-rendering", u"color-interpolation-filters",
        u"dir", u"rotate", u"textLength", u"lengthAdjust", u"startOffset", u"href", u"xlink:href", u"lang",
    };
    return kAttributes;
}

// The form used for checks only; callers write out the original value. Only A to Z are folded, so
// the result does not depend on a locale. "Java", a tab and "Script:" together become
// "javascript:".
std::u16string lowered(View text)
{
    std::u16string out;
    for (char16_t c : text) {
        if (c <= u' ') continue;  // blanks and control characters do not hide a scheme or a function
        out += c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    }
    return out;
}

// substr() stops at the end of the text, so a text shorter than the prefix simply compares
// unequal.
bool startsWith(View text, View prefix) { return text.substr(0, prefix.size()) == prefix; }

// Every url( of the value names an element of the same document, and nothing in it runs code.
bool safeValue(View value)
{
    // The value must already be decoded: "&#106;avascript:" shows its scheme only once the
    // reference has become "j".
    const std::u16string plain = lowered(value);
    // These are refused anywhere in the value, not just at its start, since a style attribute
    // holds many declarations. The backslash is among them because a CSS escape could spell the
    // other words in a form this search does not match.
    for (const View bad : {View(u"javascript:"), View(u"vbscript:"), View(u"expression("), View(u"@import"),
                           View(u"behavior:"), View(u"\\"), View(u"<"), View(u"data:")})
        if (plain.find(bad) != std::u16string::npos) return false;
    // Each url( is looked at, so a local first reference does not cover for a second one: "url(#a)
    // url(b.png)" fails on its second round.
    for (size_t at = plain.find(u"url("); at != std::u16string::npos; at = plain.find(u"url(", at + 4)) {
        size_t p = at + 4;
        while (p < plain.size() && (plain[p] == u'\'' || plain[p] == u'"')) ++p;
        // With blanks gone and quotes skipped, "URL( '#g1' )" has "#" here and passes. A value
        // that ends right after url( is refused.
        if (p >= plain.size() || plain[p] != u'#') return false;
    }
    return true;
}

// Judges a value that is a reference as a whole, unlike safeValue(), which looks for references
// inside a value.
bool safeReference(View element, View value)
{
    const std::u16string plain = lowered(value);
    // A fragment is accepted on every element, but not with brackets or quotes in it.
    if (startsWith(plain, u"#")) return plain.find_first_of(u"()'\"") == std::u16string::npos;
    if (element != u"image") return false;
    for (const View raster :
         {View(u"data:image/png;base64,"), View(u"data:image/jpeg;base64,"), View(u"data:image/gif;base64,")})
        if (startsWith(plain, raster))
            return std::all_of(plain.begin() + ptrdiff_t(raster.size()), plain.end(), [](char16_t c) {
                // The alphabet of base64 without capitals, since lowered() has already folded
                // them; line breaks within the data are gone too.
                return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'+' || c == u'/' || c == u'=';
            });
    return false;
}

// Quotes are escaped in text as well, so one function serves both places. Attribute values are
// always written between double quotes; an apostrophe can therefore stay as it is.
void appendEscaped(std::u16string& out, View text)
{
    for (char16_t c : text) {
        switch (c) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        default: out += c;
        }
    }
}

// Everything from 0x80 up counts, which keeps both halves of a surrogate pair in one name. Such
// names are read and matched with their end tags, but the lists hold ASCII names only, so they are
// never written.
bool isNameChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-' || c == u'.' || c == u':' || c >= 0x80;
}

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Expects a value that isXmlChar() accepted, hence no lone surrogate and nothing above 0x10FFFF.
// For 0x1F600 the rest is 0xF600, which gives the pair 0xD83D 0xDE00.
void appendCodePoint(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += char16_t(c);
        return;
    }
    c -= 0x10000;
    out += char16_t(0xD800 + (c >> 10));
    out += char16_t(0xDC00 + (c & 0x3FF));
}

// Serves for a single run: run() moves the output away and leaves pos_ at the end. It holds only a
// view, so the text must outlive it.
class Sanitizer {
public:
    explicit Sanitizer(View text) : text_(text) {}

    std::optional<std::u16string> run()
    {
        // The byte order mark is skipped here because textRun() would take it for text before the
        // root and refuse the document.
        if (startsWith(text_, u"\uFEFF")) pos_ = 1;
        while (pos_ < text_.size()) {
            if (!step()) return std::nullopt;
        }
        // An element still open at the end means a cut-off document, which is refused rather than
        // closed on its behalf.
        if (!sawRoot_ || !open_.empty()) return std::nullopt;
        return std::move(out_);
    }

private:
    // One entry for each start tag not yet closed, dropped elements included, so that their end
    // tags can be matched too.
    struct Open {
        std::u16string name;
        bool kept;
    };

    // The top entry is enough, because openTag() sets kept only when the parent is kept as well.
    // In a g holding a script that holds a path, the path is dropped although its name is on the
    // list.
    bool keeping() const { return open_.empty() || open_.back().kept; }

    // Reads one construct and moves pos_ past it; each successful return has advanced, so run()
    // comes to an end. The longer openings must be tested before "<!" and "<", which would match
    // them too.
    bool step()
    {
        const View rest = text_.substr(pos_);
        if (startsWith(rest, u"<?")) return skipPast(u"?>");
        if (startsWith(rest, u"<!--")) return skipPast(u"-->");
        if (startsWith(rest, u"<![CDATA[")) {
            if (open_.empty()) return false;
            const size_t end = text_.find(u"]]>", pos_ + 9);
            if (end == View::npos) return false;
            // The section is written as ordinary escaped text: a<b inside it comes out as a&lt;b.
            // The 9 is the length of the opening mark.
            if (keeping() && keepsText()) appendEscaped(out_, text_.substr(pos_ + 9, end - pos_ - 9));
            pos_ = end + 3;
            return true;
        }
        if (startsWith(rest, u"<!")) return false;  // DOCTYPE and declarations: entities hide there
        if (startsWith(rest, u"</")) return closeTag();
        if (startsWith(rest, u"<")) return openTag();
        return textRun();
    }

    bool skipPast(View end)
    {
        // The search starts behind the first two characters, so the question mark of "<?" cannot
        // serve as that of "?>" as well.
        const size_t at = text_.find(end, pos_ + 2);
        if (at == View::npos) return false;
        pos_ = at + end.size();
        return true;
    }

    // Only texts, titles and descriptions hold text; elsewhere it is white space at most.
    bool keepsText() const
    {
        if (open_.empty()) return false;
        const std::u16string& name = open_.back().name;
        return name == u"text" || name == u"tspan" || name == u"textPath" || name == u"title" || name == u"desc";
    }

    bool readName(std::u16string& name)
    {
        const size_t start = pos_;
        while (pos_ < text_.size() && isNameChar(text_[pos_])) ++pos_;
        if (pos_ == start) return false;
        name.assign(text_.substr(start, pos_ - start));
        return true;
    }

    void skipSpaces()
    {
        while (pos_ < text_.size() && isSpace(text_[pos_])) ++pos_;
    }

    // The characters with XML's five entities and character references resolved; false for any
    // other reference or for characters XML does not allow.
    bool decode(View raw, std::u16string& out)
    {
        // One pass only: "&amp;lt;" becomes "&lt;" as plain characters and is not resolved again.
        for (size_t i = 0; i < raw.size(); ++i) {
            const char16_t c = raw[i];
            if (c != u'&') {
                if (c < 0x20 && !isSpace(c)) return false;
                out += c;
                continue;
            }
            const size_t end = raw.find(u';', i);
            if (end == View::npos) return false;
            const View name = raw.substr(i + 1, end - i - 1);
            if (name == u"lt")
                out += u'<';
            else if (name == u"gt")
                out += u'>';
            else if (name == u"amp")
                out += u'&';
            else if (name == u"quot")
                out += u'"';
            else if (name == u"apos")
                out += u'\'';
            else if (name.size() >= 2 && name[0] == u'#') {
                const bool hex = name[1] == u'x';
                const View digits = name.substr(hex ? 2 : 1);
                // Eight digits at most keep the sum within 32 bits: hexadecimal reaches
                // 0xFFFFFFFF, decimal 99999999. The range is checked after the loop.
                if (digits.empty() || digits.size() > 8) return false;
                char32_t value = 0;
                for (char16_t d : digits) {
                    int v;
                    if (d >= u'0' && d <= u'9')
                        v = d - u'0';
                    else if (hex && d >= u'a' && d <= u'f')
                        v = d - u'a' + 10;
                    else if (hex && d >= u'A' && d <= u'F')
                        v = d - u'A' + 10;
                    else
                        return false;
                    value = value * (hex ? 16 : 10) + char32_t(v);
                }
                if (!isXmlChar(value)) return false;
                appendCodePoint(out, value);
            } else {
                return false;  // an entity of a DTD
            }
            // The loop's own increment then steps over the semicolon.
            i = end;
        }
        return true;
    }

    // Parses the whole tag even when the element is dropped, so an error inside a dropped element
    // still refuses the document.
    bool openTag()
    {
        ++pos_;
        std::u16string name;
        if (!readName(name)) return false;
        // Counts the open ancestors, dropped ones too: with 256 open, a further element is refused
        // even if it closes itself.
        if (open_.size() >= kMaxSvgDepth) return false;
        if (open_.empty()) {
            // The root must be called exactly svg, without a prefix, and there is only one. It is
            // on the element list, so a document that succeeds has output.
            if (sawRoot_ || name != u"svg") return false;
            sawRoot_ = true;
        }
        const bool kept = keeping() && keptElements().count(name) > 0;
        std::u16string attributes;
        std::vector<std::u16string> seen;
        for (;;) {
            const size_t before = pos_;
            skipSpaces();
            if (pos_ >= text_.size()) return false;
            if (text_[pos_] == u'>' || text_[pos_] == u'/') break;
            // Catches a="1"b="2": after the first value skipSpaces() does not move.
            if (pos_ == before) return false;  // attributes are separated by white space
            std::u16string attribute;
            if (!readName(attribute)) return false;
            skipSpaces();
            if (pos_ >= text_.size() || text_[pos_] != u'=') return false;
            ++pos_;
            skipSpaces();
            if (pos_ >= text_.size() || (text_[pos_] != u'"' && text_[pos_] != u'\'')) return false;
            const char16_t quote = text_[pos_++];
            const size_t end = text_.find(quote, pos_);
            if (end == View::npos) return false;
            const View raw = text_.substr(pos_, end - pos_);
            pos_ = end + 1;
            if (raw.find(u'<') != View::npos) return false;
            // XML allows an attribute once per tag. Dropped attributes are compared as well, so a
            // repeated one refuses the document whether listed or not.
            if (std::find(seen.begin(), seen.end(), attribute) != seen.end()) return false;
            seen.push_back(attribute);
            std::u16string value;
            if (!decode(raw, value)) return false;
            // A value that fails its check costs only this attribute; the element is still
            // written.
            if (kept && keepsAttribute(name, attribute, value)) {
                attributes += u" " + attribute + u"=\"";
                appendEscaped(attributes, value);
                attributes += u"\"";
            }
        }
        const bool empty = text_[pos_] == u'/';
        if (empty) {
            ++pos_;
            if (pos_ >= text_.size() || text_[pos_] != u'>') return false;
        }
        ++pos_;
        if (kept) {
            // Written only once the tag has been read to its end, after its attributes were
            // collected.
            out_ += u"<" + name;
            if (open_.empty())
                out_ += u" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
            out_ += attributes + (empty ? u"/>" : u">");
        }
        // A self-closing element is never pushed, as no end tag follows. For a self-closing root
        // the stack stays empty, and only white space, comments or processing instructions may
        // come after it.
        if (!empty) open_.push_back({std::move(name), kept});
        return true;
    }

    static bool keepsAttribute(View element, View attribute, View value)
    {
        if (keptAttributes().count(std::u16string(attribute)) == 0) return false;
        if (attribute == u"href" || attribute == u"xlink:href") return safeReference(element, value);
        return safeValue(value);
    }

    bool closeTag()
    {
        pos_ += 2;
        std::u16string name;
        if (!readName(name)) return false;
        skipSpaces();
        if (pos_ >= text_.size() || text_[pos_] != u'>') return false;
        ++pos_;
        // An end tag must name the innermost open element, so crossed tags such as those of
        // <g><text></g> refuse the document.
        if (open_.empty() || open_.back().name != name) return false;
        if (open_.back().kept) out_ += u"</" + name + u">";
        open_.pop_back();
        return true;
    }

    bool textRun()
    {
        // find() gives npos, the largest value, when no tag follows; the minimum turns that into
        // the end of the text.
        const size_t end = std::min(text_.find(u'<', pos_), text_.size());
        const View raw = text_.substr(pos_, end - pos_);
        pos_ = end;
        std::u16string value;
        if (!decode(raw, value)) return false;
        const bool blank = std::all_of(value.begin(), value.end(), isSpace);
        if (open_.empty()) return blank;  // nothing but white space outside the root
        // Words placed directly in a g are dropped, while the line breaks between its children
        // stay. Blankness is judged after decoding, so "&#32;" counts as a space.
        if (keeping() && (keepsText() || blank)) appendEscaped(out_, value);
        return true;
    }

    View text_;
    size_t pos_ = 0;
    std::u16string out_;
    std::vector<Open> open_;
    bool sawRoot_ = false;
};

}  // namespace

std::optional<std::u16string> sanitizeSvg(std::u16string_view document) { return Sanitizer(document).run(); }

std::optional<std::u16string> sanitizeSvgBytes(const std::vector<uint8_t>& bytes)
{
    const std::string_view utf8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Checked before conversion, so that the parser gets only text from well-formed UTF-8.
    if (!core::is_valid_utf8(utf8)) return std::nullopt;
    return sanitizeSvg(core::utf8_to_utf16(utf8));
}

}  // namespace tabra::svg
