#pragma once
// The cell format record: the appearance of a cell, a row, a column, a drawing or the document
// default as 42 small numbered properties (model/format/CellFormatProperties.h) and a 64-bit presence
// mask. A property that is absent is not set at this level: whoever merges records takes it from
// the next level. Absent properties are always kept zero, so two records with the same present
// properties and values are equal.
#include <array>
#include <cstdint>
#include <optional>

#include "model/format/CellFormatProperties.h"

namespace core {
class Font;
struct IByteStream;
}  // namespace core

namespace tabra {

class LegacyFormatDocument;
class RecordStreamContext;

class CellFormat {
public:
    CellFormat() noexcept = default;
    // No property present, every field zero.
    void clear() noexcept;

    // The presence mask: bit n set means that property n is present.
    uint64_t mask() const noexcept { return mask_; }

    // Bit n of the mask (false for n outside 0..63).
    bool hasProperty(int n) const noexcept;
    // Makes property n present with the value: a flag stores value != 0; an 8-bit field takes
    // 0..255; a signed 16-bit field takes a value whose 32 bits read as an unsigned 16-bit or a
    // sign-extended signed 16-bit number (65535 and -1 alike) and keeps its low 16 bits; a 32-bit
    // field takes every value. A value that does not fit its field, or n outside 0..41, raises
    // core::IllegalArgumentException and changes nothing: nothing is silently cut.
    void setProperty(int n, uint32_t value);
    // Whether setProperty(n, value) would accept the value.
    static bool fitsProperty(int n, uint32_t value) noexcept;
    // False (out untouched) when property n is absent; otherwise the field: 16-bit fields
    // sign-extended, 8-bit fields and flags zero-extended, 32-bit fields as they are.
    bool getProperty(int n, uint32_t& out) const noexcept;
    // The value getProperty gives, or absent when property n is absent.
    uint32_t propertyOr(int n, uint32_t absent) const noexcept
    {
        getProperty(n, absent);
        return absent;
    }
    std::optional<uint32_t> findProperty(int n) const noexcept
    {
        uint32_t value = 0;
        if (getProperty(n, value)) return value;
        return std::nullopt;
    }
    // False when bit n of the mask is clear; otherwise clears it, zeroes the field of a property
    // (bits 42 to 63 have none), true.
    bool resetProperty(int n) noexcept;

    // The field of property n as stored (its bit pattern zero-extended), whether present or not.
    uint32_t storedValue(int n) const noexcept;

    // Raw accessors: the field as stored, present or not.
    int16_t font() const noexcept { return static_cast<int16_t>(values_[kPropFont]); }
    uint8_t leftBorder() const noexcept { return static_cast<uint8_t>(values_[kPropLeftBorder]); }
    uint8_t topBorder() const noexcept { return static_cast<uint8_t>(values_[kPropTopBorder]); }
    uint8_t rightBorder() const noexcept { return static_cast<uint8_t>(values_[kPropRightBorder]); }
    uint8_t bottomBorder() const noexcept { return static_cast<uint8_t>(values_[kPropBottomBorder]); }
    uint8_t horizontalAlignment() const noexcept { return static_cast<uint8_t>(values_[kPropHorizontalAlignment]); }
    uint8_t verticalAlignment() const noexcept { return static_cast<uint8_t>(values_[kPropVerticalAlignment]); }
    uint8_t pattern() const noexcept { return static_cast<uint8_t>(values_[kPropPattern]); }
    uint8_t textPlacement() const noexcept { return static_cast<uint8_t>(values_[kPropTextPlacement]); }
    uint32_t fillType() const noexcept { return values_[kPropFillType]; }
    int32_t textOrientation() const noexcept { return static_cast<int32_t>(values_[kPropTextOrientation]); }
    uint32_t indent() const noexcept { return values_[kPropIndent]; }
    uint32_t picIndex() const noexcept { return values_[kPropPicIndex]; }

    // Property 17 present with a non-zero flag.
    bool isHidden() const noexcept;

    // Copies the properties selected by mask (0: those present in source) from source into
    // target: with onlyMissing a property the target has stays; otherwise a property present in
    // source is set in target and one absent in source is removed from target.
    static void copyTo(const CellFormat& source, CellFormat& target, uint64_t mask, bool onlyMissing);
    // Bit n set when property n is absent in both or present in both with equal values; bits 42
    // to 63 set where the two masks agree.
    static uint64_t equalMask(const CellFormat& a, const CellFormat& b) noexcept;

    // The list-stream form (model/format/CellFormatStream.cpp). The reader takes the
    // form of the stream's format version, expects a cleared record and only sets.
    static void writeListStream(RecordStreamContext& ctx, const CellFormat& f);
    static void readListStream(RecordStreamContext& ctx, CellFormat& f);
    // The earliest form (before 1.0.20); storedMask receives the mask as stored, whose high bits
    // describe the content record that goes with the format.
    static void readEarlyListStream(RecordStreamContext& ctx, uint64_t& storedMask, CellFormat& f);

    // The legacy binary layout (model/content/LegacyCellFormat.cpp): a 32-bit legacy
    // mask and a block of little-endian fields. Drawing mode keeps a drawing's line in the
    // border bytes; contentBits are the presence bits of the content record written with the
    // format. The reader expects a cleared record, adds fonts, colours and lines to the
    // document's pools, and hands out the legacy mask as read when rawMask is given.
    static void writeLegacy(core::IByteStream& out, LegacyFormatDocument& doc, const CellFormat& f, bool drawingMode,
                            uint32_t contentBits);
    static void readLegacy(core::IByteStream& in, LegacyFormatDocument& doc, CellFormat& f, const core::Font& defaultFont,
                           bool drawingMode, uint32_t* rawMask);

    friend bool operator==(const CellFormat&, const CellFormat&) = default;

private:
    uint64_t mask_ = 0;
    // Field n holds property n's stored bit pattern, zero-extended.
    std::array<uint32_t, kCellFormatPropertyCount> values_{};
};

// The strict ordering of records used by the format pool's lookup set and every table that
// finds equal formats: the masks as unsigned numbers, then the fields in the record's stored
// order as unsigned values. Equivalent records are equal records.
bool cellFormatLess(const CellFormat& a, const CellFormat& b) noexcept;

}  // namespace tabra
