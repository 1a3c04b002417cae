// The print settings of the document by number, kept in the platform's print-settings object,
// their name and the Output setting; the print area and the rows and columns repeated on every
// page.
#include "model/print/SheetPrintSetup.h"

#include "model/interface/ITabraDocument.h"
#include "model/services/IOutputPermission.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

// Header and footer sizes and the four margins, in this order, start at 10 mm.
constexpr int32_t kInitialPageSettings[] = {kPrintHeaderSize, kPrintFooterSize,   kPrintTopMargin,
                                            kPrintLeftMargin, kPrintBottomMargin, kPrintRightMargin};
constexpr int32_t kInitialPageSettingValue = 1000;  // hundredths of a millimetre

}  // namespace

void SheetPrintSetup::createSettings()
{
    setup_.createSettings();
    for (int32_t number : kInitialPageSettings)
        setSetting(number, core::Value(core::Numeric(kInitialPageSettingValue)));
}

core::Value& SheetPrintSetup::setting(core::Value& out, int32_t index)
{
    out = setup_.value(index);
    return out;
}

void SheetPrintSetup::setSetting(int32_t index, const core::Value& value)
{
    host_.markPrintChanged();
    setup_.setValue(index, value);
    host_.invalidateViews();
    // A compacted document prints as its original does.
    if (document().isCompactMode())
        if (core::ComPtr<ITabraDocument> original = document().getOriginalSheet())
            original->setPrintSetting(index, value);
}

void SheetPrintSetup::setName(std::u16string_view name)
{
    setup_.setName(name);
    host_.markPrintChanged();
}

void SheetPrintSetup::setOutputMode(uint32_t mode)
{
    setup_.setOutputMode(mode);
    host_.markPrintChanged();
    document().notifyChangeListeners();
}

bool SheetPrintSetup::isOutputEnabled()
{
    switch (setup_.outputMode()) {
    case PrintSetup::kOutputAllowed: return true;
    case PrintSetup::kOutputAskPlatform: {
        // A platform without the service does not restrict output.
        IOutputPermission* permission = serviceById<IOutputPermission>(kOutputPermissionServiceId);
        return !permission || permission->isOutputAllowed();
    }
    default: return false;
    }
}

void SheetPrintSetup::setPrintArea(const AreaRef& area)
{
    host_.markPrintChanged();
    setup_.printArea() = area;
    host_.invalidateViews();
}

void SheetPrintSetup::clearPrintArea()
{
    host_.markPrintChanged();
    setup_.printArea().setOwner(sets_.defaultSet());
    host_.invalidateViews();
}

void SheetPrintSetup::setRepeatedLine(int32_t& bound, int32_t value)
{
    bound = value;
    host_.markPrintChanged();
    host_.invalidateViews();
}

}  // namespace tabra
