/*
 * Checks the state machines of two actors and a probe that tests a point offset from an actor
 * along its heading. Both handlers stay in set-up while resident_80051B70 answers nonzero, wait in
 * main state 1, do their work in state 2 and go to resident_8007A624 in state 3. The second
 * handler calls the tally step, which spawns a follow-up actor and counts it. The probe stands
 * apart: it fills a point in scratch memory and lets two resident checks decide the outcome.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), main_state = self.u8(4), y = self.s16(0x32),
                extents_80 = self.u16(0x80);
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_8007778C = 0x8007778C,
                  resident_8007A624 = 0x8007A624;

// Byte +5 is a second state below main state 2. At 2 it spawns at once; at 3, with 0x800E7EEE set,
// it spawns after an extra call to 0x8004BEC4. Spawning at 2 raises the main state to 3, so the
// next call does not spawn again.
TEST(FourModeHandler, SpawnsOnceItsStateReaches2Or3) {
    const Calls mode_2_calls = {{0x80077E7C, self}, {resident_800517F8, self}};
    const Calls spawn_and_calls = {0x8011B79C, {0x8004D4C4, 45, 1}, {0x8004B0D8, self}, {0x80040B48, 20}};
    play({"stage-b-01", 0x80131E08, {self}},
         {{"set-up refused", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
          {"set up",
           {{self.u16(0x54), {1, 2, 3}}, {self.u8(0x29), 1}},
           {},
           {{resident_80051B70, self, 12, 47}, resident_800517F8},
           only({{kind_active_byte, 1},
                 {main_state, 1},
                 {extents_80, {60, 120, 160, 160}},
                 {self.u16(0x54), {0, 0, 0}},
                 {self.u8(0x29), 0}})},
          {"idle", {main_state, 1}, {}, {{resident_8007778C, self}}, only()},
          {"state 1", {main_state, {2, 1}}, {}, mode_2_calls, only({byte_01, 1})},
          {"another state", {main_state, {2, 4}}, {}, mode_2_calls},
          {"state 2", {main_state, {2, 2}}, {}, {mode_2_calls, spawn_and_calls}, only({{byte_01, 1}, {main_state, 3}})},
          {"state 3 with 0x800E7EEE set",
           {{main_state, {2, 3}}, {mem.u8(0x800E7EEE), 1}},
           {},
           {mode_2_calls, 0x8004BEC4, spawn_and_calls}},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}}});
}

// In main state 2, byte +5 at 2 tallies at once. At 3, a call brings +0x58 from 0 to 0x200 and y
// from 0 to 32, and it tallies only when resident_8004766C and resident_80049250 both answer
// nonzero. The 86 handed to the second equals the difference of the last two extents, 276 - 190.
TEST(TallyActor, TalliesAtOnceOrAfterSpinning) {
    constexpr Address tally_step = 0x80135864, resident_8004766C = 0x8004766C, resident_80049250 = 0x80049250;
    const Values spin_and_move = {{main_state, {2, 3}}, {extents_80, {127, 254, 190, 276}}};
    play({"stage-b-01", 0x80135698, {self}, {self.u32(0xC0), linked}},
         {{"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
          {"set up",
           {{self.u8(0x0D), 1}, {self.u8(0x29), {1, 1}}},
           {},
           {{resident_80051B70, self, 12, 6}, {0x80041194, self, 86, 0, 0}},
           only({{kind_active_byte, 1},
                 {main_state, 1},
                 {self.u8(0x0B), 15},
                 {self.u8(0x0D), 5},
                 {self.u8(0x29), {0, 0}},
                 {linked.u8(0x3F), 12},
                 {extents_80, {127, 254, 190, 276}}})},
          {"+1 set", {{main_state, 1}, {byte_01, 1}}, {}, {{0x80121C70, self}, resident_800517F8}},
          {"+1 clear", {main_state, 1}, {0x80121C70, 1}, {0x80121C70}},
          {"state 2", {main_state, {2, 2}}, {}, {{tally_step, self}}, only({main_state, 3})},
          {"resident_8004766C answers 0",
           spin_and_move,
           {},
           {resident_8004766C},
           only({{self.u16(0x58), 0x200}, {y, 32}})},
          {"resident_80049250 answers 0",
           spin_and_move,
           {{resident_8004766C, 1}, {resident_8007778C, 1}},
           {resident_8004766C, {resident_80049250, self, 0, 86}, resident_8007778C, resident_800517F8},
           {main_state, 2}},
          {"both tests answer nonzero",
           spin_and_move,
           {{resident_8004766C, 1}, {resident_80049250, 1}},
           {resident_8004766C, resident_80049250, tally_step},
           {main_state, 3}},
          {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}}});
}

TEST(TallyActor, CountsOnlyAnAllocatedFollowUp) {
    // spawn_kind_207_actor (the tally step): "a follow-up actor"
    constexpr Address resident_80027144 = 0x80027144, resident_80074590 = 0x80074590, spawn_kind_207_actor = 0x8013AA98;
    // Two spawn tests in set_up_test.cpp read this byte: 0x80116514 refuses at 1 and 0x8011673C at
    // 2, so a wrong count changes what spawns.
    constexpr Place tally = mem.u8(0x800BF9C8);
    // Both calls to resident_80027144 get the position by address, so y has to rise by 100 between
    // them. It stays raised when nothing is allocated. The last argument -32744 is 24 with bit
    // 0x8000 set, read as a signed half.
    const Calls calls = {{resident_80027144, 77, self + 0x2C, 0x700, 24, with({y, 0})},
                         {resident_80074590, 12, 0, 0},
                         {resident_80027144, 77, self + 0x2C, 0x800, -32744, with({y, 100})},
                         {resident_80074590, 12, 0, 0},
                         {spawn_kind_207_actor, self}};
    play({"stage-b-09", 0x80135864, {self}, {{self.u32(0xC0), linked}, {linked.u32(0x40), 77}, {tally, 4}}},
         {{"counted", {}, {spawn_kind_207_actor, 1}, calls, only({{y, 100}, {tally, 5}}), 5},
          {"none allocated", {}, {}, calls, only({y, 100}), 0}});
}

// The distance is the low half of 0x1FF9C, which is -100. With a cosine of 4096, x is 1000 - 100 =
// 900. Along z the product is 1 * -100, and shifting it right by 12 rounds down to -1, so 301
// becomes 300. The probed y is 200 + 30.
TEST(HeadingProbe, CorrectsTheHeightOrReportsItsOutcome) {
    constexpr Address resident_800498C8 = 0x800498C8, resident_80045724 = 0x80045724;
    const Values point = {mem.s16(0x1F8001BC), {900, 230, 300}};
    // The point is stored in each outcome, but the actor's y changes only with result 1, where the
    // -5 at 0x1F8001C4 turns 200 into 195. The value 0x87FF also sets bits outside 8 to 11, which
    // shows that they are masked off.
    play({"stage-b-06",
          0x801322A8,
          {self, 0x1FF9C, 30},
          {{self.s16(0x2E), 1000}, {y, 200}, {self.s16(0x36), 301}, {self.s16(0x56), -7}, {mem.s16(0x1F8001C4), -5}},
          {{math::sin, -1}, {math::cos, 4096}, {resident_800498C8, 1}, {resident_80045724, 1}}},
         // The cosine call finds the raw product of the step along z in a3.
         {{"corrected",
           {},
           {},
           {{math::sin, -7}, {math::cos, -7, with({a3, 1 * -100})}, {resident_800498C8, self}, resident_80045724},
           only({point, {y, 195}}),
           1},
          {"bits 8 to 11 of 0x1F8001A6 at 7", {mem.u16(0x1F8001A6), 0x87FF}, {}, {etc}, only(point), 2},
          {"resident_800498C8 answers 0", {}, {resident_800498C8, 0}, {etc, resident_800498C8}, only(point), 0},
          {"resident_80045724 answers 0", {}, {resident_80045724, 0}, {etc}, only(point), 0}});
}

}  // namespace
}  // namespace test
