#pragma once
// Keeps a thread-count setting for its lifetime: a test sets it as it likes, and what was set
// before comes back when the scope goes.
#include <cstdint>

#include "core/Settings.h"

namespace tabra::test {

template <int32_t (core::Settings::*Get)() const noexcept, void (core::Settings::*Put)(int32_t) noexcept>
class ThreadSettingScope {
public:
    ThreadSettingScope() : saved_((core::settings().*Get)()) {}
    ~ThreadSettingScope() { (core::settings().*Put)(saved_); }
    ThreadSettingScope(const ThreadSettingScope&) = delete;
    ThreadSettingScope& operator=(const ThreadSettingScope&) = delete;

    void set(int32_t threads) const { (core::settings().*Put)(threads); }

private:
    int32_t saved_;
};

using LayoutThreadsScope = ThreadSettingScope<&core::Settings::layoutThreads, &core::Settings::setLayoutThreads>;
using DeflateThreadsScope = ThreadSettingScope<&core::Settings::deflateThreads, &core::Settings::setDeflateThreads>;

}  // namespace tabra::test
