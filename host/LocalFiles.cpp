/*
 * Checks a path through its file status and throws, by way of refuse, at the first obstacle.
 * Reading needs an existing regular file that access() grants; writing takes a regular file
 * already there, or else needs an existing parent folder. Neither check opens or creates anything.
 */
#include "LocalFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace host {

namespace {

[[noreturn]] void refuse(const char* what, const std::string& path, const std::string& reason)
{
    throw std::runtime_error(std::string(what) + " " + path + ": " + reason);
}

// The system's text for an error, starting in lower case as the host's messages do.
std::string reasonOf(int error)
{
    std::string text = std::strerror(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// ENOTDIR counts as missing too: in "a.txt/b" a regular file stands where a folder is needed.
bool isMissing(int error) { return error == ENOENT || error == ENOTDIR; }

}  // namespace

void checkReadable(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) refuse("cannot read", path, isMissing(errno) ? "no such file" : reasonOf(errno));
    if (S_ISDIR(status.st_mode)) refuse("cannot read", path, "it is a folder");
    if (!S_ISREG(status.st_mode)) refuse("cannot read", path, "it is not a regular file");
    if (::access(path.c_str(), R_OK) != 0) refuse("cannot read", path, reasonOf(errno));
}

void checkWritable(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) refuse("cannot write", path, "it is a folder");
        if (!S_ISREG(status.st_mode)) refuse("cannot write", path, "it is not a regular file");
        // The file exists, so its folder does too.
        return;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "out.xls" has no parent part and means the current folder; stat() on an
    // empty path would fail with ENOENT.
    if (folder.empty()) return;
    if (::stat(folder.c_str(), &status) != 0)
        refuse("cannot write", path, isMissing(errno) ? "the folder " + folder + " does not exist" : reasonOf(errno));
    if (!S_ISDIR(status.st_mode)) refuse("cannot write", path, folder + " is not a folder");
}

}  // namespace host
