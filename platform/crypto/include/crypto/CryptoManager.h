#pragma once
// The cryptography manager on OpenSSL 3: a crypto manager value whose signature provider makes
// and checks detached CMS (PKCS #7) signatures over byte ranges of a stream (the signer is the
// one the signing settings name, see core/Settings.h), and whose certificate lookup
// gives the certificates a signature carries. The trust store is a file of PEM certificates
// named by the trust-store setting (core::Settings::trustStoreFile); no certificate is built in,
// so without the setting no signer is trusted and every signature answers false.
#include <string>

#include "core/Com.h"
#include "core/Cryptography.h"
#include "core/Exception.h"

namespace core {
class ZOKA_Process;
}

namespace ext {

// An error of the cryptography library: its reason in the text.
class ExtCryptoException : public core::Exception {
public:
    static constexpr GUID kClassId = core::guid("{3C1A7D52-8E44-4B8F-9F1E-5A2C6B7D8E90}");
    ExtCryptoException();
    explicit ExtCryptoException(std::u16string message);
    std::shared_ptr<const core::Exception> clone() const override;
    [[noreturn]] void rethrow() const override;
};

// A new crypto manager that trusts the certificates of the PEM file (none for an empty path) and
// signs as the signer of the signing settings (core::Settings::signingCertificateFile).
core::ComPtr<core::ICryptoManager> create_crypto_manager(const std::string& trustStoreFile);

// Registers the scripting type CryptoManager; New CryptoManager() trusts the store of the setting.
void register_crypto_manager(core::ZOKA_Process& process);

}  // namespace ext
