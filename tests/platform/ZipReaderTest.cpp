/*
 * Checks the ZIP reader against archives that a Python script builds once for the suite, along
 * with a few made by the zip command. Well-formed archives are opened from a file, from a stream
 * or in place, and their entries are read whole, read as streams or extracted. Hostile ones are
 * paired with a part of the message they must be refused with, and extraction goes to a folder
 * whose parent shows what was written beside it. Limits are set before the opening they are meant
 * for, and the reader keeps them from one archive to the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <random>

#include "FileTestSupport.h"
#include "ext/Zip.h"

namespace {

namespace fs = std::filesystem;

// Archives written by Python's zipfile: a well-formed one and hostile ones.
constexpr char kMakeArchives[] = R"(
import sys, zipfile, os
out = sys.argv[1]
def make(name, entries, compression=zipfile.ZIP_DEFLATED):
    with zipfile.ZipFile(os.path.join(out, name), 'w', compression) as z:
        for info, data in entries:
            z.writestr(info, data)
def special(name, mode):
    info = zipfile.ZipInfo(name)
    info.create_system = 3
    info.external_attr = mode << 16
    return info
make('good.zip', [('a.txt', b'alpha\n'), ('dir/sub/', b''), ('dir/b.bin', bytes(range(256)) * 40),
                  ('\u041a\u043d\u0438\u0433\u0430.xml', '<\u043a/>'.encode())])
# Written to a stream that cannot seek, as streaming writers do: sizes and CRCs follow the data in
# data descriptors.
class Unseekable:
    def __init__(self, f): self.f = f
    def write(self, b): return self.f.write(b)
    def flush(self): self.f.flush()
with open(os.path.join(out, 'streamed.zip'), 'wb') as f:
    with zipfile.ZipFile(Unseekable(f), 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('xl/workbook.xml', b'<workbook/>' * 100)
        z.writestr('a.txt', b'alpha\n')
with zipfile.ZipFile(os.path.join(out, 'zip64.zip'), 'w', zipfile.ZIP_DEFLATED) as z:
    with z.open('big.txt', 'w', force_zip64=True) as f:
        f.write(b'zip64 ' * 1000)
make('parent.zip', [('../x.txt', b'x')])
make('nested_parent.zip', [('a/../../x.txt', b'x')])
make('absolute.zip', [('/tmp/x.txt', b'x')])
make('backslash.zip', [('..\\x.txt', b'x')])
make('drive.zip', [('C:/x.txt', b'x')])
make('empty_part.zip', [('a//x.txt', b'x')])
make('dot_part.zip', [('./x.txt', b'x')])
make('control.zip', [('\u00e9\x01.txt', b'x')])  # flagged UTF-8 (non-ASCII), so no CP437 mapping applies
make('symlink.zip', [(special('link', 0o120777), b'/etc/passwd')])
make('device.zip', [(special('tty', 0o020644), b'')])
make('fifo.zip', [(special('pipe', 0o010644), b'')])
make('duplicate.zip', [('a.txt', b'1'), ('a.txt', b'2')])
make('bomb.zip', [('zeros.bin', bytes(80 << 20))])
make('eleven.zip', [('f%d.txt' % i, b'x') for i in range(11)])
make('nested.zip', [('a/x.txt', b'x')])
good = open(os.path.join(out, 'good.zip'), 'rb').read()
open(os.path.join(out, 'truncated.zip'), 'wb').write(good[:-40])
open(os.path.join(out, 'cut_half.zip'), 'wb').write(good[:len(good) // 2])
open(os.path.join(out, 'not_a_zip.zip'), 'wb').write(b'PK\x03\x04' + b'\0' * 100)
# An entry that claims 100 bytes but inflates to 2 MiB.
make('liar.zip', [('big.bin', bytes(2 << 20))])
data = bytearray(open(os.path.join(out, 'liar.zip'), 'rb').read())
data[22:26] = (100).to_bytes(4, 'little')
cd = data.find(b'PK\x01\x02')
data[cd + 24:cd + 28] = (100).to_bytes(4, 'little')
open(os.path.join(out, 'liar.zip'), 'wb').write(bytes(data))
# Entries that share their compressed bytes: each entry's data quotes the next entry's local header
# in a stored deflate block and runs on into that entry's data, so all of them end in one kernel.
import struct, zlib
def local_header(name, crc, csize, usize):
    return struct.pack('<IHHHHHIIIHH', 0x04034b50, 20, 0, 8, 0, 0x21, crc, csize, usize, len(name), 0) + name
packer = zlib.compressobj(9, zlib.DEFLATED, -15)
kernel = packer.compress(bytes(1 << 20)) + packer.flush()
count = 20
names = [b'f%02d' % i for i in range(count)]
content, csize, headers, records = bytes(1 << 20), len(kernel), [None] * count, [None] * count
for i in reversed(range(count)):
    crc = zlib.crc32(content)
    headers[i] = local_header(names[i], crc, csize, len(content))
    records[i] = (crc, csize, len(content))
    if i > 0:
        content = headers[i] + content
        csize = 5 + len(headers[i]) + csize
body, offsets = b'', []
for i in range(count):
    offsets.append(len(body))
    body += headers[i]
    if i + 1 < count:
        body += struct.pack('<BHH', 0, len(headers[i + 1]), len(headers[i + 1]) ^ 0xFFFF)
body += kernel
directory = b''
for i in range(count):
    crc, csize, usize = records[i]
    directory += struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 20, 20, 0, 8, 0, 0x21, crc, csize, usize, len(names[i]),
                             0, 0, 0, 0, 0, offsets[i]) + names[i]
end = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, count, count, len(directory), len(body), 0)
open(os.path.join(out, 'overlap.zip'), 'wb').write(body + directory + end)
assert zlib.decompressobj(-15).decompress(body[len(headers[0]):]) == content  # the first entry's data
# Two stored entries whose zip64 compressed sizes of 2**64 - 16 bytes each would wrap a 64-bit
# running total of the bytes the entries occupy round to a few bytes.
body, directory, wrapping = b'', b'', 2**64 - 16
for name in (b'w0', b'w1'):
    sizes = struct.pack('<HHQQ', 1, 16, 1, wrapping)
    directory += struct.pack('<IHHHHHHIIIHHHHHII', 0x02014b50, 45, 45, 0, 0, 0, 0x21, 0, 0xFFFFFFFF, 0xFFFFFFFF,
                             len(name), len(sizes), 0, 0, 0, 0, len(body)) + name + sizes
    body += struct.pack('<IHHHHHIIIHH', 0x04034b50, 45, 0, 0, 0, 0x21, 0, 0xFFFFFFFF, 0xFFFFFFFF, len(name),
                        len(sizes)) + name + sizes
end = struct.pack('<IHHHHIIH', 0x06054b50, 0, 0, 2, 2, len(directory), len(body), 0)
open(os.path.join(out, 'wrapping_sizes.zip'), 'wb').write(body + directory + end)
)";

// archives_ is shared by the tests of a suite and is not to be written to; target_ and reader_ are
// new for each test. Extraction goes to "out" inside target_, one level down, so a name such as
// ../x.txt that got through would land beside "out" and be noticed.
class ZipReaderTest : public testing::Test {
protected:
    // Runs once for each suite rather than for each test, since the script has much to pack, such
    // as 80 MiB of zeros for bomb.zip. ZipReaderHostile inherits it and so builds a set of its own
    // in the same static pointer, after the teardown of the suite before.
    static void SetUpTestSuite()
    {
        archives_ = new core::TempFolder();
        int status = 0;
        std::string output =
            filetest::run_python(filetest::path_of(*archives_), kMakeArchives, {filetest::path_of(*archives_).string()}, status);
        ASSERT_EQ(status, 0) << output;
    }
    static void TearDownTestSuite()
    {
        delete archives_;
        archives_ = nullptr;
    }

    static std::u16string archive(const char* name)
    {
        return core::utf8_to_utf16((filetest::path_of(*archives_) / name).string());
    }
    std::u16string out() const { return target_.path() + u"/out"; }
    fs::path outPath() const { return filetest::path_of(target_) / "out"; }
    // Only the target folder lies in its parent: nothing was written outside it.
    bool nothingOutside() const
    {
        // An empty target passes too, as all_of holds for an empty range: an archive refused on
        // opening may leave no "out" at all. The listing is not recursive.
        auto it = fs::directory_iterator(filetest::path_of(target_));
        return std::all_of(fs::begin(it), fs::end(it), [](const fs::directory_entry& e) { return e.path().filename() == "out"; });
    }

    static core::TempFolder* archives_;
    core::TempFolder target_;
    core::ComPtr<ext::IZipReader> reader_ = ext::create_zip_reader();
};

core::TempFolder* ZipReaderTest::archives_ = nullptr;

TEST_F(ZipReaderTest, ListsReadsAndExtractsAWellFormedArchive)
{
    reader_->openFile(archive("good.zip"), {});
    ASSERT_EQ(reader_->entryCount(), 4u);
    // Entries keep the archive's order, so index 1 is the folder entry, whose name keeps its
    // closing slash.
    ext::ZipEntryInfo folder = reader_->entry(1);
    EXPECT_EQ(folder.name, u"dir/sub/");
    EXPECT_TRUE(folder.folder);
    size_t bin = reader_->find(u"dir/b.bin");
    ASSERT_NE(bin, ext::kNoZipEntry);
    EXPECT_EQ(reader_->entry(bin).method, ext::ZipMethod::Deflated);
    EXPECT_EQ(reader_->readEntry(bin).size(), 256u * 40);
    EXPECT_EQ(reader_->find(u"missing"), ext::kNoZipEntry);

    reader_->extractAll(out(), 0);
    EXPECT_EQ(filetest::read_file(outPath() / "a.txt"), "alpha\n");
    // The entry dir/sub/ has no data, yet extraction has to create it as an empty folder.
    EXPECT_TRUE(fs::is_directory(outPath() / "dir/sub"));
    EXPECT_EQ(filetest::read_file(outPath() / "Книга.xml"), "<к/>");
    EXPECT_TRUE(nothingOutside());
}

TEST_F(ZipReaderTest, ReadsZip64Entries)
{
    reader_->openFile(archive("zip64.zip"), {});
    // force_zip64 moves this entry's sizes into a ZIP64 extra field of the local header, although
    // 6000 bytes would fit the plain 32-bit fields.
    std::vector<uint8_t> bytes = reader_->readEntry(0);
    std::string expected;
    for (int i = 0; i < 1000; ++i) expected += "zip64 ";
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

TEST_F(ZipReaderTest, ReadsEntriesWhoseSizesFollowInDataDescriptors)
{
    reader_->openFile(archive("streamed.zip"), {});
    reader_->extractAll(out(), 0);
    EXPECT_EQ(filetest::read_file(outPath() / "xl/workbook.xml").size(), 1100u);
    EXPECT_EQ(filetest::read_file(outPath() / "a.txt"), "alpha\n");
}

TEST_F(ZipReaderTest, OpensArchivesHeldInStreamsFromTheirStart)
{
    std::string bytes = filetest::read_file(core::utf16_to_utf8(archive("good.zip")));
    auto stream = core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // Leaves the position at the end, so an open that read from the current position would find
    // nothing.
    stream->seek(0, core::SeekOrigin::End);
    reader_->open(stream.get(), {});
    EXPECT_EQ(reader_->entryCount(), 4u);
    reader_->extractAll(core::URL(core::kFileScheme, out()).toString(), 0);
    EXPECT_EQ(filetest::read_file(outPath() / "a.txt"), "alpha\n");
}

// A memory stream of an archive's bytes that can be told to fail its reads, and counts them.
class FailingStream : public core::ObjectRoot, public core::IByteStream {
public:
    explicit FailingStream(const std::string& bytes)
        : inner_(core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end())))
    {
    }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    size_t read(void* buffer, size_t size) override
    {
        // Comes before the count, so a refused read does not raise reads. Seek and size go on
        // working while failing is set, which limits the fault to the data itself.
        if (failing) throw core::IOException(u"the disk went away");
        ++reads;
        return inner_->read(buffer, size);
    }
    size_t write(const void*, size_t) override { throw core::IOException(u"read-only"); }
    uint64_t seek(int64_t offset, core::SeekOrigin origin) override { return inner_->seek(offset, origin); }
    uint64_t size() override { return inner_->size(); }
    void flush() override {}
    void close() override {}

    // Public so that a test can switch it in mid-use; the test then has to hold a ComPtr of this
    // class rather than of IByteStream.
    bool failing = false;
    int reads = 0;

private:
    core::ComPtr<core::IByteStream> inner_;
};

// What a reader makes of an archive: its entries with their bytes, or the message it refuses it with.
std::string contentOf(ext::IZipReader& reader)
{
    std::string content;
    // Exceptions from entry and readEntry pass to the caller, and the text gathered so far is
    // lost. A folder adds its name and a colon but no data or semicolon, so "dir/sub/:" is
    // followed directly by "dir/b.bin:".
    for (size_t i = 0; i < reader.entryCount(); ++i) {
        const ext::ZipEntryInfo info = reader.entry(i);
        content += core::utf16_to_utf8(info.name) + ":";
        if (info.folder) continue;
        const std::vector<uint8_t> bytes = reader.readEntry(i);
        content += std::string(bytes.begin(), bytes.end()) + ";";
    }
    return content;
}

// An archive read in place from a stream holds what the same archive read whole holds, and is
// refused for the same reasons.
TEST_F(ZipReaderTest, AnArchiveReadInPlaceHoldsWhatItHoldsReadWhole)
{
    for (const char* name : {"good.zip", "streamed.zip", "zip64.zip", "nested.zip", "parent.zip", "symlink.zip", "duplicate.zip",
                             "truncated.zip", "cut_half.zip", "not_a_zip.zip", "overlap.zip", "wrapping_sizes.zip", "bomb.zip", "liar.zip"}) {
        const std::string bytes = filetest::read_file(core::utf16_to_utf8(archive(name)));
        // Each ends as the archive's content or as "refused: " and the message, so the comparison
        // also demands the same wording from both ways of opening. It does not tell a refusal on
        // opening from one while reading an entry.
        std::string whole, inPlace;
        try {
            // The temporary stream pointer is gone when this statement ends, so the reader must
            // keep what it needs for the reads in contentOf.
            reader_->open(core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end())).get(), {});
            whole = contentOf(*reader_);
        } catch (const ext::ZIP64Exception& e) {
            whole = "refused: " + core::utf16_to_utf8(e.message());
        }
        const core::ComPtr<core::IByteStream> stream(new core::Object<FailingStream>(bytes));
        try {
            reader_->openInPlace(stream.get(), {});
            inPlace = contentOf(*reader_);
        } catch (const ext::ZIP64Exception& e) {
            inPlace = "refused: " + core::utf16_to_utf8(e.message());
        }
        EXPECT_EQ(inPlace, whole) << name;
        // Runs after refusals as well, so close must not throw there either.
        reader_->close();
    }
}

// The stream is read as entries are read; a stream that fails then fails the read of the entry.
TEST_F(ZipReaderTest, AnArchiveReadInPlaceReadsItsStreamAsEntriesAreRead)
{
    const std::string bytes = filetest::read_file(core::utf16_to_utf8(archive("good.zip")));
    const core::ComPtr<FailingStream> stream(new core::Object<FailingStream>(bytes));
    reader_->openInPlace(stream.get(), {});
    const size_t bin = reader_->find(u"dir/b.bin");
    // Taken after find, so that a higher count below can come from readEntry alone.
    const int readsAtOpening = stream->reads;
    std::vector<uint8_t> expected;
    for (int i = 0; i < 256 * 40; ++i) expected.push_back(static_cast<uint8_t>(i % 256));
    EXPECT_EQ(reader_->readEntry(bin), expected);
    EXPECT_GT(stream->reads, readsAtOpening);
    stream->failing = true;
    // This entry was read a moment ago; failing now shows that its bytes come from the stream
    // again and are not kept. The stream's IOException has to reach the caller as a
    // ZIP64Exception.
    EXPECT_THROW(reader_->readEntry(bin), ext::ZIP64Exception);
    EXPECT_THROW(core::read_all(*reader_->openEntry(reader_->find(u"a.txt")), 100), ext::ZIP64Exception);
}

struct HostileCase {
    const char* archive;
    const char16_t* reason;  // a part of the message
};

class ZipReaderHostile : public ZipReaderTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(ZipReaderHostile, GetsAClearErrorAndWritesNothingOutsideTheFolder)
{
    // The refusal may come from openFile or from extractAll; both count. FAIL returns from the
    // test at once, so the check for stray files below runs just for refused archives.
    try {
        reader_->openFile(archive(GetParam().archive), {});
        reader_->extractAll(out(), 0);
        FAIL() << "accepted " << GetParam().archive;
    } catch (const ext::ZIP64Exception& e) {
        EXPECT_NE(e.message().find(GetParam().reason), std::u16string::npos) << core::utf16_to_utf8(e.message());
    }
    EXPECT_TRUE(nothingOutside());
}

// In wrapping_sizes.zip a local header takes 30 bytes, the name 2 and the extra field 20, which
// makes 52. With 2^64 - 16 bytes of claimed data that wraps to 36 in 64 bits, and two entries to
// 72, which a sum without an overflow check would take for a small archive. In overlap.zip the
// sizes are true, but 20 entries of at least 1 MiB share one compressed kernel.
INSTANTIATE_TEST_SUITE_P(
    Archives, ZipReaderHostile,
    testing::Values(HostileCase{"parent.zip", u"\"..\" part"}, HostileCase{"nested_parent.zip", u"\"..\" part"},
                    HostileCase{"absolute.zip", u"absolute path"}, HostileCase{"backslash.zip", u"backslash"},
                    HostileCase{"drive.zip", u"colon"}, HostileCase{"empty_part.zip", u"empty part"},
                    HostileCase{"dot_part.zip", u"\".\""}, HostileCase{"control.zip", u"ZIP archive"},
                    HostileCase{"symlink.zip", u"a link"}, HostileCase{"device.zip", u"a link, device"},
                    HostileCase{"fifo.zip", u"pipe"}, HostileCase{"duplicate.zip", u"same name"},
                    HostileCase{"bomb.zip", u"compression ratio"}, HostileCase{"truncated.zip", u"ZIP archive"},
                    HostileCase{"cut_half.zip", u"ZIP archive"}, HostileCase{"not_a_zip.zip", u"ZIP archive"},
                    HostileCase{"overlap.zip", u"overlaps other entries"},
                    HostileCase{"wrapping_sizes.zip", u"overlaps other entries"}),
    [](const testing::TestParamInfo<HostileCase>& param) {
        // gtest allows letters, digits and underscores in these names, so the part from the dot on
        // is cut: parent.zip becomes parent.
        std::string name = param.param.archive;
        return name.substr(0, name.find('.'));
    });

TEST_F(ZipReaderTest, CountsTheBytesInflatedNotTheSizesClaimed)
{
    ext::ZipLimits limits;
    // 1 MiB lies between the 100 bytes the entry claims and the 2 MiB it inflates to, so a check
    // of the claimed size alone would let it through.
    limits.maxEntrySize = 1 << 20;
    reader_->setLimits(limits);
    reader_->openFile(archive("liar.zip"), {});
    EXPECT_EQ(reader_->entry(0).size, 100u);
    EXPECT_THROW(reader_->readEntry(0), ext::ZIP64Exception);
}

// An entry read as a stream, in pieces of any size, gives the bytes readEntry gives, and keeps
// the archive open after the reader closes it.
TEST_F(ZipReaderTest, AnEntryStreamGivesTheEntrysBytesInAnyPieces)
{
    reader_->openFile(archive("good.zip"), {});
    const size_t bin = reader_->find(u"dir/b.bin");
    const std::vector<uint8_t> whole = reader_->readEntry(bin);
    // The entry has 10240 bytes: 7 does not divide that, so the pieces cannot all be full, 4096
    // takes at least three reads, and 1 MiB is more than the whole.
    for (size_t piece : {size_t{1}, size_t{7}, size_t{4096}, size_t{1} << 20}) {
        core::ComPtr<core::IByteStream> stream = reader_->openEntry(bin);
        EXPECT_EQ(stream->size(), whole.size());
        std::vector<uint8_t> read;
        std::vector<uint8_t> buffer(piece);
        while (const size_t got = stream->read(buffer.data(), buffer.size())) read.insert(read.end(), buffer.begin(), buffer.begin() + got);
        EXPECT_EQ(read, whole) << piece;
        EXPECT_EQ(stream->read(buffer.data(), buffer.size()), 0u);
    }
    core::ComPtr<core::IByteStream> kept = reader_->openEntry(reader_->find(u"a.txt"));
    reader_->close();
    EXPECT_EQ(core::read_all(*kept, 100), (std::vector<uint8_t>{'a', 'l', 'p', 'h', 'a', '\n'}));
    // Entry streams go forward and are for reading; writing and seeking are reported as an
    // IOException.
    EXPECT_THROW(kept->write("x", 1), core::IOException);
    EXPECT_THROW(kept->seek(0, core::SeekOrigin::Begin), core::IOException);
}

// The limits hold for an entry stream: a bomb whose claimed sizes pass the ratio is refused before
// its first byte, and an entry that inflates beyond the size it claims fails in the read that
// passes it.
TEST_F(ZipReaderTest, AnEntryStreamKeepsTheLimits)
{
    // Opening stands outside the try, as the archive itself has to be accepted; the refusal
    // belongs to openEntry.
    reader_->openFile(archive("bomb.zip"), {});
    try {
        reader_->openEntry(0);
        ADD_FAILURE() << "the bomb opened";
    } catch (const ext::ZIP64Exception& e) {
        EXPECT_NE(e.message().find(u"compression ratio"), std::u16string::npos) << core::utf16_to_utf8(e.message());
    }
    ext::ZipLimits limits;
    limits.maxEntrySize = 1 << 20;
    reader_->setLimits(limits);
    reader_->openFile(archive("liar.zip"), {});
    core::ComPtr<core::IByteStream> stream = reader_->openEntry(0);
    std::vector<uint8_t> buffer(64 * 1024);
    // openEntry has to succeed on the claimed 100 bytes. Without the limit, the loop would take
    // the 2 MiB in pieces of at most 64 KiB, end at 0 and so fail the expectation.
    EXPECT_THROW(while (stream->read(buffer.data(), buffer.size()) > 0) {}, ext::ZIP64Exception);
    EXPECT_THROW(reader_->openEntry(5), ext::ZIP64Exception);
}

TEST_F(ZipReaderTest, RefusesAPipeWithoutWaitingForAWriter)
{
    fs::path pipe = filetest::path_of(target_) / "pipe.zip";
    // No process has the pipe open for writing. A plain blocking open for reading would wait for
    // one and hang the test, so the reader has to find out what the file is without blocking.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_THROW(reader_->openFile(core::utf8_to_utf16(pipe.string()), {}), ext::ZIP64Exception);
}

TEST_F(ZipReaderTest, AppliesTheEntryCountAndTotalLimits)
{
    ext::ZipLimits limits;
    // One less than the archive's eleven entries; opening already has to fail, before an entry is
    // asked for.
    limits.maxEntries = 10;
    reader_->setLimits(limits);
    EXPECT_THROW(reader_->openFile(archive("eleven.zip"), {}), ext::ZIP64Exception);
    // Both limits are met exactly, by eleven entries of one byte each, and must be allowed: a
    // value equal to the limit passes.
    limits.maxEntries = 11;
    limits.maxTotal = 11;
    reader_->setLimits(limits);
    reader_->openFile(archive("eleven.zip"), {});
    reader_->extractAll(out(), 0);
    // Four entries pass the count, but their sizes of 6, 0, 10240 and 5 bytes add up to 10251, far
    // over the total of 11 that the reader still holds from before.
    EXPECT_THROW(reader_->openFile(archive("good.zip"), {}), ext::ZIP64Exception);
}

TEST_F(ZipReaderTest, AnEntryReadAgainCountsOnceTowardTheTotal)
{
    // A total that holds the archive once: reading its largest entry three times stays within it.
    reader_->openFile(archive("good.zip"), {});
    uint64_t total = 0;
    for (size_t i = 0; i < reader_->entryCount(); ++i) total += reader_->entry(i).size;
    const size_t largest = reader_->find(u"dir/b.bin");
    const uint64_t size = reader_->entry(largest).size;
    // Guards the test's premise: three readings of 10240 bytes make 30720, more than the total of
    // 10251, so counting every reading would break the limit.
    ASSERT_GT(3 * size, total);
    ext::ZipLimits limits;
    limits.maxTotal = total;
    reader_->setLimits(limits);
    reader_->openFile(archive("good.zip"), {});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(reader_->readEntry(largest).size(), size);
    for (size_t i = 0; i < reader_->entryCount(); ++i) EXPECT_EQ(reader_->readEntry(i).size(), reader_->entry(i).size);
}

TEST_F(ZipReaderTest, NeverFollowsALinkInTheTargetFolder)
{
    core::TempFolder elsewhere;
    fs::create_directories(outPath());
    // nested.zip holds a/x.txt. With "a" a link inside the target, plain path handling would put
    // x.txt in elsewhere, though the name itself has no ".." in it.
    fs::create_directory_symlink(filetest::path_of(elsewhere), outPath() / "a");
    reader_->openFile(archive("nested.zip"), {});
    EXPECT_THROW(reader_->extractAll(out(), 0), ext::ZIP64Exception);
    EXPECT_TRUE(fs::is_empty(filetest::path_of(elsewhere)));
}

TEST_F(ZipReaderTest, ExtractsWhatTheZipCommandPackedByteForByte)
{
    core::TempFolder source;
    fs::path src = filetest::path_of(source) / "src";
    std::mt19937 random(3);
    std::string noise(300000, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    filetest::write_file(src / "a.txt", "first line\nsecond line\n");
    filetest::write_file(src / "bin/data.bin", noise);
    filetest::write_file(src / "empty.txt", "");
    filetest::write_file(src / "deep/x/y/z.txt", std::string(100000, 'z'));
    filetest::write_file(src / "Лист.xml", "<лист/>");
    int status = 0;
    std::string zipFile = (filetest::path_of(source) / "t.zip").string();
    // The cd makes the names relative to src, so that the extracted tree can be compared with it.
    // -r takes in subfolders and -X leaves out extra file attributes.
    std::string output = filetest::run("cd " + filetest::quoted(src.string()) + " && zip -q -r -X " + filetest::quoted(zipFile) + " . 2>&1", status);
    if (status == 127) GTEST_SKIP() << "no zip command";
    ASSERT_EQ(status, 0) << output;

    reader_->openFile(core::utf8_to_utf16(zipFile), {});
    reader_->extractAll(out(), 0);
    EXPECT_EQ(filetest::tree_of(outPath()), filetest::tree_of(src));

    // zip -y stores a link as a link, which the reader refuses.
    fs::create_symlink("/etc/passwd", src / "passwd");
    std::string linked = (filetest::path_of(source) / "linked.zip").string();
    filetest::run("cd " + filetest::quoted(src.string()) + " && zip -q -r -y " + filetest::quoted(linked) + " . 2>&1", status);
    ASSERT_EQ(status, 0);
    EXPECT_THROW(reader_->openFile(core::utf8_to_utf16(linked), {}), ext::ZIP64Exception);
}

TEST_F(ZipReaderTest, ReadsEncryptedEntriesOnlyWithThePassword)
{
    core::TempFolder source;
    filetest::write_file(filetest::path_of(source) / "secret.txt", "the secret");
    int status = 0;
    std::string zipFile = (filetest::path_of(source) / "locked.zip").string();
    filetest::run("cd " + filetest::quoted(filetest::path_of(source).string()) + " && zip -q -P pa55 " + filetest::quoted(zipFile) +
                      " secret.txt 2>&1",
                  status);
    if (status == 127) GTEST_SKIP() << "no zip command";
    ASSERT_EQ(status, 0);
    // Without a password the archive is refused on opening. A wrong one is found out when the
    // entry is read, so the openFile below has to succeed.
    EXPECT_THROW(reader_->openFile(core::utf8_to_utf16(zipFile), {}), ext::ZIP64Exception);
    reader_->openFile(core::utf8_to_utf16(zipFile), u"wrong");
    EXPECT_THROW(reader_->readEntry(0), ext::ZIP64Exception);
    // Opening again on the same reader replaces both the archive and the password.
    reader_->openFile(core::utf8_to_utf16(zipFile), u"pa55");
    std::vector<uint8_t> bytes = reader_->readEntry(0);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "the secret");
}

TEST_F(ZipReaderTest, RefusesUseWithoutAnOpenArchive)
{
    EXPECT_THROW(reader_->entryCount(), ext::ZIP64Exception);
    EXPECT_THROW(reader_->open(nullptr, {}), ext::ZIP64Exception);
    reader_->openFile(archive("good.zip"), {});
    // Valid indexes are 0 to 3; 4 is the first one past the end.
    EXPECT_THROW(reader_->entry(4), ext::ZIP64Exception);
    reader_->close();
    EXPECT_THROW(reader_->extractAll(out(), 0), ext::ZIP64Exception);
}

TEST_F(ZipReaderTest, PackageReaderHandsOutPartsByCaseInsensitiveName)
{
    std::string bytes = filetest::read_file(core::utf16_to_utf8(archive("good.zip")));
    auto stream = core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    auto package = ext::create_package_reader();
    package->open(stream.get());
    // The part name differs from the entry a.txt in case and in its leading slash; the lookup has
    // to disregard both.
    auto part = package->openPart(u"/A.TXT");
    ASSERT_TRUE(part);
    EXPECT_EQ(filetest::bytes_of(*part), "alpha\n");
    // A missing part gives a null pointer, not an exception, and so does a folder entry, which is
    // not a part.
    EXPECT_FALSE(package->openPart(u"/theme/theme/theme1.xml"));
    EXPECT_FALSE(package->openPart(u"/dir/sub/"));
}

}  // namespace
