#pragma once
// The document's modified mark, kept for the host.
#include <cstdint>

#include "core/Com.h"

namespace tabra {

struct IDocumentModified : IUnknown {
    static constexpr GUID iid = core::guid("{DDE7D312-CC25-4241-B664-7CE53B6EA0E5}");

    virtual void setModified(uint32_t mark) = 0;
    virtual uint32_t isModified() = 0;

protected:
    ~IDocumentModified() = default;
};

}  // namespace tabra
