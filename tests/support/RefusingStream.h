#pragma once
// A platform stream whose writes fail as a full disk's do: for the tests of what a failed write
// leaves.
#include "core/Com.h"
#include "core/Exception.h"
#include "core/Stream.h"

namespace tabra::test {

class RefusingStream : public core::ObjectRoot, public core::IByteStream {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    size_t read(void*, size_t) override { return 0; }
    size_t write(const void*, size_t) override { throw core::IOException(u"the medium is full"); }
    uint64_t seek(int64_t, core::SeekOrigin) override { return 0; }
    uint64_t size() override { return 0; }
    void flush() override {}
    void close() override {}
};

inline core::ComPtr<core::IByteStream> refusingStream()
{
    return core::ComPtr<core::IByteStream>(new core::Object<RefusingStream>());
}

}  // namespace tabra::test
