// Solver speed: a verdict on fixed uniformly shuffled deals, per rule set and draw count.
#include <benchmark/benchmark.h>

#include <array>
#include <numeric>
#include <random>

#include "solver/Solve.h"

