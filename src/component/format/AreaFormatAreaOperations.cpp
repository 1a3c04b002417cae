// The operations of IAreaFormat that only areas have.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/format/AlignmentCodes.h"
#include "component/format/AreaFormat.h"
#include "core/Geometry.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "core/Value.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/pool/PictureHolder.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

using Content = ContentRecord;

// The model keeps row heights in quarter points and column widths in eighths.
constexpr double kRowHeightUnitsPerPoint = 4;
// Being a double, this makes the division in getColumnWidth a floating-point one, so 85 units read
// as 10.625 points and not as 10.
constexpr double kColumnWidthUnitsPerPoint = 8;
// What an absent property reads as, where that is not 0.
constexpr uint32_t kAbsentPictureSizeMode = 2;
constexpr uint32_t kAbsentTextPosition = 5;
// The change kinds of grouping and ungrouping.
constexpr int32_t kChangeGrouped = kChangeGroupingFirst;
// Relies on the ungrouping kind being numbered directly after the grouping kind; renumbering the
// change kinds has to keep the two adjacent.
constexpr int32_t kChangeUngrouped = kChangeGroupingFirst + 1;

// A size in the model's units, truncated; a size that no unsigned number holds (negative, too
// large, not a number) becomes the largest one, which the model's own size check refuses.
uint32_t modelSize(double size, double unitsPerPoint) noexcept
{
    const double units = size * unitsPerPoint;
    // The test is written as a negated range check because every comparison with NaN is false, so
    // NaN takes this branch too. Casting a double that is out of range to an unsigned type would
    // be undefined behaviour, so the check has to come before the cast.
    if (!(units >= 0 && units < static_cast<double>(std::numeric_limits<uint32_t>::max())))
        return std::numeric_limits<uint32_t>::max();
    // The fraction is cut, not rounded: a row height of 12.3 points is 49.2 units, is stored as 49
    // and reads back as 12.25.
    return static_cast<uint32_t>(units);
}

}  // namespace

// The false passed in is what the flag reads as when the property is absent.
bool AreaFormat::getBySelectedColumns(bool& out) { return commonFlag(kPropBySelectedColumns, false, out); }
void AreaFormat::setBySelectedColumns(bool bySelected)
{
    setFormatProperty(kPropBySelectedColumns, bySelected, ViewsFrom::FirstRow);
}
void AreaFormat::resetBySelectedColumns() { resetFormatProperty(kPropBySelectedColumns, ViewsFrom::FirstRow); }

// ---- Sizes ---------------------------------------------------------------------------------

bool AreaFormat::getRowHeight(double& out)
{
    // Like the other size getters, this one fails without a document and brings the area up to
    // date before asking about it. When it returns false, out keeps the caller's value.
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    bool isDefault = false;
    bool mixed = false;
    const int32_t height = state.document->getAreaRowHeight(state.area, isDefault, mixed);
    // Rows of differing heights have no single answer. Whether the height is the default is
    // fetched but not passed on, so callers can't tell a default height from one that was set.
    if (mixed) return false;
    // The sign of the stored height is dropped here: -50 and 50 units both read as 12.5 points.
    out = std::abs(height) / kRowHeightUnitsPerPoint;
    return true;
}

void AreaFormat::setRowHeight(double height)
{
    // The pattern of the setters here: beginChange gives the document, or null when there is
    // nothing to change; the area is read from the state only after that; and endChange closes the
    // change once the document has been altered.
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    document->setAreaRowHeight(formatState().area, false, modelSize(height, kRowHeightUnitsPerPoint), false);
    endChange(*document);
}

void AreaFormat::resetRowHeight()
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    // The flag that setRowHeight passes as false is true here, which asks for the default height;
    // the 0 carries no height of its own.
    document->setAreaRowHeight(formatState().area, true, 0, false);
    endChange(*document);
}

bool AreaFormat::getColumnWidth(double& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    bool isDefault = false;
    bool mixed = false;
    // Follows getRowHeight, except that the width is converted with its sign as it stands.
    const int32_t width = state.document->getAreaColumnWidth(state.area, isDefault, mixed);
    if (mixed) return false;
    out = width / kColumnWidthUnitsPerPoint;
    return true;
}

void AreaFormat::setColumnWidth(double width)
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    document->setAreaColumnWidth(formatState().area, false, modelSize(width, kColumnWidthUnitsPerPoint));
    endChange(*document);
}

void AreaFormat::resetColumnWidth()
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    document->setAreaColumnWidth(formatState().area, true, 0);
    endChange(*document);
}

bool AreaFormat::getHorizontalStretch(bool& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    // The document reports no mixed state for this setting, so with a document the read succeeds
    // whatever the columns hold.
    out = state.document->getAreaHorizontalStretch(state.area);
    return true;
}

void AreaFormat::setHorizontalStretch(bool stretch)
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    document->setAreaHorizontalStretch(formatState().area, stretch);
    endChange(*document);
}

// There is no separate way to remove the setting: a reset is an ordinary set to false, with the
// same change steps and view refresh.
void AreaFormat::resetHorizontalStretch() { setHorizontalStretch(false); }

bool AreaFormat::getWidthWeightFactor(uint32_t& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    bool mixed = false;
    const uint32_t factor = state.document->getAreaWidthWeightFactor(state.area, mixed);
    // Columns with different factors yield false and leave out alone; the local variable keeps the
    // document's answer for a mixed area away from the caller.
    if (mixed) return false;
    out = factor;
    return true;
}

void AreaFormat::setWidthWeightFactor(uint32_t factor)
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    document->setAreaWidthWeightFactor(formatState().area, factor);
    endChange(*document);
}

// 0 stands for the unset factor, so after a reset getWidthWeightFactor succeeds with 0 instead of
// failing.
void AreaFormat::resetWidthWeightFactor() { setWidthWeightFactor(0); }

// ---- Visibility and notes ------------------------------------------------------------------

bool AreaFormat::getVisible(bool& out)
{
    // The model stores the opposite flag, hidden. An absent property reads as not hidden, and so
    // as visible. The local variable keeps out untouched when there is no common value.
    bool hidden = false;
    if (!commonFlag(kPropHidden, false, hidden)) return false;
    out = !hidden;
    return true;
}

void AreaFormat::setVisible(bool visible)
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    // Visibility is changed through the document's own show and hide calls and not by writing
    // kPropHidden like a plain format property, although getVisible reads that property.
    if (visible)
        document->showArea(formatState().area, true);
    else
        document->hideArea(formatState().area);
    document->releaseInactiveRecorders();
}

void AreaFormat::resetVisible() { setVisible(true); }

bool AreaFormat::getNote(core::LocalWString& out)
{
    // commonContent has to succeed first: the note is then taken from the common format held in
    // the shared state, not from a cell.
    if (!commonContent(Content::kNote)) return false;
    out = formatState().commonFormat.content.getNote();
    return true;
}

void AreaFormat::setNote(const core::LocalWString& note)
{
    setContentProperty(Content::kNote, ViewsFrom::AnyRow,
                       [&](ITabraDocument&, CellAccessor& record) { record.content.setNote(note); });
}

void AreaFormat::resetNote() { resetContentProperty(Content::kNote, ViewsFrom::AnyRow); }

// ---- Borders -------------------------------------------------------------------------------

bool AreaFormat::getBorder(int n, core::Y4Line& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    loadCommonFormat(false);
    uint32_t index = 0;
    // The property holds an index into the document's lines, not the line itself. Without a common
    // border, out is reset to a default line and the result is false; without a document, out is
    // left as it was.
    if (!state.commonFormat.format.getProperty(n, index)) {
        out = core::Y4Line();
        return false;
    }
    out = state.document->getLine(static_cast<int32_t>(index));
    return true;
}

void AreaFormat::setBorder(int n, const core::Y4Line* line)
{
    ITabraDocument* document = beginChange(ViewsFrom::AnyRow);
    if (!document) return;
    // The property bit is passed whether or not a line is given. With a line, the new record
    // carries the index that addLine returns. With null, the record stays without the property,
    // and that is how the reset methods below take a border away.
    applyNewRecord(*document, propertyBit(n),
                   [&](ITabraDocument& d, CellAccessor& record) {
                       if (line) record.format.setProperty(n, static_cast<uint32_t>(d.addLine(*line)));
                   },
                   false);
    endChange(*document);
}

bool AreaFormat::getLeftBorder(core::Y4Line& out) { return getBorder(kPropLeftBorder, out); }
void AreaFormat::setLeftBorder(const core::Y4Line& line) { setBorder(kPropLeftBorder, &line); }
void AreaFormat::resetLeftBorder() { setBorder(kPropLeftBorder, nullptr); }
bool AreaFormat::getRightBorder(core::Y4Line& out) { return getBorder(kPropRightBorder, out); }
void AreaFormat::setRightBorder(const core::Y4Line& line) { setBorder(kPropRightBorder, &line); }
void AreaFormat::resetRightBorder() { setBorder(kPropRightBorder, nullptr); }
bool AreaFormat::getTopBorder(core::Y4Line& out) { return getBorder(kPropTopBorder, out); }
void AreaFormat::setTopBorder(const core::Y4Line& line) { setBorder(kPropTopBorder, &line); }
void AreaFormat::resetTopBorder() { setBorder(kPropTopBorder, nullptr); }
bool AreaFormat::getBottomBorder(core::Y4Line& out) { return getBorder(kPropBottomBorder, out); }
void AreaFormat::setBottomBorder(const core::Y4Line& line) { setBorder(kPropBottomBorder, &line); }
void AreaFormat::resetBottomBorder() { setBorder(kPropBottomBorder, nullptr); }

void AreaFormat::outline(const core::Y4Line* left, const core::Y4Line* top, const core::Y4Line* right,
                         const core::Y4Line* bottom)
{
    ITabraDocument* document = beginChange(ViewsFrom::AnyRow);
    if (!document) return;
    CellFormat borders;
    const std::pair<int, const core::Y4Line*> sides[] = {
        {kPropLeftBorder, left}, {kPropTopBorder, top}, {kPropRightBorder, right}, {kPropBottomBorder, bottom}};
    // A null side is left out of the borders altogether, so it isn't the reset that null means in
    // setBorder. With only left and top given, two lines are added to the document and borders
    // holds two properties.
    for (const auto& [property, line] : sides)
        if (line) borders.setProperty(property, static_cast<uint32_t>(document->addLine(*line)));
    // The change is recorded before outlineArea runs, while the area still has its old borders.
    recordChange(*document, kChangeCells);
    document->outlineArea(formatState().area, borders, true, false);
    endChange(*document);
}

// ---- Page flags ----------------------------------------------------------------------------

namespace {

// The document's answer when every row or column of the area carries the flag.
constexpr uint32_t kFlagOnAll = 1;

}  // namespace

bool AreaFormat::getPageTop()
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    // Anything but the answer for all rows counts as not set, so an area where only some rows
    // carry the flag gives false. The same false comes back without a document, and callers can't
    // tell these cases apart.
    return state.document->getPageTop(state.area) == kFlagOnAll;
}

bool AreaFormat::getPageBottom()
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    return state.document->getPageBottom(state.area) == kFlagOnAll;
}

bool AreaFormat::getStayWithNext()
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    refreshArea();
    return state.document->getStayWithNext(state.area) == kFlagOnAll;
}

// Shared by the three page flag setters, which differ only in the document method passed as a
// member pointer and in where the views refresh from.
void AreaFormat::setPageFlag(ViewsFrom views, void (ITabraDocument::*set)(const AreaRef&, bool), bool value)
{
    // The document comes from the state and not from beginChange because the page extent is
    // invalidated before the change begins. The null check here therefore has to cover the whole
    // method.
    ITabraDocument* document = formatState().document;
    if (!document) return;
    document->invalidatePageExtent();
    beginChange(views);
    recordChange(*document, kChangeCells);
    (document->*set)(formatState().area, value);
    endChange(*document);
}

void AreaFormat::setPageTop(bool set) { setPageFlag(ViewsFrom::AnyRow, &ITabraDocument::setPageTop, set); }
void AreaFormat::setPageBottom(bool set) { setPageFlag(ViewsFrom::AnyRow, &ITabraDocument::setPageBottom, set); }
void AreaFormat::setStayWithNext(bool set) { setPageFlag(ViewsFrom::RowZero, &ITabraDocument::setStayWithNext, set); }

// ---- Shape, column set and sizes of the columns ----------------------------------------------

uint32_t AreaFormat::getAreaKind() { return static_cast<uint32_t>(formatState().area.kind()); }

void AreaFormat::getAreaRect(core::Rect& out)
{
    const AreaRef& area = formatState().area;
    // -1 marks a side that the area does not bound. A rows area from 7 to 3 gives top 3 and bottom
    // 7 with left and right at -1, and a whole table keeps -1 on all four sides.
    out = core::Rect{-1, -1, -1, -1};
    switch (area.kind()) {
    case AreaKind::Rectangle:
        out = area.normalizedRect();
        break;
    case AreaKind::Rows:
        out.top = std::min(area.top(), area.bottom());
        out.bottom = std::max(area.top(), area.bottom());
        break;
    case AreaKind::Columns:
        out.left = std::min(area.left(), area.right());
        out.right = std::max(area.left(), area.right());
        // For columns, bottom does not bound the area: it carries the row of the column set, while
        // top stays -1. Callers have to check getAreaKind before they treat the result as a
        // rectangle.
        out.bottom = static_cast<int32_t>(rowOfColumnSet());
        break;
    case AreaKind::Table:
        break;
    }
}

bool AreaFormat::getAutoIndent(uint32_t& out) { return commonProperty(kPropAutoIndent, 0, out); }
void AreaFormat::setAutoIndent(uint32_t autoIndent) { setFormatProperty(kPropAutoIndent, autoIndent, ViewsFrom::FirstRow); }
void AreaFormat::resetAutoIndent() { resetFormatProperty(kPropAutoIndent, ViewsFrom::FirstRow); }

void AreaFormat::getColumnSet(core::ComPtr<IUnknown>& out)
{
    AreaFormatState& state = formatState();
    core::ComPtr<IUnknown> set;
    // A rows area doesn't take the column set from its owner, so the document is asked for the set
    // of its topmost row. The other kinds take it from the owner.
    if (state.area.kind() != AreaKind::Rows)
        set = state.area.getOwner();
    else if (state.document)
        set = state.document->getColumnSetOfRow(std::min(state.area.top(), state.area.bottom()));
    out = nullptr;
    // The query for the marker interface filters the owner: only an object that answers to it is
    // handed out. Since out is cleared first, a missing set or a refused query leaves null.
    if (set) set->QueryInterface(ColumnSet::kMarkerIid, out.putVoid());
}

void AreaFormat::setColumnSet(IUnknown* columnSet)
{
    AreaFormatState& state = formatState();
    if (!state.document) return;
    core::ComPtr<ColumnSet> given = ColumnSet::from(columnSet);
    // Without a usable column set from the caller, the document's default one takes its place.
    const core::ComPtr<ColumnSet> chosen = given ? given : state.document->getDefaultColumnSet();
    refreshArea();
    AreaRef& area = state.area;
    if (area.kind() == AreaKind::Rectangle) {
        // Column sets belong to whole rows, so a rectangle is widened to the rows it crosses. One
        // with top 5 and bottom 2 is assigned as rows 2 to 5, whatever its columns are.
        const AreaRef rows(std::min(area.top(), area.bottom()), std::max(area.top(), area.bottom()), area.getOwner());
        state.document->assignColumnSetToRows(given.get(), rows);
    } else if (area.kind() == AreaKind::Rows) {
        state.document->assignColumnSetToRows(chosen.get(), area);
    } else {
        // Areas of columns and whole tables keep their column set; the call does nothing for them.
        return;
    }
    // The area has to follow its rows to the new set. Otherwise getColumnSet, which asks the owner
    // for a rectangle, would go on returning the previous one.
    area.rebindOwner(AreaOwner(chosen));
}

bool AreaFormat::getColumnSizeChange(uint32_t& out) { return commonProperty(kPropColumnSizeChange, 0, out); }
void AreaFormat::setColumnSizeChange(uint32_t change)
{
    setFormatProperty(kPropColumnSizeChange, change, ViewsFrom::FirstRow);
}
void AreaFormat::resetColumnSizeChange() { resetFormatProperty(kPropColumnSizeChange, ViewsFrom::FirstRow); }

// ---- Merging and grouping ------------------------------------------------------------------

void AreaFormat::merge()
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    // A whole table is not merged, yet the change is still closed by endChange, so beginChange and
    // endChange stay paired.
    if (formatState().area.kind() != AreaKind::Table) document->mergeCells(formatState().area);
    endChange(*document);
}

void AreaFormat::unmerge()
{
    ITabraDocument* document = beginChange(ViewsFrom::FirstRow);
    if (!document) return;
    if (formatState().area.kind() != AreaKind::Table) document->unmergeCells(formatState().area, false);
    endChange(*document);
}

void AreaFormat::group(const core::LocalWString& name, uint32_t flags)
{
    ITabraDocument* document = beginChange(ViewsFrom::AnyRow);
    if (!document) return;
    const AreaRef& area = formatState().area;
    if (area.kind() != AreaKind::Rows && area.kind() != AreaKind::Columns) return;
    const bool columns = area.kind() == AreaKind::Columns;
    // The grouping is recorded before the group tree changes, and only when a recorder is active.
    // The second argument tells columns (1) from rows (0).
    if (const core::ComPtr<IChangeLog> log = activeRecorder(*document))
        log->recordGroupingChange(kChangeGrouped, columns ? 1 : 0);
    const int32_t index = document->groupArea(area, columns, static_cast<int32_t>(flags));
    // groupArea answers -1 when it made no group, and then there is no node to name. Otherwise the
    // index is valid in the tree of the same direction, so columns has to be the same in both
    // calls.
    if (index != -1) document->getGroupNodes(columns).at(index).name = name;
    endChange(*document);
}

void AreaFormat::ungroup()
{
    ITabraDocument* document = beginChange(ViewsFrom::AnyRow);
    if (!document) return;
    const AreaRef& area = formatState().area;
    if (area.kind() != AreaKind::Rows && area.kind() != AreaKind::Columns) return;
    const bool columns = area.kind() == AreaKind::Columns;
    if (const core::ComPtr<IChangeLog> log = activeRecorder(*document))
        log->recordGroupingChange(kChangeUngrouped, columns ? 1 : 0);
    // The direction chosen above selects the tree to ungroup, as in group.
    document->ungroupArea(area, columns);
    endChange(*document);
}

void AreaFormat::getUsedRect(core::Rect& out)
{
    AreaFormatState& state = formatState();
    // Set before the document check, so that callers get -1 on all sides, and not stale values,
    // when there is no document.
    out = core::Rect{-1, -1, -1, -1};
    if (!state.document) return;
    refreshArea();
    state.document->getUsedRect(out, state.area);
}

// ---- Pictures ------------------------------------------------------------------------------

bool AreaFormat::getPicVerticalAlignment(uint32_t& out)
{
    uint32_t stored = 0;
    // The absent value is given as a stored code, so it goes through the same conversion as a
    // value that was found. The setter converts the other way before it stores.
    if (!commonProperty(kPropPicVerticalAlignment, kAbsentVerticalAlignment, stored)) return false;
    out = verticalAlignmentCode(stored);
    return true;
}

void AreaFormat::setPicVerticalAlignment(uint32_t code)
{
    setFormatProperty(kPropPicVerticalAlignment, storedVerticalAlignment(code), ViewsFrom::AnyRow);
}

void AreaFormat::resetPicVerticalAlignment() { resetFormatProperty(kPropPicVerticalAlignment, ViewsFrom::AnyRow); }

bool AreaFormat::getPicHorizontalAlignment(uint32_t& out)
{
    uint32_t stored = 0;
    if (!commonProperty(kPropPicHorizontalAlignment, kAbsentHorizontalAlignment, stored)) return false;
    out = horizontalAlignmentCode(stored);
    return true;
}

void AreaFormat::setPicHorizontalAlignment(uint32_t code)
{
    setFormatProperty(kPropPicHorizontalAlignment, storedHorizontalAlignment(code), ViewsFrom::AnyRow);
}

void AreaFormat::resetPicHorizontalAlignment() { resetFormatProperty(kPropPicHorizontalAlignment, ViewsFrom::AnyRow); }

// An absent size mode reads as 2 and not 0, so a reset and a set to 0 give different results here.
bool AreaFormat::getPictureSizeMode(uint32_t& out) { return commonProperty(kPropPictureSizeMode, kAbsentPictureSizeMode, out); }
void AreaFormat::setPictureSizeMode(uint32_t mode) { setFormatProperty(kPropPictureSizeMode, mode, ViewsFrom::AnyRow); }
void AreaFormat::resetPictureSizeMode() { resetFormatProperty(kPropPictureSizeMode, ViewsFrom::AnyRow); }

bool AreaFormat::getTextPosition(uint32_t& out) { return commonProperty(kPropTextPosition, kAbsentTextPosition, out); }
void AreaFormat::setTextPosition(uint32_t position) { setFormatProperty(kPropTextPosition, position, ViewsFrom::AnyRow); }
void AreaFormat::resetTextPosition() { resetFormatProperty(kPropTextPosition, ViewsFrom::AnyRow); }

bool AreaFormat::getPicture(core::Y4Picture& out)
{
    AreaFormatState& state = formatState();
    if (!state.document) return false;
    loadCommonFormat(false);
    uint32_t index = 0;
    // Only an index into the document's pictures is stored. Without a common index there is no
    // picture to report, and out is left alone.
    if (!state.commonFormat.format.getProperty(kPropPicIndex, index)) return false;
    if (const core::ComPtr<PictureHolder> holder = state.document->getPicture(index)) out = *holder->picture();
    return true;
}

void AreaFormat::setPicture(const core::Value& picture)
{
    changeCommon(ViewsFrom::AnyRow, propertyBit(kPropPicIndex), [&](ITabraDocument& document, CellAccessor& record) {
        // The picture joins the document's pool inside the change, and the record keeps only the
        // index that comes back.
        record.format.setProperty(kPropPicIndex, document.addPictureFromValue(picture));
    });
}

bool AreaFormat::getPictureParameter(std::u16string& out)
{
    // As in getNote, the parameter is read from the shared common format only after commonContent
    // has confirmed it.
    if (!commonContent(Content::kPictureParameter)) return false;
    out = formatState().commonFormat.content.getPictureParameter();
    return true;
}

void AreaFormat::setPictureParameter(std::u16string_view parameter)
{
    setContentProperty(Content::kPictureParameter, ViewsFrom::AnyRow, [&](ITabraDocument&, CellAccessor& record) {
        Content::setPictureParameter(record.content, parameter);
    });
}

void AreaFormat::resetPictureParameter() { resetContentProperty(Content::kPictureParameter, ViewsFrom::AnyRow); }

}  // namespace tabra
