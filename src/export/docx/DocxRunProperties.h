#pragma once
// A cell format as WordprocessingML paragraph and run properties: the paragraph's wrapping,
// direction and alignment, the run's font, size, emphasis and colour, in the element order that
// ECMA-376 gives.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Color.h"
#include "core/Font.h"

namespace tabra {

class CellFormat;
class DocxXmlPart;
struct ITabraDocument;

// The colour resolved against the document's style design, as six hexadecimal digits; none for
// an automatic or unset colour.
std::optional<std::u16string> resolvedColorHex(ITabraDocument& document, const core::Color& color);
// The colour of a colour-pool property of the format; none when the property is absent.
std::optional<std::u16string> formatColorHex(ITabraDocument& document, const CellFormat& format, int property);

// The font a run of the format shows: the component's default font with the format's font laid
// over it, resolved against the style design and made absolute.
core::Font docxRunFont(ITabraDocument& document, const CellFormat& format);
// The font resolved against the style design and made absolute.
core::Font docxAbsoluteFont(ITabraDocument& document, core::Font font);
// The size in points of a log font's height: tenths of a point when positive, else pixels at 96
// dots per inch.
int32_t docxFontPoints(int32_t height);

// The run properties of a font and a colour, inside a "w:rPr" the caller opened: rFonts, b, i,
// strike, color, sz, szCs, u, then shd (when shading is given) and rtl.
void writeRunFontAndColor(DocxXmlPart& part, const core::Font& font, const std::optional<std::u16string>& color,
                          const std::optional<std::u16string>& shading, bool rightToLeft);
// A "w:rPr" with the format's font and text colour.
void writeRunProperties(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format, bool rightToLeft);
// The wrapping, the direction of the document and the alignment of the format as its text
// direction turns it, inside a "w:pPr" the caller opened (a paragraph's or a style's).
void writeParagraphLayout(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format);
// A "w:pPr" with the style reference (when not empty), the wrapping, the direction of the
// document, the alignment of the format as its text direction turns it, and the paragraph mark's
// run properties.
void writeParagraphProperties(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format,
                              std::u16string_view styleId = {});

}  // namespace tabra
