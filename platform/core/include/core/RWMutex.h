#pragma once
#include <shared_mutex>

namespace core {

// A reader-writer lock; the document takes it exclusively for whole-document serialization and copy.
class RWMutex {
public:
    void lock() { m_.lock(); }
    void unlock() { m_.unlock(); }
    bool try_lock() { return m_.try_lock(); }
    void lock_shared() { m_.lock_shared(); }
    void unlock_shared() { m_.unlock_shared(); }

private:
    std::shared_mutex m_;
};

}  // namespace core
