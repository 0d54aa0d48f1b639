// Runs the benchmarks. One more takes a `Call`, some `poke`s and `measure`, as in state_machine.cpp.
#include <cstdio>

#include "bench/guest.h"

namespace {
bool failed = false;
}

void bench::fail(benchmark::State& state, const std::string& reason) {
    failed = true;
    state.SkipWithError(reason.c_str());
}

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    return failed;
} catch (const host::Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
