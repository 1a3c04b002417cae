#pragma once
// The characters the PDF lexer reads: bytes as 0 to 255 and the end of the data as kPDFEnd, with
// the current character's position, look-ahead and seeking. Two readers: PDFByteReader over a
// platform byte stream (the file, or decoded stream data), read in chunks, and PDFSubStream over
// bytes held in memory.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"

namespace tabra {

inline constexpr uint16_t kPDFEnd = 0xFFFF;

class IPDFCharStream {
public:
    virtual ~IPDFCharStream() = default;
    // The current character, then advances; kPDFEnd at the end (which does not advance).
    virtual uint16_t next() = 0;
    virtual uint16_t peek() = 0;
    // Advances by up to n characters; answers how many were passed.
    virtual uint64_t skip(uint64_t n) = 0;
    virtual bool atEnd() = 0;
    // The position of the current character.
    virtual uint64_t tell() = 0;
    // The length of the data; 0 where the reader does not know it.
    virtual uint64_t size() = 0;
    // Makes the character at the position current.
    virtual void seek(uint64_t position) = 0;
};

// Reads a platform byte stream from its current position in chunks of kChunkSize bytes. It expects
// the stream to stay where its last read left it: whoever moves the stream meanwhile seeks the
// reader again.
class PDFByteReader final : public IPDFCharStream {
public:
    static constexpr size_t kChunkSize = 8192;

    explicit PDFByteReader(core::IByteStream* stream);

    uint16_t next() override;
    uint16_t peek() override;
    uint64_t skip(uint64_t n) override;
    bool atEnd() override;
    uint64_t tell() override { return position_; }
    uint64_t size() override { return 0; }
    void seek(uint64_t position) override;

private:
    bool refill();

    core::ComPtr<core::IByteStream> stream_;
    std::vector<uint8_t> chunk_;
    size_t count_ = 0;
    size_t index_ = 0;
    uint64_t position_ = 0;
};

// Reads bytes held in memory. A seek past the end leaves the position as it was.
class PDFSubStream final : public IPDFCharStream {
public:
    PDFSubStream() = default;
    explicit PDFSubStream(std::string bytes) : bytes_(std::move(bytes)) {}

    uint16_t next() override;
    uint16_t peek() override;
    uint64_t skip(uint64_t n) override;
    bool atEnd() override { return index_ >= bytes_.size(); }
    uint64_t tell() override { return index_; }
    uint64_t size() override { return bytes_.size(); }
    void seek(uint64_t position) override;

    const std::string& bytes() const noexcept { return bytes_; }

private:
    std::string bytes_;
    size_t index_ = 0;
};

namespace pdf {

// Moves the stream back by one character, unless it stands at 0.
void stepBack(IPDFCharStream& stream);

// Up to size bytes of the platform stream from the offset into out; answers how many there were.
size_t readAt(core::IByteStream& stream, uint64_t offset, std::string& out, size_t size);

}  // namespace pdf

}  // namespace tabra
