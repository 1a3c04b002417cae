#include "export/pdf/PdfPagePainter.h"
#include "model/common/TabraException.h"

namespace tabra {

namespace {

[[noreturn]] void linesNotImplemented(const char16_t* operation)
{
    throw TabraException(TabraException::kFailure, std::u16string(u"not implemented: PDF ") + operation);
}

}  // namespace

void PDFPagePainter::fillRect(const core::Rect&, uint32_t, uint32_t, uint32_t) { linesNotImplemented(u"fillRect"); }
void PDFPagePainter::fillCellBackground(const CellFormat&, const core::Rect&, bool) { linesNotImplemented(u"fillCellBackground"); }
void PDFPagePainter::drawLine(const core::Rect&, const core::Y4Line&, uint32_t) { linesNotImplemented(u"drawLine"); }
void PDFPagePainter::drawPolyline(const core::Point*, uint32_t) { linesNotImplemented(u"drawPolyline"); }
void PDFPagePainter::drawEllipse(const CellFormat&, const core::Rect&, const core::Y4Line&, uint32_t, uint32_t) { linesNotImplemented(u"drawEllipse"); }
void PDFPagePainter::drawCellBorders(const CellFormat&, const core::Rect&) { linesNotImplemented(u"drawCellBorders"); }
void PDFPagePainter::drawFrame(const core::Y4Line&, const core::Rect&, uint32_t, uint32_t) { linesNotImplemented(u"drawFrame"); }

}  // namespace tabra
