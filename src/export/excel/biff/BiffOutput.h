#pragma once
// Where records are written: a position in the workbook stream, writes that may mark a place where
// the data can be cut into a further record, and seeks that go back to rewrite a record written
// before. The plain stream writes straight through; the drawing group's stream cuts what it is
// given into CONTINUE records.
#include <cstddef>
#include <cstdint>

#include "core/Com.h"
#include "core/Stream.h"

namespace tabra {

class BiffOutput {
public:
    virtual ~BiffOutput() = default;

    // Writes count bytes at the position. splitPoint: the data may be cut after these bytes.
    virtual void write(const void* data, size_t count, bool splitPoint) = 0;

    // Bytes from the start of the workbook stream.
    uint32_t position() const noexcept { return position_; }
    // Moves the platform stream to a position from its start and takes the position it reports.
    void seekTo(uint32_t position);
    // Writes what the stream holds back to the platform stream, which then stands at position().
    void flush() { flushPending(); }

    const core::ComPtr<core::IByteStream>& platformStream() const noexcept { return stream_; }

protected:
    BiffOutput() = default;
    BiffOutput(core::ComPtr<core::IByteStream> stream, uint32_t position) : stream_(std::move(stream)), position_(position) {}
    BiffOutput(const BiffOutput&) = default;
    BiffOutput& operator=(const BiffOutput&) = default;

    // Writes to the platform stream and advances the position; a failed write raises the record
    // layer's write failure and leaves the position.
    void writeThrough(const void* data, size_t count);
    // Writes to the platform stream without moving the position; failures as writeThrough's.
    void writeToPlatform(const void* data, size_t count);
    // A stream that holds writes back writes them out here.
    virtual void flushPending() {}

    core::ComPtr<core::IByteStream> stream_;
    uint32_t position_ = 0;
};

}  // namespace tabra
