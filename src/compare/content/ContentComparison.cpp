/*
 * Produces the change masks for matched cells, drawings and document settings, where a set bit
 * means that the two sides differ. Pool indexes and picture ids have a meaning only inside their
 * own document, so values of a are looked up through context.a() and values of b through
 * context.b(). A drawing's mask joins its own properties with the result of compareFormats, whose
 * bits are moved to drawing bits through kFormatBits. The settings comparison needs no context.
 */
#include "compare/content/ContentComparison.h"

#include <array>
#include <string>

#include "compare/items/ItemMatching.h"
#include "core/Picture.h"
#include "model/area/AreaRef.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"

namespace tabra {

namespace {

constexpr uint64_t kAllFormatBits = (uint64_t{1} << 48) - 1;
constexpr uint32_t kParameterFill = 1;

bool isParameterCell(ITabraDocument& document, const ContentRecord& content)
{
    // The fill type counts only when the format sets it: without the property the answer is false,
    // whatever fill holds.
    uint32_t fill = 0;
    return document.getFormat(content.getFormatIndex())->getProperty(kPropFillType, fill) && fill == kParameterFill;
}

bool equalTexts(const ComparisonContext& context, const ContentRecord& a, const ContentRecord& b)
{
    const bool parameterA = isParameterCell(context.a(), a);
    const bool parameterB = isParameterCell(context.b(), b);
    // A parameter shown in one cell only: the fill type itself is the format's difference.
    if (parameterA != parameterB) return true;
    // Two parameter cells are compared by plain text, whatever languages are chosen. For other
    // cells the chosen languages narrow the comparison of the formatted texts.
    if (parameterA) return a.plainText() == b.plainText();
    if (context.languages().empty()) return equalCellTexts(&a, &b);
    return a.getFormattedText().compareExt(b.getFormattedText(), context.languages());
}

bool equalContentProperty(const ComparisonContext& context, const ContentRecord& a, const ContentRecord& b, int property)
{
    switch (property) {
    // Never equal: a mask that selects this bit gets it back even for a record compared with
    // itself.
    case ContentRecord::kControl:
        return false;
    case ContentRecord::kTypedValue:
        return a.getTypedValue().equals(b.getTypedValue());
    case ContentRecord::kValue:
        return a.getValue().equals(b.getValue());
    case ContentRecord::kDetailParameter:
        return a.getDetailParameter() == b.getDetailParameter();
    case ContentRecord::kText:
        return equalTexts(context, a, b);
    case ContentRecord::kNote:
        return a.getNote().compareExt(b.getNote(), context.languages());
    case ContentRecord::kPictureParameter:
        return a.getPictureParameter() == b.getPictureParameter();
    default:
        return true;
    }
}

core::Y4Picture drawingPicture(ITabraDocument& document, const DrawingItem& drawing)
{
    core::ComPtr<PictureHolder> holder = document.getPicture(drawing.getPictureId());
    // A missing picture and an empty holder both give a default picture, so the callers compare
    // pictures without a null case.
    if (!holder || !holder->picture()) return {};
    return *holder->picture();
}

std::u16string drawingName(ITabraDocument& document, DrawingItem& drawing)
{
    std::u16string name;
    document.getDrawingName(name, &drawing);
    return name;
}

// The drawing mask bits that stand for one format property, by the bits they take.
struct FormatBit {
    int maskBit;
    int bitCount;
    int property;
};
// A font difference sets bits 22 to 26 together, one in the right border bits 35 to 38. The bits
// free here (0, 1, 2, 5, 9, 10 and 21) are those compareDrawings sets itself, so a new entry must
// not take one of them.
constexpr std::array<FormatBit, 25> kFormatBits{{
    {3, 1, kPropTextPlacement},  {4, 1, kPropHyperLink},      {6, 1, kPropProtection},   {7, 1, kPropBottomBorder},
    {8, 1, kPropFillType},       {11, 1, kPropContainsValue}, {12, 1, kPropValueType},   {13, 1, kPropControlType},
    {14, 1, kPropFormat},        {15, 1, kPropEditFormat},    {16, 1, kPropMask},        {17, 1, kPropHorizontalAlignment},
    {18, 1, kPropVerticalAlignment}, {19, 1, kPropTextOrientation}, {20, 1, kPropIndent}, {22, 5, kPropFont},
    {27, 1, kPropTextColor},     {28, 1, kPropAutoMarkIncomplete}, {29, 1, kPropMarkNegatives}, {30, 1, kPropBackColor},
    {31, 1, kPropPatternColor},  {32, 1, kPropPattern},       {33, 1, kPropLeftBorder},  {34, 1, kPropBorderColor},
    {35, 4, kPropRightBorder},
}};

// bits(22, 5) is 0x1F shifted by 22, which is bits 22 to 26. The count must stay below 64.
uint64_t bits(int first, int count) noexcept { return ((uint64_t{1} << count) - 1) << first; }

bool sameArea(const AreaRef& a, const AreaRef& b)
{
    if (a.kind() != b.kind()) return false;
    // Two areas of the whole table are equal without a look at their bounds. Other areas are
    // normalized first, so that the order in which the corners were given does not count.
    if (a.kind() == AreaKind::Table) return true;
    const core::Rect ra = a.normalizedRect();
    const core::Rect rb = b.normalizedRect();
    return ra.left == rb.left && ra.top == rb.top && ra.right == rb.right && ra.bottom == rb.bottom;
}

}  // namespace

uint64_t compareCellContents(const ComparisonContext& context, const ContentRecord& a, const ContentRecord& b, uint64_t mask)
{
    uint64_t diff = 0;
    for (int property = 0; property < ContentRecord::kPropertyCount; ++property) {
        // Content property 2 is tested by mask bit 50. Format bits in the mask match no property
        // here and never come back in the result.
        const uint64_t bit = uint64_t{1} << (kFirstContentBit + property);
        if ((mask & bit) && !equalContentProperty(context, a, b, property)) diff |= bit;
    }
    return diff;
}

uint64_t compareDrawings(const ComparisonContext& context, DrawingItem& a, DrawingItem& b)
{
    ITabraDocument& docA = context.a();
    ITabraDocument& docB = context.b();
    const ContentRecord& contentA = a.getContent();
    const ContentRecord& contentB = b.getContent();
    const uint64_t formats =
        compareFormats(context, *docA.getFormat(contentA.getFormatIndex()), *docB.getFormat(contentB.getFormatIndex()), kAllFormatBits);
    const bool picturesDiffer = !(drawingPicture(docA, a) == drawingPicture(docB, b));
    uint64_t mask = 0;
    // The drawing's text is compared under an empty key set, not under the languages chosen for
    // the context.
    if (!a.getText().compareExt(b.getText(), core::LocaleKeySet{})) mask |= bits(0, 1);
    if (picturesDiffer) mask |= bits(1, 1);
    if (a.getPictureSizeMode() != b.getPictureSizeMode()) mask |= bits(2, 1);
    if (drawingName(docA, a) != drawingName(docB, b)) mask |= bits(5, 1);
    // A changed picture also marks bit 9, even when the plain texts are the same.
    if (contentA.plainText() != contentB.plainText() || picturesDiffer) mask |= bits(9, 1);
    if (contentA.getDetailParameter() != contentB.getDetailParameter()) mask |= bits(10, 1);
    if (a.getAutoSize() != b.getAutoSize()) mask |= bits(21, 1);
    for (const FormatBit& entry : kFormatBits)
        if (formats & (uint64_t{1} << entry.property)) mask |= bits(entry.maskBit, entry.bitCount);
    return mask;
}

uint64_t compareDocumentSettings(ITabraDocument& reference, ITabraDocument& compared)
{
    // The reference comes first in the parameters but is b here, which keeps the context's naming:
    // a is the compared document.
    ITabraDocument& b = reference;
    ITabraDocument& a = compared;
    uint64_t mask = 0;
    // Bits are only ever added. A setting made of two values, such as the first and last repeated
    // row, shares one bit, set when either value differs.
    auto set = [&mask](int bit, bool differs) {
        if (differs) mask |= uint64_t{1} << bit;
    };
    set(0, a.isTemplateMode() != b.isTemplateMode());
    set(1, a.getTotalsRight() != b.getTotalsRight());
    set(2, a.getTotalsBelow() != b.getTotalsBelow());
    set(3, !(a.getBackgroundPicture() == b.getBackgroundPicture()));
    set(4, a.getFixedBackground() != b.getFixedBackground());
    set(5, a.getStepDirection() != b.getStepDirection());
    AreaRef printA;
    AreaRef printB;
    a.getPrintArea(printA);
    b.getPrintArea(printB);
    set(6, !sameArea(printA, printB));
    set(7, a.getRepeatRowsBegin() != b.getRepeatRowsBegin() || a.getRepeatRowsEnd() != b.getRepeatRowsEnd());
    set(8, a.getRepeatColumnsBegin() != b.getRepeatColumnsBegin() || a.getRepeatColumnsEnd() != b.getRepeatColumnsEnd());
    set(9, a.getTextDirection() != b.getTextDirection());
    set(10, !(a.getGroupsBackColor() == b.getGroupsBackColor()));
    set(11, !(a.getGroupsColor() == b.getGroupsColor()));
    set(12, !(a.getHeadersBackColor() == b.getHeadersBackColor()));
    set(13, !(a.getHeadersColor() == b.getHeadersColor()));
    set(14, a.getSaveViewSettings() != b.getSaveViewSettings());
    return mask;
}

}  // namespace tabra
