/*
 * Writes compound files to disk through the component's storage and stream objects and reads them
 * back. A storage object holds at most one open storage, which create() or open() sets, and it
 * hands out the stream objects that the helpers writeStream() and readStream() use. The tests pin
 * down what is still held after each kind of failure, and how streams are attached and storages
 * aggregated. The last test has a separate Python reader confirm the bytes and the class id, so
 * that an error shared by the component's writer and reader would show.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "component/registration/CompoundStorage.h"
#include "component/registration/CompoundStorageStream.h"
#include "core/Utf.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using testing::ComponentProcessTest;

constexpr uint32_t kCreateMode = core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE;
// Structured storage asks for exclusive sharing when a stream inside a storage is opened, so the
// flag is part of the read mode too.
constexpr uint32_t kReadMode = core::STGM_READ | core::STGM_SHARE_EXCLUSIVE;
// STGM_CREATE replaces a stream that already has the name; the test of duplicates leaves the flag
// out to get a refusal instead.
constexpr uint32_t kNewStreamMode = core::STGM_CREATE | core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE;
constexpr GUID kWorkbookClass = core::guid("{00020820-0000-0000-C000-000000000046}");

class CompoundStorageTest : public ComponentProcessTest {
protected:
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // The process id and the test name keep test programs that run at the same time, and the
        // tests within one, out of each other's files.
        folder_ = std::filesystem::temp_directory_path() /
                  ("tabra-compound-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override
    {
        // Objects local to the test body are already destroyed here, so their storages no longer
        // hold files in the folder.
        std::filesystem::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }

    std::u16string path(const char* name) const { return core::utf8_to_utf16((folder_ / name).string()); }

    // Returns the stream still open, with its position behind the bytes written. A caller that
    // ignores the result releases it at the end of that statement.
    static core::ComPtr<ICompoundStream> writeStream(ICompoundStorage& storage, const char16_t* name, const std::string& bytes)
    {
        core::ComPtr<ICompoundStream> stream;
        // These checks do not stop the function, because the fatal ones of googletest can be used
        // just in functions that return void.
        EXPECT_EQ(storage.createStream(kNewStreamMode, name, stream.put()), S_OK);
        EXPECT_TRUE(stream);
        uint32_t written = 0;
        EXPECT_EQ(stream->write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written), S_OK);
        EXPECT_EQ(written, bytes.size());
        return stream;
    }

    static std::string readStream(ICompoundStorage& storage, const char16_t* name)
    {
        core::ComPtr<ICompoundStream> stream;
        EXPECT_EQ(storage.openStream(kReadMode, name, stream.put()), S_OK);
        if (!stream) return {};
        // One read of at most 4096 bytes, enough for the short texts used here. Asking for more
        // than the stream holds is still S_OK; the count tells how much arrived, and the string is
        // cut to it.
        std::string bytes(4096, '\0');
        uint32_t read = 0;
        EXPECT_EQ(stream->read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read), S_OK);
        bytes.resize(read);
        return bytes;
    }

    std::filesystem::path folder_;
};

TEST_F(CompoundStorageTest, NewObjectsHoldNothing)
{
    core::ComPtr<ICompoundStorage> storage = createCompoundStorage();
    ASSERT_TRUE(storage);
    // A new object has no storage until create() or open() succeeds, and until then its calls
    // answer E_UNEXPECTED.
    EXPECT_EQ(storage->storage(), nullptr);
    EXPECT_EQ(storage->writeClass(kWorkbookClass), E_UNEXPECTED);
    EXPECT_EQ(storage->commit(core::STGC_DEFAULT), E_UNEXPECTED);
    core::ComPtr<ICompoundStream> stream;
    EXPECT_EQ(storage->createStream(kNewStreamMode, u"Workbook", stream.put()), E_UNEXPECTED);
    // Without a storage no stream object is made at all, unlike a call that fails on a held
    // storage, which gives an object without a stream.
    EXPECT_FALSE(stream);
    // The null result pointer is noticed before the missing storage, hence E_POINTER and not
    // E_UNEXPECTED.
    EXPECT_EQ(storage->openStream(kReadMode, u"Workbook", nullptr), E_POINTER);

    // A stream object can also be created on its own; until something is attached to it, each call
    // is refused.
    core::ComPtr<ICompoundStream> empty = process.createObject<ICompoundStream>(CompoundStorageStream::kClassId);
    ASSERT_TRUE(empty);
    char byte = 0;
    uint32_t count = 7;
    EXPECT_EQ(empty->write(&byte, 1, &count), E_UNEXPECTED);
    EXPECT_EQ(empty->read(&byte, 1, &count), E_UNEXPECTED);
    EXPECT_EQ(empty->seek(0, core::STREAM_SEEK_SET, nullptr), E_UNEXPECTED);
    EXPECT_EQ(empty->seekAlias(0, core::STREAM_SEEK_SET, nullptr), E_UNEXPECTED);
}

TEST_F(CompoundStorageTest, WrittenStreamsReadBackAfterOpen)
{
    core::ComPtr<ICompoundStorage> storage = createCompoundStorage();
    const std::u16string file = path("book.xls");
    ASSERT_EQ(storage->create(kCreateMode, file.c_str()), S_OK);
    ASSERT_NE(storage->storage(), nullptr);
    EXPECT_EQ(storage->writeClass(kWorkbookClass), S_OK);
    core::ComPtr<ICompoundStream> stream = writeStream(*storage, u"Workbook", "0123456789");

    // Both seek places move the same stream.
    uint64_t position = 0;
    EXPECT_EQ(stream->seek(2, core::STREAM_SEEK_SET, &position), S_OK);
    EXPECT_EQ(position, 2u);
    // The stream has 10 bytes, so three back from the end is position 7, whatever the earlier seek
    // to 2 did. The read below then gives "789".
    EXPECT_EQ(stream->seekAlias(-3, core::STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(position, 7u);
    char tail[3] = {};
    uint32_t read = 0;
    EXPECT_EQ(stream->read(tail, 3, &read), S_OK);
    EXPECT_EQ(std::string(tail, read), "789");
    // The stream is let go before the commit and the reopening, so nothing of the first session
    // still holds the file.
    stream.reset();
    EXPECT_EQ(storage->commit(core::STGC_DEFAULT), S_OK);

    // The same object is used again without a separate close, since open() first gives up the
    // storage it holds.
    ASSERT_EQ(storage->open(kReadMode, file.c_str()), S_OK);
    EXPECT_EQ(readStream(*storage, u"Workbook"), "0123456789");
    GUID clsid{};
    // The class id is read from the underlying storage with the library function, not through the
    // component's wrapper.
    EXPECT_EQ(core::ReadClassStg(storage->storage(), &clsid), S_OK);
    EXPECT_EQ(clsid, kWorkbookClass);
}

TEST_F(CompoundStorageTest, FailedCreateKeepsTheHeldStorage)
{
    core::ComPtr<ICompoundStorage> storage = createCompoundStorage();
    ASSERT_EQ(storage->create(kCreateMode, path("first.xls").c_str()), S_OK);
    // Kept for comparison alone; the pointer carries no reference of its own.
    core::IStorage* held = storage->storage();
    // The parent folder does not exist, so the file cannot be created even with STGM_CREATE.
    const std::u16string unreachable = path("missing-folder/book.xls");
    EXPECT_TRUE(failed(storage->create(kCreateMode, unreachable.c_str())));
    EXPECT_EQ(storage->storage(), held);
}

TEST_F(CompoundStorageTest, OpenGivesUpTheHeldStorageEvenWhenItFails)
{
    core::ComPtr<ICompoundStorage> storage = createCompoundStorage();
    ASSERT_EQ(storage->create(kCreateMode, path("first.xls").c_str()), S_OK);
    EXPECT_TRUE(failed(storage->open(kReadMode, path("no-such-file.xls").c_str())));
    // The opposite of create(): the old storage is dropped before the new one is tried, so after a
    // failed open() the object is empty and a caller cannot go on with the previous file.
    EXPECT_EQ(storage->storage(), nullptr);
}

TEST_F(CompoundStorageTest, FailedStreamCallsGiveAnObjectWithoutStream)
{
    core::ComPtr<ICompoundStorage> storage = createCompoundStorage();
    ASSERT_EQ(storage->create(kCreateMode, path("book.xls").c_str()), S_OK);
    core::ComPtr<ICompoundStream> missing;
    EXPECT_EQ(storage->openStream(kReadMode, u"Workbook", missing.put()), core::STG_E_FILENOTFOUND);
    // The call reports the error and still hands out an object, so a caller must go by the result
    // code and not by whether the pointer is set.
    ASSERT_TRUE(missing);
    char byte = 0;
    EXPECT_EQ(missing->read(&byte, 1, nullptr), E_UNEXPECTED);

    // The returned stream is released at once, so the second creation meets a stream that exists
    // but that this test no longer holds.
    writeStream(*storage, u"Workbook", "x");
    core::ComPtr<ICompoundStream> duplicate;
    EXPECT_EQ(storage->createStream(core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE, u"Workbook", duplicate.put()),
              core::STG_E_FILEALREADYEXISTS);
    ASSERT_TRUE(duplicate);
    EXPECT_EQ(duplicate->write(&byte, 1, nullptr), E_UNEXPECTED);
}

TEST_F(CompoundStorageTest, AttachTakesOnlyStreams)
{
    core::ComPtr<ICompoundStorage> storage = createCompoundStorage();
    ASSERT_EQ(storage->create(kCreateMode, path("book.xls").c_str()), S_OK);
    core::ComPtr<ICompoundStream> stream = writeStream(*storage, u"Workbook", "abc");

    core::ComPtr<core::IStream> raw;
    ASSERT_EQ(storage->storage()->OpenStream(u"Workbook", nullptr, core::STGM_READWRITE | core::STGM_SHARE_EXCLUSIVE, 0,
                                             raw.put()),
              S_OK);
    // This object was not made by a storage, so what it reads can come just from the stream
    // attached to it.
    core::ComPtr<ICompoundStream> other = process.createObject<ICompoundStream>(CompoundStorageStream::kClassId);
    other->attachAlias(raw.get());
    char bytes[3] = {};
    uint32_t read = 0;
    EXPECT_EQ(other->read(bytes, 3, &read), S_OK);
    EXPECT_EQ(std::string(bytes, read), "abc");

    core::ComPtr<IUnknown> notAStream = testing::OuterObject::create();
    other->attach(notAStream.get());
    // Attaching an object that is no stream also removes the stream attached before, so the read
    // is refused instead of giving "abc" again.
    EXPECT_EQ(other->read(bytes, 3, &read), E_UNEXPECTED);
}

TEST_F(CompoundStorageTest, AggregatedStorageAnswersThroughItsOuterObject)
{
    core::ComPtr<IUnknown> outer = testing::OuterObject::create();
    IUnknown* inner = nullptr;
    ASSERT_TRUE(process.createAggregated(CompoundStorage::kClassId, outer.get(), &inner));
    // adopt() takes over the reference that createAggregated() handed out without adding another,
    // so the inner object is released exactly once.
    core::ComPtr<IUnknown> held = core::ComPtr<IUnknown>::adopt(inner);
    core::ComPtr<ICompoundStorage> storage = core::query<ICompoundStorage>(held);
    ASSERT_TRUE(storage);
    // By the COM identity rule, a query for IUnknown on an inner interface must lead to the outer
    // object.
    EXPECT_EQ(core::query<IUnknown>(storage), outer);
}

// The file's streams and class as python3-olefile reads them: "name=hex" lines and "clsid=...".
std::string readWithOlefile(const std::string& file)
{
    // The path is put between single quotes for the shell, so it must not contain one itself. The
    // names are sorted, which makes the output independent of the order in the file's directory.
    const std::string command =
        "/usr/bin/python3 -c \"import olefile,sys\n"
        "f=olefile.OleFileIO(sys.argv[1])\n"
        "print('clsid=' + f.root.clsid)\n"
        "for e in sorted(f.listdir()): print('/'.join(e) + '=' + f.openstream(e).read().hex())\" '" +
        file + "'";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        // The pipe has been read to its end by now, so the child could write everything; a status
        // other than 0 means that the script failed.
        EXPECT_EQ(::pclose(pipe), 0) << output;
    }
    return output;
}

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The bytes are taken as unsigned, because a negative char would give an index outside the
    // digits. The byte 0xF9 becomes "f9".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST_F(CompoundStorageTest, InteropOlefileReadsTheStreamsWritten)
{
    TABRA_REQUIRE_PYTHON_MODULES("olefile");
    std::string workbook;
    // The cast keeps the low eight bits, so i = 37 gives 259 and is stored as 3. As 7 is odd, each
    // byte value turns up, zero included.
    for (int i = 0; i < 5000; ++i) workbook += static_cast<char>(i * 7);  // beyond the 4096-byte mini-stream cut-off
    // Three bytes stay below the cut-off, so the two streams cover both ways in which a compound
    // file stores its data.
    const std::string summary = "\x01\x02\x03";

    const std::u16string file = path("interop.xls");
    {
        // The storage lives in an inner block so that it is released before the Python process
        // opens the file.
        core::ComPtr<ICompoundStorage> storage = createCompoundStorage();
        ASSERT_EQ(storage->create(kCreateMode, file.c_str()), S_OK);
        ASSERT_EQ(storage->writeClass(kWorkbookClass), S_OK);
        writeStream(*storage, u"Workbook", workbook);
        writeStream(*storage, u"Summary", summary);
        ASSERT_EQ(storage->commit(core::STGC_DEFAULT), S_OK);
    }
    // Summary comes first although it was written second, because the script sorts the names.
    EXPECT_EQ(readWithOlefile(core::utf16_to_utf8(file)), "clsid=00020820-0000-0000-C000-000000000046\n"
                                                         "Summary=" + hex(summary) + "\n"
                                                         "Workbook=" + hex(workbook) + "\n");
}

}  // namespace
}  // namespace tabra
