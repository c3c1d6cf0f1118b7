#include "art/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Art {

void ParallelFor(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int workers = std::min(count, cores);
    std::atomic<int> next{0};
    auto run = [&] {
        for (int i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::jthread> threads;
    threads.reserve(workers - 1);
    for (int t = 1; t < workers; ++t) threads.emplace_back(run);
    run();
}

}  // namespace Art
