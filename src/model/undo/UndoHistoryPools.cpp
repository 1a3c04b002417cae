#include "model/undo/UndoHistoryPools.h"

#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/ListStream.h"
#include "core/LocalWString.h"
#include "core/String.h"
#include "core/TypeDomain.h"
#include "model/common/TabraException.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// The value kinds of the stream context whose dictionaries follow the formats, in order.
constexpr int32_t kFontKind = kPropFont;
constexpr int32_t kFormatStringKind = kPropFormat;
constexpr int32_t kValueTypeKind = kPropValueType;
constexpr int32_t kControlTypeKind = kPropControlType;
constexpr int32_t kColorKind = kPropBorderColor;
constexpr int32_t kMaskStringKind = kPropMask;

// The keys of an id table in id order (ids run from first without gaps).
template <class Table>
std::vector<int64_t> keysInIdOrder(const Table& table, uint64_t first)
{
    std::vector<int64_t> keys(table.size());
    for (const auto& [key, id] : table) keys.at(id - first) = static_cast<int64_t>(key);
    return keys;
}

template <class Write>
void writeDictionary(StreamContext& context, int32_t kind, Write write)
{
    const std::vector<int64_t> keys = keysInIdOrder(context.valueIdTable(kind), 0);
    core::ListOutStream& out = context.listOut();
    out.putUInt64(keys.size());
    for (int64_t index : keys) write(out, index);
}

// Reads a u64 count and as many entries, each added to the document's pool by add.
template <class Read>
std::vector<int32_t> readDictionary(core::ListInStream& in, Read read)
{
    std::vector<int32_t> indexes;
    // Every entry takes items of the stream, so a hostile count ends at the stream's end.
    for (uint64_t n = in.getUInt64(); n > 0; --n) indexes.push_back(read(in));
    return indexes;
}

core::LocalWString readLocalString(core::ListInStream& in)
{
    core::LocalWString text;
    text.deserialize(in);
    return text;
}

}  // namespace

void writeUndoHistoryPools(StreamContext& context, ITabraDocument& document)
{
    core::ListOutStream& out = context.listOut();
    // Writing the formats hands out the ids of their pool values, so the formats come first.
    const StreamContext::IdMap& formatIds = context.objectIdTable();
    const std::vector<int64_t> formatKeys = keysInIdOrder(formatIds, 0);
    out.putInt(static_cast<int32_t>(formatKeys.size() - 1));
    for (size_t id = 1; id < formatKeys.size(); ++id)
        CellFormat::writeListStream(context, *document.getFormat(static_cast<uint64_t>(formatKeys[id])));

    const auto index32 = [](int64_t index) { return static_cast<int32_t>(index); };
    writeDictionary(context, kFontKind,
                    [&](core::ListOutStream& o, int64_t i) { core::to_stream(o, document.getFont(static_cast<uint64_t>(i))); });
    writeDictionary(context, kFormatStringKind, [&](core::ListOutStream& o, int64_t i) {
        core::LocalWString text;
        document.getFormatString(text, static_cast<uint64_t>(i)).serialize(o);
    });
    writeDictionary(context, kValueTypeKind,
                    [&](core::ListOutStream& o, int64_t i) { document.getTypePattern(index32(i)).serialize(o); });
    writeDictionary(context, kControlTypeKind,
                    [&](core::ListOutStream& o, int64_t i) { o.putGUID(document.getControlTypeId(index32(i))); });
    writeDictionary(context, kColorKind, [&](core::ListOutStream& o, int64_t i) { core::to_stream(o, document.getColor(index32(i))); });
    writeDictionary(context, kMaskStringKind, [&](core::ListOutStream& o, int64_t i) {
        core::LocalWString text;
        document.getMaskString(text, static_cast<uint64_t>(i)).serialize(o);
    });
    if (!context.idTable().empty())
        throw TabraException(TabraException::kFailure, u"not implemented: pictures in the undo history");
    out.putUInt64(0);
}

UndoHistoryRemap readUndoHistoryPools(IStreamContext& context, ITabraDocument& document)
{
    core::ListInStream& in = context.listIn();
    UndoHistoryRemap remap;
    remap.offset = in.offset();
    std::vector<CellFormat> formats;
    for (int32_t n = in.getInt(); n > 0; --n) {
        CellFormat format;
        CellFormat::readListStream(context, format);
        formats.push_back(format);
    }
    remap.fonts = readDictionary(in, [&](core::ListInStream& i) {
        core::Font font;
        core::from_stream(i, font);
        return document.addFont(font);
    });
    remap.formatStrings = readDictionary(in, [&](core::ListInStream& i) { return document.addFormatString(readLocalString(i)); });
    remap.valueTypes = readDictionary(in, [&](core::ListInStream& i) {
        core::TypeDomainPattern pattern;
        pattern.deserialize(i);
        return document.addTypePattern(pattern);
    });
    remap.controlTypes = readDictionary(in, [&](core::ListInStream& i) { return document.addControlTypeId(i.getGUID()); });
    remap.colors = readDictionary(in, [&](core::ListInStream& i) {
        core::Color color;
        core::from_stream(i, color);
        return document.addColor(color);
    });
    remap.maskStrings = readDictionary(in, [&](core::ListInStream& i) { return document.addMaskString(readLocalString(i)); });
    const uint64_t picturesAt = in.offset();
    if (in.getUInt64() != 0)
        throw TabraException(TabraException::kFailure,
                             u"not implemented: pictures in the undo history (at byte " + core::string_printf("%u", picturesAt) + u")");
    for (CellFormat& format : formats) {
        remap.remapFormat(format);
        remap.formats.push_back(static_cast<uint64_t>(document.addFormat(format)));
    }
    return remap;
}

}  // namespace tabra
