#pragma once
// Keeps the layout-thread setting for its lifetime: a test sets it as it likes, and what was set
// before comes back when the scope goes.
#include <cstdint>

#include "core/Settings.h"

namespace tabra::test {

class LayoutThreadsScope {
public:
    LayoutThreadsScope() : saved_(core::settings().layoutThreads()) {}
    ~LayoutThreadsScope() { core::settings().setLayoutThreads(saved_); }
    LayoutThreadsScope(const LayoutThreadsScope&) = delete;
    LayoutThreadsScope& operator=(const LayoutThreadsScope&) = delete;

    void set(int32_t threads) const { core::settings().setLayoutThreads(threads); }

private:
    int32_t saved_;
};

}  // namespace tabra::test
