// Pictures and images on pages: each picture of a document and each part of an image is
// extracted once into an image resource and placed by its size mode as often as it is drawn.
#include <algorithm>
#include <cmath>

#include "core/Environment.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "export/pdf/PdfContentNumbers.h"
#include "export/pdf/PdfImageExtraction.h"
#include "export/pdf/PdfPagePainter.h"
#include "image/PictureService.h"
#include "layout/painter/PainterLimits.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra {

namespace {

// Picture size modes the painter places itself; the others fill the rectangle.
constexpr uint32_t kNaturalSize = 0;
constexpr uint32_t kProportional = 2;
constexpr uint32_t kTiled = 3;
// The mode in which images of the graphics context fill their rectangle.
constexpr uint32_t kFillRectangle = 4;

// The part of the rectangle the image covers keeping its proportions, centred.
core::Rect proportionalRect(const core::Rect& rect, uint32_t width, uint32_t height)
{
    // An image without extent would divide by zero below.
    if (width == 0 || height == 0 || rect.isEmpty()) return rect;
    // The tighter direction decides: a 400 by 100 image in a 200 by 100 rectangle gets min(0.5, 1)
    // = 0.5, becomes 200 by 50 and starts 25 below the top.
    const double scale = std::min(static_cast<double>(rect.width()) / width, static_cast<double>(rect.height()) / height);
    const auto w = static_cast<int32_t>(std::lround(width * scale));
    const auto h = static_cast<int32_t>(std::lround(height * scale));
    const int32_t left = rect.left + (rect.width() - w) / 2;
    const int32_t top = rect.top + (rect.height() - h) / 2;
    return {left, top, left + w, top + h};
}

}  // namespace

// Number and name come from separate counters, so the name must be read from the entry and not
// built from the number. The number is the key for images_ and for the pages' imagesUsed.
uint32_t PDFPagePainter::addImage(pdf::ImageResource entry)
{
    const uint32_t number = nextImageNumber_++;
    entry.name = core::string_printf("%s%s%u", resourceNamePrefix_, std::u16string(u"Image"), ++imageNameCount_);
    images_[number] = std::move(entry);
    return number;
}

// Needs document_ to be set, which drawPicture checks before. The error picture may itself fail to
// load, so the caller has to test the result and its pixels again.
core::ComPtr<image::IPictureImage> PDFPagePainter::pictureImage(const core::Y4Picture& picture)
{
    IComponentServices* services = getTabraEnvironment();
    if (!services) return nullptr;
    core::ComPtr<image::IPictureImage> image =
        services->getPictureImage(picture, document_->getPictureContext().get(), pictureServiceFlag_);
    if (image && image->pixels()) return image;
    // The platform draws no vector picture (its picture service keeps them as bytes): like a
    // picture it cannot read, it is shown as the error picture.
    return services->getPictureImage(core::Y4Picture::fromUrl(std::u16string(core::kErrorImageUrl)), nullptr,
                                     pictureServiceFlag_);
}

void PDFPagePainter::drawPicture(IUnknown* holder, const CellFormat&, const core::Rect& rect, const core::Rect&, uint32_t)
{
    if (givesUpApart()) return;
    const core::ComPtr<DrawingItem> item = DrawingItem::from(holder);
    // Live objects (charts, embedded objects, controls) draw themselves through a graphics context.
    if (!item || !document_ || item->getDrawingType() != kPictureDrawing) return;
    // The document index is part of the key because picture ids of different documents may
    // coincide.
    const PictureKey key{documentIndex_, item->getPictureId()};
    auto found = pictureNumbers_.find(key);
    if (found == pictureNumbers_.end()) {
        const core::ComPtr<PictureHolder> picture = document_->getPicture(key.pictureId);
        // A picture that cannot be had is not remembered, so the next drawing of it tries again.
        if (!picture || !picture->picture()) return;
        const core::ComPtr<image::IPictureImage> image = pictureImage(*picture->picture());
        if (!image || !image->pixels()) return;
        // Every picture shown as the error picture shares one resource, kept under picture id 0.
        const PictureKey errorKey{documentIndex_, 0};
        // Looked up before extraction, so a second unreadable picture costs no new resource. If
        // picture 7 fails first, its number is stored under 7 and 0; when picture 9 fails, it
        // finds 0 and gets the same number under its own key.
        if (image->isErrorImage()) {
            if (const auto error = pictureNumbers_.find(errorKey); error != pictureNumbers_.end()) {
                found = pictureNumbers_.emplace(key, error->second).first;
                placeImage(found->second, rect, item->getPictureSizeMode(), currentPage().content, true, true);
                return;
            }
        }
        pdf::ImageExtraction how;
        // PDF/A-1 forbids transparency, so at level 1 the extraction must not keep it. The
        // document's default back colour goes along as the background, white standing in where it
        // does not resolve.
        how.allowTransparency = pdfaLevel_ != 1;
        core::Color background;
        document_->getDefaultBackColor(background);
        how.background = resolveColor(background, 0xFFFFFF);
        how.grey = blackAndWhite_;
        const core::Size size = image->size();
        found = pictureNumbers_.emplace(key, addImage(pdf::extractImage(*image, {0, 0, size.cx, size.cy}, how))).first;
        if (image->isErrorImage()) pictureNumbers_.emplace(errorKey, found->second);
    }
    placeImage(found->second, rect, item->getPictureSizeMode(), currentPage().content, true, true);
}

// Returns -1 when the object is no picture image, has no pixels or the requested part lies outside
// it. Otherwise the part is extracted on first use and its number reused afterwards.
int32_t PDFPagePainter::imageNumberOf(IUnknown* image, core::Point sourceOrigin, core::Size sourceSize)
{
    const core::ComPtr<image::IPictureImage> picture = core::query<image::IPictureImage>(image);
    if (!picture || !picture->pixels()) return -1;
    const core::Size size = picture->size();
    core::Rect source{sourceOrigin.x, sourceOrigin.y, 0, 0};
    // Added in 64 bits, since origin plus size may pass the 32-bit limit before the part is cut to
    // the image.
    source.right = core::saturate<int32_t>(int64_t{sourceOrigin.x} + sourceSize.cx);
    source.bottom = core::saturate<int32_t>(int64_t{sourceOrigin.y} + sourceSize.cy);
    source.intersect({0, 0, size.cx, size.cy});
    if (source.isEmpty()) return -1;
    // The key takes the part after cutting, so requests that differ only beyond the image's edge
    // share a resource: in an image 100 wide, widths 20 and 50 from 90 both become 90 to 100.
    ImageKey key{picture, source};
    auto found = imageNumbers_.find(key);
    if (found == imageNumbers_.end()) {
        pdf::ImageExtraction how;
        how.allowTransparency = pdfaLevel_ != 1;
        if (document_) {
            core::Color background;
            document_->getDefaultBackColor(background);
            how.background = resolveColor(background, 0xFFFFFF);
        }
        const uint32_t number = addImage(pdf::extractImage(*picture, source, how));
        found = imageNumbers_.emplace(std::move(key), number).first;
    }
    return core::narrow<int32_t>(found->second);
}

// The number must come from addImage, as at() throws for an unknown one. Size modes without a
// branch of their own stretch the image over the whole rectangle.
void PDFPagePainter::placeImage(uint32_t number, const core::Rect& rect, uint32_t sizeMode, std::string& content,
                                bool addToPage, bool deviceUnits)
{
    const pdf::ImageResource& entry = images_.at(number);
    const double s = scaleFactor();
    if (sizeMode == kTiled) {
        // A tile wider than 32 bits holds at the limit: one tile then covers the rectangle.
        const int32_t tileWidth = std::max<int32_t>(1, core::saturate<int32_t>(std::lround(entry.width * s)));
        const int32_t tileHeight = std::max<int32_t>(1, core::saturate<int32_t>(std::lround(entry.height * s)));
        // Rounded up so that the tiles reach the far edge: width 250 with tiles of 100 gives (250
        // + 99) / 100 = 3 columns, the last cut by the clip.
        const int64_t columns = (int64_t{rect.width()} + tileWidth - 1) / tileWidth;
        const int64_t rows = (int64_t{rect.height()} + tileHeight - 1) / tileHeight;
        // Tested before anything is written, so the exception leaves the content as it was.
        if (columns > 0 && rows > 0 && columns * rows > kMaxBackgroundTiles)
            throw TabraException(TabraException::kFailure, u"PDF page painter: a tiled picture needs too many tiles");
        // A PDF clip can only be narrowed, never widened; restoring the saved state with Q is what
        // lifts it for the drawing that follows.
        content += "q\n";
        appendClipRect(content, rect);
        for (int64_t r = 0; r < rows; ++r)
            for (int64_t c = 0; c < columns; ++c) {
                // Tiles start inside the rectangle: c * tileWidth is below its width.
                const auto left = static_cast<int32_t>(rect.left + c * tileWidth);
                const auto top = static_cast<int32_t>(rect.top + r * tileHeight);
                drawImageAt({left, top, core::saturate<int32_t>(int64_t{left} + tileWidth),
                             core::saturate<int32_t>(int64_t{top} + tileHeight)},
                            entry, content, true);
            }
        content += "Q\n";
    } else if (sizeMode == kNaturalSize) {
        // The natural size, centred where it is larger than the rectangle, cut by the rectangle.
        // Beyond 32 bits the size holds at the limit, still centred.
        const auto width = core::saturate<int32_t>(pdf::round2(entry.width * s));
        const auto height = core::saturate<int32_t>(pdf::round2(entry.height * s));
        // An image 300 wide in a rectangle 200 wide starting at 100 goes from 50 to 350, with 50
        // cut off on each side. A smaller one stays at the left and top edges.
        const int64_t left = width > rect.width() ? rect.left - (int64_t{width} - rect.width()) / 2 : rect.left;
        const int64_t top = height > rect.height() ? rect.top - (int64_t{height} - rect.height()) / 2 : rect.top;
        content += "q\n";
        appendClipRect(content, rect);
        drawImageAt({core::saturate<int32_t>(left), core::saturate<int32_t>(top), core::saturate<int32_t>(left + width),
                     core::saturate<int32_t>(top + height)},
                    entry, content, deviceUnits);
        content += "Q\n";
    } else if (sizeMode == kProportional) {
        drawImageAt(proportionalRect(rect, entry.width, entry.height), entry, content, deviceUnits);
    } else {
        drawImageAt(rect, entry, content, deviceUnits);
    }
    // Lists the image among the page's resources. With addToPage false only the content is
    // extended, and the page does not learn of the image.
    if (addToPage) currentPage().imagesUsed.insert(number);
}

// PDF draws an image into the unit square, so the matrix written here carries its size and its
// lower left corner. Both kinds of units end up in that same form.
void PDFPagePainter::drawImageAt(const core::Rect& rect, const pdf::ImageResource& entry, std::string& content,
                                 bool deviceUnits)
{
    double x = 0, lowerY = 0, width = 0, height = 0;
    if (deviceUnits) {
        const PageRect r = pageRect(rect);
        x = r.x1;
        lowerY = r.y2;
        // The absolute value keeps the extent positive whichever way round the converted edges
        // come.
        width = std::fabs(r.x2 - r.x1);
        height = std::fabs(r.y1 - r.y2);
    } else {  // points, y growing downwards: the image is drawn upwards from its bottom edge
        x = rightToLeft_ ? rect.right : rect.left;
        lowerY = rect.bottom;
        width = std::fabs(static_cast<double>(rect.right) - rect.left);
        // With top 10 and bottom 50 the height is -40 from y = 50, so the image's upper edge lands
        // on 10.
        height = -std::fabs(static_cast<double>(rect.bottom) - rect.top);
    }
    // cm multiplies into the current matrix; without q and Q each image would also be scaled by
    // those before it.
    content += "q\n";
    pdf::appendNumber(content, width);
    content += " 0 0 ";
    pdf::appendNumbers(content, {height, x, lowerY});
    content += " cm /";
    content += pdf::escapeNameW(entry.name);
    content += " Do\nQ\n";
}

// Returns the image's number, or -1 when nothing was drawn, be it that the page is painted apart
// or that the image yields no part.
int32_t PDFPagePainter::drawImage(IUnknown* image, core::Point position, core::Size size, core::Point sourceOrigin,
                                  core::Size sourceSize, std::string& content, bool addToCurrent, bool deviceUnits)
{
    if (givesUpApart()) return -1;
    const int32_t number = imageNumberOf(image, sourceOrigin, sourceSize);
    if (number < 0) return -1;
    const core::Rect rect{position.x, position.y, core::narrow<int32_t>(int64_t{position.x} + size.cx),
                          core::narrow<int32_t>(int64_t{position.y} + size.cy)};
    placeImage(static_cast<uint32_t>(number), rect, kFillRectangle, content, addToCurrent, deviceUnits);
    return number;
}

void PDFPagePainter::drawImageDefault(IUnknown* image, core::Point position, core::Size size, core::Point sourceOrigin,
                                      core::Size sourceSize)
{
    drawImage(image, position, size, sourceOrigin, sourceSize, currentPage().content, true, true);
}

// Placed by the matrix alone: there is no target rectangle, no size mode and no clip. Return
// values are as in drawImage.
int32_t PDFPagePainter::drawImageTransformed(IUnknown* image, core::Point sourceOrigin, core::Size sourceSize,
                                             const AffineMatrix& matrix, std::string& content, bool addToCurrent,
                                             bool deviceUnits)
{
    if (givesUpApart()) return -1;
    const int32_t number = imageNumberOf(image, sourceOrigin, sourceSize);
    if (number < 0) return -1;
    AffineMatrix m = matrix;
    if (deviceUnits) {
        // Followed by device units to points: [0.12 0 0 -0.12 X(0) Y(0)].
        const float k = static_cast<float>(1 / pdf::kDeviceUnitsPerPoint);
        const float A = k, B = 0, C = 0, D = -k;
        const auto E = static_cast<float>(pageX(0)), F = static_cast<float>(pageY(0));
        const auto [a, b, c, d, e, f] = matrix;
        // The caller's matrix applies first, the conversion to points second. An offset of e = 100
        // and f = 50 device units ends 12 points right of X(0) and 6 points below Y(0).
        m = {a * A + b * C, a * B + b * D, c * A + d * C, c * B + d * D, e * A + f * C + E, e * B + f * D + F};
    }
    content += "q\n";
    // Non-numbers of a degenerate transform are written as 0: "nan" is no PDF number.
    for (float v : m) content += pdf::formatBytes("%f ", std::isfinite(v) ? static_cast<double>(v) : 0.0);
    content += " cm /";
    content += pdf::escapeNameW(images_.at(static_cast<uint32_t>(number)).name);
    content += " Do\nQ\n";
    if (addToCurrent) currentPage().imagesUsed.insert(static_cast<uint32_t>(number));
    return number;
}

}  // namespace tabra
