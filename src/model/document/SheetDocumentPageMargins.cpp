// The page geometry in millimetres: the margins and the header and footer sizes as the print
// settings keep them, the room the header and footer texts and the printer's unprintable border
// take, the checks whether a page setup fits, and the page size in device units.
#include <algorithm>
#include <cmath>

#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

// What getPageMarginsMm reads for a margin that is not a number: 10 hundredths.
constexpr double kUnsetMarginSetting = 10;
// The printer's unprintable border without a view to ask.
constexpr double kDefaultPrinterMinimumMm = 5.0;

}  // namespace

double SheetDocument::settingMm(int32_t index, double unset)
{
    core::Value value;
    return (getPrintSetting(value, index).isNumber() ? value.getNumeric().toDouble() : unset) / kSettingUnitsPerMillimetre;
}

PageMarginsMm SheetDocument::getPageMarginsMm()
{
    return {settingMm(kPrintLeftMargin, kUnsetMarginSetting), settingMm(kPrintTopMargin, kUnsetMarginSetting),
            settingMm(kPrintRightMargin, kUnsetMarginSetting), settingMm(kPrintBottomMargin, kUnsetMarginSetting)};
}

double SheetDocument::getHeaderFooterSizeSettingMm(int32_t which) { return settingMm(sizeSettingOf(which), 0); }

double SheetDocument::getMarginSettingMm(int32_t side) { return settingMm(marginSettingOf(side), 0); }

double SheetDocument::getPrinterMinimumMarginMm(int32_t side)
{
    IAttachedView* view = hostView();
    if (!view) return kDefaultPrinterMinimumMm;
    switch (side) {
    case kPageSideTop: return view->getMinimumMarginsLeftTop().second;
    case kPageSideLeft: return view->getMinimumMarginsLeftTop().first;
    case kPageSideRight: return view->getMinimumMarginsRightBottom().first;
    case kPageSideBottom: return view->getMinimumMarginsRightBottom().second;
    default: return kDefaultPrinterMinimumMm;
    }
}

double SheetDocument::getEffectiveHeaderFooterSize(int32_t which, double configured)
{
    return std::max(calculateHeaderFooterHeight(which), configured);
}

double SheetDocument::getEffectiveHeaderFooterSizeFromSettings(int32_t which)
{
    return getEffectiveHeaderFooterSize(which, getHeaderFooterSizeSettingMm(which));
}

double SheetDocument::getEffectiveMargin(int32_t side, double configured)
{
    double needed = 0;
    if (side == kPageSideTop || side == kPageSideBottom) {
        // Whole millimetres for the border and for the header or footer above or below the page.
        const int32_t which = side == kPageSideTop ? kPageHeader : kPageFooter;
        needed = std::ceil(getPrinterMinimumMarginMm(side)) + std::ceil(calculateHeaderFooterHeight(which));
    } else if (side == kPageSideLeft || side == kPageSideRight) {
        needed = getPrinterMinimumMarginMm(side);
    }
    return std::max(needed, configured);
}

double SheetDocument::getEffectiveMarginFromSettings(int32_t side) { return getEffectiveMargin(side, getMarginSettingMm(side)); }

void SheetDocument::setPageSettingMm(int32_t index, double millimetres)
{
    // Checked before anything is recorded: a number that is no decimal raises here.
    const core::Value value(core::Numeric::fromDouble(millimetres * kSettingUnitsPerMillimetre));
    if (const core::ComPtr<IChangeLog> recorder = activeUndoRecorder()) recorder->recordObjectChange(kChangePrintSettings, nullptr);
    setPrintSetting(index, value);
}

void SheetDocument::setHeaderFooterSizeMm(int32_t which, double millimetres) { setPageSettingMm(sizeSettingOf(which), millimetres); }

void SheetDocument::setMarginMm(int32_t side, double millimetres) { setPageSettingMm(marginSettingOf(side), millimetres); }

bool SheetDocument::headerFooterFitsRoom(int32_t which, double allowed, double room)
{
    const double height = calculateHeaderFooterHeight(which);
    const double border = getPrinterMinimumMarginMm(isPageHeader(which) ? kPageSideTop : kPageSideBottom);
    return height <= allowed && height + border <= room;
}

bool SheetDocument::headerFooterFitsPage(int32_t which)
{
    const double allowed = isHeaderFooterEnabled(which) ? getHeaderFooterSizeSettingMm(which) : 0;
    const double room = getMarginSettingMm(isPageHeader(which) ? kPageSideTop : kPageSideBottom);
    return headerFooterFitsRoom(which, allowed, room);
}

bool SheetDocument::sideMarginsPrintable(double left, double right)
{
    return left >= getPrinterMinimumMarginMm(kPageSideLeft) && right >= getPrinterMinimumMarginMm(kPageSideRight);
}

bool SheetDocument::areMarginsPrintable()
{
    return headerFooterFitsPage(kPageHeader) && headerFooterFitsPage(kPageFooter) &&
           sideMarginsPrintable(getMarginSettingMm(kPageSideLeft), getMarginSettingMm(kPageSideRight));
}

bool SheetDocument::checkHeaderFooterFit(double headerSize, double topMargin, double footerSize, double bottomMargin,
                                    double leftMargin, double rightMargin)
{
    return headerFooterFitsRoom(kPageHeader, headerSize, topMargin) &&
           headerFooterFitsRoom(kPageFooter, footerSize, bottomMargin) && sideMarginsPrintable(leftMargin, rightMargin);
}

void SheetDocument::computePageSize(ZoomScale& metrics, double widthMm, double heightMm, PageSize& out)
{
    core::Value orientation;
    // Any orientation number but portrait's turns the page.
    getPrintSetting(orientation, kPrintPageOrientation);
    const bool landscape = orientation.isNumber() && orientation.getNumeric().toDouble() != kPortraitOrientation;
    out = tabra::computePageSize(metrics, widthMm, heightMm, landscape, getCompatibilityVersion());
}

void SheetDocument::computePageSizeInDeviceUnits(ZoomScale& metrics, uint32_t widthMm, uint32_t heightMm, PageSize& out)
{
    computePageSize(metrics, widthMm, heightMm, out);
}

void SheetDocument::getPageSizeInDeviceUnits(ZoomScale& metrics, PageSize& out)
{
    const SettingsPaper paper = settingsPaper();
    computePageSize(metrics, paper.widthMm.toDouble(), paper.heightMm.toDouble(), out);
}

}  // namespace tabra
