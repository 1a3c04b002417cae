#pragma once
// Document-wide settings that the host and the scripting properties read and set: the read-only
// and protection flags, the step direction, the fixed background, whether view settings are
// saved, the key of the window options, the file name last used and a value only the host reads.
// The document owns one; change marking is the document's.
#include <cstdint>
#include <string>

namespace tabra {

struct DocumentProperties {
    // The step direction of a new document.
    static constexpr uint32_t kDefaultStepDirection = 2;

    bool readOnly = false;
    bool protection = false;
    uint32_t stepDirection = kDefaultStepDirection;
    bool fixedBackground = false;
    bool saveViewSettings = false;
    std::u16string windowOptionsKey;
    std::u16string usedFileName;
    uint32_t hostValue = 0;
};

}  // namespace tabra
