#pragma once
// Writing a whole file so that readers see the old content or the new one, never a part: the
// bytes go to a temporary file beside the target, which is synced and then renamed over it.
#include <cstddef>
#include <string>

namespace core {

// 0 on success, else the errno of the step that failed; the temporary file never stays behind.
// A replaced file keeps its permission bits; a new one gets newFileMode less the process umask.
int replace_file(const std::string& path, const void* data, size_t size, unsigned newFileMode) noexcept;

// 0 when replace_file could write beside path (a temporary file can be made there and removed
// again), else the errno that refusal gives.
int probe_replace_file(const std::string& path) noexcept;

// The temporary file beside path that replaces it when renamed over it: open for writing, with the
// permission bits replace_file gives. Answers the descriptor and sets temporary, or -1 with errno.
int open_replacement(const std::string& path, std::string& temporary, unsigned newFileMode) noexcept;

// Where nothing can be made beside a file: the whole content of source (from its start) takes the
// place of target's, copied in place. The room for it is reserved first, so that a full disk
// refuses before the old content is touched. 0 on success, else the errno of the step that failed.
int copy_into(int target, int source) noexcept;

}  // namespace core
