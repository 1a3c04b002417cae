// Compact mode: entered with a compact copy from the component environment and left with the
// original sheet (or without one), giving back the content and the view settings; the compact
// level; and the column formats of compact cells.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/Exception.h"
#include "model/CompactWidthServiceFake.h"
#include "model/ComponentServicesStub.h"
#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/services/ComponentServices.h"
#include "model/settings/ViewSettings.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

// The component environment: builds a compact copy of two columns that names the level and
// flags it was built for, and holds a compact level.
class CompactBuilder : public test::ComponentServicesStub {
public:
    // The request is recorded before the copy is built, so a test can check how often and with
    // which arguments the document asked. The source is kept as a raw pointer without a reference
    // and serves for comparison.
    core::ComPtr<ITabraDocument> createCompactDocument(ITabraDocument* source, int32_t level, int32_t flags) override
    {
        builds.push_back({source, level, static_cast<uint32_t>(flags)});
        core::ComPtr<ITabraDocument> compact = test::newDocument();
        // The last decimal digit of the level becomes part of the text, so the content tells which
        // request it came from: level 3 gives "compact 3", a tab and "x".
        compact->setFromTabSeparatedText((u"compact " + std::u16string(1, char16_t(u'0' + level % 10)) + u"\tx").c_str());
        ViewSettings settings;
        // The scale differs from the fixture's 120, which lets a test tell whether the copy's or
        // the original's view settings are in force.
        settings.scale = 55;
        compact->setViewSettings(settings);
        return compact;
    }
    int32_t getCompactWidth() override { return level; }

    struct Build {
        ITabraDocument* source;
        int32_t level;
        uint32_t flags;
    };
    std::vector<Build> builds;
    // A negative value means that the environment has no level of its own. The document then looks
    // further, to the host's width service and the default, while 0 already counts as a level.
    int32_t level = -1;
};

// The content the fixture gives the document: its second row has the first row's two columns.
constexpr const char16_t* kContent = u"first\tsecond\nthird\t";

std::u16string contentOf(ITabraDocument& document)
{
    std::u16string text;
    document.getTabSeparatedText(text, false);
    return text;
}

class SheetDocumentCompactModeTest : public testing::Test {
protected:
    // The member initializers run before this body, so the document exists here although it is
    // declared last. The check on the builder is an EXPECT because a fatal assertion returns from
    // its function, which a constructor does not allow.
    SheetDocumentCompactModeTest()
    {
        EXPECT_EQ(core::create_plain<CompactBuilder>(IComponentServices::iid, builderObject.putVoid()), S_OK);
        // This pointer is borrowed: builderObject holds the reference that keeps the builder
        // alive.
        builder = static_cast<CompactBuilder*>(builderObject.get());
        document->setFromTabSeparatedText(u"first\tsecond\nthird");
        ViewSettings settings;
        settings.scale = 120;
        settings.fixedRow = 1;
        document->setViewSettings(settings);
    }
    // Registration is a separate step so that tests can run the same document without a component
    // environment. Until it is called, the builder exists but the document cannot find it.
    void registerBuilder() { ASSERT_TRUE(process_.process().registerService(IComponentServices::iid, builderObject.get())); }
    // Gives access to methods that the tests call on the class and not through the interface. The
    // cast result is dereferenced unchecked, so the document must be a SheetDocument.
    SheetDocument& doc() { return *dynamic_cast<SheetDocument*>(document.get()); }
    int32_t scaleOf(ITabraDocument& d)
    {
        ViewSettings settings;
        d.getViewSettings(settings);
        return settings.scale;
    }

    // Members are destroyed in reverse order, so the document and the builder are released while
    // the process object still exists. Keep it first.
    test::CurrentProcess process_;
    core::ComPtr<IComponentServices> builderObject;
    CompactBuilder* builder = nullptr;
    core::ComPtr<ITabraDocument> document = test::newDocument();
};

// Follows one full round trip. Entering exchanges content and view settings for those of the built
// copy and keeps the old ones in the original sheet; leaving moves them back and drops that sheet.
TEST_F(SheetDocumentCompactModeTest, EnteringAndLeavingGivesBackTheContentAndTheViewSettings)
{
    registerBuilder();
    document->enterCompactMode(3, 1);
    // This must be fatal, since the next checks read the first element, which an empty vector does
    // not have.
    ASSERT_EQ(builder->builds.size(), 1u);
    EXPECT_EQ(builder->builds[0].source, document.get());
    EXPECT_EQ(builder->builds[0].level, 3);
    EXPECT_EQ(builder->builds[0].flags, 1u);
    EXPECT_TRUE(document->isCompactMode());
    EXPECT_EQ(contentOf(*document), u"compact 3\tx");
    EXPECT_EQ(scaleOf(*document), 55);
    // The compact columns measure their width again.
    CellFormat column;
    document->getColumnFormat(0, nullptr, column);
    EXPECT_TRUE(column.hasProperty(kPropAutoWidthCalculation));
    const core::ComPtr<ITabraDocument> original = document->getOriginalSheet();
    ASSERT_TRUE(original);
    EXPECT_EQ(contentOf(*original), kContent);
    EXPECT_EQ(scaleOf(*original), 120);

    document->leaveCompactMode();
    EXPECT_FALSE(document->isCompactMode());
    EXPECT_FALSE(document->getOriginalSheet());
    EXPECT_EQ(contentOf(*document), kContent);
    ViewSettings settings;
    document->getViewSettings(settings);
    EXPECT_EQ(settings.scale, 120);
    // The fixed row is checked besides the scale to show that the view settings come back as a
    // whole and not just in the one value the copy had changed.
    EXPECT_EQ(settings.fixedRow, 1);
}

// The second entry asks for level 5, yet no second copy is built, the original sheet stays the
// same object and the text still names level 2. Otherwise the compact copy would be stored as the
// original and the real content lost.
TEST_F(SheetDocumentCompactModeTest, EnteringTwiceOrLeavingTwiceChangesNothingTheSecondTime)
{
    registerBuilder();
    document->enterCompactMode(2, 0);
    const core::ComPtr<ITabraDocument> original = document->getOriginalSheet();
    document->enterCompactMode(5, 0);
    EXPECT_EQ(builder->builds.size(), 1u);
    EXPECT_EQ(document->getOriginalSheet(), original);
    EXPECT_EQ(contentOf(*document), u"compact 2\tx");
    document->leaveCompactMode();
    // Clears the change state left by the steps before, so that 0 after the next call shows that a
    // second leave records no change.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    document->leaveCompactMode();
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_EQ(contentOf(*document), kContent);
}

TEST_F(SheetDocumentCompactModeTest, LeavingWithoutAnOriginalSheetKeepsTheContent)
{
    // Sets the compact state directly with no sheet to go back to. No builder is registered, so
    // the test also shows that leaving does not need the environment here.
    doc().restoreCompactMode(nullptr);
    ASSERT_TRUE(document->isCompactMode());
    document->leaveCompactMode();
    EXPECT_FALSE(document->isCompactMode());
    EXPECT_EQ(contentOf(*document), kContent);
    EXPECT_EQ(scaleOf(*document), 120);
}

// The restored sheet replaces the content and the view settings alike. It never got settings of
// its own, so the scale ends at the default and not at the fixture's 120.
TEST_F(SheetDocumentCompactModeTest, LeavingWithARestoredOriginalSheetPutsItBack)
{
    core::ComPtr<ITabraDocument> original = test::newDocument();
    original->setFromTabSeparatedText(u"stored");
    doc().restoreCompactMode(original);
    document->leaveCompactMode();
    EXPECT_EQ(contentOf(*document), u"stored");
    EXPECT_EQ(scaleOf(*document), ViewSettings::kDefaultScale);
}

// The copy cannot be built, so entering throws. The checks after it show that neither the compact
// state nor an original sheet is left behind, so a caller can go on with the document as it was.
TEST_F(SheetDocumentCompactModeTest, WithoutAComponentEnvironmentNothingChanges)
{
    try {
        document->enterCompactMode(3, 0);
        // Reached when nothing was thrown. Without this line the test would pass the try block
        // silently.
        FAIL() << "no exception";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.detail(), u"not implemented: buildCompactDocument");
    }
    EXPECT_FALSE(document->isCompactMode());
    EXPECT_FALSE(document->getOriginalSheet());
    EXPECT_EQ(contentOf(*document), kContent);
}

// A level below zero asks the document to find the level itself. With the environment at 4, a
// request for -1 reaches the builder as 4, so the builder never sees the negative number here.
TEST_F(SheetDocumentCompactModeTest, ANegativeLevelIsTheCompactModeLevel)
{
    registerBuilder();
    builder->level = 4;
    EXPECT_EQ(doc().getCompactModeLevel(), 4);
    document->enterCompactMode(-1, 0);
    ASSERT_EQ(builder->builds.size(), 1u);
    EXPECT_EQ(builder->builds[0].level, 4);
}

// No host width service is registered, so a missing environment and an environment level of -1
// both end at 160. Level 0 is returned as it is: the fallback depends on the sign and not on zero.
TEST_F(SheetDocumentCompactModeTest, TheLevelIsTheDefaultWithoutTheEnvironmentsAndThePlatformsLevel)
{
    EXPECT_EQ(doc().getCompactModeLevel(), 160);
    registerBuilder();
    builder->level = -1;
    EXPECT_EQ(doc().getCompactModeLevel(), 160);
    builder->level = 0;
    EXPECT_EQ(doc().getCompactModeLevel(), 0);
}

// One setup of the host's width service, with the level expected while the environment reports -1.
// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct HostWidthCase {
    const char* name;
    std::vector<std::optional<int32_t>> entries;  // widths of the host's entries; none: no width
    int32_t level;
};

// The parameter interface is added alone because the fixture already derives from testing::Test;
// TestWithParam would bring in a second Test base.
class HostCompactWidthTest : public SheetDocumentCompactModeTest, public testing::WithParamInterface<HostWidthCase> {};

TEST_P(HostCompactWidthTest, TheFirstEntryDecidesWhenTheEnvironmentHasNoLevel)
{
    registerBuilder();
    test::CompactWidthServiceFake* service = test::registerCompactWidthService(process_.process());
    // The order of the entries matters, as the first one decides the result.
    for (const std::optional<int32_t>& width : GetParam().entries) service->addEntry(width);
    EXPECT_EQ(doc().getCompactModeLevel(), GetParam().level);
    // A level of the environment comes first.
    builder->level = 7;
    EXPECT_EQ(doc().getCompactModeLevel(), 7);
}

// An empty list falls back to 160, but a first entry without a width gives -1 and ends the search:
// the 240 behind it is not used.
INSTANTIATE_TEST_SUITE_P(Cases, HostCompactWidthTest,
                         testing::Values(HostWidthCase{"NoEntries", {}, 160},
                                         HostWidthCase{"AnEntryWithoutAWidth", {std::nullopt}, -1},
                                         HostWidthCase{"OnlyTheFirstEntryCounts", {std::nullopt, 240}, -1}),
                         [](const testing::TestParamInfo<HostWidthCase>& p) { return std::string(p.param.name); });

// A first entry that does have a width takes a layouter to become a level, and none is set up
// here. The level is worked out before the builder is called, so the failure leaves no build and
// no compact state.
TEST_F(SheetDocumentCompactModeTest, TheHostsWidthNeedsALayouterAndWithoutOneNothingChanges)
{
    registerBuilder();
    test::registerCompactWidthService(process_.process())->addEntry(240);
    EXPECT_THROW(doc().getCompactModeLevel(), TabraException);
    EXPECT_THROW(document->enterCompactMode(-1, 0), TabraException);
    EXPECT_TRUE(builder->builds.empty());
    EXPECT_FALSE(document->isCompactMode());
    EXPECT_EQ(contentOf(*document), kContent);
}

// ---- Compact cells ---------------------------------------------------------------------------

class CompactCellsTest : public testing::Test {
protected:
    CellFormat columnFormat(int32_t row, int32_t column)
    {
        CellFormat format;
        document->getColumnFormatOfRow(row, column, format);
        return format;
    }
    // The value stays 0 when the property is missing, and the failed check prints the property's
    // number.
    static uint32_t valueOf(const CellFormat& format, int property)
    {
        uint32_t value = 0;
        EXPECT_TRUE(format.getProperty(property, value)) << property;
        return value;
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
};

// Three columns exist but no row is in use, so there is nothing to mark. Neither the change state
// nor the first column's format moves.
TEST_F(CompactCellsTest, WithoutUsedRowsNothingChanges)
{
    document->getDefaultColumnSet()->setColumnCount(3);
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    document->markCompactCells(true);
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_FALSE(columnFormat(0, 0).hasProperty(kPropAutoWidthCalculation));
}

// Row 0 uses the default set with three columns and row 1 a set of its own with two, so the call
// has to go through the sets of the used rows and not through the default set alone.
TEST_F(CompactCellsTest, EveryColumnOfTheUsedRowsSetsMeasuresItsCurrentWidth)
{
    document->setFromTabSeparatedText(u"a\tb\tc\nd");
    const core::ComPtr<ColumnSet> own = ColumnSet::create();
    own->setColumnCount(2);
    document->setColumnSetOfRow(1, own);
    CellFormat wide;
    wide.setProperty(kPropWidth, 200);
    // An explicit width makes sure that the factor is taken from the column itself and is not a
    // constant.
    document->setColumnFormatOfRow(0, 1, wide);
    const auto widthOf = [&](int32_t row, int32_t column) { return static_cast<uint32_t>(document->getColumnWidthOfRow(row, column)); };
    // (row, column, width)
    const std::tuple<int32_t, int32_t, uint32_t> cases[] = {{0, 0, widthOf(0, 0)}, {0, 1, 200}, {0, 2, widthOf(0, 2)},
                                                            {1, 0, widthOf(1, 0)}, {1, 1, widthOf(1, 1)}};
    document->markCompactCells(true);
    for (const auto& [row, column, width] : cases) {
        const CellFormat format = columnFormat(row, column);
        EXPECT_EQ(valueOf(format, kPropAutoWidthCalculation), 1u) << row << "," << column;
        EXPECT_EQ(valueOf(format, kPropWidthWeightFactor), width) << row << "," << column;
    }
    // Beyond a set's columns nothing is made.
    EXPECT_FALSE(columnFormat(1, 2).hasProperty(kPropAutoWidthCalculation));
}

TEST_F(CompactCellsTest, OffSwitchesTheHorizontalStretchOff)
{
    document->setFromTabSeparatedText(u"a\tb");
    AreaRef whole;
    whole.setOwner(document->getDefaultColumnSet());
    document->setAreaHorizontalStretch(AreaRef::makeColumns(0, 1, document->getDefaultColumnSet()), true);
    // Confirms that the stretch is on beforehand; without this the final check could pass with no
    // work done.
    ASSERT_TRUE(document->getAreaHorizontalStretch(AreaRef::makeColumns(0, 1, document->getDefaultColumnSet())));
    document->markCompactCells(false);
    EXPECT_FALSE(document->getAreaHorizontalStretch(AreaRef::makeColumns(0, 1, document->getDefaultColumnSet())));
}

// The huge column count is refused before the first column is touched, so column 0 carries no
// automatic width after the exception.
TEST_F(CompactCellsTest, AColumnCountBeyondTheEditLimitIsRefusedBeforeAnyChange)
{
    document->setFromTabSeparatedText(u"a");
    document->getDefaultColumnSet()->setColumnCount(INT32_MAX);
    EXPECT_THROW(document->markCompactCells(true), core::IllegalArgumentException);
    EXPECT_FALSE(columnFormat(0, 0).hasProperty(kPropAutoWidthCalculation));
}

}  // namespace
}  // namespace tabra
