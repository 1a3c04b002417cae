/*
 * Packs small trees and single entries with the ZIP packer, then reads most of the archives back
 * through Python's zipfile or the project's own reader. The fixture writes a fresh tree under one
 * temporary folder and hands the test a new packer. Tests open an archive on a file or a stream,
 * add entries and close it; closing is what puts the finished file in place. Expected listings are
 * put together from sha256_line and compared with what the Python script prints.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "FileTestSupport.h"
#include "ext/Zip.h"

namespace {

namespace fs = std::filesystem;

// Prints, per entry in archive order: name, compression type, size, and the bytes' SHA-256.
constexpr char kListArchive[] = R"(
import sys, zipfile, hashlib
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None
    for info in z.infolist():
        print(info.filename, info.compress_type, info.file_size, hashlib.sha256(z.read(info)).hexdigest(),
              '%04d-%02d-%02d' % info.date_time[:3])
)";

// Builds the line kListArchive prints for one entry, with type 0 for stored and 8 for deflated.
// The sha256sum command prints the file name after the digest, so just the first 64 characters, 32
// bytes in hex, are kept. The date is fixed: the packer is expected to stamp entries with the
// earliest date ZIP can hold, not the file's own.
std::string sha256_line(const std::string& name, int type, const std::string& bytes, core::TempFolder& scratch)
{
    filetest::write_file(filetest::path_of(scratch) / "blob", bytes);
    int status = 0;
    std::string digest = filetest::run("sha256sum " + filetest::quoted((filetest::path_of(scratch) / "blob").string()), status);
    return name + " " + std::to_string(type) + " " + std::to_string(bytes.size()) + " " + digest.substr(0, 64) + " 1980-01-01\n";
}

class ZipPackerTest : public testing::Test {
protected:
    // files_ stands in the order addFiles is expected to give: by bytes, "[" (0x5B) comes before
    // "_" (0x5F) and "w" (0x77), and the Cyrillic name follows the ASCII ones in word/. Reordering
    // this list breaks the listing test.
    void SetUp() override
    {
        // The fixed seed gives the same noise in every run. Deflate cannot shrink it, yet the
        // listing test expects type 8 for the image too.
        std::mt19937 random(11);
        std::string noise(200000, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        files_ = {{"[Content_Types].xml", "<Types/>"}, {"_rels/.rels", "<Relationships/>"}, {"word/document.xml", std::string(50000, 'w')},
                  {"word/media/image1.png", noise}, {"word/Книга.xml", "<к/>"}};
        for (const auto& [name, bytes] : files_) filetest::write_file(tree() / name, bytes);
    }
    fs::path tree() const { return filetest::path_of(folder_) / "tree"; }
    // A Windows mask with a backslash, where other tests use "/". "*.*" must not filter folders:
    // word and _rels have no dot, yet their files are expected.
    std::u16string mask() const { return core::utf8_to_utf16(tree().string()) + u"\\*.*"; }
    std::string listed(const fs::path& archive)
    {
        int status = 0;
        std::string output = filetest::run_python(filetest::path_of(scratch_), kListArchive, {archive.string()}, status);
        EXPECT_EQ(status, 0) << output;
        return output;
    }

    core::TempFolder folder_;
    // Kept apart from folder_, whose direct children one test counts.
    core::TempFolder scratch_;
    std::vector<std::pair<std::string, std::string>> files_;
    core::ComPtr<ext::IZipPacker> packer_ = ext::create_zip_packer();
};

TEST_F(ZipPackerTest, PythonReadsTheSameBytesInTheOrderAddedWithTheStoredEntryFirst)
{
    fs::path archive = filetest::path_of(folder_) / "out.docx";
    packer_->openArchiveFile(core::utf8_to_utf16(archive.string()), {}, {}, 0, 0, 0, 0);
    std::string mimetype = "application/vnd.oasis.opendocument.spreadsheet";
    packer_->addEntry(u"mimetype", mimetype.data(), mimetype.size(), ext::ZipMethod::Stored);
    packer_->addFiles(mask(), true, 0);
    packer_->closeArchive();

    std::string expected = sha256_line("mimetype", 0, mimetype, scratch_);
    for (const auto& [name, bytes] : files_) expected += sha256_line(name, 8, bytes, scratch_);
    EXPECT_EQ(listed(archive), expected);
    // A local header has 30 bytes of fixed fields before the name, so the name's 8 characters
    // start at offset 30.
    std::string head = filetest::read_file(archive).substr(30, 8);
    EXPECT_EQ(head, "mimetype");  // the first local header names it: ODF readers look there
}

TEST_F(ZipPackerTest, WritesIntoAStreamAndGivesEqualArchivesForEqualInput)
{
    std::string first;
    for (int round = 0; round < 2; ++round) {
        auto stream = core::create_memory_stream();
        // Bytes already in the stream have to survive: the packer starts writing at the current
        // position.
        stream->write("keep", 4);
        auto packer = ext::create_zip_packer();
        packer->openArchiveOnStream(stream.get(), u"made by tabra", {}, 9, 0, 0, 0);
        // Without recursion word/media is left out, and names are relative to the masked folder:
        // document.xml, not word/document.xml.
        packer->addFiles(core::utf8_to_utf16((tree() / "word").string()) + u"/*.xml", false, 0);
        packer->closeArchive();
        std::string bytes = filetest::bytes_of(*stream);
        ASSERT_EQ(bytes.substr(0, 4), "keep");
        if (round == 0) first = bytes;
        else EXPECT_EQ(bytes, first);
    }
    fs::path archive = filetest::path_of(folder_) / "stream.zip";
    filetest::write_file(archive, first.substr(4));
    EXPECT_EQ(listed(archive), sha256_line("document.xml", 8, std::string(50000, 'w'), scratch_) +
                                   sha256_line("Книга.xml", 8, "<к/>", scratch_));

    auto reader = ext::create_zip_reader();
    reader->openMemory(std::vector<uint8_t>(first.begin() + 4, first.end()), {});
    EXPECT_EQ(reader->entryCount(), 2u);
}

TEST_F(ZipPackerTest, SkipsLinksAndNamesAlreadyAdded)
{
    fs::create_symlink("/etc/passwd", tree() / "passwd");
    fs::path archive = filetest::path_of(folder_) / "out.zip";
    packer_->openArchiveFile(core::utf8_to_utf16(archive.string()), {}, {}, 0, 0, 0, 0);
    // The first entry under a name wins: addFiles passes over the tree's _rels/.rels silently,
    // while addEntry throws for a repeat.
    packer_->addEntry(u"_rels/.rels", "mine", 4, ext::ZipMethod::Deflated);
    packer_->addFiles(mask(), true, 0);
    EXPECT_THROW(packer_->addEntry(u"_rels/.rels", "again", 5, ext::ZipMethod::Stored), ext::ZIP64Exception);
    EXPECT_THROW(packer_->addEntry(u"../escape", "x", 1, ext::ZipMethod::Stored), ext::ZIP64Exception);
    packer_->closeArchive();
    auto reader = ext::create_zip_reader();
    reader->openFile(core::utf8_to_utf16(archive.string()), {});
    // One entry added by hand plus four of the five tree files makes five; the link and the two
    // refused entries add nothing.
    EXPECT_EQ(reader->entryCount(), files_.size());
    EXPECT_EQ(reader->find(u"passwd"), ext::kNoZipEntry);
    std::vector<uint8_t> rels = reader->readEntry(reader->find(u"_rels/.rels"));
    EXPECT_EQ(std::string(rels.begin(), rels.end()), "mine");
}

TEST_F(ZipPackerTest, RefusesEveryNameTheReaderWouldRefuse)
{
    packer_->openArchiveFile(core::utf8_to_utf16((filetest::path_of(folder_) / "names.zip").string()), {}, {}, 0, 0, 0, 0);
    struct Case {
        const char16_t* name;
        const char16_t* reason;
    };
    for (const Case& c : {Case{u"", u"empty name"}, Case{u"/abs", u"absolute"}, Case{u"a/../b", u"\"..\""},
                          Case{u"./a", u"\".\""}, Case{u"a\\b", u"backslash"}, Case{u"C:/a", u"colon"},
                          Case{u"a\x01b", u"control character"}, Case{u"a//b", u"empty part"}, Case{u"dir/", u"folder"}}) {
        try {
            packer_->addEntry(c.name, "x", 1, ext::ZipMethod::Stored);
            ADD_FAILURE() << "accepted " << core::utf16_to_utf8(c.name);
        } catch (const ext::ZIP64Exception& e) {
            EXPECT_NE(e.message().find(c.reason), std::u16string::npos) << core::utf16_to_utf8(e.message());
        }
    }
    std::u16string deep;
    // The loop runs one time more than the limit, and "x" adds another part: a limit of 3 would
    // give d/d/d/d/x, five parts.
    for (size_t i = 0; i <= ext::kMaxZipNameDepth; ++i) deep += u"d/";
    EXPECT_THROW(packer_->addEntry(deep + u"x", "x", 1, ext::ZipMethod::Stored), ext::ZIP64Exception);
    EXPECT_THROW(packer_->addEntry(std::u16string(ext::kMaxZipNamePart + 1, u'n'), "x", 1, ext::ZipMethod::Stored), ext::ZIP64Exception);
}

TEST_F(ZipPackerTest, LeavesNoArchiveWhenReleasedBeforeClosing)
{
    fs::path archive = filetest::path_of(folder_) / "never.zip";
    packer_->openArchiveFile(core::utf8_to_utf16(archive.string()), {}, {}, 0, 0, 0, 0);
    packer_->addFiles(mask(), true, 0);
    EXPECT_THROW(packer_->openArchiveFile(u"/tmp/other.zip", {}, {}, 0, 0, 0, 0), ext::ZIP64Exception);
    packer_.reset();
    EXPECT_FALSE(fs::exists(archive));
    // Just tree is left, so no temporary file stays behind either.
    EXPECT_EQ(std::distance(fs::directory_iterator(filetest::path_of(folder_)), fs::directory_iterator()), 1);
    auto idle = ext::create_zip_packer();
    EXPECT_THROW(idle->closeArchive(), ext::ZIP64Exception);
}

// An archive without entries is still an archive, and an archive left unfinished leaves the file
// that was there before untouched.
TEST_F(ZipPackerTest, WritesAnEmptyArchiveAndKeepsTheOldFileWhenNotClosed)
{
    fs::path empty = filetest::path_of(folder_) / "empty";
    fs::create_directory(empty);
    fs::path archive = filetest::path_of(folder_) / "out.zip";
    filetest::write_file(archive, "the old archive");
    // The same packer is opened again after closing; the first round replaces a file that is no
    // archive.
    for (std::u16string_view comment : {std::u16string_view{}, std::u16string_view{u"note"}}) {
        packer_->openArchiveFile(core::utf8_to_utf16(archive.string()), comment, {}, 0, 0, 0, 0);
        packer_->addFiles(core::utf8_to_utf16(empty.string()) + u"/*.*", true, 0);
        packer_->closeArchive();
        EXPECT_EQ(listed(archive), "");
    }
    auto stream = core::create_memory_stream();
    packer_->openArchiveOnStream(stream.get(), u"note", {}, 0, 0, 0, 0);
    packer_->closeArchive();
    // The loop's last archive also had the comment "note", so file and stream output must match
    // byte for byte.
    EXPECT_EQ(filetest::bytes_of(*stream), filetest::read_file(archive));

    packer_->openArchiveFile(core::utf8_to_utf16(archive.string()), {}, {}, 0, 0, 0, 0);
    packer_->addFiles(mask(), true, 0);
    packer_.reset();
    // The empty archive still stands; had the unfinished one replaced it, five lines would be
    // listed.
    EXPECT_EQ(listed(archive), "");
}

}  // namespace
