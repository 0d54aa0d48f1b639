/*
 * Runs the routine at 0x80134FD8 of stage-d-16, and a second entry at 0x80135388, from chosen
 * memory and checks the calls made and the values left behind. The main state byte picks the
 * branch first: 0 sets up ten part records, 1 runs the surface and 3 hands self to another
 * routine. Within main state 1 the sub-state byte takes over: 0 spawns and places, 1 arrives, 2
 * rests. linked() supplies memory as set-up leaves it, so the later tests can start in main state
 * 1 without playing set-up first.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The parts take records 1 to 10, so record 20 keeps the spawned record clear of them and a link
// to one can't be mistaken for a link to the other.
constexpr Record self = record(0), linked_record = record(20);
constexpr Record part(int i) { return record(1 + i); }
// timed_move_sequence and hop are the steps of the surface's "arrival sequence" and "resting bounce".
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_800517F8 = 0x800517F8,
                  spawn_flag_gated_actor = 0x801252C0, resident_8004CC64 = 0x8004CC64, timed_move_sequence = 0x801344AC,
                  hop = 0x801347E4, resident_800779D0 = 0x800779D0, resident_80077EBC = 0x80077EBC,
                  resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), part_count = self.u8(8),
                object_stack_count = mem.s16(0x800ED098), progress_9DD = mem.u8(0x800BF9DD),
                main_actor_byte_2A = mem.u8(0x800E7EAA);

// part_count is 9 although ten parts are linked, because set-up leaves it one below the number of
// parts. The ten pointers run from 0xC0 to 0xC0 + 4 * 9 = 0xE4.
Values linked() {
    Values values = {{main_state, 1}, {part_count, 9}};
    for (int i = 0; i < 10; ++i) values = values + Values{self.u32(0xC0 + 4 * i), part(i)};
    return values;
}

// Ten is the least stack count that set-up accepts. With 9, or with the signed value -1, it takes
// no object at all and goes to main state 3, so no half-built chain is left behind.
TEST(SegmentedSurface, SetsUpTenParts) {
    Values angles;
    // Distinct values expose a wrong index: part 9 has to end with 109 at offset 8, read from
    // 0x8014A758 + 18.
    for (int i = 0; i < 10; ++i) angles = angles + Values{mem.u16(0x8014A758 + 2 * i), 100 + i};
    const Values placed = {{self.s16(0x32), 21}, {self.s16(0x36), -48}};
    // The first word of parts 0 and 9 starts as 0xFFFFFFFF to prove that set-up clears it. The
    // third halfword is 15 times the part's index and the fourth is the index less 1: part 0 gets
    // 0 and -1, part 9 gets 135 and 8. The last argument of resident_80051B04 likewise goes from
    // 52 for part 0 to 61 for part 9.
    play({"stage-d-16",
          0x80134FD8,
          {self},
          angles + Values{{object_stack_count, 10}, {self.s16(0x32), -1958}, {self.s16(0x36), 1000}},
          {resident_8007AAE8,
           {part(0), part(1), part(2), part(3), part(4), part(5), part(6), part(7), part(8), part(9)}}},
         {
             {"too few parts", {object_stack_count, 9}, {}, {}, only({main_state, 3})},
             {"none at all", {object_stack_count, -1}, {}, {}, only({main_state, 3})},
             {.name = "ten laid out",
              .given = {{part(0).u32(0), 0xFFFFFFFF}, {part(9).u32(0), 0xFFFFFFFF}},
              .calls = {resident_8007AAE8,
                        {resident_80051B04, part(0), 12, 52},
                        etc,
                        resident_8007AAE8,
                        {resident_80051B04, part(9), 12, 61}},
              .holds = placed
                       + Values{{main_state, 1},
                                {part_count, 9},
                                {self.u8(9), 10},
                                {self.u8(0xB), 1},
                                {self.u8(0xD), 0},
                                {self.u16(0x60), {15, 0x3BBF, 0x70F0, 0x70F8, 0x88F0, 0x88F8, 40, 0}},
                                {self.u32(0xC0), part(0)},
                                {self.u32(0xE4), part(9)},
                                {part(0).s16(0), {0, 0, 0, -1, 100, 0, 0}},
                                {part(9).s16(0), {0, 0, 135, 8, 109, 0, 0}}}},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"unknown", {main_state, 4}, {}, {}, only()},
         });
}

// The draw and the spawns are the same on both paths; the progress byte then decides the
// sub-state. 14 leads to sub-state 1, while 255 goes straight to 2 and stores the resting position
// and a second set of angles at once.
TEST(SegmentedSurface, PlacesItselfOnce) {
    // One record answers all five spawns in the first two cases, so its link at 0x10 shows just
    // the last part written, part(4). When the second spawn alone answers, the link shows that
    // spawn's own part, part(6), and resident_8004CC64 is still called, with 0 as its last
    // argument.
    const Calls spawns = {{spawn_flag_gated_actor, self, 1, 0}, {spawn_flag_gated_actor, self, 1, 1},
                          {spawn_flag_gated_actor, self, 4, 2}, {spawn_flag_gated_actor, self, 4, 3},
                          {spawn_flag_gated_actor, self, 4, 4}, {resident_8004CC64, part(5), 12, 4, linked_record}};
    // part_count reads 10 while the draw routine runs and 9 again afterwards, so the raise has to
    // be undone once the call returns.
    const Calls drawn = {{resident_800517F8, self, with({part_count, 10})}};
    const Values linked_set = {{linked_record.u32(0x14), self}, {linked_record.u32(0x10), part(4)}};
    // The resting angles come from 0x8014A76C, 20 bytes past 0x8014A758 and so directly behind the
    // ten halfwords that set-up reads. Part 8 takes the one at + 16.
    play({"stage-d-16", 0x80134FD8, {self}, linked(), {spawn_flag_gated_actor, linked_record}},
         {
             {"arrival to come", {progress_9DD, 14}, {}, drawn + spawns, only(linked_set + Values{{sub_state, 1}})},
             {.name = "arrival already happened",
              .given = {{progress_9DD, 255}, {mem.u16(0x8014A76C), 7}, {mem.u16(0x8014A76C + 16), 8}},
              .calls = drawn + spawns,
              .holds = linked_set
                       + Values{{sub_state, 2},
                                {self.u8(0), 1},
                                {self.s16(0x2E), 0x3845},
                                {self.s16(0x32), -1940},
                                {self.s16(0x36), 0x1176},
                                {part_count, 9},
                                {part(0).u16(8), 7},
                                {part(8).u16(8), 8},
                                {part(9).u16(8), 0}}},
             // A spawn that makes no record leaves low memory alone: only the one that was made is linked.
             {.name = "a spawn answers 0",
              .given = {progress_9DD, 14},
              .answers = {spawn_flag_gated_actor, {0, linked_record, 0, 0, 0}},
              .calls = drawn
                       + Calls{{spawn_flag_gated_actor, self, 1, 0},
                               {spawn_flag_gated_actor, self, 1, 1},
                               {spawn_flag_gated_actor, self, 4, 2},
                               {spawn_flag_gated_actor, self, 4, 3},
                               {spawn_flag_gated_actor, self, 4, 4},
                               {resident_8004CC64, part(5), 12, 4, 0}},
              .holds = only({{sub_state, 1}, {linked_record.u32(0x14), self}, {linked_record.u32(0x10), part(6)}})},
         });
}

// Sub-state 1 runs its move sequence before the visibility test, so the sequence is called even
// when nothing is drawn. Sub-state 2 calls hop only on the visible branch.
TEST(SegmentedSurface, DrawsWhileVisible) {
    const Calls drawn = {{resident_800517F8, self, with({part_count, 10})}};
    // The limits depend on the sub-state. While arriving, 18 marks self visible and 19 leaves it
    // to resident_800779D0, whose mark in self.u8(1) decides on the draw. At rest, 19 and 37 pass,
    // while 13 and 20 lead to resident_8007778C.
    play({"stage-d-16", 0x80134FD8, {self}, linked()},
         {
             {"arrives at +0x2A 18",
              {{sub_state, 1}, {main_actor_byte_2A, 18}},
              {},
              Calls{{timed_move_sequence, self}, {resident_80077EBC, self}} + drawn,
              only({{self.u8(1), 1}})},
             {"a nonzero +0x06 marks it visible",
              {{sub_state, 1}, {step, 3}, {main_actor_byte_2A, 0}},
              {},
              Calls{{timed_move_sequence, self}, {resident_80077EBC, self}} + drawn},
             {"arrives at +0x2A 19, resident_800779D0 asked",
              {{sub_state, 1}, {main_actor_byte_2A, 19}},
              {},
              {{timed_move_sequence, self}, {resident_800779D0, self, 0, -400, 600}},
              only()},
             {.name = "resident_800779D0 marks it visible",
              .given = {{sub_state, 1}, {main_actor_byte_2A, 19}},
              .answers = {resident_800779D0, sets({self.u8(1), 1})},
              .calls = Calls{{timed_move_sequence, self}, resident_800779D0} + drawn},
             {"rests at +0x2A 19",
              {{sub_state, 2}, {main_actor_byte_2A, 19}},
              {},
              Calls{{resident_80077EBC, self}, {hop, self}} + drawn,
              only({{self.u8(1), 1}})},
             {"rests at +0x2A 37",
              {{sub_state, 2}, {main_actor_byte_2A, 37}},
              {},
              Calls{{resident_80077EBC, self}, {hop, self}} + drawn},
             {"rests at +0x2A 20", {{sub_state, 2}, {main_actor_byte_2A, 20}}, {}, {{resident_8007778C, self}}, only()},
             {"+0x2A at 13", {{sub_state, 2}, {main_actor_byte_2A, 13}}, {}, {{resident_8007778C, self}}, only()},
             {"unknown sub-state", {sub_state, 3}, {}, {}, only()},
         });
}

// Execution starts inside the routine, so the registers it relies on there are given: s1 holds
// self and v0 the value that the branch tests. 5 takes the resting branch and 6 the other; the
// cases differ in v0 alone, so the choice rests on the register and not on a fresh read.
TEST(SegmentedSurface, SecondaryEntryTakesTheByteAsFound) {
    play({"stage-d-16", 0x80135388, {}, linked() + Values{{s1, self}, {s0, 1}, {v0, 5}, {sub_state, 2}}},
         {
             {"v0 of 5", {}, {}, {{resident_80077EBC, self}, {hop, self}, {resident_800517F8, self}}},
             {"v0 of 6", {v0, 6}, {}, {{resident_8007778C, self}}},
         });
}

}  // namespace
}  // namespace test
