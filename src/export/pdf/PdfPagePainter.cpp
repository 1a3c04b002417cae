/*
 * Holds the painter's page records and turns device coordinates, colours and clips into
 * content-stream text. beginPageState appends a record, and later writes reach it through
 * currentPage. The remembered colours, line width and dash must mirror the graphics state at the
 * end of that text, because a value believed to be in force is not written again. For this reason
 * a new page resets them and popClip puts back what pushClip saved.
 */
#include "export/pdf/PdfPagePainter.h"

#include <cmath>

#include "core/Exception.h"
#include "core/String.h"
#include "core/Utf.h"
#include "export/pdf/PdfContentNumbers.h"
#include "model/interface/IPaginator.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"
#include "model/settings/PageSize.h"

namespace tabra {

namespace {

// Millimetres to points.
constexpr double kPointsPerMillimetre = 72 / 25.4;
// A new content stream paints in device RGB.
constexpr const char* kPageContentStart = "/DeviceRGB CS\n/DeviceRGB cs\n";
// Forces the next colour write: no colour in force compares equal to it after a page starts.
constexpr uint32_t kForcedColor = 0xFFFFFF;
// The line width a new content stream has, in points.
constexpr double kInitialLineWidth = 1.0;
// The resolution image pixels are measured in.
constexpr int32_t kImagePixelsPerInch = 96;

// Only the exact value kEmptyRect means that there is no clip; any other rectangle counts as set.
bool isClipSet(const core::Rect& rect) noexcept { return rect != core::kEmptyRect; }

}  // namespace

PDFPagePainter::PDFPagePainter(core::ComPtr<core::IGraphicsContext> referenceContext)
    : referenceContext_(std::move(referenceContext)), lineWidth_(kInitialLineWidth)
{
}

PDFPagePainter::~PDFPagePainter() = default;

core::ComPtr<PDFPagePainter> PDFPagePainter::create(core::ComPtr<core::IGraphicsContext> referenceContext)
{
    return core::ComPtr<PDFPagePainter>(new core::Object<PDFPagePainter>(std::move(referenceContext)));
}

void PDFPagePainter::setResolution(int32_t horizontal, int32_t vertical) noexcept
{
    resolutionX_ = horizontal;
    resolutionY_ = vertical;
}

void PDFPagePainter::setDocumentIndex(int32_t index) noexcept
{
    documentIndex_ = index;
    fonts_.setDocumentIndex(index);
}

void PDFPagePainter::setResourceNamePrefix(const std::u16string& prefix)
{
    resourceNamePrefix_ = prefix;
    if (!prefix.empty()) givesUpApart();
    if (!paintsApart_) fonts_.setResourceNamePrefix(prefix);
}

// The layouter's metrics go before those of the measure context. The answer is null when neither
// is there, and each caller then falls back to a default.
const ZoomScale* PDFPagePainter::metrics()
{
    if (layouter_) {
        if (const ZoomScale* m = layouter_->getMetrics()) return m;
    }
    return measureContext_ ? &measureContext_->getZoomScale() : nullptr;
}

int32_t PDFPagePainter::effectiveZoom()
{
    const ZoomScale* m = metrics();
    return m ? m->effectiveScale : 100;
}

int32_t PDFPagePainter::deviceResolutionX()
{
    const ZoomScale* m = metrics();
    return m && m->horizontalResolution > 0 ? m->horizontalResolution : resolutionX_;
}

// The reference is the horizontal font resolution where one is known, else 96. Zoom 100 at 600
// units an inch against 96 gives 100 * 600 / 9600 = 6.25.
float PDFPagePainter::scaleFactor()
{
    const double zoom = effectiveZoom();
    const double resolution = deviceResolutionX();
    const auto& fontResolution = measureContext_ ? measureContext_->getFontResolution() : DeviceResolution{};
    const double reference = fontResolution.x > 0 ? fontResolution.x : kImagePixelsPerInch;
    return static_cast<float>(zoom * resolution / (reference * 100));
}

// The reference points into pages_, so it must not be kept across beginPageState, whose push_back
// can move the records.
PDFPageResources& PDFPagePainter::currentPage()
{
    if (pages_.empty()) throw core::Exception(u"the PDF page painter has no page: beginPageState comes first");
    return pages_.back();
}

// With no origins, an x worth 72 points on a page 612 points wide gives 72 from left to right and
// 540 when mirrored.
double PDFPagePainter::pageX(double x)
{
    const PDFPageResources& page = currentPage();
    const double k = pdf::kDeviceUnitsPerPoint;
    if (rightToLeft_) return pdf::round2(page.width - (x / k - origin_.x / k));
    return pdf::round2(x / k + page.originX - origin_.x / k);
}

// Device y grows downwards, so it is taken from the page height: with no offsets, a y worth 100
// points on a page 842 high gives 742. The clip origin is subtracted from y, which shows as an
// addition here.
double PDFPagePainter::pageY(double y)
{
    const PDFPageResources& page = currentPage();
    const double k = pdf::kDeviceUnitsPerPoint;
    return pdf::round2(page.height - (y - page.baseY) / k + origin_.y / k);
}


PDFPagePainter::PageRect PDFPagePainter::pageRect(const core::Rect& rect)
{
    PageRect r;
    // Mirroring sends the right device edge to the smaller page x, so the edges change places to
    // keep x1 on the left.
    r.x1 = pageX(rightToLeft_ ? rect.right : rect.left);
    r.x2 = pageX(rightToLeft_ ? rect.left : rect.right);
    r.y1 = pageY(rect.top);
    r.y2 = pageY(rect.bottom);
    return r;
}

// Red is the low byte, so 0x000080FF writes 1, 128/255 and 0. The remembered colour belongs to the
// painter and not to content, so content has to be text that continues the stream being tracked.
void PDFPagePainter::setColor(uint32_t color, bool isFill, std::string& content)
{
    uint32_t& inForce = isFill ? fillColor_ : strokeColor_;
    if (color == inForce) return;
    pdf::appendNumbers(content, {(color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0});
    content += isFill ? " scn\n" : " SCN\n";
    inForce = color;
}

void PDFPagePainter::writeClipRect(const core::Rect& rect) { appendClipRect(currentPage().content, rect); }

void PDFPagePainter::appendClipRect(std::string& content, const core::Rect& rect)
{
    const PageRect r = pageRect(rect);
    const double k = pdf::kDeviceUnitsPerPoint;
    // The operator takes the lower left corner, hence y2, and a width and height. Converting to
    // double first keeps the subtraction from overflowing 32 bits.
    pdf::appendNumbers(content, {r.x1, r.y2, (static_cast<double>(rect.right) - rect.left) / k,
                                 (static_cast<double>(rect.bottom) - rect.top) / k});
    // W narrows the clip in force and n ends the path without painting it. Only a Q can widen the
    // clip again, so setClipRect and pushClip write a q first.
    content += " re W n\n";
}

void PDFPagePainter::beginPageState()
{
    double marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0, width = 0, height = 0;
    // Without a paginator the page still gets a record, with size and margins of 0.
    if (paginator_) {
        const PageMarginsMm& margins = paginator_->getPrintLayoutParams().margins;
        marginLeft = margins.left * kPointsPerMillimetre;
        marginTop = margins.top * kPointsPerMillimetre;
        marginRight = margins.right * kPointsPerMillimetre;
        marginBottom = margins.bottom * kPointsPerMillimetre;
        const ZoomScale* m = metrics();
        const double resolutionX = m && m->horizontalResolution > 0 ? m->horizontalResolution : resolutionX_;
        const double resolutionY = m && m->verticalResolution > 0 ? m->verticalResolution : resolutionY_;
        const PageSize& paper = paginator_->getPaperSize();
        // The paper size is in device units of this resolution: 4960 at 600 gives 595.2 points. A
        // resolution of 0 or less leaves the side at 0 instead of dividing by it.
        if (resolutionX > 0) width = paper.rect.right * 72.0 / resolutionX;
        if (resolutionY > 0) height = paper.rect.bottom * 72.0 / resolutionY;
    }
    // A new content stream starts with the default width and a solid line, whatever the last page
    // ended with.
    lineWidth_ = kInitialLineWidth;
    dashKind_ = kSolidDashKind;
    if (paintsApart_) beginPageApart();

    PDFPageResources page;
    page.width = width;
    page.height = height;
    page.printLeft = marginLeft;
    page.printTop = marginTop;
    page.printRight = width - marginRight;
    page.printBottom = height - marginBottom;
    page.content = kPageContentStart;
    // If the last page ended in black, setColor would take black as in force and write nothing;
    // the forced value makes both colours appear in the new stream.
    strokeColor_ = kForcedColor;
    setColor(0, false, page.content);
    fillColor_ = kForcedColor;
    setColor(0, true, page.content);
    // The record is added only once it is filled in; from here on currentPage answers with it.
    pages_.push_back(std::move(page));
}

// This clip is kept apart from clipStack_ and holds one rectangle, so each call needs its
// clearClipRect before the next. An unset rectangle opens nothing.
void PDFPagePainter::setClipRect(const core::Rect& rect)
{
    if (!isClipSet(rect)) return;
    simpleClip_ = rect;
    currentPage().content += "q\n";
    writeClipRect(rect);
}

void PDFPagePainter::clearClipRect()
{
    if (!isClipSet(simpleClip_)) return;
    currentPage().content += "Q\n";
    // Resetting the rectangle makes a repeated call write no second Q.
    simpleClip_ = core::kEmptyRect;
}

void PDFPagePainter::pushClip(const core::Point* origin, const core::Rect* rect)
{
    // A level is saved even when both arguments are null, so every pushClip is paired with one
    // popClip.
    clipStack_.push_back({origin_, clipRect_, strokeColor_, fillColor_, lineWidth_, dashKind_});
    // The new origin replaces the old one and is not added to it. It is set before the clip is
    // written, because pageRect converts the rectangle with it.
    if (origin) origin_ = *origin;
    if (rect && isClipSet(*rect)) {
        clipRect_ = *rect;
        currentPage().content += "q\n";
        writeClipRect(*rect);
    }
}

void PDFPagePainter::popClip()
{
    if (isClipSet(clipRect_)) currentPage().content += "Q\n";
    if (clipStack_.empty()) {
        // Nothing was saved, so nothing was restored: the colours, width and dash in force stay.
        origin_ = core::kEmptyPoint;
        clipRect_ = core::kEmptyRect;
        return;
    }
    // Copied, since pop_back destroys the element that back refers to.
    const ClipLevel level = clipStack_.back();
    clipStack_.pop_back();
    origin_ = level.origin;
    clipRect_ = level.clipRect;
    // Q also takes the stream back to its earlier colours, width and dash. Without restoring them
    // here, setColor could skip a colour that the stream no longer has.
    strokeColor_ = level.strokeColor;
    fillColor_ = level.fillColor;
    lineWidth_ = level.lineWidth;
    dashKind_ = level.dashKind;
}

void PDFPagePainter::registerGroup(const PDFPageResources& content, std::string& name)
{
    givesUpApart();
    // The number is the count of groups before this one goes in, so the third is "group2". The
    // name is built first because the lookup below adds the entry.
    name = "group" + std::to_string(groups_.size());
    PDFPageResources& group = groups_[name];
    // The group is a copy, so marking it leaves the caller's record unchanged.
    group = content;
    group.isGroup = true;
}

}  // namespace tabra
