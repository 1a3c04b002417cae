// The list-stream forms of a cell format.
//
// Current form (1.0.30 on): a list (own list from 8.0.0 on) holding the presence mask as an
// unsigned 64-bit item and then, for each present property in number order, its value as an int
// item, pool references given as the stream context's stream ids. Older forms: before 1.0.20 the
// early form, from 1.0.20 to 1.0.30 a middle form whose mask has four more positions and whose
// colours travel inline.
#include "model/format/CellFormatStream.h"

#include <limits>

#include "core/Color.h"
#include "core/ListStream.h"
#include "core/String.h"
#include "model/interface/RecordDocument.h"
#include "model/stream/RecordStreamContext.h"

namespace tabra {
namespace {

constexpr FormatVersion kMiddleFormFrom{1, 0, 20};
constexpr FormatVersion kCurrentFormFrom{1, 0, 30};
constexpr FormatVersion kOwnListFrom{8, 0, 0};

// Properties 0..25 carry their values in the early form's loop; 26..29 of its stored mask
// stand for valueType, format, controlType and containsValue.
constexpr int kEarlyLoopCount = 26;
constexpr int kEarlyValueTypeBit = 26;
constexpr int kEarlyFormatBit = 27;
constexpr int kEarlyControlTypeBit = 28;
constexpr int kEarlyContainsValueBit = 29;

// The middle form's stored mask has four positions that name no property; removed highest first.
constexpr int kMiddleFormDroppedBits[] = {17, 14, 12, 6};

constexpr uint32_t kMaxTextPlacement = 3;
constexpr uint32_t kMaxFillType = 2;

bool isColorProperty(int n) noexcept
{
    return (kColorPropertiesMask & propertyBit(n)) != 0;
}

// An int item as the 32 bits of a format value: signed and unsigned 32-bit numbers alike.
uint32_t getValueBits(core::ListInStream& in)
{
    const uint64_t at = in.offset();
    const int64_t value = in.getInt64();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<uint32_t>::max()) {
        core::throw_list_stream_error(core::string_printf("cell-format value %d does not fit 32 bits", value), at);
    }
    return static_cast<uint32_t>(value);
}

void storeValue(CellFormat& f, int n, uint32_t value, uint64_t at)
{
    if (!CellFormat::fitsProperty(n, value)) {
        core::throw_list_stream_error(core::string_printf("the value %u does not fit the field of the cell-format property %s",
                                                          value, cellFormatPropertyName(n)),
                                      at);
    }
    f.setProperty(n, value);
}

// Out-of-range text placements and fill types read as 0.
uint32_t clampCode(int n, uint32_t value) noexcept
{
    if (n == kPropTextPlacement && value > kMaxTextPlacement) return 0;
    if (n == kPropFillType && value > kMaxFillType) return 0;
    return value;
}

void readPlainValue(core::ListInStream& in, CellFormat& f, int n, bool clamp)
{
    const uint64_t at = in.offset();
    const uint32_t value = getValueBits(in);
    storeValue(f, n, clamp ? clampCode(n, value) : value, at);
}

// An inline colour of the older forms: two ints, the value and the colour kind; the colour is
// added to the document's colour pool and its index stored.
void readInlineColor(RecordStreamContext& ctx, CellFormat& f, int n)
{
    core::ListInStream& in = ctx.listIn();
    const uint64_t at = in.offset();
    const uint32_t value = getValueBits(in);
    const int32_t kind = in.getInt();
    const bool rgbOk = (value & 0xFF000000u) == 0 || value == core::Color::kUnsetRgb;
    const bool kindOk = kind == core::Color::kStyleColor || kind == core::Color::kAutoColor || (kind == core::Color::kRgbColor && rgbOk);
    if (!kindOk) core::throw_list_stream_error(core::string_printf("colour of kind %d with value %u is no colour", kind, value), at);
    const core::Color color(static_cast<core::Color::ColorKind>(kind), core::CompositeID(static_cast<int32_t>(value)));
    storeValue(f, n, static_cast<uint32_t>(ctx.document().addColor(color)), at);
}

}  // namespace

uint64_t FormatPoolSizes::count(FormatPool pool) const noexcept
{
    switch (pool) {
    case FormatPool::None: return 0;
    case FormatPool::Font: return fonts;
    case FormatPool::Line: return lines;
    case FormatPool::Color: return colors;
    case FormatPool::ValueType: return valueTypes;
    case FormatPool::FormatString: return formatStrings;
    case FormatPool::ControlType: return controlTypes;
    case FormatPool::MaskString: return maskStrings;
    case FormatPool::Picture: return pictures;
    }
    return 0;
}

void checkStreamIndex(uint64_t index, uint64_t count, std::u16string_view what, uint64_t at)
{
    if (index < count) return;
    core::throw_list_stream_error(core::string_printf("%s index %u out of range (%u entries)", what, index, count), at);
}

void checkPoolIndexes(const CellFormat& f, const FormatPoolSizes& sizes, uint64_t at)
{
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        const FormatPool pool = cellFormatPropertyInfo(n).pool;
        if (pool == FormatPool::None || !f.hasProperty(n)) continue;
        const uint64_t count = sizes.count(pool);
        // Picture ids are 1-based with 0 for none, so the valid ids are 0..count.
        checkStreamIndex(f.storedValue(n), pool == FormatPool::Picture ? count + 1 : count, cellFormatPropertyName(n), at);
    }
}

void CellFormat::writeListStream(RecordStreamContext& ctx, const CellFormat& f)
{
    core::ListOutStream& out = ctx.listOut();
    out.putBeginOfList();
    const uint64_t mask = f.mask() & kAllCellFormatProperties;
    out.putUInt64(mask);
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        if ((mask & propertyBit(n)) == 0) continue;
        const uint32_t id = ctx.mapValue(n, static_cast<int32_t>(f.storedValue(n)), false);
        out.putInt(static_cast<int32_t>(id));
    }
    out.putEndOfList();
}

void CellFormat::readListStream(RecordStreamContext& ctx, CellFormat& f)
{
    const FormatVersion version = ctx.document().getFormatVersion();
    if (version < kMiddleFormFrom) {
        uint64_t storedMask = 0;
        readEarlyListStream(ctx, storedMask, f);
        return;
    }
    core::ListInStream& in = ctx.listIn();
    const bool ownList = version >= kOwnListFrom;
    if (ownList) in.getBeginOfList();
    uint64_t mask = in.getUInt64();
    const bool middleForm = version < kCurrentFormFrom;
    if (middleForm) {
        for (int k : kMiddleFormDroppedBits) mask = removeMaskBit(mask, k);
    }
    // Bits above the properties carry no values; they are kept as read.
    f.mask_ |= mask & ~kAllCellFormatProperties;
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        if ((mask & propertyBit(n)) == 0) continue;
        if (middleForm && isColorProperty(n)) {
            readInlineColor(ctx, f, n);
        } else {
            readPlainValue(in, f, n, true);
        }
    }
    if (ownList) {
        in.skipListContent();
        in.getEndOfList();
    }
}

void CellFormat::readEarlyListStream(RecordStreamContext& ctx, uint64_t& storedMask, CellFormat& f)
{
    core::ListInStream& in = ctx.listIn();
    in.getBeginOfList();
    storedMask = in.getUInt64();
    for (int n = 0; n < kEarlyLoopCount; ++n) {
        // A colour always comes inline; a value for its bit then replaces it.
        if (isColorProperty(n)) readInlineColor(ctx, f, n);
        if ((storedMask & propertyBit(n)) != 0) readPlainValue(in, f, n, false);
    }
    const struct {
        int storedBit;
        int property;
    } trailing[] = {
        {kEarlyValueTypeBit, kPropValueType},
        {kEarlyFormatBit, kPropFormat},
        {kEarlyControlTypeBit, kPropControlType},
        {kEarlyContainsValueBit, kPropContainsValue},
    };
    for (const auto& item : trailing) {
        if ((storedMask & propertyBit(item.storedBit)) != 0) readPlainValue(in, f, item.property, false);
    }
    in.skipListContent();
    in.getEndOfList();
}

}  // namespace tabra
