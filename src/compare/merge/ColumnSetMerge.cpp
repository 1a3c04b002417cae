/*
 * Merges column sets on demand while rows are merged. A row asks for the set that belongs to its
 * three source sets, and the answer comes from the latest lookup, from the sets recorded in the
 * context under the three uuids, or from a new merge of columns and formats. The result's default
 * set is recorded before it is merged, so rows can refer to it early; its columns are filled in
 * once, later or when another set has to copy it. Merging a set also records where its columns
 * landed, in the maps through which areas are relocated afterwards.
 */
#include "compare/merge/ColumnSetMerge.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "compare/align/SequenceAlignment.h"
#include "compare/items/DocumentItems.h"
#include "compare/items/ItemMatching.h"
#include "compare/merge/AlignmentMerge.h"
#include "compare/merge/ThreeWayRule.h"
#include "core/Narrow.h"
#include "model/format/CellFormat.h"
#include "model/pool/FormatTranslation.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

using ColumnSets = std::array<core::ComPtr<ColumnSet>, 3>;

// The order base, second, third is part of the key. All three pointers are read through, so none
// may be null.
ColumnSetKey keyOf(const ColumnSets& sets) { return {sets[0]->getUuid(), sets[1]->getUuid(), sets[2]->getUuid()}; }

// The format is read with the given set and then made a record of the result, so that formats of
// different inputs can be compared and merged.
CellFormat columnFormat(MergeContext& context, Version version, ColumnSet& set, int32_t column)
{
    CellFormat format;
    context.input(version).getColumnFormat(column, &set, format);
    return context.resultRecord(version, format);
}

// Builds the result columns from left to right out of the two alignments against the base. The
// landings go into one column map per version, whichever set the columns belong to.
void mergeColumnSet(MergeContext& context, const ColumnSets& sets, ColumnSet& resultSet)
{
    const auto columns = [&](Version version) {
        return columnsOfColumnSet(context.inputPointer(version), *sets[static_cast<size_t>(version)]);
    };
    const std::vector<ColumnItem> base = columns(Version::Base);
    // The alignment asks about a pair more than once; each answer compares whole columns.
    std::map<std::tuple<const void*, int32_t, const void*, int32_t>, bool> known;
    const auto similar = [&known](const ColumnItem& a, const ColumnItem& b) {
        // The pair is entered as false and corrected only when the entry is new; a pair entered
        // earlier, similar or not, is answered without comparing again.
        const auto [place, made] = known.try_emplace({a.rows.get(), a.column, b.rows.get(), b.column}, false);
        if (made) place->second = similarColumns(a, b);
        return place->second;
    };
    // Most columns keep their places: those found similar to the base's at once, together.
    const auto aligned = [&](Version of, const std::vector<ColumnItem>& version) {
        // Pairs found here are entered as similar before the alignment asks. The others are not
        // entered as false, because a column that is not similar to the one at its own place must
        // still be compared when the alignment asks.
        const std::vector<bool> atOnce = columnsSimilarAtOnce(base, version, &context.pairedRows(of));
        for (size_t c = 0; c < atOnce.size(); ++c)
            if (atOnce[c])
                known.try_emplace({base[c].rows.get(), base[c].column, version[c].rows.get(), version[c].column}, true);
        return alignSequences(base, version, similar);
    };
    const auto withThird = aligned(Version::Third, columns(Version::Third));
    const auto withSecond = aligned(Version::Second, columns(Version::Second));
    // Called where both versions have a column of their own at one place. The second version's
    // column is left out, so it gets neither a result column nor a landing.
    const auto entries = mergeAlignments(withSecond, withThird, [](MergedList<ColumnItem>& list, const ColumnItem&, const ColumnItem& third) {
        list.fromThird(third);
    });
    const auto width = core::narrow<int32_t>(entries.size());
    for (int32_t column = 0; column < width; ++column) {
        const auto& entry = entries[static_cast<size_t>(column)];
        CellFormat merged;
        if (entry.source == MergeSource::Merged) {
            merged = mergeFormatRecords(columnFormat(context, Version::Base, *sets[0], entry.base.column),
                                        columnFormat(context, Version::Second, *sets[1], entry.second.column),
                                        columnFormat(context, Version::Third, *sets[2], entry.third.column));
            // Both versions' columns land on the one result column: if the third's column 4 and
            // the second's column 3 were matched to the same base column, both may be recorded at
            // 5.
            context.columns(Version::Third).record(entry.third.column, column);
            context.columns(Version::Second).record(entry.second.column, column);
        } else {
            // A column from one version alone has no counterparts to merge with, so its format is
            // taken as it is and only that version's map learns of it.
            const Version version = entry.source == MergeSource::ThirdVersion ? Version::Third : Version::Second;
            const ColumnItem& item = version == Version::Third ? entry.third : entry.second;
            merged = columnFormat(context, version, *sets[static_cast<size_t>(version)], item.column);
            context.columns(version).record(item.column, column);
        }
        context.result().setColumnFormat(column, &resultSet, merged);
    }
}

std::array<ColumnSet*, 3> setsOfRows(MergeContext& context, const std::array<int32_t, 3>& rows)
{
    return {context.columnSets(Version::Base).ofRow(rows[0]), context.columnSets(Version::Second).ofRow(rows[1]),
            context.columnSets(Version::Third).ofRow(rows[2])};
}

ColumnSets defaultSets(MergeContext& context)
{
    return {context.input(Version::Base).getDefaultColumnSet(), context.input(Version::Second).getDefaultColumnSet(),
            context.input(Version::Third).getDefaultColumnSet()};
}

}  // namespace

// Rows whose three sources are the default sets find the result's default set under this key, so
// no copy is made for them.
void recordDefaultColumnSet(MergeContext& context)
{
    context.recordColumnSet(keyOf(defaultSets(context)), context.result().getDefaultColumnSet());
}

void mergeDefaultColumnSet(MergeContext& context)
{
    if (context.defaultColumnSetMerged()) return;
    // Marked before the work starts, so a later call returns at once and the columns are not
    // merged and recorded a second time.
    context.markDefaultColumnSetMerged();
    const core::ComPtr<ColumnSet> resultSet = context.result().getDefaultColumnSet();
    mergeColumnSet(context, defaultSets(context), *resultSet);
}

void mergeRowColumnSet(MergeContext& context, const std::array<int32_t, 3>& rows, int32_t resultRow)
{
    const std::array<ColumnSet*, 3> rowSets = setsOfRows(context, rows);
    ITabraDocument& result = context.result();
    // Runs of rows use the same three sets: the set merged from them is looked up once a run.
    MergeContext::RecentColumnSets& recent = context.recentColumnSets();
    // Comparing pointers spares reading the uuids for each row. The check of the merged set covers
    // the time before a first lookup has been stored.
    const bool same =
        recent.merged && std::equal(rowSets.begin(), rowSets.end(), recent.sources.begin(),
                                    [](const ColumnSet* set, const auto& source) { return set == source.get(); });
    if (!same) {
        const ColumnSets sets{rowSets[0], rowSets[1], rowSets[2]};
        const ColumnSetKey key = keyOf(sets);
        core::ComPtr<ColumnSet> merged = context.findColumnSet(key);
        if (!merged) {
            // A new set starts as a copy of the merged default set.
            mergeDefaultColumnSet(context);
            merged = result.createColumnSetCopy(result.getDefaultColumnSet().get(), nullptr, kTranslateAllProperties, false);
            // The copy must not go by the default set's uuid, since sets are told apart by uuid.
            merged->newUuid();
            mergeColumnSet(context, sets, *merged);
            context.recordColumnSet(key, merged);
        }
        const bool isDefault = merged == result.getDefaultColumnSet();
        recent = {sets, std::move(merged), isDefault};
    }
    // A row that belongs to the default set gets no assignment of its own.
    if (!recent.isDefault) result.setColumnSetOfRow(resultRow, recent.merged);
}

}  // namespace tabra
