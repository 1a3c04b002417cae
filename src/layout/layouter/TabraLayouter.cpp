/*
 * Keeps the layouter's zoom, header sizes and conversions between document and device units. The
 * lengths rest on the ZoomScale of the measuring context, so setMeasureContext must come before
 * anything that calls metrics(). Header and button sizes are stored unscaled and multiplied by the
 * effective zoom when asked for. A change of document, zoom or compatibility version drops the
 * cached row and column geometry; a zoom change also rescales the scroll positions and the frozen
 * area, then recalculates and rebuilds the objects.
 */
#include "layout/layouter/TabraLayouter.h"

#include "core/Exception.h"
#include "core/Narrow.h"
#include "layout/layouter/LayoutLimits.h"
#include "layout/layouter/WideMulDiv.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// Document units per inch times 100 percent.
constexpr int32_t kDocumentUnitsPercent = 28800;
constexpr int32_t kFullZoom = 100;
// What the header and group-button sizes add to the measured character sizes.
constexpr int32_t kButtonPadding = 3;
constexpr int32_t kRowHeaderCharacters = 5;
constexpr int32_t kColumnGroupButtonCharacters = 8;
// A group button that does not scale with the zoom.
constexpr int32_t kFixedButtonSize = 8;

}  // namespace

HRESULT TabraLayouter::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<TabraLayouter>(outer, iid, out);
}

TabraLayouter::TabraLayouter() { readCompatibilityVersion(); }

void TabraLayouter::readCompatibilityVersion() { compatibilityVersion_ = getCompatibilityVersion(); }

// Rows and column positions measured under the former compatibility version may be rounded
// differently, so both are dropped when it changes.
void TabraLayouter::followCompatibilityVersion()
{
    if (getCompatibilityVersion() == compatibilityVersion_) return;
    invalidateRows(0, 0, false);
    clearColumnCaches();
}

const ZoomScale& TabraLayouter::metrics() const
{
    // The setters and conversions reach the scale through here first, so a missing context raises
    // an exception before a null pointer is used.
    if (!metrics_) throw core::Exception(u"layouter: measuring before a measuring context was set");
    return *metrics_;
}

void TabraLayouter::setDocument(ITabraDocument* document)
{
    document_ = document;
    invalidateRows(0, 0, false);
    clearColumnCaches();
}

void TabraLayouter::setMeasureContext(IMeasureContext* context)
{
    followCompatibilityVersion();
    measureContext_ = context;
    // This points at the context's own scale, not at a copy: it follows each later setZoom or
    // setScale, and must not be used once the context is gone.
    metrics_ = context ? &context->getZoomScale() : nullptr;
    // A plain layout switches the headers off, and a later context that is not plain does not
    // switch them on again here.
    if (context && context->isPlainLayout()) showHeaders_ = false;
    computeHeaderBase();
}

// Without a context the sizes are zero. A character 7 wide and 15 high gives a row header 35 wide,
// a column header 15 high, and a column group button of 59 by 18.
void TabraLayouter::computeHeaderBase()
{
    headerBase_ = {};
    if (!metrics_) return;
    const int32_t charWidth = metrics_->charWidth;
    const int32_t charHeight = metrics_->fontHeight;
    headerBase_.rowHeaderWidth = kRowHeaderCharacters * charWidth;
    headerBase_.columnHeaderHeight = charHeight;
    headerBase_.columnGroupButtonWidth = kColumnGroupButtonCharacters * charWidth + kButtonPadding;
    headerBase_.columnGroupButtonHeight = charHeight + kButtonPadding;
    headerBase_.rowGroupButtonWidth = charWidth + kButtonPadding;
    // The height is taken from the character width as well, which makes the button square.
    headerBase_.rowGroupButtonHeight = charWidth + kButtonPadding;
}

// Lengths measured in one mode are wrong in the other, so a real change empties the row and column
// caches, while setting the same value keeps them.
void TabraLayouter::setUnscaled(bool unscaled)
{
    if (unscaled == unscaled_) return;
    unscaled_ = unscaled;
    columnLeftsBySet_.clear();
    emptyRowHeightBySet_.clear();
    rowTops_.clear();
    rowsLaidOut_.clear();
    clearScrolledRowTops();
    rowHeights_.clear();
}

int32_t TabraLayouter::getZoom() { return metrics().zoom; }
int32_t TabraLayouter::getScaleFactor() { return metrics().scale; }
int32_t TabraLayouter::getEffectiveZoom() { return metrics().effectiveScale; }

void TabraLayouter::setZoom(int32_t percent)
{
    if (percent == metrics().zoom) return;
    checkZoomPercent(percent, u"zoom");
    // The old effective zoom must be read before the context changes, since metrics_ shows the new
    // one right after; applyZoomChange needs both.
    const int32_t old = metrics_->effectiveScale;
    measureContext_->setZoom(percent);
    applyZoomChange(old);
}

void TabraLayouter::setScaleFactor(int32_t percent)
{
    if (percent == metrics().scale) return;
    checkZoomPercent(percent, u"scale factor");
    const int32_t old = metrics_->effectiveScale;
    measureContext_->setScale(percent);
    applyZoomChange(old);
}

void TabraLayouter::setEnlargedScale(bool enlarged)
{
    if (enlarged == metrics().enlarged) return;
    const int32_t old = metrics_->effectiveScale;
    measureContext_->setEnlargedScale(enlarged);
    applyZoomChange(old);
}

void TabraLayouter::applyZoomChange(int32_t oldEffectiveZoom)
{
    invalidateRows(0, 0, false);
    clearColumnCaches();
    const int32_t newEffectiveZoom = metrics_->effectiveScale;
    // An old effective zoom of 0 cannot be a divisor, so the positions then stay as they are.
    if (oldEffectiveZoom != 0) {
        // Positions are device lengths and grow with the zoom: an x of 150 becomes 300 when the
        // effective zoom goes from 100 to 200.
        const auto rescale = [&](int32_t& v) { v = core::MulDiv(v, newEffectiveZoom, oldEffectiveZoom); };
        for (ScrollPoint* point : {&scroll_, &frozenScroll_}) {
            rescale(point->x);
            // A point kept by row does not hold a device length in y, so scaling it would scroll
            // to another place.
            if (!point->byRow) rescale(point->y);
        }
        rescale(frozen_.width);
        rescale(frozen_.height);
    }
    recalculate();
    rebuildObjects();
}

int32_t TabraLayouter::scaledHeaderLength(int32_t base)
{
    // The product is taken in 64 bits and the division cuts off the fraction: 15 at 150 percent
    // gives 22.
    return static_cast<int32_t>(int64_t{metrics().effectiveScale} * base / kFullZoom);
}

// A resolution of 96 at 100 percent turns 288 document units into 288 * 9600 / 28800 = 96 device
// units; at 200 percent they become 192.
int32_t TabraLayouter::horizontalDevice(int64_t documentLength)
{
    const ZoomScale& z = metrics();
    return core::MulDiv(core::narrow<int32_t>(documentLength),
                        heldInt32(int64_t{z.horizontalResolution} * z.effectiveScale), kDocumentUnitsPercent);
}

int32_t TabraLayouter::verticalDevice(int64_t documentLength)
{
    const ZoomScale& z = metrics();
    return core::MulDiv(core::narrow<int32_t>(documentLength),
                        heldInt32(int64_t{z.verticalResolution} * z.effectiveScale), kDocumentUnitsPercent);
}

// The inverse of verticalDevice, but not an exact one: at a resolution of 96 and 100 percent a
// device unit spans 3 document units, so a length taken to device units and back may differ.
int32_t TabraLayouter::verticalDocument(int32_t deviceLength)
{
    const ZoomScale& z = metrics();
    return core::MulDiv(deviceLength, kDocumentUnitsPercent, heldInt32(int64_t{z.verticalResolution} * z.effectiveScale));
}

int32_t TabraLayouter::horizontalDocument(int32_t deviceLength)
{
    const ZoomScale& z = metrics();
    return core::MulDiv(deviceLength, kDocumentUnitsPercent, heldInt32(int64_t{z.horizontalResolution} * z.effectiveScale));
}

core::Size TabraLayouter::getHeaderSize()
{
    if (!showHeaders_) return {};
    return {scaledHeaderLength(headerBase_.rowHeaderWidth), scaledHeaderLength(headerBase_.columnHeaderHeight)};
}

core::Size TabraLayouter::getRowGroupButtonSize()
{
    if (!rowGroupButtonScaled_) return {kFixedButtonSize, kFixedButtonSize};
    // The padding is added once more after scaling, on top of the one in the base size: a base of
    // 10 at 200 percent gives 23. The column group button gets this second padding only in its
    // width.
    return {scaledHeaderLength(headerBase_.rowGroupButtonWidth) + kButtonPadding,
            scaledHeaderLength(headerBase_.rowGroupButtonHeight) + kButtonPadding};
}

core::Size TabraLayouter::getColumnGroupButtonSize()
{
    if (!columnGroupButtonScaled_) return {kFixedButtonSize, kFixedButtonSize};
    return {scaledHeaderLength(headerBase_.columnGroupButtonWidth) + kButtonPadding,
            scaledHeaderLength(headerBase_.columnGroupButtonHeight)};
}

core::Size TabraLayouter::getRowGroupAreaSize()
{
    if (!showRowGroups_) return {};
    const core::Size button = getRowGroupButtonSize();
    const int32_t levels = rowGroupLevelCount_;
    const int32_t rows = rowGroupAreaRowCount_;
    // One button more than there are levels is reserved: 2 levels with buttons 13 wide need 3 * 13
    // + 3 = 42. Without levels the width is 0, padding included.
    return {levels == 0 ? 0 : (levels + 1) * button.cx + kButtonPadding,
            rows == 0 ? 0 : (rows + 1) * button.cy + kButtonPadding};
}

core::Size TabraLayouter::getColumnGroupAreaSize()
{
    if (!showColumnGroups_) return {};
    const core::Size button = getColumnGroupButtonSize();
    const int32_t columns = columnGroupAreaColumnCount_;
    return {columns * button.cx + (columns != 0 ? kButtonPadding : 0),
            columnGroupLevelCount_ * button.cy + (rowGroupAreaRowCount_ != 0 ? kButtonPadding : 0)};
}

// The data area starts after the headers and both group areas. Hidden parts answer an empty size,
// so the sums need no test of what is shown.
core::Point TabraLayouter::getDataAreaOrigin()
{
    const core::Size header = getHeaderSize();
    const core::Size columnGroups = getColumnGroupAreaSize();
    const core::Size rowGroups = getRowGroupAreaSize();
    return {header.cx + columnGroups.cx + rowGroups.cx, header.cy + columnGroups.cy + rowGroups.cy};
}

}  // namespace tabra
