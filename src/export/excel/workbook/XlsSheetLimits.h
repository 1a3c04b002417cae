#pragma once
// The extent of a BIFF8 worksheet.
#include <cstdint>

namespace tabra {

inline constexpr uint32_t kMaxXlsColumns = 256;
inline constexpr uint32_t kMaxXlsRows = 65536;

}  // namespace tabra
