// Reading and writing by URL check what the platform's file system answers: without the service,
// or when it gives no file, the read or write raises an error naming the file, and the document
// stays as it was.
#include <gtest/gtest.h>

#include <string>

#include "component/ComponentProcess.h"
#include "component/files/DocumentFileReading.h"
#include "component/files/DocumentFileWriting.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/document/SheetDocument.h"

namespace tabra {
namespace {

// A file system that opens no file.
class FileSystemWithoutFiles : public core::ObjectRoot, public core::IFileSystem {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IFileSystem>(this, iid); }
    // Answers with null and raises nothing, so the error the tests look for has to come from the
    // reading or writing code that checks the answer.
    core::ComPtr<core::IFileEx> open(const core::URL&, uint32_t) override { return nullptr; }
    bool exists(const core::URL&) override { return false; }
    void createFolder(const core::URL&) override {}
    void remove(const core::URL&, uint32_t) override {}
    core::ComPtr<core::IFolderEnumerator> enumerate(const core::URL&, std::u16string_view) override { return nullptr; }
    void move(const core::URL&, const core::URL&) override {}
};

// The flag decides whether the file system is registered at all, which gives the two failures, no
// service and no file, the same document and helpers.
template <bool withFileSystem>
class FileServiceTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override
    {
        // The file system is a member made with the test object, so it already exists when the
        // registration runs. With the flag off it is still made but stays unknown to the process.
        if (withFileSystem) process.registerService(core::kFileSystemServiceId, files_.get());
    }
    void SetUp() override
    {
        // The base has to set up first, because the process it prepares creates the document on
        // the next line.
        ComponentProcessTest::SetUp();
        document_ = process.createObject<ITabraDocument>(kDocumentClassId);
        ASSERT_TRUE(document_);
        ContentRecord content;
        content.setText(core::LocalWString(core::kNeutralLanguageKey, u"kept"));
        // The text in this cell is the mark that expectUnchanged looks for after each failed call.
        document_->setCellContent(0, 0, content);
    }

    void TearDown() override
    {
        // The document is released before the base takes down the process that created it.
        document_.reset();
        ComponentProcessTest::TearDown();
    }

    // The message of what the call raised; empty when it raised nothing.
    template <class Call>
    static std::string messageOf(Call call)
    {
        try {
            call();
        } catch (const core::Exception& e) {
            // Only core exceptions are turned into text; one of another type leaves the helper and
            // fails the test. When nothing is raised the result is empty, so the searches for a
            // phrase fail too.
            return e.what();
        }
        return {};
    }
    void expectUnchanged()
    {
        // Looks at the one marked cell only, which is enough to notice a document that was cleared
        // or replaced before the file was found missing.
        FormatPairView cell;
        ASSERT_TRUE(document_->findCell(0, 0, cell));
        EXPECT_EQ(cell.first()->getLocalString().getString(core::kNeutralLanguageKey), u"kept");
    }

    core::ComPtr<core::IFileSystem> files_{new core::Object<FileSystemWithoutFiles>()};
    core::ComPtr<ITabraDocument> document_;
    const core::URL url_{core::kFileScheme, u"/tmp/nowhere/book.tbr"};
    // A file of the type's extension, read by it.
    static core::URL urlOf(DocumentFileType type)
    {
        // Reading chooses the format by the extension, so TXT needs its own name, while TBR and
        // TBR7 share one. Writing is told the type directly, which is why the tests can write TXT
        // to the .tbr address.
        return core::URL(core::kFileScheme, type == DocumentFileType::TXT ? u"/tmp/nowhere/book.txt" : u"/tmp/nowhere/book.tbr");
    }
};

using NoFileSystemTest = FileServiceTest<false>;
using FileSystemWithoutFilesTest = FileServiceTest<true>;

TEST_F(NoFileSystemTest, ReadingAndWritingRaiseAndNameTheFile)
{
    for (const DocumentFileType type : {DocumentFileType::TBR, DocumentFileType::TXT}) {
        const std::string read = messageOf([&] { readDocumentByExtension(*document_, urlOf(type)); });
        EXPECT_NE(read.find("the platform offers no file system to read"), std::string::npos) << read;
        // The common part of both file names, so the same check serves whichever extension was
        // read.
        EXPECT_NE(read.find("book."), std::string::npos) << read;
        const std::string written = messageOf([&] { writeDocumentToUrl(*document_, url_, type); });
        EXPECT_NE(written.find("the platform offers no file system to write"), std::string::npos) << written;
        expectUnchanged();
    }
}

TEST_F(FileSystemWithoutFilesTest, AFileTheFileSystemDoesNotGiveIsAnError)
{
    // TBR7 is read from the same address as TBR, so its own part in this loop is the writing.
    for (const DocumentFileType type : {DocumentFileType::TBR, DocumentFileType::TBR7, DocumentFileType::TXT}) {
        const std::string read = messageOf([&] { readDocumentByExtension(*document_, urlOf(type)); });
        EXPECT_NE(read.find("the file system gave no file to read for"), std::string::npos) << read;
        EXPECT_NE(read.find("book."), std::string::npos) << read;
        const std::string written = messageOf([&] { writeDocumentToUrl(*document_, url_, type); });
        EXPECT_NE(written.find("the file system gave no file to write for"), std::string::npos) << written;
        expectUnchanged();
    }
}

}  // namespace
}  // namespace tabra
