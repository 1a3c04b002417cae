// ODS files that other programs write, read through the component: every cell odfpy reads from
// them is where the import puts it, with its value, and the component gives notes their comment
// boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "core/Exception.h"
#include "core/Utf.h"
#include "import/ods/OdsCellFacts.h"
#include "import/xlsx/DocumentDump.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/interface/ITabraDocument.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Corpus.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;

// Compares what readOdsFile puts into the document with what odfpy and LibreOffice find in the
// same files. Python scripts and soffice run as child processes: they write the books or print
// facts as tab separated lines, which are parsed here and looked up in the document. Mode 1 of
// readOdsFile gives typed cells such as "n 1500", mode 0 the paragraphs as text. The comparisons
// with odfpy and with the CSV go one way: what the other reader finds must be in the document,
// while extra content there is not reported. Loops over several books call SetUp again to get an
// empty document for each.
const std::string kOdsCells = std::string(TABRA_SOURCE_DIR) + "/tests/import/ods/ods_cells.py";
const std::string kOdfBook = std::string(TABRA_SOURCE_DIR) + "/tests/import/ods/make_odf_book.py";
const std::string kXlsxwriterBook = std::string(TABRA_SOURCE_DIR) + "/tests/import/ods/make_xlsxwriter_book.py";
const std::string kCsvTextsFound = std::string(TABRA_SOURCE_DIR) + "/tests/component/files/csv_texts_found.py";

// The escapes of ods_cells.py undone.
std::string unescaped(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is copied as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // The index moves past the escaped character, so that it is not looked at again: two
        // backslashes followed by n give one backslash and the letter n, not a line feed.
        const char next = text[++i];
        out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// What the script printed for one file. The flag read tells a file the script could not handle
// from one that simply has no cells.
struct OdfpyFacts {
    bool read = false;
    // Keyed by row, then column, and handed on unchanged to cellFact, so the script has to number
    // rows and columns as the document does, from zero.
    std::map<std::pair<int32_t, int32_t>, std::string> cells;
    std::vector<std::string> areas;  // "area NAME FIRST LAST" as DocumentDump writes them
};

OdfpyFacts odfpyFacts(const fs::path& file)
{
    OdfpyFacts facts;
    // The time limit keeps a file with huge repeats from hanging the test. A script that is cut
    // off ends with a status other than 0, as a failed one does, and both count as not read.
    const test::CommandResult result = test::runCommand("timeout 120 /usr/bin/python3 '" + kOdsCells + "' '" + file.string() + "' 2>/dev/null");
    if (result.status != 0) return facts;
    facts.read = true;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind;
        std::getline(fields, kind, '\t');
        if (kind == "table") {
            // Only the word "table" is cut off, so the tab after it stays: "table", T, 0, 2
            // becomes "area", T, 0, 2. The line feed at the end keeps a last row of 2 from
            // matching inside 25.
            facts.areas.push_back("area" + line.substr(5) + "\n");
        } else if (kind == "cell") {
            std::string row, column, type, value;
            std::getline(fields, row, '\t');
            std::getline(fields, column, '\t');
            std::getline(fields, type, '\t');
            // Read without a delimiter, so the value is the whole rest of the line. An empty value
            // leaves an empty string.
            std::getline(fields, value);
            // Type and value are joined by a space to match the form of cellFact, as in "n 1500"
            // or "t noted".
            facts.cells[{std::stoi(row), std::stoi(column)}] = type + " " + unescaped(value);
        }
    }
    return facts;
}

class OdsReadingInteropTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // The process id and the test's name keep test runs side by side out of each other's
        // folders. The name stays the same within one test, so a second SetUp finds its folder
        // again with the files in it.
        folder = fs::temp_directory_path() / ("tabra-ods-interop-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        document = newTabraDocument();
        ASSERT_TRUE(document);
    }
    void TearDown() override
    {
        // The document is let go before the base class takes down what SetUp built.
        document = nullptr;
        fs::remove_all(folder);
        ComponentProcessTest::TearDown();
    }
    // Every cell and table odfpy reads is in the document as ods_cells.py says.
    void expectOdfpyFacts(const fs::path& file, const OdfpyFacts& facts)
    {
        for (const auto& [position, fact] : facts.cells)
            EXPECT_EQ(ods::test::cellFact(*document, position.first, position.second), fact)
                << file.filename() << " row " << position.first << " column " << position.second;
        // The areas are dumped once and searched for each expected line. The dump is also printed
        // on failure, to show what the document holds instead.
        const std::string areas = xlsx::test::DocumentDump(*document).areas();
        for (const std::string& area : facts.areas) EXPECT_NE(areas.find(area), std::string::npos) << file.filename() << ": " << area << areas;
    }

    fs::path folder;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(OdsReadingInteropTest, EveryCorpusFileImportsOrIsTheWrongFormatAndHoldsWhatOdfpyReads)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    size_t compared = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(test::corpusPath("calamine"))) {
        if (entry.path().extension() != ".ods") continue;
        // Replaces the document, so that cells of the file before cannot stand in for cells this
        // one failed to import. TearDown is not called in between, and the folder stays.
        SetUp();
        try {
            document->readOdsFile(core::utf8_to_utf16(entry.path().string()), 1);
        } catch (const core::FileException& e) {
            // Only this code is accepted. A FileException with another code fails the check, and
            // an exception of another type leaves the loop and fails the test.
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << entry.path().filename();
            continue;
        }
        const OdfpyFacts facts = odfpyFacts(entry.path());
        // odfpy may give up on a file that the import reads. There is then nothing to compare, and
        // the file is not counted.
        if (!facts.read) continue;
        expectOdfpyFacts(entry.path(), facts);
        ++compared;
    }
    // Files can be passed over in three ways above, so the test could succeed without comparing
    // anything. At least six files must get as far as the comparison.
    EXPECT_GT(compared, 5u);
}

TEST_F(OdsReadingInteropTest, TheTableOfCellsOdfpyWritesIsReadWithItsValuesTextsSpansAndNotes)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    const fs::path file = folder / "book.ods";
    ASSERT_EQ(test::runCommand("/usr/bin/python3 '" + kOdfBook + "' '" + file.string() + "'").status, 0);
    document->readOdsFile(core::utf8_to_utf16(file.string()), 1);
    // The first letter is the kind of value: n number, d date, b boolean, t text. A percentage is
    // expected as 25 and not 0.25, and a time of day as a date on 1899-12-30.
    const struct {
        int32_t row, column;
        const char* fact;
    } cases[] = {
        {0, 0, "n 1500"}, {0, 1, "n 25"}, {0, 2, "d 2024-01-15T00:00:00"}, {0, 3, "d 1899-12-30T12:30:00"}, {0, 4, "b 1"}, {0, 5, "b 0"},
        {1, 0, "t a\nb\tc\nd"}, {2, 0, "t noted"}, {4, 2, "t span"}, {6, 0, "n 7"}, {7, 0, "n 7"}, {8, 0, "n 7"}, {9, 0, "t below"},
    };
    for (const auto& c : cases) EXPECT_EQ(ods::test::cellFact(*document, c.row, c.column), c.fact) << c.row << " " << c.column;
    // Each paragraph of the note ends with a line feed, the last one included.
    EXPECT_EQ(ods::test::noteFact(*document, 2, 0), "note one\nline two\n");
    FormatPairView view;
    ASSERT_TRUE(document->findCell(2, 0, view) && view.first());
    // The note's text alone would not show that its comment box is missing, so the object on the
    // cell's record is checked as well.
    EXPECT_NE(ContentRecord::getObject(*view.first()), nullptr);
    const std::string layout = xlsx::test::DocumentDump(*document).layout();
    // The tables lie one below the other in the document: Values takes rows 0 to 8, the break is
    // recorded at row 8, and Second_table begins at row 9, where the cell "below" was found above.
    for (const char* line : {"merge\t4\t2\t5\t4\n", "area\tValues\t0\t8\n", "area\tSecond_table\t9\t9\n", "break\t8\n", "row\t8\t51\t0\n"})
        EXPECT_NE(layout.find(line), std::string::npos) << line << layout;
    expectOdfpyFacts(file, odfpyFacts(file));

    // The text mode shows the paragraphs as they stand.
    SetUp();
    document->readOdsFile(core::utf8_to_utf16(file.string()), 0);
    // The same two cells were the numbers 1500 and 25 in mode 1. Here they are texts, and the
    // percent sign is kept.
    EXPECT_EQ(ods::test::cellFact(*document, 0, 0), "t 1500");
    EXPECT_EQ(ods::test::cellFact(*document, 0, 1), "t 25%");
}

// Texts of LibreOffice's CSV that are no texts of ours on purpose (the CSV's texts escaped as
// csv_texts_found.py prints them).
struct CsvDeviation {
    // The book's file name without its extension, including the prefix it gets when the books are
    // gathered, such as "corpus-" or "write_shapes-".
    const char* book;
    // Compared in the escaped form, without undoing it: a line break in the cell is a backslash
    // and an n here.
    const char* text;
    const char* why;
};
// An entry excuses its text in the whole book, whatever the sheet or cell, so a short text such as
// "0" covers every place where it is missing. Keep entries to one book and one exact text.
const CsvDeviation kDeviations[] = {
    {"corpus-covered", "a3", "a covered cell's text: covered cells only move the row's position on"},
    {"lo-book", "not shown", "the text of a hidden table: hidden tables are not read"},
    {"write_drawings-drawings", "pictured", "a cell without a value type and without a style is passed over, paragraphs and all"},
    {"write_shapes-book", "noted", "likewise"},
    {"make_odf_book", "abc\\nd", "LibreOffice drops a paragraph's line break and tab; ours keep them (a, LF, b, TAB, c, LF, d)"},
    // The text mode shows a cell's paragraphs as the file holds them; LibreOffice shows the value
    // anew under the cell's data style, or as a plain number where the cell has none.
    {"make_odf_book", "0", "FALSE in the file"},
    {"make_odf_book", "1", "TRUE in the file"},
    {"make_odf_book", "0.25", "25% in the file"},
    {"make_odf_book", "45306", "2024-01-15 in the file"},
    {"make_odf_book", "0.520833333333333", "12:30 in the file"},
    {"write_data_styles-book", "25%", "0.25 in the file"},
    {"write_data_styles-book", "01/15/2024", "45306 in the file"},
    {"write_data_styles-book", "03/01/2024", "45352 in the file"},
    {"write_data_styles-book", "12:30:05 PM", "0.5208912037037037 in the file"},
    {"write_data_styles-book", "03:05:00 PM", "0.6284722222222222 in the file"},
    {"write_data_styles-book", "TRUE", "true in the file"},
    {"corpus-date", "01/01/2021 10:10:10", "the file's own text of the date"},
    {"corpus-date", "10:10:10 AM", "the file's own text of the time"},
    {"corpus-date", "10:10:10.123456", "the file's own text of the time"},
    {"corpus-issues", "0.5", "the file's own text of the number"},
    {"corpus-richtext_issue", "0.5", "the file's own text of the number"},
};

// The ODS files of these tests and of the corpus that import: every text of LibreOffice's CSV of
// each of their sheets is a text of ours (the text export, which shows the cells' paragraphs),
// but for the deviations listed above.
TEST_F(OdsReadingInteropTest, TheTextsOfLibreOfficesCsvOfEverySheetAreAmongOurs)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf", "xlsxwriter");
    TABRA_REQUIRE_ORACLE("soffice");
    const fs::path books = folder / "books";
    fs::create_directories(books);
    const std::string source = std::string(TABRA_SOURCE_DIR) + "/tests/";
    for (const char* script : {"import/ods/make_odf_book.py", "component/files/make_odf_annotation.py",
                               "component/files/make_odf_comment_boxes.py", "import/xlsx/make_odf_shapes.py"}) {
        // The stem of the script becomes the name of the book, which is the name the deviations
        // are listed under: make_odf_book.py gives make_odf_book.ods.
        const std::string name = fs::path(script).stem().string() + ".ods";
        ASSERT_EQ(test::runCommand("/usr/bin/python3 '" + source + script + "' '" + (books / name).string() + "' >/dev/null").status, 0) << script;
    }
    // The scripts that write a folder of books: each book named after its script.
    for (const char* script : {"import/ods/drawings/write_drawings.py", "import/ods/shapes/write_shapes.py",
                               "import/ods/styles/write_style_fixture.py", "import/ods/numbers/write_data_styles.py"}) {
        const std::string stem = fs::path(script).stem().string();
        const fs::path written = folder / stem;
        fs::create_directories(written);
        ASSERT_EQ(test::runCommand("/usr/bin/python3 '" + source + script + "' '" + written.string() + "' >/dev/null").status, 0) << script;
        // Several scripts write a book.ods, and copy_file throws when its target exists. The
        // prefix keeps them apart, as write_shapes-book.ods and write_data_styles-book.ods.
        for (const fs::directory_entry& entry : fs::directory_iterator(written))
            if (entry.path().extension() == ".ods") fs::copy_file(entry.path(), books / (stem + "-" + entry.path().filename().string()));
    }
    // A package LibreOffice writes itself.
    const fs::path xlsx = folder / "lo-book.xlsx";
    ASSERT_EQ(test::runCommand("/usr/bin/python3 '" + kXlsxwriterBook + "' '" + xlsx.string() + "'").status, 0);
    // A profile of its own inside the test's folder keeps this run apart from a LibreOffice the
    // user has open and from the user's settings. It goes away with the folder.
    const std::string profile = " -env:UserInstallation=file://" + (folder / "lo").string() + " --headless ";
    // The status is not looked at here. Whether the converted book exists, asserted next, decides
    // whether the conversion worked.
    test::runCommand("cd '" + folder.string() + "' && soffice" + profile + "--convert-to ods --outdir '" + books.string() + "' '" +
                     xlsx.string() + "' >/dev/null 2>&1");
    ASSERT_TRUE(fs::exists(books / "lo-book.ods"));
    // LibreOffice spends minutes over the hostile repeats of issue_594_dos.ods and writes no CSV.
    for (const fs::directory_entry& entry : fs::directory_iterator(test::corpusPath("calamine")))
        if (entry.path().extension() == ".ods" && entry.path().stem() != "issue_594_dos")
            fs::copy_file(entry.path(), books / ("corpus-" + entry.path().filename().string()));

    // Every sheet of every book as CSV, in one run of LibreOffice.
    std::string inputs;
    for (const fs::directory_entry& entry : fs::directory_iterator(books))
        if (entry.path().extension() == ".ods") inputs += " '" + entry.path().string() + "'";
    const fs::path csv = folder / "csv";
    // One CSV file is written for each sheet, named after the book, a hyphen and the sheet. The
    // search for the sheets of a book below relies on that form.
    test::runCommand("cd '" + folder.string() + "' && soffice" + profile +
                     "--convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1' --outdir '" +
                     csv.string() + "'" + inputs + " >/dev/null 2>&1");
    size_t compared = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(books)) {
        if (entry.path().extension() != ".ods") continue;
        const std::string stem = entry.path().stem().string();
        SetUp();
        try {
            document->readOdsFile(core::utf8_to_utf16(entry.path().string()), 0);
        } catch (const core::FileException&) {
            continue;  // the corpus test says which may fail
        }
        std::u16string text;
        document->getTabSeparatedText(text, false);
        const fs::path ours = folder / (stem + ".txt");
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on disk before the script opens the file.
        std::ofstream(ours, std::ios::binary) << core::utf16_to_utf8(text);
        std::string sheets;
        for (const fs::directory_entry& sheet : fs::directory_iterator(csv))
            if (sheet.path().filename().string().rfind(stem + "-", 0) == 0) sheets += " '" + sheet.path().string() + "'";
        if (sheets.empty()) continue;  // LibreOffice does not read it
        const test::CommandResult found = test::runCommand("/usr/bin/python3 '" + kCsvTextsFound + "' '" + ours.string() + "'" + sheets);
        // A text that is not found is reported as a line of output. Any other status than 0 means
        // the script itself failed, and its output would say nothing about the texts.
        ASSERT_EQ(found.status, 0) << found.out;
        std::istringstream lines(found.out);
        for (std::string line; std::getline(lines, line);) {
            // The output mixes two kinds of line. "compared 12" adds 12 to the total, the number
            // starting after the nine characters of "compared "; other lines each report a missing
            // text.
            if (line.rfind("compared ", 0) == 0) {
                compared += std::stoul(line.substr(9));
                continue;
            }
            // The text is the last field of the line. Without a tab, rfind gives npos, adding 1
            // wraps to 0, and the whole line is compared.
            const bool deviates = std::any_of(std::begin(kDeviations), std::end(kDeviations), [&](const CsvDeviation& d) {
                return stem == d.book && line.substr(line.rfind('\t') + 1) == d.text;
            });
            if (!deviates) ADD_FAILURE() << stem << ": " << line;
        }
    }
    // Guards against an empty success: if LibreOffice wrote no CSV, each book would be passed over
    // and nothing would fail.
    EXPECT_GT(compared, 100u);
}

// LibreOffice's ODS of an XLSX that xlsxwriter writes: print titles as header rows and columns,
// a hidden column, outline groups of rows and columns, two visible sheets. (Converted headless,
// LibreOffice writes no view settings: frozen panes are tested with settings the tests write.)
TEST_F(OdsReadingInteropTest, LibreOfficesPackageOfAWorkbookKeepsItsHeadersHiddenColumnsAndGroups)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf", "xlsxwriter");
    TABRA_REQUIRE_ORACLE("soffice");
    const fs::path xlsx = folder / "book.xlsx";
    ASSERT_EQ(test::runCommand("/usr/bin/python3 '" + kXlsxwriterBook + "' '" + xlsx.string() + "'").status, 0);
    test::runCommand("cd '" + folder.string() + "' && soffice -env:UserInstallation=file://" + (folder / "lo").string() +
                     " --headless --convert-to ods --outdir '" + folder.string() + "' '" + xlsx.string() + "' >/dev/null 2>&1");
    const fs::path ods = folder / "book.ods";
    ASSERT_TRUE(fs::exists(ods));
    document->readOdsFile(core::utf8_to_utf16(ods.string()), 1);
    EXPECT_EQ(ods::test::cellFact(*document, 0, 0), "t Item");
    EXPECT_EQ(ods::test::cellFact(*document, 1, 0), "t item 1");
    EXPECT_EQ(ods::test::cellFact(*document, 5, 5), "n 55");
    // The second sheet starts right below the first: Sheet1 ends at row 5, so the first cell of
    // Sheet2 is at row 6.
    EXPECT_EQ(ods::test::cellFact(*document, 6, 0), "t second sheet");
    const std::string layout = xlsx::test::DocumentDump(*document).layout();
    for (const char* line : {"group\trows\t2\t4\t0\t0\n", "group\tcolumns\t4\t5\t0\t0\n", "area\tSheet1\t0\t5\n",
                             "area\tSheet2\t6\t7\n", "break\t5\n"})
        EXPECT_NE(layout.find(line), std::string::npos) << line << layout;
    // The columns after the header column keep their places: D (3) is the hidden one.
    std::istringstream lines(layout);
    // Filled from column set 0 alone. Columns of another set carry the same numbers and would
    // overwrite these flags.
    std::map<std::string, std::string> hiddenOfColumn;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind, set, column, width, hiddenFlag;
        // Lines of other kinds may have fewer fields. Those strings then stay empty, and the check
        // of the kind leaves the line out.
        fields >> kind >> set >> column >> width >> hiddenFlag;
        if (kind == "column" && set == "0") hiddenOfColumn[column] = hiddenFlag;
    }
    // A column the layout does not list gives an empty string here, which is neither "1" nor "0",
    // so a missing column fails as a wrong flag does.
    EXPECT_EQ(hiddenOfColumn["3"], "1") << layout;
    for (const char* column : {"0", "1", "2", "4", "5"}) EXPECT_EQ(hiddenOfColumn[column], "0") << column << layout;
    expectOdfpyFacts(ods, odfpyFacts(ods));
}

}  // namespace
}  // namespace tabra
