/*
 * Hands out bytes through a window over the last chunk: index_ runs up to count_, and next, peek,
 * skip and atEnd refill once it is used up. position_ is counted apart from the platform stream,
 * which stands ahead by the bytes not yet handed out. The in-memory reader needs index_ alone, and
 * its limits on skip and seek keep that within the bytes.
 */
#include "pdfread/PDFCharStream.h"

#include <algorithm>

namespace tabra {

PDFByteReader::PDFByteReader(core::IByteStream* stream) : stream_(stream), chunk_(kChunkSize)
{
    position_ = stream_->seek(0, core::SeekOrigin::Current);
}

bool PDFByteReader::refill()
{
    index_ = 0;
    count_ = stream_->read(chunk_.data(), chunk_.size());
    return count_ != 0;
}

uint16_t PDFByteReader::next()
{
    if (index_ >= count_ && !refill())
        return kPDFEnd;
    ++position_;
    return chunk_[index_++];
}

uint16_t PDFByteReader::peek()
{
    if (index_ >= count_ && !refill())
        return kPDFEnd;
    return chunk_[index_];
}

uint64_t PDFByteReader::skip(uint64_t n)
{
    uint64_t passed = 0;
    while (passed < n) {
        if (index_ >= count_ && !refill())
            return passed;
        const uint64_t step = std::min<uint64_t>(n - passed, count_ - index_);
        index_ += step;
        position_ += step;
        passed += step;
    }
    return passed;
}

bool PDFByteReader::atEnd()
{
    return index_ >= count_ && !refill();
}

void PDFByteReader::seek(uint64_t position)
{
    // Emptying the window makes the next access read from the new position instead of serving old
    // bytes.
    position_ = stream_->seek(static_cast<int64_t>(position), core::SeekOrigin::Begin);
    count_ = 0;
    index_ = 0;
}

uint16_t PDFSubStream::next()
{
    if (index_ >= bytes_.size())
        return kPDFEnd;
    return static_cast<uint8_t>(bytes_[index_++]);
}

uint16_t PDFSubStream::peek()
{
    if (index_ >= bytes_.size())
        return kPDFEnd;
    return static_cast<uint8_t>(bytes_[index_]);
}

uint64_t PDFSubStream::skip(uint64_t n)
{
    const uint64_t passed = std::min<uint64_t>(n, bytes_.size() - index_);
    index_ += passed;
    return passed;
}

void PDFSubStream::seek(uint64_t position)
{
    if (position <= bytes_.size())
        index_ = position;
}

namespace pdf {

void stepBack(IPDFCharStream& stream)
{
    // At 0 there is nothing before the character, and position - 1 would wrap around.
    if (const uint64_t position = stream.tell())
        stream.seek(position - 1);
}

size_t readAt(core::IByteStream& stream, uint64_t offset, std::string& out, size_t size)
{
    out.resize(size);
    stream.seek(static_cast<int64_t>(offset), core::SeekOrigin::Begin);
    size_t total = 0;
    // A read may give fewer bytes than asked, so the loop goes on until size is reached or a read
    // gives none.
    while (total < size) {
        const size_t read = stream.read(out.data() + total, size - total);
        if (read == 0)
            break;
        total += read;
    }
    out.resize(total);
    return total;
}

}  // namespace pdf

}  // namespace tabra
