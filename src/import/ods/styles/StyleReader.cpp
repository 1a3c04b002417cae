/*
 * Turns one element of a styles section into a converted record and files it in the style tables.
 * readStyleElement picks the reader by the element's local name, and a name it does not know goes
 * on to the tables' data-style reader, whose answer becomes its own. Styles and default styles
 * walk their children through one loop, which tries the shared property groups first and then what
 * is particular to the record. The conversion is passed through every property group, so one set
 * of pools serves them all.
 */
#include "import/ods/styles/StyleReader.h"

#include "import/ods/numbers/OdsStyleMap.h"
#include "import/ods/styles/StyleConversion.h"
#include "import/ods/styles/StyleRecords.h"
#include "import/ods/styles/StyleTables.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::ods {

namespace {

// Reads a child of properties that styles and default styles share; false for any other child.
bool readSharedProperties(excel::XmlPartReader& part, StyleConversion& conversion, OdsStyleProperties& properties)
{
    // Only the name is looked at before a branch is chosen, so on false the reader still stands on
    // the child's start and the caller may test it again or skip it.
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
        // Children are consumed or skipped whole, so the first end of this name belongs to the
        // element itself. If the input stops earlier, the loop ends and what was read so far is
        // kept.
        if (part.isEnd(element)) return;
        // An answer of false obliges read to have left the reader on the child's start: skip then
        // passes the child's whole subtree, and its descendants are not taken for children of the
        // element.
        if (part.isStart() && !read()) part.skip();
    }
}

}  // namespace

std::shared_ptr<OdsStyleRecord> readStyle(excel::XmlPartReader& part, const OdsStyleTables& tables, StyleConversion& conversion)
{
    auto style = std::make_shared<OdsStyleRecord>();
    // The attributes have to be taken here, before readChildren moves the reader off the start
    // element.
    style->name = part.attribute(u"style:name");
    style->dataStyleName = part.attribute(u"style:data-style-name");
    style->parentStyleName = part.attribute(u"style:parent-style-name");
    readChildren(part, u"style", [&] {
        if (readSharedProperties(part, conversion, style->properties)) return true;
        const std::u16string_view name = part.localName();
        // Maps add up in the order they come, while the table and graphic properties are assigned,
        // so the last child of the kind stays.
        if (name == u"table-properties") style->table = readTableProperties(part);
        else if (name == u"map") style->maps.push_back(readStyleMap(part.reader()));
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
        // A default style has no place for table properties or maps, so those children answer
        // false and are skipped.
        if (part.localName() != u"graphic-properties") return false;
        style->graphic = convertGraphicProperties(readGraphicProperties(part), tables, conversion);
        return true;
    });
    return style;
}

OdsTextPropertiesReader textPropertiesReader(StyleConversion& conversion)
{
    // The conversion is captured by reference and must outlive the returned function.
    return [&conversion](xml2::IXmlReader& reader) {
        excel::XmlPartReader part(reader);
        return std::make_shared<const OdsTextProperties>(convertTextProperties(readTextProperties(part), conversion));
    };
}

bool readStyleElement(excel::XmlPartReader& part, OdsStyleTables& tables, StyleConversion& conversion)
{
    const std::u16string_view name = part.localName();
    if (name == u"style") {
        tables.addStyle(readStyle(part, tables, conversion));
    } else if (name == u"default-style") {
        tables.addDefaultStyle(readDefaultStyle(part, tables, conversion));
    } else if (name == u"hatch") {
        tables.addHatch(readHatch(part));
    } else if (name == u"stroke-dash") {
        tables.addStrokeDash(readStrokeDash(part));
    } else if (name == u"gradient") {
        tables.addGradient(readGradient(part));
    } else {
        return tables.readDataStyle(part.reader(), textPropertiesReader(conversion));
    }
    return true;
}

}  // namespace tabra::ods
