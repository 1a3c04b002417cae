/*
 * Checks the measuring context: turning fonts into pixel sizes, font metrics, text widths,
 * substitute faces, use from several threads and the lifetime of an attached object. Many
 * expectations are fixed pixel values that follow from the tables of Liberation Sans, which is
 * measured in place of Arial. The tests therefore depend on the installed fonts, including DejaVu
 * Sans for characters Liberation Sans lacks. One test changes the process-wide default face and
 * must put it back for the tests after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/Graphics.h"
#include "core/Settings.h"
#include "core/TextMetrics.h"

namespace {

// A positive size is in tenths of a point and a negative one is in pixels. With 0 the height in
// the log font is used instead.
core::Font fontOf(std::u16string face, int32_t size = core::kDefaultFontSize)
{
    core::Font font;
    font.setFaceName(face);
    font.setSize(size);
    return font;
}

class GraphicsMeasureTest : public ::testing::Test {
protected:
    core::ComPtr<core::IGraphicsContext> context = core::create_graphics_factory()->createMeasuringContext();

    // The scale is a percentage. Points of 0 means that no size is given, so the font's own size
    // applies.
    core::Y4LogFont resolve(const core::Font& font, int32_t resolution = 96, int32_t scale = 100, double points = 0)
    {
        core::Y4LogFont logFont;
        context->resolveLogFont(font, logFont, resolution, nullptr, core::kInvalidY4StyleEntryId, scale, points, false);
        return logFont;
    }
    // Builds the log font directly, without resolveLogFont, so the em is exactly the number of
    // pixels asked for.
    core::Y4LogFont pixels(std::u16string face, int32_t em)
    {
        core::Y4LogFont logFont;
        logFont.setFaceName(face);
        logFont.height = -em;
        return logFont;
    }
    int32_t width(std::u16string_view text, const core::Y4LogFont& font, bool kerning = true)
    {
        core::Rect rect;
        context->measureTextExtent(text.data(), int32_t(text.size()), 0, 0, font, kerning, rect);
        return rect.width();
    }
    core::FontMetrics metrics(const core::Y4LogFont& font)
    {
        core::FontMetrics out;
        context->getFontMetrics(font, out);
        return out;
    }
};

TEST_F(GraphicsMeasureTest, ResolvesFontsToPixelHeights)
{
    core::Font scaled = fontOf(u"Arial");
    scaled.setScale(200);
    core::Font pixelSized = fontOf(u"Arial", -11);
    core::Font byLogFont = fontOf(u"Arial", 0);
    byLogFont.logFont().height = 120;
    // Pixels are points * dpi / 72 * scale / 100, rounded once at the end. 10 pt at 96 dpi is
    // 13.33, so 13, and a font scale of 200 gives 26.67, so 27 and not twice 13. Zero for
    // resolution and scale stands for 96 and 100, and a size that is not a number is ignored. The
    // result is held between 1 and kMaxFontPixelSize.
    const struct {
        const char* name;
        core::Font font;
        int32_t resolution;
        int32_t scale;
        double points;
        int32_t height;
    } cases[] = {
        {"10 pt at 96 dpi", fontOf(u"Arial"), 96, 100, 0, -13},
        {"8 pt", fontOf(u"Arial", 80), 96, 100, 0, -11},
        {"point size given", fontOf(u"Arial", 80), 96, 100, 10, -13},
        {"print context scale", fontOf(u"Arial"), 96, 625, 10, -83},
        {"600 dpi", fontOf(u"Arial"), 600, 100, 0, -83},
        {"zoom 150", fontOf(u"Arial"), 96, 150, 0, -20},
        {"size word in pixels", pixelSized, 96, 100, 0, -11},
        {"size from the log font", byLogFont, 96, 100, 0, -16},
        {"font scale", scaled, 96, 100, 0, -27},
        {"defaults for 0", fontOf(u"Arial"), 0, 0, 0, -13},
        {"not a number", fontOf(u"Arial"), 96, 100, std::nan(""), -13},
        {"huge", fontOf(u"Arial"), 96, 100, 1e12, -core::kMaxFontPixelSize},
        {"tiny", fontOf(u"Arial"), 96, 100, 0.01, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(resolve(c.font, c.resolution, c.scale, c.points).height, c.height) << c.name;
}

TEST_F(GraphicsMeasureTest, ResolvedFontsKeepTheirStyle)
{
    core::Font font = fontOf(u"Times New Roman");
    font.logFont().weight = 700;
    font.logFont().italic = 1;
    font.logFont().escapement = 900;
    font.logFont().width = 40;
    core::Y4LogFont resolved = resolve(font);
    EXPECT_EQ(resolved.faceName(), u"Times New Roman");
    EXPECT_EQ(resolved.weight, 700);
    EXPECT_EQ(resolved.italic, 1);
    EXPECT_EQ(resolved.escapement, 900);
    // The width of 40 set above is dropped, unlike weight, italic and escapement.
    EXPECT_EQ(resolved.width, 0);

    // A relative font sets only its weight: the rest is the default font's.
    core::Font relative = fontOf(u"Courier New", 300);
    relative.setKind(core::kRelativeFont);
    // The mask decides what a relative font contributes, so the Courier New face and the size of
    // 300 set above are both ignored.
    relative.setAttributeMask(core::kFontWeight);
    relative.logFont().weight = 700;
    core::Y4LogFont fromDefault = resolve(relative);
    EXPECT_EQ(fromDefault.faceName(), core::Y4LogFont().faceName());
    EXPECT_EQ(fromDefault.weight, 700);
    EXPECT_EQ(fromDefault.height, -13);
}

TEST_F(GraphicsMeasureTest, TextMetricsSplitTheHeightAtTheBaseline)
{
    // Liberation Sans: Windows ascent 1854 and descent 434 of 2048 units an em.
    const struct {
        int32_t em;
        core::TextMetrics text;
    } cases[] = {{100, {112, 91, 21}}, {13, {15, 12, 3}}, {1, {1, 1, 0}}};
    for (const auto& c : cases) {
        const core::TextMetrics text = core::measure_text_metrics(pixels(u"Arial", c.em));
        EXPECT_EQ(text, c.text) << c.em << ": " << text.height << " " << text.ascent << " " << text.descent;
        EXPECT_EQ(text.height, metrics(pixels(u"Arial", c.em)).height);
    }
}

TEST_F(GraphicsMeasureTest, MetricsComeFromTheFacesTables)
{
    // Liberation Sans: 2048 units an em, Windows ascent 1854 and descent 434, line gap 67, the
    // weighted average width of the lowercase letters and the space 904 units (as Arial's), an
    // underline 150 units thick centred 142 units below the baseline.
    const struct {
        int32_t em;
        core::FontMetrics metrics;
    } cases[] = {
        {13, {15, 2, 6, 0, 1, 1}},
        {83, {93, 10, 37, 3, 6, 6}},
        {1, {1, 0, 1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        core::FontMetrics m = metrics(pixels(u"Arial", c.em));
        EXPECT_EQ(m, c.metrics) << c.em << ": " << m.height << " " << m.internalLeading << " " << m.averageCharWidth
                                << " " << m.externalLeading << " " << m.underlineOffset << " " << m.underlineThickness;
        // Internal leading is what the height has beyond the em, so subtracting it gives the em
        // back: 93 - 10 = 83.
        EXPECT_EQ(m.height - m.internalLeading, c.em);
    }
    // The line height of the default font, 4/3 of its em.
    core::FontMetrics standard = metrics(resolve(fontOf(u"Arial")));
    // The height less the leading is 15 - 2 = 13, and 13 * 4 / 3 is 17.33, which rounds to 17.
    EXPECT_EQ(core::MulDiv(standard.height - standard.internalLeading, 4, 3), 17);
    // A log font of positive height is in tenths of a point at 96 dpi.
    core::Y4LogFont tenths = pixels(u"Arial", 0);
    // 100 tenths are 10 pt, or 13 pixels, so the metrics match those of the resolved default size.
    tenths.height = 100;
    EXPECT_EQ(metrics(tenths), standard);
}

TEST_F(GraphicsMeasureTest, MeasuresTheRectangleOfALine)
{
    core::Y4LogFont font = resolve(fontOf(u"Arial"));
    core::Rect rect;
    context->measureTextExtent(u"Hello", 5, 10, 20, font, true, rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.width(), width(u"Hello", font));
    EXPECT_EQ(rect.height(), metrics(font).height);
    // A length of -1 means that the text runs up to its terminating zero.
    context->measureTextExtent(u"Hello", -1, 0, 0, font, true, rect);
    EXPECT_EQ(rect.width(), width(u"Hello", font));
    context->measureTextExtent(u"Hello", 0, 0, 0, font, true, rect);
    // Empty text has no width but keeps the height of a line, 15 for this font.
    EXPECT_EQ(rect, (core::Rect{0, 0, 0, 15}));
    // A null text is accepted as long as the length is 0. With a length of 3 it is an error and
    // throws.
    context->measureTextExtent(nullptr, 0, 0, 0, font, true, rect);
    EXPECT_EQ(rect.width(), 0);
    EXPECT_THROW(context->measureTextExtent(nullptr, 3, 0, 0, font, true, rect), core::IllegalArgumentException);
    // The right edge stops at the largest value instead of wrapping to a negative one.
    context->measureTextExtent(u"X", 1, std::numeric_limits<int32_t>::max(), 0, font, true, rect);
    EXPECT_EQ(rect.right, std::numeric_limits<int32_t>::max());
}

TEST_F(GraphicsMeasureTest, KerningAppliesWhenAsked)
{
    core::Y4LogFont font = pixels(u"Arial", 40);
    // The pairs of A and V move closer together when kerned, while H next to H has no adjustment,
    // so the flag must not change its width.
    EXPECT_LT(width(u"AVAVAV", font, true), width(u"AVAVAV", font, false));
    EXPECT_EQ(width(u"HHHH", font, true), width(u"HHHH", font, false));
}

TEST_F(GraphicsMeasureTest, CharactersTheFaceLacksAreMeasuredInAFaceThatHasThem)
{
    core::Y4LogFont arial = pixels(u"Arial", 20);
    // The expected width comes from naming the substitute face directly, so the test also fixes
    // which face is chosen for this character.
    int32_t snowman = width(u"\u2603", pixels(u"DejaVu Sans", 20));
    EXPECT_GT(snowman, 0);
    EXPECT_EQ(width(u"\u2603", arial), snowman);
    // Just the missing character changes face. The letters around it keep Arial's widths, and the
    // three parts add up.
    EXPECT_EQ(width(u"H\u2603H", arial), 2 * width(u"H", arial) + snowman);
    // A surrogate pair: one character.
    EXPECT_EQ(width(u"\U0001D400", arial), width(u"\U0001D400", pixels(u"DejaVu Sans", 20)));
}

TEST_F(GraphicsMeasureTest, AnEmptyFaceNameIsMeasuredInTheDefaultFaceOfTheMoment)
{
    core::Settings& settings = core::settings();
    // The settings object is shared by the whole process, so the old face is copied here and
    // restored once the measuring is done.
    const std::u16string saved = settings.defaultFontFace();
    const std::u16string text = u"iiii wwww";
    std::vector<std::pair<int32_t, int32_t>> widths;  // in the default face, in that face named
    // The first face comes back a third time, so a result remembered under the empty name would
    // show up as a mismatch after either change.
    for (const std::u16string face : {u"Liberation Mono", u"Liberation Serif", u"Liberation Mono"}) {
        settings.setDefaultFontFace(face);
        widths.emplace_back(width(text, pixels(u"", 20)), width(text, pixels(face, 20)));
    }
    settings.setDefaultFontFace(saved);
    for (const auto& [unnamed, named] : widths) EXPECT_EQ(unnamed, named);
    // The faces must really differ in width, or the equalities above would hold even if the change
    // of default were ignored.
    EXPECT_NE(widths[0].second, widths[1].second);
}

TEST_F(GraphicsMeasureTest, LongTextsAreMeasuredWhole)
{
    core::Y4LogFont font = pixels(u"Arial", 13);
    std::u16string text(100000, u'a');
    // The product is exact, so each advance has to be a whole number of pixels before the sum is
    // taken. Rounding just the total would give a different width, and cutting the text short
    // would too.
    EXPECT_EQ(width(text, font), 100000 * width(u"a", font));
}

TEST_F(GraphicsMeasureTest, ContextsMeasureOnManyThreadsAtOnce)
{
    std::vector<int32_t> expected;
    // The reference widths are measured on this thread before any other starts, and the threads
    // then only read them.
    for (int em = 8; em < 40; ++em) expected.push_back(width(u"The quick brown fox", pixels(u"Arial", em)));
    std::vector<std::thread> threads;
    // There is one counter per thread, allocated in advance, so the threads write to separate
    // elements and need no lock. The counts are read after all the threads have been joined.
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // A context is not shared between threads. What they can share lies behind the
            // factory, and 20 rounds over 32 sizes give it 640 measurements from each thread.
            auto own = core::create_graphics_factory()->createMeasuringContext();
            for (int round = 0; round < 20; ++round)
                for (int em = 8; em < 40; ++em) {
                    core::Y4LogFont font;
                    // Even and odd threads spell the face differently, and both must get the same
                    // widths, so the name is matched without regard to case.
                    font.setFaceName(t % 2 ? u"Arial" : u"arial");
                    font.height = -em;
                    core::Rect rect;
                    own->measureTextExtent(u"The quick brown fox", -1, 0, 0, font, true, rect);
                    if (rect.width() != expected[size_t(em - 8)]) ++mismatches[size_t(t)];
                }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

// The protected destructor keeps callers from deleting through the interface, so the object's life
// is governed by its reference count.
struct ICountedCompanion : IUnknown {
    static constexpr GUID iid = core::guid("{3F1E6B2A-8C4D-4E5F-9A0B-1C2D3E4F5A6B}");

protected:
    ~ICountedCompanion() = default;
};

// Counts the live Companion objects, which lets a test see when the last reference is gone. It is
// a plain int and is used from one thread.
int gCompanions = 0;

class Companion : public core::ObjectRoot, public ICountedCompanion {
public:
    Companion() { ++gCompanions; }
    ~Companion() override { --gCompanions; }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ICountedCompanion>(this, iid); }
};

TEST_F(GraphicsMeasureTest, KeepsItsCompanionUntilReplaced)
{
    core::ComPtr<ICountedCompanion> companion;
    ASSERT_EQ(core::create_plain<Companion>(ICountedCompanion::iid, companion.putVoid()), S_OK);
    context->setCompanionObject(companion.get());
    // After this the context holds the one remaining reference, so a count of 1 shows that
    // setCompanionObject took its own.
    companion.reset();
    EXPECT_EQ(gCompanions, 1);
    // Setting null releases the held object at once, without waiting for the context to be
    // destroyed.
    context->setCompanionObject(nullptr);
    EXPECT_EQ(gCompanions, 0);
}

TEST_F(GraphicsMeasureTest, TheFactoryMakesIndependentContexts)
{
    auto factory = core::create_graphics_factory();
    auto first = factory->createMeasuringContext();
    auto second = factory->createMeasuringContext();
    // Each call must make a new object, since state such as the companion belongs to a single
    // context.
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(core::query<core::IGraphicsContext>(first));
    EXPECT_TRUE(core::query<core::IGraphicsFactory>(factory));
}

}  // namespace
