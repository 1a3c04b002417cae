// The ZIP packer: libzip writes the archive into a file (for a stream target, a private temporary
// file copied into the stream at the end).
#include <fnmatch.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <unordered_set>

#include "ZipCreators.h"
#include "ZipNames.h"
#include "core/FileSystem.h"
#include "core/ReplaceFile.h"
#include "core/TempFiles.h"
#include "core/Url.h"
#include "core/Utf.h"
#include "ext/Zip.h"
#include "ext/ZipEntryDeflater.h"

namespace ext {
namespace {

namespace fs = std::filesystem;

constexpr zip_uint32_t kFileMode = 0100644;  // a regular file, rw-r--r--
constexpr unsigned kNewArchiveMode = 0666;   // less the umask, as libzip creates archives
constexpr size_t kEndRecordSize = 22;        // the end-of-central-directory record without comment
constexpr int32_t kDefaultLevel = 9;         // libzip's deflate level when none is set

[[noreturn]] void fail(std::u16string_view what, std::u16string_view reason = {})
{
    std::u16string text = u"ZIP packer: " + std::u16string(what);
    if (!reason.empty()) text += u": " + std::u16string(reason);
    throw ZIP64Exception(std::move(text));
}

// Takes a path or a file URL; text that cannot be turned into a path raises ZIP64Exception with
// the reason of the inner error.
std::string local_path(std::u16string_view text)
{
    try {
        return core::utf16_to_utf8(core::URL::prepareURL(text, false).fullPathName());
    } catch (const core::Exception& e) {
        fail(u"cannot address \"" + std::u16string(text) + u"\"", e.message());
    }
}

// The entry time of every entry: 1980-01-01 00:00, the first time the format can hold.
time_t entry_time()
{
    std::tm start{};
    start.tm_year = 80;
    start.tm_mon = 0;
    start.tm_mday = 1;
    // Lets mktime work out daylight saving itself. The fields are local time, which libzip also
    // uses when it turns the time back into the stored date.
    start.tm_isdst = -1;
    return std::mktime(&start);
}

// The files under folder (in sub-folders too when recursive) whose names match the pattern, as
// "/"-separated relative names in name order, with their paths. Links are neither followed nor added.
std::vector<std::pair<std::string, fs::path>> matching_files(const fs::path& folder, const std::string& pattern, bool recursive)
{
    std::vector<std::pair<std::string, fs::path>> files;
    auto take = [&](const fs::directory_entry& entry) {
        std::error_code error;
        // symlink_status looks at the link itself, so a link to a regular file is skipped too, as
        // is an entry whose status cannot be read.
        if (entry.symlink_status(error).type() != fs::file_type::regular) return;
        std::string name = entry.path().filename().string();
        // "*.*" means every file here, also one without a dot such as "README", which fnmatch
        // would not match.
        bool all = pattern.empty() || pattern == "*" || pattern == "*.*";
        if (!all && fnmatch(pattern.c_str(), name.c_str(), 0) != 0) return;
        files.emplace_back(entry.path().lexically_relative(folder).generic_string(), entry.path());
    };
    std::error_code error;
    if (recursive) {
        // The first listing error ends the loop and is raised below, so a folder read in part
        // never passes for a complete one.
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) take(*it);
    } else {
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) take(*it);
    }
    if (error) fail(u"cannot list \"" + core::utf8_to_utf16(folder.string()) + u"\"", core::utf8_to_utf16(error.message()));
    // Directory iteration has no fixed order; sorting gives the same files the same order in each
    // archive.
    std::sort(files.begin(), files.end());
    return files;
}

// The general-purpose flag bits libzip's deflater gives an entry at a level (bits 1 and 2: the
// speed the data was deflated for).
zip_uint16_t deflate_speed_flags(int32_t level)
{
    // Levels 1 and 2 give 4 (bit 2), 8 and 9 give 2 (bit 1), and 3 to 7 give 0.
    if (level < 3) return 2 << 1;
    if (level > 7) return 1 << 1;
    return 0;
}

// A source that hands libzip an entry deflated before, with its size, CRC and the attributes
// libzip's own deflater would give it, so that libzip copies the data as it stands.
struct DeflatedSource {
    ZipDeflatedEntry entry;
    zip_error_t error;
};

// The callback through which libzip drives the source. A negative result means failure, and libzip
// then asks for the details with ZIP_SOURCE_ERROR, so failures of the data stream are noted in
// source->error first. The exceptions of the stream are caught here because they must not travel
// through libzip's C code.
zip_int64_t read_deflated_source(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<DeflatedSource*>(state);
    try {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            // Each opening starts from the first byte, wherever an earlier pass left the stream.
            source->entry.data->seek(0, core::SeekOrigin::Begin);
            return 0;
        case ZIP_SOURCE_READ:
            return static_cast<zip_int64_t>(source->entry.data->read(data, static_cast<size_t>(length)));
        case ZIP_SOURCE_CLOSE:
            return 0;
        case ZIP_SOURCE_STAT: {
            // Gives null and sets the error when the buffer of libzip is too small for the
            // structure.
            zip_stat_t* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->error);
            if (!stat) return -1;
            zip_stat_init(stat);
            // Both sizes, the CRC and the method must be marked valid: from them libzip sees that
            // the data is already deflated and need not be packed again.
            stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
            stat->size = source->entry.size;
            stat->comp_size = source->entry.data->size();
            stat->crc = source->entry.crc;
            stat->comp_method = ZIP_CM_DEFLATE;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
            zip_file_attributes_t* attributes = ZIP_SOURCE_GET_ARGS(zip_file_attributes_t, data, length, &source->error);
            if (!attributes) return -1;
            attributes->valid |= ZIP_FILE_ATTRIBUTES_VERSION_NEEDED | ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
            attributes->version_needed = 20;
            attributes->general_purpose_bit_flags = deflate_speed_flags(source->entry.level);
            // Only bits 1 and 2 are claimed; the other flags stay for libzip to decide.
            attributes->general_purpose_bit_mask = 0x0006;
            return 0;
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&source->error, data, length);
        case ZIP_SOURCE_FREE:
            // The last command a source gets. The state was made with new in addDeflatedEntry and
            // ends here.
            zip_error_fini(&source->error);
            delete source;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            // libzip asks only for commands listed here, so without the added bit the speed flags
            // would never reach the entry.
            return ZIP_SOURCE_SUPPORTS_READABLE | ZIP_SOURCE_MAKE_COMMAND_BITMASK(ZIP_SOURCE_GET_FILE_ATTRIBUTES);
        default:
            zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    } catch (const core::Exception&) {
        zip_error_set(&source->error, ZIP_ER_READ, EIO);
        return -1;
    }
}

// Builds one archive at a time: an open method, then any number of adds, then closeArchive, after
// which the object can open another. Adding mostly registers sources with libzip; their data is
// read and the archive written when closeArchive calls zip_close. Every add method ends in add,
// which checks the name and sets the attributes. A set target_ marks an archive meant for a
// stream.
class ZipPacker : public core::ObjectRoot, public IZipPacker {
public:
    ~ZipPacker() override
    {
        // An archive that was never closed is dropped without being written.
        if (zip_) zip_discard(zip_);
    }

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IZipPacker>(this, iid); }

    void openArchiveOnStream(core::IByteStream* stream, std::u16string_view comment, std::u16string_view, int32_t level,
                             int32_t, int32_t, int32_t) override
    {
        if (!stream) fail(u"no stream to write the archive into");
        core::TempFolder scratch;
        // start comes before the members are set: when it refuses because an archive is already
        // open, that archive keeps its own scratch folder and target.
        start(core::utf16_to_utf8(scratch.path()) + "/archive.zip", comment, level);
        scratch_ = std::move(scratch);
        target_ = stream;
    }

    void openArchiveFile(std::u16string_view path, std::u16string_view comment, std::u16string_view, int32_t level, int32_t,
                         int32_t, int32_t) override
    {
        // target_ stays null, which tells closeArchive that the file written by libzip is the
        // final result.
        start(local_path(path), comment, level);
    }

    void addFiles(std::u16string_view pathMask, bool recursive, int32_t) override
    {
        ensureOpen();
        std::u16string mask(pathMask);
        // Masks may use either slash: "data\*.txt" becomes folder "data" and pattern "*.txt".
        std::replace(mask.begin(), mask.end(), u'\\', u'/');
        size_t slash = mask.rfind(u'/');
        // A mask without a slash searches the current folder. In "/x.txt" the slash is at 0, which
        // leaves an empty folder that the next line turns into the root.
        std::u16string folder = slash == std::u16string::npos ? u"." : mask.substr(0, slash);
        if (folder.empty()) folder = u"/";
        std::string pattern = core::utf16_to_utf8(slash == std::u16string::npos ? mask : mask.substr(slash + 1));
        for (const auto& [name, path] : matching_files(fs::path(local_path(folder)), pattern, recursive)) {
            // Overlapping masks may find a file twice; the first one stays. The same name given to
            // addEntry raises an error instead.
            if (names_.count(name) != 0) continue;
            // Start 0 and length -1 take the whole file. It must still be there at closeArchive,
            // when its bytes are read.
            zip_source_t* source = zip_source_file(zip_, path.c_str(), 0, -1);
            if (!source) fail(u"cannot read \"" + core::utf8_to_utf16(path.string()) + u"\"", reason());
            add(name, source, ZipMethod::Deflated);
        }
    }

    void closeArchive() override
    {
        ensureOpen();
        // Detached before anything can fail, so the destructor cannot discard it a second time and
        // a new archive can be opened even after an error.
        zip_t* archive = std::exchange(zip_, nullptr);
        bool empty = names_.empty();
        names_.clear();
        if (empty) {
            // libzip removes the file of an archive without entries instead of writing one.
            zip_discard(archive);
            writeEmptyArchive();
            return;
        }
        // zip_close frees the archive only on success. On failure the message belongs to the
        // archive and must be read before zip_discard frees it.
        if (zip_close(archive) != 0) {
            std::u16string why = core::utf8_to_utf16(zip_strerror(archive));
            zip_discard(archive);
            scratch_.reset();
            target_.reset();
            fail(u"cannot write the archive", why);
        }
        if (!target_) return;
        core::ComPtr<core::IByteStream> target = std::move(target_);
        // Held in a local so that the temporary archive exists until it has been copied, while the
        // members are already cleared for the next archive.
        core::TempFolder scratch = std::move(*scratch_);
        scratch_.reset();
        try {
            core::URL written(core::kFileScheme, scratch.path() + u"/archive.zip");
            core::ComPtr<core::IFileEx> file = core::create_file_system()->open(written, core::kOpenRead);
            core::copy_file(*target, *file);
            target->flush();
        } catch (const core::Exception& e) {
            throw ZIP64Exception(u"ZIP packer: cannot copy the archive into its stream", e.clone());
        }
    }

    void addEntry(std::u16string_view name, const void* data, size_t size, ZipMethod method) override
    {
        ensureOpen();
        // A block of exactly kZipDeflateBlockBytes or less, and stored data of any size, goes to
        // libzip directly.
        if (method == ZipMethod::Deflated && size > kZipDeflateBlockBytes) {
            // Deflated block by block on the deflater's threads, as a streamed entry would be.
            const core::ComPtr<IZipEntryDeflater> deflater = create_zip_entry_deflater(entryLevel());
            deflater->write(data, size);
            addDeflatedEntry(name, deflater->finishEntry());
            return;
        }
        // libzip frees no buffer of an empty entry.
        void* copy = size == 0 ? nullptr : std::malloc(size);
        // The data is copied because libzip reads it in closeArchive, when the caller's buffer may
        // be gone.
        if (size > 0 && !copy) fail(u"out of memory");
        if (size > 0) std::memcpy(copy, data, size);
        // The last argument, 1, hands the copy to libzip, which frees it with the source.
        zip_source_t* source = zip_source_buffer(zip_, copy, size, size > 0 ? 1 : 0);
        if (!source) {
            // Without a source nothing took the copy over, so it is freed here; for an empty entry
            // it is null, which free accepts.
            std::free(copy);
            fail(u"cannot add an entry", reason());
        }
        add(core::utf16_to_utf8(name), source, method);
    }

    void addDeflatedEntry(std::u16string_view name, const ZipDeflatedEntry& entry) override
    {
        ensureOpen();
        if (!entry.data) fail(u"a deflated entry without data");
        // 0 is not accepted here, unlike in the open methods: the level must be the one really
        // used, as addEntry ensures through entryLevel.
        if (entry.level < 1 || entry.level > 9) fail(u"compression level out of range");
        // Owned by the source once zip_source_function succeeds, and then deleted by
        // ZIP_SOURCE_FREE; until then it is deleted by hand below.
        auto* state = new DeflatedSource{entry, {}};
        zip_error_init(&state->error);
        zip_source_t* source = zip_source_function(zip_, read_deflated_source, state);
        if (!source) {
            zip_error_fini(&state->error);
            delete state;
            fail(u"cannot add an entry", reason());
        }
        add(core::utf16_to_utf8(name), source, ZipMethod::Deflated);
    }

private:
    std::u16string reason() { return core::utf8_to_utf16(zip_strerror(zip_)); }
    // Turns the "not set" level 0 into a real one for the deflater, which reports it back in the
    // entry.
    int32_t entryLevel() const noexcept { return level_ == 0 ? kDefaultLevel : static_cast<int32_t>(level_); }

    // An archive without entries: only its end record, with the comment.
    void writeEmptyArchive()
    {
        // The signature takes 4 bytes, zeros fill up to 20 and the comment length makes 22. The
        // length is stored low byte first: 300 is 0x012C and gives 2C 01.
        std::vector<uint8_t> bytes = {'P', 'K', 5, 6};
        bytes.resize(kEndRecordSize - 2, 0);
        bytes.push_back(static_cast<uint8_t>(comment_.size() & 0xFF));
        bytes.push_back(static_cast<uint8_t>(comment_.size() >> 8));
        bytes.insert(bytes.end(), comment_.begin(), comment_.end());
        // Taken out of the member first, so that no stream is left over for the next archive, even
        // when writing fails.
        core::ComPtr<core::IByteStream> target = std::move(target_);
        scratch_.reset();
        if (!target) {
            int error = core::replace_file(path_, bytes.data(), bytes.size(), kNewArchiveMode);
            if (error != 0)
                fail(u"cannot write \"" + core::utf8_to_utf16(path_) + u"\"", core::utf8_to_utf16(std::strerror(error)));
            return;
        }
        try {
            core::copy_file(*target, *core::create_memory_stream(std::move(bytes)));
            target->flush();
        } catch (const core::Exception& e) {
            throw ZIP64Exception(u"ZIP packer: cannot write the archive into its stream", e.clone());
        }
    }

    void ensureOpen() const
    {
        if (!zip_) fail(u"no archive is open");
    }

    // Shared by both open methods. The level and the comment are checked before zip_open, so bad
    // arguments leave no archive open.
    void start(const std::string& path, std::u16string_view comment, int32_t level)
    {
        if (zip_) fail(u"an archive is already open");
        if (level < 0 || level > 9) fail(u"compression level out of range");
        std::string text = core::utf16_to_utf8(comment);
        // The format stores the length in 16 bits and counts bytes, not characters: 40000
        // characters of two UTF-8 bytes each are 80000 bytes and are refused.
        if (text.size() > 0xFFFF) fail(u"archive comment too long");
        int code = 0;
        // ZIP_TRUNCATE ignores the contents of an existing file, but the file itself is replaced
        // only when zip_close writes.
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        if (!archive) {
            // There is no archive to ask for the reason yet, so the text is made from the bare
            // error code.
            zip_error_t error;
            zip_error_init_with_code(&error, code);
            std::u16string why = core::utf8_to_utf16(zip_error_strerror(&error));
            zip_error_fini(&error);
            fail(u"cannot create \"" + core::utf8_to_utf16(path) + u"\"", why);
        }
        zip_ = archive;
        path_ = path;
        level_ = static_cast<zip_uint32_t>(level);
        comment_ = std::move(text);
        if (!comment_.empty() &&
            zip_set_archive_comment(zip_, comment_.data(), static_cast<zip_uint16_t>(comment_.size())) != 0)
            fail(u"cannot set the archive comment", reason());
    }

    // Adds the source under the name (the archive takes the source, also on failure).
    void add(const std::string& name, zip_source_t* source, ZipMethod method)
    {
        // Until zip_file_add succeeds the source is still ours, so each way out before that has to
        // free it.
        try {
            checked_name_parts(name);
            // back needs a name that is not empty, which the check above ensures.
            if (name.back() == '/') fail(u"entry \"" + core::utf8_to_utf16(name) + u"\" names a folder");
            // Comes last in the block, so a refused name is not remembered as used.
            if (!names_.insert(name).second) fail(u"entry \"" + core::utf8_to_utf16(name) + u"\" added twice");
        } catch (...) {
            zip_source_free(source);
            throw;
        }
        zip_int64_t index = zip_file_add(zip_, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            // Forgets the name again, since no entry was made for it.
            names_.erase(name);
            fail(u"cannot add \"" + core::utf8_to_utf16(name) + u"\"", reason());
        }
        auto at = static_cast<zip_uint64_t>(index);
        zip_int32_t compression = method == ZipMethod::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        // Level 0 lets libzip choose its default for deflated entries. Time and mode are the same
        // for every entry, whatever the source file has. The Unix mode belongs in the upper 16
        // bits of the attributes, hence the shift.
        if (zip_set_file_compression(zip_, at, compression, method == ZipMethod::Stored ? 0 : level_) != 0 ||
            zip_file_set_mtime(zip_, at, entry_time(), 0) != 0 ||
            zip_file_set_external_attributes(zip_, at, 0, ZIP_OPSYS_UNIX, kFileMode << 16) != 0)
            fail(u"cannot set up \"" + core::utf8_to_utf16(name) + u"\"", reason());
    }

    // Not null exactly while an archive is open; ensureOpen and start rely on it.
    zip_t* zip_ = nullptr;
    std::string path_;     // the file libzip writes
    std::string comment_;  // UTF-8
    zip_uint32_t level_ = 0;
    // Names added to the open archive. Empty at closeArchive means that the end record has to be
    // written by hand.
    std::unordered_set<std::string> names_;
    // Set together with target_, for stream archives only.
    std::optional<core::TempFolder> scratch_;
    core::ComPtr<core::IByteStream> target_;
};

}  // namespace

HRESULT create_zip_packer_object(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_only<ZipPacker>(outer, iid, out);
}

// Uses the same creator as the registered class and turns a failed result into an exception.
core::ComPtr<IZipPacker> create_zip_packer()
{
    core::ComPtr<IZipPacker> packer;
    if (failed(create_zip_packer_object(nullptr, IZipPacker::iid, packer.putVoid())))
        throw ZIP64Exception(u"ZIP packer: cannot create a packer");
    return packer;
}

}  // namespace ext
