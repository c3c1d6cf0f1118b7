#include "art/Parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Art {

int UsableCores() {
    // The cores this process may run on (taskset, a container's cpuset), not the machine's: more
    // workers than that only take turns.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void ParallelFor(int count, const std::function<void(int)>& job) {
    if (count <= 0) return;
    static const int cores = UsableCores();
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
