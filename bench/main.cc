// The benchmarks' main; each *_bench.cc registers its own benchmarks.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
