// Style colours and style fonts resolved by the platform environment against style designs: the
// built-in standard style, and a design of the host's that knows some items only.
#include <gtest/gtest.h>

#include "core/Environment.h"
#include "core/Settings.h"

namespace {

// A host design: its own back colour and a style font face; it knows nothing else.
class HostDesign : public core::ObjectRoot, public core::IStyleDesign {
public:
    // The host is recognised by this query: asked for IStyleDesign, the object answers with
    // itself.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IStyleDesign>(this, iid); }
    bool findStyleColor(const core::CompositeID& item, uint32_t& rgb) override
    {
        // Returning false leaves the colour unset and tells the caller that the design does not
        // know the item, so the standard style can answer instead.
        if (item != core::CompositeID(core::kStyleColorBack)) return false;
        rgb = 0x123456;
        return true;
    }
    // The item is ignored, so every style font gets this face and only the attributes of the
    // requesting font can make a difference.
    core::Font styleFont(const core::CompositeID&) override
    {
        core::Font font;
        font.setFaceName(u"Host Face");
        return font;
    }
};

// An object that is no style design.
class NotADesign : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        // A query for IStyleDesign ends in null here, which is what makes the object foreign to
        // the environment.
        return iid == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr;
    }
};

// Creates an object and holds it through IUnknown, the form in which the environment takes a
// design. The check is an EXPECT because a fatal assertion can only be used in a function that
// returns void.
template <class T>
core::ComPtr<IUnknown> make()
{
    core::ComPtr<IUnknown> object;
    EXPECT_EQ(core::create_plain<T>(IUnknown::iid, object.putVoid()), S_OK);
    return object;
}

class StyleDesignTest : public testing::Test {
protected:
    // One of the tests changes the default font face in the shared settings, which would otherwise
    // carry over into later tests.
    void TearDown() override { core::settings().resetToInitial(); }

    // The environment changes the colour in place. Taking it by value leaves the caller's object
    // as it was, so a test can resolve one input repeatedly and compare it with the result.
    core::Color resolved(core::Color color, IUnknown* design)
    {
        environment->resolveStyleColor(color, design, core::kInvalidY4StyleEntryId);
        return color;
    }
    core::Font resolved(core::Font font, IUnknown* design)
    {
        environment->resolveStyleFont(font, design, core::kInvalidY4StyleEntryId);
        return font;
    }
    // Makes a colour that names a style item instead of holding an RGB value, so it has to be
    // resolved before its rgb() is read.
    static core::Color style(int32_t item) { return core::Color(core::CompositeID(item)); }

    core::ComPtr<core::IPlatformEnvironment> environment = core::create_platform_environment();
};

TEST_F(StyleDesignTest, TheStandardStyleStandsInForANullOrForeignDesign)
{
    const core::ComPtr<IUnknown> standard = environment->getStyleDesign(nullptr);
    ASSERT_TRUE(standard);
    EXPECT_EQ(standard, environment->getCurrentStyleDesign());
    EXPECT_EQ(environment->getStyleDesign(make<NotADesign>().get()), standard);
    const core::ComPtr<IUnknown> host = make<HostDesign>();
    // A real design is handed back as the same object and not replaced or wrapped.
    EXPECT_EQ(environment->getStyleDesign(host.get()), host);

    struct Case {
        core::Color color;
        uint32_t rgb;
    };
    const core::ComPtr<IUnknown> foreign = make<NotADesign>();
    // The list holds raw pointers, so the objects behind them are kept in named ComPtr variables
    // for the length of the loop. The cast on nullptr gives the list a single element type.
    for (IUnknown* design : {static_cast<IUnknown*>(nullptr), standard.get(), foreign.get()}) {
        for (const Case& c : {Case{style(core::kStyleColorBack), 0xFFFFFF},
                              Case{style(core::kStyleColorText), 0x000000},
                              Case{style(core::kStyleColorMarks), 0x808080},
                              Case{style(core::kStyleColorHeaderBack), 0xF0F0F0},
                              // An item no design knows takes the text colour.
                              Case{style(-999), 0x000000}}) {
            const core::Color color = resolved(c.color, design);
            EXPECT_TRUE(color.isRgb());
            EXPECT_EQ(color.rgb(), c.rgb) << c.color.id().number;
        }
    }
}

TEST_F(StyleDesignTest, AHostDesignAnswersWhatItKnowsAndTheStandardStyleTheRest)
{
    // The host knows the back colour and answers 0x123456. For the note colour its findStyleColor
    // returns false, and the value comes from the standard style.
    const core::ComPtr<IUnknown> host = make<HostDesign>();
    EXPECT_EQ(resolved(style(core::kStyleColorBack), host.get()).rgb(), 0x123456u);
    EXPECT_EQ(resolved(style(core::kStyleColorNoteBack), host.get()).rgb(), 0xE1FFFFu);
    // Colours that are no style colours stay as they are.
    for (const core::Color& plain : {core::Color(1, 2, 3), core::Color(), core::Color::fromRgb(core::Color::kUnsetRgb)})
        EXPECT_EQ(resolved(plain, host.get()), plain);
}

TEST_F(StyleDesignTest, StyleAndAutomaticFontsBecomeLogicalFontsOfTheDesign)
{
    // A face of the test's own choosing shows that the automatic font below takes its name from
    // the settings.
    core::settings().setDefaultFontFace(u"Verdana");
    const core::ComPtr<IUnknown> host = make<HostDesign>();

    core::Font styleFont;
    styleFont.setKind(core::kStyleFont);
    styleFont.setStyleItem(core::CompositeID(-31));
    styleFont.logFont().weight = core::kBoldFontWeight;
    styleFont.logFont().italic = 1;
    // The mask marks the weight alone as the font's own attribute. Bold therefore survives on top
    // of the host's font, while the italic flag set above is dropped in favour of the host's 0.
    styleFont.setAttributeMask(core::kFontWeight);
    const core::Font fromHost = resolved(styleFont, host.get());
    EXPECT_EQ(fromHost.kind(), core::kLogicalFont);
    EXPECT_EQ(fromHost.faceName(), u"Host Face");
    EXPECT_EQ(fromHost.logFont().weight, core::kBoldFontWeight);
    EXPECT_EQ(fromHost.logFont().italic, 0);  // not among the font's own attributes
    // Once resolved, the font no longer refers to a style item, just as its kind is now logical.
    EXPECT_EQ(fromHost.styleItem(), core::kNullCompositeID);

    core::Font automatic;
    automatic.setKind(core::kAutomaticFont);
    automatic.setFaceName(u"Ignored");
    // The face set on an automatic font does not count: the result equals a default font and
    // reports the face from the settings.
    EXPECT_EQ(resolved(automatic, nullptr), core::Font());
    EXPECT_EQ(resolved(automatic, nullptr).faceName(), u"Verdana");

    // Logical and relative fonts are left to their users.
    core::Font relative;
    relative.setKind(core::kRelativeFont);
    relative.setAttributeMask(core::kFontWeight);
    core::Font logical;
    logical.setFaceName(u"Courier New");
    for (const core::Font& font : {relative, logical}) {
        // Even with a host design that answers for every font item, these two kinds pass through
        // unchanged, including the relative font's mask.
        const core::Font after = resolved(font, host.get());
        EXPECT_EQ(after, font);
        EXPECT_EQ(after.kind(), font.kind());
        EXPECT_EQ(after.attributeMask(), font.attributeMask());
    }
}

}  // namespace
