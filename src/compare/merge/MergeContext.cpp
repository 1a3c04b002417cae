/*
 * Keeps what the passes of a merge share: inputs' format indexes translated to the result's pool,
 * merged formats remembered by their three sources, and the result's column sets found by id. The
 * constructor translates the three pools once, so later format lookups are array reads. Column set
 * lookups try the default set and the set's own id before anything dearer.
 */
#include "compare/merge/MergeContext.h"

#include <cstring>

#include "compare/merge/ThreeWayRule.h"
#include "model/format/CellFormat.h"
#include "model/pool/FormatTranslation.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

bool ColumnSetKeyLess::operator()(const ColumnSetKey& a, const ColumnSetKey& b) const noexcept
{
    // Byte order of the 48 bytes of three ids: it means nothing beyond being a consistent order
    // for the map.
    return std::memcmp(a.data(), b.data(), sizeof(ColumnSetKey)) < 0;
}

// The column set walks dereference inputs_, so inputs_ must stay declared before columnSetWalks_;
// no input may be null.
MergeContext::MergeContext(core::ComPtr<ITabraDocument> result, core::ComPtr<ITabraDocument> base,
                           core::ComPtr<ITabraDocument> second, core::ComPtr<ITabraDocument> third)
    : result_(std::move(result)), inputs_{std::move(base), std::move(second), std::move(third)},
      columnSetWalks_{ColumnSetWalk(*inputs_[0]), ColumnSetWalk(*inputs_[1]), ColumnSetWalk(*inputs_[2])}
{
    for (size_t i = 0; i < inputs_.size(); ++i)
        formatMaps_[i] = inputs_[i]->getFormatMapToDocument(result_.get(), inputs_[i]->hasSingleLanguage() ? 1 : 0);
}

CellFormat MergeContext::resultRecord(Version version, const CellFormat& record, uint64_t mask)
{
    CellFormat translated = record;
    result_->importFormatFromDocument(translated, inputs_[index(version)].get(), record, inputs_[index(version)]->hasSingleLanguage(),
                                      mask);
    return translated;
}

int32_t MergeContext::mergedFormatOfThree(int32_t base, int32_t second, int32_t third)
{
    // The order of the three counts: (4, 7, 9) and (4, 9, 7) are separate entries. A triple with
    // two equal formats, such as (4, 4, 9), is answered by mergedFormat and does not get here.
    const std::array<int32_t, 3> key{base, second, third};
    if (const auto found = mergedFormats_.find(key); found != mergedFormats_.end()) return found->second;
    const int32_t merged = result_->addFormat(
        mergeFormatRecords(*result_->getFormat(static_cast<uint64_t>(base)), *result_->getFormat(static_cast<uint64_t>(second)),
                           *result_->getFormat(static_cast<uint64_t>(third))));
    mergedFormats_.emplace(key, merged);
    return merged;
}

// The result's rows are written in order, so the row is its last one and found without a search.
void MergeContext::setRowFormat(int32_t row, int64_t format)
{
    int64_t* index = nullptr;
    // A row without cells may not exist yet when its format is set.
    if (!result_->findRow(row, index)) index = result_->getOrAddRow(row);
    *index = format;
}

void MergeContext::finishRow(int32_t row)
{
    int64_t* index = nullptr;
    if (!result_->findRow(row, index)) result_->getOrAddRow(row);
}

void MergeContext::recordColumnSet(const ColumnSetKey& key, core::ComPtr<ColumnSet> set) { columnSets_.insert_or_assign(key, std::move(set)); }

core::ComPtr<ColumnSet> MergeContext::findColumnSet(const ColumnSetKey& key) const
{
    const auto found = columnSets_.find(key);
    return found == columnSets_.end() ? nullptr : found->second;
}

core::ComPtr<ColumnSet> MergeContext::findColumnSetOfThird(const GUID& thirdId) const
{
    // The map is ordered by the base's id first, so a search by the third id alone walks it; the
    // first match in key order wins.
    for (const auto& [key, set] : columnSets_)
        if (key[2] == thirdId) return set;
    return nullptr;
}

core::ComPtr<ColumnSet> MergeContext::resultColumnSetFor(Version version, ColumnSet* set)
{
    ITabraDocument& from = input(version);
    if (!set || set == from.getDefaultColumnSet().get()) return result_->getDefaultColumnSet();
    if (core::ComPtr<ColumnSet> same = result_->findColumnSetById(set->getUuid())) return same;
    return result_->createColumnSetCopy(set, &from, kAllFormatProperties, from.hasSingleLanguage());
}

core::ComPtr<ColumnSet> MergeContext::counterpartColumnSet(Version version, ColumnSet* set) const
{
    if (!set || set == input(version).getDefaultColumnSet().get()) return result_->getDefaultColumnSet();
    if (core::ComPtr<ColumnSet> same = result_->findColumnSetById(set->getUuid())) return same;
    // Only the third version's ids are searched among the merged keys; a set of another version
    // gives null here.
    return version == Version::Third ? findColumnSetOfThird(set->getUuid()) : nullptr;
}

}  // namespace tabra
