// Print, Show, Hide and the printer margins of SpreadsheetDocument: the component has no window or
// printer of its own, so these go to the host's document extension; without one the document is
// on the server, where they refuse (or, in old compatibility versions, do nothing).
#include <cmath>

#include "component/document/DocumentValueTypes.h"
#include "component/document/DocumentScriptObject.h"
#include "component/registration/IDocumentExtension.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/Settings.h"
#include "core/Numeric.h"
#include "core/Value.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"

namespace tabra {

namespace {

// Print reads position 0 as its dialog choice. Show reads the other three positions, so two of
// these constants share the value 0.
constexpr int kDirectPrintingArgument = 0;
constexpr int kTitleArgument = 0;
constexpr int kFileNameArgument = 1;
constexpr int kActivatingArgument = 2;
// Up to this compatibility version printing, showing and hiding without an extension do nothing.
constexpr int32_t kLastVersionQuietOnServer = 80214;
// The margin methods, in the order of the method table.
constexpr int kTopMarginIndex = 41;
constexpr int kBottomMarginIndex = 43;
// The right margin has no constant of its own: printerMarginMethod takes an index that matches
// none of these three as the right margin.
constexpr int kLeftMarginIndex = 44;

}  // namespace

// Asks the controlling unknown, not this object alone, so an extension supplied by the host's
// outer object is found. Nothing is cached: each call queries again, and the result is null when
// there is no extension.
core::ComPtr<IDocumentExtension> DocumentScriptObject::documentExtension()
{
    return core::query<IDocumentExtension>(controllingUnknown());
}

void DocumentScriptObject::notifyPicturesReplacing()
{
    if (const core::ComPtr<IDocumentExtension> extension = documentExtension()) extension->picturesReplacing();
}

// False means an extension is present. Without one, version 80214 answers true and 80215 raises.
// The callers in this file ignore the answer and carry on, because the forwarding methods below
// test for the extension again and then do nothing.
bool DocumentScriptObject::refusedOnServer()
{
    if (documentExtension()) return false;
    if (core::settings().compatibilityVersion() > kLastVersionQuietOnServer)
        raiseScriptError("IDS_TABRA_METHODNOTAVAILABLEONSERVER");
    return true;
}

bool DocumentScriptObject::printMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    refusedOnServer();
    // Runs after the server check, so a newer version without an extension reports the missing
    // method first. In the quiet case this check and the argument checks still apply.
    if (!model().isOutputEnabled()) raiseScriptError("IDS_TABRA_OUTPUTDISABLED");
    // The default for an omitted argument. The value is inverted on the way to printDocument:
    // omitted or True passes direct as false, and False passes it as true.
    bool value = true;
    if (!isArgumentUndefined(arguments, kDirectPrintingArgument) &&
        !(arguments[kDirectPrintingArgument]->isBoolean() && arguments[kDirectPrintingArgument]->getBoolean(value))) {
        // A value that is not Boolean must be a code of the dialog choice enumeration. Code 0 then
        // acts like False and any other code like True.
        int32_t choice = 0;
        if (!getTypedArgumentCode(arguments, kDirectPrintingArgument, kPrintDialogChoiceTypeId, choice))
            core::parameter_type_mismatch(kDirectPrintingArgument);
        value = choice != 0;
    }
    // Only the layouter's exception is turned into a script exception here; others pass through
    // unchanged.
    try {
        printDocument(!value);
    } catch (const TabraLayouterException& e) {
        throw makeContextException(e);
    }
    return true;
}

bool DocumentScriptObject::showMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    refusedOnServer();
    std::u16string title;
    // The title is not checked for being a string, unlike the file name below, which must be one.
    if (isArgumentUndefined(arguments, kTitleArgument))
        title = loadResourceString("IDS_DEFAULTTITLE");
    else
        arguments[kTitleArgument]->getString(title);
    std::u16string fileName;
    const bool withFileName = !isArgumentUndefined(arguments, kFileNameArgument);
    if (withFileName && !(arguments[kFileNameArgument]->isString() && arguments[kFileNameArgument]->getString(fileName)))
        core::parameter_type_mismatch(kFileNameArgument);
    bool activate = true;
    // Only a missing or null entry keeps the default of true. A value that is present must be
    // Boolean, so an explicit Undefined raises the mismatch.
    if (static_cast<size_t>(kActivatingArgument) < arguments.size() && arguments[kActivatingArgument] &&
        !(arguments[kActivatingArgument]->isBoolean() && arguments[kActivatingArgument]->getBoolean(activate)))
        core::parameter_type_mismatch(kActivatingArgument);
    // An omitted file name goes on as a null pointer, which the extension can tell apart from an
    // empty name.
    show(title, withFileName ? &fileName : nullptr, activate);
    return true;
}

bool DocumentScriptObject::hideMethod(int, core::GenericValue*, const core::ArgumentList&)
{
    refusedOnServer();
    hide();
    return true;
}

bool DocumentScriptObject::printerMarginMethod(int methodIndex, core::GenericValue* result, const core::ArgumentList&)
{
    const core::ComPtr<IDocumentExtension> extension = documentExtension();
    // Raises in every compatibility version, unlike refusedOnServer, since there would be no
    // margin to return.
    if (!extension) raiseScriptError("IDS_TABRA_METHODNOTAVAILABLEONSERVER");
    double margin = 0;
    // The extension returns margins in pairs with the horizontal one first: left or right is in
    // first, top or bottom in second.
    if (methodIndex == kTopMarginIndex || methodIndex == kLeftMarginIndex) {
        const DoublePair leftTop = extension->getPrinterLeftTopMargins();
        margin = methodIndex == kTopMarginIndex ? leftTop.second : leftTop.first;
    } else {
        const DoublePair rightBottom = extension->getPrinterRightBottomMargins();
        margin = methodIndex == kBottomMarginIndex ? rightBottom.second : rightBottom.first;
    }
    // Rounds up to a whole number, so 4.2 reads as 5 and 5.0 stays 5. The margin is dropped if the
    // caller wants no result.
    if (result) *result = core::Value(core::Numeric::fromDouble(std::ceil(margin)));
    return true;
}

// The quiet server case of printMethod ends here: with no extension the call has no effect. show
// and hide work the same way.
void DocumentScriptObject::printDocument(bool direct)
{
    if (const core::ComPtr<IDocumentExtension> extension = documentExtension()) extension->print(direct);
}

void DocumentScriptObject::show(std::u16string_view title, const std::u16string* fileName, bool activate)
{
    if (const core::ComPtr<IDocumentExtension> extension = documentExtension())
        extension->show(std::u16string(title), fileName, activate);
}

void DocumentScriptObject::hide()
{
    if (const core::ComPtr<IDocumentExtension> extension = documentExtension()) extension->hide();
}

}  // namespace tabra
