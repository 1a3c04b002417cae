// The text of one cell, drawing or header part on the target: which string, font and colour, its
// vertical place, the "#" of a number that does not fit its block, and its layout (straight or
// turned, wrapped, justified), with long texts measured once through the text-size cache.
#include <cmath>
#include <optional>

#include "core/Environment.h"
#include "layout/painter/PaintedTextLayout.h"
#include "layout/painter/TabraContentPainter.h"
#include "layout/render/WrappedText.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/measure/IMeasureContext.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// From this compatibility version on the document's text interface picks a multilingual text's
// string.
constexpr int32_t kDocumentPicksTextVersion = 80307;

// Values of kPropTextPlacement, heeded only for kFillText: 2 turns a text that does not fit into
// "#" characters, 3 wraps it.
constexpr uint32_t kPlacementBlock = 2;
constexpr uint32_t kPlacementWrap = 3;
// A turned font is drawn through TrueType outlines only, and its escapement marked as set.
constexpr uint8_t kTrueTypeOnlyPrecision = 7;

// The default doubles as the output variable, so it is what comes back whenever getProperty writes
// nothing.
uint32_t propertyOf(const CellFormat& format, int n, uint32_t absent)
{
    format.getProperty(n, absent);
    return absent;
}

// A text that starts, after blanks, with a minus sign and something other than blanks behind it.
bool looksNegative(std::u16string_view text)
{
    // Only the plain space counts as a blank: "  -5" finds the minus at 2 and a digit behind it,
    // so it is negative; "- " and "5-" are not.
    const size_t minus = text.find_first_not_of(u' ');
    if (minus == text.npos || text[minus] != u'-') return false;
    return text.find_first_not_of(u' ', minus + 1) != text.npos;
}

}  // namespace

core::Font TabraContentPainter::cellFont(const CellFormat& format)
{
    IComponentServices* services = getTabraEnvironment();
    core::Font font = services ? services->getDefaultFont() : core::Font();
    document_->resolveCellFont(format, font);
    // The orientation property keeps a signed angle's bits.
    const auto angle = static_cast<int32_t>(propertyOf(format, kPropTextOrientation, 0));
    // Applied after resolveCellFont so that the format's angle wins over the resolved font's; an
    // angle of 0 leaves the resolved font untouched. The mask is extended, not replaced, to keep
    // the attributes already marked.
    if (angle != 0) {
        font.logFont().escapement = angle;
        font.logFont().orientation = angle;
        font.logFont().outPrecision = kTrueTypeOnlyPrecision;
        font.setAttributeMask(font.attributeMask() | core::kFontEscapement);
    }
    return font;
}

uint32_t TabraContentPainter::resolveTextColor(const CellFormat& format)
{
    uint32_t index = 0;
    // The property holds an index into the document's colours, not a colour. Black-and-white mode,
    // a missing property and a colour that does not resolve to RGB all end in options_.textColor.
    if (options_.blackAndWhite || !format.getProperty(kPropTextColor, index)) return options_.textColor;
    return rgbOfColor(document_->getColor(static_cast<int32_t>(index)), options_.textColor);
}

uint32_t TabraContentPainter::rgbOfColor(core::Color color, uint32_t absent)
{
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(color, document_->getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    return color.isRgb() && color.isSet() ? color.rgb() : absent;
}

std::u16string TabraContentPainter::getCellText(const ContentRecord& content, const CellFormat& format)
{
    if (propertyOf(format, kPropFillType, kFillText) == kFillParameter) return content.getTextString();
    if (!content.hasProperty(ContentRecord::kText)) return {};
    const core::LocalWString text = content.getLocalString();
    // Where the document picks the string, options_.language is not consulted. It counts for older
    // compatibility versions and for a document without IDocumentText, with a second lookup when
    // that language has no string.
    if (compatibilityVersion_ >= kDocumentPicksTextVersion) {
        if (auto documentText = core::query<IDocumentText>(document_.get())) {
            std::u16string out;
            return documentText->getLocalText(out, text);
        }
    }
    const std::u16string& own = text.getString(options_.language);
    return own.empty() ? text.getString(u"") : own;
}

core::Rect TabraContentPainter::layoutText(std::u16string_view text, const core::Rect& rect, int32_t alignment,
                                           int32_t angle, bool measureOnly, bool noWrap, const core::Rect* clip,
                                           int32_t indent)
{
    std::u16string expanded;
    expandTabs(text, expanded);
    std::optional<TextSizeKey> key;
    // Only measurements are cached, since drawing has to reach the target each time. The length is
    // tested after tab expansion, so tabs can push a short text over the limit.
    if (measureOnly && expanded.size() > kCachedTextLength) {
        core::Font font;
        target_->getCurrentFont(font);
        // The key takes the target's current font, so the font must be selected before measuring.
        // Of rect it holds the width but not the position; paintCellText accordingly reads only
        // width() and height() from a measured result.
        key = TextSizeKey{expanded, rect.width(), alignment, angle, noWrap, indent, 0, font};
        if (const auto hit = textSizes_.find(*key)) return *hit;
    }
    const core::Rect result = layoutPaintedText(
        *target_, expanded, rect,
        {.alignment = alignment, .angle = angle, .measureOnly = measureOnly, .noWrap = noWrap, .clip = clip, .indent = indent,
         .charWidth = metrics_.charWidth});
    if (key) textSizes_.store(std::move(*key), result);
    return result;
}

// Selects the font, finds the vertical start from the measured height, swaps in "#" if a block
// text does not fit, then draws. The font comes first because layoutText measures with the
// target's current one.
void TabraContentPainter::paintCellText(const std::u16string& given, const CellFormat& format, const core::Rect& textRect,
                                        bool wrapGiven, const core::Rect* clipGiven, int32_t indent, uint32_t color)
{
    if (!target_) return;
    const core::Font font = cellFont(format);
    uint32_t drawColor = target_->mapTextColor(color);
    uint32_t alignment = propertyOf(format, kPropHorizontalAlignment, kAlignLeft);
    if (alignment == kAlignAutomatic) alignment = kAlignLeft;
    const uint32_t vertical = propertyOf(format, kPropVerticalAlignment, kAlignBottom);
    const uint32_t fillType = propertyOf(format, kPropFillType, kFillText);
    const uint32_t placement = propertyOf(format, kPropTextPlacement, 0);
    const bool markNegatives = propertyOf(format, kPropMarkNegatives, 0) != 0;
    const auto angle = static_cast<int32_t>(propertyOf(format, kPropTextOrientation, 0));
    const bool wrap = wrapGiven || (fillType == kFillText && placement == kPlacementWrap);
    // Only a single, straight, unwrapped, left-aligned line takes the short way through drawText
    // below; anything else is laid out by layoutText.
    const bool multiLine = angle != 0 || wrap || alignment != kAlignLeft || document_->countTextLines(given) > 1;
    if (fillType == kFillText && markNegatives && !options_.blackAndWhite && looksNegative(given))
        drawColor = options_.markColor;
    // A refused font ends the work before a clip is set, so there is nothing to undo. Once it is
    // selected, the normal path runs on to endCellText.
    if (!target_->selectFont(font, drawColor, false, &textRect)) return;

    core::FontMetrics current;
    target_->getCurrentFontMetrics(current);
    core::FontMetrics fixed;
    target_->getFontMetrics(font, fixed);
    // Line height with padding: a height of 20 with internal leading 2 gives MulDiv(18, 4, 3) =
    // 24.
    const int32_t th1 = MulDiv(fixed.height - fixed.internalLeading, 4, 3);
    // How far a turned text's first line reaches up past the rectangle's top.
    const auto lift = static_cast<int32_t>(std::lround(std::sin(angle * kTextTurnPi / kTextHalfTurn) * (current.averageCharWidth / 2)));
    std::u16string text = given;
    // Start of the text for a height th. With top 0, bottom 40 and th 24, bottom alignment gives
    // 40 - 24 + 1 = 17 and middle gives 17 / 2 = 8. A text taller than the rectangle starts above
    // its top. For negative angles lift is negative too, so subtracting it moves the start down:
    // averageCharWidth 12 at -900 gives -6, and a top-aligned text starts 6 lower.
    auto top = [&](uint32_t verticalAlignment, int32_t th) {
        const int32_t y = textRect.top;
        const int32_t bottom = textRect.bottom;
        if (verticalAlignment == kAlignTop) return angle < 0 ? y - lift : y;
        if (verticalAlignment != kAlignBottom && verticalAlignment != kAlignMiddle) return y;
        if (angle >= 0)
            return verticalAlignment == kAlignBottom ? bottom - th + 1 : y + (bottom - y - th + 1) / 2;
        if (verticalAlignment == kAlignBottom) return bottom - lift - th + 1;
        const int32_t raised = y - lift;
        return raised + (bottom - raised - th + 1) / 2 - lift / 2;
    };
    // Reads text by reference, so a call after the "#" replacement measures the replaced string.
    auto height = [&](int32_t align) {
        return multiLine ? layoutText(text, textRect, align, angle, true, !wrap, nullptr, indent).height() : th1;
    };
    // Top alignment does not use the height, so passing 0 saves a measurement.
    int32_t y = top(vertical, vertical == kAlignTop ? 0 : height(int32_t(alignment)));

    std::optional<core::Rect> clip;
    if (clipGiven) clip = *clipGiven;
    if (fillType == kFillText && placement == kPlacementBlock && !wrap) {
        // Leading blanks of a right-aligned text do not count towards its width. For a text of
        // blanks only, find_first_not_of answers npos, and std::min turns that into an empty view
        // where substr would throw.
        const std::u16string_view measured =
            alignment == kAlignRight ? std::u16string_view(text).substr(std::min(text.find_first_not_of(u' '), text.size()))
                                     : std::u16string_view(text);
        const core::Rect need = layoutText(measured, textRect, int32_t(alignment), angle, true, true, nullptr, indent);
        // A straight text is judged by width alone: 51 units in a 50-unit rectangle do not fit. A
        // turned one must also fit in height, with one unit of tolerance.
        const bool fits = angle == 0 ? need.width() <= textRect.width()
                                     : need.width() <= textRect.width() && need.height() <= textRect.height() + 1;
        if (!fits) {
            // One "#" per character, so "12345" becomes "#####". That string may be too wide as
            // well, hence the clip to textRect in place of the caller's.
            text.assign(text.size(), u'#');
            clip = textRect;
            // The turned "#" string is centred both ways, so y is computed again from its own
            // height; a straight one keeps its alignment and y.
            if (angle != 0) {
                alignment = kAlignCenter;
                y = top(kAlignMiddle, height(kAlignCenter));
            }
        }
    }
    // Cannot meet the "#" replacement, which is limited to kFillText. A parameter text "name" is
    // drawn as "<name>".
    if (fillType == kFillParameter || fillType == kFillTemplate) text = u"<" + text + u">";

    if (clip) target_->setClipRect(*clip);
    const core::Rect* clipPtr = clip ? &*clip : nullptr;
    if (multiLine) {
        // Only the top moves to y; the sides and bottom stay, and a straight text stops drawing at
        // that bottom.
        core::Rect placed = textRect;
        placed.top = y;
        layoutText(text, placed, int32_t(alignment), angle, false, !wrap, clipPtr, indent);
    } else {
        std::u16string line;
        // layoutText expands tabs itself; this path bypasses it and has to do so here.
        expandTabs(text, line);
        IMeasureContext* measure = target_->getMeasureContext();
        const int32_t charWidth = measure ? measure->getZoomScale().charWidth : metrics_.charWidth;
        const int32_t side = fixed.averageCharWidth / 2;
        // With left 100, charWidth 7, indent 2 and averageCharWidth 8, x is 100 + 14 + 4 = 118. A
        // right-to-left target starts from the right edge less the side margin.
        const int32_t x = target_->isRightToLeft() ? textRect.right - side : textRect.left + charWidth * indent + side;
        target_->drawText(line.data(), static_cast<uint32_t>(line.size()), x, y + (th1 - fixed.height) / 2, clipPtr);
    }
    if (clip) target_->clearClipRect();
    target_->endCellText();
}

}  // namespace tabra
