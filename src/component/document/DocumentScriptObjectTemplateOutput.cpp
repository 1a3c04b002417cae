// Template output of SpreadsheetDocument: Put and Join of a template area taken with GetArea, the
// host's forms of both, and a whole document joined at a point. Where each output goes is the
// document's putArea; with fit to page a change of the column counts (or, joined, of the column
// widths) makes the page extent unknown.
#include "component/document/DocumentScriptObject.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/Numeric.h"
#include "core/Value.h"
#include "model/interface/IAreaFormat.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/sheet/OpenGroup.h"

namespace tabra {

namespace {

// Put and Join share one argument list and one implementation; only the method index tells them
// apart.
constexpr int kTableArgument = 0;
constexpr int kLevelArgument = 1;
constexpr int kGroupNameArgument = 2;
constexpr int kIsOpenArgument = 3;
constexpr int kJoinMethodIndex = 7;
// Up to this compatibility version a range is put like a document.
constexpr int32_t kLastVersionPuttingRanges = 1;

// The column counts and widths that fit to page depends on.
struct ColumnTotals {
    uint64_t count = 0;
    int64_t width = 0;
    // Compares both fields. When widths were not asked for, width is 0 on both sides and the
    // counts alone decide.
    friend bool operator==(const ColumnTotals&, const ColumnTotals&) = default;
};

// Adds up all column sets: sets of 5 and 3 columns give a count of 8. Widths are read per set,
// because the same column number can have a different width in another set.
ColumnTotals columnTotalsOf(SheetDocument& document, bool withWidths)
{
    ColumnTotals totals;
    for (ColumnSet* set : document.getColumnSetSummary().sets) {
        const int32_t count = set->getColumnCount();
        totals.count += static_cast<uint64_t>(count);
        if (!withWidths) continue;
        for (int32_t column = 0; column < count; ++column) totals.width += document.getColumnWidth(column, set);
    }
    return totals;
}

}  // namespace

bool DocumentScriptObject::fitToPageOn()
{
    core::Value setting;
    model().getPrintSetting(setting, kPrintFitToPage);
    bool on = false;
    // The setting may be held as a Boolean or as a number, so both are tried. A value that gives
    // neither, such as Undefined, counts as off.
    if (setting.getBoolean(on)) return on;
    core::Numeric number;
    return setting.getNumeric(number) && !number.isZero();
}

int32_t DocumentScriptObject::templateOutputRow(bool join)
{
    // A next insertion row of -1 means none is set. With an insertion row of 7 and 20 used rows,
    // Join starts at 7 and Put at 20; with -1 both start at 20.
    return join && model().getNextInsertionRow() != -1 ? model().getNextInsertionRow() : model().getUsedRowCount();
}

bool DocumentScriptObject::putTemplate(int methodIndex, core::GenericValue* result, const core::ArgumentList& arguments)
{
    refuseInCompactMode();
    const bool join = methodIndex == kJoinMethodIndex;
    core::ComPtr<ITabraDocumentHandle> handle = queryArgumentInterface<ITabraDocumentHandle>(arguments, kTableArgument);
    // When the first argument is not a document handle itself, the extension may find one from the
    // whole argument list. Only when that fails too does the mismatch raise.
    if (!handle)
        if (const core::ComPtr<IDocumentExtension> extension = documentExtension()) handle = extension->documentHandleFor(arguments);
    if (!handle) core::parameter_type_mismatch(kTableArgument);
    // A range is recognised by its area format interface. Version 1 lets it through and version 2
    // refuses it.
    if (getCompatibilityVersion() > kLastVersionPuttingRanges && queryArgumentInterface<IAreaFormat>(arguments, kTableArgument))
        core::parameter_type_mismatch(kTableArgument);

    OpenGroup group;
    bool grouped = false;
    if (!isArgumentUndefined(arguments, kLevelArgument)) {
        core::Numeric level;
        if (!arguments[kLevelArgument]->isNumber() || !arguments[kLevelArgument]->getNumeric(level))
            core::parameter_type_mismatch(kLevelArgument);
        group.level = level.toInt();
        // Only a level makes a group. A name or open flag given without one is still checked, but
        // putArea is told that the output is not grouped.
        grouped = true;
    }
    if (!isArgumentUndefined(arguments, kGroupNameArgument)) {
        std::u16string name;
        if (!arguments[kGroupNameArgument]->isString()) core::parameter_type_mismatch(kGroupNameArgument);
        arguments[kGroupNameArgument]->getString(name);
        model().setLocalText(group.name, name);
    }
    bool open = true;
    if (!isArgumentUndefined(arguments, kIsOpenArgument) &&
        (!arguments[kIsOpenArgument]->isBoolean() || !arguments[kIsOpenArgument]->getBoolean(open)))
        core::parameter_type_mismatch(kIsOpenArgument);
    // The script says whether the group is open and the group stores the opposite. An omitted
    // argument leaves it open.
    group.collapsed = !open;

    // All arguments have been checked by now, so a wrong one raises before any output. The row
    // must be worked out before putArea, because it depends on the rows the document has so far.
    model().refreshViewsFromRow(templateOutputRow(join));
    // Columns are summed only when the result can matter: an extent that is already invalid, or
    // fit to page being off, makes the comparison pointless.
    const bool watchColumns = !model().isPageExtentInvalid() && fitToPageOn();
    const ColumnTotals before = watchColumns ? columnTotalsOf(model(), join) : ColumnTotals{};

    AreaRef sourceArea;
    handle->getDescriptor(sourceArea);
    const core::ComPtr<ITabraDocument> source = handle->getDocumentInterface();
    const core::ComPtr<IUnknown> parameters = handle->getTemplateParameterObject();
    AreaRef output;
    model().putArea(output, source.get(), sourceArea, join, grouped, group, parameters.get(), true);

    // Sums the columns again with the same choice of widths as before the output; a different
    // choice would make the totals differ without any change.
    if (watchColumns && !(columnTotalsOf(model(), join) == before)) model().invalidatePageExtent();
    // The script gets the area that was written, which putArea returned in output, not the
    // template area it passed in.
    if (result) result->setIValue(core::query<core::IValue>(rangeObjectOf(output).get()).get());
    model().releaseInactiveRecorders();
    return true;
}

void DocumentScriptObject::putTemplateArea(IUnknown* area, bool join, bool hasLevel, int32_t level,
                                   const core::LocalWString& groupName, bool isOpen, bool fillParameters)
{
    model().refreshViewsFromRow(templateOutputRow(join));
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(area);
    // An object that is not a document handle is ignored without an error, unlike in putTemplate.
    // The views have already been asked to refresh by then.
    if (!handle) return;
    OpenGroup group;
    // Without a level the name and open flag are dropped and the group keeps its defaults.
    if (hasLevel) {
        group.name = groupName;
        group.collapsed = !isOpen;
        group.level = level;
    }
    // The template's parameters are fetched only if they are to be filled in; otherwise putArea
    // gets null along with the false flag.
    const core::ComPtr<IUnknown> parameters = fillParameters ? handle->getTemplateParameterObject() : nullptr;
    AreaRef sourceArea;
    handle->getDescriptor(sourceArea);
    const core::ComPtr<ITabraDocument> source = handle->getDocumentInterface();
    AreaRef output;
    model().putArea(output, source.get(), sourceArea, join, hasLevel, group, parameters.get(), fillParameters);
    model().releaseInactiveRecorders();
}

void DocumentScriptObject::putArea(IUnknown* area, bool hasLevel, int32_t level, const core::LocalWString& groupName, bool isOpen,
                           bool fillParameters)
{
    putTemplateArea(area, false, hasLevel, level, groupName, isOpen, fillParameters);
}

// Differs from putArea only in passing join as true, so the output starts at the next insertion
// row if one is set.
void DocumentScriptObject::putAreaVariant(IUnknown* area, bool hasLevel, int32_t level, const core::LocalWString& groupName,
                                  bool isOpen, bool fillParameters)
{
    putTemplateArea(area, true, hasLevel, level, groupName, isOpen, fillParameters);
}

void DocumentScriptObject::joinDocument(IUnknown* sourceObject, const core::Point& at)
{
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(sourceObject);
    if (!handle) return;
    const core::ComPtr<IUnknown> parameters = handle->getTemplateParameterObject();
    const core::ComPtr<ITabraDocument> source = handle->getDocumentInterface();
    if (!source) return;
    // The column set of the source's first row decides the columns. It is looked up here by its
    // id, and the default set stands in when the source row has none or this document has no set
    // with that id.
    const core::ComPtr<ColumnSet> sourceSet = source->getColumnSetOfRow(0);
    core::ComPtr<ColumnSet> set = sourceSet ? model().findColumnSetById(sourceSet->getUuid()) : nullptr;
    if (!set) set = model().getDefaultColumnSet();
    AreaRef destination;
    // The destination has an empty rectangle and serves to carry the column set as its owner. The
    // position is passed separately through at.
    destination.setEmptyRectangle();
    destination.rebindOwner(core::query<IUnknown>(set));
    model().putAreaFromDocument(source.get(), destination, &at, PutAreaOptions{}, true, 0, true, parameters.get());
}

}  // namespace tabra
