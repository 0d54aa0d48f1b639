/*
 * Plays the routine at 0x8012E454 for a given state byte and checks its calls and writes. State 0
 * tests the show condition, state 1 makes and grows four parts while the object follows the main
 * actor, state 2 gives the parts up one by one, and state 3 hands the object to 0x8007A624. Rows
 * do not build on one another: a row spells out the bytes an earlier run would have left, so
 * changing one step can mean changing the given values of the next. make_part is a recorded call
 * in these tests and is played by itself in the last one.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Records 1 to 4 are the four parts, so fragment takes record 5 to stay clear of them.
constexpr Record self = record(0), fragment = record(5);
Record part(int i) { return record(1 + i); }

// part_cursor counts the parts, so the newest is part_cursor - 1 and its word lies at +0xC0 + 4 *
// (part_cursor - 1): +0xCC for a cursor of 4.
constexpr Place state = self.u8(4), sub_state = self.u8(5), part_cursor = self.u8(0x46), run_counter = self.s16(0x42),
                pause_counter = self.s16(0x40), byte_09 = self.u8(9);
constexpr Place main_z = mem.s16(0x800E7EB6), object_gate_byte = mem.u8(0x1F800137), main_177 = mem.u8(0x800E7FF7),
                main_17E = mem.u16(0x800E7FFE), object_stack_ptr = mem.u32(0x800E7E74),
                object_stack_count = mem.s16(0x800ED098);
constexpr Address make_part = 0x8012E340, resident_80051844 = 0x80051844, resident_80074590 = 0x80074590,
                  resident_800270F8 = 0x800270F8, resident_8007B26C = 0x8007B26C, resident_80027058 = 0x80027058;

// Passes by the smallest margin: 6441 is one above the z that is refused, and 2 is bit 0x02 alone.
// The other two places of the condition refuse when set, so they are not listed.
const Values may_show{{main_z, 6441}, {main_177, 2}};

// A refusing row changes one term of the passing case, so a failure points at that term. Refusal
// leads straight to state 3, where the next run ends the object; there is no second try. On
// success the cursor starts at 1, because part 0 is made in the same run.
TEST(Follower, FirstRunTestsTheShowCondition) {
    play({"stage-z-02", 0x8012E454, {self}, may_show},
         {{"shown",
           {},
           {},
           {{make_part, self, 0}},
           only({{state, 1},
                 {self.u8(0x0B), 0},
                 {self.u8(0x0D), 0},
                 {part_cursor, 1},
                 {self.s16(0xB8), {4096, 4096, 4096}},
                 {run_counter, 0}})},
          {"the main actor's z at 6440", {main_z, 6440}, {}, {}, only({state, 3})},
          {"object_gate_byte set", {object_gate_byte, 1}, {}, {}, only({state, 3})},
          {"bit 0x02 of +0x177 clear", {main_177, 0}, {}, {}, only({state, 3})},
          {"+0x17E bit 0x40 set", {main_17E, 0x40}, {}, {}, only({state, 3})},
          {"ended", {state, 3}, {}, {{0x8007A624, self}}, only()}});
}

// A count that reaches 1 makes nothing, 2 makes part 1 and 6 makes part 3, which fits one part
// every second run. With the cursor at 4 no more are made: sub-state 1 finishes part 3, and
// sub-state 2 just follows.
TEST(Follower, GrowsItsPartsAndFollows) {
    const Values shown{may_show
                       + Values{{state, 1},
                                {self.u32(0xC0), {part(0), part(1), part(2), part(3)}},
                                {mem.s16(0x800E7EAE), {10, 0, 20, 0, 6441}},
                                {mem.u8(0x800E7E81), 1}}};
    // The five halfwords, +0x2E to +0x36, mirror those from 0x800E7EAE, whose fifth is main_z. The
    // last row therefore overrides +0x36 with 0 after followed: the object still follows in the
    // run that gives up showing.
    const Values followed{{self.s16(0x2E), {10, 0, 20, 0, 6441}}, {self.u8(1), 1}};
    play({"stage-z-02", 0x8012E454, {self}, shown},
         {{"grows part 0",
           {part_cursor, 1},
           {},
           {{resident_80051844, self}},
           only({followed, {part(0).s16(0x3A), 2048}, {run_counter, 1}})},
          {"makes part 1",
           {{part_cursor, 1}, {run_counter, 1}, {part(0).s16(0x3A), 2048}},
           {},
           {{make_part, self, 1}, {resident_80051844, self}},
           only({followed, {part(0).s16(0x3A), 4096}, {run_counter, 2}, {part_cursor, 2}})},
          {.name = "counts its run before it reads the cursor",
           .given = {{part_cursor, 1}, {run_counter, 1}, {part(0).s16(0x3A), 2048}},
           .accesses = {etc, store(part(0).s16(0x3A), 4096), load(run_counter), store(run_counter, 2),
                        load(part_cursor), etc}},
          {"makes part 3",
           {{part_cursor, 3}, {run_counter, 5}},
           {},
           {{make_part, self, 3}, resident_80051844},
           {{part_cursor, 4}, {sub_state, 1}, {part(2).s16(0x3A), 4096}}},
          {"grows part 3",
           {{part_cursor, 4}, {sub_state, 1}, {part(3).s16(0x3A), 2048}},
           {},
           {resident_80051844},
           only({followed, {part(3).s16(0x3A), 4096}, {sub_state, 2}})},
          {"sub-state 2", {{part_cursor, 4}, {sub_state, 2}}, {}, {resident_80051844}, only(followed)},
          {"releases once the show condition fails",
           {{part_cursor, 4}, {sub_state, 2}, {main_z, 0}},
           {},
           {resident_80051844},
           only({followed, {self.s16(0x36), 0}, {state, 2}, {sub_state, 0}})}});
}

// A release leaves pause_counter at 3 and sub-state at 1. The next three runs count it down to 0,
// which puts sub-state back to 0 for another release. Taking the part at cursor 1 brings state 3.
TEST(Follower, ReleasesItsParts) {
    const Values releasing{{state, 2},
                           {self.u32(0xC0), {part(0), part(1), part(2), part(3)}},
                           {object_stack_ptr, 0x80160100},
                           {object_stack_count, 7},
                           {byte_09, 4}};
    // The stack grows downwards: the pointer drops by one word while the count rises by one, and
    // the part's address goes into the word the pointer then names.
    const Values pushed{{object_stack_ptr, 0x801600FC}, {object_stack_count, 8}};
    // An answer of 10 leads to six requests to resident_8007B26C; the five that get 0 write
    // nothing and do not stop the loop. A part word of 0 skips the fragments and the push, yet the
    // cursor still drops, so an object that lacks a part can reach state 3.
    play({"stage-z-02",
          0x8012E454,
          {self},
          releasing + Values{{part(3).u32(0x40), 0x80150000}, {part(3).u32(0x2C), {0x11, 0x22, 0x33}}}},
         {{"releases the newest part",
           {part_cursor, 4},
           {{resident_800270F8, 10}, {resident_8007B26C, {fragment, 0}}},
           Calls{{resident_80074590, 45, 11, -50},
                 {resident_800270F8, 0x80150000},
                 resident_8007B26C,
                 {resident_80027058, fragment, 0x80150000, 0}}
               + Calls{resident_8007B26C, resident_8007B26C, resident_8007B26C, resident_8007B26C, resident_8007B26C,
                       resident_80051844},
           only({pushed,
                 {mem.u32(0x801600FC), part(3)},
                 {part_cursor, 3},
                 {byte_09, 3},
                 {pause_counter, 3},
                 {sub_state, 1},
                 {fragment.u8(1), {1, 0}},
                 {fragment.u16(0x0C), 2048},
                 {fragment.u16(0x1E), 0x11},
                 {fragment.u16(0x22), 0x22},
                 {fragment.u16(0x26), 0x33},
                 {self.u8(1), any}})},
          {.name = "reads the part's word afresh, and the cursor once; pushes it after the counts",
           .given = {part_cursor, 4},
           .answers = {{resident_800270F8, 1}, {resident_8007B26C, fragment}},
           .accesses = {etc,
                        {resident_80074590, 45},
                        load(part_cursor),
                        load(self.u32(0xCC)),  // once before its +0x40: the test for a word of 0 uses this load
                        load(part(3).u32(0x40)),
                        resident_800270F8,
                        resident_8007B26C,
                        store(fragment.u8(1), 1),
                        store(fragment.u16(0x0C)),
                        store(fragment.u8(2)),
                        load(self.u32(0xCC)),
                        load(part(3).u16(0x2C)),
                        store(fragment.u16(0x1E)),
                        load(self.u32(0xCC)),
                        load(part(3).u16(0x30)),
                        store(fragment.u16(0x22)),
                        load(self.u32(0xCC)),
                        load(part(3).u16(0x34)),
                        store(fragment.u16(0x26)),
                        load(self.u32(0xCC)),
                        load(part(3).u32(0x40)),
                        resident_80027058,
                        load(object_stack_count),
                        store(object_stack_count, 8),
                        load(object_stack_ptr),
                        store(object_stack_ptr, 0x801600FC),
                        load(self.u32(0xCC)),  // the push's one read of the word, after the counts
                        store(mem.u32(0x801600FC), part(3)),
                        etc}},
          {"pauses",
           {{part_cursor, 3}, {sub_state, 1}, {pause_counter, 2}},
           {},
           {resident_80051844},
           {{pause_counter, 1}, {sub_state, 1}}},
          {"the pause ends",
           {{part_cursor, 3}, {sub_state, 1}, {pause_counter, 1}},
           {},
           {resident_80051844},
           {{pause_counter, 0}, {sub_state, 0}}},
          {"releases the last part",
           {{part_cursor, 1}, {byte_09, 1}},
           {resident_800270F8, 0},
           {resident_80074590, resident_800270F8, resident_80051844},
           {pushed, {mem.u32(0x801600FC), part(0)}, {part_cursor, 0}, {byte_09, 0}, {state, 3}}},
          {"a part that was never made",
           {{part_cursor, 1}, {self.u32(0xC0), 0}},
           {},
           {resident_80074590, resident_80051844},
           {{object_stack_ptr, 0x80160100}, {object_stack_count, 7}, {part_cursor, 0}, {state, 3}}}});
}

// Index 2 stores the part at +0xC8 and raises byte_09 to 3, the byte that releasing counts down.
// The part starts with 0 at +0x3A between two values of 4096; state 1 later raises it to 4096.
// When no record is to be had, the object goes to state 3 and nothing else is written.
TEST(Follower, MakesAPart) {
    // The entry's first halfword ends up fourth: 0xFFFF becomes the -1 at +6, while 5, 6 and 7 go
    // to +0, +2 and +4.
    play({"stage-z-02", 0x8012E340, {self, 2}, {{mem.u16(0x8013F238 + 28), {0xFFFF, 5, 6, 7}}}},
         {{"made",
           {},
           {0x8007AAE8, part(2)},
           {0x8007AAE8, {0x80051B04, part(2), 18, 3}, {resident_80074590, 128, 0, 0}},
           only({{self.u32(0xC8), part(2)},
                 {part(2).s16(0), {5, 6, 7, -1, 0, 0, 0}},
                 {part(2).s16(0x38), {4096, 0, 4096}},
                 {self.u8(8), {3, 3}}})},
          {"resident_8007AAE8 gives 0", {}, {0x8007AAE8, 0}, {0x8007AAE8}, only({state, 3})}});
}

}  // namespace
}  // namespace test
