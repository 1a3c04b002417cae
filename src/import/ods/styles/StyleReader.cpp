#include "import/ods/styles/StyleReader.h"

#include "import/ods/styles/StyleConversion.h"
#include "import/ods/styles/StyleRecords.h"
#include "import/ods/styles/StyleTables.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

namespace {

// Reads a child of properties that styles and default styles share; false for any other child.
bool readSharedProperties(excel::XmlPartReader& part, StyleConversion& conversion, OdsStyleProperties& properties)
{
    const std::u16string_view name = part.localName();
    if (name == u"table-column-properties") {
        properties.column = convertColumnProperties(readColumnProperties(part), conversion);
    } else if (name == u"table-row-properties") {
        properties.row = convertRowProperties(readRowProperties(part));
    } else if (name == u"table-cell-properties") {
        properties.cell = convertCellProperties(readCellProperties(part), conversion);
    } else if (name == u"paragraph-properties") {
        properties.paragraph = convertParagraphProperties(readParagraphProperties(part), conversion);
    } else if (name == u"text-properties") {
        properties.text = convertTextProperties(readTextProperties(part), conversion);
    } else {
        return false;
    }
    return true;
}

// The children of an element up to its end, each handed to read, which answers whether it read
// it; the others are passed over.
template <class Read>
void readChildren(excel::XmlPartReader& part, std::u16string_view element, Read read)
{
    while (part.next()) {
        if (part.isEnd(element)) return;
        if (part.isStart() && !read()) part.skip();
    }
}

}  // namespace

std::shared_ptr<OdsStyleRecord> readStyle(excel::XmlPartReader& part, const OdsStyleTables& tables, StyleConversion& conversion)
{
    auto style = std::make_shared<OdsStyleRecord>();
    style->name = part.attribute(u"style:name");
    style->dataStyleName = part.attribute(u"style:data-style-name");
    style->parentStyleName = part.attribute(u"style:parent-style-name");
    readChildren(part, u"style", [&] {
        if (readSharedProperties(part, conversion, style->properties)) return true;
        const std::u16string_view name = part.localName();
        if (name == u"table-properties") style->table = readTableProperties(part);
        else if (name == u"map") style->maps.push_back(readStyleMap(part));
        else if (name == u"graphic-properties") style->graphic = convertGraphicProperties(readGraphicProperties(part), tables, conversion);
        else return false;
        return true;
    });
    return style;
}

std::shared_ptr<OdsDefaultStyleRecord> readDefaultStyle(excel::XmlPartReader& part, const OdsStyleTables& tables,
                                                        StyleConversion& conversion)
{
    auto style = std::make_shared<OdsDefaultStyleRecord>();
    style->family = part.attribute(u"style:family");
    readChildren(part, u"default-style", [&] {
        if (readSharedProperties(part, conversion, style->properties)) return true;
        if (part.localName() != u"graphic-properties") return false;
        style->graphic = convertGraphicProperties(readGraphicProperties(part), tables, conversion);
        return true;
    });
    return style;
}

OdsStyleMapRecord readStyleMap(excel::XmlPartReader& part)
{
    OdsStyleMapRecord map{part.attribute(u"style:apply-style-name"), part.attribute(u"style:base-cell-address"),
                          part.attribute(u"style:condition")};
    part.skip();
    return map;
}

bool readStyleElement(excel::XmlPartReader& part, OdsStyleTables& tables, StyleConversion& conversion)
{
    const std::u16string_view name = part.localName();
    if (name == u"style") {
        std::shared_ptr<OdsStyleRecord> style = readStyle(part, tables, conversion);
        std::u16string key = style->name;
        tables.addStyle(std::move(key), std::move(style));
    } else if (name == u"default-style") {
        std::shared_ptr<OdsDefaultStyleRecord> style = readDefaultStyle(part, tables, conversion);
        std::u16string family = style->family;
        tables.addDefaultStyle(std::move(family), std::move(style));
    } else if (name == u"hatch") {
        tables.addHatch(readHatch(part));
    } else if (name == u"stroke-dash") {
        tables.addStrokeDash(readStrokeDash(part));
    } else if (name == u"gradient") {
        tables.addGradient(readGradient(part));
    } else {
        return false;
    }
    return true;
}

}  // namespace tabra::ods
