#pragma once
// Decimal arithmetic of the model's callers in the names they use: core::Numeric with another
// Numeric, an int, an unsigned or a double (a double is taken as the shortest decimal that reads
// back as it; NaN and infinities raise core::IllegalArgumentException, division by zero
// core::Exception).
#include <cstdint>

#include "core/Numeric.h"

namespace tabra {

inline core::Numeric addNumeric(const core::Numeric& a, const core::Numeric& b) { return a + b; }
inline core::Numeric numericSub(const core::Numeric& a, const core::Numeric& b) { return a - b; }
inline core::Numeric scaleNumeric(const core::Numeric& a, const core::Numeric& factor) { return a * factor; }
inline core::Numeric divideNumeric(const core::Numeric& a, const core::Numeric& b) { return a / b; }
inline core::Numeric numericMulInt(const core::Numeric& a, int32_t b) { return a * core::Numeric(b); }
inline core::Numeric numericMinusInt(const core::Numeric& a, int32_t b) { return a - core::Numeric(b); }
inline core::Numeric numericPlusUInt(const core::Numeric& a, uint32_t b) { return a + core::Numeric(b); }
inline core::Numeric divideNumericByInt(const core::Numeric& a, int32_t b) { return a / core::Numeric(b); }
inline core::Numeric numericMulDouble(const core::Numeric& a, double b) { return a * core::Numeric::fromDouble(b); }
inline core::Numeric numericDivDouble(const core::Numeric& a, double b) { return a / core::Numeric::fromDouble(b); }
inline bool numericLessOrEqualInt(const core::Numeric& a, int32_t b) { return a <= core::Numeric(b); }
inline bool numericGreaterEqualInt(const core::Numeric& a, int32_t b) { return a >= core::Numeric(b); }

}  // namespace tabra
