/*
 * Runs routines of the stage-f-01 overlay by address on one record and compares the calls they
 * make, the memory they change and the value they return. A case gives its name, starting memory,
 * answers for called routines, expected calls, expected memory and return value, in that order.
 * The routines that take several calls keep their place in the record's phase byte: they return 0
 * while work remains, 1 once done, and 0 without a change for a phase past their last. Their cases
 * set phase themselves and so don't lean on the case before.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800312D4 = 0x800312D4, resident_8003116C = 0x8003116C, resident_8007ADDC = 0x8007ADDC,
                  resident_800519E0 = 0x800519E0, resident_80074590 = 0x80074590,
                  spawn_variant_without_parent = 0x801173A8, resident_8004D604 = 0x8004D604;
constexpr Place countdown = self.u16(0x40), call_countdown = self.u16(0x42), progress = self.u8(0x5E),
                phase = self.u8(0x78), mark = self.u8(0xBF), mark_0B = self.u8(0x0B),
                progress_800BFB05 = mem.u8(0x800BFB05), progress_800BF80E = mem.u8(0x800BF80E),
                count_byte = mem.u8(0x800BFA37), main_actor_state = mem.u8(0x800E7E85),
                main_actor_sub_state = mem.u8(0x800E7E86);

// The last count and the first attempt fall in the same call. An answer of 1 from
// resident_800519E0 leaves the record in phase 2 with a return of 0, so the next call tries again;
// an answer of 0 sets mark_0B to 64 and returns 1.
TEST(TableSteps, EffectThen800519E0Attempts) {
    play({"stage-f-01", 0x8011DDD0, {self}, {{mem.u32(0x800ECFBC), 0x80210000}}},
         {
             {"the first call starts the effect and counts once",
              {phase, 0},
              {},
              {{resident_800312D4, 0x805, self + 0x2C, -20}},
              only({{countdown, 9}, {phase, 1}}),
              0},
             {"counting", {{phase, 1}, {countdown, 5}}, {}, {}, only({countdown, 4}), 0},
             {"the count ends and the first attempt fails",
              {{phase, 1}, {countdown, 1}},
              {resident_800519E0, 1},
              {{resident_8007ADDC, self}, {resident_800519E0, self, 15, 0x80210000, 0x801318E8}},
              only({{countdown, 0}, {phase, 2}}),
              0},
             {"an attempt works", {phase, 2}, {resident_800519E0, 0}, {resident_800519E0}, only({mark_0B, 64}), 1},
             {"beyond", {phase, 3}, {}, {}, only(), 0},
         });
}

// Reaching zero can't be the only way to finish: a countdown already at 0 wraps to 0xFFFF, which
// is -1 when read as signed, and the routine must still return 1. The second counter reloads with
// 6 on the call that finds it at 1, the same call that reaches resident_80074590.
TEST(TableSteps, SixtyCallTimer) {
    play({"stage-f-01", 0x8011DF48, {self}, {}},
         {
             {"starts", {phase, 0}, {}, {}, only({{countdown, 60}, {call_countdown, 6}, {phase, 1}}), 0},
             {"ticks",
              {{phase, 1}, {countdown, 30}, {call_countdown, 3}},
              {},
              {},
              only({{countdown, 29}, {call_countdown, 2}}),
              0},
             {"calls out every sixth call",
              {{phase, 1}, {countdown, 30}, {call_countdown, 1}},
              {},
              {{resident_80074590, 8, 6, -30}},
              only({{countdown, 29}, {call_countdown, 6}}),
              0},
             {"time is up", {{phase, 1}, {countdown, 1}, {call_countdown, 3}}, {}, {}, {{countdown, 0}}, 1},
             {"and stays up", {{phase, 1}, {countdown, 0}, {call_countdown, 3}}, {}, {}, {{countdown, 0xFFFF}}, 1},
             {"beyond", {phase, 2}, {}, {}, only(), 0},
         });
}

TEST(TableSteps, ChoiceByProgressByte800BFB05) {
    play({"stage-f-01", 0x8011E3D4, {self}, {{progress, 7}}},
         {
             {"the byte clear", {}, {}, {}, only(), 2},
             {"the byte set", {progress_800BFB05, 9}, {}, {}, only({progress, 2}), 3},
         });
    // Entering 28 bytes further in skips the test of the byte, so progress takes the low byte of
    // whatever v0 holds: 0x1234 gives 0x34.
    play({"stage-f-01", 0x8011E3F0, {self}, {{v0, 0x1234}}},
         {{"entered at the continuation", {}, {}, {}, only({progress, 0x34}), 3}});
}

TEST(TableSteps, FourEffectsAroundTheRecord) {
    // The y of 65500 makes the sums pass 16 bits: 65500 + 150 = 65650 wraps to 114, and 65500 +
    // 250 wraps to 214. On z, 50 - 100 is stored as 0xFFCE.
    const Values given{{self.u16(0x2E), 1000}, {self.u16(0x32), 65500}, {self.u16(0x36), 50}};
    play({"stage-f-01", 0x8011EDB8, {self}, given},
         {{"four points, in 16 bits",
           {},
           {},
           {{resident_80074590, 7, 0, 0},
            {resident_8003116C, 8, points_to({{pointee.u16(2), 1050}, {pointee.u16(6), 114}, {pointee.u16(10), 50}}),
             -32},
            {resident_8003116C, 8, points_to({{pointee.u16(2), 1050}, {pointee.u16(6), 214}, {pointee.u16(10), 50}})},
            {resident_8003116C, 8,
             points_to({{pointee.u16(2), 1050}, {pointee.u16(6), 214}, {pointee.u16(10), 0xFFCE}})},
            {resident_8003116C, 8, points_to({{pointee.u16(2), 1050}, {pointee.u16(6), 214}, {pointee.u16(10), 150}})}},
           only(),
           1}});
}

// Byte 0x800BF80E starts at 7 to show that handing over clears it. Left set, it would end the wait
// on the very next call, because phase 1 takes a nonzero value there as its signal to return 1.
TEST(TableSteps, HandsTheMainActorOverAndWaits) {
    play({"stage-f-01", 0x8011EE70, {self}, {{progress_800BF80E, 7}, {main_actor_state, 3}, {main_actor_sub_state, 4}}},
         {
             {"hands over",
              {phase, 0},
              {},
              {},
              only({{phase, 1}, {progress_800BF80E, 0}, {main_actor_state, 41}, {main_actor_sub_state, 0}}),
              0,
              {{phase, 1}, {progress_800BF80E, 0}, {main_actor_state, 41}, {main_actor_sub_state, 0}}},
             {"waits", {{phase, 1}, {progress_800BF80E, 0}}, {}, {}, only(), 0},
             {"byte 0x800BF80E set", {{phase, 1}, {progress_800BF80E, 2}}, {}, {}, only(), 1},
             {"beyond", {phase, 2}, {}, {}, only(), 0},
         });
    // The byte is read at v0 - 0x7F2: 0x800C1000 leads to 0x800C080E, just as 0x800C0000 leads to
    // 0x800BF80E.
    play({"stage-f-01", 0x8011EEB8, {self}, {{v0, 0x800C1000}, {mem.u8(0x800C080E), 1}}},
         {{"reads behind whatever v0 holds", {}, {}, {}, only(), 1}});
    play({"stage-f-01", 0x8011EEC8, {self}, {{v0, 5}}}, {{"entered at the answer of 0", {}, {}, {}, only(), 0}});
}

TEST(TableSteps, SpawnsACompanionRecordAndCounts) {
    play({"stage-f-01", 0x8011EED4, {self}, {}},
         {
             {"counts",
              {count_byte, 4},
              {spawn_variant_without_parent, record(1)},
              {{spawn_variant_without_parent, self}, {resident_8004D604, 54, 1}},
              only({count_byte, 5}),
              1},
             {"also when the spawn fails, and wraps",
              {count_byte, 255},
              {spawn_variant_without_parent, 0},
              {spawn_variant_without_parent, resident_8004D604},
              only({count_byte, 0}),
              1},
         });
}

// The setter writes 1, but the test looks at the whole byte: 0x80, with bit 0 clear, still counts
// as marked.
TEST(TableSteps, SetsAndTestsTheMark) {
    play({"stage-f-01", 0x8011EF18, {self}, {}}, {{"sets", {}, {}, {}, only({mark, 1}), 1}});
    play({"stage-f-01", 0x8011EF28, {self}, {}}, {
                                                     {"unmarked", {mark, 0}, {}, {}, only(), 1},
                                                     {"marked", {mark, 1}, {}, {}, only(), 0},
                                                     {"any mark", {mark, 0x80}, {}, {}, only(), 0},
                                                 });
}

}  // namespace
}  // namespace test
