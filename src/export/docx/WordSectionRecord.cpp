/*
 * Hands out the names a section's pictures, table styles and paragraph styles go by, from counters
 * and maps in the record. Equal pictures or formats get the name they got before, and a new one
 * takes the next number.
 */
#include "export/docx/WordSectionRecord.h"

#include <utility>

#include "core/Narrow.h"
#include "core/String.h"

namespace tabra {

const std::u16string& WordSectionRecord::mediaName(const core::Y4Picture& picture)
{
    const auto held = mediaNames.find(picture);
    if (held != mediaNames.end()) return held->second;
    // The number is drawn only after the lookup has failed, so a repeated picture uses none up.
    // The returned reference survives later insertions, as std::map does not move its entries.
    return mediaNames.emplace(picture, nextMediaName()).first->second;
}

std::u16string WordSectionRecord::nextMediaName()
{
    std::u16string name = singleDocument ? core::string_printf("image%03i.png", imageCount)
                                         : core::string_printf("image%03i_%i.png", imageCount, sectionNumber);
    ++imageCount;
    return name;
}

std::u16string WordSectionRecord::nextTableStyleName()
{
    std::u16string name = core::string_printf("TableStyle%d", tableNumber);
    ++tableNumber;
    return name;
}

std::u16string WordSectionRecord::paragraphStyleId(const CellFormat& format)
{
    auto known = paragraphStyles.find(format);
    // The map's size before the insertion is the new number, so numbers run 0, 1, 2 and stay
    // distinct only while no entry is removed.
    if (known == paragraphStyles.end())
        known =
            paragraphStyles.emplace(makeRef<CellFormatHolder>(format), core::narrow<int32_t>(paragraphStyles.size()))
                .first;
    return paragraphStyleId(known->second);
}

std::u16string WordSectionRecord::paragraphStyleId(int32_t number) const
{
    return core::string_printf("KelvoStyle%d_%d", number, sectionNumber);
}

void WordSectionRecord::fitTableWidth(float tableWidth, float availableWidth)
{
    // A table 600 wide with 450 available gets 0.75.
    tableScale = tableWidth > availableWidth ? availableWidth / tableWidth : 1.0f;
}

}  // namespace tabra
