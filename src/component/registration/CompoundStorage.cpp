/*
 * Creates or opens a compound file through the platform's structured-storage functions and hands
 * out its streams as component objects. create and open fill storage_, on which writeClass, commit
 * and the two stream operations work; while it is empty these answer E_UNEXPECTED. createStream
 * and openStream share one path: the storage makes a raw IStream, and wrapStream puts it into a
 * CompoundStorageStream made by the current process.
 */
#include "component/registration/CompoundStorage.h"

#include <utility>

#include "component/registration/ClassRecord.h"
#include "component/registration/CompoundStorageStream.h"
#include "core/Process.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord = makeClassRecord(CompoundStorage::kClassId, &CompoundStorage::creator, core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);

// A new stream object of the current process holding stream (may be null); null when the
// process makes none.
ICompoundStream* wrapStream(core::IStream* stream)
{
    core::ZOKA_Process* process = core::current_process();
    if (!process) return nullptr;
    core::ComPtr<ICompoundStream> object = process->createObject<ICompoundStream>(CompoundStorageStream::kClassId);
    if (object) object->attach(stream);
    // detach hands the reference to the caller, who must release it.
    return object.detach();
}

// A stream call on the storage (call(storage, out stream)); out receives the stream wrapped.
template <class Call>
HRESULT wrappedStreamCall(core::IStorage* storage, ICompoundStream** out, Call call)
{
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!storage) return E_UNEXPECTED;
    core::ComPtr<core::IStream> stream;
    const HRESULT hr = call(*storage, stream.put());
    *out = wrapStream(stream.get());
    return hr;
}

}  // namespace

HRESULT CompoundStorage::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<CompoundStorage>(outer, iid, out);
}

HRESULT CompoundStorage::create(uint32_t mode, const char16_t* path)
{
    // Received in a local and moved over only on success, so a failed create keeps the storage
    // held before.
    core::ComPtr<core::IStorage> created;
    const HRESULT hr = core::StgCreateDocfile(path, mode, 0, created.put());
    if (succeeded(hr)) storage_ = std::move(created);
    return hr;
}

HRESULT CompoundStorage::writeClass(const GUID& clsid)
{
    return storage_ ? core::WriteClassStg(storage_.get(), clsid) : E_UNEXPECTED;
}

HRESULT CompoundStorage::createStream(uint32_t mode, const char16_t* name, ICompoundStream** out)
{
    return wrappedStreamCall(storage_.get(), out, [&](core::IStorage& storage, core::IStream** stream) {
        return storage.CreateStream(name, mode, 0, 0, stream);
    });
}

HRESULT CompoundStorage::commit(uint32_t flags) { return storage_ ? storage_->Commit(flags) : E_UNEXPECTED; }

HRESULT CompoundStorage::open(uint32_t mode, const char16_t* path)
{
    // Unlike create, this lets go of the held storage first, so a file it held exclusively can be
    // opened again; the price is that a failed open leaves no storage held.
    storage_.reset();
    return core::StgOpenStorageEx(path, mode, core::STGFMT_ANY, 0, nullptr, nullptr, core::IStorage::iid, storage_.putVoid());
}

HRESULT CompoundStorage::openStream(uint32_t mode, const char16_t* name, ICompoundStream** out)
{
    return wrappedStreamCall(storage_.get(), out, [&](core::IStorage& storage, core::IStream** stream) {
        return storage.OpenStream(name, nullptr, mode, 0, stream);
    });
}

core::ComPtr<ICompoundStorage> createCompoundStorage()
{
    core::ZOKA_Process* process = core::current_process();
    return process ? process->createObject<ICompoundStorage>(CompoundStorage::kClassId) : nullptr;
}

}  // namespace tabra
