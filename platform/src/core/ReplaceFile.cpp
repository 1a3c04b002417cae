/*
 * Replaces a file's content through a temporary file that is given its mode, written, synced,
 * closed and then renamed over the target. Each step runs only while no earlier one has failed,
 * except closing, which happens regardless.
 */
#include "ReplaceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {
namespace {

constexpr mode_t kDefaultUmask = 022;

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
            mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8)) & 0777;
            break;
        }
    }
    std::fclose(status);
    return mask;
}

int write_all(int fd, const void* data, size_t size) noexcept
{
    auto* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take fewer bytes than asked; the loop goes on with the rest.
        p += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace

int replace_file(const std::string& path, const void* data, size_t size, unsigned newFileMode) noexcept
{
    // Placed in the target's directory because rename cannot cross file systems. mkostemp
    // overwrites the X characters in this string, which then holds the real name.
    std::string temporary = path + ".tmp-XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return errno;

    struct stat existing {};
    mode_t mode = ::stat(path.c_str(), &existing) == 0 ? existing.st_mode & 07777
                                                        : static_cast<mode_t>(newFileMode) & ~current_umask();
    // mkostemp creates the file for its owner only, and fchmod does not apply the umask, so the
    // mode is worked out above: 0666 with umask 022 gives 0644.
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0) error = write_all(fd, data, size);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
}

}  // namespace core
