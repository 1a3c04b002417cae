#include "export/docx/DocxStylesAndSettings.h"

#include "core/String.h"
#include "export/docx/DocxHeaderFooterParts.h"
#include "export/docx/DocxNamespaces.h"
#include "export/docx/DocxXmlPart.h"

namespace tabra {

std::vector<uint8_t> stylesPart(int32_t tableCount, bool headerFooterStyle)
{
    DocxXmlPart part;
    part.start(u"w:styles");
    part.attribute(u"xmlns:w", kWordMainNamespace);
    for (int32_t table = 0; table < tableCount; ++table) {
        const std::u16string id = core::string_printf("TableStyle%d", table);
        part.start(u"w:style");
        part.attribute(u"w:type", u"table");
        part.attribute(u"w:styleId", id);
        part.empty(u"w:name", u"w:val", id);
        part.start(u"w:pPr");
        part.start(u"w:spacing");
        part.attribute(u"w:after", u"0");
        part.attribute(u"w:line", u"240");
        part.attribute(u"w:lineRule", u"auto");
        part.end();
        part.end();
        part.start(u"w:rPr");
        part.start(u"w:rFonts");
        part.attribute(u"w:ascii", u"Arial");
        part.attribute(u"w:hAnsi", u"Arial");
        part.end();
        part.empty(u"w:sz", u"w:val", u"16");
        part.end();
        part.end();
    }
    if (headerFooterStyle) {
        part.start(u"w:style");
        part.attribute(u"w:type", u"paragraph");
        part.attribute(u"w:styleId", kHeaderFooterStyleId);
        part.empty(u"w:name", u"w:val", u"header");
        part.start(u"w:pPr");
        part.empty(u"w:spacing", u"w:after", u"0");
        part.end();
        part.end();
    }
    part.end();
    return part.finish();
}

std::vector<uint8_t> settingsPart(int32_t zoomPercent)
{
    DocxXmlPart part;
    part.start(u"w:settings");
    part.attribute(u"xmlns:w", kWordMainNamespace);
    part.empty(u"w:view", u"w:val", u"normal");
    part.empty(u"w:zoom", u"w:percent", int64_t{zoomPercent});
    part.end();
    return part.finish();
}

}  // namespace tabra
