/*
 * Plays six routines that ask resident_actor_alloc for a record and fill it in, once with a record
 * as the answer and once with none. The first test checks the arguments of the allocation and the
 * fields written, the second the order of reads and writes, and the third the registers in which
 * the new record or 0 is left. Five of the routines give the new record the behaviour at
 * 0x801280D0 and a variant; the sixth gives it the one at 0x8004C930.
 */
#include "tests/overlays/stage-a/multi-actor/multi_actor.h"

namespace test::multi_actor {
namespace {

// result and failure are what v0 holds on the two paths. The defaults suit a spawner that returns
// the new record or 0; one that leaves something else in v0 passes its own values.
void play_spawner(Address spawner, const Calls& allocation, const Values& stores, int result = other, int failure = 0,
                  const Values& holds = {}, const Values& holds_on_failure = {}) {
    // The source's place (5, 100, 7) tells copied coordinates from constant ones. Byte +0x28 of
    // the new record starts at 3, so setting bit 0x80 must give 0x83, and a plain store of 0x80
    // would fail. The second row names no answer, so the allocation yields 0.
    play({"stage-a", spawner, {self}, {at(5, 100, 7), {self.s16(0x84), -3}, {other.u8(0x28), 3}}},
         {{.name = "spawns",
           .answers = {resident_actor_alloc, other},
           .calls = allocation,
           .holds = holds,
           .result = result,
           .stores = stores},
          {.name = "none allocated", .holds = holds_on_failure, .result = failure, .stores = {}}});
}

TEST(MultiActorSpawners, FillTheNewRecord) {
    constexpr Place variant = other.u8(3);
    const Values multi_actor_behaviour = {other.u32(0x1C), 0x801280D0}, bit_0x80_set = {other.u8(0x28), 0x83},
                 caller_record = {other.u32(0x10), self};
    play_spawner(0x80128D1C, {{resident_actor_alloc, self, 128, 3, 16}}, {multi_actor_behaviour, {variant, 5}});
    play_spawner(0x801291BC, {{resident_actor_alloc, self, 1, 3, 16}},
                 {multi_actor_behaviour, {variant, 11}, bit_0x80_set});
    // v0 ends with the variant 18 rather than the record, and on failure with 0x80130000, the
    // upper part for the behaviour's address (0x80130000 - 0x7F30 = 0x801280D0). The new record
    // keeps just the low 16 bits of the source's address.
    play_spawner(0x801294B4, {{resident_actor_alloc, 0, 0, 3, 16}},
                 {multi_actor_behaviour, {variant, 18}, {other.u16(0x60), self.address & 0xFFFF}}, 18, 0x80130000);
    play_spawner(0x8012963C, {{resident_actor_alloc, self, 1, 3, 16}},
                 {{variant, 20},
                  multi_actor_behaviour,
                  caller_record,
                  {other.s16(0x36), 0},
                  {other.s16(0x2E), 0},
                  {other.s16(0x32), 320}});
    play_spawner(0x80129784, {{resident_actor_alloc, 0, 0, 3, 16}},
                 {multi_actor_behaviour, caller_record, {variant, 22}, bit_0x80_set});
    // x and z are copied, but y is 101: the source's 100 less half of its -3 at +0x84, where -3 /
    // 2 rounds toward zero to -1.
    play_spawner(0x80129050, {{resident_actor_alloc, self, 0, 5, 4}},
                 {{other.u32(0x1C), 0x8004C930},
                  {other.s16(0x2E), 5},
                  {other.s16(0x32), 101},
                  {other.u8(3), 39},
                  {other.s16(0x36), 7}});
}

// The byte +0x28 of the new record is read before the stores that come between its read and its write, and the
// resident actor's spawner reads the half of its source's +0x84 before its y.
TEST(MultiActorSpawners, ReadInTheGamesOrder) {
    const Place byte_28 = other.u8(0x28);
    const Rows bit_0x80_set = {
        {.name = "spawns",
         .answers = {resident_actor_alloc, other},
         .accesses = {etc, resident_actor_alloc, store(other.u32(0x1C)), load(byte_28), etc, store(byte_28), etc}}};
    play({"stage-a", 0x801291BC, {self}}, bit_0x80_set);
    play({"stage-a", 0x80129784, {self}}, bit_0x80_set);
    const Rows resident_actor = {{.name = "spawns",
                                  .answers = {resident_actor_alloc, other},
                                  .accesses = {etc, store(other.s16(0x2E)), load(self.s16(0x84)), load(self.s16(0x32)),
                                               store(other.s16(0x32)), load(self.s16(0x36)), store(other.u8(3)), etc}}};
    play({"stage-a", 0x80129050, {self}}, resident_actor);
    // The routine at 0x80126E24, set to sub-state 5 with its countdown at 0, spawns the same actor
    // and must keep the same order, so the rows are shared.
    play({"stage-a", 0x80126E24, {self}, {{state, 5}, {countdown, 0}, {mem.u32(0x80109F10), 0x8012729C}}},
         resident_actor);
}

// Their callers find the new record, or 0, in the register that each of them keeps it in.
TEST(MultiActorSpawners, LeaveTheRecordInTheirRegisters) {
    const Values multi_actor_behaviour = {other.u32(0x1C), 0x801280D0};
    play_spawner(0x80128D1C, {{resident_actor_alloc, self, 128, 3, 16}}, {multi_actor_behaviour, {other.u8(3), 5}},
                 other, 0, {{v1, other}}, {{v1, 0}});
    // The result in v0 is no help to a caller here, since it is 18; the record itself is found in
    // v1.
    play_spawner(0x801294B4, {{resident_actor_alloc, 0, 0, 3, 16}},
                 {multi_actor_behaviour, {other.u8(3), 18}, {other.u16(0x60), self.address & 0xFFFF}}, 18, 0x80130000,
                 {{v1, other}}, {{v1, 0}});
    for (const Address spawner : {0x80129050, 0x801291BC, 0x80129784})
        play({"stage-a", spawner, {self}},
             {{.name = "spawns", .answers = {resident_actor_alloc, other}, .holds = {{a0, other}}, .result = other},
              {.name = "none allocated", .holds = {{a0, 0}}, .result = 0}});
    // The variant that two of them store from v1 stays there.
    for (const auto& [spawner, variant] : {std::pair{0x801291BC, 11}, std::pair{0x80129784, 22}})
        play({"stage-a", spawner, {self}},
             {{.name = "spawns", .answers = {resident_actor_alloc, other}, .holds = {{v1, variant}}}});
    // v1 does not hold the record here. It has the variant 20 before the allocation's answer is
    // tested, which is what remains on failure, and later the y of 320.
    play({"stage-a", 0x8012963C, {self}},
         {{.name = "spawns", .answers = {resident_actor_alloc, other}, .holds = {{v1, 320}}, .result = other},
          {.name = "none allocated", .holds = {{v1, 20}}, .result = 0}});
}

}  // namespace
}  // namespace test::multi_actor
