// The once-only spawned actor's bob on its parent and its hops.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), record_at_C0 = record(2);
constexpr Address resident_80051D90 = 0x80051D90, resident_rand = 0x8009A450, resident_8004766C = 0x8004766C,
                  resident_80049250 = 0x80049250, resident_8003116C = 0x8003116C;
// Bob speed and hop gravity share the halfword at +0x50, so each movement must write it in its
// start step before using it. The 32-bit height at +0x30 has its whole part in the upper half, at
// +0x32, and its fraction below.
constexpr Place sub_state = self.u8(5), bob_speed = self.s16(0x50), hop_gravity = self.s16(0x50),
                bob_acceleration = self.s16(0x52), bob_offset = self.s16(0x6C), vertical_speed = self.s16(0x4A),
                fine_y = self.s32(0x30);

TEST(OnceOnlySpawnedActorMovement, BobsOnItsParent) {
    // The three halfwords at 0x1F8000C0 stand for the position that resident_80051D90 leaves
    // there. The fraction 0x0100 in the height shows that placing the actor replaces the whole
    // part alone: 20 gives 0x00140100.
    const Values on_parent{{parent.u32(0xC0), record_at_C0},
                           {parent.u8(0x5F), 1},
                           {mem.s16(0x1F8000C0), {10, 20, 30}},
                           {fine_y, 0x00000100}};
    const Calls placed{{resident_80051D90, record_at_C0, self + 0x60, 0x1F8000C0}};
    // The offset takes the old speed before the speed changes: 0x2000 + 0x1800 = 0x3800, while the
    // speed drops to 0x1000. Shifted left by 8, that offset adds 56 to the height of 20. The swing
    // restarts only once the speed is below -0x2000: -0x1800 - 0x801 = -0x2001 does so, while
    // -0x2000 exactly does not. When the parent's +0x5F clears, sub-state 2 lets the swing run to
    // that same limit before going back to waiting, so the bob is not cut off midway.
    play({"stage-z-01", 0x80126B34, {self, parent}, on_parent},
         {{"starts",
           {},
           {},
           placed,
           {{bob_speed, 0x2000},
            {sub_state, 1},
            {self.s16(0x40), 0},
            {bob_acceleration, -0x800},
            {bob_offset, 0},
            {self.s16(0x2E), 10},
            {self.s16(0x32), 20},
            {self.s16(0x36), 30},
            {fine_y, 0x00140100}}},
          {"bobs",
           {{sub_state, 1}, {bob_speed, 0x1800}, {bob_acceleration, -0x800}, {bob_offset, 0x2000}},
           {},
           placed,
           {{bob_speed, 0x1000}, {bob_offset, 0x3800}, {fine_y, 0x00140100 + (0x3800 << 8)}}},
          {.name = "swings again",
           .given = {{sub_state, 1}, {bob_speed, -0x1800}, {bob_acceleration, -0x801}},
           .holds = {{bob_speed, 0x2000}, {bob_acceleration, -0x800}}},
          {.name = "bob speed exactly at the limit",
           .given = {{sub_state, 1}, {bob_speed, -0x1800}, {bob_acceleration, -0x800}},
           .holds = {{bob_speed, -0x2000}, {sub_state, 1}}},
          {"parent byte +0x5F cleared", {{sub_state, 1}, {parent.u8(0x5F), 0}}, {}, placed, {sub_state, 2}},
          {.name = "finishes the swing",
           .given = {{sub_state, 2}, {bob_speed, -0x1800}, {bob_acceleration, -0x801}, {self.u8(0x5E), 1}},
           .holds = {{self.u8(0x5E), 0}, {sub_state, 0}}},
          {"position only", {sub_state, 3}, {}, placed},
          {.name = "made to drop",
           .given = {{mem.u8(0x800BF9CC), 0x80}, {sub_state, 1}},
           .holds = only({{self.u8(0x5E), 2}, {sub_state, 0}, {self.u8(0), 1}})}});
}

TEST(OnceOnlySpawnedActorMovement, Hops) {
    const Values hopping{{self.s16(0x84), {80, 144}}, {fine_y, 0x60000}, {self.s16(0x2E), 5}, {self.s16(0x36), 7}};
    // Negative speed is upward, in 1/256 of a unit per call. The old speed moves the actor, then
    // gravity is added; the rise ends only when the sum is above 0. A strong hop turns on the 14th
    // rising call, -5120 + 14 * 384 = 256, and a weak one on the 7th, as its 6th gives exactly 0.
    // On landing, a position is built on the stack laid out like the one at self + 0x2C, with 64
    // added to the height: 6 + 64 = 70.
    play({"stage-z-01", 0x80126CD4, {self}, hopping, {{resident_80049250, 1}}},
         {{"a strong one",
           {},
           {{resident_rand, -3}},
           {resident_rand},
           only({{sub_state, 1}, {vertical_speed, -5120}, {hop_gravity, 384}})},
          {"a weak one",
           {},
           {{resident_rand, -4}},
           {resident_rand},
           only({{sub_state, 1}, {vertical_speed, -3072}, {hop_gravity, 512}})},
          {.name = "rises",
           .given = {{sub_state, 1}, {vertical_speed, -512}, {hop_gravity, 512}},
           .holds = only({{vertical_speed, 0}, {fine_y, 0x60000 - 512 * 256}})},
          {.name = "speed turns positive",
           .given = {{sub_state, 1}, {vertical_speed, -511}, {hop_gravity, 512}},
           .holds = {{vertical_speed, 1}, {sub_state, 2}}},
          {"falls",
           {{sub_state, 2}, {vertical_speed, 100}, {hop_gravity, 512}},
           {{resident_80049250, 0}},
           {{resident_8004766C, self, 100 << 8, 512}, {resident_80049250, self, 0, 64}},
           only({{vertical_speed, 612}, {fine_y, 0x60000 + 100 * 256}})},
          {"lands",
           {{sub_state, 2}, {vertical_speed, 100}, {hop_gravity, 512}},
           {},
           {resident_8004766C,
            resident_80049250,
            {resident_8003116C, 8, stack + 16 - 40, -10,
             with({{stack.s16(18 - 40), 5}, {stack.s16(22 - 40), 6 + 64}, {stack.s16(26 - 40), 7}})}},
           {sub_state, 0}},
          {.name = "beyond its steps", .given = {sub_state, 3}, .calls = {}, .holds = only()}});
}

// The speed is stored before the height, yet the height must move by the speed as loaded: -512 *
// 256, not the new 0. Reloading it after the store would lose the movement.
TEST(OnceOnlySpawnedActorMovement, ReadsItsYBeforeItsSpeedIsStored) {
    play({"stage-z-01", 0x80126CD4, {self}, {{fine_y, 0x60000}, {vertical_speed, -512}, {hop_gravity, 512}}},
         {{.name = "rising",
           .given = {sub_state, 1},
           .accesses = {load(sub_state), load(fine_y), load(vertical_speed), load(hop_gravity),
                        store(vertical_speed, 0), store(fine_y, 0x60000 - 512 * 256)}}});
}

}  // namespace
}  // namespace test
