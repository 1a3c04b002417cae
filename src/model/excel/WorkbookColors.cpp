/*
 * Keeps a workbook's indexed palette and theme colours and turns the colour references of its
 * styles into plain 0xRRGGBB values or colours of the document. The palette starts with the
 * defaults and the theme empty; readTheme and the setters fill them in. rgbOf looks a reference up
 * and applies a theme colour's tint, and resolve builds on it to add the result to the document.
 * Lookups use the state at the time of the call, so the theme and palette have to be loaded before
 * styles are resolved.
 */
#include "model/excel/WorkbookColors.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Color.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/XmlPartReader.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {

namespace {

// The default indexed colours, 0xRRGGBB; 64 and 65, the system foreground and background, are
// taken as black.
constexpr std::array<uint32_t, kIndexedColorCount> kDefaultIndexed = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  //
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,  //
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,  //
    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,  //
    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,  //
    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,  //
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,  //
    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333,  //
    0x000000, 0x000000};

// Theme slots by element name; a cell's theme number 0 names lt1, 1 dk1, 2 lt2, 3 dk2.
constexpr std::array<std::u16string_view, kThemeColorCount> kSlotNames = {
    u"lt1", u"dk1", u"lt2", u"dk2", u"accent1", u"accent2", u"accent3", u"accent4", u"accent5", u"accent6", u"hlink", u"folHlink"};

// Takes six digits, or eight with a leading alpha that is dropped: "FF336699" gives 0x336699.
// Other lengths and text that does not parse give no colour.
std::optional<uint32_t> hexColor(const std::u16string& text)
{
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    const auto value = parsedStyleNumber<uint32_t>(std::optional<std::u16string>(text), 16);
    if (!value) return std::nullopt;
    return *value & 0xFFFFFFu;
}

// One channel of an HSL colour, where p is the lowest and q the highest channel value and t the
// place on the hue circle. Callers pass a hue shifted by at most a third, so one wrap brings t
// back into 0 to 1. The value climbs from p to q over the first sixth, holds until a half and
// falls back by two thirds: p 0.2, q 0.8 and t 1/12 give 0.5.
double hueToChannel(double p, double q, double t)
{
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

}  // namespace

const std::array<uint32_t, kIndexedColorCount>& defaultIndexedColors() { return kDefaultIndexed; }

WorkbookColors::WorkbookColors() : indexed_(kDefaultIndexed) {}

void WorkbookColors::setThemeColor(uint32_t slot, uint32_t rgb)
{
    // Slots beyond the theme are ignored, and the mask drops a top byte, so stored values are
    // plain RGB.
    if (slot < theme_.size()) theme_[slot] = rgb & 0xFFFFFFu;
}

void WorkbookColors::setIndexedColor(uint32_t index, uint32_t argb)
{
    if (index < indexed_.size()) indexed_[index] = argb & 0xFFFFFFu;
}

void WorkbookColors::readTheme(XmlPartReader& part)
{
    // The slot whose element is open, or -1 outside of them; colour elements elsewhere in the
    // theme part are thereby ignored.
    int slot = -1;
    while (part.next()) {
        if (part.isStart()) {
            const std::u16string_view name = part.localName();
            const auto found = std::find(kSlotNames.begin(), kSlotNames.end(), name);
            if (found != kSlotNames.end()) {
                slot = static_cast<int>(found - kSlotNames.begin());
            } else if (slot >= 0 && name == u"srgbClr") {
                // A value that does not parse empties the slot, even if it held a colour before.
                theme_[static_cast<size_t>(slot)] = hexColor(part.attribute(u"val"));
            } else if (slot >= 0 && name == u"sysClr") {
                // A system colour is given by name, so the RGB value saved beside it in lastClr is
                // used.
                theme_[static_cast<size_t>(slot)] = hexColor(part.attribute(u"lastClr"));
            }
        } else if (part.isEnd() && std::find(kSlotNames.begin(), kSlotNames.end(), part.localName()) != kSlotNames.end()) {
            // Only the end of a slot element closes the slot; the ends of the colour elements
            // inside it do not.
            slot = -1;
        }
    }
}

std::optional<uint32_t> WorkbookColors::rgbOf(const StyleColor& color) const
{
    using Kind = StyleColor::Kind;
    std::optional<uint32_t> rgb;
    switch (color.kind) {
    case Kind::Argb:
        return color.value & 0xFFFFFFu;
    case Kind::Indexed:
        return color.value < indexed_.size() ? std::optional<uint32_t>(indexed_[color.value]) : std::nullopt;
    case Kind::Theme:
        rgb = color.value < theme_.size() ? theme_[color.value] : std::nullopt;
        // Without a tint the stored value is returned exactly, with no detour through floating
        // point.
        if (rgb && color.tint != 0) rgb = applyTint(*rgb, color.tint);
        return rgb;
    case Kind::Automatic:
    case Kind::None:
        return std::nullopt;
    }
    return std::nullopt;
}

int32_t WorkbookColors::resolve(ITabraDocument& document, const std::optional<StyleColor>& color) const
{
    if (!color) return kNoColor;
    // This has to be tested before rgbOf, which returns nothing for an automatic colour too and
    // would turn it into kNoColor.
    if (color->kind == StyleColor::Kind::Automatic) return kAutomaticColor;
    const std::optional<uint32_t> rgb = rgbOf(*color);
    if (!rgb) return kNoColor;
    return document.addColor(core::Color(static_cast<uint8_t>(*rgb >> 16), static_cast<uint8_t>(*rgb >> 8),
                                         static_cast<uint8_t>(*rgb)));
}

// Changes the lightness in HSL and keeps hue and saturation. Pure red with tint 0.5 goes from
// luminance 0.5 to 0.75, which gives q = 1 and p = 0.5 and so the colour 0xFF7F7F.
uint32_t applyTint(uint32_t rgb, double tint)
{
    tint = std::clamp(tint, -1.0, 1.0);
    const double r = ((rgb >> 16) & 0xFF) / 255.0, g = ((rgb >> 8) & 0xFF) / 255.0, b = (rgb & 0xFF) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    double hue = 0, saturation = 0, luminance = (high + low) / 2;
    // Greys skip this block, as d would be 0; they keep saturation 0 and get the luminance in all
    // three channels. For other colours neither divisor of the saturation can be 0.
    if (high != low) {
        const double d = high - low;
        saturation = luminance > 0.5 ? d / (2 - high - low) : d / (high + low);
        // The largest channel picks the section of the hue circle; with red largest and blue above
        // green the quotient is negative, and the 6 brings it back into range.
        if (high == r)
            hue = (g - b) / d + (g < b ? 6 : 0);
        else if (high == g)
            hue = (b - r) / d + 2;
        else
            hue = (r - g) / d + 4;
        hue /= 6;
    }
    // A negative tint scales towards black, a positive one moves towards white: -1 always gives 0,
    // 1 always gives 1, and black with 0.25 gives 0.25.
    luminance = tint < 0 ? luminance * (1 + tint) : luminance * (1 - tint) + tint;
    double red = luminance, green = luminance, blue = luminance;
    if (saturation != 0) {
        const double q = luminance < 0.5 ? luminance * (1 + saturation) : luminance + saturation - luminance * saturation;
        const double p = 2 * luminance - q;
        red = hueToChannel(p, q, hue + 1.0 / 3);
        green = hueToChannel(p, q, hue);
        blue = hueToChannel(p, q, hue - 1.0 / 3);
    }
    // Truncated, as the tint rule has it: a half-tinted white is 127, 127, 127.
    const auto channel = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 1e-9); };
    // The 1e-9 in channel keeps a product that rounding left just under a whole number, such as
    // 50.9999999999, from being truncated one step too low.
    return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

}  // namespace tabra::excel
