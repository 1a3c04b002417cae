// The ZIP reader object and extraction into a folder.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "ZipArchive.h"
#include "ZipCreators.h"
#include "ZipNames.h"
#include "core/Url.h"
#include "core/Utf.h"

namespace ext {
namespace {

// An owned file descriptor.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) noexcept : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // Swapping leaves the old descriptor in the temporary, whose destructor closes it.
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const noexcept { return fd_; }
    // Gives up ownership, so that the caller can close the descriptor itself and see the result.
    int release() noexcept { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::u16string system_reason() { return core::utf8_to_utf16(std::strerror(errno)); }

// The local path of a path or file URL text.
std::string local_path(std::u16string_view text)
{
    try {
        return core::utf16_to_utf8(core::URL::prepareURL(text, false).fullPathName());
    } catch (const core::Exception& e) {
        throw ZIP64Exception(u"ZIP: cannot address \"" + std::u16string(text) + u"\"", e.clone());
    }
}

// Opens the sub-folder part of folder, making it when missing; a link there is refused.
Descriptor enter_folder(int folder, std::string_view part, std::string_view entry)
{
    std::string name(part);
    // An existing folder is normal, as several entries share one. Whether the existing thing
    // really is a folder is left to openat: O_DIRECTORY refuses a file and O_NOFOLLOW a link.
    if (::mkdirat(folder, name.c_str(), 0755) != 0 && errno != EEXIST)
        throw ZIP64Exception(entry_label(entry) + u": cannot make a folder: " + system_reason());
    Descriptor next(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.get() < 0) throw ZIP64Exception(entry_label(entry) + u": cannot enter a folder: " + system_reason());
    return next;
}

void write_all(int fd, const uint8_t* data, size_t size, std::string_view entry)
{
    // write may take less than asked: of 10000 bytes it may take 4096, and the loop goes on with
    // 5904. A call interrupted by a signal is repeated.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw ZIP64Exception(entry_label(entry) + u": cannot write: " + system_reason());
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// Walks down one folder at a time, each opened relative to the descriptor of the one before, so no
// link below the root is followed. For "a/b/c.txt" it enters "a" and "b" and creates "c.txt"
// there; for the folder entry "a/b/" it enters both parts and stops.
void extract_entry(ZipArchive& archive, size_t index, int root)
{
    const std::string& name = archive.name(index);
    std::vector<std::string_view> parts = archive.nameParts(index);
    bool folder = archive.entries()[index].folder;
    size_t folderParts = folder ? parts.size() : parts.size() - 1;
    Descriptor held;
    // A plain number, not an owner: the root stays open for the following entries.
    int current = root;
    for (size_t i = 0; i < folderParts; ++i) {
        // The previous folder is closed by this assignment, after enter_folder has used it.
        held = enter_folder(current, parts[i], name);
        current = held.get();
    }
    if (folder) return;
    std::string leaf(parts.back());
    // An existing file is emptied and overwritten; a link in its place makes the call fail.
    Descriptor out(::openat(current, leaf.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.get() < 0) throw ZIP64Exception(entry_label(name) + u": cannot create the file: " + system_reason());
    archive.read(index, [&](const uint8_t* data, size_t size) { write_all(out.get(), data, size, name); });
    // Closed by hand because some write errors show up only at close, and a destructor could not
    // report them.
    if (::close(out.release()) != 0) throw ZIP64Exception(entry_label(name) + u": cannot write: " + system_reason());
}

// One entry's bytes, inflated as they are read; holds the archive.
class EntryStream : public core::ObjectRoot, public core::IByteStreamInput {
public:
    // size_ and entry_ are made from archive_, so archive_ has to stay declared before them. The
    // index must be in range, which ZipReader::openEntry checks first.
    EntryStream(std::shared_ptr<ZipArchive> archive, size_t index)
        : archive_(std::move(archive)), size_(archive_->entries().at(index).size), entry_(archive_->openEntry(index))
    {
    }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream, core::IByteStreamInput>(this, iid); }

    size_t read(void* buffer, size_t size) override
    {
        // After close the stream reads as ended instead of raising an error.
        if (!entry_) return 0;
        const size_t got = entry_->read(static_cast<uint8_t*>(buffer), size);
        position_ += got;
        return got;
    }
    size_t write(const void*, size_t) override { throw core::IOException(u"ZIP: an entry stream cannot be written"); }
    uint64_t seek(int64_t offset, core::SeekOrigin origin) override
    {
        // Only the question for the current position is answered, since the data is inflated
        // strictly forward.
        if (offset == 0 && origin == core::SeekOrigin::Current) return position_;
        throw core::IOException(u"ZIP: an entry stream cannot seek");
    }
    uint64_t size() override { return size_; }
    void flush() override {}
    void close() override { entry_.reset(); }

private:
    std::shared_ptr<ZipArchive> archive_;
    uint64_t size_;
    std::unique_ptr<ZipArchive::EntryReader> entry_;
    uint64_t position_ = 0;
};

// Holds at most one open archive, made by ZipArchive from a file, memory or a stream. The open
// methods replace it, and the others reach it through opened, which raises ZIP64Exception when
// there is none. Entries are addressed by their index in the archive's list.
class ZipReader : public core::ObjectRoot, public IZipReader {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IZipReader>(this, iid); }

    // Reads the whole stream into memory, up to kMaxZipArchiveSize, so the stream is not needed
    // afterwards.
    void open(core::IByteStream* stream, std::u16string_view password) override
    {
        if (!stream) throw ZIP64Exception(u"ZIP: no stream to read the archive from");
        std::vector<uint8_t> bytes;
        try {
            stream->seek(0, core::SeekOrigin::Begin);
            bytes = core::read_all(*stream, kMaxZipArchiveSize);
        } catch (const core::IOException& e) {
            throw ZIP64Exception(u"ZIP: cannot read the archive's stream", e.clone());
        }
        openMemory(std::move(bytes), password);
    }

    // Leaves the data in the stream instead of loading it. If the stream raises IOException when
    // asked to rewind or give its size, or is larger than the limit, the call is passed on to
    // open.
    void openInPlace(core::IByteStream* stream, std::u16string_view password) override
    {
        if (!stream) throw ZIP64Exception(u"ZIP: no stream to read the archive from");
        uint64_t size = 0;
        try {
            stream->seek(0, core::SeekOrigin::Begin);
            size = stream->size();
        } catch (const core::IOException&) {
            return open(stream, password);
        }
        if (size > kMaxZipArchiveSize) return open(stream, password);
        // Dropped before the new one is opened, so after a failed open no archive is open, not the
        // earlier one.
        archive_.reset();
        archive_ = ZipArchive::openStream(core::ComPtr<core::IByteStream>(stream), size, password, limits_);
    }

    void extractAll(std::u16string_view folder, uint32_t) override
    {
        ZipArchive& archive = opened();
        std::string path = local_path(folder);
        std::error_code error;
        // The error is not looked at here: if the folder could not be made, opening it below fails
        // and reports the reason.
        std::filesystem::create_directories(path, error);
        // Without O_NOFOLLOW, as the folder chosen by the caller may itself be a link; only what
        // lies below it may not.
        Descriptor root(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (root.get() < 0)
            throw ZIP64Exception(u"ZIP: cannot open the folder \"" + std::u16string(folder) + u"\": " + system_reason());
        // Runs in the order of the archive. The first failure ends it, and what was extracted
        // before stays on disk.
        for (size_t i = 0; i < archive.entries().size(); ++i) extract_entry(archive, i, root.get());
    }

    void openFile(std::u16string_view path, std::u16string_view password) override
    {
        archive_.reset();
        archive_ = ZipArchive::openFile(local_path(path), password, limits_);
    }

    void openMemory(std::vector<uint8_t> bytes, std::u16string_view password) override
    {
        archive_.reset();
        archive_ = ZipArchive::openMemory(std::move(bytes), password, limits_);
    }

    // Handed over when an archive is opened, so this has to be called before the open it is meant
    // for.
    void setLimits(const ZipLimits& limits) override { limits_ = limits; }
    size_t entryCount() override { return opened().entries().size(); }
    ZipEntryInfo entry(size_t index) override
    {
        ZipArchive& archive = opened();
        if (index >= archive.entries().size()) throw ZIP64Exception(u"ZIP: no entry " + core::utf8_to_utf16(std::to_string(index)));
        return archive.entries()[index];
    }

    size_t find(std::u16string_view name) override
    {
        const std::vector<ZipEntryInfo>& entries = opened().entries();
        // Compares names exactly, case included; among equal names the first entry wins.
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].name == name) return i;
        return kNoZipEntry;
    }

    std::vector<uint8_t> readEntry(size_t index) override
    {
        ZipArchive& archive = opened();
        if (index >= archive.entries().size()) throw ZIP64Exception(u"ZIP: no entry " + core::utf8_to_utf16(std::to_string(index)));
        std::vector<uint8_t> bytes;
        // The entry arrives in pieces, which are joined into one buffer.
        archive.read(index, [&](const uint8_t* data, size_t size) { bytes.insert(bytes.end(), data, data + size); });
        return bytes;
    }

    core::ComPtr<core::IByteStream> openEntry(size_t index) override
    {
        ZipArchive& archive = opened();
        if (index >= archive.entries().size()) throw ZIP64Exception(u"ZIP: no entry " + core::utf8_to_utf16(std::to_string(index)));
        // The stream shares the archive, so it can still be read after this reader is closed or
        // opens another archive.
        core::ComPtr<core::IByteStream> stream(static_cast<core::IByteStreamInput*>(new core::Object<EntryStream>(archive_, index)));
        return stream;
    }

    // Gives up only this reader's share; the archive lives on while entry streams hold it.
    void close() override { archive_.reset(); }

private:
    ZipArchive& opened()
    {
        if (!archive_) throw ZIP64Exception(u"ZIP: no archive is open");
        return *archive_;
    }

    ZipLimits limits_;
    // Shared with the entry streams.
    std::shared_ptr<ZipArchive> archive_;
};

}  // namespace

HRESULT create_zip_reader_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<ZipReader>(outer, iid, out);
}

// A failed result of the creator becomes ZIP64Exception, so the caller never gets a null reader.
core::ComPtr<IZipReader> create_zip_reader()
{
    core::ComPtr<IZipReader> reader;
    if (failed(create_zip_reader_object(nullptr, IZipReader::iid, reader.putVoid())))
        throw ZIP64Exception(u"ZIP: cannot create a reader");
    return reader;
}

}  // namespace ext
