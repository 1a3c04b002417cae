// FindText and FindValue of SpreadsheetDocument: the options become search flags, the search
// starts after a found cell or drawing when one is given, within an area when one is given, and
// the find is handed back as a range of the cell or as the drawing.
#include <algorithm>

#include "component/document/DocumentScriptObject.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/Numeric.h"
#include "core/Value.h"
#include "model/interface/IAreaFormat.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/search/SearchFlags.h"

namespace tabra {

namespace {

// Both searches enter through searchMethod, which checks the arguments, packs the options into
// host flags and hands over to findText or findValue. Each of these takes its bounds from
// searchAreaOf and its starting point from searchStartOf, translates the flags with modelFlags and
// calls the model. The SearchStart is shared by both ends of the search: the model gets pointers
// to its cell and drawing id, and reportFind then reads the place of the find from the same
// struct.
constexpr int kFindTextMethodIndex = 17;
constexpr int kPatternArgument = 0;
constexpr int kBeginningArgument = 1;
constexpr int kWhereArgument = 2;

// The options as the host passes them.
constexpr int32_t kHostByColumns = 1;
constexpr int32_t kHostEntireCell = 2;
constexpr int32_t kHostBackwards = 4;
constexpr int32_t kHostMatchCase = 8;
// What the scripting searches look into; neither wraps around at the end.
constexpr uint32_t kTextSearch = kSearchTexts | kSearchValues | kSearchDetailParameters | kSearchNotes | kSearchNoWrap;
constexpr uint32_t kValueSearch = kSearchTexts | kSearchNoWrap;
// Searching forwards from a found cell continues after the parts of it already searched.
constexpr int32_t kAfterTheFoundCell = 6;

// By-columns is the one inverted option, because the model's flag means by rows. Host flags 10 (2
// + 8) add by rows, entire cell and match case to kind; host flags 1 add nothing.
uint32_t modelFlags(int32_t host, uint32_t kind)
{
    uint32_t flags = kind;
    if (!(host & kHostByColumns)) flags |= kSearchByRows;
    if (host & kHostEntireCell) flags |= kSearchEntireCell;
    if (host & kHostBackwards) flags |= kSearchBackwards;
    if (host & kHostMatchCase) flags |= kSearchMatchCase;
    return flags;
}

// There is no default and no conversion: a missing, null or non-boolean argument is a type
// mismatch.
bool booleanArgument(const core::ArgumentList& arguments, int n)
{
    bool value = false;
    const auto at = static_cast<size_t>(n);  // a negative n lies past the end
    if (at >= arguments.size() || !arguments[at] || !arguments[at]->isBoolean() || !arguments[at]->getBoolean(value))
        core::parameter_type_mismatch(n);
    return value;
}

}  // namespace

bool DocumentScriptObject::searchMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments)
{
    // Without a place for the result nothing is searched, and the arguments are not checked
    // either.
    if (!result) return true;
    const bool text = methodIndex == kFindTextMethodIndex;
    std::u16string pattern;
    if (text && (arguments.empty() || !arguments[kPatternArgument] || !arguments[kPatternArgument]->getString(pattern)))
        core::parameter_type_mismatch(kPatternArgument);
    if (!text && (arguments.empty() || !arguments[kPatternArgument])) core::parameter_type_mismatch(kPatternArgument);
    // The beginning is tried as a range first, then as a drawing. Undefined leaves it null;
    // anything else is a mismatch.
    core::ComPtr<IUnknown> beginning = queryArgumentInterface(arguments, kBeginningArgument, ITabraDocumentHandle::iid);
    if (!beginning && !isArgumentUndefined(arguments, kBeginningArgument)) {
        beginning = queryArgumentInterface(arguments, kBeginningArgument, IDrawingObject::iid);
        if (!beginning) core::parameter_type_mismatch(kBeginningArgument);
    }
    core::ComPtr<IUnknown> where;
    if (!isArgumentUndefined(arguments, kWhereArgument)) {
        where = queryArgumentInterface(arguments, kWhereArgument, IAreaFormat::iid);
        if (!where) core::parameter_type_mismatch(kWhereArgument);
    }
    int32_t flags = 0;
    const bool byRows = booleanArgument(arguments, 3);
    // The two methods number their options differently after argument 3. FindText reads entire
    // cell, forwards and ignore case from 4, 5 and 6; FindValue reads forwards from 4. The last
    // two FindText options are stored negated, so false, true, false, false in arguments 3 to 6
    // gives 1 + 2 + 4 + 8 = 15.
    if (text) {
        if (booleanArgument(arguments, 4)) flags |= kHostEntireCell;
        if (!booleanArgument(arguments, 5)) flags |= kHostBackwards;
        if (!booleanArgument(arguments, 6)) flags |= kHostMatchCase;
    } else if (!booleanArgument(arguments, 4)) {
        flags |= kHostBackwards;
    }
    if (!byRows) flags |= kHostByColumns;
    if (text)
        findText(*result, pattern, where.get(), beginning.get(), flags);
    else
        findValue(*result, *arguments[kPatternArgument], where.get(), beginning.get(), flags);
    return true;
}

AreaRef DocumentScriptObject::searchAreaOf(IUnknown* where)
{
    // The unsigned width is capped before the cast so that it cannot turn negative. Ten columns
    // give last column 9, and an empty table still gives 0, so the bounds hold at least one cell.
    const int32_t lastColumn =
        std::max(static_cast<int32_t>(std::min<uint32_t>(model().getTableSize().first, INT32_MAX)) - 1, 0);
    const int32_t lastRow = std::max(model().getUsedRowCount() - 1, 0);
    core::Rect bounds{0, 0, lastColumn, lastRow};
    if (const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(where)) {
        AreaRef area;
        handle->getDescriptor(area);
        const core::Rect r = area.normalizedRect();
        // Rows and columns narrow one direction and keep the table's extent in the other: rows 3
        // to 5 of a ten-column table become columns 0 to 9, rows 3 to 5. A rectangle replaces the
        // bounds entirely.
        switch (area.kind()) {
        case AreaKind::Rows: bounds.top = r.top; bounds.bottom = r.bottom; break;
        case AreaKind::Columns: bounds.left = r.left; bounds.right = r.right; break;
        case AreaKind::Rectangle: bounds = r; break;
        case AreaKind::Table: break;
        }
    }
    return AreaRef::makeRectFrom(bounds, core::query<IUnknown>(model().getDefaultColumnSet()));
}

DocumentScriptObject::SearchStart DocumentScriptObject::searchStartOf(IUnknown* beginning)
{
    SearchStart start;
    // For a drawing, fromArea is not set, so findText passes no part to continue after.
    if (const core::ComPtr<IDrawingObject> drawing = core::query<IDrawingObject>(beginning)) {
        if (const core::ComPtr<DrawingItem> item = drawing->getModelDrawing()) start.drawingId = item->getId();
        return start;
    }
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(beginning);
    if (!handle) return start;
    start.fromArea = true;
    AreaRef area;
    handle->getDescriptor(area);
    const core::Rect r = area.normalizedRect();
    // The start is the top left cell of the area, stored as column, then row: columns 2 to 4 start
    // at {2, 0}.
    switch (area.kind()) {
    case AreaKind::Rows: start.cell = {0, r.top}; break;
    case AreaKind::Columns: start.cell = {r.left, 0}; break;
    case AreaKind::Rectangle: start.cell = {r.left, r.top}; break;
    case AreaKind::Table: start.cell = {0, 0}; break;
    }
    return start;
}

void DocumentScriptObject::reportFind(core::GenericValue& result, bool found, const SearchStart& at)
{
    // Set first, so that a failed search, or a find for which no object is made, returns an empty
    // value.
    result = core::Value();
    if (!found) return;
    // A nonzero drawing id takes precedence over the cell. makeRect takes rows before columns, so
    // cell {2, 5} becomes makeRect(5, 2, 5, 2), owned by the column set of row 5.
    const core::ComPtr<IUnknown> object =
        at.drawingId != 0 ? drawingObjectOf(at.drawingId)
                          : rangeObjectOf(AreaRef::makeRect(at.cell.y, at.cell.x, at.cell.y, at.cell.x,
                                                            core::query<IUnknown>(model().getColumnSetOfRow(at.cell.y))));
    if (object) result.setIValue(core::query<core::IValue>(object.get()).get());
}

void DocumentScriptObject::findText(core::GenericValue& result, std::u16string_view text, IUnknown* where, IUnknown* beginning,
                            int32_t flags)
{
    const AreaRef area = searchAreaOf(where);
    SearchStart start = searchStartOf(beginning);
    // A text that reads as a number also finds the number.
    core::Numeric number;
    std::u16string alternative;
    if (core::Numeric::parse(text, number)) alternative = number.toString();
    // When the number prints exactly as the text was typed, a second pattern would add nothing, so
    // it is dropped.
    if (alternative == text) alternative.clear();
    int32_t afterFound = kAfterTheFoundCell;
    // The part is passed only for a forward search from a range; backwards, from a drawing or
    // without a beginning the model gets null.
    int32_t* part = start.fromArea && !(flags & kHostBackwards) ? &afterFound : nullptr;
    const bool found = model().findText(text, modelFlags(flags, kTextSearch), &start.cell, &area, &start.drawingId,
                                          nullptr, nullptr, nullptr, part, alternative);
    reportFind(result, found, start);
}

void DocumentScriptObject::findValue(core::GenericValue& result, const core::Value& value, IUnknown* where, IUnknown* beginning,
                             int32_t flags)
{
    const AreaRef area = searchAreaOf(where);
    SearchStart start = searchStartOf(beginning);
    // Unlike findText, this passes neither a part to continue after nor an alternative pattern.
    const bool found =
        model().findValue(value, modelFlags(flags, kValueSearch), &start.cell, &area, &start.drawingId);
    reportFind(result, found, start);
}

}  // namespace tabra
