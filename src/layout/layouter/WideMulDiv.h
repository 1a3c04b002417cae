#pragma once
// MulDiv over running sums that may exceed 32 bits: a * b / c rounded to the nearest integer with
// halves away from zero, as MulDiv does, but held at the 32-bit limits instead of answering -1;
// -1 when c is 0.
#include <cstdint>

namespace tabra {

int32_t wideMulDiv(int64_t a, int64_t b, int64_t c) noexcept;
// The value held at the 32-bit limits.
int32_t heldInt32(int64_t value) noexcept;

}  // namespace tabra
