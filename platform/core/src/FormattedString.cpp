/*
 * Converts between plain text and markup with font tags and escapes, and holds localized texts
 * that are in either form. One reader does the parsing: it gathers characters into pending text
 * and turns that into an element whenever the style changes. Decoding joins the texts of those
 * elements, while encoding only escapes the special characters. FormattedString uses both
 * directions, so that a plain and a marked-up string can be compared and hashed in one common
 * form.
 */
#include "core/FormattedString.h"

#include "core/ListStream.h"

namespace core {

namespace {

// The trailing space is part of the prefix and keeps this tag from matching the start of a
// fontsize tag.
constexpr std::u16string_view kFontTag = u"<font ";
constexpr std::u16string_view kFontSizeTag = u"<fontsize ";
constexpr std::u16string_view kCloseTag = u"</>";

struct Escape {
    std::u16string_view text;
    char16_t character;
};
constexpr Escape kEscapes[] = {{u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&amp;", u'&'}};

// Reads markup left to right into elements, with a stack of the styles of the open tags.
class MarkupReader {
public:
    // Only a view is kept, so the markup must outlive the reader.
    explicit MarkupReader(std::u16string_view markup) : markup_(markup) {}

    std::vector<FmtElement> read()
    {
        while (pos_ < markup_.size()) {
            char16_t c = markup_[pos_];
            // A tag or escape that cannot be read leaves pos_ where it was, and its first
            // character is taken as ordinary text. Reading therefore never fails, and each turn
            // moves forward.
            if (!(c == u'<' && readTag()) && !(c == u'&' && readEscape())) {
                pending_.push_back(c);
                ++pos_;
            }
        }
        flush();
        // The result is never empty, even for empty markup; measure_formatted_text relies on this
        // when it takes the last element's index. The elements are moved out, so a reader serves
        // for one read().
        if (elements_.empty())
            elements_.emplace_back();
        return std::move(elements_);
    }

private:
    bool startsWith(std::u16string_view prefix) const { return markup_.substr(pos_, prefix.size()) == prefix; }

    bool readEscape()
    {
        for (const Escape& e : kEscapes) {
            if (startsWith(e.text)) {
                // The decoded character goes straight to the pending text and is not read again:
                // "&amp;lt;" gives "&lt;" and not "<".
                pending_.push_back(e.character);
                pos_ += e.text.size();
                return true;
            }
        }
        return false;
    }

    // The argument of an opening tag (after the prefix, before ">"), or nothing when the tag has
    // no ">" within kFmtMaxTagLength.
    std::optional<std::u16string_view> tagArgument(std::u16string_view prefix) const
    {
        // Call only after startsWith(prefix) has succeeded, since substr throws for a start beyond
        // the end of the markup.
        std::u16string_view rest = markup_.substr(pos_ + prefix.size(), kFmtMaxTagLength);
        size_t close = rest.find(u'>');
        if (close == std::u16string_view::npos)
            return std::nullopt;
        return rest.substr(0, close);
    }

    static std::optional<int> fontSize(std::u16string_view text)
    {
        bool negative = !text.empty() && text[0] == u'-';
        std::u16string_view digits = text.substr(negative ? 1 : 0);
        // Five digits at most keep the sum below from overflowing an int. Leading zeros count too,
        // so "000012" is refused.
        if (digits.empty() || digits.size() > 5)
            return std::nullopt;
        int value = 0;
        for (char16_t d : digits) {
            if (!is_digit(d))
                return std::nullopt;
            value = value * 10 + (d - u'0');
        }
        if (value > kFmtMaxFontSize)
            return std::nullopt;
        return negative ? -value : value;
    }

    bool readTag()
    {
        if (startsWith(kCloseTag)) {
            // The outermost style must stay on the stack, as flush() and readTag() use its back. A
            // closing tag with nothing open is therefore text.
            if (styles_.size() == 1)
                return false;
            // The pending text was written inside the tag, so it must be flushed before the tag's
            // style is popped. Opening a tag flushes before the push for the same reason.
            flush();
            styles_.pop_back();
            pos_ += kCloseTag.size();
            return true;
        }
        // The stack also holds the outermost style, so this is true once kFmtMaxDepth tags are
        // open; a further opening tag stays in the text.
        if (styles_.size() > static_cast<size_t>(kFmtMaxDepth))
            return false;
        // Starts from a copy of the enclosing style, so nested tags add up: a font tag inside a
        // fontsize tag keeps the size.
        FmtStyle style = styles_.back();
        std::u16string_view prefix;
        std::optional<std::u16string_view> argument;
        if (startsWith(kFontSizeTag) && (argument = tagArgument(kFontSizeTag))) {
            std::optional<int> size = fontSize(*argument);
            if (!size)
                return false;
            style.size = size;
            prefix = kFontSizeTag;
        } else if (startsWith(kFontTag) && (argument = tagArgument(kFontTag)) && !argument->empty()) {
            // Resolves escapes in the name through a second reader. The argument holds no ">", so
            // that reader can complete no tag and the recursion stops there.
            style.faceName = decode_formatted_string(*argument);
            prefix = kFontTag;
        } else {
            return false;
        }
        flush();
        styles_.push_back(std::move(style));
        // The 1 is for the closing ">".
        pos_ += prefix.size() + argument->size() + 1;
        return true;
    }

    // Ends the pending text: it joins the last element when that has the same style.
    void flush()
    {
        if (pending_.empty())
            return;
        const FmtStyle& style = styles_.back();
        // In "a<font X></>b" the tag encloses nothing, so b meets the same style as a and the two
        // become one element, "ab".
        if (!elements_.empty() && elements_.back().kind == FmtElement::Text && elements_.back().style == style) {
            elements_.back().text += pending_;
        } else {
            FmtElement e;
            e.text = pending_;
            e.style = style;
            elements_.push_back(std::move(e));
        }
        pending_.clear();
    }

    std::u16string_view markup_;
    size_t pos_ = 0;
    std::u16string pending_;
    std::vector<FmtStyle> styles_{FmtStyle{}};  // the outermost style, then one per open tag
    std::vector<FmtElement> elements_;
};

LocalWString mapTexts(const LocalWString& data, std::u16string (*map)(std::u16string_view))
{
    LocalWString out;
    for (const LocalWString::Entry& e : data.content())
        out.setString(e.first, map(e.second));
    return out;
}

}  // namespace

// The ampersand is escaped as well, so that decoding gives back the exact text even when it
// already contains something like "&lt;".
std::u16string encode_to_formatted_string(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        switch (c) {
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'&': out += u"&amp;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

// Without kFmtMarkup the text becomes a single element, with tags and escapes left as characters.
std::vector<FmtElement> create_fmt_string(std::u16string_view markup, int flags)
{
    if (flags & kFmtMarkup)
        return MarkupReader(markup).read();
    FmtElement plain;
    plain.text = markup;
    return {plain};
}

std::u16string decode_formatted_string(std::u16string_view markup)
{
    std::u16string text;
    for (const FmtElement& e : MarkupReader(markup).read())
        if (e.kind == FmtElement::Text)
            text += e.text;
    return text;
}

FormattedString::FormattedString(std::u16string_view plainText) : data_(kNeutralLanguageKey, plainText) {}

FormattedString::FormattedString(LocalWString data, bool formatted) : data_(std::move(data)), formatted_(formatted) {}

std::u16string FormattedString::getPureString(std::u16string_view key) const
{
    const std::u16string& text = data_.getString(key);
    return formatted_ ? decode_formatted_string(text) : text;
}

LocalWString FormattedString::getPureData() const
{
    return formatted_ ? mapTexts(data_, decode_formatted_string) : data_;
}

LocalWString FormattedString::markupData() const
{
    return formatted_ ? data_ : mapTexts(data_, encode_to_formatted_string);
}

// Texts of the same form are compared as they stand. For mixed forms both go to markup, so plain
// "a<b" equals the markup "a&lt;b".
bool FormattedString::compareExt(const FormattedString& other, const LocaleKeySet& keys) const
{
    if (formatted_ == other.formatted_)
        return data_.compareExt(other.data_, keys);
    return markupData().compareExt(other.markupData(), keys);
}

// Hashing the markup form gives a plain string and its encoded counterpart the same hash, in line
// with compareExt().
size_t FormattedString::markupHash() const { return markupData().hash(); }

void FormattedString::serialize(ListOutStream& out) const
{
    out.putBeginOfList();
    out.putBool(formatted_);
    data_.serialize(out);
    out.putEndOfList();
}

// Reads in the order serialize() writes: the flag, then the texts. Both go to locals first, so an
// exception while reading leaves the object unchanged.
void FormattedString::deserialize(ListInStream& in)
{
    in.getBeginOfList();
    bool formatted = in.getBool();
    LocalWString data;
    data.deserialize(in);
    // Passes over further items in the list before its end is read.
    in.skipListContent();
    in.getEndOfList();
    data_ = std::move(data);
    formatted_ = formatted;
}

}  // namespace core
