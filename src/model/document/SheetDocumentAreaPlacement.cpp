// Template output placed in the document: each area goes below everything put out so far, or, when
// joined, to the right of the line of rectangles that is open. The document keeps the top row of
// that line and the column where the next joined rectangle goes; the copy itself is
// putAreaFromDocument's, and grouped output is offered to the automatic grouping.
#include <algorithm>

#include "model/common/Saturate.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/OpenGroup.h"

namespace tabra {

namespace {

constexpr int32_t kNotSet = -1;
// Named areas of the source are added under their names (filled output) or taken over.
constexpr int32_t kNamedAreasOfFilledOutput = 0;
constexpr int32_t kNamedAreasOfPlainOutput = 3;
// From this compatibility version on a joined rectangle keeps the row heights of its line.
constexpr int32_t kLastVersionJoiningHeights = 80214;

// Sets an owner and no coordinates; putArea uses this as the destination while the document has no
// used rows.
AreaRef wholeTableOwnedBy(const core::ComPtr<ColumnSet>& set)
{
    AreaRef area;
    area.setOwner(core::query<IUnknown>(set));
    return area;
}

}  // namespace

// Builds explicit inclusive bounds for a source given as a whole table. Joined output becomes a
// rectangle over the table size, so a 5 by 10 table gives columns 0 to 4 and rows 0 to 9;
// otherwise it becomes the used rows. An empty source still yields index 0, never -1.
AreaRef SheetDocument::wholeOutputArea(ITabraDocument& source, bool join)
{
    if (join) {
        const auto [width, height] = source.getTableSize();
        // The width is unsigned, so it is capped before the cast; a larger value could otherwise
        // turn negative.
        const int32_t right = std::max<int32_t>(saturatingAdd(static_cast<int32_t>(std::min<uint32_t>(width, INT32_MAX)), -1), 0);
        const int32_t bottom = std::max<int32_t>(saturatingAdd(height, -1), 0);
        return AreaRef::makeRect(0, 0, bottom, right, core::query<IUnknown>(source.getColumnSetOfRow(0)));
    }
    const int32_t last = std::max<int32_t>(saturatingAdd(source.getUsedRowCount(), -1), 0);
    return AreaRef(0, last, core::query<IUnknown>(source.getDefaultColumnSet()));
}

AreaRef& SheetDocument::putArea(AreaRef& result, ITabraDocument* source, const AreaRef& sourceArea, bool join, bool grouped,
                           OpenGroup& group, IUnknown* parameters, bool fillParameters)
{
    ITabraDocument& from = requireSourceDocument(source, u"SheetDocument::putArea");
    result.setEmptyRectangle();
    // Read before the copy adds rows: this count is also the index of the first free row.
    const int32_t used = getUsedRowCount();
    int32_t begin = 0;
    // For grouping, begin is a column when joining and a row otherwise. It must be taken before
    // the switch moves nextInsertionColumn; an unset column (-1) becomes 0.
    if (grouped) begin = join ? std::max(settings_.nextInsertionColumn, 0) : used;

    const AreaRef area = sourceArea.kind() == AreaKind::Table ? wholeOutputArea(from, join) : sourceArea;
    const core::Rect bounds = area.normalizedRect();
    const core::ComPtr<ColumnSet> defaultSet = getDefaultColumnSet();
    const AreaOwner defaultOwner = core::query<IUnknown>(defaultSet);
    // This document's set of the source area's identifier, else the default one.
    const ColumnSet* sourceSet = ColumnSet::from(area.getOwner().get()).get();
    const core::ComPtr<ColumnSet> namedSet = sourceSet ? findColumnSetById(sourceSet->getUuid()) : nullptr;
    const core::ComPtr<ColumnSet> set = namedSet ? namedSet : defaultSet;

    PutAreaOptions options;
    options.reserved = false;
    AreaRef destination;
    core::Point point;
    bool withPoint = false;
    switch (area.kind()) {
    case AreaKind::Table:
    case AreaKind::Rows: {
        // Bounds are inclusive, so n is one less than the number of rows: source rows 2 to 4 with
        // 10 rows used give n = 2 and result rows 10 to 12.
        const int32_t n = bounds.bottom - bounds.top;
        result = AreaRef(used, saturatingAdd(used, n), defaultOwner);
        destination = used == 0 ? wholeTableOwnedBy(defaultSet) : AreaRef(used, used, defaultOwner);
        // Closes the open line, so the next joined rectangle starts a new one below.
        settings_.nextInsertionRow = kNotSet;
        break;
    }
    case AreaKind::Columns: {
        const int32_t n = bounds.right - bounds.left;
        if (used == 0) {
            result = AreaRef::makeColumns(0, n, defaultOwner);
            destination = wholeTableOwnedBy(defaultSet);
        } else {
            // New columns go after the last existing one: with 4 columns present, source columns 1
            // to 2 land in 4 to 5.
            const int32_t first = namedSet ? static_cast<int32_t>(getColumnCount(namedSet))
                                           : static_cast<int32_t>(std::min<uint32_t>(getTableSize().first, INT32_MAX));
            const AreaOwner owner = core::query<IUnknown>(set);
            result = AreaRef::makeColumns(first, saturatingAdd(first, n), owner);
            destination = AreaRef::makeColumns(first, first, owner);
            // Columns grow sideways, so the row number that begin may hold is replaced by a
            // column.
            if (grouped) begin = settings_.nextInsertionColumn != kNotSet ? settings_.nextInsertionColumn : first;
        }
        settings_.nextInsertionRow = kNotSet;
        break;
    }
    case AreaKind::Rectangle: {
        // Here width is a count but height is a difference, which is why only width is reduced by
        // 1 when the right edge is computed.
        const int32_t width = saturatingAdd(bounds.right - bounds.left, 1);
        const int32_t height = bounds.bottom - bounds.top;
        // Joining needs an open line; without one, a joined rectangle is placed like an unjoined
        // one.
        if (join && settings_.nextInsertionRow != kNotSet) {
            const int32_t left = settings_.nextInsertionColumn;
            const AreaOwner owner = core::query<IUnknown>(set);
            // With the line at row 10, next column 3, width 3 and height 1, the result is rows 10
            // to 11, columns 3 to 5, and the next column becomes 6. The top row stays, so later
            // joined rectangles align with it.
            result =
                AreaRef::makeRect(settings_.nextInsertionRow, left, saturatingAdd(settings_.nextInsertionRow, height),
                                  saturatingAdd(left, width - 1), owner);
            destination = AreaRef::makeColumns(left, left, owner);
            if (namedSet && static_cast<int32_t>(getColumnCount(namedSet)) >= left) {
                options.mask &= ~propertyBit(kPropHidden);
                if (getCompatibilityVersion() > kLastVersionJoiningHeights) options.mask &= ~propertyBit(kPropHeight);
            }
            point = {left, settings_.nextInsertionRow};
            withPoint = true;
            settings_.nextInsertionColumn = saturatingAdd(left, width);
        } else {
            result = AreaRef::makeRect(used, 0, saturatingAdd(used, height), width - 1, defaultOwner);
            destination = used == 0 ? wholeTableOwnedBy(defaultSet) : AreaRef(used, 0, defaultOwner);
            // An unjoined rectangle opens a line too, so a joined one that follows goes to its
            // right.
            settings_.nextInsertionRow = used;
            settings_.nextInsertionColumn = width;
            point = {0, used};
            withPoint = true;
        }
        break;
    }
    }

    putAreaFromDocument(&from, destination, withPoint ? &point : nullptr, options, true,
                        fillParameters ? kNamedAreasOfFilledOutput : kNamedAreasOfPlainOutput, fillParameters, parameters);
    // The owner was chosen before the copy; the column set the top row really has can only be
    // asked for afterwards.
    if (area.kind() == AreaKind::Rectangle) result.rebindOwner(core::query<IUnknown>(getColumnSetOfRow(result.top())));
    if (grouped) offerToAutoGrouping(join, group, begin);
    return result;
}

}  // namespace tabra
