#pragma once
// Owning handles of OpenSSL objects and the library's last error as text.
#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace ext {

struct BioFree {
    void operator()(BIO* bio) const noexcept { BIO_free(bio); }
};
struct CmsFree {
    void operator()(CMS_ContentInfo* cms) const noexcept { CMS_ContentInfo_free(cms); }
};
struct X509Free {
    void operator()(X509* certificate) const noexcept { X509_free(certificate); }
};
struct StoreFree {
    void operator()(X509_STORE* store) const noexcept { X509_STORE_free(store); }
};
struct CertificateStackFree {
    void operator()(STACK_OF(X509) * certificates) const noexcept { sk_X509_pop_free(certificates, X509_free); }
};

using BioHandle = std::unique_ptr<BIO, BioFree>;
using CmsHandle = std::unique_ptr<CMS_ContentInfo, CmsFree>;
using X509Handle = std::unique_ptr<X509, X509Free>;
using StoreHandle = std::unique_ptr<X509_STORE, StoreFree>;
using CertificateStack = std::unique_ptr<STACK_OF(X509), CertificateStackFree>;

// The reasons OpenSSL queued, oldest first, and the queue emptied.
std::u16string takeOpenSslErrors();

}  // namespace ext
