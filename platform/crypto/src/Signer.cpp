/*
 * Builds a CMS signature over selected ranges of a stream with the signer found in the settings.
 * The signer is loaded afresh for each call, from PEM or PKCS #12, and its key is matched to its
 * certificate before any data is read. The ranges then pass through an OpenSSL BIO chain that
 * digests them, the container is finished, and only then is its DER written out. Each failure is
 * an exception raised before the first write to the output, apart from errors of the output stream
 * itself. File contents and the passphrase are overwritten in memory after use.
 */
#include "Signer.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "OpenSslHandles.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "crypto/CryptoManager.h"

namespace ext {

namespace {

// The largest certificate, key or passphrase file read.
constexpr std::streamsize kMaxCredentialFileBytes = std::streamsize{1} << 20;
constexpr size_t kChunkBytes = 64 * 1024;

struct KeyFree {
    void operator()(EVP_PKEY* key) const noexcept { EVP_PKEY_free(key); }
};
struct Pkcs12Free {
    void operator()(PKCS12* p12) const noexcept { PKCS12_free(p12); }
};
using KeyHandle = std::unique_ptr<EVP_PKEY, KeyFree>;
using Pkcs12Handle = std::unique_ptr<PKCS12, Pkcs12Free>;
// CMS_dataInit returns several linked BIOs, digests on top of the content; BIO_free would release
// just the first of them.
struct BioChainFree {
    void operator()(BIO* bio) const noexcept { BIO_free_all(bio); }
};
using BioChainHandle = std::unique_ptr<BIO, BioChainFree>;

// A string that is wiped when it goes.
class Secret {
public:
    Secret() = default;
    // Copying is barred because a copy would leave a second buffer with the secret in it.
    Secret(const Secret&) = delete;
    Secret& operator=(const Secret&) = delete;
    ~Secret() { OPENSSL_cleanse(text.data(), text.size()); }
    std::string text;
};

[[noreturn]] void fail(const std::u16string& what)
{
    // Takes the reasons off the queue as well as reading them, so they appear in this message
    // only.
    const std::u16string reasons = takeOpenSslErrors();
    throw ExtCryptoException(reasons.empty() ? what : what + u": " + reasons);
}

// Replaces the contents of out. The role is the start of the message, so the user learns which of
// the configured files failed.
void readFile(const std::string& path, std::string& out, const char16_t* role)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ExtCryptoException(std::u16string(role) + u" " + core::utf8_to_utf16(path) + u" cannot be opened");
    out.assign(std::istreambuf_iterator<char>(in), {});
    if (out.size() > static_cast<size_t>(kMaxCredentialFileBytes))
        throw ExtCryptoException(std::u16string(role) + u" " + core::utf8_to_utf16(path) + u" is too large");
}

// The first line of the passphrase file, without its line end; empty without the setting.
void readPassphrase(Secret& passphrase)
{
    const std::string path = core::settings().signingPassphraseFile();
    if (path.empty())
        return;
    readFile(path, passphrase.text, u"the passphrase file");
    // Without a line end find_first_of gives npos, and the minimum keeps the whole text. For
    // "abc", a carriage return and a line feed it gives 3, which leaves "abc".
    passphrase.text.resize(std::min(passphrase.text.find_first_of("\r\n"), passphrase.text.size()));
}

// The BIO reads the string's memory in place, so the string must stay unchanged and outlive it.
BioHandle memoryBio(const std::string& bytes)
{
    BioHandle bio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    if (!bio)
        throw std::bad_alloc();
    return bio;
}

struct SignerCredentials {
    X509Handle certificate;
    KeyHandle key;
    // Starts as an empty stack so that readPem can push to it; the allocation may fail, which
    // loadSigner checks before using it.
    CertificateStack chain{sk_X509_new_null()};
};

// Null tells PKCS12_parse that there is no passphrase.
char* passphraseOrNull(Secret& passphrase) { return passphrase.text.empty() ? nullptr : passphrase.text.data(); }

// With no callback given, OpenSSL takes the last argument as a null-terminated passphrase. data()
// is not null even for an empty string, which keeps OpenSSL from prompting on the terminal. The
// result is null when the key cannot be read; loadSigner reports that.
KeyHandle readPemKey(const std::string& bytes, Secret& passphrase)
{
    const BioHandle bio = memoryBio(bytes);
    // A key without encryption is read without the passphrase; an encrypted one needs it.
    return KeyHandle(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, passphrase.text.data()));
}

// The first certificate in the file is the signer's and the later ones form the chain, so their
// order in the file matters.
void readPem(const std::string& bytes, Secret& passphrase, SignerCredentials& out)
{
    const BioHandle bio = memoryBio(bytes);
    for (X509* certificate; (certificate = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) != nullptr;) {
        if (!out.certificate)
            out.certificate.reset(certificate);
        else if (sk_X509_push(out.chain.get(), certificate) == 0) {
            // A failed push does not take ownership, so the certificate is released here.
            X509_free(certificate);
            throw std::bad_alloc();
        }
    }
    // The loop ends on a failed read, which queues an error even at the normal end of the file;
    // left there, it would be appended to a later message.
    ERR_clear_error();
    if (!out.certificate)
        fail(u"the signing certificate file holds no certificate");
    const std::string keyPath = core::settings().signingKeyFile();
    // Without a key file setting the key is looked for in the certificate file itself; the PEM
    // reader passes over the certificate blocks.
    if (keyPath.empty()) {
        out.key = readPemKey(bytes, passphrase);
        return;
    }
    std::string keyBytes;
    readFile(keyPath, keyBytes, u"the signing key file");
    out.key = readPemKey(keyBytes, passphrase);
    OPENSSL_cleanse(keyBytes.data(), keyBytes.size());
}

void readPkcs12(const std::string& bytes, Secret& passphrase, SignerCredentials& out)
{
    const BioHandle bio = memoryBio(bytes);
    const Pkcs12Handle p12(d2i_PKCS12_bio(bio.get(), nullptr));
    if (!p12)
        fail(u"the signing certificate file is neither PEM nor PKCS #12");
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    STACK_OF(X509)* chain = nullptr;
    if (PKCS12_parse(p12.get(), passphraseOrNull(passphrase), &key, &certificate, &chain) != 1)
        fail(u"the PKCS #12 file cannot be opened (wrong passphrase?)");
    // PKCS12_parse hands over ownership of all three objects, so they go into handles at once. A
    // certificate or key absent from the file stays null and is caught in loadSigner.
    out.key.reset(key);
    out.certificate.reset(certificate);
    // A file without further certificates may give no stack; the empty one made with the
    // credentials then stays.
    if (chain)
        out.chain.reset(chain);
}

SignerCredentials loadSigner()
{
    const std::string path = core::settings().signingCertificateFile();
    if (path.empty())
        throw ExtCryptoException(u"no signer is set up (the signing certificate setting is empty)");
    Secret passphrase;
    readPassphrase(passphrase);
    SignerCredentials signer;
    if (!signer.chain)
        throw std::bad_alloc();
    std::string bytes;
    readFile(path, bytes, u"the signing certificate file");
    // The content and not the file name decides the format: a PEM marker anywhere selects PEM,
    // anything else is tried as PKCS #12.
    if (bytes.find("-----BEGIN") != std::string::npos)
        readPem(bytes, passphrase, signer);
    else
        readPkcs12(bytes, passphrase, signer);
    // The parsed key and certificates no longer depend on these bytes, which may include the
    // private key.
    OPENSSL_cleanse(bytes.data(), bytes.size());
    if (!signer.certificate || !signer.key)
        fail(u"the signer's certificate or private key cannot be read (wrong passphrase?)");
    // Catches a certificate and key file that do not match before a signature is made that nobody
    // could verify.
    if (X509_check_private_key(signer.certificate.get(), signer.key.get()) != 1)
        fail(u"the signer's private key does not belong to its certificate");
    return signer;
}

// A certificate value handed in must be the configured signer.
void checkRequestedCertificate(IUnknown* requested, X509* signer)
{
    const core::ComPtr<core::ICertificate> certificate = core::query<core::ICertificate>(requested);
    // An object that is not a certificate value places no demand on the signer, and the configured
    // one is used.
    if (!certificate)
        return;
    const std::vector<uint8_t> wanted = certificate->encoded();
    unsigned char* der = nullptr;
    const int length = i2d_X509(signer, &der);
    // The comparison is of the full DER, so a renewed certificate with the same subject does not
    // match. A differing length also counts as different.
    const bool same = length > 0 && std::equal(wanted.begin(), wanted.end(), der, der + length);
    OPENSSL_free(der);
    if (!same)
        throw ExtCryptoException(u"the certificate given is not the signer that is set up");
}

// The ranges' bytes into the signing BIO chain, a chunk at a time.
void feedRanges(core::IByteStream& source, const std::vector<core::ByteRange>& ranges, BIO* into)
{
    const uint64_t size = source.seek(0, core::SeekOrigin::End);
    std::vector<uint8_t> chunk(kChunkBytes);
    for (const core::ByteRange& range : ranges) {
        // Each range is checked only when its turn comes, after earlier ones have been digested;
        // that is harmless to the output, which is still untouched. The offset test comes first so
        // that the subtraction cannot wrap.
        if (range.offset < 0 || range.length < 0 || static_cast<uint64_t>(range.offset) > size ||
            static_cast<uint64_t>(range.length) > size - static_cast<uint64_t>(range.offset))
            throw ExtCryptoException(u"a range to sign lies outside the file");
        source.seek(range.offset, core::SeekOrigin::Begin);
        for (uint64_t left = static_cast<uint64_t>(range.length); left > 0;) {
            // A range of 150000 bytes goes through as 65536, 65536 and 18928 when the source fills
            // each request; shorter reads only mean more rounds.
            const size_t read = source.read(chunk.data(), static_cast<size_t>(std::min<uint64_t>(left, chunk.size())));
            if (read == 0)
                throw ExtCryptoException(u"the file ended inside a range to sign");
            if (BIO_write(into, chunk.data(), static_cast<int>(read)) != static_cast<int>(read))
                fail(u"the signed data cannot be digested");
            left -= read;
        }
    }
}

void writeDer(CMS_ContentInfo* cms, core::IByteStream& out)
{
    // Encoding into memory first means a failed encoding leaves nothing half written in out.
    const BioHandle der(BIO_new(BIO_s_mem()));
    if (!der || i2d_CMS_bio(der.get(), cms) != 1)
        fail(u"the signature cannot be encoded");
    char* data = nullptr;
    const long length = BIO_get_mem_data(der.get(), &data);
    if (length > 0)
        out.write(data, static_cast<size_t>(length));
}

}  // namespace

void sign_ranges(core::IByteStream& source, const std::vector<core::ByteRange>& ranges, core::IByteStream& out,
                 IUnknown* certificate, bool detached)
{
    // Errors left on this thread by earlier OpenSSL calls would otherwise be quoted as reasons for
    // a failure here.
    ERR_clear_error();
    const SignerCredentials signer = loadSigner();
    checkRequestedCertificate(certificate, signer.certificate.get());
    // CMS_PARTIAL holds back completion so that the signer can be added and the data streamed in
    // afterwards; CMS_BINARY has the bytes signed as they are, without line end translation.
    const unsigned int flags = CMS_BINARY | CMS_PARTIAL | (detached ? CMS_DETACHED : 0u);
    const CmsHandle cms(CMS_sign(nullptr, nullptr, signer.chain.get(), nullptr, flags));
    if (!cms || !CMS_add1_signer(cms.get(), signer.certificate.get(), signer.key.get(), EVP_sha256(), flags))
        fail(u"the signature cannot be set up");
    // Must follow CMS_add1_signer, because the digests in the chain are set up from the algorithms
    // the container lists by then.
    const BioChainHandle data(CMS_dataInit(cms.get(), nullptr));
    if (!data)
        fail(u"the signature cannot be set up");
    feedRanges(source, ranges, data.get());
    // The signature value is computed here from the finished digests, so all ranges must be fed
    // before and the encoding must come after.
    if (CMS_dataFinal(cms.get(), data.get()) != 1)
        fail(u"the signature cannot be made");
    writeDer(cms.get(), out);
}

}  // namespace ext
