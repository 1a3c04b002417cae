/*
 * Gives every record a position in the pool: add reuses the position of an equal record, append
 * takes a new one, and both go by the same hash.
 */
#include "export/excel/records/XlsRecordPool.h"

#include <optional>
#include <string_view>

#include "export/excel/writer/XlsSizeError.h"

namespace tabra {

size_t XlsRecordPool::hashOf(const BiffBytesRecord& record) noexcept
{
    const std::string_view bytes(reinterpret_cast<const char*>(record.body.data()), record.body.size());
    return std::hash<std::string_view>{}(bytes) ^ (size_t{record.id} << 1);
}

uint32_t XlsRecordPool::add(const BiffBytesRecord& record)
{
    const size_t hash = hashOf(record);
    const auto [first, last] = index_.equal_range(hash);
    std::optional<uint32_t> found;
    for (auto it = first; it != last; ++it) {
        const BiffBytesRecord& candidate = records_[it->second];
        // Unequal records can share a hash, so id and body are compared too. Append may have
        // stored equal records several times, and the lowest index wins whatever order the
        // multimap yields them in.
        if (candidate.id == record.id && candidate.body == record.body && (!found || it->second < *found)) found = it->second;
    }
    return found ? *found : append(record);
}

uint32_t XlsRecordPool::append(const BiffBytesRecord& record)
{
    if (records_.size() >= limit_) throwXlsSizeError();
    const auto index = static_cast<uint32_t>(records_.size());
    records_.push_back(record);
    index_.emplace(hashOf(record), index);
    return index;
}

}  // namespace tabra
