/*
 * Writes cell text as a paragraph, and for text that needs a box of its own, a borderless VML
 * rectangle around such a paragraph. writeCellTextBox builds the nested shape elements and hands
 * the text to writeTextBoxParagraph, which can also be called by itself. Both append to the
 * section's body at the point where it is open.
 */
#include "export/docx/DocxTextBoxes.h"

#include <string>

#include "core/String.h"
#include "export/docx/DocxCellCodes.h"
#include "export/docx/DocxRunProperties.h"
#include "export/docx/DocxSection.h"
#include "export/docx/DocxTextRuns.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {

namespace {

// The properties a paragraph style of a text box carries.
constexpr uint64_t kParagraphStyleProperties = propertyBit(kPropFont) | propertyBit(kPropHorizontalAlignment) |
                                               propertyBit(kPropTextColor) | propertyBit(kPropTextPlacement) |
                                               propertyBit(kPropIndent) | propertyBit(kPropAutoIndent);
// In front of the cell's picture, whose relative height is 251658240.
constexpr int64_t kCellTextBoxZIndex = 251659264;

const char16_t* textAnchor(const CellFormat& format)
{
    // A format without a vertical alignment counts as bottom, as does any code other than top and
    // middle.
    switch (format.propertyOr(kPropVerticalAlignment, kAlignBottom)) {
    case kAlignTop: return u"top";
    case kAlignMiddle: return u"middle";
    default: return u"bottom";
    }
}

}  // namespace

void writeTextBoxParagraph(DocxSection& section, std::u16string_view text, const CellFormat& format)
{
    DocxXmlPart& body = section.body;
    // The record is asked for a style only if the format sets at least one of the listed
    // properties; a format with just a vertical alignment, say, takes none.
    const std::u16string style = (format.mask() & kParagraphStyleProperties) ? section.record.paragraphStyleId(format) : std::u16string();
    body.start(u"w:p");
    // Paragraph properties have to come ahead of the runs in w:p.
    writeParagraphProperties(body, section.document, format, style);
    writeTextRuns(body, section.document, text, format);
    body.end();
}

void writeCellTextBox(DocxSection& section, const TextBoxRect& box, const CellFormat& format, std::u16string_view text)
{
    DocxXmlPart& body = section.body;
    // Starts with a run, so the caller must have a paragraph open, and that paragraph is still
    // open on return.
    body.start(u"w:r");
    body.start(u"w:pict");
    body.start(u"v:rect");
    // Placed from the cell's text area and the paragraph that holds it, as the picture is.
    body.attribute(u"style", core::string_printf("position:absolute;margin-left:%lldpt;margin-top:%lldpt;width:%lldpt;height:%lldpt;"
                                                 "z-index:%lld;mso-position-horizontal-relative:text;"
                                                 "mso-position-vertical-relative:text;v-text-anchor:",
                                                 static_cast<long long>(box.left), static_cast<long long>(box.top),
                                                 static_cast<long long>(box.width), static_cast<long long>(box.height),
                                                 static_cast<long long>(kCellTextBoxZIndex)) +
                                 textAnchor(format) +
                                 // The text keeps to its lines unless the cell wraps it.
                                 (format.propertyOr(kPropTextPlacement, 0) == kPlacementWrap ? u"" : u";mso-wrap-style:none"));
    // Without outline and fill, only the text covers the cell and its picture.
    body.attribute(u"stroked", u"f");
    body.attribute(u"filled", u"f");
    body.start(u"v:textbox");
    // Zero insets make the text start at the box's edge; left out, VML's default insets would
    // shift it.
    body.attribute(u"inset", u"0,0,0,0");
    body.start(u"w:txbxContent");
    // Called for empty text too, so the box content always holds a paragraph.
    writeTextBoxParagraph(section, text, format);
    body.end();
    body.end();
    body.end();
    body.end();
    body.end();
}

}  // namespace tabra
