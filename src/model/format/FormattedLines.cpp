/*
 * Splits formatted-string markup into lines at its line feeds, giving each run of text its own
 * complete markup. Because every piece opens and closes its own tags, a line's markup is the plain
 * concatenation of its pieces.
 */
#include "model/format/FormattedLines.h"

#include "core/String.h"

namespace tabra {

std::u16string markupInStyle(const core::FmtStyle& style, std::u16string_view text)
{
    // The text is escaped before the tags go round it; escaping afterwards would turn the tags
    // into text. The face tag ends up outside the size tag.
    std::u16string markup = core::encode_to_formatted_string(text);
    if (style.size) markup = u"<fontsize " + core::string_ito(*style.size) + u">" + markup + u"</>";
    if (style.faceName) markup = u"<font " + core::encode_to_formatted_string(*style.faceName) + u">" + markup + u"</>";
    return markup;
}

std::u16string FormattedLine::markup() const
{
    std::u16string text;
    for (const FormattedPiece& piece : pieces) text += piece.markup;
    return text;
}

std::vector<FormattedLine> formattedLines(std::u16string_view markup)
{
    // Starting with one line keeps back() valid and makes empty markup yield one line without
    // pieces.
    std::vector<FormattedLine> lines(1);
    for (const core::FmtElement& element : core::create_fmt_string(markup, core::kFmtMarkup)) {
        if (element.kind != core::FmtElement::Text) continue;
        std::u16string_view rest = element.text;
        for (;;) {
            const size_t feed = rest.find(u'\n');
            const std::u16string_view part = rest.substr(0, feed);
            // Empty parts add no piece, but each feed still opens a line: "a", two feeds and "b"
            // give three lines, the middle one empty.
            if (!part.empty()) lines.back().pieces.push_back({markupInStyle(element.style, part), std::u16string(part)});
            if (feed == std::u16string_view::npos) break;
            lines.emplace_back();
            rest.remove_prefix(feed + 1);
        }
    }
    return lines;
}

}  // namespace tabra
