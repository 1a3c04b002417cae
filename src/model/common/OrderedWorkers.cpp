/*
 * Runs text-making jobs on worker threads and hands their pieces over in starting order. Each job
 * has a shared state in the jobs_ queue; its worker fills that state and takeNext empties the
 * oldest one. One mutex guards the queue, the states and the stop flag, and one condition variable
 * wakes both sides.
 */
#include "model/common/OrderedWorkers.h"

#include "core/Exception.h"

namespace tabra {

OrderedWorkers::OrderedWorkers(size_t threads, size_t window)
    : window_(window < 1 ? 1 : window), threads_(core::create_task_service(threads, window_))
{
}

OrderedWorkers::~OrderedWorkers()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    threads_->shutdown();
}

bool OrderedWorkers::full() const
{
    std::lock_guard lock(mutex_);
    return jobs_.size() >= window_;
}

bool OrderedWorkers::idle() const
{
    std::lock_guard lock(mutex_);
    return jobs_.empty();
}

void OrderedWorkers::start(Job job)
{
    auto state = std::make_shared<JobState>();
    {
        std::lock_guard lock(mutex_);
        if (jobs_.size() >= window_) throw core::Exception(u"no more jobs of pieces can be started before some are taken");
        // Queued before posting, so the order of jobs_ is the order of the start calls, whichever
        // worker runs first. If posting fails, the entry is taken back, or takeNext would wait for
        // a job that never ends.
        jobs_.push_back(state);
    }
    try {
        threads_->post([this, state, job = std::move(job)] { run(job, *state); });
    } catch (...) {
        std::lock_guard lock(mutex_);
        jobs_.pop_back();
        throw;
    }
}

void OrderedWorkers::run(const Job& job, JobState& state)
{
    std::exception_ptr failure;
    try {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) throw Stopped{};
        }
        job([&](std::u16string&& piece) {
            std::unique_lock lock(mutex_);
            // With 4 pieces waiting, the fifth blocks here until takeNext removes one or the
            // destructor stops the workers.
            changed_.wait(lock, [&] { return stopping_ || state.pieces.size() < kPiecesAhead; });
            if (stopping_) throw Stopped{};
            state.pieces.push_back(std::move(piece));
            changed_.notify_all();
        });
    } catch (const Stopped&) {
        // The caller gave up: nobody takes what is left.
    } catch (...) {
        failure = std::current_exception();
    }
    {
        std::lock_guard lock(mutex_);
        state.failure = failure;
        state.ended = true;
    }
    changed_.notify_all();
}

bool OrderedWorkers::takeNext(std::u16string& piece)
{
    std::unique_lock lock(mutex_);
    if (jobs_.empty()) return false;
    JobState& state = *jobs_.front();
    changed_.wait(lock, [&] { return !state.pieces.empty() || state.ended; });
    if (!state.pieces.empty()) {
        piece = std::move(state.pieces.front());
        state.pieces.pop_front();
        lock.unlock();
        changed_.notify_all();
        return true;
    }
    // Copied out first, because pop_front may destroy the state that the reference points to.
    const std::exception_ptr failure = state.failure;
    jobs_.pop_front();
    if (failure) std::rethrow_exception(failure);
    return false;
}

}  // namespace tabra
