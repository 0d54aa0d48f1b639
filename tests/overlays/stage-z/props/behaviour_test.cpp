/*
 * Runs the prop routine at 0x801300F4 one call at a time and checks the calls and memory changes
 * of each run. The life byte leads: 0 sets the record up and moves it to 1, 1 runs its case, 2
 * lies dormant and 3 is handed to resident_8007A624. Set-up and running each jump through a table
 * of code addresses indexed by the variant. The tests plant the address of the case they want in
 * those tables, so a single variant is enough to reach them all.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), part = record(2), child = record(3);
constexpr Place shown_flag = self.u8(1), variant = self.u8(3), life = self.u8(4), sub_state = self.u8(5),
                second_sub_state = self.u8(6), sub_type = self.u8(0x5E), y = self.s16(0x32);
constexpr Place claim_bits = mem.u8(0x800BF9C0), progress_800BF9BE = mem.u8(0x800BF9BE),
                sequence_progress_byte = mem.u8(0x800BF9C6), progress_800BFE56 = mem.u16(0x800BFE56),
                scratch_1F80017C = mem.u16(0x1F80017C);
// The tables lie 0x48 bytes apart, which is 18 words, so variants 0 to 17 have an entry and 18 is
// the first one beyond.
constexpr Address setup_table = 0x80109EE8, run_table = 0x80109F30;
constexpr Address resident_8007A624 = 0x8007A624, resident_80077B38 = 0x80077B38, resident_80051B70 = 0x80051B70,
                  resident_800517F8 = 0x800517F8, resident_actor_alloc = 0x80072DDC, resident_80074590 = 0x80074590,
                  resident_800518FC = 0x800518FC, resident_80077B5C = 0x80077B5C;

/// A record of variant 2 whose table entries name `setup` and `run`.
Values cases(Address setup, Address run) {
    // Variant 2 reads its word at 2 * 4 = 8 in either table. A row passes 0 for the table that its
    // life state does not use.
    return {{variant, 2}, {mem.u32(setup_table + 8), setup}, {mem.u32(run_table + 8), run}};
}

Scene scene(Values given) { return {"stage-z-01", 0x801300F4, {self}, given}; }

TEST(PropBehaviour, RunsItsLife) {
    // Variant 18 shows that the bound is checked in both states: set-up still advances life to 1,
    // and the next run changes nothing, not even the shown flag.
    play(scene({{variant, 18}}),
         {{"a variant beyond the tables is only marked running", {life, 0}, {}, {}, only({life, 1})},
          {"and then does nothing", {life, 1}, {}, {}, only()},
          {"dormant", {life, 2}, {}, {}, only()},
          {"past the states", {life, 4}, {}, {}, only()},
          {"or 255", {life, 255}, {}, {}, only()},
          {"ending", {life, 3}, {}, {{resident_8007A624, self}}, only()}});
}

TEST(PropBehaviour, SetsUpThroughItsCase) {
    // This case hands the record to one routine and writes nothing to it besides life.
    const Calls five_parts{{0x8012ECA0, self}};
    const Values model_11{{self.u8(0x0B), 16}, {self.s16(0x5A), -1024}, {self.u8(0x47), 1}, {self.u8(8), 0}};
    // The claim bit shares sub-types out between two props of one variant: the first finds bit 0
    // clear, sets it and takes sub-type 0; the second finds it set, leaves the byte alone and
    // takes 1, replacing the 7 planted there. The row with a foreign word shows life already at 1
    // when the jump is made, so life advances before the case runs.
    play(scene({{life, 0}, {mem.u32(0x800ECF80), 0x80150000}}),
         {{"a routine of its own", cases(0x8013017C, 0), {}, five_parts, only({life, 1})},
          {.name = "a model that claims its sub-type",
           .given = cases(0x801303D4, 0),
           .calls = {{resident_80077B38, self, 0x80140E40, 11}},
           .holds = only({model_11, {life, 1}, {self.u32(0x3C), 0x80150000}, {claim_bits, 1}, {sub_type, 0}}),
           // the claim byte is read once and written back
           .accesses = {etc, store(self.u8(8), 0), load(claim_bits), store(claim_bits, 1), store(sub_type, 0)}},
          {"the second of its variant",
           {cases(0x801303D4, 0), {claim_bits, 0x01}, {sub_type, 7}},
           {},
           {{resident_80077B38, self, 0x80140E40, 11}},
           only({model_11, {life, 1}, {self.u32(0x3C), 0x80150000}, {sub_type, 1}})},
          {"model 13, scaled",
           cases(0x8013018C, 0),
           {},
           {{resident_80077B38, self, 0x80140E40, 13}},
           only({{life, 1},
                 {self.u32(0x3C), 0x80150000},
                 {self.u8(0x0D), 1},
                 {self.u8(0x0B), 17},
                 {self.s16(0x7A), {6144, 6144, 6144}}})},
          {.name = "a foreign word leaves for it",
           .given = cases(0x80050000, 0),
           .calls = {},
           .holds = only({life, 1}),
           .exit = 0x80050000}});
}

// A refusal is a nonzero answer from resident_80051B70. It skips the fields that depend on the
// call, but life still becomes 1, so set-up is not tried again.
TEST(PropBehaviour, SetsUpByIds) {
    const Values case_801302C0 = cases(0x801302C0, 0);
    const Place progress_800BF8CD = mem.u8(0x800BF8CD), progress_800BF9EB = mem.u8(0x800BF9EB);
    // Bit 0x20 of 0x800BFE56 ends the prop at once, life 3 replacing the usual 1. With 0x800BF8CD
    // at 255 the child is allocated before resident_80051B70 is asked, and an allocator answer of
    // 0 skips the child's fields. The child gets this same behaviour as variant 5, a pointer back
    // to its maker at +0x10, and bit 0x80 added to its byte +0x28: 0x11 becomes 0x91.
    play(scene({{life, 0}}),
         {{"bit 0x20 of 0x800BFE56 set", {case_801302C0, {progress_800BFE56, 0x20}}, {}, {}, only({life, 3})},
          {"0x800BF8CD not yet 255",
           {case_801302C0, {second_sub_state, 5}, {progress_800BF9EB, 9}},
           {},
           {{resident_80051B70, self, 12, 39}},
           only({{life, 1}, {second_sub_state, 0}, {progress_800BF9EB, 0}, {self.s16(0x56), -375}})},
          {"refused",
           {case_801302C0, {progress_800BF8CD, 255}},
           {{resident_actor_alloc, 0}, {resident_80051B70, 1}},
           {{resident_actor_alloc, 0, 1, 3, 16}, {resident_80051B70, self, 12, 44}},
           only({{life, 1}, {sub_state, 3}})},
          {"making its child",
           {case_801302C0, {progress_800BF8CD, 255}, {child.u8(0x28), 0x11}},
           {resident_actor_alloc, child},
           {resident_actor_alloc, {resident_80051B70, self, 12, 44}},
           only({{life, 1},
                 {sub_state, 3},
                 {self.s16(0x56), -375},
                 {child.u32(0x1C), 0x801300F4},
                 {child.u8(3), 5},
                 {child.u8(0x5E), 1},
                 {child.u32(0x10), self},
                 {child.u8(0x28), 0x91}})},
          {"0x800BF8CE at 255",
           {cases(0x801301D4, 0), {mem.u8(0x800BF8CE), 255}},
           {},
           {{resident_80051B70, self, 12, 20}},
           only({{life, 1}, {sub_state, 2}})},
          {"0x800BF8CE not 255",
           cases(0x801301D4, 0),
           {resident_80051B70, 1},
           {{resident_80051B70, self, 12, 20}},
           only({{life, 1}, {y, -11100}})},
          {"case 0x8013056C",
           {cases(0x8013056C, 0), {self.u32(0xC0), part}},
           {},
           {{resident_80051B70, self, 12, 42}},
           only({{life, 1}, {self.s16(0x56), 2048}, {self.s16(0x58), 1024}, {part.s16(2), {64, -64}}})},
          {"case 0x8013056C, refused", cases(0x8013056C, 0), {resident_80051B70, 1}, {etc}, only({life, 1})}});
}

TEST(PropBehaviour, RaisesTheGate) {
    // Bit 4 of 0x800BF9BE lets the gate move; the set-up word can be 0 because life is already 1.
    const Values gate{cases(0, 0x801305F0), {life, 1}, {progress_800BF9BE, 4}};
    const Calls closing{{resident_800517F8, self}};
    // Rising means a smaller y, 8 less per run: -12000 becomes -12008. From -12040 the step gives
    // -12048, which is below -12045, so sub-state 1 follows and resident_80074590 is not called in
    // that run. The next run sets y to -12032 outright instead of stepping it, and adds bit 8 to
    // the progress byte, 4 becoming 0x0C, which marks the arrival.
    play(scene(gate),
         {{"waits for its flag", {progress_800BF9BE, 0}, {}, closing, only({shown_flag, 1})},
          {"rises, with its resident_80074590 call",
           {y, -12000},
           {},
           {{resident_80074590, 143, 0, 0}, {resident_800517F8, self}},
           only({{shown_flag, 1}, {y, -12008}})},
          {"without the call on other frames",
           {{y, -12000}, {scratch_1F80017C, 2}},
           {},
           closing,
           only({{shown_flag, 1}, {y, -12008}})},
          {"goes below -12045", {y, -12040}, {}, closing, only({{shown_flag, 1}, {y, -12048}, {sub_state, 1}})},
          {"arrives",
           {sub_state, 1},
           {},
           closing,
           only({{shown_flag, 1}, {y, -12032}, {progress_800BF9BE, 0x0C}, {sub_state, 2}})},
          {"rests", {sub_state, 2}, {}, closing, only({shown_flag, 1})}});
}

// The cases set the shown flag themselves: it stays untouched for the empty case 0x801307D0 and
// for a foreign word.
TEST(PropBehaviour, RunsItsCases) {
    // The closing call also belongs to the case: most of these end in resident_800517F8,
    // 0x80130744 in resident_80077B5C and 0x80130774 in resident_800518FC. The follower goes from
    // +0x10 to the parent, from its +0xDC to the part, and keeps the low 16 bits of three words
    // from +0x2C on: 0x10007 gives 7.
    play(scene({{life, 1}}),
         {{"bounce of sub-type 0",
           cases(0, 0x801306B4),
           {},
           {{0x8012F280, self}, {resident_800517F8, self}},
           only({shown_flag, 1})},
          {"of sub-type 2",
           {cases(0, 0x801306B4), {sub_type, 2}},
           {},
           {{0x8012F404, self}, {resident_800517F8, self}},
           only({shown_flag, 1})},
          {"of none", {cases(0, 0x801306B4), {sub_type, 3}}, {}, {{resident_800517F8, self}}, only({shown_flag, 1})},
          {"dormant once 0x800BF9C6 reads 21",
           {cases(0, 0x80130714), {sequence_progress_byte, 21}},
           {},
           {{resident_800517F8, self}},
           only({{shown_flag, 1}, {life, 2}})},
          {"not yet",
           {cases(0, 0x80130714), {sequence_progress_byte, 20}},
           {},
           {{resident_800517F8, self}},
           only({shown_flag, 1})},
          {"sub-type 0 runs the launch and landing step",
           cases(0, 0x80130744),
           {},
           {{0x8012FF54, self}, {resident_80077B5C, self}},
           only({shown_flag, 1})},
          {"only sub-type 0",
           {cases(0, 0x80130744), {sub_type, 1}},
           {},
           {{resident_80077B5C, self}},
           only({shown_flag, 1})},
          {"follows its parent's part",
           {cases(0, 0x80130774),
            {self.u32(0x10), parent},
            {parent.u32(0xDC), part},
            {part.u32(0x2C), {0x10007, 0x20008, 0x30009}}},
           {},
           {{resident_800518FC, self}},
           only({{shown_flag, 1}, {self.s16(0x2E), 7}, {y, 8}, {self.s16(0x36), 9}})},
          {"nothing", cases(0, 0x801307D0), {}, {}, only()},
          {.name = "a foreign word", .given = cases(0, 0x80050000), .calls = {}, .holds = only(), .exit = 0x80050000}});
}

}  // namespace
}  // namespace test
