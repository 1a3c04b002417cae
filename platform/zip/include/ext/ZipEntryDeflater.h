#pragma once
// The deflater of one archive entry: a byte stream that deflates what is written into it, so that a
// large part is never held whole: its writer streams it here and the packer takes the deflated
// bytes (IZipPacker::addDeflatedEntry).
//
// The entry is cut into blocks of kZipDeflateBlockBytes. An entry of at most one block is deflated
// as the packer deflates an entry at the same level, byte for byte. A longer one is deflated block
// by block on worker threads (core::Settings::effectiveDeflateThreads), a few blocks behind the
// writer: each block refers back only into the block before it and ends on a byte boundary, so the
// blocks' data follow one another as one deflate stream, and the bytes are the same whatever the
// thread count. The deflated bytes stay in memory up to a size and go into an anonymous temporary
// file beyond it.
#include <cstddef>
#include <cstdint>

#include "core/Com.h"
#include "core/Stream.h"
#include "ext/Zip.h"

namespace ext {

inline constexpr size_t kZipDeflateBlockBytes = size_t{256} << 10;

// As a byte stream: write() takes the entry's bytes, seek(0, Current) and size() answer the count
// written so far; reading or seeking elsewhere raises core::IOException. A failure to deflate or to
// store the deflated bytes is raised by a later write() or by finishEntry().
struct IZipEntryDeflater : core::IByteStream {
    static constexpr GUID iid = core::guid("{2F8D6C41-7A0E-4B59-9C13-E5A7B08D3F62}");
    // Ends the deflate data and answers the entry; the deflater takes nothing more.
    virtual ZipDeflatedEntry finishEntry() = 0;

protected:
    ~IZipEntryDeflater() = default;
};

// level: 1 (fastest) to 9; anything else raises ZIP64Exception. threads: the workers that deflate
// an entry past one block (below 1: one); without it, core::Settings::effectiveDeflateThreads.
core::ComPtr<IZipEntryDeflater> create_zip_entry_deflater(int32_t level, int32_t threads);
core::ComPtr<IZipEntryDeflater> create_zip_entry_deflater(int32_t level);

}  // namespace ext
