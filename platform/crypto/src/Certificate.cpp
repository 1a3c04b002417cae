/*
 * Presents an OpenSSL certificate as a value whose string form is its subject name. The value
 * holds its own reference, so it outlives the signature container it came from, and it computes
 * names and DER anew on each request. The error queue helper used by the signing and verifying
 * code is here too.
 */
#include "Certificate.h"

#include <openssl/err.h>

#include <new>

#include "core/ContextImpl.h"
#include "core/Utf.h"

namespace ext {

namespace {

std::u16string nameText(const X509_NAME* name)
{
    BioHandle out(BIO_new(BIO_s_mem()));
    if (!out || X509_NAME_print_ex(out.get(), name, 0, XN_FLAG_RFC2253) < 0)
        return {};
    char* data = nullptr;
    // The pointer goes into the BIO's own buffer, so the text is copied while out still exists.
    const long length = BIO_get_mem_data(out.get(), &data);
    return core::utf8_to_utf16(std::string(data, static_cast<size_t>(length)));
}

class Certificate : public core::ObjectRoot, public core::ObjectValueCore, public core::ICertificate {
public:
    // The added reference is the one X509Handle releases; without it the caller's certificate
    // would be freed twice.
    explicit Certificate(X509* certificate) : certificate_(certificate) { X509_up_ref(certificate); }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IValue, core::ICertificate>(this, iid); }
    const GUID* getTypeGuid() override { return &core::kCertificateTypeId; }
    void getString(std::u16string& out) override { out = subject(); }

    std::u16string subject() override { return nameText(X509_get_subject_name(certificate_.get())); }
    std::u16string issuer() override { return nameText(X509_get_issuer_name(certificate_.get())); }
    std::vector<uint8_t> encoded() override
    {
        // A null pointer makes i2d_X509 allocate the buffer, which then has to go back through
        // OPENSSL_free.
        unsigned char* der = nullptr;
        const int length = i2d_X509(certificate_.get(), &der);
        if (length <= 0)
            return {};
        std::vector<uint8_t> bytes(der, der + length);
        OPENSSL_free(der);
        return bytes;
    }

private:
    X509Handle certificate_;
};

}  // namespace

std::u16string takeOpenSslErrors()
{
    std::u16string text;
    // ERR_get_error removes the entry it returns, so the loop ends with an empty queue and a later
    // failure does not repeat these reasons.
    for (unsigned long code; (code = ERR_get_error()) != 0;) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        if (!text.empty())
            text += u"; ";
        text += core::utf8_to_utf16(reason);
    }
    return text;
}

core::ComPtr<core::IValue> create_certificate_value(X509* certificate)
{
    core::ComPtr<core::IValue> value;
    if (failed(core::create_plain<Certificate>(core::IValue::iid, value.putVoid(), certificate)))
        throw std::bad_alloc();
    return value;
}

}  // namespace ext
