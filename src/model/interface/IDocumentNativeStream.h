#pragma once
// Writing the document's native file into a byte stream and reading it from one.
#include "core/Com.h"
#include "core/Stream.h"

namespace tabra {

struct IDocumentNativeStream : IUnknown {
    static constexpr GUID iid = core::guid("{39D1961C-1881-4E3F-8453-16AD0A648B05}");

    virtual void writeNativeStream(core::IByteStream& stream) = 0;
    virtual void readNativeStream(core::IByteStream& stream, bool argument) = 0;

protected:
    ~IDocumentNativeStream() = default;
};

}  // namespace tabra
