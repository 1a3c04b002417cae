/*
 * Tests how a ContentRecord, the content of one cell, is written to a list stream and read back,
 * in the current form and in several older ones. FakeDocument supplies the formats and the stream
 * version, while FakeContext holds the output, the input and the embedded files that travel beside
 * the stream. A test fills a record or writes stream items by hand, calls startReading to turn the
 * output into input, and then reads. Broken, cut off or disallowed data must end in a
 * ListStreamException.
 */
#include "model/content/ContentRecordStreamChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/format/CellFormat.h"
#include "model/services/ServiceAccess.h"
#include "model/stream/RecordStreamFakes.h"

namespace tabra {
namespace {

using R = ContentRecord;
using test::FakeContext;
using test::FakeDocument;
using test::FakeNote;
using test::NoteProcess;
using test::fake;

// These versions select the older layouts. Under this one the formatted text follows the plain
// text directly, with no flag between them.
constexpr FormatVersion kBeforeFormattedFlag{8, 0, 5};
// At this version a control is an embedded list stream that starts with a class id, and the record
// isn't wrapped in a list.
constexpr FormatVersion kOldControlForm{1, 0, 25};
// At this version a record begins with a whole cell format of its own instead of a format index.
constexpr FormatVersion kEarly{1, 0, 19};
// As the version above, but an embedded file with a length-prefixed blob belongs to the record as
// well.
constexpr FormatVersion kEarlyWithBlob{1, 0, 15};
constexpr GUID kForeignClass = core::guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");

core::LocalWString text(std::u16string_view key, std::u16string_view value)
{
    return core::LocalWString(key, value);
}

// Rewinds first, because an earlier read leaves the position at the end. A null file gives no
// bytes, so it compares equal to an empty one; tests that care about the difference check the
// pointer itself.
std::vector<uint8_t> bytesOf(core::IByteStream* file)
{
    if (!file) return {};
    file->seek(0, core::SeekOrigin::Begin);
    return core::read_all(*file, 1 << 20);
}

core::ComPtr<core::IFile> memoryFile(std::string_view bytes)
{
    return core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void expectSameContent(const R& read, const R& written)
{
    EXPECT_EQ(read.getPropertyBits(), written.getPropertyBits());
    EXPECT_EQ(read.getFormatIndex(), written.getFormatIndex());
    EXPECT_EQ(read.getFormattedText(), written.getFormattedText());
    EXPECT_TRUE(read.getValue().equals(written.getValue()));
    EXPECT_TRUE(read.getTypedValue().equals(written.getTypedValue()));
    EXPECT_EQ(read.getDetailParameter(), written.getDetailParameter());
    EXPECT_EQ(read.getPictureParameter(), written.getPictureParameter());
    EXPECT_EQ(read.getNote(), written.getNote());
    // Controls are compared by their bytes, since reading makes a new stream object and the
    // pointers differ.
    EXPECT_EQ(bytesOf(read.getControl().get()), bytesOf(written.getControl().get()));
    // Presence has to agree before the texts are compared, which happens only when the read record
    // has an object.
    EXPECT_EQ(R::getObject(read) != nullptr, R::getObject(written) != nullptr);
    if (R::getObject(read)) {
        EXPECT_EQ(fake(R::getObject(read)).text, fake(R::getObject(written)).text);
    }
}

// Writes and reads through the same context. The check for the end catches a reader that leaves
// items behind, which would shift the records that follow in a real stream.
R readBack(FakeContext& ctx, const R& written)
{
    R::writeListStream(ctx, written);
    ctx.startReading();
    R read;
    R::readListStream(ctx, read);
    EXPECT_TRUE(ctx.in().atEnd());
    return read;
}

// One record per property, and one with everything.
std::vector<std::pair<const char*, std::function<void(R&, FakeDocument&)>>> records()
{
    // Each entry pairs a name for the failure trace with a function that fills an empty record.
    // The document is passed along because a note's object is made through it.
    return {
        {"control", [](R& r, FakeDocument&) { r.setControl(memoryFile("control bytes").get()); }},
        {"typed value",
         [](R& r, FakeDocument&) {
             const core::TypedValue typed(core::TypeDomain(), core::Value(core::Numeric::fromString(u"-12.5")));
             r.setTypedValue(&typed);
         }},
        {"value", [](R& r, FakeDocument&) { r.setValue(core::Value(u"value")); }},
        {"detail parameter", [](R& r, FakeDocument&) { r.setDetailParameter(u"Detail"); }},
        {"plain text", [](R& r, FakeDocument&) { r.setText(text(u"#", u"plain")); }},
        {"parameter text", [](R& r, FakeDocument&) { r.setTextString(u"Parameter"); }},
        {"formatted text",
         [](R& r, FakeDocument&) { r.setFormattedText(core::FormattedString(text(u"ru", u"<font Arial>Ж</>"), true)); }},
        {"note", [](R& r, FakeDocument&) { r.setNote(text(u"en", u"note")); }},
        {"note with object",
         [](R& r, FakeDocument& doc) {
             r.setNote(text(u"en", u"note"));
             R::ensureObject(doc, r);
         }},
        {"picture parameter", [](R& r, FakeDocument&) { R::setPictureParameter(r, u"Picture"); }},
        {"format index", [](R& r, FakeDocument&) { r.setFormatIndex(5); }},
        {"format index past 32 bits", [](R& r, FakeDocument&) { r.setFormatIndex(0x8000'0001'0000'0005u); }},
        {"format index past 32 bits beside a value and a plain text",
         [](R& r, FakeDocument&) {
             r.setValue(core::Value(core::Numeric(9)));
             r.setText(text(u"#", u"nine"));
             // The low half of this index is zero, so keeping 32 bits would silently turn it into
             // format 0.
             r.setFormatIndex(0x1'0000'0000u);
         }},
        {"everything",
         [](R& r, FakeDocument& doc) {
             // Sets the properties together, which checks that they are written and read in the
             // same order.
             r.setFormatIndex(3);
             r.setControl(memoryFile("ctl").get());
             const core::TypedValue typed(core::TypeDomain(), core::Value(true));
             r.setTypedValue(&typed);
             r.setValue(core::Value(core::Numeric(42)));
             r.setDetailParameter(u"Detail");
             R::setPictureParameter(r, u"Picture");
             r.setFormattedText(core::FormattedString(text(u"en", u"<fontsize 12>big</>"), true));
             r.setNote(text(u"ru", u"заметка"));
             R::ensureObject(doc, r);
         }},
    };
}

TEST(ContentRecordStreamTest, EveryPropertyRoundTrips)
{
    // Declared outside the loop so that it lives through all the reads. The other tests that read
    // a note object hold one as well.
    NoteProcess process;
    for (const auto& [name, fill] : records()) {
        SCOPED_TRACE(name);
        // A new document for each entry keeps objects and formats of one record away from the
        // next.
        FakeDocument doc;
        R written;
        fill(written, doc);
        FakeContext ctx(doc);
        expectSameContent(readBack(ctx, written), written);
    }
}

TEST(ContentRecordStreamTest, TheFormatIndexTravelsAsAStreamId)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    // With identity ids off, the context hands out its own numbers: index 7 is the first one asked
    // for and is written as 1. The remaining tests keep the ids equal to the indexes.
    ctx.identityIds = false;
    R r;
    r.setFormatIndex(7);
    R::writeListStream(ctx, r);
    ctx.startReading();
    // The record starts with the list, the presence bits and the 64-bit format id, in this order.
    ctx.in().getBeginOfList();
    ctx.in().getUInt();
    EXPECT_EQ(ctx.in().getUInt64(), 1u);
}

// A format index past 32 bits is written whole, and sets no presence bit of the stream.
TEST(ContentRecordStreamTest, AFormatIndexPast32BitsIsWrittenWholeBesideThePresenceBits)
{
    // The first index has just bit 32 set and the second has all 64 set, so both a cut to 32 bits
    // and a leak into the presence bits would show.
    for (const uint64_t index : {uint64_t{0x1'0000'0000}, UINT64_MAX}) {
        SCOPED_TRACE(index);
        FakeDocument doc;
        FakeContext ctx(doc);
        R r;
        r.setValue(core::Value(u"value"));
        r.setFormatIndex(index);
        R::writeListStream(ctx, r);
        ctx.startReading();
        ctx.in().getBeginOfList();
        // Compared for equality, not just tested for one bit: a bit that came from the index would
        // fail here.
        EXPECT_EQ(ctx.in().getUInt(), R::bit(R::kValue));
        EXPECT_EQ(ctx.in().getUInt64(), index);
    }
}

TEST(ContentRecordStreamTest, AValueCellDoesNotStoreItsTextUnlessItIsAParameter)
{
    struct Case {
        bool fillTypeParameter;
        bool textKept;
    };
    // The format decides what happens to the text of a cell with a value. With kPropContainsValue
    // alone the text is left out; with kPropFillType set to 1 besides, it is kept.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.fillTypeParameter);
        FakeDocument doc;
        CellFormat valueFormat;
        valueFormat.setProperty(kPropContainsValue, 1);
        if (c.fillTypeParameter) valueFormat.setProperty(kPropFillType, 1);
        R r;
        // The writer looks the format up by this index, so the format has to be in the document
        // before the record is written.
        r.setFormatIndex(static_cast<uint64_t>(doc.addFormat(valueFormat)));
        r.setValue(core::Value(core::Numeric(5)));
        r.setText(text(u"#", u"5.00"));
        FakeContext ctx(doc);
        const R read = readBack(ctx, r);
        EXPECT_EQ(read.hasProperty(R::kText), c.textKept);
        // The value itself survives in both cases.
        EXPECT_TRUE(read.getValue().equals(core::Value(core::Numeric(5))));
    }
}

TEST(ContentRecordStreamTest, APlainTextEndsWithAFalseFormattedFlag)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    R r;
    r.setText(text(u"#", u"plain"));
    R::writeListStream(ctx, r);
    ctx.startReading();
    core::ListInStream& in = ctx.in();
    in.getBeginOfList();
    EXPECT_EQ(in.getUInt(), R::bit(R::kText));
    EXPECT_EQ(in.getUInt64(), 0u);
    core::LocalWString stored;
    stored.deserialize(in);
    EXPECT_EQ(stored, text(u"#", u"plain"));
    // The flag tells the reader whether a formatted text follows. It is false here, and the end of
    // the list comes right after it.
    EXPECT_FALSE(in.getBool());
    in.getEndOfList();
    // Starts again from the first item, since the checks above have consumed the input by hand.
    ctx.startReading();
    R read;
    R::readListStream(ctx, read);
    EXPECT_TRUE(read.isInlineForm());
}

TEST(ContentRecordStreamTest, StreamsBeforeTheFlagCarryTheFormattedTextDirectly)
{
    FakeDocument doc;
    doc.version = kBeforeFormattedFlag;
    FakeContext ctx(doc);
    const core::FormattedString formatted(text(u"#", u"<font Arial>f</>"), true);
    // Written by hand to get the older layout: bits, format id, plain text, then the formatted
    // string with no flag in front of it. A reader that expected the flag would find a text in its
    // place.
    ctx.out.putBeginOfList();
    ctx.out.putUInt(R::bit(R::kText));
    ctx.out.putUInt64(0);
    text(u"#", u"f").serialize(ctx.out);
    formatted.serialize(ctx.out);
    ctx.out.putEndOfList();
    ctx.startReading();
    R read;
    R::readListStream(ctx, read);
    EXPECT_EQ(read.getFormattedText(), formatted);
    EXPECT_TRUE(ctx.in().atEnd());
}

TEST(ContentRecordStreamTest, TextsAndNotesAreReKeyedButParametersAreNot)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    ctx.rekeyFrom = u"en";
    ctx.rekeyTo = u"ru";
    R r;
    // The texts carry the key that is to be replaced, while the detail parameter is a plain string
    // that merely has the same letters. It must come back as en.
    r.setText(text(u"en", u"text"));
    r.setNote(text(u"en", u"note"));
    r.setDetailParameter(u"en");
    const R read = readBack(ctx, r);
    EXPECT_EQ(read.getLocalString(), text(u"ru", u"text"));
    EXPECT_EQ(read.getNote(), text(u"ru", u"note"));
    EXPECT_EQ(read.getDetailParameter(), u"en");

    // A second context, because the first already holds the stream of the other record.
    FakeContext formatted(doc);
    formatted.rekeyFrom = u"en";
    formatted.rekeyTo = u"ru";
    R f;
    f.setFormattedText(core::FormattedString(text(u"en", u"<font A>x</>"), true));
    // The plain form of the formatted text is checked, so the new key has to reach it and the
    // markup has to be gone.
    EXPECT_EQ(readBack(formatted, f).getLocalString(), text(u"ru", u"x"));
}

TEST(ContentRecordStreamTest, AControlBitWithoutDataStaysAndIsWrittenAgain)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    ctx.out.putBeginOfList();
    ctx.out.putUInt(R::bit(R::kControl));
    ctx.out.putUInt64(0);
    // False means that no embedded file follows although the presence bit is set. The reader keeps
    // the bit and leaves the control null, which is what lets the writer produce the same bytes
    // again.
    ctx.out.putBool(false);
    ctx.out.putEndOfList();
    // Copied before reading starts, so that the comparison at the end has the bytes as first
    // written.
    const std::vector<uint8_t> original = ctx.out.data();
    ctx.startReading();
    R read;
    R::readListStream(ctx, read);
    EXPECT_TRUE(read.hasProperty(R::kControl));
    EXPECT_EQ(read.getControl(), nullptr);
    FakeContext again(doc);
    R::writeListStream(again, read);
    EXPECT_EQ(again.out.data(), original);
}

// An embedded file that never ends.
class EndlessFile : public core::ObjectRoot, public core::IByteStream {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    // Fills the whole buffer on each call and never reports a short read, so a reader without a
    // limit of its own would not come to an end.
    size_t read(void* buffer, size_t size) override
    {
        std::fill_n(static_cast<uint8_t*>(buffer), size, uint8_t{0});
        return size;
    }
    size_t write(const void*, size_t) override { return 0; }
    uint64_t seek(int64_t, core::SeekOrigin) override { return 0; }
    uint64_t size() override { return UINT64_MAX; }
    void flush() override {}
    void close() override {}
};

TEST(ContentRecordStreamTest, ControlDataBeyondTheLimitIsRefused)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    ctx.out.putBeginOfList();
    ctx.out.putUInt(R::bit(R::kControl));
    ctx.out.putUInt64(0);
    // True announces an embedded file. Its data doesn't stand in the list stream; the context
    // supplies it from files.
    ctx.out.putBool(true);
    ctx.out.putEndOfList();
    core::ComPtr<core::IByteStream> endless;
    ASSERT_EQ(core::create_plain<EndlessFile>(core::IByteStream::iid, endless.putVoid()), S_OK);
    ctx.files.push_back(endless);
    ctx.startReading();
    R read;
    EXPECT_THROW(R::readListStream(ctx, read), core::ListStreamException);
}

// An id decides whether the old control form may have an object created for it. The document's
// class passes; the foreign class, the drawing item's class and the null id don't.
TEST(ContentRecordStreamTest, OnlyTheComponentsOwnClassesMayBeControlStates)
{
    EXPECT_TRUE(isAllowedControlStateClass(kTabraDocumentClassId));
    EXPECT_FALSE(isAllowedControlStateClass(kForeignClass));
    EXPECT_FALSE(isAllowedControlStateClass(kDrawingItemClassId));
    EXPECT_FALSE(isAllowedControlStateClass(core::kUUIDNull));
}

// The old control form: an embedded list stream with the class of the control's state.
void writeOldControl(FakeContext& ctx, const GUID& classId)
{
    // No list is opened here, because the record of this version stands in the stream without one.
    ctx.out.putUInt(R::bit(R::kControl));
    ctx.out.putUInt64(0);
    ctx.out.putBool(true);
    core::ListOutStream state;
    // The class id is the first item of the embedded stream, so the reader can judge it before it
    // touches the object's data.
    state.putGUID(classId);
    state.putString(u"the object's own form");
    const std::vector<uint8_t>& bytes = state.data();
    ctx.files.push_back(core::create_memory_stream(bytes));
}

// Counts constructor calls. It is global because the objects are made through a class
// registration, which has no access to a test's local variables.
int gForeignCreated = 0;

class ForeignObject : public core::ObjectRoot, public IUnknown {
public:
    ForeignObject() { ++gForeignCreated; }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IUnknown>(this, iid); }
};

TEST(ContentRecordStreamTest, AForeignClassInTheOldControlFormIsRefusedBeforeAnythingIsCreated)
{
    NoteProcess process;
    // Reset because another test creates objects of this class too, and the order of the tests
    // isn't fixed.
    gForeignCreated = 0;
    // The class is registered so that creating it would succeed. Without this a count of zero
    // would prove nothing about the check.
    process.process().registerClass({.clsid = kForeignClass, .creator = core::creator_plain_only<ForeignObject>});
    FakeDocument doc;
    doc.version = kOldControlForm;
    FakeContext ctx(doc);
    writeOldControl(ctx, kForeignClass);
    ctx.startReading();
    R read;
    EXPECT_THROW(R::readListStream(ctx, read), core::ListStreamException);
    // The refusal comes before the context is even asked for an object, so neither a creation nor
    // a save by the view may have taken place.
    EXPECT_TRUE(ctx.streamObjectRequests.empty());
    EXPECT_EQ(gForeignCreated, 0);
    EXPECT_EQ(doc.viewSaves, 0);
}

TEST(ContentRecordStreamTest, AnAllowedOldControlStateIsWrittenByTheView)
{
    FakeDocument doc;
    doc.version = kOldControlForm;
    // The second round leaves streamObject null, as if no object could be made. The control's
    // presence bit then stays set, its data is empty and the view isn't asked to save.
    for (bool created : {true, false}) {
        SCOPED_TRACE(created);
        FakeContext ctx(doc);
        if (created) {
            ASSERT_EQ(core::create_plain<ForeignObject>(IUnknown::iid, ctx.streamObject.putVoid()), S_OK);
        }
        writeOldControl(ctx, kTabraDocumentClassId);
        ctx.startReading();
        // The document is shared by both rounds, so the saves are counted as a difference.
        const int savesBefore = doc.viewSaves;
        R read;
        R::readListStream(ctx, read);
        // Has to hold before the first request is read by index on the next line.
        ASSERT_EQ(ctx.streamObjectRequests.size(), 1u);
        EXPECT_EQ(ctx.streamObjectRequests[0], kTabraDocumentClassId);
        EXPECT_TRUE(read.hasProperty(R::kControl));
        const std::vector<uint8_t> expected = created ? std::vector<uint8_t>{'v', 'i', 'e', 'w'} : std::vector<uint8_t>();
        EXPECT_EQ(bytesOf(read.getControl().get()), expected);
        EXPECT_EQ(doc.viewSaves - savesBefore, created ? 1 : 0);
    }
}

TEST(ContentRecordStreamTest, TheEarlyFormBeginsWithAFormatAndNamesItsContentInTheStoredMask)
{
    NoteProcess process;
    FakeDocument doc;
    doc.version = kEarly;
    FakeContext ctx(doc);
    ctx.out.putBeginOfList();
    ctx.out.putBeginOfList();  // the early cell format
    // One mask serves two purposes: bit 0 and bit 29 announce properties of the cell format, and
    // the high bits set with them concern the content that follows it.
    const uint64_t stored = propertyBit(0) | (uint64_t{1} << 63) | (uint64_t{1} << 62) | (uint64_t{1} << 61) |
                            (uint64_t{1} << 31) | (uint64_t{1} << 30) | (uint64_t{1} << 29);
    ctx.out.putUInt64(stored);
    ctx.out.putInt(2);  // font
    // The four colours are written although the mask has no bit for them; the blob record further
    // down writes them in the same way.
    for (int colour = 0; colour < 4; ++colour) {
        ctx.out.putInt(0);
        ctx.out.putInt(4);  // the automatic colour
    }
    ctx.out.putInt(1);  // bit 29 of the format: containsValue
    ctx.out.putEndOfList();
    text(u"#", u"text").serialize(ctx.out);
    // Stands between the text and the note and has to be read to reach the note, but its value
    // doesn't appear in the record.
    text(u"#", u"dropped").serialize(ctx.out);
    text(u"#", u"note").serialize(ctx.out);
    core::GenericValue(core::Value(u"value")).serialize(ctx.out);
    core::GenericValue(core::Value(core::Numeric(1))).serialize(ctx.out);
    ctx.out.putBool(true);
    ctx.files.push_back(memoryFile("ctl"));
    ctx.out.putEndOfList();
    // The object's data comes after the record's own list has ended, so the reader must go on past
    // that end when there is a note object.
    ctx.out.putBeginOfList();  // the note object's own form
    text(u"#", u"object text").serialize(ctx.out);
    ctx.out.putEndOfList();
    ctx.startReading();
    R read;
    R::readListStream(ctx, read);
    EXPECT_TRUE(ctx.in().atEnd());
    // The format that was read joins the document's formats: the second entry is the new one, and
    // the record refers to it by index 1.
    ASSERT_EQ(doc.formats.size(), 2u);
    EXPECT_EQ(read.getFormatIndex(), 1u);
    EXPECT_EQ(doc.formats[1].storedValue(kPropFont), 2u);
    EXPECT_TRUE(doc.formats[1].hasProperty(kPropContainsValue));
    EXPECT_EQ(read.getLocalString(), text(u"#", u"text"));
    EXPECT_EQ(read.getNote(), text(u"#", u"note"));
    EXPECT_TRUE(read.getValue().equals(core::Value(u"value")));
    EXPECT_TRUE(read.getTypedValue().equals(core::Value(core::Numeric(1))));
    EXPECT_EQ(bytesOf(read.getControl().get()), (std::vector<uint8_t>{'c', 't', 'l'}));
    ASSERT_NE(R::getObject(read), nullptr);
    EXPECT_EQ(fake(R::getObject(read)).text, text(u"#", u"object text"));
}

void writeEarlyBlobRecord(FakeContext& ctx, std::vector<uint8_t> blob)
{
    ctx.out.putBeginOfList();
    ctx.out.putBeginOfList();
    // Bit 32 is the only one set, so the format holds nothing but the colours and no content
    // follows it. The blob goes into the embedded files and not into the list.
    ctx.out.putUInt64(uint64_t{1} << 32);
    for (int colour = 0; colour < 4; ++colour) {
        ctx.out.putInt(0);
        ctx.out.putInt(4);
    }
    ctx.out.putEndOfList();
    ctx.out.putEndOfList();
    ctx.files.push_back(core::create_memory_stream(std::move(blob)));
}

TEST(ContentRecordStreamTest, TheEarliestStreamsBlobIsReadAndDropped)
{
    // The first four bytes are the length, lowest byte first: 3, followed by exactly three bytes
    // of data.
    const std::vector<uint8_t> blob = {3, 0, 0, 0, 'a', 'b', 'c'};
    FakeDocument doc;
    doc.version = kEarlyWithBlob;
    {
        FakeContext ctx(doc);
        writeEarlyBlobRecord(ctx, blob);
        ctx.startReading();
        R read;
        EXPECT_NO_THROW(R::readListStream(ctx, read));
    }
    // Three ways to break the blob: a length of 5 with one byte behind it, the largest 32-bit
    // length with no data at all, and two bytes where four are needed for the length itself.
    for (const std::vector<uint8_t>& broken : {std::vector<uint8_t>{5, 0, 0, 0, 'a'}, std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF},
                                               std::vector<uint8_t>{1, 0}}) {
        FakeContext ctx(doc);
        writeEarlyBlobRecord(ctx, broken);
        ctx.startReading();
        R read;
        EXPECT_THROW(R::readListStream(ctx, read), core::ListStreamException);
    }
}

TEST(ContentRecordStreamTest, LaterWritersItemsAreSkipped)
{
    FakeDocument doc;
    FakeContext ctx(doc);
    ctx.out.putBeginOfList();
    ctx.out.putUInt(R::bit(R::kValue));
    ctx.out.putUInt64(2);
    core::GenericValue(core::Value(u"v")).serialize(ctx.out);
    // An item after the last one the presence bits call for. The reader passes over it up to the
    // end of the list, so the value and format index are unaffected.
    ctx.out.putString(u"appended");
    ctx.out.putEndOfList();
    ctx.startReading();
    R read;
    R::readListStream(ctx, read);
    EXPECT_TRUE(read.getValue().equals(core::Value(u"v")));
    EXPECT_EQ(read.getFormatIndex(), 2u);
    EXPECT_TRUE(ctx.in().atEnd());
}

TEST(ContentRecordStreamTest, EveryPrefixOfARecordIsAListStreamError)
{
    NoteProcess process;
    for (const auto& [name, fill] : records()) {
        SCOPED_TRACE(name);
        FakeDocument doc;
        R written;
        fill(written, doc);
        FakeContext ctx(doc);
        R::writeListStream(ctx, written);
        const std::vector<uint8_t> bytes = ctx.out.data();
        // Runs the reader on the shortened copies of the bytes. The lambda makes a new record for
        // each run, so nothing is left over from a failed one.
        test::expectEveryPrefixRaises(ctx, bytes, [&] {
            R read;
            R::readListStream(ctx, read);
        });
    }
}

TEST(ContentRecordStreamTest, CorruptedRecordsAreListStreamErrors)
{
    std::vector<std::vector<uint8_t>> streams;
    // Puts a proper list around the items, so that the contents are wrong and not the frame.
    auto add = [&](auto build) {
        core::ListOutStream out;
        out.putBeginOfList();
        build(out);
        out.putEndOfList();
        streams.push_back(out.take());
    };
    add([](core::ListOutStream& out) { out.putInt(-1); });  // negative presence bits
    add([](core::ListOutStream& out) {                        // a number where the text belongs
        out.putUInt(R::bit(R::kText));
        out.putUInt64(0);
        out.putInt(5);
    });
    add([](core::ListOutStream& out) {  // a control flag that is no bool
        out.putUInt(R::bit(R::kControl));
        out.putUInt64(0);
        out.putString(u"yes");
    });
    add([](core::ListOutStream& out) {  // control data without its embedded file
        out.putUInt(R::bit(R::kControl));
        out.putUInt64(0);
        out.putBool(true);
    });
    for (size_t i = 0; i < streams.size(); ++i) {
        SCOPED_TRACE(i);
        FakeDocument doc;
        FakeContext ctx(doc);
        // Reads the prepared bytes instead of the context's own output. The context gets no
        // embedded files, which is the error in the last stream.
        ctx.startReading(streams[i].data(), streams[i].size());
        R read;
        EXPECT_THROW(R::readListStream(ctx, read), core::ListStreamException);
    }
}

TEST(ContentRecordStreamTest, FormatIndexesAreCheckedAgainstThePool)
{
    R r;
    r.setFormatIndex(3);
    // The second argument is the number of formats in the pool, so index 3 is the last valid one
    // of 4 and is refused when there are 3.
    EXPECT_NO_THROW(checkFormatIndex(r, 4, 0));
    try {
        checkFormatIndex(r, 3, 77);
        ADD_FAILURE() << "no error";
    } catch (const core::ListStreamException& e) {
        // The third argument is the place in the stream that the error reports, so the caller's
        // offset must come through unchanged.
        EXPECT_EQ(e.offset(), 77u);
    }
    // Index 0 needs at least one format in the pool.
    r.setFormatIndex(0);
    EXPECT_NO_THROW(checkFormatIndex(r, 1, 0));
}

}  // namespace
}  // namespace tabra
