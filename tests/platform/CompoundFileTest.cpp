// Compound files: the structured-storage results, and what python3-olefile reads of our files and
// we of the XLS files in the corpus.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "core/CompoundFile.h"
#include "core/Exception.h"
#include "core/TempFiles.h"
#include "core/Utf.h"
#include "support/Corpus.h"
#include "support/Oracle.h"

namespace {

namespace fs = std::filesystem;

// The same class appears as literal text in the listings that the olefile tests expect, so a
// change here has to be made there too.
constexpr GUID kExcelClass = core::guid("{00020820-0000-0000-C000-000000000046}");
// STGM_TRANSACTED is left out, so a storage made with this mode is direct and its content reaches
// the file on release even without a Commit. Tests that need a transaction add the flag
// themselves.
constexpr uint32_t kCreateMode = core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE;
constexpr uint32_t kStreamCreateMode = core::STGM_CREATE | core::STGM_WRITE | core::STGM_SHARE_EXCLUSIVE;  // 0x1011
// The sharing flag is required even for reading: ElementRefusals expects plain STGM_READ to be
// refused with STG_E_INVALIDFLAG.
constexpr uint32_t kStreamReadMode = core::STGM_READ | core::STGM_SHARE_EXCLUSIVE;                        // 0x10
constexpr uint32_t kImportOpenMode = core::STGM_READ | core::STGM_TRANSACTED | core::STGM_SHARE_EXCLUSIVE;  // 0x10010

// Each byte depends on its position, so bytes that come from the wrong sector show up in a
// comparison. The product alone would repeat every 256 bytes and make all 512-byte sectors equal;
// the slow i / 251 term shifts each block. Byte 0 is 0, byte 1 is 131, byte 2 is 262 cut to 6, and
// byte 256 is 1 rather than 0 again.
std::vector<uint8_t> pattern(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 131 + i / 251);
    return bytes;
}

// Lower-case digits, high half first, to match what Python's bytes.hex() prints; the listings are
// compared as text. The byte 0xAB gives "ab".
std::string hex(const std::vector<uint8_t>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

class CompoundFileTest : public ::testing::Test {
protected:
    fs::path file(const std::string& name) const { return filetest::path_of(folder_) / name; }
    // Returns a temporary string. Calls such as wide(path).c_str() are valid because the temporary
    // lives until the end of the full expression; the pointer must not be kept longer.
    static std::u16string wide(const fs::path& path) { return core::utf8_to_utf16(path.string()); }

    // Uses EXPECT_EQ because gtest's ASSERT macros return without a value and so do not compile in
    // a function that returns one. The caller owns the root storage, and letting go of the
    // returned pointer releases it, which in direct mode writes the file.
    core::ComPtr<core::IStorage> create(const fs::path& path, uint32_t mode = kCreateMode)
    {
        core::ComPtr<core::IStorage> storage;
        EXPECT_EQ(core::StgCreateDocfile(wide(path).c_str(), mode, 0, storage.put()), S_OK);
        return storage;
    }

    // Creates or replaces the element, writes all the bytes in one call and returns the stream
    // with its position after the last byte. Tests that go on to seek or write rely on that
    // position; the others drop the pointer.
    static core::ComPtr<core::IStream> createStream(core::IStorage& storage, const char16_t* name,
                                                    const std::vector<uint8_t>& bytes)
    {
        core::ComPtr<core::IStream> stream;
        EXPECT_EQ(storage.CreateStream(name, kStreamCreateMode, 0, 0, stream.put()), S_OK);
        // Starting at 0 makes the count check below fail as well when no stream was created and
        // there were bytes to write.
        uint32_t written = 0;
        if (stream) {
            EXPECT_EQ(stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written), S_OK);
        }
        EXPECT_EQ(written, bytes.size());
        return stream;
    }

    // Hands back the result code unchecked, so that tests can expect a refusal. The default is the
    // read-only transacted mode, and the interface asked for is fixed to IStorage.
    static HRESULT open(const fs::path& path, core::ComPtr<core::IStorage>& out, uint32_t mode = kImportOpenMode)
    {
        return core::StgOpenStorageEx(wide(path).c_str(), mode, core::STGFMT_ANY, 0, nullptr, nullptr,
                                      core::IStorage::iid, out.putVoid());
    }

    // Reads through the byte-stream interface, where failures arrive as exceptions and not as
    // result codes. A test that does not catch them fails.
    static std::vector<uint8_t> readStream(core::IStorage& storage, std::u16string_view name)
    {
        core::ComPtr<core::IByteStream> stream = core::open_compound_stream(storage, name);
        return core::read_all(*stream, core::kMaxCompoundStreamSize);
    }

    // olefile's view of a file: "clsid <root class>" and one "<path> <type> <size> <hex bytes>" line
    // per element, in olefile's order.
    std::string olefileListing(const fs::path& path)
    {
        // A missing class and an empty stream are both printed as "-", so that every line keeps
        // its number of fields. An empty Workbook gives "Workbook stream 0 -".
        static const char* script = R"(import sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
print("clsid", ole.root.clsid or "-")
for entry in ole.listdir(streams=True, storages=True):
    name = "/".join(entry)
    if ole.get_type(name) == olefile.STGTY_STREAM:
        print(name, "stream", ole.get_size(name), ole.openstream(name).read().hex() or "-")
    else:
        print(name, "storage", ole.getclsid(name) or "-")
)";
        int status = 0;
        std::string output = filetest::run_python(filetest::path_of(folder_), script, {path.string()}, status);
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    // gtest builds a new fixture object for each test, so each test has its own folder and can use
    // fixed names like "book.xls" without meeting another test's files.
    core::TempFolder folder_;
};

// ---- Interoperability: olefile reads what we write ------------------------------------------

struct WrittenStream {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters and digits.
    const char* label;
    size_t size;
};

class CompoundFileWriteInteropTest : public CompoundFileTest, public ::testing::WithParamInterface<WrittenStream> {
protected:
    // The requirement is stated here and not in CompoundFileTest, so that the tests which never
    // run Python do not depend on olefile.
    void SetUp() override { TABRA_REQUIRE_PYTHON_MODULES("olefile"); }
};
class CompoundFileInteropTest : public CompoundFileTest {
protected:
    void SetUp() override { TABRA_REQUIRE_PYTHON_MODULES("olefile"); }
};

TEST_P(CompoundFileWriteInteropTest, OlefileReadsTheWorkbookStreamAndClass)
{
    const std::vector<uint8_t> bytes = pattern(GetParam().size);
    fs::path path = file("book.xls");
    {
        // The inner block ends the storage's life before olefile opens the file, so the listing is
        // taken from the finished file and not from one still held for writing.
        core::ComPtr<core::IStorage> storage = create(path);
        ASSERT_TRUE(storage);
        ASSERT_EQ(core::WriteClassStg(storage.get(), kExcelClass), S_OK);
        createStream(*storage, u"Workbook", bytes);
        ASSERT_EQ(storage->Commit(core::STGC_DEFAULT), S_OK);
    }
    // The whole listing is compared, not just the stream's line, so an extra element or a wrong
    // root class fails too. For the 100-byte case the second line is "Workbook stream 100 " and
    // 200 hex digits.
    std::string expected = "clsid 00020820-0000-0000-C000-000000000046\nWorkbook stream " +
                           std::to_string(bytes.size()) + " " + (bytes.empty() ? "-" : hex(bytes)) + "\n";
    EXPECT_EQ(olefileListing(path), expected);
}

// Around the 4096-byte cut between the mini stream and ordinary sectors, and over many sectors.
INSTANTIATE_TEST_SUITE_P(Sizes, CompoundFileWriteInteropTest,
                         ::testing::Values(WrittenStream{"Empty", 0}, WrittenStream{"Small", 100},
                                           WrittenStream{"BelowCut", 4095}, WrittenStream{"AtCut", 4096},
                                           WrittenStream{"ManySectors", 300000}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(CompoundFileInteropTest, OlefileSeesStoragesAndPatchedBytes)
{
    fs::path path = file("tree.ole");
    std::vector<uint8_t> workbook = pattern(10000);
    {
        core::ComPtr<core::IStorage> storage = create(path);
        // The stream is kept here, because the patch below goes through the same object, which
        // stands at position 10000 after the write.
        core::ComPtr<core::IStream> stream = createStream(*storage, u"Workbook", workbook);
        // A length fixed after the fact, as record writers do: seek back, write, seek to the end.
        uint64_t position = 0;
        ASSERT_EQ(stream->Seek(2, core::STREAM_SEEK_SET, &position), S_OK);
        EXPECT_EQ(position, 2u);
        const uint8_t patch[2] = {0xAB, 0xCD};
        ASSERT_EQ(stream->Write(patch, 2, nullptr), S_OK);
        // The expected copy gets the same patch: the pattern's bytes at offsets 2 and 3 give way
        // to AB CD, and everything else must be as first written.
        workbook[2] = 0xAB;
        workbook[3] = 0xCD;
        // The end is still at 10000, which shows that writing in the middle overwrites bytes and
        // does not cut the stream off after them.
        ASSERT_EQ(stream->Seek(0, core::STREAM_SEEK_END, &position), S_OK);
        EXPECT_EQ(position, workbook.size());

        core::ComPtr<core::IStorage> sub;
        ASSERT_EQ(storage->CreateStorage(u"Folder", kStreamCreateMode, 0, 0, sub.put()), S_OK);
        // Only the inner storage gets a class. The root's stays unset, so the listing must begin
        // with "clsid -" while Folder shows the Excel class; this catches a class stored on the
        // wrong element.
        ASSERT_EQ(sub->SetClass(kExcelClass), S_OK);
        createStream(*sub, u"Inner", {1, 2, 3});
        ASSERT_EQ(storage->Commit(core::STGC_DEFAULT), S_OK);
    }
    EXPECT_EQ(olefileListing(path), "clsid -\nFolder storage 00020820-0000-0000-C000-000000000046\n"
                                    "Folder/Inner stream 3 010203\nWorkbook stream 10000 " + hex(workbook) + "\n");
}

// ---- Interoperability: we read what olefile reads of the corpus -----------------------------

// Files of the corpus that are not readable compound files for libgsf: not one at all, and one
// whose allocation table contradicts itself (olefile reads past it).
const char* const kUnreadableCorpusFiles[] = {"too_small.xls", "OOM_alloc3.xls"};

TEST_F(CompoundFileInteropTest, CorpusWorkbookStreamsMatchOlefile)
{
    // Files that olefile cannot open are passed over without failing the script. Each line begins
    // with the path, so that one run over the whole corpus can be matched file by file.
    static const char* script = R"(import sys, olefile
for path in sys.argv[1:]:
    try:
        ole = olefile.OleFileIO(path)
    except Exception:
        continue
    for entry in ole.listdir():
        if len(entry) == 1 and entry[0].lower() in ("workbook", "book"):
            print(path, entry[0], ole.openstream(entry).read().hex())
)";
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(tabra::test::corpusPath("calamine")))
        if (entry.path().extension() == ".xls") files.push_back(entry.path().string());
    // directory_iterator gives entries in no fixed order; sorting keeps the script's arguments and
    // the order of failures the same from run to run.
    std::sort(files.begin(), files.end());
    // A floor on the number of files, so that an empty or badly found corpus folder cannot let the
    // test pass without comparing anything.
    ASSERT_GE(files.size(), 30u);
    int status = 0;
    std::string output = filetest::run_python(filetest::path_of(folder_), script, files, status);
    ASSERT_EQ(status, 0) << output;

    size_t compared = 0;
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        bool unreadable = std::find_if(std::begin(kUnreadableCorpusFiles), std::end(kUnreadableCorpusFiles),
                                       [&](const char* name) { return fs::path(path).filename() == name; }) !=
                          std::end(kUnreadableCorpusFiles);
        // These files must be refused on opening, whatever olefile makes of them, and they are
        // left out of the comparison and of the final count.
        if (unreadable) {
            EXPECT_THROW(core::open_compound_file(wide(path)), core::FileException);
            continue;
        }
        core::ComPtr<core::IStorage> storage = core::open_compound_file(wide(path));
        for (const char16_t* name : {u"Workbook", u"Book"}) {
            core::ComPtr<core::IStream> stream;
            // A workbook normally has one of the two names, so a missing one is no failure here. A
            // file in which neither opens is caught by the count at the end.
            if (failed(storage->OpenStream(name, nullptr, kStreamReadMode, 0, stream.put()))) continue;
            // OpenStream ignores case, but olefile prints the name as it is stored. The stored
            // spelling is therefore taken from Stat, or a stream named "WORKBOOK" would never
            // match its line.
            core::StorageElement element;
            ASSERT_EQ(stream->Stat(&element), S_OK);
            std::vector<uint8_t> bytes = readStream(*storage, name);
            std::string line = path + " " + core::utf16_to_utf8(element.name) + " " + hex(bytes) + "\n";
            // Looks for the full line, with path, name, every byte and the line end, so a stream
            // that is cut short or too long does not match.
            EXPECT_NE(output.find(line), std::string::npos)
                << "olefile reads other bytes of " << core::utf16_to_utf8(name);
            ++compared;
        }
    }
    // Asks for at least one compared stream per readable file: with 30 files and the two
    // exceptions, 28 or more. A file holding both names counts twice.
    EXPECT_GE(compared, files.size() - std::size(kUnreadableCorpusFiles));
}

TEST_F(CompoundFileTest, PropertySetNamesMatchWithOrWithoutTheirPrefix)
{
    core::ComPtr<core::IStorage> storage =
        core::open_compound_file(wide(tabra::test::corpusPath("calamine/date.xls")));
    // The first name carries the property set's leading character 5 and the second leaves it out;
    // both must find the same element. The last two vary only the case. The escape ends at the S,
    // which is no hexadecimal digit.
    for (const char16_t* name : {u"\x05SummaryInformation", u"SummaryInformation", u"WORKBOOK", u"workbook"}) {
        core::ComPtr<core::IStream> stream;
        EXPECT_EQ(storage->OpenStream(name, nullptr, kStreamReadMode, 0, stream.put()), S_OK)
            << core::utf16_to_utf8(name);
    }
    GUID clsid;
    ASSERT_EQ(core::ReadClassStg(storage.get(), &clsid), S_OK);
    // This file's class ends its first group in 20810, unlike kExcelClass with 20820, so the value
    // must really come from the file.
    EXPECT_EQ(clsid, core::guid("{00020810-0000-0000-C000-000000000046}"));
}

// ---- Results of the structured-storage operations --------------------------------------------

TEST_F(CompoundFileTest, CreateRefusals)
{
    fs::path existing = file("existing.xls");
    // The returned pointer is dropped at once. That releases the root and leaves an empty but
    // valid compound file for the cases that need an existing one.
    create(existing);
    struct Case {
        const char* label;
        fs::path path;
        uint32_t mode;
        HRESULT expected;
    } cases[] = {
        {"missing folder", file("no/such/folder.xls"), kCreateMode, core::STG_E_PATHNOTFOUND},
        {"existing file without STGM_CREATE", existing, core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE,
         core::STG_E_FILEALREADYEXISTS},
        {"read-only mode", file("new.xls"), core::STGM_READ | core::STGM_SHARE_EXCLUSIVE, core::STG_E_INVALIDFLAG},
        {"delete on release", file("new.xls"), kCreateMode | core::STGM_DELETEONRELEASE, core::STG_E_INVALIDFLAG},
        {"a folder as the file", filetest::path_of(folder_), kCreateMode, core::STG_E_ACCESSDENIED},
    };
    for (const Case& c : cases) {
        core::ComPtr<core::IStorage> storage;
        EXPECT_EQ(core::StgCreateDocfile(wide(c.path).c_str(), c.mode, 0, storage.put()), c.expected) << c.label;
        // A refused call must also leave the pointer empty, since callers test it.
        EXPECT_FALSE(storage) << c.label;
    }
    // Two of the cases name this file with modes that are refused. The mode must therefore be
    // checked before anything is created on disk.
    EXPECT_FALSE(fs::exists(file("new.xls")));
}

TEST_F(CompoundFileTest, OpenRefusals)
{
    fs::path text = file("text.xls");
    // Long enough to hold a full 512-byte header, so the refusal comes from the content and not
    // from the file being too short.
    filetest::write_file(text, std::string(2048, 'x'));
    fs::path valid = file("valid.xls");
    create(valid);
    core::ComPtr<core::IStorage> storage;
    EXPECT_EQ(open(file("missing.xls"), storage), core::STG_E_FILENOTFOUND);
    EXPECT_EQ(open(text, storage), core::STG_E_INVALIDHEADER);
    // The owner may read and write the pipe, so the refusal is due to the kind of file and not to
    // its permissions. A plain blocking open for reading would hang the test here.
    ASSERT_EQ(mkfifo(file("pipe.xls").c_str(), 0600), 0);
    EXPECT_EQ(open(file("pipe.xls"), storage), core::STG_E_ACCESSDENIED);  // at once, without waiting for a writer
    EXPECT_EQ(open(valid, storage, core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE), core::STG_E_INVALIDFLAG);
    // Called directly because the open helper always asks for IStorage. The file and mode are
    // good, so the interface is the one thing left to refuse.
    EXPECT_EQ(core::StgOpenStorageEx(wide(valid).c_str(), kImportOpenMode, core::STGFMT_ANY, 0, nullptr, nullptr,
                                     core::IStream::iid, storage.putVoid()),
              E_NOINTERFACE);
    // One pointer went through all the failed calls above, so none of them may have left anything
    // in it. The same file then opens, which shows that the refusals did no lasting harm.
    EXPECT_FALSE(storage);
    EXPECT_EQ(open(valid, storage), S_OK);
    EXPECT_TRUE(storage);
}

TEST_F(CompoundFileTest, ElementRefusals)
{
    core::ComPtr<core::IStorage> storage = create(file("elements.xls"));
    core::ComPtr<core::IStream> stream;
    // Stored as "Workbook" so that the first case, "WORKBOOK", shows that names differing only in
    // case clash.
    createStream(*storage, u"Workbook", {1});
    struct Case {
        const char* label;
        const char16_t* name;
        uint32_t mode;
        HRESULT expected;
    } creations[] = {
        {"existing name without STGM_CREATE", u"WORKBOOK", core::STGM_WRITE | core::STGM_SHARE_EXCLUSIVE,
         core::STG_E_FILEALREADYEXISTS},
        {"read access", u"Other", core::STGM_READ | core::STGM_SHARE_EXCLUSIVE, core::STG_E_INVALIDFLAG},
        {"shared", u"Other", core::STGM_WRITE | core::STGM_SHARE_DENY_NONE, core::STG_E_INVALIDFLAG},
        {"empty name", u"", kStreamCreateMode, core::STG_E_INVALIDNAME},
        {"slash", u"a/b", kStreamCreateMode, core::STG_E_INVALIDNAME},
        {"32 characters", u"abcdefghijklmnopqrstuvwxyz012345", kStreamCreateMode, core::STG_E_INVALIDNAME},
    };
    for (const Case& c : creations)
        EXPECT_EQ(storage->CreateStream(c.name, c.mode, 0, 0, stream.put()), c.expected) << c.label;
    // One character shorter than the last refused name. The 26 letters and 5 digits make 31, the
    // longest name that fits a directory entry's 32 units with its terminating zero.
    EXPECT_EQ(storage->CreateStream(u"abcdefghijklmnopqrstuvwxyz01234", kStreamCreateMode, 0, 0, stream.put()), S_OK);
    EXPECT_EQ(storage->OpenStream(u"Missing", nullptr, kStreamReadMode, 0, stream.put()), core::STG_E_FILENOTFOUND);
    // The successful creation above had filled this pointer, so the check shows that a failed open
    // does not leave the earlier stream in it.
    EXPECT_FALSE(stream);
    EXPECT_EQ(storage->OpenStream(u"Workbook", nullptr, core::STGM_READ, 0, stream.put()), core::STG_E_INVALIDFLAG);

    // STGM_CREATE replaces the element.
    createStream(*storage, u"workbook", {7, 8});
    std::vector<core::StorageElement> elements;
    ASSERT_EQ(storage->EnumElements(elements), S_OK);
    // Two and not three: "workbook" took the place of "Workbook". The new spelling and the size 2,
    // from {7, 8}, show that the old name and its single byte are gone.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].name, u"abcdefghijklmnopqrstuvwxyz01234");
    EXPECT_EQ(elements[1].name, u"workbook");
    EXPECT_EQ(elements[1].size, 2u);
}

TEST_F(CompoundFileTest, StreamPositions)
{
    core::ComPtr<core::IStorage> storage = create(file("positions.xls"));
    core::ComPtr<core::IStream> stream = createStream(*storage, u"Workbook", {1, 2, 3});
    uint64_t position = 99;
    // The stream has 3 bytes, so 4 back from the end would be position -1.
    EXPECT_EQ(stream->Seek(-4, core::STREAM_SEEK_END, &position), core::STG_E_INVALIDFUNCTION);
    // The position is 3 after the write, so this sum would overflow a signed 64-bit number; it
    // must be refused and not wrap round.
    EXPECT_EQ(stream->Seek(INT64_MAX, core::STREAM_SEEK_CUR, &position), core::STG_E_INVALIDFUNCTION);
    // The valid origins are 0, 1 and 2, so 3 is the first value outside them.
    EXPECT_EQ(stream->Seek(0, 3, &position), core::STG_E_INVALIDFUNCTION);
    // The starting value 99 is none that a seek here could give, so finding it again proves that
    // refused seeks do not touch the output.
    EXPECT_EQ(position, 99u);
    // Writing past the end fills the gap with zeros; reading at the end gives nothing.
    ASSERT_EQ(stream->Seek(2, core::STREAM_SEEK_END, &position), S_OK);
    // Seeking past the end is allowed: 3 + 2 = 5. The byte written there makes the stream 6 long,
    // with zeros at offsets 3 and 4.
    EXPECT_EQ(position, 5u);
    const uint8_t nine = 9;
    ASSERT_EQ(stream->Write(&nine, 1, nullptr), S_OK);
    uint8_t buffer[8] = {};
    uint32_t read = 99;
    // Reading at the end is a success with a count of 0, not an error. A loop that reads to the
    // end has to stop on the count.
    EXPECT_EQ(stream->Read(buffer, sizeof buffer, &read), S_OK);
    EXPECT_EQ(read, 0u);
    ASSERT_EQ(stream->Seek(0, core::STREAM_SEEK_SET, nullptr), S_OK);
    // Asks for 8 bytes and gets the 6 there are, again with S_OK.
    EXPECT_EQ(stream->Read(buffer, sizeof buffer, &read), S_OK);
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + read), (std::vector<uint8_t>{1, 2, 3, 0, 0, 9}));
}

TEST_F(CompoundFileTest, ReadOnlyElementsRefuseWriting)
{
    fs::path path = file("readonly.xls");
    {
        core::ComPtr<core::IStorage> storage = create(path);
        createStream(*storage, u"Workbook", {1, 2});
    }
    core::ComPtr<core::IStorage> storage;
    // The import mode grants reading alone, and every refusal below follows from it: new elements,
    // write access to an old one, and the root's class.
    ASSERT_EQ(open(path, storage), S_OK);
    core::ComPtr<core::IStream> stream;
    EXPECT_EQ(storage->CreateStream(u"New", kStreamCreateMode, 0, 0, stream.put()), core::STG_E_ACCESSDENIED);
    EXPECT_EQ(storage->OpenStream(u"Workbook", nullptr, core::STGM_WRITE | core::STGM_SHARE_EXCLUSIVE, 0, stream.put()),
              core::STG_E_ACCESSDENIED);
    EXPECT_EQ(storage->SetClass(kExcelClass), core::STG_E_ACCESSDENIED);
    // Opening for reading works, and the refusal moves to Write itself. The content is read again
    // at the end to show that no attempt changed it.
    ASSERT_EQ(storage->OpenStream(u"Workbook", nullptr, kStreamReadMode, 0, stream.put()), S_OK);
    const uint8_t byte = 0;
    EXPECT_EQ(stream->Write(&byte, 1, nullptr), core::STG_E_ACCESSDENIED);
    EXPECT_EQ(readStream(*storage, u"Workbook"), (std::vector<uint8_t>{1, 2}));
}

TEST_F(CompoundFileTest, DirectModeWritesOnReleaseTransactedModeOnlyOnCommit)
{
    struct Case {
        const char* label;
        uint32_t mode;
        bool commit;
        size_t expectedElements;
    } cases[] = {
        {"direct", kCreateMode, false, 1},
        {"transacted without commit", kCreateMode | core::STGM_TRANSACTED, false, 0},
        {"transacted with commit", kCreateMode | core::STGM_TRANSACTED, true, 1},
    };
    for (const Case& c : cases) {
        fs::path path = file(std::string(c.label) + ".xls");
        {
            // The release at the end of this block is the step under test: direct mode saves
            // there, while a transaction without Commit throws its changes away.
            core::ComPtr<core::IStorage> storage = create(path, c.mode);
            createStream(*storage, u"Workbook", {5});
            if (c.commit) {
                EXPECT_EQ(storage->Commit(core::STGC_DEFAULT), S_OK);
            }
        }
        core::ComPtr<core::IStorage> storage = core::open_compound_file(wide(path));
        std::vector<core::StorageElement> elements;
        ASSERT_EQ(storage->EnumElements(elements), S_OK);
        // Without a commit the file still opens, as a compound file with no elements. Creating it
        // is not undone, only the stream is missing.
        EXPECT_EQ(elements.size(), c.expectedElements) << c.label;
    }
}

// An export that fails before its workbook is committed leaves the file it was to replace intact.
TEST_F(CompoundFileTest, ReplacesAnExistingFileOnlyWhenTheNewContentIsSaved)
{
    fs::path path = file("report.xls");
    {
        core::ComPtr<core::IStorage> storage = create(path);
        createStream(*storage, u"Workbook", {1, 2, 3});
    }
    // The first round drops its transaction. The second begins with the same check for the old
    // bytes and so also proves that the abandoned round left the file alone.
    for (bool commit : {false, true}) {
        core::ComPtr<core::IStorage> storage = create(path, kCreateMode | core::STGM_TRANSACTED);
        createStream(*storage, u"Workbook", {9});
        // The path is opened while the replacement is still being written, and must show the old
        // content until the commit.
        EXPECT_EQ(readStream(*core::open_compound_file(wide(path)), u"Workbook"), (std::vector<uint8_t>{1, 2, 3}));
        if (commit) {
            EXPECT_EQ(storage->Commit(core::STGC_DEFAULT), S_OK);
            // Read before the writer is released, so the new content has to be in place when
            // Commit returns, not at release.
            EXPECT_EQ(readStream(*core::open_compound_file(wide(path)), u"Workbook"), std::vector<uint8_t>{9});
        }
    }
    EXPECT_EQ(readStream(*core::open_compound_file(wide(path)), u"Workbook"), std::vector<uint8_t>{9});
    // Exactly one entry may remain, so neither the abandoned nor the committed round leaves a
    // working file beside the report.
    EXPECT_EQ(std::distance(fs::directory_iterator(filetest::path_of(folder_)), fs::directory_iterator()), 1);
}

TEST_F(CompoundFileTest, ReleasingTheRootEndsItsElements)
{
    core::ComPtr<core::IStorage> storage = create(file("root.xls"));
    core::ComPtr<core::IStream> stream = createStream(*storage, u"Workbook", {1});
    core::ComPtr<core::IStorage> sub;
    ASSERT_EQ(storage->CreateStorage(u"Sub", kStreamCreateMode, 0, 0, sub.put()), S_OK);
    // The stream and the inner storage are still held, so their objects stay alive, but every use
    // must now report STG_E_REVERTED and not reach into the closed file.
    storage.reset();
    uint8_t byte = 0;
    EXPECT_EQ(stream->Read(&byte, 1, nullptr), core::STG_E_REVERTED);
    EXPECT_EQ(stream->Write(&byte, 1, nullptr), core::STG_E_REVERTED);
    core::ComPtr<core::IStream> inner;
    EXPECT_EQ(sub->CreateStream(u"Inner", kStreamCreateMode, 0, 0, inner.put()), core::STG_E_REVERTED);
    // The same dead stream seen through its other interface, which has no result codes and reports
    // the state as an IOException.
    core::ComPtr<core::IByteStream> bytes = core::query<core::IByteStream>(stream);
    ASSERT_TRUE(bytes);
    EXPECT_THROW(bytes->read(&byte, 1), core::IOException);
}

// ---- Damaged and hostile files ---------------------------------------------------------------

// Opening the file and reading every stream either works or raises FileException; nothing else.
void expect_read_or_file_exception(const fs::path& path)
{
    try {
        core::ComPtr<core::IStorage> storage = core::open_compound_file(core::utf8_to_utf16(path.string()));
        std::vector<core::StorageElement> elements;
        ASSERT_EQ(storage->EnumElements(elements), S_OK);
        for (const core::StorageElement& element : elements) {
            if (element.type != core::STGTY_STREAM) continue;
            // A try for each stream, so one damaged stream does not keep the others from being
            // read. An exception of another type passes both handlers and fails the test.
            try {
                core::ComPtr<core::IByteStream> stream = core::open_compound_stream(*storage, element.name);
                // Bytes that are given must be complete: a read that ends short of the size in the
                // directory without an exception counts as a failure.
                EXPECT_EQ(core::read_all(*stream, core::kMaxCompoundStreamSize).size(), element.size);
            } catch (const core::FileException&) {
            }
        }
    } catch (const core::FileException& error) {
        // Reached when the file itself cannot be opened. The error must call it a wrong format and
        // name the path.
        EXPECT_EQ(error.code(), core::FileException::kWrongFormat) << error.what();
        EXPECT_NE(error.message().find(core::utf8_to_utf16(path.string())), std::u16string::npos) << error.what();
    }
}

TEST_F(CompoundFileTest, HostileCorpusFilesReadOrFailCleanly)
{
    for (const char* name : {"OOM_alloc.xls", "OOM_alloc2.xls", "OOM_alloc3.xls", "ptgexp-truncated-operand.xls"}) {
        SCOPED_TRACE(name);
        expect_read_or_file_exception(tabra::test::corpusPath(std::string("calamine/") + name));
    }
}

TEST_F(CompoundFileTest, TruncatedFilesReadOrFailCleanly)
{
    std::string whole =
        filetest::read_file(tabra::test::corpusPath("calamine/gh548_incorrect_sst_unique_count.xls"));
    // The cuts fall at telling places: 8 leaves the signature alone, 512 the header, 1023 is one
    // byte short of a 512-byte sector after it, and 1536 is the header and two such sectors. The
    // last one removes 513 bytes, so the file no longer ends on a sector boundary.
    for (size_t length : {size_t{8}, size_t{512}, size_t{1023}, size_t{1536}, whole.size() / 3, whole.size() / 2,
                          whole.size() - 513}) {
        SCOPED_TRACE(length);
        fs::path path = file("truncated.xls");
        filetest::write_file(path, whole.substr(0, length));
        expect_read_or_file_exception(path);
    }
}

// Header fields of a valid file overwritten with hostile values (little-endian 32-bit at offset).
TEST_F(CompoundFileTest, HostileHeadersReadOrFailCleanly)
{
    std::string whole = filetest::read_file(tabra::test::corpusPath("calamine/issues.xls"));
    struct Patch {
        const char* label;
        size_t offset;
        uint32_t value;
    } patches[] = {
        {"sector shift", 0x1E, 0x001F003E},     {"FAT sector count", 0x2C, 0x7FFFFFFF},
        {"directory start", 0x30, 0xFFFFFFF0},  {"mini-stream cutoff", 0x38, 0},
        {"mini FAT start", 0x3C, 0x00FFFFFF},   {"mini FAT count", 0x40, 0x7FFFFFFF},
        {"DIFAT start", 0x44, 0x00000001},      {"DIFAT count", 0x48, 0x7FFFFFFF},
        {"first FAT sector", 0x4C, 0x00000000}, {"first FAT sector past the end", 0x4C, 0x0FFFFFFF},
    };
    for (const Patch& patch : patches) {
        SCOPED_TRACE(patch.label);
        // A fresh copy for each patch, so every case has a single damaged place.
        std::string bytes = whole;
        // Writes the lowest byte first: 0x7FFFFFFF at 0x2C becomes FF FF FF 7F. The sector shift
        // case covers two neighbouring 16-bit fields, setting the sector shift to 62 and the
        // mini-sector shift to 31.
        for (int i = 0; i < 4; ++i) bytes[patch.offset + i] = static_cast<char>(patch.value >> (8 * i));
        fs::path path = file("hostile.xls");
        filetest::write_file(path, bytes);
        expect_read_or_file_exception(path);
    }
}

// A stream whose sector chain runs back into itself.
TEST_F(CompoundFileTest, CyclicSectorChainFailsCleanly)
{
    fs::path path = file("cycle.xls");
    {
        core::ComPtr<core::IStorage> storage = create(path);
        // Well above the 4096-byte cut, so the stream lies in 40 ordinary sectors chained through
        // the FAT, which is the table damaged below.
        createStream(*storage, u"Workbook", pattern(20000));
    }
    std::string bytes = filetest::read_file(path);
    // Reads a little-endian number by starting at its highest byte and shifting the others in
    // beneath it.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
        return v;
    };
    // The stream's first sector from its directory entry; its FAT entry is made to point to itself.
    size_t directory = 512 * (1 + size_t(u32(0x30)));
    size_t entry = directory;
    // The name in UTF-16, as a directory entry starts with it. The explicit length 16 is needed
    // because the text holds zero bytes. The search moves in steps of 128, the size of an entry.
    const std::string workbookName("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
    while (entry < bytes.size() && bytes.compare(entry, 16, workbookName) != 0) entry += 128;
    ASSERT_LT(entry, bytes.size());
    uint32_t first = u32(entry + 0x74);
    // Offset 0x4C holds the number of the first FAT sector. Its 128 entries of 4 bytes cover
    // sectors 0 to 127, which is enough for this small file, so the entry for the stream's first
    // sector is found there.
    size_t fat = 512 * (1 + size_t(u32(0x4C)));
    for (int i = 0; i < 4; ++i) bytes[fat + 4 * first + i] = static_cast<char>(first >> (8 * i));
    filetest::write_file(path, bytes);

    core::ComPtr<core::IStorage> storage;
    HRESULT result = open(path, storage);
    // Both outcomes are accepted: the loop may be noticed when the file is opened or not until the
    // stream is loaded. Running for ever, or giving back bytes, is not.
    if (succeeded(result)) {
        EXPECT_THROW(core::open_compound_stream(*storage, u"Workbook"), core::FileException);
    } else {
        EXPECT_EQ(result, core::STG_E_DOCFILECORRUPT);
    }
}

// The stream reader reads from the file as the bytes are asked for: what it gives is what was
// written, read whole or from any position, for a stream of the file's sectors and one of its
// small-stream sectors; and once the root storage is released it reads nothing.
TEST_F(CompoundFileTest, StreamReaderGivesTheWrittenBytesFromAnyPosition)
{
    fs::path path = file("reader.xls");
    const std::vector<uint8_t> large = pattern(300000), small = pattern(100);
    {
        core::ComPtr<core::IStorage> storage = create(path);
        createStream(*storage, u"Workbook", large);
        createStream(*storage, u"Small", small);
    }
    core::ComPtr<core::IStorage> storage = core::open_compound_file(wide(path));
    for (const auto& [name, bytes] : {std::pair{u"Workbook", &large}, std::pair{u"Small", &small}}) {
        SCOPED_TRACE(core::utf16_to_utf8(name));
        core::ComPtr<core::IByteStream> reader = core::open_compound_stream_reader(*storage, name);
        EXPECT_EQ(reader->size(), bytes->size());
        EXPECT_EQ(core::read_all(*reader, core::kMaxCompoundStreamSize), *bytes);
        // Start, middle, last byte, one past a 512-byte sector and the start of the second 64-byte
        // mini sector. The 100-byte stream uses 0, 33, 99 and 64; 513 lies beyond its end and is
        // skipped.
        for (const size_t at : {size_t{0}, bytes->size() / 3, bytes->size() - 1, size_t{513}, size_t{64}}) {
            if (at >= bytes->size()) continue;
            std::vector<uint8_t> piece(5000);
            reader->seek(static_cast<int64_t>(at), core::SeekOrigin::Begin);
            // The buffer's size is passed as the amount wanted before resize cuts it to the amount
            // received.
            piece.resize(reader->read(piece.data(), piece.size()));
            // The size now holds the received count, so the capacity, which shrinking leaves
            // alone, stands for the 5000 bytes asked for. From 33 in the small stream 67 bytes are
            // expected, and from the last byte of either stream one.
            const size_t expected = std::min(piece.capacity(), bytes->size() - at);
            EXPECT_EQ(piece, std::vector<uint8_t>(bytes->begin() + at, bytes->begin() + at + expected)) << at;
        }
    }
    EXPECT_THROW(core::open_compound_stream_reader(*storage, u"Missing"), core::FileException);
    core::ComPtr<core::IByteStream> reader = core::open_compound_stream_reader(*storage, u"Workbook");
    storage.reset();
    uint8_t byte = 0;
    EXPECT_THROW(reader->read(&byte, 1), core::IOException);
}

// Corpus workbooks read through the reader give the bytes of the loaded stream; damaged and
// truncated files fail with FileException when the stream is opened or IOException when the
// part of the file that cannot be read is read, nothing else.
TEST_F(CompoundFileTest, StreamReaderReadsCorpusFilesOrFailsCleanly)
{
    // Returning or moving on after an expected exception is a pass. Other exception types are not
    // caught and fail the test.
    const auto readOrFail = [](const fs::path& path) {
        core::ComPtr<core::IStorage> storage;
        try {
            storage = core::open_compound_file(core::utf8_to_utf16(path.string()));
        } catch (const core::FileException&) {
            return;
        }
        for (const char16_t* name : {u"Workbook", u"Book"}) {
            core::ComPtr<core::IByteStream> reader;
            try {
                reader = core::open_compound_stream_reader(*storage, name);
            } catch (const core::FileException&) {
                continue;
            }
            std::vector<uint8_t> bytes;
            try {
                bytes = core::read_all(*reader, core::kMaxCompoundStreamSize);
            } catch (const core::IOException&) {
                continue;
            }
            // Reached when the reader delivered the stream to its end. Loading it whole must then
            // work as well: a FileException from readStream is not caught here.
            EXPECT_EQ(bytes, readStream(*storage, name)) << path;
        }
    };
    for (const auto& entry : fs::directory_iterator(tabra::test::corpusPath("calamine")))
        if (entry.path().extension() == ".xls") readOrFail(entry.path());
    const std::string whole = filetest::read_file(tabra::test::corpusPath("calamine/gh548_incorrect_sst_unique_count.xls"));
    for (const size_t length : {size_t{1536}, whole.size() / 3, whole.size() / 2, whole.size() - 513}) {
        SCOPED_TRACE(length);
        fs::path path = file("truncated.xls");
        filetest::write_file(path, whole.substr(0, length));
        readOrFail(path);
    }
}

TEST_F(CompoundFileTest, ErrorsNameTheFileAndTheStream)
{
    try {
        core::open_compound_file(wide(file("missing.xls")));
        // Reached when the call did not throw; without it the test would pass although no error
        // was raised.
        FAIL() << "no exception";
    } catch (const core::FileException& error) {
        EXPECT_EQ(error.url(), wide(file("missing.xls")));
        EXPECT_NE(error.message().find(u"no such file"), std::u16string::npos) << error.what();
    }
    fs::path path = file("streams.xls");
    // Leaves an empty compound file, so that opening it succeeds and the missing stream is the
    // first thing to go wrong.
    create(path);
    core::ComPtr<core::IStorage> storage = core::open_compound_file(wide(path));
    try {
        core::open_compound_stream(*storage, u"Workbook");
        FAIL() << "no exception";
    } catch (const core::FileException& error) {
        EXPECT_NE(error.message().find(u"\"Workbook\""), std::u16string::npos) << error.what();
        // The stream was asked for through the storage alone, yet the error must still carry the
        // path the storage was opened from.
        EXPECT_EQ(error.url(), wide(path));
    }
}

}  // namespace
