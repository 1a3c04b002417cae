/*
 * Writes a section's header and footer parts and the references to them, which go into the
 * w:sectPr the caller has opened on the body. For each kind, writeKind decides which parts are
 * needed and addPart numbers the part, registers its relationship and style, packs it and refers
 * to it. HeaderFooterTextWriter puts the left, centre and right texts on one line and turns field
 * codes into Word fields.
 */
#include "export/docx/DocxHeaderFooterParts.h"

#include <string>

#include "core/LocalWString.h"
#include "core/String.h"
#include "export/docx/DocxNamespaces.h"
#include "model/export/ZipPackage.h"
#include "export/docx/DocxRelationships.h"
#include "export/docx/DocxRunProperties.h"
#include "export/docx/DocxSection.h"
#include "model/export/HeaderFooterFieldCodes.h"
#include "model/export/HeaderFooterView.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IHeaderFooter.h"

namespace tabra {

namespace {

// The Word field of a header and footer field code.
std::u16string_view wordField(std::u16string_view code)
{
    // MERGEFORMAT keeps the formatting when Word updates the field. An unlisted code gives an
    // empty view, and its piece is then written as plain text.
    if (code == u"&P") return u" PAGE \\* MERGEFORMAT ";
    if (code == u"&N") return u" NUMPAGES \\* MERGEFORMAT ";
    if (code == u"&D") return u" DATE \\* MERGEFORMAT ";
    if (code == u"&T") return u" TIME \\* MERGEFORMAT ";
    return {};
}

class HeaderFooterTextWriter {
public:
    HeaderFooterTextWriter(DocxXmlPart& part, const core::Font& font) : part_(part), font_(font) {}

    void writeSection(std::u16string_view text, const char16_t* alignment)
    {
        if (text.empty()) return;
        // This tab aligns to the margins, so the right text keeps its place even when an empty
        // centre text wrote no tab.
        if (alignment) {
            part_.start(u"w:r");
            part_.start(u"w:ptab");
            part_.attribute(u"w:relativeTo", u"margin");
            part_.attribute(u"w:alignment", alignment);
            part_.attribute(u"w:leader", u"none");
            part_.end();
            part_.end();
        }
        for (const std::u16string& piece : splitHeaderFooterFields(text)) {
            const std::u16string_view field = wordField(headerFooterFieldCode(piece));
            if (field.empty()) {
                startRun();
                part_.start(u"w:t");
                // Without preserve, the trailing space of a piece such as "Page " could be lost.
                part_.attribute(u"xml:space", u"preserve");
                part_.text(piece);
                part_.end();
                part_.end();
                continue;
            }
            // A field is a row of runs: begin, instruction, separate, end. No result is stored, so
            // the program showing the document works out the value.
            fieldChar(u"begin");
            startRun();
            part_.start(u"w:instrText");
            part_.attribute(u"xml:space", u"preserve");
            part_.text(field);
            part_.end();
            part_.end();
            fieldChar(u"separate");
            fieldChar(u"end");
        }
    }

private:
    // Leaves w:r open after its properties; the caller adds the content and ends it.
    void startRun()
    {
        part_.start(u"w:r");
        part_.start(u"w:rPr");
        writeRunFontAndColor(part_, font_, std::nullopt, std::nullopt, false);
        part_.end();
    }
    void fieldChar(const char16_t* type)
    {
        startRun();
        part_.empty(u"w:fldChar", u"w:fldCharType", type);
        part_.end();
    }

    DocxXmlPart& part_;
    const core::Font& font_;
};

std::u16string partText(ITabraDocument& document, IHeaderFooter& headerFooter, int which)
{
    core::LocalWString text;
    const bool found = which == 0 ? headerFooter.getLeftText(text) : which == 1 ? headerFooter.getCenterText(text) : headerFooter.getRightText(text);
    std::u16string out;
    if (!found) return out;
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&document)) texts->getLocalText(out, text);
    return out;
}

}  // namespace

bool DocxHeaderFooterParts::writeSectionParts(DocxSection& section)
{
    // Two statements, because || between the calls would skip the footer whenever the first
    // returns true.
    const bool firstHeader = writeKind(section, true);
    const bool firstFooter = writeKind(section, false);
    return firstHeader || firstFooter;
}

// Tells whether a part of type first was written. With start page 2 the section gets a default
// part with the text and an empty first one; with 1 the default is enough.
bool DocxHeaderFooterParts::writeKind(DocxSection& section, bool header)
{
    const core::ComPtr<IHeaderFooter> view = makeHeaderFooterView(section.document, header);
    if (!view || !view->isEnabled()) {
        // A section without a part of its own would show the one of the section before.
        if (header ? headers_ > 0 : footers_ > 0) addPart(section, header, true, u"default");
        return false;
    }
    addPart(section, header, false, u"default");
    if (view->getStartPage() <= 1) return false;
    addPart(section, header, true, u"first");
    return true;
}

void DocxHeaderFooterParts::addPart(DocxSection& section, bool header, bool empty, const char16_t* type)
{
    // Headers and footers count separately across sections, which keeps file names apart and tells
    // writeKind whether an earlier part must be hidden.
    const int32_t number = header ? ++headers_ : ++footers_;
    const std::u16string file = core::string_printf(header ? "header%d.xml" : "footer%d.xml", number);
    const std::u16string id = relationships_.add(header ? kHeaderRelationshipType : kFooterRelationshipType, file);
    // The part's paragraph style is named after the part's kind and identified by its relationship.
    section.record.headerFooterStyles.push_back({u"paragraph", id, header ? u"header" : u"footer", file});

    DocxXmlPart part;
    part.start(header ? u"w:hdr" : u"w:ftr");
    part.attribute(u"xmlns:w", kWordMainNamespace);
    part.attribute(u"xmlns:r", kOfficeRelationshipsNamespace);
    part.start(u"w:p");
    part.start(u"w:pPr");
    part.empty(u"w:pStyle", u"w:val", id);
    part.end();
    // An empty part still keeps its styled paragraph. Text is asked for only after writeKind found
    // an enabled view, so the view is not tested again.
    if (!empty) {
        const core::ComPtr<IHeaderFooter> view = makeHeaderFooterView(section.document, header);
        core::Font font;
        view->getFont(font);
        font = docxAbsoluteFont(section.document, font);
        HeaderFooterTextWriter writer(part, font);
        writer.writeSection(partText(section.document, *view, 0), nullptr);
        writer.writeSection(partText(section.document, *view, 1), u"center");
        writer.writeSection(partText(section.document, *view, 2), u"right");
    }
    part.end();
    part.end();
    package_.add(u"word/" + file, part.finish());

    DocxXmlPart& body = section.body;
    body.start(header ? u"w:headerReference" : u"w:footerReference");
    body.attribute(u"w:type", type);
    body.attribute(u"r:id", id);
    body.end();
}

}  // namespace tabra
