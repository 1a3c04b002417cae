#pragma once
// The column sets of a document's sheet: the default set (the one without an identifier of its
// own), the set of each row that has one of its own, the set in which the repeated columns count,
// the summary of the sets in use with the table width it caches, and the sets read with a part.
// The document owns one; change marking and the layout's change count are the document's.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Com.h"
#include "core/Guid.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/PartColumnSets.h"

namespace tabra {

class SheetColumnSets {
public:
    // The row number that finding the row of a set answers when no row uses it.
    static constexpr uint32_t kNoRow = 0xFFFFFFFF;

    // A new default set and no row of its own.
    SheetColumnSets();

    const core::ComPtr<ColumnSet>& defaultSet() const noexcept { return default_; }
    // Another object becomes the default set (a document reading for another shares its set).
    void replaceDefaultSet(core::ComPtr<ColumnSet> set);
    ColumnSet& orDefault(ColumnSet* set) const noexcept { return set ? *set : *default_; }
    // A set's column count, 0 for a negative one.
    static uint32_t columnCountOf(const ColumnSet& set) noexcept;

    // The rows that have a set of their own.
    RowColumnSetMap& rowMap() noexcept { return rows_; }
    const RowColumnSetMap& rowMap() const noexcept { return rows_; }
    // The row's set (the default set when it has none of its own), as held: no reference is added.
    const core::ComPtr<ColumnSet>& ofRow(int32_t row) const;
    // The row uses the set from now on (null stands for the default set).
    void assign(int32_t row, core::ComPtr<ColumnSet> set);
    void replaceRowMap(const RowColumnSetMap& sets);
    // Every row uses the default set again; the sets the rows used keep the detached mark.
    void releaseRowSets();
    // The rows first to last use the default set again.
    void releaseRowSets(int32_t first, int32_t last);

    // The first row of from..to whose set is not set; to + 1 when every one of them uses it.
    int64_t firstRowNotUsing(const ColumnSet& set, int64_t from, int64_t to) const;
    // The first row from `from` on whose set is not set; INT64_MAX for none.
    int64_t firstRowNotOf(const ColumnSet& set, int64_t from) const;

    // The sets in use, built when not valid; the sets it lists are held while they are listed.
    const ColumnSetSummary& summary();
    void invalidateSummary() noexcept { summaryValid_ = false; }
    // A set now has count columns: a valid summary's table width keeps up.
    void noteColumnCount(uint32_t count) noexcept;
    // The set's column count grows to count (a count beyond 31 bits stops at the largest one),
    // the summary's table width with it.
    void raiseColumnCount(ColumnSet& set, int64_t count);
    // The set's column count becomes count, the summary kept true whichever way it goes; true
    // when the set's count changed.
    bool resize(ColumnSet& set, int32_t count);
    // The largest column count of the default set and the sets of the rows.
    int32_t widestColumnCount() const;
    // The set in use whose columns are widest together as totalWidthOf sums them (the default set
    // when none is wider than nothing).
    core::ComPtr<ColumnSet> widest(const std::function<int64_t(ColumnSet& set)>& totalWidthOf);

    // The set with that identifier: among the sets of a part once one is read, otherwise among the
    // sets in use; null when none has it.
    core::ComPtr<ColumnSet> findById(const GUID& id);
    // The set here with the identifier of set (one of another document, or a copy): the default
    // set for none, and for an identifier that no set here has.
    core::ComPtr<ColumnSet> namedLike(const ColumnSet* set);
    // The first row that uses the set; kNoRow for none and for the default set.
    uint32_t findRowOf(ColumnSet* set) const;
    // The first row that uses the set; for the default set, the first row from 0 on without a
    // set of its own; 0 when no row uses the set.
    uint32_t firstRowOf(ColumnSet* set) const;

    core::ComPtr<ColumnSet> repeatColumnsSet() const { return repeatColumns_ ? repeatColumns_ : default_; }
    void setRepeatColumnsSet(core::ComPtr<ColumnSet> set) { repeatColumns_ = std::move(set); }

    // The sets read with a part.
    PartColumnSets& part() noexcept { return part_; }
    // The sets a part written of the sheet holds: a read part's own sets, otherwise the distinct
    // sets of the rows in the order of their first rows.
    PartColumnSets::Sets setsForPart() const;
    // The read part's set at the position; the default set for a position outside its sets.
    core::ComPtr<ColumnSet> partSetOrDefault(int32_t position) const;

private:
    // Marks the sets the rows used detached.
    void detachRowSets();

    core::ComPtr<ColumnSet> default_;
    RowColumnSetMap rows_;
    bool summaryValid_ = false;
    ColumnSetSummary summary_;
    // The summary's sets, held while they are listed there.
    std::vector<core::ComPtr<ColumnSet>> summaryReferences_;
    core::ComPtr<ColumnSet> repeatColumns_;
    PartColumnSets part_;
};

}  // namespace tabra
