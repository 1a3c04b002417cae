#pragma once
// Structural equality with another object of the same kind (documents, print settings, contents
// of embedded tables). a and b are passed on unchanged to nested comparisons.
#include <cstdint>

#include "core/Com.h"

namespace core {

struct IPeerEquality : IUnknown {
    static constexpr GUID iid = core::guid("{7BAD40D3-C47F-41A2-B08C-0452AB1752CC}");

    // peer: any interface of the other object.
    virtual bool isEqualTo(IUnknown* peer, uint64_t a, uint64_t b) = 0;

protected:
    ~IPeerEquality() = default;
};

}  // namespace core
