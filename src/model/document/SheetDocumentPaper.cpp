// The paper the document is printed on: a paper code or name of the platform in print setting
// 0, or a custom size in millimetres in settings 16 and 17.
#include "core/Paper.h"
#include "model/document/SheetDocument.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {

namespace {

const core::Numeric kTenthsPerMillimetre(10);

// The setting when it is a number, else 0.
core::Numeric numberOrZero(const core::Value& value) { return value.isNumber() ? value.getNumeric() : core::Numeric(0); }

}  // namespace

SheetDocument::SettingsPaper SheetDocument::settingsPaper()
{
    core::Value paper;
    getPrintSetting(paper, kPrintPaper);
    int32_t code = core::kDefaultPaperCode;
    if (paper.isNumber())
        code = paper.getNumeric().toInt();
    else if (paper.isString())
        code = core::find_paper_code(paper.getString()).value_or(core::kCustomPaperCode);
    if (code == core::kCustomPaperCode) {
        core::Value width;
        core::Value height;
        getPrintSetting(width, kPrintPageWidth);
        getPrintSetting(height, kPrintPageHeight);
        return {code, numberOrZero(width), numberOrZero(height)};
    }
    const core::PaperSize size = core::paper_size(code);
    return {code, core::Numeric(size.width) / kTenthsPerMillimetre, core::Numeric(size.height) / kTenthsPerMillimetre};
}

void SheetDocument::getPaperSize(int32_t& code, int32_t& width, int32_t& height)
{
    core::Value paper;
    // An empty paper name names no paper and no size.
    if (getPrintSetting(paper, kPrintPaper).isString() && paper.getString().empty()) {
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

void SheetDocument::setPaperSize(int32_t code, int32_t width, int32_t height)
{
    invalidatePageExtent();
    refreshViewsFromRow(0);
    setPrintSetting(kPrintPaper, core::Value(core::Numeric(code)));
    setPrintSetting(kPrintPageWidth, core::Value(core::Numeric(width) / kTenthsPerMillimetre));
    setPrintSetting(kPrintPageHeight, core::Value(core::Numeric(height) / kTenthsPerMillimetre));
    releaseInactiveRecorders();
    invalidateViews();
}

}  // namespace tabra
