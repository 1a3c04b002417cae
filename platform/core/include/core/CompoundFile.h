#pragma once
// OLE compound files (structured storage): a tree of named storages and streams in one file, as
// XLS workbooks keep their "Workbook" stream. The structured-storage functions and interfaces
// below answer HRESULTs and never throw; open_compound_file and open_compound_stream are the
// same services for callers that prefer exceptions.
//
// Files are read and written through libgsf. A storage created with StgCreateDocfile keeps its
// elements in memory and writes the whole file (through a temporary file and a rename) on
// Commit, and in direct mode also when the root storage is released (a failure then goes
// unreported: Commit first to learn of it); a transacted storage released without Commit leaves
// the file as last committed (a file it was to replace as it was). Existing files open for
// reading only; a stream's bytes are read when the stream is opened (open_compound_stream_reader
// reads them as they are asked for).
//
// Element names are at most kMaxCompoundNameLength UTF-16 units without '/', '\', ':' and '!'.
// Names compare without regard to case and without their leading control characters (the
// "\x05" of property-set streams), which libgsf does not report when it reads a file.
//
// Stream objects also answer IByteStream over the same position (failures raise IOException).
// Releasing the root storage ends its elements: operations on streams and storages opened
// through it answer STG_E_REVERTED afterwards. The objects of one file share one lock.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Guid.h"
#include "core/Stream.h"

namespace core {

// Storage modes (STGM): access, sharing, transactions and creation, combined by "or".
inline constexpr uint32_t STGM_READ = 0x00000000;
inline constexpr uint32_t STGM_WRITE = 0x00000001;
inline constexpr uint32_t STGM_READWRITE = 0x00000002;
inline constexpr uint32_t STGM_SHARE_DENY_NONE = 0x00000040;
inline constexpr uint32_t STGM_SHARE_DENY_READ = 0x00000030;
inline constexpr uint32_t STGM_SHARE_DENY_WRITE = 0x00000020;
inline constexpr uint32_t STGM_SHARE_EXCLUSIVE = 0x00000010;
inline constexpr uint32_t STGM_DIRECT = 0x00000000;
inline constexpr uint32_t STGM_TRANSACTED = 0x00010000;
inline constexpr uint32_t STGM_FAILIFTHERE = 0x00000000;
inline constexpr uint32_t STGM_CREATE = 0x00001000;
inline constexpr uint32_t STGM_CONVERT = 0x00020000;
inline constexpr uint32_t STGM_DELETEONRELEASE = 0x04000000;

// Storage formats of StgOpenStorageEx.
inline constexpr uint32_t STGFMT_STORAGE = 0;
inline constexpr uint32_t STGFMT_FILE = 3;
inline constexpr uint32_t STGFMT_ANY = 4;
inline constexpr uint32_t STGFMT_DOCFILE = 5;

// Commit flags (accepted; every commit writes the whole file).
inline constexpr uint32_t STGC_DEFAULT = 0;
inline constexpr uint32_t STGC_OVERWRITE = 1;

// Seek origins of IStream::Seek.
inline constexpr uint32_t STREAM_SEEK_SET = 0;
inline constexpr uint32_t STREAM_SEEK_CUR = 1;
inline constexpr uint32_t STREAM_SEEK_END = 2;

// Element types of StorageElement.
inline constexpr uint32_t STGTY_STORAGE = 1;
inline constexpr uint32_t STGTY_STREAM = 2;

// Results of the structured-storage operations (facility 3).
inline constexpr HRESULT STG_E_INVALIDFUNCTION = static_cast<HRESULT>(0x80030001);
inline constexpr HRESULT STG_E_FILENOTFOUND = static_cast<HRESULT>(0x80030002);
inline constexpr HRESULT STG_E_PATHNOTFOUND = static_cast<HRESULT>(0x80030003);
inline constexpr HRESULT STG_E_ACCESSDENIED = static_cast<HRESULT>(0x80030005);
inline constexpr HRESULT STG_E_INSUFFICIENTMEMORY = static_cast<HRESULT>(0x80030008);
inline constexpr HRESULT STG_E_INVALIDPOINTER = static_cast<HRESULT>(0x80030009);
inline constexpr HRESULT STG_E_WRITEFAULT = static_cast<HRESULT>(0x8003001D);
inline constexpr HRESULT STG_E_READFAULT = static_cast<HRESULT>(0x8003001E);
inline constexpr HRESULT STG_E_FILEALREADYEXISTS = static_cast<HRESULT>(0x80030050);
inline constexpr HRESULT STG_E_INVALIDPARAMETER = static_cast<HRESULT>(0x80030057);
inline constexpr HRESULT STG_E_MEDIUMFULL = static_cast<HRESULT>(0x80030070);
inline constexpr HRESULT STG_E_INVALIDHEADER = static_cast<HRESULT>(0x800300FB);
inline constexpr HRESULT STG_E_INVALIDNAME = static_cast<HRESULT>(0x800300FC);
inline constexpr HRESULT STG_E_INVALIDFLAG = static_cast<HRESULT>(0x800300FF);
inline constexpr HRESULT STG_E_REVERTED = static_cast<HRESULT>(0x80030102);
inline constexpr HRESULT STG_E_DOCFILECORRUPT = static_cast<HRESULT>(0x80030109);

// Limits. A stream longer than kMaxCompoundStreamSize is neither read nor written
// (STG_E_MEDIUMFULL); a file holding more than kMaxCompoundElements elements or storages nested
// deeper than kMaxCompoundDepth is refused as damaged.
inline constexpr size_t kMaxCompoundNameLength = 31;
inline constexpr uint64_t kMaxCompoundStreamSize = uint64_t{1} << 30;
inline constexpr size_t kMaxCompoundElements = 100000;
inline constexpr size_t kMaxCompoundDepth = 64;

// What Stat and EnumElements tell of an element. The root storage's name is its file's path.
struct StorageElement {
    std::u16string name;
    uint32_t type = STGTY_STREAM;
    uint64_t size = 0;    // streams: the byte count
    GUID clsid{};         // storages: the class identifier
};

struct IStream : IUnknown {
    static constexpr GUID iid = core::guid("{0000000C-0000-0000-C000-000000000046}");
    // Reads up to count bytes from the position; read (may be null) receives the count read,
    // which is short at the end of the stream.
    virtual HRESULT Read(void* buffer, uint32_t count, uint32_t* read) = 0;
    // Writes at the position, extending the stream; needs write access.
    virtual HRESULT Write(const void* data, uint32_t count, uint32_t* written) = 0;
    // Moves the position; newPosition may be null. A position before the start or beyond
    // kMaxCompoundStreamSize is refused (STG_E_INVALIDFUNCTION); one past the end is allowed and
    // a write there fills the gap with zeros.
    virtual HRESULT Seek(int64_t move, uint32_t origin, uint64_t* newPosition) = 0;
    virtual HRESULT SetSize(uint64_t size) = 0;
    virtual HRESULT Stat(StorageElement* out) = 0;

protected:
    ~IStream() = default;
};

struct IStorage : IUnknown {
    static constexpr GUID iid = core::guid("{0000000B-0000-0000-C000-000000000046}");
    // A new stream; mode needs write access and STGM_SHARE_EXCLUSIVE. An existing element of the
    // name is replaced with STGM_CREATE, otherwise the answer is STG_E_FILEALREADYEXISTS.
    // reserved1 and reserved2 are 0.
    virtual HRESULT CreateStream(const char16_t* name, uint32_t mode, uint32_t reserved1, uint32_t reserved2,
                                 IStream** out) = 0;
    // An existing stream (STG_E_FILENOTFOUND when there is none); mode needs
    // STGM_SHARE_EXCLUSIVE. reserved1 is null and reserved2 is 0.
    virtual HRESULT OpenStream(const char16_t* name, void* reserved1, uint32_t mode, uint32_t reserved2,
                               IStream** out) = 0;
    virtual HRESULT CreateStorage(const char16_t* name, uint32_t mode, uint32_t reserved1, uint32_t reserved2,
                                  IStorage** out) = 0;
    // priority and exclude are null; reserved is 0.
    virtual HRESULT OpenStorage(const char16_t* name, IStorage* priority, uint32_t mode, void* exclude,
                                uint32_t reserved, IStorage** out) = 0;
    // Writes the file (root storage with write access); S_OK without effect elsewhere.
    virtual HRESULT Commit(uint32_t flags) = 0;
    // The elements of this storage, in the order of the file or of their creation.
    virtual HRESULT EnumElements(std::vector<StorageElement>& out) = 0;
    virtual HRESULT SetClass(const GUID& clsid) = 0;
    virtual HRESULT Stat(StorageElement* out) = 0;

protected:
    ~IStorage() = default;
};

// Creates a compound file at path; mode needs write access (STGM_WRITE or STGM_READWRITE). An
// existing file is replaced with STGM_CREATE, otherwise the answer is STG_E_FILEALREADYEXISTS.
// A new file is written empty at once; an existing one keeps its content until the new content
// is saved (Commit, or the release in direct mode), so a failed write before then leaves it as
// it was. Either way a path that cannot be written fails here. reserved is 0.
HRESULT StgCreateDocfile(const char16_t* path, uint32_t mode, uint32_t reserved, IStorage** out);
// Opens the compound file at path for reading (write access answers STG_E_INVALIDFLAG). format is
// STGFMT_ANY, STGFMT_STORAGE or STGFMT_DOCFILE; attributes 0, options and reserved null; iid
// IStorage::iid. A file that is not a compound file answers STG_E_INVALIDHEADER, a damaged one
// STG_E_DOCFILECORRUPT.
HRESULT StgOpenStorageEx(const char16_t* path, uint32_t mode, uint32_t format, uint32_t attributes, void* options,
                         void* reserved, const IID& iid, void** out);
// The class identifier of a storage.
HRESULT WriteClassStg(IStorage* storage, const GUID& clsid);
HRESULT ReadClassStg(IStorage* storage, GUID* clsid);

// What a structured-storage result means, as a sentence for error messages.
std::u16string storage_error_text(HRESULT result);

// The compound file at path opened for reading (read access, share-exclusive); FileException
// naming the file and the fault (code kWrongFormat for a file that is not a readable compound file).
ComPtr<IStorage> open_compound_file(std::u16string_view path);
// The named stream of the storage for reading, as a platform byte stream; FileException naming the
// stream and the fault.
ComPtr<IByteStream> open_compound_stream(IStorage& storage, std::u16string_view name);
// The same stream read from the file as its bytes are asked for, so that reading it takes no
// memory of its length: a part of the file that cannot be read raises IOException when it is
// read, not when the stream is opened. Keep the storage while the stream is read. A storage that
// another implementation of IStorage gives answers open_compound_stream's stream.
ComPtr<IByteStream> open_compound_stream_reader(IStorage& storage, std::u16string_view name);

}  // namespace core
