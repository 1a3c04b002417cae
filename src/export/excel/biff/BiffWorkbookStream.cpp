/*
 * Creates the stream inside the storage and returns it through its byte-stream interface, with
 * both steps reporting failure through checkStorageResult.
 */
#include "export/excel/biff/BiffWorkbookStream.h"

#include "export/excel/biff/BiffFailures.h"

namespace tabra {
namespace {

constexpr uint32_t kWorkbookStreamMode = core::STGM_CREATE | core::STGM_SHARE_EXCLUSIVE | core::STGM_WRITE;

}  // namespace

core::ComPtr<core::IByteStream> createWorkbookStream(core::IStorage& storage)
{
    core::ComPtr<core::IStream> stream;
    checkStorageResult(storage, storage.CreateStream(u"Workbook", kWorkbookStreamMode, 0, 0, stream.put()));
    core::ComPtr<core::IByteStream> bytes = core::query<core::IByteStream>(stream);
    // The query signals failure by a null pointer, so a result code is supplied here.
    if (!bytes) checkStorageResult(storage, E_NOINTERFACE);
    return bytes;
}

}  // namespace tabra
