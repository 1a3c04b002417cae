/*
 * Passes text pieces to a worker thread through one slot, guarded by a mutex, with busy_ marking
 * it full.
 */
#include "export/html/writer/TextOutputThread.h"

#include <utility>

namespace tabra::html {

// The worker may run at once, which is sound because thread_ is declared last and so starts after
// the other members exist.
TextOutputThread::TextOutputThread(core::OutputFileStream& output) : output_(output), thread_([this] { run(); }) {}

TextOutputThread::~TextOutputThread() { stop(); }

void TextOutputThread::write(std::u16string& text)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    piece_.swap(text);
    text.clear();
    busy_ = true;
    changed_.notify_all();
}

void TextOutputThread::finish()
{
    if (std::exception_ptr failure = stop()) std::rethrow_exception(failure);
}

std::exception_ptr TextOutputThread::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    return std::exchange(failure_, nullptr);
}

void TextOutputThread::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // A full slot is served before stopping_ counts, so a piece handed over just before stop
        // is still written.
        changed_.wait(lock, [this] { return busy_ || stopping_; });
        if (!busy_) return;
        // Unlocked while writing: busy_ keeps write away from piece_ meanwhile.
        lock.unlock();
        std::exception_ptr failure;
        try {
            output_.write(piece_);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure) failure_ = failure;
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace tabra::html
