/*
 * Opens a ZIP archive from a path, a byte vector or a seekable stream through libzip, and passes
 * it through checkEntries before the caller gets it. That check works on what the directory
 * claims: names, file types, methods, sizes and the room they need. Reading then measures what
 * really comes out: openEntry gives a reader that counts its own bytes and adds them to totals
 * held by the archive, so several readers share one budget. No lock guards the totals or the
 * libzip handle, so an archive and its readers belong to one thread at a time.
 */
#include "ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <unordered_set>

#include "ZipNames.h"
#include "core/Utf.h"

namespace ext {
namespace {

constexpr size_t kReadChunk = 64 * 1024;
constexpr uint64_t kLocalHeaderSize = 30;  // the fixed part of a local file header

std::u16string number(uint64_t value) { return core::utf8_to_utf16(std::to_string(value)); }

[[noreturn]] void archive_error(std::u16string_view what, int code)
{
    std::u16string text = u"ZIP archive: " + std::u16string(what) + u": ";
    if (code == ZIP_ER_EXISTS) {
        text += u"two entries have the same name";  // libzip's own check at opening
    } else {
        // zip_error_strerror may build its text inside the error object, so the text is copied out
        // before zip_error_fini frees it.
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        text += core::utf8_to_utf16(zip_error_strerror(&error));
        zip_error_fini(&error);
    }
    throw ZIP64Exception(std::move(text));
}

[[noreturn]] void entry_error(std::string_view name, std::u16string_view why)
{
    throw ZIP64Exception(entry_label(name) + u": " + std::u16string(why));
}

// Unix file types other than regular files and folders (links, devices, pipes, sockets).
bool special_file_type(uint32_t externalAttributes)
{
    // The upper 16 bits hold the Unix mode: 0xA1FF0000 gives type 0xA000, a symbolic link, and is
    // special, while 0x81A40000 gives 0x8000, a regular file. Type 0 means no Unix file type was
    // recorded and passes.
    uint32_t type = (externalAttributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}


// A seekable stream as a libzip source: libzip reads the archive's bytes from it as it needs
// them. An exception of the stream ends the read that met it with a read error.
struct StreamSource {
    core::ComPtr<core::IByteStream> stream;
    uint64_t size = 0;
    // Never beyond size: open sets it to 0, a read adds at most what is left and a seek is bounded
    // by libzip's helper. The subtraction in the read command relies on this.
    uint64_t position = 0;
    zip_error_t error{};
};

zip_int64_t read_stream_source(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<StreamSource*>(state);
    try {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            source->position = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const uint64_t wanted = std::min<uint64_t>(length, source->size - source->position);
            if (wanted == 0) return 0;
            // The stream has a position of its own that others may move, so each read seeks to the
            // source's position first.
            source->stream->seek(static_cast<int64_t>(source->position), core::SeekOrigin::Begin);
            uint64_t got = 0;
            // A stream may answer fewer bytes than asked, so the loop goes on until it has them
            // all or gets 0. Position moves only after the loop, so a read that throws leaves it
            // where it was.
            while (got < wanted) {
                const size_t n = source->stream->read(static_cast<uint8_t*>(data) + got, static_cast<size_t>(wanted - got));
                if (n == 0) break;
                got += n;
            }
            source->position += got;
            return static_cast<zip_int64_t>(got);
        }
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = source->size;
            stat->valid |= ZIP_STAT_SIZE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&source->error, data, length);
        case ZIP_SOURCE_FREE:
            zip_error_fini(&source->error);
            delete source;
            return 0;
        case ZIP_SOURCE_SEEK: {
            // The helper reads offset and origin out of data and answers -1, with the error set,
            // for a target outside 0 to size.
            const zip_int64_t to = zip_source_seek_compute_offset(source->position, source->size, data, length, &source->error);
            if (to < 0) return -1;
            source->position = static_cast<uint64_t>(to);
            return 0;
        }
        case ZIP_SOURCE_TELL:
            return static_cast<zip_int64_t>(source->position);
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_SEEKABLE;
        default:
            zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    } catch (...) {
        // Nothing may unwind through libzip.
        zip_error_set(&source->error, ZIP_ER_READ, 0);
        return -1;
    }
}

// The archive of a source, which from then on owns it; a source or archive that cannot be had
// raises the archive error and frees the source. Ends error.
zip_t* open_source(zip_source_t* source, zip_error_t& error)
{
    // A null source skips the opening; error then still holds the code of the failed create call,
    // so both failures take the same path. ZIP_CHECKCONS asks libzip for its stricter consistency
    // checks.
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!archive) {
        if (source) zip_source_free(source);
        archive_error(u"cannot open", code);
    }
    return archive;
}

}  // namespace

ZipArchive::ZipArchive(zip* archive, std::vector<uint8_t> bytes, const ZipLimits& limits)
    : zip_(archive), bytes_(std::move(bytes)), limits_(limits)
{
}

// Discarding closes the archive without writing. It runs before the members are destroyed, so
// bytes_ is still there while libzip lets go of it.
ZipArchive::~ZipArchive() { zip_discard(zip_); }

std::unique_ptr<ZipArchive> ZipArchive::openFile(const std::string& path, std::u16string_view password, const ZipLimits& limits)
{
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) archive_error(u"cannot open \"" + core::utf8_to_utf16(path) + u"\"", code);
    // Owned from here on, so an exception from the measuring or the checks below discards the
    // archive.
    std::unique_ptr<ZipArchive> result(new ZipArchive(archive, {}, limits));
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        archive_error(u"cannot measure \"" + core::utf8_to_utf16(path) + u"\"", ZIP_ER_READ);
    result->checkEntries(password, static_cast<uint64_t>(info.st_size));
    return result;
}

std::unique_ptr<ZipArchive> ZipArchive::openMemory(std::vector<uint8_t> bytes, std::u16string_view password,
                                                   const ZipLimits& limits)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = open_source(source, error);
    // The vector's buffer does not move with the vector, so libzip's view of it stays valid.
    uint64_t archiveSize = bytes.size();
    std::unique_ptr<ZipArchive> result(new ZipArchive(archive, std::move(bytes), limits));
    result->checkEntries(password, archiveSize);
    return result;
}

std::unique_ptr<ZipArchive> ZipArchive::openStream(core::ComPtr<core::IByteStream> stream, uint64_t size, std::u16string_view password,
                                                   const ZipLimits& limits)
{
    zip_error_t error;
    zip_error_init(&error);
    auto* state = new StreamSource{std::move(stream), size};
    // Set up before the create call, which already calls read_stream_source to ask what it
    // supports.
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function_create(read_stream_source, state, &error);
    // Without a source libzip has not taken the state, so it is freed here; open_source then
    // raises for the null source.
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
    }
    // From here the source owns the state, and the archive the source.
    zip_t* archive = open_source(source, error);
    std::unique_ptr<ZipArchive> result(new ZipArchive(archive, {}, limits));
    result->checkEntries(password, size);
    return result;
}

void ZipArchive::checkEntries(std::u16string_view password, uint64_t archiveSize)
{
    zip_int64_t count = zip_get_num_entries(zip_, 0);
    if (count < 0) archive_error(u"cannot count the entries", ZIP_ER_INCONS);
    if (static_cast<uint64_t>(count) > limits_.maxEntries)
        throw ZIP64Exception(u"ZIP archive: " + number(static_cast<uint64_t>(count)) + u" entries exceed the limit of " +
                             number(limits_.maxEntries));
    if (!password.empty()) zip_set_default_password(zip_, core::utf16_to_utf8(password).c_str());

    std::unordered_set<std::string> seen;
    uint64_t claimedTotal = 0;
    // Entries that do not overlap hold their compressed bytes and a local header each inside the
    // archive; more than that means entries share bytes (the overlapping-entries bomb). occupied
    // never passes archiveSize, so each entry is measured against the room left, which cannot
    // overflow however large the compressed size an entry claims.
    uint64_t occupied = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        const char* rawName = zip_get_name(zip_, i, ZIP_FL_ENC_GUESS);
        if (!rawName || zip_stat_index(zip_, i, 0, &stat) != 0)
            archive_error(u"cannot read the directory entry " + number(i), zip_error_code_zip(zip_get_error(zip_)));
        std::string name(rawName);
        checked_name_parts(name);
        if (!seen.insert(name).second) entry_error(name, u"another entry has the same name");

        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip_, i, 0, &system, &attributes) == 0 && special_file_type(attributes))
            entry_error(name, u"a link, device or pipe, not a file");
        if (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE)
            entry_error(name, u"unsupported compression method " + number(stat.comp_method));
        // Only the presence of a password is tested here; whether it fits shows when the entry is
        // opened or read.
        if (stat.encryption_method != ZIP_EM_NONE && password.empty())
            entry_error(name, u"encrypted, and no password given");
        if (stat.size > limits_.maxEntrySize)
            entry_error(name, u"claimed size " + number(stat.size) + u" exceeds the limit of " + number(limits_.maxEntrySize));
        // With an archive of 100 bytes, a first entry of 50 compressed bytes fits the 70 left
        // beside its header and makes occupied 80. The next finds room 20, less than a header, and
        // is refused even if it claims no data.
        uint64_t room = archiveSize - occupied;
        if (room < kLocalHeaderSize || stat.comp_size > room - kLocalHeaderSize)
            entry_error(name, u"overlaps other entries: the compressed data of the entries needs more bytes than the "
                              u"archive's " + number(archiveSize));
        occupied += stat.comp_size + kLocalHeaderSize;
        claimedTotal += stat.size;
        if (claimedTotal > limits_.maxTotal)
            throw ZIP64Exception(u"ZIP archive: claimed sizes exceed the limit of " + number(limits_.maxTotal) + u" bytes");

        ZipEntryInfo info;
        info.name = core::utf8_to_utf16(name);
        info.size = stat.size;
        info.compressedSize = stat.comp_size;
        info.method = stat.comp_method == ZIP_CM_STORE ? ZipMethod::Stored : ZipMethod::Deflated;
        info.crc = stat.crc;
        info.folder = name.back() == '/';
        // The three vectors grow together, so one index fits all of them. name is moved last
        // because the lines above still read it.
        entries_.push_back(std::move(info));
        inflatedOfEntry_.push_back(0);
        names_.push_back(std::move(name));
    }
}

std::vector<std::string_view> ZipArchive::nameParts(size_t index) const { return checked_name_parts(names_.at(index)); }

// If the opening fails the constructor throws, so the destructor does not run and zip_fclose never
// gets a null file.
ZipArchive::EntryReader::EntryReader(ZipArchive& archive, size_t index)
    : archive_(archive), index_(index), file_(zip_fopen_index(archive.zip_, index, 0))
{
    if (!file_) entry_error(archive.names_.at(index), u"cannot open: " + core::utf8_to_utf16(zip_strerror(archive.zip_)));
}

ZipArchive::EntryReader::~EntryReader() { zip_fclose(file_); }

std::unique_ptr<ZipArchive::EntryReader> ZipArchive::openEntry(size_t index)
{
    // An entry that claims more than the ratio allows fails its read at the latest at its end:
    // it fails before its first byte.
    const ZipEntryInfo& info = entries_.at(index);
    // The division drops the remainder, and a compressed size of 0 counts as 1. Under a limit of
    // 100, an entry of 10 compressed bytes passes at 1009 bytes and fails at 1010, if both are
    // beyond the floor.
    if (info.size > kZipRatioCheckFloor && info.size / std::max<uint64_t>(info.compressedSize, 1) > limits_.maxRatio)
        entry_error(names_[index], u"compression ratio exceeds the limit of " + number(limits_.maxRatio));
    return std::unique_ptr<EntryReader>(new EntryReader(*this, index));
}

size_t ZipArchive::EntryReader::read(uint8_t* buffer, size_t size)
{
    const ZipEntryInfo& info = archive_.entries_[index_];
    const std::string& name = archive_.names_[index_];
    const ZipLimits& limits = archive_.limits_;
    // size must be above 0: an empty read answers 0, which is taken below for the end of the
    // entry.
    zip_int64_t n = zip_fread(file_, buffer, size);
    if (n < 0) entry_error(name, u"cannot read: " + core::utf8_to_utf16(zip_file_strerror(file_)));
    if (n == 0) {
        // Catches an entry that ends short of its claim; the test after the counting catches one
        // that runs over. A caller that stops early never gets here.
        if (produced_ != info.size)
            entry_error(name, u"holds " + number(produced_) + u" bytes, not the " + number(info.size) + u" it claims");
        return 0;
    }
    uint64_t got = static_cast<uint64_t>(n);
    produced_ += got;
    uint64_t& counted = archive_.inflatedOfEntry_[index_];
    // If a first reader stops after 100 bytes, counted is 100. A second one adds nothing to the
    // total up to its 100th byte, and 50 in all by the time it reaches 150.
    if (produced_ > counted) {
        archive_.inflatedTotal_ += produced_ - counted;
        counted = produced_;
    }
    if (produced_ > info.size)
        entry_error(name, u"inflates beyond the " + number(info.size) + u" bytes it claims");
    if (produced_ > limits.maxEntrySize)
        entry_error(name, u"inflates beyond the limit of " + number(limits.maxEntrySize) + u" bytes");
    if (archive_.inflatedTotal_ > limits.maxTotal)
        entry_error(name, u"the archive inflates beyond the limit of " + number(limits.maxTotal) + u" bytes");
    if (produced_ > kZipRatioCheckFloor && produced_ / std::max<uint64_t>(info.compressedSize, 1) > limits.maxRatio)
        entry_error(name, u"compression ratio exceeds the limit of " + number(limits.maxRatio));
    return static_cast<size_t>(got);
}

// The chunk is reused, so sink must use or copy the bytes before it returns. Pieces reach sink
// before the end of the entry is checked: when this raises, what sink got earlier is incomplete.
void ZipArchive::read(size_t index, const std::function<void(const uint8_t*, size_t)>& sink)
{
    const std::unique_ptr<EntryReader> entry = openEntry(index);
    uint8_t chunk[kReadChunk];
    while (const size_t got = entry->read(chunk, sizeof chunk)) sink(chunk, got);
}

}  // namespace ext
