#pragma once
// Writing a whole file so that readers see the old content or the new one, never a part: the
// bytes go to a temporary file beside the target, which is synced and then renamed over it.
#include <cstddef>
#include <string>

namespace core {

// 0 on success, else the errno of the step that failed; the temporary file never stays behind.
// A replaced file keeps its permission bits; a new one gets newFileMode less the process umask.
int replace_file(const std::string& path, const void* data, size_t size, unsigned newFileMode) noexcept;

}  // namespace core
