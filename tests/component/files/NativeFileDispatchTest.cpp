// Writing and reading the native types by file type, with a stand-in for the document's native
// file: the arguments each type passes, the picture refusal of the legacy layout, and the codes and
// names of the file types.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "component/ComponentProcess.h"
#include "component/files/DocumentFileReading.h"
#include "component/files/DocumentFileWriting.h"
#include "core/Com.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/document/SheetDocument.h"
#include "services/PlatformServices.h"

namespace {

namespace fs = std::filesystem;
using tabra::DocumentFileType;

// Writes "native" and records what it was asked; refuses pictures when told to.
class NativeStandIn : public tabra::SheetDocument {
public:
    // The arguments of the latest write; each call replaces the whole record.
    struct Call {
        bool legacy = false;
        bool withSignature = false;
        bool forView = false;
        // Starts at a value that neither type passes (they pass 0 and 1), so a write that never
        // arrived cannot look like a right one.
        uint32_t picturePolicy = 99;
    } written;
    bool readWithSignature = false;
    std::string readBytes;
    bool refusePicture = false;

    void writeTabrixFile(core::IByteStream& stream, bool legacy, bool withSignature, bool forView, uint32_t picturePolicy) override
    {
        written = {legacy, withSignature, forView, picturePolicy};
        // Written before the refusal below, so that the exception comes when bytes have already
        // gone out. The test of the old file depends on this order.
        stream.write("native", 6);
        // Only policy 1, which TBR7 passes, can be refused; TBR passes 0 and succeeds even with
        // the flag set.
        if (refusePicture && picturePolicy == 1)
            throw tabra::TabraException(tabra::TabraException::kCannotExportPictureTo77, u"a picture");
    }
    void readTabrixFile(core::IByteStream& stream, bool withSignature) override
    {
        readWithSignature = withSignature;
        char buffer[64];
        // Takes as many characters as read reports, so the buffer needs no terminator; the six
        // bytes of "native" fit easily in 64.
        readBytes.assign(buffer, stream.read(buffer, sizeof buffer));
    }
};

class NativeFileDispatchTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        char pattern[] = "/tmp/tabra-native-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // Created as a component, not aggregated into another object, so its life is governed by
        // the reference that reference_ receives.
        ASSERT_EQ(core::creator_plain_or_aggregated<NativeStandIn>(nullptr, tabra::ITabraDocument::iid, reference_.putVoid()),
                  S_OK);
        document_ = dynamic_cast<NativeStandIn*>(reference_.get());
    }
    void TearDown() override
    {
        // Released before the base class tears the process down. document_ does not own the object
        // and must not be used after this.
        reference_.reset();
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }
    std::string path(const char* name) const { return folder_ + "/" + name; }
    core::URL url(const char* name) const { return core::URL(core::kFileScheme, core::utf8_to_utf16(path(name))); }
    static std::string readFile(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        // The empty braces stand for the end iterator. A file that cannot be opened gives an empty
        // string, which differs from the contents the tests expect.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string folder_;
    core::ComPtr<tabra::ITabraDocument> reference_;
    NativeStandIn* document_ = nullptr;
};

TEST_F(NativeFileDispatchTest, EachNativeTypeAsksForItsLayout)
{
    const struct {
        DocumentFileType type;
        bool legacy;
        uint32_t picturePolicy;
    } cases[] = {{DocumentFileType::TBR, false, 0}, {DocumentFileType::TBR7, true, 1}};
    for (const auto& c : cases) {
        // Both types write to the same name, so the second round also replaces an existing file.
        tabra::writeDocumentToUrl(*document_, url("out.tbr"), c.type);
        EXPECT_EQ(document_->written.legacy, c.legacy);
        EXPECT_TRUE(document_->written.withSignature);
        EXPECT_TRUE(document_->written.forView);
        EXPECT_EQ(document_->written.picturePolicy, c.picturePolicy);
        EXPECT_EQ(readFile(path("out.tbr")), "native");

        // Reading goes by the extension alone, so the file written as TBR7 is also read as native,
        // and with a signature, as it was written.
        tabra::readDocumentByExtension(*document_, url("out.tbr"));
        EXPECT_TRUE(document_->readWithSignature);
        EXPECT_EQ(document_->readBytes, "native");
    }
    // Only the URL counts, as none of these files exists. Case is ignored, a name without an
    // extension is native, and so is .tbr7.
    EXPECT_EQ(tabra::fileTypeOfExtension(url("a.TBR")), DocumentFileType::TBR);
    EXPECT_EQ(tabra::fileTypeOfExtension(url("a")), DocumentFileType::TBR);
    EXPECT_EQ(tabra::fileTypeOfExtension(url("a.XlsX")), DocumentFileType::XLSX);
    EXPECT_EQ(tabra::fileTypeOfExtension(url("a.TXT")), DocumentFileType::TXT);
    EXPECT_EQ(tabra::fileTypeOfExtension(url("a.tbr7")), DocumentFileType::TBR);
}

TEST_F(NativeFileDispatchTest, ARefusedPictureOfTheLegacyLayoutLeavesTheOldFile)
{
    std::ofstream(path("old.tbr"), std::ios::binary) << "the good file";
    document_->refusePicture = true;
    try {
        tabra::writeDocumentToUrl(*document_, url("old.tbr"), DocumentFileType::TBR7);
        ADD_FAILURE() << "no error";
    } catch (const core::ContextException& e) {
        // The message is the resource text alone; the "a picture" given to the exception is not in
        // it.
        EXPECT_EQ(e.message(), tabra::loadResourceString("IDS_TABRAEXCEPTION_CANTEXPORTPICTURETO77"));
    }
    EXPECT_EQ(readFile(path("old.tbr")), "the good file");
    // One entry means that only old.tbr is there: the broken-off write has left no partial file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
    // The current layout keeps pictures.
    tabra::writeDocumentToUrl(*document_, url("old.tbr"), DocumentFileType::TBR);
    // refusePicture is still set, so this also shows that TBR does not pass the policy that is
    // refused.
    EXPECT_EQ(readFile(path("old.tbr")), "native");
}

TEST(DocumentFileTypes, CodesAndNames)
{
    const struct {
        const char16_t* name;
        DocumentFileType type;
    } names[] = {{u"tbr", DocumentFileType::TBR},     {u"HTM", DocumentFileType::HTML},
                 {u"html", DocumentFileType::HTML},   {u"Htm3", DocumentFileType::HTML3},
                 {u"HTML4", DocumentFileType::HTML4}, {u"htm5", DocumentFileType::HTML5},
                 {u"ansitxt", DocumentFileType::ANSITXT}, {u"pdf_a_3", DocumentFileType::PDF_A_3}};
    for (const auto& n : names) EXPECT_EQ(tabra::fileTypeFromName(n.name), n.type) << core::utf16_to_utf8(n.name);
    // An unknown name is no type, least of all the native one.
    for (const char16_t* unknown : {u"", u"TBR8", u"HTML6", u" TXT"})
        EXPECT_THROW(tabra::fileTypeFromName(unknown), core::ContextException) << core::utf16_to_utf8(unknown);
    // The nearest codes outside 0 to 17 on either side, and 2 to the power of 40, whose low 32
    // bits are all zero: cut to 32 bits before the check, it would pass as 0, which is TBR.
    for (int64_t code : {int64_t{-1}, int64_t{18}, int64_t{1} << 40})
        EXPECT_THROW(tabra::fileTypeOfCode(code), core::IllegalArgumentException) << code;
    EXPECT_EQ(tabra::fileTypeOfCode(17), DocumentFileType::PDF_A_3);
    // Listed by code, so ANSITXT (10) stands before DOCX (11); XLS95 (7) is absent because it
    // cannot be written.
    EXPECT_EQ(tabra::availableFileTypes(tabra::FileAccess::Writing),
              u"TBR, XLS, HTML, TXT, TBR7, HTML3, HTML4, XLS97, XLSX, ANSITXT, DOCX, ODS, PDF, HTML5, PDF_A_1, PDF_A_2, PDF_A_3");
}

}  // namespace
