#include "core/TaskService.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core {
namespace {

// What the workers share with the service object; each worker keeps it alive, so a worker left
// to finish on its own outlives the object safely.
struct Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    size_t capacity = 0;
    bool stopping = false;
};

// The queue that the worker on this thread serves; null on other threads.
thread_local const Queue* tl_servedQueue = nullptr;

void work(const std::shared_ptr<Queue>& queue)
{
    tl_servedQueue = queue.get();
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(queue->mutex);
            queue->wake.wait(lock, [&] { return queue->stopping || !queue->tasks.empty(); });
            if (queue->tasks.empty()) return;
            task = std::move(queue->tasks.front());
            queue->tasks.pop_front();
        }
        try {
            task();
        } catch (...) {
        }
    }
}

class TaskService : public ObjectRoot, public ITaskService {
public:
    TaskService(size_t threads, size_t capacity) : queue_(std::make_shared<Queue>())
    {
        queue_->capacity = capacity;
        threads = std::clamp<size_t>(threads, 1, kMaxTaskThreads);
        try {
            for (size_t i = 0; i < threads; ++i) workers_.emplace_back(work, queue_);
        } catch (...) {
            stop();
            joinWorkers();  // the workers already started, before the failure passes on
            throw;
        }
    }
    ~TaskService() override
    {
        stop();
        joinWorkers();
    }

    void* findInterface(const IID& iid) noexcept override { return findIn<ITaskService>(this, iid); }

    void post(std::function<void()> task) override
    {
        {
            std::lock_guard lock(queue_->mutex);
            if (queue_->stopping) throw Exception(u"the task service has shut down");
            if (queue_->tasks.size() >= queue_->capacity)
                throw Exception(u"the task queue is full (limit of " + utf8_to_utf16(std::to_string(queue_->capacity)) +
                                u" waiting tasks)");
            queue_->tasks.push_back(std::move(task));
        }
        queue_->wake.notify_one();
    }

    size_t threadCount() override
    {
        std::lock_guard lock(workersMutex_);
        return workers_.size();
    }

    // A task of the service does not wait: the thread that joins the workers may be waiting for
    // this very task to end.
    void shutdown() override
    {
        stop();
        if (tl_servedQueue != queue_.get()) joinWorkers();
    }

private:
    void stop()
    {
        {
            std::lock_guard lock(queue_->mutex);
            queue_->stopping = true;
        }
        queue_->wake.notify_all();
    }

    // A worker that ends the service from one of its tasks (its last reference went there) is left
    // to finish on its own.
    void joinWorkers()
    {
        std::lock_guard lock(workersMutex_);
        for (std::thread& worker : workers_) {
            if (!worker.joinable()) continue;
            if (worker.get_id() == std::this_thread::get_id())
                worker.detach();
            else
                worker.join();
        }
    }

    std::shared_ptr<Queue> queue_;
    std::mutex workersMutex_;
    std::vector<std::thread> workers_;
};

}  // namespace

ComPtr<ITaskService> create_task_service(size_t threads, size_t queueCapacity)
{
    ComPtr<ITaskService> service;
    HRESULT result = create_plain<TaskService>(ITaskService::iid, service.putVoid(), threads, queueCapacity);
    if (failed(result)) throw Exception(u"cannot start the task service");
    return service;
}

size_t hardware_thread_count() noexcept
{
    unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 2 : count;
}

}  // namespace core
