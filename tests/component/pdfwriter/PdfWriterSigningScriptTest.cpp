// PDFWriter's WriteSignature and WriteRepresentationObject as scripts call them, and their Begin
// and Async forms: each appends one update that pdfsig (against a trust database certutil makes
// for the run's CA), qpdf and pypdf read as the description asked.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "component/ComponentProcess.h"
#include "component/pdfreader/PdfReaderTypes.h"
#include "component/pdfwriter/PDFRepresentationObjectDescription.h"
#include "component/pdfwriter/PdfWriterTypes.h"
#include "component/support/ContextCalls.h"
#include "core/AsyncCall.h"
#include "core/Numeric.h"
#include "core/PictureValue.h"
#include "core/Settings.h"
#include "core/String.h"
#include "core/TempFiles.h"
#include "crypto/CryptoManager.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "services/PlatformServices.h"
#include "support/DocumentContent.h"
#include "support/Oracle.h"
#include "support/OracleFolder.h"
#include "support/PilPicture.h"

namespace {

using tabra::test::callMethod;
using tabra::test::CommandResult;
using tabra::test::contextOf;
using tabra::test::runCommand;
using tabra::test::writeProperty;

// The fixture joins a component process with a folder of generated files. Every test opens
// plain.pdf in that folder and has the writer change it in place; the result is then judged by
// programs outside the process, or, for failed writes, by comparing the file's bytes.
class PdfWriterSigningScriptTest : public tabra::testing::ComponentProcessTest, public tabra::test::OracleFolder {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        for (const char* program : {"openssl", "pdfsig", "certutil", "qpdf", "pdftoppm", "pdftotext"}) TABRA_REQUIRE_ORACLE(program);
        TABRA_REQUIRE_PYTHON_MODULES("pypdf", "pikepdf", "PIL");
        // The authority has to exist before the database that is made to trust it, so these calls
        // keep their order. Without that trust pdfsig could still check a signature but not its
        // certificate.
        makeCertificateAuthority();
        makeSigningInputs();
        makeTrustingNssDatabase();
        // core::settings() is reached without any object of the fixture, so these paths would
        // outlast the test if TearDown did not empty them. They also need the files made above.
        core::settings().setSigningCertificateFile(path("signer.pem"));
        core::settings().setSigningKeyFile(path("signer.key"));
        core::settings().setTrustStoreFile(path("ca.pem"));
    }
    void TearDown() override
    {
        // The objects are released before the base TearDown runs, so that the references held here
        // do not outlive the process they were created in.
        made_.clear();
        core::settings().setSigningCertificateFile({});
        core::settings().setSigningKeyFile({});
        core::settings().setTrustStoreFile({});
        ComponentProcessTest::TearDown();
    }

    // Keeps one reference to the new object in made_ until TearDown and returns the IContext of
    // the same object, the interface callMethod and writeProperty take to reach members by name.
    core::ComPtr<core::IContext> create(const GUID& classId)
    {
        made_.push_back(process.createObject<core::IValue>(classId));
        return contextOf(core::Value(made_.back().get()));
    }
    // The way back from create: a script argument is a core::Value, so the object's IValue is
    // queried and wrapped. The queried pointer lives to the end of the expression, long enough for
    // the Value to be built from it.
    core::Value valueOf(const core::ComPtr<core::IContext>& object) const
    {
        return core::Value(core::query<core::IValue>(object.get()).get());
    }
    // Makes a new crypto manager for every call, with the run's own ca.pem, so two signatures in
    // one test do not share a manager.
    core::Value manager() const
    {
        return core::Value(core::query<core::IValue>(ext::create_crypto_manager(path("ca.pem")).get()).get());
    }
    // The colour is Python text pasted into the Image.new call, such as "(30, 60, 200)". The
    // picture has one flat colour, so a pixel well inside the place where it is drawn reads the
    // same however the picture is scaled.
    core::Value picture(const std::string& colour)
    {
        return core::Value(core::create_picture_value(
                               core::Y4Picture::fromBytes(tabra::test::pilPictureBytes(
                                   "Image.new('RGB', (100, 50), " + colour + ")", "PNG")))
                               .get());
    }
    // The four lengths are millimetres and Left and Top count from the page's top-left corner; the
    // pixel arithmetic of the visible signature test depends on both. Pages count from 1, so page
    // 1 here is pages[0] in pypdf.
    static void place(core::IContext& description, int page, int left, int top, int width, int height)
    {
        writeProperty(description, u"PageNumber", core::Value(core::Numeric(page)));
        writeProperty(description, u"Left", core::Value(core::Numeric(left)));
        writeProperty(description, u"Top", core::Value(core::Numeric(top)));
        writeProperty(description, u"Width", core::Value(core::Numeric(width)));
        writeProperty(description, u"Height", core::Value(core::Numeric(height)));
    }
    std::string pdfsig(const std::string& file)
    {
        // The sql: prefix selects the SQLite form of an NSS database. Error output is merged into
        // the result, so a failed run explains itself in the report that the expectations print.
        return runCommand("pdfsig -nssdir 'sql:" + path("nss") + "' '" + path(file) + "' 2>&1").out;
    }
    std::string colourAt(const std::string& file, double x, double y)
    {
        // Earlier rasters are deleted first because pdftoppm adds the page number to the name and
        // the script below takes the first file that matches; a leftover could be read instead of
        // the new page. At 72 dpi one pixel is one PDF point, and page 1 alone is drawn.
        run("rm -f '" + path("raster") + "'*; pdftoppm -r 72 -f 1 -l 1 -png '" + path(file) + "' '" + path("raster") + "'");
        return output("/usr/bin/python3 -c \"\nimport glob\nfrom PIL import Image\nim = Image.open(glob.glob('" +
                      path("raster") + "*.png')[0]).convert('RGB')\nprint(*im.getpixel((" + std::to_string(int(x)) + ", " +
                      std::to_string(int(y)) + ")))\n\"");
    }

private:
    std::vector<core::ComPtr<core::IValue>> made_;
};

// The search moves on by one character after a hit, not by the length of the text, so overlapping
// hits would count: "aa" is found twice in "aaa". The texts counted in this file cannot overlap
// themselves.
size_t countOf(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; ++at) ++count;
    return count;
}

TEST_F(PdfWriterSigningScriptTest, AVisibleSignatureShowsItsPictureAndIsValid)
{
    const core::ComPtr<core::IContext> writer = create(tabra::kPDFWriterClassId);
    callMethod(*writer, u"Open", {core::Value(core::widen(path("plain.pdf")))});
    const core::ComPtr<core::IContext> description = create(tabra::kPDFSignatureDescriptionClassId);
    // A Cyrillic name checks the encoding of the field name as well: pypdf has to give back the
    // same letters from /T at the end of the test.
    writeProperty(*description, u"Name", core::Value(std::u16string(u"Директор")));
    place(*description, 1, 10, 20, 50, 20);
    callMethod(*writer, u"WriteSignature", {manager(), valueOf(description), picture("(30, 60, 200)")});
    const std::string report = pdfsig("plain.pdf");
    EXPECT_EQ(countOf(report, "Signature is Valid"), 1u) << report;
    // pdfsig prints this line when the signed byte range reaches the end of the file. The capital
    // T matters, as the opposite report reads "Not total document signed".
    EXPECT_NE(report.find("Total document signed"), std::string::npos) << report;
    run("qpdf --check '" + path("plain.pdf") + "'");
    // 10 mm and 20 mm from the top-left corner, 50 by 20 mm: the middle shows the picture.
    const double x = (10 + 25) * 72 / 25.4;
    // In numbers, x is 35 * 72 / 25.4 = 99.2 and y is 30 * 72 / 25.4 = 85.0, cut to pixel (99,
    // 85). Rows of an image count downwards as Top does, so y is not flipped.
    const double y = (20 + 10) * 72 / 25.4;
    EXPECT_EQ(colourAt("plain.pdf", x, y), "30 60 200\n");
    // The signature's widget is looked for as the last annotation of the first page. Its flags 132
    // are 4 + 128, which PDF names Print and Locked, and /AP has to be there for the widget to
    // show anything.
    EXPECT_EQ(output("/usr/bin/python3 -c \"\nimport pypdf\nr = pypdf.PdfReader('" + path("plain.pdf") +
                     "')\nw = r.pages[0]['/Annots'][-1].get_object()\nprint(w['/T'], w['/FT'], w['/F'], '/AP' in w)\n\""),
              "Директор /Sig 132 True\n");
}

TEST_F(PdfWriterSigningScriptTest, ADocumentAsPresentationShowsItsTexts)
{
    const core::ComPtr<tabra::ITabraDocument> document = core::query<tabra::ITabraDocument>(tabra::createTabraDocument());
    ASSERT_TRUE(document);
    // This text is the whole content of the presentation and is what pdftotext is asked to find at
    // the end.
    tabra::test::setCellText(*document, 0, 0, u"Утверждаю");
    const core::ComPtr<core::IContext> writer = create(tabra::kPDFWriterClassId);
    callMethod(*writer, u"Open", {core::Value(core::widen(path("plain.pdf")))});
    const core::ComPtr<core::IContext> description = create(tabra::kPDFSignatureDescriptionClassId);
    // The page is the one place property set here; the rectangle is left as the new description
    // has it. Page 2 keeps the result apart from the first page.
    writeProperty(*description, u"PageNumber", core::Value(core::Numeric(2)));
    callMethod(*writer, u"WriteSignature",
               {manager(), valueOf(description), core::Value(core::query<core::IValue>(document.get()).get())});
    const std::string report = pdfsig("plain.pdf");
    EXPECT_EQ(countOf(report, "Signature is Valid"), 1u) << report;
    run("qpdf --check '" + path("plain.pdf") + "'");
    // The range limits the extraction to page 2, so the text must have landed on the page asked
    // for. Finding it also shows that the cell was written as text with readable characters and
    // not as an image.
    const std::string text = output("pdftotext -f 2 -l 2 '" + path("plain.pdf") + "' -");
    EXPECT_NE(text.find("Утверждаю"), std::string::npos) << text;
}

TEST_F(PdfWriterSigningScriptTest, AsynchronousFormsAppendOneUpdateEach)
{
    // The service is registered before the writer makes its first asynchronous call. The other
    // tests use the plain forms and register nothing of the kind.
    core::ComPtr<core::IAsyncCallService> service = core::create_async_call_service();
    ASSERT_TRUE(process.registerService(core::kAsyncCallServiceId, service.get()));
    const core::ComPtr<core::IContext> writer = create(tabra::kPDFWriterClassId);
    callMethod(*writer, u"Open", {core::Value(core::widen(path("plain.pdf")))});

    const core::ComPtr<core::IContext> shown = create(tabra::kPDFRepresentationObjectDescriptionClassId);
    writeProperty(*shown, u"Object", picture("(200, 30, 40)"));
    place(*shown, 2, 10, 10, 30, 30);
    const core::Value started = callMethod(*writer, u"WriteRepresentationObjectAsync", {valueOf(shown)});
    // Waiting fixes the order of the updates: the picture is in the file before the signature is
    // started, so the signature covers it.
    core::query<core::IAsyncResult>(started.getIValue())->wait();

    const core::ComPtr<core::IContext> description = create(tabra::kPDFSignatureDescriptionClassId);
    // The undefined last argument stands where the visible signature test passes a picture, so
    // this signature has nothing to show.
    const core::Value signing = callMethod(*writer, u"WriteSignatureAsync", {manager(), valueOf(description), core::Value()});
    core::query<core::IAsyncResult>(signing.getIValue())->wait();

    core::GenericValue notified;
    const core::ComPtr<core::INotifyDescription> notification =
        core::create_notify_description([&](const core::GenericValue& outcome) { notified = outcome; }, {});
    // The description is reused, and it is renamed after the first signing has been waited for, so
    // the change cannot reach a write that is still running.
    writeProperty(*description, u"Name", core::Value(std::u16string(u"Second")));
    // The Begin form takes the notification first and then the same arguments as the plain method.
    // The handler writes into a local variable by reference, so the call has to be over before the
    // test returns.
    callMethod(*writer, u"BeginWriteSignature",
               {core::Value(core::query<core::IValue>(notification.get()).get()), manager(), valueOf(description),
                core::Value()});
    // Nothing is waited on for the Begin call itself. Closing is asked for after it and waited
    // for, and the checks below count on the second signature being in the file by then.
    core::query<core::IAsyncResult>(callMethod(*writer, u"CloseAsync").getIValue())->wait();

    const std::string report = pdfsig("plain.pdf");
    // Both signatures must hold. The first one stays valid because the later update is appended
    // behind the bytes it signed and changes none of them.
    EXPECT_EQ(countOf(report, "Signature is Valid"), 2u) << report;
    run("qpdf --check '" + path("plain.pdf") + "'");
    // The sum is 1 for the original file, 1 for the picture and 2 for the signatures. A writer
    // that rewrote the file instead of appending would give another count.
    EXPECT_EQ(countOf(read(path("plain.pdf")), "%%EOF"), 4u) << "the file's own end and one for each update";
    // The corner of page 1 stays white: the picture went to page 2 and the two signatures have no
    // presentation to draw.
    EXPECT_EQ(colourAt("plain.pdf", 0, 0), "255 255 255\n");
}

TEST_F(PdfWriterSigningScriptTest, FailedWritesRaiseAndLeaveTheFile)
{
    const core::ComPtr<core::IContext> writer = create(tabra::kPDFWriterClassId);
    callMethod(*writer, u"Open", {core::Value(core::widen(path("plain.pdf")))});
    // The bytes are taken after Open, so they are the state that a failed write has to leave
    // behind.
    const std::string before = read(path("plain.pdf"));
    const core::ComPtr<core::IContext> description = create(tabra::kPDFSignatureDescriptionClassId);
    // Emptying the certificate setting that SetUp filled is what makes the next call fail. Its
    // arguments are otherwise those of a signature without a presentation.
    core::settings().setSigningCertificateFile({});
    EXPECT_THROW(callMethod(*writer, u"WriteSignature", {manager(), valueOf(description)}), core::ContextException);
    EXPECT_EQ(read(path("plain.pdf")), before);
    // A picture that gives no image: nothing to show, raised.
    const core::ComPtr<core::IContext> shown = create(tabra::kPDFRepresentationObjectDescriptionClassId);
    // Three bytes that form no image still make a picture value without an error, so the failure
    // comes from the write. The same writer is used again after its first failure, and the file
    // must still equal the bytes taken at the start.
    writeProperty(*shown, u"Object", core::Value(core::create_picture_value(core::Y4Picture::fromBytes({1, 2, 3})).get()));
    EXPECT_THROW(callMethod(*writer, u"WriteRepresentationObject", {valueOf(shown)}), core::ContextException);
    EXPECT_EQ(read(path("plain.pdf")), before);
}

}  // namespace
