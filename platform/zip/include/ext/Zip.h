#pragma once
// ZIP archives (libzip): the reader, which lists, reads and extracts the entries of an archive held
// in a file, a stream or memory; the package reader, which hands out one part of a package; and
// the packer, which writes an archive into a file or a stream, entries in the order they are added.
//
// The reader trusts nothing in the archive. Before anything is extracted every entry is checked:
// its name (relative, "/" between non-empty parts, no "." or ".." part, no backslash, colon or
// control character), its kind (files and folders only: no links, devices or pipes), its method
// (stored or deflated), the count of entries, the sizes the archive claims, and that no two
// entries share compressed bytes. While inflating, the bytes actually produced are counted
// against the size the entry claims, the per-entry and total limits and the compression ratio. Any violation raises ZIP64Exception naming the entry; extraction never
// writes outside the target folder and never follows a link there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Exception.h"
#include "core/Stream.h"

namespace ext {

// The error of the ZIP reader and packer: a malformed, hostile or unreadable archive, or a failure
// to write one.
class ZIP64Exception : public core::Exception {
public:
    static constexpr GUID kClassId = core::guid("{3C1B7E90-5F2A-4D68-A4E3-9B0D62C81F57}");
    ZIP64Exception();
    explicit ZIP64Exception(std::u16string message, std::shared_ptr<const core::Exception> inner = nullptr);
    std::shared_ptr<const core::Exception> clone() const override;
    [[noreturn]] void rethrow() const override;
};

inline constexpr uint64_t kMaxZipEntries = 65536;
inline constexpr uint64_t kMaxZipEntrySize = uint64_t{1} << 30;        // inflated bytes of one entry
inline constexpr uint64_t kMaxUncompressedTotal = uint64_t{4} << 30;   // inflated bytes of all entries
inline constexpr uint64_t kMaxCompressionRatio = 500;                  // inflated bytes per compressed byte
// The ratio is checked once an entry has produced this many bytes: below it an entry is bounded by
// its size limits alone, since valid parts compress well (a text cell of repeated words, 1000:1).
inline constexpr uint64_t kZipRatioCheckFloor = uint64_t{64} << 20;
inline constexpr size_t kMaxZipNameLength = 1024;  // bytes of UTF-8
inline constexpr size_t kMaxZipNamePart = 255;     // bytes of one part between "/"
inline constexpr size_t kMaxZipNameDepth = 64;     // parts of one name
// An archive read from a stream is held in memory; larger ones raise.
inline constexpr uint64_t kMaxZipArchiveSize = uint64_t{2} << 30;

// The limits one reader applies; the defaults are the constants above.
struct ZipLimits {
    uint64_t maxEntries = kMaxZipEntries;
    uint64_t maxEntrySize = kMaxZipEntrySize;
    uint64_t maxTotal = kMaxUncompressedTotal;
    uint64_t maxRatio = kMaxCompressionRatio;
};

enum class ZipMethod : uint16_t { Stored = 0, Deflated = 8 };

struct ZipEntryInfo {
    std::u16string name;      // as stored, "/" between parts; folders end with "/"
    uint64_t size = 0;        // inflated size the archive claims
    uint64_t compressedSize = 0;
    ZipMethod method = ZipMethod::Stored;
    uint32_t crc = 0;
    bool folder = false;
};

// What IZipReader::find answers for a name no entry has.
inline constexpr size_t kNoZipEntry = static_cast<size_t>(-1);

inline constexpr GUID kZipReaderClassId = core::guid("{57C360AA-8422-4E15-AAF1-5B9778473633}");

struct IZipReader : IUnknown {
    static constexpr GUID iid = core::guid("{F210AEAC-53ED-445A-84C7-AF14B226A5CD}");
    // Opens the archive held in the stream (read whole from its start). password: for encrypted
    // entries; empty for none. Every entry is checked here (see above).
    virtual void open(core::IByteStream* stream, std::u16string_view password) = 0;
    // Extracts every entry, in archive order, into the folder (a path or a file URL; made when
    // missing). Files there with the names of entries are replaced. flags: 0. After a failure,
    // what was extracted so far stays for the caller to remove with the folder.
    virtual void extractAll(std::u16string_view folder, uint32_t flags) = 0;

    // Opens the archive of the stream in place: the reader holds the stream and reads its bytes
    // as entries are read, never all at once, so the stream must not change while the archive is
    // open. A stream that cannot seek is read whole, as open does.
    virtual void openInPlace(core::IByteStream* stream, std::u16string_view password) = 0;
    virtual void openFile(std::u16string_view path, std::u16string_view password) = 0;
    virtual void openMemory(std::vector<uint8_t> bytes, std::u16string_view password) = 0;
    // Applies to archives opened afterwards.
    virtual void setLimits(const ZipLimits& limits) = 0;
    virtual size_t entryCount() = 0;
    virtual ZipEntryInfo entry(size_t index) = 0;
    // The index of the entry with exactly that name, or kNoZipEntry.
    virtual size_t find(std::u16string_view name) = 0;
    // The inflated bytes of an entry, within the limits.
    virtual std::vector<uint8_t> readEntry(size_t index) = 0;
    // The inflated bytes of an entry as a stream that inflates as it is read, within the limits
    // (a read past one raises ZIP64Exception). It holds the archive open; it cannot seek or write.
    virtual core::ComPtr<core::IByteStream> openEntry(size_t index) = 0;
    virtual void close() = 0;

protected:
    ~IZipReader() = default;
};

inline constexpr GUID kPackageReaderClassId = core::guid("{4693FC21-37EC-11D4-8A57-008048DA06DF}");

// One part of a package held in a stream, by its part name ("/theme/theme/theme1.xml"; compared
// without regard to case, as package part names are).
struct IPackageReader : IUnknown {
    static constexpr GUID iid = core::guid("{4693FC20-37EC-11D4-8A57-008048DA06DF}");
    virtual void open(core::IByteStream* stream) = 0;
    // A memory stream over the part's bytes, or null when the package has no such part.
    virtual core::ComPtr<core::IByteStream> openPart(std::u16string_view partName) = 0;

protected:
    ~IPackageReader() = default;
};

// An entry deflated before it is packed (see ext/ZipEntryDeflater.h): the packer copies the
// deflated bytes as they are, and the archive comes out as if the packer had deflated the entry's
// bytes itself at that level.
struct ZipDeflatedEntry {
    core::ComPtr<core::IByteStream> data;  // the raw deflate data; read from its start at closeArchive()
    uint64_t size = 0;                     // inflated bytes
    uint32_t crc = 0;                      // CRC-32 of the inflated bytes
    int32_t level = 0;                     // the deflate level the data was made with, 1 to 9
};

inline constexpr GUID kZipPackerClassId = core::guid("{FCF77871-9CDD-4884-8705-177AAE43E5D7}");

// Writes one archive at a time. Entries are written in the order they are added, so a package can
// put a stored entry first ("mimetype" of OpenDocument). Every entry gets the same fixed time
// (1980-01-01 00:00), so equal input gives equal archives. The archive is complete after
// closeArchive(); a packer released before that leaves no archive behind (a stream target keeps
// what it had).
struct IZipPacker : IUnknown {
    static constexpr GUID iid = core::guid("{61B2A4D2-CCC5-4137-89CF-AFC6747EA08F}");
    // Starts an archive written into the stream at closeArchive (the stream is not closed).
    // comment: the archive comment when not empty; level: deflate level 1 to 9, 0 for the default;
    // reserved texts and numbers: empty and 0.
    virtual void openArchiveOnStream(core::IByteStream* stream, std::u16string_view comment, std::u16string_view reserved,
                                     int32_t level, int32_t reserved1, int32_t reserved2, int32_t reserved3) = 0;
    // Starts an archive written into the file at the path (replaced at closeArchive).
    virtual void openArchiveFile(std::u16string_view path, std::u16string_view comment, std::u16string_view reserved,
                                 int32_t level, int32_t reserved1, int32_t reserved2, int32_t reserved3) = 0;
    // Adds, deflated, every regular file matching the mask ("folder/*.*"; "\" counts as "/"),
    // and with recursive those of every sub-folder, named by their path relative to the folder
    // with "/" between the parts, in name order. Links are not followed; a name already added is
    // skipped. option: 0.
    virtual void addFiles(std::u16string_view pathMask, bool recursive, int32_t option) = 0;
    virtual void closeArchive() = 0;

    // Adds one entry with the given bytes. A deflated one of more than kZipDeflateBlockBytes is
    // deflated at once, as the entry deflater does (ext/ZipEntryDeflater.h), and not held.
    virtual void addEntry(std::u16string_view name, const void* data, size_t size, ZipMethod method) = 0;
    // Adds one entry deflated before; the packer holds the entry's stream until closeArchive().
    virtual void addDeflatedEntry(std::u16string_view name, const ZipDeflatedEntry& entry) = 0;

protected:
    ~IZipPacker() = default;
};

core::ComPtr<IZipReader> create_zip_reader();
core::ComPtr<IZipPacker> create_zip_packer();
core::ComPtr<IPackageReader> create_package_reader();

}  // namespace ext
