/*
 * Checks a behaviour that steps through states: state 0 chooses a speed and goes straight on to
 * the move of state 1, state 1 moves and tests for the end, state 3 hands the record to a resident
 * routine, and the other states tried do nothing. A move first grows the speed by a 32nd, then
 * adds it to the 16-bit position, then copies the position into the 32-bit translation. move_gate
 * can hold back the move, but not the end test.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address follower_copy_behaviour = 0x8010E590;
constexpr Address resident_80074590 = 0x80074590, set_up_path_actor = 0x8010BDEC, resident_80077EBC = 0x80077EBC,
                  resident_80051300 = 0x80051300, resident_8007A624 = 0x8007A624;

// A move_gate of 0 becomes 1 and the record moves, 1 moves, and 2 or 255 holds it. State 0
// overwrites whatever was there with 1.
constexpr Place byte_01 = self.u8(1), variant = self.u8(3), state = self.u8(4), move_gate = self.u8(5),
                byte_06 = self.u8(6), half_6E = self.s16(0x6E);
constexpr Place x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), velocity = self.s16(0x4E);
constexpr Place translation = self.s32(0xAC);
constexpr Place main_actor_word_10 = mem.u32(0x800E7E90), zone_code_word = mem.u32(0x1F80020C);
constexpr Place object_gate_byte = mem.u8(0x1F800137), progress_800BF80D = mem.s8(0x800BF80D);

// Rotation elements by row and column, from +0x98.
constexpr Place element(u32 row, u32 column) { return self.s16(0x98 + 6 * row + 2 * column); }
Values column(u32 c, s32 first, s32 second, s32 third) {
    return {{element(0, c), first}, {element(1, c), second}, {element(2, c), third}};
}
// 137 is just enough to show the rounding: 30 * 137 = 4110, which shifted down by 12 is 1, while
// -4110 gives -2. The first column is filled with 99 although none of the variants tested takes
// its speed from it.
const Values columns = column(1, 4096, -4096, 137) + column(2, 1, 4096, 137) + column(0, 99, 99, 99);

TEST(PathFollowerCopy, SetsOutAlongTheAxisOfItsVariantAndMovesAtOnce) {
    const Values placed = {{x, 1000}, {y, 2000}, {z, 3000}, {zone_code_word, 0x12345670}, {velocity, {5, 6, 7}}};
    // The set-up speed, then grown by a 32nd and added to the position.
    const auto moved = [](s32 vx, s32 vy, s32 vz) {
        // The speeds passed in are those after the growth. From the negative column -30, -1 and -2
        // become -31, -2 and -3, since shifting a small negative number right by 5 still gives -1;
        // positive speeds below 32 do not grow.
        return Values{{velocity, {vx, vy, vz}},
                      {x, 1000 + vx},
                      {y, 2000 + vy},
                      {z, 3000 + vz},
                      {self.s32(0xAC), {1000 + vx, 2000 + vy, 3000 + vz}}};
    };
    // The low three bits of zone_code_word are set and the others kept: 0x70 ends in 0x77, and
    // 0x78 in 0x7F.
    const Values set_out = {{state, 1},
                            {move_gate, 1},
                            {byte_06, 0},
                            {byte_01, 1},
                            {main_actor_word_10, self},
                            {zone_code_word, 0x12345677}};
    // The sign of +0x6E matters in variant 0, where a negative value goes with the column and 0
    // against it. The last row fixes the order: zone_code_word changes before set_up_path_actor is
    // called, while state, move_gate and main_actor_word_10 still have their old values there. The
    // position and translation are already moved when resident_80077EBC gets y and z.
    play({"stage-n",
          follower_copy_behaviour,
          {self},
          placed + columns + Values{{state, 0}, {move_gate, 9}, {byte_06, 9}}},
         {
             {"third column, +0x6E negative: along the column",
              {{variant, 0}, {half_6E, -1}},
              {},
              {etc},
              set_out + moved(0, 30, 1)},
             {"third column, +0x6E 0: along the negative column, rounded down",
              {{variant, 0}, {half_6E, 0}},
              {},
              {etc},
              set_out + moved(-2, -31, -3)},
             {"second column: along the column", {variant, 1}, {}, {etc}, set_out + moved(30, -31, 1)},
             {"variant 2 keeps the speed it was given", {variant, 2}, {}, {etc}, set_out + moved(5, 6, 7)},
             {"the calls, in order",
              {{variant, 2}, {zone_code_word, 0x12345678}},
              {},
              {{resident_80074590, 140, 0, 20, with({ra, 0x8010E5FC})},
               {set_up_path_actor, self,
                with({{ra, 0x8010E614},
                      {zone_code_word, 0x1234567F},
                      {state, 0},
                      {move_gate, 9},
                      {main_actor_word_10, 0}})},
               {resident_80077EBC, self, 2006, 3007,
                with({{byte_01, 1}, {translation, 1005}, {main_actor_word_10, self}, {ra, 0x8010E7CC}})},
               {resident_80051300, self, with({ra, 0x8010E7D4})}},
              {}},
         });
}

TEST(PathFollowerCopy, GrowsByA32ndAFrame) {
    // One machine serves all the calls, so each continues from the speed and position the previous
    // one left.
    Machine machine("stage-n");
    machine.given({{state, 1}, {move_gate, 1}, {velocity, {31, -1, 32}}});
    const s32 expected[3][3] = {{31, -2, 33}, {31, -3, 34}, {31, -4, 35}};
    for (const auto& speeds : expected) {
        machine.call(follower_copy_behaviour, self);
        EXPECT_THAT(machine, Holds({velocity, {speeds[0], speeds[1], speeds[2]}}));
    }
    // The sums show that the speed grows before it is added: -2 - 3 - 4 = -9 and 33 + 34 + 35 =
    // 102.
    EXPECT_THAT(machine, Holds({{x, 93}, {y, -9}, {z, 102}, {translation, {93, -9, 102}}}));
    // The shift rounds down, so -32 loses 1, but -33 and -35 lose 2 each.
    machine.given({velocity, {-32, -33, -35}});
    machine.call(follower_copy_behaviour, self);
    EXPECT_THAT(machine, Holds({velocity, {-33, -35, -37}}));
}

TEST(PathFollowerCopy, WrapsItsPositionAndCarriesTheSignIntoTheTranslation) {
    // 32760 + 33 = 32793 wraps to -32743, and the translation must hold that negative number, not
    // 32793. The speed wraps too: 32767 + 1023 = 33790 is stored as -31746, and that stored value
    // moves x.
    play({"stage-n", follower_copy_behaviour, {self}, {{state, 1}, {move_gate, 0}}},
         {
             {"past 32767",
              {{x, 32760}, {velocity, {32, 0, -32}}, {z, -32760}},
              {},
              {etc},
              {{move_gate, 1}, {x, -32743}, {z, 32743}, {translation, {-32743, 0, 32743}}}},
             {"a speed that wraps", {velocity, 32767}, {}, {etc}, {{velocity, -31746}, {x, -31746}}},
         });
}

TEST(PathFollowerCopy, TheGateStopsTheMoveButNotTheEndTest) {
    const Values in_state_1 = {{state, 1}, {move_gate, 1}, {velocity, {100, 100, 100}}};
    // State 3 needs both flag bytes to equal 2; either one alone leaves state 1. The change does
    // not cancel the move of the same call, as the speed of 103 shows.
    play({"stage-n", follower_copy_behaviour, {self}, in_state_1},
         {
             {"held", {move_gate, 2}, {}, {}, only()},
             {"held, both flag bytes at 2",
              {{move_gate, 255}, {object_gate_byte, 2}, {progress_800BF80D, 2}},
              {},
              {},
              only({state, 3})},
             {"moving, both flag bytes at 2",
              {{object_gate_byte, 2}, {progress_800BF80D, 2}},
              {},
              {resident_80077EBC, resident_80051300},
              {{state, 3}, {velocity, 103}}},
             {"only object_gate_byte",
              {{object_gate_byte, 2}, {progress_800BF80D, 1}},
              {},
              {resident_80077EBC, resident_80051300},
              {state, 1}},
             {"only progress_800BF80D",
              {{object_gate_byte, 3}, {progress_800BF80D, 2}},
              {},
              {resident_80077EBC, resident_80051300},
              {state, 1}},
         });
}

TEST(PathFollowerCopy, HandsItselfToResident8007A624InState3AndIdlesOtherwise) {
    play({"stage-n", follower_copy_behaviour, {self}, {{move_gate, 1}, {velocity, 100}}},
         {
             {"3", {state, 3}, {}, {{resident_8007A624, self, with({ra, 0x8010E808})}}, only()},
             {"2", {state, 2}, {}, {}, only()},
             {"4", {state, 4}, {}, {}, only()},
             {"255", {state, 255}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
