// SpreadsheetDocument.Write as PDF and PDF/A, checked by programs nobody here wrote: qpdf's
// structure check, pdfinfo, pdfdetach (the attachments byte for byte) and pypdf; and writes that
// fail leave the file that was there byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "core/Settings.h"
#include "core/Stream.h"
#include "model/interface/IStaticFunctions.h"
#include "model/services/ServiceAccess.h"
#include "script/ScriptError.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/ScriptRun.h"
#include "support/Oracle.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::runCommand;

// Runs scripts that write PDF files, and in one case calls the static functions service directly,
// then has other programs judge the result. Successful writes are checked for version, page order,
// catalog entries and attachments. Failing writes are provoked by a file size limit, too many
// copies or too many pages; where a file was there before, its bytes are compared with the old
// ones. The tests share small helpers for paths, bytes and script errors, and work in a folder per
// process that TearDown removes. Tests that change process-wide settings or limits put them back
// before they check results.
class PdfWriteScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        folder_ = fs::temp_directory_path() / ("tabra-pdf-write-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    // A file that cannot be opened reads as an empty string, so comparing it with a known content
    // fails.
    static std::string readFile(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement and
    // can be read right after.
    static void writeFile(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    std::string run(const std::string& source) { return tabra::test::runScript(process, source); }
    // The message of the error the script raises; empty when it raises none.
    std::string failure(const std::string& source)
    {
        // Only script errors are turned into a message; another kind of exception passes through
        // and fails the test.
        try {
            run(source);
        } catch (const host::script::ScriptError& e) {
            return e.message();
        }
        return {};
    }
    // qpdf finds nothing wrong in the file.
    static void expectSound(const std::string& file)
    {
        const tabra::test::CommandResult check = runCommand("qpdf --check '" + file + "' 2>&1");
        // Both the status and the closing sentence are required, so a run that ends without
        // reaching its verdict does not count.
        EXPECT_EQ(check.status, 0) << check.out;
        EXPECT_NE(check.out.find("No syntax or stream encoding errors found"), std::string::npos) << check.out;
    }
    // Answers the value behind the key without the padding, so "Pages:           1" gives "1";
    // empty when pdfinfo does not print the key.
    static std::string pdfinfo(const std::string& file, const std::string& key)
    {
        const std::string out = runCommand("pdfinfo '" + file + "'").out;
        const size_t at = out.find(key + ":");
        if (at == std::string::npos) return {};
        const size_t start = out.find_first_not_of(' ', at + key.size() + 1);
        return out.substr(start, out.find('\n', start) - start);
    }

    fs::path folder_;
};

TEST_F(PdfWriteScriptTest, EveryLevelWritesASoundFileOfItsVersion)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    const struct {
        const char* type;
        const char* version;
        bool pdfa;
    } cases[] = {{"PDF", "1.7", false}, {"PDF_A_1", "1.4", true}, {"PDF_A_2", "1.7", true}, {"PDF_A_3", "1.7", true}};
    for (const auto& c : cases) {
        const std::string file = path(std::string(c.type) + ".pdf");
        run("d = New SpreadsheetDocument\nd.Write(\"" + file + "\", SpreadsheetDocumentFileType." + c.type + ")\n");
        expectSound(file);
        EXPECT_EQ(pdfinfo(file, "PDF version"), c.version) << c.type << runCommand("pdfinfo '" + file + "' 2>&1").out;
        // The header is compared in the raw bytes as well, since pdfinfo reports a version it has
        // worked out itself. "%PDF-1.4" is 8 characters long.
        EXPECT_EQ(readFile(file).substr(0, 8), std::string("%PDF-") + c.version) << c.type;
        EXPECT_EQ(pdfinfo(file, "Pages"), "1") << c.type;  // a document that prints nothing: one blank page
        // In strict mode pypdf raises an error for defects it would otherwise tolerate; the probe
        // then prints nothing and the comparison fails.
        const std::string probe = runCommand("/usr/bin/python3 -c 'import sys\nfrom pypdf import PdfReader\n"
                                             "r = PdfReader(sys.argv[1], strict=True)\nroot = r.trailer[\"/Root\"]\n"
                                             "print(\"/OutputIntents\" in root, \"/OpenAction\" in root, "
                                             "\"/AcroForm\" in root)' '" +
                                             file + "'")
                                      .out;
        // An output intent belongs to the PDF/A levels only, while an open action and a form are
        // expected at no level.
        EXPECT_EQ(probe, std::string(c.pdfa ? "True" : "False") + " False False\n") << c.type;
    }
}

TEST_F(PdfWriteScriptTest, CopiesAndCollationRepeatThePagesInTheirOrder)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    // The pages' content streams in page order, as pypdf reads them, one hash a line.
    const auto contents = [&](const std::string& file) {
        // The data is hashed after decoding, so two pages are equal when their drawing operators
        // are, however the streams are compressed.
        return runCommand("/usr/bin/python3 -c 'import sys, hashlib\nfrom pypdf import PdfReader\n"
                          "for p in PdfReader(sys.argv[1], strict=True).pages:\n"
                          "    print(hashlib.sha1(p.get_contents().get_data()).hexdigest())' '" +
                          file + "'")
            .out;
    };
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        // Each line must end in a line break: "a\nb\n" gives a and b, and text after the last
        // break would be dropped.
        for (size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            out.push_back(text.substr(at, end - at));
        return out;
    };
    // Formatting a cell far down spreads the document over several pages without any text.
    const std::string document = "d = New SpreadsheetDocument\nd.Area(\"R150C3\").Protection = true\n";
    // Written under the compatibility version in force, where the copies set on the document are
    // expected to have no effect: both files must have the same pages.
    run(document + "d.Write(\"" + path("single.pdf") + "\", \"PDF\")\nd.Copies = 2\nd.Collate = true\n"
        "d.Write(\"" + path("ignored.pdf") + "\", \"PDF\")\n");
    const int32_t version = core::settings().compatibilityVersion();
    core::settings().setCompatibilityVersion(80304);  // copies count on every export up to this version
    // The order of the statements matters, as the settings stay on d from one write to the next.
    // The single file is written before Copies is set, and Copies goes back to 1 before PerPage,
    // so that the last file shows the effect of PerPage alone. The two printed page counts are
    // taken before and after these changes.
    const std::string pages = run(document + "print d.PageCount()\nd.Write(\"" + path("single-80304.pdf") +
                                  "\", \"PDF\")\nd.Copies = 2\nd.Collate = true\nd.Write(\"" + path("collated.pdf") +
                                  "\", \"PDF\")\nd.Collate = false\nd.Write(\"" + path("uncollated.pdf") +
                                  "\", \"PDF\")\nd.Copies = 1\nd.PerPage = 2\nprint d.PageCount()\n"
                                  "d.Write(\"" + path("two-per-sheet.pdf") + "\", \"PDF\")\n");
    // Restored before the checks, because a failing ASSERT leaves the test at once and would pass
    // the old version on to later tests.
    core::settings().setCompatibilityVersion(version);

    EXPECT_EQ(lines(contents(path("ignored.pdf"))), lines(contents(path("single.pdf"))));
    const std::vector<std::string> single = lines(contents(path("single-80304.pdf")));
    const std::vector<std::string> counts = lines(pages);
    ASSERT_EQ(counts.size(), 2u);
    ASSERT_EQ(std::to_string(single.size()), counts[0]);
    ASSERT_GE(single.size(), 3u);
    // If all pages were alike, the two orders below could not be told from each other.
    ASSERT_NE(single.front(), single.back());  // the pages can be told apart
    std::vector<std::string> collated = single;
    // Pages 1 2 3 are expected as 1 2 3 1 2 3.
    collated.insert(collated.end(), single.begin(), single.end());
    EXPECT_EQ(lines(contents(path("collated.pdf"))), collated);
    std::vector<std::string> uncollated;
    // Pages 1 2 3 are expected as 1 1 2 2 3 3.
    for (const std::string& page : single) uncollated.insert(uncollated.end(), {page, page});
    EXPECT_EQ(lines(contents(path("uncollated.pdf"))), uncollated);
    // Two pages on each sheet.
    EXPECT_EQ(pdfinfo(path("two-per-sheet.pdf"), "Pages"), std::to_string((std::stoul(counts[1]) + 1) / 2));
    for (const char* file : {"single.pdf", "collated.pdf", "uncollated.pdf", "two-per-sheet.pdf"}) expectSound(path(file));
}

TEST_F(PdfWriteScriptTest, PrintOnOpenAndDuplexReachPlainPdfOnlyAndSeveralDocumentsShareOneFile)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    core::ComPtr<tabra::ITabraDocument> first = tabra::newTabraDocument();
    core::ComPtr<tabra::ITabraDocument> second = tabra::newTabraDocument();
    ASSERT_TRUE(first && second);
    first->setFromTabSeparatedText(u"first document");
    second->setFromTabSeparatedText(u"second document");
    core::ComPtr<tabra::IStaticFunctions> service =
        core::query<tabra::IStaticFunctions>(tabra::createStaticFunctionsService().get());
    ASSERT_TRUE(service);
    constexpr int32_t kLongEdge = 2;
    // Both kinds of file get the same arguments, print on open and duplex included, so a
    // difference between the two results comes from the kind alone.
    const auto save = [&](bool pdfa, const std::string& name) {
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        if (pdfa)
            service->savePdfA2Documents({first.get(), second.get()}, stream.get(), true, true, true, kLongEdge, 0, 0);
        else
            service->savePdfDocuments({first.get(), second.get()}, stream.get(), true, true, true, kLongEdge, 0, 0);
        // Writing leaves the position at the end of the stream; without going back there would be
        // nothing to read.
        stream->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*stream, uint64_t{1} << 30);
        writeFile(path(name), std::string(bytes.begin(), bytes.end()));
        expectSound(path(name));
        // Prints the page count, whether the catalog has an open action and a name tree, and the
        // duplex mode. The empty dictionary stands in for missing preferences, so their absence
        // prints None and raises no error.
        return runCommand("/usr/bin/python3 -c 'import sys\nfrom pypdf import PdfReader\n"
                          "r = PdfReader(sys.argv[1], strict=True)\nroot = r.trailer[\"/Root\"]\n"
                          "print(len(r.pages), \"/OpenAction\" in root, \"/Names\" in root, "
                          "str(root.get(\"/ViewerPreferences\", {}).get(\"/Duplex\")))' '" +
                          path(name) + "'")
            .out;
    };
    EXPECT_EQ(save(false, "plain.pdf"), "2 True True /DuplexFlipLongEdge\n");
    EXPECT_EQ(save(true, "archive.pdf"), "2 False False None\n");  // no script, no preferences at PDF/A
    const std::string text = runCommand("pdftotext '" + path("plain.pdf") + "' -").out;
    // The texts must come in the order in which the documents were passed.
    EXPECT_LT(text.find("first document"), text.find("second document")) << text;
}

TEST_F(PdfWriteScriptTest, APdfA3FileCarriesTheAttachmentsByteForByte)
{
    TABRA_REQUIRE_PYTHON_MODULES("pypdf");
    const std::string xml = "<?xml version=\"1.0\"?><invoice total=\"12.50\"/>";
    std::string binary;
    // Holds each byte value once, zero and line ends included, so that a conversion to text or a
    // stop at the first zero byte would show.
    for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>(i));
    writeFile(path("invoice.xml"), xml);
    writeFile(path("raw.bin"), binary);
    const std::string file = path("with-files.pdf");
    // The first attachment names a type and a relationship and the second neither, so the check of
    // the catalog below also covers the default, /Unspecified.
    run("d = New SpreadsheetDocument\nc = New PDFAttachmentCollection\n"
        "c.Add(\"invoice.xml\", New BinaryData(\"" + path("invoice.xml") + "\"), \"text/xml\", PDFAttachmentRelationshipType.Source)\n"
        "c.Add(\"raw.bin\", New BinaryData(\"" + path("raw.bin") + "\"))\n"
        "d.Write(\"" + file + "\", SpreadsheetDocumentFileType.PDF_A_3, c)\n");
    expectSound(file);
    const fs::path out = folder_ / "detached";
    fs::create_directories(out);
    EXPECT_EQ(runCommand("pdfdetach -saveall -o '" + out.string() + "' '" + file + "'").status, 0);
    EXPECT_EQ(readFile((out / "invoice.xml").string()), xml);
    EXPECT_EQ(readFile((out / "raw.bin").string()), binary);
    // Python prints the list in its own notation, pairs of file name and relationship in the order
    // they were added. The page mode makes a viewer show the attachments when it opens the file.
    EXPECT_EQ(runCommand("/usr/bin/python3 -c 'import sys\nfrom pypdf import PdfReader\n"
                         "root = PdfReader(sys.argv[1], strict=True).trailer[\"/Root\"]\n"
                         "print([(f.get_object()[\"/UF\"], f.get_object()[\"/AFRelationship\"]) for f in root[\"/AF\"]], "
                         "str(root[\"/PageMode\"]))' '" +
                         file + "'")
                  .out,
              "[('invoice.xml', '/Source'), ('raw.bin', '/Unspecified')] /UseAttachments\n");

    // Below level 3 the attachments are not written.
    const std::string level2 = path("level2.pdf");
    run("d = New SpreadsheetDocument\nc = New PDFAttachmentCollection\n"
        "c.Add(\"raw.bin\", New BinaryData(\"" + path("raw.bin") + "\"))\n"
        "d.Write(\"" + level2 + "\", SpreadsheetDocumentFileType.PDF_A_2, c)\n");
    expectSound(level2);
    // The write succeeds even though a collection was passed; it is left out without an error.
    EXPECT_EQ(runCommand("pdfdetach -list '" + level2 + "'").out, "0 embedded files\n");
}

TEST_F(PdfWriteScriptTest, AWriteThatCannotCompleteLeavesTheOldFileByteForByte)
{
    const std::string file = path("report.pdf");
    const std::string old = "%PDF-1.7\nthe good report, not to be touched\n";
    writeFile(file, old);
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write call fails with an error that the export can report.
    sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered. A lowered hard limit could not be raised again without
    // privileges.
    small.rlim_cur = 1000;  // less than any PDF/A file: the output profile alone is larger
    std::string message;
    {
        // The runner keeps its variables between scripts, so d can be made before the limit is set
        // and only the write runs under it.
        host::script::ScriptRunner runner(process, [](const std::string&) {});
        runner.run(host::script::parseScript("d = New SpreadsheetDocument\n"));
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        try {
            runner.run(host::script::parseScript("d.Write(\"" + file + "\", SpreadsheetDocumentFileType.PDF_A_1)\n"));
        } catch (const host::script::ScriptError& e) {
            message = e.message();
        }
        // Lifted before anything is checked, as the limit holds for all files of the process, a
        // log of the test output included.
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    signal(SIGXFSZ, previous);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(readFile(file), old);
    // The old file is the only entry, so the failed write has left no partial or temporary file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
}

TEST_F(PdfWriteScriptTest, AnExportThatFailsHalfWayLeavesTheOldFileByteForByte)
{
    const std::string file = path("copies.pdf");
    const std::string old = "%PDF-1.7\nthe copies kept\n";
    writeFile(file, old);
    const int32_t version = core::settings().compatibilityVersion();
    core::settings().setCompatibilityVersion(80304);  // copies count on every export up to this version
    const std::string message =
        failure("d = New SpreadsheetDocument\nd.Copies = 1000\nd.Write(\"" + file + "\", SpreadsheetDocumentFileType.PDF)\n");
    core::settings().setCompatibilityVersion(version);
    EXPECT_NE(message.find("at most 999 copies"), std::string::npos) << message;
    EXPECT_EQ(readFile(file), old);
    // Here too nothing may remain in the folder but the old file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
}

TEST_F(PdfWriteScriptTest, ADocumentOfMorePagesThanTheLimitIsRefusedBeforeItsPagesArePainted)
{
    const std::string file = path("far.pdf");
    const std::string document = "d = New SpreadsheetDocument\nd.Area(\"R1C1\").Text = \"first\"\n"
                                 "d.Area(\"R400C1\").Text = \"far\"\n";
    const std::string write = "d.Write(\"" + file + "\", SpreadsheetDocumentFileType.PDF)\n";
    const int32_t limit = core::settings().pdfMaxPages();
    core::settings().setPdfMaxPages(4);
    // The document's own page count is not limited.
    const int pages = std::stoi(run(document + "print d.PageCount()\n"));
    const std::string message = failure(document + write);
    // Set to exactly the number of pages, which must still be accepted: a document is refused only
    // when it has more pages than the limit.
    core::settings().setPdfMaxPages(pages);
    const std::string within = failure(document + write);
    core::settings().setPdfMaxPages(limit);
    // Confirms that the document really was over the first limit, without which the refusal would
    // mean nothing.
    EXPECT_GT(pages, 4);
    EXPECT_NE(message.find("a PDF file holds at most 4 pages of a document, not "), std::string::npos) << message;
    EXPECT_EQ(within, "");
    // The first write was refused, so the file examined here comes from the second.
    EXPECT_EQ(runCommand("qpdf --check '" + file + "' >/dev/null 2>&1; echo $?").out, "0\n");
}

}  // namespace
