#pragma once
// The platform allocator.
#include <cstddef>

extern "C" {
// Allocates size bytes; raises std::bad_alloc when memory runs out.
void* mallox_new(size_t size);
// Allocates size bytes; null when memory runs out.
void* mallox_new_nothrow(size_t size) noexcept;
void mallox_delete(void* p) noexcept;
void mallox_delete_size(void* p, size_t size) noexcept;
// Gives the memory that is free inside the allocator's pools back to the system: after a large
// working set of many threads (a parallel import), so that what stays resident is what is kept.
void mallox_release_free_memory() noexcept;
}
