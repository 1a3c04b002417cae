#pragma once
// The stream over a file descriptor, buffered: writes gather in a buffer written at flush, seek,
// read, size and close; reads come through a read-ahead buffer.
#include <string>

#include "core/Stream.h"

namespace core {

// Takes over fd (closed with the stream); url names the stream in messages and in IFileEx::url.
ComPtr<IFileEx> adopt_file_descriptor(int fd, std::u16string url);

}  // namespace core
