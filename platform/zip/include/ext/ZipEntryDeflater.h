#pragma once
// The deflater of one archive entry: a byte stream that deflates what is written into it exactly as
// the packer deflates an entry at the same level, so that a large part is never held whole: its
// writer streams it here and the packer takes the deflated bytes (IZipPacker::addDeflatedEntry).
// Once more than a block has been written, deflating goes on in a thread of its own beside the
// writer, a few blocks behind it. The deflated bytes stay in memory up to a size and go into an
// anonymous temporary file beyond it.
#include <cstdint>

#include "core/Com.h"
#include "core/Stream.h"
#include "ext/Zip.h"

namespace ext {

// As a byte stream: write() takes the entry's bytes, seek(0, Current) and size() answer the count
// written so far; reading or seeking elsewhere raises core::IOException. A failure to store the
// deflated bytes is raised by a later write() or by finishEntry().
struct IZipEntryDeflater : core::IByteStream {
    static constexpr GUID iid = core::guid("{2F8D6C41-7A0E-4B59-9C13-E5A7B08D3F62}");
    // Ends the deflate data and answers the entry; the deflater takes nothing more.
    virtual ZipDeflatedEntry finishEntry() = 0;

protected:
    ~IZipEntryDeflater() = default;
};

// level: 1 (fastest) to 9; anything else raises ZIP64Exception.
core::ComPtr<IZipEntryDeflater> create_zip_entry_deflater(int32_t level);

}  // namespace ext
