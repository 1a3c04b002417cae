#pragma once
// The cryptography manager as scripts and the component see it: the manager object (the script's
// CryptoManager) with the description of its provider, its signature provider, which signs and
// verifies detached signatures over byte ranges of a stream, its certificate lookup, and
// certificates. The implementation over OpenSSL is the crypto layer's (crypto/CryptoManager.h).
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "core/Value.h"

namespace core {

// The type of certificate values.
inline constexpr GUID kCertificateTypeId = guid("{978F85F6-C9C3-4F7E-A3BF-E116607DFF62}");
// The type of crypto manager values.
inline constexpr GUID kCryptoManagerTypeId = guid("{50FC4B41-BF05-4E22-B7EB-5576C8DFB6AC}");

// A run of bytes of the source: offset and length.
struct ByteRange {
    int64_t offset = 0;
    int64_t length = 0;
};

// One signature to verify: the ranges of the source it covers and its bytes (a DER-encoded CMS
// signed-data container, detached), positioned at their start.
struct SignedData {
    std::vector<ByteRange> ranges;
    ComPtr<IByteStream> signatureData;
};

// What a script holds as CryptoManager.
struct ICryptoManager : IUnknown {
    static constexpr GUID iid = guid("{4770C256-84EE-4ED8-B1F3-A7299B193CDD}");

    // A value whose object answers IProviderDescription.
    virtual Value providerDescription() = 0;

protected:
    ~ICryptoManager() = default;
};

struct ISignatureProvider : IUnknown {
    static constexpr GUID iid = guid("{56FC0AB4-8119-4E48-A15B-BC4E593B22F7}");

    // One element per item, in order, in a platform array: the signer's certificate when the
    // signature holds over the bytes its ranges select and its signer chains to the trust store;
    // false when it does not. A source shorter than a range fails that item. Errors of the source
    // stream pass through.
    virtual Value verify(IByteStream& source, const std::vector<SignedData>& items) = 0;
    // Writes into out the DER of a CMS signed-data container over the bytes the ranges select, in
    // order: detached (the content left out) when detached is set. The source is read in pieces,
    // never whole. certificate, when given, must be the signer the provider is set up with.
    // Failures (no signer set up, a range outside the source, a refusal of the library) raise
    // ext::ExtCryptoException; errors of the streams pass through.
    virtual void sign(IByteStream& source, const std::vector<ByteRange>& ranges, IByteStream& out,
                      IUnknown* certificate, bool detached) = 0;

protected:
    ~ISignatureProvider() = default;
};

// The name of the provider behind a crypto manager.
struct IProviderDescription : IUnknown {
    static constexpr GUID iid = guid("{6CF4064B-ADF9-4A5A-8171-A2AAA8282FF0}");

    virtual std::u16string name() = 0;

protected:
    ~IProviderDescription() = default;
};

struct ICertificateLookup : IUnknown {
    static constexpr GUID iid = guid("{0D3C5B3E-6A1F-4C2B-9E57-2B8F4E61A0C4}");

    // The certificates a signature carries, signer first, in a platform array; an empty array for
    // none or for bytes that are no signature.
    virtual Value certificatesOf(IByteStream* signatureData) = 0;

protected:
    ~ICertificateLookup() = default;
};

struct ICertificate : IUnknown {
    static constexpr GUID iid = guid("{A2A5581D-B904-40E8-ACD9-DEC60147A323}");

    virtual std::u16string subject() = 0;
    virtual std::u16string issuer() = 0;
    // The DER encoding.
    virtual std::vector<uint8_t> encoded() = 0;

protected:
    ~ICertificate() = default;
};

}  // namespace core
