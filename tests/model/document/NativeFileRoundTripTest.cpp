// A rich document written as a native file in both layouts and read back, compared by peer
// equality: the current layout keeps the whole document, the legacy layout what its sections hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Stream.h"
#include "model/PeerOracle.h"
#include "model/RichDocument.h"

namespace tabra {
namespace {

core::ComPtr<ITabraDocument> readBack(ITabraDocument& source, bool legacy)
{
    const core::ComPtr<core::IByteStream> file = core::create_memory_stream();
    source.writeTabrixFile(*file, legacy, true, true, 0);
    file->seek(0, core::SeekOrigin::Begin);
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    read->readTabrixFile(*file, true);
    return read;
}

class NativeFileRoundTripTest : public testing::TestWithParam<bool> {
protected:
    test::RichDocumentProcess process_;
};

TEST_P(NativeFileRoundTripTest, TheCurrentLayoutKeepsARichDocument)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.secondColumnSet = GetParam()});
    const core::ComPtr<ITabraDocument> read = readBack(*source, false);
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
    // Read again into a document that holds the other rich document.
    const core::ComPtr<core::IByteStream> file = core::create_memory_stream();
    source->writeTabrixFile(*file, false, true, true, 0);
    file->seek(0, core::SeekOrigin::Begin);
    const core::ComPtr<ITabraDocument> target = test::newRichDocument({.secondColumnSet = !GetParam()});
    target->readTabrixFile(*file, true);
    EXPECT_TRUE(test::areEqualPeers(*source, *target));
}

INSTANTIATE_TEST_SUITE_P(ColumnSets, NativeFileRoundTripTest, testing::Bool());

// Left, centre and right parts of the header and the footer.
void setHeaderAndFooter(ITabraDocument& document, const std::u16string (&header)[3], const std::u16string (&footer)[3])
{
    SheetDocument& impl = dynamic_cast<SheetDocument&>(document);
    for (uint32_t part = 0; part < PrintSetup::kPartCount; ++part) {
        impl.setRecordText(document.getHeaderPart(part), header[part]);
        impl.setRecordText(document.getFooterPart(part), footer[part]);
    }
}

// The rich document as the legacy sections carry it: one header and one footer, whose texts
// join the left, centre and right parts with spaces; no row or column groups (only named row
// and column ranges, in template mode); only the rectangle merges of kind 0 (not the whole-row
// and whole-column merges, nor unmerged areas); no print area, no repeated rows and columns, and
// no embedded tables.
void dropWhatTheLegacyLayoutDoesNotCarry(ITabraDocument& document)
{
    setHeaderAndFooter(document, {u"top left top middle top right", u"", u""}, {u"page  end", u"", u""});
    document.getRowGroups() = GroupTree();
    document.getColumnGroups() = GroupTree();
    const core::ComPtr<ColumnSet> set = document.getDefaultColumnSet();
    document.removeMergedRect(MergeEntry(core::Rect{MergeEntry::kAllLines, 4, MergeEntry::kAllLines, 5}, MergeEntry::kMerge, set));
    document.removeMergedRect(MergeEntry(core::Rect{2, 4, 3, 5}, MergeEntry::kHorizontalUnmerge, set));
    document.removeMergedRect(MergeEntry(core::Rect{5, MergeEntry::kAllLines, 6, MergeEntry::kAllLines}, MergeEntry::kMerge, set));
    document.removeMergedRect(MergeEntry(core::Rect{5, 9, 6, 10}, MergeEntry::kVerticalUnmerge, set));
    document.clearPrintArea();
    document.setRepeatRowsBegin(0);
    document.setRepeatRowsEnd(0);
    document.setRepeatColumnsBegin(0);
    document.setRepeatColumnsEnd(0);
    for (const core::ComPtr<EmbeddedTable>& table : std::vector(document.getEmbeddedTables()))
        if (const auto identity = core::query<IEmbeddedTableIdentity>(table.get()))
            document.removeEmbeddedTable(identity->getContent().get());
}

TEST(NativeFileLegacyRoundTripTest, TheLegacyLayoutKeepsWhatItsSectionsHold)
{
    test::RichDocumentProcess process;
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({});
    setHeaderAndFooter(*source, {u"top left", u"top middle", u"top right"}, {u"page", u"", u"end"});
    const core::ComPtr<ITabraDocument> read = readBack(*source, true);
    const core::ComPtr<ITabraDocument> expected = test::newRichDocument({});
    dropWhatTheLegacyLayoutDoesNotCarry(*expected);
    EXPECT_TRUE(test::areEqualPeers(*expected, *read));
}

}  // namespace
}  // namespace tabra
