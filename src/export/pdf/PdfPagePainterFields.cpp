#include "export/pdf/PdfContentNumbers.h"
#include "export/pdf/PdfPagePainter.h"
#include "export/pdf/PdfTextObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra {

namespace {

// The font of a field's default appearance while no font is current: the form's own /Helv at the
// size the viewer chooses.
constexpr std::string_view kFormDefaultFont = "/Helv 0.00 Tf ";

}  // namespace

void PDFPagePainter::addFormField(const std::u16string& name, const std::u16string& value, const core::Rect& rect,
                                  const core::Font& font, uint32_t color, uint32_t flags)
{
    if (givesUpApart()) return;
    PDFPageResources& page = currentPage();
    PDFFormField field;
    field.name = name;
    field.value = value;
    field.left = pageX(rect.left);
    field.top = pageY(rect.top);
    field.right = pageX(rect.right);
    field.bottom = pageY(rect.bottom);
    field.font = font;
    field.color = color;
    field.flags = flags;
    // The appearance names the font that is current, not the one given with the field.
    field.defaultAppearance = currentFontNumber_ < 0 ? std::string(kFormDefaultFont)
                                                     : "/" + pdf::escapeNameW(fonts_.entry(currentFontNumber_).name) +
                                                           " " + pdf::formatNumber(textFontSize()) + " Tf ";
    field.defaultAppearance += pdf::colorComponents(color) + " rg";
    formFields_.insert_or_assign(name, std::move(field));
    page.formFieldNames.insert(name);
}

}  // namespace tabra
