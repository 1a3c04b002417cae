// The asynchronous task service: results and errors through futures, the bounded queue, shutdown.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <latch>
#include <thread>
#include <vector>

#include "core/Exception.h"
#include "core/TaskService.h"

namespace {

// A task that keeps its worker busy until open() is called.
class Gate {
public:
    std::function<void()> task()
    {
        return [future = opened_.get_future().share()] { future.wait(); };
    }
    void open() { opened_.set_value(); }

private:
    std::promise<void> opened_;
};

TEST(TaskServiceTest, FuturesAnswerResultsAndRaiseErrors)
{
    core::ComPtr<core::ITaskService> service = core::create_task_service(3);
    std::vector<std::future<int>> squares;
    for (int i = 0; i < 20; ++i) squares.push_back(core::run_async(*service, [i] { return i * i; }));
    int sum = 0;
    for (auto& square : squares) sum += square.get();
    EXPECT_EQ(sum, 2470);

    std::future<void> failing = core::run_async(*service, [] { throw core::IOException(u"disk gone"); });
    EXPECT_THROW(failing.get(), core::IOException);
}

TEST(TaskServiceTest, WorkersRunTasksAtTheSameTime)
{
    constexpr int kThreads = 4;
    core::ComPtr<core::ITaskService> service = core::create_task_service(kThreads);
    std::latch allRunning(kThreads);
    std::vector<std::future<std::thread::id>> tasks;
    for (int i = 0; i < kThreads; ++i)
        tasks.push_back(core::run_async(*service, [&] {
            allRunning.arrive_and_wait();  // passes only when every worker holds one of the tasks
            return std::this_thread::get_id();
        }));
    for (auto& task : tasks) EXPECT_NE(task.get(), std::this_thread::get_id());
}

TEST(TaskServiceTest, AFullQueueRefusesTasks)
{
    core::ComPtr<core::ITaskService> service = core::create_task_service(1, 2);
    Gate gate;
    std::promise<void> busy;
    service->post([&, wait = gate.task()] {
        busy.set_value();
        wait();
    });
    busy.get_future().wait();  // the worker holds the first task; the queue is empty
    std::atomic<int> ran{0};
    service->post([&] { ++ran; });
    service->post([&] { ++ran; });
    EXPECT_THROW(service->post([&] { ++ran; }), core::Exception);
    gate.open();
    service->shutdown();
    EXPECT_EQ(ran.load(), 2);
}

TEST(TaskServiceTest, ShutdownRunsTheWaitingTasksThenRefuses)
{
    core::ComPtr<core::ITaskService> service = core::create_task_service(1);
    Gate gate;
    service->post(gate.task());
    std::atomic<int> ran{0};
    for (int i = 0; i < 5; ++i) service->post([&] { ++ran; });
    std::thread stopper([&] { service->shutdown(); });
    gate.open();
    stopper.join();
    EXPECT_EQ(ran.load(), 5);
    EXPECT_THROW(service->post([] {}), core::Exception);
}

TEST(TaskServiceTest, ATaskMayEndItsOwnService)
{
    core::ComPtr<core::ITaskService> service = core::create_task_service(2);
    std::future<void> stopped = core::run_async(*service, [raw = service.get()] { raw->shutdown(); });
    stopped.get();
    EXPECT_THROW(service->post([] {}), core::Exception);
    service.reset();  // joins what is left; the worker that ran shutdown finishes on its own
}

TEST(TaskServiceTest, ATaskEndingItsServiceWhileAnotherThreadEndsItToo)
{
    core::ComPtr<core::ITaskService> service = core::create_task_service(1);
    Gate gate;
    std::promise<void> busy;
    service->post([&, wait = gate.task(), raw = service.get()] {
        busy.set_value();
        wait();
        raw->shutdown();  // the stopper below is joining this worker meanwhile
    });
    busy.get_future().wait();
    std::thread stopper([&] { service->shutdown(); });
    // The stopper has begun once the service refuses tasks.
    for (;;) {
        try {
            service->post([] {});
        } catch (const core::Exception&) {
            break;
        }
        std::this_thread::yield();
    }
    gate.open();
    stopper.join();
    EXPECT_THROW(service->post([] {}), core::Exception);
}

TEST(TaskServiceTest, ThreadCountsAreBounded)
{
    EXPECT_EQ(core::create_task_service(0)->threadCount(), 1u);
    EXPECT_EQ(core::create_task_service(1000)->threadCount(), core::kMaxTaskThreads);
    EXPECT_GE(core::hardware_thread_count(), 1u);
}

}  // namespace
