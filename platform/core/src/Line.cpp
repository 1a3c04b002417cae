#include "core/Line.h"

#include "HashCombine.h"
#include "ValueStream.h"
#include "core/ListStream.h"

namespace core {

namespace {

size_t hashLineFields(uint32_t valueKind, uint32_t type, uint32_t width, const GUID& styleClass, const CompositeID& styleItem)
{
    size_t seed = GuidHash{}(styleClass);
    hash_field(seed, valueKind);
    hash_field(seed, type);
    hash_field(seed, width);
    hash_combine(seed, styleItem.hash());
    return seed;
}

uint32_t getValueKind(ListInStream& in, const char* value)
{
    return value_stream::getEnumerated(in, value, "value kind", {kPlainLine, kStyleLine});
}

}  // namespace

size_t Y4Line::hash() const noexcept
{
    size_t seed = hashLineFields(valueKind, type, width, styleClass, styleItem);
    hash_field(seed, inset);
    return seed;
}

size_t Y4Border::hash() const noexcept { return hashLineFields(valueKind, type, width, styleClass, styleItem); }

void to_stream(ListOutStream& out, const Y4Line& line)
{
    out.putBeginOfList();
    out.putUInt(line.valueKind);
    out.putUInt(line.type);
    out.putUInt(line.width);
    out.putGUID(line.styleClass);
    out.putUInt(line.inset);
    to_stream(out, line.styleItem);
    out.putEndOfList();
}

void from_stream(ListInStream& in, Y4Line& line)
{
    in.getBeginOfList();
    Y4Line read;
    read.valueKind = getValueKind(in, "line");
    read.type = in.getUInt();
    read.width = in.getUInt();
    read.styleClass = in.getGUID();
    read.inset = in.getUInt();
    from_stream(in, read.styleItem);
    value_stream::endValueList(in);
    line = read;
}

void to_stream(ListOutStream& out, const Y4Border& border)
{
    out.putBeginOfList();
    out.putUInt(border.valueKind);
    out.putUInt(border.type);
    out.putUInt(border.width);
    out.putGUID(border.styleClass);
    to_stream(out, border.styleItem);
    out.putEndOfList();
}

void from_stream(ListInStream& in, Y4Border& border)
{
    in.getBeginOfList();
    Y4Border read;
    read.valueKind = getValueKind(in, "border");
    read.type = in.getUInt();
    read.width = in.getUInt();
    read.styleClass = in.getGUID();
    from_stream(in, read.styleItem);
    value_stream::endValueList(in);
    border = read;
}

}  // namespace core
