/*
 * Supplies the platform environment: values read from the settings, a picture context, and the
 * resolving of style colours and fonts into concrete ones. PlatformEnvironment owns one built-in
 * standard style and falls back to it when the caller's object is not a style design, or when a
 * design does not know a colour.
 */
#include "core/Environment.h"

#include <array>
#include <new>
#include <utility>

#include "core/Settings.h"

namespace core {

namespace {

// The colours of the standard style, by style item number.
constexpr std::array<std::pair<int32_t, uint32_t>, 7> kStandardStyleColors{{
    {kStyleColorHeaderBack, 0xF0F0F0},  // light grey
    {kStyleColorHeaderText, 0x000000},
    {kStyleColorBack, 0xFFFFFF},
    {kStyleColorText, 0x000000},
    {kStyleColorMarks, 0x808080},      // grey
    {kStyleColorNoteBack, 0xE1FFFF},   // pale yellow
    {kStyleColorNoteText, 0x000000},
}};

// The built-in standard style: fixed colours for the platform's style colour items, and the
// platform default font (with the settings' default face at the time of asking) for every font.
class StandardStyleDesign : public ObjectRoot, public IStyleDesign {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IStyleDesign>(this, iid); }

    bool findStyleColor(const CompositeID& item, uint32_t& rgb) override
    {
        // The table is keyed by number alone, so only items with the null uuid may be looked up;
        // another item with the same number must not match.
        if (item.uuid != kUUIDNull) return false;
        for (const auto& [number, value] : kStandardStyleColors) {
            if (number != item.number) continue;
            rgb = value;
            return true;
        }
        return false;
    }
    Font styleFont(const CompositeID& /*item*/) override { return Font(); }
};

class PlatformEnvironment : public ObjectRoot, public IPlatformEnvironment {
public:
    PlatformEnvironment()
    {
        // The other methods use standardStyle_ without a null check, so construction has to fail
        // if it cannot be made.
        if (!succeeded(create_plain<StandardStyleDesign>(IStyleDesign::iid, standardStyle_.putVoid())))
            throw std::bad_alloc();
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<IPlatformEnvironment>(this, iid); }

    int32_t getCompatibilityVersion() override { return settings().compatibilityVersion(); }
    bool isClient() override { return settings().isClient(); }
    int32_t getInterfaceVariant() override { return settings().interfaceVariant(); }
    ComPtr<IPictureContext> getDefaultPictureContext() override { return defaultPictureContext_; }

    ComPtr<IUnknown> getStyleDesign(IUnknown* source) override
    {
        // An object that is itself a style design is returned as the design; anything else gets
        // the current one.
        if (ComPtr<IStyleDesign> design = query<IStyleDesign>(source)) return ComPtr<IUnknown>(design.get());
        return getCurrentStyleDesign();
    }
    ComPtr<IUnknown> getCurrentStyleDesign() override { return ComPtr<IUnknown>(standardStyle_.get()); }

    void resolveStyleColor(Color& color, IUnknown* styleDesign, const CompositeID& /*styleEntry*/) override
    {
        // Colours that do not refer to a style are already concrete and stay unchanged.
        if (!color.isStyle()) return;
        uint32_t rgb = 0;
        const ComPtr<IStyleDesign> design = query<IStyleDesign>(styleDesign);
        // The given design is asked first, then the standard style. If neither knows the item, the
        // standard text colour 0x000000 is used, so a style colour always leaves here as plain
        // RGB.
        if (!(design && design->findStyleColor(color.id(), rgb)) && !standardStyle_->findStyleColor(color.id(), rgb))
            standardStyle_->findStyleColor(CompositeID(kStyleColorText), rgb);
        color = Color::fromRgb(rgb);
    }

    void resolveStyleFont(Font& font, IUnknown* styleDesign, const CompositeID& /*styleEntry*/) override
    {
        // Only style and automatic fonts need resolving; a font of another kind is left as it is.
        if (font.kind() != kStyleFont && font.kind() != kAutomaticFont) return;
        ComPtr<IStyleDesign> design = query<IStyleDesign>(styleDesign);
        if (!design) design = standardStyle_;
        // An automatic font names no style item, so the design is asked with the null id.
        Font resolved = design->styleFont(font.kind() == kStyleFont ? font.styleItem() : kNullCompositeID);
        resolved.setKind(kLogicalFont);
        // Attributes set on the style font itself override those of the design: a font with only
        // its size set keeps that size and takes the rest from the style. The style item bit is
        // masked out, because the result no longer refers to a style.
        if (font.kind() == kStyleFont) Font::copyAttributes(resolved, font, font.attributeMask() & ~kFontStyleItem);
        // Marks every attribute as set, so the result stands as a complete font.
        resolved.setAttributeMask(kAllFontAttributes);
        font = resolved;
    }

private:
    ComPtr<IStyleDesign> standardStyle_;
    // Made once with the environment, so its callers all share the same context.
    const ComPtr<IPictureContext> defaultPictureContext_ = create_picture_context();
};

}  // namespace

ComPtr<IPlatformEnvironment> create_platform_environment()
{
    ComPtr<IPlatformEnvironment> environment;
    create_plain<PlatformEnvironment>(IPlatformEnvironment::iid, environment.putVoid());
    return environment;
}

}  // namespace core
