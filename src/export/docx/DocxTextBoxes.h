#pragma once
// Text boxes of the section's shapes: the paragraph a text box holds, referring to the paragraph
// style of its format when the format sets the paragraph's font, alignment, colour, wrapping or
// indent; and the transparent box that lays a cell's text beside or over the cell's picture.
#include <cstdint>
#include <string_view>

namespace tabra {

class CellFormat;
struct DocxSection;

// One "w:p" of a text box: the style reference and the format's paragraph properties, then the
// text's runs (none for an empty text).
void writeTextBoxParagraph(DocxSection& section, std::u16string_view text, const CellFormat& format);

// A rectangle in points from the top-left corner of the cell that holds it.
struct TextBoxRect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
};

// "w:r" > "w:pict" > a "v:rect" without line or fill holding the text in the format's paragraph,
// placed in the cell and anchored in it by the format's vertical alignment; in front of the
// cell's picture.
void writeCellTextBox(DocxSection& section, const TextBoxRect& box, const CellFormat& format, std::u16string_view text);

}  // namespace tabra
