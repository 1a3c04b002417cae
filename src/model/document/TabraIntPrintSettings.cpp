// The print-settings store of the document: page and print settings by number, kept in the
// platform's print-settings object; and the print area's reset.
#include "core/Process.h"
#include "model/document/TabraInt.h"

namespace tabra {

namespace {

// Header and footer sizes (10, 11) and the four margins (6 to 9), in this order, start at 10 mm.
constexpr int32_t kInitialPageSettings[] = {10, 11, 6, 7, 8, 9};
constexpr int32_t kInitialPageSettingValue = 1000;  // hundredths of a millimetre

}  // namespace

void TabraInt::createPrintSettings()
{
    if (core::ZOKA_Process* process = core::current_process())
        printSettings_ = process->createObject<core::IPrintSettings>(core::kPrintSettingsClassId);
    for (int32_t number : kInitialPageSettings) setPrintSetting(number, core::Value(core::Numeric(kInitialPageSettingValue)));
}

core::Value& TabraInt::getPrintSetting(core::Value& out, int32_t index)
{
    out = printSettings_ ? printSettings_->getValue(index) : core::Value();
    return out;
}

void TabraInt::setPrintSetting(int32_t index, const core::Value& value)
{
    markChanged(1);
    if (printSettings_) printSettings_->setValue(index, value);
    invalidateViews();
    // A compacted document prints as its original does.
    if (isCompactMode())
        if (core::ComPtr<ITabraDocument> original = getOriginalSheet()) original->setPrintSetting(index, value);
}

void TabraInt::clearPrintArea()
{
    markChanged(1);
    printArea_.setOwner(defaultColumnSet_);
    invalidateViews();
}

}  // namespace tabra
