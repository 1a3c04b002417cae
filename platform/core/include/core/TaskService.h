#pragma once
// The asynchronous task service: a small pool of worker threads that runs queued tasks in the
// order they arrive. run_async wraps a callable as a task and answers the future of its result;
// an exception the callable raises reaches whoever takes the result.
//
// The queue holds at most its capacity of waiting tasks; a task offered to a full queue or after
// shutdown is refused with core::Exception. shutdown (and the release of the last reference) lets
// the waiting tasks run and joins the workers. A task that waits for the future of another task
// of the same service can wait forever when every worker does so.
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Com.h"

namespace core {

inline constexpr GUID kTaskServiceId = core::guid("{E26875C3-A634-458E-986F-FCBADE1A5661}");
inline constexpr size_t kDefaultTaskQueueCapacity = 1024;
inline constexpr size_t kMaxTaskThreads = 64;

struct ITaskService : IUnknown {
    static constexpr GUID iid = kTaskServiceId;
    // Queues the task; core::Exception when the queue is full or the service has shut down. An
    // exception that escapes a posted task is dropped.
    virtual void post(std::function<void()> task) = 0;
    virtual size_t threadCount() = 0;
    // Refuses further tasks, runs the waiting ones and joins the workers. Called from a task of
    // the service, it refuses further tasks and returns at once; the workers are joined by a
    // later shutdown or when the service is released.
    virtual void shutdown() = 0;

protected:
    ~ITaskService() = default;
};

// A new service with that many workers (raised to 1, lowered to kMaxTaskThreads).
ComPtr<ITaskService> create_task_service(size_t threads, size_t queueCapacity = kDefaultTaskQueueCapacity);

// The number of hardware threads; 2 when the system does not tell.
size_t hardware_thread_count() noexcept;

// Runs the callable as a task of the service; the future answers its result or raises its
// exception. Refusals of post pass to the caller.
template <class Function>
auto run_async(ITaskService& service, Function&& function) -> std::future<std::invoke_result_t<std::decay_t<Function>>>
{
    using Result = std::invoke_result_t<std::decay_t<Function>>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::forward<Function>(function));
    std::future<Result> future = task->get_future();
    service.post([task] { (*task)(); });
    return future;
}

}  // namespace core
