// The property rows of the page and print settings (orientation, scale, margins, header and
// footer sizes, copies, printer, repeated rows and columns, print area, paper, accuracy, duplex,
// page placement and the first page number): one getter and one setter that switch on the row and
// convert between scripting values and the print settings and their operations
// (DocumentScriptObjectPageOperations.cpp). Margins and sizes are millimetres in scripts and hundredths of
// a millimetre in the settings.
#include <cstdint>

#include "component/document/DocumentPropertyIndex.h"
#include "component/document/DocumentPropertyValues.h"
#include "component/document/DocumentValueTypes.h"
#include "component/document/DocumentScriptObject.h"
#include "component/drawing/DrawingChangeSteps.h"
#include "component/enums/EnumerationIds.h"
#include "core/ArgumentErrors.h"
#include "core/Settings.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

namespace property = document_property;

const core::Numeric kHundredthsPerMillimetre(100);
// What Copies and FirstPageNumber read when nothing usable is stored.
constexpr int32_t kDefaultCopies = 1;
constexpr int32_t kDefaultFirstPageNumber = 1;
// Above this compatibility version a page width or height must lie within 0 to 5000 mm.
constexpr int32_t kLastVersionWithoutPageSizeLimit = 80312;
const core::Numeric kMaxPageSizeMm(5000);

// The setting behind a row that stores its value in the print settings, or -1.
int storedSettingOf(int propIndex) noexcept
{
    switch (propIndex) {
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
    case property::FirstPageNumber: return kPrintFirstPageNumber;
    default: return -1;
    }
}

core::Numeric numberOr(const core::Value& value, const core::Numeric& fallback)
{
    core::Numeric number;
    return value.getNumeric(number) ? number : fallback;
}

core::Value flagNumber(bool on) { return core::Value(core::Numeric(on ? 1 : 0)); }

// Undefined, or what accept takes of the value; any other value raises the type mismatch.
core::Value undefinedOr(const core::GenericValue& value, bool (core::Value::*accept)() const noexcept)
{
    if (value.isUndefined()) return core::Value();
    if (!(value.*accept)()) core::property_type_mismatch();
    return value;
}

// The lenient check of orientation and accuracy: a value of another type is refused with an error
// only outside the compatibility mode, else the write answers false.
bool lenientEnumerationCode(const core::GenericValue& value, const GUID& typeId, int32_t& code)
{
    if (enumerationCode(value, typeId, code)) return true;
    if (compatibilityModeOff()) core::property_type_mismatch();
    return false;
}

// The script's value of a row stored in the print settings, from the stored value.
void storedSettingForScript(int propIndex, const core::Value& stored, core::GenericValue& out)
{
    switch (propIndex) {
    case property::Collate:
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
    case property::FooterSize: out.setNumeric(numberOr(stored, core::Numeric()) / kHundredthsPerMillimetre); break;
    case property::FitToPage:
    case property::BlackAndWhite: {
        bool on = false;
        stored.getBoolean(on);
        out.setBoolean(on);
        break;
    }
    case property::Copies: {
        const core::Numeric copies = numberOr(stored, core::Numeric());
        out.setNumeric(copies.sign() > 0 ? copies : core::Numeric(kDefaultCopies));
        break;
    }
    case property::FirstPageNumber:
        out.setNumeric(stored.isUndefined() ? core::Numeric(kDefaultFirstPageNumber) : numberOr(stored, core::Numeric()));
        break;
    default:  // PrintScale, PrinterName, PerPage: as stored
        out.assign(stored);
        break;
    }
}

// The stored value of a row kept in the print settings, from the script's value.
core::Value storedSettingFromScript(int propIndex, const core::GenericValue& value)
{
    switch (propIndex) {
    case property::PrintScale:
    case property::PerPage: return undefinedOr(value, &core::Value::isNumber);
    case property::PrinterName: return undefinedOr(value, &core::Value::isString);
    case property::Collate: return value.isUndefined() ? core::Value() : flagNumber(requireBoolean(value));
    case property::FitToPage:
    case property::BlackAndWhite: return flagNumber(requireBoolean(value));
    case property::Copies:
    case property::FirstPageNumber: return core::Value(requireNumber(value));
    default:  // the margins and the header and footer sizes
        return core::Value(requireNumber(value) * kHundredthsPerMillimetre);
    }
}

}  // namespace

bool DocumentScriptObject::getDocumentProperty(int propIndex, core::GenericValue& out)
{
    switch (propIndex) {
    case property::PageOrientation:
        enumerationValue(propIndex, kPageOrientationManagerId, getPageOrientation(), out);
        return true;
    case property::RepeatOnRowPrint:
    case property::RepeatOnColumnPrint:
    case property::PrintArea: {
        core::ComPtr<IUnknown> range;
        if (propIndex == property::RepeatOnRowPrint)
            getRepeatOnRowPrint(range);
        else if (propIndex == property::RepeatOnColumnPrint)
            getRepeatOnColumnPrint(range);
        else
            getPrintArea(range);
        return objectValue(range.get(), out);
    }
    case property::PageSize:
    case property::PageWidth:
    case property::PageHeight: {
        std::u16string name;
        core::Numeric width;
        core::Numeric height;
        getPageSize(name, width, height);
        if (propIndex == property::PageWidth)
            out.setNumeric(width);
        else if (propIndex == property::PageHeight)
            out.setNumeric(height);
        else if (name.empty())
            out.assign(core::Value());
        else
            out.setString(std::move(name));
        return true;
    }
    case property::PrintAccuracy:
        enumerationValue(propIndex, enums::kPrintAccuracyIds.manager, getPrintAccuracy(), out);
        return true;
    case property::DuplexPrinting:
        enumerationValue(propIndex, kDuplexPrintingManagerId, getDuplexPrinting(), out);
        return true;
    case property::PagePlacementAlternation:
        enumerationValue(propIndex, kPagePlacementAlternationManagerId, getPagePlacementAlternation(), out);
        return true;
    default: break;
    }
    const int setting = storedSettingOf(propIndex);
    if (setting < 0) return true;
    core::Value stored;
    model().getPrintSetting(stored, setting);
    storedSettingForScript(propIndex, stored, out);
    return true;
}

// The page extent is invalidated and the views refreshed before the value is looked at; a stored
// setting is recorded in the current undo step before it is written.
bool DocumentScriptObject::setDocumentProperty(int propIndex, const core::GenericValue& value)
{
    const bool refusedInCompactMode = propIndex == property::RepeatOnRowPrint || propIndex == property::RepeatOnColumnPrint ||
                                      propIndex == property::PrintArea || propIndex == property::FirstPageNumber;
    if (refusedInCompactMode) refuseInCompactMode();
    model().invalidatePageExtent();
    model().refreshViewsFromRow(0);
    switch (propIndex) {
    case property::PageOrientation: {
        int32_t orientation = 0;
        if (!lenientEnumerationCode(value, kPageOrientationTypeId, orientation)) return false;
        setPageOrientation(orientation);
        break;
    }
    case property::PrintAccuracy: {
        int32_t accuracy = 0;
        if (!lenientEnumerationCode(value, enums::kPrintAccuracyIds.valueType, accuracy)) return false;
        setPrintAccuracy(accuracy);
        break;
    }
    case property::DuplexPrinting: setDuplexPrinting(requireEnumerationCode(value, kDuplexPrintingTypeId)); break;
    case property::PagePlacementAlternation:
        setPagePlacementAlternation(requireEnumerationCode(value, kPagePlacementAlternationTypeId));
        break;
    case property::RepeatOnRowPrint:
    case property::RepeatOnColumnPrint:
    case property::PrintArea: {
        const bool clear = value.isUndefined();
        const core::ComPtr<ITabraDocumentHandle> range = clear ? nullptr : requireRange(value);
        if (propIndex == property::RepeatOnRowPrint)
            clear ? clearRepeatOnRowPrint() : setRepeatOnRowPrint(range.get());
        else if (propIndex == property::RepeatOnColumnPrint)
            clear ? clearRepeatOnColumnPrint() : setRepeatOnColumnPrint(range.get());
        else
            clear ? clearPrintArea() : setPrintArea(range.get());
        if (clear) return true;
        break;
    }
    case property::PageSize:
    case property::PageWidth:
    case property::PageHeight: {
        std::u16string name;
        core::Numeric width;
        core::Numeric height;
        if (propIndex == property::PageSize) {
            std::u16string newName;
            if (!value.getString(newName)) core::property_type_mismatch();
            getPageSize(name, width, height);
            if (!setPageSize(newName, width, height)) core::property_type_mismatch();
            break;
        }
        const core::Numeric size = requireNumber(value);
        if (core::settings().compatibilityVersion() > kLastVersionWithoutPageSizeLimit &&
            (size.sign() < 0 || size > kMaxPageSizeMm))
            core::property_value_mismatch();
        getPageSize(name, width, height);
        (propIndex == property::PageWidth ? width : height) = size;
        setPageSize(name, width, height);
        break;
    }
    default: {
        const int setting = storedSettingOf(propIndex);
        if (setting < 0) break;
        const core::Value stored = storedSettingFromScript(propIndex, value);
        if (const core::ComPtr<IChangeLog> recorder = recordingUndo(model()))
            recorder->recordObjectChange(kChangePrintSettings, nullptr);
        model().setPrintSetting(setting, stored);
        break;
    }
    }
    model().releaseInactiveRecorders();
    model().invalidateViews();
    return true;
}

}  // namespace tabra
