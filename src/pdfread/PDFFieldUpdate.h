#pragma once
// A new widget field on a page of a file being updated, as the signature and visible-object
// updates add one: the page's annotation array with the widget appended, the interactive form
// listing its old fields and the new one (its other entries, /NeedAppearances, /CO, /XFA among
// them, carried over; the resources /Helv, /ZaDb and PDFDocEncoding added where it lacks them),
// the page naming the array, and the catalog revision naming the form.
#include <cstdint>
#include <string>
#include <vector>

#include "pdf/PdfObjects.h"
#include "pdfread/PDFDocumentRecords.h"
#include "pdfread/PDFIncrementalUpdate.h"
#include "pdfread/PDFObject.h"

namespace tabra {

class PDFParser;
struct PDFTerminalField;

// The page a field goes on, as read before anything is written.
struct PDFFieldPage {
    PDFStreamObject page;
    PDFPageBox box;
    std::vector<PDFReference> annotations;  // the page's /Annots
    // The page's own annotation array object; kNewObject when /Annots is absent or direct.
    pdf::ObjectId annotationArray{pdf::kNewObject, pdf::kNewObject};
    int32_t pdfaPart = 0;
};

// The page of the number (1-based, -1 the last) with its box and annotations. PDFParserException
// code 13 when there is no such page; false when its box or its annotations cannot be read, or it
// is no /Page.
bool readFieldPage(PDFParser& parser, const PDFStreamObject& catalog, int32_t pageNumber, PDFFieldPage& out);

// The widgets of the fields whose /P is the page.
std::vector<PDFStreamObject> widgetsOnPage(const std::vector<PDFTerminalField>& fields, const PDFFieldPage& page);

// Writes, after the widget: the annotation array, the missing form resources, the form and the
// page. signatureFlags sets /SigFlags 3. Answers the form's identity, for the catalog.
pdf::ObjectId writeFieldOnPage(PDFIncrementalUpdate& update, PDFFieldPage& page, pdf::ObjectId widget,
                               bool signatureFlags);

// The catalog revision with /AcroForm naming the form and the extra entries set; answers its
// identity, for the trailer's /Root.
pdf::ObjectId writeCatalogWithForm(PDFIncrementalUpdate& update, pdf::ObjectId form, const PDFDictionary& extra = {});

// A widget's rectangle in points, [left bottom right top], of a placement in whole points.
void setWidgetRect(const core::Rect& placement, double (&rect)[4]);

}  // namespace tabra
