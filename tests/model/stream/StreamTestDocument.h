#pragma once
// A round trip of records through real stream contexts, over the stand-in document of
// FakeStreamDocument.h.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/stream/FakeStreamDocument.h"
#include "model/stream/StreamContext.h"

namespace tabra::test {

// One write and the reads of it, through real stream contexts.
class StreamRoundTrip {
public:
    explicit StreamRoundTrip(FakeStreamDocument& document) : document_(document) {}

    // Writes with a fresh context; the written bytes and the writer's context stay for checks.
    void write(const std::function<void(IStreamContext&)>& writer)
    {
        out_ = core::ListOutStream();
        outStorage_ = makeRef<ListOutputStorage>(out_);
        writer_ = createStreamContext();
        writer_->attachOutput(outStorage_, &document_, false);
        writer(*writer_);
        bytes_ = out_.data();
    }
    // Reads bytes (the written ones by default) with a fresh context; afterwards the whole
    // input must have been read.
    void read(const std::function<void(IStreamContext&)>& reader) { read(bytes_, reader, true); }
    void read(const std::vector<uint8_t>& bytes, const std::function<void(IStreamContext&)>& reader, bool wholeInput)
    {
        core::ListInStream in(bytes.data(), bytes.size());
        const RefPtr<ListInputStorage> storage = makeRef<ListInputStorage>(in, outStorage_ ? outStorage_->embeddedFiles() : EmbeddedFiles{});
        core::ComPtr<StreamContext> context = createStreamContext();
        context->attachInput(storage, &document_);
        reader(*context);
        if (wholeInput) {
            EXPECT_TRUE(in.atEnd()) << "read stopped at " << in.offset() << " of " << bytes.size();
        }
    }
    // Every proper prefix of the written bytes raises core::ListStreamException.
    void expectEveryPrefixRaises(const std::function<void(IStreamContext&)>& reader)
    {
        for (size_t length = 0; length < bytes_.size(); ++length) {
            const std::vector<uint8_t> prefix(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(read(prefix, reader, false), core::ListStreamException) << "prefix of " << length << " bytes";
        }
    }

    // Every stream made from the written bytes by changing one byte either reads or raises
    // core::ListStreamException: no other failure escapes the reader.
    void expectCorruptionsRaiseOnlyListStreamErrors(const std::function<void(IStreamContext&)>& reader)
    {
        for (size_t at = 0; at < bytes_.size(); ++at) {
            const uint8_t original = bytes_[at];
            for (const uint8_t replacement : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x7F}, uint8_t{0x80}, uint8_t{0xFF},
                                              static_cast<uint8_t>(original ^ 0x01), static_cast<uint8_t>(original + 1)}) {
                if (replacement == original) continue;
                std::vector<uint8_t> changed = bytes_;
                changed[at] = replacement;
                try {
                    read(changed, reader, false);
                } catch (const core::ListStreamException&) {
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "byte " << at << " set to " << int(replacement) << ": " << e.what();
                }
            }
        }
    }

    const std::vector<uint8_t>& bytes() const noexcept { return bytes_; }
    StreamContext& writer() { return *writer_; }

private:
    FakeStreamDocument& document_;
    core::ListOutStream out_;
    RefPtr<ListOutputStorage> outStorage_;
    core::ComPtr<StreamContext> writer_;
    std::vector<uint8_t> bytes_;
};

}  // namespace tabra::test
