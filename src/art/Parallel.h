// Runs independent drawing jobs on all usable cores; the art set is made once at start-up, and
// spreading its pictures over threads keeps that start-up short.
#pragma once

#include <functional>

namespace Art {

// The cores this process may run on (its affinity mask), at least 1.
int UsableCores();

// Calls job(i) for every i in [0, count), on up to one thread per usable core; returns when all are done.
void ParallelFor(int count, const std::function<void(int)>& job);

}  // namespace Art
