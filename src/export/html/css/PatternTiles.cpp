/*
 * Recolours a pattern's stock picture into a small PNG and hands out one reference for each
 * combination of pattern and colours. PatternTiles::reference looks in its map first; on a miss it
 * has patternTilePng draw the tile, then either asks the URL sources or lets tileFile save it. The
 * image counters belong to the caller and are shared with its other pictures, so saving a tile
 * uses up a number.
 */
#include "export/html/css/PatternTiles.h"

#include "core/Url.h"
#include "export/html/css/ImagesFolder.h"
#include "export/html/writer/PictureFiles.h"
#include "image/PictureEncoder.h"
#include "model/services/ComponentServices.h"
#include "services/PictureCollection.h"

namespace tabra::html {

namespace {

constexpr int32_t kNoPattern = 255;
constexpr int32_t kTileSide = 8;
constexpr uint8_t kInkAlpha = 0x80;

// The colour's hash as the tile table counts it: the identifier's hash or the kind.
int32_t colorHash(const core::Color& color) noexcept
{
    return static_cast<int32_t>(color.id().hash() | color.kind());
}

}  // namespace

std::optional<std::vector<uint8_t>> patternTilePng(int32_t pattern, uint32_t rgb)
{
    if (pattern < 0 || pattern == kNoPattern) return std::nullopt;
    IComponentServices* services = getTabraEnvironment();
    if (!services) return std::nullopt;
    const core::ComPtr<image::IPictureImage> picture = services->getPatternPicture(static_cast<uint32_t>(pattern), true);
    if (!picture) return std::nullopt;
    const core::Size size = picture->size();
    const uint8_t* pixels = picture->pixels();
    if (!pixels || size.cx <= 0 || size.cy <= 0) return std::nullopt;
    // A picture taken from a collection covers just a part of the pixel buffer; any other is used
    // whole. The part is checked against the buffer next, since the loops index the pixels from
    // it.
    core::Rect part{0, 0, size.cx, size.cy};
    if (const auto collection = core::query<services::IPictureCollection>(picture.get())) part = collection->part();
    if (part.left < 0 || part.top < 0 || part.right > size.cx || part.bottom > size.cy || part.isEmpty())
        return std::nullopt;
    // The tile's ink in the colour, its ground left transparent; the tile is drawn at the origin of
    // an 8 x 8 picture, cut to it.
    std::vector<uint8_t> bgra(size_t(kTileSide) * kTileSide * 4, 0);
    for (int32_t y = 0; y < kTileSide && y < part.height(); ++y)
        for (int32_t x = 0; x < kTileSide && x < part.width(); ++x) {
            const uint8_t* source = pixels + (size_t(part.top + y) * size_t(size.cx) + size_t(part.left + x)) * 4;
            uint8_t* target = bgra.data() + (size_t(y) * kTileSide + size_t(x)) * 4;
            // Ink is a pixel at least half opaque and darker than mid grey on average: channels
            // 100, 120 and 150 add up to 370, below 384, and count as ink.
            const bool ink = source[3] >= kInkAlpha && source[0] + source[1] + source[2] < 3 * kInkAlpha;
            if (!ink) continue;
            // Bytes are stored blue, green, red, alpha, so 0x00FF8000 becomes FF, 80, 00. The
            // source's alpha is kept, which preserves soft edges.
            target[0] = static_cast<uint8_t>(rgb >> 16);
            target[1] = static_cast<uint8_t>(rgb >> 8);
            target[2] = static_cast<uint8_t>(rgb);
            target[3] = source[3];
        }
    return image::encode_png(bgra.data(), {kTileSide, kTileSide});
}

size_t PatternTiles::KeyHash::operator()(const Key& key) const noexcept
{
    // Wraps as 32-bit arithmetic does.
    const uint32_t sum = uint32_t(key.pattern) + 23u * uint32_t(colorHash(key.patternColor)) +
                         19u * uint32_t(colorHash(key.backColor));
    // Different keys may share a sum; the key's defaulted comparison tells them apart.
    return sum;
}

std::u16string PatternTiles::tileFile(const std::vector<uint8_t>& png, ImageFileCounters& counters)
{
    const std::u16string name = numberedImageName(counters.nextNumber, image::kPngPicture);
    // The folder has to exist before the file is written, and the number moves on only after the
    // write has returned.
    ensureImagesFolder(target_.folderPath, counters.folderCreated);
    writePictureFile(core::URL(core::kFileScheme, target_.folderPath), name, png);
    ++counters.nextNumber;
    return target_.folderName + u"/" + name;
}

std::optional<std::u16string> PatternTiles::reference(int32_t pattern, const core::Color& patternColor,
                                                      const core::Color& backColor, ImageFileCounters& counters)
{
    const Key key{pattern, patternColor, backColor};
    // A stored entry may itself be empty: when the sources gave no URL, that answer is kept and
    // they are not asked again. The early returns below store nothing, so those cases are tried
    // afresh on the next call.
    if (auto found = references_.find(key); found != references_.end()) return found->second;
    if (!target_.layered && target_.folderPath.empty()) return std::nullopt;
    std::optional<std::vector<uint8_t>> png = patternTilePng(pattern, toRgb_(patternColor));
    if (!png) return std::nullopt;
    std::optional<std::u16string> url = target_.layered
                                            ? providedPictureUrl(target_.urlSources, core::Y4Picture::fromBytes(std::move(*png)))
                                            : tileFile(*png, counters);
    references_.emplace(key, url);
    return url;
}

}  // namespace tabra::html
