/*
 * Turns a cell's text into "w:r" elements in stages: tabs are expanded, the result is cut by
 * writing direction, and each piece is written with its own run properties. Line feeds pass
 * through the cutting as ordinary units and become "w:br" only when a piece is written, so one run
 * can hold several lines.
 */
#include "export/docx/DocxTextRuns.h"

#include "core/UnicodeProperties.h"
#include "export/docx/DocxRunProperties.h"
#include "export/docx/DocxXmlPart.h"
#include "model/export/CellTextLines.h"

namespace tabra {

namespace {

// ICU's bidirectional classes R, AL, RLE and RLO.
bool isRightToLeft(char16_t unit)
{
    const core::UnicodeCharDirection direction = core::get_unicode_char_direction(unit);
    return direction == 1 || direction == 13 || direction == 14 || direction == 15;
}

void writeLines(DocxXmlPart& part, std::u16string_view text)
{
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(u'\n', begin);
        const std::u16string_view line = text.substr(begin, end == std::u16string_view::npos ? std::u16string_view::npos : end - begin);
        part.start(u"w:t");
        // XML readers may drop outer spaces unless the element asks to keep them. The test on
        // empty() comes first because front() and back() need a character.
        if (!line.empty() && (line.front() == u' ' || line.back() == u' ')) part.attribute(u"xml:space", u"preserve");
        part.text(line);
        part.end();
        // The break is written between lines, not after the last: "a\n" gives "a", a break and an
        // empty "w:t".
        if (end == std::u16string_view::npos) return;
        part.empty(u"w:br");
        begin = end + 1;
    }
}

}  // namespace

std::vector<DirectionalRun> splitDirectionalRuns(std::u16string_view text)
{
    std::vector<DirectionalRun> runs;
    for (const char16_t unit : text) {
        const bool rightToLeft = isRightToLeft(unit);
        if (runs.empty()) {
            runs.push_back({std::u16string(1, unit), rightToLeft});
            continue;
        }
        // A space adds no run of its own, whatever the direction before it. Every other unit that
        // is not right-to-left counts as left-to-right, including digits and line feeds, so two
        // Hebrew letters, a space and "12" give two runs, the space ending the first.
        if (unit == u' ' || rightToLeft == runs.back().rightToLeft) {
            runs.back().text.push_back(unit);
            continue;
        }
        runs.push_back({std::u16string(1, unit), rightToLeft});
    }
    return runs;
}

void writeTextRuns(DocxXmlPart& part, ITabraDocument& document, std::u16string_view text, const CellFormat& format)
{
    if (text.empty()) return;
    const CellTextLines lines = expandTabsAndCountLines(text);
    for (const DirectionalRun& run : splitDirectionalRuns(lines.text)) {
        part.start(u"w:r");
        writeRunProperties(part, document, format, run.rightToLeft);
        writeLines(part, run.text);
        part.end();
    }
}

}  // namespace tabra
