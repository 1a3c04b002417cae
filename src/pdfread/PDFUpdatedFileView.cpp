/*
 * Presents a file and its pending update as one read-only stream. Positions below fileSize_ are
 * read from the file and the rest from the update, which must number its own positions from
 * fileSize_, as PDFUpdateBuffer does.
 */
#include "pdfread/PDFUpdatedFileView.h"

#include <algorithm>
#include <new>

#include "core/Exception.h"

namespace tabra {

core::ComPtr<core::IByteStream> PDFUpdatedFileView::create(core::IByteStream* file, uint64_t fileSize,
                                                           core::IByteStream* update)
{
    core::ComPtr<core::IByteStream> view;
    if (failed(core::create_plain<PDFUpdatedFileView>(core::IByteStream::iid, view.putVoid(), file, fileSize, update)))
        throw std::bad_alloc();
    return view;
}

size_t PDFUpdatedFileView::read(void* buffer, size_t size)
{
    core::IByteStream& source = position_ < fileSize_ ? *file_ : *update_;
    const uint64_t end = position_ < fileSize_ ? fileSize_ : update_->size();
    // A read stops where the file ends: with a file of 1000 bytes, asking for 50 at 990 gives 10,
    // and the next read continues in the update.
    if (position_ >= end) return 0;
    const size_t wanted = static_cast<size_t>(std::min<uint64_t>(size, end - position_));
    // The view keeps its own position and seeks the source on each read, so other users may move
    // the sources in between.
    source.seek(static_cast<int64_t>(position_), core::SeekOrigin::Begin);
    const size_t read = source.read(buffer, wanted);
    position_ += read;
    return read;
}

size_t PDFUpdatedFileView::write(const void*, size_t)
{
    throw core::IOException(u"the view of an updated PDF file is read-only");
}

uint64_t PDFUpdatedFileView::seek(int64_t offset, core::SeekOrigin origin)
{
    const int64_t from = origin == core::SeekOrigin::Begin     ? 0
                         : origin == core::SeekOrigin::Current ? static_cast<int64_t>(position_)
                                                               : static_cast<int64_t>(size());
    if (offset < 0 && -offset > from) throw core::IOException(u"a position before the start of the file");
    position_ = static_cast<uint64_t>(from + offset);
    return position_;
}

}  // namespace tabra
