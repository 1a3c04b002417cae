#pragma once
// The platform environment service: facts about the host the component runs in, taken from the
// settings at every call, and the style designs that style colours and style fonts are resolved
// against.
#include <cstdint>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Font.h"
#include "core/PictureContext.h"

namespace core {

inline constexpr GUID kPlatformEnvironmentServiceId = core::guid("{C09E12F6-7FC0-4840-8B69-B16DDE91E2EC}");

// A style design: the concrete colours and fonts behind style items. There is no host style
// library here: the environment's one design is the built-in standard style, and a style entry
// selects nothing within a design.
struct IStyleDesign : IUnknown {
    static constexpr GUID iid = core::guid("{78EBFE00-4FBA-4565-94AF-5187A5CB38CC}");
    // The RGB value (0x00BBGGRR) of the style colour item; false when the design has none for it.
    virtual bool findStyleColor(const CompositeID& item, uint32_t& rgb) = 0;
    // The logical font of the style font item; the design's default font for kNullCompositeID and
    // for an item it has no font of its own for.
    virtual Font styleFont(const CompositeID& item) = 0;

protected:
    ~IStyleDesign() = default;
};

struct IPlatformEnvironment : IUnknown {
    static constexpr GUID iid = kPlatformEnvironmentServiceId;
    // The platform version whose behaviour the configuration asks for, such as 80316.
    virtual int32_t getCompatibilityVersion() = 0;
    // True when the component runs on the client side.
    virtual bool isClient() = 0;
    // The host's interface variant code; 8, 16 and 32 select the enlarged presentation.
    virtual int32_t getInterfaceVariant() = 0;

    // The style design for source: source itself when it is a style design, else (null
    // included) the standard style.
    virtual ComPtr<IUnknown> getStyleDesign(IUnknown* source) = 0;
    // The style design the host currently shows: the standard style.
    virtual ComPtr<IUnknown> getCurrentStyleDesign() = 0;
    // A style colour becomes the RGB colour its item has in the style design; an item the design
    // lacks takes the standard style's colour, and one the standard style lacks too its text
    // colour. RGB and automatic colours stay as they are. A design that is null or no style
    // design stands for the standard style; styleEntry (kInvalidY4StyleEntryId for none) selects
    // nothing.
    virtual void resolveStyleColor(Color& color, IUnknown* styleDesign, const CompositeID& styleEntry) = 0;
    // A style font (kStyleFont) becomes the design's font of its item with the font's own
    // attributes laid over it, an automatic font the design's default font; both are logical
    // fonts then. Logical and relative fonts stay as they are: the attributes a relative font
    // leaves unset are its user's to fill. Design and entry as for resolveStyleColor.
    virtual void resolveStyleFont(Font& font, IUnknown* styleDesign, const CompositeID& styleEntry) = 0;
    // The picture context pictures are bound to when nobody gives another: one per environment
    // object, the same at every call.
    virtual ComPtr<IPictureContext> getDefaultPictureContext() = 0;

protected:
    ~IPlatformEnvironment() = default;
};

// A new platform environment object.
ComPtr<IPlatformEnvironment> create_platform_environment();

}  // namespace core
