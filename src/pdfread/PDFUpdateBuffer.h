#pragma once
// Where an incremental update is built before it joins its file: a growing memory stream whose
// positions begin at the file's size, so that the offsets the object writers take from it are
// the offsets the objects will have in the file. Nothing reaches the file until the update is
// complete.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"

namespace tabra {

class PDFUpdateBuffer : public core::ObjectRoot, public core::IByteStream {
public:
    // A buffer at most this large: an update of more is refused while it is built.
    static constexpr uint64_t kMaxBytes = core::kMaxMemoryStreamSize;

    static core::ComPtr<PDFUpdateBuffer> create(uint64_t base);

    explicit PDFUpdateBuffer(uint64_t base) noexcept : base_(base), position_(base) {}

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }

    size_t read(void* buffer, size_t size) override;
    size_t write(const void* data, size_t size) override;
    // Positions below the base are refused with IOException.
    uint64_t seek(int64_t offset, core::SeekOrigin origin) override;
    // The base plus the bytes held.
    uint64_t size() override { return base_ + bytes_.size(); }
    void flush() override {}
    void close() override {}

    uint64_t base() const noexcept { return base_; }
    std::vector<uint8_t>& bytes() noexcept { return bytes_; }

private:
    uint64_t base_;
    uint64_t position_;
    std::vector<uint8_t> bytes_;
};

}  // namespace tabra
