/*
 * Holds the value logic of a font: copying chosen attributes, comparing, hashing and streaming. A
 * font pairs a log font with a mask telling which attributes count. One table, kAttributes, gives
 * each mask bit its compare, copy and hash functions, and copyAttributes, fonts_diff and
 * Font::hash walk it, so the three agree on what an attribute covers. The stream functions bypass
 * the table and carry the fields one after another in a fixed order.
 */
#include "core/Font.h"

#include <string>

#include "HashCombine.h"
#include "ValueStream.h"
#include "core/ListStream.h"
#include "core/Settings.h"

namespace core {

namespace {

// One attribute of the mask: how to compare, copy and hash it.
struct Attribute {
    uint32_t bit;
    // Called by fonts_diff only when both fonts have the attribute.
    bool (*equal)(const Font& a, const Font& b);
    void (*copy)(Font& target, const Font& source);
    // Must give the same result for any two fonts that equal() accepts, or equal fonts would land
    // in different hash buckets.
    size_t (*hash)(const Font& font);
};

template <class T>
size_t hashOf(const T& value)
{
    return std::hash<T>{}(value);
}

// An attribute that is one field of the log font.
template <auto Field>
constexpr Attribute logFontAttribute(uint32_t bit)
{
    return {bit, [](const Font& a, const Font& b) { return a.logFont().*Field == b.logFont().*Field; },
            [](Font& t, const Font& s) { t.logFont().*Field = s.logFont().*Field; },
            [](const Font& f) { return hashOf(f.logFont().*Field); }};
}

// The font's kind has no entry here; fonts_diff and Font::hash treat it separately.
const Attribute kAttributes[] = {
    {kFontFaceName, [](const Font& a, const Font& b) { return a.faceName() == b.faceName(); },
     [](Font& t, const Font& s) { t.setFaceName(s.faceName()); }, [](const Font& f) { return hashOf(f.faceName()); }},
    {kFontHeight, [](const Font& a, const Font& b) { return a.logFont().height == b.logFont().height; },
     [](Font& t, const Font& s) {
         t.logFont().height = s.logFont().height;
         // The size travels with the height under the same bit, so a copied height never stands
         // beside the target's old size.
         t.setSize(s.size());
     },
     [](const Font& f) { return hashOf(f.logFont().height); }},
    logFontAttribute<&Y4LogFont::weight>(kFontWeight),
    logFontAttribute<&Y4LogFont::italic>(kFontItalic),
    logFontAttribute<&Y4LogFont::underline>(kFontUnderline),
    logFontAttribute<&Y4LogFont::strikeOut>(kFontStrikeOut),
    logFontAttribute<&Y4LogFont::charSet>(kFontCharSet),
    {kFontEscapement,
     [](const Font& a, const Font& b) {
         // Two fields share this bit: a difference in either one reports kFontEscapement, and a
         // copy moves both.
         return a.logFont().escapement == b.logFont().escapement && a.logFont().orientation == b.logFont().orientation;
     },
     [](Font& t, const Font& s) {
         t.logFont().escapement = s.logFont().escapement;
         t.logFont().orientation = s.logFont().orientation;
     },
     [](const Font& f) { return hashOf(f.logFont().escapement) * 31 + hashOf(f.logFont().orientation); }},
    {kFontScale, [](const Font& a, const Font& b) { return a.scale() == b.scale(); },
     [](Font& t, const Font& s) { t.setScale(s.scale()); }, [](const Font& f) { return hashOf(f.scale()); }},
    logFontAttribute<&Y4LogFont::width>(kFontWidth),
    {kFontRendering,
     [](const Font& a, const Font& b) {
         const Y4LogFont& x = a.logFont();
         const Y4LogFont& y = b.logFont();
         return x.outPrecision == y.outPrecision && x.clipPrecision == y.clipPrecision && x.quality == y.quality;
     },
     [](Font& t, const Font& s) {
         t.logFont().outPrecision = s.logFont().outPrecision;
         t.logFont().clipPrecision = s.logFont().clipPrecision;
         t.logFont().quality = s.logFont().quality;
     },
     [](const Font& f) {
         const Y4LogFont& x = f.logFont();
         // Each field gets its own byte, so different triples give different values: 3, 2 and 1
         // become 3 + 512 + 65536 = 66051.
         return size_t(x.outPrecision) | size_t(x.clipPrecision) << 8 | size_t(x.quality) << 16;
     }},
    logFontAttribute<&Y4LogFont::pitchAndFamily>(kFontPitchAndFamily),
    {kFontStyleItem, [](const Font& a, const Font& b) { return a.styleItem() == b.styleItem(); },
     [](Font& t, const Font& s) { t.setStyleItem(s.styleItem()); }, [](const Font& f) { return f.styleItem().hash(); }},
    {kFontAdditionalFlag, [](const Font& a, const Font& b) { return a.additionalFlag() == b.additionalFlag(); },
     [](Font& t, const Font& s) { t.setAdditionalFlag(s.additionalFlag()); },
     [](const Font& f) { return hashOf(f.additionalFlag()); }},
};

constexpr const char* kValueName = "font";

}  // namespace

// Goes through setFaceName, so the default face from the settings is cut by the same rules as any
// other name.
Y4LogFont::Y4LogFont() { setFaceName(settings().defaultFontFace()); }

void Y4LogFont::setFaceName(std::u16string_view name)
{
    // Everything from the first NUL on is dropped; without one, find gives npos and substr keeps
    // the whole name. This precedes the length cut, so text behind a NUL is never kept.
    name = name.substr(0, name.find(u'\0'));
    faceName_.assign(name.substr(0, kMaxFaceNameLength));
}

size_t Y4LogFont::hash() const noexcept
{
    size_t seed = std::hash<std::u16string>{}(faceName_);
    for (int32_t field : {height, width, escapement, orientation, weight}) hash_field(seed, field);
    // Eight one-byte fields fill the 64 bits without overlap. The casts must come before the
    // shifts, as shifting a plain int by 32 or more is undefined.
    uint64_t bytes = uint64_t(italic) | uint64_t(underline) << 8 | uint64_t(strikeOut) << 16 | uint64_t(charSet) << 24 |
                     uint64_t(outPrecision) << 32 | uint64_t(clipPrecision) << 40 | uint64_t(quality) << 48 |
                     uint64_t(pitchAndFamily) << 56;
    hash_field(seed, bytes);
    return seed;
}

Font::Font() = default;

// The log font's values are stored whichever way the mask starts, full or empty. The size starts
// out as the log font's height.
Font::Font(const Y4LogFont& logFont, bool allAttributes, int32_t scale)
    : mask_(allAttributes ? kAllFontAttributes : 0), logFont_(logFont), size_(logFont.height), scale_(scale)
{
}

void Font::copyAttributes(Font& target, const Font& source, uint32_t mask)
{
    for (const Attribute& attribute : kAttributes)
        if (mask & attribute.bit) attribute.copy(target, source);
    uint32_t copied = mask & kAllFontAttributes;
    // Within the copied bits the target takes over the source's presence, so an attribute the
    // source lacks becomes absent in the target too. With target mask 0011, source 0100 and copied
    // bits 0110, the result is 0001 | 0100 = 0101.
    target.mask_ = (target.mask_ & ~copied) | (source.presentAttributes() & copied);
}

// Returns the bits in which the fonts differ, 0 when they are equal.
uint32_t fonts_diff(const Font& a, const Font& b) noexcept
{
    uint32_t diff = a.kind() == b.kind() ? 0 : kFontKind;
    uint32_t presentA = a.presentAttributes();
    uint32_t presentB = b.presentAttributes();
    for (const Attribute& attribute : kAttributes) {
        bool inA = presentA & attribute.bit;
        bool inB = presentB & attribute.bit;
        // Present in one font only is a difference whatever the values are; absent from both is
        // none, even if the stored values differ.
        if (inA != inB || (inA && !attribute.equal(a, b))) diff |= attribute.bit;
    }
    return diff;
}

bool operator==(const Font& a, const Font& b) noexcept { return fonts_diff(a, b) == 0; }

size_t Font::hash() const noexcept
{
    // Mask bits that stand for no attribute take no part in equality, so none in the hash.
    uint32_t present = presentAttributes() & kAllFontAttributes;
    // The kind goes in because fonts_diff compares it as well.
    size_t seed = std::hash<uint32_t>{}(kind_);
    hash_field(seed, present);
    // Absent attributes are skipped because equality ignores their values; hashing them could give
    // equal fonts different hashes.
    for (const Attribute& attribute : kAttributes)
        if (present & attribute.bit) hash_combine(seed, attribute.hash(*this));
    return seed;
}

// The order of the items is the format: from_stream reads them back by position, so a change here
// needs the same change there.
void to_stream(ListOutStream& out, const Font& font)
{
    const Y4LogFont& lf = font.logFont();
    out.putBeginOfList();
    out.putUInt(font.kind());
    out.putUInt(font.attributeMask());
    out.putInt(lf.height);
    out.putInt(lf.width);
    out.putInt(lf.escapement);
    out.putInt(lf.orientation);
    out.putInt(lf.weight);
    for (uint8_t field : {lf.italic, lf.underline, lf.strikeOut, lf.charSet, lf.outPrecision, lf.clipPrecision, lf.quality,
                          lf.pitchAndFamily})
        out.putUInt(field);
    out.putString(lf.faceName());
    out.putInt(font.size());
    out.putInt(font.scale());
    to_stream(out, font.styleItem());
    out.putBool(font.additionalFlag());
    out.putEndOfList();
}

// Reads into a local font and assigns it last, so an exception midway leaves the caller's font as
// it was.
void from_stream(ListInStream& in, Font& font)
{
    using value_stream::getByte;
    in.getBeginOfList();
    Font read;
    read.setKind(static_cast<FontKind>(value_stream::getEnumerated(
        in, kValueName, "kind", {kLogicalFont, kRelativeFont, kStyleFont, kAutomaticFont})));
    read.setAttributeMask(in.getUInt());
    Y4LogFont& lf = read.logFont();
    lf.height = in.getInt();
    lf.width = in.getInt();
    lf.escapement = in.getInt();
    lf.orientation = in.getInt();
    lf.weight = in.getInt();
    lf.italic = getByte(in, kValueName, "italic");
    lf.underline = getByte(in, kValueName, "underline");
    lf.strikeOut = getByte(in, kValueName, "strike-out");
    lf.charSet = getByte(in, kValueName, "character set");
    lf.outPrecision = getByte(in, kValueName, "output precision");
    lf.clipPrecision = getByte(in, kValueName, "clip precision");
    lf.quality = getByte(in, kValueName, "quality");
    lf.pitchAndFamily = getByte(in, kValueName, "pitch and family");
    // Taken before the string is read, so that an error points at the start of the name and not
    // behind it.
    uint64_t faceAt = in.offset();
    std::u16string face = in.getString();
    if (face.size() > kMaxFaceNameLength)
        value_stream::fail(kValueName,
                           "face name of " + std::to_string(face.size()) + " units exceeds the limit of " +
                               std::to_string(kMaxFaceNameLength),
                           faceAt);
    // This check and the length check above must precede setFaceName, which would silently shorten
    // such a name instead of reporting it.
    if (face.find(u'\0') != std::u16string::npos) value_stream::fail(kValueName, "face name holds a NUL", faceAt);
    lf.setFaceName(face);
    read.setSize(in.getInt());
    read.setScale(in.getInt());
    CompositeID styleItem;
    from_stream(in, styleItem);
    read.setStyleItem(styleItem);
    read.setAdditionalFlag(in.getBool());
    value_stream::endValueList(in);
    font = read;
}

}  // namespace core
