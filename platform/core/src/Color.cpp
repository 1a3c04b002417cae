/*
 * Hashes colours and their composite identifiers and carries them through list streams. A colour
 * is written as a list of its kind and a nested identifier list, and the readers take the fields
 * in that same order, so writer and reader must change together.
 */
#include "core/Color.h"

#include <string>

#include "HashCombine.h"
#include "ValueStream.h"
#include "core/ListStream.h"

namespace core {

size_t CompositeID::hash() const noexcept
{
    size_t seed = GuidHash{}(uuid);
    hash_field(seed, number);
    hash_field(seed, last);
    return seed;
}

size_t Color::hash() const noexcept
{
    size_t seed = id_.hash();
    hash_field(seed, static_cast<uint32_t>(kind_));
    return seed;
}

void to_stream(ListOutStream& out, const CompositeID& id)
{
    out.putBeginOfList();
    out.putInt(id.number);
    out.putGUID(id.uuid);
    out.putBool(id.last);
    out.putEndOfList();
}

void from_stream(ListInStream& in, CompositeID& id)
{
    in.getBeginOfList();
    // Read into a local and assigned after the list has ended, so an exception on the way leaves
    // the caller's id as it was.
    CompositeID read;
    read.number = in.getInt();
    read.uuid = in.getGUID();
    read.last = in.getBool();
    value_stream::endValueList(in);
    id = read;
}

void to_stream(ListOutStream& out, const Color& color)
{
    out.putBeginOfList();
    out.putUInt(color.kind());
    to_stream(out, color.id());
    out.putEndOfList();
}

void from_stream(ListInStream& in, Color& color)
{
    in.getBeginOfList();
    auto kind = static_cast<Color::ColorKind>(value_stream::getEnumerated(
        in, "colour", "kind", {Color::kRgbColor, Color::kStyleColor, Color::kAutoColor}));
    // The offset is taken before the identifier is read, so that the error points at its beginning
    // and not behind it.
    uint64_t idAt = in.offset();
    CompositeID id;
    from_stream(in, id);
    Color read(kind, id);
    // 0xFFFFFF passes; 0x1000000 is refused unless it equals kUnsetRgb, the one larger value let
    // through.
    if (read.isRgb() && read.rgb() > 0xFFFFFF && read.rgb() != Color::kUnsetRgb)
        value_stream::fail("colour", "RGB value " + std::to_string(read.rgb()) + " has a stray high byte", idAt);
    value_stream::endValueList(in);
    color = read;
}

}  // namespace core
