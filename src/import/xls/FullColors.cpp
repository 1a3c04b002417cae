/*
 * Turns the colour values of the newer records into StyleColor, swapping red and blue for raw RGB
 * and scaling the tint to a fraction.
 */
#include "import/xls/FullColors.h"

#include "import/xls/BiffReader.h"

namespace tabra::xls {

namespace {

enum ColorKind : uint16_t { kColorIndexed = 1, kColorRgb = 2, kColorTheme = 3 };
constexpr double kTintScale = 32767;

}  // namespace

excel::StyleColor rawColor(uint32_t value)
{
    return {excel::StyleColor::Kind::Argb, 0xFF000000u | (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF)};
}

std::optional<excel::StyleColor> readFullColor(BiffReader& reader)
{
    const uint16_t kind = reader.u16();
    // The tint is signed: 0x8001 is -32767 and becomes -1.0, while 0x7FFF becomes 1.0.
    const int16_t tint = int16_t(reader.u16());
    const uint32_t value = reader.u32();
    excel::StyleColor color;
    switch (kind) {
    case kColorIndexed: color = {excel::StyleColor::Kind::Indexed, value}; break;
    case kColorRgb: color = rawColor(value); break;
    case kColorTheme: color = {excel::StyleColor::Kind::Theme, value}; break;
    // All 8 bytes are already read here, so the reader stands behind the colour even when none is
    // returned.
    default: return std::nullopt;
    }
    color.tint = tint / kTintScale;
    return color;
}

}  // namespace tabra::xls
