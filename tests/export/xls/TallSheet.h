#pragma once
// A tall sheet for the writers that work on its rows range by range on worker threads: rows of
// numbers shown in several ways, texts that repeat and texts that do not, truth values, fonts and
// fills that first appear far down, multi-line texts, centred two-line titles spilling over their
// neighbours, merged areas across the seams at rows 2,048 and 4,096 and an outline group.
#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Utf.h"
#include "model/area/AreaRef.h"
#include "model/common/ResourceText.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "support/DocumentContent.h"

namespace tabra::test {

inline constexpr int32_t kTallSheetRows = 9000;

inline void makeTallSheet(ITabraDocument& target, const std::u16string& prefix)
{
    const uint32_t serif = addFontOf(target, u"Liberation Serif", 120);
    for (int32_t row = 0; row < kTallSheetRows; ++row) {
        const std::u16string number = core::utf8_to_utf16(std::to_string(row));
        setCellText(target, row, 0, number, {{kPropContainsValue, 1}});
        setCellText(target, row, 1, prefix + u"item " + core::utf8_to_utf16(std::to_string(row % 37)));
        setCellText(target, row, 2, u"code " + number);
        if (row % 7 == 0) setCellText(target, row, 3, u"-12,5", {{kPropContainsValue, 1}, {kPropMarkNegatives, 1}});
        if (row % 11 == 0) setCellText(target, row, 3, number + u" kg", {{kPropContainsValue, 1}});
        if (row % 13 == 0) setCellText(target, row, 4, loadResourceString("IDS_TABRA_TRUE_STATEMENT"));
        if (row % 500 == 0) setCellText(target, row, 5, u"two\nlines");
        if (row % 1000 == 999) setCellText(target, row, 6, u"serif", {{kPropFont, serif}});
        if (row % 1500 == 10)
            setCellText(target, row, 9, u"a centred title wider than its cell\nin two lines",
                        {{kPropHorizontalAlignment, kAlignCenter}});
        if (row % 3001 == 3000)
            setCellText(target, row, 7, u"fill",
                        {{kPropBackColor, static_cast<uint32_t>(target.addColor(
                                              core::Color(0x10, 0x20, static_cast<uint8_t>(row % 256))))}});
    }
    const core::ComPtr<ColumnSet> set = target.getDefaultColumnSet();
    target.mergeCells(AreaRef::makeRect(2046, 0, 2050, 1, set));
    target.mergeCells(AreaRef::makeRect(4095, 2, 4097, 3, set));
    target.mergeCells(AreaRef::makeRect(5000, 5, 5001, 6, set));
    target.groupArea(AreaRef(3000, 5000, set), false, 0);
}

// Left- and right-aligned texts at and near the seams at rows 2,048 and 4,096, running over their
// neighbours on either side.
inline void addOverflowTextsAtSeams(ITabraDocument& target)
{
    for (const int32_t row : {2047, 2048, 2051, 4095, 4096, 4099}) {
        setCellText(target, row, 11, u"left text running right", {{kPropHorizontalAlignment, kAlignLeft}});
        setCellText(target, row, 15, u"right text", {{kPropHorizontalAlignment, kAlignRight}});
    }
    for (const int32_t row : {2049, 4094})
        setCellText(target, row, 15, u"right text running left", {{kPropHorizontalAlignment, kAlignRight}});
}

}  // namespace tabra::test
