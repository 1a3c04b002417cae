/*
 * Walks text:p and office:annotation elements forward once and turns them into records.
 * readParagraph keeps a stack of style names, one for each open element, and hands every piece of
 * text to append, which decides where a span ends. readAnnotation takes the box's attributes and
 * calls readParagraph for the paragraphs, so the reader must stand on the element's start when
 * either is called.
 */
#include "import/ods/OdsParagraphs.h"

#include <string>
#include <vector>

#include "import/ods/OdsErrors.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/OdsSupport.h"
#include "model/excel/XmlPartReader.h"
#include "xml2/XmlReader.h"

namespace tabra::ods {

namespace {

// Appends text under the style: to the last span when it has that style, else to a new one.
void append(OdsParagraphRecord& paragraph, const std::u16string& style, std::u16string_view text)
{
    if (text.empty()) return;
    // Text "a", a text:s and "b" under one style become the single span "a b"; a change of style
    // and back again makes three spans.
    if (paragraph.spans.empty() || paragraph.spans.back().styleName != style) paragraph.spans.push_back({style, {}});
    paragraph.spans.back().text += text;
}

std::u16string attributeOf(xml2::IXmlReader& reader, std::u16string_view name)
{
    std::u16string value;
    reader.getAttribute(name, value);
    return value;
}

}  // namespace

std::u16string OdsParagraphRecord::text() const
{
    std::u16string joined;
    for (const OdsSpanRecord& span : spans) joined += span.text;
    return joined;
}

RefPtr<OdsParagraphRecord> readParagraph(xml2::IXmlReader& reader)
{
    RefPtr<OdsParagraphRecord> paragraph = makeRef<OdsParagraphRecord>();
    // Read before the first next(), which moves the reader off the start of text:p.
    paragraph->styleName = attributeOf(reader, u"text:style-name");
    // The style of each open element: a span's own, any other element its parent's.
    std::vector<std::u16string> styles{std::u16string()};
    while (reader.next()) {
        const xml2::XmlNodeType type = reader.nodeType();
        if (type == xml2::XmlNodeType::EndElement) {
            // The bottom entry belongs to text:p itself, so the stack runs empty just at the
            // paragraph's end. Skipped elements push nothing, and skip() takes their end with
            // them.
            styles.pop_back();
            if (styles.empty()) return paragraph;
        } else if (type == xml2::XmlNodeType::StartElement) {
            const std::u16string_view name = reader.localName();
            if (name == u"s") {
                append(*paragraph, styles.back(), std::u16string(size_t(repeatCount(attributeOf(reader, u"text:c"), kMaxSpaceRun)), u' '));
                reader.skip();
            } else if (name == u"tab") {
                append(*paragraph, styles.back(), u"\t");
                reader.skip();
            } else if (name == u"line-break") {
                append(*paragraph, styles.back(), u"\n");
                reader.skip();
            } else if (name == u"note" || name == u"annotation" || name == u"soft-page-break" || name == u"bookmark-start" ||
                       name == u"bookmark-end") {
                // A footnote's body and a comment are not text of the paragraph.
                reader.skip();
            } else {
                // The stack also counts text:p, so kMaxTextDepth elements may be open inside the
                // paragraph before the next one is refused.
                if (int32_t(styles.size()) > kMaxTextDepth) raiseWrongFormat(kLineTooDeep, u"text nested too deeply in a paragraph");
                // A nested span's style replaces the outer one and is not combined with it; a link
                // inside a span keeps the span's style.
                styles.push_back(name == u"span" ? attributeOf(reader, u"text:style-name") : styles.back());
            }
        } else if (reader.isText()) {
            append(*paragraph, styles.back(), reader.value());
        }
    }
    return paragraph;
}

RefPtr<OdsAnnotationRecord> readAnnotation(excel::XmlPartReader& part)
{
    RefPtr<OdsAnnotationRecord> annotation = makeRef<OdsAnnotationRecord>();
    OdsAnnotationAttributes& attributes = annotation->attributes;
    attributes.styleName = part.attribute(u"draw:style-name");
    attributes.textStyleName = part.attribute(u"draw:text-style-name");
    attributes.x = part.attribute(u"svg:x");
    attributes.y = part.attribute(u"svg:y");
    attributes.width = part.attribute(u"svg:width");
    attributes.height = part.attribute(u"svg:height");
    attributes.display = part.attribute(u"office:display");
    while (part.next() && !part.isEnd(u"annotation")) {
        // readParagraph consumes the paragraph up to its end, so this loop goes on with the next
        // child of the annotation.
        if (part.isStart(u"p"))
            annotation->paragraphs.push_back(readParagraph(part.reader()));
        else if (part.isStart())
            part.skip();
    }
    return annotation;
}

}  // namespace tabra::ods
