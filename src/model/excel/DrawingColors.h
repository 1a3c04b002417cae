#pragma once
// The colours of DrawingML drawings: one colour choice as the file writes it (its colour models
// with their transforms, all texts), resolved into 0xRRGGBB. Percentages count in 1/1000 % and
// angles in 1/60000 degree, or as percentages with a "%" sign; every channel is held within 0-255
// after each transform.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabra::excel {

// The transforms of one colour element, by name; an absent transform has an empty text.
class ColorTransforms {
public:
    // The names of the transforms, alphabetically.
    static const std::array<std::u16string_view, 28>& names();
    // Stores the transform of that name; false for a name that is none.
    bool set(std::u16string_view name, std::u16string value);
    const std::u16string& get(std::u16string_view name) const;
    // Applies the transforms in their fixed order to 0xRRGGBB.
    uint32_t apply(uint32_t rgb) const;

private:
    // The transforms given, by their number in names(); most colours have none or one.
    std::vector<std::pair<uint8_t, std::u16string>> values_;
};

struct ColorValue {
    ColorTransforms transforms;
    std::array<std::u16string, 3> values;  // hsl: hue, sat, lum; scrgb: r, g, b; sys: val, lastClr; others: val
};

// Which colour models a colour element held; more than one may have been read.
struct ColorChoice {
    enum Kind : uint8_t { Hsl = 1, Preset = 2, Scheme = 4, System = 8, ScRgb = 16, Rgb = 32 };
    uint8_t kinds = 0;
    ColorValue hsl, preset, scheme, system, scRgb, rgb;

    bool empty() const noexcept { return kinds == 0; }
    // The colour as 0xRRGGBB; none when the choice names no colour that can be resolved. The
    // first of hsl, preset, scheme, scRGB, RGB and system that was read decides. themeSlot: the
    // colour of a theme slot (0 dk1 ... 11 folHlink), none when the theme has none.
    std::optional<uint32_t> resolve(const std::function<std::optional<uint32_t>(uint32_t slot)>& themeSlot) const;
};

// Six hexadecimal digits as 0xRRGGBB; none for a text that is not (a short one among them).
std::optional<uint32_t> parseHexRgb(std::u16string_view text) noexcept;
// The colour of a preset colour name (ST_PresetColorVal of the DrawingML schema) as 0xRRGGBB.
std::optional<uint32_t> presetColor(std::u16string_view name) noexcept;
// The theme slot of a scheme colour name ("dk1" 0 ... "folHlink" 11).
std::optional<uint32_t> themeSlotOf(std::u16string_view name) noexcept;

}  // namespace tabra::excel
