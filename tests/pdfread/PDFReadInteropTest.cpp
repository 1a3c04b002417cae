// Files other programs wrote (pikepdf, qpdf in its object-stream, QDF and compressed forms,
// LibreOffice's PDF export), read back and compared with what qpdf reads in them: the page count
// and, for every indirect object, its dictionary's keys or its integer value; and a table of the
// unusual forms (object streams, appended updates closed by a table or a stream, linearized,
// encrypted, damaged) compared with what pdfinfo and qpdf answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PdfReadFixture.h"
#include "core/String.h"
#include "core/TempFiles.h"
#include "pdfread/PDFLexer.h"
#include "pdfread/PDFObjectParser.h"
#include "pdfread/PDFParserException.h"
#include "support/Oracle.h"

namespace tabra::test {
namespace {

class PDFReadInterop : public PdfReadTest {
protected:
    std::string path(const std::string& name) { return core::narrow(folder_.path()) + "/" + name; }

    static std::string sourceFolder() { return std::string(TABRA_SOURCE_DIR) + "/tests/pdfread"; }

    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void run(const std::string& command)
    {
        const CommandResult result = runCommand(command + " 2>&1");
        ASSERT_EQ(result.status, 0) << command << "\n" << result.out;
    }

    // A three-page file that pikepdf writes with a classic table, and its qpdf forms.
    void writeProducerFiles()
    {
        std::ofstream(path("make.py")) << R"(import sys, pikepdf
pdf = pikepdf.new()
for i in range(3):
    pdf.add_blank_page(page_size=(200 + i, 300))
pdf.Root.Names = pdf.make_indirect(pikepdf.Dictionary(Note=pikepdf.String("(paren) \\ text")))
pdf.Root.Answer = pdf.make_indirect(42)
pdf.save(sys.argv[1])
)";
        run("/usr/bin/python3 '" + path("make.py") + "' '" + path("plain.pdf") + "'");
        run("qpdf --object-streams=generate '" + path("plain.pdf") + "' '" + path("objstm.pdf") + "'");
        run("qpdf --qdf '" + path("plain.pdf") + "' '" + path("qdf.pdf") + "'");
        run("qpdf --compress-streams=y --object-streams=generate --newline-before-endstream '" + path("plain.pdf") +
            "' '" + path("compressed.pdf") + "'");
    }

    // qpdf's reading of every object (its JSON form): "N G keys k1 k2 ..." for dictionaries and
    // streams, "N G int V" for integers; then "pages N" from qpdf --show-npages.
    std::string oracle(const std::string& file)
    {
        std::ofstream(path("list.py")) << R"(import json, subprocess, sys
def qpdf(*args):
    return subprocess.run(["qpdf", *args, sys.argv[1]], check=True, capture_output=True, text=True).stdout
objects = json.loads(qpdf("--json=2", "--json-key=qpdf"))["qpdf"][1]
for ident, obj in objects.items():
    if not ident.startswith("obj:"):
        continue
    num, gen = (int(part) for part in ident[4:].split()[:2])
    value = obj["stream"]["dict"] if "stream" in obj else obj.get("value")
    if isinstance(value, dict):
        print(num, gen, "keys", " ".join(sorted(value)))
    elif isinstance(value, int) and not isinstance(value, bool):
        print(num, gen, "int", value)
print("pages", qpdf("--show-npages").strip())
)";
        const CommandResult result = runCommand("/usr/bin/python3 '" + path("list.py") + "' '" + file + "' 2>&1");
        EXPECT_EQ(result.status, 0) << result.out;
        return result.out;
    }

    // The same listing from our reader, for the objects the oracle names.
    static std::string ours(PDFParser& parser, const std::string& oracleText)
    {
        std::ostringstream out;
        std::istringstream lines(oracleText);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind("pages ", 0) == 0) {
                out << "pages " << pageCount(parser) << "\n";
                continue;
            }
            std::istringstream words(line);
            uint32_t number = 0;
            uint32_t generation = 0;
            std::string what;
            words >> number >> generation >> what;
            PDFStreamObject object;
            if (!parser.getObject(number, generation, object)) {
                out << number << " " << generation << " missing\n";
                continue;
            }
            out << number << " " << generation << " " << what;
            if (what == "keys")
                out << keys(object.dictionary);
            else
                out << " " << integerOf(parser, object);
            out << "\n";
        }
        return out.str();
    }

    static int32_t pageCount(PDFParser& parser)
    {
        PDFStreamObject catalog;
        PDFStreamObject pages;
        const PDFReference root = parser.trailer().find("/Root")->reference();
        if (!parser.getObject(root.number, root.generation, catalog))
            return -1;
        const PDFReference tree = catalog.dictionary.find("/Pages")->reference();
        if (!parser.getObject(tree.number, tree.generation, pages))
            return -1;
        return pages.dictionary.find("/Count")->integer();
    }

    static std::string keys(const PDFDictionary& dictionary)
    {
        std::vector<PDFName> names = dictionary.names();
        std::sort(names.begin(), names.end());
        std::string text;
        for (const PDFName& name : names)
            text += " " + name;
        return names.empty() ? text + " " : text;
    }

    static int64_t integerOf(PDFParser& parser, const PDFStreamObject& object)
    {
        PDFObject value;
        if (!object.rawText.empty()) {
            PDFSubStream text(object.rawText);
            pdf::skipWhitespace(text);
            pdf::parseObject(text, value);
        } else {
            parser.stream()->seek(static_cast<int64_t>(object.valueOffset), core::SeekOrigin::Begin);
            PDFByteReader reader(parser.stream());
            pdf::parseObject(reader, value);
        }
        return value.is(kPDFInteger) ? value.integer() : -1;
    }

    void expectSameAsOracle(const std::string& file)
    {
        const std::string expected = oracle(file);
        ASSERT_NE(expected.find("pages"), std::string::npos) << file;
        const core::ComPtr<PDFParser> held = open(read(file));
        PDFParser& parser = *held;
        EXPECT_EQ(ours(parser, expected), expected) << file;
    }

    // What the reader answers for a file: "pages N" and the attachments' names, or the code of the
    // PDFParserException that refuses it.
    static std::string readerAnswer(const std::string& bytes)
    {
        try {
            const core::ComPtr<PDFParser> parser = open(bytes);
            std::string answer = "pages " + std::to_string(parser->getPageCount());
            std::vector<PDFEmbeddedFile> files;
            parser->readEmbeddedFiles(files);
            for (const PDFEmbeddedFile& file : files)
                answer += " " + core::narrow(file.fileName);
            return answer;
        } catch (const PDFParserException& e) {
            return "refused " + std::to_string(e.code());
        }
    }

private:
    core::TempFolder folder_;
};

TEST_F(PDFReadInterop, PikepdfAndQpdfForms)
{
    TABRA_REQUIRE_ORACLE("qpdf");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf");
    writeProducerFiles();
    for (const char* name : {"plain.pdf", "objstm.pdf", "qdf.pdf", "compressed.pdf"}) {
        SCOPED_TRACE(name);
        expectSameAsOracle(path(name));
    }
    // The object-stream form really holds compressed objects behind a cross-reference stream.
    const core::ComPtr<PDFParser> held = open(read(path("objstm.pdf")));
    PDFParser& parser = *held;
    EXPECT_EQ(parser.getXrefSection(parser.startxrefOffset()).form, PDFXrefSection::kStream);
}

TEST_F(PDFReadInterop, LibreOfficeExport)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("qpdf");
    {
        std::ofstream csv(path("table.csv"));
        for (int row = 0; row < 200; ++row)
            csv << "row " << row << "," << row * 3 << ",text of row " << row << "\n";
    }
    run("cd '" + path("") + "' && soffice -env:UserInstallation=file://" + path("lo") +
        " --headless --convert-to pdf --outdir '" + path("") + "' '" + path("table.csv") + "'");
    expectSameAsOracle(path("table.pdf"));
    run("qpdf --object-streams=generate '" + path("table.pdf") + "' '" + path("table-objstm.pdf") + "'");
    expectSameAsOracle(path("table-objstm.pdf"));
}

// Page counts equal pdfinfo's and attachments equal what pdfdetach lists and saves, on a
// LibreOffice export and its qpdf forms with object streams and with an added attachment.
TEST_F(PDFReadInterop, PageCountsAndAttachmentsEqualPoppler)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("qpdf");
    TABRA_REQUIRE_ORACLE("pdfinfo");
    TABRA_REQUIRE_ORACLE("pdfdetach");
    {
        std::ofstream csv(path("table.csv"));
        for (int row = 0; row < 400; ++row)
            csv << "row " << row << "," << row * 7 << "\n";
    }
    std::ofstream(path("a.txt")) << "attached text\n";
    run("cd '" + path("") + "' && soffice -env:UserInstallation=file://" + path("lo") +
        " --headless --convert-to pdf --outdir '" + path("") + "' '" + path("table.csv") + "'");
    run("qpdf --object-streams=generate '" + path("table.pdf") + "' '" + path("objstm.pdf") + "'");
    run("qpdf '" + path("objstm.pdf") + "' --add-attachment '" + path("a.txt") + "' --mimetype=text/plain -- '" +
        path("attached.pdf") + "'");
    for (const char* name : {"table.pdf", "objstm.pdf", "attached.pdf"}) {
        SCOPED_TRACE(name);
        const CommandResult info = runCommand("pdfinfo '" + path(name) + "' | sed -n 's/^Pages: *//p'");
        const core::ComPtr<PDFParser> parser = open(read(path(name)));
        EXPECT_EQ(std::to_string(parser->getPageCount()) + "\n", info.out);
        std::vector<PDFStreamObject> pages;
        const PDFStreamObject catalog = parser->getCatalog();
        PDFStreamObject root;
        ASSERT_TRUE(parser->resolve(catalog.dictionary.find("/Pages"), root));
        parser->collectPages(root, pages);
        EXPECT_EQ(std::to_string(pages.size()) + "\n", info.out) << "the pages of the tree";
        ASSERT_FALSE(pages.empty());
        PDFStreamObject last;
        ASSERT_TRUE(parser->findPage(catalog, -1, last));
        EXPECT_EQ(last.number, pages.back().number);
    }
    const core::ComPtr<PDFParser> parser = open(read(path("attached.pdf")));
    std::vector<PDFEmbeddedFile> files;
    ASSERT_TRUE(parser->readEmbeddedFiles(files));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(runCommand("pdfdetach -list '" + path("attached.pdf") + "'").out, "1 embedded files\n1: a.txt\n");
    run("pdfdetach -save 1 -o '" + path("saved.txt") + "' '" + path("attached.pdf") + "'");
    EXPECT_EQ(files[0].fileName, u"a.txt");
    EXPECT_EQ(files[0].mimeType, u"text/plain");
    EXPECT_EQ(std::string(files[0].content.begin(), files[0].content.end()), read(path("saved.txt")));
    std::vector<PDFEmbeddedFile> none;
    EXPECT_FALSE(open(read(path("table.pdf")))->readEmbeddedFiles(none));

    // Encrypted, its names and bytes would be garbage: the reader refuses to read them.
    run("qpdf --encrypt '' owner 256 -- '" + path("attached.pdf") + "' '" + path("encrypted.pdf") + "'");
    const core::ComPtr<PDFParser> encrypted = open(read(path("encrypted.pdf")));
    for (int operation = 0; operation < 2; ++operation) {
        try {
            if (operation == 0)
                encrypted->readEmbeddedFiles(none);
            else
                encrypted->getPageCount();
            ADD_FAILURE() << "no exception";
        } catch (const PDFParserException& e) {
            EXPECT_EQ(e.code(), PDFParserException::kInvalidFormat);
        }
    }
    EXPECT_TRUE(none.empty());
}

struct UnusualFile {
    const char* name;
    // What the oracles say of the file, and so what the reader must answer: the pages and
    // attachments pdfinfo and qpdf read, or a refusal where they tell why.
    const char* oracleClaim;
    const char* refusal;
};

TEST_F(PDFReadInterop, UnusualFormsAnswerAsPdfinfoAndQpdf)
{
    TABRA_REQUIRE_ORACLE("qpdf");
    TABRA_REQUIRE_ORACLE("pdfinfo");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf");
    run("/usr/bin/python3 '" + sourceFolder() + "/make_unusual_pdfs.py' '" + path("") + "'");
    const UnusualFile files[] = {
        {"base.pdf", nullptr, nullptr},
        {"objstm.pdf", nullptr, nullptr},
        // The freed file dictionary is null to qpdf as to the reader: the newest section decides.
        {"update-table.pdf", nullptr, nullptr},
        {"update-stream.pdf", nullptr, nullptr},
        {"linearized.pdf", "pdfinfo -- Optimized:       yes", nullptr},
        // Not decrypted: its strings would be garbage.
        {"encrypted.pdf", "pdfinfo -- Encrypted:       yes", "refused 6"},
        // Not reconstructed, as pdfinfo and qpdf do: the file is never repaired.
        {"damaged.pdf", "qpdf --check -- file is damaged", "refused 1"},
    };
    for (const UnusualFile& file : files) {
        SCOPED_TRACE(file.name);
        const std::string name = path(file.name);
        if (file.oracleClaim) {
            const std::string claim = file.oracleClaim;
            const size_t dashes = claim.find(" -- ");
            // Its warnings too, which qpdf writes to the standard error.
            const CommandResult said = runCommand("{ " + claim.substr(0, dashes) + " '" + name + "' 2>&1; }");
            EXPECT_NE(said.out.find(claim.substr(dashes + 4)), std::string::npos) << said.out;
        }
        if (file.refusal) {
            EXPECT_EQ(readerAnswer(read(name)), file.refusal);
            continue;
        }
        // pdfinfo's page count and the attachments qpdf lists with an object behind them.
        const CommandResult pages = runCommand("pdfinfo '" + name + "' | sed -n 's/^Pages: *//p'");
        const CommandResult attachments = runCommand(
            "qpdf --list-attachments '" + name + "' 2>/dev/null | sed -n 's/^\\(.*\\) -> [1-9][0-9]*,[0-9]*$/ \\1/p' | "
            "tr -d '\\n'");
        ASSERT_FALSE(pages.out.empty());
        EXPECT_EQ(readerAnswer(read(name)), "pages " + pages.out.substr(0, pages.out.size() - 1) + attachments.out);
    }
}

// LibreOffice's PDF/A-1b, 2b and 3b exports: the part the reader finds equals the one pdfinfo
// -meta shows in the XMP.
TEST_F(PDFReadInterop, PdfaPartEqualsPdfinfoMeta)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdfinfo");
    std::ofstream(path("sheet.csv")) << "a,1\nb,2\n";
    for (const char* level : {"1", "2", "3"}) {
        SCOPED_TRACE(level);
        const std::string folder = path(std::string("pdfa") + level);
        run("cd '" + path("") + "' && soffice -env:UserInstallation=file://" + path("lo") +
            " --headless --convert-to 'pdf:calc_pdf_Export:{\"SelectPdfVersion\":{\"type\":\"long\",\"value\":\"" +
            level + "\"}}' --outdir '" + folder + "' '" + path("sheet.csv") + "'");
        const std::string file = folder + "/sheet.pdf";
        const CommandResult meta = runCommand("pdfinfo -meta '" + file + "' | grep -o -E 'pdfaid:part[>=\"]+[0-9]' | "
                                              "grep -o -E '[0-9]$'");
        ASSERT_EQ(meta.out, std::string(level) + "\n");
        const core::ComPtr<PDFParser> parser = open(read(file));
        EXPECT_EQ(parser->readMetadata(parser->getCatalog()), std::stoi(level));
    }
    const core::ComPtr<PDFParser> plain = open(read(path("pdfa1/sheet.pdf")));
    EXPECT_NE(plain->readMetadata(plain->getCatalog()), 0);
}

// A page found by its number is the page pypdf lists at that number, on a tree of nested nodes
// (an empty one among them) with a classic table and with object streams.
TEST_F(PDFReadInterop, PagesFoundByNumberArePypdfsPages)
{
    TABRA_REQUIRE_ORACLE("qpdf");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf", "pypdf");
    std::ofstream(path("tree.py")) << R"(import sys, pikepdf
from pikepdf import Array, Dictionary, Name
pdf = pikepdf.new()
for i in range(9):
    pdf.add_blank_page(page_size=(200 + i, 300))
page = list(pdf.Root.Pages.Kids)
root = pdf.Root.Pages
def node(kids):
    return pdf.make_indirect(Dictionary(Type=Name.Pages, Kids=Array(kids)))
def count(tree):
    total = 0
    for kid in tree.Kids:
        kid.Parent = tree
        total += count(kid) if kid.Type == Name.Pages else 1
    tree.Count = total
    return total
root.Kids = Array([page[0], node([page[1], node([page[2], page[3]]), page[4]]), node([]),
                   node([page[5], page[6], page[7]]), page[8]])
count(root)
pdf.save(sys.argv[1])
)";
    run("/usr/bin/python3 '" + path("tree.py") + "' '" + path("nested.pdf") + "'");
    run("qpdf --object-streams=generate '" + path("nested.pdf") + "' '" + path("nested-objstm.pdf") + "'");
    for (const char* name : {"nested.pdf", "nested-objstm.pdf"}) {
        SCOPED_TRACE(name);
        const CommandResult listed = runCommand("/usr/bin/python3 -c \"import pypdf\nfor p in pypdf.PdfReader('" +
                                                path(name) + "').pages: print(p.indirect_reference.idnum)\"");
        ASSERT_EQ(listed.status, 0) << listed.out;
        std::vector<uint32_t> expected;
        std::istringstream in(listed.out);
        for (uint32_t number; in >> number;) expected.push_back(number);
        ASSERT_EQ(expected.size(), 9u);
        const core::ComPtr<PDFParser> parser = open(read(path(name)));
        const PDFStreamObject catalog = parser->getCatalog();
        for (int32_t number = 1; number <= 9; ++number) {
            PDFStreamObject page;
            ASSERT_TRUE(parser->findPage(catalog, number, page)) << number;
            EXPECT_EQ(page.number, expected[static_cast<size_t>(number - 1)]) << number;
        }
        PDFStreamObject page;
        ASSERT_TRUE(parser->findPage(catalog, -1, page));
        EXPECT_EQ(page.number, expected.back());
        EXPECT_FALSE(parser->findPage(catalog, 0, page));
        EXPECT_FALSE(parser->findPage(catalog, 10, page));
    }
}

}  // namespace
}  // namespace tabra::test
