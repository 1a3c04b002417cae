/*
 * Turns a document's paper size and print settings into one page record in twips. Sizes are
 * gathered in millimetres first, with custom sizes replacing the paper's, and only then turned for
 * landscape and converted. Settings that are absent or not positive leave the paper's value or the
 * record's default in place.
 */
#include "export/docx/DocxPageSetup.h"

#include <algorithm>

#include "core/Value.h"
#include "export/docx/DocxUnits.h"
#include "model/common/ModelUtilities.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/PrintLayoutParams.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/settings/PrintSettingValues.h"

namespace tabra {

namespace {

constexpr int32_t kLandscapeOrientation = 2;
constexpr double kPaperUnitsPerMillimetre = 10;

}  // namespace

DocxPageSetup readPageSetup(ITabraDocument& document)
{
    int32_t code = 0;
    int32_t paperWidth = 0;
    int32_t paperHeight = 0;
    document.getPaperSize(code, paperWidth, paperHeight);
    // The paper size comes in tenths of a millimetre: 2100 by 2970 gives 210 by 297.
    double width = paperWidth / kPaperUnitsPerMillimetre;
    double height = paperHeight / kPaperUnitsPerMillimetre;
    // A custom width or height replaces the paper's independently of the other, and is already in
    // millimetres.
    if (const auto custom = numberPrintSetting(document, kPrintPageWidth); custom && *custom > 0) width = *custom;
    if (const auto custom = numberPrintSetting(document, kPrintPageHeight); custom && *custom > 0) height = *custom;

    DocxPageSetup page;
    // Landscape swaps the sides, custom ones included: 210 by 297 becomes 297 wide and 210 high.
    // An absent orientation counts as portrait.
    page.landscape = numberPrintSetting(document, kPrintPageOrientation).value_or(0) == kLandscapeOrientation;
    page.width = millimetresToTwips(page.landscape ? height : width);
    page.height = millimetresToTwips(page.landscape ? width : height);
    PrintLayoutParams layout;
    document.getPrintLayoutParams(layout);
    page.top = millimetresToTwips(layout.margins.top);
    page.right = millimetresToTwips(layout.margins.right);
    page.bottom = millimetresToTwips(layout.margins.bottom);
    page.left = millimetresToTwips(layout.margins.left);
    // Unlike the custom page size, these two settings need dividing to reach millimetres; absent
    // ones give a distance of 0.
    page.header = millimetresToTwips(numberPrintSetting(document, kPrintHeaderSize).value_or(0) / kSettingUnitsPerMillimetre);
    page.footer = millimetresToTwips(numberPrintSetting(document, kPrintFooterSize).value_or(0) / kSettingUnitsPerMillimetre);
    if (const auto first = numberPrintSetting(document, kPrintFirstPageNumber); first && *first > 0)
        page.firstPageNumber = truncateToInt(*first);
    core::Value fit;
    bool fitToPage = false;
    if (document.getPrintSetting(fit, kPrintFitToPage).getBoolean(fitToPage)) page.fitToPage = fitToPage;
    if (const auto scale = numberPrintSetting(document, kPrintScale); scale && *scale > 0)
        page.zoomPercent = truncateToInt(*scale);
    return page;
}

}  // namespace tabra
