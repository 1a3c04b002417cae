// The getters and setters of the SpreadsheetDocument property rows for the table size, the flags,
// the keys, step direction, background, totals, the colours of group and header areas, the
// language code, output use, the used file name, template mode and text direction. They check the
// value and hand it to the document operations (DocumentScriptObject*Operations.cpp) or the model.
#include <cstdint>

#include "component/document/DocumentPropertyIndex.h"
#include "component/document/DocumentPropertyValues.h"
#include "component/document/DocumentValueTypes.h"
#include "component/document/DocumentScriptObject.h"
#include "component/drawing/DrawingChangeSteps.h"
#include "component/enums/EnumerationIds.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ProcessObjects.h"
#include "core/ArgumentErrors.h"
#include "core/ColorValue.h"
#include "core/PictureValue.h"
#include "core/Settings.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

namespace property = document_property;

// From this compatibility version on a new language code marks the document changed and
// refreshes the views.
constexpr int32_t kFirstVersionMarkingLanguageCode = 80307;

core::Numeric number(int64_t value) { return core::Numeric(value); }

}  // namespace

// The row index is unused, as this getter serves a single property. Methods that serve several
// rows branch on it.
bool DocumentScriptObject::readTableWidth(int, core::GenericValue& out)
{
    out.setNumeric(number(getTableWidth()));
    return true;
}

bool DocumentScriptObject::readTableHeight(int, core::GenericValue& out)
{
    out.setNumeric(number(getTableHeight()));
    return true;
}

bool DocumentScriptObject::readReadOnly(int, core::GenericValue& out)
{
    out.setBoolean(getReadOnly());
    return true;
}

bool DocumentScriptObject::writeReadOnly(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    // The refresh is requested before the value is converted. A value that is not Boolean
    // therefore raises with the refresh already requested but the flag unchanged.
    model().refreshViewsFromRow(kNoRow);
    setReadOnly(requireBoolean(value));
    return true;
}

bool DocumentScriptObject::readProtection(int, core::GenericValue& out)
{
    out.setBoolean(model().getProtection());
    return true;
}

// Writes the flag straight to the model, while the read-only flag goes through the document's own
// setReadOnly. The order is the same: compact mode check, refresh, conversion, write.
bool DocumentScriptObject::writeProtection(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    model().refreshViewsFromRow(kNoRow);
    model().setProtection(requireBoolean(value));
    return true;
}

bool DocumentScriptObject::readCurrentArea(int, core::GenericValue& out)
{
    getCurrentArea(out);
    return true;
}

bool DocumentScriptObject::writeCurrentArea(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    // The pointer returned by requireRange is a temporary that lives until the end of this
    // statement, so the raw pointer is valid only during the call. Code that keeps the range needs
    // a reference of its own.
    setCurrentArea(requireRange(value).get());
    return true;
}

bool DocumentScriptObject::readPrintParametersKey(int, core::GenericValue& out)
{
    std::u16string key;
    getPrintParametersKey(key);
    out.setString(std::move(key));
    return true;
}

// Also taken in compact mode; the original sheet prints with the same key.
bool DocumentScriptObject::writePrintParametersKey(int, const core::GenericValue& value)
{
    // Converted before anything is written, so a value of the wrong type leaves the key unchanged
    // both here and in the original sheet.
    const std::u16string key = requireString(value);
    setPrintParametersKey(key);
    // The second write happens only in compact mode. If the original sheet does not offer the
    // document operations, the query gives null and only this document gets the key.
    if (model().isCompactMode())
        if (const core::ComPtr<IDocumentOperations> original = core::query<IDocumentOperations>(model().getOriginalSheet()))
            original->setPrintParametersKey(key);
    return true;
}

bool DocumentScriptObject::readWindowOptionsKey(int, core::GenericValue& out)
{
    std::u16string key;
    getWindowOptionsKey(key);
    out.setString(std::move(key));
    return true;
}

bool DocumentScriptObject::writeWindowOptionsKey(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    setWindowOptionsKey(requireString(value));
    return true;
}

bool DocumentScriptObject::readStepDirection(int propIndex, core::GenericValue& out)
{
    // The two ids of the enumeration have different uses: reading builds the value with the
    // manager id, and writing checks the value against the value type id.
    enumerationValue(propIndex, enums::kSpreadsheetDocumentStepDirectionTypeIds.manager, getStepDirection(), out);
    return true;
}

bool DocumentScriptObject::writeStepDirection(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    setStepDirection(requireEnumerationCode(value, enums::kSpreadsheetDocumentStepDirectionTypeIds.valueType));
    return true;
}

bool DocumentScriptObject::readBackgroundPicture(int, core::GenericValue& out)
{
    core::Y4Picture picture;
    getBackgroundPicture(picture);
    // The picture is wrapped in a new value object for each read, so two reads give two objects.
    // The answer is that of objectValue, not a fixed true.
    return objectValue(core::create_picture_value(picture).get(), out);
}

// A value that holds no picture is ignored.
bool DocumentScriptObject::writeBackgroundPicture(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    model().refreshViewsFromRow(kNoRow);
    // Only the assignment depends on the query. When the value holds no picture, the views are
    // still refreshed, the recorders are still released and the write still answers true.
    if (const core::ComPtr<core::IPictureValue> picture = queryHeldObject<core::IPictureValue>(value))
        setBackgroundPicture(picture->getPicture());
    model().releaseInactiveRecorders();
    return true;
}

bool DocumentScriptObject::getTotalsProperty(int propIndex, core::GenericValue& out)
{
    // One getter serves both totals rows. Any index other than TotalsRight reads TotalsBelow, so a
    // further row bound to this method would need its own branch. The setter chooses in the same
    // way.
    out.setBoolean(propIndex == property::TotalsRight ? model().getTotalsRight() : model().getTotalsBelow());
    return true;
}

bool DocumentScriptObject::setTotalsProperty(int propIndex, const core::GenericValue& value)
{
    refuseInCompactMode();
    model().refreshViewsFromRow(kNoRow);
    // Converted before the undo step is touched, so a value of the wrong type leaves no entry
    // there.
    const bool on = requireBoolean(value);
    // The flags must be recorded before they change, or the record would be made with the new
    // state already in place. The recorder is null when there is none to record to, and the flags
    // are set regardless.
    if (const core::ComPtr<IChangeLog> recorder = recordingUndo(model()))
        recorder->recordObjectChange(kChangeDocumentFlags, nullptr);
    if (propIndex == property::TotalsRight)
        model().setTotalsRight(on);
    else
        model().setTotalsBelow(on);
    model().releaseInactiveRecorders();
    return true;
}

bool DocumentScriptObject::readFixedBackground(int, core::GenericValue& out)
{
    out.setBoolean(getFixedBackground());
    return true;
}

bool DocumentScriptObject::writeFixedBackground(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    setFixedBackground(requireBoolean(value));
    return true;
}

bool DocumentScriptObject::getServiceColorProperty(int propIndex, core::GenericValue& out)
{
    if (compatibilityModeOff()) raiseScriptError("IDS_TABRA_PROPERTYAVAILABLEONNOTCOMPATIBLEMODE");
    core::Color color;
    switch (propIndex) {
    case property::GroupBackColor: getGroupBackColor(color); break;
    case property::GroupTextColor: getGroupTextColor(color); break;
    case property::HeaderBackColor: getHeaderBackColor(color); break;
    // The header text colour is the default branch here and in the setter, so an index that
    // matches none of the cases above ends up there.
    default: getHeaderTextColor(color); break;
    }
    return objectValue(newColorValue(color).get(), out);
}

bool DocumentScriptObject::setServiceColorProperty(int propIndex, const core::GenericValue& value)
{
    refuseInCompactMode();
    if (compatibilityModeOff()) raiseScriptError("IDS_TABRA_PROPERTYAVAILABLEONNOTCOMPATIBLEMODE");
    const core::ComPtr<core::IColorValue> held = queryHeldObject<core::IColorValue>(value);
    // A value that holds no colour raises, while writeBackgroundPicture ignores a value that holds
    // no picture.
    if (!held) core::property_type_mismatch();
    const core::Color color = held->getColor();
    switch (propIndex) {
    case property::GroupBackColor: setGroupBackColor(color); break;
    case property::GroupTextColor: setGroupTextColor(color); break;
    case property::HeaderBackColor: setHeaderBackColor(color); break;
    default: setHeaderTextColor(color); break;
    }
    return true;
}

bool DocumentScriptObject::readSaveViewProperties(int, core::GenericValue& out)
{
    out.setBoolean(getSaveViewProperties());
    return true;
}

bool DocumentScriptObject::writeSaveViewProperties(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    setSaveViewProperties(requireBoolean(value));
    return true;
}

bool DocumentScriptObject::readLanguageCode(int, core::GenericValue& out)
{
    // A document without a code reads as Undefined, the same value that clears the code on
    // writing. Reading a property and writing it back thus keeps that state.
    if (model().hasLanguageCode())
        out.setString(model().getLanguageCode());
    else
        out.assign(core::Value());
    return true;
}

// Undefined clears the code.
bool DocumentScriptObject::writeLanguageCode(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    if (value.isUndefined()) {
        model().setLanguageCode(nullptr);
    } else {
        const std::u16string code = requireString(value);
        // Passes the address of a local string that ends with this block, so the pointer is valid
        // only during the call. Null is the form that clears the code.
        model().setLanguageCode(&code);
    }
    // The new code is not compared with the old one, so writing the same code again also marks the
    // document changed. Version 80306 stores the code without marking; 80307 marks it.
    if (core::settings().compatibilityVersion() >= kFirstVersionMarkingLanguageCode) {
        model().recordChangeKind(kMarkChanged);
        model().refreshViewsFromRow(kNoRow);
    }
    return true;
}

bool DocumentScriptObject::readOutput(int propIndex, core::GenericValue& out)
{
    // The model holds the mode unsigned, while the enumeration helpers work with int32_t, hence
    // the casts here and in writeOutput.
    enumerationValue(propIndex, kOutputUseManagerId, static_cast<int32_t>(model().getOutputMode()), out);
    return true;
}

bool DocumentScriptObject::writeOutput(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    int32_t mode = 0;
    // A value of another type raises only with the compatibility mode off. Otherwise the write
    // answers false, and in both cases the model keeps its mode.
    if (!enumerationCode(value, kOutputUseTypeId, mode)) {
        if (compatibilityModeOff()) core::property_type_mismatch();
        return false;
    }
    model().setOutputMode(static_cast<uint32_t>(mode));
    return true;
}

bool DocumentScriptObject::readUsedFileName(int, core::GenericValue& out)
{
    out.setString(model().getUsedFileName());
    return true;
}

bool DocumentScriptObject::writeUsedFileName(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    // Listeners are told before the new name is stored, so one that reads the name during the call
    // still gets the old one. They are also told when requireString then raises.
    model().notifyChangeListeners();
    model().setUsedFileName(requireString(value));
    return true;
}

bool DocumentScriptObject::readTemplate(int, core::GenericValue& out)
{
    out.setBoolean(isTemplateMode());
    return true;
}

bool DocumentScriptObject::writeTemplate(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    // As with the used file name, the notification comes before both the conversion and the
    // change.
    model().notifyChangeListeners();
    model().setTemplateMode(requireBoolean(value));
    return true;
}

bool DocumentScriptObject::readTextDirection(int propIndex, core::GenericValue& out)
{
    enumerationValue(propIndex, kTextDirectionManagerId, static_cast<int32_t>(model().getTextDirection()), out);
    return true;
}

bool DocumentScriptObject::writeTextDirection(int, const core::GenericValue& value)
{
    // There is no compact mode check, so this row can be written in that mode too. A value that is
    // not a text direction raises before the model is touched.
    model().setTextDirection(static_cast<uint32_t>(requireEnumerationCode(value, kTextDirectionTypeId)));
    return true;
}

}  // namespace tabra
