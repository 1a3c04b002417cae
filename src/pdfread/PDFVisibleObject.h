#pragma once
// The appearance of a picture or a spreadsheet document shown in a widget of a PDF file being
// updated: the widget's rectangle on the page, a content form holding the painted object at its
// natural size (painted by the PDF export's appearance painter, made by class identifier), and
// the appearance form that fits the content form to the rectangle.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Com.h"
#include "pdf/PdfObjects.h"
#include "pdfread/PDFFieldUpdate.h"
#include "pdfread/PDFIncrementalUpdate.h"

namespace tabra {

// Places the presentation (left, top, width, height in millimetres, -1 where not given, as
// PDFParser::placeWidget has it), writes its forms and fills rect, [left bottom right top] in
// points. Answers the appearance form; none when the presentation gives no content (nothing of
// it is then written). PDFParserException code 9 when a document cannot be paginated.
std::optional<pdf::ObjectId> writePresentation(PDFIncrementalUpdate& update, IUnknown* presentation, int32_t left,
                                               int32_t top, int32_t width, int32_t height, const PDFFieldPage& page,
                                               const std::vector<PDFStreamObject>& fieldsOnPage, double (&rect)[4]);

}  // namespace tabra
