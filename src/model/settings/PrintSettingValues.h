#pragma once
// Reading the print settings of a document as numbers, with the defaults a setting without a
// number stands for.
#include <cstdint>
#include <optional>

namespace tabra {

struct ITabraDocument;

// The number the setting holds; none when it holds no number.
std::optional<double> numberPrintSetting(ITabraDocument& document, int32_t setting);
// Whether the setting holds the truth value true.
bool booleanPrintSetting(ITabraDocument& document, int32_t setting);

// The number the setting holds when it is one within 32 bits, else the fallback.
int32_t integerPrintSetting(ITabraDocument& document, int32_t setting, int32_t fallback);

// Duplex printing defaulted to 1 after version 80214 up to version 80308, else to 4.
int32_t defaultDuplexPrinting(int32_t compatibilityVersion) noexcept;
// The duplex setting, or its default at the process's compatibility version.
int32_t duplexPrintingOf(ITabraDocument& document);

}  // namespace tabra
