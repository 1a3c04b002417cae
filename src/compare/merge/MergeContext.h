#pragma once
// The state of one three-way merge: the result, the three inputs, every input's format pool
// translated into the result's, and where each row, column and cell of the second and the third
// version landed in the result. The later passes (merged and named areas, drawings, groups)
// relocate the versions' areas through these maps.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "compare/items/ColumnSetWalk.h"
#include "compare/items/PairedRows.h"
#include "compare/merge/CellLandings.h"
#include "compare/merge/IndexLandings.h"
#include "core/Com.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

class ColumnSet;

enum class Version { Base = 0, Second = 1, Third = 2 };

// Where an entry of a merged list comes from.
enum class MergeSource : uint32_t {
    Merged = 0,         // in the base and both versions (or alike in both versions): merged three-way
    ThirdVersion = 1,   // taken from the third version alone
    SecondVersion = 2,  // taken from the second version alone
};

// The result's column sets by the ids of the three sets they were merged from.
using ColumnSetKey = std::array<GUID, 3>;
struct ColumnSetKeyLess {
    bool operator()(const ColumnSetKey& a, const ColumnSetKey& b) const noexcept;
};

// An input's format indexes as the result's pool numbers them (0 beyond the input's pool).
class FormatMap {
public:
    explicit FormatMap(std::span<const int32_t> map) noexcept : map_(map) {}
    int32_t operator()(uint64_t index) const noexcept { return index < map_.size() ? map_[index] : 0; }

private:
    std::span<const int32_t> map_;
};

inline constexpr uint64_t kAllFormatProperties = (uint64_t{1} << 48) - 1;

class MergeContext {
public:
    MergeContext(core::ComPtr<ITabraDocument> result, core::ComPtr<ITabraDocument> base, core::ComPtr<ITabraDocument> second,
                 core::ComPtr<ITabraDocument> third);

    ITabraDocument& result() const noexcept { return *result_; }
    ITabraDocument& input(Version version) const noexcept { return *inputs_[index(version)]; }
    const core::ComPtr<ITabraDocument>& inputPointer(Version version) const noexcept { return inputs_[index(version)]; }

    // The result's format index for a format index of an input (0 beyond its pool).
    int32_t resultFormat(Version version, uint64_t index) const noexcept { return formatMap(version)(index); }
    // The same, held apart from the context: read once for many cells.
    FormatMap formatMap(Version version) const noexcept { return FormatMap(formatMaps_[this->index(version)]); }
    // A format record of an input with the result's pool indexes (of the properties in mask).
    CellFormat resultRecord(Version version, const CellFormat& record, uint64_t mask = kAllFormatProperties);
    // The result's format index for the three-way merge of three of the result's formats.
    int32_t mergedFormat(int32_t base, int32_t second, int32_t third)
    {
        // Most cells keep their format in both versions: the second version's stands.
        if (third == base) return second;
        if (second == base || second == third) return third;
        return mergedFormatOfThree(base, second, third);
    }

    // Where the second or the third version's rows, columns and cells went (the base has none).
    IndexLandings& rows(Version version) noexcept { return version == Version::Third ? thirdRows_ : secondRows_; }
    IndexLandings& columns(Version version) noexcept
    {
        return version == Version::Third ? thirdColumns_ : secondColumns_;
    }
    CellLandings& cells(Version version) noexcept { return version == Version::Third ? thirdCells_ : secondCells_; }
    // The second or the third version's rows that a merged row paired place by place with the
    // base's.
    PairedRows& pairedRows(Version version) noexcept
    {
        return version == Version::Third ? thirdPairedRows_ : secondPairedRows_;
    }
    // Whether the default column sets have been merged into the result's.
    bool defaultColumnSetMerged() const noexcept { return defaultColumnSetMerged_; }
    void markDefaultColumnSetMerged() noexcept { defaultColumnSetMerged_ = true; }
    // The column sets of an input's rows, for rows read in order.
    ColumnSetWalk& columnSets(Version version) noexcept { return columnSetWalks_[index(version)]; }

    // The result row after the last one written.
    int32_t nextRow() const noexcept { return nextRow_; }
    // Takes row nextRow() for the row written next and moves on. The row is made by its cells
    // (written first, while it would be the result's last row), by setRowFormat or by finishRow.
    int32_t appendRow() noexcept { return nextRow_++; }
    // Gives the result row the format index (after its cells).
    void setRowFormat(int32_t row, int64_t format);
    // Makes the row exist in the result when nothing written to it made it.
    void finishRow(int32_t row);

    void recordColumnSet(const ColumnSetKey& key, core::ComPtr<ColumnSet> set);
    core::ComPtr<ColumnSet> findColumnSet(const ColumnSetKey& key) const;
    // The result set merged from a set whose third-version id is the given one, else null.
    core::ComPtr<ColumnSet> findColumnSetOfThird(const GUID& thirdId) const;
    // The result's counterpart of a version's column set: the result set with the same id, else a
    // copy made in the result (remembered by the version set's id).
    core::ComPtr<ColumnSet> resultColumnSetFor(Version version, ColumnSet* set);
    // The result's set that stands for a version's set, without making one: the default for the
    // default, the set of the same id, or (third version) the set merged from it; else null.
    core::ComPtr<ColumnSet> counterpartColumnSet(Version version, ColumnSet* set) const;

    // The sets of the base's, the second's and the third's row that a merged row was last made
    // from, and the result set merged from them.
    struct RecentColumnSets {
        std::array<core::ComPtr<ColumnSet>, 3> sources;
        core::ComPtr<ColumnSet> merged;
        bool isDefault = false;
    };
    RecentColumnSets& recentColumnSets() noexcept { return recentColumnSets_; }

private:
    static size_t index(Version version) noexcept { return static_cast<size_t>(version); }
    // mergedFormat of three different formats: merged property by property, once for each three.
    int32_t mergedFormatOfThree(int32_t base, int32_t second, int32_t third);

    core::ComPtr<ITabraDocument> result_;
    std::array<core::ComPtr<ITabraDocument>, 3> inputs_;
    std::array<ColumnSetWalk, 3> columnSetWalks_;
    std::array<std::vector<int32_t>, 3> formatMaps_;
    std::map<std::array<int32_t, 3>, int32_t> mergedFormats_;
    IndexLandings thirdRows_;
    IndexLandings secondRows_;
    IndexLandings thirdColumns_;
    IndexLandings secondColumns_;
    CellLandings thirdCells_;
    CellLandings secondCells_;
    PairedRows thirdPairedRows_;
    PairedRows secondPairedRows_;
    std::map<ColumnSetKey, core::ComPtr<ColumnSet>, ColumnSetKeyLess> columnSets_;
    RecentColumnSets recentColumnSets_;
    int32_t nextRow_ = 0;
    bool defaultColumnSetMerged_ = false;
};

}  // namespace tabra
