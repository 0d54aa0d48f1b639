// A leaf, the springy object's hop: in the notation, translated literally, and the one against the other.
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

constexpr Path hops{[] { poke<u32>(object + 0xC0, spring); }, play};

void leaf(benchmark::State& state, host::Body (*body)()) {
    Call hop(body());
    hops.set_up();
    measure(state, [&] { play(hop); });
}

void leaf_against_literal(benchmark::State& state) {
    against_literal(state, notation(), literal(), hops, 100, allowed_ratio);
}

BENCHMARK_CAPTURE(leaf, notation, notation);
BENCHMARK_CAPTURE(leaf, literal, literal);
BENCHMARK(leaf_against_literal)->Iterations(1000);

}  // namespace
}  // namespace bench
