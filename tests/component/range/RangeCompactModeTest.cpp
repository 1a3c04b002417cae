// A range of a document in compact mode: every property write is refused with the modification
// error before the value is looked at, except the sizes of rows and columns, the stretch and
// weight of columns, and the name, which go on as usual. Methods are refused alike.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "component/ComponentProcess.h"
#include "component/range/RangeFactory.h"
#include "component/range/RangePropertyIndex.h"
#include "component/support/CompactSwitchDocument.h"
#include "component/support/ContextCalls.h"
#include "core/Utf.h"
#include "model/range/RangeObjectMaker.h"

namespace tabra {
namespace {

namespace property = range_property;

class RangeCompactModeTest : public testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        document = test::newCompactSwitchDocument(switchable);
        ASSERT_TRUE(document);
    }
    void TearDown() override
    {
        document.reset();
        ComponentProcessTest::TearDown();
    }
    core::ComPtr<core::IContext> rangeOf(const AreaRef& area)
    {
        core::ComPtr<RangeFactory> factory = createRangeObject();
        EXPECT_TRUE(factory);
        factory->bind(*document, area, true);
        return core::query<core::IContext>(factory.get());
    }
    std::u16string modificationError() const
    {
        return test::componentText("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
    }

    test::CompactSwitchDocument* switchable = nullptr;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(RangeCompactModeTest, OnlyTheSizesStretchWeightAndNameAreWritten)
{
    // The rows compact mode lets through, with a value each takes.
    const std::map<int, core::Value> allowed = {
        {property::RowHeight, core::Value(core::Numeric(10))},
        {property::AutoRowHeight, core::Value(true)},
        {property::ColumnWidth, core::Value(core::Numeric(12))},
        {property::Name, core::Value()},
        {property::HorizontalStretch, core::Value(true)},
        {property::WidthWeightFactor, core::Value(core::Numeric(3))},
    };
    const AreaRef areas[] = {AreaRef::makeRect(1, 1, 2, 2, document->getDefaultColumnSet()),
                             AreaRef(4, 6, document->getDefaultColumnSet())};
    std::set<int> refusedRows;
    for (const AreaRef& area : areas) {
        const core::ComPtr<core::IContext> range = rangeOf(area);
        ASSERT_TRUE(range);
        if (area.kind() == AreaKind::Rectangle) {
            ASSERT_TRUE(test::writeProperty(*range, u"Text", core::Value(u"before")));
        }
        switchable->compact = true;
        for (int row = 0; row < range->getNProps(); ++row) {
            if (!range->isPropWritable(row)) continue;
            const std::string name = core::utf16_to_utf8(range->getPropName(row, 0));
            const auto pass = allowed.find(row);
            // A string suits only a few rows: the refusal must come before the value is looked at.
            core::Value value = pass != allowed.end() ? pass->second : core::Value(u"x");
            // Each area takes a name of its own.
            if (row == property::Name) value = core::Value(area.kind() == AreaKind::Rectangle ? u"Block" : u"Lines");
            const std::u16string refusal = test::refusalOf([&] { range->setPropVal(row, core::GenericValue(value)); });
            if (pass != allowed.end()) {
                EXPECT_EQ(refusal, u"<no error>") << name;
            } else {
                EXPECT_NE(refusal.find(modificationError()), std::u16string::npos) << name << ": " << core::utf16_to_utf8(refusal);
                refusedRows.insert(row);
            }
        }
        if (area.kind() == AreaKind::Rectangle) {
            switchable->compact = false;
            EXPECT_EQ(test::readProperty(*range, u"Text").getString(), u"before");
        }
    }
    // Every writable row but the six was met on one of the two areas.
    EXPECT_TRUE(refusedRows.count(property::Text));
    EXPECT_TRUE(refusedRows.count(property::StayWithNext));
    EXPECT_TRUE(refusedRows.count(property::TextColor));
    EXPECT_TRUE(refusedRows.count(property::Picture));
    EXPECT_GE(refusedRows.size(), 40u);
}

TEST_F(RangeCompactModeTest, TheSizesWrittenInCompactModeReadBack)
{
    const core::ComPtr<core::IContext> range = rangeOf(AreaRef(2, 3, document->getDefaultColumnSet()));
    switchable->compact = true;
    ASSERT_TRUE(test::writeProperty(*range, u"RowHeight", core::Value(core::Numeric(12))));
    EXPECT_EQ(test::readProperty(*range, u"RowHeight").getNumeric(), core::Numeric(12));
}

TEST_F(RangeCompactModeTest, EveryMethodIsRefused)
{
    const core::ComPtr<core::IContext> range = rangeOf(AreaRef(2, 3, document->getDefaultColumnSet()));
    switchable->compact = true;
    for (const char16_t* method : {u"Merge", u"UndoMerge", u"Clear", u"Group", u"Ungroup", u"Outline", u"CreateFormatOfRows"}) {
        const std::u16string refusal = test::refusalOf([&] { test::callMethod(*range, method); });
        EXPECT_NE(refusal.find(modificationError()), std::u16string::npos) << core::utf16_to_utf8(method);
    }
    EXPECT_TRUE(document->getRowGroups().empty());
}

}  // namespace
}  // namespace tabra
