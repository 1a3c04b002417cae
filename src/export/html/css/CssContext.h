#pragma once
// What the CSS text of a style depends on beyond the style itself: the writer's layout mode and
// direction, the layout's resolutions and zoom, the web-client settings, and how the writer turns
// colours into text and pattern tiles into picture references.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Color.h"

namespace tabra::html {

enum CssLayoutMode : int32_t {
    kTableLayout = 0,
    kPageLayout = 1,       // absolutely positioned row layers per printed page
    kWebClientLayout = 2,  // the form the platform's web client shows
};

struct CssContext {
    int32_t mode = kTableLayout;
    bool rightToLeft = false;
    // Device units per inch of the layout.
    int32_t horizontalResolution = 96;
    int32_t verticalResolution = 96;
    int32_t effectiveZoomPercent = 100;
    // Device units of one character width, the unit of table-layout paddings.
    double charWidthBasis = 0;
    uint32_t clientKind = 0;
    // The web client's interface variant; 8, 16 and 32 have enlarged controls.
    int32_t interfaceVariant = 0;
    // Only styles that open details get a cursor.
    bool detailsCursorOnly = false;
    // The platform version that web-client resource references carry.
    std::u16string platformVersion;
    // The document's default pattern colour, for patterns that name none.
    core::Color defaultPatternColor;
    // The CSS text of a colour.
    std::function<std::u16string(const core::Color&)> colorText;
    // The reference of the tile of a fill pattern in a colour over a background; none when there
    // is no tile or nothing is to be written.
    std::function<std::optional<std::u16string>(int32_t pattern, const core::Color& patternColor,
                                                 const core::Color& backColor)>
        patternImage;

    bool layered() const noexcept { return mode == kPageLayout || mode == kWebClientLayout; }
    // The colour's text: colorText's, or without it "#rrggbb" for an RGB colour and "" for others.
    std::u16string color(const core::Color& value) const;
};

}  // namespace tabra::html
