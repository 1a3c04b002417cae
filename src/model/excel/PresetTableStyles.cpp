/*
 * Reads preset table styles from XML with one forward-moving reader that all the functions share.
 * readPresetTableStyleDocument() takes each style element in turn, readPresetTableStyles() gathers
 * its formats and its table style, and readTableStyle() fills the latter. Each finished style is
 * put into the map under its element's name.
 */
#include "model/excel/PresetTableStyles.h"

#include <string>
#include <utility>

#include "core/Exception.h"
#include "core/Utf.h"
#include "model/excel/ExcelStyleReading.h"
#include "xml2/XmlReader.h"

namespace tabra::excel {

const PresetTableStyle* PresetTableStyles::find(std::u16string_view name) const
{
    auto found = styles_.find(name);
    return found == styles_.end() ? nullptr : &found->second;
}

void PresetTableStyles::put(std::u16string name, PresetTableStyle style)
{
    styles_.insert_or_assign(std::move(name), std::move(style));
}

namespace {

using xml2::IXmlReader;

constexpr std::u16string_view kRootName = u"presetTableStyles";
constexpr std::u16string_view kDxfsName = u"dxfs";
constexpr std::u16string_view kTableStylesName = u"tableStyles";

// Called before an entry is added, so exactly kMaxPresetStyleParts entries fit and the next one
// throws. Formats and table-style elements are counted apart, each by the size of its own vector.
void checkPartCount(size_t count, std::u16string_view styleName)
{
    if (count >= kMaxPresetStyleParts)
        throw core::IllegalArgumentException(u"style", u"tabra", u"PresetTableStyles",
                                             u"the table style \"" + std::u16string(styleName) +
                                                 u"\" has more than " +
                                                 core::utf8_to_utf16(std::to_string(kMaxPresetStyleParts)) +
                                                 u" parts");
}

}  // namespace

void readTableStyle(IXmlReader& reader, TableStyle& style, std::u16string_view styleName)
{
    // The attributes have to be read before forEachChild() moves the reader off the start element.
    style.name = styleAttribute(reader, u"name").value_or(std::u16string(styleName));
    style.pivot = styleFlag(reader, u"pivot", true);
    style.table = styleFlag(reader, u"table", true);
    forEachChild(reader, [&](const std::u16string& name) {
        if (name == u"tableStyleElement") {
            checkPartCount(style.elements.size(), styleName);
            TableStyleElement element;
            element.type = styleAttribute(reader, u"type").value_or(u"");
            // Stays empty when the attribute is missing or does not parse, which keeps "no format"
            // apart from index 0; the size falls back to 1 instead.
            element.dxfId = parsedStyleNumber<uint32_t>(styleAttribute(reader, u"dxfId"));
            element.size = parsedStyleNumber<uint32_t>(styleAttribute(reader, u"size")).value_or(1);
            style.elements.push_back(std::move(element));
        }
        // Runs for a tableStyleElement too: its attributes are all that is taken from it.
        reader.skip();
    });
}

void readPresetTableStyles(PresetTableStyle& style, std::u16string_view nameOnNode, IXmlReader& reader)
{
    // The name may be a view of the reader's node, which moves on.
    const std::u16string styleName(nameOnNode);
    forEachChild(reader, [&](const std::u16string& name) {
        if (name == u"dxfs") {
            forEachChild(reader, [&](const std::u16string& child) {
                if (child != u"dxf") return reader.skip();
                checkPartCount(style.dxfs.size(), styleName);
                // Document order is kept because dxfId counts into this vector; children of other
                // names are skipped and take no index.
                style.dxfs.push_back(readDifferentialFormat(reader));
            });
        } else if (name == u"tableStyles") {
            forEachChild(reader, [&](const std::u16string& child) {
                if (child != u"tableStyle") return reader.skip();
                readTableStyle(reader, style.tableStyle, styleName);
            });
        } else {
            reader.skip();
        }
    });
}

void readPresetTableStyleDocument(IXmlReader& reader, PresetTableStyles& styles)
{
    while (reader.next()) {
        const xml2::XmlNodeType type = reader.nodeType();
        // A copy, since put() needs the name after readPresetTableStyles() has moved the reader
        // on.
        const std::u16string name(reader.localName());
        if (name == kRootName) {
            if (type == xml2::XmlNodeType::EndElement) return;
            continue;
        }
        // "dxfs" and "tableStyles" are the inner parts of a style, so elements of these names
        // never become styles of their own.
        if (name == kDxfsName || name == kTableStylesName || type != xml2::XmlNodeType::StartElement) continue;
        PresetTableStyle style;
        readPresetTableStyles(style, name, reader);
        styles.put(name, std::move(style));
    }
}

}  // namespace tabra::excel
