#include "compare/merge/RowMerge.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "compare/align/SequenceAlignment.h"
#include "compare/items/ItemMatching.h"
#include "compare/items/RowAlignment.h"
#include "compare/items/RowTexts.h"
#include "compare/merge/AlignmentMerge.h"
#include "compare/merge/ColumnSetMerge.h"
#include "compare/merge/ThreeWayRule.h"
#include "core/Narrow.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// A cell that holds nothing (no property, format index 0) is left out of a merged row.
bool holdsNothing(const ContentRecord& content, int32_t format)
{
    return content.getPropertyBits() == 0 && format == 0;
}

// Appends a cell of the result row: the content with the result's format index, built in place.
inline void appendCell(std::vector<CellRecord>& records, int32_t column, const ContentRecord& content, int32_t format)
{
    CellRecord& cell = records.emplace_back(column, content);
    cell.properties.setFormatIndex(static_cast<uint64_t>(format));
}

// What a place without a cell holds.
const ContentRecord kNoCell;

// The base's, the second's and the third version's format maps, read once for a row's cells.
using RowFormatMaps = std::array<FormatMap, 3>;

RowFormatMaps rowFormatMaps(const MergeContext& context)
{
    return {context.formatMap(Version::Base), context.formatMap(Version::Second), context.formatMap(Version::Third)};
}

// Appends the merge of three cells' contents (null: no cell) unless it holds nothing; with
// textsEqual the three texts are known equal.
inline void appendMergedCell(MergeContext& context, const RowFormatMaps& maps, std::vector<CellRecord>& records,
                             int32_t column, const ContentRecord* base, const ContentRecord* second,
                             const ContentRecord* third, bool textsEqual = false)
{
    const ContentRecord& baseContent = base ? *base : kNoCell;
    const ContentRecord& secondContent = second ? *second : kNoCell;
    const ContentRecord& thirdContent = third ? *third : kNoCell;
    const int32_t format =
        context.mergedFormat(maps[0](baseContent.getFormatIndex()), maps[1](secondContent.getFormatIndex()),
                             maps[2](thirdContent.getFormatIndex()));
    // Most cells are one version's contents whole: copied once, straight into the row.
    if (const ContentRecord* whole = wholeContentRecord(baseContent, secondContent, thirdContent, textsEqual)) {
        if (!holdsNothing(*whole, format)) appendCell(records, column, *whole, format);
        return;
    }
    const ContentRecord merged = mergeContentRecords(baseContent, secondContent, thirdContent, textsEqual);
    if (!holdsNothing(merged, format)) appendCell(records, column, merged, format);
}

// Where one version's cells of a merged row went: whole when each kept its column.
class RowLandings {
public:
    RowLandings(MergeContext& context, Version version, int32_t row, int32_t resultRow)
        : context_(context), version_(version), row_(row), resultRow_(resultRow)
    {
    }
    void add(int32_t column, int32_t resultColumn)
    {
        if (column != resultColumn || column != count_) whole_ = false;
        ++count_;
        pairs_.push_back({column, resultColumn});
    }
    void commit()
    {
        CellLandings& cells = context_.cells(version_);
        if (whole_) {
            cells.recordRow(row_, resultRow_, count_);
            return;
        }
        for (const auto& [column, resultColumn] : pairs_) cells.record({row_, column}, {resultRow_, resultColumn});
    }

private:
    MergeContext& context_;
    Version version_;
    int32_t row_;
    int32_t resultRow_;
    int32_t count_ = 0;
    bool whole_ = true;
    std::vector<std::pair<int32_t, int32_t>> pairs_;
};

// The cell records of three rows, walked side by side in column order.
class ThreeRowWalk {
public:
    explicit ThreeRowWalk(const std::array<std::span<const CellRecord>, 3>& rows) noexcept
    {
        for (size_t v = 0; v < 3; ++v) {
            at_[v] = rows[v].data();
            end_[v] = rows[v].data() + rows[v].size();
            // Records of negative columns are no place of the row.
            while (at_[v] != end_[v] && at_[v]->column < 0) ++at_[v];
        }
    }
    // The next column below limit where a row has a cell, else limit.
    int32_t nextColumn(int32_t limit) const noexcept
    {
        for (size_t v = 0; v < 3; ++v)
            if (at_[v] != end_[v] && at_[v]->column < limit) limit = at_[v]->column;
        return limit;
    }
    // The row's content at the column (null: no cell), moving past it.
    const ContentRecord* take(size_t v, int32_t column) noexcept
    {
        return at_[v] != end_[v] && at_[v]->column == column ? &(at_[v]++)->properties : nullptr;
    }

private:
    std::array<const CellRecord*, 3> at_{};
    std::array<const CellRecord*, 3> end_{};
};

// Whether the records of three rows lie at the same columns.
bool sameColumns(const std::array<std::span<const CellRecord>, 3>& rows) noexcept
{
    const auto& [base, second, third] = rows;
    if (base.size() != second.size() || base.size() != third.size()) return false;
    for (size_t k = 0; k < base.size(); ++k)
        if (base[k].column != second[k].column || base[k].column != third[k].column) return false;
    return true;
}

// The rows of the base, the second and the third version that one merged row stands for.
using RowTriple = std::array<int32_t, 3>;

// The rows of the three bands, read for their alignments; kept for the merge of the rows' cells.
struct BandTexts {
    const RowTexts& base;
    const RowTexts& second;
    const RowTexts& third;
};

// The indexes, in the bands, of the rows that one merged row stands for.
using IndexTriple = std::array<uint32_t, 3>;

// Most merged rows pair their cells column by column with the base's in both versions: merged
// place by place, as the alignments of their cells would pair them. False, and nothing written,
// for any other rows.
bool mergeRowCellsByColumn(MergeContext& context, const BandTexts& texts, const IndexTriple& at, const RowTriple& rows,
                           int32_t resultRow)
{
    // Rows that pair place by place are remembered for the merge of their column sets.
    const bool withSecond = texts.base.pairsByColumn(at[0], texts.second, at[1]);
    if (withSecond) context.pairedRows(Version::Second).add(rows[0], rows[1]);
    const bool withThird = texts.base.pairsByColumn(at[0], texts.third, at[2]);
    if (withThird) context.pairedRows(Version::Third).add(rows[0], rows[2]);
    if (!withSecond || !withThird) return false;
    const int32_t columns = texts.base.placesOf(at[0]);
    // The places pair by equalCells: by equal texts where no named area starts in the rows.
    const bool textsEqual =
        !texts.base.startsNamedAreas(at[0]) && !texts.second.startsNamedAreas(at[1]) && !texts.third.startsNamedAreas(at[2]);
    const std::array<std::span<const CellRecord>, 3> rowRecords{
        texts.base.recordsOf(at[0]), texts.second.recordsOf(at[1]), texts.third.recordsOf(at[2])};
    std::vector<CellRecord> records;
    records.reserve(static_cast<size_t>(columns));
    const RowFormatMaps maps = rowFormatMaps(context);
    // Places without a cell in any version merge to nothing, unless the formats of such places
    // merge to a format of their own: then each holds an empty cell of it.
    std::optional<bool> emptyPlacesHoldNothing;
    const auto mergeEmptyPlaces = [&](int32_t place, int32_t end) {
        if (place >= end) return;
        if (!emptyPlacesHoldNothing)
            emptyPlacesHoldNothing = context.mergedFormat(maps[0](0), maps[1](0), maps[2](0)) == 0;
        if (!*emptyPlacesHoldNothing)
            for (; place < end; ++place) appendMergedCell(context, maps, records, place, nullptr, nullptr, nullptr);
    };
    int32_t place = 0;
    if (sameColumns(rowRecords)) {
        // Most rows have their cells at the same columns in the three versions: merged record by
        // record.
        const auto& [base, second, third] = rowRecords;
        for (size_t k = 0; k < base.size() && base[k].column < columns; ++k) {
            const int32_t column = base[k].column;
            if (column < 0) continue;
            mergeEmptyPlaces(place, column);
            appendMergedCell(context, maps, records, column, &base[k].properties, &second[k].properties,
                             &third[k].properties, textsEqual);
            place = column + 1;
        }
    } else {
        for (ThreeRowWalk walk(rowRecords);;) {
            const int32_t column = walk.nextColumn(columns);
            mergeEmptyPlaces(place, column);
            if (column == columns) break;
            const ContentRecord* base = walk.take(0, column);
            const ContentRecord* second = walk.take(1, column);
            const ContentRecord* third = walk.take(2, column);
            appendMergedCell(context, maps, records, column, base, second, third, textsEqual);
            place = column + 1;
        }
    }
    mergeEmptyPlaces(place, columns);
    context.cells(Version::Second).recordRow(rows[1], resultRow, columns);
    context.cells(Version::Third).recordRow(rows[2], resultRow, columns);
    if (!records.empty()) context.result().adoptRowCells(resultRow, std::move(records));
    return true;
}

void mergeRowCells(MergeContext& context, const BandTexts& texts, const IndexTriple& at, const RowTriple& rows, int32_t resultRow)
{
    if (mergeRowCellsByColumn(context, texts, at, rows, resultRow)) return;
    const auto cellsOf = [&](Version version) { return cellsOfRow(context.inputPointer(version), rows[static_cast<size_t>(version)]); };
    const std::vector<CellItem> base = cellsOf(Version::Base);
    const auto withSecond = alignSequences(base, cellsOf(Version::Second), equalCells);
    const auto withThird = alignSequences(base, cellsOf(Version::Third), equalCells);
    const auto entries = mergeAlignments(withSecond, withThird, [](MergedList<CellItem>& list, const CellItem& second, const CellItem& third) {
        list.fromSecond(second);
        if (!equalCells(second, third)) list.fromThird(third);
    });
    RowLandings second(context, Version::Second, rows[1], resultRow);
    RowLandings third(context, Version::Third, rows[2], resultRow);
    std::vector<CellRecord> records;
    records.reserve(entries.size());
    const RowFormatMaps maps = rowFormatMaps(context);
    const auto columns = core::narrow<int32_t>(entries.size());
    for (int32_t column = 0; column < columns; ++column) {
        const auto& entry = entries[static_cast<size_t>(column)];
        if (entry.source == MergeSource::Merged) {
            appendMergedCell(context, maps, records, column, entry.base.content, entry.second.content,
                             entry.third.content);
            second.add(entry.second.column, column);
            third.add(entry.third.column, column);
            continue;
        }
        const bool fromThird = entry.source == MergeSource::ThirdVersion;
        const CellItem& cell = fromThird ? entry.third : entry.second;
        if (cell.content) {
            const int32_t format =
                context.resultFormat(fromThird ? Version::Third : Version::Second, cell.content->getFormatIndex());
            if (!holdsNothing(*cell.content, format)) appendCell(records, column, *cell.content, format);
        }
        (fromThird ? third : second).add(cell.column, column);
    }
    second.commit();
    third.commit();
    if (!records.empty()) context.result().adoptRowCells(resultRow, std::move(records));
}

// The merged row format index (found before the cells' formats, which come after it in the
// result's pool).
int32_t mergedRowFormat(MergeContext& context, const BandTexts& texts, const IndexTriple& at)
{
    const std::array<const RowTexts*, 3> bands{&texts.base, &texts.second, &texts.third};
    const auto translated = [&](Version version) {
        const auto index = static_cast<size_t>(version);
        return context.resultFormat(version, static_cast<uint64_t>(bands[index]->rowFormatOf(at[index])));
    };
    return context.mergedFormat(translated(Version::Base), translated(Version::Second), translated(Version::Third));
}

void mergeRow(MergeContext& context, const BandTexts& texts, const IndexTriple& at)
{
    const RowTriple rows{texts.base.row(at[0]), texts.second.row(at[1]), texts.third.row(at[2])};
    const int32_t resultRow = context.appendRow();
    mergeRowColumnSet(context, rows, resultRow);
    const int32_t format = mergedRowFormat(context, texts, at);
    mergeRowCells(context, texts, at, rows, resultRow);
    if (format != 0) context.setRowFormat(resultRow, format);
    context.finishRow(resultRow);
    context.rows(Version::Third).record(rows[2], resultRow);
    context.rows(Version::Second).record(rows[1], resultRow);
}

}  // namespace

void copyRow(MergeContext& context, Version version, int32_t row)
{
    ITabraDocument& from = context.input(version);
    ITabraDocument& result = context.result();
    const int32_t resultRow = context.appendRow();
    const core::ComPtr<ColumnSet> set = from.getColumnSetOfRow(row);
    if (set != from.getDefaultColumnSet()) result.setColumnSetOfRow(resultRow, context.resultColumnSetFor(version, set.get()));
    int64_t* format = nullptr;
    const int64_t rowFormat = from.findRow(row, format) && format ? *format : 0;
    CellVector* cells = nullptr;
    int32_t width = columnCountOfSet(*set);
    if (from.getRowCells(row, cells)) {
        std::vector<CellRecord> records;
        records.reserve(cells->records().size());
        for (const CellRecord& cell : cells->records()) {
            appendCell(records, cell.column, cell.properties,
                       context.resultFormat(version, cell.properties.getFormatIndex()));
            width = std::max(width, cell.column + 1);
        }
        if (!records.empty()) result.adoptRowCells(resultRow, std::move(records));
    }
    if (rowFormat != 0) context.setRowFormat(resultRow, context.resultFormat(version, static_cast<uint64_t>(rowFormat)));
    context.finishRow(resultRow);
    context.rows(version).record(row, resultRow);
    context.cells(version).recordRow(row, resultRow, width);
}

RowBand mergeBands(MergeContext& context, const std::array<RowBand, 3>& bands)
{
    // The base's rows serve both alignments; the rows found equal in either are remembered by
    // that version's rows for the merge of their cells.
    const RowTexts base(context.input(Version::Base), bands[0]);
    const RowTexts second(context.input(Version::Second), bands[1]);
    const RowTexts third(context.input(Version::Third), bands[2]);
    const BandTexts texts{base, second, third};
    // Every row of the versions lands in the result, most of them whole.
    for (const auto& [version, rows] : {std::pair{Version::Second, &second}, std::pair{Version::Third, &third}}) {
        const int32_t last = rows->size() == 0 ? -1 : rows->row(rows->size() - 1);
        if (last < 0) continue;
        context.rows(version).reserve(static_cast<size_t>(last) + 1);
        context.cells(version).reserveRows(static_cast<size_t>(last) + 1);
    }
    const auto entries = mergeAlignments(alignRows(base, second), alignRows(base, third),
                                         [&](MergedList<uint32_t>& list, uint32_t inSecond, uint32_t inThird) {
                                             list.fromSecond(inSecond);
                                             if (!equalRows({context.inputPointer(Version::Second), second.row(inSecond)},
                                                            {context.inputPointer(Version::Third), third.row(inThird)}))
                                                 list.fromThird(inThird);
                                         });
    const int32_t first = context.nextRow();
    // The rows a few entries ahead are brought near while these are merged.
    constexpr size_t kPrefetchAhead = 8;
    for (size_t at = 0; at < entries.size(); ++at) {
        if (at + kPrefetchAhead < entries.size()) {
            const auto& ahead = entries[at + kPrefetchAhead];
            if (ahead.source == MergeSource::Merged) base.prefetch(ahead.base);
            if (ahead.source != MergeSource::ThirdVersion) second.prefetch(ahead.second);
            if (ahead.source != MergeSource::SecondVersion) third.prefetch(ahead.third);
        }
        const auto& entry = entries[at];
        switch (entry.source) {
        case MergeSource::Merged: mergeRow(context, texts, {entry.base, entry.second, entry.third}); break;
        case MergeSource::ThirdVersion: copyRow(context, Version::Third, third.row(entry.third)); break;
        case MergeSource::SecondVersion: copyRow(context, Version::Second, second.row(entry.second)); break;
        }
    }
    return {first, context.nextRow() - 1};
}

}  // namespace tabra
