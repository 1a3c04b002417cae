#pragma once
// The storages of one list-stream write or read: the list stream, and the files embedded beside
// it (pictures and other binary parts), in the order they were written. Storages are counted
// (the stream context holds the one it is attached to); a storage refers to a list stream that
// its owner keeps alive for as long as the storage is used.
#include <cstddef>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/ListStream.h"
#include "core/Stream.h"
#include "model/common/RefCounted.h"

namespace tabra {

using EmbeddedFiles = std::vector<core::ComPtr<core::IByteStream>>;

class ListOutputStorage : public RefCounted {
public:
    explicit ListOutputStorage(core::ListOutStream& list) noexcept : list_(&list) {}

    core::ListOutStream& list() const noexcept { return *list_; }
    // A new empty memory file, appended to the embedded files.
    core::ComPtr<core::IByteStream> createEmbeddedFile();
    const EmbeddedFiles& embeddedFiles() const noexcept { return files_; }

private:
    core::ListOutStream* list_;
    EmbeddedFiles files_;
};

class ListInputStorage : public RefCounted {
public:
    explicit ListInputStorage(core::ListInStream& list, EmbeddedFiles files = {}) noexcept
        : list_(&list), files_(std::move(files))
    {
    }

    core::ListInStream& list() const noexcept { return *list_; }
    // The next embedded file, rewound to its start; none left raises core::ListStreamException
    // at the list stream's offset.
    core::ComPtr<core::IByteStream> nextEmbeddedFile();

private:
    core::ListInStream* list_;
    EmbeddedFiles files_;
    size_t next_ = 0;
};

}  // namespace tabra
