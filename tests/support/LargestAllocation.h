#pragma once
// The largest single heap allocation made while a function runs, as AddressSanitizer's allocator
// reports it to a malloc hook: tests show with it that hostile input is refused before a large
// buffer is made. Without AddressSanitizer allocations are not seen.
#include <atomic>
#include <cstddef>
#include <functional>

#if defined(__SANITIZE_ADDRESS__)
#define TABRA_TEST_SEES_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABRA_TEST_SEES_ALLOCATIONS 1
#endif
#endif

#ifdef TABRA_TEST_SEES_ALLOCATIONS
// Part of the sanitizer runtime's interface; GCC ships no header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                        void (*freeHook)(const volatile void*));
#endif

namespace tabra::test {

namespace detail {
inline std::atomic<bool> recordingAllocations{false};
inline std::atomic<size_t> largestAllocation{0};
}  // namespace detail

// Whether largestAllocation sees allocations: the hooks are installed at the first call and stay
// for the life of the process, recording only while largestAllocation runs its function.
inline bool allocationsSeen()
{
#ifdef TABRA_TEST_SEES_ALLOCATIONS
    auto onMalloc = [](const volatile void*, size_t size) {
        if (!detail::recordingAllocations.load(std::memory_order_relaxed)) return;
        size_t seen = detail::largestAllocation.load(std::memory_order_relaxed);
        while (size > seen && !detail::largestAllocation.compare_exchange_weak(seen, size)) {
        }
    };
    auto onFree = [](const volatile void*) {};
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    return installed;
#else
    return false;
#endif
}

// The size in bytes of the largest allocation run makes, after allocationsSeen().
inline size_t largestAllocation(const std::function<void()>& run)
{
    struct Recording {
        Recording() { detail::largestAllocation = 0, detail::recordingAllocations = true; }
        ~Recording() { detail::recordingAllocations = false; }
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
    } recording;
    run();
    return detail::largestAllocation;
}

}  // namespace tabra::test
