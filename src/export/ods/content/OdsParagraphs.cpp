/*
 * Turns a text into paragraph markup: the text is cleared of characters XML forbids, split into
 * lines, and each line is built from escaped words, spaces and tabs. The functions append to a
 * string the caller owns, and writeParagraphs uses the slot's own buffer for it before handing the
 * result to the writer.
 */
#include "export/ods/content/OdsParagraphs.h"

#include "core/String.h"
#include "export/ods/exporter/XmlWriterSlot.h"
#include "model/text/XmlSafeText.h"

namespace tabra::ods {

namespace {

// Character data as the writer escapes it; the line holds no character XML forbids.
void appendEscaped(std::u16string& markup, std::u16string_view text)
{
    // Quotes stay as they are, because this text goes between tags and not into attributes.
    for (const char16_t c : text) {
        switch (c) {
        case u'&': markup += u"&amp;"; break;
        case u'<': markup += u"&lt;"; break;
        case u'>': markup += u"&gt;"; break;
        default: markup += c;
        }
    }
}

void appendSpaces(std::u16string& markup, size_t count)
{
    // A count of 1 is the default of text:c, so the attribute is left out.
    if (count == 1) {
        markup += u"<text:s/>";
        return;
    }
    markup += u"<text:s text:c=\"";
    markup += core::string_ito(static_cast<int64_t>(count));
    markup += u"\"/>";
}

// One text:p; an empty line is an empty element.
void appendLine(std::u16string& markup, std::u16string_view line)
{
    markup += u"<text:p";
    if (line.empty()) {
        markup += u"/>";
        return;
    }
    markup += u'>';
    size_t i = 0;
    while (i < line.size()) {
        // Each round copies the stretch up to the next space or tab, then handles that separator.
        size_t end = i;
        while (end < line.size() && line[end] != u' ' && line[end] != u'\t') ++end;
        appendEscaped(markup, line.substr(i, end - i));
        if (end == line.size()) break;
        if (line[end] == u'\t') {
            markup += u"<text:tab/>";
            i = end + 1;
            continue;
        }
        size_t spaces = end;
        while (spaces < line.size() && line[spaces] == u' ') ++spaces;
        // One space between words stays as it is; at the start, at the end or in a run, text:s.
        const size_t count = spaces - end;
        // In " a  b" the leading space becomes one text:s and the double space a text:s with count
        // 2; in "a b" the space is copied.
        if (count == 1 && end > 0 && spaces < line.size()) markup += u' ';
        else appendSpaces(markup, count);
        i = spaces;
    }
    markup += u"</text:p>";
}

void appendSafeParagraphs(std::u16string& markup, std::u16string_view text)
{
    size_t start = 0;
    while (true) {
        // An empty text gives one empty paragraph, and a line end at the very end adds an empty
        // last one: "a\n" gives two.
        size_t end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
        appendLine(markup, text.substr(start, end - start));
        if (end == text.size()) return;
        start = end + 1;
        // The line feed of a CR LF pair is skipped, or each pair would add an empty line.
        if (text[end] == u'\r' && start < text.size() && text[start] == u'\n') ++start;
    }
}

}  // namespace

void appendParagraphs(std::u16string& markup, std::u16string_view text)
{
    // The replacement comes before splitting and is made only when needed; its result lives until
    // the call has returned.
    if (hasForbiddenXmlCharacters(text)) appendSafeParagraphs(markup, replaceForbiddenXmlCharacters(text));
    else appendSafeParagraphs(markup, text);
}

void writeParagraphs(XmlWriterSlot& slot, std::u16string_view text)
{
    // The buffer is reused, and since appendParagraphs only appends, text left from an earlier
    // call would be written again.
    slot.markup.clear();
    appendParagraphs(slot.markup, text);
    slot.writer->writeMarkup(slot.markup);
}

}  // namespace tabra::ods
