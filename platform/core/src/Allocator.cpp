/*
 * Allocation entry points over malloc and free, so either release form takes a block from either
 * allocating form.
 */
#include "core/Allocator.h"

#include <cstdlib>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

extern "C" {

void* mallox_new(size_t size)
{
    // malloc(0) may answer null, which would raise bad_alloc here.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    return p;
}

void* mallox_new_nothrow(size_t size) noexcept { return std::malloc(size ? size : 1); }

void mallox_delete(void* p) noexcept { std::free(p); }

void mallox_delete_size(void* p, size_t) noexcept { std::free(p); }

void mallox_release_free_memory() noexcept
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
}
