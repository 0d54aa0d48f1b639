// A leaf, the springy object's hop: in the notation, translated literally, and the one against the other.
#include <algorithm>
#include <ctime>
#include <vector>

#include "bench/guest.h"

namespace bench {
namespace {

constexpr u32 object = 0x80020000, spring = 0x80021000;
constexpr double allowed_ratio = 1.1;

host::Body notation() {
    static const host::Module module = load("stage-a");
    return module.find(0x8011CA98);
}

host::Body literal() {
    static const host::Module module = load("literal-hop", build_dir());
    return module.find(0x8011CA98);
}

/// Takes every path: a whole hop up, one down, one that an event ends, and a frame at rest after each.
/// Answers a digest of the swing values.
u32 play(Call& hop) {
    constexpr struct { u32 mode, event, frames; } hops[] = {{1, 0, 10}, {2, 0, 10}, {1, 1, 2}};
    u32 digest = 0;
    poke<u32>(object + 0xC0, spring);
    for (const auto& [mode, event, frames] : hops) {
        poke<u16>(object + 0x78, mode);
        poke<u8>(object + 0x2B, event);
        poke<u16>(spring + 0x14, 32);
        for (u32 frame = 0; frame != frames; ++frame) {
            hop(object);
            digest = 31 * digest + peek<u16>(spring + 0x0C);
        }
    }
    return digest;
}

std::pair<u32, Report> outcome(host::Body body) {
    Call hop(body);
    const u32 digest = play(hop);
    return {digest, report};
}

double cpu_time_of_some_hops(Call& hop) {
    timespec before, after;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
    for (int i = 0; i != 100; ++i) play(hop);
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
    return 1e9 * double(after.tv_sec - before.tv_sec) + double(after.tv_nsec - before.tv_nsec);
}

void leaf(benchmark::State& state, host::Body (*body)()) {
    Call hop(body());
    measure(state, [&] { play(hop); });
}

/// The two take turns in short bursts and the median ratio counts, so that a busy machine slows both alike.
void leaf_against_literal(benchmark::State& state) {
    if (outcome(notation()) != outcome(literal())) {
        return fail(state, "the notation and the literal translation report or compute different things");
    }
    Call ours(notation()), theirs(literal());
    std::vector<double> ratios;
    for (auto _ : state) ratios.push_back(cpu_time_of_some_hops(ours) / cpu_time_of_some_hops(theirs));
    std::ranges::sort(ratios);
    const double ratio = ratios[ratios.size() / 2];
    state.counters["ratio"] = ratio;
    if (ratio > allowed_ratio) fail(state, "the notation takes " + std::to_string(ratio) + " times as long");
}

BENCHMARK_CAPTURE(leaf, notation, notation);
BENCHMARK_CAPTURE(leaf, literal, literal);
BENCHMARK(leaf_against_literal)->Iterations(1000);

}  // namespace
}  // namespace bench
