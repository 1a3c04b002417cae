#pragma once
// The stream over a file descriptor, buffered: writes gather in a buffer written at flush, seek,
// read, size and close; reads come through a read-ahead buffer.
#include <string>

#include "core/Stream.h"

namespace core {

// Takes over fd (closed with the stream); url names the stream in messages and in IFileEx::url.
ComPtr<IFileEx> adopt_file_descriptor(int fd, std::u16string url);

// The same for fd open on temporary, a file that replaces target when the stream is closed (or
// released). After a failed write, or when the replacing fails, temporary is removed and target
// stays as it was: a failed write never leaves a part of a file in place of a whole one.
ComPtr<IFileEx> adopt_replacement(int fd, std::u16string url, std::string temporary, std::string target);

// The same where nothing can be made beside the file: fd is an anonymous file whose content is
// copied into targetFd, open on target, when the stream is closed (core::copy_into). After a
// failed write the target stays as it was, and a target the stream created (created) is removed.
ComPtr<IFileEx> adopt_copied_replacement(int fd, std::u16string url, int targetFd, std::string target, bool created);

}  // namespace core
