#pragma once
// The signing side of the crypto manager: the signer that the settings name (certificate, chain
// and private key, from PEM files or a PKCS #12 file, the passphrase read from its own file) and
// detached CMS signatures made with it over byte ranges of a stream, fed piece by piece.
#include <vector>

#include "core/Com.h"
#include "core/Cryptography.h"
#include "core/Stream.h"

namespace ext {

// The DER of a CMS signed-data container with SHA-256 over the ranges' bytes, written to out;
// detached leaves the content out. certificate, when it is a certificate value, must be the
// signer's. ExtCryptoException for a missing or unreadable signer, a range outside the source or
// a refusal of OpenSSL; the messages never hold the key or the passphrase.
void sign_ranges(core::IByteStream& source, const std::vector<core::ByteRange>& ranges, core::IByteStream& out,
                 IUnknown* certificate, bool detached);

}  // namespace ext
