/*
 * Writes new file content in one of two ways. replace_file fills a temporary file beside the
 * target and renames it over the path, so an opener of the path gets either the old content or the
 * whole new one; copy_into overwrites an already open file in place. Callers get 0 or an errno
 * value, except from open_replacement, which returns a descriptor or -1 with errno set.
 */
#include "core/ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <new>

namespace core {
namespace {

constexpr mode_t kDefaultUmask = 022;
constexpr char kTemporarySuffix[] = ".tmp-XXXXXX";
constexpr size_t kCopyBufferSize = 256 * 1024;

// The umask without changing it (umask() itself would set it for every thread): Linux reports it
// in the process status.
mode_t current_umask() noexcept
{
    FILE* status = std::fopen("/proc/self/status", "re");
    if (!status) return kDefaultUmask;
    mode_t mask = kDefaultUmask;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "Umask:", 6) == 0) {
            // The number is octal: "0022" must give 18, which is 022, and not 22.
            mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8)) & 0777;
            break;
        }
    }
    std::fclose(status);
    return mask;
}

// One write may take fewer bytes than asked, so the rest is offered again until nothing is left.
int write_all(int fd, const void* data, size_t size) noexcept
{
    auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace

// On success the caller owns both the descriptor and the file named in temporary, and has to close
// the one and rename or unlink the other.
int open_replacement(const std::string& path, std::string& temporary, unsigned newFileMode) noexcept
{
    temporary = path + kTemporarySuffix;
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat existing {};
    // An existing file passes on its permission bits; a new one gets newFileMode less the umask,
    // so 0666 under 022 becomes 0644. mkostemp's own mode would otherwise stick.
    mode_t mode = ::stat(path.c_str(), &existing) == 0 ? existing.st_mode & 07777
                                                        : static_cast<mode_t>(newFileMode) & ~current_umask();
    if (::fchmod(fd, mode) != 0) {
        // Saved because close and unlink may overwrite errno before the caller reads it.
        int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

int replace_file(const std::string& path, const void* data, size_t size, unsigned newFileMode) noexcept
{
    std::string temporary;
    int fd = open_replacement(path, temporary, newFileMode);
    if (fd < 0) return errno;
    int error = write_all(fd, data, size);
    // Synced before the rename, so that the path does not come to name content still unwritten.
    // The first error is the one reported, and it leaves the old file in place.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

int copy_into(int target, int source) noexcept
{
    struct stat from {};
    struct stat to {};
    if (::fstat(source, &from) != 0 || ::fstat(target, &to) != 0) return errno;
    const off_t size = from.st_size;
    // Without the room reserved only content that fits the old file's blocks may go in.
    if (size > 0 && ::fallocate(target, FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
        (errno != EOPNOTSUPP || size > to.st_size))
        return errno;
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kCopyBufferSize]);
    if (!buffer) return ENOMEM;
    for (off_t offset = 0; offset < size;) {
        ssize_t n = ::pread(source, buffer.get(), kCopyBufferSize, offset);
        if (n < 0 && errno == EINTR) continue;
        // End of file before the measured size means the source shrank, which is an error and not
        // a short copy.
        if (n <= 0) return n < 0 ? errno : EIO;
        for (ssize_t done = 0; done < n;) {
            ssize_t written = ::pwrite(target, buffer.get() + done, static_cast<size_t>(n - done), offset + done);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return written < 0 ? errno : EIO;
            done += written;
        }
        offset += n;
    }
    // Cuts the tail of a target that was longer, and anything read past the measured size if the
    // source grew meanwhile.
    if (::ftruncate(target, size) != 0 || ::fsync(target) != 0) return errno;
    return 0;
}

// Tries only the creation and mode of the temporary file; room for the content and the rename stay
// untested.
int probe_replace_file(const std::string& path) noexcept
{
    std::string temporary;
    int fd = open_replacement(path, temporary, 0600);
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return 0;
}

}  // namespace core
