/*
 * Implements the file-system service on local paths: opening, testing, creating, removing, listing
 * and moving. Operations turn the URL into a path through local_path() and report failures as
 * FileExceptions that name the URL. Opening only for writing produces a stream that replaces the
 * file at close, by rename where a temporary file can be made beside it and by copying otherwise.
 * Other modes work on the file in place. Only regular files are opened, so each way in checks the
 * type before it hands out a stream.
 */
#include "core/FileSystem.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "AnonymousFile.h"
#include "FileStream.h"
#include "core/Exception.h"
#include "core/ReplaceFile.h"
#include "core/Utf.h"

namespace core {
namespace {

namespace fs = std::filesystem;

constexpr char16_t kSource[] = u"FileSystem";
constexpr unsigned kNewFileMode = 0666;  // less the umask

// line is the caller's __LINE__, so the exception points at the check that failed and not at this
// helper.
[[noreturn]] void fail(int code, int line, const URL& url, std::u16string_view what, std::u16string_view reason)
{
    std::u16string text = std::u16string(what) + u" \"" + url.toString() + u"\"";
    if (!reason.empty()) text += u": " + std::u16string(reason);
    throw FileException(code, kSource, line, url.toString(), std::move(text));
}

std::u16string reason_of(const std::error_code& error) { return utf8_to_utf16(error.message()); }
std::u16string reason_of(int error) { return utf8_to_utf16(std::strerror(error)); }

// The local path of a URL; the URL errors become FileExceptions naming it.
fs::path local_path(const URL& url, int line)
{
    if (url.empty()) fail(kFileOperationFailed, line, url, u"no file named by", u"the URL is empty");
    try {
        return fs::path(utf16_to_utf8(url.fullPathName()));
    } catch (const IllegalArgumentException& e) {
        fail(kFileOperationFailed, line, url, u"cannot address", e.message());
    }
}

void refuse_resource(const URL& url, int line, std::u16string_view what)
{
    if (url.isResource()) fail(kFileOperationFailed, line, url, what, u"resources are read only");
}

int open_flags(uint32_t mode)
{
    bool read = (mode & kOpenRead) != 0;
    bool write = (mode & kOpenWrite) != 0;
    int flags = O_CLOEXEC;
    if (write) {
        flags |= (read ? O_RDWR : O_WRONLY) | O_CREAT;
        // Writing without reading starts from an empty file even without kOpenTruncate. Reading
        // and writing keeps the content unless truncation is asked for, and a read-only mode
        // ignores that flag.
        if (!read || (mode & kOpenTruncate) != 0) flags |= O_TRUNC;
    } else {
        flags |= O_RDONLY;
    }
    return flags;
}

// Shell-style match of one name; "*.*" matches every name as on the systems the callers come from.
bool matches(std::u16string_view pattern, const std::string& name)
{
    if (pattern.empty() || pattern == u"*" || pattern == u"*.*") return true;
    return fnmatch(utf16_to_utf8(pattern).c_str(), name.c_str(), 0) == 0;
}

// Walks a list taken in full beforehand, so changes to the folder during the walk do not show. It
// starts before the first entry, and next() must be called before the accessors return anything
// but empty values.
class FolderEnumerator : public ObjectRoot, public IFolderEnumerator {
public:
    FolderEnumerator(URL folder, std::vector<std::pair<std::u16string, bool>> entries)
        : folder_(std::move(folder)), entries_(std::move(entries))
    {
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<IFolderEnumerator>(this, iid); }

    bool next() override
    {
        // The first call only marks the start and stays at index 0. With two entries the calls
        // give true, true, false, and then false again, because the index stops at the size.
        if (!started_) started_ = true;
        else if (index_ < entries_.size()) ++index_;
        return index_ < entries_.size();
    }
    URL current() override { return valid() ? folder_.combinePath(entries_[index_].first) : URL(); }
    std::u16string name() override { return valid() ? entries_[index_].first : std::u16string(); }
    uint32_t attributes() override { return valid() && entries_[index_].second ? kAttributeFolder : 0; }

private:
    bool valid() const { return started_ && index_ < entries_.size(); }

    URL folder_;
    std::vector<std::pair<std::u16string, bool>> entries_;
    bool started_ = false;
    size_t index_ = 0;
};

// Where nothing can be made beside the file (a folder the user may not write, a name with no room
// for a suffix): the content goes to an anonymous temporary file and is copied in whole at close.
ComPtr<IFileEx> open_copied_replacement(const fs::path& target, const URL& url)
{
    bool created = true;
    // O_EXCL makes the system decide whether this call created the file, which settles whether a
    // failure may delete it.
    int targetFd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (targetFd < 0 && errno == EEXIST) {
        created = false;
        // Opened without O_TRUNC, so the old content stays until the copy at close. O_NONBLOCK
        // makes a pipe without a reader fail with ENXIO instead of waiting.
        targetFd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    }
    if (targetFd < 0)
        fail(kFileOpenFailed, __LINE__, url, u"cannot open", errno == ENXIO ? u"not a regular file" : reason_of(errno));
    // Until the stream takes over, each failure must close the target and remove it if it was
    // created here; an existing file is left alone.
    auto discard = [&] {
        ::close(targetFd);
        if (created) ::unlink(target.c_str());
    };
    struct stat info {};
    if (::fstat(targetFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        discard();
        fail(kFileOpenFailed, __LINE__, url, u"cannot open", u"not a regular file");
    }
    int fd;
    try {
        fd = anonymous_file();
    } catch (...) {
        discard();
        throw;
    }
    // Takes over both descriptors and cleans up after its own failure, so discard() must not run
    // for it.
    return adopt_copied_replacement(fd, url.toString(), targetFd, target.string(), created);
}

// A file opened only for writing gets its new content whole: it is written beside the file and
// renamed over it when the stream closes, or copied in whole where nothing can be made beside
// it, so a failed write leaves the old file, or no file where there was none. Null for a file
// the user may not write, which is then refused as before.
ComPtr<IFileEx> open_replacement_stream(const fs::path& path, const URL& url)
{
    // Through a link the file it names is replaced, not the link.
    fs::path target = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        std::error_code error;
        target = fs::weakly_canonical(path, error);
        // Null sends open() on to the plain way, which then reports the system's own reason.
        if (error) return nullptr;
    }
    struct stat info {};
    // A target that does not exist skips these checks and is created by the replacement.
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) fail(kFileOpenFailed, __LINE__, url, u"cannot open", u"not a regular file");
        // Renaming over a file needs write permission on the folder, not on the file, so without
        // this test a read-only file would be replaced. AT_EACCESS tests the effective user, the
        // one a real open would use.
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return nullptr;
    }
    std::string temporary;
    int fd = open_replacement(target.string(), temporary, kNewFileMode);
    if (fd < 0) return open_copied_replacement(target, url);
    return adopt_replacement(fd, url.toString(), std::move(temporary), target.string());
}

class FileSystem : public ObjectRoot, public IFileSystem {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IFileSystem>(this, iid); }

    ComPtr<IFileEx> open(const URL& url, uint32_t mode) override
    {
        if ((mode & (kOpenRead | kOpenWrite)) == 0)
            fail(kFileOpenFailed, __LINE__, url, u"cannot open", u"the mode asks neither to read nor to write");
        if ((mode & kOpenWrite) != 0) refuse_resource(url, __LINE__, u"cannot write");
        fs::path path = local_path(url, __LINE__);
        // Only write-only opening goes through a replacement; a stream that also reads must see
        // the existing content.
        if ((mode & kOpenWrite) != 0 && (mode & kOpenRead) == 0)
            if (ComPtr<IFileEx> stream = open_replacement_stream(path, url)) return stream;
        // Without blocking, so that a pipe is refused at once instead of waiting for its other end.
        int fd;
        do {
            fd = ::open(path.c_str(), open_flags(mode) | O_NONBLOCK, kNewFileMode);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0)
            fail(kFileOpenFailed, __LINE__, url, u"cannot open", errno == ENXIO ? u"not a regular file" : reason_of(errno));
        struct stat info {};
        // A folder can be opened for reading and a pipe without blocking, so success alone does
        // not prove a regular file. Anything else gives -1 and is refused below.
        int flags = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? fcntl(fd, F_GETFL) : -1;
        // O_NONBLOCK was needed only for the opening and is taken off before the stream gets the
        // descriptor.
        if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
            ::close(fd);
            fail(kFileOpenFailed, __LINE__, url, u"cannot open", u"not a regular file");
        }
        return adopt_file_descriptor(fd, url.toString());
    }

    bool exists(const URL& url) override
    {
        if (url.empty()) return false;
        std::error_code error;
        // A path that cannot be examined counts as missing, but a URL with no local path still
        // throws from local_path().
        return fs::exists(local_path(url, __LINE__), error);
    }

    void createFolder(const URL& url) override
    {
        refuse_resource(url, __LINE__, u"cannot create the folder");
        std::error_code error;
        // Creates missing parents too, and a folder that already exists is no error.
        fs::create_directories(local_path(url, __LINE__), error);
        if (error) fail(kFileOperationFailed, __LINE__, url, u"cannot create the folder", reason_of(error));
    }

    void remove(const URL& url, uint32_t) override
    {
        refuse_resource(url, __LINE__, u"cannot remove");
        fs::path path = local_path(url, __LINE__);
        // Removal is recursive, so a path that is nothing but its root, such as "/", is refused
        // first.
        if (path == path.root_path()) fail(kFileOperationFailed, __LINE__, url, u"cannot remove", u"a root folder");
        std::error_code error;
        // A path that does not exist counts as removed. A link is removed itself, not what it
        // points to.
        fs::remove_all(path, error);
        if (error) fail(kFileOperationFailed, __LINE__, url, u"cannot remove", reason_of(error));
    }

    ComPtr<IFolderEnumerator> enumerate(const URL& folder, std::u16string_view pattern) override
    {
        std::vector<std::pair<std::u16string, bool>> entries;
        std::error_code error;
        fs::directory_iterator it(local_path(folder, __LINE__), error);
        for (; !error && it != fs::directory_iterator(); it.increment(error)) {
            std::string name = it->path().filename().string();
            if (!matches(pattern, name)) continue;
            std::error_code typeError;
            // The link itself is examined, so a link to a folder is not marked as a folder. If the
            // type cannot be read, the entry is still listed, as a non-folder.
            bool isFolder = it->symlink_status(typeError).type() == fs::file_type::directory;
            entries.emplace_back(utf8_to_utf16(name), isFolder);
        }
        // An error partway through ends the loop and lands here, so the caller never gets a
        // partial list.
        if (error) fail(kFileOperationFailed, __LINE__, folder, u"cannot list the folder", reason_of(error));
        // The system returns entries in no fixed order. Sorting compares UTF-16 code units, so "B"
        // comes before "a".
        std::sort(entries.begin(), entries.end());
        ComPtr<IFolderEnumerator> enumerator;
        if (failed(create_plain<FolderEnumerator>(IFolderEnumerator::iid, enumerator.putVoid(), folder, std::move(entries))))
            fail(kFileOperationFailed, __LINE__, folder, u"cannot list the folder", u"out of memory");
        return enumerator;
    }

    void move(const URL& from, const URL& to) override
    {
        refuse_resource(from, __LINE__, u"cannot move");
        refuse_resource(to, __LINE__, u"cannot move to");
        fs::path source = local_path(from, __LINE__);
        fs::path target = local_path(to, __LINE__);
        std::error_code error;
        fs::rename(source, target, error);
        // A rename cannot cross file systems, so the content is copied instead, with links kept as
        // links. The source is removed only after the whole copy succeeded.
        if (error == std::errc::cross_device_link) {
            error.clear();
            fs::copy(source, target,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks,
                     error);
            if (!error) fs::remove_all(source, error);
        }
        if (error)
            fail(kFileOperationFailed, __LINE__, from, u"cannot move", u"to \"" + to.toString() + u"\": " + reason_of(error));
    }
};

}  // namespace

ComPtr<IFileSystem> create_file_system()
{
    ComPtr<IFileSystem> service;
    // Failure to create the service throws, so the caller does not get a null pointer.
    if (failed(create_plain<FileSystem>(IFileSystem::iid, service.putVoid())))
        throw FileException(kFileOperationFailed, kSource, __LINE__, {}, u"cannot create the file-system service");
    return service;
}

}  // namespace core
