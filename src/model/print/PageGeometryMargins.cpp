// The page geometry in millimetres: the margins and the header and footer sizes as the print
// settings keep them, the room the header and footer texts and the printer's unprintable border
// take, and the checks whether a page setup fits.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/Font.h"
#include "model/common/TabraException.h"
#include "model/format/AlignmentCodes.h"
#include "model/interface/AttachedView.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"
#include "model/print/PageGeometry.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

// What pageMarginsMm reads for a margin that is not a number: 10 hundredths.
constexpr double kUnsetMarginSetting = 10;
// The printer's unprintable border without a view to ask.
constexpr double kDefaultPrinterMinimumMm = 5.0;
constexpr double kMillimetresPerInch = 25.4;
// The effective scale is in percent.
constexpr double kPercent = 100;

}  // namespace

double PageGeometry::settingMm(int32_t index, double unset)
{
    core::Value value;
    // The condition is evaluated first and fills value, which the true branch then reads.
    return (print_.setting(value, index).isNumber() ? value.getNumeric().toDouble() : unset) /
           kSettingUnitsPerMillimetre;
}

PageMarginsMm PageGeometry::pageMarginsMm()
{
    // Filled by position: left, top, right, bottom.
    return {settingMm(kPrintLeftMargin, kUnsetMarginSetting), settingMm(kPrintTopMargin, kUnsetMarginSetting),
            settingMm(kPrintRightMargin, kUnsetMarginSetting), settingMm(kPrintBottomMargin, kUnsetMarginSetting)};
}

// An unset size counts as 0, so the effective size is then just what the texts need.
double PageGeometry::headerFooterSizeSettingMm(int32_t which) { return settingMm(sizeSettingOf(which), 0); }

// Falls back to 0, where pageMarginsMm gives 0.1 mm for the same unset margin.
double PageGeometry::marginSettingMm(int32_t side) { return settingMm(marginSettingOf(side), 0); }

// The view is asked on each call, so results can change when a view is attached or let go. Its
// pairs are read as (left, top) and (right, bottom).
double PageGeometry::printerMinimumMarginMm(int32_t side)
{
    IAttachedView* view = host_.printView();
    if (!view) return kDefaultPrinterMinimumMm;
    switch (side) {
    case kPageSideTop: return view->getMinimumMarginsLeftTop().second;
    case kPageSideLeft: return view->getMinimumMarginsLeftTop().first;
    case kPageSideRight: return view->getMinimumMarginsRightBottom().first;
    case kPageSideBottom: return view->getMinimumMarginsRightBottom().second;
    default: return kDefaultPrinterMinimumMm;
    }
}

double PageGeometry::effectiveHeaderFooterSize(int32_t which, double configured)
{
    // Texts 12 mm high raise a configured 8 mm to 12, while a configured 15 mm stays.
    return std::max(headerFooterHeight(which), configured);
}

double PageGeometry::effectiveHeaderFooterSizeFromSettings(int32_t which)
{
    return effectiveHeaderFooterSize(which, headerFooterSizeSettingMm(which));
}

// The side margins need only the printer's border, unrounded: a border of 4.2 mm raises a
// configured 4 to 4.2. Top and bottom must also hold the header or footer.
double PageGeometry::effectiveMargin(int32_t side, double configured)
{
    double needed = 0;
    if (side == kPageSideTop || side == kPageSideBottom) {
        // Whole millimetres for the border and for the header or footer above or below the page.
        const int32_t which = side == kPageSideTop ? kPageHeader : kPageFooter;
        // Each term is rounded up by itself: a border of 4.2 and a header of 6.3 need 5 + 7 = 12
        // mm, where rounding their sum would give 11.
        needed = std::ceil(printerMinimumMarginMm(side)) + std::ceil(headerFooterHeight(which));
    } else if (side == kPageSideLeft || side == kPageSideRight) {
        needed = printerMinimumMarginMm(side);
    }
    // For an unknown side needed is still 0, so its configured margin passes through unless it is
    // negative.
    return std::max(needed, configured);
}

double PageGeometry::effectiveMarginFromSettings(int32_t side) { return effectiveMargin(side, marginSettingMm(side)); }

void PageGeometry::setPageSettingMm(int32_t index, double millimetres)
{
    // Checked before anything is recorded: a number that is no decimal raises here.
    const core::Value value(core::Numeric::fromDouble(millimetres * kSettingUnitsPerMillimetre));
    // The undo record takes the settings as they are now, so it has to precede the store.
    host_.recordPrintSettings();
    print_.setSetting(index, value);
}

void PageGeometry::setHeaderFooterSizeMm(int32_t which, double millimetres)
{
    setPageSettingMm(sizeSettingOf(which), millimetres);
}

void PageGeometry::setMarginMm(int32_t side, double millimetres)
{
    setPageSettingMm(marginSettingOf(side), millimetres);
}

// Both limits are inclusive and nothing is rounded: a height of 6.3 with a border of 4.2 fits a
// room of 10.5. As effectiveMargin rounds up, a margin it returns has enough room here for the
// same texts and border.
bool PageGeometry::headerFooterFitsRoom(int32_t which, double allowed, double room)
{
    const double height = headerFooterHeight(which);
    const double border = printerMinimumMarginMm(isPageHeader(which) ? kPageSideTop : kPageSideBottom);
    return height <= allowed && height + border <= room;
}

bool PageGeometry::headerFooterFitsPage(int32_t which)
{
    // A part that is switched off has height 0 and so meets the allowed 0, but its margin must
    // still cover the printer's border.
    const double allowed = print_.isEnabled(which) ? headerFooterSizeSettingMm(which) : 0;
    const double room = marginSettingMm(isPageHeader(which) ? kPageSideTop : kPageSideBottom);
    return headerFooterFitsRoom(which, allowed, room);
}

bool PageGeometry::sideMarginsPrintable(double left, double right)
{
    return left >= printerMinimumMarginMm(kPageSideLeft) && right >= printerMinimumMarginMm(kPageSideRight);
}

// Judges the stored settings. A margin that is not a number counts as 0 here and fails against the
// default border of 5 mm.
bool PageGeometry::areMarginsPrintable()
{
    return headerFooterFitsPage(kPageHeader) && headerFooterFitsPage(kPageFooter) &&
           sideMarginsPrintable(marginSettingMm(kPageSideLeft), marginSettingMm(kPageSideRight));
}

// Judges the six millimetre values passed in, not the stored ones; the texts and whether they are
// shown still come from the print setup.
bool PageGeometry::checkHeaderFooterFit(double headerSize, double topMargin, double footerSize, double bottomMargin,
                                        double leftMargin, double rightMargin)
{
    return headerFooterFitsRoom(kPageHeader, headerSize, topMargin) &&
           headerFooterFitsRoom(kPageFooter, footerSize, bottomMargin) && sideMarginsPrintable(leftMargin, rightMargin);
}

// The parts stand side by side, so the tallest one decides: heights of 4, 9 and 5 mm give 9, not
// 18.
double PageGeometry::headerFooterHeight(int32_t which)
{
    if (!print_.isEnabled(which)) return 0;
    ITabraDocument& doc = document();
    // The font of all three parts is the left part's.
    core::Font font;
    doc.resolveCellFont(*doc.getFormat(print_.part(which, 0).getFormatIndex()), font);
    double height = 0;
    for (uint32_t index = 0; index < PrintSetup::kPartCount; ++index) {
        const ContentRecord& part = print_.part(which, index);
        if (!part.hasProperty(ContentRecord::kText)) continue;
        const core::FormattedString text = part.getFormattedText();
        std::u16string shown;
        height = std::max(height, measureHeaderFooterTextMm(host_.printText().getFormattedText(shown, text), font,
                                                            text.getFormatted()));
    }
    return height;
}

double PageGeometry::measureHeaderFooterTextMm(std::u16string_view text, const core::Font& font, bool formatted)
{
    // Returns before a layouter is asked for, so empty texts do not raise in a process without
    // one.
    if (text.empty()) return 0;
    const core::ComPtr<ITabraLayouter> own = layouter();
    IMeasureContext* context = own ? own->getMeasureContext() : nullptr;
    if (!context)
        throw TabraException(TabraException::kFailure,
                             u"the header and footer texts are measured by a layouter, and the process has none");
    // Formatted texts are not wrapped (a width of 0); plain texts break only at line feeds.
    const core::Rect covered = formatted ? context->measureFormattedText(text, font, 0)
                                         : context->layoutText(text, core::Rect{}, font, kAlignLeft, 0, true, 0);
    const ZoomScale& metrics = context->getZoomScale();
    // Undoes resolution and zoom together: 48 units at 96 dots per inch and 100 percent are 48 *
    // 25.4 * 100 / 9600 = 12.7 mm, and so are 96 units at 200 percent.
    const double dotsPerInchAtScale = double(metrics.verticalResolution) * metrics.effectiveScale;
    // Avoids dividing by zero when the context reports no resolution or scale.
    if (dotsPerInchAtScale <= 0) return 0;
    return double(covered.bottom - covered.top) * kMillimetresPerInch * kPercent / dotsPerInchAtScale;
}

}  // namespace tabra
