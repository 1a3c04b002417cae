// Row and column groups of template output in SpreadsheetDocument: groups bracketed explicitly
// around output, automatic grouping by the level of each output, the number of group levels and
// showing one level. The open groups are the template output's (model/template/TemplateOutput.h).
#include "component/document/DocumentScriptObject.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/Numeric.h"
#include "core/Value.h"

namespace tabra {

namespace {

// Turns the script calls for grouping into calls on the document model. One handler serves a row
// method and its column twin and tells them apart by the method index it receives. The typed
// methods at the end pass the direction on as a flag, true for columns and false for rows. The
// handlers that start or end something first refuse in compact mode, while counting levels and
// showing a level do not. Which groups are open is known to the model, which is asked before a
// group is ended.
constexpr int kGroupNameArgument = 0;
constexpr int kIsOpenArgument = 1;
constexpr int kLevelArgument = 0;

// The method rows, in the order of the method table.
constexpr int kStartColumnGroupIndex = 15;
// Only the column index of a pair is listed, because the handlers treat any other index as the row
// method. If a row moves in the method table, its number must change here too, or a column call
// would act on rows.
constexpr int kEndColumnGroupIndex = 16;
constexpr int kStartColumnAutoGroupingIndex = 24;
constexpr int kEndColumnAutoGroupingIndex = 25;
constexpr int kColumnGroupLevelCountIndex = 27;
constexpr int kShowColumnGroupLevelIndex = 29;

}  // namespace

bool DocumentScriptObject::startGroup(int methodIndex, core::GenericValue*, const core::ArgumentList& arguments)
{
    refuseInCompactMode();
    core::LocalWString name;
    // An undefined name leaves the localized string as constructed. A defined one must be a
    // string; other types are refused, not converted.
    if (!isArgumentUndefined(arguments, kGroupNameArgument)) {
        std::u16string text;
        if (!arguments[kGroupNameArgument]->isString()) core::parameter_type_mismatch(kGroupNameArgument);
        arguments[kGroupNameArgument]->getString(text);
        model().setLocalText(name, text);
    }
    // The group is open unless the second argument says otherwise, and that argument must be a
    // Boolean if it is given.
    bool open = true;
    if (!isArgumentUndefined(arguments, kIsOpenArgument) &&
        (!arguments[kIsOpenArgument]->isBoolean() || !arguments[kIsOpenArgument]->getBoolean(open)))
        core::parameter_type_mismatch(kIsOpenArgument);
    if (methodIndex == kStartColumnGroupIndex)
        startColumnGroup(name, open);
    else
        startRowGroup(name, open);
    return true;
}

bool DocumentScriptObject::endGroup(int methodIndex, core::GenericValue*, const core::ArgumentList&)
{
    refuseInCompactMode();
    const bool columns = methodIndex == kEndColumnGroupIndex;
    // Rows and columns are checked separately: with only a row group open, ending a column group
    // raises the script error before the model is asked to end anything.
    if (!model().hasOpenTemplateGroup(columns)) raiseScriptError("IDS_DISP_E_GROUPNOTSTARTED");
    if (columns)
        endColumnGroup();
    else
        endRowGroup();
    return true;
}

bool DocumentScriptObject::startAutoGroupingMethod(int methodIndex, core::GenericValue*, const core::ArgumentList&)
{
    refuseInCompactMode();
    if (methodIndex == kStartColumnAutoGroupingIndex)
        startColumnAutoGrouping();
    else
        startRowAutoGrouping();
    return true;
}

bool DocumentScriptObject::endAutoGroupingMethod(int methodIndex, core::GenericValue*, const core::ArgumentList&)
{
    refuseInCompactMode();
    if (methodIndex == kEndColumnAutoGroupingIndex)
        endColumnAutoGrouping();
    else
        endRowAutoGrouping();
    return true;
}

bool DocumentScriptObject::groupLevelCount(int methodIndex, core::GenericValue* result, const core::ArgumentList&)
{
    // Without a place for the result the levels are not counted, and the call still succeeds.
    if (result)
        *result = core::Value(core::Numeric(methodIndex == kColumnGroupLevelCountIndex ? getColumnGroupLevelCount()
                                                                                       : getRowGroupLevelCount()));
    return true;
}

bool DocumentScriptObject::showGroupLevelMethod(int methodIndex, core::GenericValue*, const core::ArgumentList& arguments)
{
    core::Numeric level;
    // The level is required: a missing, null or non-numeric argument raises the mismatch before
    // any level is shown.
    if (arguments.empty() || !arguments[kLevelArgument] || !arguments[kLevelArgument]->getNumeric(level))
        core::parameter_type_mismatch(kLevelArgument);
    if (methodIndex == kShowColumnGroupLevelIndex)
        showColumnGroupLevel(level.toInt());
    else
        showRowGroupLevel(level.toInt());
    return true;
}

void DocumentScriptObject::startRowGroup(const core::LocalWString& name, bool isOpen)
{
    // The model takes the opposite sense of the script's flag, so an open group arrives as false
    // in the third argument.
    model().startTemplateGroup(false, name, !isOpen);
}

void DocumentScriptObject::endRowGroup() { model().endTemplateGroup(false); }

void DocumentScriptObject::startColumnGroup(const core::LocalWString& name, bool isOpen)
{
    model().startTemplateGroup(true, name, !isOpen);
}

void DocumentScriptObject::endColumnGroup() { model().endTemplateGroup(true); }

void DocumentScriptObject::startRowAutoGrouping() { model().startAutoGrouping(false); }

void DocumentScriptObject::endRowAutoGrouping() { model().endAutoGrouping(false); }

void DocumentScriptObject::startColumnAutoGrouping() { model().startAutoGrouping(true); }

void DocumentScriptObject::endColumnAutoGrouping() { model().endAutoGrouping(true); }

}  // namespace tabra
