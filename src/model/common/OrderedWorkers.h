#pragma once
// Jobs that run on worker threads, each making a sequence of text pieces, while the caller takes
// the pieces job after job in the order the jobs were started. A job runs at most kPiecesAhead
// pieces ahead of the caller, and at most `window` jobs are started and not yet taken in full, so
// the text in flight stays bounded whatever the jobs make. An exception a job raises reaches the
// caller when it comes to that job, after the job's earlier pieces.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/Com.h"
#include "core/TaskService.h"

namespace tabra {

class OrderedWorkers {
public:
    static constexpr size_t kPiecesAhead = 4;

    // Hands a piece to the caller, waiting while the job is kPiecesAhead pieces ahead; raises
    // (an exception the job must let pass) once the workers stop.
    using PieceOut = std::function<void(std::u16string&& piece)>;
    using Job = std::function<void(const PieceOut& out)>;

    OrderedWorkers(size_t threads, size_t window);
    // Stops: a running job ends at its next piece, a waiting one does not start.
    ~OrderedWorkers();
    OrderedWorkers(const OrderedWorkers&) = delete;
    OrderedWorkers& operator=(const OrderedWorkers&) = delete;

    // Whether window jobs are started and not yet taken in full.
    bool full() const;
    // Whether every job started is taken in full.
    bool idle() const;
    // Raises core::Exception when full.
    void start(Job job);
    // The next piece of the oldest job, waiting for it; false once that job has ended (the next
    // job becomes the oldest), after raising its exception if it raised one.
    bool takeNext(std::u16string& piece);

private:
    struct JobState {
        std::deque<std::u16string> pieces;
        bool ended = false;
        std::exception_ptr failure;
    };
    struct Stopped {};
    void run(const Job& job, JobState& state);

    const size_t window_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<JobState>> jobs_;
    bool stopping_ = false;
    core::ComPtr<core::ITaskService> threads_;
};

}  // namespace tabra
