/*
 * Runs the built host program as a child process and checks what its command line shows: the exit
 * code, standard output, standard error and the files left behind. The tests go through runHost,
 * which hands an argument text to the shell, while writeFile and readFile prepare inputs and fetch
 * results as raw bytes. Temporary names carry the process id, so within one process a test only
 * has to keep its own names apart while the files exist. Where a test chains several conversions,
 * an early failure can end it, since the later steps need the file of the step before. PDF results
 * are judged by outside tools (pdftotext, pdffonts and a Python script) rather than by the host
 * itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace {

// The result of one run. Both texts are raw bytes and may hold NULs, so they must be compared as
// strings with their length, not through c_str().
struct HostRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the host once and waits for it to end. The arguments are pasted into a shell command
// unquoted: this lets a test pass a redirection such as "run < file", and it means a path with
// special characters must come already quoted. Standard output arrives through the pipe and
// standard error through a file, so a host that writes much to the one cannot block while the
// other is being read.
HostRun runHost(const std::string& args)
{
    // Tests run in parallel processes: each run gets its own file for standard error.
    static int runs = 0;
    // The process id separates parallel test processes and the counter separates the runs within
    // one process. The counter is raised before use, so the first run gets 1.
    std::string errFile = testing::TempDir() + "host_stderr_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
    std::string command = std::string(TABRA_HOST_PATH) + " " + args + " 2>" + errFile;
    HostRun run{};
    // popen gives one stream only, here the standard output. The shell opens the file for standard
    // error by the redirection at the end of the command.
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
    // The pipe has been read to its end by now. Closing it earlier would cut off a host that still
    // had output to write, and the exit code would then speak of the broken pipe instead of the
    // command.
    int status = pclose(pipe);
    // A process ended by a signal has no exit code and gets -1. That lies outside the 0 to 255 of
    // a normal exit, so a crash cannot pass for an expected failure with code 1 or 2.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // When the file cannot be opened, err just stays empty; the tests that expect a message then
    // fail on its absence.
    if (FILE* e = fopen(errFile.c_str(), "r")) {
        while ((n = fread(buf.data(), 1, buf.size(), e)) > 0) run.err.append(buf.data(), n);
        fclose(e);
    }
    std::remove(errFile.c_str());
    return run;
}

// A file in the test's temporary directory holding text; returns its path.
std::string writeFile(const std::string& name, const std::string& text)
{
    // The name comes last in the path, so an extension in it stays the extension of the file:
    // "a.xls" gives a path that ends in "_a.xls", and the host tells the type from that.
    std::string path = testing::TempDir() + "host_" + std::to_string(getpid()) + "_" + name;
    // The stream is a temporary that is flushed and closed at the end of this statement, so the
    // host started next sees the whole text. The text is written with its full length, NULs
    // included. The caller removes the file.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(Host, ClassesRunsAndExitsZero)
{
    // The standard error is attached to the checks as their failure text, which shows why the host
    // refused when the exit code is wrong.
    HostRun r = runHost("classes");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST(Host, ErrorsAreOneLineAndNonZero)
{
    // The exit code tells two kinds of failure apart: 2 for a command line that makes no sense
    // (unknown command, wrong number of arguments, unknown type name) and 1 for a sensible one
    // whose files cannot be used.
    struct Case {
        const char* args;
        int exitCode;
        const char* expected;
    };
    // The expected texts are looked for inside the message, so some give only its telling part.
    // Those that end in a newline also fix where the message ends. The file names are relative and
    // must not exist in the directory the tests run in, or "no such file" would not come.
    const Case cases[] = {
        {"convert a.xlsx b.pdf", 1, "tabra: cannot read a.xlsx: no such file\n"},
        {"convert a.unknown b.pdf", 1,
         "tabra: cannot tell the type of a.unknown from its extension (known: .tbr, .xls, .html, .txt, .tbr7, .xlsx, .docx, .ods, "
         ".pdf)\n"},
        {"convert a.xlsx b --type NOPE", 2,
         "tabra: unknown file type NOPE; the types are TBR, XLS, HTML, TXT, TBR7, HTML3, HTML4, XLS95, XLS97, XLSX, DOCX, "
         "ANSITXT, ODS, PDF, HTML5, PDF_A_1, PDF_A_2, PDF_A_3 (tabra --help lists the commands)\n"},
        {"convert a.xlsx b.pdf --type", 2, "--type needs a file type name"},
        {"", 2, "tabra: no command given (tabra --help lists the commands)"},
        {"frobnicate", 2, "tabra: unknown command \"frobnicate\" (tabra --help lists the commands)"},
        {"classes extra", 2, "classes takes no arguments"},
        {"convert a.xlsx", 2, "convert takes IN and OUT"},
        {"run a b", 2, "run takes at most one script"},
        {"compare a.txt", 2, "compare takes REFERENCE and COMPARED"},
        {"compare a.txt b.txt", 1, "tabra: cannot read a.txt: no such file\n"},
        {"merge a.txt b.txt c.txt", 2, "merge takes BASE, SECOND, THIRD and OUT"},
        {"merge a.txt b.txt c.txt d.txt", 1, "tabra: cannot read a.txt: no such file\n"},
    };
    for (const auto& c : cases) {
        HostRun r = runHost(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << ": " << r.err;
        // The first newline must be the last character, which allows exactly one line. An empty
        // text would meet this too, as both sides are then the largest size_t; the search for the
        // expected text above is what rules that out.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

TEST(Host, CompareReportsEveryStoredCellOfTheComparedDocument)
{
    // A row inserted between matched rows, and a text changed in a row that stays similar (one of
    // its two texts in common): a changed text has no counterpart among the row's cells.
    const std::string reference = writeFile("reference.txt", "a\tb\nc\td\n");
    // Row 0 is unchanged, row 1 (x, y) is new, and in row 2 only the second text differs, "D" for
    // "d".
    const std::string compared = writeFile("compared.txt", "a\tb\nx\ty\nc\tD\n");
    HostRun r = runHost("compare " + reference + " " + compared);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // One line per cell of the compared document, row by row, with row and column counted from 0
    // in front. The third number is 0 for a, b and c, which the reference has too, and 2 for x, y
    // and D, which it lacks. Three rows of two cells give six lines; the reference's "d" has no
    // line of its own.
    EXPECT_EQ(r.out, "0\t0\t0\t0\n0\t1\t0\t0\n1\t0\t2\t0\n1\t1\t2\t0\n2\t0\t0\t0\n2\t1\t2\t0\n");
    std::remove(reference.c_str());
    std::remove(compared.c_str());
}

TEST(Host, MergeWritesTheChangesOfBothVersionsAndLeavesTheInputsAlone)
{
    // The second edits a cell of the first row and inserts a row; the third edits the last row and
    // deletes the middle one.
    const std::string base = writeFile("base.txt", "a\tb\tc\nd\te\tf\ng\th\ti\n");
    const std::string second = writeFile("second.txt", "A\tb\tc\nx\ty\tz\nd\te\tf\ng\th\ti\n");
    const std::string third = writeFile("third.txt", "a\tb\tc\ng\th\tI\n");
    const std::string out = testing::TempDir() + "host_" + std::to_string(getpid()) + "_merged.txt";
    HostRun r = runHost("merge " + base + " " + second + " " + third + " " + out);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(out, std::ios::binary);
    std::string merged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Carriage returns are dropped so that the rows can be looked for with plain newlines between
    // them, whatever line ends the export uses.
    std::string plain;
    for (char c : merged)
        if (c != '\r') plain += c;
    // The text export starts with a byte order mark.
    EXPECT_NE(plain.find("A\tb\tc\nx\ty\tz\ng\th\tI"), std::string::npos) << plain;
    // The second version still holds the row d e f. Its absence here shows that the deletion made
    // in the third won over the unchanged row.
    EXPECT_EQ(plain.find("d\te"), std::string::npos) << plain;
    // The base is read back and compared byte for byte, so even a rewrite with other line ends or
    // an added byte order mark would be noticed.
    std::ifstream again(base, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), "a\tb\tc\nd\te\tf\ng\th\ti\n");
    for (const std::string& path : {base, second, third, out}) std::remove(path.c_str());
}

TEST(Host, HelpPrintsTheUsageAndTheFileTypes)
{
    HostRun r = runHost("--help");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Position 0 means the usage text opens the output, with nothing printed before it.
    EXPECT_EQ(r.out.find("usage: tabra classes"), 0u) << r.out;
    EXPECT_NE(r.out.find("tabra run [FILE]"), std::string::npos) << r.out;
    // Every type of the enumeration, in its order, with the extension that selects it and whether
    // the component reads and writes it.
    const std::string types = "\nfile types (name, the extension that selects it, whether it is read and written):\n"
                              "  TBR      .tbr   read   write\n"
                              "  XLS      .xls   read   write\n"
                              "  HTML     .html  -      write\n"
                              "  TXT      .txt   read   write\n"
                              "  TBR7     .tbr7  read   write\n"
                              "  HTML3    -      -      write\n"
                              "  HTML4    -      -      write\n"
                              "  XLS95    -      -      -\n"
                              "  XLS97    -      -      write\n"
                              "  XLSX     .xlsx  read   write\n"
                              "  DOCX     .docx  -      write\n"
                              "  ANSITXT  -      read   write\n"
                              "  ODS      .ods   read   write\n"
                              "  PDF      .pdf   -      write\n"
                              "  HTML5    -      -      write\n"
                              "  PDF_A_1  -      -      write\n"
                              "  PDF_A_2  -      -      write\n"
                              "  PDF_A_3  -      -      write\n";
    // The newline in the search makes sure that "file types" starts a line. The expected table
    // begins with the same newline, so both texts start at the same place.
    const size_t at = r.out.find("\nfile types");
    // The test has to stop here when nothing was found, because substr with npos as its start
    // throws.
    ASSERT_NE(at, std::string::npos) << r.out;
    // The substring runs to the end of the output, so the table must also be the last thing the
    // help prints.
    EXPECT_EQ(r.out.substr(at), types);
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST(Host, RunsScriptsWithTheirBytesWhole)
{
    using namespace std::string_literals;
    struct Case {
        std::string script;
        int exitCode;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {"print \"a\0b\"\n"s, 0, "a\0b\n"s, ""},
        {"\xEF\xBB\xBFprint 1\n", 0, "1\n", ""},
        {"print 1\nprint 1 \"c\0d\"\n"s, 1, "", "tabra: line 2: unexpected \"c\0d\"\n"s},
        {"print " + std::string(1000000, 'y') + "\n", 1, "", "tabra: line 1: unknown name " + std::string(40, 'y') + "...\n"},
    };
    int count = 0;
    for (const auto& c : cases) {
        std::string path = writeFile("script" + std::to_string(++count), c.script);
        HostRun r = runHost("run " + path);
        std::remove(path.c_str());
        // Only the first 40 bytes of the script go into a failure text, since one of the scripts
        // is a million characters long.
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script.substr(0, 40);
        EXPECT_EQ(r.out, c.out) << c.script.substr(0, 40);
        // Standard error is compared whole, so a successful run must leave it empty and a failed
        // one may print nothing beyond its message.
        EXPECT_EQ(r.err, c.err) << c.script.substr(0, 40);
    }
}

// Inputs that once crashed the host (a stack overflow per link of a chain), ran nothing without a
// word (a directory), grew without end (/dev/zero) or waited forever (a FIFO with no writer).
TEST(Host, RefusesScriptsItCannotRun)
{
    std::string chain = "print x";
    // 30,000 links make a line of about 60,000 characters, short as text but deep when taken as a
    // tree.
    for (int i = 0; i < 30000; ++i) chain += ".a";
    std::string chainFile = writeFile("chain", chain + "\n");
    std::string fifo = testing::TempDir() + "host_" + std::to_string(getpid()) + "_fifo";
    // mkfifo fails when the name is already taken, for instance by a FIFO left from an earlier run
    // under the same process id.
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string args;
        std::string expected;
    };
    // A script comes by name or through the shell's redirection, and the two are refused on
    // different grounds. /dev/zero given by name is turned away because it is not a regular file;
    // the same device on standard input is only stopped by the 64 MB bound.
    const Case cases[] = {
        {"run " + chainFile, "tabra: line 1: more than"},
        {"run < " + chainFile, "tabra: line 1: more than"},
        {"run " + testing::TempDir(), "is a directory"},
        {"run /dev/zero", "the script /dev/zero is not a regular file"},
        {"run " + fifo, "is not a regular file"},
        {"run < /dev/zero", "the script on standard input is larger than 64 MB"},
        {"run /nonexistent/script", "cannot read the script /nonexistent/script"},
    };
    for (const auto& c : cases) {
        // There is no time limit here: a host that opened the FIFO and waited for a writer would
        // keep this call from returning.
        HostRun r = runHost(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
    std::remove(chainFile.c_str());
    std::remove(fifo.c_str());
}

TEST(Host, RunsAScriptFromStandardInput)
{
    std::string path = writeFile("stdin", "print \"piped\"\n");
    // A dash names standard input outright. The chain test above uses "run <" with no name at all,
    // so both spellings must work.
    HostRun r = runHost("run - < " + path);
    std::remove(path.c_str());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "piped\n");
}

TEST(Host, ConvertKnowsTheComponentsFileTypes)
{
    struct Case {
        std::string args;
        std::string expected;
    };
    // Empty files with a known extension get past the checks on name and existence and fail only
    // when their content is read.
    const std::string xls = writeFile("a.xls", "");
    const std::string ods = writeFile("a.ods", "");
    // Several rules show in the messages. Extensions and type names are matched without regard to
    // case (Book.XLSX, pdf_a_3). A type that cannot be read is refused before the file is looked
    // for, as a.docx does not exist either. The extension is taken from the last part of the path,
    // so dir.xlsx/a has none. The command with b.tbr9 stands twice to check the start and the end
    // of one message.
    const Case cases[] = {
        {"convert " + ods + " b.txt", "cannot read " + ods + ": the file format is wrong or the file cannot be read"},
        {"convert " + xls + " b.txt", "cannot read " + xls + ": the file format is wrong or the file cannot be read"},
        {"convert Book.XLSX b.ods", "cannot read Book.XLSX: no such file"},
        {"convert a.docx b --type pdf_a_3", "cannot read a.docx: DOCX files cannot be read"},
        {"convert a.xlsx b --type TBR7", "cannot read a.xlsx: no such file"},
        {"convert a.xlsx b.tbr9", "cannot tell the type of b.tbr9 from its extension (known: .tbr, "},
        {"convert a.xlsx b.tbr9", "; give --type"},
        {"convert a.tbr7 b.txt", "cannot read a.tbr7: no such file"},
        {"convert dir.xlsx/a b.pdf", "cannot tell the type of dir.xlsx/a"},
    };
    for (const auto& c : cases) {
        HostRun r = runHost(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << ": " << r.err;
    }
    std::remove(xls.c_str());
    std::remove(ods.c_str());
}

// Each message says which side failed, names the file by the path given and says what is wrong.
TEST(Host, ConvertSaysWhichFileFailedAndWhy)
{
    const std::string folder = testing::TempDir() + "host_" + std::to_string(getpid()) + "_sides";
    // mkdir fails if the folder exists, so the test starts from an empty one or not at all.
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // A folder with the extension of a text file: its type can be told from the name, so the
    // refusal has to come from its being a folder.
    ASSERT_EQ(mkdir((folder + "/folder.txt").c_str(), 0700), 0);
    // Writes a file into the folder and returns its path, so the table below can create its broken
    // inputs right where it names them. All of them exist before the first run.
    const auto file = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
        return folder + "/" + name;
    };
    const std::string in = file("in.txt", "a\tb\r\n");
    const std::string wrongFormat = "the file format is wrong or the file cannot be read";
    const struct {
        std::string in;
        std::string out;
        std::string message;  // after "tabra: "
    } cases[] = {
        {folder + "/missing.txt", folder + "/out.pdf", "cannot read " + folder + "/missing.txt: no such file"},
        {in, folder + "/none/out.pdf", "cannot write " + folder + "/none/out.pdf: the folder " + folder + "/none does not exist"},
        {in, in + "/out.pdf", "cannot write " + in + "/out.pdf: " + in + " is not a folder"},
        {folder + "/folder.txt", folder + "/out.pdf", "cannot read " + folder + "/folder.txt: it is a folder"},
        {in, folder + "/folder.txt", "cannot write " + folder + "/folder.txt: it is a folder"},
        {file("bad.tbr", "NOT NATIVE"), folder + "/out.pdf", "cannot read " + folder + "/bad.tbr: " + wrongFormat},
        {file("empty.tbr", ""), folder + "/out.pdf", "cannot read " + folder + "/empty.tbr: " + wrongFormat},
        {file("bad.xlsx", "not a zip at all"), folder + "/out.pdf", "cannot read " + folder + "/bad.xlsx: " + wrongFormat + " ("},
    };
    // Each case has one faulty side, and the message must blame that side: "cannot read" for the
    // input, "cannot write" for the target.
    for (const auto& c : cases) {
        // The single quotes keep each path one word for the shell.
        HostRun r = runHost("convert '" + c.in + "' '" + c.out + "'");
        EXPECT_EQ(r.exitCode, 1) << c.in;
        // rfind with position 0 can match only at the start, so this asks for a prefix. More may
        // follow, as for bad.xlsx, whose expected text ends in an open parenthesis.
        EXPECT_EQ(r.err.rfind("tabra: " + c.message, 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.err.find("file:"), std::string::npos) << "a path, not a URL: " << r.err;
    }
    // The same input and folder with nothing wrong must convert, which shows that the refusals
    // above came from the one faulty path in each case.
    const HostRun r = runHost("convert '" + in + "' '" + folder + "/out.pdf'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::filesystem::remove_all(folder);
}

// What the file at path holds; empty when there is none.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The empty braces make the iterator that marks the end of a stream. A stream that did not
    // open is at its end at once, which gives the empty text.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// --verbose, anywhere on the command line, prints what a read passed over; without it a
// conversion is silent.
TEST(Host, VerboseConversionsWarnOfWhatTheReadPassedOver)
{
    const std::string text = writeFile("passed-over.txt", "a\tb\r\n");
    const std::string book = testing::TempDir() + "host_" + std::to_string(getpid()) + "_passed-over.xlsx";
    // The workbook is made by the host itself and then altered, so the only thing wrong with it is
    // the row added below.
    ASSERT_EQ(runHost("convert " + text + " " + book).exitCode, 0);
    // Adds a row numbered 2000000 to the first sheet; an XLSX sheet ends at row 1048576. All parts
    // are read into memory first and the package is then written anew, because zipfile cannot
    // replace an entry in place.
    const std::string edit = writeFile("passed-over.py",
                                       "import zipfile,sys\n"
                                       "z=zipfile.ZipFile(sys.argv[1]); parts={i.filename: z.read(i.filename) for i in z.infolist()}; z.close()\n"
                                       "s='xl/worksheets/sheet1.xml'\n"
                                       "parts[s]=parts[s].replace(b'</sheetData>', b'<row r=\"2000000\"><c><v>1</v></c></row></sheetData>')\n"
                                       "z=zipfile.ZipFile(sys.argv[1], 'w'); [z.writestr(n, b) for n, b in parts.items()]; z.close()\n");
    ASSERT_EQ(tabra::test::runCommand("/usr/bin/python3 " + edit + " " + book).status, 0);
    const std::string warning = "tabra: warning: /xl/worksheets/sheet1.xml: 1 row outside the sheet's grid passed over\n";
    // The flag is tried before the command and after its last argument. The text file that the
    // workbook was made from is now the target and gets overwritten.
    for (const std::string& args : {"--verbose convert " + book + " " + text, "convert " + book + " " + text + " --verbose"}) {
        const HostRun r = runHost(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // Equality, not a search: the added row gives one warning, and nothing else may be
        // printed.
        EXPECT_EQ(r.err, warning) << args;
    }
    // The same conversion without the flag succeeds and says nothing, so the row passed over is
    // not an error.
    const HostRun quiet = runHost("convert " + book + " " + text);
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    std::remove(text.c_str());
    std::remove(book.c_str());
    std::remove(edit.c_str());
}

TEST(Host, ConvertsTextThroughTheComponent)
{
    // The second cell of the second row is quoted because it holds a tab; without the quotes the
    // row would have three cells. The two rows end differently, in "\n" and "\r\n".
    const std::string in = writeFile("in.txt", "a\tb\nc\t\"d\te\"\r\n");
    const std::string out = writeFile("out.txt", "");
    HostRun r = runHost("convert '" + in + "' '" + out + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The export starts with a byte order mark, joins the rows with "\r\n", keeps the quotes
    // around the cell with the tab and puts no line end after the last row. The literal is split
    // because a hex escape takes in all hex digits that follow it, and the "a" would become part
    // of \xBF.
    EXPECT_EQ(readFile(out), "\xEF\xBB\xBF" "a\tb\r\nc\t\"d\te\"");

    // A type the component cannot write yet is refused, and no file is made.
    const std::string xls95 = testing::TempDir() + "host_" + std::to_string(getpid()) + "_out95.xls";
    // The extension .xls alone would select XLS, which can be written. The refusal shows that
    // --type takes precedence over the extension.
    r = runHost("convert '" + in + "' '" + xls95 + "' --type XLS95");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("writing XLS95 is not available yet (writable: TBR, XLS, HTML, TXT, TBR7, HTML3, HTML4, XLS97, XLSX, "
                         "ANSITXT, DOCX, ODS, PDF, HTML5, PDF_A_1, PDF_A_2, PDF_A_3)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(access(xls95.c_str(), F_OK), -1);

    // A spreadsheet is a ZIP package whose first entry is "mimetype".
    const std::string ods = testing::TempDir() + "host_" + std::to_string(getpid()) + "_out.ods";
    r = runHost("convert '" + in + "' '" + ods + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The fixed part of a ZIP entry's header is 30 bytes long and the entry's name follows it, so
    // bytes 30 to 37 are the name of the first entry.
    EXPECT_EQ(readFile(ods).substr(30, 8), "mimetype");
    std::remove(ods.c_str());

    // A Word document is a ZIP package.
    const std::string docx = testing::TempDir() + "host_" + std::to_string(getpid()) + "_out.docx";
    r = runHost("convert '" + in + "' '" + docx + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // "PK" are the first two bytes of a ZIP entry's header.
    EXPECT_EQ(readFile(docx).substr(0, 2), "PK");
    std::remove(docx.c_str());
    std::remove(in.c_str());
    std::remove(out.c_str());
}

// A native document converted to PDF: pdftotext reads its cells back.
TEST(Host, ConvertsANativeDocumentToPdf)
{
    const std::string in = writeFile("pdf-in.txt", "Quarterly report\tRevenue\r\nNorth\t1200\r\n");
    const std::string native = testing::TempDir() + "host_" + std::to_string(getpid()) + "_report.tbr";
    const std::string pdf = testing::TempDir() + "host_" + std::to_string(getpid()) + "_report.pdf";
    HostRun r = runHost("convert '" + in + "' '" + native + "'");
    // The next conversion reads this file, so there is no point in going on without it.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = runHost("convert '" + native + "' '" + pdf + "'");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(pdf).substr(0, 8), "%PDF-1.7");
    // The dash sends the text to standard output. If the tool gives nothing, the text stays empty
    // and the search for the cells fails.
    FILE* text = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
    ASSERT_NE(text, nullptr);
    std::string shown;
    char buffer[4096];
    while (const size_t n = fread(buffer, 1, sizeof buffer, text)) shown.append(buffer, n);
    pclose(text);
    for (const char* cell : {"Quarterly report", "Revenue", "North", "1200"})
        EXPECT_NE(shown.find(cell), std::string::npos) << cell << " in " << shown;
    for (const std::string& file : {in, native, pdf}) std::remove(file.c_str());
}

// Text through both native layouts and back: each gives the text that converting it directly
// gives. The legacy layout keeps its texts in the system code page, so its text is ASCII.
TEST(Host, ConvertsTextThroughBothNativeLayoutsAndBack)
{
    // One native layout to go through. The extension selects the file type, the header is what the
    // written file must begin with, and the text is the input.
    struct Layout {
        const char* extension;
        std::string header;  // signature and version words
        std::string text;
    };
    // The headers hold NULs, so their length of 13 is given: the six letters of the signature and
    // seven bytes after it. Both texts have a quoted cell with a newline inside, which must come
    // back as one cell and not as a new row.
    const Layout layouts[] = {
        {"tbr", std::string("TABRIX\0\x08\0\x01\0\x0b\0", 13), "a\tb\n\"c\nd\"\t\u00e9\n"},
        {"tbr7", std::string("TABRIX\0\0\0\0\0\x06\0", 13), "a\tb\n\"c\nd\"\te\n"},
    };
    for (const Layout& layout : layouts) {
        const std::string in = writeFile(std::string("native_") + layout.extension + ".txt", layout.text);
        const std::string direct = writeFile(std::string("direct_") + layout.extension + ".txt", "");
        const std::string native = writeFile(std::string("native.") + layout.extension, "");
        const std::string back = writeFile(std::string("back_") + layout.extension + ".txt", "");
        // The expected text is made by the host as well, by converting text to text. Whatever the
        // export adds or changes, such as the byte order mark and line ends, is then the same on
        // both sides of the comparison.
        HostRun r = runHost("convert '" + in + "' '" + direct + "'");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        r = runHost("convert '" + in + "' '" + native + "'");
        EXPECT_EQ(r.exitCode, 0) << layout.extension << ": " << r.err;
        // The signature is checked before the way back, so that a file of another type under the
        // right extension would not go unnoticed.
        EXPECT_EQ(readFile(native).substr(0, layout.header.size()), layout.header) << layout.extension;
        r = runHost("convert '" + native + "' '" + back + "'");
        EXPECT_EQ(r.exitCode, 0) << layout.extension << ": " << r.err;
        EXPECT_EQ(readFile(back), readFile(direct)) << layout.extension;
        for (const std::string& file : {in, direct, native, back}) std::remove(file.c_str());
    }
}

TEST(Host, AMissingComponentIsReported)
{
    // The child inherits the environment of this process. The variable has to be taken out again
    // right after the run, or later runs in the same process would look for the missing component
    // too.
    setenv("TABRA_COMPONENT", "/nonexistent/libtabra.so", 1);
    HostRun missing = runHost("classes");
    unsetenv("TABRA_COMPONENT");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("cannot load the component /nonexistent/libtabra.so"), std::string::npos) << missing.err;
}

// The report road of a script file: template areas put and joined with automatic row groups,
// the report written as TBR and read back.
TEST(Host, RunsAReportScript)
{
    const std::string report = testing::TempDir() + "host_" + std::to_string(getpid()) + "_report.tbr";
    // Rows 1 and 2 are named as whole rows by leaving out their columns; Line and Cell are the
    // single cells of row 2. The path of the report is written into the script as a string
    // literal.
    const std::string script = "t = new SpreadsheetDocument\n"
                               "t.Area(1, 1, 1, 1).Text = \"Report\"\n"
                               "t.Area(2, 1, 2, 1).Text = \"Item\"\n"
                               "t.Area(2, 2, 2, 2).Text = \"x\"\n"
                               "t.Area(1, , 1, ).Name = \"Header\"\n"
                               "t.Area(2, , 2, ).Name = \"Row\"\n"
                               "t.Area(2, 1, 2, 1).Name = \"Line\"\n"
                               "t.Area(2, 2, 2, 2).Name = \"Cell\"\n"
                               "d = new SpreadsheetDocument\n"
                               "d.Put(t.GetArea(\"Header\"))\n"
                               "d.StartRowAutoGrouping()\n"
                               "d.Put(t.GetArea(\"Row\"), 1)\n"
                               "d.Put(t.GetArea(\"Line\"), 2)\n"
                               "d.Join(t.GetArea(\"Cell\"))\n"
                               "d.Put(t.GetArea(\"Row\"), 1)\n"
                               "d.EndRowAutoGrouping()\n"
                               "print d.TableHeight\n"
                               "print d.RowGroupLevelCount()\n"
                               "d.Write(\"" + report + "\", SpreadsheetDocumentFileType.TBR)\n"
                               "e = new SpreadsheetDocument\n"
                               "e.Read(\"" + report + "\")\n"
                               "print e.TableHeight\n"
                               "print e.RowGroupLevelCount()\n"
                               "print e.Area(3, 2, 3, 2).Text\n";
    const std::string path = writeFile("report-script", script);
    HostRun r = runHost("run " + path);
    std::remove(path.c_str());
    std::remove(report.c_str());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Header fills row 1, Row row 2, Line row 3 and the second Row row 4, so the height is 4. Join
    // adds no row: it sets Cell to the right of Line, which puts "x" into row 3, column 2. The
    // levels 1 and 2 given to Put make two group levels. The document read back must show the same
    // height and levels.
    EXPECT_EQ(r.out, "4\n2\n4\n2\nx\n");
    EXPECT_EQ(r.err, "");
}

// A report styled through the platform's values, which the script makes itself: a bold header in
// a filled, bordered, centred cell, written as PDF. pdftotext and pdffonts read the texts and the
// bold face back, and the page as poppler renders it has the fill inside the header cell and a
// dark top border above it (tests/host/pdf_cell_pixels.py, with PIL).
TEST(Host, RunsAStyledReportScriptIntoPdf)
{
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_ORACLE("pdftoppm");
    TABRA_REQUIRE_ORACLE("pdffonts");
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    const std::string pdf = testing::TempDir() + "host_" + std::to_string(getpid()) + "_styled.pdf";
    // The same report twice, in English and in Russian names. The Russian one leaves out the text
    // colour and sets width and height through its variable instead of asking for the area again.
    // Both write to the same path.
    const std::string scripts[] = {
        "d = new SpreadsheetDocument\n"
        "h = d.Area(2, 2, 2, 2)\n"
        "h.Text = \"Sales\"\n"
        "h.Font = new Font(\"Liberation Sans\", 14, true)\n"
        "h.BackColor = new Color(255, 200, 0)\n"
        "h.TextColor = new Color(0, 0, 128)\n"
        "h.HorizontalAlign = HorizontalAlign.Center\n"
        "h.VerticalAlign = VerticalAlign.Center\n"
        "h.TopBorder = new Line(SpreadsheetDocumentCellLineType.Solid, 2)\n"
        "d.Area(2, 2, 2, 2).ColumnWidth = 40\n"
        "d.Area(2, 2, 2, 2).RowHeight = 30\n"
        "d.Area(3, 2, 3, 2).Text = \"North 1200\"\n"
        "d.Write(\"" + pdf + "\", SpreadsheetDocumentFileType.PDF)\n",
        "д = Новый ТабличныйДокумент\n"
        "з = д.Область(2, 2, 2, 2)\n"
        "з.Текст = \"Sales\"\n"
        "з.Шрифт = Новый Шрифт(\"Liberation Sans\", 14, Истина)\n"
        "з.ЦветФона = Новый Цвет(255, 200, 0)\n"
        "з.ГоризонтальноеПоложение = ГоризонтальноеПоложение.Центр\n"
        "з.ВертикальноеПоложение = ВертикальноеПоложение.Центр\n"
        "з.ГраницаСверху = Новый Линия(ТипЛинииЯчейкиТабличногоДокумента.Сплошная, 2)\n"
        "з.ШиринаКолонки = 40\n"
        "з.ВысотаСтроки = 30\n"
        "д.Область(3, 2, 3, 2).Текст = \"North 1200\"\n"
        "д.Записать(\"" + pdf + "\", ТипФайлаТабличногоДокумента.PDF)\n",
    };
    for (const std::string& script : scripts) {
        const std::string path = writeFile("styled-script", script);
        const HostRun r = runHost("run " + path);
        std::remove(path.c_str());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::string text = tabra::test::commandOutput("pdftotext -layout '" + pdf + "' -");
        for (const char* cell : {"Sales", "North 1200"}) EXPECT_NE(text.find(cell), std::string::npos) << cell << " in " << text;
        // The font was asked for with true as its third argument; the embedded or named font must
        // be a bold one.
        EXPECT_NE(tabra::test::commandOutput("pdffonts '" + pdf + "'").find("Bold"), std::string::npos);
        const std::string pixels = tabra::test::commandOutput("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) +
                                                              "/tests/host/pdf_cell_pixels.py '" + pdf + "' Sales");
        // The script's output is two lines of three numbers: the colour found inside the header
        // cell, then the colour found at its top border.
        int fill[3] = {}, border[3] = {};
        // All six numbers must be read, since an error text in place of the numbers would leave
        // the zeros, and a border of zeros would pass as dark.
        ASSERT_EQ(std::sscanf(pixels.c_str(), "%d %d %d\n%d %d %d", &fill[0], &fill[1], &fill[2], &border[0], &border[1],
                              &border[2]),
                  6)
            << pixels;
        // Colour components reach the page as fractions of 1 with three digits.
        const int fillColour[3] = {255, 200, 0};
        // 200 / 255 is written as 0.784, and 0.784 times 255 is 199.9, which may come out as 199.
        // The tolerance of 2 covers such a step.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(fill[i], fillColour[i], 2) << pixels;
        // The three components of the border add up to less than 150 of a possible 765. The fill
        // alone would give 455, so a missing border cannot pass, while a line softened at its
        // edges still can.
        EXPECT_LT(border[0] + border[1] + border[2], 150) << pixels;
        // Removed after each script, so the second cannot be judged by the file of the first.
        std::remove(pdf.c_str());
    }
}

}  // namespace
