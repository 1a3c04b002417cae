/*
 * Checks the pools that hold a document's fonts, lines, colours, patterns, control types, strings
 * and pictures. Adding answers an index and whether the value is new, and getting turns an index
 * back into the value. Equal values share an index when added one by one, while lists read from a
 * stream or set by a loader keep their positions. The lookup that finds equal values is state of
 * its own beside the list, and several tests pull the two apart on purpose. The fixture captures
 * trace lines to show that reading a bad index writes none.
 */
#include "model/pool/ValuePools.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ListStream.h"
#include "core/Settings.h"
#include "model/TraceCapture.h"
#include "model/pool/ColorPool.h"
#include "model/pool/PicturePool.h"
#include "model/pool/StringPool.h"

namespace tabra {
namespace {

class ValuePoolsTest : public test::TraceCaptureTest {};

// Fonts made here differ in height alone, so two of them are equal exactly when their heights are.
core::Font fontOfHeight(int32_t height)
{
    core::Y4LogFont log;
    log.height = height;
    return core::Font(log);
}

TEST_F(ValuePoolsTest, FontsAreAddedOnceAndFoundAgain)
{
    FontPool fonts;
    EXPECT_EQ(fonts.add(fontOfHeight(100)), (PoolAddResult{0, true}));
    EXPECT_EQ(fonts.add(fontOfHeight(120)), (PoolAddResult{1, true}));
    const uint64_t revision = fonts.revision();
    EXPECT_EQ(fonts.add(fontOfHeight(100)), (PoolAddResult{0, false}));
    // A find leaves the revision as it was, so whoever compares revisions sees no change when
    // nothing was added.
    EXPECT_EQ(fonts.revision(), revision);
    EXPECT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts.get(1).logFont().height, 120);
    EXPECT_TRUE(traceLines().empty());
}

TEST_F(ValuePoolsTest, BadIndexesFallBackOrAreRefusedAndWriteNoTraceEvent)
{
    // Each pool gets a single entry. These pools start empty and have no reserved record at 0, so
    // 0 is the good index and 1 the first bad one.
    FontPool fonts;
    fonts.add(fontOfHeight(120));
    LinePool lines;
    lines.add(core::Y4Line(3, 2, core::kDefaultLineStyleClass));
    ColorPool colors;
    colors.add(core::Color(1, 2, 3));
    TypePatternPool patterns;
    patterns.add(core::TypeDomainPattern(core::guid("{11111111-2222-3333-4444-555555555555}")));
    ControlTypeIdPool controls;
    controls.add(core::guid("{11111111-2222-3333-4444-555555555555}"));
    FormatStringPool formatStrings;
    formatStrings.add(core::LocalWString(u"#", u"ЧДЦ=2"));
    MaskStringPool maskStrings;
    maskStrings.add(core::LocalWString(u"#", u"999"));

    struct Case {
        const char* what;
        // Each check is wrapped as a yes or no answer, so pools with different element types fit
        // into one table.
        std::function<bool()> fallsBack;
    };
    const Case fallbacks[] = {
        {"font at the count", [&] { return fonts.get(1) == core::Font(); }},
        {"font at a huge index", [&] { return fonts.get(UINT64_MAX) == core::Font(); }},
        {"line at the count", [&] { return lines.get(1) == core::Y4Line(); }},
        {"colour at -1", [&] { return colors.get(-1) == core::Color(); }},
        {"colour at the count", [&] { return colors.get(1) == core::Color(); }},
        {"pattern beyond", [&] { return patterns.get(7).isEmpty(); }},
        {"format string beyond", [&] { return formatStrings.get(1).empty(); }},
        {"mask string beyond", [&] { return maskStrings.get(2).empty(); }},
    };
    for (const Case& c : fallbacks) EXPECT_TRUE(c.fallsBack()) << c.what;

    // The rules differ by pool. A line index at the count falls back but a negative one is
    // refused, control types refuse both, and colours accept -1 as the default colour.
    const std::pair<const char*, std::function<void()>> refusals[] = {
        {"negative line", [&] { lines.get(-1); }},
        {"negative pattern", [&] { patterns.get(-1); }},
        {"control type at the count", [&] { controls.get(1); }},
        {"negative control type", [&] { controls.get(-5); }},
    };
    for (const auto& [what, get] : refusals) EXPECT_THROW(get(), core::IllegalArgumentException) << what;

    EXPECT_TRUE(traceLines().empty()) << "pool getters write no trace events";
    // The valid entries are read again after the bad accesses to show that neither a fallback nor
    // a refusal disturbed them.
    EXPECT_EQ(fonts.get(0).logFont().height, 120);
    EXPECT_EQ(lines.get(0).type, 3u);
    EXPECT_EQ(controls.get(0), core::guid("{11111111-2222-3333-4444-555555555555}"));
    EXPECT_EQ(formatStrings.get(0).getString(u"ru"), u"ЧДЦ=2");
}

TEST_F(ValuePoolsTest, SubstitutesAnswerOnlyInRemapModeAndKeepTheFirst)
{
    ColorPool colors;
    colors.add(core::Color(1, 1, 1));
    colors.add(core::Color(2, 2, 2));
    EXPECT_TRUE(colors.substitutes().add(1, core::Color(9, 9, 9)));
    // The first substitute for an index wins: the second add answers false, and 9, 9, 9 stays in
    // force.
    EXPECT_FALSE(colors.substitutes().add(1, core::Color(8, 8, 8)));
    EXPECT_EQ(colors.get(1), core::Color(2, 2, 2));
    EXPECT_EQ(colors.get(1, true), core::Color(9, 9, 9));
    // Index 0 has no substitute, so even in remap mode it answers its own colour.
    EXPECT_EQ(colors.get(0, true), core::Color(1, 1, 1));
    EXPECT_EQ(colors.items()[1], core::Color(2, 2, 2));

    FontPool fonts;
    fonts.add(fontOfHeight(100));
    fonts.substitutes().add(0, fontOfHeight(80));
    EXPECT_EQ(fonts.get(0, true).logFont().height, 80);
    EXPECT_EQ(fonts.get(0).logFont().height, 100);
}

TEST_F(ValuePoolsTest, ColoursAreFoundThroughTheirIndex)
{
    ColorPool colors;
    EXPECT_EQ(colors.add(core::Color(1, 2, 3)), (PoolAddResult{0, true}));
    // Red is the lowest byte: 0x030201 gives 1, 2, 3, the colour already at 0.
    EXPECT_EQ(colors.add(core::Color::fromRgb(0x030201)), (PoolAddResult{0, false}));
    // A colour that names a style entry is a value of its own next to the plain ones, so it gets a
    // new index.
    EXPECT_EQ(colors.add(core::Color(core::CompositeID(core::kStyleColorBack))), (PoolAddResult{1, true}));
    EXPECT_EQ(colors.lookup().size(), 2u);
    // Loaders set the list and the index apart; neither rebuilds the other.
    colors.replaceItems({core::Color(5, 5, 5)});
    // The list now has one item while the lookup still has two entries, one of them for index 1,
    // which is past the end.
    EXPECT_EQ(colors.lookup().size(), 2u);
    EXPECT_EQ(colors.add(core::Color(1, 2, 3)), (PoolAddResult{0, false}));
    // An entry beyond the replaced list is not answered: the colour is pooled anew.
    EXPECT_EQ(colors.add(core::Color(core::CompositeID(core::kStyleColorBack))), (PoolAddResult{1, true}));
    EXPECT_EQ(colors.items().size(), 2u);
}

TEST_F(ValuePoolsTest, MultilingualStringsEqualInBothDirectionsShareAnIndex)
{
    core::LocalWString text;
    text.setString(u"ru", u"ЧДЦ=2");
    text.setString(u"en", u"ND=2");
    core::LocalWString sameOtherOrder;
    // Neither the order of setting nor the case of the language code counts: this equals the text
    // set as ru, then en.
    sameOtherOrder.setString(u"EN", u"ND=2");
    sameOtherOrder.setString(u"RU", u"ЧДЦ=2");
    // Lacks the English text. The pool compares both ways, so a string that is only part of
    // another does not match it.
    core::LocalWString fewer(u"ru", u"ЧДЦ=2");

    FormatStringPool pool;
    EXPECT_EQ(pool.add(text), (PoolAddResult{0, true}));
    EXPECT_EQ(pool.add(sameOtherOrder), (PoolAddResult{0, false}));
    EXPECT_EQ(pool.add(fewer), (PoolAddResult{1, true}));

    // An index that looks at Russian only takes the two as one string.
    StringIndex russianOnly(0, LocalStringHash{{u"ru"}}, LocalStringEqual{{u"ru"}});
    // The hash and the comparison were given the same language list; they have to agree, or
    // strings that compare equal could land in different buckets.
    russianOnly.emplace(text, 0);
    EXPECT_EQ(russianOnly.count(fewer), 1u);
    EXPECT_EQ(russianOnly.count(core::LocalWString(u"ru", u"ЧДЦ=3")), 0u);
}

TEST_F(ValuePoolsTest, LinesFromAListStreamKeepTheirOrderAndDuplicates)
{
    const core::Y4Line thin(1, 1, core::kDefaultLineStyleClass);
    const core::Y4Line thick(1, 3, core::kDefaultLineStyleClass);
    core::ListOutStream out;
    out.putBeginOfList();
    // The count covers the lines only. The text put after them is surplus, and the reader must
    // skip it to reach the end of the list.
    out.putUInt(3);
    core::to_stream(out, thin);
    core::to_stream(out, thick);
    core::to_stream(out, thin);
    out.putString(u"an item of a newer writer");
    out.putEndOfList();
    core::ListInStream in(out.take());
    LinePool lines;
    lines.appendFromStream(in);
    EXPECT_TRUE(in.atEnd());
    // The second thin line stays at 2. Merging it with the first would shorten the list and move
    // whatever follows to other indexes.
    EXPECT_EQ(lines.items(), (LineList{thin, thick, thin}));
    // Of the equal lines at 0 and 2 the lookup answers the first.
    EXPECT_EQ(lines.add(thin), (PoolAddResult{0, false}));
}

TEST_F(ValuePoolsTest, AHostileLineListLeavesThePoolAsItWas)
{
    // Builds a list whose announced count is independent of the lines that follow, so the two can
    // be made to disagree.
    const auto list = [](uint32_t count, int linesGiven) {
        core::ListOutStream out;
        out.putBeginOfList();
        out.putUInt(count);
        for (int i = 0; i < linesGiven; ++i) core::to_stream(out, core::Y4Line());
        out.putEndOfList();
        return out.take();
    };
    // Covers a huge count with no lines, a count of 5 with 2 lines, and a count one above the
    // pool's limit. Each list is taken by value because elements of an initializer list are
    // constant and could not be moved into the stream.
    for (auto bytes : {list(0xFFFFFFFF, 0), list(5, 2), list(uint32_t(kMaxPoolEntries) + 1, 1)}) {
        LinePool lines;
        lines.add(core::Y4Line(2, 2, core::kDefaultLineStyleClass));
        core::ListInStream in(std::move(bytes));
        EXPECT_THROW(lines.appendFromStream(in), core::ListStreamException);
        // Still the one line added before. In the second case two lines could be read before the
        // list ran out, and they must not remain either.
        EXPECT_EQ(lines.size(), 1u);
    }
}

// A counted holder of one picture, as the pool's element.
class TestPictureHolderBase : public core::ObjectRoot, public IUnknown {
public:
    explicit TestPictureHolderBase(core::Y4Picture picture) : picture_(std::move(picture)) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IUnknown>(this, iid); }
    // Gives out the picture itself, so a test can change it while the pool goes on holding the
    // holder.
    core::Y4Picture* picture() noexcept { return &picture_; }

private:
    core::Y4Picture picture_;
};
using TestPictureHolder = core::Object<TestPictureHolderBase>;

core::ComPtr<TestPictureHolder> holderOf(const core::Y4Picture& picture)
{
    return core::ComPtr<TestPictureHolder>(new TestPictureHolder(picture));
}

TEST_F(ValuePoolsTest, PicturesAreAddressedFromOneAndIndexedByTheirFirstHolder)
{
    const core::Y4Picture a = core::Y4Picture::fromUrl(u"file:///a.png");
    const core::Y4Picture b = core::Y4Picture::fromBytes({1, 2, 3});
    PicturePool<TestPictureHolder> pictures;
    const auto first = holderOf(a);
    // Appending answers the position counted from 0, while finding and getting count from 1 and
    // keep 0 for no picture: position 0 here is index 1 below.
    EXPECT_EQ(pictures.append(first), 0u);
    EXPECT_EQ(pictures.append(holderOf(b)), 1u);
    EXPECT_EQ(pictures.append(holderOf(a)), 2u);  // appended again; the index keeps the first
    EXPECT_EQ(pictures.findIndex(a), 1u);
    // A newly built picture with the same bytes is found, so the index compares contents and not
    // objects.
    EXPECT_EQ(pictures.findIndex(core::Y4Picture::fromBytes({1, 2, 3})), 2u);
    EXPECT_EQ(pictures.findIndex(core::Y4Picture::fromUrl(u"file:///c.png")), 0u);
    EXPECT_FALSE(pictures.get(0));
    EXPECT_EQ(pictures.get(1), first);
    EXPECT_TRUE(traceLines().empty());
    // Three holders take the indexes 1 to 3, so 4 is the first one beyond them and gives an empty
    // pointer, as 0 does.
    EXPECT_FALSE(pictures.get(4));
    EXPECT_TRUE(traceLines().empty());

    *first->picture() = core::Y4Picture::fromUrl(u"file:///changed.png");
    // The index is built from the pictures, so after one is changed in place it has to be rebuilt
    // before it can be relied on.
    pictures.rebuildIndex();
    // The first holder no longer carries this picture, so the third, appended with an equal one,
    // is now the first match.
    EXPECT_EQ(pictures.findIndex(a), 3u);
    EXPECT_THROW(pictures.append(nullptr), core::IllegalArgumentException);
}

}  // namespace
}  // namespace tabra
