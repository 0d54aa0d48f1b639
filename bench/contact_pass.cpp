// A contact pass over an object list, stage T's object pass: a main actor in a state that leads to the contact walk
// over the first list, in the notation, translated literally, and the one against the other.
#include "bench/guest.h"

namespace bench {
namespace {

constexpr u32 main_actor = 0x800E7E80, lists = 0x1F80013C, entries = 0x80050000, actors = 0x80060000;
constexpr u32 actor_count = 48, actor_size = 0x100;
constexpr double allowed_ratio = 1.25;

host::Body notation() {
    static const host::Module module = load("stage-t-01");
    return module.find(0x801096C0);
}

host::Body literal() {
    static const host::Module module = load("literal-object_pass", build_dir());
    return module.find(0x801096C0);
}

/// The main actor holds a record; the first list's actors take turns at being out of contacts, a bystander, of the
/// kind that the resident routine meets, and of another kind.
void set_up() {
    poke<u8>(main_actor + 0x00, 8);
    poke<u32>(main_actor + 0x158, 2);
    poke<u32>(lists + 0x00, entries);
    poke<u16>(lists + 0x08, actor_count);
    for (u32 i = 0; i != actor_count; ++i) {
        const u32 actor = actors + actor_size * i;
        poke<u32>(entries + 4 * i, actor);
        poke<u8>(actor + 0x00, i % 4 != 0);
        poke<u8>(actor + 0x0C, i % 4 == 1 ? 9 : 0);
        poke<u8>(actor + 0x02, i % 4 == 2 ? 8 : 3);
    }
}

/// Answers the walk's count as the pass leaves it, and the saved registers that it gives back. Every call returns at
/// once.
u32 play(Call& pass) {
    constexpr int s0 = 16, s4 = 20;
    for (int saved = s0; saved <= s4; ++saved) pass.ctx.gpr[saved] = 0x80070000 + saved;
    pass();
    u32 digest = peek<u8>(0x1F800182);
    for (int saved = s0; saved <= s4; ++saved) digest = 31 * digest + pass.ctx.gpr[saved];
    return digest;
}

constexpr Path frame{set_up, play};

void object_pass(benchmark::State& state, host::Body (*body)()) {
    Call pass(body());
    set_up();
    measure(state, [&] { play(pass); });
}

void object_pass_against_literal(benchmark::State& state) {
    against_literal(state, notation(), literal(), frame, 8, allowed_ratio);
}

BENCHMARK_CAPTURE(object_pass, notation, notation);
BENCHMARK_CAPTURE(object_pass, literal, literal);
BENCHMARK(object_pass_against_literal)->Iterations(1000);

}  // namespace
}  // namespace bench
