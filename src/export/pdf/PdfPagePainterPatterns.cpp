// Hatch patterns made from the fill-pattern pictures, the colour space they are painted through,
// and the tiling patterns and gradients the graphics context registers.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "core/Exception.h"
#include "core/String.h"
#include "export/pdf/PdfPagePainter.h"
#include "model/services/ComponentServices.h"
#include "services/PictureCollection.h"

namespace tabra {

namespace {

// Below this a gradient's transparency is not visible.
constexpr float kOpaqueTolerance = std::numeric_limits<float>::epsilon();

// A hatch tile is drawn kHatchBoxSize points wide and repeated every kHatchStep tile widths.
constexpr int32_t kHatchBoxSize = 4;
constexpr double kHatchStep = 1.0165;
// Fill-pattern tiles are 8 x 8 pixels; a picture larger than this is no tile.
constexpr int32_t kMaxHatchTileSide = 64;

// Whether a tile's pixel (blue, green, red, alpha) is ink: opaque enough and dark. The tiles are
// ink on white, or ink on transparent in the template archive.
bool isInk(const uint8_t* pixel) noexcept
{
    return pixel[3] >= 0x80 && pixel[0] + pixel[1] + pixel[2] < 3 * 0x80;
}

// The tile as one-bit stencil rows from its top row down, the most significant bit first and each
// row padded to a whole byte: 0 paints (ink), 1 leaves the cell's background. The tile is the
// part of the picture its collection names, or the whole picture. Nothing for a picture that is
// no decoded tile.
std::optional<std::string> hatchMaskBits(image::IPictureImage& picture, core::Size& tileSize)
{
    const core::Size size = picture.size();
    const uint8_t* pixels = picture.pixels();
    if (!pixels || size.cx <= 0 || size.cy <= 0) return std::nullopt;
    core::Rect part{0, 0, size.cx, size.cy};
    if (const auto collection = core::query<services::IPictureCollection>(&picture)) part = collection->part();
    if (part.left < 0 || part.top < 0 || part.right > size.cx || part.bottom > size.cy || part.isEmpty() ||
        part.width() > kMaxHatchTileSide || part.height() > kMaxHatchTileSide)
        return std::nullopt;
    tileSize = {part.width(), part.height()};
    const size_t rowBytes = (static_cast<size_t>(tileSize.cx) + 7) / 8;
    std::string bits(rowBytes * static_cast<size_t>(tileSize.cy), '\0');
    // Every coordinate is non-negative here (checked above).
    const size_t left = static_cast<size_t>(part.left), top = static_cast<size_t>(part.top),
                 stride = static_cast<size_t>(size.cx);
    for (size_t y = 0; y < static_cast<size_t>(tileSize.cy); ++y)
        for (size_t x = 0; x < static_cast<size_t>(tileSize.cx); ++x) {
            const size_t at = ((top + y) * stride + left + x) * 4;
            if (!isInk(pixels + at)) bits[y * rowBytes + x / 8] = static_cast<char>(bits[y * rowBytes + x / 8] | (0x80 >> (x % 8)));
        }
    return bits;
}

bool needsSoftMask(const GradientDesc& gradient) noexcept
{
    if (1 - gradient.opacity > kOpaqueTolerance) return true;
    for (uint32_t color : gradient.stopColors)
        if ((color >> 24) < 0xFF) return true;
    return false;
}

}  // namespace

uint32_t PDFPagePainter::registerCustomPattern(const CustomPatternDesc& pattern, bool addToCurrent)
{
    if (givesUpApart()) return 0;
    const uint64_t number = nextCustomPattern_ + 1;
    CustomPatternDesc stored = pattern;
    stored.name = core::string_printf("%s%s%d", resourceNamePrefix_, std::u16string(u"CustomPat"), number);
    patterns_[number] = std::move(stored);
    nextCustomPattern_ = number;
    if (addToCurrent) currentPage().patternsUsed.insert(number);
    return static_cast<uint32_t>(number);
}

void PDFPagePainter::registerGradient(const GradientDesc& gradient, const PageBox& box, std::string& patternName,
                                      std::string& maskName)
{
    givesUpApart();
    const std::string number = std::to_string(gradients_.size());
    patternName = "grad" + number;
    maskName.clear();
    if (needsSoftMask(gradient)) maskName = "mask" + number;
    gradients_[patternName] = GradientEntry{patternName, gradient, box, maskName};
}

void PDFPagePainter::registerGradientForPage(const GradientDesc& gradient, std::string& patternName,
                                             std::string& maskName)
{
    registerGradient(gradient, getPageBox(), patternName, maskName);
}

bool PDFPagePainter::makeHatchPattern(uint32_t index)
{
    IComponentServices* services = getTabraEnvironment();
    if (!services) return false;
    const core::ComPtr<image::IPictureImage> picture = services->getPatternPicture(index, false);
    if (!picture) return false;
    core::Size size;
    const std::optional<std::string> mask = hatchMaskBits(*picture, size);
    if (!mask) return false;

    CustomPatternDesc pattern;
    pattern.name = core::string_printf("%s%s%d", resourceNamePrefix_, std::u16string(u"P"), index);
    pattern.paintType = kUncolouredTiling;
    pattern.bboxWidth = kHatchBoxSize;
    pattern.bboxHeight = kHatchBoxSize;
    pattern.xStep = kHatchStep;
    pattern.yStep = kHatchStep;
    // The tile as a stencil in the unit square; the pattern matrix makes it kHatchBoxSize points.
    pattern.content = "q\n/PGS gs\n0 0 1.00 1.00 re W n\n1.00 0 0 1.00 0 0 cm\nBI\n/IM true\n/W " +
                      std::to_string(size.cx) + "\n/H " + std::to_string(size.cy) + "\n/BPC 1\nID " + *mask +
                      "\nEI\nQ";
    patterns_[index] = std::move(pattern);
    return true;
}

const PDFPagePainter::ColorSpaceEntry& PDFPagePainter::patternColorSpace()
{
    givesUpApart();
    auto found = colorSpaces_.find(kPatternColorSpaceId);
    if (found != colorSpaces_.end()) return found->second;
    ColorSpaceEntry entry{core::string_printf("%s%s%d", resourceNamePrefix_, std::u16string(u"CS"), nextColorSpaceNumber_),
                          "[/Pattern /DeviceRGB]"};
    ++nextColorSpaceNumber_;
    return colorSpaces_.emplace(kPatternColorSpaceId, std::move(entry)).first->second;
}

}  // namespace tabra
