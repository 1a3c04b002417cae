#include "export/docx/DocxPageSetup.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Value.h"
#include "export/docx/DocxUnits.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/PrintLayoutParams.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/settings/PrintSettingValues.h"

namespace tabra {

namespace {

constexpr int32_t kLandscapeOrientation = 2;
constexpr double kPaperUnitsPerMillimetre = 10;

// The whole part of a positive setting, held to the largest 32-bit integer: a setting beyond
// it does not convert.
int32_t wholeNumberUpToLimit(double value)
{
    return static_cast<int32_t>(std::min<double>(value, std::numeric_limits<int32_t>::max()));
}

}  // namespace

DocxPageSetup readPageSetup(ITabraDocument& document)
{
    int32_t code = 0;
    int32_t paperWidth = 0;
    int32_t paperHeight = 0;
    document.getPaperSize(code, paperWidth, paperHeight);
    double width = paperWidth / kPaperUnitsPerMillimetre;
    double height = paperHeight / kPaperUnitsPerMillimetre;
    if (const auto custom = numberPrintSetting(document, kPrintPageWidth); custom && *custom > 0) width = *custom;
    if (const auto custom = numberPrintSetting(document, kPrintPageHeight); custom && *custom > 0) height = *custom;

    DocxPageSetup page;
    page.landscape = numberPrintSetting(document, kPrintPageOrientation).value_or(0) == kLandscapeOrientation;
    page.width = millimetresToTwips(page.landscape ? height : width);
    page.height = millimetresToTwips(page.landscape ? width : height);
    PrintLayoutParams layout;
    document.getPrintLayoutParams(layout);
    page.top = millimetresToTwips(layout.margins.top);
    page.right = millimetresToTwips(layout.margins.right);
    page.bottom = millimetresToTwips(layout.margins.bottom);
    page.left = millimetresToTwips(layout.margins.left);
    page.header = millimetresToTwips(numberPrintSetting(document, kPrintHeaderSize).value_or(0) / kSettingUnitsPerMillimetre);
    page.footer = millimetresToTwips(numberPrintSetting(document, kPrintFooterSize).value_or(0) / kSettingUnitsPerMillimetre);
    if (const auto first = numberPrintSetting(document, kPrintFirstPageNumber); first && *first > 0)
        page.firstPageNumber = wholeNumberUpToLimit(*first);
    core::Value fit;
    bool fitToPage = false;
    if (document.getPrintSetting(fit, kPrintFitToPage).getBoolean(fitToPage)) page.fitToPage = fitToPage;
    if (const auto scale = numberPrintSetting(document, kPrintScale); scale && *scale > 0)
        page.zoomPercent = wholeNumberUpToLimit(*scale);
    return page;
}

}  // namespace tabra
