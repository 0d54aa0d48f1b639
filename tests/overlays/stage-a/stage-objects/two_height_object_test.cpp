/*
 * Follows one object that moves between the heights -3936 and -3776, from set-up to its last
 * phase. A progress byte picks the phase it starts in; phase 0 plays a sequence, phase 1 travels,
 * phase 2 runs a second sequence and phase 3 follows it. The flag at +0x29 starts the first
 * sequence and the upward travel, and the word at 0x800BF850 makes the object travel back. Where a
 * step also has an address of its own, it is entered there too, which separates its work from that
 * of the behaviour around it.
 */
#include "tests/overlays/stage-a/stage-objects/scene.h"

namespace test::objects {
namespace {

constexpr Address behaviour = 0x80121C2C;
// phase is the same byte that scene.h calls state. progress_80A is given as a pair in the cases
// below, so the second value lands in 0x800BF80B, the byte compared with 136.
constexpr Place progress = mem.u8(0x800BF928), progress_850 = mem.u32(0x800BF850), progress_80A = mem.u8(0x800BF80A),
                hold = self.s16(0x42), arrival_mark = self.u8(0x5E), phase = self.u8(0x05);

// Each companion is recognised by the address stored at +0x1C; the zeros in the position are the
// halves between x, y and z.
const Values first_companion = {{other.u32(0x1C), 0x8013DDD4}, {other.s16(0x2E), {17500, 0, -5417, 0, 4160}}};
const Values second_companion = {{child.u32(0x1C), 0x801280D0}, {child.u8(3), 17}};
// Both companions are allocated with 0 as the first argument, not self, and differ in the last
// two. The order matters in the ended set-up, where the first allocation answers other and the
// second child.
const Calls make_first_companion = {{resident_actor_alloc, 0, 1, 2, 206}},
            make_second_companion = {{resident_actor_alloc, 0, 1, 3, 16}},
            arrival_call = {{resident_80074590, 26, -8, 0}};

// Progress 0 gives phase 0, 7 gives phase 1 and 255 gives phase 3. Phase 3 starts at the other
// height, -3776, and sets the word 0x800BF850, as if the travel had already taken place.
TEST(TwoHeightObject, SetsUpByItsProgressByte) {
    const Values ready = {{kind_active_byte, 1}, {main_state, 1}, {halves_80, {93, 186, 0, 64}}};
    // In the phase 1 case the allocation answers 0, and set-up still completes with the phase and
    // height in place, so a missing companion does not hold the object back.
    play({"stage-a", behaviour, {self}},
         {
             {"resident_80051B70 answering nonzero",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 59}},
              only()},
             {"phase 0 set-up",
              {},
              {resident_actor_alloc, other},
              {resident_80051B70, make_first_companion},
              only({ready, first_companion, {y, -3936}})},
             {"phase 1 set-up, no second companion",
              {progress, 7},
              {},
              {resident_80051B70, resident_actor_alloc},
              only({ready, {phase, 1}, {y, -3936}})},
             {"ended set-up",
              {progress, 255},
              {resident_actor_alloc, {other, child}},
              {resident_80051B70, make_first_companion, make_second_companion},
              only({ready, first_companion, second_companion, {phase, 3}, {y, -3776}, {progress_850, 1}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
             {.name = "first companion alone",
              .answers = {resident_actor_alloc, other},
              .calls = make_first_companion,
              .holds = only(first_companion),
              .start = 0x80122064},
             {.name = "second companion alone",
              .answers = {resident_actor_alloc, child},
              .calls = make_second_companion,
              .holds = only(second_companion),
              .start = 0x801220BC},
         });
}

// On the flag the main actor is given the object's x and z but no y is expected, and sub_state
// counts 0, 1, 2 through the sequence. The running and ending cases differ both in status, 0
// against 255, and in the answer of resident_80041098, 1 against 0.
TEST(TwoHeightObject, RunsItsFirstSequence) {
    const Values ended = {{sub_state, 2}, {status, 255}};
    // The same cases run through the whole behaviour and through the step at 0x8012217C. At the
    // end the step reports 1 and leaves phase alone; the behaviour turns that into phase 1 and
    // returns 0 itself.
    for (const Address start : {behaviour, 0x8012217Cu}) {
        // Ignoring resident_8007778C lets one list of expected calls serve both starting
        // addresses.
        play({.modules = "stage-a",
              .start = start,
              .arguments = {self},
              .given = {main_state, 1},
              .ignore = {resident_8007778C}},
             {
                 {"flag clear", {}, {}, {}, only(), 0},
                 {"flag set",
                  {{flag_29, 1}, {x, 5}, {z, 6}},
                  {},
                  {{0x80054198, main_actor_record}, {resident_80042354, 1, 2}},
                  Values{{sub_state, 1},
                         {progress_850, 1},
                         {main_actor_record.s16(0x2E), 5},
                         {main_actor_record.s16(0x36), 6}},
                  0},
                 {"starts",
                  {sub_state, 1},
                  {},
                  {{resident_object_set_state_table, self, 0, 0x8014549C}},
                  only({{sub_state, 2}, {status, 1}}),
                  0},
                 {"runs", {sub_state, 2}, {resident_80041098, 1}, {{resident_80041098, self}}, only(), 0},
                 {"ends",
                  ended,
                  {},
                  {resident_80041098, resident_80042310},
                  only({{sub_state, 0}, {phase, start == behaviour}}),
                  start != behaviour},
             });
    }
}

// Each run moves y by 8. From -3780 that would give -3772, past the end, so y is set to -3776; on
// the way back -3928 reaches -3936 exactly and the word 0x800BF850 is cleared.
TEST(TwoHeightObject, TravelsBetweenItsTwoHeights) {
    constexpr Address object_sequence = 0x80121AD8;
    // Arriving and already being there leave the same values, but arrival_call is expected just on
    // the run that reaches the height, so it does not repeat while the flag stays set.
    const Values arrived = {{y, -3776}, {arrival_mark, 1}, {hold, 30}};
    // Without the flag, hold is counted down first and y stays put; with hold at 0 and the word
    // set, the object moves back. When 0x800BF80A is 1, the flag no longer moves it: 136 in the
    // next byte leads to phase 2, while 200 leaves y and the flag as they are.
    play({"stage-a", behaviour, {self}, {{main_state, 1}, {phase, 1}, {y, -3800}}},
         {
             {"moves",
              {flag_29, 1},
              {resident_8007778C, 1},
              {resident_8007778C, {resident_800517F8, self}},
              only({{y, -3792}, {hold, 30}, {progress_850, 1}, {flag_29, 0}})},
             {"arrives", {{flag_29, 1}, {y, -3780}}, {}, {arrival_call, resident_8007778C}, arrived},
             {"at -3776", {{flag_29, 1}, {y, -3776}}, {}, {resident_8007778C}, arrived},
             {"holds", {{hold, 1}, {arrival_mark, 1}}, {}, {resident_8007778C}, only({{hold, 0}, {arrival_mark, 0}})},
             {"moves back", {progress_850, 1}, {}, {resident_8007778C}, only({y, -3808})},
             {"at -3936",
              {{progress_850, 1}, {y, -3928}},
              {},
              {resident_8007778C},
              only({{y, -3936}, {progress_850, 0}})},
             {"0x800BF80B not 136",
              {{flag_29, 1}, {progress_80A, {1, 200}}},
              {},
              {resident_8007778C, resident_800517F8},
              only()},
             {"0x800BF80B 136",
              {{flag_29, 1}, {progress_80A, {1, 136}}},
              {resident_actor_alloc, child},
              {{resident_80042354, 1, 2}, make_second_companion, resident_8007778C},
              Values{second_companion, {phase, 2}}},
             {"second sequence", {phase, 2}, {}, {{object_sequence, self}, resident_8007778C}, only()},
             {"second sequence ends",
              {phase, 2},
              {object_sequence, 1},
              {object_sequence, resident_8007778C},
              only({phase, 3})},
         });
    // The step alone moves without looking at the flag and leaves the word 0x800BF850 untouched,
    // so both belong to the caller. Its result is 0 on the way and 1 at the height.
    play({"stage-a", 0x80122104, {self}}, {
                                              {"moves", {y, -3800}, {}, {}, only({{y, -3792}, {hold, 30}}), 0},
                                              {"arrives", {y, -3784}, {}, arrival_call, only(arrived), 1},
                                              {"at -3776", {y, -3776}, {}, {}, only(arrived), 1},
                                          });
}

}  // namespace
}  // namespace test::objects
