// A state machine: the flow controller's mode switch, through each of its modes and one that it doesn't know.
#include "bench/guest.h"

namespace bench {
namespace {

void mode_switch(benchmark::State& state) {
    constexpr u32 modes = 0x80020000, table = 0x8010631C, mode_count = 6;
    const host::Module module = load("stage-z-01");
    Call run_mode(module.find(0x80108784));
    poke<u32>(0x1F800138, modes);
    for (u32 mode = 0; mode != mode_count; ++mode) poke<u32>(table + 4 * mode, 0x801087C4 + 16 * mode);

    measure(state, [&] {
        for (u32 mode = 0; mode <= mode_count; ++mode) {
            poke<u16>(modes + 0x4A, mode);
            run_mode();
        }
    });
}

BENCHMARK(mode_switch);

}  // namespace
}  // namespace bench
