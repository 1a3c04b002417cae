// The native file's frame: signature, version words and the payload, and what a damaged file or
// a failing write leaves of the document.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Settings.h"
#include "core/Stream.h"
#include "model/DocumentState.h"
#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"

namespace tabra {
namespace {

// A document whose list-stream form is its cells' texts after the version words, read back
// cell by cell as it goes, so that a payload cut short leaves cells read half-way.
class FramedDocument : public SheetDocument {
public:
    // Both versions are noted while the payload is being written or read. Tests need them because
    // the document's version may be different once the call is over: a write puts back the version
    // it found.
    FormatVersion versionSeenBySave;
    FormatVersion versionSeenByLoad;
    // Makes saveToListStream throw after it has noted the version and before it puts anything into
    // the list.
    bool failSave = false;

    void saveToListStream(core::ListOutStream& out, bool, core::ListOutStream*) override
    {
        versionSeenBySave = getFormatVersion();
        if (failSave) throw core::IOException(u"the disk is full");
        out.putBeginOfList();
        out.putUShort(versionSeenBySave.versionMajor);
        out.putUShort(versionSeenBySave.versionMinor);
        out.putUShort(versionSeenBySave.revision);
        // The cells are gathered first because their number is written ahead of them, and the
        // reader relies on that number.
        std::vector<std::tuple<int32_t, int32_t, std::u16string>> cells;
        for (const auto& [row, format] : getRowMap()) {
            CellVector* rowCells = nullptr;
            // A row can be in the row map without having cells; it adds nothing to the payload.
            if (!getRowCells(row, rowCells)) continue;
            for (const CellRecord& cell : rowCells->records()) cells.emplace_back(row, cell.column, cell.properties.getLocalString().getString(core::kNeutralLanguageKey));
        }
        out.putUInt(static_cast<uint32_t>(cells.size()));
        for (const auto& [row, column, text] : cells) {
            out.putInt(row);
            out.putInt(column);
            out.putString(text);
        }
        out.putEndOfList();
    }

    void loadFromListStream(core::ListInStream& in) override
    {
        versionSeenByLoad = getFormatVersion();
        in.getBeginOfList();
        // The three version words are read only to get past them. The version a test looks at is
        // the one the document held when this method was called.
        for (int i = 0; i < 3; ++i) in.getUShort();
        // Each cell is set as soon as it is read. With a count of 1000000 and a single cell, the
        // error comes only after that cell is already in this document, which is the half-read
        // state the tests for damaged files need.
        for (uint32_t count = in.getUInt(); count > 0; --count) {
            const int32_t row = in.getInt();
            const int32_t column = in.getInt();
            ContentRecord content;
            content.setText(core::LocalWString(core::kNeutralLanguageKey, in.getString()));
            setCellContent(row, column, content);
        }
        in.getEndOfList();
    }
};

core::ComPtr<ITabraDocument> newFramedDocument()
{
    core::ComPtr<ITabraDocument> document;
    // A failed creation is recorded as a test failure but does not leave the function, because the
    // ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(core::creator_plain_or_aggregated<FramedDocument>(nullptr, ITabraDocument::iid, document.putVoid()), S_OK);
    return document;
}

// Gives access to the noted versions and the failure switch. The cast throws std::bad_cast for a
// document of another class, so pass only documents from newFramedDocument.
FramedDocument& framed(ITabraDocument& document) { return dynamic_cast<FramedDocument&>(document); }

void putText(ITabraDocument& document, int32_t row, int32_t column, const char16_t* text)
{
    ContentRecord content;
    content.setText(core::LocalWString(core::kNeutralLanguageKey, text));
    document.setCellContent(row, column, content);
}

std::vector<uint8_t> bytesOf(core::IByteStream& stream)
{
    // Writing leaves the position behind the last byte, so the stream is wound back before it is
    // read.
    stream.seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> bytes(static_cast<size_t>(stream.size()));
    if (!bytes.empty()) {
        EXPECT_EQ(stream.read(bytes.data(), bytes.size()), bytes.size());
    }
    return bytes;
}

// Writes into a fresh memory stream and returns everything in it. An exception from the write
// passes through to the test, which AFailingWriteRestoresTheFormatVersion relies on.
std::vector<uint8_t> writtenFile(ITabraDocument& document, bool withSignature = true)
{
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    document.writeTabrixFile(*stream, false, withSignature, true, 0);
    return bytesOf(*stream);
}

// The bytes are taken by value so that they can be moved into the stream while the caller's vector
// stays usable for further reads.
void readFile(ITabraDocument& document, std::vector<uint8_t> bytes, bool withSignature = true)
{
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::move(bytes));
    document.readTabrixFile(*stream, withSignature);
}

// Thirteen bytes: six letters and a zero byte, then major 8, minor 1 and revision 11 as 16-bit
// words with the low byte first. Tests that patch a file count on these places: major at 7, minor
// at 9, revision at 11 and 12.
const std::vector<uint8_t> kHeader = {'T', 'A', 'B', 'R', 'I', 'X', 0, 8, 0, 1, 0, 11, 0};

class SheetDocumentTabrixFileTest : public testing::Test {
protected:
    // Declared before the documents, so it exists when they are created and is destroyed after
    // them.
    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> source = newFramedDocument();
    core::ComPtr<ITabraDocument> target = newFramedDocument();

    void SetUp() override
    {
        putText(*source, 0, 0, u"first");
        putText(*source, 2, 1, u"second");
        // The target's cell lies where the source has none, so a leftover of the old content or a
        // half-read cell cannot be mistaken for the other.
        putText(*target, 5, 5, u"kept");
    }
};

TEST_F(SheetDocumentTabrixFileTest, TheFileIsTheSignatureTheVersionAndThePayload)
{
    const std::vector<uint8_t> file = writtenFile(*source);
    // Has to stop the test on failure, because the iterators below step over the whole header.
    ASSERT_GT(file.size(), kHeader.size());
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(kHeader.size())), kHeader);
    core::ListOutStream payload;
    // The payload is made a second time, directly. It repeats the version words, so the bytes
    // agree only because a new document already carries the version that the file writer sets.
    source->saveToListStream(payload, true, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(kHeader.size()), file.end()), payload.data());
    // Leaving out the signature saves its seven bytes; the version words are still written.
    EXPECT_EQ(writtenFile(*source, false).size(), file.size() - 7);
}

TEST_F(SheetDocumentTabrixFileTest, ReadingGivesTheCellsAndTheCurrentVersion)
{
    // With an older version in the document it can be seen that the payload is written under the
    // current version and that 1.0.20 is put back afterwards.
    source->getFormatVersion() = FormatVersion{1, 0, 20};
    const std::vector<uint8_t> file = writtenFile(*source);
    EXPECT_EQ(framed(*source).versionSeenBySave, kCurrentFormatVersion);
    EXPECT_EQ(source->getFormatVersion(), (FormatVersion{1, 0, 20}));

    readFile(*target, file);
    EXPECT_EQ(framed(*target).versionSeenByLoad, kCurrentFormatVersion);
    EXPECT_EQ(target->getFormatVersion(), kCurrentFormatVersion);
    EXPECT_EQ(test::stateOf(*target), test::stateOf(*source));
}

TEST_F(SheetDocumentTabrixFileTest, TheReaderSeesTheFilesVersionAndTakesVersionsUpToEightOne)
{
    std::vector<uint8_t> file = writtenFile(*source);
    // 7.9.9 is accepted although its minor number is above 1, so the major number decides first.
    // 8.1.65535 is accepted because the revision does not count towards the limit.
    for (FormatVersion version : {FormatVersion{0, 0, 8}, FormatVersion{7, 9, 9}, FormatVersion{8, 1, 65535}}) {
        // Major and minor numbers here are below 256, so their high bytes can stay zero. The
        // revision needs both bytes: 65535 becomes 255 and 255.
        file[7] = static_cast<uint8_t>(version.versionMajor);
        file[9] = static_cast<uint8_t>(version.versionMinor);
        file[11] = static_cast<uint8_t>(version.revision);
        file[12] = static_cast<uint8_t>(version.revision >> 8);
        readFile(*target, file);
        // The payload still holds 8.1.11, so the version seen can only come from the patched
        // frame.
        EXPECT_EQ(framed(*target).versionSeenByLoad, version);
        EXPECT_EQ(target->getFormatVersion(), kCurrentFormatVersion);
    }
}

TEST_F(SheetDocumentTabrixFileTest, AWriteRecordsTheSavedUndoDepth)
{
    const core::ComPtr<IChangeLog> step = source->beginUndoRecord();
    step->begin(1, nullptr);
    putText(*source, 1, 1, u"changed");
    step->endRecording();
    ASSERT_EQ(source->getUndoDepth(), 1);
    // If the saved depth were 1 already, the last check would pass without the write doing
    // anything.
    ASSERT_NE(source->getSavedUndoDepth(), 1);
    writtenFile(*source);
    EXPECT_EQ(source->getSavedUndoDepth(), 1);
}

TEST_F(SheetDocumentTabrixFileTest, AFailingWriteRestoresTheFormatVersion)
{
    source->getFormatVersion() = FormatVersion{1, 0, 20};
    const int32_t savedDepth = source->getSavedUndoDepth();
    // The exception comes from inside the payload, when the current version has already replaced
    // 1.0.20. The version has to be put back on this way out too, and the saved undo depth must
    // not move, as nothing was saved.
    framed(*source).failSave = true;
    EXPECT_THROW(writtenFile(*source), core::IOException);
    EXPECT_EQ(source->getFormatVersion(), (FormatVersion{1, 0, 20}));
    EXPECT_EQ(source->getSavedUndoDepth(), savedDepth);
}

// A damaged file raises the wrong-format file error or the list-stream error, and the document
// stays as it was.
struct DamagedFile {
    // Goes into the failure messages, since all damaged files run through one loop.
    std::string name;
    std::vector<uint8_t> bytes;
};

// Accepts two errors: the file error with the wrong-format code and the list-stream error. Any
// other exception leaves the function and fails the test. ADD_FAILURE does not leave it, so the
// state is compared even after an unexpected success.
void expectRefusedAndUnchanged(ITabraDocument& document, const DamagedFile& damaged)
{
    const test::DocumentState before = test::stateOf(document);
    const FormatVersion version = document.getFormatVersion();
    try {
        readFile(document, damaged.bytes);
        ADD_FAILURE() << damaged.name << ": read without error";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << damaged.name;
    } catch (const core::ListStreamException&) {
    }
    EXPECT_EQ(test::stateOf(document), before) << damaged.name;
    EXPECT_EQ(document.getFormatVersion(), version) << damaged.name;
}

TEST_F(SheetDocumentTabrixFileTest, DamagedFilesAreRefusedAndLeaveTheDocumentAsItWas)
{
    const std::vector<uint8_t> file = writtenFile(*source);
    std::vector<DamagedFile> damaged;
    // Every shorter length is tried. Up to 12 bytes the frame itself is cut; from 13 on the
    // payload is, including places where some cells have already been read.
    for (size_t length = 0; length < file.size(); ++length)
        damaged.push_back({"cut to " + std::to_string(length), std::vector<uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length))});
    std::vector<uint8_t> signature = file;
    signature[0] = 'X';
    damaged.push_back({"wrong signature", signature});
    std::vector<uint8_t> minor = file;
    minor[9] = 2;
    damaged.push_back({"version 8.2", minor});
    std::vector<uint8_t> major = file;
    major[7] = 9;
    // Minor 0 would pass by itself, so this file is refused only if the major number is compared
    // first.
    major[9] = 0;
    damaged.push_back({"version 9.0", major});
    core::ListOutStream tooMany;
    tooMany.putBeginOfList();
    for (uint16_t word : {8, 1, 11}) tooMany.putUShort(word);
    // The list is well formed and has its end, but holds one cell instead of a million. The reader
    // sets that cell and then fails, and the cell must not show up in the target.
    tooMany.putUInt(1000000);
    tooMany.putInt(0);
    tooMany.putInt(0);
    tooMany.putString(u"only cell");
    tooMany.putEndOfList();
    std::vector<uint8_t> count = kHeader;
    count.insert(count.end(), tooMany.data().begin(), tooMany.data().end());
    damaged.push_back({"cell count beyond the file", count});
    for (const DamagedFile& d : damaged) expectRefusedAndUnchanged(*target, d);
}

// What makes a file unreadable is said: a damaged signature or version, a file too short.
TEST_F(SheetDocumentTabrixFileTest, AFrameThatCannotBeReadIsNamedInTheError)
{
    const std::vector<uint8_t> file = writtenFile(*source);
    std::vector<uint8_t> signature = file;
    signature[2] = 'X';
    std::vector<uint8_t> version = file;
    version[7] = 9;
    // The bytes present are compared before the length is judged: four wrong bytes are reported as
    // a wrong signature, while the first four bytes of a real file are reported as too short.
    // Twelve bytes hold the signature but only five of the six version bytes.
    const struct {
        std::vector<uint8_t> bytes;
        std::u16string expected;
    } cases[] = {
        {signature, u"the file does not begin with the signature of a native file (TABRIX)"},
        {{'P', 'K', 3, 4}, u"the file does not begin with the signature of a native file (TABRIX)"},
        {version, u"the native file's version 9.1.11 is newer than 8.1, the newest this reader takes"},
        {std::vector<uint8_t>(file.begin(), file.begin() + 12), u"a native file of 12 bytes ends before its version"},
        {std::vector<uint8_t>(file.begin(), file.begin() + 4), u"a native file of 4 bytes ends before its version"},
        {{}, u"a native file of 0 bytes ends before its version"},
    };
    for (const auto& c : cases) {
        try {
            readFile(*target, c.bytes);
            ADD_FAILURE() << core::utf16_to_utf8(c.expected) << ": read without error";
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
            EXPECT_EQ(e.text(), c.expected);
        }
    }
}

// The writer and the reader share one size limit: what is written can be read, and a larger
// file is refused by both with the sizes.
TEST_F(SheetDocumentTabrixFileTest, TheWriterAndTheReaderShareTheFileSizeLimit)
{
    const std::vector<uint8_t> file = writtenFile(*source);
    const core::ComPtr<ITabraDocument> larger = newFramedDocument();
    putText(*larger, 0, 0, u"first");
    putText(*larger, 2, 1, u"second");
    putText(*larger, 3, 3, u"one more");
    // Written before the limit is lowered, since the writer refuses it afterwards.
    const std::vector<uint8_t> largerFile = writtenFile(*larger);
    const uint64_t saved = core::settings().nativeFileLimit();
    // The limit is set to exactly the size of the smaller file, which must still be written and
    // read: the limit itself is allowed.
    core::settings().setNativeFileLimit(file.size());
    EXPECT_EQ(writtenFile(*source), file);
    readFile(*target, file);
    EXPECT_EQ(test::stateOf(*target), test::stateOf(*source));

    const std::u16string tooLarge = u"a native file of " + core::utf8_to_utf16(std::to_string(largerFile.size())) +
                                    u" bytes exceeds the limit of " + core::utf8_to_utf16(std::to_string(file.size())) +
                                    u" bytes";
    for (bool legacy : {false, true}) {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        try {
            larger->writeTabrixFile(*stream, legacy, true, true, 0);
            ADD_FAILURE() << legacy << ": written beyond the limit";
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
            // The expected text names the size of the file written with legacy off, so it is
            // compared for that form only.
            if (!legacy) {
                EXPECT_EQ(e.text(), tooLarge);
            }
        }
    }
    try {
        readFile(*target, largerFile);
        ADD_FAILURE() << "read beyond the limit";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.text(), tooLarge);
    }
    // The limit belongs to the shared settings, not to the fixture, so the earlier value is put
    // back for the tests that follow.
    core::settings().setNativeFileLimit(saved);
}

}  // namespace
}  // namespace tabra
