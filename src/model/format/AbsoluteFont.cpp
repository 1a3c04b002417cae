#include "model/format/AbsoluteFont.h"

#include "core/Graphics.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// From this compatibility version on a face the description leaves open is the platform's.
constexpr int32_t kPlatformFaceVersion = 80310;
constexpr int32_t kScreenResolution = 96;
// The attributes a document font sets: face name to escapement.
constexpr uint32_t kCopiedAttributes = core::kFontFaceName | core::kFontHeight | core::kFontWeight |
                                       core::kFontItalic | core::kFontUnderline | core::kFontStrikeOut |
                                       core::kFontCharSet | core::kFontEscapement;

// The face the platform shows the description in; empty without a measuring context.
std::u16string platformFace(const core::Font& description)
{
    core::ComPtr<core::IGraphicsFactory> factory = createGraphicsFactory();
    if (!factory) return {};
    core::ComPtr<core::IGraphicsContext> graphics = factory->createMeasuringContext();
    if (!graphics) return {};
    core::Y4LogFont resolved;
    graphics->resolveLogFont(description, resolved, kScreenResolution, nullptr, core::kInvalidY4StyleEntryId, 0, 0,
                             false);
    return resolved.faceName();
}

}  // namespace

void resolveFont(core::Font& out, const core::Font& description)
{
    const core::Font given = description;
    IComponentServices* services = getTabraEnvironment();
    core::Font absolute = services ? services->getDefaultFont() : core::Font();
    absolute.setKind(core::kLogicalFont);
    const uint32_t present = given.presentAttributes();
    // A face the description names replaces the platform's below anyway.
    if (!(present & core::kFontFaceName) && getCompatibilityVersion() >= kPlatformFaceVersion) {
        const std::u16string face = platformFace(given);
        if (!face.empty()) absolute.setFaceName(face);
    }
    core::Font::copyAttributes(absolute, given, present & kCopiedAttributes);
    absolute.setAdditionalFlag(given.additionalFlag());
    out = absolute;
}

}  // namespace tabra
