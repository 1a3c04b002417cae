/*
 * Checks signatures against a store of trusted certificates, lists the certificates a signature
 * carries and hands signing on to sign_ranges. For each signed item, verification parses the
 * container, gathers the selected bytes in memory and lets OpenSSL check both the signature and
 * the signer's chain. Unusable signature data gives a false answer or an empty list, not an
 * exception. The store is filled once, when the manager is created, and is used only by
 * verification. Scripts reach the manager through the registered type, which takes the store's
 * path from the settings.
 */
#include "crypto/CryptoManager.h"

#include <openssl/err.h>

#include <algorithm>
#include <new>

#include "Certificate.h"
#include "OpenSslHandles.h"
#include "Signer.h"
#include "core/ArrayValue.h"
#include "core/ContextDef.h"
#include "core/ContextImpl.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "core/Utf.h"

namespace ext {

namespace {

constexpr uint64_t kProcessSingle = 1;
// The most bytes one signature's ranges select, and the largest signature read.
constexpr int64_t kMaxSignedBytes = int64_t{4} << 30;
// Longer signature data is cut at this 1 MiB bound by readAll, not refused there.
constexpr size_t kMaxSignatureBytes = size_t{1} << 20;

std::vector<uint8_t> readAll(core::IByteStream& stream, size_t limit)
{
    std::vector<uint8_t> bytes;
    uint8_t chunk[8192];
    // The limit is tested before reading, and each request is capped at what is left of it, so the
    // result never exceeds limit. A read of 0 bytes is taken as the end of the stream.
    for (size_t read; bytes.size() < limit && (read = stream.read(chunk, std::min(sizeof chunk, limit - bytes.size()))) != 0;)
        bytes.insert(bytes.end(), chunk, chunk + read);
    return bytes;
}

// The bytes the ranges select, in order; false when a range lies outside the source.
bool selectRanges(core::IByteStream& source, const std::vector<core::ByteRange>& ranges, std::vector<uint8_t>& out)
{
    // Seeking to the end gives the source's size; each range is later sought from the beginning,
    // so the stream's position on entry does not matter.
    const uint64_t size = source.seek(0, core::SeekOrigin::End);
    int64_t total = 0;
    for (const core::ByteRange& range : ranges) {
        // The offset is compared first so that the unsigned subtraction cannot wrap. With a size
        // of 100, offset 90 and length 20 are refused because 20 is more than the 10 bytes left;
        // offset 100 with length 0 passes.
        if (range.offset < 0 || range.length < 0 || static_cast<uint64_t>(range.offset) > size ||
            static_cast<uint64_t>(range.length) > size - static_cast<uint64_t>(range.offset))
            return false;
        total += range.length;
        if (total > kMaxSignedBytes)
            return false;
    }
    // Sized once, after all ranges have passed, so a bad range or too large a total costs no
    // allocation.
    out.resize(static_cast<size_t>(total));
    size_t at = 0;
    for (const core::ByteRange& range : ranges) {
        source.seek(range.offset, core::SeekOrigin::Begin);
        // A stream may return fewer bytes than asked for, so reading continues from where it
        // stopped; 0 bytes before the end of the range means the source is shorter than its
        // reported size.
        for (size_t end = at + static_cast<size_t>(range.length), read; at < end; at += read) {
            read = source.read(out.data() + at, end - at);
            if (read == 0)
                return false;
        }
    }
    return true;
}

// Gives a null handle for a missing stream and for bytes that are not a CMS container; callers
// treat both alike.
CmsHandle parseSignature(core::IByteStream* signature)
{
    if (!signature)
        return nullptr;
    // Rewinds first, so the same signature stream can serve both verify and certificatesOf.
    signature->seek(0, core::SeekOrigin::Begin);
    const std::vector<uint8_t> der = readAll(*signature, kMaxSignatureBytes);
    // d2i_CMS_ContentInfo advances the pointer it is given, so it gets a copy and not the vector's
    // own.
    const unsigned char* at = der.data();
    CmsHandle cms(d2i_CMS_ContentInfo(nullptr, &at, static_cast<long>(der.size())));
    // A failed parse is an ordinary answer here; its queued errors would otherwise turn up in the
    // text of a later, unrelated failure.
    ERR_clear_error();
    return cms;
}

core::ComPtr<core::IArrayValue> newArray()
{
    // Arrays are created through the current process, so verify and certificatesOf raise
    // ExtCryptoException on a thread that has none.
    core::ZOKA_Process* process = core::current_process();
    core::ComPtr<core::IArrayValue> array =
        process ? process->createObject<core::IArrayValue>(core::kArrayValueClassId) : nullptr;
    if (!array)
        throw ExtCryptoException(u"no array can be made in this process");
    return array;
}

core::Value valueOf(const core::ComPtr<core::IArrayValue>& array)
{
    return core::Value(core::query<core::IValue>(array.get()).get());
}

// Frees the stack alone, unlike CertificateStackFree, which also releases a reference to each
// certificate. Swapping the two would free certificates still in use or leak them.
struct SignerStackFree {
    void operator()(STACK_OF(X509) * certificates) const noexcept { sk_X509_free(certificates); }
};

// The name of the provider: the library that signs and verifies.
class ProviderDescription : public core::ObjectRoot, public core::ObjectValueCore, public core::IProviderDescription {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<core::IValue, core::IProviderDescription>(this, iid);
    }
    const GUID* getTypeGuid() override { return &core::IProviderDescription::iid; }
    std::u16string name() override { return u"OpenSSL"; }
};

class CryptoManager : public core::ObjectRoot,
                      public core::ObjectValueCore,
                      public core::ICryptoManager,
                      public core::ISignatureProvider,
                      public core::ICertificateLookup {
public:
    explicit CryptoManager(StoreHandle store) noexcept : store_(std::move(store)) {}

    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<core::IValue, core::ICryptoManager, core::ISignatureProvider, core::ICertificateLookup>(this, iid);
    }
    const GUID* getTypeGuid() override { return &core::kCryptoManagerTypeId; }

    // Answers one element per item, in the items' order: false when the check fails, otherwise the
    // first signer's certificate, or true when no signer certificate is found. A failing item does
    // not stop the rest.
    core::Value verify(core::IByteStream& source, const std::vector<core::SignedData>& items) override
    {
        const core::ComPtr<core::IArrayValue> answers = newArray();
        for (const core::SignedData& item : items)
            answers->insert(answers->count(), verifyOne(source, item));
        return valueOf(answers);
    }

    void sign(core::IByteStream& source, const std::vector<core::ByteRange>& ranges, core::IByteStream& out,
              IUnknown* certificate, bool detached) override
    {
        sign_ranges(source, ranges, out, certificate, detached);
    }

    core::Value providerDescription() override
    {
        core::ComPtr<core::IValue> description;
        if (failed(core::create_plain<ProviderDescription>(core::IValue::iid, description.putVoid())))
            throw std::bad_alloc();
        return core::Value(description.get());
    }

    core::Value certificatesOf(core::IByteStream* signatureData) override
    {
        const core::ComPtr<core::IArrayValue> answers = newArray();
        const CmsHandle cms = parseSignature(signatureData);
        if (!cms)
            return valueOf(answers);
        // The get1 call returns a stack with its own references, to be released in full, while the
        // signer infos from the get0 call belong to cms and must not be freed.
        const CertificateStack certificates(CMS_get1_certs(cms.get()));
        STACK_OF(CMS_SignerInfo)* signers = CMS_get0_SignerInfos(cms.get());
        // Only the first signer info decides which certificate leads the list; certificates of
        // further signers count as the others.
        CMS_SignerInfo* signer = signers && sk_CMS_SignerInfo_num(signers) > 0 ? sk_CMS_SignerInfo_value(signers, 0) : nullptr;
        const int count = certificates ? sk_X509_num(certificates.get()) : 0;
        // The signer first, then the others in their order.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < count; ++i) {
                X509* certificate = sk_X509_value(certificates.get(), i);
                const bool isSigner = signer && CMS_SignerInfo_cert_cmp(signer, certificate) == 0;
                // The first pass takes the matches and the second the rest, so each certificate
                // appears once. A container holding an issuer and then the signer gives the
                // signer, then the issuer; without signer infos the first pass adds nothing and
                // the stored order remains.
                if (isSigner == (pass == 0))
                    answers->insert(answers->count(), core::Value(create_certificate_value(certificate).get()));
            }
        }
        return valueOf(answers);
    }

private:
    core::Value verifyOne(core::IByteStream& source, const core::SignedData& item)
    {
        // Declared before the BIO because BIO_new_mem_buf reads this memory without copying it;
        // the bytes must outlive the BIO.
        std::vector<uint8_t> content;
        const CmsHandle cms = parseSignature(item.signatureData.get());
        if (!cms || !selectRanges(source, item.ranges, content))
            return core::Value(false);
        BioHandle data(BIO_new_mem_buf(content.data(), static_cast<int>(content.size())));
        if (!data)
            throw std::bad_alloc();
        // No extra certificates are passed, so the signer is looked up among those in the
        // container, and its chain must lead to the store. CMS_BINARY keeps OpenSSL from
        // translating line ends, which would change the digest.
        const int verified = CMS_verify(cms.get(), nullptr, store_.get(), data.get(), nullptr, CMS_DETACHED | CMS_BINARY);
        ERR_clear_error();
        // Anything but 1 is a plain false: a changed byte and an untrusted signer look the same to
        // the caller, and the reason has been dropped from the queue.
        if (verified != 1)
            return core::Value(false);
        // The stack is the caller's, the certificates in it stay the container's.
        const std::unique_ptr<STACK_OF(X509), SignerStackFree> signers(CMS_get0_signers(cms.get()));
        // The signer is borrowed from cms, but the value made from it takes its own reference and
        // so stays valid after cms is freed.
        X509* signer = signers && sk_X509_num(signers.get()) > 0 ? sk_X509_value(signers.get(), 0) : nullptr;
        return signer ? core::Value(create_certificate_value(signer).get()) : core::Value(true);
    }

    StoreHandle store_;
};

// The scripting type: New CryptoManager() trusts the store the setting names.
class CryptoManagerType : public core::ObjectRoot, public core::ObjectTypeCore {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IType>(this, iid); }
    const GUID* getTypeGuid() override { return &core::kCryptoManagerTypeId; }
    const char16_t* getTypeString(int language) override
    {
        return language == 1 ? u"МенеджерКриптографии" : u"CryptoManager";
    }
    core::ComPtr<core::IValue> createIValue() override
    {
        // The setting is asked for on each creation, so every new manager loads the trust file
        // again, and an unreadable file raises here and not at registration.
        return core::query<core::IValue>(create_crypto_manager(core::settings().trustStoreFile()).get());
    }
    bool hasCtor(int argumentCount) override { return argumentCount == 0; }
    core::ComPtr<core::IValue> ctor(const core::ArgumentList&) override { return createIValue(); }
};

}  // namespace

ExtCryptoException::ExtCryptoException() : core::Exception(kClassId, {}) {}
ExtCryptoException::ExtCryptoException(std::u16string message) : core::Exception(kClassId, std::move(message)) {}
std::shared_ptr<const core::Exception> ExtCryptoException::clone() const
{
    return std::make_shared<ExtCryptoException>(*this);
}
// Throws a copy under the concrete type, so a handler for ExtCryptoException still matches when
// the call comes through a core::Exception pointer.
void ExtCryptoException::rethrow() const { throw ExtCryptoException(*this); }

core::ComPtr<core::ICryptoManager> create_crypto_manager(const std::string& trustStoreFile)
{
    StoreHandle store(X509_STORE_new());
    if (!store)
        throw std::bad_alloc();
    // An empty path leaves the store empty, which is not an error: the manager can still sign and
    // list certificates. A path that cannot be loaded is an error, so a mistyped setting does not
    // pass for an empty store.
    if (!trustStoreFile.empty() && X509_STORE_load_file(store.get(), trustStoreFile.c_str()) != 1)
        throw ExtCryptoException(u"the trust store " + core::utf8_to_utf16(trustStoreFile) + u" cannot be read: " +
                                 takeOpenSslErrors());
    core::ComPtr<core::ICryptoManager> manager;
    // The store moves into the manager, which frees it on destruction.
    if (failed(core::create_plain<CryptoManager>(core::ICryptoManager::iid, manager.putVoid(), std::move(store))))
        throw std::bad_alloc();
    return manager;
}

void register_crypto_manager(core::ZOKA_Process& process)
{
    // The names here match the two that CryptoManagerType::getTypeString gives; change them
    // together.
    process.registerClass({.clsid = core::kCryptoManagerTypeId,
                           .creator = &core::creator_plain_only<CryptoManagerType>,
                           .sharingKind = kProcessSingle,
                           .categories = {core::IType::iid},
                           .typeNames = {u"CryptoManager", u"МенеджерКриптографии"}});
}

}  // namespace ext
