// PDFWriter as scripts use it, on files other programs wrote: a LibreOffice export (also with
// object streams by qpdf) and pikepdf files (a name tree under /Kids beside /Dests, strings with
// escapes, encryption, PDF/A metadata). What the updates leave is read by qpdf, poppler's
// pdfdetach and pypdf.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "component/ComponentProcess.h"
#include "component/pdfreader/PdfReaderTypes.h"
#include "component/pdfwriter/PdfWriterTypes.h"
#include "component/support/ContextCalls.h"
#include "core/ArrayValue.h"
#include "core/AsyncCall.h"
#include "core/BinaryDataValue.h"
#include "core/FileAccessCheck.h"
#include "core/Numeric.h"
#include "core/Settings.h"
#include "core/String.h"
#include "core/TempFiles.h"
#include "crypto/CryptoManager.h"
#include "model/interface/IPdfAttachments.h"
#include "pdfread/PDFParserException.h"
#include "services/PlatformServices.h"
#include "support/Oracle.h"
#include "support/OracleFolder.h"
#include "support/ScriptRun.h"

namespace {

using tabra::test::callMethod;
using tabra::test::CommandResult;
using tabra::test::contextOf;
using tabra::test::runCommand;

// Tests copy a prepared file, open a writer on the copy and call its methods by name as a script
// would. The untouched original then serves as the measure: what must stay is compared with it,
// and what must change is read from the copy by other programs. The helpers build the script
// values the methods take and unwrap the exceptions they raise.
class PdfWriterScriptTest : public tabra::testing::ComponentProcessTest, public tabra::test::OracleFolder {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void TearDown() override
    {
        // The folder list lives in settings shared by the whole process, so a restriction left by
        // one test would make later ones fail to open their files.
        core::settings().setFileAccessFolders(std::nullopt);
        ComponentProcessTest::TearDown();
    }

    static std::string sourceFolder() { return std::string(TABRA_SOURCE_DIR) + "/tests/component/pdfwriter"; }
    // path("") is the test's own folder; the Python script writes its files there.
    void makeFixtures() { run("/usr/bin/python3 '" + sourceFolder() + "/make_update_fixtures.py' '" + path("") + "'"); }
    // Overwrites an earlier copy and returns the full path, while the other helpers that take bare
    // names need path() around them.
    std::string copy(const std::string& from, const std::string& to)
    {
        std::filesystem::copy_file(path(from), path(to), std::filesystem::copy_options::overwrite_existing);
        return path(to);
    }

    // A writer opened on the file.
    core::ComPtr<core::IContext> writerOn(const std::string& file)
    {
        core::ComPtr<core::IValue> writer = process.createObject<core::IValue>(tabra::kPDFWriterClassId);
        // EXPECT is used and not ASSERT, because an ASSERT returns without a value and so does not
        // compile in a function that returns one.
        EXPECT_TRUE(writer);
        core::ComPtr<core::IContext> context = contextOf(core::Value(writer.get()));
        callMethod(*context, u"Open", {core::Value(core::widen(file))});
        return context;
    }
    // A PDFAttachmentCollection of (name, content) pairs, content as binary data.
    core::Value collection(const std::vector<std::pair<std::u16string, std::string>>& files,
                           const std::u16string& mimeType = {}, uint32_t relationship = 0)
    {
        // The collection is seen through two interfaces: the attachment interface fills it, and
        // the value interface passes it to a method as a script argument.
        const core::ComPtr<core::IValue> made = process.createObject<core::IValue>(tabra::kPdfAttachmentCollectionClassId);
        const core::ComPtr<tabra::IPDFAttachmentCollection> attachments = core::query<tabra::IPDFAttachmentCollection>(made);
        EXPECT_TRUE(attachments);
        for (const auto& [name, content] : files)
            attachments->add(name, core::Value(core::create_binary_data_value({content.begin(), content.end()}).get()),
                             mimeType, relationship);
        return core::Value(made.get());
    }
    // Takes any values, not just texts, so that a test can put an element of the wrong type among
    // the names.
    core::Value names(const std::vector<core::Value>& elements)
    {
        const core::ComPtr<core::IArrayValue> array = process.createObject<core::IArrayValue>(core::kArrayValueClassId);
        EXPECT_TRUE(array);
        for (const core::Value& element : elements) array->insert(array->count(), element);
        return core::Value(core::query<core::IValue>(array.get()).get());
    }
    // The inner exception of the ContextException the call raises; null when none is raised.
    template <class F>
    std::shared_ptr<const core::Exception> innerOf(F&& call)
    {
        try {
            call();
        } catch (const core::ContextException& e) {
            // The inner exception is cloned because the caught one ends with this handler, while
            // the caller keeps the result. The clone keeps its real type, which callers find with
            // dynamic_cast. Without an inner exception the message is wrapped in a plain one, so
            // null means only that nothing was raised. Other exception types pass through.
            return e.inner() ? e.inner()->clone() : std::make_shared<core::Exception>(e.message());
        }
        ADD_FAILURE() << "no ContextException";
        return nullptr;
    }
    // What pdfdetach lists, and that every file it saves equals the expected bytes.
    void expectAttachments(const std::string& file, const std::vector<std::pair<std::string, std::string>>& expected)
    {
        std::string listing = std::to_string(expected.size()) + " embedded files\n";
        std::vector<std::string> listed;
        for (const auto& [name, content] : expected) listed.push_back(name);
        const std::string out = output("pdfdetach -list '" + file + "'");
        for (const auto& [name, content] : expected) {
            // The leading ": " and the line end make this a match of the whole name: a.txt is not
            // found in a line that lists data.txt.
            EXPECT_NE(out.find(": " + name + "\n"), std::string::npos) << name << " in\n" << out;
        }
        // The count at the start of the listing catches attachments too many, which the search by
        // name would miss.
        EXPECT_TRUE(out.starts_with(expected.empty() ? "0 embedded files" : listing)) << out;
        // The folder is emptied first, or a file saved by an earlier call could stand in for one
        // that is now absent.
        std::filesystem::remove_all(path("saved"));
        std::filesystem::create_directories(path("saved"));
        run("pdfdetach -saveall -o '" + path("saved") + "' '" + file + "'");
        for (const auto& [name, content] : expected) EXPECT_EQ(read(path("saved/" + name)), content) << name;
    }
    void expectPrefixKept(const std::string& before, const std::string& after)
    {
        // cmp reads only as many bytes as the earlier file has, so additions at the end are
        // allowed and changes before them are not.
        run("cmp -n $(stat -c%s '" + before + "') '" + before + "' '" + after + "'");
    }
};

const std::string kBinary = [] {
    std::string bytes;
    // Since 37 is odd, i * 37 takes all 256 byte values before it repeats: 0, 37, 74, and at i =
    // 7, 259 & 0xFF = 3. The content therefore holds zero bytes and line ends, which text handling
    // would damage.
    for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<char>((i * 37) & 0xFF));
    return bytes;
}();

// Adding, replacing and deleting on the files of other writers: each update passes qpdf's check,
// keeps every old byte, and pdfdetach lists and saves exactly the attachments expected.
TEST_F(PdfWriterScriptTest, AttachmentUpdatesOfOtherWritersFilesInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("qpdf");
    TABRA_REQUIRE_ORACLE("pdfdetach");
    TABRA_REQUIRE_ORACLE("pdfinfo");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf", "pypdf");
    makeFixtures();
    std::ofstream(path("table.csv")) << "a,1\nb,2\nc,3\n";
    // A profile folder inside the test's own folder keeps the conversion apart from the user's
    // LibreOffice profile and from an instance already running.
    run("cd '" + path("") + "' && soffice -env:UserInstallation=file://" + path("lo") +
        " --headless --convert-to pdf --outdir '" + path("") + "' '" + path("table.csv") + "'");
    run("qpdf --object-streams=generate '" + path("table.pdf") + "' '" + path("objstm.pdf") + "'");
    // Each file stands beside the attachments it has before the first update. Those of kids.pdf
    // must survive the updates that do not name them; its b.bin holds every byte value once.
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> files{
        {"table.pdf", {}},
        {"objstm.pdf", {}},
        {"kids.pdf", {{"a.txt", "alpha\n"}, {"b.bin", [] {
                                                  std::string all;
                                                  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
                                                  return all;
                                              }()}}},
    };
    for (const auto& [name, old] : files) {
        SCOPED_TRACE(name);
        const std::string file = copy(name, "updated-" + name);
        // One writer makes all four updates of a file, so each of them must build on the state the
        // one before it left and not on what was read at opening.
        const core::ComPtr<core::IContext> writer = writerOn(file);
        callMethod(*writer, u"WriteAttachments", {collection({{u"new.txt", "new text\n"}, {u"data.bin", kBinary}})});
        run("qpdf --check '" + file + "'");
        expectPrefixKept(path(name), file);
        std::vector<std::pair<std::string, std::string>> expected = old;
        // The order matters further down: new.txt stays second to last and data.bin last, and the
        // later steps reach them by position.
        expected.push_back({"new.txt", "new text\n"});
        expected.push_back({"data.bin", kBinary});
        expectAttachments(file, expected);
        const auto information = [&](const std::string& pdf) {
            return output("pdfinfo '" + pdf + "' | grep -E '^(Producer|Creator|Pages):'");
        };
        EXPECT_EQ(information(file), information(path(name))) << "the document information stays";

        // Keeps the state after the first update, so that the second is checked against all that
        // was there before it, the first update's bytes included.
        const std::string added = copy("updated-" + name, "added-" + name);
        // A name already present replaces the content: the expected list keeps its length, and a
        // second new.txt would break the count.
        callMethod(*writer, u"WriteAttachments", {collection({{u"new.txt", "replaced\n"}})});
        run("qpdf --check '" + file + "'");
        expectPrefixKept(added, file);
        // For table.pdf, with two entries, this is index 0; for kids.pdf, with four, index 2. Both
        // are new.txt.
        expected[expected.size() - 2].second = "replaced\n";
        expectAttachments(file, expected);

        // data.bin is the last entry, so pop_back() below takes the same file from the expected
        // list.
        callMethod(*writer, u"WriteAttachmentsDeletion", {names({core::Value(u"data.bin")})});
        run("qpdf --check '" + file + "'");
        expected.pop_back();
        expectAttachments(file, expected);

        // Everything left is deleted at once: new.txt alone in the LibreOffice files, and a.txt,
        // b.bin and new.txt in kids.pdf.
        std::vector<core::Value> all;
        for (const auto& [attached, content] : expected) all.emplace_back(core::widen(attached));
        callMethod(*writer, u"WriteAttachmentsDeletion", {names(all)});
        run("qpdf --check '" + file + "'");
        expectAttachments(file, {});
        // With the last attachment gone, its keys must go from the catalog too, not stay with
        // empty contents. /Names may be absent altogether, which the script also prints as False.
        EXPECT_EQ(output("/usr/bin/python3 -c \"import pypdf; r = pypdf.PdfReader('" + file +
                         "'); n = r.trailer['/Root'].get('/Names'); "
                         "print('/EmbeddedFiles' in n.get_object() if n is not None else False, '/AF' in r.trailer['/Root'])\""),
                  "False False\n");
        // kids.pdf has destinations in two places, the catalog's own /Dests and the one under
        // /Names. Removing the attachments must take only their branch out of /Names.
        if (name == "kids.pdf") {
            EXPECT_EQ(output("/usr/bin/python3 -c \"import pypdf; r = pypdf.PdfReader('" + file +
                             "'); c = r.trailer['/Root']; print(sorted(c['/Dests'].keys()), sorted(c['/Names'].keys()))\""),
                      "['/start'] ['/Dests']\n")
                << "the destinations stay";
        }
    }
}

// A crafted string copied from the catalog or a page cannot end early and add keys: qpdf reads
// the new catalog and page with the keys they had (and /Names and /AF the update adds) and the
// same strings.
TEST_F(PdfWriterScriptTest, EscapedStringsOfTheFileStayStringsInterop)
{
    TABRA_REQUIRE_ORACLE("qpdf");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf");
    makeFixtures();
    const std::string file = copy("escaped.pdf", "updated.pdf");
    callMethod(*writerOn(file), u"WriteAttachments", {collection({{u"a.txt", "a"}})});
    run("qpdf --check '" + file + "'");
    // The script starts at the trailer, follows references to the catalog and the first page, and
    // prints the sorted keys of each with one crafted string. The file's path is added to the
    // command as its argument.
    const std::string describe =
        "/usr/bin/python3 -c \"import json, subprocess, sys\n"
        "j = json.loads(subprocess.run(['qpdf', '--json=2', sys.argv[1]], capture_output=True, check=True).stdout)\n"
        "objects = j['qpdf'][1]\n"
        "value = lambda ref: objects['obj:' + ref]['value']\n"
        "root = value(objects['trailer']['value']['/Root'])\n"
        "page = value(value(root['/Pages'])['/Kids'][0])\n"
        "print(sorted(root), root['/Lang'])\n"
        "print(sorted(page), page['/Title'])\" ";
    const std::string before = output(describe + "'" + path("escaped.pdf") + "'");
    const std::string after = output(describe + "'" + file + "'");
    // The value of /Lang contains a closing bracket followed by what looks like a key. Written
    // back without its escape, the string would end after "a" and /OpenAction would become a key
    // of the catalog, so it must show up in the string and not in the list. The u: is how qpdf's
    // JSON marks a text string. The page's /Title tries the same with a backslash before the
    // bracket.
    EXPECT_EQ(after, "['/AF', '/Lang', '/Names', '/Pages', '/Type'] u:a) /OpenAction 9 0 R \\\n"
                     "['/Contents', '/MediaBox', '/Parent', '/Resources', '/Title', '/Type'] u:x\\) (y\n")
        << "before:\n" << before;
}

// Refusals leave the file byte for byte as it was: an encrypted file, PDF/A-2, content that is
// not binary data, and a trailer without /Size (an update the parser declines is an error too).
TEST_F(PdfWriterScriptTest, RefusedUpdatesRaiseAndLeaveTheFileUnchanged)
{
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf");
    makeFixtures();
    // An ASSERT in here leaves only the lambda, so the refusals that follow are still tried.
    const auto expectRefusal = [&](const std::string& name, const core::Value& attachments, uint32_t code) {
        SCOPED_TRACE(name);
        // Each refusal gets a fresh copy, and the original stays as the bytes to compare with.
        const std::string file = copy(name, "refused-" + name);
        const std::shared_ptr<const core::Exception> inner =
            innerOf([&] { callMethod(*writerOn(file), u"WriteAttachments", {attachments}); });
        // The cast of a null pointer is null, so the ASSERT below covers both a call that raised
        // nothing and one that raised another type.
        const auto* parser = dynamic_cast<const PDFParserException*>(inner.get());
        ASSERT_NE(parser, nullptr);
        EXPECT_EQ(parser->code(), code);
        EXPECT_EQ(read(file), read(path(name)));
    };
    expectRefusal("encrypted.pdf", collection({{u"a.txt", "a"}}), PDFParserException::kInvalidFormat);
    expectRefusal("pdfa2.pdf", collection({{u"a.txt", "a"}}), PDFParserException::kInvalidFormat);
    {
        // Built by hand, since collection() makes binary data only. The good file comes first and
        // the bad one second: the whole collection has to be checked before any of it is written,
        // or ok.txt would already be in the file.
        const core::ComPtr<core::IValue> made = process.createObject<core::IValue>(tabra::kPdfAttachmentCollectionClassId);
        const auto attachments = core::query<tabra::IPDFAttachmentCollection>(made);
        attachments->add(u"ok.txt", core::Value(core::create_binary_data_value({'o', 'k'}).get()), {}, 0);
        attachments->add(u"text.txt", core::Value(u"not binary data"), {}, 0);
        expectRefusal("kids.pdf", core::Value(made.get()), PDFParserException::kInvalidFormat);
    }
    {
        std::string bytes = read(path("kids.pdf"));
        // The search runs from the end to reach the /Size of the trailer. The replacement has the
        // same five characters, so no offset in the file moves and the missing key is the only
        // thing wrong with it.
        const size_t size = bytes.rfind("/Size");
        ASSERT_NE(size, std::string::npos);
        bytes.replace(size, 5, "/Siz_");
        std::ofstream(path("nosize.pdf"), std::ios::binary) << bytes;
        expectRefusal("nosize.pdf", collection({{u"a.txt", "a"}}), PDFParserException::kInvalidFormat);
        const std::string file = copy("nosize.pdf", "nosize-deleted.pdf");
        // Even a deletion that names nothing is an error here, as the update itself cannot be
        // made.
        EXPECT_TRUE(innerOf([&] { callMethod(*writerOn(file), u"WriteAttachmentsDeletion", {names({})}); }));
        EXPECT_EQ(read(file), bytes);
    }
}

// At PDF/A-3 the new files are associated with the document; the MIME type and the relationship
// a script gives reach the file.
TEST_F(PdfWriterScriptTest, PdfA3GetsAssociatedFilesWithTheScriptsTypesInterop)
{
    TABRA_REQUIRE_ORACLE("qpdf");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf", "pypdf");
    makeFixtures();
    const std::string file = copy("pdfa3.pdf", "updated.pdf");
    // The arguments come out as PDF names: relationship 2 as /Data, and text/xml as the /Subtype
    // of the embedded stream. Only one file was added, so /AF has one entry.
    callMethod(*writerOn(file), u"WriteAttachments", {collection({{u"data.xml", "<a/>"}}, u"text/xml", 2)});
    run("qpdf --check '" + file + "'");
    EXPECT_EQ(output("/usr/bin/python3 -c \"import pypdf; r = pypdf.PdfReader('" + file +
                     "'); af = r.trailer['/Root']['/AF']; s = af[0].get_object(); "
                     "print(len(af), s['/UF'], s['/AFRelationship'], s['/EF']['/F'].get_object()['/Subtype'])\""),
              "1 data.xml /Data /text/xml\n");
}

// Scripts reach the writer by its type name, and the asynchronous forms write as the
// synchronous ones do.
TEST_F(PdfWriterScriptTest, ScriptsAndAsynchronousFormsWriteTheSameUpdates)
{
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf");
    makeFixtures();
    std::ofstream(path("data.txt"), std::ios::binary) << "script data";
    const std::string file = copy("kids.pdf", "script.pdf");
    {
        // The script is written with English keywords, so the language is set for this block and
        // goes back at its end.
        tabra::testing::LanguageScope english(0);
        // The path passed to New opens the file, so the script needs no call of Open. It closes
        // the writer before the file is read back below.
        tabra::test::runScript(process, "w = New PDFWriter(\"" + file + "\")\nc = New PDFAttachmentCollection\n"
                                        "c.Add(\"s.txt\", New BinaryData(\"" + path("data.txt") + "\"))\n"
                                        "w.WriteAttachments(c)\nw.Close()\n");
    }
    // Reads the file with a new reader for each call, so that nothing kept from before an update
    // is seen. The names come back joined by semicolons, and a result that is no collection gives
    // an empty text.
    const auto attachmentsOf = [&](const std::string& pdf) {
        core::ComPtr<core::IValue> reader = process.createObject<core::IValue>(tabra::kPDFReaderClassId);
        const core::ComPtr<core::IContext> context = contextOf(core::Value(reader.get()));
        callMethod(*context, u"Open", {core::Value(core::widen(pdf))});
        const core::Value all = callMethod(*context, u"GetAttachments");
        const auto list = core::query<tabra::IPDFAttachmentCollection>(all.getIValue());
        std::u16string out;
        for (size_t i = 0; list && i < list->count(); ++i) out += list->item(i)->getFileName() + u";";
        return out;
    };
    EXPECT_EQ(attachmentsOf(file), u"a.txt;b.bin;s.txt;");

    core::ComPtr<core::IAsyncCallService> service = core::create_async_call_service();
    // The asynchronous forms need this service in the process, so it is registered before the
    // first of them is called.
    ASSERT_TRUE(process.registerService(core::kAsyncCallServiceId, service.get()));
    const core::ComPtr<core::IContext> writer = writerOn(file);
    const core::Value started = callMethod(*writer, u"WriteAttachmentsAsync", {collection({{u"t.txt", "t"}})});
    const core::ComPtr<core::IAsyncResult> result = core::query<core::IAsyncResult>(started.getIValue());
    ASSERT_TRUE(result);
    // The file may be read only after the wait, as the call can return before the update is
    // written.
    result->wait();
    EXPECT_EQ(attachmentsOf(file), u"a.txt;b.bin;s.txt;t.txt;");
    bool notified = false;
    const core::ComPtr<core::INotifyDescription> notification =
        core::create_notify_description([&](const core::GenericValue&) { notified = true; }, {});
    // The Begin form takes the notification first and then the arguments of the synchronous
    // method. The number 5 among the names is passed over: a.txt before it and t.txt after it are
    // both deleted.
    callMethod(*writer, u"BeginWriteAttachmentsDeletion",
               {core::Value(core::query<core::IValue>(notification.get()).get()),
                names({core::Value(u"a.txt"), core::Value(core::Numeric(5)), core::Value(u"t.txt")})});
    // The Begin form gives nothing to wait on, so the test waits for the close started after it.
    // This relies on the calls of one writer finishing in the order they were started, the
    // notification included.
    core::query<core::IAsyncResult>(callMethod(*writer, u"CloseAsync").getIValue())->wait();
    EXPECT_TRUE(notified);
    EXPECT_EQ(attachmentsOf(file), u"b.bin;s.txt;");
}

// The method table: WriteSignature's presentation alone has a default; the writing methods need
// an opened writer and check their arguments; signing and visible objects say they are not there
// yet rather than doing nothing.
TEST_F(PdfWriterScriptTest, WritingMethodsCheckTheirSourceAndArguments)
{
    core::ComPtr<core::IValue> made = process.createObject<core::IValue>(tabra::kPDFWriterClassId);
    ASSERT_TRUE(made);
    const core::ComPtr<core::IContext> writer = contextOf(core::Value(made.get()));
    ASSERT_EQ(writer->getNMethods(), 18);
    // Parameter counts by method index. From index 6 on the methods come in pairs, Begin form and
    // Async form, and the first of each pair has one parameter more, for the notification: 4 and 3
    // for the signature, 1 and 0 for the close.
    const int counts[] = {1, 1, 1, 3, 1, 0, 2, 1, 2, 1, 2, 1, 4, 3, 2, 1, 1, 0};
    for (int method = 0; method < 18; ++method) {
        EXPECT_EQ(writer->getNParams(method), counts[method]) << method;
        // Of the pairs only the Async form returns a value, the result to wait on; these are the
        // odd indexes from 7 to 17.
        EXPECT_EQ(writer->hasRetVal(method), method >= 7 && method % 2 == 1) << method;
        for (int parameter = 0; parameter < counts[method]; ++parameter) {
            core::GenericValue byDefault(core::Value(core::Numeric(1)));
            // Method 3 is WriteSignature and parameter 2 its presentation, which is why the calls
            // below may pass two arguments or three.
            EXPECT_EQ(writer->getParamDefValue(method, parameter, &byDefault), method == 3 && parameter == 2)
                << method << " " << parameter;
        }
    }
    // No file has been opened yet, so the call is refused although its argument is of the right
    // type.
    EXPECT_EQ(tabra::test::refusalOf([&] { callMethod(*writer, u"WriteAttachments", {collection({})}); }),
              tabra::test::componentText("IDS_PDF_READER_WRITER_UNITIALIZED_OBJECT"));

    // A smallest file with a catalog and no pages. Its offsets are counted by hand: the header
    // takes 9 bytes, where object 1 begins, and its three lines take 8 + 21 + 7, so the table
    // begins at 45. A change to the text before the table moves both numbers.
    std::ofstream(path("plain.pdf"), std::ios::binary)
        << "%PDF-1.7\n1 0 obj\n<< /Type /Catalog >>\nendobj\nxref\n0 2\n0000000000 65535 f \n0000000009 00000 n \n"
           "trailer\n<< /Size 2 /Root 1 0 R >>\nstartxref\n45\n%%EOF\n";
    callMethod(*writer, u"Open", {core::Value(core::widen(path("plain.pdf")))});
    // Returns the text of the refusal, so it serves below for errors other than a wrong type as
    // well.
    const auto mismatch = [&](std::u16string_view method, std::vector<core::Value> arguments) {
        return tabra::test::refusalOf([&] { callMethod(*writer, method, std::move(arguments)); });
    };
    EXPECT_EQ(mismatch(u"WriteAttachments", {core::Value(u"a")}), tabra::test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0));
    EXPECT_EQ(mismatch(u"WriteAttachmentsDeletion", {core::Value(u"a")}),
              tabra::test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0));
    const core::Value manager(core::query<core::IValue>(ext::create_crypto_manager({}).get()).get());
    const core::Value description(process.createObject<core::IValue>(tabra::kPDFSignatureDescriptionClassId).get());
    // The number in the text is the position of the wrong argument, counted from 0. The arguments
    // before it are valid, so the refusal can only concern the one under test.
    EXPECT_EQ(mismatch(u"WriteSignature", {manager, core::Value(u"a")}),
              tabra::test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 1));
    EXPECT_EQ(mismatch(u"WriteSignature", {manager, description, core::Value(u"a")}),
              tabra::test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 2));
    // A signature description is an object too, but of another type than this method takes, so it
    // is refused like a text.
    EXPECT_EQ(mismatch(u"WriteRepresentationObject", {description}),
              tabra::test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0));
    // The remaining call passes arguments of the right types, so it gets beyond their check and
    // fails on the file itself.
    const std::string before = read(path("plain.pdf"));
    // A file without pages cannot be signed: raised, the file as it was.
    EXPECT_EQ(mismatch(u"WriteSignature", {manager, description}),
              tabra::test::componentText("IDS_PDFPARSEREXCEPTION_INVALID_PAGE_NUMBER"));
    EXPECT_EQ(read(path("plain.pdf")), before);
}

// A file the platform's file access check refuses is not opened for writing.
TEST_F(PdfWriterScriptTest, FilesTheAccessCheckRefusesAreNotOpened)
{
    std::filesystem::create_directories(path("allowed"));
    std::ofstream(path("outside.pdf")) << "%PDF-1.7\n";
    core::settings().setFileAccessFolders(std::vector<std::string>{path("allowed")});
    core::ComPtr<core::IValue> made = process.createObject<core::IValue>(tabra::kPDFWriterClassId);
    const core::ComPtr<core::IContext> writer = contextOf(core::Value(made.get()));
    // Two kinds of restriction: a list with a folder that does not hold the file, and an empty
    // list, which allows no folder at all. An empty list is thus not the same as nullopt, which
    // lifts the check.
    for (const std::vector<std::string>& folders : {std::vector<std::string>{path("allowed")}, std::vector<std::string>{}}) {
        core::settings().setFileAccessFolders(folders);
        const std::shared_ptr<const core::Exception> inner =
            innerOf([&] { callMethod(*writer, u"Open", {core::Value(core::widen(path("outside.pdf")))}); });
        const auto* file = dynamic_cast<const core::FileException*>(inner.get());
        ASSERT_NE(file, nullptr);
        // The code tells a refused access from other file errors; the file exists, so it cannot be
        // missing.
        EXPECT_EQ(file->code(), core::kFileAccessRefused);
    }
    EXPECT_EQ(read(path("outside.pdf")), "%PDF-1.7\n");
    // The check is lifted before the missing file is tried, so that the error comes from its
    // absence and not from a refused folder.
    core::settings().setFileAccessFolders(std::nullopt);
    EXPECT_NE(innerOf([&] { callMethod(*writer, u"Open", {core::Value(core::widen(path("missing.pdf")))}); }), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path("missing.pdf"))) << "opening does not create the file";
}

}  // namespace
