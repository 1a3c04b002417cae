#pragma once
// Fonts: the logical-font record (Y4LogFont), the font value the document keeps in its pools
// (Font), and the 60-byte legacy LOGFONTA record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Color.h"

// The legacy 8-bit logical-font record: five 32-bit fields, eight byte fields and a 32-byte face
// name (at most 31 characters and a terminating zero).
inline constexpr size_t LF_FACESIZE = 32;
struct LOGFONTA {
    int32_t lfHeight = 0;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
static_assert(sizeof(LOGFONTA) == 60, "LOGFONTA must keep the legacy 60-byte layout");

namespace core {

class ListOutStream;
class ListInStream;

// A face name holds at most this many UTF-16 units (the legacy 32-unit field with its terminator).
inline constexpr size_t kMaxFaceNameLength = LF_FACESIZE - 1;
inline constexpr int32_t kNormalFontWeight = 400;
inline constexpr int32_t kBoldFontWeight = 700;
// Variable pitch, sans-serif family.
inline constexpr uint8_t kDefaultPitchAndFamily = 34;
// 10 pt, in tenths of a point.
inline constexpr int32_t kDefaultFontSize = 100;
inline constexpr int32_t kDefaultFontScale = 100;

// A logical font. Height: positive in tenths of a point (as documents keep it), negative the
// character height in device pixels (as a font resolved for a device has it).
class Y4LogFont {
public:
    // The platform default log font: 10 pt, normal weight, variable-pitch sans-serif, the
    // settings' default face (initially "Arial").
    Y4LogFont();

    int32_t height = kDefaultFontSize;
    int32_t width = 0;
    int32_t escapement = 0;   // tenths of a degree
    int32_t orientation = 0;  // tenths of a degree
    int32_t weight = kNormalFontWeight;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = kDefaultPitchAndFamily;

    const std::u16string& faceName() const noexcept { return faceName_; }
    // Keeps the text up to its first NUL, cut to kMaxFaceNameLength units.
    void setFaceName(std::u16string_view name);

    size_t hash() const noexcept;
    friend bool operator==(const Y4LogFont&, const Y4LogFont&) = default;

private:
    std::u16string faceName_;
};

// The kind word of a font.
enum FontKind : uint32_t {
    kLogicalFont = 0,    // fully specified by its logical-font fields
    kRelativeFont = 1,   // names a font by its style item and/or sets the attributes of its mask
    kStyleFont = 2,      // a style item with the attributes of its mask overridden
    kAutomaticFont = 3,  // stands for the default font of whoever resolves it
};

// Attribute bits: the presence mask of fonts of non-zero kind, the mask of copyAttributes, and
// the answer of fonts_diff. Bits 0 to 7 and 9 are the document's; the others cover the fields
// that have no bit there, so that fonts_diff sees every difference.
inline constexpr uint32_t kFontFaceName = 1u << 0;
inline constexpr uint32_t kFontHeight = 1u << 1;  // the log-font height and the size word
inline constexpr uint32_t kFontWeight = 1u << 2;
inline constexpr uint32_t kFontItalic = 1u << 3;
inline constexpr uint32_t kFontUnderline = 1u << 4;
inline constexpr uint32_t kFontStrikeOut = 1u << 5;
inline constexpr uint32_t kFontCharSet = 1u << 6;
inline constexpr uint32_t kFontEscapement = 1u << 7;  // escapement and orientation
inline constexpr uint32_t kFontScale = 1u << 9;
inline constexpr uint32_t kFontWidth = 1u << 10;
inline constexpr uint32_t kFontRendering = 1u << 11;  // output precision, clip precision, quality
inline constexpr uint32_t kFontPitchAndFamily = 1u << 12;
inline constexpr uint32_t kFontStyleItem = 1u << 13;
inline constexpr uint32_t kFontAdditionalFlag = 1u << 14;
inline constexpr uint32_t kFontKind = 1u << 15;  // only reported by fonts_diff
inline constexpr uint32_t kAllFontAttributes = kFontFaceName | kFontHeight | kFontWeight | kFontItalic | kFontUnderline |
                                               kFontStrikeOut | kFontCharSet | kFontEscapement | kFontScale | kFontWidth |
                                               kFontRendering | kFontPitchAndFamily | kFontStyleItem | kFontAdditionalFlag;

// A font value: a kind word, a log font, the mask of the attributes a non-logical font sets, the
// size word, a scale, a style item and a flag.
//
// The size word is the point size the font is measured at: tenths of a point when > 0, pixels
// when negative. It is a measuring hint: equality and hash() leave it out (measuring caches add it
// to their keys themselves).
//
// Equality is attribute-wise: two fonts are equal when fonts_diff finds no difference; attributes
// a font of non-zero kind leaves unset are not compared.
class Font {
public:
    // The platform default font: a logical font, the default log font at 10 pt, scale 100.
    Font();
    // A font carrying the log font; allAttributes sets every presence bit, the size word is the
    // log font's height.
    explicit Font(const Y4LogFont& logFont, bool allAttributes = true, int32_t scale = kDefaultFontScale);

    FontKind kind() const noexcept { return kind_; }
    void setKind(FontKind kind) noexcept { kind_ = kind; }
    // Which attributes a font of non-zero kind sets; a logical font sets all.
    uint32_t attributeMask() const noexcept { return mask_; }
    void setAttributeMask(uint32_t mask) noexcept { mask_ = mask; }
    // The mask that counts: all attributes for a logical font, else attributeMask().
    uint32_t presentAttributes() const noexcept { return kind_ == kLogicalFont ? kAllFontAttributes : mask_; }

    const Y4LogFont& logFont() const noexcept { return logFont_; }
    Y4LogFont& logFont() noexcept { return logFont_; }
    const std::u16string& faceName() const noexcept { return logFont_.faceName(); }
    void setFaceName(std::u16string_view name) { logFont_.setFaceName(name); }

    int32_t size() const noexcept { return size_; }
    void setSize(int32_t size) noexcept { size_ = size; }
    int32_t scale() const noexcept { return scale_; }
    void setScale(int32_t percent) noexcept { scale_ = percent; }
    const CompositeID& styleItem() const noexcept { return styleItem_; }
    void setStyleItem(const CompositeID& item) noexcept { styleItem_ = item; }
    // The flag kept after the logical-font fields; copied, compared and stored, not interpreted.
    bool additionalFlag() const noexcept { return additionalFlag_; }
    void setAdditionalFlag(bool flag) noexcept { additionalFlag_ = flag; }

    // Copies the attributes of the mask from source into target; the copied attributes are then
    // present in target as far as they are present in source.
    static void copyAttributes(Font& target, const Font& source, uint32_t mask);

    size_t hash() const noexcept;
    friend bool operator==(const Font& a, const Font& b) noexcept;

private:
    FontKind kind_ = kLogicalFont;
    uint32_t mask_ = kAllFontAttributes;
    Y4LogFont logFont_;
    int32_t size_ = kDefaultFontSize;
    int32_t scale_ = kDefaultFontScale;
    CompositeID styleItem_;
    bool additionalFlag_ = false;
};

// The attribute bits in which a and b differ: an attribute differs when one font sets it and the
// other does not, or both set it with different values; kFontKind when the kinds differ. The
// size word is not compared.
uint32_t fonts_diff(const Font& a, const Font& b) noexcept;

// List-stream form: a list of the kind, the mask, the log-font fields, the size word, the scale,
// the style item and the flag. The reader skips items it does not know at the end of the list and
// raises ListStreamException for a value out of range.
void to_stream(ListOutStream& out, const Font& font);
void from_stream(ListInStream& in, Font& font);

}  // namespace core
