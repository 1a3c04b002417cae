/*
 * Turns document fonts and cell formats into BIFF FONT records and into the indexes that refer to
 * them. fontIndexOfFormat runs the whole path: the format's font is looked up, made absolute and
 * packed into a record, the height and colour words are overwritten, and the record's position in
 * the pool becomes a BIFF index. Nothing is kept here between calls; the caller's pool and palette
 * carry the state.
 */
#include "export/excel/fonts/XlsFonts.h"

#include <algorithm>

#include "core/Environment.h"
#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffFont.h"
#include "export/excel/palette/XlsColorIndex.h"
#include "export/excel/records/XlsRecordPool.h"
#include "model/format/AbsoluteFont.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

constexpr size_t kColorOffset = 4;
constexpr int32_t kTwipsPerPoint = 20;
constexpr int32_t kTwipsPerPixel = 15;  // at 96 dpi
constexpr int32_t kTenthsPerPoint = 10;
constexpr int64_t kMinTwips = 20;
constexpr int64_t kMaxTwips = 8191;
// The colour word of a font without a colour of its own.
constexpr uint16_t kAutomaticFontColor = 0x7FFF;

core::Font componentDefaultFont()
{
    IComponentServices* environment = getTabraEnvironment();
    return environment ? environment->getDefaultFont() : core::Font();
}

}  // namespace

uint16_t fontHeightInTwips(int32_t height)
{
    // Replaced before the sign test, so the default size is converted by the same rule as a given
    // height.
    if (height == 0) height = core::kDefaultFontSize;
    // A height of 105 (10.5 points) gives 105 * 20 / 10 = 210 twips, and -14 pixels give 14 * 15 =
    // 210 as well. Widening before the negation keeps the lowest int32_t value from overflowing.
    const int64_t twips = height > 0 ? int64_t{height} * kTwipsPerPoint / kTenthsPerPoint : -int64_t{height} * kTwipsPerPixel;
    return static_cast<uint16_t>(std::clamp<int64_t>(twips, kMinTwips, kMaxTwips));
}

core::Font absoluteFontOf(ITabraDocument& document, const core::Font& font)
{
    core::Font absolute = font;
    // Works on the copy, so the caller's font stays as it was; without a platform environment the
    // style step is skipped.
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleFont(absolute, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    resolveFont(absolute, absolute);
    return absolute;
}

core::Font fontOfFormat(ITabraDocument& document, const CellFormat& format)
{
    uint32_t fontIndex = 0;
    return format.getProperty(kPropFont, fontIndex) ? document.getFont(fontIndex) : componentDefaultFont();
}

BiffBytesRecord fontRecordOfFont(ITabraDocument& document, const core::Font& font)
{
    const core::Font absolute = absoluteFontOf(document, font);
    BiffBytesRecord record = makeFontRecord(absolute.logFont());
    // The height in twips to the tenth of a point (a half-point size stays one).
    storeU16(record.body.data(), fontHeightInTwips(absolute.logFont().height));
    return record;
}

BiffBytesRecord fontRecordOfFormat(ITabraDocument& document, const CellFormat& format, XlsPalette& palette)
{
    BiffBytesRecord record = fontRecordOfFont(document, fontOfFormat(document, format));
    uint32_t colorIndex = 0;
    // A format without a text colour keeps the colour word that fontRecordOfFont left in the
    // record.
    if (format.getProperty(kPropTextColor, colorIndex))
        storeU16(record.body.data() + kColorOffset, paletteIndexOfColor(document, palette, document.getColor(static_cast<int32_t>(colorIndex)),
                                                                       kAutomaticFontColor));
    return record;
}

// Positions 0 to 3 stay as they are, 4 becomes 5 and 5 becomes 6.
uint16_t biffFontIndex(uint32_t position) { return static_cast<uint16_t>(position < 4 ? position : position + 1); }

uint16_t fontIndexOfFormat(ITabraDocument& document, const CellFormat& format, XlsPalette& palette, XlsRecordPool& fonts)
{
    // The colour is part of the record, so formats with one font but different palette colours
    // take separate places in the pool.
    return biffFontIndex(fonts.add(fontRecordOfFormat(document, format, palette)));
}

}  // namespace tabra
