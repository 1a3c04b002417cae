#pragma once
// The styles part (one table style for every table of the body, the paragraph styles of the
// sections' text boxes and of their header and footer parts) and the settings part (view and
// zoom).
#include <cstdint>
#include <optional>
#include <vector>

namespace tabra {

struct WordSectionRecord;

std::vector<uint8_t> stylesPart(int32_t tableCount, const std::vector<WordSectionRecord>& sections);
// The zoom is left out when not given.
std::vector<uint8_t> settingsPart(std::optional<int32_t> zoomPercent);

}  // namespace tabra
