// Read and Write of SpreadsheetDocument by file type, run as scripts: plain text checked against
// Python's csv module in its excel-tab dialect, the refusals of the types without a reader or
// writer, and failures that leave the file or the document as they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "model/interface/IDocumentOperations.h"
#include "core/ArgumentErrors.h"
#include "core/AsyncCall.h"
#include "core/Exception.h"
#include "core/Settings.h"
#include "core/Url.h"
#include "core/Value.h"
#include "script/ScriptError.h"
#include "services/PlatformServices.h"
#include "core/Utf.h"
#include "support/CommandOutput.h"
#include "script/ScriptParser.h"
#include "script/ScriptRunner.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

// Runs SpreadsheetDocument scripts that read and write files in a temporary folder, then checks
// the bytes, the messages and the files left behind. For plain text, Python is the independent
// judge: it writes the input, the script reads and rewrites it, and Python compares the result
// with the same rows. Other tests provoke failures, such as unknown types, damaged files, a file
// size limit or refused folders, and check that the old state survived. Two tests bypass scripts
// and call the document directly, for reading by extension and for asynchronous writing.
constexpr char kPython[] = "/usr/bin/python3";

// Rows of fields that need quoting in the excel-tab dialect, and Cyrillic text of the system code page.
constexpr char kRowsLiteral[] = "[[\"a\",\"b c\",\"\"],[\"tab\\tin\",\"quote\\\"in\",\"Привет\"],[],[\"last\",\"x\",\"\"]]";

// Gives each test its own folder and short ways to run a script. run returns what the script
// printed, failure returns the message of the error it raised, and withDocument puts the creation
// of d in front of the statements.
class DocumentFileScriptTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // mkdtemp overwrites the X characters in place, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/tabra-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        // Removes the folder with whatever the test left in it, so tests need no clean-up of their
        // own files.
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }

    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    static std::string readFile(const std::string& file)
    {
        // Binary mode, because the tests compare byte order marks and line ends exactly.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the next one reads it.
    static void writeFile(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
    // Counts the direct entries of the folder whatever their names, so a temporary file left by a
    // failed write is noticed as well.
    size_t filesInFolder() const { return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {})); }

    std::string run(const std::string& source) { return tabra::test::runScript(process, source); }
    // The message of the error the script raises.
    std::string failure(const std::string& source)
    {
        // Script errors are turned into text; an exception of another kind passes through and
        // fails the test.
        try {
            run(source);
        } catch (const host::script::ScriptError& e) {
            return e.what();
        }
        // A marker in place of an empty string, so that a script that succeeded is distinguishable
        // from an error with an empty message.
        return "<no error>";
    }
    // The statements after one that makes the document d.
    std::string withDocument(const std::string& statements) { return "d = new SpreadsheetDocument\n" + statements; }

    std::string folder_;
};

TEST_F(DocumentFileScriptTest, PlainTextRoundTripsAsPythonsCsvReadsIt)
{
    const struct {
        const char* type;
        const char* pythonEncoding;
        // TXT is expected to start with the UTF-8 byte order mark. ANSITXT has none, so its file
        // starts directly with the first field "a" and a tab.
        const char* start;  // what the written file begins with
    } cases[] = {{"TXT", "utf-8-sig", "\xEF\xBB\xBF"}, {"ANSITXT", "cp1251", "a\t"}};
    for (const auto& c : cases) {
        const std::string in = path(std::string("in-") + c.type + ".txt");
        const std::string out = path(std::string("out-") + c.type + ".txt");
        // The program stands between single quotes for the shell, so neither it nor the rows may
        // contain one. The doubled backslashes in the rows reach Python as the escapes for tab and
        // quote.
        const std::string write = std::string(kPython) + " -c 'import csv,sys\nrows=" + kRowsLiteral +
                                  "\ncsv.writer(open(sys.argv[1],\"w\",newline=\"\",encoding=\"" + c.pythonEncoding +
                                  "\"),dialect=\"excel-tab\").writerows(rows)' '" + in + "'";
        ASSERT_EQ(tabra::test::runCommand(write).status, 0) << write;

        // The second argument of Read is left out. The name and the type given to Write carry
        // spaces on purpose.
        run(withDocument("d.Read(\"" + in + "\", , \"" + c.type + "\")\nd.Write(\"" + out + "  \", \" " + c.type +
                         " \")\n"));

        // The trailing spaces of the name are dropped; the type name is trimmed and any case.
        const std::string written = readFile(out);
        // rfind with position 0 can match at the start alone, which makes it a test for a prefix.
        EXPECT_EQ(written.rfind(c.start, 0), 0u) << c.type;
        // Visits every line feed and asks for a carriage return before it. The test of i comes
        // first so that a line feed as the first byte does not index position -1.
        for (size_t i = written.find('\n'); i != std::string::npos; i = written.find('\n', i + 1))
            EXPECT_TRUE(i > 0 && written[i - 1] == '\r') << c.type << ": a line feed without CR at " << i;
        // Python prints the rows it got when they differ, so the failed comparison shows them. The
        // rows include an empty one and fields that are empty at the end of a row, which have to
        // survive.
        const std::string compare = std::string(kPython) + " -c 'import csv,sys\nrows=" + kRowsLiteral +
                                    "\ngot=list(csv.reader(open(sys.argv[1],newline=\"\",encoding=\"" + c.pythonEncoding +
                                    "\"),dialect=\"excel-tab\"))\nprint(\"same\" if got==rows else got)' '" + out + "'";
        EXPECT_EQ(tabra::test::commandOutput(compare), "same\n") << c.type;
    }
}

// A text of many pieces, longer than the part of a file's content kept in memory.
TEST_F(DocumentFileScriptTest, ALargePlainTextIsWrittenWholeAsPythonsCsvReadsIt)
{
    const std::string in = path("large-in.txt");
    const std::string out = path("large-out.txt");
    // Every row has a field that needs quoting. The other lengths vary with the row number: the
    // Cyrillic field is empty in every fourth row and the last one reaches 49 characters, so
    // record ends do not fall at regular distances.
    const std::string rows = "rows=[[str(r),\"tab\\tquote\\\"%d\" % r,\"Привет \" * (r % 4),\"x\" * (r % 50)] for r in range(40000)]";
    const std::string write = std::string(kPython) + " -c 'import csv,sys\n" + rows +
                              "\ncsv.writer(open(sys.argv[1],\"w\",newline=\"\",encoding=\"utf-8-sig\"),dialect=\"excel-tab\").writerows(rows)' '" +
                              in + "'";
    ASSERT_EQ(tabra::test::runCommand(write).status, 0) << write;
    run(withDocument("d.Read(\"" + in + "\", , \"TXT\")\nd.Write(\"" + out + "\", \"TXT\")\n"));
    // Confirms that the output is larger than 1 MiB (1 << 20 = 1048576 bytes), the size this test
    // depends on.
    EXPECT_GT(fs::file_size(out), uintmax_t{1} << 20);
    // On a difference just the number of rows is printed, since the 40000 rows themselves would
    // swamp the report.
    const std::string compare = std::string(kPython) + " -c 'import csv,sys\n" + rows +
                                "\ngot=list(csv.reader(open(sys.argv[1],newline=\"\",encoding=\"utf-8-sig\"),dialect=\"excel-tab\"))"
                                "\nprint(\"same\" if got==rows else len(got))' '" + out + "'";
    EXPECT_EQ(tabra::test::commandOutput(compare), "same\n");
}

TEST_F(DocumentFileScriptTest, TypesWithoutAReaderOrWriterAreRefusedByName)
{
    // The one file in the folder, so a count of 1 after each refused write means that no output
    // was started.
    writeFile(path("in.txt"), "x\r\n");
    const std::string out = "\"" + path("out") + "\"";
    const struct {
        std::string statement;
        const char* message;
    } cases[] = {
        {"d.Write(" + out + ", \"xls95\")",
         "writing XLS95 is not available yet (writable: TBR, XLS, HTML, TXT, TBR7, HTML3, HTML4, XLS97, XLSX, ANSITXT, "
         "DOCX, ODS, PDF, HTML5, PDF_A_1, PDF_A_2, PDF_A_3)"},
        {"d.Write(" + out + ", SpreadsheetDocumentFileType.XLS95)", "writing XLS95 is not available yet"},
        {"d.Write(" + out + ", \"PDF_A_3\", 1)", "Invalid parameter type (parameter 3)"},
        {"d.Write(" + out + ", \"NOPE\")", "no file type is named \"NOPE\""},
        {"d.Write(" + out + ", 25)", "no file type is named \"25\""},
    };
    for (const auto& c : cases) {
        const std::string message = failure(withDocument(c.statement + "\n"));
        // Searched for as a part of the message, because the script error may put more text around
        // it. The first case expects the full list of writable types, the second just the
        // beginning.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.statement << ": " << message;
        EXPECT_EQ(filesInFolder(), 1u) << c.statement;
    }
}

// A file is read as the type of its extension; the type argument, which is for streams, is not
// looked at. A native file named .txt is read as native; a text file of any other name is not text.
TEST_F(DocumentFileScriptTest, AFileIsReadByItsExtension)
{
    writeFile(path("in.txt"), "x\ty\r\n");
    writeFile(path("ansi.txt"), "\xcf\xf0\xe8\xe2\xe5\xf2\r\n");  // Привет in the system code page
    // Write without a type produces the native format whatever the name says, so native.txt and
    // noextension both hold native content.
    run(withDocument("d.Area(\"R1C1\").Text = \"native\"\nd.Write(\"" + path("native.txt") + "\")\nd.Write(\"" +
                     path("in.tbr7") + "\", \"TBR7\")\nd.Write(\"" + path("noextension") + "\")\n"));
    // The type arguments contradict the file or name no type at all, and the expected cell stays
    // the same: the argument has no effect on reading from a file.
    const struct {
        std::string read;
        const char* cell;
    } cases[] = {
        {"\"" + path("in.txt") + "\", , \"XLSX\"", "x"},
        {"\"" + path("in.txt") + "\", , \"nosuch\"", "x"},
        {"\"" + path("in.txt") + "\", , SpreadsheetDocumentFileType.PDF", "x"},
        {"\"" + path("ansi.txt") + "\"", "Привет"},
        {"\"" + path("native.txt") + "\"", "native"},
        {"\"" + path("in.tbr7") + "\", , \"TXT\"", "native"},
        {"\"" + path("noextension") + "\"", "native"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(withDocument("d.Read(" + c.read + ")\nprint d.Area(\"R1C1\").Text\n")), std::string(c.cell) + "\n") << c.read;
    // Plain text under extensions of other formats. The script passes "TXT" for each, which must
    // not rescue the read; the spelling of the extension varies in case.
    writeFile(path("text.XLSX"), "x\ty\r\n");
    writeFile(path("text.tbr"), "x\ty\r\n");
    writeFile(path("text.ODS"), "x\ty\r\n");
    for (const char* name : {"text.XLSX", "text.tbr", "text.ODS"})
        EXPECT_NE(failure(withDocument("d.Read(\"" + path(name) + "\", , \"TXT\")\n")).find("The file format is wrong"),
                  std::string::npos)
            << name;
}

// The host reads a file through the document's operations as Read does.
TEST_F(DocumentFileScriptTest, TheHostReadsAFileByItsExtension)
{
    writeFile(path("in.txt"), "x\ty\r\n");
    const core::ComPtr<tabra::ITabraDocument> document = tabra::newTabraDocument();
    const core::ComPtr<tabra::IDocumentOperations> operations = core::query<tabra::IDocumentOperations>(document.get());
    ASSERT_TRUE(operations);
    // The operations take a URL, so the local path is converted to UTF-16 and given the file
    // scheme.
    const auto url = [&](const char* name) { return core::URL(core::kFileScheme, core::utf8_to_utf16(path(name))); };
    operations->readFromFileByExtension(url("in.txt"), 0);
    std::u16string text;
    document->getTabSeparatedText(text, true);
    EXPECT_EQ(text, u"x\ty");
    // None of the three files exists, and each extension has to end in the same kind of exception
    // for the host.
    EXPECT_THROW(operations->readFromFileByExtension(url("in.ods"), 0), core::FileException);
    EXPECT_THROW(operations->readFromFileByExtension(url("in.xls"), 0), core::FileException);
    EXPECT_THROW(operations->readFromFileByExtension(url("missing.tbr"), 0), core::FileException);
    // Read once more after the three failures, to show that the text loaded first is still there.
    document->getTabSeparatedText(text, true);
    EXPECT_EQ(text, u"x\ty");
}

TEST_F(DocumentFileScriptTest, AFailedReadLeavesTheDocumentAsItWas)
{
    const std::string in = path("in.txt");
    const std::string out = path("out.txt");
    writeFile(in, "kept\tcells\r\n");
    // One runner executes several scripts and keeps their variables, so the later ones can go on
    // using d from the first. What they print is discarded.
    host::script::ScriptRunner runner(process, [](const std::string&) {});
    runner.run(host::script::parseScript(withDocument("d.Read(\"" + in + "\", , \"TXT\")\n")));
    writeFile(path("bad.tbr"), "not native");
    // Two of the files are missing, and bad.tbr exists with content that is not native, so the
    // failures occur both before and after a file is opened.
    for (const std::string& bad : {"d.Read(\"" + path("missing.txt") + "\", , \"TXT\")", "d.Read(\"" + path("in.xlsx") + "\")",
                                   "d.Read(\"" + path("bad.tbr") + "\")"})
        EXPECT_THROW(runner.run(host::script::parseScript(bad + "\n")), host::script::ScriptError) << bad;
    runner.run(host::script::parseScript("d.Write(\"" + out + "\", \"TXT\")\n"));
    // The input ended with a line break and the output does not: line ends are written between
    // rows, not after the last one.
    EXPECT_EQ(readFile(out), "\xEF\xBB\xBFkept\tcells");
}

// A read that fails on a file's format says which file, and where in it: the native file's list
// stream the byte, an XLSX package the part, line and column.
TEST_F(DocumentFileScriptTest, AWrongFormatNamesTheFileAndWhereInIt)
{
    host::script::ScriptRunner runner(process, [](const std::string&) {});
    const std::string native = path("cut.tbr");
    const std::string package = path("broken.xlsx");
    // The text makes the native file long enough for a cut in the middle to leave a beginning that
    // the reader can still work through.
    runner.run(host::script::parseScript(withDocument("d.Area(1, 1, 1, 1).Text = \"a text long enough\"\n"
                                                      "d.Write(\"" + native + "\", \"TBR\")\n"
                                                      "d.Write(\"" + package + "\", \"XLSX\")\n")));
    const std::string whole = readFile(native);
    // The first half is kept, so reading starts normally and runs out of data, and the message can
    // give a position in the list stream.
    writeFile(native, whole.substr(0, whole.size() / 2));
    // Misspells the end tag of sheetData, which makes the XML part malformed while the ZIP around
    // it stays valid. The parts are read into memory first, because opening the archive for
    // writing truncates it.
    const std::string script = "import zipfile,sys\n"
                               "z=zipfile.ZipFile(sys.argv[1]); parts={i.filename: z.read(i.filename) for i in z.infolist()}; z.close()\n"
                               "parts['xl/worksheets/sheet1.xml'] = parts['xl/worksheets/sheet1.xml'].replace(b'</sheetData>', b'</sheetDat>')\n"
                               "z=zipfile.ZipFile(sys.argv[1], 'w')\n"
                               "[z.writestr(n, b) for n, b in parts.items()]; z.close()\n";
    // The Python program contains single quotes, so it is run from a file and not passed inside a
    // quoted shell argument.
    writeFile(path("break.py"), script);
    ASSERT_EQ(tabra::test::runCommand(std::string(kPython) + " " + path("break.py") + " " + package).status, 0);
    for (const auto& [file, where] : {std::pair{native, std::string("list stream: ")}, std::pair{package, std::string("/xl/worksheets/sheet1.xml, line ")}}) {
        try {
            runner.run(host::script::parseScript("d.Read(\"" + file + "\")\n"));
            // Reached when the read succeeds, which counts as a failure here.
            ADD_FAILURE() << file << ": read";
        } catch (const host::script::ScriptError& e) {
            // The path is absolute, so the expected text has three slashes after "file:".
            EXPECT_NE(e.message().find("file://" + file), std::string::npos) << e.message();
            EXPECT_NE(e.message().find(where), std::string::npos) << e.message();
        }
    }
}

TEST_F(DocumentFileScriptTest, AFailedWriteLeavesTheOldFileWhole)
{
    const std::string out = path("report.txt");
    writeFile(out, "the good report");
    // The document's text is 200000 characters, twice the limit of 100000 bytes set below, so the
    // write has to break off partway.
    writeFile(path("big.txt"), std::string(200000, 'x'));
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that the program can report.
    sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    // Just the soft limit is lowered; the hard limit stays, so the old value can be restored
    // without privileges.
    struct rlimit small = saved;
    small.rlim_cur = 100000;
    std::string message;
    try {
        host::script::ScriptRunner runner(process, [](const std::string&) {});
        runner.run(host::script::parseScript(withDocument("d.Read(\"" + path("big.txt") + "\", , \"TXT\")\n")));
        // Set after the big file has been written and read, so that it affects the script's Write
        // alone.
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        runner.run(host::script::parseScript("d.Write(\"" + out + "\", \"TXT\")\n"));
    } catch (const host::script::ScriptError& e) {
        message = e.what();
    }
    // Limit and signal handling belong to the whole process, so both are put back before the
    // checks and before other tests run.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(readFile(out), "the good report");
    // The two files are report.txt and big.txt; a partly written temporary file would make it
    // three.
    EXPECT_EQ(filesInFolder(), 2u);
}

TEST_F(DocumentFileScriptTest, TheAsynchronousFormsWriteThroughTheService)
{
    core::ComPtr<tabra::ITabraDocument> document = tabra::newTabraDocument();
    ASSERT_TRUE(document);
    document->setFromTabSeparatedText(u"async\tcell");
    auto context = core::query<core::IContext>(document.get());
    ASSERT_TRUE(context);
    // Calls a method by its script name, as a script would. The argument list holds pointers into
    // the values vector, which belongs to the lambda and lives until the call returns.
    const auto call = [&](std::u16string_view method, std::vector<core::GenericValue> values, core::GenericValue* result) {
        core::ArgumentList arguments;
        for (auto& v : values) arguments.push_back(&v);
        return context->call(context->findMethod(method), result, arguments);
    };
    const core::Value text(u"TXT");
    const core::Value refused(u"XLS95");
    const auto name = [&](const char* file) { return core::Value(core::utf8_to_utf16(path(file))); };

    // Without the service neither form starts anything.
    process.revokeService(core::kAsyncCallServiceId);
    core::GenericValue none;
    // A false return is how both forms report that no call was started.
    EXPECT_FALSE(call(u"WriteAsync", {name("a.txt"), text, core::Value()}, &none));
    EXPECT_FALSE(call(u"BeginWriting", {core::Value(), name("a.txt"), text, core::Value()}, nullptr));

    core::ComPtr<core::IAsyncCallService> service = core::create_async_call_service();
    ASSERT_TRUE(process.registerService(core::kAsyncCallServiceId, service.get()));
    std::string refusal;
    // The success callback does nothing; the error callback keeps the description so that the test
    // can read it later.
    core::ComPtr<core::INotifyDescription> notification = core::create_notify_description(
        [](const core::GenericValue&) {}, [&](const core::Exception& e) { refusal = core::utf16_to_utf8(e.descr()); });
    // The call itself returns true although the type is refused: the error arrives through the
    // notification. BeginWriting takes the notification first, so name and type stand one place
    // later than in WriteAsync.
    EXPECT_TRUE(call(u"BeginWriting", {core::Value(core::query<core::IValue>(notification.get()).get()), name("b.xls"), refused, core::Value()}, nullptr));
    // An empty notification is accepted; the file is written without anyone being told.
    EXPECT_TRUE(call(u"BeginWriting", {core::Value(), name("b.txt"), text, core::Value()}, nullptr));
    core::GenericValue started;
    EXPECT_TRUE(call(u"WriteAsync", {name("a.txt"), text, core::Value()}, &started));
    auto result = core::query<core::IAsyncResult>(started.getIValue());
    ASSERT_TRUE(result);
    result->wait();  // calls run in order: the ones before have ended too
    EXPECT_EQ(readFile(path("a.txt")), "\xEF\xBB\xBF" "async\tcell");
    EXPECT_EQ(readFile(path("b.txt")), "\xEF\xBB\xBF" "async\tcell");
    EXPECT_NE(refusal.find("writing XLS95 is not available yet"), std::string::npos) << refusal;
    // Just a.txt and b.txt exist: the refused b.xls was not created, and neither were files from
    // the calls made without the service.
    EXPECT_EQ(filesInFolder(), 2u);

    // A type of the wrong kind is argument 2 of BeginWriting and argument 1 of Write.
    const auto mismatch = [](int argument) {
        try {
            core::parameter_type_mismatch(argument);
        } catch (const core::Exception& e) {
            return core::utf16_to_utf8(e.descr());
        }
        return std::string();
    };
    // The document itself serves as a value that is an object and neither a text nor a file type.
    const core::Value wrongType(core::query<core::IValue>(context.get()).get());
    // Clears the refusal of the earlier call, which would otherwise still be there if no new one
    // arrived.
    refusal.clear();
    EXPECT_TRUE(call(u"BeginWriting", {core::Value(core::query<core::IValue>(notification.get()).get()), name("c.txt"),
                                       wrongType, core::Value()},
                     nullptr));
    // A valid write queued behind the failing one. Calls run in order, so waiting for this one
    // guarantees that the notification has already been given.
    EXPECT_TRUE(call(u"WriteAsync", {name("d.txt"), text, core::Value()}, &started));
    core::query<core::IAsyncResult>(started.getIValue())->wait();
    EXPECT_EQ(refusal, mismatch(2));
    // The synchronous Write has no notification, so the same mistake is thrown straight to the
    // caller.
    try {
        call(u"Write", {name("c.txt"), wrongType, core::Value()}, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const core::Exception& e) {
        EXPECT_EQ(core::utf16_to_utf8(e.descr()), mismatch(1));
    }
    // If both positions gave the same text, the two comparisons above could not tell them apart.
    EXPECT_NE(mismatch(1), mismatch(2));
}

// Read and Write open only the files the access check allows: a refused name reads nothing and
// writes no file, within the allowed folder both work, and with no folder allowed none does.
TEST_F(DocumentFileScriptTest, ReadAndWriteOpenOnlyTheFilesTheAccessCheckAllows)
{
    fs::create_directories(path("allowed"));
    writeFile(path("allowed/in.txt"), "a\tb\n");
    writeFile(path("outside.txt"), "c\td\n");
    // From here on one folder is allowed, and the files of this test lie both inside and outside
    // it.
    core::settings().setFileAccessFolders(std::vector<std::string>{path("allowed")});
    EXPECT_EQ(run(withDocument("d.Read(\"" + path("allowed/in.txt") + "\", , \"TXT\")\nd.Write(\"" + path("allowed/out.txt") +
                               "\", \"TXT\")\n")),
              "");
    EXPECT_TRUE(fs::exists(path("allowed/out.txt")));
    // The second name begins with the allowed folder but leads out of it through "..", so
    // comparing the beginnings of paths would not be enough.
    for (const std::string& refused : {path("outside.txt"), path("allowed/../outside.txt")})
        EXPECT_NE(failure(withDocument("d.Read(\"" + refused + "\", , \"TXT\")\n")), "<no error>") << refused;
    EXPECT_NE(failure(withDocument("d.Write(\"" + path("written.txt") + "\", \"TXT\")\n")), "<no error>");
    // The refusal has to come before the file is created, not just before it is filled.
    EXPECT_FALSE(fs::exists(path("written.txt")));
    // An empty list allows no folder, so even the file that could be read before is refused now.
    core::settings().setFileAccessFolders(std::vector<std::string>{});
    EXPECT_NE(failure(withDocument("d.Read(\"" + path("allowed/in.txt") + "\", , \"TXT\")\n")), "<no error>");
    // nullopt is not the same as an empty list: it removes the list, so that later tests in the
    // process can use their own folders again.
    core::settings().setFileAccessFolders(std::nullopt);
}

}  // namespace
