/*
 * Wraps a Font as a value object that also carries a bit mask of undetermined attributes, and
 * defines the scripting type that builds such values. The type's constructor starts with the full
 * mask, stores each argument given into a Font and clears that argument's bit; font and mask then
 * go together into a new FontValue. Creation without arguments takes another path, through
 * createIValue, and yields a default Font with an empty mask. Both classes become creatable
 * through the registration function at the end.
 */
#include "core/FontValue.h"

#include <new>

#include "ConstructorArguments.h"
#include "HeldValue.h"
#include "core/ContextDef.h"
#include "core/Process.h"
#include "core/TypeIds.h"

namespace core {

namespace {

constexpr uint64_t kProcessSingle = 1;
// Sizes in points and scales in percent that a font can be given.
constexpr int32_t kLargestPointSize = 1000;
constexpr int32_t kLargestScale = 1000;

class FontValue : public ObjectRoot, public HeldValue<Font, kFontTypeId>, public IFontValue {
public:
    FontValue() = default;
    // held_ belongs to the HeldValue base, so it is assigned in the body; a member initializer
    // list cannot name it.
    FontValue(const Font& font, uint32_t undetermined) : undetermined_(undetermined) { held_ = font; }
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, IFontValue>(this, iid); }
    // The mask takes no part in the hash: two values with the same font and different masks hash
    // alike.
    size_t hashCode() override { return held_.hash(); }
    // Replacing the font leaves the mask as it was, so a caller changing which attributes count
    // must also call setUndeterminedMask.
    void setFont(const Font& font) override { held_ = font; }
    void getFont(Font& out) override { out = held_; }
    void setUndeterminedMask(uint32_t mask) override { undetermined_ = mask; }
    uint32_t getUndeterminedMask() override { return undetermined_; }

private:
    uint32_t undetermined_ = 0;
};

ComPtr<IValue> newFontValue(const Font& font, uint32_t undetermined)
{
    ComPtr<IValue> value;
    // Whatever the reason for a failed creation, callers see std::bad_alloc; the result code is
    // not passed on.
    if (failed(create_plain<FontValue>(IValue::iid, value.putVoid(), font, undetermined))) throw std::bad_alloc();
    return value;
}

// The arguments in order, each with the attribute it gives.
enum FontArgument { kFaceName, kSize, kBold, kItalic, kUnderline, kStrikeOut, kScale, kFontArguments };
// Indexed by FontArgument, so the order here must follow the enumerators. A new argument needs an
// entry in both and a case in give().
constexpr uint32_t kAttributeOf[kFontArguments] = {kFontFaceName, kFontHeight,    kFontWeight, kFontItalic,
                                                   kFontUnderline, kFontStrikeOut, kFontScale};

// The scripting type: New Font(FaceName, Size, Bold, Italic, Underline, StrikeOut, Scale), the size
// in points (tenths count), the scale in percent. What is left out stays undetermined, so that the
// font, given to an area, changes only the attributes it names; New Font is the default font.
class FontType : public ObjectRoot, public ObjectTypeCore {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IType>(this, iid); }
    const GUID* getTypeGuid() override { return &kFontTypeId; }
    const char16_t* getTypeString(int language) override { return language == 1 ? u"Шрифт" : u"Font"; }
    bool isMutable() override { return false; }
    ComPtr<IValue> createIValue() override { return newFontValue(Font(), 0); }
    // Zero arguments are refused here, since ctor() would answer them with a fully undetermined
    // font, while createIValue() gives the default one.
    bool hasCtor(int argumentCount) override { return argumentCount >= 1 && argumentCount <= kFontArguments; }
    ComPtr<IValue> ctor(const ArgumentList& arguments) override
    {
        Font font;
        // For example, a call giving only FaceName and Bold clears the kFontFaceName and
        // kFontWeight bits, and every other bit stays set.
        uint32_t undetermined = kAllFontAttributes;
        for (int n = 0; n < kFontArguments; ++n) {
            const GenericValue* argument = constructorArgument(arguments, n);
            // A null pointer means the argument was left out: the font keeps its default there and
            // the bit stays set.
            if (!argument) continue;
            give(font, static_cast<FontArgument>(n), *argument);
            undetermined &= ~kAttributeOf[n];
        }
        return newFontValue(font, undetermined);
    }

private:
    static void give(Font& font, FontArgument n, const GenericValue& argument)
    {
        Y4LogFont& log = font.logFont();
        switch (n) {
        case kFaceName: {
            std::u16string name;
            // The steps below rely on the mismatch functions not returning: after a failed check
            // the value would otherwise still be stored.
            if (!argument.isString() || !argument.getString(name)) parameter_type_mismatch(n);
            if (name.empty() || name.size() > kMaxFaceNameLength) parameter_value_mismatch(n);
            font.setFaceName(name);
            return;
        }
        case kSize: {
            if (!argument.isNumber()) parameter_type_mismatch(n);
            const double points = argument.getNumeric().toDouble();
            // Written as a negated condition so that a NaN, for which both comparisons are false,
            // is refused as well.
            if (!(points > 0 && points <= kLargestPointSize)) parameter_value_mismatch(n);
            // Rounds to the nearest tenth of a point: 10.25 becomes 102.5 + 0.5 = 103. A positive
            // size under 0.05 becomes 0, which is why zero is checked again after rounding.
            log.height = static_cast<int32_t>(points * 10 + 0.5);
            if (log.height == 0) parameter_value_mismatch(n);
            font.setSize(log.height);
            return;
        }
        // An explicit False differs from an omitted argument: it stores the normal weight, and
        // ctor() then clears the bit, so the attribute counts as given.
        case kBold: log.weight = booleanArgument(argument, n) ? kBoldFontWeight : kNormalFontWeight; return;
        case kItalic: log.italic = booleanArgument(argument, n) ? 1 : 0; return;
        case kUnderline: log.underline = booleanArgument(argument, n) ? 1 : 0; return;
        case kStrikeOut: log.strikeOut = booleanArgument(argument, n) ? 1 : 0; return;
        case kScale: font.setScale(wholeNumberArgument(argument, n, 1, kLargestScale)); return;
        case kFontArguments: return;
        }
    }
};

}  // namespace

void register_font_value(ZOKA_Process& process)
{
    process.registerClass({.clsid = kFontValueClassId, .creator = &creator_plain_only<FontValue>});
    // Registered under the same id that getTypeGuid() returns and FontValue passes to HeldValue,
    // so the three must change together.
    process.registerClass({.clsid = kFontTypeId,
                           .creator = &creator_plain_only<FontType>,
                           .sharingKind = kProcessSingle,
                           .categories = {IType::iid},
                           .typeNames = {u"Font", u"Шрифт"}});
}

}  // namespace core
