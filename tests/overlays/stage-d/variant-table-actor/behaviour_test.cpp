/*
 * Pins an actor routine at 0x80138FC8 whose set-up and running behaviour are both chosen by the
 * variant at +0x03 through a table. Main state 0 places the actor and moves it to 1; from then on
 * a call first picks a resident routine from the bytes 0x800BF816 and 0x800BF817, runs the
 * variant's case and clears +0x29 and +0x2B. Separate tests follow variant 0 waiting on zones,
 * variant 2 choosing its zone and variant 3 reacting to +0x29. The two longer sequences are
 * checked just as calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80051B70 = 0x80051B70, resident_80072EFC = 0x80072EFC, resident_80077EBC = 0x80077EBC,
                  resident_8007703C = 0x8007703C, resident_8007778C = 0x8007778C, resident_80073328 = 0x80073328,
                  resident_800735F4 = 0x800735F4, resident_80054198 = 0x80054198, resident_8004ED94 = 0x8004ED94,
                  resident_80074590 = 0x80074590, four_step_sequence = 0x80138B04, six_step_sequence = 0x80138C70,
                  resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624;
// main_zone is the main actor's own +0x2A, so comparing it with zone compares the same field in
// two records. flag_byte is cleared at the end of a running call, so a case that needs it raised
// has to give it again.
constexpr Place main_state = self.u8(4), variant = self.u8(3), sub_state = self.u8(5), step = self.u8(6),
                flag_byte = self.u8(0x29), zone = self.u8(0x2A), side_flag = self.u8(0x5F),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817),
                main_zone = mem.u8(0x800E7EAA);

// Both tables have six words, for variants 0 to 5: the first serves set-up and the second, which
// follows directly 24 bytes later, serves the running state. Set-up shares targets, as variants 1
// and 4 have one address and 2 and 5 another. Variants 6 and 7 lie beyond the end and must run no
// case.
const Values tables = {{mem.u32(0x80109F44), {0x80139200, 0x8013924C, 0x80139258, 0x80139260, 0x8013924C, 0x80139258}},
                       {mem.u32(0x80109F5C), {0x8013931C, 0x801393F8, 0x80139414, 0x8013947C, 0x80139578, 0x80139580}}};

/// The placement of variant 1: x 100, y 5, z 0, side flag 1, sizes -3 and 7.
const Values placement = {{mem.u8(0x8014A9B0 + 1), 40},
                          {mem.u16(0x8014A9B8 + 12), {100, 5, 0}},
                          {mem.u8(0x8014A9B8 + 18), 1},
                          {mem.u16(0x8014A9B8 + 20), {0xFFFD, 7}}};

// A placement record is 12 bytes long, so variant 1 starts at +12, with its side flag at +18 and
// its sizes at +20. The zone byte comes from a separate table, and a zone of 0 means that the
// actor is not placed at all.
TEST(VariantTableActor, SetsUpFromItsVariant) {
    // Results shared by cases that complete set-up: +0x5A receives the heading from +0x56, and bit
    // 7 is added to +0x28, turning 1 into 0x81 without losing the lower bit.
    const Values common = {{main_state, 1}, {self.u8(0xBF), 1}, {self.u16(0x5A), 0x400}, {self.u8(0x28), 0x81}};
    // The point is stored relative to the actor: 100 - 30 gives 70, and 100 - 130 gives -30, which
    // reads as 0xFFE2. The sizes are stored with their halves, rounded toward zero, so -3 gives -1
    // (0xFFFF) and 7 gives 3. Variant 3 turns +0x56 by -1536, but +0x5A keeps the earlier 0x400.
    // With 0x800BF816 at 1, a value of 2 in 0x800BF817 starts the actor at step 2.
    play(
        {"stage-d-54",
         0x80138FC8,
         {self},
         tables + placement
             + Values{{self.u16(0x56), 0x400},
                      {self.u8(0x28), 1},
                      {flag_byte, 3},
                      {self.u16(0x50), 9},
                      {mem.u8(0x8014A9A8 + 1), 44}}},
        {
            {"resident_80051B70 answers nonzero",
             {},
             {resident_80051B70, 1},
             {{resident_80051B70, self, 12, 0}},
             only()},
            {"no zone byte",
             {},
             {},
             {{resident_80051B70, self, 12, 0}},
             only(common + Values{{flag_byte, 0}, {self.u16(0x50), 0}, {self.u8(0x46), 1}})},
            {"placed",
             {{variant, 1}, {self.s16(0x2E), 30}},
             {},
             {{resident_80051B70, self, 12, 44}},
             only(common
                  + Values{{flag_byte, 0},
                           {self.u16(0x50), 0},
                           {self.u8(0x46), 1},
                           {zone, 40},
                           {self.u16(0x60), {70, 5, 0}},
                           {side_flag, 1},
                           {self.u16(0x80), {0xFFFF, 0xFFFD, 3, 7}},
                           {self.u8(0), 1}})},
            {.name = "placed, the point's x below 0",
             .given = {{variant, 1}, {self.s16(0x2E), 130}},
             .holds = {{self.u16(0x60), 0xFFE2}}},
            {"byte 0x800BF817 is 2",
             {{progress_800BF816, 1}, {progress_800BF817, 2}},
             {},
             {resident_80051B70, {resident_80072EFC, self}},
             {{main_state, 1}, {sub_state, 0}, {step, 2}, {self.u8(0x46), 1}}},
            {"another byte 0x800BF817",
             {{progress_800BF816, 1}, {progress_800BF817, 1}},
             {},
             {resident_80051B70},
             {{step, 0}}},
            {"+0x46 cleared", {variant, 2}, {}, {resident_80051B70}, {{self.u8(0x46), 0}}},
            {"turns", {variant, 3}, {}, {resident_80051B70}, {{self.u16(0x56), 0x400 - 1536}, {self.u16(0x5A), 0x400}}},
            {"no case",
             {variant, 6},
             {},
             {resident_80051B70},
             only(common + Values{{flag_byte, 0}, {self.u16(0x50), 0}})},
            {"idle", {main_state, 2}, {}, {}, only()},
            {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
            {"main state 4", {main_state, 4}, {}, {}, only()},
        });
    // Enters in the middle of the routine, so the registers that earlier code would have filled
    // are given by hand: s0 holds the actor and v1 the variant. Just the turn of variant 3 may
    // show, without the rest of set-up.
    play({"stage-d-54", 0x801391E4, {}, tables + Values{{s0, self}, {s1, 1}, {v1, 3}, {self.u16(0x56), 0x400}}},
         {{"entered at the case dispatch", {}, {}, {}, only({self.u16(0x56), 0x400 - 1536})}});
}

// With 0x800BF816 at 1, resident_80077EBC is called only if 0x800BF817 names the actor's own
// variant, and another variant's number leaves the actor without that call. At 0 the usual choice
// is resident_8007778C.
TEST(VariantTableActor, RunsItsCase) {
    // Both flag bytes start at 1 so that their clearing is visible.
    const Values running = tables + Values{{main_state, 1}, {flag_byte, 1}, {self.u8(0x2B), 1}};
    // Expected even when no case runs or no call is made, so the clearing does not belong to a
    // variant's case.
    const Values cleared = {{flag_byte, 0}, {self.u8(0x2B), 0}};
    // For variant 2 the byte 0x1F800207 switches the resident routine between 28 and 29, while the
    // case's own calls stay the same. Variants 1 and 2 pass different numbers, 69 and 70, to
    // resident_800735F4. With +0x01 set, resident_800517F8 is called in addition and after
    // resident_8007778C.
    play({"stage-d-54", 0x80138FC8, {self}, running + Values{{variant, 5}}},
         {
             {"byte 0x800BF817 equal to the variant",
              {{progress_800BF816, 1}, {progress_800BF817, 5}},
              {},
              {{resident_80077EBC, self}},
              only(cleared)},
             {"byte 0x800BF817 another variant's",
              {{progress_800BF816, 1}, {progress_800BF817, 4}},
              {},
              {},
              only(cleared)},
             {"byte 0x800BF816 at 0", {}, {}, {{resident_8007778C, self}}, only(cleared)},
             {"byte +1 set: resident_800517F8 too",
              {self.u8(1), 1},
              {},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only(cleared)},
             {"variant 2, byte 0x1F800207 at 28",
              {{variant, 2}, {mem.u8(0x1F800207), 28}},
              {},
              {{resident_8007778C, self}, resident_80073328, {resident_800735F4, self, 70}}},
             {"variant 2, byte 0x1F800207 at 29",
              {{variant, 2}, {mem.u8(0x1F800207), 29}},
              {},
              {{resident_8007703C, self}, resident_80073328, {resident_800735F4, self, 70}}},
             {"no case", {variant, 7}, {}, {{resident_8007778C, self}}, only(cleared)},
             {"variant 1 hands 69 to resident_800735F4",
              {variant, 1},
              {},
              {resident_8007778C, {resident_80073328, self}, {resident_800735F4, self, 69}},
              only(cleared)},
             {"variant 4 runs the six-step sequence",
              {variant, 4},
              {},
              {resident_8007778C, {six_step_sequence, self}},
              only(cleared)},
         });
}

// Variant 0 goes from sub-state 0 to 1 when the zones match, acts once, and then rests in
// sub-state 3 until the main actor has left the zone. Without that rest it would start again on
// each call while the main actor stays.
TEST(VariantTableActor, ZoneWait) {
    // The variant is not given and so reads 0. Both zones are 9, which makes the match the default
    // and lets a case break it by changing one byte.
    const Values at_zone = tables + Values{{main_state, 1}, {zone, 9}, {main_zone, 9}, {side_flag, 0}};
    // A match alone is not enough to start: the main actor's byte at +0x05 must be 0 too. In
    // sub-state 1 the side flag 0 case, answered with 1, goes to 3 and writes 0x10 to 0x800BF81F,
    // while the side flag 1 case, with no answer, goes to 2 and writes 0.
    play({"stage-d-54", 0x80138FC8, {self}, at_zone},
         {
             {"the zones match", {}, {}, {resident_8007778C}, only({{sub_state, 1}, {mem.u8(0x1F800137), 2}})},
             {"the main actor's +5 not 0", {mem.u8(0x800E7E85), 1}, {}, {resident_8007778C}, only()},
             {"another zone", {main_zone, 8}, {}, {resident_8007778C}, only()},
             {.name = "state 1, side flag 0",
              .given = {sub_state, 1},
              .answers = {resident_80073328, 1},
              .calls = {resident_8007778C, {resident_80073328, self, 0x800E7E80, 1}},
              .holds = only({{sub_state, 3}, {mem.u8(0x800BF81F), 0x10}})},
             {"state 1, side flag 1",
              {{sub_state, 1}, {side_flag, 1}},
              {},
              {resident_8007778C, resident_80073328},
              only({{sub_state, 2}, {mem.u8(0x800BF81F), 0}})},
             {"state 3 while the zones match", {sub_state, 3}, {}, {resident_8007778C}, only()},
             {"state 3 once the zones differ",
              {{sub_state, 3}, {main_zone, 8}},
              {},
              {resident_8007778C},
              only({sub_state, 0})},
         });
}

// Variant 2 takes its zone from the pair of bytes on a running call and not from a placement
// record: 1 and 2 give zone 38, and the pair 2 and 1 gives 31.
TEST(VariantTableActor, ZoneByTheFlagPair) {
    // The side flag starts at 1 so that a reset can be seen. It survives just in the first case;
    // 255 in 0x800BF8BC or the other pair clears it.
    play({"stage-d-54", 0x80138FC8, {self}, tables + Values{{main_state, 1}, {variant, 2}, {side_flag, 1}}},
         {
             {"bytes 1 and 2",
              {{progress_800BF816, 1}, {progress_800BF817, 2}},
              {},
              {resident_80077EBC, resident_80073328, resident_800735F4},
              {{zone, 38}, {side_flag, 1}}},
             {.name = "bytes 1 and 2, 0x800BF8BC at 255",
              .given = {{progress_800BF816, 1}, {progress_800BF817, 2}, {mem.u8(0x800BF8BC), 255}},
              .holds = {{zone, 38}, {side_flag, 0}}},
             {.name = "other pair",
              .given = {{progress_800BF816, 2}, {progress_800BF817, 1}},
              .holds = {{zone, 31}, {side_flag, 0}}},
         });
}

// Sub-state 0 of variant 3 chooses once by 0x800BF9DB: 0 leads to the wait on +0x29 and 1 to the
// four-step sequence.
TEST(VariantTableActor, FlagMachine) {
    // In the wait, step 0 reacts to a raised +0x29 with three calls and goes to step 1, which
    // keeps a flag that stays raised from repeating them. Step 1 returns to 0 when +0x29 is clear
    // and bit 0 of the main actor's +0x147 equals the side flag; the value 3 shows that the higher
    // bits are ignored, since 3 & 1 is 1.
    play({"stage-d-54", 0x80138FC8, {self}, tables + Values{{main_state, 1}, {variant, 3}}},
         {
             {"chooses the flag wait", {}, {}, {resident_8007778C}, only({sub_state, 1})},
             {"chooses the sequence", {mem.u8(0x800BF9DB), 1}, {}, {resident_8007778C}, only({sub_state, 2})},
             {"+0x29 raised",
              {{sub_state, 1}, {flag_byte, 1}},
              {},
              {resident_8007778C,
               {resident_80054198, 0x800E7E80},
               {resident_8004ED94, 109, 65},
               {resident_80074590, 25, 0, 15}},
              only({{step, 1}, {flag_byte, 0}})},
             {"+0x29 clear, the main actor's +0x147 bit 0 equal to the side flag",
              {{sub_state, 1}, {step, 1}, {side_flag, 1}, {mem.u8(0x800E7FC7), 3}},
              {},
              {resident_8007778C},
              only({step, 0})},
             {"+0x29 clear, bit 0 of +0x147 not the side flag",
              {{sub_state, 1}, {step, 1}, {side_flag, 1}},
              {},
              {resident_8007778C},
              only()},
             {"+0x29 still raised",
              {{sub_state, 1}, {step, 1}, {flag_byte, 1}, {mem.u8(0x800E7FC7), 1}, {side_flag, 1}},
              {},
              {resident_8007778C},
              only({flag_byte, 0})},
             {"in sequence", {sub_state, 2}, {}, {resident_8007778C, {four_step_sequence, self}}, only()},
         });
}

}  // namespace
}  // namespace test
