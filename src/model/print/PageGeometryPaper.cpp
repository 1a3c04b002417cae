// The paper the document is printed on: a paper code or name of the platform in print setting
// 0, or a custom size in millimetres in settings 16 and 17; and the page size in device units.
#include "core/Paper.h"
#include "model/interface/ITabraDocument.h"
#include "model/print/PageGeometry.h"
#include "model/services/ServiceAccess.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

const core::Numeric kTenthsPerMillimetre(10);

// The setting when it is a number, else 0.
core::Numeric numberOrZero(const core::Value& value)
{
    return value.isNumber() ? value.getNumeric() : core::Numeric(0);
}

}  // namespace

PageGeometry::SettingsPaper PageGeometry::settingsPaper()
{
    core::Value paper;
    print_.setting(paper, kPrintPaper);
    int32_t code = core::kDefaultPaperCode;
    if (paper.isNumber()) code = paper.getNumeric().toInt();
    else if (paper.isString()) code = core::find_paper_code(paper.getString()).value_or(core::kCustomPaperCode);
    if (code == core::kCustomPaperCode) {
        core::Value width;
        core::Value height;
        print_.setting(width, kPrintPageWidth);
        print_.setting(height, kPrintPageHeight);
        return {code, numberOrZero(width), numberOrZero(height)};
    }
    const core::PaperSize size = core::paper_size(code);
    return {code, core::Numeric(size.width) / kTenthsPerMillimetre, core::Numeric(size.height) / kTenthsPerMillimetre};
}

void PageGeometry::paperSize(int32_t& code, int32_t& width, int32_t& height)
{
    core::Value paper;
    // An empty paper name names no paper and no size.
    if (print_.setting(paper, kPrintPaper).isString() && paper.getString().empty()) {
        code = core::kDefaultPaperCode;
        return;
    }
    const SettingsPaper found = settingsPaper();
    // A size beyond 32 bits raises core::IllegalArgumentException before anything is answered.
    const int32_t foundWidth = (found.widthMm * kTenthsPerMillimetre).toInt();
    const int32_t foundHeight = (found.heightMm * kTenthsPerMillimetre).toInt();
    code = found.code;
    width = foundWidth;
    height = foundHeight;
}

void PageGeometry::setPaperSize(int32_t code, int32_t width, int32_t height)
{
    invalidateExtent();
    document().refreshViewsFromRow(0);
    print_.setSetting(kPrintPaper, core::Value(core::Numeric(code)));
    print_.setSetting(kPrintPageWidth, core::Value(core::Numeric(width) / kTenthsPerMillimetre));
    print_.setSetting(kPrintPageHeight, core::Value(core::Numeric(height) / kTenthsPerMillimetre));
    document().releaseInactiveRecorders();
    host_.invalidateViews();
}

void PageGeometry::computePageSize(ZoomScale& metrics, double widthMm, double heightMm, PageSize& out)
{
    core::Value orientation;
    // Any orientation number but portrait's turns the page.
    print_.setting(orientation, kPrintPageOrientation);
    const bool landscape = orientation.isNumber() && orientation.getNumeric().toDouble() != kPortraitOrientation;
    out = tabra::computePageSize(metrics, widthMm, heightMm, landscape, getCompatibilityVersion());
}

void PageGeometry::computePageSizeInDeviceUnits(ZoomScale& metrics, uint32_t widthMm, uint32_t heightMm, PageSize& out)
{
    computePageSize(metrics, widthMm, heightMm, out);
}

void PageGeometry::pageSizeInDeviceUnits(ZoomScale& metrics, PageSize& out)
{
    const SettingsPaper found = settingsPaper();
    computePageSize(metrics, found.widthMm.toDouble(), found.heightMm.toDouble(), out);
}

}  // namespace tabra
