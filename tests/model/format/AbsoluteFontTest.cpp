// Relative fonts completed into absolute ones against the component's default font.
#include "model/format/AbsoluteFont.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/Settings.h"
#include "model/ComponentServicesStub.h"
#include "model/DocumentTestSupport.h"

namespace tabra {
namespace {

// A component environment whose default font is 12 pt bold Courier New at scale 80.
class FixedDefaultFont : public test::ComponentServicesStub {
public:
    // Height and size are both 120, tenths of a point for the 12 pt above. The tests' relative
    // font uses 90 for both, so a result shows which font each came from.
    core::Font getDefaultFont() override
    {
        core::Font font;
        font.setFaceName(u"Courier New");
        font.logFont().height = 120;
        font.setSize(120);
        font.logFont().weight = core::kBoldFontWeight;
        font.logFont().pitchAndFamily = 49;
        font.setScale(80);
        return font;
    }
};

// Gives resolveFont a current process whose registered component services hand out
// FixedDefaultFont.
class AbsoluteFontTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the assertions, because GoogleTest runs TearDown even when SetUp fails, and
        // TearDown writes this value back to the shared settings.
        savedVersion_ = core::settings().compatibilityVersion();
        core::register_core_services(process_.process());
        core::register_graphics_services(process_.process());
        ASSERT_EQ(core::create_plain<FixedDefaultFont>(IComponentServices::iid, environment_.putVoid()), S_OK);
        ASSERT_TRUE(process_.process().registerService(IComponentServices::iid, environment_.get()));
    }
    void TearDown() override { core::settings().setCompatibilityVersion(savedVersion_); }

    // Members are destroyed in reverse order, so environment_ drops its reference while the
    // process still exists.
    test::CurrentProcess process_;
    core::ComPtr<IComponentServices> environment_;
    int32_t savedVersion_ = 0;
};

// A relative font that sets the attributes of the mask.
core::Font relative(uint32_t mask)
{
    // Fills in every attribute whatever the mask says. Face, height, weight, pitch and scale
    // differ from FixedDefaultFont's, so a value taken without its mask bit makes a test fail.
    core::Font font;
    font.setKind(core::kRelativeFont);
    font.setAttributeMask(mask);
    font.setFaceName(u"Times New Roman");
    font.logFont().height = 90;
    font.setSize(90);
    font.logFont().weight = core::kNormalFontWeight;
    font.logFont().italic = 1;
    font.logFont().underline = 1;
    font.logFont().charSet = 204;
    font.logFont().escapement = font.logFont().orientation = 900;
    font.logFont().pitchAndFamily = 18;
    font.setScale(50);
    return font;
}

TEST_F(AbsoluteFontTest, LaysTheAttributesTheMaskSetsOverTheDefaultFont)
{
    struct Case {
        const char* name;
        int32_t version;
        uint32_t mask;
        std::u16string face;
        int32_t height;
        int32_t weight;
        uint8_t italic;
        int32_t escapement;
    };
    const std::u16string platformFace = core::settings().defaultFontFace();
    // Row two sets only height and italic at version 80316: height becomes 90 and italic 1, the
    // weight stays bold from the default font, and the face is the platform's. At 80309 a missing
    // face comes from the default font, Courier New.
    const Case cases[] = {
        {"named face", 80316, core::kFontFaceName, u"Times New Roman", 120, core::kBoldFontWeight, 0, 0},
        {"no face, platform's face", 80316, core::kFontHeight | core::kFontItalic, platformFace, 90,
         core::kBoldFontWeight, 1, 0},
        {"no face, before 80310 the default font's", 80309, core::kFontHeight, u"Courier New", 90,
         core::kBoldFontWeight, 0, 0},
        {"weight and escapement", 80309, core::kFontWeight | core::kFontEscapement, u"Courier New", 120,
         core::kNormalFontWeight, 0, 900},
        {"nothing set", 80309, 0, u"Courier New", 120, core::kBoldFontWeight, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::settings().setCompatibilityVersion(c.version);
        core::Font out;
        resolveFont(out, relative(c.mask));
        // The result is a logical font even for the row whose mask is 0.
        EXPECT_EQ(out.kind(), core::kLogicalFont);
        EXPECT_EQ(out.faceName(), c.face);
        EXPECT_EQ(out.logFont().height, c.height);
        EXPECT_EQ(out.size(), c.height);
        EXPECT_EQ(out.logFont().weight, c.weight);
        EXPECT_EQ(out.logFont().italic, c.italic);
        EXPECT_EQ(out.logFont().escapement, c.escapement);
        // One mask bit, kFontEscapement, governs both angles: they are 900 together or 0 together.
        EXPECT_EQ(out.logFont().orientation, c.escapement);
    }
}

TEST_F(AbsoluteFontTest, KeepsTheDefaultFontsScaleAndPitchAndAlwaysTakesTheAdditionalFlag)
{
    // The mask selects everything but the additional flag, yet the flag must still arrive. Scale
    // 50 and pitch 18 must not, although every other bit is set: 80 and 49 remain.
    core::Font description = relative(core::kAllFontAttributes & ~core::kFontAdditionalFlag);
    description.setAdditionalFlag(true);
    core::Font out;
    resolveFont(out, description);
    EXPECT_EQ(out.scale(), 80);
    EXPECT_EQ(out.logFont().pitchAndFamily, 49);
    EXPECT_EQ(out.logFont().charSet, 204);
    EXPECT_EQ(out.logFont().underline, 1);
    EXPECT_TRUE(out.additionalFlag());
}

TEST_F(AbsoluteFontTest, ResolvesAFontIntoItself)
{
    core::settings().setCompatibilityVersion(80309);
    core::Font font = relative(core::kFontItalic);
    // Source and target are the same object, so resolveFont must not lose the mask and the italic
    // flag when it lays down the default font. Italic 1 comes from the description, height 120
    // from the default.
    resolveFont(font, font);
    EXPECT_EQ(font.kind(), core::kLogicalFont);
    EXPECT_EQ(font.faceName(), u"Courier New");
    EXPECT_EQ(font.logFont().italic, 1);
    EXPECT_EQ(font.logFont().height, 120);
}

TEST(AbsoluteFontWithoutProcessTest, StartsFromThePlatformDefaultFont)
{
    // This test uses no fixture. With a current process still in place, the default font could
    // come from its services instead.
    ASSERT_EQ(core::current_process(), nullptr);
    core::Font description;
    description.setKind(core::kRelativeFont);
    description.setAttributeMask(core::kFontWeight);
    description.logFont().weight = core::kBoldFontWeight;
    core::Font out;
    resolveFont(out, description);
    // A newly constructed Font serves as the platform default, so the result may differ from it in
    // weight alone.
    core::Font expected;
    expected.logFont().weight = core::kBoldFontWeight;
    EXPECT_EQ(out, expected);
}

}  // namespace
}  // namespace tabra
