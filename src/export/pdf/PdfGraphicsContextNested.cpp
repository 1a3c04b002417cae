// Gradients, images and nested contexts of the PDF graphics context: the objects are named and
// kept by the page painter, and the context writes the operators that use their names.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "export/pdf/PdfGraphicsContextObject.h"
#include "export/pdf/PdfPagePainter.h"
#include "image/PictureService.h"
#include "model/services/ServiceAccess.h"
#include "pdf/PdfWriterText.h"

namespace tabra::pdf {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000;
constexpr uint32_t kTransparentBlack = 0;

// The gradient as the shading writers take it: stops in pairs of colour and position, at least
// two, positions from 0 to 1 and never falling; opaque where transparency is not allowed.
GradientDesc shadingGradient(const GradientDesc& gradient, const GraphicsTransform& transform, bool transparent)
{
    GradientDesc shading = gradient;
    // Lists of unequal length are cut to the shorter: three colours with two positions leave two
    // stops.
    const size_t stops = std::min(gradient.stopColors.size(), gradient.stopPositions.size());
    shading.stopColors.resize(stops);
    shading.stopPositions.resize(stops);
    if (stops == 0) {
        // A gradient without stops gets two fully transparent ones; where transparency is not
        // allowed, the loop below turns them opaque black.
        shading.stopColors = {kTransparentBlack, kTransparentBlack};
        shading.stopPositions = {0, 1};
    } else if (stops == 1) {
        // A single stop is one uniform colour, so it is doubled and its own position is dropped.
        shading.stopColors.push_back(shading.stopColors.front());
        shading.stopPositions = {0, 1};
    }
    float lowest = 0;
    for (float& at : shading.stopPositions) {
        // Positions -0.5, 0.6, 0.4 and NaN become 0, 0.6, 0.6 and 0.6. The finite test is needed
        // because clamp would let a NaN through, and lowest never passes 1, so the bounds stay in
        // order.
        at = std::isfinite(at) ? std::clamp(at, lowest, 1.0f) : lowest;
        lowest = at;
    }
    if (!std::isfinite(shading.opacity)) shading.opacity = 1;
    shading.opacity = std::clamp(shading.opacity, 0.0f, 1.0f);
    if (!transparent) {
        shading.opacity = 1;
        // Sets the alpha byte and keeps the colour: 0x80102030 becomes 0xFF102030.
        for (uint32_t& color : shading.stopColors) color |= kOpaqueBlack;
    }
    // Replaces the gradient's own transform, which paintGradient has already worked into the
    // matrix it passes.
    shading.transform = transform;
    return shading;
}

// A nested context's content is written as a transparency group of the box.
void setGroupBox(PDFPageResources& record, const PageBox& box)
{
    record.originX = box.x;
    record.originY = box.y;
    record.width = box.width;
    record.height = box.height;
    record.isGroup = true;
}

// Maps the unit square onto the box: for a box at 10, 20 that is 30 wide and 40 high, (0, 0) goes
// to (10, 20) and (1, 1) to (40, 60).
GraphicsTransform boxTransform(const core::Rect& box)
{
    return {float(box.width()), 0, 0, float(box.height()), float(box.left), float(box.top)};
}

GraphicsTransform inverse(const GraphicsTransform& t)
{
    // A transform that cannot be inverted gives the identity instead of a division by a vanishing
    // determinant.
    if (!isInvertibleTransform(t)) return {};
    const float det = t.m11 * t.m22 - t.m21 * t.m12;
    const float m11 = t.m22 / det, m12 = -t.m12 / det, m21 = -t.m21 / det, m22 = t.m11 / det;
    // The offset is taken back through the inverted linear part: a scale of 2 with dx 10 gives a
    // scale of 0.5 with dx -5.
    return {m11, m12, m21, m22, -(t.dx * m11 + t.dy * m21), -(t.dx * m12 + t.dy * m22)};
}

}  // namespace

// ---- Gradients ---------------------------------------------------------------------------------------

void PdfGraphicsContext::fillGradient(IGraphicsPath& path, const GradientDesc& gradient,
                                      const GraphicsTransform& transform)
{
    paintGradient(path, gradient, transform, nullptr);
}

void PdfGraphicsContext::strokeGradient(IGraphicsPath& path, const GradientDesc& gradient,
                                        const GraphicsTransform& transform, const GraphicsPen& pen)
{
    paintGradient(path, gradient, transform, &pen);
}

// The gradient's space: user space, or the unit square of the path's bounds, with the gradient's
// own transform inside it; then the placement and the world transform, then page points.
void PdfGraphicsContext::paintGradient(IGraphicsPath& path, const GradientDesc& gradient,
                                       const GraphicsTransform& transform, const GraphicsPen* pen)
{
    PDFPageResources* record = targetRecord();
    if (!record || finished_) return;
    const GraphicsTransform placement = thenTransform(transform, world_);
    // Values that overflowed are stopped here, before they reach the path or the stream as numbers
    // a reader cannot take.
    if (!isFiniteTransform(placement)) return;
    GraphicsTransform space = gradient.transform;
    if (!gradient.userSpace) {
        // The bounds are those of the path before placement, because the space made from them goes
        // through placement afterwards.
        const core::Rect box = path.getBounds();
        // A level or upright line has no area to stretch the unit square over, so it is painted
        // only with a gradient in user space.
        if (box.width() <= 0 || box.height() <= 0) return;  // nothing to fill
        space = thenTransform(space, boxTransform(box));
    }
    // PDF maps a pattern to the default coordinates of the stream that uses it, so the matrix has
    // to go all the way to page points. One that cannot be inverted would leave the shading
    // undefined.
    const GraphicsTransform patternMatrix = thenTransform(thenTransform(space, placement), deviceToPoints());
    if (!isFiniteTransform(patternMatrix) || !isInvertibleTransform(patternMatrix)) return;
    core::ComPtr<IGraphicsPath> placed = placedPath(path, placement);
    std::string patternName, maskName;
    painter_->registerGradient(shadingGradient(gradient, patternMatrix, transparencyAllowed()), record->box(),
                               patternName, maskName);
    // A name used in the stream has to be in the resources of the record that holds it, so the
    // pattern, and the mask if there is one, are listed there.
    record->shadingPatternsUsed.insert(patternName);
    if (!maskName.empty()) record->softMasksUsed.insert(maskName);
    std::string text = " q ";
    // Set inside the q bracket, so the mask ends with this one path.
    if (!maskName.empty()) text += "/" + maskName + " gs ";
    text += " /Pattern " + std::string(pen ? "CS /" : "cs /") + patternName;
    // CS and SCN set the stroking colour, cs and scn the filling one. The pen is widened by both
    // transforms the path went through: a scale of 2 in transform under a world scale of 3 gives
    // 6.
    text += pen ? " SCN " + penText(penStyle(*pen), false, transformScale(transform) * worldScale_, true) : " scn ";
    write(text + buildPath(*placed) + paintOperator(*placed, pen != nullptr) + " Q ");
}

// ---- Images ------------------------------------------------------------------------------------------

void PdfGraphicsContext::drawImage(image::IPictureImage& image, core::Point position, core::Size size)
{
    placeImage(image, position, size);
}

// A picture is drawn as its image, the error image for one that cannot be read.
void PdfGraphicsContext::drawPicture(const core::Y4Picture& picture, int32_t /*mode*/, core::Point position,
                                     core::Size size, float /*scale*/)
{
    // Tested before the service is asked, so an empty picture draws nothing rather than the error
    // image.
    if (picture.isEmpty() || size.cx <= 0 || size.cy <= 0) return;
    core::IPictureService* service = getPictureService();
    if (!service) return;
    if (core::ComPtr<image::IPictureImage> image = service->getImageOrError(picture)) placeImage(*image, position, size);
}

// The image's unit square, first row at the top, over the rectangle at position of size, through
// the world transform; the page painter adds the device-to-point transform.
void PdfGraphicsContext::placeImage(image::IPictureImage& image, core::Point position, core::Size size)
{
    PDFPageResources* record = targetRecord();
    if (!record || finished_ || !image.pixels() || size.cx <= 0 || size.cy <= 0) return;
    const core::Size natural = image.size();
    if (natural.cx <= 0 || natural.cy <= 0) return;
    const GraphicsTransform& w = world_;
    const float px = float(position.x), py = float(position.y), cx = float(size.cx), cy = float(size.cy);
    // With an identity world, position 10, 20 and size 30, 40 the matrix is 30, 0, 0, -40, 10, 60.
    // The image's lower left corner (0, 0) goes to (10, 60) and its upper left (0, 1) to (10, 20),
    // since device y grows downwards.
    const AffineMatrix matrix = {cx * w.m11,
                                 cx * w.m12,
                                 -cy * w.m21,
                                 -cy * w.m22,
                                 px * w.m11 + (py + cy) * w.m21 + w.dx,
                                 px * w.m12 + (py + cy) * w.m22 + w.dy};
    std::string text;
    const int32_t number =
        painter_->drawImageTransformed(&image, core::Point{0, 0}, natural, matrix, text, !sized_, true);
    // A negative number means there is no image to refer to, so neither the resources nor the
    // stream mention one.
    if (number < 0) return;
    record->imagesUsed.insert(uint32_t(number));
    write(text);
}

// ---- Nested contexts -----------------------------------------------------------------------------------

core::ComPtr<IPdfGraphicsContext> PdfGraphicsContext::makeNested()
{
    core::ComPtr<IPdfGraphicsContext> nested = createPdfGraphicsContext(reference_);
    // A nested context made before this one is attached gets no painter, and nestedOfSamePainter
    // later turns it down.
    if (painter_) nested->attachAsNested(*painter_);
    return nested;
}

core::ComPtr<IPdfGraphicsContext> PdfGraphicsContext::createSubContext()
{
    core::ComPtr<IPdfGraphicsContext> made = makeNested();
    PageBox box;
    if (sized_)
        box = {0, 0, double(width_), double(height_)};
    else if (painter_)
        box = painter_->getPageBox();
    // The cast holds because createPdfGraphicsContext makes this very class. With neither a size
    // nor a painter the box keeps its default values.
    setGroupBox(static_cast<PdfGraphicsContext*>(made.get())->own_, box);
    return made;
}

core::ComPtr<IGraphicsContext> PdfGraphicsContext::createSubContextSized(int32_t width, int32_t height)
{
    if (width < 1 || height < 1 || width > kMaxSubContextSize || height > kMaxSubContextSize)
        throw core::IllegalArgumentException(u"size", u"pdf", u"createSubContextSized",
                                             u"a nested context of " + core::string_ito(width) + u" x " +
                                                 core::string_ito(height) + u" points; each side is from 1 to " +
                                                 core::string_ito(kMaxSubContextSize));
    core::ComPtr<IPdfGraphicsContext> made = makeNested();
    auto* nested = static_cast<PdfGraphicsContext*>(made.get());
    setGroupBox(nested->own_, {0, 0, double(width), double(height)});
    nested->sized_ = true;
    nested->width_ = width;
    nested->height_ = height;
    const GraphicsTransform toPoints = deviceToPoints();
    // Undoes the mapping that writing applies: a path point goes from points to device units here
    // and back to the same points in the stream. Set through setTransform so that the scale for
    // pen widths follows.
    nested->setTransform(isInvertibleTransform(toPoints) ? inverse(toPoints) : GraphicsTransform());
    return core::ComPtr<IGraphicsContext>(static_cast<IGraphicsContext*>(nested));
}

core::Size PdfGraphicsContext::getSize() { return {width_, height_}; }
bool PdfGraphicsContext::isSized() { return sized_; }

PdfGraphicsContext* PdfGraphicsContext::nestedOfSamePainter(IUnknown& context)
{
    core::ComPtr<IPdfGraphicsContext> pdf;
    // Other kinds of graphics context do not answer to this interface and are ignored by the
    // callers.
    if (failed(context.QueryInterface(IPdfGraphicsContext::iid, pdf.putVoid())) || !pdf) return nullptr;
    auto* nested = static_cast<PdfGraphicsContext*>(pdf.get());
    // A context cannot be drawn into itself, as finishing it would end the one being written. One
    // with another painter is refused because group names are registered per painter.
    if (nested == this || !nested->nested_ || !painter_ || nested->painter_.get() != painter_.get()) return nullptr;
    return nested;
}

void PdfGraphicsContext::drawSubContextWithOpacity(IPdfGraphicsContext& context, float opacity)
{
    PdfGraphicsContext* nested = nestedOfSamePainter(context);
    PDFPageResources* record = targetRecord();
    if (!nested || !record || finished_) return;
    // Has to come before registerGroup: it moves the nested content and texts into own_, which is
    // what gets registered.
    if (!nested->finishInto()) return;  // drawn once only
    std::string text = " q ";
    // Full opacity needs no mask, and where transparency is not allowed the group is drawn opaque.
    // A NaN fails the comparison and is drawn opaque too.
    if (transparencyAllowed() && opacity < 1) text += opacityState(*record, opacity);
    std::string groupName;
    painter_->registerGroup(nested->own_, groupName);
    record->groupsUsed.insert(groupName);
    write(text + " /" + groupName + " Do  Q ");
}

// The graphics state of a soft mask of uniform opacity: a gradient of two opaque stops.
std::string PdfGraphicsContext::opacityState(PDFPageResources& record, float opacity)
{
    // Soft masks come from registerGradient, so a uniform opacity is put as a gradient whose two
    // stops are alike; only its opacity matters.
    GradientDesc alpha;
    alpha.linear = true;
    alpha.userSpace = false;
    alpha.stopColors = {kOpaqueBlack, kOpaqueBlack};
    alpha.stopPositions = {0, 1};
    alpha.x1 = 0;
    alpha.y1 = 1;
    alpha.x2 = 1;
    alpha.y2 = 1;
    alpha.opacity = opacity;
    std::string patternName, maskName;
    // True can be passed outright, because the caller asks for this state only where transparency
    // is allowed.
    painter_->registerGradient(shadingGradient(alpha, GraphicsTransform(), true), record.box(), patternName, maskName);
    record.shadingPatternsUsed.insert(patternName);
    // Without a mask the answer is empty, and the group is drawn at full opacity.
    if (maskName.empty()) return std::string();
    record.softMasksUsed.insert(maskName);
    return "/" + maskName + " gs ";
}

void PdfGraphicsContext::fillWithSubContext(IGraphicsContext& context, IGraphicsPath& path,
                                            const GraphicsTransform& transform)
{
    paintWithSubContext(context, path, transform, nullptr);
}

void PdfGraphicsContext::strokeWithSubContext(IGraphicsContext& context, IGraphicsPath& path,
                                              const GraphicsTransform& transform, const GraphicsPen& pen)
{
    paintWithSubContext(context, path, transform, &pen);
}

// The nested content is a group in page points; its tile goes back to device units, is placed by
// the transform and the world transform, and comes to page points again.
void PdfGraphicsContext::paintWithSubContext(IGraphicsContext& context, IGraphicsPath& path,
                                             const GraphicsTransform& transform, const GraphicsPen* pen)
{
    PdfGraphicsContext* nested = nestedOfSamePainter(context);
    PDFPageResources* record = targetRecord();
    if (!nested || !record || finished_) return;
    const GraphicsTransform placement = thenTransform(transform, world_);
    const GraphicsTransform toPoints = deviceToPoints();
    // When placement is the identity, toPoints undoes its own inverse and the tile stays where the
    // nested context drew it.
    const GraphicsTransform matrix = thenTransform(thenTransform(inverse(toPoints), placement), toPoints);
    const PageBox box = nested->own_.box();
    // Tested before finishInto, so a drawing refused here leaves the nested context unfinished and
    // still usable.
    if (!isFiniteTransform(matrix) || !isInvertibleTransform(matrix) || box.width < 1 || box.height < 1) return;
    if (!nested->finishInto()) return;  // drawn once only
    core::ComPtr<IGraphicsPath> placed = placedPath(path, placement);
    std::string groupName;
    painter_->registerGroup(nested->own_, groupName);
    CustomPatternDesc pattern;
    // Only the pattern's cell names the group, so the group is not added to the record's
    // groupsUsed as it is when drawn directly.
    pattern.content = "q /" + groupName + " Do Q\n";
    pattern.paintType = kColouredTiling;  // the cell draws its own colours
    // Rounded up so that the cell does not cut its content, while the steps keep the exact size: a
    // box 10.2 wide has a cell of 11 repeated every 10.2.
    pattern.bboxWidth = core::saturate<int32_t>(std::ceil(box.width));
    pattern.bboxHeight = core::saturate<int32_t>(std::ceil(box.height));
    pattern.xStep = box.width;
    pattern.yStep = box.height;
    pattern.groupName = groupName;
    pattern.matrix = {matrix.m11, matrix.m12, matrix.m21, matrix.m22, matrix.dx, matrix.dy};
    const uint32_t number = painter_->registerCustomPattern(pattern, false);
    // Listed by number, while the stream uses the name the painter gave the pattern.
    record->patternsUsed.insert(number);
    std::string text = " q  /Pattern " + std::string(pen ? "CS /" : "cs /") + escapeNameW(painter_->patterns().at(number).name);
    text += pen ? " SCN " + penText(penStyle(*pen), false, transformScale(transform) * worldScale_, true) : " scn ";
    // The closing Q ends the pattern colour and pen settings, so later drawing does not inherit
    // them.
    write(text + buildPath(*placed) + paintOperator(*placed, pen != nullptr) + " Q ");
}

}  // namespace tabra::pdf
