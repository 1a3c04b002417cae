/*
 * Builds two package parts as bytes, each in a DocxXmlPart of its own that is filled from the root
 * element inwards and then finished. The styles come in a fixed order: numbered table styles, the
 * default paragraph style if a text box style needs it, then what the section records hold for
 * text boxes and for headers and footers. The records are only read here, so their styles must be
 * in place before stylesPart runs.
 */
#include "export/docx/DocxStylesAndSettings.h"

#include <algorithm>

#include "core/String.h"
#include "export/docx/DocxNamespaces.h"
#include "export/docx/DocxRunProperties.h"
#include "export/docx/DocxXmlPart.h"
#include "export/docx/WordSectionRecord.h"

namespace tabra {

namespace {

// The paragraph styles the section's text boxes refer to, in the order of their formats: each
// based on "Normal", with the format's paragraph and run properties.
void writeCellParagraphStyles(DocxXmlPart& part, const WordSectionRecord& section)
{
    // The id is made from the number stored with the format, not from the position in this loop,
    // and it serves as the style's name too.
    for (const auto& [format, number] : section.paragraphStyles) {
        const std::u16string id = section.paragraphStyleId(number);
        part.start(u"w:style");
        part.attribute(u"w:type", u"paragraph");
        part.attribute(u"w:styleId", id);
        part.empty(u"w:name", u"w:val", id);
        part.empty(u"w:basedOn", u"w:val", u"Normal");
        part.start(u"w:pPr");
        writeParagraphLayout(part, *section.document, format->format());
        part.end();
        writeRunProperties(part, *section.document, format->format(), false);
        part.end();
    }
}

// The default paragraph style the text boxes' styles are based on.
void writeNormalStyle(DocxXmlPart& part)
{
    part.start(u"w:style");
    part.attribute(u"w:type", u"paragraph");
    part.attribute(u"w:default", u"1");
    part.attribute(u"w:styleId", u"Normal");
    part.empty(u"w:name", u"w:val", u"Normal");
    part.end();
}

}  // namespace

std::vector<uint8_t> stylesPart(int32_t tableCount, const std::vector<WordSectionRecord>& sections)
{
    DocxXmlPart part;
    part.start(u"w:styles");
    part.attribute(u"xmlns:w", kWordMainNamespace);
    for (int32_t table = 0; table < tableCount; ++table) {
        // Numbers start at 0: a tableCount of 2 gives TableStyle0 and TableStyle1. The count has
        // to cover the style names the tables refer to.
        const std::u16string id = core::string_printf("TableStyle%d", table);
        part.start(u"w:style");
        part.attribute(u"w:type", u"table");
        part.attribute(u"w:styleId", id);
        part.empty(u"w:name", u"w:val", id);
        part.start(u"w:pPr");
        part.start(u"w:spacing");
        part.attribute(u"w:after", u"0");
        // With the rule "auto" the value counts 240ths of a line, so 240 is single spacing.
        part.attribute(u"w:line", u"240");
        part.attribute(u"w:lineRule", u"auto");
        part.end();
        part.end();
        part.start(u"w:rPr");
        part.start(u"w:rFonts");
        part.attribute(u"w:ascii", u"Arial");
        part.attribute(u"w:hAnsi", u"Arial");
        part.end();
        // The size is in half-points: 16 is 8 pt.
        part.empty(u"w:sz", u"w:val", u"16");
        part.end();
        part.end();
    }
    // One section with a text box style is enough, and Normal is written once however many
    // sections build on it.
    if (std::any_of(sections.begin(), sections.end(), [](const WordSectionRecord& section) { return !section.paragraphStyles.empty(); }))
        writeNormalStyle(part);
    for (const WordSectionRecord& section : sections) writeCellParagraphStyles(part, section);
    for (const WordSectionRecord& section : sections)
        for (const HeaderFooterStyle& style : section.headerFooterStyles) {
            part.start(u"w:style");
            part.attribute(u"w:type", style.styleType);
            part.attribute(u"w:styleId", style.relationshipId);
            part.empty(u"w:name", u"w:val", style.partKind);
            part.end();
        }
    part.end();
    return part.finish();
}

std::vector<uint8_t> settingsPart(std::optional<int32_t> zoomPercent)
{
    DocxXmlPart part;
    part.start(u"w:settings");
    part.attribute(u"xmlns:w", kWordMainNamespace);
    part.empty(u"w:view", u"w:val", u"normal");
    // Presence is tested, not the value: a given zoom of 0 is written as well.
    if (zoomPercent) part.empty(u"w:zoom", u"w:percent", int64_t{*zoomPercent});
    part.end();
    return part.finish();
}

}  // namespace tabra
