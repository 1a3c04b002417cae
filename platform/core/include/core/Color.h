#pragma once
// Colours and the composite identifiers that name style items (style colours, fonts, lines,
// library pictures).
#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/Guid.h"

namespace core {

class ListOutStream;
class ListInStream;

// A number, an identifier and a flag. A style item n is (n, null identifier, true); a plain
// colour keeps its RGB value as the number.
struct CompositeID {
    int32_t number = 0;
    GUID uuid{};
    bool last = true;

    constexpr CompositeID() noexcept = default;
    constexpr CompositeID(int32_t n, const GUID& id = kUUIDNull, bool lastFlag = true) noexcept
        : number(n), uuid(id), last(lastFlag) {}

    size_t hash() const noexcept;
    // By number, then identifier, then flag.
    friend constexpr bool operator==(const CompositeID&, const CompositeID&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const CompositeID&, const CompositeID&) noexcept = default;
};

// No style item: (0, null identifier, true).
inline constexpr CompositeID kNullCompositeID{};
// The style entry argument that asks a resolution for no particular entry.
inline constexpr CompositeID kInvalidY4StyleEntryId{std::numeric_limits<int32_t>::min(), kUUIDNull, false};

// Style items of the platform's style colours.
// The background and the text of group and header areas.
inline constexpr int32_t kStyleColorHeaderBack = -1;
inline constexpr int32_t kStyleColorHeaderText = -3;
inline constexpr int32_t kStyleColorBack = -10;
inline constexpr int32_t kStyleColorText = -11;
inline constexpr int32_t kStyleColorMarks = -17;
inline constexpr int32_t kStyleColorNoteBack = -23;
inline constexpr int32_t kStyleColorNoteText = -24;

// A colour: its kind and a composite identifier. RGB values are 0x00BBGGRR (red in the lowest
// byte); 0xFF000000 marks an unset RGB value.
class Color {
public:
    enum ColorKind : uint32_t {
        kRgbColor = 0,    // the identifier's number is the RGB value
        kStyleColor = 3,  // the identifier names a style colour, resolved against a style design
        kAutoColor = 4,   // no colour of its own: automatic
    };
    static constexpr uint32_t kUnsetRgb = 0xFF000000u;

    // The automatic colour (kind 4, kNullCompositeID).
    constexpr Color() noexcept : kind_(kAutoColor) {}
    constexpr Color(uint8_t red, uint8_t green, uint8_t blue) noexcept
        : kind_(kRgbColor), id_(static_cast<int32_t>(uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16)) {}
    // A style colour naming the style item.
    constexpr explicit Color(const CompositeID& styleItem) noexcept : kind_(kStyleColor), id_(styleItem) {}
    constexpr Color(ColorKind kind, const CompositeID& id) noexcept : kind_(kind), id_(id) {}
    // An RGB colour from a 0x00BBGGRR value (kUnsetRgb gives an unset RGB colour).
    static constexpr Color fromRgb(uint32_t rgb) noexcept { return Color(kRgbColor, CompositeID(static_cast<int32_t>(rgb))); }

    constexpr ColorKind kind() const noexcept { return kind_; }
    constexpr const CompositeID& id() const noexcept { return id_; }
    constexpr bool isRgb() const noexcept { return kind_ == kRgbColor; }
    constexpr bool isStyle() const noexcept { return kind_ == kStyleColor; }
    constexpr bool isAuto() const noexcept { return kind_ == kAutoColor; }
    // False for the automatic colour and for an RGB colour holding kUnsetRgb.
    constexpr bool isSet() const noexcept { return kind_ == kRgbColor ? rgb() != kUnsetRgb : kind_ != kAutoColor; }

    // The RGB value of an RGB colour; kUnsetRgb for the other kinds.
    constexpr uint32_t rgb() const noexcept { return kind_ == kRgbColor ? static_cast<uint32_t>(id_.number) : kUnsetRgb; }
    constexpr uint8_t red() const noexcept { return static_cast<uint8_t>(rgb()); }
    constexpr uint8_t green() const noexcept { return static_cast<uint8_t>(rgb() >> 8); }
    constexpr uint8_t blue() const noexcept { return static_cast<uint8_t>(rgb() >> 16); }

    size_t hash() const noexcept;
    // By kind, then identifier.
    friend constexpr bool operator==(const Color&, const Color&) noexcept = default;
    friend constexpr std::strong_ordering operator<=>(const Color&, const Color&) noexcept = default;

private:
    ColorKind kind_;
    CompositeID id_;
};

// List-stream forms. A composite identifier is a list (number, identifier, flag); a colour a list
// (kind, identifier). Readers skip unknown trailing items; an unknown colour kind, or an RGB value
// that is neither 0x00BBGGRR nor kUnsetRgb, raises ListStreamException.
void to_stream(ListOutStream& out, const CompositeID& id);
void from_stream(ListInStream& in, CompositeID& id);
void to_stream(ListOutStream& out, const Color& color);
void from_stream(ListInStream& in, Color& color);

}  // namespace core
