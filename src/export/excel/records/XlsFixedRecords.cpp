/*
 * Builds records with fixed starting content that takes nothing from the document: the Normal
 * style, the split menu colours and an empty FBSE.
 */
#include "export/excel/records/XlsFixedRecords.h"

#include "export/excel/biff/BiffBytes.h"

namespace tabra {

namespace {

constexpr uint16_t kBuiltinStyleOfXf0 = 0x8000;
constexpr uint8_t kNormalStyle = 0x00;
constexpr uint8_t kNoOutlineLevel = 0xFF;

constexpr uint16_t kSplitMenuColorsType = 0xF11E;
constexpr uint16_t kSplitMenuColorCount = 4;
constexpr uint32_t kSplitMenuColors[kSplitMenuColorCount] = {0x0800000D, 0x0800000C, 0x08000017, 0x100000F7};
constexpr uint16_t kFbseType = 0xF007;
constexpr uint8_t kFbseVersion = 2;

}  // namespace

BiffFixed4Record makeNormalStyleRecord()
{
    BiffFixed4Record style(biff::kStyle);
    // The top bit marks a built-in style, and the zero bits below name XF 0.
    storeU16(style.body.data(), kBuiltinStyleOfXf0);
    style.body[2] = kNormalStyle;
    style.body[3] = kNoOutlineLevel;
    return style;
}

OfficeArtFixed16Record makeSplitMenuColorsRecord()
{
    // The instance is the colour count. Four colours of 4 bytes take 16 bytes, so the count and
    // the body size must change together.
    OfficeArtFixed16Record colors(officeArtHeaderWord(kSplitMenuColorsType, kSplitMenuColorCount, 0));
    for (uint16_t i = 0; i < kSplitMenuColorCount; ++i) storeU32(colors.body.data() + 4 * i, kSplitMenuColors[i]);
    return colors;
}

// The header word is 0xF0070002; the UID and the size field are not set here.
OfficeArtFbseRecord makeFbseRecord() { return OfficeArtFbseRecord(officeArtHeaderWord(kFbseType, 0, kFbseVersion)); }

}  // namespace tabra
