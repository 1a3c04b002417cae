// Area methods of SpreadsheetDocument: GetArea (a new document holding a copy of an area, the
// template area of Put and Join), InsertArea (copies of an area inserted elsewhere, shifting cells
// or not) and DeleteArea, with the host's forms of them.
#include <algorithm>

#include "component/document/DocumentScriptObject.h"
#include "component/enums/EnumerationIds.h"
#include "component/range/AreaArguments.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/Narrow.h"
#include "core/Value.h"
#include "model/common/Saturate.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/text/ITemplateParameters.h"

namespace tabra {

namespace {

// Copies, inserts and deletes areas of a spreadsheet document for scripts and for the host. The
// forms that yield a new document resolve an area, let completeArea narrow a whole-table area to
// the document's own kind, and have documentOfArea build the result. Both insertion forms check
// what they are given and end in insertCopies, which snapshots the source into a temporary
// document, makes room or clears the receiving area, and then tiles the snapshot over it. Deletion
// follows the same split between a script form that raises errors and a host form that returns
// false.
constexpr int kSourceAreaArgument = 0;
constexpr int kReceivingAreaArgument = 1;
constexpr int kInsertShiftArgument = 2;
constexpr int kFillParametersArgument = 3;
constexpr int kDeleteShiftArgument = 1;
// Named areas of the source are added under their names (filled copies) or taken over.
constexpr int32_t kNamedAreasOfFilledOutput = 0;
constexpr int32_t kNamedAreasOfPlainOutput = 3;
// New lines of an insertion take their formats from the line before them.
constexpr int32_t kFormatFromPrevious = 0;
// The codes of SpreadsheetDocumentShiftType.
constexpr int32_t kShiftHorizontal = 0;
constexpr int32_t kShiftVertical = 1;
constexpr int32_t kShiftWithout = 2;

// A SpreadsheetDocumentShiftType argument, or the fallback when it is Undefined.
int32_t shiftArgument(const core::ArgumentList& arguments, int n)
{
    // Doubles as the fallback: an omitted shift means that no cells move, so an insertion
    // overwrites in place and a deletion just clears.
    int32_t shift = kShiftWithout;
    if (isArgumentUndefined(arguments, n)) return shift;
    // The range check keeps codes outside 0 to 2 from reaching the comparisons with the shift
    // constants further on.
    if (!getTypedArgumentCode(arguments, n, enums::kSpreadsheetDocumentShiftTypeIds.valueType, shift) || shift < kShiftHorizontal ||
        shift > kShiftWithout)
        core::parameter_type_mismatch(n);
    return shift;
}

AreaRef areaOfHandle(ITabraDocumentHandle& handle)
{
    AreaRef area;
    handle.getDescriptor(area);
    return area;
}

// The place just after an area: the rows below it, the columns to its right, or the rectangle
// moved down (vertical shift) or right by its own size.
AreaRef areaAfter(const AreaRef& area, int32_t shift)
{
    // Sizes and sums saturate, so an area reaching the 32-bit limit stays there instead of
    // wrapping to negative lines. Rows 2 to 4 have height 3 and give rows 5 to 7.
    const core::Rect r = area.normalizedRect();
    const int32_t height = saturatingAdd(r.bottom - r.top, 1);
    const int32_t width = saturatingAdd(r.right - r.left, 1);
    switch (area.kind()) {
    case AreaKind::Rows:
        return AreaRef(saturatingAdd(r.top, height), saturatingAdd(r.bottom, height), area.getOwner());
    case AreaKind::Columns:
        return AreaRef::makeColumns(saturatingAdd(r.left, width), saturatingAdd(r.right, width), area.getOwner());
    case AreaKind::Rectangle:
        // Any shift but the vertical one, the omitted one included, goes right: rows 1 to 2,
        // columns 0 to 3 give rows 3 to 4 with a vertical shift, otherwise columns 4 to 7.
        if (shift == kShiftVertical)
            return AreaRef::makeRect(saturatingAdd(r.top, height), r.left, saturatingAdd(r.bottom, height), r.right,
                                     area.getOwner());
        return AreaRef::makeRect(r.top, saturatingAdd(r.left, width), r.bottom, saturatingAdd(r.right, width), area.getOwner());
    case AreaKind::Table:
        break;
    }
    // Nothing lies after a whole table, so it is its own place.
    return area;
}

}  // namespace

// Turns a whole-table area into one of the kind held in the document's descriptor; other areas
// pass unchanged. documentOfArea sets that descriptor, so taking the whole of a document made from
// rows gives rows again, numbered from 0: with 5 used rows, rows 0 to 4.
AreaRef DocumentScriptObject::completeArea(const AreaRef& area)
{
    if (area.kind() != AreaKind::Table) return area;
    AreaRef own;
    model().getDescriptor(own);
    const AreaOwner firstRowSet = core::query<IUnknown>(model().getColumnSetOfRow(0));
    const int32_t lastRow = std::max(model().getUsedRowCount() - 1, 0);
    switch (own.kind()) {
    case AreaKind::Rows:
        return AreaRef(0, lastRow, firstRowSet);
    case AreaKind::Columns: {
        const int32_t count = core::narrow<int32_t>(model().getColumnCount(model().getDefaultColumnSet()));
        return AreaRef::makeColumns(0, std::max(count - 1, 0), firstRowSet);
    }
    case AreaKind::Rectangle: {
        // The width is unsigned and is capped before the cast, which could otherwise turn it
        // negative.
        const int32_t width = static_cast<int32_t>(std::min<uint32_t>(model().getTableSize().first, INT32_MAX));
        return AreaRef::makeRect(0, 0, lastRow, std::max(width - 1, 0), firstRowSet);
    }
    case AreaKind::Table:
        break;
    }
    return area;
}

// Builds the document behind the three GetArea forms. The area becomes the descriptor of the new
// document, which completeArea reads if an area of that document is taken later. Settings are
// copied before the cells, and parameter values last, when both documents have a parameter object.
core::ComPtr<ITabraDocument> DocumentScriptObject::documentOfArea(const AreaRef& area)
{
    core::ComPtr<ITabraDocument> made = newTabraDocument();
    if (!made) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    SheetDocument& target = DocumentScriptObject::from(made.get())->model();
    target.setDescriptor(area);
    target.copySettingsFromDocument(&model());
    model().copyAreaToDocument(made.get(), area);
    const core::ComPtr<ITemplateParameters> ours = core::query<ITemplateParameters>(model().getTemplateParameterObject());
    const core::ComPtr<ITemplateParameters> theirs = core::query<ITemplateParameters>(target.getTemplateParameterObject());
    if (ours && theirs) theirs->copyValuesFrom(*ours);
    return made;
}

bool DocumentScriptObject::getArea(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    const AreaRef area = completeArea(areaFromArguments(model(), arguments));
    const core::ComPtr<ITabraDocument> made = documentOfArea(area);
    if (result) result->setIValue(core::query<core::IValue>(made.get()).get());
    return true;
}

// An unknown name leaves out null and raises no error.
void DocumentScriptObject::getAreaByName(core::ComPtr<IDocumentOperations>& out, std::u16string_view name)
{
    out = nullptr;
    AreaRef area;
    if (!resolveCellArea(model(), name, area)) return;
    out = core::query<IDocumentOperations>(documentOfArea(completeArea(area)).get());
}

void DocumentScriptObject::getAreaByRect(core::ComPtr<IDocumentOperations>& out, const core::Rect& numbers)
{
    // One-based numbers, 0 for an open side.
    const auto side = [](int32_t number) { return number > 0 ? number - 1 : AreaRef::kOpenSide; };
    // Number 3 becomes index 2; 0 and negative numbers become an open side.
    const core::Rect zeroBased{side(numbers.left), side(numbers.top), side(numbers.right), side(numbers.bottom)};
    out = core::query<IDocumentOperations>(documentOfArea(completeArea(makeAreaRef(model(), zeroBased))).get());
}

bool DocumentScriptObject::insertAreaMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    // This refusal belongs to the script form; the host's insertArea goes to insertCopies without
    // it.
    refuseInCompactMode();
    const core::ComPtr<IUnknown> source = queryArgumentInterface(arguments, kSourceAreaArgument, ITabraDocumentHandle::iid);
    if (!source) core::parameter_type_mismatch(kSourceAreaArgument);
    core::ComPtr<IUnknown> receiving;
    if (!isArgumentUndefined(arguments, kReceivingAreaArgument)) {
        receiving = queryArgumentInterface(arguments, kReceivingAreaArgument, ITabraDocumentHandle::iid);
        if (!receiving) core::parameter_type_mismatch(kReceivingAreaArgument);
    }
    const int32_t shift = shiftArgument(arguments, kInsertShiftArgument);
    // Omitted, fill stays true but fillGiven is false, so insertCopies passes no parameter object;
    // given, even as False, the source's object is passed along.
    bool fill = true;
    const bool fillGiven = !isArgumentUndefined(arguments, kFillParametersArgument);
    if (fillGiven && (!arguments[kFillParametersArgument]->isBoolean() || !arguments[kFillParametersArgument]->getBoolean(fill)))
        core::parameter_type_mismatch(kFillParametersArgument);
    if (!insertCopies(source.get(), receiving.get(), shift, fill, fillGiven, false)) raiseScriptError("IDS_INVALIDSELECTION");
    return true;
}

// The host form always passes the source's parameter object and lets the document extension veto
// the insertion.
bool DocumentScriptObject::insertArea(IUnknown* source, IUnknown* receiving, int32_t shift, bool fillParameters)
{
    return insertCopies(source, receiving, shift, fillParameters, true, true);
}

bool DocumentScriptObject::insertCopies(IUnknown* sourceObject, IUnknown* receivingObject, int32_t shift, bool fillParameters,
                                bool withParameters, bool askExtension)
{
    const core::ComPtr<ITabraDocumentHandle> source = core::query<ITabraDocumentHandle>(sourceObject);
    if (!source) return false;
    const AreaRef sourceArea = areaOfHandle(*source);
    const core::ComPtr<ITabraDocument> sourceDocument = source->getDocumentInterface();
    // The snapshot is taken before the receiving document changes. Source and receiver may be the
    // same document, and shifting or clearing first would alter the cells still to be copied.
    const core::ComPtr<ITabraDocument> copy = core::query<ITabraDocument>(createTabraDocument());
    if (!sourceDocument || !copy) return false;
    copy->copySettingsFromDocument(sourceDocument.get());
    sourceDocument->copyAreaToDocument(copy.get(), sourceArea);
    const auto [copyWidth, copyHeight] = copy->getTableSize();
    const int32_t width = static_cast<int32_t>(std::min<uint32_t>(copyWidth, INT32_MAX));
    const int32_t height = copyHeight;

    const core::ComPtr<ITabraDocumentHandle> given = core::query<ITabraDocumentHandle>(receivingObject);
    AreaRef receiving = given ? areaOfHandle(*given) : areaAfter(sourceArea, shift);
    // The area's column set may belong to another document, so the owner is replaced by the one
    // this model finds for it before the area is used here.
    receiving.rebindOwner(core::query<IUnknown>(model().columnSetNamedLike(ColumnSet::from(receiving.getOwner().get()).get())));
    model().extendAreaToSizeLike(receiving, core::Size{width, height}, sourceArea);

    const AreaKind kind = receiving.kind();
    // Rows always move down and columns never do, whatever shift was passed; the shift decides for
    // rectangles alone.
    const bool vertical = kind == AreaKind::Rows || (kind == AreaKind::Rectangle && shift == kShiftVertical);
    if (askExtension)
        if (const core::ComPtr<IDocumentExtension> extension = documentExtension();
            extension && !extension->acceptInsertArea(receiving, vertical))
            return false;
    // With a shift, new space is opened at the receiving area. Without one, or for a whole table,
    // merges are undone and the old content cleared so that the copies land on empty cells.
    if (kind != AreaKind::Table && shift != kShiftWithout) {
        if (!model().canShiftArea(receiving, shift)) return false;
        model().insertArea(receiving, vertical, true, kFormatFromPrevious);
    } else {
        if (!model().canShiftArea(receiving, shift)) return false;
        model().unmergeCells(receiving, false);
        model().clearAreaWithOptions(receiving, PutAreaOptions{});
    }

    const core::Rect r = receiving.normalizedRect();
    int64_t across = 1, down = 1;
    if (kind != AreaKind::Table) {
        // Keeps the divisions below from dividing by zero; a rows area ignores the width and a
        // columns area the height.
        if ((kind != AreaKind::Columns && height <= 0) || (kind != AreaKind::Rows && width <= 0)) return false;
        // Whole copies only: 7 receiving rows and a height of 2 give 3 copies. The 64-bit sum
        // matters because a range from 0 to the 32-bit limit has one line more than 32 bits can
        // count.
        if (kind != AreaKind::Columns) down = (int64_t{r.bottom} - r.top + 1) / height;
        if (kind != AreaKind::Rows) across = (int64_t{r.right} - r.left + 1) / width;
    }
    const core::ComPtr<IUnknown> parameters = withParameters ? source->getTemplateParameterObject() : nullptr;
    const int32_t mode = fillParameters ? kNamedAreasOfFilledOutput : kNamedAreasOfPlainOutput;
    // The ranges are told of the receiving area once, not of every copy: a range over many rows
    // would otherwise be told of each of its rows once a copy.
    struct HeldRangeClips {
        SheetDocument& document;
        // Ends the hold if a copy throws. On the normal path it runs after the explicit release
        // below, so holdRangeClips(false) must accept a repeated call.
        ~HeldRangeClips() { document.holdRangeClips(false); }
    } held{model()};
    model().holdRangeClips(true);
    for (int64_t row = 0; row < down; ++row)
        for (int64_t column = 0; column < across; ++column) {
            // With top 10 and height 2, the third copy (row 2) starts at 14 and its tile ends at
            // 15.
            const core::Point at{kind == AreaKind::Rows ? 0 : saturatingAdd(r.left, column * width),
                                 kind == AreaKind::Columns ? 0 : saturatingAdd(r.top, row * height)};
            AreaRef tile;
            switch (kind) {
            case AreaKind::Rows: tile = AreaRef(at.y, saturatingAdd(at.y, height - 1), receiving.getOwner()); break;
            case AreaKind::Columns: tile = AreaRef::makeColumns(at.x, saturatingAdd(at.x, width - 1), receiving.getOwner()); break;
            case AreaKind::Rectangle:
                tile = AreaRef::makeRect(at.y, at.x, saturatingAdd(at.y, height - 1), saturatingAdd(at.x, width - 1),
                                         receiving.getOwner());
                break;
            case AreaKind::Table: tile = receiving; break;
            }
            // A whole table gets a single put with no position, the other kinds one put per tile.
            model().putAreaFromDocument(copy.get(), tile, kind == AreaKind::Table ? nullptr : &at, PutAreaOptions{}, true, mode,
                                fillParameters, parameters.get());
        }
    // The hold ends before the one call that reports the whole receiving area.
    model().holdRangeClips(false);
    model().clipRangeListeners(receiving);
    model().releaseInactiveRecorders();
    model().refreshViewsFromRow(0);
    return true;
}

bool DocumentScriptObject::deleteAreaMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    refuseInCompactMode();
    const core::ComPtr<IUnknown> area = queryArgumentInterface(arguments, kSourceAreaArgument, ITabraDocumentHandle::iid);
    if (!area) core::parameter_type_mismatch(kSourceAreaArgument);
    const int32_t shift = shiftArgument(arguments, kDeleteShiftArgument);
    if (!deleteArea(area.get(), shift)) raiseScriptError("IDS_INVALIDSELECTION");
    return true;
}

// Both refusals come before any change, so false means nothing was deleted. A whole table or no
// shift clears the cells in place; otherwise rows close up vertically, columns horizontally and
// rectangles as the shift says.
bool DocumentScriptObject::deleteArea(IUnknown* areaObject, int32_t shift)
{
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(areaObject);
    if (!handle) return false;
    const AreaRef area = areaOfHandle(*handle);
    if (!model().canShiftArea(area, shift)) return false;
    const AreaKind kind = area.kind();
    if (kind == AreaKind::Table || shift == kShiftWithout)
        model().clearAreaWithOptions(area, PutAreaOptions{});
    else
        model().deleteArea(area, kind == AreaKind::Rows || (kind == AreaKind::Rectangle && shift == kShiftVertical), true);
    model().releaseInactiveRecorders();
    model().refreshViewsFromRow(0);
    return true;
}

}  // namespace tabra
