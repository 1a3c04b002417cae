#pragma once
// The 8 x 8 tiles of cell fill patterns as picture files beside a table-layout page, one file per
// pattern, pattern colour and background colour, and the references written for them.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Color.h"

namespace tabra::html {

// The PNG of the pattern's tile drawn in the RGB colour (0x00BBGGRR) on transparent ground;
// none for pattern 255, a negative one, or one the component has no picture of.
std::optional<std::vector<uint8_t>> patternTilePng(int32_t pattern, uint32_t rgb);

struct PatternTileFolder {
    // Where the files go and the name references start with; an empty path writes nothing.
    std::u16string path;
    std::u16string name;
};

class PatternTiles {
public:
    using ColorToRgb = std::function<uint32_t(const core::Color&)>;

    PatternTiles(PatternTileFolder folder, ColorToRgb toRgb) : folder_(std::move(folder)), toRgb_(std::move(toRgb)) {}

    // The reference of the tile, its file written on first use under the next image number (the
    // counter the writer numbers all its pictures with); none without a tile or a folder.
    std::optional<std::u16string> reference(int32_t pattern, const core::Color& patternColor,
                                            const core::Color& backColor, int32_t& imageCounter);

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

    void writeFile(const std::u16string& name, const std::vector<uint8_t>& png);

    PatternTileFolder folder_;
    ColorToRgb toRgb_;
    bool folderCreated_ = false;
    std::unordered_map<Key, std::u16string, KeyHash> references_;
};

}  // namespace tabra::html
