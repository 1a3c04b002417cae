#include "export/pdf/PdfPagePainter.h"
#include "model/common/TabraException.h"

namespace tabra {

namespace {

[[noreturn]] void imagesNotImplemented(const char16_t* operation)
{
    throw TabraException(TabraException::kFailure, std::u16string(u"not implemented: PDF ") + operation);
}

}  // namespace

void PDFPagePainter::drawImageDefault(IUnknown*, core::Point, core::Size, core::Point, core::Size) { imagesNotImplemented(u"drawImageDefault"); }
void PDFPagePainter::drawPicture(IUnknown*, const CellFormat&, const core::Rect&, const core::Rect&, uint32_t) { imagesNotImplemented(u"drawPicture"); }
int32_t PDFPagePainter::drawImageTransformed(IUnknown*, core::Point, core::Size, const AffineMatrix&, std::string&, bool, bool) { imagesNotImplemented(u"drawImageTransformed"); }
int32_t PDFPagePainter::drawImage(IUnknown*, core::Point, core::Size, core::Point, core::Size, std::string&, bool, bool) { imagesNotImplemented(u"drawImage"); }

}  // namespace tabra
