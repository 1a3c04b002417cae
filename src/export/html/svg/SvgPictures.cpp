// Pictures, picture tiles, gradients and the bevel fill of the SVG graphics context.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "export/html/svg/SVGGraphicsContext.h"
#include "export/html/svg/SvgDataUrl.h"
#include "export/html/svg/SvgElementStyle.h"
#include "export/html/svg/SvgNumbers.h"
#include "export/html/svg/SvgSanitizer.h"
#include "export/html/svg/SvgShapes.h"
#include "image/ImageException.h"
#include "image/PictureEncoder.h"
#include "image/PictureService.h"
#include "layout/graphics/GraphicsArguments.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// Differences up to this count as none when a scale or a matrix entry is compared with 1 or 0.
constexpr float kScaleTolerance = 1.1920929e-7f;
// Added to or taken from each colour channel of a bevel: a channel of 128 becomes 191 in the
// middle and 44 at the edges.
constexpr int32_t kBevelLight = 63;
constexpr int32_t kBevelDark = 84;

// computeImagePlacement first reduces the shrunk modes to proportional or centred, and the second
// centred mode to centred, so its switch handles only the remaining ones. Other values place
// nothing. drawPicture handles the tiled mode itself and does not ask for a placement.
enum PlacementMode : int32_t {
    kPlaceCentred = 0,
    kPlaceStretched = 1,
    kPlaceProportional = 2,
    kPlaceTiled = 3,
    kPlaceShrunk = 4,
    kPlaceCentredToo = 5,
    kPlaceShrunkToo = 6,
    kPlaceFixedHeight = 7,
};

std::u16string dec(int64_t value) { return svg::integerText(value); }
std::u16string fixed(double value) { return svg::fixedText(value); }

// Clamps before the cast, which would be undefined outside the 32-bit range. Callers that want
// rounding add 0.5 first: 7.6 becomes 8.1 and then 8.
int32_t truncated(double value)
{
    if (!std::isfinite(value)) return 0;
    return int32_t(std::clamp(value, double(INT32_MIN), double(INT32_MAX)));
}

// SVG applies the scale first and the move second. A source of 200 x 100 shown as 50 x 50 at (10,
// 20) gets scale(0.25, 0.5), and its far corner lands at (60, 70). A source extent of 0 takes the
// scale 1 instead of dividing by it.
std::u16string transformText(core::Point position, core::Size size, core::Size source)
{
    const float sx = source.cx > 0 ? float(size.cx) / float(source.cx) : 1.0f;
    const float sy = source.cy > 0 ? float(size.cy) / float(source.cy) : 1.0f;
    return u"transform = \"translate(" + fixed(position.x) + u", " + fixed(position.y) + u") scale(" + fixed(sx) +
           u", " + fixed(sy) + u")\" ";
}

// The PNG file of a picture the picture service decoded; empty for one kept as bytes only.
std::vector<uint8_t> pngOf(image::IPictureImage& image)
{
    // PNG bytes go out unchanged; other decoded pictures are encoded anew from their pixels. When
    // that fails the result is empty, and writeEmbeddedImage leaves the picture out instead of
    // ending the export.
    if (image.format() == image::kPngPicture) return image.bytes();
    if (!image.pixels()) return {};
    try {
        return image::encode_png(image.pixels(), image.size());
    } catch (const image::ImageException&) {
        return {};
    }
}

// The clamp keeps a channel from carrying into its neighbour: 0xF0 + 63 would be 303 and becomes
// 255.
uint32_t channelShifted(uint32_t color, int shift, int32_t delta)
{
    const int32_t value = std::clamp(int32_t((color >> shift) & 0xFF) + delta, 0, 255);
    return uint32_t(value) << shift;
}

uint32_t shifted(uint32_t color, int32_t delta)
{
    return (color & 0xFF000000) | channelShifted(color, 16, delta) | channelShifted(color, 8, delta) |
           channelShifted(color, 0, delta);
}

// a then b, for row vectors: p -> (p a) b.
GraphicsTransform combined(const GraphicsTransform& a, const GraphicsTransform& b)
{
    // The offset of a passes through b before b's own is added: a move by 10 followed by a
    // doubling gives 20. Swapping the arguments would leave it at 10.
    return {a.m11 * b.m11 + a.m12 * b.m21,          a.m11 * b.m12 + a.m12 * b.m22,
            a.m21 * b.m11 + a.m22 * b.m21,          a.m21 * b.m12 + a.m22 * b.m22,
            a.dx * b.m11 + a.dy * b.m21 + b.dx,     a.dx * b.m12 + a.dy * b.m22 + b.dy};
}

bool isIdentity(const GraphicsTransform& t)
{
    auto near = [](float v, float target) { return std::fabs(v - target) <= kScaleTolerance; };
    return near(t.m11, 1) && near(t.m12, 0) && near(t.m21, 0) && near(t.m22, 1) && near(t.dx, 0) && near(t.dy, 0);
}

}  // namespace

void SVGGraphicsContext::drawImage(image::IPictureImage& image, core::Point position, core::Size size)
{
    // The sums are made in 64 bits and then clamped, so a position near the 32-bit limit does not
    // overflow. endGroup closes the clip's group even when writeEmbeddedImage writes nothing.
    clipToRect({position.x, position.y, svg::clampedInt(int64_t(position.x) + size.cx),
                svg::clampedInt(int64_t(position.y) + size.cy)},
               u"");
    writeEmbeddedImage(image, position, size, image.size(), body_);
    endGroup();
}

// Appends to out, which is the body for drawn pictures and the definitions for pattern tiles. The
// scale comes from size against source, and source can be smaller than the picture itself when
// only a part of it is to be seen.
void SVGGraphicsContext::writeEmbeddedImage(image::IPictureImage& image, core::Point position, core::Size size,
                                            core::Size source, std::u16string& out)
{
    const std::u16string transform = transformText(position, size, source);
    if (image.format() == image::kSvgPicture) {
        if (const std::optional<std::u16string> kept = svg::sanitizeSvgBytes(image.bytes())) {
            out += u"<g " + transform + u">\n" + *kept + u"</g>";
            return;
        }
        // What cannot be kept is shown as an image, where SVG runs no script and loads nothing.
        out += u"<image x=\"0\" y=\"0\" width=\"" + fixed(source.cx) + u"\" height=\"" + fixed(source.cy) + u"\" " +
               transform + u"preserveAspectRatio=\"none\" xlink:href=\"data:image/svg+xml;base64," +
               svg::base64Text(image.bytes()) + u"\" />\n";
        return;
    }
    const std::vector<uint8_t> png = pngOf(image);
    if (png.empty()) return;
    // The image keeps its own extents, whatever source says. A picture of 300 x 100 centred in an
    // area 200 wide has a source of 200 and a placed width of 200, so its scale stays 1 and the
    // caller's clip cuts off the remaining 100.
    out += u"<image x=\"" + fixed(0) + u"\" y=\"" + fixed(0) + u"\" width=\"" + fixed(image.size().cx) +
           u"\" height=\"" + fixed(image.size().cy) + u"\" " + transform +
           u"preserveAspectRatio=\"none\" xlink:href=\"" + svg::pngDataUrl(png) + u"\" />\n";
}

// The clip group is opened only after the picture is loaded and placed, so each early return
// leaves the body without an unclosed group.
void SVGGraphicsContext::drawPicture(const core::Y4Picture& picture, int32_t mode, core::Point position,
                                     core::Size size, float scale)
{
    if (picture.isEmpty()) return;
    core::IPictureService* service = getPictureService();
    if (!service) return;
    const core::ComPtr<image::IPictureImage> image = service->getImageOrError(picture);
    if (!image) return;
    core::Size pictureSize = image->size();
    if (mode == kPlaceTiled) {
        // An empty size means the picture's own size, so that the pattern covers one unscaled
        // picture.
        const core::Size area = size == core::kEmptySize ? pictureSize : size;
        writePattern(*image,
                     {position.x, position.y, svg::clampedInt(int64_t(position.x) + area.cx),
                      svg::clampedInt(int64_t(position.y) + area.cy)},
                     scale);
        return;
    }
    core::Rect placed{};
    core::Point crop{};
    const core::Rect area{position.x, position.y, svg::clampedInt(int64_t(position.x) + size.cx),
                          svg::clampedInt(int64_t(position.y) + size.cy)};
    if (!computeImagePlacement(area, mode, pictureSize, placed, crop, scale, 0))
        return;
    clipToRect(placed, u"");
    writeEmbeddedImage(*image, {placed.left, placed.top}, placed.size(), pictureSize, body_);
    endGroup();
}

// Below scale 1 the picture is placed in a rectangle enlarged by 1 / scale at the origin, and the
// result is shrunk and moved back to rect. Above 1 the picture is enlarged instead, and its size
// and crop are divided back at the end. On success pictureSize holds the visible part in the
// picture's own pixels. On false pictureSize and placed are unchanged, and the caller must draw
// nothing.
bool SVGGraphicsContext::computeImagePlacement(const core::Rect& rect, int32_t mode, core::Size& pictureSize,
                                               core::Rect& placed, core::Point& cropOffset, float scale,
                                               int32_t fixedHeight)
{
    cropOffset = {0, 0};
    // Extents scale in the single precision of the scale itself (exact for extents below 2^24).
    core::Rect work = rect;
    core::Size p = pictureSize;
    // A scale of about 0 is left out here, so that the extents are not divided by it.
    const bool scaled = std::fabs(scale - 1) > kScaleTolerance && std::fabs(scale) > kScaleTolerance;
    if (scaled && scale < 1)
        work = {0, 0, truncated(static_cast<float>(rect.width()) / scale + 0.5),
                truncated(static_cast<float>(rect.height()) / scale + 0.5)};
    else if (scaled && scale > 1)
        p = {truncated(static_cast<float>(p.cx) * scale + 0.5), truncated(static_cast<float>(p.cy) * scale + 0.5)};
    const int32_t w = work.width();
    const int32_t h = work.height();
    // A picture that fits keeps its size and is centred; one too large in either direction is
    // reduced in proportion. Both sides of the comparison already include the scale.
    if (mode == kPlaceShrunk || mode == kPlaceShrunkToo)
        mode = p.cx > w || p.cy > h ? kPlaceProportional : kPlaceCentred;
    else if (mode == kPlaceCentredToo)
        mode = kPlaceCentred;
    // Halves the free space in 64 bits; an odd remainder leaves the extra pixel on the right or at
    // the bottom.
    auto centred = [&work](core::Size s) {
        const int64_t left = (int64_t(work.right) - work.left - s.cx) / 2 + work.left;
        const int64_t top = (int64_t(work.bottom) - work.top - s.cy) / 2 + work.top;
        return core::Rect{svg::clampedInt(left), svg::clampedInt(top), svg::clampedInt(left + s.cx),
                          svg::clampedInt(top + s.cy)};
    };
    switch (mode) {
    case kPlaceCentred:
        if (p.cx > w) {
            // Half of what does not fit: 300 in a width of 200 cuts 50 on the left. The extent is
            // then reduced to the area, so the placed rectangle does not reach beyond it.
            cropOffset.x = int32_t((int64_t(work.left) + p.cx - work.right) / 2);
            p.cx = w;
        }
        if (p.cy > h) {
            cropOffset.y = int32_t((int64_t(work.top) + p.cy - work.bottom) / 2);
            p.cy = h;
        }
        placed = centred(p);
        break;
    case kPlaceStretched:
    case kPlaceTiled:
        placed = work;
        break;
    case kPlaceProportional:
        // An empty area or picture has no proportions, and the divisions below would divide by
        // zero.
        if (w == 0 || h == 0 || p.cx == 0 || p.cy == 0) return false;
        // The tighter direction fills the area. A picture of 400 x 100 in 200 x 200 compares 2
        // with 0.5, takes the full width and a height of 100 * 200 / 400 = 50.
        if (float(p.cx) / float(w) > float(p.cy) / float(h))
            placed = centred({w, core::MulDiv(p.cy, w, p.cx)});
        else
            placed = centred({core::MulDiv(p.cx, h, p.cy), h});
        break;
    case kPlaceFixedHeight:
        if (p.cy == 0) return false;
        placed = centred({core::MulDiv(p.cx, fixedHeight, p.cy), fixedHeight});
        break;
    default:
        return false;
    }
    // Undoes the scaling from the start. At scale 0.5, a 100 x 100 picture centred in a 200 x 100
    // rectangle at (10, 10) was placed at (150, 50) in a 400 x 200 area. It comes back as 50 x 50
    // at (75, 25), and the offset moves it to (85, 35).
    if (mode != kPlaceTiled && std::fabs(scale - 1) > kScaleTolerance) {
        if (scale > 1) {
            p = {truncated(static_cast<float>(p.cx) / scale + 0.5), truncated(static_cast<float>(p.cy) / scale + 0.5)};
            cropOffset = {truncated(static_cast<float>(cropOffset.x) / scale + 0.5),
                          truncated(static_cast<float>(cropOffset.y) / scale + 0.5)};
        } else {
            placed = {truncated(static_cast<float>(placed.left) * scale + 0.5),
                      truncated(static_cast<float>(placed.top) * scale + 0.5),
                      truncated(static_cast<float>(placed.right) * scale + 0.5),
                      truncated(static_cast<float>(placed.bottom) * scale + 0.5)};
            placed.offset(rect.left, rect.top);
        }
    }
    pictureSize = p;
    return true;
}

// Fills the area through one pattern definition that holds a single tile; the viewer repeats it.
void SVGGraphicsContext::writePattern(image::IPictureImage& image, const core::Rect& area, float scale)
{
    const core::Size own = image.size();
    const core::Size tile{truncated(own.cx * double(scale)), truncated(own.cy * double(scale))};
    // Must stand before the ids are taken and before the divisions by the area's extents.
    if (area.width() == 0 || area.height() == 0) return;
    std::u16string id;
    std::u16string reference;
    writeReferenceIds(id, reference, true);
    // In bounding box units the tile is a fraction of the area: a tile 50 wide in an area of 200
    // gives 0.25, so four stand side by side. The content still uses user units, so the picture is
    // scaled to the tile in pixels. The ids come with their quotes, hence none around them here.
    definitions_ += u"<pattern id=" + id + u" patternUnits=\"objectBoundingBox\" x=\"0\" y=\"0\" width=\"" +
                    svg::generalText(double(tile.cx) / area.width()) + u"\" height=\"" +
                    svg::generalText(double(tile.cy) / area.height()) + u"\">";
    writeEmbeddedImage(image, {0, 0}, tile, own, definitions_);
    definitions_ += u"</pattern>";
    body_ += u"<rect x=\"" + svg::generalText(area.left) + u"\" y=\"" + svg::generalText(area.top) + u"\" width=\"" +
             svg::generalText(area.width()) + u"\" height=\"" + svg::generalText(area.height()) + u"\" fill=" +
             reference + u"/>";
}

void SVGGraphicsContext::fillGradient(IGraphicsPath& path, const GradientDesc& gradient,
                                      const GraphicsTransform& transform)
{
    GradientDesc placed = gradient;
    // The gradient's own transform applies first, then the caller's.
    placed.transform = combined(gradient.transform, transform);
    const std::u16string reference = writeGradient(placed);
    body_ += u"<path d=\"";
    svg::writePathData(path, body_);
    body_ += u"\" fill=" + reference + u" />\n";
}

// The gradient takes the place of the pen's colour, while width, join, cap and dashes still come
// from the pen. The class mode is switched off only around applyPenStyle and must be put back,
// since later elements read it.
void SVGGraphicsContext::strokeGradient(IGraphicsPath& path, const GradientDesc& gradient,
                                        const GraphicsTransform& transform, const GraphicsPen& pen)
{
    GradientDesc placed = gradient;
    placed.transform = combined(gradient.transform, transform);
    const std::u16string reference = writeGradient(placed);
    body_ += u"<path d=\"";
    svg::writePathData(path, body_);
    body_ += u"\" stroke=" + reference + u" ";
    svg::ElementStyle style(*this);
    const bool classMode = classMode_;
    classMode_ = false;  // the class would carry the pen's colour, which the gradient replaces
    svg::applyPenStyle(style, pen);
    classMode_ = classMode;
    // Omitting the colours also writes fill="none", without which the path would be filled black.
    body_ += svg::writeStroke(style, true, false, true) + u"/>\n";
}

// Appends a complete definition and returns its quoted reference. Nothing is cached, so equal
// gradients are written again, unlike the bevels.
std::u16string SVGGraphicsContext::writeGradient(const GradientDesc& gradient)
{
    std::u16string id;
    std::u16string reference;
    writeReferenceIds(id, reference, true);
    const char16_t* kind = gradient.linear ? u"linearGradient" : u"radialGradient";
    std::u16string& out = definitions_;
    out += std::u16string(u"<") + kind + u" id=" + id;
    const GraphicsTransform& m = gradient.transform;
    if (!isIdentity(m))
        out += u" gradientTransform=\"matrix(" + fixed(m.m11) + u" " + fixed(m.m12) + u" " + fixed(m.m21) + u" " +
               fixed(m.m22) + u" " + fixed(m.dx) + u" " + fixed(m.dy) + u" )\"";
    // Without this the coordinates are fractions of the shape's bounding box, SVG's initial unit.
    if (gradient.userSpace) out += u" gradientUnits=\"userSpaceOnUse\"";
    if (gradient.linear)
        out += u" x1=\"" + fixed(gradient.x1) + u"\" y1=\"" + fixed(gradient.y1) + u"\" x2=\"" + fixed(gradient.x2) +
               u"\" y2=\"" + fixed(gradient.y2) + u"\"";
    else
        out += u" cx=\"" + fixed(gradient.x1) + u"\" cy=\"" + fixed(gradient.y1) + u"\" fx=\"" + fixed(gradient.x2) +
               u"\" fy=\"" + fixed(gradient.y2) + u"\" r=\"" + fixed(gradient.radius) + u"\"";
    if (gradient.opacity != 1) out += u" opacity=\"" + fixed(gradient.opacity) + u"\"";
    out += u">\n";
    // Colours and positions are paired up to the shorter list: three colours with two positions
    // give two stops.
    const size_t stops = std::min(gradient.stopColors.size(), gradient.stopPositions.size());
    for (size_t i = 0; i < stops; ++i) {
        const uint32_t color = gradient.stopColors[i];
        // Each stop carries its own alpha with six digits: 128 gives 0.501961, finer than the
        // single digit of pens and brushes.
        out += u"    <stop offset=\"" + fixed(gradient.stopPositions[i]) + u"\" stop-color=\"rgb(" + colorText(color) +
               u")\" stop-opacity=\"" + fixed(double(color >> 24) / 255.0) + u"\" />\n";
    }
    out += std::u16string(u"</") + kind + u">\n";
    return reference;
}

// Each direction has its own cache, since the same colour needs another gradient vector there. The
// key includes the alpha, so colours that differ only in it get separate definitions. The
// reference is stored together with its quotes.
std::u16string SVGGraphicsContext::bevelGradient(uint32_t color, bool horizontal)
{
    auto& cache = horizontal ? horizontalBevels_ : verticalBevels_;
    if (const auto found = cache.find(color); found != cache.end()) return found->second;
    std::u16string id;
    std::u16string reference;
    writeReferenceIds(id, reference, true);
    const std::u16string dark = colorText(shifted(color, -kBevelDark));
    const std::u16string light = colorText(shifted(color, kBevelLight));
    definitions_ += u"<linearGradient id=" + id + u" " +
                    (horizontal ? u"x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\"" : u"x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"") +
                    u">\n<stop style=\"stop-color:rgb(" + dark + u")\" offset=\"0%\"/>\n<stop style=\"stop-color:rgb(" +
                    light + u")\" offset=\"50%\"/>\n<stop style=\"stop-color:rgb(" + dark +
                    u")\" offset=\"100%\"/>\n</linearGradient>\n";
    cache.emplace(color, reference);
    return reference;
}

void SVGGraphicsContext::fillSolidRect(const core::Rect& rect, uint32_t color, bool horizontal, const GraphicsPen* pen)
{
    body_ += u"<rect fill=" + bevelGradient(color, horizontal) + u" x=\"" + dec(rect.left) + u"\" y=\"" +
             dec(rect.top) + u"\" width=\"" + dec(rect.width()) + u"\" height=\"" + dec(rect.height()) + u"\"/>\n";
    // The outline is a second element written after the fill, so that it lies on top.
    if (pen) drawRectangleRect(*pen, rect);
}

}  // namespace tabra
