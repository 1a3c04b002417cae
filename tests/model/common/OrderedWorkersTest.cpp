// Jobs of pieces made on worker threads and taken in the order the jobs were started, with the
// text in flight bounded.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/common/OrderedWorkers.h"

namespace tabra {
namespace {

std::u16string pieceName(size_t job, size_t piece)
{
    return u"<" + std::u16string(1, char16_t(u'a' + job % 26)) + std::u16string(piece % 7 + 1, u'.') + u">";
}

// Runs `jobs` jobs of job % 5 * 3 pieces each (job 3 raises after its pieces when failing is
// set) and gives what the caller took, in order, up to the failure.
struct JobsRun {
    std::u16string taken;
    std::string failure;
    size_t mostInFlight = 0;
};

JobsRun runJobs(size_t threads, size_t window, size_t jobs, bool failing)
{
    JobsRun run;
    std::atomic<size_t> inFlight{0};
    std::atomic<size_t> mostInFlight{0};
    try {
        OrderedWorkers workers(threads, window);
        size_t started = 0;
        std::u16string piece;
        for (;;) {
            while (!workers.full() && started < jobs) {
                const size_t job = started++;
                workers.start([&, job, failing](const OrderedWorkers::PieceOut& out) {
                    for (size_t i = 0; i < job % 5 * 3; ++i) {
                        const size_t now = ++inFlight;
                        for (size_t most = mostInFlight.load(); now > most && !mostInFlight.compare_exchange_weak(most, now);) {
                        }
                        out(pieceName(job, i));
                    }
                    if (failing && job == 3) throw std::runtime_error("job 3 failed");
                });
            }
            if (workers.idle()) break;
            while (workers.takeNext(piece)) {
                --inFlight;
                run.taken += piece;
            }
        }
    } catch (const std::runtime_error& e) {
        run.failure = e.what();
    }
    run.mostInFlight = mostInFlight.load();
    return run;
}

std::u16string expectedText(size_t jobs)
{
    std::u16string text;
    for (size_t job = 0; job < jobs; ++job)
        for (size_t i = 0; i < job % 5 * 3; ++i) text += pieceName(job, i);
    return text;
}

TEST(OrderedWorkersTest, PiecesComeInTheOrderOfTheJobsWithFewInFlight)
{
    const struct {
        size_t threads;
        size_t window;
    } cases[] = {{1, 1}, {2, 4}, {5, 10}, {8, 3}};
    for (const auto& c : cases) {
        const JobsRun run = runJobs(c.threads, c.window, 60, false);
        EXPECT_EQ(run.taken, expectedText(60)) << c.threads << " threads";
        EXPECT_EQ(run.failure, "");
        // Each job started waits with at most kPiecesAhead pieces, plus the one it is handing over;
        // the caller holds one more while it counts it taken.
        EXPECT_LE(run.mostInFlight, c.window * (OrderedWorkers::kPiecesAhead + 1) + 1) << c.threads << " threads";
    }
}

TEST(OrderedWorkersTest, AFailureComesAfterThePiecesBeforeIt)
{
    for (const size_t threads : {1u, 3u, 6u}) {
        const JobsRun run = runJobs(threads, 2 * threads, 40, true);
        EXPECT_EQ(run.failure, "job 3 failed") << threads;
        EXPECT_EQ(run.taken, expectedText(4)) << threads;
    }
}

TEST(OrderedWorkersTest, GivingUpStopsJobsThatWaitOrHaveNotStarted)
{
    std::atomic<int> started{0};
    {
        OrderedWorkers workers(2, 6);
        for (int job = 0; job < 6; ++job) {
            workers.start([&](const OrderedWorkers::PieceOut& out) {
                ++started;
                // Far more pieces than may wait: the job waits until the workers stop.
                for (;;) out(u"x");
            });
        }
        EXPECT_TRUE(workers.full());
        EXPECT_THROW(workers.start([](const OrderedWorkers::PieceOut&) {}), core::Exception);
        std::u16string piece;
        ASSERT_TRUE(workers.takeNext(piece));
        EXPECT_EQ(piece, u"x");
    }
    // The two threads each ran a job that waited; the other jobs never started.
    EXPECT_LE(started.load(), 2);
}

}  // namespace
}  // namespace tabra
