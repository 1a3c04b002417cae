/*
 * Spreads numbered jobs over worker threads through one shared atomic counter. A job that raises
 * ends its worker's loop; the numbers left go to the other workers, if there are any.
 */
#include "model/common/IndexedWorkers.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <vector>

#include "core/TaskService.h"

namespace tabra {

void runIndexedOnWorkers(size_t first, size_t end, size_t threads, const std::function<void(size_t index)>& job)
{
    if (first >= end) return;
    // No more workers than jobs: numbers 2 to 4 with 8 threads start 3.
    const size_t count = std::min(threads, end - first);
    std::atomic<size_t> next{first};
    std::vector<std::future<void>> workers;
    {
        const core::ComPtr<core::ITaskService> service = core::create_task_service(count);
        for (size_t i = 0; i < count; ++i)
            workers.push_back(core::run_async(*service, [&] {
                for (size_t index = next++; index < end; index = next++) job(index);
            }));
        service->shutdown();
    }
    // Every worker has ended; the first failure passes on.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace tabra
