#pragma once
// An archive open for reading through libzip, with every entry checked at opening and every read
// counted against the limits.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ext/Zip.h"

struct zip;
struct zip_file;

namespace ext {

class ZipArchive {
public:
    // Raise ZIP64Exception for an archive libzip cannot open or whose entries fail the checks.
    static std::unique_ptr<ZipArchive> openFile(const std::string& path, std::u16string_view password, const ZipLimits& limits);
    static std::unique_ptr<ZipArchive> openMemory(std::vector<uint8_t> bytes, std::u16string_view password,
                                                  const ZipLimits& limits);
    // The archive of a seekable stream of size bytes, read in place as entries are read; the
    // archive holds the stream, which must not change while it is open.
    static std::unique_ptr<ZipArchive> openStream(core::ComPtr<core::IByteStream> stream, uint64_t size, std::u16string_view password,
                                                  const ZipLimits& limits);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    const std::vector<ZipEntryInfo>& entries() const noexcept { return entries_; }
    // The entry's name in UTF-8 as checked, and its parts.
    const std::string& name(size_t index) const { return names_.at(index); }
    std::vector<std::string_view> nameParts(size_t index) const;

    // The inflated bytes of one entry, read in pieces and each piece counted against the limits.
    // The archive must outlive it.
    class EntryReader {
    public:
        ~EntryReader();
        EntryReader(const EntryReader&) = delete;
        EntryReader& operator=(const EntryReader&) = delete;
        // Up to size bytes into buffer; 0 at the end of the entry. Raises ZIP64Exception when a
        // limit is passed, the data is corrupt, or the bytes differ from the size the archive claims.
        size_t read(uint8_t* buffer, size_t size);

    private:
        friend class ZipArchive;
        EntryReader(ZipArchive& archive, size_t index);

        ZipArchive& archive_;
        size_t index_;
        zip_file* file_;
        uint64_t produced_ = 0;
    };
    // Raises ZIP64Exception for an entry that cannot be opened.
    std::unique_ptr<EntryReader> openEntry(size_t index);

    // Hands the inflated bytes of the entry to sink in pieces, with the checks of EntryReader.
    void read(size_t index, const std::function<void(const uint8_t*, size_t)>& sink);

private:
    ZipArchive(zip* archive, std::vector<uint8_t> bytes, const ZipLimits& limits);
    void checkEntries(std::u16string_view password, uint64_t archiveSize);

    zip* zip_;
    std::vector<uint8_t> bytes_;  // the archive of openMemory, which libzip reads in place
    ZipLimits limits_;
    std::vector<ZipEntryInfo> entries_;
    std::vector<std::string> names_;
    // Bytes inflated, each entry counted once: a second read of an entry adds only what goes past
    // the most any earlier read of it gave.
    uint64_t inflatedTotal_ = 0;
    std::vector<uint64_t> inflatedOfEntry_;
};

}  // namespace ext
