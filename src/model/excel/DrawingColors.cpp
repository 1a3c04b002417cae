/*
 * Resolves the colour texts of a drawing into 0xRRGGBB. ColorChoice::resolve picks one colour
 * model, turns its texts into a base colour by computation, by table or through the caller's theme
 * lookup, and hands that to the ColorTransforms stored beside it. The transforms work on channels
 * of 0 to 255 in floating point, going through HSL or linear light where a step needs it, and
 * return to whole channels between steps. Number texts are read by leadingWhole, so malformed ones
 * yield a number rather than an error.
 */
#include "model/excel/DrawingColors.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/excel/DrawingAnchor.h"
#include "model/excel/WorkbookColors.h"

namespace tabra::excel {

namespace {

// A position in this table is the key under which ColorTransforms stores a value, so names() and
// the stored numbers must keep the same order. With 28 names each position fits the uint8_t key.
constexpr std::array<std::u16string_view, 28> kTransformNames{
    u"alpha", u"alphaMod", u"alphaOff", u"blue",     u"blueMod", u"blueOff", u"comp",   u"gamma", u"gray",   u"green",
    u"greenMod", u"greenOff", u"hue", u"hueMod",   u"hueOff",  u"inv",     u"invGamma", u"lum", u"lumMod", u"lumOff",
    u"red",   u"redMod",   u"redOff",   u"sat",      u"satMod",  u"satOff",  u"shade",  u"tint"};

// The position of a name is the theme slot number passed to the caller's lookup, so the order is
// part of the contract: "accent1" must stay at 4.
constexpr std::array<std::u16string_view, 12> kSlotNames{u"dk1",     u"lt1",     u"dk2",     u"lt2",     u"accent1", u"accent2",
                                                         u"accent3", u"accent4", u"accent5", u"accent6", u"hlink",   u"folHlink"};

struct NamedColor {
    std::u16string_view name;
    uint32_t rgb;
};

// The preset colours by their full names; "dk", "lt" and "med" stand for "dark", "light" and
// "medium" in the names that begin so.
constexpr NamedColor kPresetColors[] = {
    {u"aliceBlue", 0xF0F8FF}, {u"antiqueWhite", 0xFAEBD7}, {u"aqua", 0x00FFFF}, {u"aquamarine", 0x7FFFD4},
    {u"azure", 0xF0FFFF}, {u"beige", 0xF5F5DC}, {u"bisque", 0xFFE4C4}, {u"black", 0x000000},
    {u"blanchedAlmond", 0xFFEBCD}, {u"blue", 0x0000FF}, {u"blueViolet", 0x8A2BE2}, {u"brown", 0xA52A2A},
    {u"burlyWood", 0xDEB887}, {u"cadetBlue", 0x5F9EA0}, {u"chartreuse", 0x7FFF00}, {u"chocolate", 0xD2691E},
    {u"coral", 0xFF7F50}, {u"cornflowerBlue", 0x6495ED}, {u"cornsilk", 0xFFF8DC}, {u"crimson", 0xDC143C},
    {u"cyan", 0x00FFFF}, {u"darkBlue", 0x00008B}, {u"darkCyan", 0x008B8B}, {u"darkGoldenrod", 0xB8860B},
    {u"darkGray", 0xA9A9A9}, {u"darkGrey", 0xA9A9A9}, {u"darkGreen", 0x006400}, {u"darkKhaki", 0xBDB76B},
    {u"darkMagenta", 0x8B008B}, {u"darkOliveGreen", 0x556B2F}, {u"darkOrange", 0xFF8C00}, {u"darkOrchid", 0x9932CC},
    {u"darkRed", 0x8B0000}, {u"darkSalmon", 0xE9967A}, {u"darkSeaGreen", 0x8FBC8F}, {u"darkSlateBlue", 0x483D8B},
    {u"darkSlateGray", 0x2F4F4F}, {u"darkSlateGrey", 0x2F4F4F}, {u"darkTurquoise", 0x00CED1}, {u"darkViolet", 0x9400D3},
    {u"deepPink", 0xFF1493}, {u"deepSkyBlue", 0x00BFFF}, {u"dimGray", 0x696969}, {u"dimGrey", 0x696969},
    {u"dodgerBlue", 0x1E90FF}, {u"firebrick", 0xB22222}, {u"floralWhite", 0xFFFAF0}, {u"forestGreen", 0x228B22},
    {u"fuchsia", 0xFF00FF}, {u"gainsboro", 0xDCDCDC}, {u"ghostWhite", 0xF8F8FF}, {u"gold", 0xFFD700},
    {u"goldenrod", 0xDAA520}, {u"gray", 0x808080}, {u"grey", 0x808080}, {u"green", 0x008000},
    {u"greenYellow", 0xADFF2F}, {u"honeydew", 0xF0FFF0}, {u"hotPink", 0xFF69B4}, {u"indianRed", 0xCD5C5C},
    {u"indigo", 0x4B0082}, {u"ivory", 0xFFFFF0}, {u"khaki", 0xF0E68C}, {u"lavender", 0xE6E6FA},
    {u"lavenderBlush", 0xFFF0F5}, {u"lawnGreen", 0x7CFC00}, {u"lemonChiffon", 0xFFFACD}, {u"lightBlue", 0xADD8E6},
    {u"lightCoral", 0xF08080}, {u"lightCyan", 0xE0FFFF}, {u"lightGoldenrodYellow", 0xFAFAD2}, {u"lightGray", 0xD3D3D3},
    {u"lightGrey", 0xD3D3D3}, {u"lightGreen", 0x90EE90}, {u"lightPink", 0xFFB6C1}, {u"lightSalmon", 0xFFA07A},
    {u"lightSeaGreen", 0x20B2AA}, {u"lightSkyBlue", 0x87CEFA}, {u"lightSlateGray", 0x778899}, {u"lightSlateGrey", 0x778899},
    {u"lightSteelBlue", 0xB0C4DE}, {u"lightYellow", 0xFFFFE0}, {u"lime", 0x00FF00}, {u"limeGreen", 0x32CD32},
    {u"linen", 0xFAF0E6}, {u"magenta", 0xFF00FF}, {u"maroon", 0x800000}, {u"mediumAquamarine", 0x66CDAA},
    {u"mediumBlue", 0x0000CD}, {u"mediumOrchid", 0xBA55D3}, {u"mediumPurple", 0x9370DB}, {u"mediumSeaGreen", 0x3CB371},
    {u"mediumSlateBlue", 0x7B68EE}, {u"mediumSpringGreen", 0x00FA9A}, {u"mediumTurquoise", 0x48D1CC},
    {u"mediumVioletRed", 0xC71585}, {u"midnightBlue", 0x191970}, {u"mintCream", 0xF5FFFA}, {u"mistyRose", 0xFFE4E1},
    {u"moccasin", 0xFFE4B5}, {u"navajoWhite", 0xFFDEAD}, {u"navy", 0x000080}, {u"oldLace", 0xFDF5E6},
    {u"olive", 0x808000}, {u"oliveDrab", 0x6B8E23}, {u"orange", 0xFFA500}, {u"orangeRed", 0xFF4500},
    {u"orchid", 0xDA70D6}, {u"paleGoldenrod", 0xEEE8AA}, {u"paleGreen", 0x98FB98}, {u"paleTurquoise", 0xAFEEEE},
    {u"paleVioletRed", 0xDB7093}, {u"papayaWhip", 0xFFEFD5}, {u"peachPuff", 0xFFDAB9}, {u"peru", 0xCD853F},
    {u"pink", 0xFFC0CB}, {u"plum", 0xDDA0DD}, {u"powderBlue", 0xB0E0E6}, {u"purple", 0x800080},
    {u"red", 0xFF0000}, {u"rosyBrown", 0xBC8F8F}, {u"royalBlue", 0x4169E1}, {u"saddleBrown", 0x8B4513},
    {u"salmon", 0xFA8072}, {u"sandyBrown", 0xF4A460}, {u"seaGreen", 0x2E8B57}, {u"seaShell", 0xFFF5EE},
    {u"sienna", 0xA0522D}, {u"silver", 0xC0C0C0}, {u"skyBlue", 0x87CEEB}, {u"slateBlue", 0x6A5ACD},
    {u"slateGray", 0x708090}, {u"slateGrey", 0x708090}, {u"snow", 0xFFFAFA}, {u"springGreen", 0x00FF7F},
    {u"steelBlue", 0x4682B4}, {u"tan", 0xD2B48C}, {u"teal", 0x008080}, {u"thistle", 0xD8BFD8},
    {u"tomato", 0xFF6347}, {u"turquoise", 0x40E0D0}, {u"violet", 0xEE82EE}, {u"wheat", 0xF5DEB3},
    {u"white", 0xFFFFFF}, {u"whiteSmoke", 0xF5F5F5}, {u"yellow", 0xFFFF00}, {u"yellowGreen", 0x9ACD32},
};

// The comparison is exact, including case, and the first match wins.
std::optional<uint32_t> presetByFullName(std::u16string_view name) noexcept
{
    for (const NamedColor& color : kPresetColors)
        if (color.name == name) return color.rgb;
    return std::nullopt;
}

struct Rgb {
    double r = 0, g = 0, b = 0;  // 0 to 255
};

Rgb channelsOf(uint32_t rgb) { return {double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)}; }

// Fractions are cut off, not rounded, so 127.5 becomes 127; values beyond either end are held at 0
// or 255.
double heldChannel(double v) { return std::clamp(std::trunc(v), 0.0, 255.0); }

uint32_t packed(const Rgb& c)
{
    return uint32_t(heldChannel(c.r)) << 16 | uint32_t(heldChannel(c.g)) << 8 | uint32_t(heldChannel(c.b));
}

struct Hsl {
    double h = 0, s = 0, l = 0;  // degrees, fractions
};

// The highest channel chooses the third of the colour circle and the other two place the hue
// within it. For 0xFF8000 the highest is 1 and the lowest 0, which gives lightness 0.5, saturation
// 1 and a hue of about 30 degrees.
Hsl hslOf(const Rgb& c)
{
    const double r = c.r / 255, g = c.g / 255, b = c.b / 255;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    Hsl out{0, 0, (high + low) / 2};
    // Greys, black and white leave with hue and saturation 0; going on would divide by a zero
    // difference.
    if (high == low) return out;
    const double d = high - low;
    out.s = out.l > 0.5 ? d / (2 - high - low) : d / (high + low);
    // Adding 6 when green is below blue keeps the hue of bluish reds from turning negative.
    double h = high == r ? (g - b) / d + (g < b ? 6 : 0) : high == g ? (b - r) / d + 2 : (r - g) / d + 4;
    out.h = h * 60;
    return out;
}

Rgb rgbOf(Hsl c)
{
    // The inner remainder keeps the sign of its input, so 360 is added and the remainder taken
    // again: -30 becomes 330.
    c.h = std::fmod(std::fmod(c.h, 360.0) + 360.0, 360.0);
    c.s = std::clamp(c.s, 0.0, 1.0);
    c.l = std::clamp(c.l, 0.0, 1.0);
    const double k = (1 - std::abs(2 * c.l - 1)) * c.s;
    const double x = k * (1 - std::abs(std::fmod(c.h / 60, 2.0) - 1));
    const double m = c.l - k / 2;
    // The limit of 5 keeps the index within the six rows below.
    const int sextant = std::min(int(c.h / 60), 5);
    const std::array<std::array<double, 3>, 6> parts{{{k, x, 0}, {x, k, 0}, {0, k, x}, {0, x, k}, {x, 0, k}, {k, 0, x}}};
    const auto& p = parts[size_t(sextant)];
    return {(p[0] + m) * 255, (p[1] + m) * 255, (p[2] + m) * 255};
}

// A number of the file: 1/1000 % (or a percentage with "%") as a fraction.
double fractionOf(std::u16string_view text)
{
    const size_t percent = text.find(u'%');
    if (percent != std::u16string_view::npos) return leadingWhole(text.substr(0, percent)) / 100.0;
    return leadingWhole(text) / 100000.0;
}

// An angle of the file: 1/60000 degree (or degrees with "%"... not written) as degrees.
double degreesOf(std::u16string_view text) { return leadingWhole(text) / 60000.0; }

// Takes an sRGB channel, as a fraction, to linear light; companded is the way back. Scaling light
// is only proportional between the two.
double linear(double x)
{
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}

double companded(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return x <= 0.0031308 ? x * 12.92 : 1.055 * std::pow(x, 1 / 2.4) - 0.055;
}

}  // namespace

const std::array<std::u16string_view, 28>& ColorTransforms::names() { return kTransformNames; }

// Holds at most one entry for each name: setting a name again replaces its text. An unknown name
// stores nothing.
bool ColorTransforms::set(std::u16string_view name, std::u16string value)
{
    const auto found = std::find(kTransformNames.begin(), kTransformNames.end(), name);
    if (found == kTransformNames.end()) return false;
    const auto number = uint8_t(found - kTransformNames.begin());
    for (auto& [given, text] : values_)
        if (given == number) return text = std::move(value), true;
    values_.emplace_back(number, std::move(value));
    return true;
}

// Unknown and absent names both return the static empty text, which is why it must outlive the
// call. A reference to a stored text may dangle after a later set, since the vector can
// reallocate.
const std::u16string& ColorTransforms::get(std::u16string_view name) const
{
    static const std::u16string none;
    const auto found = std::find(kTransformNames.begin(), kTransformNames.end(), name);
    for (const auto& [given, text] : values_)
        if (found != kTransformNames.end() && given == found - kTransformNames.begin()) return text;
    return none;
}

// The steps run in the order written here, whatever order the transforms were set in. Reordering
// them changes results, because each works on the held output of the one before.
uint32_t ColorTransforms::apply(uint32_t rgb) const
{
    if (values_.empty()) return rgb;
    Rgb c = channelsOf(rgb);
    // A transform stored with an empty text counts as not given, the same as one that was never
    // set.
    const auto given = [&](std::u16string_view name) -> const std::u16string* {
        const std::u16string& text = get(name);
        return text.empty() ? nullptr : &text;
    };
    // Packing and unpacking cuts the channels to whole numbers from 0 to 255, so an overshoot is
    // lost before the next step and cannot be undone by it.
    const auto hold = [&] { c = channelsOf(packed(c)); };
    // Channels set, scaled, then moved, each held within 0-255 at once.
    const std::array<std::pair<std::u16string_view, double Rgb::*>, 3> channels{{{u"blue", &Rgb::b}, {u"green", &Rgb::g}, {u"red", &Rgb::r}}};
    // Setting ignores the old channel: 50000 gives 127. The scaling below multiplies it, so 200
    // becomes 100, and the offset adds a share of 255, so 10000 takes 100 to 125.
    for (const auto& [name, channel] : channels)
        if (const auto* t = given(name)) c.*channel = fractionOf(*t) * 255, hold();
    for (const auto& [name, channel] : channels)
        if (const auto* t = given(std::u16string(name) + u"Mod")) c.*channel = fractionOf(*t) * (c.*channel), hold();
    for (const auto& [name, channel] : channels)
        if (const auto* t = given(std::u16string(name) + u"Off")) c.*channel = c.*channel + fractionOf(*t) * 255, hold();
    const std::array<std::pair<std::u16string_view, double Hsl::*>, 3> hsl{{{u"hue", &Hsl::h}, {u"sat", &Hsl::s}, {u"lum", &Hsl::l}}};
    // Each part is replaced in a fresh conversion of the current colour, so saturation sees the
    // result of hue, and lightness that of both.
    for (const auto& [name, part] : hsl) {
        if (const auto* t = given(name)) {
            Hsl h = hslOf(c);
            h.*part = name == u"hue" ? degreesOf(*t) : fractionOf(*t);
            c = rgbOf(h);
            hold();
        }
    }
    if (const auto* t = given(u"shade")) {
        const double s = std::clamp(fractionOf(*t), 0.0, 1.0);
        // The share applies to linear light, not to the stored channel: a shade of 50000 turns
        // white into 0xBBBBBB (187), not 127.
        for (double Rgb::*channel : {&Rgb::r, &Rgb::g, &Rgb::b}) c.*channel = companded(linear(c.*channel / 255) * s) * 255;
        hold();
    }
    // A tint keeps that share of the colour and lightens the rest of the way toward white.
    if (const auto* t = given(u"tint")) c = channelsOf(applyTint(packed(c), 1 - std::clamp(fractionOf(*t), 0.0, 1.0)));
    return packed(c);
}

// The first model whose bit is set decides alone. If its text cannot be resolved the result is
// none, even when a later model was read as well. themeSlot is called only for a scheme colour
// with a known slot, and must be callable then.
std::optional<uint32_t> ColorChoice::resolve(const std::function<std::optional<uint32_t>(uint32_t slot)>& themeSlot) const
{
    if (kinds & Hsl) {
        // The namespace is needed because the enumerator Hsl hides the struct of that name inside
        // ColorChoice.
        const excel::Hsl h{degreesOf(hsl.values[0]), fractionOf(hsl.values[1]), fractionOf(hsl.values[2])};
        return hsl.transforms.apply(packed(rgbOf(h)));
    }
    if (kinds & Preset) {
        const std::optional<uint32_t> rgb = presetColor(preset.values[0]);
        return rgb ? std::optional<uint32_t>(preset.transforms.apply(*rgb)) : std::nullopt;
    }
    if (kinds & Scheme) {
        const std::optional<uint32_t> slot = themeSlotOf(scheme.values[0]);
        const std::optional<uint32_t> rgb = slot ? themeSlot(*slot) : std::nullopt;
        return rgb ? std::optional<uint32_t>(scheme.transforms.apply(*rgb)) : std::nullopt;
    }
    if (kinds & ScRgb) {
        // The channels are linear light, so they are companded before packing: 50000 gives 187.
        const auto channel = [&](size_t i) { return companded(std::clamp(fractionOf(scRgb.values[i]), 0.0, 1.0)) * 255; };
        return scRgb.transforms.apply(packed({channel(0), channel(1), channel(2)}));
    }
    if (kinds & Rgb) {
        const std::optional<uint32_t> value = parseHexRgb(rgb.values[0]);
        return value ? std::optional<uint32_t>(rgb.transforms.apply(*value)) : std::nullopt;
    }
    if (kinds & System) {
        // The second text, lastClr, carries the hexadecimal colour; the name in the first is not
        // consulted.
        const std::optional<uint32_t> value = parseHexRgb(system.values[1]);
        return value ? std::optional<uint32_t>(system.transforms.apply(*value)) : std::nullopt;
    }
    return std::nullopt;
}

// Both cases of letters are accepted, but a leading "#" or an eight-digit text with alpha gives
// none.
std::optional<uint32_t> parseHexRgb(std::u16string_view text) noexcept
{
    if (text.size() != 6) return std::nullopt;
    uint32_t value = 0;
    for (const char16_t c : text) {
        uint32_t digit = 0;
        if (c >= u'0' && c <= u'9') digit = c - u'0';
        else if (c >= u'A' && c <= u'F') digit = c - u'A' + 10;
        else if (c >= u'a' && c <= u'f') digit = c - u'a' + 10;
        else return std::nullopt;
        value = value << 4 | digit;
    }
    return value;
}

std::optional<uint32_t> presetColor(std::u16string_view name) noexcept
{
    if (const auto rgb = presetByFullName(name)) return rgb;
    for (const auto& [shortPrefix, longPrefix] : {std::pair<std::u16string_view, std::u16string_view>{u"dk", u"dark"}, {u"lt", u"light"},
                                                  {u"med", u"medium"}}) {
        // The capital after the prefix separates short names from full ones: "medBlue" becomes
        // "mediumBlue", while an unknown name beginning with "medium" is not expanded again.
        if (name.size() > shortPrefix.size() && name.substr(0, shortPrefix.size()) == shortPrefix &&
            name[shortPrefix.size()] >= u'A' && name[shortPrefix.size()] <= u'Z')
            return presetByFullName(std::u16string(longPrefix) + std::u16string(name.substr(shortPrefix.size())));
    }
    return std::nullopt;
}

std::optional<uint32_t> themeSlotOf(std::u16string_view name) noexcept
{
    const auto found = std::find(kSlotNames.begin(), kSlotNames.end(), name);
    if (found == kSlotNames.end()) return std::nullopt;
    return uint32_t(found - kSlotNames.begin());
}

}  // namespace tabra::excel
