#pragma once
// The styles part (one table style for every table of the body, and the paragraph style of the
// header and footer parts when there are any) and the settings part (view and zoom).
#include <cstdint>
#include <vector>

namespace tabra {

std::vector<uint8_t> stylesPart(int32_t tableCount, bool headerFooterStyle);
std::vector<uint8_t> settingsPart(int32_t zoomPercent);

}  // namespace tabra
