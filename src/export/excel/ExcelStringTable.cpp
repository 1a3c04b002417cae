#include "export/excel/ExcelStringTable.h"

namespace tabra {
namespace {

constexpr size_t kFirstBucketCount = 8;

}  // namespace

uint32_t hashString(std::u16string_view text) noexcept
{
    uint32_t hash = 0;
    for (const char16_t unit : text) hash = hash * 5 + unit;
    return hash;
}

ExcelStringTable::ExcelStringTable(uint64_t limit) : limit_(limit), index_(kFirstBucketCount)
{
    index_.max_load_factor(1.0f);
}

int32_t ExcelStringTable::add(std::u16string_view text)
{
    if (const auto found = index_.find(text); found != index_.end()) return found->second;
    if (limit_ != 0 && strings_.size() + 1 >= limit_) return -1;
    const auto position = static_cast<int32_t>(strings_.size());
    strings_.emplace_back(text);
    index_.emplace(strings_.back(), position);
    return position;
}

}  // namespace tabra
