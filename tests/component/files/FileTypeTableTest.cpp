// The file-type table against what each of its users sees: the scripting enumeration, the name
// and extension look-ups, the catalog the host asks, and Read and Write, which read a small file
// of every readable type, write one of every writable type that its oracle opens, and refuse the
// others with the text users see.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/enums/EnumerationIds.h"
#include "component/files/DocumentFileReading.h"
#include "component/files/DocumentFileWriting.h"
#include "component/files/FileTypeTable.h"
#include "core/EnumValues.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IFileTypeCatalog.h"
#include "model/services/ServiceAccess.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Corpus.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;

// What each type is, stated here apart from the table.
struct ExpectedType {
    const char* name;
    // The code is not the row's position: DOCX has code 11 at index 10 and ANSITXT code 10 at
    // index 11, so place and code are checked apart.
    int32_t code;
    const char* extension;  // "" for none
    // XLS counts as readable although the stream reader refuses it, because it can be read by its
    // path.
    bool readable;
    bool writable;
    // Independent of the two flags: XLS95 is FileOnly though it can be neither read nor written.
    FileTypeTarget target;
};
constexpr FileTypeTarget kStream = FileTypeTarget::Stream;
constexpr FileTypeTarget kFileOnly = FileTypeTarget::FileOnly;
// In the enumeration's order.
const ExpectedType kExpected[] = {
    {"TBR", 0, "tbr", true, true, kStream},        {"XLS", 1, "xls", true, true, kFileOnly},
    {"HTML", 2, "html", false, true, kFileOnly},   {"TXT", 3, "txt", true, true, kStream},
    {"TBR7", 4, "tbr7", true, true, kStream},      {"HTML3", 5, "", false, true, kFileOnly},
    {"HTML4", 6, "", false, true, kFileOnly},      {"XLS95", 7, "", false, false, kFileOnly},
    {"XLS97", 8, "", false, true, kFileOnly},     {"XLSX", 9, "xlsx", true, true, kStream},
    {"DOCX", 11, "docx", false, true, kStream},   {"ANSITXT", 10, "", true, true, kStream},
    {"ODS", 12, "ods", true, true, kStream},      {"PDF", 13, "pdf", false, true, kStream},
    {"HTML5", 14, "", false, true, kFileOnly},     {"PDF_A_1", 15, "", false, true, kStream},
    {"PDF_A_2", 16, "", false, true, kStream},     {"PDF_A_3", 17, "", false, true, kStream},
};

std::string nameOf(const FileTypeRow& row) { return core::utf16_to_utf8(row.name); }

// Each test gets its own component process and its own folder. Documents come from the process,
// and the files the tests write go into the folder, which is removed with all it holds.
class FileTypeTableTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        // The base class is set up first and torn down last, so the folder exists only within the
        // life of the process.
        ComponentProcessTest::SetUp();
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable array and not
        // a pointer to a literal. The name it makes is unique, so runs side by side do not share
        // files.
        char pattern[] = "/tmp/tabra-filetypes-XXXXXX";
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
        // writes to a folder that was not made.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }

    core::ComPtr<ITabraDocument> newDocument()
    {
        core::ComPtr<ITabraDocument> document = process.createObject<ITabraDocument>(kDocumentClassId);
        EXPECT_TRUE(document);
        return document;
    }
    // A document whose one cell, A1, holds "x".
    core::ComPtr<ITabraDocument> documentWithOneCell()
    {
        core::ComPtr<ITabraDocument> document = newDocument();
        ContentRecord content;
        content.setText(core::LocalWString(core::kNeutralLanguageKey, u"x"));
        // Indices count from zero, so 0, 0 is the A1 that the outside readers look for.
        document->setCellContent(0, 0, content);
        return document;
    }
    // The first row of the document's tab-separated text.
    static std::string firstRowOf(ITabraDocument& document)
    {
        std::u16string text;
        document.getTabSeparatedText(text, false);
        // Cuts before the first line feed: "x\tb\n" gives "x\tb". Without a line feed, find
        // returns npos and substr keeps the whole text. A carriage return before the line feed
        // would stay and fail the comparison.
        return core::utf16_to_utf8(text.substr(0, text.find(u'\n')));
    }
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    static core::URL urlOf(const std::string& file) { return core::URL(core::kFileScheme, core::utf8_to_utf16(file)); }
    // Binary mode keeps the bytes as given, line ends included. The temporary stream is destroyed
    // at the end of the statement, so the file is flushed and closed before anyone reads it.
    static void writeBytes(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

    // Reads the file as the type into a new document; its first row.
    std::string readFirstRow(const std::string& file, DocumentFileType type)
    {
        core::ComPtr<core::IByteStream> stream = getFileSystemService()->open(urlOf(file), core::kOpenRead);
        // A marker text instead of an empty one keeps a file that did not open apart from a
        // document whose first row is empty.
        if (!stream) return "(not opened)";
        core::ComPtr<ITabraDocument> document = newDocument();
        // Only the stream and the type are passed on, so the file's name, such as "unread" or
        // "in.TBR7", has no say in how the bytes are read.
        readDocumentFromStream(*document, *stream, type);
        return firstRowOf(*document);
    }

    // The message of what the call raised; empty when it raised nothing.
    template <class Call>
    static std::string messageOf(Call call)
    {
        // The result of the call is dropped, so a lambda around readFirstRow serves as well as one
        // that returns nothing. Exceptions outside core::Exception pass through and fail the test.
        try {
            call();
        } catch (const core::Exception& e) {
            return e.what();
        }
        return {};
    }

    std::string folder_;
};

TEST_F(FileTypeTableTest, EveryRowAgreesWithTheEnumerationTheLookUpsAndTheCatalog)
{
    // The loop below uses one index for the table, kExpected, the enumeration and the catalog. The
    // sizes are therefore asserted first: a shorter list would be read past its end.
    ASSERT_EQ(kFileTypeTable.size(), std::size(kExpected));
    auto manager = process.createObject<core::IContext>(enums::kSpreadsheetDocumentFileTypeIds.manager);
    // The same object through a second interface: IContext gives the names of the values,
    // IEnumValueManager the values themselves.
    auto values = core::query<core::IEnumValueManager>(manager.get());
    ASSERT_TRUE(values);
    std::vector<core::Value> enumerated;
    values->allValues(enumerated);
    ASSERT_EQ(enumerated.size(), kFileTypeTable.size());
    auto catalog = process.createObject<IFileTypeCatalog>(kFileTypeCatalogClassId);
    ASSERT_TRUE(catalog);
    ASSERT_EQ(catalog->fileTypeCount(), kFileTypeTable.size());

    for (size_t i = 0; i < kFileTypeTable.size(); ++i) {
        const FileTypeRow& row = kFileTypeTable[i];
        // Matched by position, so a type added to the table needs its line at the same place in
        // kExpected, or the rows after it are compared with the wrong neighbours.
        const ExpectedType& expected = kExpected[i];
        const std::string name = nameOf(row);
        EXPECT_EQ(name, expected.name);
        EXPECT_EQ(static_cast<int32_t>(row.code), expected.code) << name;
        EXPECT_EQ(core::utf16_to_utf8(row.extension), expected.extension) << name;
        EXPECT_EQ(isFileTypeAvailable(row.code, FileAccess::Reading), expected.readable) << name;
        EXPECT_EQ(isFileTypeAvailable(row.code, FileAccess::Writing), expected.writable) << name;
        EXPECT_EQ(row.target, expected.target) << name;

        // The enumeration's value at the same place: the same code, named so in both languages.
        EXPECT_EQ(*static_cast<const int32_t*>(enumerated[i].getIValue()->getDataPtr()), expected.code) << name;
        // getPropName takes the position and not the code: 10 asks for DOCX, whose code is 11.
        for (int language : {0, 1}) EXPECT_EQ(core::utf16_to_utf8(manager->getPropName(static_cast<int>(i), language)), name);

        // Names and codes look each other up, in any case.
        EXPECT_EQ(fileTypeOfCode(expected.code), row.code) << name;
        EXPECT_EQ(findFileTypeByName(core::utf8_to_utf16(name)), row.code) << name;
        std::string lower = name;
        // tolower is defined only for values that fit an unsigned char (and EOF), hence the inner
        // cast. Digits and underscores stay: "PDF_A_1" becomes "pdf_a_1".
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(findFileTypeByName(core::utf8_to_utf16(lower)), row.code) << name;
        // The second name is optional; a row that leaves it empty has nothing more to look up.
        if (!row.otherName.empty()) {
            EXPECT_EQ(findFileTypeByName(row.otherName), row.code) << name;
        }

        // Read by path takes the extension as the type itself or as the native file.
        if (!row.extension.empty()) {
            const DocumentFileType byPath = fileTypeOfExtension(core::URL(core::kFileScheme, u"/a/b." + std::u16string(row.extension)));
            // Any pathReading other than AsThisType has to give the native type: "/a/b.tbr7" is
            // taken as TBR, not as TBR7.
            EXPECT_EQ(byPath, row.pathReading == PathReading::AsThisType ? row.code : DocumentFileType::TBR) << name;
        }

        FileTypeFacts facts;
        // Asserted, because the checks that follow compare what this call filled in.
        ASSERT_TRUE(catalog->fileTypeAt(i, facts));
        EXPECT_EQ(facts.code, expected.code) << name;
        EXPECT_EQ(core::utf16_to_utf8(facts.name), name);
        EXPECT_EQ(core::utf16_to_utf8(facts.extension), expected.extension) << name;
        EXPECT_EQ(facts.readable, expected.readable) << name;
        EXPECT_EQ(facts.writable, expected.writable) << name;
        // A wider question than the one put to fileTypeOfExtension: there only AsThisType counts,
        // here whatever is not NotAsThisType. A type without an extension, such as XLS97, is not
        // read by extension in either case.
        EXPECT_EQ(facts.readByExtension, !row.extension.empty() && row.pathReading != PathReading::NotAsThisType) << name;
        EXPECT_EQ(catalog->fileTypeCodeOfName(core::utf8_to_utf16(lower)), expected.code) << name;
    }
    FileTypeFacts past;
    // The index just past the last row, 18 for the 18 rows, is answered with false.
    EXPECT_FALSE(catalog->fileTypeAt(kFileTypeTable.size(), past));
    // -1 means no such type and cannot be mistaken for one, as the codes run from 0 to 17.
    EXPECT_EQ(catalog->fileTypeCodeOfName(u"PNG"), -1);
    EXPECT_EQ(catalog->fileTypeCodeOfName(u"htm5"), 14);
}

TEST_F(FileTypeTableTest, EveryReadableRowReadsAFileOfItsTypeAndTheOthersAreRefused)
{
    // Runs over the table itself, so a new row is covered at once: it must either be refused with
    // the message below or have a case in the switch.
    for (const FileTypeRow& row : kFileTypeTable) {
        const std::string name = nameOf(row);
        if (!isFileTypeAvailable(row.code, FileAccess::Reading)) {
            const std::string file = path("unread");
            // The file exists and holds a byte, so the failure can come only from the type and not
            // from opening the file.
            writeBytes(file, "x");
            EXPECT_EQ(messageOf([&] { readFirstRow(file, row.code); }),
                      "reading " + name + " is not available yet (readable: TBR, XLS, TXT, TBR7, XLSX, ANSITXT, ODS)");
            continue;
        }
        // Used by the types whose file is made here; the corpus cases replace it with their own
        // path.
        std::string file = path("in." + name);
        std::string expected = "x";
        switch (row.code) {
        case DocumentFileType::TBR:
        case DocumentFileType::TBR7:
            // The native bytes come from the project's own writer, so these two types are checked
            // as a round trip and a fault in writing shows up here too.
            writeDocumentToUrl(*documentWithOneCell(), urlOf(file), row.code);
            break;
        case DocumentFileType::TXT:
            // EF BB BF is the UTF-8 byte order mark; the reader has to drop it and the line end to
            // give "x\tb". The x may follow \xBF directly because it is no hexadecimal digit; a
            // letter from a to f would be taken into the escape.
            writeBytes(file, "\xEF\xBB\xBFx\tb\r\n");
            expected = "x\tb";
            break;
        case DocumentFileType::ANSITXT:
            // The same row without the mark. Its bytes are all ASCII, so the expected text does
            // not hang on a choice of code page.
            writeBytes(file, "x\tb\r\n");
            expected = "x\tb";
            break;
        case DocumentFileType::XLS: {
            // Read by its path, never from a stream; made by Excel: the first row of its first
            // sheet holds 1 and 2.
            file = test::corpusPath("calamine/any_sheets.xls").string();
            EXPECT_EQ(messageOf([&] { readFirstRow(file, row.code); }),
                      "reading XLS from a stream is not available: it is read from a file by its path");
            core::ComPtr<ITabraDocument> document = newDocument();
            readDocumentByExtension(*document, urlOf(file));
            EXPECT_EQ(firstRowOf(*document), "1\t2");
            // Skips the shared check after the switch, which reads from a stream and would be
            // refused for XLS.
            continue;
        }
        case DocumentFileType::XLSX:
            // Made by Excel: the first row of its first sheet holds 1 and 2.
            file = test::corpusPath("calamine/any_sheets.xlsx").string();
            expected = "1\t2";
            break;
        case DocumentFileType::ODS:
            // Made by LibreOffice: the first row of its first sheet holds 1 and 2.
            file = test::corpusPath("calamine/any_sheets.ods").string();
            expected = "1\t2";
            break;
        default:
            // Reached when a type becomes readable without getting a sample file here.
            ADD_FAILURE() << "no file to read for the readable type " << name;
            continue;
        }
        EXPECT_EQ(readFirstRow(file, row.code), expected) << name;
    }
}

// TBR, TBR7, TXT and ANSITXT are read back; PDF files are checked by qpdf, HTML pages by html5lib,
// XLS workbooks by xlrd, XLSX workbooks by openpyxl, DOCX documents by python-docx.
TEST_F(FileTypeTableTest, EveryWritableRowWritesAFileItsOracleOpensAndTheOthersAreRefusedInterop)
{
    TABRA_REQUIRE_ORACLE("qpdf");
    // These are import names: docx is the module of python-docx, and odf, from odfpy, serves the
    // ODS case.
    TABRA_REQUIRE_PYTHON_MODULES("html5lib", "xlrd", "docx", "odf", "openpyxl");
    for (const FileTypeRow& row : kFileTypeTable) {
        const std::string name = nameOf(row);
        const std::string file = path("out." + name);
        // Kept as a lambda because it is run in two ways: through messageOf for a refused type,
        // and directly for a writable one, where an exception ends the test. Each run makes a new
        // document.
        const auto write = [&] { writeDocumentToUrl(*documentWithOneCell(), urlOf(file), row.code); };
        if (!isFileTypeAvailable(row.code, FileAccess::Writing)) {
            // The names stand in order of code, not of table row: ANSITXT (10) comes before DOCX
            // (11). XLS95 is the one type left out.
            EXPECT_EQ(messageOf(write), "writing " + name +
                                            " is not available yet (writable: TBR, XLS, HTML, TXT, TBR7, HTML3, HTML4, XLS97, "
                                            "XLSX, ANSITXT, DOCX, ODS, PDF, HTML5, PDF_A_1, PDF_A_2, PDF_A_3)");
            // The refusal has to come before the target is created; even an empty file left behind
            // fails the test.
            EXPECT_FALSE(fs::exists(file)) << name;
            continue;
        }
        write();
        switch (row.code) {
        case DocumentFileType::TBR:
        case DocumentFileType::TBR7:
        case DocumentFileType::TXT:
        case DocumentFileType::ANSITXT:
            // Goes back through the stream reader. XLS, XLSX and ODS are readable too but are left
            // to outside readers below.
            EXPECT_EQ(readFirstRow(file, row.code), "x") << name;
            break;
        case DocumentFileType::PDF:
        case DocumentFileType::PDF_A_1:
        case DocumentFileType::PDF_A_2:
        case DocumentFileType::PDF_A_3: {
            // Error output is joined to the normal output so that qpdf's complaint appears in the
            // failure message. qpdf also ends with a status other than 0 for mere warnings, so
            // these fail as well.
            const test::CommandResult check = test::runCommand("qpdf --check '" + file + "' 2>&1");
            EXPECT_EQ(check.status, 0) << name << ": " << check.out;
            break;
        }
        case DocumentFileType::HTML:
        case DocumentFileType::HTML3:
        case DocumentFileType::HTML4:
        case DocumentFileType::HTML5: {
            // The CSS pages end their rows with an empty filler cell.
            const test::CommandResult cells = test::runCommand(
                "/usr/bin/python3 -c \"import html5lib, sys; t = html5lib.parse(open(sys.argv[1], 'rb'), treebuilder='etree', "
                "namespaceHTMLElements=False); print([''.join(td.itertext()) for td in t.iter('td') if ''.join(td.itertext()).strip()])\" '" +
                file + "'");
            // The script prints the list of all cells that are not blank, so this also shows that
            // no second cell holds text.
            EXPECT_EQ(cells.out, "['x']\n") << name;
            break;
        }
        case DocumentFileType::XLS:
        case DocumentFileType::XLS97: {
            const test::CommandResult cells = test::runCommand(
                "/usr/bin/python3 -c \"import xlrd, sys; s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0); "
                "print(s.name, s.cell_value(0, 0))\" '" + file + "'");
            // Both the sheet's name and the value of its first cell are checked; print puts a
            // space between them.
            EXPECT_EQ(cells.out, "TDSheet x\n") << name;
            break;
        }
        case DocumentFileType::XLSX: {
            const test::CommandResult cells = test::runCommand(
                "/usr/bin/python3 -c \"import openpyxl, sys; s = openpyxl.load_workbook(sys.argv[1]).worksheets[0]; "
                "print(s.title, s['A1'].value)\" '" + file + "'");
            EXPECT_EQ(cells.out, "TDSheet x\n") << name;
            break;
        }
        case DocumentFileType::DOCX: {
            const test::CommandResult cells = test::runCommand(
                "/usr/bin/python3 -c \"import docx, sys; print(docx.Document(sys.argv[1]).tables[0].cell(0, 0).text)\" '" + file + "'");
            EXPECT_EQ(cells.out, "x\n") << name;
            break;
        }
        case DocumentFileType::ODS: {
            const test::CommandResult cells = test::runCommand(
                "/usr/bin/python3 -c \"import sys; from odf.opendocument import load; from odf.table import Table; "
                "from odf import teletype; t = load(sys.argv[1]).spreadsheet.getElementsByType(Table)[0]; "
                "print(t.getAttribute('name'), teletype.extractText(t))\" '" + file + "'");
            // The text is taken from the whole table, so stray text in another cell would show.
            // The sheet is named Sheet1 here, not TDSheet as in the Excel formats.
            EXPECT_EQ(cells.out, "Sheet1 x\n") << name;
            break;
        }
        default:
            // A type that becomes writable needs a case above, or it fails here by name.
            ADD_FAILURE() << "no oracle for the writable type " << name;
        }
    }
}

}  // namespace
}  // namespace tabra
