/*
 * Draws lines, shapes, text, pictures and gradients with cairo into an in-memory ARGB32 bitmap and
 * hands the result out as PNG bytes or raw pixels. The world transform is kept in world_, not in
 * cairo: a drawing call first tests that cairo can paint through it and then loads it, so a
 * collapsed transform paints nothing instead of breaking the context. Outlines and fills pass a
 * path-building callback to stroke() or fillAndStroke(), gradients share paintGradient(), and
 * check() turns a cairo failure into an exception. Font metrics come from a second, reference
 * context, while cairo draws the glyphs. saveState() and restoreState() keep the saved world
 * transforms in step with cairo's own state stack.
 */
#include "layout/graphics/RasterGraphicsContext.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/FontResolver.h"
#include "core/String.h"
#include "core/Utf.h"
#include "image/PictureEncoder.h"
#include "image/PictureService.h"
#include "layout/graphics/DashPatterns.h"
#include "layout/graphics/GraphicsArguments.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/graphics/GraphicsPath.h"
#include "layout/graphics/TextInRect.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

constexpr char16_t kComponent[] = u"graphics";
constexpr int32_t kArgbAlphaShift = 24;
constexpr double kChannelMax = 255.0;

// Never returns, so callers can go on as if the tested condition holds, without an else branch.
[[noreturn]] void refuse(const char16_t* argument, const char16_t* operation, std::u16string message)
{
    throw core::IllegalArgumentException(argument, kComponent, operation, std::move(message));
}

// Shifts one byte of the colour down and scales it to cairo's 0 to 1 range: 0x80FF0000 with shift
// 24 gives 128 / 255, about 0.5, and with shift 16 gives 1.
double channel(uint32_t argb, int shift) { return double((argb >> shift) & 0xFF) / kChannelMax; }

// The opacity multiplies the colour's own alpha, so half-transparent ink at opacity 0.5 ends at a
// quarter. Cairo takes these components unpremultiplied.
void setColor(cairo_t* cr, uint32_t argb, double opacity = 1)
{
    cairo_set_source_rgba(cr, channel(argb, 16), channel(argb, 8), channel(argb, 0),
                          channel(argb, kArgbAlphaShift) * opacity);
}

// Cairo's argument order is xx, yx, xy, yy, so m12 carries x into y and m21 carries y into x: x' =
// m11 * x + m21 * y + dx. fromCairo() must keep the same order for a round trip to hold.
cairo_matrix_t toCairo(const GraphicsTransform& t)
{
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.m11, t.m12, t.m21, t.m22, t.dx, t.dy);
    return m;
}

GraphicsTransform fromCairo(const cairo_matrix_t& m)
{
    return {float(m.xx), float(m.yx), float(m.xy), float(m.yy), float(m.x0), float(m.y0)};
}

// cairo draws only through a finite transform it can invert; through any other the drawing
// collapses and nothing is painted.
bool cairoPaintsThrough(const cairo_matrix_t& m)
{
    // cairo_matrix_invert() overwrites its argument, so the test works on a copy.
    cairo_matrix_t inverse = m;
    return isFiniteTransform(fromCairo(m)) && cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS;
}

// Dash lengths in multiples of the pen width; a length of 0 (a dot) draws one width.
std::vector<double> dashPattern(const GraphicsPen& pen, double& offset)
{
    // An empty result means a solid line. The lengths and the offset are both in pen widths here;
    // applyPen() scales them to drawing units.
    offset = 0;
    switch (pen.dashStyle) {
    case kDashCustom: {
        std::vector<double> lengths;
        bool drawn = false;
        for (float length : pen.customDashes) {
            if (!std::isfinite(length) || length < 0) return {};  // not a pattern: solid
            drawn = drawn || length > 0;
            lengths.push_back(length);
        }
        // Cairo rejects a pattern whose lengths are all zero and puts the context into an error
        // state, so such a pattern is drawn solid.
        if (!drawn) return {};
        offset = std::isfinite(pen.dashOffset) ? pen.dashOffset : 0;
        return lengths;
    }
    default: return dashLengthsOfStyle(pen.dashStyle);
    }
}

// The faces text is drawn with, by font file and index.
class FaceCache {
public:
    FaceCache() = default;
    // The map owns one reference to each face; a copied cache would destroy the same faces a
    // second time.
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;
    ~FaceCache()
    {
        for (auto& [key, face] : faces_) cairo_font_face_destroy(face);
    }

    // The returned face stays owned by the cache, so callers must not destroy it. A face that
    // cannot be made is not stored, and the next request tries again.
    cairo_font_face_t* face(const core::FontFace& face)
    {
        // The index is part of the key because one font file can hold several faces.
        auto key = std::make_pair(face.file, face.index);
        auto found = faces_.find(key);
        if (found != faces_.end()) return found->second;
        FcPattern* pattern = FcPatternCreate();
        if (!pattern) throw std::bad_alloc();
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(face.file.c_str()));
        FcPatternAddInteger(pattern, FC_INDEX, face.index);
        cairo_font_face_t* made = cairo_ft_font_face_create_for_pattern(pattern);
        FcPatternDestroy(pattern);
        // Cairo reports failure through an error object, not a null pointer, so the status has to
        // be asked for, and the failed object is released like a good one.
        if (cairo_font_face_status(made) != CAIRO_STATUS_SUCCESS) {
            cairo_font_face_destroy(made);
            throw core::Exception(u"cannot draw with the font file " + core::utf8_to_utf16(face.file));
        }
        faces_.emplace(std::move(key), made);
        return made;
    }

private:
    std::map<std::pair<std::string, int32_t>, cairo_font_face_t*> faces_;
};

class RasterGraphicsContext : public core::ObjectRoot, public IGraphicsContext {
public:
    RasterGraphicsContext(core::Size size, core::ComPtr<core::IGraphicsContext> reference)
        : reference_(std::move(reference)), size_(size)
    {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.cx, size.cy);
        cr_ = cairo_create(surface_);
        cairo_matrix_init_identity(&world_);
        // cairo_create() on a failed surface yields a context that carries the error, so this one
        // test covers both objects. The destructor does not run when a constructor throws, hence
        // the explicit release().
        if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
            release();
            throw std::bad_alloc();
        }
        // Edges are hard until setRenderMode() asks for smoothing.
        cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
    }
    ~RasterGraphicsContext() override { release(); }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IGraphicsContext>(this, iid); }

    // ---- Pictures and reference operations ---------------------------------------------------

    void getPictureInFormat(core::Y4Picture& out, int32_t format) override
    {
        if (format != image::kPngPicture)
            refuse(u"format", u"getPictureInFormat",
                   u"the raster context gives PNG pictures (format " + core::string_ito(int32_t{image::kPngPicture}) +
                       u"), not format " + core::string_ito(format));
        // Cairo may still hold pending drawing; the flush brings the pixel memory up to date
        // before it is read directly.
        cairo_surface_flush(surface_);
        const uint8_t* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        std::vector<uint8_t> straight(size_t(size_.cx) * size_t(size_.cy) * 4);
        for (int32_t y = 0; y < size_.cy; ++y) {
            // Rows are found through cairo's stride, which need not equal width * 4, while the
            // output buffer is packed without gaps.
            const uint8_t* row = data + ptrdiff_t(y) * stride;
            uint8_t* to = straight.data() + size_t(y) * size_t(size_.cx) * 4;
            for (int32_t x = 0; x < size_.cx; ++x) {
                const uint8_t* p = row + x * 4;
                uint8_t* q = to + x * 4;
                // Cairo stores colours premultiplied by alpha, and the encoder is given straight
                // ones, so each channel is divided by alpha with rounding. A stored 64 at alpha
                // 128 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero and
                // carries no colour, so it gives 0; the cap at 255 keeps a channel larger than its
                // alpha from wrapping in the byte.
                const uint8_t alpha = p[3];
                for (int c = 0; c < 3; ++c)
                    q[c] = alpha == 0 ? 0 : uint8_t(std::min(255, (p[c] * 255 + alpha / 2) / alpha));
                q[3] = alpha;
            }
        }
        out = core::Y4Picture::fromBytes(image::encode_png(straight.data(), size_));
    }

    void getPicture(core::Y4Picture& out) override { getPictureInFormat(out, image::kPngPicture); }

    void resolveLogFont(const core::Font& font, core::Y4LogFont& out, int32_t resolution, IUnknown* styleSource,
                        const core::CompositeID& styleEntry, int32_t scalePercent, double pointSize, bool flag) override
    {
        reference_->resolveLogFont(font, out, resolution, styleSource, styleEntry, scalePercent, pointSize, flag);
    }

    void getFontMetrics(const core::Y4LogFont& font, core::FontMetrics& out) override
    {
        reference_->getFontMetrics(font, out);
    }

    void setRenderMode(int32_t mode) override
    {
        // Antialiasing is part of cairo's saved state, so restoreState() also brings back the mode
        // that was set at the matching saveState().
        cairo_set_antialias(cr_, mode == kRenderAntiAliased ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    }
    void setBackgroundMode(int32_t mode) override { backgroundMode_ = mode; }
    int32_t getBackgroundMode() override { return backgroundMode_; }

    // ---- Lines and outlines --------------------------------------------------------------------

    // A line covers the pixels of both its ends: it runs half a unit past each.
    void drawLine(const GraphicsPen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        // The ends are widened to double before subtracting, so distant coordinates cannot
        // overflow. A line from (2,5) to (6,5) has ex = 0.5 and ey = 0 and runs from 1.5 to 6.5;
        // the half-unit shift in stroke() makes that 2 to 7, which covers pixels 2 through 6. A
        // line of length 0 has no direction, and the guard avoids dividing by it.
        const double dx = double(x2) - x1, dy = double(y2) - y1, length = std::hypot(dx, dy);
        const double ex = length > 0 ? dx / length / 2 : 0, ey = length > 0 ? dy / length / 2 : 0;
        stroke(pen, [&] {
            cairo_move_to(cr_, x1 - ex, y1 - ey);
            cairo_line_to(cr_, x2 + ex, y2 + ey);
        });
    }
    void drawLinePoints(const GraphicsPen& pen, core::Point p1, core::Point p2) override
    {
        drawLine(pen, p1.x, p1.y, p2.x, p2.y);
    }
    void drawPolyline(const GraphicsPen& pen, const core::Point* points, int32_t count) override
    {
        checkPointList(points, count, kComponent, u"drawPolyline");
        // One point makes no segment, and pointsPath() reads the first point without testing the
        // count.
        if (count < 2) return;
        stroke(pen, [&] { pointsPath(points, count, false); });
    }
    void drawRectangle(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height) override
    {
        stroke(pen, [&] { cairo_rectangle(cr_, x, y, width, height); });
    }
    void drawRectangleRect(const GraphicsPen& pen, const core::Rect& r) override
    {
        drawRectangle(pen, r.left, r.top, r.width(), r.height());
    }
    void drawEllipse(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height) override
    {
        stroke(pen, [&] { arcPath(x, y, width, height, 0, 360, false); });
    }
    void drawEllipseRect(const GraphicsPen& pen, const core::Rect& r) override
    {
        drawEllipse(pen, r.left, r.top, r.width(), r.height());
    }
    void drawArc(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height, double start,
                 double sweep) override
    {
        if (!hasFiniteAngles(start, sweep)) return;
        stroke(pen, [&] { arcPath(x, y, width, height, start, sweep, false); });
    }
    void drawArcRect(const GraphicsPen& pen, const core::Rect& r, double start, double sweep) override
    {
        drawArc(pen, r.left, r.top, r.width(), r.height(), start, sweep);
    }
    void drawPie(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height, double start,
                 double sweep) override
    {
        if (!hasFiniteAngles(start, sweep)) return;
        stroke(pen, [&] { arcPath(x, y, width, height, start, sweep, true); });
    }
    void drawPieRect(const GraphicsPen& pen, const core::Rect& r, double start, double sweep) override
    {
        drawPie(pen, r.left, r.top, r.width(), r.height(), start, sweep);
    }
    void drawPolygon(const GraphicsPen& pen, const core::Point* points, int32_t count) override
    {
        checkPointList(points, count, kComponent, u"drawPolygon");
        if (count < 2) return;
        stroke(pen, [&] { pointsPath(points, count, true); });
    }

    // ---- Fills ---------------------------------------------------------------------------------

    void fillEllipse(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                     const GraphicsPen* pen) override
    {
        // A full sweep of 360 makes arcPath() close the outline, so the pen's stroke joins up
        // instead of ending in two caps.
        fillAndStroke(brush, pen, kFillWinding, [&] { arcPath(x, y, width, height, 0, 360, false); });
    }
    void fillEllipseRect(IGraphicsBrush& brush, const core::Rect& r, const GraphicsPen* pen) override
    {
        fillEllipse(brush, r.left, r.top, r.width(), r.height(), pen);
    }
    void fillPie(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height, double start,
                 double sweep, const GraphicsPen* pen) override
    {
        if (!hasFiniteAngles(start, sweep)) return;
        fillAndStroke(brush, pen, kFillWinding, [&] { arcPath(x, y, width, height, start, sweep, true); });
    }
    void fillPieRect(IGraphicsBrush& brush, const core::Rect& r, double start, double sweep,
                     const GraphicsPen* pen) override
    {
        fillPie(brush, r.left, r.top, r.width(), r.height(), start, sweep, pen);
    }
    void fillRectangle(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                       const GraphicsPen* pen) override
    {
        // The fill runs on the bare coordinates and the pen half a unit further. Untransformed, a
        // 10 by 10 rectangle at 0 fills pixels 0 to 9, while a pen of width 1 outlines pixels 0 to
        // 10.
        fillAndStroke(brush, pen, kFillWinding, [&] { cairo_rectangle(cr_, x, y, width, height); });
    }
    void fillRectangleRect(IGraphicsBrush& brush, const core::Rect& r, const GraphicsPen* pen) override
    {
        fillRectangle(brush, r.left, r.top, r.width(), r.height(), pen);
    }
    void fillPolygon(IGraphicsBrush& brush, const core::Point* points, int32_t count, int32_t fillMode,
                     const GraphicsPen* pen) override
    {
        checkPointList(points, count, kComponent, u"fillPolygon");
        if (count < 2) return;
        fillAndStroke(brush, pen, fillMode, [&] { pointsPath(points, count, true); });
    }

    // ---- Text ----------------------------------------------------------------------------------

    void drawTextInRect(const std::u16string& text, int32_t maxLength, const core::Rect& rect,
                        const core::Y4LogFont& font, IGraphicsBrush& brush, const GraphicsTextFormat& format) override
    {
        drawTextLinesInRect(*this, text, maxLength, rect, font, brush, format, getCompatibilityVersion());
    }
    int32_t measureTextInRect(const char16_t* text, int32_t count, const core::Y4LogFont& font,
                              const GraphicsTextFormat& format, core::Rect& rect) override
    {
        checkCharacters(text, count, u"count", kComponent, u"measureTextInRect");
        // Null has to be tested first, since a string_view cannot be built from a null pointer. A
        // negative count means the text runs to its terminator.
        const std::u16string_view characters =
            !text ? std::u16string_view() : count < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(count));
        return measureTextLinesInRect(*this, characters, font, format, rect);
    }
    void drawText(const char16_t* text, int32_t length, int32_t x, int32_t y, const core::Y4LogFont& font,
                  IGraphicsBrush& brush, bool /*flag*/) override
    {
        checkCharacters(text, length, u"length", kComponent, u"drawText");
        if (!text || !cairoPaintsThrough(world_)) return;
        const std::u16string_view characters =
            length < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(length));
        if (characters.empty()) return;
        core::FontMetrics metrics;
        reference_->getFontMetrics(font, metrics);
        // The em size is the cell height without the internal leading: a height of 20 with 4 of
        // leading gives 16. Cairo scales glyphs by the em, so passing the full height would draw
        // them too large.
        const int32_t em = metrics.height - metrics.internalLeading;
        if (em <= 0) return;
        cairo_save(cr_);
        // The origin is moved to (x, y) before rotating, so the text turns about its own starting
        // point and not about the bitmap's corner.
        cairo_set_matrix(cr_, &world_);
        cairo_translate(cr_, x, y);
        // The orientation counts tenths of a degree, hence 1800 for half a turn. The sign is
        // flipped because a positive cairo angle turns clockwise with y pointing down: 900 gives
        // -pi / 2, text running upwards.
        if (font.orientation != 0) cairo_rotate(cr_, -font.orientation * std::numbers::pi / 1800.0);
        cairo_set_font_face(cr_, faces_.face(core::resolve_font_face(font)));
        cairo_set_font_size(cr_, em);
        cairo_font_extents_t extents;
        cairo_font_extents(cr_, &extents);
        // A hatch takes its placement from the current matrix, so the brush is set only after the
        // translation and rotation.
        setBrushSource(brush);
        // Cairo places text by its baseline, whereas y names the top of the text, so the pen
        // starts one ascent lower. Rounding keeps the baseline on a whole unit.
        cairo_move_to(cr_, 0, std::round(extents.ascent));
        const std::string utf8 = core::utf16_to_utf8(characters);
        cairo_show_text(cr_, utf8.c_str());
        cairo_restore(cr_);
        check(u"drawText");
    }
    void drawTextStringFlagged(const std::u16string& text, int32_t /*length*/, int32_t x, int32_t y,
                               const core::Y4LogFont& font, IGraphicsBrush& brush) override
    {
        // The string's own size is passed, capped to what an int32_t holds; a size that wrapped to
        // a negative number would be read as "up to the terminator".
        drawText(text.data(), int32_t(std::min<size_t>(text.size(), INT32_MAX)), x, y, font, brush, true);
    }
    void drawTextCStringAt(const char16_t* text, int32_t length, int32_t x, int32_t y, const core::Y4LogFont& font,
                           IGraphicsBrush& brush) override
    {
        drawText(text, length, x, y, font, brush, false);
    }
    void measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y, const core::Y4LogFont& font,
                           bool kerning, core::Rect& out) override
    {
        reference_->measureTextExtent(text, count, x, y, font, kerning, out);
    }

    // ---- Paths and clipping --------------------------------------------------------------------

    core::ComPtr<IGraphicsPath> createPath() override { return createGraphicsPath(); }
    void drawPath(const GraphicsPen& pen, IGraphicsPath& path) override
    {
        stroke(pen, [&] { figuresPath(path); });
    }
    void fillPath(IGraphicsBrush& brush, IGraphicsPath& path, const GraphicsPen* pen) override
    {
        fillAndStroke(brush, pen, path.getFillMode(), [&] { figuresPath(path); });
    }
    void resetClip() override { cairo_reset_clip(cr_); }
    void setClip(IGraphicsPath& path, int32_t /*combineMode*/) override
    {
        // Discards a path left from earlier work, so that only the new figures, or none at all,
        // shape the clip.
        cairo_new_path(cr_);
        if (cairoPaintsThrough(world_)) {
            cairo_set_matrix(cr_, &world_);
            figuresPath(path);
        }  // else a collapsed path: the clip holds nothing
        cairo_set_fill_rule(cr_, path.getFillMode() == kFillEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        // cairo_clip() intersects with the clip already in force, so repeated calls can only
        // narrow it. resetClip() opens it fully, and restoreState() brings back the saved one.
        cairo_clip(cr_);
        check(u"setClip");
    }
    void setClipRect(const core::Rect& r, int32_t combineMode) override
    {
        core::ComPtr<IGraphicsPath> path = createGraphicsPath();
        // The rectangle is built as a closed path so that setClip() carries it through the world
        // transform; under a rotation the clip is a turned rectangle, not its bounding box.
        path->addLine(core::Point{r.left, r.top}, core::Point{r.right, r.top});
        path->addLine(core::Point{r.right, r.top}, core::Point{r.right, r.bottom});
        path->addLine(core::Point{r.right, r.bottom}, core::Point{r.left, r.bottom});
        path->addLine(core::Point{r.left, r.bottom}, core::Point{r.left, r.top});
        path->closeFigure();
        setClip(*path, combineMode);
    }

    // ---- Pictures ------------------------------------------------------------------------------

    void drawImage(image::IPictureImage& image, core::Point position, core::Size size) override
    {
        const uint8_t* pixels = image.pixels();
        const core::Size natural = image.size();
        if (!pixels || natural.cx <= 0 || natural.cy <= 0 || size.cx <= 0 || size.cy <= 0) return;
        if (!cairoPaintsThrough(world_)) return;
        cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, natural.cx, natural.cy);
        if (cairo_surface_status(source) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(source);
            throw std::bad_alloc();
        }
        uint8_t* data = cairo_image_surface_get_data(source);
        const int stride = cairo_image_surface_get_stride(source);
        for (int32_t y = 0; y < natural.cy; ++y)
            for (int32_t x = 0; x < natural.cx; ++x) {
                const uint8_t* p = pixels + (size_t(y) * size_t(natural.cx) + size_t(x)) * 4;
                uint8_t* q = data + ptrdiff_t(y) * stride + x * 4;
                // Cairo expects premultiplied colours, the reverse of the step in
                // getPictureInFormat(). A channel of 200 at alpha 128 becomes (25600 + 127) / 255
                // = 100; adding 127 rounds to the nearest value.
                for (int c = 0; c < 3; ++c) q[c] = uint8_t((p[c] * p[3] + 127) / 255);
                q[3] = p[3];
            }
        // Cairo has to be told that the memory was written behind its back, or it may use stale
        // contents.
        cairo_surface_mark_dirty(source);
        cairo_save(cr_);
        cairo_set_matrix(cr_, &world_);
        // The clip limits the paint to the target rectangle. It is needed because the padded
        // source below has colour everywhere, and cairo_paint() would otherwise fill the whole
        // current clip with the picture's edge pixels.
        cairo_rectangle(cr_, position.x, position.y, size.cx, size.cy);
        cairo_clip(cr_);
        cairo_translate(cr_, position.x, position.y);
        // Scales picture pixels to the requested size: a picture 50 wide drawn 100 wide gets a
        // factor of 2. It follows the translation so that the position itself is not scaled.
        cairo_scale(cr_, double(size.cx) / natural.cx, double(size.cy) / natural.cy);
        cairo_set_source_surface(cr_, source, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);  // no transparent seam at the edges
        cairo_paint(cr_);
        cairo_restore(cr_);
        // The source is released before check(), which may throw.
        cairo_surface_destroy(source);
        check(u"drawImage");
    }

    void drawPicture(const core::Y4Picture& picture, int32_t /*mode*/, core::Point position, core::Size size,
                     float /*scale*/) override
    {
        if (picture.isEmpty() || size.cx <= 0 || size.cy <= 0) return;
        core::IPictureService* service = getPictureService();
        if (!service) return;
        if (core::ComPtr<image::IPictureImage> image = service->getImageOrError(picture))
            drawImage(*image, position, size);
    }

    // ---- Transforms and gradients --------------------------------------------------------------

    void setTransform(const GraphicsTransform& transform) override
    {
        checkWorldTransform(transform, kComponent, u"setTransform");
        // Only world_ changes here; cairo gets the matrix at the next drawing call. Storing after
        // the check means that an exception from it leaves the old transform in force.
        world_ = toCairo(transform);
    }
    void multiplyTransform(const GraphicsTransform& transform) override
    {
        const cairo_matrix_t m = toCairo(transform);
        cairo_matrix_t product;
        // With a world that doubles sizes, multiplying by a shift of 10 moves the origin to 20,
        // because the shift happens before the doubling.
        cairo_matrix_multiply(&product, &m, &world_);  // m first, then the world transform
        checkWorldTransform(fromCairo(product), kComponent, u"multiplyTransform");
        world_ = product;
    }
    GraphicsTransform getTransform() override { return fromCairo(world_); }

    void fillGradient(IGraphicsPath& path, const GradientDesc& gradient, const GraphicsTransform& transform) override
    {
        paintGradient(path, gradient, transform, nullptr);
    }
    void strokeGradient(IGraphicsPath& path, const GradientDesc& gradient, const GraphicsTransform& transform,
                        const GraphicsPen& pen) override
    {
        paintGradient(path, gradient, transform, &pen);
    }

    uint8_t* beginPixelAccess(core::Size& size) override
    {
        // The caller gets cairo's own memory, with premultiplied colours, valid only while this
        // context lives. endPixelAccess() has to follow any writing so that cairo notices the
        // change.
        cairo_surface_flush(surface_);
        size = size_;
        return cairo_image_surface_get_data(surface_);
    }
    void endPixelAccess() override { cairo_surface_mark_dirty(surface_); }

    void saveState() override
    {
        checkStateDepth(savedWorlds_.size(), kComponent);
        // The world transform is pushed first: if the vector cannot grow, cairo_save() has not run
        // and the two stacks still match.
        savedWorlds_.push_back(world_);
        cairo_save(cr_);
    }
    void restoreState() override
    {
        // An unmatched cairo_restore() would put the context into a lasting error state, so a
        // restore without a save is ignored.
        if (savedWorlds_.empty()) return;
        world_ = savedWorlds_.back();
        savedWorlds_.pop_back();
        cairo_restore(cr_);
    }

private:
    void release() noexcept
    {
        // Clearing the pointers makes a second call harmless.
        if (cr_) cairo_destroy(cr_);
        if (surface_) cairo_surface_destroy(surface_);
        cr_ = nullptr;
        surface_ = nullptr;
    }

    void check(const char16_t* operation)
    {
        // A cairo context keeps its first error and ignores later drawing, so once this throws,
        // later checks on the same context throw too.
        const cairo_status_t status = cairo_status(cr_);
        if (status == CAIRO_STATUS_SUCCESS) return;
        throw core::Exception(std::u16string(operation) + u": " + core::utf8_to_utf16(cairo_status_to_string(status)));
    }

    void pointsPath(const core::Point* points, int32_t count, bool closed)
    {
        // Needs at least one point; the callers return before this when there are fewer than two.
        cairo_move_to(cr_, points[0].x, points[0].y);
        for (int32_t i = 1; i < count; ++i) cairo_line_to(cr_, points[i].x, points[i].y);
        if (closed) cairo_close_path(cr_);
    }

    // The arc of the ellipse in the rectangle (degrees, clockwise on the screen), through the
    // centre for a pie; nothing for an ellipse without width or height.
    void arcPath(double x, double y, double width, double height, double start, double sweep, bool pie)
    {
        // A zero radius would make the scale below singular, which cairo treats as an error.
        if (width == 0 || height == 0) return;
        // More than a full turn adds nothing to the outline, so a sweep of 450 is drawn as 360.
        const double full = std::clamp(sweep, -360.0, 360.0);
        const double from = start * std::numbers::pi / 180, to = (start + full) * std::numbers::pi / 180;
        cairo_matrix_t saved;
        cairo_get_matrix(cr_, &saved);
        // A unit circle is moved and scaled into the ellipse: x = 10 with width 20 gives centre 20
        // and radius 10. Cairo transforms points as they are added, so putting the saved matrix
        // back afterwards leaves the path in place and keeps the scale away from whatever comes
        // next.
        cairo_translate(cr_, x + width / 2, y + height / 2);
        cairo_scale(cr_, width / 2, height / 2);
        // Starting at the centre makes cairo_arc() add the line from there to the arc's first
        // point; closing the path adds the other radius.
        if (pie) cairo_move_to(cr_, 0, 0);
        // cairo_arc() raises its end angle by full turns until it is not below the start, so a
        // negative sweep needs the other function: from 0 to -90 degrees it would otherwise draw
        // the remaining 270.
        if (full >= 0)
            cairo_arc(cr_, 0, 0, 1, from, to);
        else
            cairo_arc_negative(cr_, 0, 0, 1, from, to);
        if (pie || std::fabs(full) == 360) cairo_close_path(cr_);
        cairo_set_matrix(cr_, &saved);
    }

    void figuresPath(IGraphicsPath& path)
    {
        for (const PathFigure& figure : path.getFigures()) {
            bool first = true;
            for (const PathSegment& s : figure.segments) {
                // Only the first segment's start point is used. Later segments continue from the
                // current point, which makes the figure one connected outline whose corners get
                // joins.
                if (first) cairo_move_to(cr_, s.points[0].x, s.points[0].y);
                first = false;
                if (s.kind == kBezierSegment)
                    cairo_curve_to(cr_, s.points[1].x, s.points[1].y, s.points[2].x, s.points[2].y, s.points[3].x,
                                   s.points[3].y);
                else
                    cairo_line_to(cr_, s.points[1].x, s.points[1].y);
            }
            // A figure without segments has made no move, and closing here would act on the
            // previous figure.
            if (figure.closed && !first) cairo_close_path(cr_);
        }
    }

    void applyPen(const GraphicsPen& pen)
    {
        // Widths below 1, infinite or not a number fall back to 1. The width is in world units, so
        // a scaling transform also thickens the line.
        const double width = std::isfinite(pen.width) && pen.width >= 1 ? pen.width : 1.0;
        cairo_set_line_width(cr_, width);
        static constexpr cairo_line_cap_t kCaps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
        // The order is miter, bevel, round, which differs from cairo's own enumeration, so a pen's
        // join value cannot simply be cast.
        static constexpr cairo_line_join_t kJoins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL,
                                                       CAIRO_LINE_JOIN_ROUND};
        cairo_set_line_cap(cr_, pen.lineCap >= 0 && pen.lineCap <= 2 ? kCaps[pen.lineCap] : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr_, pen.lineJoin >= 0 && pen.lineJoin <= 2 ? kJoins[pen.lineJoin] : CAIRO_LINE_JOIN_MITER);
        double offset = 0;
        std::vector<double> dashes = dashPattern(pen, offset);
        // With width 3, lengths of 2 and 1 become 6 drawn and 3 skipped. An empty list passes a
        // count of 0, which makes the line solid and clears the dashes of the previous pen.
        for (double& length : dashes) length *= width;
        cairo_set_dash(cr_, dashes.data(), int(dashes.size()), offset * width);
    }

    // Strokes the path that build makes, centred on the pixels its coordinates name.
    template <typename Build>
    void stroke(const GraphicsPen& pen, Build&& build)
    {
        if (!cairoPaintsThrough(world_)) return;
        cairo_set_matrix(cr_, &world_);
        cairo_new_path(cr_);
        // Integer coordinates name pixel corners in cairo; the shift by half a unit moves the path
        // to the pixel centres, so an untransformed line of width 1 covers one whole row of pixels
        // instead of straddling two.
        cairo_translate(cr_, 0.5, 0.5);
        build();
        // The path is already fixed, so the shift can be dropped before the pen is applied.
        cairo_set_matrix(cr_, &world_);
        applyPen(pen);
        setColor(cr_, pen.color);
        cairo_stroke(cr_);
        check(u"stroke");
    }

    // The callback may run twice, because cairo_fill() consumes the path and the stroke needs it
    // rebuilt with the half-unit shift. It must therefore give the same path both times. The
    // outline is drawn after the fill and so lies on top of it.
    template <typename Build>
    void fillAndStroke(IGraphicsBrush& brush, const GraphicsPen* pen, int32_t fillMode, Build&& build)
    {
        if (!cairoPaintsThrough(world_)) return;
        cairo_set_matrix(cr_, &world_);
        cairo_new_path(cr_);
        build();
        cairo_set_fill_rule(cr_, fillMode == kFillEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        setBrushSource(brush);
        cairo_fill(cr_);
        check(u"fill");
        if (pen) stroke(*pen, build);
    }

    // The brush as the source; a hatch's cells are anchored at the bitmap's origin.
    void setBrushSource(IGraphicsBrush& brush)
    {
        // Must be called with the drawing matrix already set, since the hatch below is placed
        // relative to it.
        if (brush.getKind() != kHatchBrush) {
            setColor(cr_, brush.getColor());
            return;
        }
        cairo_surface_t* cell = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kHatchCellSize, kHatchCellSize);
        cairo_t* painter = cairo_create(cell);
        const auto rows = hatchRows(brush.getHatchCode());
        setColor(painter, brush.getColor());
        cairo_paint(painter);
        setColor(painter, brush.getHatchColor());
        for (int32_t y = 0; y < kHatchCellSize; ++y)
            for (int32_t x = 0; x < kHatchCellSize; ++x)
                if (rows[size_t(y)] & (0x80 >> x)) cairo_rectangle(painter, x, y, 1, 1);
        // The hatch colour replaces the background under it, alpha included, instead of blending
        // with it.
        cairo_set_operator(painter, CAIRO_OPERATOR_SOURCE);
        cairo_fill(painter);
        cairo_destroy(painter);
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cell);
        // The pattern holds its own reference to the cell, so this one can go.
        cairo_surface_destroy(cell);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
        cairo_matrix_t current;
        cairo_get_matrix(cr_, &current);
        // A pattern matrix leads from user space to the pattern, so the current matrix cancels the
        // transform. The hatch neither scales nor turns with the shape, and neighbouring shapes
        // share one continuous grid.
        cairo_pattern_set_matrix(pattern, &current);  // device space: the pattern's cells at the origin
        cairo_set_source(cr_, pattern);
        cairo_pattern_destroy(pattern);
    }

    void paintGradient(IGraphicsPath& path, const GradientDesc& g, const GraphicsTransform& transform,
                       const GraphicsPen* pen)
    {
        // Colours and positions are paired by index; three colours with two positions use the
        // first two.
        const size_t stops = std::min(g.stopColors.size(), g.stopPositions.size());
        if (stops == 0) return;
        const cairo_matrix_t placement = toCairo(transform);
        cairo_matrix_t ctm;
        // The placement applies to the path first, then the world transform.
        cairo_matrix_multiply(&ctm, &placement, &world_);
        if (!cairoPaintsThrough(ctm)) return;
        cairo_matrix_t space = toCairo(g.transform);
        if (!g.userSpace) {
            const core::Rect box = path.getBounds();
            cairo_matrix_t boxMatrix;
            // Maps the unit square onto the path's bounds: with left 10 and width 40, a gradient x
            // of 0.5 lands at 0.5 * 40 + 10 = 30. The gradient's own transform acts before this,
            // still in unit coordinates.
            cairo_matrix_init(&boxMatrix, box.width(), 0, 0, box.height(), box.left, box.top);
            cairo_matrix_t combined;
            cairo_matrix_multiply(&combined, &space, &boxMatrix);
            space = combined;
        }
        cairo_matrix_t inverse = space;
        if (cairo_matrix_invert(&inverse) != CAIRO_STATUS_SUCCESS) return;  // a degenerate box: nothing to fill
        // A linear gradient runs from point 1 to point 2. In a radial one, point 2 is the focus
        // with radius 0 and point 1 the centre of the outer circle.
        cairo_pattern_t* pattern = g.linear ? cairo_pattern_create_linear(g.x1, g.y1, g.x2, g.y2)
                                            : cairo_pattern_create_radial(g.x2, g.y2, 0, g.x1, g.y1, g.radius);
        const double opacity = std::isfinite(g.opacity) ? std::clamp<double>(g.opacity, 0, 1) : 1;
        for (size_t i = 0; i < stops; ++i) {
            const uint32_t c = g.stopColors[i];
            const double at = std::isfinite(g.stopPositions[i]) ? std::clamp<double>(g.stopPositions[i], 0, 1) : 0;
            cairo_pattern_add_color_stop_rgba(pattern, at, channel(c, 16), channel(c, 8), channel(c, 0),
                                              channel(c, kArgbAlphaShift) * opacity);
        }
        // Cairo wants the mapping from user space back into the gradient's space, hence the
        // inverse.
        cairo_pattern_set_matrix(pattern, &inverse);
        cairo_set_matrix(cr_, &ctm);
        cairo_new_path(cr_);
        figuresPath(path);
        // Cairo ties a pattern to the matrix in force when it becomes the source, so this must
        // come after ctm is set.
        cairo_set_source(cr_, pattern);
        cairo_pattern_destroy(pattern);
        if (pen) {
            applyPen(*pen);
            cairo_stroke(cr_);
        } else {
            cairo_set_fill_rule(cr_, path.getFillMode() == kFillEvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                        : CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr_);
        }
        check(u"fillGradient");
    }

    // Answers questions about fonts and text extents; nothing is drawn on it.
    core::ComPtr<core::IGraphicsContext> reference_;
    core::Size size_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    // The current transform as the caller set it. It is held here because loading a singular
    // matrix into cairo would put the context into an error state.
    cairo_matrix_t world_;
    // One entry for each cairo_save() made by saveState(); the two must grow and shrink together.
    std::vector<cairo_matrix_t> savedWorlds_;
    int32_t backgroundMode_ = kBackgroundOpaque;
    FaceCache faces_;
};

}  // namespace

core::ComPtr<IGraphicsContext> createRasterGraphicsContext(core::Size size, core::ComPtr<core::IGraphicsContext> reference)
{
    if (!reference) refuse(u"reference", u"createRasterGraphicsContext", u"no reference context given");
    const std::u16string described = core::string_ito(size.cx) + u" x " + core::string_ito(size.cy);
    if (size.cx <= 0 || size.cy <= 0)
        refuse(u"size", u"createRasterGraphicsContext", u"a bitmap of " + described + u" pixels holds no pixels");
    // Dividing avoids the overflow that cx * cy could cause, and relies on cy being positive from
    // the test above. With a limit of 100 and cy = 7 the quotient is 14: 14 * 7 = 98 fits, while
    // 15 * 7 = 105 is refused.
    if (size.cx > kMaxRasterPixels / size.cy)
        refuse(u"size", u"createRasterGraphicsContext",
               u"a bitmap of " + described + u" pixels exceeds the limit of " + core::string_ito(kMaxRasterPixels) +
                   u" pixels");
    core::ComPtr<IGraphicsContext> context;
    if (failed(core::create_plain<RasterGraphicsContext>(IGraphicsContext::iid, context.putVoid(), size,
                                                               std::move(reference))))
        throw std::bad_alloc();
    return context;
}

core::ComPtr<IGraphicsContext> createRasterGraphicsContext(core::Size size)
{
    core::ComPtr<core::IGraphicsContext> reference = createMeasureGraphics();
    if (!reference) throw core::Exception(u"the process has no graphics factory to measure text with");
    return createRasterGraphicsContext(size, std::move(reference));
}

}  // namespace tabra
