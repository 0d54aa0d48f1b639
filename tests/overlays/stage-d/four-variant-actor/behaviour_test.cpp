/*
 * Plays the behaviour at 0x80118240, which picks its work first by main_state and then by variant.
 * State 0 sets the record up, state 1 runs it each frame, state 2 finishes it and state 3 hands it
 * to the routine at 0x8007A624. Variants 0 and 2 hang on a parent record, variant 1 has modes of
 * its own and variant 3 depends on the answer of resident_8007778C. The cases check memory and
 * calls first, then the order of certain loads, and last the register values that calls and the
 * return can see.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), main_actor_DC = record(2);
constexpr Address four_variant_actor = 0x80118240, resident_80077B38 = 0x80077B38, resident_8004B354 = 0x8004B354,
                  resident_80051D90 = 0x80051D90, resident_8004B374 = 0x8004B374, resident_80077EFC = 0x80077EFC,
                  resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C, resident_8004BD64 = 0x8004BD64,
                  resident_8004D4C4 = 0x8004D4C4, resident_8004B0D8 = 0x8004B0D8, resident_80040B48 = 0x80040B48,
                  resident_80040C00 = 0x80040C00;
// first_frame_marker is 0 until a variant's first running frame sets it to 1. output_buffer is
// scratch memory that resident_80051D90 fills and from which the behaviour then copies the
// position.
constexpr Place main_state = self.u8(4), variant = self.u8(3), first_frame_marker = self.u8(5),
                output_buffer = mem.u16(0x1F8000C0), progress_800BF9EA = mem.u8(0x800BF9EA);

TEST(FourVariantActor, SetsUpByVariant) {
    // Two pointers with different values, to show which one a variant takes into +0x3C: variant 0
    // ends with 0xAAAA and variant 2 with 0xBBBB.
    const Values resources{{mem.u32(0x800ECF80), 0xAAAA}, {mem.u32(0x800ECF58), 0xBBBB}};
    // The record is filled with 0xEE beforehand, so a field that has to become 0 must really be
    // written; main_state comes after the fill because the fill covers it. The values in `with`
    // must already stand when the call is made: for variants 0 and 3, resident_8004B354 comes
    // after the stores listed there. An unknown variant still moves on to state 1 and touches
    // nothing else.
    play({"stage-d-34", four_variant_actor, {self}, {resources, fill(self.address, 0x90, 0xEE), {main_state, 0}}},
         {{.name = "variant 0",
           .given = {variant, 0},
           .calls = {{resident_80077B38, self, 0x8014C808, 15,
                      with({{self.u32(0x3C), 0xAAAA}, {self.u8(0x0B), 16}, {v0, 0xAAAA}})},
                     {resident_8004B354, self, 0, with({{self.u16(0x80), {20, 40, 20, 40}}, {v0, 40}, {v1, 20}})}},
           .holds = only({{main_state, 1},
                          {self.u8(0x0B), 16},
                          {self.u8(0x0D), 0},
                          {self.u32(0x3C), 0xAAAA},
                          {self.u8(0x47), 0},
                          {self.u16(0x5A), {0, 0}},
                          {self.u16(0x80), {20, 40, 20, 40}}})},
          {.name = "variant 1",
           .given = {variant, 1},
           .calls = {{resident_80077B38, self, 0x8014C808, 0}},
           .holds = {{main_state, 1},
                     {self.s16(0x2E), 17260},
                     {self.s16(0x32), -1900},
                     {self.s16(0x36), 11200},
                     {self.u16(0x80), {30, 40, 16, 32}}}},
          {.name = "variant 2",
           .given = {variant, 2},
           .calls = {{resident_80077B38, self, 0x80017334, 2, with({{self.u32(0x3C), 0xBBBB}, {v0, 0xBBBB}})}},
           .holds = only({{main_state, 1},
                          {self.u8(0x0B), 18},
                          {self.u8(0x0D), 0},
                          {self.u32(0x3C), 0xBBBB},
                          {self.u8(0x47), 0},
                          {self.u16(0x54), {0, 0xFE80, 1792}},
                          {self.u16(0x5C), 0},
                          {self.u16(0x80), {30, 40, 16, 32}}})},
          {.name = "variant 3",
           .given = {variant, 3},
           .calls = {{resident_80077B38, self, 0x8014C808, 26},
                     {resident_8004B354, self, 0, with({{self.u8(0), 1}, {v0, 40}})}},
           .holds = {{main_state, 1}, {self.u16(0x80), {32, 64, 20, 40}}}},
          {"another", {variant, 4}, {}, {}, only({main_state, 1})}});
}

TEST(FourVariantActor, Variants0And2FollowTheirParentOnceItReleasesThem) {
    // The parent's byte at +0x3F is left out here and reads 0, which means the record is still
    // held; the cases that follow the parent set it to 1.
    const Values running{{main_state, 1}, {self.u32(0x10), parent}, {parent.s16(0x16), 2}};
    const auto left_in_output_buffer = sets({output_buffer, {5, 6, 7}});
    // Variant 0 stores its offset {-60, 0, 0} at +0x60 and can follow within that same frame.
    // Variant 2 spends its first frame on the offset at +0x64 and on resident_8004B354, even if
    // the parent has already let go. Following turns the offset into a position through
    // resident_80051D90, whose output 5, 6, 7 goes to +0x2E, +0x32 and +0x36. The byte at +0 is no
    // plain copy of the parent's +0x16: 0x102 has a low byte of 2, yet 1 is stored.
    play({"stage-d-34", four_variant_actor, {self}, running, {{resident_80051D90, left_in_output_buffer}}},
         {{"variant 0 waits", {}, {}, {}, only({{first_frame_marker, 1}, {self.s16(0x60), {-60, 0, 0}}})},
          {.name = "variant 0 follows at once",
           .given = {parent.u8(0x3F), 1},
           .calls = {{resident_80077EFC, self, with({self.u8(1), 1})},
                     {resident_80051D90, parent, self + 0x60, 0x1F8000C0},
                     {resident_8004B374, self, 0, with({v0, 7})}},
           .holds = {{first_frame_marker, 1},
                     {self.u8(0), 2},
                     {self.u16(0x2E), 5},
                     {self.u16(0x32), 6},
                     {self.u16(0x36), 7}}},
          {.name = "variant 2's first frame",
           .given = {{variant, 2}, {parent.u8(0x3F), 1}},
           .calls = {{resident_8004B354, self, 0}},
           .holds = only({{first_frame_marker, 1}, {self.s16(0x64), {54, 80, 0}}})},
          {.name = "variant 2 follows",
           .given = {{variant, 2}, {first_frame_marker, 1}, {parent.u8(0x3F), 1}, {parent.s16(0x16), 0x102}},
           .calls = {resident_80077EFC,
                     {resident_80051D90, parent, self + 0x64, 0x1F8000C0},
                     {resident_8004B374, self, 0}},
           .holds = {{self.u8(0), 1}, {self.u16(0x2E), 5}}},
          {"past its first frames", {first_frame_marker, 2}, {}, {}, only()}});
}

// Variants 0 and 2 read their first-frame byte once, and before its parent.
TEST(FourVariantActor, Variants0And2ReadTheirFirstFrameByteOnceBeforeTheParent) {
    // The marker comes first, then the pointer to the parent, then the parent's byte. A second
    // load of the marker between them would break the match.
    const Accesses parent_release_test = {load(first_frame_marker, 1), load(self.u32(0x10), parent),
                                          load(parent.u8(0x3F), 1)};
    // With a marker of 2 the parent pointer is still loaded, but the parent itself is not read,
    // and no access may follow.
    const Accesses past = {load(first_frame_marker, 2), load(self.u32(0x10), parent)};
    play(
        {"stage-d-34",
         four_variant_actor,
         {self},
         {{main_state, 1}, {self.u32(0x10), parent}, {first_frame_marker, 1}, {parent.u8(0x3F), 1}}},
        {
            {.name = "variant 0", .accesses = {etc, load(variant, 0), parent_release_test, etc}},
            {.name = "variant 2", .given = {variant, 2}, .accesses = {etc, load(variant, 2), parent_release_test, etc}},
            {.name = "variant 0, past", .given = {first_frame_marker, 2}, .accesses = {etc, load(variant, 0), past}},
            {.name = "variant 2, past",
             .given = {{variant, 2}, {first_frame_marker, 2}},
             .accesses = {etc, load(variant, 2), past}},
        });
}

TEST(FourVariantActor, Variant1ByItsModeAndVariant3) {
    constexpr Place progress_800BFAF9 = mem.u8(0x800BFAF9);
    // The word at 0x800E7F5C is a pointer; in mode 1 the record it points to becomes the third
    // argument of resident_8004BD64.
    const Values mode_1{{main_state, 1}, {variant, 1}, {self.u8(0x5E), 1}, {mem.u32(0x800E7F5C), main_actor_DC}};
    // The mode is the byte at +0x5E. In modes 0 and 1 the first frame only stores fields and the
    // calls start with the next one. Mode 1 lasts as long as byte 0x800BFAF9 is set; once that is
    // clear the record goes straight to state 3, without passing through the finish in state 2.
    // Its call to resident_8004BD64 gets self + 0x60, the three half-words that the first frame
    // cleared. Variant 3 calls resident_8004B374 only after a nonzero answer.
    play({"stage-d-34", four_variant_actor, {self}, {{main_state, 1}, {variant, 1}}, {{resident_8007778C, 1}}},
         {{"mode 0, first frame", {}, {}, {}, only({{first_frame_marker, 1}, {self.u8(0), 1}})},
          {"mode 0", {first_frame_marker, 1}, {}, {{resident_8007778C, self}, {resident_80077B5C, self}}, only()},
          {"mode 1, first frame",
           mode_1,
           {},
           {},
           only({{first_frame_marker, 1}, {self.u8(0x47), 1}, {self.u16(0x60), {0, 0, 0}}, {self.u8(8), 240}})},
          {"mode 1 with byte 0x800BFAF9 clear", {mode_1, {first_frame_marker, 1}}, {}, {}, only({main_state, 3})},
          {"mode 1",
           {mode_1, {first_frame_marker, 1}, {progress_800BFAF9, 1}},
           {},
           {{resident_8004BD64, self, 1, main_actor_DC, 0, self + 0x60, with({v0, self + 0x60})},
            {resident_8007778C, self},
            {resident_80077B5C, self}},
           only()},
          {"another mode", {self.u8(0x5E), 2}, {}, {}, only()},
          {"variant 3, resident_8007778C answering",
           {variant, 3},
           {},
           {{resident_8007778C, self}, {resident_8004B374, self, 0}},
           only()},
          {"variant 3, resident_8007778C answering 0",
           {variant, 3},
           {{resident_8007778C, 0}},
           {{resident_8007778C, self}},
           only()}});
}

TEST(FourVariantActor, FinishesByVariant) {
    const Calls handed = {{resident_8004B0D8, self}};
    // Variant 0 stores state 3 after its calls, as the 2 seen inside resident_8004D4C4 shows,
    // while variant 2 stores it before them. Variant 2 reads a bit number from +0x60 and clears
    // that bit and the one four higher, each with its own store: 2 turns 0xFF into 0xFB and then
    // 0xBB. A number of 8 names bits 8 and 12, so both stores happen but leave the byte as it was.
    // An unknown variant has no finish and stays in state 2.
    play({"stage-d-34", four_variant_actor, {self}, {{main_state, 2}, {progress_800BF9EA, 0xFF}, {self.s16(0x60), 2}}},
         {{"variant 0",
           {},
           {},
           {{resident_80040B48, 5}, {resident_8004D4C4, 36, 1, with({{main_state, 2}, {v0, 3}})}, handed},
           only({main_state, 3})},
          {"variant 0 with a negative resident_80040B48 answer",
           {},
           {{resident_80040B48, -1}},
           {{resident_80040B48, 5}},
           only({main_state, 3})},
          {"variant 1",
           {variant, 1},
           {},
           {{resident_8004D4C4, 69, 1}, handed},
           only({{main_state, 3}, {mem.u8(0x800BF9DF), 0x20}})},
          {.name = "variant 2",
           .given = {variant, 2},
           .calls = {{resident_8004D4C4, 120, 1, with({{main_state, 3}, {v0, 3}})}, handed, {resident_80040C00, 78}},
           .stores = {{main_state, 3}, {progress_800BF9EA, 0xFB}, {progress_800BF9EA, 0xBB}}},
          {.name = "variant 2 with a flag beyond the byte",
           .given = {{variant, 2}, {self.s16(0x60), 8}},
           .calls = {resident_8004D4C4, resident_8004B0D8, resident_80040C00},
           .stores = {{main_state, 3}, {progress_800BF9EA, 0xFF}, {progress_800BF9EA, 0xFF}}},
          {"variant 3",
           {variant, 3},
           {},
           {{resident_8004D4C4, 83, 1}, handed},
           only({{main_state, 3}, {mem.u8(0x800BF9EE), 2}})},
          {"another", {variant, 4}, {}, {}, only()},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
          {"beyond", {main_state, 4}, {}, {}, only()}});
    // The finish of variant 2 can also be entered directly, without the dispatch on state and
    // variant. Bit number 1 clears bits 1 and 5: 0x33 becomes 0x31 and then 0x11.
    play({"stage-d-34", 0x801188A0, {self}, {{progress_800BF9EA, 0x33}, {self.s16(0x60), 1}}},
         {{.name = "alone",
           .calls = {{resident_8004D4C4, 120, 1, with({{main_state, 3}, {v0, 3}})}, handed, {resident_80040C00, 78}},
           .stores = {{main_state, 3}, {progress_800BF9EA, 0x31}, {progress_800BF9EA, 0x11}}}});
}

TEST(FourVariantActor, LeavesTheRegistersOfItsCode) {
    // The compare trees' delay slots, the bytes that a test loads, the values that a store passes through v0 (the new
    // state at the end of every set-up) and the flag masks reach the calls and the return.
    const Values running{{main_state, 1}, {self.u32(0x10), parent}};
    // Most of these values can be traced to the last thing the code handled. 80 is the middle
    // half-word of variant 2's offset, 240 the byte that mode 1 stores at +8, and 0x20 and 2 are
    // what the finishes of variants 1 and 3 store. The 83 in a0 for an unknown variant is the
    // argument meant for variant 3's call, loaded before the branch is decided. 0x800BF870 is the
    // base of the progress bytes, 0x16F below 0x800BF9DF.
    play({"stage-d-34", four_variant_actor, {self}, {}},
         {{"set-up of another variant", {{main_state, 0}, {variant, 4}}, {}, {}, Values{{v0, 1}, {a0, self}}},
          {.name = "set-up of variant 1", .given = {{main_state, 0}, {variant, 1}}, .holds = {v0, 1}},
          {"variant 2's first frame",
           {{main_state, 1}, {variant, 2}},
           {},
           {{resident_8004B354, self, 0, with({v0, 80})}}},
          {"a later state", {main_state, 4}, {}, {}, Values{v0, 3}},
          {"waiting for the parent", running, {}, {}, Values{v0, 0}},
          {"following it", running + Values{{parent.u8(0x3F), 1}}, {}, {etc, {resident_80051D90, with({v0, 2})}, etc}},
          {"mode 1, first frame", {{main_state, 1}, {variant, 1}, {self.u8(0x5E), 1}}, {}, {}, Values{v0, 240}},
          {"variant 1 in mode 0",
           {{main_state, 1}, {variant, 1}, {first_frame_marker, 1}},
           {},
           {{resident_8007778C, with({v0, 1})}, resident_80077B5C}},
          {"finish of variant 0", {main_state, 2}, {{resident_80040B48, -1}}, {{resident_80040B48, with({v0, 1})}}},
          {"finish of variant 1",
           {{main_state, 2}, {variant, 1}},
           {},
           {resident_8004D4C4, resident_8004B0D8},
           Values{{v0, 0x20}, {v1, 0x800BF870}}},
          {"finish of variant 2",
           {{main_state, 2}, {variant, 2}, {self.s16(0x60), 2}},
           {},
           {resident_8004D4C4, resident_8004B0D8, {resident_80040C00, 78, 0x800BF870, with({v0, ~(1u << 6)})}}},
          {"finish of variant 3",
           {{main_state, 2}, {variant, 3}},
           {},
           {resident_8004D4C4, resident_8004B0D8},
           Values{{v0, 2}, {v1, 0x800BF870}}},
          {"finish of another", {{main_state, 2}, {variant, 4}}, {}, {}, Values{{v0, 3}, {a0, 83}}},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{0x8007A624, with({v0, 3})}}}});
    // Entered directly, the same finish leaves other values in the registers: the mask is in the
    // second argument, the base in the third and the bit number 5 in v0. Within the behaviour the
    // base is in the second argument and v0 holds the mask.
    play({"stage-d-34", 0x801188A0, {self}, {{self.s16(0x60), 1}}},
         {{.name = "the finish alone",
           .calls = {
               resident_8004D4C4, resident_8004B0D8, {resident_80040C00, 78, ~(1u << 5), 0x800BF870, with({v0, 5})}}}});
}

}  // namespace
}  // namespace test
