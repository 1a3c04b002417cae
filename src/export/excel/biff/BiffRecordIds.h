#pragma once
// The identifiers of the BIFF8 records that the record layer frames or writes itself.
#include <cstdint>

namespace tabra::biff {

inline constexpr uint16_t kEof = 0x000A;
inline constexpr uint16_t kFont = 0x0031;
inline constexpr uint16_t kContinue = 0x003C;
inline constexpr uint16_t kDbCell = 0x00D7;
inline constexpr uint16_t kMergedCells = 0x00E5;
inline constexpr uint16_t kBitmap = 0x00E9;
inline constexpr uint16_t kMsoDrawingGroup = 0x00EB;
inline constexpr uint16_t kMsoDrawing = 0x00EC;
inline constexpr uint16_t kSst = 0x00FC;
inline constexpr uint16_t kObj = 0x005D;
inline constexpr uint16_t kDimensions = 0x0200;
inline constexpr uint16_t kIndex = 0x020B;
inline constexpr uint16_t kBof = 0x0809;

// The most body bytes one record holds; longer data goes on in CONTINUE records.
inline constexpr uint32_t kMaxBodySize = 8224;
// The body limit of the records that are continued piece by piece, and the placeholder length
// they are written with before their length is known.
inline constexpr uint32_t kContinuedBodyLimit = 8223;

}  // namespace tabra::biff
