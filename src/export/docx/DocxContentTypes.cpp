/*
 * Lists the content types from the names of the parts already in the package: defaults by
 * extension first, then an override for each name overrideType recognises. It must run after the
 * other parts are added, as a header or a first picture added later would be left without its
 * type.
 */
#include "export/docx/DocxContentTypes.h"

#include <string_view>

#include "export/docx/DocxNamespaces.h"
#include "model/export/ZipPackage.h"
#include "export/docx/DocxXmlPart.h"

namespace tabra {

namespace {

constexpr std::u16string_view kWordTypePrefix = u"application/vnd.openxmlformats-officedocument.wordprocessingml.";

bool startsWith(std::u16string_view text, std::u16string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
bool endsWith(std::u16string_view text, std::u16string_view suffix)
{
    // The length test comes first, since for a shorter text the unsigned subtraction would wrap
    // round and substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The type a part needs beyond the defaults; empty for one the defaults cover.
std::u16string overrideType(std::u16string_view name)
{
    if (name == u"word/document.xml") return std::u16string(kWordTypePrefix) + u"document.main+xml";
    if (name == u"word/styles.xml") return std::u16string(kWordTypePrefix) + u"styles+xml";
    if (name == u"word/settings.xml") return std::u16string(kWordTypePrefix) + u"settings+xml";
    // Headers and footers are numbered, as in word/header2.xml, so the start of the name decides.
    if (startsWith(name, u"word/header")) return std::u16string(kWordTypePrefix) + u"header+xml";
    if (startsWith(name, u"word/footer")) return std::u16string(kWordTypePrefix) + u"footer+xml";
    return {};
}

void writeDefault(DocxXmlPart& part, std::u16string_view extension, std::u16string_view type)
{
    part.writer().startElementNS(u"Default", kContentTypesNamespace);
    part.attribute(u"Extension", extension);
    part.attribute(u"ContentType", type);
    part.end();
}

}  // namespace

std::vector<uint8_t> contentTypesPart(const ZipPackage& package)
{
    DocxXmlPart part;
    part.writer().startElementNS(u"Types", kContentTypesNamespace);
    writeDefault(part, u"rels", u"application/vnd.openxmlformats-package.relationships+xml");
    writeDefault(part, u"xml", u"application/xml");
    bool media = false;
    // The PNG default is written once for any number of pictures and left out when there are none.
    for (const ZipPackagePart& entry : package.parts()) media = media || endsWith(entry.name, u".png");
    if (media) writeDefault(part, u"png", u"image/png");
    for (const ZipPackagePart& entry : package.parts()) {
        const std::u16string type = overrideType(entry.name);
        if (type.empty()) continue;
        part.writer().startElementNS(u"Override", kContentTypesNamespace);
        // Package entries have no leading slash but PartName needs one: word/styles.xml becomes
        // /word/styles.xml.
        part.attribute(u"PartName", u"/" + entry.name);
        part.attribute(u"ContentType", type);
        part.end();
    }
    part.end();
    return part.finish();
}

}  // namespace tabra
