// PDFReader as scripts use it, on files other programs wrote: pikepdf (attachments in a split
// name tree, signature fields merged with their widget and under /Kids) and openssl (the CA, the
// signer and the detached CMS signature). Attachments and signatures are compared with what
// pdfdetach, pdfsig, pypdf and openssl cms read in the same files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "component/ComponentProcess.h"
#include "component/pdfreader/PdfReaderTypes.h"
#include "component/support/ContextCalls.h"
#include "core/ArrayValue.h"
#include "core/AsyncCall.h"
#include "core/Enumerator.h"
#include "core/FileAccessCheck.h"
#include "core/Numeric.h"
#include "core/Settings.h"
#include "core/Stream.h"
#include "core/String.h"
#include "core/TempFiles.h"
#include "crypto/CryptoManager.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PdfReadFixture.h"
#include "services/PlatformServices.h"
#include "support/LargestAllocation.h"
#include "support/Oracle.h"
#include "support/OracleFolder.h"
#include "support/ScriptRun.h"

namespace {

using tabra::test::CommandResult;
using tabra::test::runCommand;
using tabra::test::callMethod;
using tabra::test::contextOf;
using tabra::test::readProperty;

// The process the component objects live in comes from one base, the working folder and external
// commands from the other. Tests on signed or attached files first state which tools they need,
// then call makeFixtures; the rest build small PDFs themselves with PdfBuilder.
class PdfReaderScriptTest : public tabra::testing::ComponentProcessTest, public tabra::test::OracleFolder {
protected:
    void registerServices() override { services::register_platform_services(process); }
    // Tests change the trust store file and the folder list in settings shared beyond the fixture
    // object. Resetting them here rather than at the end of a test also covers a test that an
    // ASSERT has ended early.
    void TearDown() override
    {
        core::settings().setTrustStoreFile({});
        // The reset takes std::nullopt, not an empty list: with an empty list even a file that
        // could be opened before is refused, as FilesTheAccessCheckRefusesAreNotOpened shows at
        // its end.
        core::settings().setFileAccessFolders(std::nullopt);
        ComponentProcessTest::TearDown();
    }

    static std::string sourceFolder() { return std::string(TABRA_SOURCE_DIR) + "/tests/component/pdfreader"; }

    // The run's CA and signer, and the files of make_pdf_fixtures.py.
    void makeFixtures()
    {
        makeCertificateAuthority();
        // path("") hands the script the test's own folder, where the tests then look for
        // attachments.pdf, signed.pdf, signature.der and ranges.bin.
        run("/usr/bin/python3 '" + sourceFolder() + "/make_pdf_fixtures.py' '" + path("") + "'");
    }
    std::string script(const std::string& body)
    {
        // The scope has to outlive runScript, because expectations compare printed words such as
        // "Unspecified" literally and the language must not change while the script runs.
        tabra::testing::LanguageScope english(0);
        return tabra::test::runScript(process, body);
    }
    // A copy of signed.pdf with one byte changed at the offset.
    std::string withByteChanged(const std::string& name, size_t offset)
    {
        std::string bytes = read(path("signed.pdf"));
        bytes[offset] = static_cast<char>(bytes[offset] ^ 0x01);
        std::ofstream(path(name), std::ios::binary) << bytes;
        return path(name);
    }
};

TEST_F(PdfReaderScriptTest, AttachmentsOfASplitNameTreeEqualPdfdetach)
{
    // The requirements stand before makeFixtures because building the files already takes openssl
    // and pikepdf; pdfdetach is needed for the comparison alone.
    TABRA_REQUIRE_ORACLE("pdfdetach");
    TABRA_REQUIRE_ORACLE("openssl");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf");
    makeFixtures();
    // The independent tool pins down the fixture first: two files, in this order, one with a
    // Cyrillic name. A mismatch here points at the generated file rather than at the reader.
    EXPECT_EQ(output("pdfdetach -list '" + path("attachments.pdf") + "'"), "2 embedded files\n1: счёт.txt\n2: b.bin\n");
    // The script prints the count and then three lines per attachment, so two attachments give 1 +
    // 2 * 3 = 7 lines. The order must match the listing of pdfdetach as well.
    EXPECT_EQ(script("r = New PDFReader(\"" + path("attachments.pdf") +
                     "\")\na = r.GetAttachments()\nprint a.Count()\nfor each x in a\nprint x.FileName\nprint x.MIMEType\n"
                     "print x.RelationshipType\nend\n"),
              "2\nсчёт.txt\ntext/plain\nSource\nb.bin\napplication/octet-stream\nUnspecified\n");
}

// pdfsig confirms the two field names and pypdf the rectangle, so the values expected from the
// reader rest on other programs. "Outer.Inner" is a full field name: the parent's and the child's
// partial names joined by a period.
TEST_F(PdfReaderScriptTest, SignatureDescriptionsEqualPdfsigAndPypdf)
{
    TABRA_REQUIRE_ORACLE("pdfsig");
    TABRA_REQUIRE_ORACLE("openssl");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf", "pypdf");
    makeFixtures();
    const std::string sig = output("pdfsig '" + path("signed.pdf") + "'");
    EXPECT_NE(sig.find("Signature Field Name: Sig1"), std::string::npos) << sig;
    EXPECT_NE(sig.find("Signature Field Name: Outer.Inner"), std::string::npos) << sig;
    // The rectangle as pypdf reads it: 56.69 742 198.43 785 on a 595 x 842 page is 20, 20, 70, 35 mm.
    EXPECT_EQ(output("/usr/bin/python3 -c \"import pypdf; r = pypdf.PdfReader('" + path("signed.pdf") +
                     "'); print([float(v) for v in r.pages[1]['/Annots'][0].get_object()['/Rect']])\""),
              "[56.69, 742.0, 198.43, 785.0]\n");
    // The descriptions as a script reads their properties.
    core::ComPtr<core::IValue> reader = process.createObject<core::IValue>(tabra::kPDFReaderClassId);
    ASSERT_TRUE(reader);
    core::ComPtr<core::IContext> context = contextOf(core::Value(reader.get()));
    callMethod(*context, u"Open", {core::Value(core::widen(path("signed.pdf")))});
    const core::ComPtr<core::ICryptoManager> manager = ext::create_crypto_manager(path("ca.pem"));
    const core::Value descriptions =
        callMethod(*context, u"GetSignatureDescriptions", {core::Value(core::query<core::IValue>(manager.get()).get())});
    const core::ComPtr<core::IArrayValue> array = core::query<core::IArrayValue>(descriptions.getIValue());
    ASSERT_TRUE(array);
    std::u16string text;
    // Each description adds nine lines, one per property and in the order of this list, so the
    // expected text has to change along with the list.
    for (int32_t i = 0; i < array->count(); ++i) {
        const core::ComPtr<core::IContext> description = contextOf(array->get(i));
        for (const char16_t* property : {u"Name", u"PageNumber", u"Left", u"Top", u"Width", u"Height", u"SignatureType",
                                         u"DocumentLock", u"Certificate"})
            text += readProperty(*description, property).getString() + u"\n";
    }
    // pypdf's pages[1] counts from zero and is PageNumber 2 here. Top is measured down from the
    // page's upper edge: (842 - 785) * 25.4 / 72 is about 20 mm. Width is 70 - 20 = 50 and height
    // 35 - 20 = 15. The second field is unsigned, hence its empty Certificate line.
    EXPECT_EQ(text, u"Sig1\n2\n20\n20\n50\n15\nApproving\nfalse\nCN=Tabra Test Signer\n"
                    u"Outer.Inner\n1\n0\n279\n35\n18\nApproving\nfalse\n\n");
    core::Date date;
    // The date is fetched as a date value instead of joining the text above, which keeps the check
    // independent of how dates are formatted.
    ASSERT_TRUE(readProperty(*contextOf(array->get(0)), u"Date").getDate(date));
    EXPECT_EQ(date, core::Date(2024, 1, 2, 0, 4, 5)) << "03:04:05 at +03:00 in UTC";
}

// The same signature is judged in stages: openssl on the extracted parts, pdfsig on the whole
// file, then the parser. After that come a changed file, a missing CA, an unsigned field and
// finally the script methods.
TEST_F(PdfReaderScriptTest, VerificationAgreesWithOpensslAndFailsForAChangedByte)
{
    TABRA_REQUIRE_ORACLE("pdfsig");
    TABRA_REQUIRE_ORACLE("openssl");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf");
    makeFixtures();
    // -binary makes openssl take the content bytes as they are, without translating line ends, and
    // -CAfile ties the signer to the run's CA. This shows that the extracted signature and ranges
    // are good before the reader is judged.
    run("openssl cms -verify -binary -inform DER -in '" + path("signature.der") + "' -content '" + path("ranges.bin") +
        "' -CAfile '" + path("ca.pem") + "' -out /dev/null");
    EXPECT_NE(output("pdfsig '" + path("signed.pdf") + "'").find("Signature is Valid"), std::string::npos);
    // Each call uses a new parser, so no state passes from the intact file to the changed one. It
    // returns the answer for the named field and the first answer for all fields, joined by "|",
    // so one comparison covers both ways of asking.
    const auto verify = [&](const std::string& file) {
        const core::ComPtr<tabra::PDFParser> parser = tabra::PDFParser::create();
        const std::string bytes = read(file);
        // checkHeader is what gives the parser its stream, so it has to precede readTrailer, and
        // both have to precede any verification.
        parser->checkHeader(core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end())).get());
        parser->readTrailer();
        const core::ComPtr<core::ICryptoManager> manager = ext::create_crypto_manager(path("ca.pem"));
        const core::Value all = parser->verifySignatures(manager.get());
        const core::ComPtr<core::IArrayValue> answers = core::query<core::IArrayValue>(all.getIValue());
        // The file has two signature fields, yet one answer is expected: the unsigned Outer.Inner
        // adds no entry to the array.
        EXPECT_TRUE(answers && answers->count() == 1) << "one signed field";
        return parser->verifySignature(manager.get(), u"Sig1").getString() + u"|" +
               (answers && answers->count() > 0 ? answers->get(0).getString() : u"");
    };
    EXPECT_EQ(verify(path("signed.pdf")), u"CN=Tabra Test Signer|CN=Tabra Test Signer");
    // A byte of the signed range changed: pdfsig and the reader both refuse it.
    std::string bytes = read(path("signed.pdf"));
    const size_t box = bytes.find("595");
    ASSERT_NE(box, std::string::npos);
    // "595" becomes "495", which keeps the file's length. Offsets and the signed ranges still fit,
    // so the file stays readable and it is the digest that no longer matches.
    bytes[box] = '4';
    std::ofstream(path("changed.pdf"), std::ios::binary) << bytes;
    // "|| true" makes the command end with status zero whatever pdfsig returns, so the test judges
    // the printed text.
    EXPECT_NE(output("pdfsig '" + path("changed.pdf") + "' || true").find("Digest Mismatch"), std::string::npos);
    // A bad signature is an ordinary answer, "false", and not an exception, both for the single
    // field and in the array.
    EXPECT_EQ(verify(path("changed.pdf")), u"false|false");
    // Without the CA in the trust store the signer is not trusted.
    const core::ComPtr<tabra::PDFParser> parser = tabra::PDFParser::create();
    const std::string signedBytes = read(path("signed.pdf"));
    parser->checkHeader(core::create_memory_stream(std::vector<uint8_t>(signedBytes.begin(), signedBytes.end())).get());
    parser->readTrailer();
    // The bytes are the intact ones, so this "false" comes from the missing trust alone. A caller
    // can't tell it from the "false" of a changed file.
    EXPECT_EQ(parser->verifySignature(ext::create_crypto_manager({}).get(), u"Sig1").getString(), u"false");
    try {
        // Asking for an unsigned field by name throws, unlike a failed verification.
        // verifySignature thus has three outcomes: the signer's subject, "false" or an exception.
        parser->verifySignature(ext::create_crypto_manager({}).get(), u"Outer.Inner");
        ADD_FAILURE() << "an unsigned field";
    } catch (const PDFParserException& e) {
        EXPECT_EQ(e.code(), PDFParserException::kInvalidFormat);
    }
    // The script form runs the same verification and receives the answers in its variables (an
    // array, which prints as nothing, and the signer's certificate).
    core::settings().setTrustStoreFile(path("ca.pem"));
    // The script creates its CryptoManager without naming a CA, so the trust store file must be
    // set beforehand. The first VerifySignatures call leaves out the answer variable, which shows
    // that this argument is optional.
    EXPECT_EQ(script("r = New PDFReader(\"" + path("signed.pdf") + "\")\ncm = New CryptoManager\n"
                     "r.VerifySignatures(cm)\nr.VerifySignatures(cm, all)\nprint all\n"
                     "r.VerifySignature(\"Sig1\", cm, certificate)\nprint certificate\n"),
              "\nCN=Tabra Test Signer\n");
}

// The definition names the two output-only parameters, the answers' places; every other one is
// passed in only.
TEST_F(PdfReaderScriptTest, OnlyTheVerificationAnswersAreOutputParameters)
{
    core::ComPtr<core::IValue> reader = process.createObject<core::IValue>(tabra::kPDFReaderClassId);
    ASSERT_TRUE(reader);
    const core::ComPtr<core::IContext> context = contextOf(core::Value(reader.get()));
    for (int method = 0; method < context->getNMethods(); ++method) {
        for (int parameter = 0; parameter < context->getNParams(method); ++parameter) {
            // Methods and parameters are addressed by position from zero: method 2 is
            // VerifySignatures(cm, all) and method 3 is VerifySignature(name, cm, certificate).
            // Inserting or reordering methods in the definition shifts these numbers.
            const bool output = (method == 2 && parameter == 1) || (method == 3 && parameter == 2);
            EXPECT_EQ(context->isParamIn(method, parameter), !output) << method << " " << parameter;
            EXPECT_EQ(context->isParamOut(method, parameter), output) << method << " " << parameter;
            // The value starts as the number 1, so finding it undefined afterwards proves that
            // getParamDefValue wrote to it.
            core::GenericValue byDefault(core::Value(core::Numeric(1)));
            // The output parameters are the ones with a default, and that default is undefined. It
            // is what lets a script omit them.
            EXPECT_EQ(context->getParamDefValue(method, parameter, &byDefault), output) << method << " " << parameter;
            if (output) {
                EXPECT_TRUE(byDefault.isUndefined());
            }
        }
    }
}

// The Begin and Async forms answer what VerifySignatures answers, through the platform's
// asynchronous-call service.
TEST_F(PdfReaderScriptTest, AsynchronousVerificationAnswersAsTheSynchronousOne)
{
    TABRA_REQUIRE_ORACLE("openssl");
    TABRA_REQUIRE_PYTHON_MODULES("pikepdf");
    makeFixtures();
    core::ComPtr<core::IAsyncCallService> service = core::create_async_call_service();
    // The service is registered before the first asynchronous method is called, since those calls
    // depend on finding it in the process.
    ASSERT_TRUE(process.registerService(core::kAsyncCallServiceId, service.get()));
    core::ComPtr<core::IValue> reader = process.createObject<core::IValue>(tabra::kPDFReaderClassId);
    const core::ComPtr<core::IContext> context = contextOf(core::Value(reader.get()));
    callMethod(*context, u"Open", {core::Value(core::widen(path("signed.pdf")))});
    const core::ComPtr<core::ICryptoManager> manager = ext::create_crypto_manager(path("ca.pem"));
    const core::Value cm(core::query<core::IValue>(manager.get()).get());
    // An answer of the wrong shape becomes a readable text, so a failed comparison reports it
    // instead of the test dereferencing a null array.
    const auto firstAnswer = [](const core::Value& answer) {
        const core::ComPtr<core::IArrayValue> array = core::query<core::IArrayValue>(answer.getIValue());
        return array && array->count() == 1 ? array->get(0).getString() : std::u16string(u"no array of one");
    };

    const core::Value started = callMethod(*context, u"VerifySignaturesAsync", {cm});
    const core::ComPtr<core::IAsyncResult> result = core::query<core::IAsyncResult>(started.getIValue());
    ASSERT_TRUE(result);
    EXPECT_EQ(firstAnswer(result->wait()), u"CN=Tabra Test Signer");

    core::GenericValue notified;
    // The callback writes to notified by reference, so that variable has to stay alive until the
    // notification has run.
    const core::ComPtr<core::INotifyDescription> notification = core::create_notify_description(
        [&](const core::GenericValue& outcome) { notified = outcome; }, {});
    callMethod(*context, u"BeginVerifySignatures", {core::Value(core::query<core::IValue>(notification.get()).get()), cm});
    // The test takes no result from the Begin form to wait on. It waits for CloseAsync, started
    // afterwards, and so relies on the verification having notified by the time the close has
    // finished.
    core::query<core::IAsyncResult>(callMethod(*context, u"CloseAsync").getIValue())->wait();
    EXPECT_EQ(firstAnswer(notified), u"CN=Tabra Test Signer");
}

// Hostile files through the reader: a catalog nested 100,000 arrays deep is a script error around
// the parser's format error, an attachment that inflates a thousandfold is left out; neither
// makes a buffer of the size its input asks for.
TEST_F(PdfReaderScriptTest, HostileFilesEndInAnErrorOrNoDataWithBoundedMemory)
{
    using tabra::test::PdfBuilder;
    constexpr size_t kBombBytes = size_t{8} << 20;
    const std::string bomb = tabra::test::zlib(std::string(kBombBytes, '\0'));
    // 8 MiB of zeros must shrink below 10,000 bytes, a ratio of more than 800, or the file would
    // not exercise the inflation limit.
    ASSERT_LT(bomb.size(), 10000u);
    {
        PdfBuilder pdf;
        pdf.object(1, "<< /Type /Catalog /Names 2 0 R >>");
        // The harmless b.txt follows the bomb in the name list, so finding it proves that the
        // oversized entry is skipped and does not end the walk.
        pdf.object(2, "<< /EmbeddedFiles << /Names [(a) 3 0 R (b) 5 0 R] >> >>");
        pdf.object(3, "<< /Type /Filespec /F (bomb.bin) /EF << /F 4 0 R >> >>");
        pdf.stream(4, "/Type /EmbeddedFile /Filter /FlateDecode", bomb);
        pdf.object(5, "<< /Type /Filespec /F (b.txt) /EF << /F 6 0 R >> >>");
        pdf.stream(6, "/Type /EmbeddedFile", "fine");
        pdf.table("/Size 7 /Root 1 0 R");
        std::ofstream(path("bomb.pdf"), std::ios::binary) << pdf.bytes();
    }
    {
        PdfBuilder pdf;
        // The brackets are opened and never closed, so about 100 KB of input asks for 100,000
        // levels of nesting.
        pdf.object(1, "<< /Type /Catalog /Names " + std::string(100000, '[') + " >>");
        pdf.table("/Size 2 /Root 1 0 R");
        std::ofstream(path("nested.pdf"), std::ios::binary) << pdf.bytes();
    }
    core::ComPtr<core::IValue> reader = process.createObject<core::IValue>(tabra::kPDFReaderClassId);
    const core::ComPtr<core::IContext> context = contextOf(core::Value(reader.get()));
    // The size bounds at the end are checked if allocations can be observed in this run; names and
    // errors are checked either way.
    const bool measured = tabra::test::allocationsSeen();
    std::u16string names;
    const size_t bombPeak = tabra::test::largestAllocation([&] {
        callMethod(*context, u"Open", {core::Value(core::widen(path("bomb.pdf")))});
        const core::Value attachments = callMethod(*context, u"GetAttachments");
        const core::ComPtr<core::IEnumerable> items = core::query<core::IEnumerable>(attachments.getIValue());
        // Inside a lambda a failed ASSERT leaves the lambda and not the test. names then stays
        // empty and the comparison after it fails too.
        ASSERT_TRUE(items);
        const core::ComPtr<core::IEnumerator> walk = items->createEnumerator();
        core::GenericValue item;
        while (walk->next(item))
            names += readProperty(*contextOf(item), u"FileName").getString() + u";";
    });
    EXPECT_EQ(names, u"b.txt;");
    const size_t nestedPeak = tabra::test::largestAllocation([&] {
        // Open stands outside the try block because it is expected to succeed: the nested catalog
        // is met when a method reads the document. Both methods must fail alike, so the first
        // error must not leave the reader in a state where the second call passes.
        callMethod(*context, u"Open", {core::Value(core::widen(path("nested.pdf")))});
        for (const char16_t* method : {u"GetAttachments", u"GetSignatureDescriptions"}) {
            std::vector<core::Value> arguments;
            if (std::u16string_view(method) == u"GetSignatureDescriptions")
                arguments.emplace_back(core::query<core::IValue>(ext::create_crypto_manager({}).get()).get());
            try {
                callMethod(*context, method, arguments);
                ADD_FAILURE() << "no error";
            } catch (const core::ContextException& e) {
                // The script error carries the parser's exception as its inner one. The cast
                // yields null if there is none or if it has another type.
                const auto* inner = dynamic_cast<const PDFParserException*>(e.inner());
                ASSERT_NE(inner, nullptr);
                EXPECT_EQ(inner->code(), PDFParserException::kInvalidFormat);
            }
        }
    });
    if (measured) {
        // The buffer grows by doubling up to the limit the stream's /Length allows, far below the bomb.
        const uint64_t limit = tabra::PDFDecodeLimits().inflateLimit(bomb.size());
        // The limit follows from the compressed size. Twice the limit has to stay below 8 MiB,
        // otherwise a buffer holding the entire bomb would meet the bound checked next.
        ASSERT_LT(2 * limit, kBombBytes);
        EXPECT_LE(bombPeak, 2 * limit) << "the inflation stops at its limit";
        EXPECT_LT(nestedPeak, size_t{1} << 20);
    }
}

// A file the platform's file access check refuses is not opened: the script gets the refusal
// inside its error and the reader keeps the source it had.
TEST_F(PdfReaderScriptTest, FilesTheAccessCheckRefusesAreNotOpened)
{
    tabra::test::PdfBuilder pdf;
    pdf.object(1, "<< /Type /Catalog >>");
    pdf.table("/Size 2 /Root 1 0 R");
    std::filesystem::create_directories(path("allowed"));
    std::ofstream(path("allowed/a.pdf"), std::ios::binary) << pdf.bytes();
    // Both files hold the same valid bytes and both exist, so a refusal can come from the location
    // alone.
    std::ofstream(path("outside.pdf"), std::ios::binary) << pdf.bytes();
    core::settings().setFileAccessFolders(std::vector<std::string>{path("allowed")});
    core::ComPtr<core::IValue> reader = process.createObject<core::IValue>(tabra::kPDFReaderClassId);
    const core::ComPtr<core::IContext> context = contextOf(core::Value(reader.get()));
    callMethod(*context, u"Open", {core::Value(core::widen(path("allowed/a.pdf")))});
    const auto refusedOpen = [&](const std::string& file) {
        try {
            callMethod(*context, u"Open", {core::Value(core::widen(file))});
            ADD_FAILURE() << "opened " << file;
        } catch (const core::ContextException& e) {
            const auto* inner = dynamic_cast<const core::FileException*>(e.inner());
            ASSERT_NE(inner, nullptr);
            EXPECT_EQ(inner->code(), core::kFileAccessRefused);
        }
    };
    refusedOpen(path("outside.pdf"));
    // As text this path begins with the allowed folder, but it resolves to outside.pdf. Comparing
    // prefixes without resolving ".." would let it through.
    refusedOpen(path("allowed/../outside.pdf"));
    // This document has no attachments, and the reader still answers with an object, not null. An
    // Open that dropped its source before the access check would fail here.
    EXPECT_TRUE(callMethod(*context, u"GetAttachments").getIValue()) << "the first file stays the source";
    // An empty list allows no folder, so the file opened at the start is now refused as well.
    core::settings().setFileAccessFolders(std::vector<std::string>{});
    refusedOpen(path("allowed/a.pdf"));
}

TEST_F(PdfReaderScriptTest, ReadingMethodsNeedAnOpenedReader)
{
    core::ComPtr<core::IValue> reader = process.createObject<core::IValue>(tabra::kPDFReaderClassId);
    ASSERT_TRUE(reader);
    const core::ComPtr<core::IContext> context = contextOf(core::Value(reader.get()));
    // It returns a copy of the script error so that message and inner exception can be checked
    // outside the handler. The calls share one reader, so their order matters: never opened,
    // closed, then given a wrong argument.
    const auto failure = [&](std::u16string_view method, std::vector<core::Value> arguments) {
        try {
            callMethod(*context, method, std::move(arguments));
        } catch (const core::ContextException& e) {
            return e;
        }
        ADD_FAILURE() << "no exception";
        return core::ContextException();
    };
    EXPECT_EQ(failure(u"GetAttachments", {}).message(),
              tabra::test::componentText("IDS_PDF_READER_WRITER_UNITIALIZED_OBJECT"));
    // Closing a reader that was never opened must not throw; an exception here would end the test.
    callMethod(*context, u"Close");
    EXPECT_NE(failure(u"Open", {core::Value(core::Numeric(5))}).inner(), nullptr) << "a number is no file name nor stream";
    // A file that is no PDF: the parser's exception inside the script error.
    std::ofstream(path("text.pdf")) << "not a PDF file\n";
    // Open accepts the text file, as the content is examined when something is first read. The
    // format error therefore surfaces from GetAttachments.
    callMethod(*context, u"Open", {core::Value(core::widen(path("text.pdf")))});
    const core::ContextException error = failure(u"GetAttachments", {});
    ASSERT_NE(error.inner(), nullptr);
    EXPECT_EQ(error.inner()->classId(), PDFParserException::kClassId);
}

}  // namespace
