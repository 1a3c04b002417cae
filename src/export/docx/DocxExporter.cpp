/*
 * Keeps the given documents as section records and exports them in three steps: checkSizes,
 * makePackage, then writing the finished package. Handing over documents replaces the earlier ones
 * and restarts the table counter. makePackage writes the sections one after another into a single
 * body part, while relationships, pictures and styles gather beside it. These are packed after the
 * body, because writing the body decides what they hold.
 */
#include "export/docx/DocxExporter.h"

#include <optional>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "export/docx/DocxCellPictures.h"
#include "export/docx/DocxCellSpans.h"
#include "export/docx/DocxContentTypes.h"
#include "export/docx/DocxHeaderFooterParts.h"
#include "export/docx/DocxNamespaces.h"
#include "export/docx/DocxPageSetup.h"
#include "export/docx/DocxRelationships.h"
#include "export/docx/DocxSection.h"
#include "export/docx/DocxShapes.h"
#include "export/docx/DocxStylesAndSettings.h"
#include "export/docx/DocxTables.h"
#include "export/docx/DocxUnits.h"
#include "model/area/CellSpanMap.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/export/ZipPackage.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

[[noreturn]] void refuse(const char* textId) { throw TabraException(TabraException::kExportError, loadResourceString(textId)); }

[[noreturn]] void refuseArgument(std::u16string_view operation)
{
    throw core::IllegalArgumentException(u"documents", u"tabra", std::u16string(operation),
                                         u"the DOCX export was given no document, no layouter or a layouter without measuring context");
}

// Each record is made here, so later steps can use document, layouter and metrics without testing
// them for null.
WordSectionRecord makeSection(ITabraDocument* document, ITabraLayouter* layouter, int32_t number, std::u16string_view operation)
{
    if (!document || !layouter || !layouter->getMetrics()) refuseArgument(operation);
    WordSectionRecord record;
    record.document = document;
    record.layouter = layouter;
    record.metrics = layouter->getMetrics();
    record.sectionNumber = number;
    return record;
}

// The schema fixes the order inside w:sectPr: header and footer references, page size, margins,
// numbering, title page. So writeSectionParts runs first and its result waits until the end.
void writeSectionProperties(DocxSection& section, DocxHeaderFooterParts& headerFooters, const DocxPageSetup& page)
{
    DocxXmlPart& body = section.body;
    body.start(u"w:sectPr");
    const bool titlePage = headerFooters.writeSectionParts(section);
    body.start(u"w:pgSz");
    body.attribute(u"w:w", page.width);
    body.attribute(u"w:h", page.height);
    body.attribute(u"w:orient", page.landscape ? u"landscape" : u"portrait");
    body.end();
    body.start(u"w:pgMar");
    body.attribute(u"w:top", page.top);
    body.attribute(u"w:right", page.right);
    body.attribute(u"w:bottom", page.bottom);
    body.attribute(u"w:left", page.left);
    body.attribute(u"w:header", page.header);
    body.attribute(u"w:footer", page.footer);
    body.attribute(u"w:gutter", int64_t{0});
    body.end();
    // Without a start number the page count runs on from the section before.
    if (page.firstPageNumber) body.empty(u"w:pgNumType", u"w:start", int64_t{*page.firstPageNumber});
    if (titlePage) body.empty(u"w:titlePg");
    body.end();
}

}  // namespace

HRESULT DocxExporter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<DocxExporter>(outer, iid, out);
}

void DocxExporter::addDocument(ITabraDocument* document, ITabraLayouter* layouter)
{
    // The record comes before the clearing, so a refused argument leaves the earlier documents in
    // place.
    WordSectionRecord record = makeSection(document, layouter, 1, u"addDocument");
    sections_.clear();
    sections_.push_back(std::move(record));
    tableCounter_ = 0;
}

void DocxExporter::setDocuments(const ExportDocumentList& documents, const ExportLayouterList& layouters)
{
    // Surplus layouters are ignored, but each document needs one at its own index.
    if (layouters.size() < documents.size()) refuseArgument(u"setDocuments");
    std::vector<WordSectionRecord> sections;
    for (size_t i = 0; i < documents.size(); ++i)
        sections.push_back(makeSection(documents[i], layouters[i], core::narrow<int32_t>(i + 1), u"setDocuments"));
    // Media files of several sections share one folder: their names carry the section.
    for (WordSectionRecord& record : sections) record.singleDocument = sections.size() == 1;
    // Replaced only once all pairs are accepted: a refusal of the third leaves the previous list
    // as it was.
    sections_ = std::move(sections);
    tableCounter_ = 0;
}

void DocxExporter::checkSizes()
{
    // setDocuments accepts an empty list; it is refused here.
    if (sections_.empty()) refuse("IDS_TABRAEXCEPTION_EXPORT_NODATA");
    // Counts are checked for all sections before widths, so a later section with too many rows is
    // reported ahead of an earlier one that is too wide.
    for (const WordSectionRecord& section : sections_) {
        const auto [columns, rows] = section.document->getTableSize();
        if (!fitsDocxSection(columns, rows)) refuse("IDS_TABRAEXCEPTION_EXPORT_WORD2007_MAXSIZE");
    }
    // The widest column set stands for the whole section, as it bounds the others. Without one the
    // width is 0.
    for (const WordSectionRecord& section : sections_) {
        const core::ComPtr<ColumnSet> widest = section.document->getWidestColumnSet();
        int64_t width = 0;
        const int32_t columns = widest ? widest->getColumnCount() : 0;
        for (int32_t column = 0; column < columns; ++column) width += section.document->getColumnWidth(column, widest.get());
        if (!fitsDocxTableWidth(columnWidthToTwips(width, *section.metrics))) refuse("IDS_TABRAEXCEPTION_EXPORT_WORD2007_MAXSIZEWIDTH");
    }
}

ZipPackage DocxExporter::makePackage()
{
    ZipPackage package;
    DocxRelationships relationships;
    relationships.add(kStylesRelationshipType, u"styles.xml");
    relationships.add(kSettingsRelationshipType, u"settings.xml");
    DocxHeaderFooterParts headerFooters(package, relationships);
    DocxCellPictures pictures;
    std::optional<int32_t> zoom;
    // The legacy layout gives sections no properties: no page settings, headers or footers.
    const bool legacy = isLegacyDocxLayout();

    DocxXmlPart body;
    body.start(u"w:document");
    body.attribute(u"xmlns:w", kWordMainNamespace);
    body.attribute(u"xmlns:r", kOfficeRelationshipsNamespace);
    body.attribute(u"xmlns:v", kVmlNamespace);
    body.attribute(u"xmlns:o", kVmlOfficeNamespace);
    body.start(u"w:body");
    for (size_t i = 0; i < sections_.size(); ++i) {
        WordSectionRecord& record = sections_[i];
        DocxSection section{record, *record.document, *record.layouter, *record.metrics, body};
        const DocxPageSetup page = readPageSetup(section.document);
        // The settings part serves the whole package, so the first section's zoom stands for all.
        if (i == 0 && !legacy) zoom = page.zoomPercent;
        // LibreOffice runs a section on from the one before when it begins with a table.
        if (i > 0) body.empty(u"w:p");
        // The counter is lent to the record and taken back after the tables, so table numbers run
        // on across sections.
        record.tableNumber = tableCounter_;
        // A second export of the same documents would otherwise keep the styles gathered by the
        // first.
        record.paragraphStyles.clear();
        record.headerFooterStyles.clear();
        CellSpanMap spans;
        markCellSpans(section.document, spans);
        DocxShapes shapes(section);
        writeSectionTables(section, spans, {page.usableWidth(), page.fitToPage, legacy}, pictures, shapes);
        tableCounter_ = record.tableNumber;
        if (legacy) continue;
        const bool last = i + 1 == sections_.size();
        // Word keeps a section's properties in its last paragraph, and those of the final section
        // directly in w:body. Of three sections, the first two get such a paragraph and the third
        // does not.
        if (!last) {
            body.start(u"w:p");
            body.start(u"w:pPr");
        }
        writeSectionProperties(section, headerFooters, page);
        if (!last) {
            body.end();
            body.end();
        }
    }
    body.end();
    body.end();
    package.add(u"word/document.xml", body.finish());
    // This call takes the relationships too, so it comes before relationships.part() writes them
    // out.
    pictures.addMedia(package, relationships);
    package.add(u"word/styles.xml", stylesPart(tableCounter_, sections_));
    package.add(u"word/settings.xml", settingsPart(zoom));
    package.add(u"word/_rels/document.xml.rels", relationships.part());
    // A separate list links the package itself to the main document. The content types follow
    // last, when the other part names are known.
    DocxRelationships packageRelationships;
    packageRelationships.add(kOfficeDocumentRelationshipType, u"word/document.xml");
    package.add(u"_rels/.rels", packageRelationships.part());
    package.add(u"[Content_Types].xml", contentTypesPart(package));
    return package;
}

void DocxExporter::exportToFile(const std::u16string& fileName)
{
    checkSizes();
    makePackage().writeToFile(fileName);
}

void DocxExporter::exportToStream(core::IFile* stream)
{
    if (!stream) throw core::IllegalArgumentException(u"stream", u"tabra", u"exportToStream", u"the DOCX export needs a stream");
    checkSizes();
    makePackage().writeToStream(*stream);
}

}  // namespace tabra
