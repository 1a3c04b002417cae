#pragma once
// The 8 x 8 tiles of cell fill patterns and the references written for them, one per pattern,
// pattern colour and background colour: picture files beside a table-layout page, URLs from the
// host's link factory or picture URL provider in the layered layouts.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Color.h"
#include "export/html/css/ImageFiles.h"
#include "export/html/css/ProvidedPictureUrl.h"

namespace tabra::html {

// The PNG of the pattern's tile drawn in the RGB colour (0x00BBGGRR) on transparent ground;
// none for pattern 255, a negative one, or one the component has no picture of.
std::optional<std::vector<uint8_t>> patternTilePng(int32_t pattern, uint32_t rgb);

struct PatternTileTarget {
    // Where the files go and the name references start with; an empty path writes nothing.
    std::u16string folderPath;
    std::u16string folderName;
    // The layered layouts ask urlSources for the tiles' URLs and write no files.
    bool layered = false;
    PictureUrlSources urlSources;
};

class PatternTiles {
public:
    using ColorToRgb = std::function<uint32_t(const core::Color&)>;

    PatternTiles(PatternTileTarget target, ColorToRgb toRgb) : target_(std::move(target)), toRgb_(std::move(toRgb)) {}

    // The reference of the tile, made on first use: in table layout its file written under the
    // next image number of counters (which number all the writer's pictures); in the layered
    // layouts the URL the sources give. None without a tile, a folder or a URL.
    std::optional<std::u16string> reference(int32_t pattern, const core::Color& patternColor,
                                            const core::Color& backColor, ImageFileCounters& counters);

private:
    struct Key {
        int32_t pattern;
        core::Color patternColor;
        core::Color backColor;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };

    std::u16string tileFile(const std::vector<uint8_t>& png, ImageFileCounters& counters);

    PatternTileTarget target_;
    ColorToRgb toRgb_;
    std::unordered_map<Key, std::optional<std::u16string>, KeyHash> references_;
};

}  // namespace tabra::html
