/*
 * Offers colours as values and the type that constructs them from three components. Two classes
 * are registered: the value class, which starts with a default colour and can be given another
 * through setColor, and the type, whose methods build finished values through newColorValue. Both
 * sides share the Color held in the value.
 */
#include "core/ColorValue.h"

#include <new>

#include "ConstructorArguments.h"
#include "HeldValue.h"
#include "core/ContextDef.h"
#include "core/Process.h"
#include "core/TypeIds.h"

namespace core {

namespace {

constexpr uint64_t kProcessSingle = 1;
constexpr int kRgbArguments = 3;
constexpr int32_t kHighestComponent = 255;

class ColorValue : public ObjectRoot, public HeldValue<Color, kColorTypeId>, public IColorValue {
public:
    ColorValue() = default;
    explicit ColorValue(const Color& color) { held_ = color; }
    void* findInterface(const IID& iid) noexcept override { return findIn<IValue, IColorValue>(this, iid); }
    // Hashes the colour held, so the hash changes when setColor puts in a different one.
    size_t hashCode() override { return held_.hash(); }
    void setColor(const Color& color) override { held_ = color; }
    Color getColor() override { return held_; }
};

ComPtr<IValue> newColorValue(const Color& color)
{
    ComPtr<IValue> value;
    // Any failure to create the value is raised as std::bad_alloc, so callers never get a null
    // pointer back.
    if (failed(create_plain<ColorValue>(IValue::iid, value.putVoid(), color))) throw std::bad_alloc();
    return value;
}

// The scripting type: New Color gives the automatic colour, New Color(Red, Green, Blue) an RGB
// colour of three whole numbers from 0 to 255.
class ColorType : public ObjectRoot, public ObjectTypeCore {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IType>(this, iid); }
    const GUID* getTypeGuid() override { return &kColorTypeId; }
    const char16_t* getTypeString(int language) override { return language == 1 ? u"Цвет" : u"Color"; }
    bool isMutable() override { return false; }
    ComPtr<IValue> createIValue() override { return newColorValue(Color()); }
    // Just the form with three arguments counts as a constructor here; the automatic colour comes
    // from createIValue.
    bool hasCtor(int argumentCount) override { return argumentCount == kRgbArguments; }
    ComPtr<IValue> ctor(const ArgumentList& arguments) override
    {
        uint8_t rgb[kRgbArguments] = {};
        for (int n = 0; n < kRgbArguments; ++n) {
            const GenericValue* argument = constructorArgument(arguments, n);
            // An argument that is not there is reported by its zero-based position, so a missing
            // Blue gives 2. The call must not return, as the next line uses the pointer.
            if (!argument) parameter_type_mismatch(n);
            // The bounds 0 and 255 are handed to the check, so the narrowing to a byte keeps the
            // number whole.
            rgb[n] = static_cast<uint8_t>(wholeNumberArgument(*argument, n, 0, kHighestComponent));
        }
        return newColorValue(Color(rgb[0], rgb[1], rgb[2]));
    }
};

}  // namespace

void register_color_value(ZOKA_Process& process)
{
    // The value class is registered without type names; the names belong to the type registered
    // below, under its own identifier.
    process.registerClass({.clsid = kColorValueClassId, .creator = &creator_plain_only<ColorValue>});
    process.registerClass({.clsid = kColorTypeId,
                           .creator = &creator_plain_only<ColorType>,
                           .sharingKind = kProcessSingle,
                           .categories = {IType::iid},
                           .typeNames = {u"Color", u"Цвет"}});
}

}  // namespace core
