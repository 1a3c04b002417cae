// The incremental update writer and the attachment updates on small files built byte by byte:
// what an update appends, what it refuses (leaving the file as it was), and that copied values
// read back as they were.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/FileServices.h"
#include "core/Stream.h"
#include "pdfread/PDFIncrementalUpdate.h"
#include "pdfread/PDFObjectWriter.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFValueConversions.h"
#include "pdfread/PdfReadFixture.h"

namespace tabra::test {
namespace {

class PDFIncrementalUpdateTest : public PdfReadTest {
protected:
    void SetUp() override
    {
        PdfReadTest::SetUp();
        core::register_file_services(*core::current_process());
    }
    // A parser over a stream of the bytes; the stream is kept for bytes().
    core::ComPtr<PDFParser> openFile(const std::string& bytes)
    {
        file_ = core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        core::ComPtr<PDFParser> parser = PDFParser::create();
        parser->checkHeader(file_.get());
        parser->readTrailer();
        return parser;
    }
    std::string bytes()
    {
        file_->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> all = core::read_all(*file_, 1 << 24);
        return std::string(all.begin(), all.end());
    }
    static core::ComPtr<core::IByteStream> content(const std::string& text)
    {
        return core::create_memory_stream(std::vector<uint8_t>(text.begin(), text.end()));
    }
    static std::vector<std::u16string> attachmentNames(PDFParser& parser)
    {
        std::vector<PDFEmbeddedFile> files;
        parser.readEmbeddedFiles(files);
        std::vector<std::u16string> names;
        for (const PDFEmbeddedFile& file : files)
            names.push_back(file.fileName + u"=" + std::u16string(file.content.begin(), file.content.end()));
        return names;
    }

private:
    core::ComPtr<core::IByteStream> file_;
};

std::string simpleFile(const std::string& catalogEntries = "", const std::string& trailerEntries = "")
{
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R " + catalogEntries + " >>");
    pdf.object(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    pdf.table("/Size 3 /Root 1 0 R " + trailerEntries);
    return pdf.bytes();
}

TEST_F(PDFIncrementalUpdateTest, CatalogRevisionClosesWithTableTrailerAndTheFirstIdKept)
{
    const std::string before =
        simpleFile("", "/Info 2 0 R /ID [<00112233445566778899AABBCCDDEEFF> <00112233445566778899AABBCCDDEEFF>]");
    const core::ComPtr<PDFParser> parser = openFile(before);
    std::optional<PDFIncrementalUpdate> update = PDFIncrementalUpdate::begin(*parser);
    ASSERT_TRUE(update);
    EXPECT_EQ(update->state().nextObjectNumber, 3u);
    const pdf::ObjectId root =
        update->writeDictionaryObject(PDFIncrementalUpdate::replacement(update->catalog()), "Catalog",
                                      update->catalog().dictionary);
    update->commit(root, PDFIncrementalUpdate::XrefForm::Table);

    const std::string after = bytes();
    ASSERT_EQ(after.compare(0, before.size(), before), 0) << "the old bytes stay";
    const std::string added = after.substr(before.size());
    EXPECT_TRUE(added.starts_with("1 1 obj\n<<\n/Type /Catalog\n/Pages 2 0 R\n>>\nendobj\nxref\r\n0 2\r\n"
                                  "0000000000 65535 f\r\n")) << added;
    EXPECT_NE(added.find(pdf::formatBytes("%010llu 00001 n\r\n", static_cast<uint64_t>(before.size()))),
              std::string::npos) << added;
    EXPECT_NE(added.find("/Root 1 1 R\n"), std::string::npos);
    EXPECT_NE(added.find("/Info 2 0 R\n"), std::string::npos) << "the document information stays";
    EXPECT_NE(added.find("/Prev " + std::to_string(parser->startxrefOffset()) + "\n"), std::string::npos);
    std::smatch id;
    ASSERT_TRUE(std::regex_search(added, id, std::regex("/ID \\[ <([0-9A-F]+)> <([0-9A-F]+)> \\]")));
    EXPECT_EQ(id[1], "00112233445566778899AABBCCDDEEFF");
    EXPECT_NE(id[2], id[1]);
    EXPECT_EQ(openFile(after)->getCatalog().generation, 1u);
}

// Every update starts its first object on a line of its own, and leaves a file that does not
// end in a line feed as it was before that byte.
TEST_F(PDFIncrementalUpdateTest, AFileWithoutFinalLineFeedGetsOneBeforeTheFirstObject)
{
    std::string before = simpleFile();
    before.pop_back();
    const core::ComPtr<PDFParser> parser = openFile(before);
    std::optional<PDFIncrementalUpdate> update = PDFIncrementalUpdate::begin(*parser);
    ASSERT_TRUE(update);
    update->commit(update->writeDictionaryObject(PDFIncrementalUpdate::replacement(update->catalog()), "Catalog",
                                                 update->catalog().dictionary),
                   PDFIncrementalUpdate::XrefForm::Table);
    const std::string after = bytes();
    EXPECT_EQ(after.substr(before.size() - 5, 13), "%%EOF\n1 1 obj");
    EXPECT_NE(after.find(pdf::formatBytes("%010llu 00001 n", static_cast<uint64_t>(before.size() + 1))),
              std::string::npos);
}

TEST_F(PDFIncrementalUpdateTest, UpdatesThatCannotBeginWriteNothing)
{
    const std::vector<PDFAttachmentRecord> one{{u"a.txt", content("a"), {}, 0}};
    const std::string encrypted = simpleFile("", "/Encrypt << /Filter /Standard >>");
    openFile(encrypted);
    try {
        openFile(encrypted)->writeAttachments(one);
        ADD_FAILURE() << "an encrypted file was updated";
    } catch (const PDFParserException& e) {
        EXPECT_EQ(e.code(), PDFParserException::kInvalidFormat);
    }
    EXPECT_EQ(bytes(), encrypted);
    for (const std::string& file : {[] {
             PdfBuilder pdf;
             pdf.object(1, "<< /Type /Catalog >>");
             pdf.table("/Root 1 0 R");
             return pdf.bytes();
         }(),
                                    [] {
                                        PdfBuilder pdf;
                                        pdf.object(1, "<< /Type /Catalog >>");
                                        pdf.table("/Size 2");
                                        return pdf.bytes();
                                    }()}) {
        EXPECT_FALSE(openFile(file)->writeAttachments(one));
        EXPECT_EQ(bytes(), file);
        EXPECT_FALSE(openFile(file)->writeAttachmentsDeletion({u"a.txt"}));
        EXPECT_EQ(bytes(), file);
    }
}

// Refusals that come after reading the file still leave it untouched: the update joins the
// file only whole.
TEST_F(PDFIncrementalUpdateTest, RefusedAttachmentsLeaveTheFileAsItWas)
{
    const std::string file = simpleFile();
    const std::vector<std::vector<PDFAttachmentRecord>> refused{
        {{u"a.txt", content("a"), {}, 0}, {u"b.txt", nullptr, {}, 0}},
        {{u"", content("a"), {}, 0}},
    };
    for (const std::vector<PDFAttachmentRecord>& records : refused) {
        EXPECT_THROW(openFile(file)->writeAttachments(records), PDFParserException);
        EXPECT_EQ(bytes(), file);
    }
    PdfBuilder old("%PDF-1.3\n");
    old.object(1, "<< /Type /Catalog >>");
    old.table("/Size 2 /Root 1 0 R");
    EXPECT_THROW(openFile(old.bytes())->writeAttachments({{u"a.txt", content("a"), {}, 0}}), PDFParserException);
    EXPECT_EQ(bytes(), old.bytes());
}

// Strings that end in escaped parentheses or backslashes, octal escapes, names with delimiters:
// each reads back as it was read, and no crafted string makes a key of its own.
TEST_F(PDFIncrementalUpdateTest, CopiedValuesReadBackAsTheyWereRead)
{
    const std::string file = simpleFile("/Lang (a\\) /OpenAction 9 0 R \\\\) /Title (x\\\\) /Odd (\\101\\(\\r) "
                                        "/Hex <4142> /N#20ame /A#29b /Real 1.5 /Nested << /K [1 (\\)) null true] >>");
    const core::ComPtr<PDFParser> before = openFile(file);
    const PDFStreamObject catalog = before->getCatalog();
    std::optional<PDFIncrementalUpdate> update = PDFIncrementalUpdate::begin(*before);
    ASSERT_TRUE(update);
    update->commit(update->writeDictionaryObject(PDFIncrementalUpdate::replacement(catalog), "Catalog",
                                                 catalog.dictionary),
                   PDFIncrementalUpdate::XrefForm::Table);
    const PDFStreamObject copy = openFile(bytes())->getCatalog();
    ASSERT_EQ(copy.generation, 1u);
    std::vector<PDFName> keys = catalog.dictionary.names();
    std::vector<PDFName> copiedKeys = copy.dictionary.names();
    std::sort(keys.begin(), keys.end());
    std::sort(copiedKeys.begin(), copiedKeys.end());
    EXPECT_EQ(copiedKeys, keys);
    for (const PDFName& key : keys)
        EXPECT_EQ(pdf::objectText(*copy.dictionary.find(key)), pdf::objectText(*catalog.dictionary.find(key))) << key;
    EXPECT_EQ(pdf::stringBytes(*copy.dictionary.find("/Lang")), "a) /OpenAction 9 0 R \\");
    EXPECT_EQ(pdf::stringBytes(*copy.dictionary.find("/Odd")), "A(\r");
    EXPECT_EQ(copy.dictionary.find("/Hex")->bytes(), "4142");
    EXPECT_EQ(pdf::safeName("/A)b"), "/A#29b");
    EXPECT_EQ(pdf::safeName("/N#20ame"), "/N#20ame");
    EXPECT_EQ(pdf::safeName("/a#zz b"), "/a#23zz#20b");
}

TEST_F(PDFIncrementalUpdateTest, ReplacedObjectsOfTheLastGenerationAreRefused)
{
    EXPECT_EQ(PDFIncrementalUpdate::replacement(4, 300).generation, 301u);
    EXPECT_THROW(PDFIncrementalUpdate::replacement(4, 65535), PDFParserException);
}

// A cross-reference stream update of objects above generation 255 widens the generation field,
// and the parser finds the objects through it.
TEST_F(PDFIncrementalUpdateTest, CrossReferenceStreamRowsWidenForLargeGenerations)
{
    std::string file = "%PDF-1.7\n";
    const uint64_t catalogAt = file.size();
    file += "1 300 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n";
    const uint64_t pagesAt = file.size();
    file += "2 0 obj\n<< /Type /Pages /Kids [] /Count 0 >>\nendobj\n";
    const uint64_t xrefAt = file.size();
    file += "xref\n0 3\n0000000000 65535 f \n" + pdf::formatBytes("%010llu 00300 n \n%010llu 00000 n \n", catalogAt, pagesAt) +
            "trailer\n<< /Size 3 /Root 1 300 R >>\nstartxref\n" + std::to_string(xrefAt) + "\n%%EOF\n";
    const core::ComPtr<PDFParser> parser = openFile(file);
    std::optional<PDFIncrementalUpdate> update = PDFIncrementalUpdate::begin(*parser);
    ASSERT_TRUE(update);
    update->commit(update->writeDictionaryObject(PDFIncrementalUpdate::replacement(update->catalog()), "Catalog",
                                                 update->catalog().dictionary),
                   PDFIncrementalUpdate::XrefForm::Stream);
    const std::string after = bytes();
    EXPECT_NE(after.find("/W [1 4 2]"), std::string::npos);
    const core::ComPtr<PDFParser> reread = openFile(after);
    EXPECT_TRUE(reread->hasXrefStream());
    EXPECT_EQ(reread->getCatalog().generation, 301u);
}

TEST_F(PDFIncrementalUpdateTest, AttachmentsAreAddedReplacedAndDeletedKeepingOtherNameTrees)
{
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /Names 3 0 R >>");
    pdf.object(2, "<< /Type /Pages /Kids [] /Count 0 >>");
    pdf.object(3, "<< /Dests << /Names [(d) [2 0 R /Fit]] >> /EmbeddedFiles 4 0 R >>");
    pdf.object(4, "<< /Kids [5 0 R] >>");
    pdf.object(5, "<< /Names [(old) 6 0 R] /Limits [(old) (old)] >>");
    pdf.object(6, "<< /Type /Filespec /F (old.txt) /EF << /F 7 0 R >> >>");
    pdf.stream(7, "/Type /EmbeddedFile", "old content");
    pdf.table("/Size 8 /Root 1 0 R");
    const std::string original = pdf.bytes();

    ASSERT_TRUE(openFile(original)->writeAttachments(
        {{u"new.txt", content("first"), u"text/plain", 2}, {u"new.txt", content("second"), {}, 0},
         {u"b.bin", content(std::string("\0\1\2", 3)), {}, 0}}));
    const std::string added = bytes();
    EXPECT_EQ(attachmentNames(*openFile(added)),
              (std::vector<std::u16string>{std::u16string(u"b.bin=\0\1\2", 9), u"new.txt=second", u"old.txt=old content"}));
    {
        const core::ComPtr<PDFParser> parser = openFile(added);
        const EmbeddedFilesTree tree = parser->collectEmbeddedFiles(parser->getCatalog());
        ASSERT_TRUE(tree.namesDictionary);
        EXPECT_NE(tree.namesDictionary->find("/Dests"), nullptr) << "the other tree stays";
        EXPECT_EQ(tree.entries.size(), 3u);
        const PDFStreamObject catalog = parser->getCatalog();
        EXPECT_EQ(catalog.dictionary.find("/AF"), nullptr) << "no /AF where the catalog had none";
    }

    ASSERT_TRUE(openFile(added)->writeAttachments({{u"old.txt", content("replaced"), {}, 0}}));
    const std::string replaced = bytes();
    EXPECT_EQ(attachmentNames(*openFile(replaced)),
              (std::vector<std::u16string>{std::u16string(u"b.bin=\0\1\2", 9), u"new.txt=second", u"old.txt=replaced"}));
    EXPECT_NE(replaced.find("6 1 obj", added.size()), std::string::npos) << "the file dictionary keeps its number";
    EXPECT_NE(replaced.find("7 1 obj", added.size()), std::string::npos) << "the stream keeps its number";

    ASSERT_TRUE(openFile(replaced)->writeAttachmentsDeletion({u"new.txt", u"new.txt", u"missing"}));
    EXPECT_EQ(attachmentNames(*openFile(bytes())),
              (std::vector<std::u16string>{std::u16string(u"b.bin=\0\1\2", 9), u"old.txt=replaced"}));
    ASSERT_TRUE(openFile(bytes())->writeAttachmentsDeletion({u"b.bin", u"old.txt"}));
    const core::ComPtr<PDFParser> none = openFile(bytes());
    EXPECT_TRUE(attachmentNames(*none).empty());
    const EmbeddedFilesTree tree = none->collectEmbeddedFiles(none->getCatalog());
    ASSERT_TRUE(tree.namesDictionary) << "the names dictionary stays for /Dests";
    EXPECT_EQ(tree.namesDictionary->find("/EmbeddedFiles"), nullptr);
    EXPECT_NE(tree.namesDictionary->find("/Dests"), nullptr);
}

// A file dictionary the tree holds in place stays attached: the new leaf refers to it as an
// object of its own.
TEST_F(PDFIncrementalUpdateTest, FileDictionariesWrittenInPlaceInTheTreeStay)
{
    PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog /Names << /EmbeddedFiles << /Names [(in) << /Type /Filespec /F (in.txt) "
                  "/EF << /F 2 0 R >> >>] >> >> >>");
    pdf.stream(2, "/Type /EmbeddedFile", "inside");
    pdf.table("/Size 3 /Root 1 0 R");
    ASSERT_TRUE(openFile(pdf.bytes())->writeAttachments({{u"new.txt", content("new"), {}, 0}}));
    EXPECT_EQ(attachmentNames(*openFile(bytes())), (std::vector<std::u16string>{u"in.txt=inside", u"new.txt=new"}));
    ASSERT_TRUE(openFile(bytes())->writeAttachmentsDeletion({u"new.txt"}));
    EXPECT_EQ(attachmentNames(*openFile(bytes())), (std::vector<std::u16string>{u"in.txt=inside"}));
}

TEST_F(PDFIncrementalUpdateTest, DeletingTheLastAttachmentLeavesNoNamesNorAssociatedFilesBehind)
{
    ASSERT_TRUE(openFile(simpleFile())->writeAttachments({{u"a.txt", content("a"), {}, 1}}));
    {
        const core::ComPtr<PDFParser> parser = openFile(bytes());
        const PDFStreamObject catalog = parser->getCatalog();
        const PDFObject* files = catalog.dictionary.find("/AF");
        ASSERT_NE(files, nullptr) << "a catalog without /Names gets /AF";
        EXPECT_EQ(files->array().size(), 1u);
    }
    ASSERT_TRUE(openFile(bytes())->writeAttachmentsDeletion({u"a.txt"}));
    const core::ComPtr<PDFParser> parser = openFile(bytes());
    const PDFStreamObject catalog = parser->getCatalog();
    EXPECT_EQ(catalog.dictionary.find("/Names"), nullptr);
    EXPECT_EQ(catalog.dictionary.find("/AF"), nullptr);
    EXPECT_NE(catalog.dictionary.find("/Pages"), nullptr);
}

// PDF/A-3 files associate every attachment with the document, also where the catalog has /Names
// but no /AF yet; PDF/A-1 and PDF/A-2 files take none.
TEST_F(PDFIncrementalUpdateTest, PdfAPartDecidesOverAssociatedFiles)
{
    const auto withPart = [](int part) {
        const std::string xmp = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                                "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
                                "rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"" +
                                std::to_string(part) + "\" pdfaid:conformance=\"B\"/></rdf:RDF></x:xmpmeta>";
        PdfBuilder pdf;
        pdf.object(1, "<< /Type /Catalog /Pages 2 0 R /Names 3 0 R /Metadata 4 0 R >>");
        pdf.object(2, "<< /Type /Pages /Kids [] /Count 0 >>");
        pdf.object(3, "<< /Dests << /Names [] >> >>");
        pdf.stream(4, "/Type /Metadata /Subtype /XML", xmp);
        pdf.table("/Size 5 /Root 1 0 R");
        return pdf.bytes();
    };
    ASSERT_TRUE(openFile(withPart(3))->writeAttachments({{u"a.txt", content("a"), {}, 0}}));
    const core::ComPtr<PDFParser> parser = openFile(bytes());
    const PDFStreamObject catalog = parser->getCatalog();
    const PDFObject* files = catalog.dictionary.find("/AF");
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->array().size(), 1u);
    PDFStreamObject spec;
    ASSERT_TRUE(parser->resolve(&files->array()[0], spec));
    EXPECT_EQ(PDFParser::getFileSpecName(spec.dictionary), u"a.txt");
    for (int part : {1, 2}) {
        const std::string file = withPart(part);
        try {
            openFile(file)->writeAttachments({{u"a.txt", content("a"), {}, 0}});
            ADD_FAILURE() << "PDF/A-" << part << " took an attachment";
        } catch (const PDFParserException& e) {
            EXPECT_EQ(e.code(), PDFParserException::kInvalidFormat);
        }
        EXPECT_EQ(bytes(), file);
    }
}

}  // namespace
}  // namespace tabra::test
