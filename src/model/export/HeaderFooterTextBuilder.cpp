/*
 * Builds header and footer text section by section, adding to one string that the steps share and
 * that must stay within the limit. appendSection writes the section code, turns the content into
 * coded markup with sectionText, lays the section's font around it and passes it to appendLines,
 * which cuts it into lines and runs for appendRun. Field codes have to be made before the runs,
 * since appendFontRun expects text that is already coded. When a run reports that something was
 * left out, the rest of that section is dropped.
 */
#include "model/export/HeaderFooterTextBuilder.h"

#include <vector>

#include "core/Color.h"
#include "core/Environment.h"
#include "core/FormattedString.h"
#include "model/export/HeaderFooterFieldCodes.h"
#include "model/export/HeaderFooterFontCodes.h"
#include "model/format/AbsoluteFont.h"
#include "model/format/FontMarkup.h"
#include "model/format/FormattedLines.h"
#include "model/format/FormattedTextRun.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IHeaderFooter.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// Indexed by Section, so the order must match Left, Center, Right.
constexpr std::u16string_view kSectionCodes[] = {u"&L", u"&C", u"&R"};

bool sectionFormattedText(uint32_t section, IHeaderFooter& headerFooter, core::FormattedString& out)
{
    switch (section) {
    case HeaderFooterTextBuilder::Left: return headerFooter.getLeftFormattedText(out);
    case HeaderFooterTextBuilder::Center: return headerFooter.getCenterFormattedText(out);
    case HeaderFooterTextBuilder::Right: return headerFooter.getRightFormattedText(out);
    default: return false;
    }
}

}  // namespace

HeaderFooterTextBuilder::HeaderFooterTextBuilder(ITabraDocument& document) : document_(&document) {}

std::u16string HeaderFooterTextBuilder::headerFooterText(IHeaderFooter& headerFooter)
{
    std::u16string text;
    for (const uint32_t section : {Left, Center, Right}) appendSection(section, headerFooter, text);
    return text;
}

void HeaderFooterTextBuilder::appendSection(uint32_t section, IHeaderFooter& headerFooter, std::u16string& text)
{
    // Also keeps the index into kSectionCodes in range.
    if (section > Right) return;
    core::FormattedString formatted;
    if (!sectionFormattedText(section, headerFooter, formatted)) return;
    const std::u16string_view code = kSectionCodes[section];
    if (text.size() + code.size() > kMaxHeaderFooterLength) return;
    text += code;
    // Remembers where the content starts, so that a section code with nothing behind it can be
    // taken off again at the end.
    const size_t mark = text.size();

    std::u16string markup = sectionText(formatted);
    core::Font font;
    headerFooter.getFont(font);
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleFont(font, document_->getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    if (font.kind() == core::kRelativeFont) resolveFont(font, font);
    wrapTextInFontMarkup(markup, font.logFont());
    appendLines(text, markup, font);
    if (text.size() == mark) text.resize(mark - code.size());
}

std::u16string HeaderFooterTextBuilder::sectionText(const core::FormattedString& text)
{
    if (text.empty()) return {};
    std::u16string markup;
    if (core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(document_.get()))
        texts->getFormattedText(markup, text);
    // Plain text is encoded first, because the parser below would otherwise read its special
    // characters as markup.
    if (!text.getFormatted()) markup = core::encode_to_formatted_string(markup);
    std::u16string coded;
    for (const core::FmtElement& element : core::create_fmt_string(markup, core::kFmtMarkup)) {
        // Only text elements are carried over, and each is coded separately, so a field marker
        // spread over two elements is not recognised.
        if (element.kind == core::FmtElement::Text)
            coded += markupInStyle(element.style, headerFooterCodes(element.text));
    }
    return coded;
}

void HeaderFooterTextBuilder::appendLines(std::u16string& text, std::u16string_view markup, const core::Font& font)
{
    const std::vector<FormattedLine> lines = formattedLines(markup);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            // The line break counts towards the limit as well: at 255 characters neither it nor
            // any later line is added.
            if (text.size() + 1 > kMaxHeaderFooterLength) return;
            text += u'\n';
        }
        for (const FormattedPiece& piece : lines[i].pieces)
            if (!appendRun(text, piece.markup, font)) return;
    }
}

bool HeaderFooterTextBuilder::appendRun(std::u16string& text, std::u16string_view runMarkup, const core::Font& font)
{
    FormattedTextRun run;
    FormattedTextRun::assignFromMarkup(run, runMarkup, document_->getStyleDesign().get(),
                                       document_->getPictureContext().get());
    // The markup sets face and size; the rest of the appearance is the section's.
    core::Font runFont = font;
    // The section's font is the base, and the mask limits the copy to the attributes set in the
    // run, so the others keep the section's values.
    core::Font::copyAttributes(runFont, run.font, run.font.attributeMask());
    run.font = runFont;
    return appendFontRun(text, run);
}

}  // namespace tabra
