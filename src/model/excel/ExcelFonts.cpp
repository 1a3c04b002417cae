/*
 * Fills log fonts from Excel font properties through one helper that overwrites just what is
 * given, on a fresh font or over an existing one, and sets the document's default font.
 */
#include "model/excel/ExcelFonts.h"

#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::excel {

namespace {

// The largest size a font record takes, in points.
constexpr double kMaxFontPoints = 4096;
// Excel's family numbers (1 roman to 5 decorative) are those of the log font's family bits; 0
// (none) leaves the default.
constexpr uint8_t kLargestFamily = 15;
constexpr int kFamilyShift = 4;
constexpr uint8_t kPitchBits = 0x03;

void applyGiven(core::Y4LogFont& logFont, const DifferentialFont& font)
{
    // Sizes outside the open range 0 to 4096 leave the height alone; the cast drops part tenths,
    // so 11.25 points gives 112.
    if (font.size && *font.size > 0 && *font.size < kMaxFontPoints) logFont.height = static_cast<int32_t>(*font.size * 10);
    if (!font.name.empty()) logFont.setFaceName(font.name);
    if (font.bold) logFont.weight = core::kBoldFontWeight;
    if (font.italic) logFont.italic = 1;
    if (!font.underline.empty()) logFont.underline = 1;
    if (font.charset) logFont.charSet = *font.charset;
    // Family 2 over pitch bits 1 gives 0x21; the limit of 15 keeps the shifted value within a
    // byte.
    if (font.family && *font.family > 0 && *font.family <= kLargestFamily)
        logFont.pitchAndFamily = static_cast<uint8_t>(*font.family << kFamilyShift | (logFont.pitchAndFamily & kPitchBits));
}

}  // namespace

core::Y4LogFont logFontOf(const DifferentialFont& font)
{
    core::Y4LogFont logFont;
    applyGiven(logFont, font);
    // Kept out of applyGiven, which runs share, so a run can't change strike-out.
    if (font.strike) logFont.strikeOut = 1;
    return logFont;
}

void applyRunFont(core::Y4LogFont& font, const DifferentialFont& run) { applyGiven(font, run); }

void setDefaultFont(ITabraDocument& document, int32_t font)
{
    CellFormat format;
    // Starting from the current default format keeps its other properties.
    document.getDefaultFormat(format);
    format.setProperty(kPropFont, static_cast<uint32_t>(font));
    document.setDefaultFormat(format);
}

}  // namespace tabra::excel
