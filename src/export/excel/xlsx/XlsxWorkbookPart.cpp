/*
 * Walks the schema model once from the workbook element down and returns the finished bytes, so
 * the order of the calls is the order of the elements. A sheet is known by its place in the
 * vector: its sheetId follows from it, and a defined name's localSheetId refers to it.
 */
#include "export/excel/xlsx/XlsxWorkbookPart.h"

#include "export/excel/xlsx/XmlElementWriter.h"
#include "export/excel/xlsx/schema/XlsxSchema.h"

namespace tabra::xlsx {

namespace {

using namespace schema;

constexpr char16_t kRelationshipsNamespace[] = u"http://schemas.openxmlformats.org/officeDocument/2006/relationships";

}  // namespace

std::vector<uint8_t> writeWorkbookPart(const std::vector<XlsxWorkbookSheet>& sheets, const std::vector<XlsxDefinedName>& names)
{
    XmlElementWriter xml(workbookPart::type);
    xml.startChild(workbookPart::child::workbook);
    // Has to precede the first child, while the start tag still takes declarations; the sheets'
    // relationship attributes rely on this prefix.
    xml.declareNamespace(u"r", kRelationshipsNamespace);
    xml.startChild(workbook::child::bookViews);
    xml.emptyChild(bookViews::child::workbookView, workbookView::attr::activeTab, int64_t{0});
    xml.endElement();
    xml.startChild(workbook::child::sheets);
    for (size_t i = 0; i < sheets.size(); ++i) {
        xml.startChild(sheets::child::sheet);
        xml.attribute(sheet::attr::name, sheets[i].name);
        // Counts from 1 while localSheetId counts from 0: the third sheet has sheetId 3 but is 2
        // to a defined name.
        xml.attribute(sheet::attr::sheetId, static_cast<int64_t>(i + 1));
        xml.attribute(sheet::attr::r_id, sheets[i].relationship);
        xml.endElement();
    }
    xml.endElement();
    if (!names.empty()) {
        xml.startChild(workbook::child::definedNames);
        for (const XlsxDefinedName& name : names) {
            xml.startChild(definedNames::child::definedName);
            xml.attribute(definedName::attr::name, name.name);
            xml.attribute(definedName::attr::localSheetId, int64_t{name.sheet});
            xml.text(name.reference);
            xml.endElement();
        }
        xml.endElement();
    }
    xml.endElement();
    return xml.finish();
}

}  // namespace tabra::xlsx
