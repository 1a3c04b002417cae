#pragma once
// The dictionaries behind a stream context's value ids: written as a u64 count and the entries in
// id order, read back entry by entry.
#include <cstdint>
#include <vector>

#include "core/ListStream.h"
#include "model/stream/StreamContext.h"

namespace tabra {

// The keys of an id table in id order (ids run from first without gaps).
template <class Table>
std::vector<int64_t> keysInIdOrder(const Table& table, uint64_t first)
{
    std::vector<int64_t> keys(table.size());
    for (const auto& [key, id] : table) keys.at(id - first) = static_cast<int64_t>(key);
    return keys;
}

// The count of the kind's ids, then write(out, key) for each key in id order.
template <class Write>
void writeDictionary(StreamContext& context, int32_t kind, Write write)
{
    const std::vector<int64_t> keys = keysInIdOrder(context.valueIdTable(kind), 0);
    core::ListOutStream& out = context.listOut();
    out.putUInt64(keys.size());
    for (int64_t key : keys) write(out, key);
}

// Reads a u64 count and as many entries. Every entry takes items of the stream, so a hostile count
// ends at the stream's end.
template <class Read>
auto readDictionary(core::ListInStream& in, Read read)
{
    std::vector<decltype(read(in))> entries;
    for (uint64_t n = in.getUInt64(); n > 0; --n) entries.push_back(read(in));
    return entries;
}

}  // namespace tabra
