/*
 * Passes write, seek and read on to the one IStream taken by attach, returning that stream's own
 * result codes, and answers E_UNEXPECTED while none is held.
 */
#include "component/registration/CompoundStorageStream.h"

#include "component/registration/ClassRecord.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord = makeClassRecord(CompoundStorageStream::kClassId, &CompoundStorageStream::creator,
                                           core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);

}  // namespace

HRESULT CompoundStorageStream::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<CompoundStorageStream>(outer, iid, out);
}

// The query gives stream_ a reference of its own. Each call replaces the stream held before, and
// an object that does not answer IStream leaves none held.
void CompoundStorageStream::attach(IUnknown* object) { stream_ = core::query<core::IStream>(object); }

HRESULT CompoundStorageStream::write(const void* data, uint32_t count, uint32_t* written)
{
    return stream_ ? stream_->Write(data, count, written) : E_UNEXPECTED;
}

HRESULT CompoundStorageStream::seek(int64_t move, uint32_t origin, uint64_t* newPosition)
{
    return stream_ ? stream_->Seek(move, origin, newPosition) : E_UNEXPECTED;
}

HRESULT CompoundStorageStream::read(void* buffer, uint32_t count, uint32_t* read)
{
    return stream_ ? stream_->Read(buffer, count, read) : E_UNEXPECTED;
}

}  // namespace tabra
