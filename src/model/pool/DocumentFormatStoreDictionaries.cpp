// The dictionary output of a document's list stream: for the pictures, fonts, colours and value
// types the stream refers to, in stream-id order, the style substitutes of remap mode that the
// pools hold for them (pictures only when the substitute holds picture data), each run as
// pairs of the stream id (i64) and the substitute, ended by the int -1.
#include <cstdint>
#include <vector>

#include "core/Color.h"
#include "core/Font.h"
#include "core/ListStream.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/DocumentFormatStore.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamDictionaries.h"

namespace tabra {

namespace {

constexpr int32_t kEndOfRun = -1;

// The run of the substitutes for the keys of an id table whose ids count from first (a key is
// the pool position plus first), each that keep takes.
template <class Table, class Map, class Keep, class Write>
void writeRun(core::ListOutStream& out, const Table& ids, uint64_t first, const Map& substitutes, Keep keep,
              Write write)
{
    const std::vector<int64_t> keys = keysInIdOrder(ids, first);
    for (size_t at = 0; at < keys.size(); ++at) {
        const auto* substitute = substitutes.find(static_cast<uint64_t>(keys[at]) - first);
        if (!substitute || !keep(*substitute)) continue;
        out.putInt64(static_cast<int64_t>(at + first));
        write(out, *substitute);
    }
    out.putInt(kEndOfRun);
}

constexpr auto kEvery = [](const auto&) { return true; };

}  // namespace

void DocumentFormatStore::writeRemapDictionaries(StreamContext& context, core::ListOutStream& out)
{
    writeRun(
        out, context.idTable(), 1, pools_.pictures().substitutes(),
        [](const core::Y4Picture& picture) { return picture.hasBytes(); },
        [](core::ListOutStream& o, const core::Y4Picture& picture) { core::to_stream(o, picture); });
    writeRun(out, context.valueIdTable(kPropFont), 0, pools_.fonts().substitutes(), kEvery,
             [](core::ListOutStream& o, const core::Font& font) { core::to_stream(o, font); });
    writeRun(out, context.valueIdTable(kPropBorderColor), 0, pools_.colors().substitutes(), kEvery,
             [](core::ListOutStream& o, const core::Color& color) { core::to_stream(o, color); });
    writeRun(out, context.valueIdTable(kPropValueType), 0, pools_.typePatterns().substitutes(), kEvery,
             [](core::ListOutStream& o, const core::TypeDomainPattern& pattern) { pattern.serialize(o); });
}

}  // namespace tabra
