// The bodies of the SpreadsheetDocumentRange method rows. Every method refuses in compact mode;
// without a document it does nothing and answers false.
#include <array>
#include <cstdint>

#include "component/enums/EnumerationIds.h"
#include "component/range/RangeTables.h"
#include "component/range/SpreadsheetDocumentRange.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/PlatformValueTypes.h"
#include "component/scripting/ProcessObjects.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/LineValue.h"
#include "core/LocalWString.h"
#include "core/Settings.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

// What Clear removes: the fill type and the value, detail parameter and text contents; the
// formats of cells; the four border lines with the border colour.
constexpr uint64_t kClearTextMask = 0x001A000000008000;
constexpr uint64_t kClearFormattingMask = 0x00000000D1247FC1;
// Bits 1 to 5. The three masks share no bit, so clearCells can join them freely and each argument
// governs its own attributes.
constexpr uint64_t kClearBordersMask = 0x000000000000003E;
constexpr int32_t kClearChange = 2;
// Every attribute of a column set, for its copy.
constexpr uint64_t kAllColumnSetAttributes = 0xFFFFFFFFFFFF;
constexpr const char* kNotSuitableArea = "IDS_DISP_E_NOTSUILABLE_AREA";

// Null stands for a position past the end of the list, so callers test the pointer before reading
// the value.
const core::GenericValue* argumentAt(const core::ArgumentList& arguments, size_t n) noexcept
{
    return n < arguments.size() ? arguments[n] : nullptr;
}

// Accepts a Boolean and nothing else: a missing argument and a value of another type both raise a
// mismatch that carries position n, counted from zero.
bool booleanArgument(const core::ArgumentList& arguments, int n)
{
    const core::GenericValue* argument = argumentAt(arguments, static_cast<size_t>(n));
    if (!argument || !argument->isBoolean()) core::parameter_type_mismatch(n);
    return argument->getBoolean();
}

bool isRowsOrColumns(AreaKind kind) noexcept { return kind == AreaKind::Rows || kind == AreaKind::Columns; }

}  // namespace

bool SpreadsheetDocumentRange::mergeCells(int, core::GenericValue*, const core::ArgumentList&)
{
    // The document is tested before compact mode, so a range without one answers false and raises
    // nothing. The other bodies here keep the same order.
    if (!state_.document) return false;
    refuseInCompactMode();
    merge();
    return true;
}

bool SpreadsheetDocumentRange::unmergeCells(int, core::GenericValue*, const core::ArgumentList&)
{
    if (!state_.document) return false;
    refuseInCompactMode();
    unmerge();
    return true;
}

bool SpreadsheetDocumentRange::clearCells(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    ITabraDocument* document = state_.document;
    if (!document) return false;
    refuseInCompactMode();
    // rowOrigin and state_.area are read below, so the area is brought up to date first.
    refreshArea();
    document->refreshViewsFromRow(rowOrigin());
    // The arguments add up to one mask: True, False, True gives 0x001A00000000803E. A wrong type
    // raises here, before anything is recorded or cleared.
    uint64_t mask = 0;
    if (booleanArgument(arguments, 0)) mask |= kClearTextMask;
    if (booleanArgument(arguments, 1)) mask |= kClearFormattingMask;
    if (booleanArgument(arguments, 2)) mask |= kClearBordersMask;
    // The change is logged while the cells still hold their old contents; after clearArea it would
    // be too late for the log to see them.
    if (const core::ComPtr<IChangeLog> recorder = document->getUndoRecorder())
        if (recorder->isRecording()) recorder->record(kClearChange, state_.area, 0, 0);
    document->clearArea(state_.area, mask, false);
    document->releaseInactiveRecorders();
    document->invalidatePageExtentAlias();
    return true;
}

bool SpreadsheetDocumentRange::groupLines(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    ITabraDocument* document = state_.document;
    if (!document) return false;
    refuseInCompactMode();
    std::u16string name;
    if (!isArgumentUndefined(arguments, 0)) {
        const core::GenericValue* argument = argumentAt(arguments, 0);
        if (!argument->isString()) core::parameter_type_mismatch(0);
        name = argument->getString();
    }
    // Placement code 0 stands when the argument is left out; a value given must be of the header
    // placement enumeration.
    int32_t placement = 0;
    if (!isArgumentUndefined(arguments, 1) &&
        !getTypedArgumentCode(arguments, 1, enums::kSpreadsheetDocumentGroupHeaderPlacementIds.valueType, placement))
        core::parameter_type_mismatch(1);
    // Groups are made of whole rows or whole columns, so a rectangle is refused. The argument
    // types were checked above, so a wrong type is reported ahead of a wrong area.
    if (!isRowsOrColumns(state_.area.kind())) raiseScriptError(kNotSuitableArea);
    core::LocalWString groupName;
    // A document that does not offer IDocumentText leaves groupName empty, and the lines are still
    // grouped.
    if (const core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(document)) texts->setLocalText(groupName, name);
    group(groupName, static_cast<uint32_t>(placement));
    return true;
}

bool SpreadsheetDocumentRange::ungroupLines(int, core::GenericValue*, const core::ArgumentList&)
{
    if (!state_.document) return false;
    refuseInCompactMode();
    if (!isRowsOrColumns(state_.area.kind())) raiseScriptError(kNotSuitableArea);
    ungroup();
    return true;
}

bool SpreadsheetDocumentRange::outlineArea(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    if (!state_.document) return false;
    refuseInCompactMode();
    // Every side is checked before anything is drawn: a bad fourth line leaves all four alone.
    constexpr int kSides = 4;
    // lines owns the copies and sides points into it, with null for a side left out. With just the
    // second argument given, outline receives null, &lines[1], null, null.
    core::Y4Line lines[kSides];
    const core::Y4Line* sides[kSides] = {};
    for (int side = 0; side < kSides; ++side) {
        if (isArgumentUndefined(arguments, side)) continue;
        const core::ComPtr<core::ILineValue> line = queryArgumentInterface<core::ILineValue>(arguments, side);
        if (!line) core::parameter_type_mismatch(side);
        lines[side] = line->getLine();
        sides[side] = &lines[side];
    }
    outline(sides[0], sides[1], sides[2], sides[3]);
    return true;
}

bool SpreadsheetDocumentRange::setControl(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    if (!state_.document) return false;
    refuseInCompactMode();
    // The argument's interface is checked first, so a wrong value is refused whether or not there
    // is an extension.
    if (!queryArgumentInterface(arguments, 0, kControlTypeIid)) core::parameter_type_mismatch(0);
    // Turning a control type into a control is the range extension's; without one nothing is bound.
    if (extensionInterface_) raiseScriptError("IDS_TABRA_METHODNOTIMPLEMENTED", u"SetControl");
    return true;
}

bool SpreadsheetDocumentRange::createFormatOfRows(int, core::GenericValue*, const core::ArgumentList&)
{
    ITabraDocument* document = state_.document;
    if (!document) return false;
    refuseInCompactMode();
    refreshArea();
    core::ComPtr<IUnknown> owner;
    getColumnSet(owner);
    // Rows whose owner is not a ColumnSet get no copy; the view refresh and the steps after it
    // still run.
    if (const core::ComPtr<ColumnSet> set = ColumnSet::from(owner.get())) {
        const core::ComPtr<ColumnSet> copy = document->createColumnSetCopy(set.get(), nullptr, kAllColumnSetAttributes, false);
        if (copy) {
            // A fresh identifier keeps the copy apart from the set it was made from; it and the
            // column count are settled before the rows are given the copy.
            copy->newUuid();
            copy->setColumnCount(0);
            document->assignColumnSetToRows(copy.get(), state_.area);
        }
    }
    document->refreshViewsFromRow(rowOrigin());
    document->releaseInactiveRecorders();
    document->invalidatePageExtent();
    return true;
}

}  // namespace tabra
