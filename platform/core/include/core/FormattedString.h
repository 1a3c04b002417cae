#pragma once
// Formatted text: a multilingual string whose texts may be markup, and the markup itself.
//
// Markup. Characters stand for themselves, except for these tags and escapes:
//   <font NAME>     the text up to the matching </> uses the font face NAME (everything up to ">")
//   <fontsize N>    ... the font size N, a whole number (a leading "-" allowed, |N| <= kFmtMaxFontSize)
//   </>             closes the innermost open tag
//   &lt; &gt; &amp; the characters "<", ">" and "&"
// Anything else that starts with "<" or "&" stands for itself, and so do a "</>" with no tag open,
// a tag longer than kFmtMaxTagLength and a tag nested deeper than kFmtMaxDepth: reading markup
// never fails. Tags left open end with the text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LocalWString.h"

namespace core {

class ListOutStream;
class ListInStream;

inline constexpr int kFmtMaxDepth = 64;
inline constexpr size_t kFmtMaxTagLength = 256;
inline constexpr int kFmtMaxFontSize = 4096;

// Flag of create_fmt_string: the text is markup; without it the text is taken as it is.
inline constexpr int kFmtMarkup = 1;

struct FmtColor {
    static constexpr int kNone = 4;
    int kind = kNone;    // kNone: not set, the reader's default applies; others are core::Color kinds
    uint32_t value = 0;  // the colour of the kind
    friend bool operator==(const FmtColor&, const FmtColor&) = default;
};

// The appearance of a piece of markup; an empty field leaves the reader's default.
struct FmtStyle {
    std::optional<std::u16string> faceName;
    std::optional<int> size;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikeout;
    FmtColor textColor;
    FmtColor backColor;
    friend bool operator==(const FmtStyle&, const FmtStyle&) = default;
};

// A picture inside formatted text. The markup above has no picture tag, so parsing makes no
// picture elements; the kind is kept for readers of elements that hold one.
struct FmtPicture {
    int kind = 0;
    std::u16string source;
    friend bool operator==(const FmtPicture&, const FmtPicture&) = default;
};

struct FmtElement {
    enum Kind : int { Text = 0, Picture = 1 };
    int kind = Text;
    std::u16string text;
    FmtStyle style;
    FmtPicture picture;
    friend bool operator==(const FmtElement&, const FmtElement&) = default;
};

// The markup that shows the text as it is (escapes "<", ">" and "&").
std::u16string encode_to_formatted_string(std::u16string_view text);
// The pieces of the markup, each a run of text of one style, in order; neighbouring text of the
// same style is one element. There is always at least one element (an empty text gives one empty
// text element).
std::vector<FmtElement> create_fmt_string(std::u16string_view markup, int flags);
// The text that the markup shows, without tags and with escapes resolved.
std::u16string decode_formatted_string(std::u16string_view markup);

class FormattedString {
public:
    FormattedString() = default;
    // A plain text under the language-neutral key.
    explicit FormattedString(std::u16string_view plainText);
    FormattedString(LocalWString data, bool formatted);

    // The text under the key as stored: markup when the string is formatted, otherwise plain.
    const std::u16string& getString(std::u16string_view key) const noexcept { return data_.getString(key); }
    // The text under the key without markup.
    std::u16string getPureString(std::u16string_view key) const;
    // Stores a text (markup when formatted) under the key; an empty text removes it.
    void setString(std::u16string_view key, std::u16string_view text) { data_.setString(key, text); }

    // The texts as stored, and the texts without markup.
    const LocalWString& getData() const noexcept { return data_; }
    LocalWString getPureData() const;

    // Whether the texts are markup. Setting the flag does not change the texts.
    bool getFormatted() const noexcept { return formatted_; }
    void setFormatted(bool formatted) noexcept { formatted_ = formatted; }

    bool empty() const noexcept { return data_.empty(); }

    // Equal markup for the keys of the set (every key when it is empty); a plain string compares
    // as the markup that shows its text, so a plain and a formatted string can be equal.
    bool compareExt(const FormattedString& other, const LocaleKeySet& keys) const;
    // The same for strings that compareExt over every key finds equal.
    size_t markupHash() const;
    // The same flag and the same texts.
    friend bool operator==(const FormattedString&, const FormattedString&) = default;

    // List form: begin of list, the formatted flag, the texts (LocalWString's list), end of list.
    // The reader skips items it does not know before the end of the list; a failed read leaves the
    // string as it was.
    void serialize(ListOutStream& out) const;
    void deserialize(ListInStream& in);

private:
    LocalWString markupData() const;

    LocalWString data_;
    bool formatted_ = false;
};

}  // namespace core
