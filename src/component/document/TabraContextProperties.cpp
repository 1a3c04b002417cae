// The getters and setters of the SpreadsheetDocument property rows that read and write the
// model through the main document interface.
#include <cstdint>

#include "component/document/DocumentPropertyIndex.h"
#include "component/document/DocumentValueTypes.h"
#include "component/document/PendingOperations.h"
#include "component/document/TabraContext.h"
#include "component/enums/EnumerationIds.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/EnumValues.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

namespace property = document_property;

// Margins and header and footer sizes are kept in hundredths of a millimetre.
const core::Numeric kHundredthsPerMillimetre(100);
// What Copies and FirstPageNumber read when nothing usable is stored.
constexpr int32_t kDefaultCopies = 1;
constexpr int32_t kDefaultFirstPageNumber = 1;
// The orientation print setting holds 1 for portrait and 2 for landscape.
constexpr int32_t kPortrait = 1;
// The compatibility versions between which duplex printing defaulted to index 1.
constexpr int32_t kLastVersionBeforeDuplexDefault = 80214;
// This upper bound is inclusive, while the lower one above is exclusive.
constexpr int32_t kLastVersionWithDuplexDefault = 80308;

// The print setting behind a print-setting property, or -1.
int printSettingOf(int propIndex) noexcept
{
    // Property indexes and print setting indexes are separate numberings, so a new print property
    // needs a case here before getDocumentProperty can read it.
    switch (propIndex) {
    case property::PageOrientation: return kPrintPageOrientation;
    case property::PrintScale: return kPrintScale;
    case property::Collate: return kPrintCollate;
    case property::Copies: return kPrintCopies;
    case property::PerPage: return kPrintPerPage;
    case property::TopMargin: return kPrintTopMargin;
    case property::LeftMargin: return kPrintLeftMargin;
    case property::BottomMargin: return kPrintBottomMargin;
    case property::RightMargin: return kPrintRightMargin;
    case property::HeaderSize: return kPrintHeaderSize;
    case property::FooterSize: return kPrintFooterSize;
    case property::FitToPage: return kPrintFitToPage;
    case property::BlackAndWhite: return kPrintBlackAndWhite;
    case property::PrinterName: return kPrintPrinterName;
    case property::PrintAccuracy: return kPrintAccuracy;
    case property::DuplexPrinting: return kPrintDuplexType;
    case property::PagePlacementAlternation: return kPrintPagePlacementAlternation;
    case property::FirstPageNumber: return kPrintFirstPageNumber;
    default: return -1;
    }
}

// The fallback stands in whenever the value yields no number, which covers a setting that was
// never stored as well as one of another kind.
core::Numeric numberOr(const core::Value& value, const core::Numeric& fallback)
{
    core::Numeric number;
    return value.getNumeric(number) ? number : fallback;
}

core::Numeric number(int64_t value) { return core::Numeric(value); }

// As numberOr, but reduced to an int32_t for use as an enumeration index.
int32_t integerOr(const core::Value& value, int32_t fallback)
{
    core::Numeric n;
    return value.getNumeric(n) ? n.toInt() : fallback;
}

// Duplex printing when none is stored: its index 1 for the versions that had it as the default,
// else 4.
int32_t defaultDuplexPrinting() noexcept
{
    const int32_t version = core::settings().compatibilityVersion();
    // Version 80214 gives 4, 80215 and 80308 give 1, and 80309 gives 4 again.
    return version > kLastVersionBeforeDuplexDefault && version <= kLastVersionWithDuplexDefault ? 1 : 4;
}

// The value of an enumeration for its index, made by the enumeration's value manager; the
// property is refused when the process offers no such manager.
void enumerationValue(int propIndex, const GUID& managerId, int32_t index, core::GenericValue& out)
{
    core::ZOKA_Process* process = core::current_process();
    // Without a current process the manager stays null and takes the same refusal as a manager
    // that could not be created.
    core::ComPtr<core::IEnumValueManager> manager =
        process ? process->createObject<core::IEnumValueManager>(managerId) : nullptr;
    // This call has to leave by an exception, since manager is dereferenced right after it.
    if (!manager) raisePropertyNotImplemented(propIndex);
    core::Value value;
    manager->valueFromCode(value, index);
    out.assign(value);
}

// The code of an enumeration value of the given type; false when the value is of another type or
// holds no enumeration value.
bool enumerationCode(const core::GenericValue& value, const GUID& typeId, int32_t& code)
{
    // The argument list holds pointers to modifiable values, so the const value is copied and
    // passed as a list of one, checked at position 0.
    core::GenericValue argument(value);
    return getTypedArgumentCode(core::ArgumentList{&argument}, 0, typeId, code);
}

}  // namespace

bool TabraContext::readTableWidth(int, core::GenericValue& out)
{
    out.setNumeric(number(getTableSize().first));
    return true;
}

bool TabraContext::readTableHeight(int, core::GenericValue& out)
{
    // The height is the count of used rows, not the second half of the table size that gives the
    // width.
    out.setNumeric(number(getUsedRowCount()));
    return true;
}

bool TabraContext::readReadOnly(int, core::GenericValue& out)
{
    out.setBoolean(getReadOnly());
    return true;
}

bool TabraContext::readProtection(int, core::GenericValue& out)
{
    out.setBoolean(getProtection());
    return true;
}

bool TabraContext::readPrintParametersKey(int, core::GenericValue& out)
{
    out.setString(getPrintSettingsName());
    return true;
}

bool TabraContext::readWindowOptionsKey(int, core::GenericValue& out)
{
    out.setString(getWindowOptionsKey());
    return true;
}

bool TabraContext::getTotalsProperty(int propIndex, core::GenericValue& out)
{
    // One getter serves both totals rows: TotalsRight is tested for, and any other index reads the
    // totals below.
    out.setBoolean(propIndex == property::TotalsRight ? getTotalsRight() : getTotalsBelow());
    return true;
}

bool TabraContext::readStepDirection(int propIndex, core::GenericValue& out)
{
    enumerationValue(propIndex, enums::kSpreadsheetDocumentStepDirectionTypeIds.manager,
                     static_cast<int32_t>(getStepDirection()), out);
    return true;
}

bool TabraContext::readFixedBackground(int, core::GenericValue& out)
{
    out.setBoolean(getFixedBackground());
    return true;
}

bool TabraContext::getServiceColorProperty(int propIndex, core::GenericValue&)
{
    // The error depends on the compatibility mode: with it off the script is told about the mode,
    // otherwise that the property is not implemented. Neither path produces a value.
    if (compatibilityModeOff()) raiseScriptError("IDS_TABRA_PROPERTYAVAILABLEONNOTCOMPATIBLEMODE");
    raisePropertyNotImplemented(propIndex);
}

bool TabraContext::setServiceColorProperty(int propIndex, const core::GenericValue&)
{
    // The compact mode check goes ahead of the two errors that the getter shares with this setter.
    refuseInCompactMode();
    if (compatibilityModeOff()) raiseScriptError("IDS_TABRA_PROPERTYAVAILABLEONNOTCOMPATIBLEMODE");
    raisePropertyNotImplemented(propIndex);
}

bool TabraContext::readSaveViewProperties(int, core::GenericValue& out)
{
    out.setBoolean(getSaveViewSettings());
    return true;
}

bool TabraContext::getDocumentProperty(int propIndex, core::GenericValue& out)
{
    const int setting = printSettingOf(propIndex);
    // A property with no print setting behind it counts as read, and out keeps what the caller put
    // there.
    if (setting < 0) return true;
    core::Value stored;
    getPrintSetting(stored, setting);
    switch (propIndex) {
    case property::PageOrientation: {
        // The stored codes start at 1 and the enumeration indexes at 0: a stored 1 gives index 0
        // and a stored 2 gives index 1. A value that is not a number counts as portrait, while any
        // number other than 1 counts as landscape.
        const bool portrait = !stored.isNumber() || stored.getNumeric() == number(kPortrait);
        enumerationValue(propIndex, kPageOrientationManagerId, portrait ? 0 : 1, out);
        break;
    }
    case property::Collate:
        // A boolean or Undefined passes through unchanged. A number becomes true unless it is
        // zero, so a stored 2 reads as true. Any other kind, such as a string, reads as a
        // default-constructed value.
        if (stored.isBoolean() || stored.isUndefined())
            out.assign(stored);
        else if (stored.isNumber())
            out.setBoolean(!stored.getNumeric().isZero());
        else
            out.assign(core::Value());
        break;
    case property::LeftMargin:
    case property::RightMargin:
    case property::TopMargin:
    case property::BottomMargin:
    case property::HeaderSize:
    case property::FooterSize:
        // A stored 1250 reads as 12.5 millimetres; a setting that holds no number reads as 0.
        out.setNumeric(numberOr(stored, core::Numeric()) / kHundredthsPerMillimetre);
        break;
    case property::FitToPage:
    case property::BlackAndWhite: {
        // The result of getBoolean is not tested, so false is set beforehand for a setting that
        // has no boolean to give.
        bool on = false;
        stored.getBoolean(on);
        out.setBoolean(on);
        break;
    }
    case property::Copies: {
        // The zero fallback sends a missing number down the same path as a stored zero or negative
        // one: 3 reads as 3, while 0, -2 and a non-number all read as 1.
        const core::Numeric copies = numberOr(stored, core::Numeric());
        out.setNumeric(copies.sign() > 0 ? copies : number(kDefaultCopies));
        break;
    }
    case property::PrintAccuracy:
        enumerationValue(propIndex, enums::kPrintAccuracyIds.manager, integerOr(stored, 0), out);
        break;
    case property::DuplexPrinting:
        // The version-dependent default applies only when the stored value yields no number; a
        // stored index wins under every version.
        enumerationValue(propIndex, kDuplexPrintingManagerId, integerOr(stored, defaultDuplexPrinting()), out);
        break;
    case property::PagePlacementAlternation:
        enumerationValue(propIndex, kPagePlacementAlternationManagerId, integerOr(stored, 0), out);
        break;
    case property::FirstPageNumber:
        // Only Undefined gets the default of 1. A stored 0 stays 0, unlike for Copies, and a value
        // that is neither Undefined nor numeric also reads as 0.
        out.setNumeric(stored.isUndefined() ? number(kDefaultFirstPageNumber) : numberOr(stored, core::Numeric()));
        break;
    default:  // PrintScale, PrinterName, PerPage: as stored
        out.assign(stored);
        break;
    }
    return true;
}

bool TabraContext::readLanguageCode(int, core::GenericValue& out)
{
    // A document with no language code reads as a default-constructed value, which lets a script
    // tell it from one whose code is an empty string.
    if (hasLanguageCode())
        out.setString(getLanguageCode());
    else
        out.assign(core::Value());
    return true;
}

bool TabraContext::readOutput(int propIndex, core::GenericValue& out)
{
    enumerationValue(propIndex, kOutputUseManagerId, static_cast<int32_t>(getOutputMode()), out);
    return true;
}

bool TabraContext::writeOutput(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    int32_t mode = 0;
    if (!enumerationCode(value, kOutputUseTypeId, mode)) {
        // A value of the wrong type raises an error only with compatibility mode off. In the other
        // case the write just reports false, and the output mode stays as it was.
        if (compatibilityModeOff()) core::property_type_mismatch();
        return false;
    }
    setOutputMode(static_cast<uint32_t>(mode));
    return true;
}

bool TabraContext::readUsedFileName(int, core::GenericValue& out)
{
    out.setString(getUsedFileName());
    return true;
}

bool TabraContext::writeUsedFileName(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    // Listeners are notified before the type check, so they also hear of a write that is then
    // refused for its type. The name itself changes last.
    notifyChangeListeners();
    if (!value.isString()) core::property_type_mismatch();
    setUsedFileName(value.getString());
    return true;
}

bool TabraContext::readTemplate(int, core::GenericValue& out)
{
    out.setBoolean(isTemplateMode());
    return true;
}

bool TabraContext::writeTemplate(int, const core::GenericValue& value)
{
    refuseInCompactMode();
    notifyChangeListeners();
    // Only a value that is itself a boolean is accepted; a number is refused, not converted.
    if (!value.isBoolean()) core::property_type_mismatch();
    setTemplateMode(value.getBoolean());
    return true;
}

bool TabraContext::readTextDirection(int propIndex, core::GenericValue& out)
{
    enumerationValue(propIndex, kTextDirectionManagerId, static_cast<int32_t>(getTextDirection()), out);
    return true;
}

bool TabraContext::writeTextDirection(int, const core::GenericValue& value)
{
    int32_t direction = 0;
    // A wrong type raises here in every compatibility mode, where writeOutput may return false
    // instead.
    if (!enumerationCode(value, kTextDirectionTypeId, direction)) core::property_type_mismatch();
    setTextDirection(static_cast<uint32_t>(direction));
    return true;
}

// Both refusing accessors have no return statement and depend on the raise never coming back. The
// index passed on tells which property was asked for.
bool TabraContext::refusedGet(int propIndex, core::GenericValue&) { raisePropertyNotImplemented(propIndex); }

bool TabraContext::refusedSet(int propIndex, const core::GenericValue&) { raisePropertyNotImplemented(propIndex); }

}  // namespace tabra
