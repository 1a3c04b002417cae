#pragma once
// A read-only, unseekable stream over bytes that hands out only a few of them per read, so that a
// reader meets every construct cut at every place. The count of each read comes from chunk, given
// the read's number (from 0), and is at least 1.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Stream.h"

namespace tabra::test {

class TrickleStream : public core::ObjectRoot, public core::IByteStream {
public:
    TrickleStream(std::string bytes, std::function<size_t(size_t)> chunk) : bytes_(std::move(bytes)), chunk_(std::move(chunk)) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    size_t read(void* buffer, size_t size) override
    {
        const size_t n = std::min({size, bytes_.size() - position_, std::max<size_t>(1, chunk_(reads_++))});
        std::copy_n(bytes_.data() + position_, n, static_cast<char*>(buffer));
        position_ += n;
        return n;
    }
    size_t write(const void*, size_t) override { throw core::IOException(u"read-only"); }
    uint64_t seek(int64_t, core::SeekOrigin) override { throw core::IOException(u"not seekable"); }
    uint64_t size() override { return bytes_.size(); }
    void flush() override {}
    void close() override {}

private:
    std::string bytes_;
    std::function<size_t(size_t)> chunk_;
    size_t position_ = 0;
    size_t reads_ = 0;
};

}  // namespace tabra::test
