// The measuring context on the platform's measuring graphics context (FreeType and HarfBuzz).
#include "model/measure/MeasureContext.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CoreServices.h"
#include "core/Exception.h"
#include "core/GraphicsServices.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "model/common/TabraException.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/measure/TextLayout.h"
#include "model/measure/UnitScale.h"
#include "model/measure/ZoomScale.h"
#include "model/services/ServiceAccess.h"

namespace tabra {
namespace {

// A positive size is in tenths of a point, so 100 means 10 pt; a negative one is in pixels.
core::Font fontOfSize(int32_t size)
{
    core::Font font;
    font.setFaceName(u"Arial");
    font.setSize(size);
    return font;
}

// The context behind an interface pointer of the component's own class.
MeasureContext& contextOf(const core::ComPtr<IMeasureContext>& context)
{
    // The cast is valid only for contexts made by the component's own creation functions. On
    // another implementation of the interface it would be undefined behaviour.
    return *static_cast<MeasureContext*>(context.get());
}

// Has no methods of its own; it exists so that Companion can answer a query for the companion's
// interface identifier.
struct ICompanion : IUnknown {
    static constexpr GUID iid = kMeasureCompanionIid;

protected:
    // Not virtual, therefore protected: nobody can delete an object through this interface
    // pointer, and its life is left to reference counting.
    ~ICompanion() = default;
};

// A graphics companion that counts how many were made.
struct Companion : core::ObjectRoot, ICompanion {
    // Shared by all tests of the program, so a test that reads it has to set it to 0 first.
    static inline int made = 0;
    Companion() { ++made; }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICompanion>(this, iid); }
};

// A process with the platform environment and the graphics factory, current for one test.
class MeasureContextTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The settings outlive the fixture, and some tests here change the version. Without saving
        // and restoring it, the results of later tests would depend on the order in which they
        // run.
        savedVersion_ = core::settings().compatibilityVersion();
        core::register_core_services(process_);
        core::register_graphics_services(process_);
        // Comes last, so that the process has its services by the time anything can find it as the
        // current one.
        core::set_current_process(&process_);
    }
    void TearDown() override
    {
        // Detached before the shutdown, so that no lookup can reach a process that is closing or,
        // once the fixture is destroyed, a dangling pointer.
        core::set_current_process(nullptr);
        process_.shutdown();
        core::settings().setCompatibilityVersion(savedVersion_);
    }

    static core::ComPtr<IMeasureContext> context(int32_t resolution = 96)
    {
        // Uses the same resolution in both directions. An initialization that fails throws here,
        // so a test that gets a context has a bound one.
        return createInitializedMeasureContext(nullptr, {resolution, resolution});
    }

    core::ZOKA_Process process_;
    int32_t savedVersion_ = 0;
};

TEST_F(MeasureContextTest, StartsUnboundWithFullScale)
{
    core::ComPtr<IMeasureContext> fresh;
    ASSERT_EQ(createMeasureContext(nullptr, IMeasureContext::iid, fresh.putVoid()), S_OK);
    // The flag says nothing about being bound: it starts out true and later takes the last
    // argument of initialize, while isInitialized tells whether the context can measure.
    EXPECT_TRUE(fresh->getInitFlag());
    EXPECT_EQ(fresh->getZoom(), 100);
    EXPECT_EQ(fresh->getScale(), 100);
    EXPECT_EQ(fresh->getEffectiveScale(), 100);
    EXPECT_EQ(fresh->getFontResolution(), (DeviceResolution{0, 0}));
    EXPECT_FALSE(contextOf(fresh).isInitialized());
}

TEST_F(MeasureContextTest, InitializesTheRecordFromTheDefaultFont)
{
    // Copied, not referenced: the context is a temporary that is released at the end of the
    // statement, and its record goes with it.
    const ZoomScale at96 = context(96)->getZoomScale();
    const ZoomScale at600 = context(600)->getZoomScale();
    for (const ZoomScale& z : {at96, at600}) {
        EXPECT_EQ(z.fixedCharWidth, 21);
        EXPECT_EQ(z.fixedCharHeight, 44);
        EXPECT_TRUE(z.deviceIndependent);  // the default compatibility version is 80316
    }
    EXPECT_EQ(at96.horizontalResolution, 96);
    EXPECT_EQ(at600.verticalResolution, 600);
    // 10 pt Arial (Liberation Sans) is 13 pixels at 96 dots per inch: "X" is 9 wide, a line 17
    // high; at 600 dots per inch 83 pixels.
    EXPECT_EQ(at96.charWidth, 9);
    // Follows from the em size by the factor 4/3: 13 pixels give 17.33 and so 17, and 83 pixels
    // give 110.67 and so 111.
    EXPECT_EQ(at96.fontHeight, 17);
    EXPECT_EQ(at600.fontHeight, 111);
    // An "X" is about two thirds of the em wide, here 55 pixels; the tolerance of 2 leaves room
    // for rounding and hinting.
    EXPECT_NEAR(at600.charWidth, 83 * 2 / 3, 2);
    // The font resolution stays at 96 although the device has 600, so the two must not be taken
    // for each other.
    EXPECT_EQ(context(600)->getFontResolution(), (DeviceResolution{96, 96}));
}

TEST_F(MeasureContextTest, ConvertsAColumnWidthOf72To63DeviceUnitsAt96DotsPerInchInBothModes)
{
    // The highest version here that still uses the measured mode; 80306 below already gives the
    // device-independent one. It is set before the context is made, because the record gets its
    // mode during initialization.
    core::settings().setCompatibilityVersion(80305);
    core::ComPtr<IMeasureContext> measured = context();
    // A reference into the context, so the assignment to charWidth below changes the record that
    // the conversion reads.
    ZoomScale& z = measured->getZoomScale();
    EXPECT_FALSE(z.deviceIndependent);
    // The measured mode rests on the measured "X"; with the character width 7 of the example:
    z.charWidth = 7;
    // Column widths count in eighths of a character: 72 eighths are 9 characters of 7 pixels,
    // which gives 63.
    EXPECT_EQ(UnitScale::toDevice(z, 72), 63);
    core::settings().setCompatibilityVersion(80306);
    core::ComPtr<IMeasureContext> independent = context();
    EXPECT_TRUE(independent->getZoomScale().deviceIndependent);
    // Gives the same 63 without the character width being set, since this mode does not rest on
    // the measured "X".
    EXPECT_EQ(UnitScale::toDevice(independent->getZoomScale(), 72), 63);
    EXPECT_EQ(UnitScale::toDevice(independent->getZoomScale(), 0), 0);
    independent->setZoom(200);
    EXPECT_EQ(UnitScale::toDevice(independent->getZoomScale(), 72), 126);
    // Scales with the resolution: 63 * 600 / 96 is 393.75, rounded to 394.
    EXPECT_EQ(UnitScale::toDevice(context(600)->getZoomScale(), 72), 394);
}

TEST_F(MeasureContextTest, ResolvesFontsBySizeWordAndByPixels)
{
    const struct {
        int32_t size;        // size word: tenths of a point, or pixels when negative
        int32_t resolution;  // dots per inch
        int32_t zoom;
        // Points are converted by resolution / 72, pixel sizes by resolution / 96, and the zoom is
        // applied before the single rounding. So 10 pt at 96 dots per inch is 13.33 and gives 13,
        // but at a zoom of 200 it is 26.67 and gives 27, not twice 13.
        int32_t emPixels;
    } cases[] = {
        {100, 96, 100, 13},  {200, 96, 100, 27},  {125, 96, 100, 16},  // whole points: 12.5 pt as 12 pt
        {-16, 96, 100, 16},  {-32, 96, 100, 32},  {100, 600, 100, 83}, {-16, 600, 100, 100},
        {100, 96, 50, 7},    {100, 96, 200, 27},  {-16, 96, 200, 32},
        // The smallest font at a zoom of 0 or a tiny resolution, never full size.
        {100, 96, 0, 1},     {-16, 96, -50, 1},   {100, 72, 1, 1},
        // 1000 pt printed at 600 dots per inch and 400 %.
        {10000, 600, 400, 33333},
    };
    for (const auto& c : cases) {
        core::ComPtr<IMeasureContext> measure = context(c.resolution);
        measure->setZoom(c.zoom);
        const core::Font font = fontOfSize(c.size);
        // A negative height asks for the em size, a positive one would ask for the height of the
        // whole character cell.
        EXPECT_EQ(contextOf(measure).cachedLogFont(font).height, -c.emPixels)
            << c.size << " at " << c.resolution << " zoom " << c.zoom;
        // The line height is derived from the rounded em size, not from the font's own metrics: 27
        // pixels give 36.
        EXPECT_EQ(measure->getFontHeight(font), MulDiv(c.emPixels, 4, 3)) << c.size;
        EXPECT_GT(measure->getFontWidthMetric(font), 0);
    }
}

TEST_F(MeasureContextTest, EveryScaleChangeEmptiesTheFontCache)
{
    core::ComPtr<IMeasureContext> measure = context();
    MeasureContext& m = contextOf(measure);
    const core::Font font = fontOfSize(100);
    // The references held here keep the old entries alive after the cache drops them. Otherwise a
    // new entry could be allocated at the same address and the inequality checks would mean
    // nothing.
    const RefPtr<MeasureFontEntry> first = m.cachedFont(font);
    EXPECT_EQ(m.cachedFont(font), first);
    // A font equal but for its size word has an entry of its own.
    EXPECT_NE(m.cachedFont(fontOfSize(120)), first);
    // Direct changes of the record leave the cache.
    measure->getZoomScale().effectiveScale = 300;
    // The cache does not compare scales on lookup; it relies on the setters to empty it. Code that
    // writes to the record directly keeps getting fonts of the former scale.
    EXPECT_EQ(m.cachedFont(font), first);
    measure->getZoomScale().effectiveScale = 100;
    // The setter does not look whether the value differs, so setting the current zoom also costs
    // the whole cache.
    measure->setZoom(100);  // the same zoom again
    const RefPtr<MeasureFontEntry> second = m.cachedFont(font);
    EXPECT_NE(second, first);
    // Only the identity of the entry is new: at the same scale the font resolves to the same
    // description.
    EXPECT_EQ(second->logFont(), first->logFont());
    measure->setScale(100);
    EXPECT_NE(m.cachedFont(font), second);
    const RefPtr<MeasureFontEntry> third = m.cachedFont(font);
    // Enlargement was already off, so this too is a call that changes no value and still drops the
    // entries.
    measure->setEnlargedScale(false);
    EXPECT_NE(m.cachedFont(font), third);
}

TEST_F(MeasureContextTest, CombinesZoomScaleAndEnlargement)
{
    core::ComPtr<IMeasureContext> measure = context();
    measure->setEnlargedScale(true);
    // Enlargement multiplies the scale by 5/4.
    EXPECT_EQ(measure->getEffectiveScale(), 125);
    measure->setZoom(150);
    // 150 * 125 / 100 is 187.5; the fraction is cut off, not rounded.
    EXPECT_EQ(measure->getEffectiveScale(), 187);
    measure->setScale(50);
    EXPECT_EQ(measure->getScale(), 50);
    // 150 % of 50 % is 75 %, enlarged 93.75, again cut off to 93.
    EXPECT_EQ(measure->getEffectiveScale(), 93);
    EXPECT_EQ(measure->getZoomScale().effectiveScale, 93);
    measure->setEnlargedScale(false);
    // The factors are kept apart and combined anew on each change. Undoing the enlargement on the
    // truncated 93 would give 74 instead of 75.
    EXPECT_EQ(measure->getEffectiveScale(), 75);
}

TEST_F(MeasureContextTest, LaysOutATabAsSpacesToTheNextFourthColumn)
{
    core::ComPtr<IMeasureContext> measure = context();
    const core::Font font = fontOfSize(100);
    const core::Rect box{10, 20, 200, 100};
    // The tab stands at column 1 and needs three spaces to reach column 4. Comparing whole
    // rectangles for each alignment and angle shows that the replacement happens before either of
    // them takes effect.
    for (int32_t alignment : {kAlignLeft, kAlignRight, kAlignCenter, kAlignJustify})
        for (int32_t angle : {0, 450, 900})
            EXPECT_EQ(measure->layoutText(u"a\tb", box, font, alignment, angle, true, 0),
                      measure->layoutText(u"a   b", box, font, alignment, angle, true, 0))
                << alignment << " " << angle;
    // The equality above would also hold if tabs and spaces both took no room; this rules that
    // out.
    EXPECT_NE(measure->layoutText(u"a\tb", {0, 0, 1, 1}, font, kAlignLeft, 0, true, 0),
              measure->layoutText(u"ab", {0, 0, 1, 1}, font, kAlignLeft, 0, true, 0));
}

TEST_F(MeasureContextTest, LaysOutAnEmptyTextAsOneSpace)
{
    for (int32_t resolution : {96, 600}) {
        core::ComPtr<IMeasureContext> measure = context(resolution);
        MeasureContext& m = contextOf(measure);
        const core::Font font = fontOfSize(100);
        // Without a width of its own, the box cannot hide the width of the text, so the right edge
        // shows the margins and the space alone.
        const core::Rect zeroWidth{40, 30, 40, 30};
        const core::Rect empty = measure->layoutText(u"", zeroWidth, font, kAlignLeft, 0, false, 0);
        EXPECT_EQ(empty, measure->layoutText(u" ", zeroWidth, font, kAlignLeft, 0, false, 0));
        // Two margins and a space from the box's left; the padding, the line and the padding.
        core::Rect space;
        // A second graphics context measures the space directly, so the expected size does not
        // come from the layout under test.
        core::ComPtr<core::IGraphicsContext> graphics = createMeasureGraphics();
        graphics->measureTextExtent(u" ", 1, 0, 0, m.cachedLogFont(font), true, space);
        const FontMetrics metrics = m.cachedFont(font)->metrics();
        EXPECT_EQ(empty.left, 40);
        // The average width is halved in integers before it is doubled, so an odd width of 7
        // contributes 6, not 7.
        EXPECT_EQ(empty.right, 40 + 2 * (metrics.averageCharWidth / 2) + space.width());
        EXPECT_EQ(empty.top, 30);
        // The font height less the metrics' height is the padding above and below together; the
        // measured height of the line is added to it.
        EXPECT_EQ(empty.bottom, 30 + measure->getFontHeight(font) - metrics.height + space.height());
    }
}

TEST_F(MeasureContextTest, WrapsTextToTheBoxAndAtMostAHundredLines)
{
    core::ComPtr<IMeasureContext> measure = context();
    const core::Font font = fontOfSize(100);
    const core::Rect box{0, 0, 120, 50};
    const core::Rect oneLine = measure->layoutText(u"word", box, font, kAlignLeft, 0, false, 0);
    const core::Rect twoLines = measure->layoutText(u"word word word word word", box, font, kAlignLeft, 0, false, 0);
    EXPECT_GT(twoLines.height(), oneLine.height());
    EXPECT_EQ(twoLines.left, 0);
    // Wrapped text reports the full width of the box, not that of its longest line.
    EXPECT_EQ(twoLines.right, 120);
    std::u16string hundredLines;
    // A hundred line breaks use up every line that the layout allows, so whatever follows them
    // must not count.
    for (int i = 0; i < 100; ++i) hundredLines += u"word\n";
    std::u16string veryLong;
    while (veryLong.size() < 200000) veryLong += u"lorem ipsum dolor sit amet ";
    const core::Rect limited = measure->layoutText(veryLong, box, font, kAlignLeft, 0, false, 0);
    // Both texts are cut after a hundred lines, though at quite different characters. Equal
    // rectangles show that the limit counts lines, whether they end by a break or by wrapping.
    EXPECT_EQ(limited, measure->layoutText(hundredLines + veryLong, box, font, kAlignLeft, 0, false, 0));
    EXPECT_EQ(limited.bottom, measure->layoutText(hundredLines, box, font, kAlignLeft, 0, false, 0).bottom);
    // Unwrapped it is one line, far wider than the box.
    const core::Rect unwrapped = measure->layoutText(veryLong, box, font, kAlignLeft, 0, true, 0);
    EXPECT_EQ(unwrapped.height(), oneLine.height());
    EXPECT_GT(unwrapped.width(), 500000);
    // One character over the limit is refused with an exception instead of being cut, while the
    // text of just over 200,000 characters above is still accepted.
    EXPECT_THROW(measure->layoutText(std::u16string(kMaxLayoutTextLength + 1, u'x'), box, font, kAlignLeft, 0, false, 0),
                 core::IllegalArgumentException);
}

TEST_F(MeasureContextTest, LaysOutAtEveryZoomAndResolution)
{
    const core::Font font = fontOfSize(100);
    const std::u16string text = u"Total: 1 234 567,89";
    // Zero makes the first pass ask only for a width above zero.
    int32_t previousWidth = 0;
    for (int32_t zoom : {50, 100, 200}) {
        core::ComPtr<IMeasureContext> measure = context();
        measure->setZoom(zoom);
        const core::Rect r = measure->layoutText(text, {0, 0, 1, 1}, font, kAlignLeft, 0, true, 0);
        // Each step doubles the zoom, but glyph advances and margins are rounded to whole pixels,
        // so the test asks for more than one and a half times the width instead of exactly twice.
        EXPECT_GT(r.width(), previousWidth * 3 / 2) << zoom;
        previousWidth = r.width();
    }
    const int32_t at96 = context(96)->layoutText(text, {0, 0, 1, 1}, font, kAlignLeft, 0, true, 0).width();
    const int32_t at600 = context(600)->layoutText(text, {0, 0, 1, 1}, font, kAlignLeft, 0, true, 0).width();
    // The width should grow by 600 / 96, which is 6.25. Rounding at the low resolution adds up
    // over the characters, hence a tolerance of a tenth of the smaller width.
    EXPECT_NEAR(at600, at96 * 600 / 96, at96 / 10);
}

TEST_F(MeasureContextTest, MeasuresFormattedTextInAWidth)
{
    core::ComPtr<IMeasureContext> measure = context();
    const core::Font font = fontOfSize(100);
    // A width of 0 sets no limit, so the text stays on one line.
    const core::Rect oneLine = measure->measureFormattedText(u"Hello world", font, 0);
    EXPECT_EQ(oneLine.left, 0);
    EXPECT_EQ(oneLine.top, 0);
    EXPECT_GT(oneLine.right, 0);
    // Two thirds of the line hold either word but not both, which forces exactly one break and so
    // twice the height.
    const core::Rect wrapped = measure->measureFormattedText(u"Hello world", font, oneLine.right * 2 / 3);
    EXPECT_EQ(wrapped.bottom, 2 * oneLine.bottom);
    EXPECT_LT(wrapped.right, oneLine.right);
    // The tag sets 20 pt against the font's 10 pt, so about twice the width is expected; the bound
    // of one and a half leaves room for rounding.
    const core::Rect larger = measure->measureFormattedText(u"<fontsize 20>Hello world</>", font, 0);
    EXPECT_GT(larger.right, oneLine.right * 3 / 2);
}

TEST_F(MeasureContextTest, HandsAMeasuringCompanionToTheGraphicsContext)
{
    Companion::made = 0;
    // Registered before the context is made, because the companion is created while the context
    // initializes.
    process_.registerClass({.clsid = kMeasureCompanionClassId, .creator = core::creator_plain_only<Companion>});
    core::ComPtr<IMeasureContext> measure = context();
    EXPECT_EQ(Companion::made, 1);
    // Initializing a bound context again is allowed: it makes a new companion and takes over the
    // new resolution and flag.
    core::query<IMeasureContextInit>(measure)->initialize(nullptr, {600, 600}, false);
    EXPECT_EQ(Companion::made, 2);
    EXPECT_FALSE(measure->getInitFlag());
    EXPECT_EQ(measure->getZoomScale().horizontalResolution, 600);
}

TEST_F(MeasureContextTest, MeasuresTheDefaultFontAtFullScaleWhateverTheZoom)
{
    // Selects the measured mode, where the conversion uses the character width and a width
    // measured at the wrong scale would show.
    core::settings().setCompatibilityVersion(80305);
    core::ComPtr<IMeasureContext> measure = context();
    // A copy, since the record itself is rewritten by the setters and the second initialization.
    const ZoomScale atFullScale = measure->getZoomScale();
    measure->setZoom(200);
    measure->setEnlargedScale(true);
    ASSERT_TRUE(core::query<IMeasureContextInit>(measure)->initialize(nullptr, {96, 96}, true));
    const ZoomScale& z = measure->getZoomScale();
    // A zoom of 200 enlarged by 5/4. Both were set before the second initialization, which keeps
    // them.
    EXPECT_EQ(z.effectiveScale, 250);
    EXPECT_EQ(z.charWidth, atFullScale.charWidth);
    EXPECT_EQ(z.fontHeight, atFullScale.fontHeight);
    // The conversions scale it once: 72 eighths of a 9-pixel character at 250 %.
    EXPECT_EQ(UnitScale::toDevice(z, 72), MulDiv(72, 9 * 250, 800));
    // Fonts are still resolved at the zoom.
    EXPECT_EQ(measure->getFontHeight(fontOfSize(100)), MulDiv(33, 4, 3));
}

// A graphics factory whose measuring context cannot resolve fonts.
struct BrokenGraphics : core::ObjectRoot, core::IGraphicsContext {
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IGraphicsContext>(this, iid); }
    void resolveLogFont(const core::Font&, core::Y4LogFont&, int32_t, IUnknown*, const core::CompositeID&, int32_t,
                        double, bool) override
    {
        // Initialization has to resolve the default font to fill the record, so it fails here
        // although a graphics context was found.
        throw core::Exception(u"no font files");
    }
    // Empty, like the methods below: they are there because the interface demands them, and the
    // exception comes before any result of theirs would matter.
    void getFontMetrics(const core::Y4LogFont&, core::FontMetrics&) override {}
    void measureTextExtent(const char16_t*, int32_t, int32_t, int32_t, const core::Y4LogFont&, bool,
                           core::Rect&) override
    {
    }
    void setCompanionObject(IUnknown*) override {}
    void measureFormattedText(core::Size&, std::u16string_view, const core::Y4LogFont&, int32_t, int32_t, IUnknown*,
                              const core::FormattedTextOptions&, int32_t) override
    {
    }
};
struct BrokenGraphicsFactory : core::ObjectRoot, core::IGraphicsFactory {
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IGraphicsFactory>(this, iid); }
    core::ComPtr<core::IGraphicsContext> createMeasuringContext() override
    {
        core::ComPtr<core::IGraphicsContext> graphics;
        core::create_plain<BrokenGraphics>(core::IGraphicsContext::iid, graphics.putVoid());
        return graphics;
    }
};

TEST(MeasureContextWithBrokenGraphicsTest, AContextWhoseDefaultFontCannotBeMeasuredStaysUnbound)
{
    core::ZOKA_Process process;
    core::register_core_services(process);
    // Takes the place of register_graphics_services, so that the context gets its graphics from
    // the broken factory.
    process.registerClass(
        {.clsid = core::kGraphicsFactoryClassId, .creator = core::creator_plain_only<BrokenGraphicsFactory>});
    core::set_current_process(&process);
    core::ComPtr<IMeasureContext> measure;
    ASSERT_EQ(createMeasureContext(nullptr, IMeasureContext::iid, measure.putVoid()), S_OK);
    measure->setZoom(150);
    // The exception passes through initialize. A return value of false is the answer to a
    // different case, that of no graphics context at all.
    EXPECT_THROW(core::query<IMeasureContextInit>(measure)->initialize(nullptr, {96, 96}, true), core::Exception);
    EXPECT_FALSE(contextOf(measure).isInitialized());
    // The failure does not reset the zoom that was set before it.
    EXPECT_EQ(measure->getEffectiveScale(), 150);
    EXPECT_THROW(measure->layoutText(u"x", {0, 0, 10, 10}, core::Font(), kAlignLeft, 0, false, 0), core::Exception);
    EXPECT_THROW(createInitializedMeasureContext(nullptr, {96, 96}), core::Exception);
    core::set_current_process(nullptr);
    process.shutdown();
}

TEST_F(MeasureContextTest, IsCreatedThroughItsClassFactoryPlainOrAggregated)
{
    EXPECT_EQ(createMeasureContext(nullptr, IMeasureContext::iid, nullptr), E_POINTER);
    core::ComPtr<IUnknown> unknown;
    ASSERT_EQ(createMeasureContext(nullptr, IUnknown::iid, unknown.putVoid()), S_OK);
    core::ComPtr<IMeasureContext> measure = core::query<IMeasureContext>(unknown);
    core::ComPtr<IMeasureContextInit> init = core::query<IMeasureContextInit>(unknown);
    ASSERT_TRUE(measure && init);
    // COM's identity rule: asking any interface of an object for IUnknown must give the same
    // pointer, which is how callers tell whether two interfaces belong to one object.
    EXPECT_EQ(core::query<IUnknown>(init), unknown);
    // Starts out as a pointer that is not null, so the check below can see that a refused request
    // clears it.
    void* none = &none;
    EXPECT_EQ(createMeasureContext(nullptr, core::guid("{00000000-0000-0000-0000-00000000ABCD}"), &none),
              E_NOINTERFACE);
    EXPECT_EQ(none, nullptr);

    struct Outer : core::ObjectRoot, IUnknown {
        void* findInterface(const IID& iid) noexcept override { return core::findIn<IUnknown>(this, iid); }
    };
    core::ComPtr<IUnknown> outer;
    ASSERT_EQ(core::create_plain<Outer>(IUnknown::iid, outer.putVoid()), S_OK);
    core::ComPtr<IUnknown> inner;
    // In aggregation COM allows only IUnknown to be requested at creation. The outer object needs
    // the inner one's own IUnknown to hold it and to reach its other interfaces.
    ASSERT_EQ(createMeasureContext(outer.get(), IUnknown::iid, inner.putVoid()), S_OK);
    EXPECT_TRUE(core::query<IMeasureContext>(inner));

    // The fixture does not register the measuring class, so creation through the process gives
    // null instead of throwing.
    EXPECT_FALSE(createProcessMeasureContext());
    process_.registerClass({.clsid = kMeasureContextClassId, .creator = createMeasureContext});
    core::ComPtr<IMeasureContext> byProcess = createProcessMeasureContext();
    ASSERT_TRUE(byProcess);
    // Creation through the process yields an unbound context, so the caller has to initialize it
    // before measuring.
    EXPECT_TRUE(core::query<IMeasureContextInit>(byProcess)->initialize(nullptr, {96, 96}, true));
    EXPECT_EQ(byProcess->getZoomScale().charWidth, 9);
}

TEST(MeasureContextWithoutGraphicsTest, AFailedInitializationIsNeverHandedOut)
{
    // Guards the premise of this test: a test that left its process current would make the
    // initialization below succeed.
    ASSERT_EQ(core::current_process(), nullptr);
    core::ComPtr<IMeasureContext> unbound;
    ASSERT_EQ(createMeasureContext(nullptr, IMeasureContext::iid, unbound.putVoid()), S_OK);
    EXPECT_FALSE(core::query<IMeasureContextInit>(unbound)->initialize(nullptr, {96, 96}, false));
    // The flag was taken over although the initialization failed, one more reason not to read it
    // as success.
    EXPECT_FALSE(unbound->getInitFlag());
    EXPECT_FALSE(contextOf(unbound).isInitialized());
    const core::Font font;
    EXPECT_THROW(unbound->getFontHeight(font), core::Exception);
    EXPECT_THROW(unbound->layoutText(u"x", {0, 0, 10, 10}, font, kAlignLeft, 0, false, 0), core::Exception);
    EXPECT_THROW(unbound->measureFormattedText(u"x", font, 10), core::Exception);
    // Its record would divide by zero; MulDiv answers -1.
    EXPECT_EQ(UnitScale::fromDevice(unbound->getZoomScale(), 63), -1);

    // Caught by hand, because the code and the detail are checked and not just the type.
    try {
        createInitializedMeasureContext(nullptr, {96, 96});
        ADD_FAILURE() << "a context without a graphics context was handed out";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.code(), TabraException::kFailure);
        EXPECT_NE(e.detail().find(u"no measuring graphics context"), std::u16string::npos);
    }
    // A current process alone is not enough: without a graphics factory the failure is the same as
    // without a process.
    core::ZOKA_Process withoutGraphics;
    core::register_core_services(withoutGraphics);
    core::set_current_process(&withoutGraphics);
    EXPECT_THROW(createInitializedMeasureContext(nullptr, {600, 600}), TabraException);
    core::register_graphics_services(withoutGraphics);
    // Checked once graphics are available, so that the exception can only come from the
    // resolution. Both directions must be positive: 0 is refused as well as -1.
    EXPECT_THROW(createInitializedMeasureContext(nullptr, {0, 96}), core::IllegalArgumentException);
    EXPECT_THROW(createInitializedMeasureContext(nullptr, {96, -1}), core::IllegalArgumentException);
    // The same process gives a context for a valid resolution, which shows that the refusals above
    // were due to the arguments.
    EXPECT_TRUE(createInitializedMeasureContext(nullptr, {96, 96}));
    core::set_current_process(nullptr);
    withoutGraphics.shutdown();
}

}  // namespace
}  // namespace tabra
