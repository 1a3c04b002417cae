/*
 * Keeps the position in step with the platform stream, advancing it only after a write has
 * succeeded.
 */
#include "export/excel/biff/BiffOutput.h"

#include "core/Exception.h"
#include "export/excel/biff/BiffFailures.h"

namespace tabra {

void BiffOutput::seekTo(uint32_t position)
{
    // Bytes held back belong at the old place, so they must go out before the move.
    flushPending();
    position_ = static_cast<uint32_t>(stream_->seek(position, core::SeekOrigin::Begin));
}

void BiffOutput::writeThrough(const void* data, size_t count)
{
    writeToPlatform(data, count);
    position_ += static_cast<uint32_t>(count);
}

void BiffOutput::writeToPlatform(const void* data, size_t count)
{
    if (count == 0) return;
    size_t written = 0;
    try {
        written = stream_->write(data, count);
    } catch (const core::IOException&) {
        raiseBiffWriteFailure(core::STG_E_WRITEFAULT);
    }
    // A stream that takes fewer bytes without throwing counts as full.
    if (written != count) raiseBiffWriteFailure(core::STG_E_MEDIUMFULL);
}

}  // namespace tabra
