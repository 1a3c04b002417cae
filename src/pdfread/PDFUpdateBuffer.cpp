/*
 * Holds the bytes of an update in a vector while callers address them by file position: index 0 of
 * the vector is position base_. The position starts at the base and seek refuses anything lower,
 * so subtracting the base in read and write cannot wrap.
 */
#include "pdfread/PDFUpdateBuffer.h"

#include <algorithm>
#include <cstring>

#include "core/Exception.h"

namespace tabra {

core::ComPtr<PDFUpdateBuffer> PDFUpdateBuffer::create(uint64_t base)
{
    return core::ComPtr<PDFUpdateBuffer>(new core::Object<PDFUpdateBuffer>(base));
}

size_t PDFUpdateBuffer::read(void* buffer, size_t size)
{
    const uint64_t at = position_ - base_;
    if (at >= bytes_.size())
        return 0;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(size, bytes_.size() - at));
    std::memcpy(buffer, bytes_.data() + at, n);
    position_ += n;
    return n;
}

size_t PDFUpdateBuffer::write(const void* data, size_t size)
{
    const uint64_t at = position_ - base_;
    // Size is tested first so that kMaxBytes - size cannot wrap. A refused write changes neither
    // the bytes nor the position.
    if (size > kMaxBytes || at > kMaxBytes - size)
        throw core::IOException(u"the PDF update grows beyond the bytes it may hold in memory");
    // Writing after a seek past the end fills the gap with zeros.
    if (at + size > bytes_.size())
        bytes_.resize(static_cast<size_t>(at + size));
    if (size != 0)
        std::memcpy(bytes_.data() + at, data, size);
    position_ += size;
    return size;
}

uint64_t PDFUpdateBuffer::seek(int64_t offset, core::SeekOrigin origin)
{
    const int64_t from = origin == core::SeekOrigin::Begin     ? 0
                         : origin == core::SeekOrigin::Current ? static_cast<int64_t>(position_)
                                                               : static_cast<int64_t>(size());
    // With base 1000 and 50 bytes held, -20 from the end gives 1030.
    const int64_t target = from + offset;
    if (target < static_cast<int64_t>(base_))
        throw core::IOException(u"a PDF update cannot reach the bytes its file already holds");
    position_ = static_cast<uint64_t>(target);
    return position_;
}

}  // namespace tabra
