#pragma once
// A certificate value over an OpenSSL certificate.
#include "core/Com.h"
#include "core/Cryptography.h"
#include "core/ScriptingInterfaces.h"
#include "OpenSslHandles.h"

namespace ext {

// The value of the certificate (it takes its own reference to it).
core::ComPtr<core::IValue> create_certificate_value(X509* certificate);

}  // namespace ext
