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

}  // namespace

void writeParagraphs(XmlWriterSlot& slot, std::u16string_view text)
{
    size_t start = 0;
    while (true) {
        size_t end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
        writeLine(slot, text.substr(start, end - start));
        if (end == text.size()) return;
        start = end + 1;
        if (text[end] == u'\r' && start < text.size() && text[start] == u'\n') ++start;
    }
}

}  // namespace tabra::ods
