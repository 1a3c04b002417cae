#pragma once
// Fonts as the PDF painter measures them: the height in the painter's device units, and whether
// a bold font is drawn with a simulated (stroked) bold because its face is not bold itself.
#include <cstdint>
#include <optional>
#include <span>

namespace tabra::pdf {

// The zoom fonts are prepared at: the device resolution times the effective zoom over 96
// (625 at 600 dots per inch and 100 percent).
int32_t fontPreparationZoom(int32_t resolutionY, int32_t effectiveZoom) noexcept;

// A font height (tenths of a point when positive, pixels when negative) as a negative height in
// device units at the zoom. An upright height given in pixels stays as it is.
int32_t preparedFontHeight(int32_t height, int32_t orientation, int32_t zoom) noexcept;

// The point size the text of a font is set at, for the height it is measured at (tenths of a
// point, see measuredFontHeight) at the zoom and device resolution: the size itself, not read back
// from the prepared height, which is rounded to whole device units (11 points are 91.67 units at
// 600 dots per inch).
double preparedFontSize(int32_t tenths, int32_t zoom, int32_t resolutionY) noexcept;

// The height a font is measured at, as the platform's measuring context reads it: the size word
// when it is set, else the log-font height; either in tenths of a point, a negative one converted
// from pixels at 96 dots per inch.
int32_t measuredFontHeight(int32_t sizeWord, int32_t height) noexcept;

// A font of the weight whose face has this "OS/2" table (none: the face has none) is drawn with
// simulated bold: weight 700 or more, and the table's fsSelection does not say bold.
bool simulatesBold(int32_t weight, std::optional<std::span<const uint8_t>> os2Table) noexcept;

}  // namespace tabra::pdf
