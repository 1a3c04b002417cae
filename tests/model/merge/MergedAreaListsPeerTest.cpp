// The merged areas of a document written as area lists and read into its twin, which has the
// same column sets, give a document equal to the first.
#include <gtest/gtest.h>

#include "model/PeerOracle.h"
#include "model/RichDocument.h"
#include "model/merge/MergedAreaLists.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

// The column sets of a document as its list-stream records see them.
void showColumnSets(test::FakeStreamDocument& view, ITabraDocument& document)
{
    view.defaultSet = document.getDefaultColumnSet();
    view.rowSets.clear();
    view.sets.clear();
    for (const auto& [row, set] : document.getColumnSetMap()) {
        view.rowSets[row] = set;
        view.sets.push_back(set);
    }
}

MergedAreas mergesOf(ITabraDocument& document)
{
    MergedAreas merges;
    merges.rectangles() = document.getMergedCells();
    merges.rowMerges() = document.getMergedRows();
    merges.columnMerges() = document.getMergedColumns();
    return merges;
}

class MergedAreaListsPeerTest : public testing::TestWithParam<bool> {
protected:
    test::RichDocumentProcess process_;
};

TEST_P(MergedAreaListsPeerTest, MergesReadBackIntoTheTwinMakeItEqual)
{
    const core::ComPtr<ITabraDocument> written = test::newRichDocument({.secondColumnSet = GetParam()});
    const core::ComPtr<ITabraDocument> read = test::newRichDocument({.secondColumnSet = GetParam()});
    // The twin's column sets are the written document's as far as the stream can tell.
    read->getDefaultColumnSet()->setUuid(written->getDefaultColumnSet()->getUuid());
    ASSERT_FALSE(written->getMergedCells().empty());
    ASSERT_FALSE(written->getMergedRows().empty());
    ASSERT_FALSE(written->getMergedColumns().empty());

    test::FakeStreamDocument writer;
    showColumnSets(writer, *written);
    test::StreamRoundTrip trip(writer);
    const MergedAreas source = mergesOf(*written);
    trip.write([&](IStreamContext& context) {
        writeAreaList(context, source);
        writeAreaSet(context, source, MergedLineStore::Rows);
        writeAreaSet(context, source, MergedLineStore::Columns);
    });

    read->getMergedCells().clear();
    read->getMergedRows().clear();
    read->getMergedColumns().clear();
    EXPECT_FALSE(test::isEqualTo(*written, *read));
    test::FakeStreamDocument reader;
    showColumnSets(reader, *read);
    test::StreamRoundTrip back(reader);
    MergedAreas target;
    back.read(trip.bytes(), [&](IStreamContext& context) {
        readAreaList(context, target);
        readAreaSet(context, target, MergedLineStore::Rows);
        readAreaSet(context, target, MergedLineStore::Columns);
    }, true);
    read->getMergedCells() = target.rectangles();
    read->getMergedRows() = target.rowMerges();
    read->getMergedColumns() = target.columnMerges();
    EXPECT_TRUE(test::areEqualPeers(*written, *read));
}

INSTANTIATE_TEST_SUITE_P(ColumnSets, MergedAreaListsPeerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) { return p.param ? "WithASecondSet" : "OneSet"; });

}  // namespace
}  // namespace tabra
