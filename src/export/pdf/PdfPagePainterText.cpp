#include "export/pdf/PdfPagePainter.h"

#include "model/common/TabraException.h"

namespace tabra {

namespace {

[[noreturn]] void textNotImplemented(const char16_t* operation)
{
    throw TabraException(TabraException::kFailure, std::u16string(u"not implemented: PDF ") + operation);
}

}  // namespace

void PDFPagePainter::setTextJustification(int32_t extraWidth, int32_t breakCount)
{
    justifyExtra_ = extraWidth;
    justifyBreaks_ = breakCount;
}

bool PDFPagePainter::selectFont(const core::Font&, uint32_t, bool, const core::Rect*) { textNotImplemented(u"selectFont"); }
core::Font& PDFPagePainter::getCurrentFont(core::Font&) { textNotImplemented(u"getCurrentFont"); }
void PDFPagePainter::drawText(const char16_t*, uint32_t, int32_t, int32_t, const core::Rect*) { textNotImplemented(u"drawText"); }
void PDFPagePainter::drawTextInRect(const std::u16string&, const CellFormat&, const core::Rect&) { textNotImplemented(u"drawTextInRect"); }
void PDFPagePainter::getCurrentFontMetrics(core::FontMetrics&) { textNotImplemented(u"getCurrentFontMetrics"); }
void PDFPagePainter::getFontMetrics(const core::Font&, core::FontMetrics&) { textNotImplemented(u"getFontMetrics"); }
void PDFPagePainter::measureText(const char16_t*, uint32_t, core::Size&) { textNotImplemented(u"measureText"); }

}  // namespace tabra
