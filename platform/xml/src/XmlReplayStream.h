#pragma once
// A read-only stream of bytes held in memory followed by the rest of an input: a stream that goes on
// after them, or the exception that stream raised, or the input's end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Stream.h"

namespace xml2 {

class XmlReplayStream : public core::ObjectRoot, public core::IByteStream {
public:
    // rest: null after the input's end; failure: what the input raised there instead.
    XmlReplayStream(std::string bytes, core::ComPtr<core::IByteStream> rest, std::shared_ptr<const core::Exception> failure)
        : bytes_(std::move(bytes)), rest_(std::move(rest)), failure_(std::move(failure))
    {
    }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    size_t read(void* buffer, size_t size) override
    {
        if (position_ < bytes_.size()) {
            const size_t n = std::min(size, bytes_.size() - position_);
            std::copy_n(bytes_.data() + position_, n, static_cast<char*>(buffer));
            position_ += n;
            return n;
        }
        if (failure_) failure_->rethrow();
        return rest_ ? rest_->read(buffer, size) : 0;
    }
    size_t write(const void*, size_t) override { throw core::IOException(u"the stream is read-only"); }
    uint64_t seek(int64_t, core::SeekOrigin) override { throw core::IOException(u"the stream cannot seek"); }
    uint64_t size() override { throw core::IOException(u"the stream does not know its size"); }
    void flush() override {}
    void close() override {}

private:
    std::string bytes_;
    size_t position_ = 0;
    core::ComPtr<core::IByteStream> rest_;
    std::shared_ptr<const core::Exception> failure_;
};

}  // namespace xml2
