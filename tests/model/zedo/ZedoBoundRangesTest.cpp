// Bound ranges in the ZEDO form: every bound range that still has its range is a
// drawingDataSource element between the repeated lines and the view settings, holding the number
// of the drawing it feeds (0 for none) and its area; read back, each is made again, once, for the
// reading document, with its area and column set. A range that has gone is not written; an area
// beyond the sheet is refused with code 11 and leaves the document as it was.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/PrintSettings.h"
#include "core/Utf.h"
#include "model/FakeRange.h"
#include "model/PeerOracle.h"
#include "model/document/TextTestDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/pool/PictureHolder.h"
#include "model/range/RangeObjectMaker.h"
#include "model/zedo/ZedoTestDocument.h"
#include "xml2/ZedoException.h"

namespace tabra {
namespace {

// The compatibility version of the platform the tests write for.
constexpr int32_t kPlatformVersion = 80316;

struct MadeRange {
    ITabraDocument* document;
    AreaRef area;
};
std::vector<MadeRange> rangesMade;

core::ComPtr<IUnknown> makeNotedRange(ITabraDocument& document, const AreaRef& area)
{
    rangesMade.push_back({&document, area});
    return test::makeFakeRange(document, area);
}

class ZedoBoundRangesTest : public testing::Test {
protected:
    ZedoBoundRangesTest() : version_(kPlatformVersion)
    {
        test::registerWitnessComparer(version_.process());
        version_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        version_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        core::register_print_settings(version_.process());
    }
    ~ZedoBoundRangesTest() override { setRangeObjectMaker(previousMaker_); }

    // The test document with a range bound to its first drawing, one of the second column set that
    // feeds no drawing, and one that has gone; the two that stay are held.
    core::ComPtr<ITabraDocument> newBoundDocument()
    {
        const core::ComPtr<ITabraDocument> document = test::newZedoDocument();
        const core::ComPtr<ColumnSet> second = document->getColumnSetOfRow(8);
        held_.push_back(document->createBoundRange(AreaRef::makeRect(2, 1, 4, 3, document->getDefaultColumnSet())));
        document->setBoundRangeDrawingId(core::query<IRangeListener>(held_.back().get()).get(),
                                         document->getDrawings().front()->getId());
        document->createBoundRange(AreaRef::makeRect(0, 0, 1, 1, document->getDefaultColumnSet()));
        held_.push_back(document->createBoundRange(AreaRef::makeColumns(1, 2, second)));
        return document;
    }

    test::PlatformVersion version_;
    RangeObjectMaker previousMaker_ = setRangeObjectMaker(makeNotedRange);
    std::vector<core::ComPtr<IUnknown>> held_;
};

TEST_F(ZedoBoundRangesTest, BoundRangesAreWrittenWithTheirDrawingAndArea)
{
    TABRA_REQUIRE_PYTHON_MODULES("lxml");
    const core::ComPtr<ITabraDocument> document = newBoundDocument();
    const std::string xml = test::xmlFormOf(*document);
    const std::string drawingId = std::to_string(document->getDrawings().front()->getId());
    EXPECT_EQ(test::lxmlReport(xml, R"(
names = [c.tag.replace(SD, '') for c in root]
first = names.index('drawingDataSource')
print(names[first - 1], names.count('drawingDataSource'), names[first + names.count('drawingDataSource')])
for source in root.findall(SD + 'drawingDataSource'):
    area = source.find(SD + 'area')
    print([c.tag.replace(SD, '') for c in source], source.findtext(SD + 'drawingID'),
          [area.findtext(SD + n) for n in ('type', 'beginRow', 'endRow', 'beginColumn', 'endColumn', 'columnsID')]))"),
              "repeatRows 2 viewSettings\n"
              "['drawingID', 'area'] " + drawingId + " ['Rectangle', '2', '4', '1', '3', '{6B1E2F0A-1C3D-4E5F-8091-A2B3C4D5E6F7}']\n"
              "['drawingID', 'area'] 0 ['Columns', '-1', '-1', '1', '2', '{0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F9}']\n");
}

TEST_F(ZedoBoundRangesTest, ReadingMakesEachBoundRangeOnceForTheReader)
{
    const core::ComPtr<ITabraDocument> source = newBoundDocument();
    const std::string xml = test::xmlFormOf(*source);
    const core::ComPtr<ITabraDocument> target = test::newDocument();
    rangesMade.clear();
    test::readXmlForm(*target, xml);
    ASSERT_EQ(rangesMade.size(), 2u);
    for (const MadeRange& made : rangesMade) EXPECT_EQ(made.document, target.get());
    EXPECT_EQ(rangesMade[0].area.kind(), AreaKind::Rectangle);
    EXPECT_EQ(rangesMade[0].area.top(), 2);
    EXPECT_EQ(rangesMade[0].area.bottom(), 4);
    EXPECT_EQ(rangesMade[0].area.left(), 1);
    EXPECT_EQ(rangesMade[0].area.right(), 3);
    EXPECT_EQ(ColumnSet::from(rangesMade[0].area.getOwner().get()), target->getDefaultColumnSet());
    EXPECT_EQ(rangesMade[1].area.kind(), AreaKind::Columns);
    EXPECT_EQ(rangesMade[1].area.left(), 1);
    EXPECT_EQ(rangesMade[1].area.right(), 2);
    EXPECT_EQ(ColumnSet::from(rangesMade[1].area.getOwner().get()), target->getColumnSetOfRow(8));
    EXPECT_NE(target->getColumnSetOfRow(8), target->getDefaultColumnSet());
}

TEST_F(ZedoBoundRangesTest, AnAreaBeyondTheSheetIsRefusedAndLeavesTheDocumentAsItWas)
{
    const std::string xml = test::xmlFormOf(*newBoundDocument());
    // The second bound range, of the columns 1 to 2.
    const size_t second = xml.find("<sd:drawingDataSource>", xml.find("<sd:drawingDataSource>") + 1);
    ASSERT_NE(second, std::string::npos) << xml;
    const std::pair<std::string, std::string> damages[] = {
        {"<sd:endColumn>2</sd:endColumn>", "<sd:endColumn>2147483647</sd:endColumn>"},
        {"<sd:beginColumn>1</sd:beginColumn>", "<sd:beginColumn>-2</sd:beginColumn>"},
    };
    for (const auto& [good, bad] : damages) {
        SCOPED_TRACE(bad);
        std::string changed = xml;
        const size_t at = changed.find(good, second);
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, good.size(), bad);
        const core::ComPtr<ITabraDocument> target = test::newZedoDocument();
        const core::ComPtr<ITabraDocument> twin = test::newZedoDocument();
        rangesMade.clear();
        try {
            test::readXmlForm(*target, changed);
            ADD_FAILURE() << "no error";
        } catch (const ::zedo::ZEDOException& e) {
            EXPECT_EQ(e.code(), ::zedo::ZEDOException::kInvalidValue);
        }
        EXPECT_TRUE(rangesMade.empty());
        EXPECT_TRUE(test::areEqualPeers(*target, *twin));
    }
}

}  // namespace
}  // namespace tabra
