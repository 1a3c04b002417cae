#pragma once
// A compound file (structured storage) and one of its streams as registered classes, so that the
// XLS writer and reader reach them through the process like any other class. Every operation is
// one call of the platform's structured-storage function or interface operation named beside
// it, whose result is passed on unchanged. Operations that need a held storage or stream answer
// E_UNEXPECTED while none is held.
#include <cstdint>

#include "core/Com.h"
#include "core/CompoundFile.h"

namespace tabra {

struct ICompoundStream : IUnknown {
    static constexpr GUID iid = core::guid("{B4CBABBE-421B-418F-BFCE-56798D807B0D}");

    // Holds the object's IStream in place of the stream held before; a null object, or one
    // without IStream, leaves none held.
    virtual void attach(IUnknown* object) = 0;
    // attach, in a second place of the interface.
    virtual void attachAlias(IUnknown* object) = 0;
    virtual HRESULT write(const void* data, uint32_t count, uint32_t* written) = 0;       // IStream::Write
    virtual HRESULT seek(int64_t move, uint32_t origin, uint64_t* newPosition) = 0;       // IStream::Seek
    virtual HRESULT read(void* buffer, uint32_t count, uint32_t* read) = 0;               // IStream::Read
    // seek, in a second place of the interface.
    virtual HRESULT seekAlias(int64_t move, uint32_t origin, uint64_t* newPosition) = 0;

protected:
    ~ICompoundStream() = default;
};

struct ICompoundStorage : IUnknown {
    static constexpr GUID iid = core::guid("{A76671D5-65DA-4EA4-950D-E6BC1F512939}");

    // StgCreateDocfile; on success the new storage is held in place of the one held before.
    virtual HRESULT create(uint32_t mode, const char16_t* path) = 0;
    virtual HRESULT writeClass(const GUID& clsid) = 0;  // WriteClassStg
    // The held storage, no reference added; null while none is held.
    virtual core::IStorage* storage() = 0;
    // IStorage::CreateStream; out receives a new stream object of the current process holding
    // the new stream (none when the call failed), or null when the process makes none.
    virtual HRESULT createStream(uint32_t mode, const char16_t* name, ICompoundStream** out) = 0;
    virtual HRESULT commit(uint32_t flags) = 0;  // IStorage::Commit
    // Gives up the held storage, then StgOpenStorageEx (any format) into it.
    virtual HRESULT open(uint32_t mode, const char16_t* path) = 0;
    // IStorage::OpenStream; out as for createStream.
    virtual HRESULT openStream(uint32_t mode, const char16_t* name, ICompoundStream** out) = 0;

protected:
    ~ICompoundStorage() = default;
};

}  // namespace tabra
