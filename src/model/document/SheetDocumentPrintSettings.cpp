// The print-settings store of the document: page and print settings by number, kept in the
// platform's print-settings object; what pagination takes from them; and the print area's reset.
#include "model/document/SheetDocument.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

// Header and footer sizes and the four margins, in this order, start at 10 mm.
constexpr int32_t kInitialPageSettings[] = {kPrintHeaderSize,   kPrintFooterSize,   kPrintTopMargin,
                                            kPrintLeftMargin,   kPrintBottomMargin, kPrintRightMargin};
constexpr int32_t kInitialPageSettingValue = 1000;  // hundredths of a millimetre

}  // namespace

void SheetDocument::createPrintSettings()
{
    printSetup_.createSettings();
    for (int32_t number : kInitialPageSettings) setPrintSetting(number, core::Value(core::Numeric(kInitialPageSettingValue)));
}

core::Value& SheetDocument::getPrintSetting(core::Value& out, int32_t index)
{
    out = printSetup_.value(index);
    return out;
}

void SheetDocument::setPrintSetting(int32_t index, const core::Value& value)
{
    markChanged(kMarkChanged);
    printSetup_.setValue(index, value);
    invalidateViews();
    // A compacted document prints as its original does.
    if (isCompactMode())
        if (core::ComPtr<ITabraDocument> original = getOriginalSheet()) original->setPrintSetting(index, value);
}

void SheetDocument::getPrintLayoutParams(PrintLayoutParams& out)
{
    core::Value value;
    if (getPrintSetting(value, kPrintFitToPage).isNumber() && !value.getNumeric().isZero()) out.fitToPage = 1;
    out.perPage = 1;
    if (getPrintSetting(value, kPrintPerPage).isNumber()) out.perPage = value.getNumeric().toInt();
    out.margins = getPageMarginsMm();
    AreaRef area;
    getPrintArea(area);
    if (area.kind() == AreaKind::Table) {
        out.printArea = core::kEmptyRect;
        return;
    }
    core::Rect after;
    core::Rect fromStart;
    getAreaBounds(area, true, out.printArea, after, fromStart);
    if (area.kind() == AreaKind::Rows) out.printArea.left = out.printArea.right = 0;
}

void SheetDocument::clearPrintArea()
{
    markChanged(kMarkChanged);
    printSetup_.printArea().setOwner(sheetSets_.defaultSet());
    invalidateViews();
}

}  // namespace tabra
