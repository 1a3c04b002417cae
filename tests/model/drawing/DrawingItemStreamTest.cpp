/*
 * Writes drawings to the list-stream and the legacy byte form and reads them back, for the current
 * layout and several earlier ones. Most tests build an item, send it through the fixture's round
 * trip and compare the item read with the one written. Records of older layouts are put together
 * by hand, item by item. Further tests cut or change the bytes and require the reader to raise its
 * own kind of exception, in the cut and refused cases with the target item left as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Picture.h"
#include "model/DrawingTestObjects.h"
#include "model/content/LegacyCellFormat.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

using test::FakeDataSource;
using test::FakeStreamDocument;
using test::StreamRoundTrip;

// The eight numbers depend on the base, so drawings with different ids differ in their anchors
// too: base 1 gives {1, 2, 2, 3} and {5, 6, 6, 7}.
CellArea anchorOf(int32_t base) { return CellArea{{base, base + 1, 2, 3}, {base + 4, base + 5, 6, 7}}; }

// A drawing with type, id, anchor and text set, so that a round trip has something to lose in each
// of them. The type's own data, such as a picture id or children, is left to the caller.
core::ComPtr<DrawingItem> drawing(uint32_t type, uint32_t id)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(nullptr, type);
    item->setId(id);
    item->setAnchor(anchorOf(static_cast<int32_t>(id)));
    item->getContent().setText(core::LocalWString(u"#", u"Надпись"));
    return item;
}

// The fields the list-stream form carries, members included.
void expectSameDrawing(const DrawingItem& read, const DrawingItem& written)
{
    EXPECT_EQ(read.getDrawingType(), written.getDrawingType());
    EXPECT_EQ(read.getId(), written.getId());
    EXPECT_EQ(read.getStoredAnchor(), written.getStoredAnchor());
    EXPECT_EQ(read.getContent().getLocalString(), written.getContent().getLocalString());
    EXPECT_EQ(read.getAutoSize(), written.getAutoSize());
    EXPECT_EQ(read.getViewKey(), written.getViewKey());
    // The sizes must agree before the loop indexes both lists. A failed assertion leaves only this
    // call, so in a nested comparison the outer one goes on with its next member.
    ASSERT_EQ(read.getChildren().size(), written.getChildren().size());
    for (size_t i = 0; i < read.getChildren().size(); ++i) expectSameDrawing(*read.getChildren()[i], *written.getChildren()[i]);
}

// The round trip keeps the bytes of the last write and reads from them, so each test writes first
// and may then read as often as it likes. Versions are set on the document the round trip refers
// to, and both writing and reading go by them.
class DrawingItemStreamTest : public ::testing::Test {
protected:
    DrawingItemStreamTest()
    {
        // The counter is static and outlives a test, so it starts again from zero for the test
        // that checks nothing was created.
        FakeDataSource::created = 0;
        process.process().registerClass({.clsid = FakeDataSource::kClassId, .creator = core::creator_plain_only<FakeDataSource>});
    }

    // Reads the last written bytes into a new item, so nothing from an earlier read can hide a
    // missing field. Exceptions of the reader pass through to the caller.
    core::ComPtr<DrawingItem> readBack()
    {
        core::ComPtr<DrawingItem> read = DrawingItem::create();
        trip.read([&](IStreamContext& context) { DrawingItemStream::readListStream(context, *read); });
        return read;
    }
    void writeItem(const DrawingItem& item)
    {
        trip.write([&](IStreamContext& context) { DrawingItemStream::writeListStream(context, item); });
    }
    // A hand-made record of the stream's version: the content record (no properties), the type,
    // the anchor (with the four dropped items of versions before (1,0,24)) and the id, then what
    // rest writes.
    void writeRecord(int32_t type, const std::function<void(core::ListOutStream&)>& rest)
    {
        const FormatVersion version = document.records.version;
        // The anchor items are numbered from 1, eight or twelve of them, so a reader that takes
        // the wrong ones shows it in the anchor's values.
        const int anchorItems = version < FormatVersion{1, 0, 24} ? 12 : 8;
        trip.write([&](IStreamContext& context) {
            core::ListOutStream& out = context.listOut();
            // From (8,0,0) on, the outer list encloses the whole drawing and the inner one only
            // the content record. Earlier records are a flat row of items, so a reader has no list
            // end to skip to.
            const bool framed = version >= FormatVersion{8, 0, 0};
            if (framed) out.putBeginOfList();
            if (framed) out.putBeginOfList();
            out.putUInt(0);
            out.putUInt64(0);
            if (framed) out.putEndOfList();
            out.putInt(type);
            for (int i = 0; i < anchorItems; ++i) out.putLong(i + 1);
            out.putUInt(9);
            rest(out);
            if (framed) out.putEndOfList();
        });
    }

    test::DrawingProcess process;
    FakeStreamDocument document;
    // Refers to document, which therefore has to be declared before it.
    StreamRoundTrip trip{document};
};

TEST_F(DrawingItemStreamTest, EveryTypeRoundTrips)
{
    for (uint32_t type = kLineDrawing; type <= kLastDrawingType; ++type) {
        core::ComPtr<DrawingItem> item = drawing(type, type);
        // Alternates with the type, so both values of the flag are carried across the loop.
        item->setAutoSize(type % 2 == 0);
        if (type == kControlDrawing) item->initControl(nullptr, 17);
        if (type == kGroupDrawing) {
            // The group holds a line and a second group with its own member, so children are
            // followed through two levels.
            core::ComPtr<DrawingItem> inner = drawing(kGroupDrawing, 20);
            inner->addChild(*drawing(kEllipseDrawing, 21));
            item->addChild(*drawing(kLineDrawing, 22));
            item->addChild(*inner);
        }
        writeItem(*item);
        core::ComPtr<DrawingItem> read = readBack();
        expectSameDrawing(*read, *item);
    }
}

TEST_F(DrawingItemStreamTest, PictureIdsTravelAsStreamIds)
{
    core::ComPtr<DrawingItem> item = drawing(kPictureDrawing, 1);
    item->setPictureId(5);
    item->setPictureSizeMode(3);
    writeItem(*item);
    // The writer numbers pictures in the order it meets them: pool id 5 is the first one used and
    // becomes 1. The item read back carries that stream id, not the 5 it was written with.
    EXPECT_EQ(trip.writer().idTable().at(5), 1u);
    core::ComPtr<DrawingItem> read = readBack();
    EXPECT_EQ(read->getPictureId(), 1u);
    EXPECT_EQ(read->getPictureSizeMode(), 3u);
}

TEST_F(DrawingItemStreamTest, PictureFormsOfEarlierVersions)
{
    struct Case {
        FormatVersion version;
        bool inlinePicture;
        bool sizeMode;
        uint64_t stored;
        uint64_t read;
    };
    // The stored number applies only to records that refer to the pool. Id 4 of revision 30
    // becomes 5 because ids there count from 0, while revision 31 already stores the id as it is
    // read.
    const Case cases[] = {
        {{1, 0, 30}, false, true, 4, 5},   // ids counted from 0
        {{1, 0, 31}, false, true, 4, 4},
        {{1, 0, 24}, true, true, 0, 1},    // the picture itself, added to the pool
        {{1, 0, 20}, true, true, 0, 1},
    };
    for (const Case& c : cases) {
        document.records.version = c.version;
        // An emptied pool makes the inline picture the first one added, so it gets id 1 in each
        // such case.
        document.pictures.clear();
        writeRecord(kPictureDrawing, [&](core::ListOutStream& out) {
            if (c.inlinePicture)
                core::to_stream(out, core::Y4Picture::fromUrl(u"http://example.test/p.png"));
            else
                out.putUInt64(c.stored);
            if (c.sizeMode) out.putInt(2);
        });
        core::ComPtr<DrawingItem> read = readBack();
        EXPECT_EQ(read->getPictureId(), c.read) << c.version.revision;
        EXPECT_EQ(read->getPictureSizeMode(), c.sizeMode ? 2u : 1u);
        EXPECT_EQ(document.pictures.size(), c.inlinePicture ? 1u : 0u);
    }
}

TEST_F(DrawingItemStreamTest, EarlierAnchorsCarryFourDroppedItems)
{
    document.records.version = {1, 0, 23};
    writeRecord(kLineDrawing, [](core::ListOutStream&) {});
    core::ComPtr<DrawingItem> read = readBack();
    // Of the twelve items written, the first eight make the anchor and 9 to 12 are dropped.
    EXPECT_EQ(read->getStoredAnchor(), (CellArea{{1, 2, 3, 4}, {5, 6, 7, 8}}));
    EXPECT_EQ(read->getId(), 9u);
}

TEST_F(DrawingItemStreamTest, ItemsOfNewerWritersAreSkipped)
{
    // Gives the control its view key and auto-size flag, then two items the reader does not know.
    // It has to pass over both, the string and the empty list, to reach the end of the record's
    // own list.
    writeRecord(kControlDrawing, [](core::ListOutStream& out) {
        out.putUInt(3);
        out.putBool(true);
        out.putString(u"newer");
        out.putBeginOfList();
        out.putEndOfList();
    });
    core::ComPtr<DrawingItem> read = readBack();
    EXPECT_EQ(read->getViewKey(), 3u);
    EXPECT_TRUE(read->getAutoSize());
}

TEST_F(DrawingItemStreamTest, DataSourcesTravelWithTheirClassAndState)
{
    core::ComPtr<DrawingItem> item = drawing(kObjectDrawing, 1);
    core::ComPtr<FakeDataSource> source = test::makeDataSource(u"embedded");
    item->setDataSource(static_cast<IListStreamPersist*>(source.get()));
    writeItem(*item);
    core::ComPtr<DrawingItem> read = readBack();
    FakeDataSource* readSource = test::dataSourceOf(*read);
    ASSERT_NE(readSource, nullptr);
    EXPECT_EQ(readSource->state, u"embedded");
    // Reading also links the new object to its drawing, and does so exactly once.
    EXPECT_EQ(readSource->advised, 1);
}

TEST_F(DrawingItemStreamTest, AnObjectWithoutDataSourceWritesTheNullClass)
{
    writeItem(*drawing(kObjectDrawing, 1));
    // Walks the raw bytes instead of using the reader, to pin the layout itself. The content is
    // skipped as one item because it is a list; the nine items after the type are the eight anchor
    // numbers and the id.
    core::ListInStream in(trip.bytes().data(), trip.bytes().size());
    in.getBeginOfList();
    in.skipItem();  // content
    in.skipItem();  // type
    for (int i = 0; i < 9; ++i) in.skipItem();
    // With the null class no state list follows, which is why the flag can be read right after it.
    EXPECT_EQ(in.getGUID(), core::kUUIDNull);
    EXPECT_FALSE(in.getBool());  // auto-size follows at once
    EXPECT_FALSE(readBack()->getDataSource());
}

TEST_F(DrawingItemStreamTest, OtherDataSourceClassesAreReadErrorsWithoutCreation)
{
    const GUID foreign = core::guid("{A8B97779-1A4B-4059-B09C-807F86D2A461}");
    // The class is registered and could be made, so the error shows that the reader refuses the
    // class id itself and not that creation failed.
    process.process().registerClass({.clsid = foreign, .creator = core::creator_plain_only<FakeDataSource>});
    writeRecord(kEmbeddedObjectDrawing, [&](core::ListOutStream& out) {
        out.putGUID(foreign);
        out.putBeginOfList();
        out.putString(u"state");
        out.putEndOfList();
        out.putBool(false);
    });
    core::ComPtr<DrawingItem> read = DrawingItem::create();
    EXPECT_THROW(trip.read([&](IStreamContext& context) { DrawingItemStream::readListStream(context, *read); }),
                 core::ListStreamException);
    // The refusal comes before any object is made, so a stream cannot have an arbitrary registered
    // class created.
    EXPECT_EQ(FakeDataSource::created, 0);
    EXPECT_EQ(read->getDrawingType(), kLineDrawing);  // unchanged
}

TEST_F(DrawingItemStreamTest, UnknownTypesAreReadErrors)
{
    // 0 and -1 lie below the first drawing type and 11 above the last; the negative one also
    // checks that the sign is not lost on the way.
    for (const int32_t type : {0, 11, -1}) {
        writeRecord(type, [](core::ListOutStream& out) { out.putBool(false); });
        EXPECT_THROW(readBack(), core::ListStreamException) << type;
    }
}

TEST_F(DrawingItemStreamTest, GroupsNestAtMostToTheLimit)
{
    // The depth counts the top group too, so the inner loop adds depth - 1 groups. Writing accepts
    // both depths; only reading enforces the limit.
    for (const int depth : {DrawingItem::kMaxGroupDepth, DrawingItem::kMaxGroupDepth + 1}) {
        core::ComPtr<DrawingItem> top = drawing(kGroupDrawing, 1);
        DrawingItem* last = top.get();
        for (int i = 1; i < depth; ++i) {
            core::ComPtr<DrawingItem> inner = drawing(kGroupDrawing, 1);
            last->addChild(*inner);
            // The pointer holds no reference. It stays usable after inner goes out of scope
            // because the parent keeps its child.
            last = inner.get();
        }
        writeItem(*top);
        if (depth <= DrawingItem::kMaxGroupDepth)
            EXPECT_NO_THROW(readBack());
        else
            EXPECT_THROW(readBack(), core::ListStreamException);
    }
}

TEST_F(DrawingItemStreamTest, TruncatedStreamsRaiseAndLeaveTheItem)
{
    // A group with a picture and an object with state gives nested lists, so cuts fall inside
    // children and inside the data source as well as between fields.
    core::ComPtr<DrawingItem> group = drawing(kGroupDrawing, 1);
    core::ComPtr<DrawingItem> picture = drawing(kPictureDrawing, 2);
    picture->setPictureId(3);
    core::ComPtr<DrawingItem> object = drawing(kObjectDrawing, 3);
    core::ComPtr<FakeDataSource> source = test::makeDataSource(u"state");
    object->setDataSource(static_cast<IListStreamPersist*>(source.get()));
    group->addChild(*picture);
    group->addChild(*object);
    writeItem(*group);
    core::ComPtr<DrawingItem> read = DrawingItem::create();
    // The id marks the target. One item serves for all the prefixes, so a field or child stored by
    // any failed read would still show at the end.
    read->setId(77);
    trip.expectEveryPrefixRaises([&](IStreamContext& context) { DrawingItemStream::readListStream(context, *read); });
    EXPECT_EQ(read->getId(), 77u);
    EXPECT_TRUE(read->getChildren().empty());
}

// A group of every kind of member, with a content record that uses every property and a note
// object, read with one byte changed and under the gates of earlier versions.
TEST_F(DrawingItemStreamTest, CorruptedStreamsAreListStreamErrors)
{
    // The picture, object, text and control members each have data of their own, so a changed byte
    // can hit many different readers.
    core::ComPtr<DrawingItem> group = drawing(kGroupDrawing, 1);
    core::ComPtr<DrawingItem> picture = drawing(kPictureDrawing, 2);
    picture->setPictureId(3);
    core::ComPtr<DrawingItem> object = drawing(kObjectDrawing, 3);
    core::ComPtr<FakeDataSource> source = test::makeDataSource(u"state");
    object->setDataSource(static_cast<IListStreamPersist*>(source.get()));
    core::ComPtr<DrawingItem> text = drawing(kTextDrawing, 4);
    ContentRecord& content = text->getContent();
    const core::TypedValue typed(core::TypeDomain(), core::Value(true));
    content.setTypedValue(&typed);
    content.setValue(core::Value(u"value"));
    content.setDetailParameter(u"Detail");
    ContentRecord::setPictureParameter(content, u"Picture");
    content.setFormattedText(core::FormattedString(core::LocalWString(u"en", u"<fontsize 12>big</>"), true));
    content.setNote(core::LocalWString(u"ru", u"заметка"));
    // The note object is made with the help of the document, and only after the note's text has
    // been set.
    ContentRecord::ensureObject(document, content);
    core::ComPtr<DrawingItem> control = drawing(kControlDrawing, 5);
    control->initControl(nullptr, 7);
    for (DrawingItem* member : {picture.get(), object.get(), text.get(), control.get()}) group->addChild(*member);
    writeItem(*group);
    // The bytes are written once, in the current layout, and then read as if they were of each
    // version in turn. For the older ones even the unchanged part no longer fits the layout, and
    // still nothing but list-stream errors may come out.
    for (const FormatVersion version : {kCurrentFormatVersion, FormatVersion{8, 0, 5}, FormatVersion{1, 0, 25}, FormatVersion{1, 0, 19}}) {
        SCOPED_TRACE(testing::Message() << version.versionMajor << "." << version.versionMinor << "." << version.revision);
        document.records.version = version;
        trip.expectCorruptionsRaiseOnlyListStreamErrors(
            [](IStreamContext& context) { DrawingItemStream::readListStream(context, *DrawingItem::create()); });
    }
}

TEST_F(DrawingItemStreamTest, PoolReferencesAreCheckedAgainstTheRebuiltPools)
{
    core::ComPtr<DrawingItem> group = drawing(kGroupDrawing, 1);
    core::ComPtr<DrawingItem> picture = drawing(kPictureDrawing, 2);
    picture->setPictureId(3);
    // Both references sit in the child, so the check has to go down into groups. Picture id 3 fits
    // a pool of 3 because ids count from 1, and format index 2 fits a pool of 3 because indexes
    // count from 0; a pool of only 2 is too small for either.
    picture->getContent().setFormatIndex(2);
    group->addChild(*picture);
    EXPECT_NO_THROW(DrawingItemStream::checkStreamIndexes(*group, 3, 3, 0));
    EXPECT_THROW(DrawingItemStream::checkStreamIndexes(*group, 2, 3, 0), core::ListStreamException);
    EXPECT_THROW(DrawingItemStream::checkStreamIndexes(*group, 3, 2, 0), core::ListStreamException);
}

// What the legacy cell form needs of a document: a format pool, fonts and colours, no tables.
class LegacyDocument final : public LegacyFormatDocument {
public:
    // The revision whose layout the legacy writer writes.
    FormatVersion version{1, 0, 6};
    // Colours and formats go to this document's pools, so a format index written can be looked up
    // again when reading.
    test::FakeDocument records;
    std::vector<core::Font> fonts;

    FormatVersion& getFormatVersion() override { return version; }
    // Each font is appended without a search for an equal one, and its index counts from 0: the
    // first font added gives 0.
    int32_t addFont(const core::Font& font) override
    {
        fonts.push_back(font);
        return static_cast<int32_t>(fonts.size() - 1);
    }
    int32_t addColor(const core::Color& color) override { return records.addColor(color); }
    int32_t addLine(const core::Y4Line&) override { return 0; }
    int32_t addFormat(const CellFormat& format) override { return records.addFormat(format); }
    const CellFormat* getFormat(uint64_t index) override { return records.getFormat(index); }
    LegacyFontReference legacyFontReference(int32_t) override { return {}; }
    uint8_t legacyBorderCode(int32_t) override { return 0; }
    size_t legacyFontCount() override { return 0; }
    // The font count above is 0, so no index is valid and a request for a font is an error.
    const LOGFONTA& legacyFont(size_t) override { throw core::Exception(u"no legacy fonts"); }
    uint32_t resolveColorRgb(int32_t) override { return 0; }
    core::Y4Line resolveLine(int32_t) override { return {}; }
    // Both language answers of this document are the same, so text written from a record and text
    // read into one meet under "ru".
    std::u16string legacyTextLanguage() override { return u"ru"; }
    std::u16string plainTextInDocumentLanguage(const core::FormattedString& text) override { return text.getPureString(u"ru"); }
};

std::vector<uint8_t> legacyBytes(const DrawingItem& item, LegacyDocument& document)
{
    core::ComPtr<core::IByteStream> out = core::create_memory_stream();
    DrawingItemStream::writeLegacy(*out, document, item);
    // Writing leaves the position at the end; without going back to the start there would be
    // nothing to read. The limit of 1 << 20 is 1,048,576 bytes, far above what one drawing takes.
    out->seek(0, core::SeekOrigin::Begin);
    return core::read_all(*out, 1 << 20);
}

TEST_F(DrawingItemStreamTest, LegacyFormRoundTripsAndLeavesOutComments)
{
    LegacyDocument legacy;
    core::ComPtr<DrawingItem> item = drawing(kRectangleDrawing, 6);
    // Replaces the text the helper set with one in the legacy document's language, so it can be
    // looked up by that language after reading.
    item->getContent().setText(core::LocalWString(u"ru", u"Рамка"));
    const std::vector<uint8_t> bytes = legacyBytes(*item, legacy);
    core::ComPtr<DrawingItem> read = DrawingItem::create();
    core::ComPtr<core::IByteStream> in = core::create_memory_stream(bytes);
    DrawingItemStream::readLegacy(*in, legacy, *read, core::Font());
    EXPECT_EQ(read->getDrawingType(), kRectangleDrawing);
    EXPECT_EQ(read->getId(), 6u);
    EXPECT_EQ(read->getStoredAnchor(), item->getStoredAnchor());
    EXPECT_EQ(read->getContent().getLocalString().getString(u"ru"), u"Рамка");
    // The reader has to stop exactly at the end of the drawing, since in a legacy file whatever
    // comes next starts there.
    EXPECT_EQ(in->seek(0, core::SeekOrigin::Current), bytes.size());

    // Every shorter length is tried, including the empty stream, each time into a new item. The
    // legacy form reports a cut with a file exception, not a list-stream one.
    for (size_t length = 0; length < bytes.size(); ++length) {
        core::ComPtr<core::IByteStream> cut =
            core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_THROW(DrawingItemStream::readLegacy(*cut, legacy, *DrawingItem::create(), core::Font()),
                     core::FileException)
            << length;
    }
    // A comment drawing writes no bytes at all, not even its type.
    EXPECT_TRUE(legacyBytes(*drawing(kCommentDrawing, 2), legacy).empty());
}

TEST_F(DrawingItemStreamTest, LegacyFormRefusesUnknownTypes)
{
    LegacyDocument legacy;
    std::vector<uint8_t> bytes = legacyBytes(*drawing(kLineDrawing, 1), legacy);
    // The type follows the content; the anchor and the id take the last 36 bytes.
    const size_t typeAt = bytes.size() - 40;
    // Makes sure the offset really hits the type before the byte is changed; otherwise the
    // exception below could have some other cause.
    ASSERT_EQ(bytes[typeAt], kLineDrawing);
    // The type's low byte comes first, so changing this one byte turns the whole number into 11.
    bytes[typeAt] = 11;
    core::ComPtr<core::IByteStream> in = core::create_memory_stream(bytes);
    EXPECT_THROW(DrawingItemStream::readLegacy(*in, legacy, *DrawingItem::create(), core::Font()), core::FileException);
}

TEST_F(DrawingItemStreamTest, TheExtensionHasItsPartOfTheLegacyForm)
{
    // The extension is found through its category in the process, so it has to be registered
    // before the drawing is written.
    process.process().registerClass({.clsid = core::guid("{0F7A4C1E-3B2D-4E5F-8A9B-1C2D3E4F5A6B}"),
                                     .creator = core::creator_plain_or_aggregated<test::FakeExtension>,
                                     .categories = {IDrawingExtension::iid}});
    LegacyDocument legacy;
    const std::vector<uint8_t> bytes = legacyBytes(*drawing(kLineDrawing, 1), legacy);
    // The extension's part comes after the drawing's own fields, so its mark is the last byte.
    ASSERT_EQ(bytes.back(), 'X');
    core::ComPtr<DrawingItem> read = DrawingItem::create();
    core::ComPtr<core::IByteStream> in = core::create_memory_stream(bytes);
    DrawingItemStream::readLegacy(*in, legacy, *read, core::Font());
    // A line drawing was written, yet a picture with id 8 comes back. Neither value was in the
    // item, so they show that the extension also had its turn in reading, after the drawing's own
    // fields were set.
    EXPECT_EQ(read->getDrawingType(), kPictureDrawing);
    EXPECT_EQ(read->getPictureId(), 8u);
}

}  // namespace
}  // namespace tabra
