/*
 * Queues embedded files in creation order and hands them back in that order, so a reader must ask
 * for them in the sequence the writer made them.
 */
#include "model/stream/ListStorage.h"

namespace tabra {

core::ComPtr<core::IByteStream> ListOutputStorage::createEmbeddedFile()
{
    core::ComPtr<core::IByteStream> file = core::create_memory_stream();
    files_.push_back(file);
    return file;
}

core::ComPtr<core::IByteStream> ListInputStorage::nextEmbeddedFile()
{
    // A null entry counts as none left, and next_ stays on it.
    if (next_ >= files_.size() || !files_[next_])
        core::throw_list_stream_error(u"embedded file expected, none left in the storage", list_->offset());
    core::ComPtr<core::IByteStream> file = files_[next_++];
    file->seek(0, core::SeekOrigin::Begin);
    return file;
}

}  // namespace tabra
