#include "export/ods/content/OdsParagraphs.h"

#include "core/String.h"
#include "export/ods/exporter/XmlElementScope.h"

namespace tabra::ods {

namespace {

void writeSpaces(XmlWriterSlot& slot, size_t count)
{
    XmlElementScope spaces(slot, u"text:s");
    if (count > 1) spaces.writeAttribute(u"text:c", core::string_ito(static_cast<int64_t>(count)));
    spaces.end();
}

void writeLine(XmlWriterSlot& slot, std::u16string_view line)
{
    XmlElementScope paragraph(slot, u"text:p");
    size_t i = 0;
    while (i < line.size()) {
        size_t end = i;
        while (end < line.size() && line[end] != u' ' && line[end] != u'\t') ++end;
        if (end > i) paragraph.writeText(line.substr(i, end - i));
        if (end == line.size()) break;
        if (line[end] == u'\t') {
            XmlElementScope tab(slot, u"text:tab");
            tab.end();
            i = end + 1;
            continue;
        }
        size_t spaces = end;
        while (spaces < line.size() && line[spaces] == u' ') ++spaces;
        // One space between words stays as it is; at the start, at the end or in a run, text:s.
        const size_t count = spaces - end;
        if (count == 1 && end > 0 && spaces < line.size()) {
            paragraph.writeText(u" ");
        } else {
            writeSpaces(slot, count);
        }
        i = spaces;
    }
    paragraph.end();
}

// Whether the writer writes the character as it stands in character data.
bool isPlainCharacter(char16_t c) { return (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c <= 0xFFFD); }

// Most lines need neither text:s nor text:tab nor a replaced character: their paragraph is built
// as markup, as the writer writes it for writeLine's calls, and given to it at once. False,
// with nothing written, for any other line.
bool writePlainLine(XmlWriterSlot& slot, std::u16string_view line)
{
    if (!line.empty() && (line.front() == u' ' || line.back() == u' ')) return false;
    std::u16string& markup = slot.markup;
    markup.assign(u"<text:p");
    if (line.empty()) {
        markup += u"/>";
        slot.writer->writeMarkup(markup);
        return true;
    }
    markup += u'>';
    char16_t previous = 0;
    for (const char16_t c : line) {
        if (!isPlainCharacter(c) || (c == u' ' && previous == u' ')) return false;
        switch (c) {
        case u'&': markup += u"&amp;"; break;
        case u'<': markup += u"&lt;"; break;
        case u'>': markup += u"&gt;"; break;
        default: markup += c;
        }
        previous = c;
    }
    markup += u"</text:p>";
    slot.writer->writeMarkup(markup);
    return true;
}

}  // namespace

void writeParagraphs(XmlWriterSlot& slot, std::u16string_view text)
{
    size_t start = 0;
    while (true) {
        size_t end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
        const std::u16string_view line = text.substr(start, end - start);
        if (!writePlainLine(slot, line)) writeLine(slot, line);
        if (end == text.size()) return;
        start = end + 1;
        if (text[end] == u'\r' && start < text.size() && text[start] == u'\n') ++start;
    }
}

}  // namespace tabra::ods
