#pragma once
// Lengths of the Word package: twips (twentieths of a point) from the document's column widths,
// millimetres and device pixels, and the largest table a section takes.
#include <cstdint>

namespace tabra {

struct ZoomScale;

// A section holds at most this many columns and rows, and its widest column set this many twips.
inline constexpr uint32_t kMaxDocxColumns = 63;
inline constexpr int32_t kMaxDocxRows = 32767;
inline constexpr int64_t kMaxDocxTableTwips = 31560;
constexpr bool fitsDocxSection(uint32_t columns, int32_t rows) noexcept { return columns <= kMaxDocxColumns && rows <= kMaxDocxRows; }
constexpr bool fitsDocxTableWidth(int64_t twips) noexcept { return twips <= kMaxDocxTableTwips; }

// The character-width basis of the measuring context: one character's width in 1/288 inch, the
// width the layouter lays columns out with (21 at 96 dots per inch).
int32_t characterWidthBasis(const ZoomScale& metrics);
// A column width (eighths of a character) in twips: width x basis x 20 / 32, rounded, so that a
// column is as wide in the package as the layouter makes it.
int64_t columnWidthToTwips(int64_t width, const ZoomScale& metrics);
// Millimetres in twips, truncated toward zero. A damaged file's size beyond 32 bits of twips stops
// at their limits (NaN gives 0).
int64_t millimetresToTwips(double millimetres);
// Device pixels of the measuring context in twips.
int64_t devicePixelsToTwips(int64_t pixels, int32_t resolution);
// Device pixels in EMU (914,400 per inch), for DrawingML extents.
int64_t devicePixelsToEmu(int64_t pixels, int32_t resolution);

}  // namespace tabra
