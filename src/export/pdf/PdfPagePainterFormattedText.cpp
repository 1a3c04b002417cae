/*
 * Draws marked-up text into a cell rectangle, line by line and piece by piece. The whole block is
 * measured and aligned first, then each line is aligned within the block and its pieces are laid
 * from left to right by their measured widths. The formatting of the piece at hand passes between
 * the steps through currentRun_, which must be assigned from the piece's markup before its
 * background or text is painted. Positions are device units held within 32 bits.
 */
#include <algorithm>
#include <climits>

#include "core/Narrow.h"
#include "export/pdf/PdfContentNumbers.h"
#include "export/pdf/PdfPagePainter.h"
#include "model/format/FontMarkup.h"
#include "model/services/ComponentServices.h"

namespace tabra {

namespace {

// How far neighbouring pieces' backgrounds keep off each other's edges, in points.
constexpr double kPieceInset = 0.375;
constexpr int32_t kUnscaledZoom = 100;

// a + b held within 32 bits: device positions of long texts may reach the limits.
int32_t heldSum(int64_t a, int64_t b) noexcept { return core::saturate<int32_t>(a + b); }

core::Y4LogFont defaultLogFont()
{
    IComponentServices* services = getTabraEnvironment();
    return (services ? services->getDefaultFont() : core::Font()).logFont();
}

}  // namespace

// Wrapping is off, so the width is that of the text's own lines and does not depend on the cell.
// Without a reference context the size stays as constructed.
core::Size PDFPagePainter::measureMarkup(std::u16string_view markup)
{
    core::Size size;
    if (referenceContext_) {
        core::FormattedTextOptions options;
        options.wrap = false;
        referenceContext_->measureFormattedText(size, markup, defaultLogFont(), resolutionX_, 0, nullptr, options,
                                                kUnscaledZoom);
    }
    return size;
}

void PDFPagePainter::drawTextInRect(const std::u16string& text, const CellFormat& format, const core::Rect& rect)
{
    // Pieces of formatted text take their formatting from the piece before, on this page or before it.
    if (givesUpApart()) return;
    // Works on a copy: text without markup of its own gets the default font this way.
    std::u16string markup = text;
    wrapTextInFontMarkup(markup, defaultLogFont());
    const pdf::BlockAlignment horizontal = pdf::horizontalBlockAlignment(format);
    const core::Rect block =
        pdf::alignBlock(rect, horizontal, pdf::verticalBlockAlignment(format), measureMarkup(markup));
    // Summed in 64 bits, so many lines cannot overflow it; only the edges handed on are held at
    // the limits.
    int64_t y = block.top;
    for (const FormattedLine& line : formattedLines(markup)) {
        const core::Size size = measureMarkup(line.markup());
        const auto [left, right] = pdf::alignSpan(block.left, block.right, size.cx, horizontal);
        const int32_t top = heldSum(y, 0);
        const int32_t bottom = heldSum(y, size.cy);
        y += size.cy;
        // Decides only whether the line is drawn; the box passed on is uncut. In a rectangle from
        // 0 to 100, a line from 90 to 110 is drawn with its full box, and one from 110 to 130 is
        // left out.
        core::Rect visible{left, top, right, bottom};
        visible.intersect(rect);
        if (visible.bottom > visible.top) drawFormattedLine(line, {left, top, right, bottom});
    }
}

// Two passes, so that no background covers text of the piece before it. The second pass assigns
// each run again, since currentRun_ then holds the last piece's formatting.
void PDFPagePainter::drawFormattedLine(const FormattedLine& line, core::Rect box)
{
    std::vector<int32_t> widths;
    const int32_t left = box.left;
    for (size_t i = 0; i < line.pieces.size(); ++i) {
        FormattedTextRun::assignFromMarkup(currentRun_, line.pieces[i].markup, nullptr, nullptr);
        widths.push_back(measureMarkup(line.pieces[i].markup).cx);
        paintPieceBackground(widths[i], box, i == 0, i + 1 == line.pieces.size());
        box.left = heldSum(box.left, widths[i]);
    }
    box.left = left;
    for (size_t i = 0; i < line.pieces.size(); ++i) {
        FormattedTextRun::assignFromMarkup(currentRun_, line.pieces[i].markup, nullptr, nullptr);
        drawFormattedPiece(line.pieces[i], widths[i], box);
        box.left = heldSum(box.left, widths[i]);
    }
}

// The operator B fills and strokes, so both colours are set to the back colour. A first piece from
// 10 to 50 points with another after it is 39.625 wide and ends at 49.625; the next one starts at
// 50.375.
void PDFPagePainter::paintPieceBackground(int32_t width, const core::Rect& box, bool first, bool last)
{
    std::string& content = currentPage().content;
    const double l = pageX(box.left);
    const double r = pageX(static_cast<double>(box.left) + width);
    const double t = pageY(box.top);
    const double b = pageY(box.bottom);
    setColor(currentRun_.backColor, true, content);
    setColor(currentRun_.backColor, false, content);
    pdf::appendNumbers(content, {l + (first ? 0 : kPieceInset), b - kPieceInset, r - l - (last ? 0 : kPieceInset), t - b});
    content += " re B\n";
}

void PDFPagePainter::drawFormattedPiece(const FormattedPiece& piece, int32_t width, const core::Rect& box)
{
    // The platform's markup holds no pictures: every piece is text.
    const core::Rect pieceBox{box.left, box.top, heldSum(box.left, width), box.bottom};
    const int32_t textHeight = measureMarkup(piece.markup).cy;
    // Drawn with the font current before when the piece has no height inside the clip.
    selectFont(currentRun_.font, currentRun_.textColor, false, &pieceBox);
    setClipRect(pieceBox);
    // Pieces of different heights stand on the line's bottom edge: in a box from 100 to 130, a
    // piece 20 high starts at 110.
    drawTextRuns(piece.text, pieceBox.left, heldSum(pieceBox.bottom, -int64_t(textHeight)));
    clearClipRect();
    endCellText();
}

}  // namespace tabra
