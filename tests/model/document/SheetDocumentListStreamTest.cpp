// The whole document as a list stream: a rich document read back equals its source; a stream cut
// anywhere, a newer version and hostile counts and indexes raise and leave the target unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Picture.h"
#include "core/Stream.h"
#include "model/PeerOracle.h"
#include "model/RichDocument.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/pool/PictureHolder.h"

namespace tabra {
namespace {

// Writes documents to list streams and reads them back whole, cut short or with one integer
// replaced, to check both the round trip and that a refused stream changes nothing. withInteger
// sits between listStreamOf and load and picks its integer by position, so the tests that use it
// with fixed positions depend on the order in which the document writes its items. Where a target
// has to stay as it was, it is compared with a second document built the same way. The round-trip
// tests run twice, with and without a second column set in the source.
std::vector<uint8_t> listStreamOf(ITabraDocument& document)
{
    core::ListOutStream out;
    document.saveToListStream(out, false, nullptr);
    return out.take();
}

void load(ITabraDocument& document, const std::vector<uint8_t>& bytes)
{
    core::ListInStream in(bytes.data(), bytes.size());
    core::query<core::IListStreamPersist>(&document)->loadFromListStream(in);
}

class SheetDocumentListStreamTest : public testing::TestWithParam<bool> {
protected:
    test::RichDocumentProcess process_;
};

TEST_P(SheetDocumentListStreamTest, ARichDocumentReadBackEqualsItsSource)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.secondColumnSet = GetParam()});
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    load(*read, listStreamOf(*source));
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
    // Written again, the read document gives the same stream.
    EXPECT_EQ(listStreamOf(*read), listStreamOf(*source));
}

TEST_P(SheetDocumentListStreamTest, ReadingReplacesWhatTheTargetHeld)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.secondColumnSet = GetParam()});
    // The target gets the opposite setting, so in one run the read has to bring a second column
    // set and in the other to remove one.
    const core::ComPtr<ITabraDocument> target = test::newRichDocument({.secondColumnSet = !GetParam()});
    load(*target, listStreamOf(*source));
    EXPECT_TRUE(test::areEqualPeers(*source, *target));
}

TEST_P(SheetDocumentListStreamTest, TheDistributedKeyDoesNotTravel)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.secondColumnSet = GetParam()});
    source->setDistributedKey({0x12, 0xAB});
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    // With a key of its own in the target, the check covers two things: the source's key does not
    // arrive, and the read takes away the key held before.
    read->setDistributedKey({0x34});
    load(*read, listStreamOf(*source));
    EXPECT_FALSE(read->hasDistributedKey());
}

INSTANTIATE_TEST_SUITE_P(ColumnSets, SheetDocumentListStreamTest, testing::Bool());

// Takes no parameter, unlike the fixture above, so its tests run once.
class SheetDocumentListStreamFaultTest : public testing::Test {
protected:
    test::RichDocumentProcess process_;
};

TEST_F(SheetDocumentListStreamFaultTest, EveryCutOfAStreamRaisesAndLeavesTheTargetUnchanged)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    test::setRichCell(*source, 1, 2, u"cut", 1);
    source->mergeArea(MergeEntry(core::Rect{0, 0, 1, 1}, MergeEntry::kMerge, source->getDefaultColumnSet()));
    const std::vector<uint8_t> bytes = listStreamOf(*source);
    const core::ComPtr<ITabraDocument> target = test::newRichDocument({});
    const core::ComPtr<ITabraDocument> twin = test::newRichDocument({});
    // Runs from the empty stream to one byte short of the whole, so even a stream that lacks only
    // its closing end of list must raise. The stream is read once per byte of its length: the time
    // grows with the square of that length, which counts when the source is made larger.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(load(*target, cut), core::ListStreamException) << "cut at " << length;
    }
    // One comparison after the loop is enough, since the same target went through all the failed
    // reads.
    EXPECT_TRUE(test::areEqualPeers(*target, *twin));
}

// Rewrites the first integer item of the stream after skip integers with value.
std::vector<uint8_t> withInteger(const std::vector<uint8_t>& bytes, int skip, int64_t value)
{
    core::ListInStream in(bytes.data(), bytes.size());
    core::ListOutStream out;
    int seen = 0;
    while (!in.atEnd()) {
        // Each case has to take its item from in; one that only wrote to out would keep the loop
        // on the same item for ever.
        switch (in.peekItem()) {
        case core::ListItem::BeginOfList: in.getBeginOfList(); out.putBeginOfList(); break;
        case core::ListItem::EndOfList: in.getEndOfList(); out.putEndOfList(); break;
        case core::ListItem::Bool: out.putBool(in.getBool()); break;
        case core::ListItem::Integer: {
            const int64_t read = in.getInt64();
            // seen counts integers only, at whatever list depth, so strings, bools and list marks
            // do not shift the position: skip 0 is the first integer of the stream. A skip at or
            // beyond the number of integers replaces nothing.
            out.putInt64(seen++ == skip ? value : read);
            break;
        }
        case core::ListItem::Double: out.putDouble(in.getDouble()); break;
        case core::ListItem::Guid: out.putGUID(in.getGUID()); break;
        case core::ListItem::String: out.putString(in.getString()); break;
        case core::ListItem::Binary: {
            const std::vector<uint8_t> binary = in.getBinary();
            out.putBinary(binary.data(), binary.size());
            break;
        }
        }
    }
    return out.take();
}

TEST_F(SheetDocumentListStreamFaultTest, EveryHostileIntegerRaisesAListStreamErrorOrReads)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    test::setRichCell(*source, 1, 2, u"hostile", 1);
    const std::vector<uint8_t> bytes = listStreamOf(*source);
    int integers = 0;
    // Lists are entered with getBeginOfList and not passed to skipItem, so the integers inside
    // them count too and the numbers agree with the positions withInteger uses.
    for (core::ListInStream scan(bytes.data(), bytes.size()); !scan.atEnd();) {
        if (scan.peekItem() == core::ListItem::Integer) ++integers;
        if (scan.peekItem() == core::ListItem::BeginOfList) scan.getBeginOfList();
        else if (scan.peekItem() == core::ListItem::EndOfList) scan.getEndOfList();
        else scan.skipItem();
    }
    const core::ComPtr<ITabraDocument> target = test::newRichDocument({});
    const core::ComPtr<ITabraDocument> twin = test::newRichDocument({});
    for (int item = 0; item < integers; ++item)
        for (int64_t value : {int64_t{-1}, int64_t{INT32_MAX}, int64_t{1} << 40}) {
            // Some of the values may be acceptable where they land, so a fresh document tries each
            // stream first. Only a stream it refuses goes on to the target, which therefore has to
            // equal its twin at the end.
            const core::ComPtr<ITabraDocument> scratch = test::newDocument();
            try {
                // Only a ListStreamException is caught. Anything else, such as a failed allocation
                // for a count of 1 << 40, fails the test.
                load(*scratch, withInteger(bytes, item, value));
            } catch (const core::ListStreamException&) {
                // Whether a stream is refused must depend on the stream alone: the target, which
                // is full, has to refuse what the empty document refused.
                try {
                    load(*target, withInteger(bytes, item, value));
                    ADD_FAILURE() << "integer " << item << " read into one document, not into another";
                } catch (const core::ListStreamException&) {
                }
            }
        }
    EXPECT_TRUE(test::areEqualPeers(*target, *twin));
}

// The integer items of a stream, in order.
std::vector<int64_t> integersOf(const std::vector<uint8_t>& bytes)
{
    std::vector<int64_t> integers;
    // Walks the stream as withInteger does, so an index into the result can be passed to it as
    // skip.
    for (core::ListInStream scan(bytes.data(), bytes.size()); !scan.atEnd();) {
        if (scan.peekItem() == core::ListItem::Integer) integers.push_back(scan.getInt64());
        else if (scan.peekItem() == core::ListItem::BeginOfList) scan.getBeginOfList();
        else if (scan.peekItem() == core::ListItem::EndOfList) scan.getEndOfList();
        else scan.skipItem();
    }
    return integers;
}

TEST_F(SheetDocumentListStreamFaultTest, ADrawingNamingAFormatOrPictureBeyondTheDictionariesIsRefused)
{
    process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    SheetDocument& sheet = dynamic_cast<SheetDocument&>(*source);
    // The drawing is found in the stream by searching for this column, so the number must not
    // occur among the integers written before it.
    constexpr int32_t kMarkColumn = 4321;
    const core::ComPtr<DrawingItem> picture = DrawingItem::create();
    picture->initialize(nullptr, kPictureDrawing);
    CellFormat look;
    look.setProperty(kPropHorizontalAlignment, 2u);
    picture->getContent().setFormatIndex(static_cast<uint64_t>(sheet.addFormat(look)));
    picture->setPictureId(sheet.addPictureFromStream(core::Y4Picture::fromBytes({1, 2, 3})));
    picture->setAnchor(CellArea{{kMarkColumn, 5, 0, 0}, {kMarkColumn + 1, 6, 0, 0}});
    source->attachDrawing(picture.get());
    const std::vector<uint8_t> bytes = listStreamOf(*source);
    // The unchanged stream has to read; the refusals below then come from the replaced index
    // alone.
    load(*test::newDocument(), bytes);

    // The drawing's items: its content's property bits and format id, its type, its anchor from
    // the first corner's column, its id and its picture id.
    const std::vector<int64_t> integers = integersOf(bytes);
    const auto mark = std::find(integers.begin(), integers.end(), kMarkColumn);
    ASSERT_NE(mark, integers.end());
    const int anchorAt = static_cast<int>(mark - integers.begin());
    // Counted from the first corner's column, the two corners of four numbers each take positions
    // 0 to 7, the drawing's id 8 and its picture id 9. Backwards, the type is at -1 and the format
    // id at -2. The two assertions check this count before anything is replaced, so a change in
    // the layout stops the test here.
    ASSERT_EQ(integers.at(anchorAt - 1), kPictureDrawing);
    ASSERT_EQ(integers.at(anchorAt + 9), 1);
    const struct {
        int item;
        const char* named;
    } cases[] = {{anchorAt - 2, "format index 1000"}, {anchorAt + 9, "picture index 999"}};
    const core::ComPtr<ITabraDocument> target = test::newRichDocument({});
    for (const auto& c : cases) {
        try {
            // The same 1000 is named differently in the two messages: the format id is itself the
            // index, while picture ids start at 1, so picture 1000 has the index 999.
            load(*target, withInteger(bytes, c.item, 1000));
            ADD_FAILURE() << c.named << " read";
        } catch (const core::ListStreamException& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(test::areEqualPeers(*target, *test::newRichDocument({})));
}

// The stream of a document with text direction 1 without its last item (the text direction),
// of the revision given.
std::vector<uint8_t> withoutTextDirection(uint16_t revision)
{
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    source->setTextDirection(1);
    // Skip 2 is the third integer, the revision, which follows the major and the minor version.
    std::vector<uint8_t> bytes = withInteger(listStreamOf(*source), 2, revision);
    core::ListOutStream last;
    last.putUInt(1);
    last.putBeginOfList();
    // The last byte is the begin of list put after the number; without it only the encoded 1 is
    // left.
    const std::vector<uint8_t> item(last.data().begin(), last.data().end() - 1);
    // The item sits right before the single byte that closes the outer list. In a stream of 100
    // bytes with an item of 2, at is offset 97; the erase takes 97 and 98 and keeps the closing
    // byte at 99.
    const auto at = bytes.end() - 1 - static_cast<std::ptrdiff_t>(item.size());
    // Guards the erase: if another item were written last, the wrong bytes would go. The function
    // returns a value, so the ASSERT macros cannot be used here.
    EXPECT_TRUE(std::equal(item.begin(), item.end(), at));
    bytes.erase(at, bytes.end() - 1);
    return bytes;
}

TEST_F(SheetDocumentListStreamFaultTest, WithoutTheTextDirectionAnEarlierStreamReadsDirectionZero)
{
    const core::ComPtr<ITabraDocument> earlier = test::newDocument();
    earlier->setTextDirection(1);
    // The target held direction 1 before, so the 0 has to be set by the read itself.
    load(*earlier, withoutTextDirection(10));
    EXPECT_EQ(earlier->getTextDirection(), 0u);
    const core::ComPtr<ITabraDocument> current = test::newDocument();
    current->setTextDirection(1);
    // The item is missing here as well, but with revision 11 no 0 is put in its place: the target
    // keeps the 1 it had.
    load(*current, withoutTextDirection(11));
    EXPECT_EQ(current->getTextDirection(), 1u);
}

TEST_F(SheetDocumentListStreamFaultTest, ANewerVersionIsRefusedWithError8)
{
    // Skip 1 is the minor version. The major version stays as written, so a higher minor version
    // alone has to be enough for the refusal.
    const std::vector<uint8_t> bytes = withInteger(listStreamOf(*test::newDocument()), 1, 2);
    const core::ComPtr<ITabraDocument> target = test::newRichDocument({});
    try {
        load(*target, bytes);
        ADD_FAILURE() << "version 8.2 was read";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), 8);
    }
    EXPECT_TRUE(test::areEqualPeers(*target, *test::newRichDocument({})));
}

TEST_F(SheetDocumentListStreamFaultTest, CellsWithControlDataAreRefusedByName)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({});
    ContentRecord content;
    content.setControl(core::create_memory_stream({'c', 't', 'l'}).get());
    source->setCellContent(3, 3, content);
    core::ListOutStream out;
    // Setting the control data on the cell goes through; the refusal comes only when the document
    // is written.
    try {
        source->saveToListStream(out, false, nullptr);
        ADD_FAILURE() << "written";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.code(), TabraException::kFailure);
        EXPECT_NE(std::string(e.what()).find("cells with control data cannot be written to a list stream"), std::string::npos)
            << e.what();
    }
}

TEST_F(SheetDocumentListStreamFaultTest, AnExtraItemOfANewerWriterIsSkipped)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({});
    std::vector<uint8_t> bytes = listStreamOf(*source);
    // The outer list's end moves behind one more item.
    core::ListOutStream extra;
    extra.putBeginOfList();
    extra.putString(u"newer");
    extra.putEndOfList();
    bytes.pop_back();
    // Leaves out the first byte of extra, its begin of list, but takes its end of list, which now
    // closes the outer list in place of the byte popped above. This relies on both marks being one
    // byte long.
    bytes.insert(bytes.end(), extra.data().begin() + 1, extra.data().end());
    const core::ComPtr<ITabraDocument> read = test::newDocument();
    load(*read, bytes);
    EXPECT_TRUE(test::areEqualPeers(*source, *read));
}

}  // namespace
}  // namespace tabra
