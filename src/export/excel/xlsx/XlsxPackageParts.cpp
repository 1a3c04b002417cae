/*
 * Produces the parts that tie an XLSX package together: relationships parts and the content types
 * part. Relationships are gathered with add, which hands back the id that the referring XML must
 * use, and part then writes them out in the same order. contentTypesPart works from the names of
 * the parts the package holds at the time of the call, so it has to run after the parts that need
 * a type are in.
 */
#include "export/excel/xlsx/XlsxPackageParts.h"

#include "core/String.h"
#include "export/excel/xlsx/XmlElementWriter.h"
#include "export/excel/xlsx/schema/XlsxSchema.h"

namespace tabra::xlsx {

namespace {

using namespace schema;

struct PartType {
    std::u16string_view prefix;
    std::u16string_view contentType;
};

// A part matches by prefix and a closing ".xml", and the first hit wins:
// "xl/worksheets/sheet3.xml" gets the worksheet type. An XML part that fits no row gets no
// override, so a new kind of part needs a row here.
constexpr PartType kPartTypes[] = {
    {u"xl/workbook.xml", u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"},
    {u"xl/styles.xml", u"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"},
    {u"xl/sharedStrings.xml", u"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"},
    {u"xl/worksheets/sheet", u"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"},
    {u"xl/drawings/drawing", u"application/vnd.openxmlformats-officedocument.drawing+xml"},
};

bool endsWith(std::u16string_view text, std::u16string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void writeDefault(XmlElementWriter& xml, std::u16string_view extension, std::u16string_view contentType)
{
    xml.startChild(Types::child::Default);
    xml.attribute(Default::attr::Extension, extension);
    xml.attribute(Default::attr::ContentType, contentType);
    xml.endElement();
}

}  // namespace

std::u16string XlsxRelationships::add(std::u16string_view type, std::u16string target)
{
    // Equal targets are not merged; each call makes a new entry with its own id.
    entries_.push_back({std::u16string(type), std::move(target)});
    return u"rId" + core::string_ito(static_cast<int64_t>(entries_.size()));
}

std::vector<uint8_t> XlsxRelationships::part() const
{
    XmlElementWriter xml(relationshipsPart::type);
    xml.startChild(relationshipsPart::child::Relationships);
    for (size_t i = 0; i < entries_.size(); ++i) {
        xml.startChild(Relationships::child::Relationship);
        // Rebuilt from the position, this must equal the id that add returned: entry 0 is "rId1".
        // Reordering or removing entries would break ids already handed out.
        xml.attribute(Relationship::attr::Id, u"rId" + core::string_ito(static_cast<int64_t>(i + 1)));
        xml.attribute(Relationship::attr::Type, entries_[i].type);
        xml.attribute(Relationship::attr::Target, entries_[i].target);
        xml.endElement();
    }
    xml.endElement();
    return xml.finish();
}

std::vector<uint8_t> contentTypesPart(const ZipPackage& package)
{
    XmlElementWriter xml(contentTypesPart::type);
    xml.startChild(contentTypesPart::child::Types);
    writeDefault(xml, u"rels", u"application/vnd.openxmlformats-package.relationships+xml");
    bool pictures = false;
    for (const ZipPackagePart& part : package.parts()) pictures = pictures || endsWith(part.name, u".png");
    if (pictures) writeDefault(xml, u"png", u"image/png");
    for (const ZipPackagePart& part : package.parts()) {
        for (const PartType& type : kPartTypes) {
            if (!std::u16string_view(part.name).starts_with(type.prefix) || !endsWith(part.name, u".xml")) continue;
            xml.startChild(Types::child::Override);
            // PartName has to start with a slash: "xl/styles.xml" is written as "/xl/styles.xml".
            xml.attribute(Override::attr::PartName, u"/" + part.name);
            xml.attribute(Override::attr::ContentType, type.contentType);
            xml.endElement();
            break;
        }
    }
    xml.endElement();
    return xml.finish();
}

}  // namespace tabra::xlsx
