#pragma once
// Jobs numbered first to end - 1 run on worker threads, each worker taking the next number until
// none is left; the call returns when every worker has ended and raises the first failure.
#include <cstddef>
#include <functional>

namespace tabra {

void runIndexedOnWorkers(size_t first, size_t end, size_t threads, const std::function<void(size_t index)>& job);

}  // namespace tabra
