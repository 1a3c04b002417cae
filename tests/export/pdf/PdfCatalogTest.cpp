/*
 * Checks the document catalog and the objects hung on it: viewer preferences, print script, output
 * intent with its colour profile, form reference and attachments. Most tests fill a
 * pdf::CatalogOptions, let the fixture's wholeFile build a complete PDF in the output stream, and
 * search its text or the catalog cut out by catalogOf. Others call the writer functions directly
 * with a fresh PDFWriterState to check object numbers and stream positions. Interop tests save the
 * file and hand it to outside readers, so that a mistake shared by writer and test does not go
 * unnoticed. Loops replace the output stream before each round, so one case's bytes never mix with
 * the next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "core/Deflate.h"
#include "core/Exception.h"
#include "export/pdf/PdfCatalog.h"
#include "export/pdf/PdfTestSupport.h"
#include "support/Oracle.h"

namespace tabra::test {
namespace {

using PdfCatalogTest = PdfWholeFileTest;

// The script is started as a command with a PDF path as its argument, and the tests search the
// JSON-like text it prints.
const std::string kProbe = std::string(TABRA_SOURCE_DIR) + "/tests/export/pdf/pdf_probe.py";

// The catalog object's text in a whole file.
std::string catalogOf(const std::string& file)
{
    // The cut starts at the type entry and stops before endobj, so neighbouring objects cannot
    // satisfy a search. Without a catalog the result is empty.
    const size_t at = file.find("/Type /Catalog\n");
    if (at == std::string::npos)
        return {};
    return file.substr(at, file.find("endobj\n", at) - at);
}

PDFAttachmentRecord attachment(std::u16string name, const std::string& bytes, std::u16string mime = {},
                               int32_t relationship = 0)
{
    // The bytes are passed as a begin and end range, so content with zero bytes keeps its full
    // length.
    return {std::move(name), core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end())),
            std::move(mime), relationship};
}

std::string hexOf(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // The byte is read as unsigned because a negative char would index outside the digit table.
    // The carriage return 0x0D gives the digits 0 and 13, written as "0d".
    for (unsigned char byte : bytes) {
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 15]);
    }
    return hex;
}

std::string fileBytes(const std::string& path)
{
    // Binary mode keeps line ends as they are, which the comparison with "first\r\n" depends on. A
    // file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(PdfCatalogTest, PlainPdfViewerPreferencesNameTheDuplexModeOnlyWhenThereIsOne)
{
    const std::pair<uint32_t, std::string> cases[] = {
        {0, ""}, {1, ""}, {2, "/Duplex /DuplexFlipLongEdge\n"}, {3, "/Duplex /DuplexFlipShortEdge\n"}, {7, ""}};
    for (const auto& [duplex, entry] : cases) {
        output = core::create_memory_stream();
        pdf::CatalogOptions options;
        options.duplex = duplex;
        const std::string catalog = catalogOf(wholeFile(options));
        // The closing brackets are part of the searched text, so for 0, 1 and 7, where the entry
        // is empty, a match proves that nothing follows the paper tray entry.
        EXPECT_NE(catalog.find("/ViewerPreferences <<\n/PickTrayByPDFSize true\n" + entry + ">>\n"), std::string::npos)
            << duplex << "\n" << catalog;
        EXPECT_EQ(catalog.find("/OutputIntents"), std::string::npos);
    }
}

TEST_F(PdfCatalogTest, CatalogPagesNameTheObjectAfterIt)
{
    for (int level : {0, 1, 3}) {
        output = core::create_memory_stream();
        pdf::PDFWriterState state;
        // Starting at 40 shows that the numbers come from the state and are not fixed. The catalog
        // takes the last number handed out and already refers to the one after it, so the page
        // tree root has to be the next object allocated. A catalog numbered 40 would name "/Pages
        // 41 0 R".
        state.nextObjectNumber = 40;
        pdf::CatalogOptions options;
        options.pdfaLevel = level;
        const pdf::CatalogNumbers numbers = pdf::writeCatalog(state, output.get(), options);
        EXPECT_EQ(state.nextObjectNumber, numbers.catalogNumber + 1);
        EXPECT_NE(written().find(pdf::formatBytes("/Pages %u 0 R\n", numbers.catalogNumber + 1)), std::string::npos);
    }
}

TEST_F(PdfCatalogTest, PrintOnOpenScriptOnlyInPlainPdf)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    for (int level : {0, 1, 2, 3}) {
        for (bool dialog : {false, true}) {
            output = core::create_memory_stream();
            pdf::CatalogOptions options;
            options.pdfaLevel = level;
            options.printOnOpen = true;
            options.printWithDialog = dialog;
            // Level 3 gets an attachment so that its catalog has a name dictionary too, into which
            // a script could wrongly slip.
            if (level == 3)
                options.attachments.push_back(attachment(u"data.csv", "a;b\n1;2\n", u"text/csv"));
            const std::string file = wholeFile(options);
            const std::string catalog = catalogOf(file);
            // A plain file may show the key twice, once for the catalog's name dictionary and once
            // for the JavaScript name tree inside it.
            EXPECT_LE(countOf(catalog, "/Names"), level == 0 ? 2u : 1u) << catalog;  // one dictionary
            if (level != 0) {
                // The whole file is searched here, so a script object that is written but not
                // referenced fails as well.
                EXPECT_EQ(file.find("JavaScript"), std::string::npos) << level;
                EXPECT_EQ(catalog.find("/OpenAction"), std::string::npos) << level;
                continue;
            }
            std::smatch match;
            ASSERT_TRUE(std::regex_search(
                catalog, match,
                std::regex("/OpenAction ([0-9]+) 0 R\n/Names << /JavaScript << /Names \\[ \\(EmbeddedJS\\) ([0-9]+) 0 R")))
                << catalog;
            // One script object serves both as the open action and as the named script.
            EXPECT_EQ(match[1], match[2]);
            // The dialog flag selects between two scripts: one turns the print dialog on, the
            // other sets the print parameters itself.
            EXPECT_NE(file.find(dialog ? "bUI: true" : "pp.nUpAutoRotate = true"), std::string::npos);
            const std::string probe = runCommand(kProbe + " " + saved(file), nullptr);
            EXPECT_NE(probe.find("\"openAction\": \"\\nif (!this.printed) {"), std::string::npos) << probe;
        }
    }
}

TEST_F(PdfCatalogTest, PdfALevelsIdentifyThemselvesWithTheSrgbOutputIntent)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    for (int level : {1, 2, 3}) {
        output = core::create_memory_stream();
        pdf::CatalogOptions options;
        options.pdfaLevel = level;
        // A duplex mode that would give plain PDF a viewer preference is set on purpose; the PDF/A
        // catalog has to leave it out.
        options.duplex = 2;
        const std::string file = wholeFile(options);
        // PDF/A-1 builds on PDF 1.4 and the later parts on 1.7. The second line is a comment of
        // four bytes above 127, which tells transfer tools that the file is binary.
        EXPECT_TRUE(file.starts_with(level == 1 ? "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n" : "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n"));
        const std::string catalog = catalogOf(file);
        EXPECT_EQ(catalog.find("/ViewerPreferences"), std::string::npos);
        EXPECT_EQ(catalog.find("/Names"), std::string::npos);  // no attachments
        EXPECT_EQ(catalog.find("/PageMode"), std::string::npos);
        EXPECT_NE(file.find("/Type /StructTreeRoot\n"), std::string::npos);
        EXPECT_NE(file.find("<<\n/Marked true\n>>"), std::string::npos);
        const std::string probe = runCommand(kProbe + " " + saved(file), nullptr);
        // The intent subtype keeps this name at all three levels; the part number is told apart in
        // the XMP metadata.
        EXPECT_NE(probe.find("\"intent\": \"/GTS_PDFA1\""), std::string::npos) << probe;
        EXPECT_NE(probe.find("\"profileComponents\": 3"), std::string::npos) << probe;
        EXPECT_NE(probe.find(pdf::formatBytes("<pdfaid:part>%d</pdfaid:part>", level)), std::string::npos) << probe;
        EXPECT_NE(probe.find("<pdfaid:conformance>A</pdfaid:conformance>"), std::string::npos);
        EXPECT_NE(probe.find("<xmp:CreatorTool>Kelvo:Suite ("), std::string::npos);
    }
}

TEST_F(PdfCatalogTest, OutputProfileIsTheResourceProfileCompressed)
{
    pdf::PDFWriterState state;
    const uint32_t number = pdf::writeIccProfile(state, output.get(), pdf::kOutputProfileResource);
    const std::string text = written();
    // The stream length is a reference to the following object, because the compressed size is
    // known only once the data has been written.
    const std::string head = pdf::formatBytes("%u 0 obj\n<<\n/Filter /FlateDecode\n/N 3\n/Length %u 0 R\n>>\nstream\n",
                                              number, number + 1);
    ASSERT_TRUE(text.starts_with(head)) << text.substr(0, 100);
    const size_t end = text.find("\nendstream\nendobj\n");
    const std::vector<uint8_t> profile =
        core::inflate_bytes(text.data() + head.size(), end - head.size(), core::DeflateFormat::Zlib, 1 << 20);
    // An ICC profile begins with a header of 128 bytes, so a shorter result has to stop the test
    // before the fields are read.
    ASSERT_GT(profile.size(), 128u);
    const std::string header(profile.begin(), profile.begin() + 128);
    EXPECT_EQ(header.substr(16, 4), "RGB ");  // the data colour space
    EXPECT_EQ(header.substr(36, 4), "acsp");  // the profile file signature
    // The closing text "\nendstream\nendobj\n" has 18 characters, and the length object follows it
    // directly. The newline before endstream does not belong to the length.
    EXPECT_EQ(text.substr(end + 18), pdf::formatBytes("%u 0 obj\n%llu\nendobj\n", number + 1,
                                                      static_cast<uint64_t>(end - head.size())));
}

TEST_F(PdfCatalogTest, MissingProfileResourceEndsTheWriteWithAFileError)
{
    pdf::PDFWriterState state;
    EXPECT_THROW(pdf::writeIccProfile(state, output.get(), u"/noSuchProfile.icc"), core::FileException);
    // The resource has to be found before anything is written: a failure leaves neither half an
    // object in the stream nor an entry in the cross-reference table.
    EXPECT_EQ(written(), "");
    EXPECT_TRUE(state.xrefEntries.empty());
}

TEST_F(PdfCatalogTest, AcroFormReferenceHasRoomForTheLargestNumber)
{
    // The largest number has ten digits, so its reference "4294967294 0 R" takes 14 characters,
    // and the reserved room must hold at least that many. The reference "7 0 R" takes 5 and is
    // filled up with spaces.
    for (uint32_t number : {7u, 12345u, 4294967294u}) {
        output = core::create_memory_stream();
        pdf::PDFWriterState state;
        pdf::CatalogOptions options;
        options.hasAcroForm = true;
        const pdf::CatalogNumbers numbers = pdf::writeCatalog(state, output.get(), options);
        // The reference is written back into the reserved place after the catalog is finished. The
        // position must return to the end, or the next object would overwrite what follows the
        // placeholder.
        const uint64_t end = pdf::streamPosition(output.get());
        pdf::writeAcroFormReference(output.get(), numbers.acroFormPlaceholder, number);
        EXPECT_EQ(pdf::streamPosition(output.get()), end);
        const std::string catalog = catalogOf(written());
        const std::string reference = pdf::formatBytes("%u 0 R", number);
        EXPECT_NE(catalog.find("/AcroForm " + reference + std::string(pdf::kAcroFormReferenceRoom - reference.size(), ' ') +
                               "\n>>\n"),
                  std::string::npos)
            << catalog;
    }
}

TEST_F(PdfCatalogTest, WholeFilesPassTheIndependentCheckersInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    struct Case {
        int level;
        bool acroForm;
        bool printOnOpen;
    };
    for (const Case& c : {Case{0, false, false}, Case{0, true, true}, Case{1, false, false}, Case{2, false, false},
                          Case{3, false, true}}) {
        output = core::create_memory_stream();
        pdf::CatalogOptions options;
        options.pdfaLevel = c.level;
        options.hasAcroForm = c.acroForm;
        options.printOnOpen = c.printOnOpen;
        if (c.level == 3)
            options.attachments.push_back(attachment(u"a.txt", "alpha"));
        const std::string path = saved(wholeFile(options));
        // The starting value is not a success code, so a status that was never filled in cannot
        // pass for one.
        int status = -1;
        const std::string check = runCommand("qpdf --check " + path, &status);
        EXPECT_EQ(status, 0) << c.level << "\n" << check;
        EXPECT_NE(check.find("No syntax or stream encoding errors found"), std::string::npos) << check;
        const std::string info = runCommand("pdfinfo " + path, &status);
        EXPECT_EQ(status, 0) << info;
        EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;
        EXPECT_TRUE(std::regex_search(info, std::regex(c.level == 1 ? "PDF version: +1\\.4" : "PDF version: +1\\.7"))) << info;
        const std::string probe = runCommand(kProbe + " " + path, &status);
        EXPECT_EQ(status, 0) << probe;
        if (c.acroForm) {
            EXPECT_NE(probe.find("\"acroForm\": [\"/Fields\"]"), std::string::npos) << probe;
        }
    }
}

TEST_F(PdfCatalogTest, AttachmentsSurviveByteForByteInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    std::string binary;
    // Since 37 is odd, its multiples run through all 256 byte values before repeating. The content
    // thus holds zero bytes, line ends and bytes above 127.
    for (int i = 0; i < 3000; ++i)
        binary.push_back(static_cast<char>((i * 37) % 256));
    pdf::CatalogOptions options;
    options.pdfaLevel = 3;
    // The list is deliberately not in name order, and the names and types hold characters that
    // need escaping: a letter outside Latin, parentheses, a backslash and a space.
    options.attachments = {
        attachment(u"b.txt", "second (listed first)\n", u"text/plain", 2),
        attachment(u"a.txt", "first\r\n", {}, 1),
        attachment(u"\u0428(1)\\.bin", binary, u"application/x-binary data", 4),
        {u"empty.txt", nullptr, u"text/plain", 0},  // no content: skipped
    };
    const std::string file = wholeFile(options);
    const std::string catalog = catalogOf(file);
    EXPECT_EQ(countOf(catalog, "/Names"), 1u);
    EXPECT_NE(catalog.find("/PageMode /UseAttachments\n"), std::string::npos);
    EXPECT_NE(file.find("/Subtype /text#2fplain\n"), std::string::npos);
    // This is the fallback type for a.txt, which was given none; its slash is escaped with an
    // upper-case F, unlike the slashes of the types that were passed in.
    EXPECT_NE(file.find("/Subtype /application#2Foctet-stream\n"), std::string::npos);
    EXPECT_NE(file.find("/Subtype /application#2fx-binary#20data\n"), std::string::npos);
    EXPECT_EQ(countOf(file, "/Type /EmbeddedFile\n"), 3u);
    EXPECT_EQ(countOf(file, "/Type /Filespec\n"), 3u);

    const std::string path = saved(file);
    int status = -1;
    const std::string check = runCommand("qpdf --check " + path, &status);
    EXPECT_EQ(status, 0) << check;

    const std::string probe = runCommand(kProbe + " " + path, &status);
    ASSERT_EQ(status, 0) << probe;
    // The name tree is sorted by name; the associated files keep the order of the list.
    const size_t a = probe.find("{\"name\": \"a.txt\"");
    const size_t b = probe.find("{\"name\": \"b.txt\"");
    const size_t sha = probe.find("{\"name\": \"\\u0428(1)\\\\.bin\"");
    // The list order is b, a, then the Cyrillic name, while the tree order is a, b, Cyrillic,
    // because U+0428 sorts after the ASCII letters. Readers search a name tree by its order, so an
    // unsorted one would hide entries.
    EXPECT_TRUE(a != std::string::npos && b != std::string::npos && sha != std::string::npos && a < b && b < sha) << probe;
    EXPECT_NE(probe.find("\"af\": [\"b.txt\", \"a.txt\", \"\\u0428(1)\\\\.bin\"]"), std::string::npos) << probe;
    // /F holds the system code page's bytes (D8 for the letter), which readers take as PDFDocEncoding.
    EXPECT_NE(probe.find("\"f\": \"\\u00d8(1)\\\\.bin\""), std::string::npos) << probe;
    // The 3000 bytes identify the binary attachment, so this ties relationship 4 to /Supplement.
    EXPECT_NE(probe.find("\"size\": 3000, \"relationship\": \"/Supplement\""), std::string::npos) << probe;
    EXPECT_NE(probe.find("\"relationship\": \"/Data\""), std::string::npos);
    EXPECT_NE(probe.find("\"relationship\": \"/Source\""), std::string::npos);
    EXPECT_NE(probe.find("\"data\": \"" + hexOf("first\r\n") + "\""), std::string::npos) << probe;
    EXPECT_NE(probe.find(hexOf(binary)), std::string::npos);
    // The date holds 14 digits from year to second and then a signed offset such as +02'00'; a
    // plain Z for UTC would not match.
    EXPECT_TRUE(std::regex_search(probe, std::regex("\"created\": \"D:[0-9]{14}[-+][0-9]{2}'[0-9]{2}'\""))) << probe;

    const std::string saveDir = core::narrow(folder.path()) + "/saved";
    runCommand("mkdir -p " + saveDir, nullptr);
    // The files are saved into the working directory, hence the change to a folder of their own
    // before the call.
    const std::string detach = runCommand("cd " + saveDir + " && pdfdetach -saveall " + path, &status);
    ASSERT_EQ(status, 0) << detach;
    EXPECT_EQ(fileBytes(saveDir + "/a.txt"), "first\r\n");
    EXPECT_EQ(fileBytes(saveDir + "/b.txt"), "second (listed first)\n");
    EXPECT_EQ(fileBytes(saveDir + "/\xD0\xA8(1)\\.bin"), binary);  // pdfdetach names files in UTF-8
}

TEST_F(PdfCatalogTest, PdfA1AndPlainPdfCarryNoAttachments)
{
    for (int level : {0, 1, 2}) {
        output = core::create_memory_stream();
        pdf::CatalogOptions options;
        options.pdfaLevel = level;
        options.attachments = {attachment(u"a.txt", "alpha")};
        const std::string file = wholeFile(options);
        // The search text is also the beginning of /EmbeddedFiles, so this rules out the name tree
        // together with the streams. Level 2 drops attachments just as plain PDF does.
        EXPECT_EQ(file.find("EmbeddedFile"), std::string::npos) << level;
        EXPECT_EQ(catalogOf(file).find("/AF"), std::string::npos);
    }
}

TEST_F(PdfCatalogTest, OnlySkippedAttachmentsLeaveTheCatalogWithoutNames)
{
    pdf::CatalogOptions options;
    options.pdfaLevel = 3;
    // The list is not empty, but its one member has no content. Whether the catalog gets names and
    // a page mode must therefore depend on the attachments written, not on the length of the list.
    options.attachments = {{u"none.txt", nullptr, {}, 0}};
    const std::string file = wholeFile(options);
    EXPECT_EQ(catalogOf(file).find("/Names"), std::string::npos);
    EXPECT_EQ(catalogOf(file).find("/PageMode"), std::string::npos);
    EXPECT_NE(file.find("/EmbeddedFiles"), std::string::npos);  // the empty tree is still written
}

}  // namespace
}  // namespace tabra::test
