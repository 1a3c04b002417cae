/*
 * Translates numeric cell codes into the words WordprocessingML expects. The functions keep no
 * state, and a code outside the known ones gets a fallback value instead of an error. Text
 * direction takes two steps, angle to enumerator and enumerator to name, because the vertical
 * alignment of a cell depends on the enumerator as well.
 */
#include "export/docx/DocxCellCodes.h"

#include "core/String.h"

namespace tabra {

std::u16string_view docxBorderStyle(uint32_t lineKind)
{
    switch (lineKind) {
    case 0: return u"none";
    case 1: return u"single";
    case 2: return u"dotted";
    case 3: return u"double";
    case 5: return u"dashed";
    case 6: return u"dashSmallGap";
    default: return u"dotDotDash";
    }
}

std::u16string_view docxShadingPattern(uint32_t pattern)
{
    switch (pattern) {
    case 1:
    case 10: return u"horzCross";
    case 2: return u"diagCross";
    case 3: return u"thinDiagCross";
    case 4:
    case 11: return u"thinHorzCross";
    case 5:
    case 9:
    case 13:
    case 16: return u"diagStripe";
    case 6: return u"vertStripe";
    case 7: return u"horzStripe";
    case 8:
    case 15:
    case 17: return u"reverseDiagStripe";
    case 12: return u"thinReverseDiagStripe";
    case 14: return u"thinDiagStripe";
    default: return u"clear";
    }
}

DocxTextDirection docxTextDirection(std::optional<int32_t> orientation)
{
    constexpr int32_t kFullTurn = 3600;
    if (!orientation) return DocxTextDirection::LeftToRightTopToBottom;
    int32_t angle = *orientation % kFullTurn;
    // The C++ remainder keeps the sign: -900 stays -900 and becomes 2700 here, so 270 degrees, top
    // to bottom.
    if (angle < 0) angle += kFullTurn;
    // Tenths are dropped before the ranges are tested: 459 gives 45 and stays upright, 460 gives
    // 46 and turns.
    const int32_t degrees = angle / 10;
    if (degrees >= 46 && degrees <= 180) return DocxTextDirection::BottomToTopLeftToRight;
    if (degrees >= 181 && degrees <= 314) return DocxTextDirection::TopToBottomRightToLeft;
    return DocxTextDirection::LeftToRightTopToBottom;
}

std::u16string_view docxTextDirectionName(DocxTextDirection direction)
{
    switch (direction) {
    case DocxTextDirection::BottomToTopLeftToRight: return u"btLr";
    case DocxTextDirection::TopToBottomRightToLeft: return u"tbRl";
    default: return u"lrTb";
    }
}

std::u16string docxColorHex(uint32_t rgb)
{
    // Red is the low byte, so 0x000080FF gives FF8000; the top byte is ignored.
    return core::string_printf("%02X%02X%02X", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

}  // namespace tabra
