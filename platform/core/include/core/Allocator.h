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
}
