/*
 * Computes the size that marked-up text takes when laid out in lines, optionally wrapped to a
 * width. The markup is split into styled elements, each gets a measured font at the same index,
 * and the texts are fed to a Layout between line ends. The Layout holds back the current word and
 * the spaces before it until it knows whether they fit, then adds to the line or ends it. Closing
 * the last line gives the total.
 */
#include "FormattedTextLayout.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "TextMeasure.h"
#include "core/FormattedString.h"
#include "core/Narrow.h"

namespace core::detail {

namespace {

constexpr int32_t kDefaultResolution = 96;
constexpr int32_t kDefaultZoom = 100;

struct RunFont {
    Y4LogFont font;
    int32_t height;  // FontMetrics::height
};

// The text is a view into an element's string and font an index into the fonts, so both must
// outlive the layout.
struct Run {
    std::u16string_view text;
    size_t font;
};

// The log font of a piece of markup: the base font with the piece's face, size and style.
Y4LogFont fontOf(const FmtStyle& style, const Y4LogFont& base, int32_t resolution, int32_t zoom)
{
    Y4LogFont font = base;
    if (style.faceName) font.setFaceName(*style.faceName);
    if (style.bold) font.weight = *style.bold ? kBoldFontWeight : kNormalFontWeight;
    if (style.italic) font.italic = *style.italic;
    if (style.underline) font.underline = *style.underline;
    if (style.strikeout) font.strikeOut = *style.strikeout;
    double points = points_of_height(base.height);
    // A positive size is in points, a negative one is converted as the base height is, and zero or
    // no size keeps the base font's.
    if (style.size && *style.size != 0) points = *style.size > 0 ? *style.size : points_of_height(*style.size);
    // Resolution and zoom enter the height here, so the widths and heights measured with this font
    // need no further scaling.
    font.height = -pixels_of_points(points, resolution, zoom);
    return font;
}

// Lays text out line by line and adds up the size. Wrapping places whole words while they fit
// the limit; spaces at a break are dropped, a word wider than the limit is broken between
// characters (at least one per line).
class Layout {
public:
    Layout(const std::vector<RunFont>& fonts, int32_t limit) : fonts_(fonts), limit_(limit) {}

    // A piece of text without line ends.
    void text(std::u16string_view text, size_t font)
    {
        if (text.empty()) return;
        // A limit of zero or less turns wrapping off: the text goes straight onto the line and no
        // word or space is held back.
        if (limit_ <= 0) {
            lineWidth_ += width(text, font);
            touch(font);
            return;
        }
        size_t at = 0;
        // Cuts the text into runs of spaces and of other characters. A word is not placed at the
        // end of a piece, because the next element may continue it in another font; only a space
        // or a line end completes it.
        while (at < text.size()) {
            bool spaces = text[at] == u' ';
            size_t end = at;
            while (end < text.size() && (text[end] == u' ') == spaces) ++end;
            if (spaces) {
                placeWord();
                pending_ += width(text.substr(at, end - at), font);
                pendingHeight_ = std::max(pendingHeight_, fonts_[font].height);
            } else {
                word_.push_back({text.substr(at, end - at), font});
            }
            at = end;
        }
    }

    void lineFeed(size_t font)
    {
        placeWord();
        // Spaces before a line end count towards the width, unlike those at a wrapped break.
        lineWidth_ += pending_;
        lineHeight_ = std::max(lineHeight_, pendingHeight_);
        endLine(font);
    }

    Size finish(size_t font)
    {
        // The last line has no line end of its own and is closed here, so even empty text is one
        // line high.
        lineFeed(font);
        return {core::saturate<int32_t>(std::max<int64_t>(size_.cx, 0)),
                core::saturate<int32_t>(std::max<int64_t>(size_.cy, 0))};
    }

private:
    int64_t width(std::u16string_view text, size_t font) const
    {
        return measure_text_width(text, fonts_[font].font, true);
    }
    void touch(size_t font) { lineHeight_ = std::max(lineHeight_, fonts_[font].height); }

    void endLine(size_t font)
    {
        size_.cx = std::max(size_.cx, lineWidth_);
        // A line without content takes the height of the given font.
        size_.cy += lineHeight_ > 0 ? lineHeight_ : fonts_[font].height;
        lineWidth_ = 0;
        lineHeight_ = 0;
        lineHasText_ = false;
        pending_ = 0;
        pendingHeight_ = 0;
    }

    void placeWord()
    {
        if (word_.empty()) return;
        int64_t wordWidth = 0;
        for (const Run& run : word_) wordWidth += width(run.text, run.font);
        // With limit 100, a line of 60, spaces of 5 and a word of 40 make 105: the line ends at 60
        // and the spaces are dropped. A word of 35 just fits. Without text on the line there is
        // nothing to wrap, so leading spaces stay.
        if (lineHasText_ && lineWidth_ + pending_ + wordWidth > limit_) {
            endLine(word_.front().font);
        } else {
            lineWidth_ += pending_;
            lineHeight_ = std::max(lineHeight_, pendingHeight_);
        }
        pending_ = 0;
        pendingHeight_ = 0;
        // Reached on a fresh line or after the word was found to fit, so this is true just for a
        // word too wide for its line, leading spaces included.
        if (lineWidth_ + wordWidth > limit_) {
            breakWord();
        } else {
            lineWidth_ += wordWidth;
            for (const Run& run : word_) touch(run.font);
            lineHasText_ = true;
        }
        word_.clear();
    }

    void breakWord()
    {
        for (const Run& run : word_) {
            for (size_t at = 0; at < run.text.size();) {
                // A high surrogate is taken together with the unit after it, so that a break does
                // not split the character.
                bool pair = run.text[at] >= 0xD800 && run.text[at] < 0xDC00 && at + 1 < run.text.size();
                std::u16string_view character = run.text.substr(at, pair ? 2 : 1);
                int64_t characterWidth = width(character, run.font);
                // With limit 25 and characters 10 wide, "abcde" breaks into ab, cd and e. The
                // lineHasText_ test puts a character on the line even when it alone exceeds the
                // limit, so no empty lines arise.
                if (lineHasText_ && lineWidth_ + characterWidth > limit_) endLine(run.font);
                lineWidth_ += characterWidth;
                touch(run.font);
                lineHasText_ = true;
                at += character.size();
            }
        }
    }

    struct Extent {
        int64_t cx = 0;
        int64_t cy = 0;
    };

    const std::vector<RunFont>& fonts_;
    int32_t limit_;
    // Totals are kept in 64 bits and brought into the int32_t range only in finish().
    Extent size_;
    int64_t lineWidth_ = 0;
    int32_t lineHeight_ = 0;
    bool lineHasText_ = false;  // a word or a character is on the line
    int64_t pending_ = 0;       // spaces after the last word of the line
    int32_t pendingHeight_ = 0;
    std::vector<Run> word_;  // the word being read, in pieces of one font
};

}  // namespace

Size measure_formatted_text(std::u16string_view markup, const Y4LogFont& font, int32_t resolution, int32_t width,
                            const FormattedTextOptions& options, int32_t zoomPercent)
{
    if (resolution <= 0) resolution = kDefaultResolution;
    if (zoomPercent <= 0) zoomPercent = kDefaultZoom;
    std::vector<FmtElement> elements = create_fmt_string(markup, kFmtMarkup);
    // One font per element, text or not, so that the element's index serves as the font's.
    std::vector<RunFont> fonts;
    fonts.reserve(elements.size());
    for (const FmtElement& element : elements) {
        Y4LogFont runFont = fontOf(element.style, font, resolution, zoomPercent);
        fonts.push_back({runFont, measure_font_metrics(runFont).height});
    }
    Layout layout(fonts, options.wrap ? width : 0);
    for (size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].kind != FmtElement::Text) continue;
        std::u16string_view text = elements[i].text;
        size_t start = 0;
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] != u'\n' && text[at] != u'\r') continue;
            layout.text(text.substr(start, at - start), i);
            layout.lineFeed(i);
            // A carriage return and line feed together are one line end: in "a\r\nb" the next
            // piece starts at index 3. Either character alone also ends a line.
            if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') ++at;
            start = at + 1;
        }
        layout.text(text.substr(start), i);
    }
    return layout.finish(elements.size() - 1);
}

}  // namespace core::detail
