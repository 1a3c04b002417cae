// Signing PDF files by incremental update, judged by readers nobody here wrote: pdfsig (against a
// trust database certutil makes for the run's CA), pypdf, openssl cms and asn1parse, and the
// reader's own verification. The signer and its CA are made by openssl at test time; the input
// files by pikepdf and byte by byte (make_signing_inputs.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/ArrayValue.h"
#include "core/Cryptography.h"
#include "core/Exception.h"
#include "core/Settings.h"
#include "core/Stream.h"
#include "core/String.h"
#include "core/TempFiles.h"
#include "crypto/CryptoManager.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFSignatureWriting.h"
#include "services/PlatformServices.h"
#include "support/CaseName.h"
#include "support/Oracle.h"
#include "support/OracleFolder.h"

namespace tabra {
namespace {

using test::CommandResult;
using test::runCommand;

// A file held in memory whose reads can come short: at most maxRead bytes each, and none past
// readableEnd although the file goes on.
class UnsteadyFile : public core::ObjectRoot, public core::IByteStream {
public:
    // The bytes are copied, so a test can cut or extend this file and still hold the original to
    // compare with.
    explicit UnsteadyFile(const std::string& bytes) : bytes(bytes) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    size_t read(void* buffer, size_t size) override
    {
        // The end is worked out anew at each read, so a change to bytes or readableEnd takes
        // effect on the next call. With 1000 bytes and readableEnd 500, a read at 500 returns 0
        // although size() still answers 1000.
        const uint64_t end = std::min<uint64_t>(bytes.size(), readableEnd);
        // The position can lie beyond the end after a seek or after the file shrank. Without this
        // return the unsigned end - position_ would wrap to a huge count.
        if (position_ >= end) return 0;
        // The smallest of three limits wins: with maxRead 7, a request for 100 bytes gives 7, and
        // gives 3 when only 3 are left.
        const size_t n = static_cast<size_t>(std::min<uint64_t>({size, end - position_, maxRead}));
        std::copy_n(bytes.data() + position_, n, static_cast<char*>(buffer));
        position_ += n;
        return n;
    }
    size_t write(const void* data, size_t size) override
    {
        // Writes ignore maxRead and readableEnd and take the whole size at once. Writing past the
        // end grows the file, and a gap left by an earlier seek is filled with zero bytes.
        if (position_ + size > bytes.size()) bytes.resize(static_cast<size_t>(position_ + size));
        std::copy_n(static_cast<const char*>(data), size, bytes.data() + position_);
        position_ += size;
        return size;
    }
    uint64_t seek(int64_t offset, core::SeekOrigin origin) override
    {
        // End counts from the real length, not from readableEnd, so a caller that measures the
        // file by seeking sees all of it even while reads stop early.
        const int64_t from = origin == core::SeekOrigin::Begin     ? 0
                             : origin == core::SeekOrigin::Current ? static_cast<int64_t>(position_)
                                                                   : static_cast<int64_t>(bytes.size());
        // A target before the start is clamped to 0; one past the end is kept, which read answers
        // with 0 bytes and write by growing the file.
        position_ = static_cast<uint64_t>(std::max<int64_t>(0, from + offset));
        return position_;
    }
    uint64_t size() override { return bytes.size(); }
    void flush() override {}
    void close() override {}

    std::string bytes;
    // Both limits start at the largest value, which makes this an ordinary file until a test
    // lowers one of them.
    uint64_t maxRead = UINT64_MAX;
    uint64_t readableEnd = UINT64_MAX;

private:
    // Changing bytes from outside does not move the position; read and write each cope with one
    // that now lies past the end.
    uint64_t position_ = 0;
};

// A crypto manager that does something to the file just before its provider signs it.
class SignerMeanwhile : public core::ObjectRoot, public core::ICryptoManager, public core::ISignatureProvider {
public:
    // The manager passed in must also offer ISignatureProvider, because verify and sign call
    // through provider_ without testing it.
    SignerMeanwhile(core::ICryptoManager* manager, std::function<void()> meanwhile)
        : manager_(manager), provider_(core::query<core::ISignatureProvider>(manager)), meanwhile_(std::move(meanwhile))
    {
    }
    void* findInterface(const IID& iid) noexcept override
    {
        // Both interfaces are answered by this object itself. If a query for the provider led to
        // the wrapped one, sign below would be bypassed and the callback would never run.
        return core::findIn<core::ICryptoManager, core::ISignatureProvider>(this, iid);
    }
    core::Value providerDescription() override { return manager_->providerDescription(); }
    core::Value verify(core::IByteStream& source, const std::vector<core::SignedData>& items) override
    {
        return provider_->verify(source, items);
    }
    void sign(core::IByteStream& source, const std::vector<core::ByteRange>& ranges, core::IByteStream& out,
              IUnknown* certificate, bool detached) override
    {
        // The callback has to come before the real provider reads the source: the ranges are
        // already fixed by then, so the change strikes between laying out the update and signing
        // it.
        meanwhile_();
        provider_->sign(source, ranges, out, certificate, detached);
    }

private:
    core::ComPtr<core::ICryptoManager> manager_;
    core::ComPtr<core::ISignatureProvider> provider_;
    std::function<void()> meanwhile_;
};

// The signer's files, the signature filters and the current process are global state, so SetUp
// installs them for each test and TearDown puts them back; tests may change the settings freely in
// between.
class PDFSignatureWritingInteropTest : public ::testing::Test, public tabra::test::OracleFolder {
protected:
    void SetUp() override
    {
        for (const char* program : {"openssl", "pdfsig", "certutil", "qpdf"}) TABRA_REQUIRE_ORACLE(program);
        TABRA_REQUIRE_PYTHON_MODULES("pypdf", "pikepdf");
        // Remembered before the test's own process takes its place, so that TearDown can make the
        // former one current again.
        previous_ = core::current_process();
        services::register_platform_services(process_);
        core::set_current_process(&process_);
        makeCertificateAuthority();
        makeSigningInputs();
        makeTrustingNssDatabase();
        // Certificate and key reach the signer through the settings, not through the manager. A
        // test can therefore swap the certificate after manager_ exists and get a different
        // outcome from the same manager.
        core::settings().setSigningCertificateFile(path("signer.pem"));
        core::settings().setSigningKeyFile(path("signer.key"));
        manager_ = ext::create_crypto_manager(path("ca.pem"));
    }
    void TearDown() override
    {
        // The manager is released first, while the process it was created under is still current
        // and running; shutdown follows, and the former process becomes current last.
        manager_ = nullptr;
        core::settings().setSigningCertificateFile({});
        core::settings().setSigningKeyFile({});
        // A filter left behind would change the /Filter name in later tests, which expect
        // /Adobe.NoHandler by default.
        core::settings().setSignatureFilters({});
        process_.shutdown();
        core::set_current_process(previous_);
    }

    static std::string bytesOf(core::IByteStream& stream)
    {
        // Seeking to the end yields the length. The content is then fetched with a single read, so
        // the stream must deliver everything in one call, as the memory stream used by sign does.
        std::string bytes(stream.seek(0, core::SeekOrigin::End), '\0');
        stream.seek(0, core::SeekOrigin::Begin);
        stream.read(bytes.data(), bytes.size());
        return bytes;
    }

    // Signs the file in place; the parser's answer.
    bool sign(const std::string& name, const PDFSignatureRequest& request, IUnknown* manager = nullptr)
    {
        // Signing happens on a copy in memory, which then replaces the file on disk so that the
        // outside programs can open it.
        const std::string bytes = read(path(name));
        const core::ComPtr<core::IByteStream> stream =
            core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        const core::ComPtr<PDFParser> parser = PDFParser::create();
        // The order is fixed throughout these tests: checkHeader gives the parser its stream,
        // readTrailer finds the document's structure, and only then can a signature be written or
        // verified.
        parser->checkHeader(stream.get());
        parser->readTrailer();
        const bool written = parser->writeSignature(manager ? manager : manager_.get(), request);
        // Written back when the answer is false as well, so a declined request that had altered
        // the stream would show up in the file.
        std::ofstream(path(name), std::ios::binary) << bytesOf(*stream);
        return written;
    }

    // The verdicts of the reader's own verification, one subject or "false" a signature.
    std::string verifiedByReader(const std::string& name)
    {
        const std::string bytes = read(path(name));
        const core::ComPtr<PDFParser> parser = PDFParser::create();
        parser->checkHeader(core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end())).get());
        parser->readTrailer();
        const core::Value answer = parser->verifySignatures(manager_.get());
        const core::ComPtr<core::IArrayValue> answers = core::query<core::IArrayValue>(answer.getIValue());
        std::string out;
        // An answer that is no array gives an empty string, which differs from "false" for a
        // signature that was found but not accepted.
        for (int32_t i = 0; answers && i < answers->count(); ++i) {
            // An accepted signature is represented by its signer's certificate, any other element
            // by something that does not yield one. Two good signatures read "CN=...|CN=...".
            const core::ComPtr<core::ICertificate> signer = core::query<core::ICertificate>(answers->get(i).getIValue());
            out += (out.empty() ? "" : "|") + (signer ? core::narrow(signer->subject()) : std::string("false"));
        }
        return out;
    }

    // The newest signature's /ByteRange and /Contents as pypdf reads them, the ranges' bytes into
    // ranges.bin and the signature into signature.der; the range as "a b c d".
    std::string extractNewest(const std::string& name)
    {
        // The signature sits zero-padded in its room, so the script cuts it at the length its DER
        // header states. Bytes 30 82 05 10 mean two length bytes holding 0x0510 = 1296, plus 2 for
        // those and 2 for tag and count: 1300 bytes are kept. Below 0x80 the second byte is itself
        // the length.
        return output("/usr/bin/python3 -c \"\nimport pypdf\nr = pypdf.PdfReader('" + path(name) +
                      "')\nsigs = [f for f in r.get_fields().values() if f.get('/FT') == '/Sig']\n"
                      "v = sigs[-1]['/V'].get_object()\nb = v['/ByteRange']\ndata = open('" + path(name) +
                      "', 'rb').read()\nopen('" + path("ranges.bin") +
                      "', 'wb').write(data[b[0]:b[0] + b[1]] + data[b[2]:b[2] + b[3]])\n"
                      "c = bytes(v['/Contents'])\nn = c[1] + 2 if c[1] < 0x80 else int.from_bytes(c[2:2 + (c[1] & 0x7f)], 'big') + 2 + (c[1] & 0x7f)\n"
                      "open('" + path("signature.der") + "', 'wb').write(c[:n])\nprint(*b)\n\"");
    }

    void expectSignedWhole(const std::string& name, int signatures)
    {
        SCOPED_TRACE(name);
        const std::string size = std::to_string(read(path(name)).size());
        // Output that is not four numbers leaves zeros here, and the check of the gap below then
        // fails, since 0 is not 0 + 16386.
        std::vector<int64_t> range(4);
        // This call also writes signature.der and ranges.bin, overwriting those of an earlier
        // signature, so it must precede the openssl commands that read them.
        std::istringstream(extractNewest(name)) >> range[0] >> range[1] >> range[2] >> range[3];
        EXPECT_EQ(range[0], 0);
        // The gap between the ranges is the room for /Contents, and its size is the same however
        // long the signature turns out.
        EXPECT_EQ(range[2], range[1] + 16386);
        // The second range must end exactly at the end of the file. For example 0 10000 26386 3614
        // fits a file of 30000 bytes; one byte appended later would break the equality.
        EXPECT_EQ(std::to_string(range[2] + range[3]), size);
        // The signature is detached, so openssl needs the signed bytes through -content; -binary
        // asks for them as they are, without translating line endings.
        run("openssl cms -verify -binary -inform DER -in '" + path("signature.der") + "' -content '" + path("ranges.bin") +
            "' -CAfile '" + path("ca.pem") + "' -out /dev/null");
        EXPECT_NE(output("openssl asn1parse -inform DER -in '" + path("signature.der") + "'").find("pkcs7-signedData"),
                  std::string::npos);
        const std::string report = runCommand("pdfsig -nssdir 'sql:" + path("nss") + "' '" + path(name) + "' 2>&1").out;
        // Every occurrence is counted, stepping one character past each match, so an earlier
        // signature spoiled by a later update lowers the number.
        size_t valid = 0;
        for (size_t at = 0; (at = report.find("Signature is Valid", at)) != std::string::npos; ++at) ++valid;
        EXPECT_EQ(valid, size_t(signatures)) << report;
        // One match is enough for this text and the next. With two signatures the older one covers
        // only its own revision, so just the newest can be reported as covering the total
        // document.
        EXPECT_NE(report.find("Certificate is Trusted"), std::string::npos) << report;
        EXPECT_NE(report.rfind("Total document signed"), std::string::npos) << report;
        std::string expected;
        for (int i = 0; i < signatures; ++i) expected += (i ? "|" : "") + std::string("CN=Tabra Test Signer");
        EXPECT_EQ(verifiedByReader(name), expected);
        run("qpdf --check '" + path(name) + "'");
    }

    // A value of the newest signature's field or dictionary, as pypdf prints it.
    std::string pypdf(const std::string& name, const std::string& expression)
    {
        // The expression sees r, root, sigs, field and v. It stands inside double quotes of a
        // shell command, so it must use single quotes and no $. Several values separated by commas
        // are printed with spaces between them, which is how the expected strings are written.
        return output("/usr/bin/python3 -c \"\nimport pypdf\nr = pypdf.PdfReader('" + path(name) +
                      "')\nroot = r.trailer['/Root']\n"
                      "sigs = [f.get_object() for f in root['/AcroForm']['/Fields'] if f.get_object().get('/FT') == '/Sig']\n"
                      "field = sigs[-1]\nv = field['/V'].get_object()\nprint(" + expression +
                      ")\n\"");
    }

    core::ComPtr<core::ICryptoManager> manager_;

private:
    core::ZOKA_Process process_;
    core::ZOKA_Process* previous_ = nullptr;
};

PDFSignatureRequest approval(bool lock = false)
{
    // The signature type, field name and page number keep the request's defaults; the tests rely
    // on these giving an approval signature named Signature1.
    PDFSignatureRequest request;
    request.documentLock = lock;
    return request;
}

PDFSignatureRequest certification(int32_t permissions)
{
    PDFSignatureRequest request;
    request.signatureType = kCertificationSignature;
    request.permissions = permissions;
    return request;
}

TEST_F(PDFSignatureWritingInteropTest, EveryKindOfSignatureIsValidAndCoversTheWholeFile)
{
    struct Case {
        const char* name;
        const char* file;
        PDFSignatureRequest request;
        const char* expression;  // of the newest signature, as pypdf prints it
        const char* expected;
    };
    // The /P in the file is one above the permission requested: certification(1) gives 2 and
    // certification(2) gives 3. The certification case also requires /Perms to refer to the same
    // object as the field's /V, not to a copy.
    const Case cases[] = {
        {"approval", "plain.pdf", approval(), "'/Lock' in field, '/Perms' in root, v['/Filter'], v['/SubFilter']",
         "False False /Adobe.NoHandler /adbe.pkcs7.detached\n"},
        {"approval with lock", "plain.pdf", approval(true), "field['/Lock'].get_object()['/Action'], '/Perms' in root",
         "/All False\n"},
        {"certification 1", "plain.pdf", certification(1),
         "v['/Reference'][0]['/TransformParams']['/P'], root['/Perms'].raw_get('/DocMDP').idnum == field.raw_get('/V').idnum",
         "2 True\n"},
        {"certification 2", "plain.pdf", certification(2), "v['/Reference'][0]['/TransformParams']['/P']", "3\n"},
        {"cross-reference streams", "xrefstream.pdf", approval(), "v['/SubFilter']", "/adbe.pkcs7.detached\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case signs its own copy. Signing plain.pdf itself would leave a signature field
        // there, and the certification cases need a document without one.
        const std::string file = test::caseName(c.name) + ".pdf";
        run("cp '" + path(c.file) + "' '" + path(file) + "'");
        const std::string before = read(path(file));
        ASSERT_TRUE(sign(file, c.request));
        // Only the leading before.size() bytes are compared: an incremental update may append but
        // not rewrite, and a file that became shorter fails too.
        EXPECT_EQ(read(path(file)).compare(0, before.size(), before), 0) << "the bytes of the file stay";
        expectSignedWhole(file, 1);
        EXPECT_EQ(pypdf(file, c.expression), c.expected);
    }
}

TEST_F(PDFSignatureWritingInteropTest, ASecondSignatureLeavesTheFirstValid)
{
    ASSERT_TRUE(sign("plain.pdf", approval()));
    PDFSignatureRequest second = approval();
    // The second field needs a name of its own beside the default Signature1; Cyrillic letters
    // also check that names outside Latin survive the round trip.
    second.fieldName = u"Второй";
    second.pageNumber = 1;
    ASSERT_TRUE(sign("plain.pdf", second));
    expectSignedWhole("plain.pdf", 2);
    EXPECT_EQ(pypdf("plain.pdf", "[f.get('/T') for f in r.get_fields().values()]"), "['Signature1', 'Второй']\n");
    // Both were placed without presentation: rectangles of zeros.
    EXPECT_EQ(pypdf("plain.pdf", "list(field['/Rect'])"), "[0.0, 0.0, 0.0, 0.0]\n");
    // A certification needs a document without signature fields.
    const std::string before = read(path("plain.pdf"));
    try {
        sign("plain.pdf", certification(1));
        ADD_FAILURE() << "certified";
    } catch (const PDFParserException& error) {
        EXPECT_EQ(error.code(), 12u);
    }
    EXPECT_EQ(read(path("plain.pdf")), before) << "unchanged";
}

TEST_F(PDFSignatureWritingInteropTest, TheFormKeepsItsFieldsAndEntriesAndThePageItsGeneration)
{
    PDFSignatureRequest request = approval();
    request.fieldName = u"Подпись";
    ASSERT_TRUE(sign("form.pdf", request));
    expectSignedWhole("form.pdf", 1);
    // The old field stays first and the new one is appended, while the form's other entries are
    // carried over. /SigFlags 3 is 1 + 2, signatures exist and append only. The 1 at the end is
    // the page's generation: a reference written with generation 0 would not point to that page.
    EXPECT_EQ(pypdf("form.pdf",
                    "[f.get_object()['/T'] for f in root['/AcroForm']['/Fields']], root['/AcroForm']['/NeedAppearances'], "
                    "'/CO' in root['/AcroForm'], '/XFA' in root['/AcroForm'], root['/AcroForm']['/SigFlags'], "
                    "field['/T'], field.raw_get('/P').generation"),
              "['Old', 'Подпись'] True True True 3 Подпись 1\n");
}

TEST_F(PDFSignatureWritingInteropTest, FailuresLeaveTheFileAsItWas)
{
    const std::string before = read(path("plain.pdf"));
    // A chain that makes the signature longer than its room.
    run("cd '" + path("") + "' && openssl req -x509 -newkey rsa:4096 -nodes -keyout big.key -out big.pem -days 2 "
        "-subj /CN=Big -addext \"nsComment=$(head -c 9000 /dev/zero | tr '\\0' x)\" 2>/dev/null && cat signer.pem big.pem > chain.pem");
    // The signer's certificate stays first in the chain, so the key in the settings still matches
    // it; the second certificate adds more than the 9000 bytes of its comment.
    core::settings().setSigningCertificateFile(path("chain.pem"));
    try {
        sign("plain.pdf", approval());
        ADD_FAILURE() << "signed";
    } catch (const PDFParserException& error) {
        EXPECT_EQ(error.code(), PDFParserException::kSignatureTooLong);
    }
    EXPECT_EQ(read(path("plain.pdf")), before);
    // A signer that cannot sign.
    core::settings().setSigningCertificateFile({});
    EXPECT_THROW(sign("plain.pdf", approval()), ext::ExtCryptoException);
    EXPECT_EQ(read(path("plain.pdf")), before);
    // A manager without signature provider: declined, nothing written.
    const core::ComPtr<core::IByteStream> notAManager = core::create_memory_stream();
    // A memory stream is a valid IUnknown that offers no signature provider. This is answered with
    // false, unlike the other failures here, which throw.
    EXPECT_FALSE(sign("plain.pdf", approval(), notAManager.get()));
    EXPECT_EQ(read(path("plain.pdf")), before);
    // No such page.
    PDFSignatureRequest beyond = approval();
    // The certificate setting is still empty at this point, so getting kInvalidPageNumber and not
    // the signer's exception shows that the page is checked before anything is signed.
    beyond.pageNumber = 3;
    try {
        sign("plain.pdf", beyond);
        ADD_FAILURE() << "signed";
    } catch (const PDFParserException& error) {
        EXPECT_EQ(error.code(), PDFParserException::kInvalidPageNumber);
    }
    EXPECT_EQ(read(path("plain.pdf")), before);
}

// The signed bytes are read in pieces from the file: reads that come short are read on, and the
// signature still covers the whole file. A file that ends early while it is signed, or changes
// its length, is refused and gets nothing of the update.
TEST_F(PDFSignatureWritingInteropTest, AShortReadWhileSigningLeavesTheFileAsItWas)
{
    const std::string before = read(path("plain.pdf"));
    {
        const core::ComPtr<UnsteadyFile> file(new core::Object<UnsteadyFile>(before));
        // Set before checkHeader, so the header, the trailer and the objects are also read in
        // pieces of at most 7 bytes, not just the ranges to be signed.
        file->maxRead = 7;
        const core::ComPtr<PDFParser> parser = PDFParser::create();
        parser->checkHeader(file.get());
        parser->readTrailer();
        ASSERT_TRUE(parser->writeSignature(manager_.get(), approval()));
        std::ofstream(path("trickled.pdf"), std::ios::binary) << file->bytes;
        EXPECT_EQ(file->bytes.compare(0, before.size(), before), 0);
        expectSignedWhole("trickled.pdf", 1);
    }
    struct Case {
        const char* name;
        // Called from SignerMeanwhile::sign, hence after the parser has read the file and while
        // writeSignature is still running.
        std::function<void(UnsteadyFile&)> meanwhile;
        std::function<std::string(const std::string&)> expected;  // the file's bytes afterwards
        bool refusedBySigner;  // else by the update, which finds the file changed
    };
    const auto asBefore = [](const std::string& bytes) { return bytes; };
    // In the first two cases the signer runs out of bytes and throws. Growth leaves all the bytes
    // it needs, so signing succeeds and the changed length is noticed afterwards. The halved file
    // also shows that nothing was appended before signing: a 1000-byte file comes to exactly 500
    // only if it was still 1000 long when cut.
    const Case cases[] = {
        {"reads end before the file does", [](UnsteadyFile& file) { file.readableEnd = file.bytes.size() / 2; },
         asBefore, true},
        {"the file shrinks", [](UnsteadyFile& file) { file.bytes.resize(file.bytes.size() / 2); },
         [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }, true},
        {"the file grows", [](UnsteadyFile& file) { file.bytes += "%% appended meanwhile\n"; },
         [](const std::string& bytes) { return bytes + "%% appended meanwhile\n"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const core::ComPtr<UnsteadyFile> file(new core::Object<UnsteadyFile>(before));
        // The wrapped manager does the real signing. The callback holds references to this round's
        // file and case, so the wrapper must not outlive the round.
        const core::ComPtr<core::ICryptoManager> manager(
            new core::Object<SignerMeanwhile>(manager_.get(), [&] { c.meanwhile(*file); }));
        const core::ComPtr<PDFParser> parser = PDFParser::create();
        parser->checkHeader(file.get());
        parser->readTrailer();
        if (c.refusedBySigner)
            EXPECT_THROW(parser->writeSignature(manager.get(), approval()), ext::ExtCryptoException);
        else
            EXPECT_THROW(parser->writeSignature(manager.get(), approval()), core::IOException);
        // The stream's own bytes are compared, with the change made by the callback included: the
        // update must add nothing, but it does not undo what happened to the file meanwhile.
        EXPECT_EQ(file->bytes, c.expected(before));
    }
}

TEST_F(PDFSignatureWritingInteropTest, TheHandlerNamedForTheProviderIsASetting)
{
    // The setting pairs a provider's name with the handler name to write for it, so the key has to
    // match the provider in use for the entry to apply.
    core::settings().setSignatureFilters({{u"openssl", "Tabra.Handler"}});
    ASSERT_TRUE(sign("plain.pdf", approval()));
    // The handler name is written in two places, the signature's /Filter and its build properties,
    // and both must follow the setting.
    EXPECT_EQ(pypdf("plain.pdf", "v['/Filter'], v['/Prop_Build']['/Filter']['/Name']"), "/Tabra.Handler /Tabra.Handler\n");
}

}  // namespace
}  // namespace tabra
