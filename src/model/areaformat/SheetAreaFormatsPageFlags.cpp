// The page flags of rows and columns that pagination reads: page top (a page starts before the
// line), stay with next, page bottom (a page ends after it). A row keeps them in the width of its
// row format, a column in the height of its column format: the size that means nothing there.
#include <optional>

#include "model/areaformat/SheetAreaFormats.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/LineRuns.h"
#include "model/sheet/PageFlags.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

// The answers of the getters.
constexpr uint32_t kNoneHasFlag = 0;
constexpr uint32_t kAllHaveFlag = 1;
constexpr uint32_t kMixedFlag = 2;

// Whether the lines met so far agree: a line with a value sets the state or contradicts it; a
// line without one contradicts only a state of "all have it".
class FlagAgreement {
public:
    // False once the answer is mixed.
    bool add(std::optional<bool> value)
    {
        if (!value) {
            if (state_ == kAllHaveFlag) state_ = kMixedFlag;
        } else if (!state_) {
            state_ = *value ? kAllHaveFlag : kNoneHasFlag;
        } else if (*state_ != (*value ? kAllHaveFlag : kNoneHasFlag)) {
            state_ = kMixedFlag;
        }
        return state_ != kMixedFlag;
    }
    uint32_t answer() const noexcept { return state_.value_or(kNoneHasFlag); }

private:
    std::optional<uint32_t> state_;
};

}  // namespace

uint32_t SheetAreaFormats::pageFlag(const AreaRef& area, uint32_t flag)
{
    const auto valueOf = [&](uint64_t index, int property) -> std::optional<bool> {
        uint32_t flags = 0;
        if (!format(index).getProperty(property, flags)) return std::nullopt;
        return (flags & flag) != 0;
    };
    FlagAgreement agreement;
    if (area.kind() == AreaKind::Rows) {
        walkRowRuns(document().getRowMap(), area.minIndex(), area.maxIndex(), RowFilter(),
                    [&](int64_t, int64_t, const int64_t* index) {
                        return agreement.add(index ? valueOf(static_cast<uint64_t>(*index), kPropWidth) : std::nullopt);
                    });
    } else if (area.kind() == AreaKind::Columns) {
        const ColumnSet& set = sets_.orDefault(ColumnSet::from(area.getOwner().get()).get());
        walkColumnRuns(set, area.minIndex(), area.maxIndex(), [&](int64_t, int64_t, const uint64_t* index) {
            return agreement.add(index ? valueOf(*index, kPropHeight) : std::nullopt);
        });
    } else {
        return kMixedFlag;
    }
    return agreement.answer();
}

void SheetAreaFormats::setPageFlag(const AreaRef& area, uint32_t flag, bool set)
{
    const auto change = [&](CellFormat& changed, int property) {
        uint32_t flags = 0;
        changed.getProperty(property, flags);
        changed.setProperty(property, set ? flags | flag : flags & ~flag);
    };
    const AreaKind kind = area.kind();
    const int32_t first = area.minIndex();
    const int32_t last = area.maxIndex();
    // A page bottom after the last line changes no page.
    bool afterLastLine = false;
    if (kind == AreaKind::Columns) {
        checkLinesToCreate(first, last, kMaxCellColumn, u"column", u"columns");
        ColumnSet& columns = sets_.orDefault(ColumnSet::from(area.getOwner().get()).get());
        afterLastLine = first == last && int64_t{last} == int64_t{columns.getColumnCount()} - 1;
        host_.markAreaFormatsChanged();
        for (int64_t column = first; column <= last; ++column) {
            int64_t* index = addColumnEntry(&columns, static_cast<int32_t>(column));
            CellFormat changed = format(static_cast<uint64_t>(*index));
            change(changed, kPropHeight);
            *index = document().addFormat(changed);
        }
    } else if (kind == AreaKind::Rows) {
        checkLinesToCreate(first, last, kMaxCellRow, u"row", u"rows");
        afterLastLine = first == last && last == document().getUsedRowCount() - 1;
        host_.markAreaFormatsChanged();
        for (int32_t row = first; row <= last; ++row) {
            int64_t* index = document().getOrAddRow(row);
            CellFormat changed = format(static_cast<uint64_t>(*index));
            change(changed, kPropWidth);
            *index = document().addFormat(changed);
        }
    } else {
        host_.markAreaFormatsChanged();
    }
    if (!(flag == kPageBottom && afterLastLine)) host_.invalidateViews();
}

}  // namespace tabra
