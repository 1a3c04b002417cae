// Operations of the main document interface that set and read members as they are, the doubled
// operations, and the pools behind the document.
#include <gtest/gtest.h>

#include <functional>

#include "core/ConnectionPoint.h"
#include "core/Exception.h"
#include "model/CountingListener.h"
#include "model/DocumentTestSupport.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IChangeEventListener.h"
#include "model/interface/IDocumentChangeTracking.h"

namespace tabra {
namespace {

// The googletest framework builds a new fixture object for each test, so the document below starts
// fresh every time and nothing set in one test reaches another.
class SheetDocumentMembersTest : public testing::Test {
protected:
    // Change tracking is reached through a separate interface of the same document object. Tests
    // call this after their setup so that a later getChangeState reports just the step under test.
    void resetChanges() { core::query<IDocumentChangeTracking>(document)->resetChangeTracking(); }

    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(SheetDocumentMembersTest, BothPlacesOfADoubledOperationAnswerTheSame)
{
    ITabraDocument& d = *document;
    // Switching the flag on first matters: two getters that both simply answered false would agree
    // with each other, and the EXPECT_TRUE further down rules that out.
    d.setTemplateMode(true);
    EXPECT_EQ(d.getDefaultColumnSet(), d.getDefaultColumnSetAlias());
    EXPECT_EQ(d.getTotalsBelow(), d.getTotalsBelowAlias());
    EXPECT_EQ(d.getTotalsRight(), d.getTotalsRightAlias());
    EXPECT_EQ(d.isTemplateMode(), d.isTemplateModeAlias());
    EXPECT_TRUE(d.isTemplateModeAlias());
    // Addresses are compared, not contents, so both operations must hand out the same map object
    // and a change made through one is seen through the other.
    EXPECT_EQ(&d.getCellObjectMap(), &d.getCellObjectMapAlias());
    EXPECT_EQ(&d.getNamedAreas(), &d.getNamedAreasAlias());
}

TEST_F(SheetDocumentMembersTest, BothWaysOfInvalidatingThePageExtentAreOne)
{
    core::ComPtr<ITabraDocument> other = test::newDocument();
    // Both documents start from a valid extent of 12, 30, so that the flag and the emptied point
    // seen later can only come from the invalidating call.
    for (ITabraDocument* d : {document.get(), other.get()}) {
        d->setPageExtentInvalid(false);
        d->getPageExtent() = core::Point{12, 30};
    }
    document->invalidatePageExtentAlias();
    other->invalidatePageExtent();
    for (ITabraDocument* d : {document.get(), other.get()}) {
        EXPECT_TRUE(d->isPageExtentInvalid());
        EXPECT_EQ(d->getPageExtent(), core::kEmptyPoint);
    }
}

TEST_F(SheetDocumentMembersTest, NoOperationChangesNothing)
{
    document->setUsedRowCount(4);
    // The reset comes after the row count is set, since otherwise a mark left by the setup could
    // be mistaken for one made by noOperation.
    resetChanges();
    // The counter is compared with its earlier value instead of zero, so the test does not depend
    // on what the setup added to it.
    const auto layout = document->getLayoutChangeCount();
    document->noOperation();
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_EQ(document->getUsedRowCount(), 4);
    EXPECT_EQ(document->getLayoutChangeCount(), layout);
}

// Setters and whether they mark the document changed.
struct SetterCase {
    // It becomes part of the test's name, so it has to be unique among the cases and consist of
    // letters, digits or underscores.
    const char* name;
    std::function<void(ITabraDocument&)> set;
    // The exact change state expected after one call of set on a freshly reset document; 0 means
    // the setter leaves no mark.
    uint32_t stateAfter;
};

class MemberSetterTest : public SheetDocumentMembersTest, public testing::WithParamInterface<SetterCase> {};

TEST_P(MemberSetterTest, MarksTheDocumentChangedOrNot)
{
    // Creating the document may itself leave a mark, so the state is cleared right before the one
    // setter under test runs.
    resetChanges();
    GetParam().set(*document);
    EXPECT_EQ(document->getChangeState(), GetParam().stateAfter);
}

// Some cases come in pairs that differ only in whether the value is new. Writing back the current
// text direction leaves 0, while 1 minus the current one flips between 0 and 1 and marks the
// document. Adding the groups color, which the pool already holds, leaves 0, while the color 1, 2,
// 3 enlarges the pool and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Setters, MemberSetterTest,
    testing::Values(SetterCase{"AuxFlag", [](ITabraDocument& d) { d.setAuxFlag(true); }, 0},
                    SetterCase{"TemplateMode", [](ITabraDocument& d) { d.setTemplateMode(true); }, 1},
                    SetterCase{"SameTextDirection", [](ITabraDocument& d) { d.setTextDirection(d.getTextDirection()); }, 0},
                    SetterCase{"OtherTextDirection", [](ITabraDocument& d) { d.setTextDirection(1 - d.getTextDirection()); }, 1},
                    SetterCase{"HostFlag", [](ITabraDocument& d) { d.setHostFlag(true); }, 0},
                    SetterCase{"SaveContextFlag", [](ITabraDocument& d) { d.setSaveContextFlag(true); }, 0},
                    SetterCase{"PrintSettingsName", [](ITabraDocument& d) { d.setPrintSettingsName(u"Report"); }, 1},
                    SetterCase{"GroupsColorIndex", [](ITabraDocument& d) { d.setGroupsColor(0); }, 1},
                    SetterCase{"HeaderPart", [](ITabraDocument& d) { d.setHeaderPart(ContentRecord(), 2); }, 1},
                    SetterCase{"DefaultFormatIndex", [](ITabraDocument& d) { d.setDefaultFormatIndex(0); }, 0},
                    SetterCase{"ColumnSets", [](ITabraDocument& d) { d.setColumnSets({}); }, 1},
                    SetterCase{"Fonts", [](ITabraDocument& d) { d.setFonts({}); }, 1},
                    SetterCase{"ExistingColor", [](ITabraDocument& d) { d.addColor(d.getGroupsColor()); }, 0},
                    SetterCase{"NewColor", [](ITabraDocument& d) { d.addColor(core::Color(1, 2, 3)); }, 1}),
    [](const testing::TestParamInfo<SetterCase>& p) { return std::string(p.param.name); });

using test::CountingListener;

TEST_F(SheetDocumentMembersTest, AnotherTextDirectionAndANotificationTellTheConnectedListeners)
{
    core::ComPtr<IConnectionPointContainer> container = core::query<IConnectionPointContainer>(document);
    ASSERT_TRUE(container);
    core::ComPtr<IConnectionPoint> point;
    ASSERT_EQ(container->FindConnectionPoint(IChangeEventListener::iid, point.put()), S_OK);
    core::ComPtr<IUnknown> listenerObject;
    ASSERT_EQ(core::create_plain<CountingListener>(IUnknown::iid, listenerObject.putVoid()), S_OK);
    // The queried interface pointer is cast down to the concrete class to reach its counter. The
    // result is a plain pointer that owns nothing, so listenerObject has to stay alive for as long
    // as listener is used.
    auto* listener = static_cast<CountingListener*>(static_cast<IChangeEventListener*>(
        core::query<IChangeEventListener>(listenerObject).get()));
    uint32_t cookie = 0;
    ASSERT_EQ(point->Advise(listenerObject.get(), &cookie), S_OK);
    // (direction set, times told in all)
    const std::pair<uint32_t, int> steps[] = {{0, 0}, {1, 1}, {1, 1}, {0, 2}};
    // Setting 0 on a new document tells nobody, so 0 is the starting direction. The first 1 is a
    // change and gives one call, the repeated 1 adds none, and going back to 0 makes two.
    for (const auto& [direction, told] : steps) {
        document->setTextDirection(direction);
        EXPECT_EQ(document->getTextDirection(), direction);
        EXPECT_EQ(listener->count, told) << direction;
    }
    // An explicit notification reaches the listener although no value changed, which takes the
    // count from 2 to 3.
    document->notifyChangeListeners();
    EXPECT_EQ(listener->count, 3);
    EXPECT_EQ(point->Unadvise(cookie), S_OK);
    // With the cookie withdrawn the same call no longer arrives, so the count stays at 3.
    document->notifyChangeListeners();
    EXPECT_EQ(listener->count, 3);
}

TEST_F(SheetDocumentMembersTest, HeaderAndFooterPartsAreThree)
{
    ContentRecord part;
    part.setText(core::LocalWString(core::kNeutralLanguageKey, u"page"));
    document->setFooterPart(part, 1);
    EXPECT_EQ(document->getFooterPart(1).getLocalString().getString(u"#"), u"page");
    // Header and footer parts are stored apart: filling footer part 1 leaves header part 1 empty.
    EXPECT_TRUE(document->getHeaderPart(1).getLocalString().empty());
    // Valid part numbers are 0 to 2, so 3 is the first one refused. Setter and getter both check
    // the range and throw.
    EXPECT_THROW(document->setHeaderPart(part, 3), core::IllegalArgumentException);
    EXPECT_THROW(document->getFooterPart(7), core::IllegalArgumentException);
}

TEST_F(SheetDocumentMembersTest, PoolGettersAnswerThePools)
{
    const core::Color red(255, 0, 0);
    const int32_t index = document->addColor(red);
    // Adding a color that is already pooled returns its existing index instead of a second entry.
    EXPECT_EQ(document->addColor(red), index);
    EXPECT_EQ(document->getColor(index), red);
    // The list maps an index to its color and the map a color to its index; the two have to stay
    // inverse to each other.
    EXPECT_EQ(document->getColors().at(static_cast<size_t>(index)), red);
    EXPECT_EQ(document->getColorIndex().at(red), index);
    // Setting by value goes through the same pool, so red yields the index it already has.
    EXPECT_EQ(document->setHeadersColorValue(red), index);
    EXPECT_EQ(document->getHeadersColor(), red);

    core::Font font;
    const int32_t fontIndex = document->addFont(font);
    // Equal addresses show that getFont returns the pool's own entry and not a copy.
    EXPECT_EQ(&document->getFont(static_cast<uint64_t>(fontIndex)), &document->getFonts().at(static_cast<size_t>(fontIndex)));
    const core::LocalWString format(u"en", u"NFD=2");
    const int32_t formatIndex = document->addFormatString(format);
    core::LocalWString out;
    EXPECT_EQ(document->getFormatString(out, static_cast<uint64_t>(formatIndex)), format);
    // This test puts no mask at index 5, and asking for it gives an empty string, not an
    // exception.
    EXPECT_TRUE(document->getMaskString(out, 5).empty());
    const GUID control = core::create_UUID();
    EXPECT_EQ(document->getControlTypeId(document->addControlTypeId(control)), control);
}

TEST_F(SheetDocumentMembersTest, ANewDrawingFormatGetsItsDefaults)
{
    // The handle starts without a cell or a format, so the call has to supply the format that is
    // read next.
    CellFormatRef handle(nullptr, nullptr);
    document->applyNewDrawingDefaults(handle);
    // The start value differs from the expected 0, so a property reported as found but never
    // written would not pass unnoticed.
    uint32_t value = 99;
    ASSERT_TRUE(handle.format().getProperty(kPropBackColor, value));
    // The back color is stored as an index into the color pool and has to be resolved through
    // getColor before it can be compared.
    EXPECT_EQ(document->getColor(static_cast<int32_t>(value)), core::Color(core::CompositeID(core::kStyleColorBack)));
    ASSERT_TRUE(handle.format().getProperty(kPropVerticalAlignment, value));
    EXPECT_EQ(value, 0u);
}

TEST_F(SheetDocumentMembersTest, CompactionRenumbersFormatsInOrderOfFirstUse)
{
    std::vector<int32_t> indexes;
    // Six formats with different patterns get six separate pool entries. The last one lands at 7,
    // so they occupy 2 to 7 and the indexes 0 and 1 were taken beforehand.
    for (uint32_t pattern = 1; indexes.size() < 6; ++pattern) {
        CellFormat format;
        format.setProperty(kPropPattern, pattern);
        indexes.push_back(document->addFormat(format));
    }
    ASSERT_EQ(indexes.back(), 7);
    // The formats are copied by value because compaction renumbers the pool, after which index 7
    // no longer designates this format.
    const CellFormat seven = *document->getFormat(7);
    const CellFormat three = *document->getFormat(3);
    // Rows 0 and 3 share format 7, row 1 uses 3 and row 2 uses 0. Formats 2, 4, 5 and 6 are used
    // by no cell.
    for (auto [row, format] : {std::pair{0, 7}, std::pair{1, 3}, std::pair{2, 0}, std::pair{3, 7}}) {
        CellFormatRef cell(nullptr, nullptr);
        document->getOrAddCell(cell, row, 0);
        cell.owner()->setFormatIndex(static_cast<uint64_t>(format));
    }
    document->compactFormatPool();
    auto formatOf = [&](int32_t row) {
        FormatPairView cell;
        EXPECT_TRUE(document->findCell(row, 0, cell));
        return cell.first()->getFormatIndex();
    };
    // Walking down the rows, 7 is met first and becomes 2, then 3 is met and keeps the number 3.
    // Index 0 is not renumbered, and row 3 follows row 0 to 2.
    EXPECT_EQ(formatOf(0), 2u);
    EXPECT_EQ(formatOf(1), 3u);
    EXPECT_EQ(formatOf(2), 0u);
    EXPECT_EQ(formatOf(3), 2u);
    // The default format record has to come through compaction with just its width set.
    EXPECT_EQ(document->getDefaultFormatRecord().mask(), propertyBit(kPropWidth));
    EXPECT_EQ(*document->getFormat(2), seven);
    EXPECT_EQ(*document->getFormat(3), three);
    // Just two of the added formats survive, at 2 and 3, so index 4 answers with a format that has
    // no properties.
    EXPECT_EQ(document->getFormat(4)->mask(), 0u);
}

}  // namespace
}  // namespace tabra
