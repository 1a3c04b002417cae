// The crypto manager's signing side on signers that openssl makes at test time (PEM with the key
// beside it, an encrypted PEM key, PKCS #12 with a passphrase file): what it signs passes
// `openssl cms -verify` over the same bytes, `openssl asn1parse` reads it, and its failures
// (no signer, a wrong passphrase, another certificate, a range outside the file) raise.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/ArrayValue.h"
#include "core/Cryptography.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "core/Stream.h"
#include "core/String.h"
#include "core/TempFiles.h"
#include "crypto/CryptoManager.h"
#include "services/PlatformServices.h"
#include "support/LargestAllocation.h"
#include "support/Oracle.h"
#include "support/OracleFolder.h"

namespace {

using tabra::test::runCommand;

// Each test gets its own process with the platform services and a folder of files made by openssl.
// The certificates and keys that the tests name without creating them, such as signer.pem and
// ca.key, come from that folder.
class CryptoSigningInteropTest : public ::testing::Test, public tabra::test::OracleFolder {
protected:
    void SetUp() override
    {
        services::register_platform_services(process_);
        core::set_current_process(&process_);
        if (!tabra::test::oracleAvailable("openssl")) {
            // A missing openssl skips the tests on a developer's machine but fails them in CI,
            // where a skip would go unnoticed.
            if (tabra::test::runningInCi()) FAIL() << "openssl is missing in CI";
            GTEST_SKIP() << "openssl is not installed";
        }
        makeCertificateAuthority();
    }
    void TearDown() override
    {
        // The settings are shared by the whole process, so a signer left here would reach the next
        // test, and "no signer" could not be tested. TearDown also runs after a skipped SetUp,
        // which has already made the process current.
        core::settings().setSigningCertificateFile({});
        core::settings().setSigningKeyFile({});
        core::settings().setSigningPassphraseFile({});
        // The process stops being the current one before it is shut down, so nothing finds it half
        // ended.
        core::set_current_process(nullptr);
        process_.shutdown();
    }

    // The stream is a temporary and closes at the end of the statement, so an openssl command
    // started next reads the complete file.
    static void write(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

    // Sets all three files on every call, so nothing of an earlier signer stays behind. An empty
    // name clears the setting: without a key file the key has to be in the certificate's own file.
    void useSigner(const std::string& certificate, const std::string& key = {}, const std::string& passphrase = {})
    {
        core::settings().setSigningCertificateFile(path(certificate));
        core::settings().setSigningKeyFile(key.empty() ? std::string() : path(key));
        core::settings().setSigningPassphraseFile(passphrase.empty() ? std::string() : path(passphrase));
    }

    // Signs the ranges of the source text; the DER signature.
    std::string sign(const std::string& source, const std::vector<core::ByteRange>& ranges, IUnknown* certificate = nullptr)
    {
        // The manager is made anew for each signature, after the test has chosen its signer.
        const core::ComPtr<core::ICryptoManager> manager = ext::create_crypto_manager(path("ca.pem"));
        const core::ComPtr<core::ISignatureProvider> provider = core::query<core::ISignatureProvider>(manager.get());
        const core::ComPtr<core::IByteStream> in = core::create_memory_stream(std::vector<uint8_t>(source.begin(), source.end()));
        const core::ComPtr<core::IByteStream> out = core::create_memory_stream();
        provider->sign(*in, ranges, *out, certificate, true);
        std::string der(out->size(), '\0');
        // Writing has left the position at the end of the stream; without going back the read
        // would yield nothing.
        out->seek(0, core::SeekOrigin::Begin);
        out->read(der.data(), der.size());
        return der;
    }

    // openssl's verdict on the signature over the content.
    bool opensslVerifies(const std::string& der, const std::string& content)
    {
        write(path("sig.der"), der);
        write(path("content.bin"), content);
        // The signature does not contain the content, so that is passed beside it; -binary keeps
        // openssl from changing line ends before it computes the digest. The status is 0 only if
        // the signature matches and its certificate leads to the test authority.
        return runCommand("openssl cms -verify -binary -inform DER -in '" + path("sig.der") + "' -content '" +
                          path("content.bin") + "' -CAfile '" + path("ca.pem") + "' -out /dev/null")
                   .status == 0;
    }

    core::ZOKA_Process process_;
};

const std::string kSource = "0123456789<gap>abcdefghij";
// The first range takes the ten digits at 0 to 9. The gap fills 10 to 14 and is not signed, and
// the second range takes the ten letters at 15 to 24, the last bytes of the source.
const std::vector<core::ByteRange> kRanges = {{0, 10}, {15, 10}};
// The two ranges joined without the gap: the bytes the signature has to cover.
const std::string kSigned = "0123456789abcdefghij";

TEST_F(CryptoSigningInteropTest, EverySignerFormSignsWhatOpensslVerifies)
{
    // The second line must not count: openssl takes the first line of a passphrase file, and the
    // manager has to read the same passphrase from it.
    write(path("pass.txt"), "s3cret phrase\nnot part of it\n");
    run("cd '" + path("") + "' && cat signer.pem signer.key > signer-with-key.pem");
    run("cd '" + path("") + "' && openssl pkey -in signer.key -aes256 -passout file:pass.txt -out signer-encrypted.key");
    run("cd '" + path("") + "' && openssl pkcs12 -export -in signer.pem -inkey signer.key -certfile ca.pem "
        "-passout file:pass.txt -out signer.p12");
    // One way to hand over the signer. An empty string means that the setting is not used, as in
    // useSigner.
    struct Case {
        const char* name;
        const char* certificate;
        const char* key;
        const char* passphrase;
    };
    for (const Case& c : {Case{"key beside", "signer.pem", "signer.key", ""}, Case{"key inside", "signer-with-key.pem", "", ""},
                          Case{"encrypted key", "signer.pem", "signer-encrypted.key", "pass.txt"},
                          Case{"PKCS #12", "signer.p12", "", "pass.txt"}}) {
        SCOPED_TRACE(c.name);
        useSigner(c.certificate, c.key, c.passphrase);
        const std::string der = sign(kSource, kRanges);
        EXPECT_TRUE(opensslVerifies(der, kSigned));
        // One byte more must break the signature; otherwise the check above could pass for a
        // signature that covers something else.
        EXPECT_FALSE(opensslVerifies(der, kSigned + "x")) << "the signature covers exactly the ranges";
        // Reads the sig.der that opensslVerifies wrote, so this has to come after the checks
        // above.
        const std::string parsed = runCommand("openssl asn1parse -inform DER -in '" + path("sig.der") + "'").out;
        EXPECT_NE(parsed.find("pkcs7-signedData"), std::string::npos);
        EXPECT_NE(parsed.find("sha256"), std::string::npos);
    }
}

TEST_F(CryptoSigningInteropTest, TheManagersOwnVerificationAcceptsItsSignature)
{
    useSigner("signer.pem", "signer.key");
    const std::string der = sign(kSource, kRanges);
    const core::ComPtr<core::ICryptoManager> manager = ext::create_crypto_manager(path("ca.pem"));
    const core::ComPtr<core::ISignatureProvider> provider = core::query<core::ISignatureProvider>(manager.get());
    const core::ComPtr<core::IByteStream> in = core::create_memory_stream(std::vector<uint8_t>(kSource.begin(), kSource.end()));
    // Takes pairs of ranges and signature and answers with an array of one entry per pair. For a
    // signature that holds, the entry is the signer's certificate, so the query for it below is
    // the real test.
    const core::Value answer =
        provider->verify(*in, {{kRanges, core::create_memory_stream(std::vector<uint8_t>(der.begin(), der.end()))}});
    const core::ComPtr<core::IArrayValue> answers = core::query<core::IArrayValue>(answer.getIValue());
    ASSERT_TRUE(answers && answers->count() == 1);
    const core::ComPtr<core::ICertificate> signer = core::query<core::ICertificate>(answers->get(0).getIValue());
    ASSERT_TRUE(signer);
    EXPECT_EQ(signer->subject(), u"CN=Tabra Test Signer");
}

TEST_F(CryptoSigningInteropTest, FailuresRaiseAndNameNoSecret)
{
    write(path("pass.txt"), "s3cret phrase\n");
    write(path("wrong.txt"), "wrong phrase\n");
    run("cd '" + path("") + "' && openssl pkcs12 -export -in signer.pem -inkey signer.key -passout file:pass.txt -out signer.p12");
    // Signs with the current settings and expects ExtCryptoException; an exception of another type
    // escapes and fails the test. The message must not contain the start of the passphrase, since
    // messages end up in front of users and in logs.
    const auto raises = [&](const char* what) {
        SCOPED_TRACE(what);
        try {
            sign(kSource, kRanges);
            ADD_FAILURE() << "signed";
        } catch (const ext::ExtCryptoException& error) {
            EXPECT_EQ(core::narrow(error.message()).find("s3cret"), std::string::npos) << core::narrow(error.message());
        }
    };
    // Runs before the first useSigner, while the settings are still empty.
    raises("no signer");
    useSigner("signer.p12", "", "wrong.txt");
    raises("wrong passphrase");
    // Leaving out the third argument clears the passphrase file set for the case before.
    useSigner("signer.p12");
    raises("no passphrase");
    // Both files can be read here, but the key does not belong to the certificate, so the mismatch
    // itself has to be noticed.
    useSigner("signer.pem", "ca.key");
    raises("a key of another certificate");
    useSigner("signer.pem", "signer.key");
    // 15 + 11 is 26, one more than the 25 bytes of the source. The signer is a good one here, so
    // the range alone is what fails.
    EXPECT_THROW(sign(kSource, {{0, 10}, {15, 11}}), ext::ExtCryptoException) << "a range past the end";
    // A certificate handed in must be the signer set up.
    const core::ComPtr<core::ICryptoManager> manager = ext::create_crypto_manager(path("ca.pem"));
    const std::string der = sign(kSource, kRanges);
    // The certificate is taken out of a signature just made, so it belongs to the signer that is
    // set up at this point.
    const core::Value certificates = core::query<core::ICertificateLookup>(manager.get())
                                         ->certificatesOf(core::create_memory_stream(std::vector<uint8_t>(der.begin(), der.end())).get());
    const core::ComPtr<core::IArrayValue> list = core::query<core::IArrayValue>(certificates.getIValue());
    ASSERT_TRUE(list && list->count() >= 1);
    EXPECT_NO_THROW(sign(kSource, kRanges, list->get(0).getIValue()));
    // The same certificate is handed in again, but the signer is now the authority; the two differ
    // and signing must refuse.
    useSigner("ca.pem", "ca.key");
    EXPECT_THROW(sign(kSource, kRanges, list->get(0).getIValue()), ext::ExtCryptoException);
}

TEST_F(CryptoSigningInteropTest, LargeRangesAreFedInPiecesNotHeldWhole)
{
    useSigner("signer.pem", "signer.key");
    // 8 MiB, far above the 1 MiB limit below, so a copy of the second range in one block could not
    // go unseen.
    const std::string big(size_t{8} << 20, 'x');
    // Leaves out bytes 1000 to 1999 and runs from 2000 to the very end of the text.
    const std::vector<core::ByteRange> ranges = {{0, 1000}, {2000, static_cast<int64_t>(big.size()) - 2000}};
    const core::ComPtr<core::IByteStream> in = core::create_memory_stream(std::vector<uint8_t>(big.begin(), big.end()));
    const core::ComPtr<core::ICryptoManager> manager = ext::create_crypto_manager(path("ca.pem"));
    const core::ComPtr<core::ISignatureProvider> provider = core::query<core::ISignatureProvider>(manager.get());
    const core::ComPtr<core::IByteStream> out = core::create_memory_stream();
    if (!tabra::test::allocationsSeen()) GTEST_SKIP() << "allocations are seen under AddressSanitizer only";
    // The streams and the manager are made before the measurement, so the input's own 8 MiB buffer
    // does not count; just the work of sign does.
    const size_t largest = tabra::test::largestAllocation([&] { provider->sign(*in, ranges, *out, nullptr, true); });
    EXPECT_LT(largest, size_t{1} << 20);
    std::string der(out->size(), '\0');
    out->seek(0, core::SeekOrigin::Begin);
    out->read(der.data(), der.size());
    // Feeding in pieces must not change the result: openssl checks the signature over both ranges
    // joined.
    EXPECT_TRUE(opensslVerifies(der, big.substr(0, 1000) + big.substr(2000)));
}

TEST_F(CryptoSigningInteropTest, TheProviderDescriptionNamesOpenSsl)
{
    // The description needs neither an authority file nor a signer, so the manager is made with an
    // empty path.
    const core::ComPtr<core::ICryptoManager> manager = ext::create_crypto_manager({});
    const core::ComPtr<core::IProviderDescription> description =
        core::query<core::IProviderDescription>(manager->providerDescription().getIValue());
    ASSERT_TRUE(description);
    EXPECT_EQ(description->name(), u"OpenSSL");
}

}  // namespace
