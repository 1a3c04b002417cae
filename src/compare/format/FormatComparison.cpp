/*
 * Finds the properties in which two cell formats differ, although many of their raw values are
 * indexes into the pools of two different documents. For a property set in both formats, ruleOf
 * picks the kind of comparison and equalValues resolves each index in its own document before
 * comparing. A property set in one format only is measured by isEquivalentToDefault, for several
 * properties against cell (0, 0) of the scratch document. The context has to exist first: it
 * creates the scratch document and the comparer, and holds references to both compared documents.
 */
#include "compare/format/FormatComparison.h"

#include <stdexcept>

#include "compare/format/FormatPropertyComparer.h"
#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"

namespace tabra {

namespace {

// One bit for each property; the shift holds only while the property count stays below 64.
constexpr uint64_t kFormatProperties = (uint64_t{1} << kCellFormatPropertyCount) - 1;

core::ComPtr<ITabraDocument> newScratchDocument()
{
    core::ComPtr<ITabraDocument> document;
    // Success without an object counts as a failure too, so a finished context never holds a null
    // scratch document.
    if (failed(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid())) || !document)
        throw std::runtime_error("cannot create the comparison's scratch document");
    return document;
}

core::Y4Picture pictureOf(ITabraDocument& document, uint32_t index)
{
    core::ComPtr<PictureHolder> holder = document.getPicture(index);
    if (!holder || !holder->picture()) return {};
    return *holder->picture();
}

core::LocalWString formatStringOf(ITabraDocument& document, int n, uint32_t index)
{
    core::LocalWString text;
    if (n == kPropMask)
        document.getMaskString(text, index);
    else
        document.getFormatString(text, index);
    return text;
}

// How a property's values are compared.
enum class Rule { Raw, Font, Line, Color, TypePattern, FormatString, Identity, Picture };

Rule ruleOf(int n) noexcept
{
    // A property not listed here is compared by its raw number, which is right only for values
    // that mean the same in every document. A new property that holds a pool index needs its own
    // case.
    switch (n) {
    case kPropFont:
        return Rule::Font;
    case kPropLeftBorder:
    case kPropTopBorder:
    case kPropRightBorder:
    case kPropBottomBorder:
        return Rule::Line;
    case kPropBorderColor:
    case kPropTextColor:
    case kPropBackColor:
    case kPropPatternColor:
        return Rule::Color;
    case kPropValueType:
        return Rule::TypePattern;
    case kPropFormat:
    case kPropEditFormat:
    case kPropMask:
        return Rule::FormatString;
    case kPropControlType:
        return Rule::Identity;
    case kPropPicIndex:
        return Rule::Picture;
    default:
        return Rule::Raw;
    }
}

bool equalValues(const ComparisonContext& context, int n, uint32_t va, uint32_t vb)
{
    ITabraDocument& a = context.a();
    ITabraDocument& b = context.b();
    // For a pool property the numbers themselves prove nothing: colour 3 of a and colour 7 of b
    // are equal when both entries hold the same colour, and 3 and 3 may differ.
    const auto ia = static_cast<int32_t>(va);
    const auto ib = static_cast<int32_t>(vb);
    switch (ruleOf(n)) {
    case Rule::Font:
        // Going through the signed index extends the sign: 0xFFFFFFFF becomes -1 and then a 64-bit
        // value with all bits set.
        return context.values().equalFont(a.getFont(static_cast<uint64_t>(ia)), b.getFont(static_cast<uint64_t>(ib)));
    case Rule::Line:
        return context.values().equalLine(a.getLine(ia), b.getLine(ib));
    case Rule::Color:
        return context.values().equalColor(a.getColor(ia), b.getColor(ib));
    case Rule::TypePattern:
        return context.typePatterns().equalTypePattern(a.getTypePattern(ia), b.getTypePattern(ib));
    case Rule::FormatString:
        return formatStringOf(a, n, va).compareExt(formatStringOf(b, n, vb), context.languages());
    case Rule::Identity:
        return a.getControlTypeId(ia) == b.getControlTypeId(ib);
    case Rule::Picture:
        return context.pictures().equalPicture(pictureOf(a, va), pictureOf(b, vb));
    case Rule::Raw:
        break;
    }
    return va == vb;
}

// The scratch cell's own value of a pool property, as its effective format gives it.
bool scratchValue(const ComparisonContext& context, int n, uint32_t& out)
{
    CellFormat format;
    context.scratch().getEffectiveCellFormat(0, 0, format, false, false);
    // False when even the effective format lacks the property; isEquivalentToDefault then falls
    // back to its test for zero.
    return format.getProperty(n, out);
}

bool fontIsDefault(const ComparisonContext& context, ITabraDocument& document, uint32_t value)
{
    core::Font shown;
    context.scratch().getEffectiveCellFont(0, 0, shown);
    core::Font font = document.getFont(static_cast<uint64_t>(static_cast<int32_t>(value)));
    if (context.values().equalFont(font, shown)) return true;
    // A weight of its own alone does not make the font another one.
    font.logFont().weight = 0;
    // Both weights are cleared, as clearing one alone would leave a difference.
    shown.logFont().weight = 0;
    return context.values().equalFont(font, shown);
}

}  // namespace

ComparisonContext::ComparisonContext(core::ComPtr<ITabraDocument> a, core::ComPtr<ITabraDocument> b,
                                     const core::LocaleKeySet& languages)
    : a_(std::move(a)), b_(std::move(b)), languages_(languages), scratch_(newScratchDocument())
{
    core::ComPtr<IUnknown> comparer;
    if (failed(core::create_plain<FormatPropertyComparer>(IUnknown::iid, comparer.putVoid())))
        throw std::runtime_error("cannot create the format property comparer");
    // One object serves all three interfaces, so FormatPropertyComparer::findInterface must go on
    // listing them: the accessors dereference these pointers without a test.
    values_ = core::query<IPropertyValueComparer>(comparer);
    typePatterns_ = core::query<ITypePatternComparer>(comparer);
    pictures_ = core::query<IPictureComparer>(comparer);
}

bool isEquivalentToDefault(const ComparisonContext& context, ITabraDocument& document, int n, uint32_t value)
{
    // The value may be an index, so document must be the one whose format holds it.
    const auto index = static_cast<int32_t>(value);
    uint32_t shown = 0;
    switch (n) {
    case kPropFont:
        return fontIsDefault(context, document, value);
    case kPropLeftBorder:
    case kPropTopBorder:
    case kPropRightBorder:
    case kPropBottomBorder:
        // The line type alone decides; a line of the default type counts as default whatever its
        // other fields hold.
        return document.getLine(index).type == core::Y4Line{}.type;
    case kPropBorderColor:
        if (!scratchValue(context, n, shown)) break;
        return context.values().equalColor(document.getColor(index), context.scratch().getColor(static_cast<int32_t>(shown)));
    case kPropValueType:
        if (!scratchValue(context, n, shown)) break;
        return context.typePatterns().equalTypePattern(document.getTypePattern(index),
                                                       context.scratch().getTypePattern(static_cast<int32_t>(shown)));
    case kPropControlType:
        if (!scratchValue(context, n, shown)) break;
        return document.getControlTypeId(index) == context.scratch().getControlTypeId(static_cast<int32_t>(shown));
    case kPropFormat:
    case kPropEditFormat:
    case kPropMask:
        return formatStringOf(document, n, value).empty();
    default:
        break;
    }
    // Reached by properties without a case and by those the scratch cell has no value for. An
    // indent of 0 set in one format only is no difference, an indent of 2 is.
    return value == 0;
}

uint64_t compareFormats(const ComparisonContext& context, const CellFormat& a, const CellFormat& b, uint64_t mask)
{
    mask &= kFormatProperties;
    // Starts with the properties set in one format only, which the loop then confirms or clears.
    // With 3 and 5 set in a, and 5 and 7 in b, the start is 0x28 ^ 0xA0 = 0x88, bits 3 and 7; bit
    // 5 is added only if the two values differ.
    uint64_t diff = (a.mask() ^ b.mask()) & mask;
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        const uint64_t bit = uint64_t{1} << n;
        if (!(mask & bit)) continue;
        uint32_t va = 0;
        uint32_t vb = 0;
        const bool inA = a.getProperty(n, va);
        const bool inB = b.getProperty(n, vb);
        if (inA != inB) {
            // Each value is judged in the document it comes from.
            const bool same = inA ? isEquivalentToDefault(context, context.a(), n, va) : isEquivalentToDefault(context, context.b(), n, vb);
            diff = same ? diff & ~bit : diff | bit;
        } else if (inA && !equalValues(context, n, va, vb)) {
            diff |= bit;
        }
    }
    return diff;
}

}  // namespace tabra
