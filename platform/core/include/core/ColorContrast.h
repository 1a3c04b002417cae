#pragma once
// Text colours that stay readable on their background: the contrast ratio of two RGB colours
// (0x00BBGGRR) from their relative luminances, (lighter + 0.05) / (darker + 0.05), from 1 (the
// same luminance) to 21 (black on white), and a text colour moved toward black or white until it
// reaches a contrast.
#include <cstdint>

namespace core {

// The relative luminance of an sRGB colour: 0.2126 R + 0.7152 G + 0.0722 B of the linear channels.
double relative_luminance(uint32_t rgb) noexcept;
double contrast_ratio(uint32_t first, uint32_t second) noexcept;

// fore as it is when its contrast with back is at least minContrast; otherwise fore blended toward
// black or white (the one that contrasts more with back) by the smallest step of 1/255 that
// reaches minContrast, or black or white itself when no step does.
uint32_t adjust_fore_color(uint32_t back, uint32_t fore, double minContrast) noexcept;

}  // namespace core
