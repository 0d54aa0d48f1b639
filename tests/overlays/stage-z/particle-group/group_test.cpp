/*
 * Checks a group of small particles through its three stages: seeding about a point in scratch
 * memory, moving until a countdown runs out, and drawing. The update routine at 0x801390B8 seeds
 * and moves, choosing by main_state, and hands the object over in state 2. The draw routine at
 * 0x80138E88 reads the same particle bytes and base positions that the update leaves in the
 * record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, resident_80031D24 = 0x80031D24, resident_80027768 = 0x80027768;
constexpr Place main_state = self.u8(4), countdown = self.u8(7);

// Particles lie 8 bytes apart: four bytes from offset 0x2C, then two signed halfwords from 0x30.
// The first byte is the phase and the second is its speed.
constexpr Place particle(int i) { return self.u8(0x2C + 8 * i); }
constexpr Place base(int i) { return self.s16(0x30 + 8 * i); }

TEST(ParticleGroup, SeedsAboutTheScratchPoint) {
    const Values seed_inputs = {{mem.s16(0x1F8000D6), 1000}, {mem.s16(0x1F8000DA), 2000}, {mem.s16(0x1F800108), -1}};
    // Seeding runs on into the first move, so the countdown of 255 already reads 254 and particle
    // 0's phase wraps from 0xFF + 13 to 12. The bases start from 2000 - 1 - 512 and 1000 / 2, the
    // latter already raised by the speed of 13 or 6.
    play({"stage-z-01",
          0x801390B8,
          {self},
          {seed_inputs, {main_state, 0}},
          {{resident_rand, {0x1FF, 0x7FFF, 0x7FFF, 0}}}},
         {{.name = "seeds",
           .holds = {{main_state, 1},
                     {countdown, 254},
                     {self.u8(1), 1},
                     {particle(0), {0xFF + 13 - 256, 13, 9, 3}},
                     {base(0), {1999 - 512, 500 + 13}},
                     {particle(10), {6, 6, 6, 3}},
                     {base(10), {1999 - 512, 500 + 6}}}},
          {.name = "reads Y, Z and K in that order",
           .accesses = {load(main_state), store(countdown, 255), load(mem.s16(0x1F8000D6)), load(mem.s16(0x1F8000DA)),
                        load(mem.s16(0x1F800108)), resident_rand, etc}}});
}

TEST(ParticleGroup, MovesForItsLifeAndEnds) {
    const Values moving = {{main_state, 1}, {particle(3), {250, 9}}, {base(3), {40, -10}}};
    // One speed drives both the phase, 250 + 9 wrapping to 3, and the second base value, -10 + 9 =
    // -1. The countdown is lowered before it is tested, so 1 ends the group without a move, while
    // 0 wraps to 255 and carries on.
    play({"stage-z-01", 0x801390B8, {self}, moving},
         {
             {"moves",
              {countdown, 200},
              {},
              {},
              {{countdown, 199}, {particle(3), 3}, {base(3), {40, -1}}, {self.u8(1), 1}}},
             {"ends", {countdown, 1}, {}, {}, only({{countdown, 0}, {main_state, 2}})},
             {"wraps", {countdown, 0}, {}, {}, {{countdown, 255}, {main_state, 1}}},
             {"handed to resident_8007A624", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"main state 4 does nothing", {main_state, 4}, {}, {}, only()},
         });
}

TEST(ParticleGroup, DrawsEachParticleFromItsPhase) {
    constexpr Place point = stack.s16(-120 + 64), second_vector = stack.s16(-120 + 72);
    const Values group = {{mem.s16(0x1F8000D2), 1300},     {particle(0), {2, 1, 33, 2}},
                          {base(0), {100, 200}},           {particle(10), {0, 0, 0, 0}},
                          {mem.u8(0x8010A2A8), {1, 2, 3}}, {mem.u8(0x8010A2A8 + 30), {4, 5, 6}}};
    // Phase 2 times 16 gives the angle 32, so 256 phases span a turn of 4096. The colour is the
    // table's three bytes times 16. The vectors live in the routine's 120-byte stack frame, so
    // they are compared as each call is made.
    Calls one = {{resident_cos, 32},
                 {resident_sin, 32},
                 {resident_cos, 32},
                 {resident_80031D24, stack - 120 + 64, stack - 120 + 56, stack - 120 + 72,
                  with({{point, {100, 200 + 32, 100 + 2048}},
                        {second_vector, {1024 + 512, 0, 0, 32}},
                        {gte::far_colour, {16, 32, 48}},
                        {mem.u32(0x1F800090), 3072}})},
                 {resident_80027768, 0x8013FA40, 0, 0, 0}};
    play({"stage-z-01", 0x80138E88, {self}, group, {{resident_cos, 4096}, {resident_sin, -2048}}},
         {{.name = "draws",
           .calls = one + Calls{etc, {resident_80031D24, with({gte::far_colour, {64, 80, 96}})}, resident_80027768}}});
}

}  // namespace
}  // namespace test
