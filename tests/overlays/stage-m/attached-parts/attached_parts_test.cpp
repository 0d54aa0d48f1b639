/*
 * Drives a behaviour that builds up to four parts on an actor, keeps the actor on the main actor's
 * position, and later takes the parts off again, newest first. State 0 makes the first part, state
 * 1 adds and grows the others, state 2 removes them and state 3 calls resident_8007A624. The part
 * pointers at 0xC0 and the count at 0x46 are shared by building and taking apart, so a slot may
 * hold 0 and still be counted. make_one_part is answered by the test in most cases and gets its
 * own test at the end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), piece = record(5);
// Parts 0 to 3 take records 1 to 4, which is why piece is record 5; a fifth part would share its
// memory.
Record part(int i) { return record(1 + i); }

constexpr Place state = self.u8(4), sub_state = self.u8(5), part_count_46 = self.u8(0x46), build_timer = self.s16(0x42),
                take_apart_delay = self.s16(0x40), byte_9 = self.u8(9);
// The two main fields are offsets 0x177 and 0x17E of a record at 0x800E7E80. The ride copies from
// that same record: 0x800E7EAE is its 0x2E, 0x800E7ED4 its 0x54 and 0x800E7E81 its byte 1.
constexpr Place object_gate_byte = mem.u8(0x1F800137), main_flags_177 = mem.u8(0x800E7FF7),
                main_half_17E = mem.u16(0x800E7FFE), object_stack_ptr = mem.u32(0x800E7E74),
                object_stack_count = mem.s16(0x800ED098);
constexpr Address attached_parts_behaviour = 0x80114608, make_one_part = 0x801144F4, resident_80051844 = 0x80051844,
                  resident_80074590 = 0x80074590, resident_800270F8 = 0x800270F8, resident_8007B26C = 0x8007B26C,
                  resident_80027058 = 0x80027058, resident_8007A624 = 0x8007A624;

// Building goes on only while the gate byte is 0, bit 2 of the flags is set and bit 0x400 of the
// half is clear. Setting this one byte is enough where the other two are left at zero.
const Values end_condition_clear{{main_flags_177, 2}};

// 0xFBFF and 0xFD set every bit except the one under test, so neighbouring bits are shown not to
// matter. If the end condition already holds, no part is made and the state goes straight to 3.
TEST(StageMAttachedParts, SetsUpUnlessTheEndConditionHolds) {
    play({"stage-m-01", attached_parts_behaviour, {self}, end_condition_clear},
         {{"sets up",
           {main_half_17E, 0xFBFF},
           {},
           {{make_one_part, self, 0}},
           only({{state, 1},
                 {self.u8(0x0B), 0},
                 {self.u8(0x0D), 0},
                 {part_count_46, 1},
                 {self.s16(0xB8), {4096, 4096, 4096}},
                 {build_timer, 0}})},
          {"object_gate_byte set", {object_gate_byte, 1}, {}, {}, only({state, 3})},
          {"without the flag", {main_flags_177, 0xFD}, {}, {}, only({state, 3})},
          {"with bit 0x400 of the main actor's +0x17E", {main_half_17E, 0x400}, {}, {}, only({state, 3})},
          {"ended", {state, 3}, {}, {{resident_8007A624, self}}, only()},
          {"state 4", {state, 4}, {}, {}, only()},
          {"state 255", {state, 255}, {}, {}, only()}});
}

// The timer goes up once per run while parts are being added, and an even result adds one: part 1
// at 2, part 2 at 4, part 3 at 6. Height 0x3A gains 2048 per run up to 4096, so a part is full by
// the time the next one appears. The fourth has no successor, so sub-state 1 finishes its growth
// and sub-state 2 then only rides. A failed part still raises the count, but make_one_part has set
// state 3. When the end condition is met, that run only switches to state 2 and removes nothing
// yet.
TEST(StageMAttachedParts, BuildsAndGrowsItsPartsAndRides) {
    const Values building{end_condition_clear
                          + Values{{state, 1},
                                   {self.u32(0xC0), {part(0), part(1), part(2), part(3)}},
                                   {mem.s16(0x800E7EAE), {10, 0, 20, 0, 30}},
                                   {mem.s16(0x800E7ED4), {40, 50, 60}},
                                   {mem.u8(0x800E7E81), 1}}};
    // These offsets match those of the source record, and the copy is expected on each building
    // run, whatever else the run does.
    const Values rides{{self.s16(0x2E), {10, 0, 20, 0, 30}}, {self.s16(0x54), {40, 50, 60}}, {self.u8(1), 1}};
    play({"stage-m-01", attached_parts_behaviour, {self}, building},
         {{"grows part 0",
           {part_count_46, 1},
           {},
           {{resident_80051844, self}},
           only({rides, {part(0).s16(0x3A), 2048}, {build_timer, 1}})},
          {"a grown part is held at 0x1000",
           {{part_count_46, 1}, {part(0).s16(0x3A), 4096}},
           {},
           {{resident_80051844, self}},
           only({rides, {build_timer, 1}})},
          {"adds the next on the second run",
           {{part_count_46, 1}, {build_timer, 1}, {part(0).s16(0x3A), 2048}},
           {},
           {{make_one_part, self, 1}, {resident_80051844, self}},
           only({rides, {part(0).s16(0x3A), 4096}, {build_timer, 2}, {part_count_46, 2}})},
          {"a part that cannot be had still counts",
           {{part_count_46, 1}, {build_timer, 1}},
           {{make_one_part, runs}, {0x8007AAE8, 0}},
           {{make_one_part, self, 1}, 0x8007AAE8, {resident_80051844, self}},
           {{self.u32(0xC4), 0}, {state, 3}, {part_count_46, 2}}},
          {"adds the fourth",
           {{part_count_46, 3}, {build_timer, 5}},
           {},
           {{make_one_part, self, 3}, resident_80051844},
           {{part_count_46, 4}, {sub_state, 1}, {part(2).s16(0x3A), 4096}}},
          {"grows the fourth",
           {{part_count_46, 4}, {sub_state, 1}, {part(3).s16(0x3A), 2048}},
           {},
           {resident_80051844},
           only({rides, {part(3).s16(0x3A), 4096}, {sub_state, 2}})},
          {"grown", {{part_count_46, 4}, {sub_state, 2}}, {}, {resident_80051844}, only(rides)},
          {"starts taking apart once the end condition holds",
           {{part_count_46, 4}, {sub_state, 2}, {main_half_17E, 0x400}},
           {},
           {{resident_80051844, self}},
           only({rides, {state, 2}, {sub_state, 0}})}});
}

// One part goes every four runs: the run that removes it sets the delay to 3, the next three count
// it down to 0, and the return to sub-state 0 lets the following run take another.
TEST(StageMAttachedParts, TakesItsPartsApart) {
    const Values taking_apart{{state, 2},
                              {self.u32(0xC0), {part(0), part(1), part(2), part(3)}},
                              {object_stack_ptr, 0x80160100},
                              {object_stack_count, 7},
                              {byte_9, 4},
                              {part(3).u32(0x40), 0x80150000},
                              {part(3).u16(0x2C), {0x11, 0, 0x22, 0, 0x33}}};
    // The object stack grows downward: the pointer drops by 4 from 0x80160100, the part is stored
    // at the new address and the count rises by one.
    const Values pushed{{object_stack_ptr, 0x801600FC}, {object_stack_count, 8}};
    // The last argument is the piece's index. The same record answers all six requests, so its
    // byte 2 ends up holding 5, the last index.
    const Calls six_pieces{resident_8007B26C, {resident_80027058, piece, 0x80150000, 0},
                           resident_8007B26C, {resident_80027058, piece, 0x80150000, 1},
                           resident_8007B26C, {resident_80027058, piece, 0x80150000, 2},
                           resident_8007B26C, {resident_80027058, piece, 0x80150000, 3},
                           resident_8007B26C, {resident_80027058, piece, 0x80150000, 4},
                           resident_8007B26C, {resident_80027058, piece, 0x80150000, 5}};
    // resident_800270F8 answers how many pieces to make: 9 is cut to 6, while 0 and -1 make none.
    // The index follows the attempts rather than the successes, so after one refusal the next
    // piece is still number 1. A slot holding 0 must skip both the piece count and the push, or a
    // null part would land on the object stack. Removing the last part sets state 3 and leaves
    // sub-state 0 instead of starting another delay.
    play({"stage-m-01", attached_parts_behaviour, {self}, taking_apart},
         {{"turns the newest part into at most six pieces",
           {part_count_46, 4},
           {{resident_800270F8, 9}, {resident_8007B26C, piece}},
           Calls{{resident_80074590, 0x2D, 0xB, -50}, {resident_800270F8, 0x80150000}} + six_pieces
               + Calls{{resident_80051844, self}},
           only({pushed,
                 {mem.u32(0x801600FC), part(3)},
                 {part_count_46, 3},
                 {byte_9, 3},
                 {take_apart_delay, 3},
                 {sub_state, 1},
                 {piece.u8(1), {1, 5}},
                 {piece.u16(0x0C), 2048},
                 {piece.u16(0x1E), 0x11},
                 {piece.u16(0x22), 0x22},
                 {piece.u16(0x26), 0x33},
                 {self.u8(1), any}})},
          {"skips a piece that it cannot have",
           {part_count_46, 4},
           {{resident_800270F8, 2}, {resident_8007B26C, {0, piece}}},
           {resident_80074590,
            resident_800270F8,
            resident_8007B26C,
            resident_8007B26C,
            {resident_80027058, piece, 0x80150000, 1},
            resident_80051844},
           {{piece.u8(2), 1}, {part_count_46, 3}}},
          {"with no pieces the part is still pushed on the object stack",
           {part_count_46, 4},
           {resident_800270F8, 0},
           {resident_80074590, resident_800270F8, resident_80051844},
           {pushed, {mem.u32(0x801600FC), part(3)}, {part_count_46, 3}, {byte_9, 3}}},
          {"the last part ends it, and it still rides",
           {{part_count_46, 1}, {byte_9, 1}},
           {resident_800270F8, -1},
           {resident_80074590, resident_800270F8, resident_80051844},
           {pushed, {mem.u32(0x801600FC), part(0)}, {part_count_46, 0}, {byte_9, 0}, {state, 3}, {sub_state, 0}}},
          {"a part that was never made is only counted off",
           {{part_count_46, 4}, {self.u32(0xCC), 0}},
           {},
           {resident_80074590, resident_80051844},
           only({{part_count_46, 3}, {byte_9, 3}, {take_apart_delay, 3}, {sub_state, 1}, {self.u8(1), any}})},
          {"counts the delay down",
           {{part_count_46, 3}, {sub_state, 1}, {take_apart_delay, 2}},
           {},
           {resident_80051844},
           only({{take_apart_delay, 1}, {self.u8(1), any}})},
          {"goes on after the delay",
           {{part_count_46, 3}, {sub_state, 1}, {take_apart_delay, 1}},
           {},
           {resident_80051844},
           {{take_apart_delay, 0}, {sub_state, 0}}},
          {"sub-state 2 only rides",
           {{part_count_46, 3}, {sub_state, 2}},
           {},
           {resident_80051844},
           only({self.u8(1), any})}});
}

// The pointer goes to 0xC0 + 4 * index, here 0xC8, and bytes 8 and 9 become index + 1, here 3. The
// new part starts with 0 at 0x3A between two values of 4096, which is the height that building
// then raises. With no record to be had, both bytes keep their 7 and only the state changes.
TEST(StageMAttachedParts, MakesAPart) {
    play({"stage-m-01", make_one_part, {self, 2}, {{mem.u16(0x8011C120 + 28), {0xFFFF, 5, 6, 7}}}},
         {{"made",
           {},
           {0x8007AAE8, part(2)},
           {{0x8007AAE8, self, 2}, {0x80051B04, part(2), 0x16, 3}, {resident_80074590, 0x91, 0, 0}},
           only({{self.u32(0xC8), part(2)},
                 {part(2).s16(0), {5, 6, 7, -1, 0, 0, 0}},
                 {part(2).s16(0x38), {4096, 0, 4096}},
                 {self.u8(8), {3, 3}}})},
          {"none left", {{self.u8(8), 7}, {self.u8(9), 7}}, {0x8007AAE8, 0}, {0x8007AAE8}, only({state, 3})}});
}

}  // namespace
}  // namespace test
