/*
 * Runs the swing routine at 0x801337E4 and its caller at 0x80133C14 from prepared memory, and
 * checks the calls, stores and final cells that each row lists. The swing jumps on sub_state
 * through a table: idle wobble (1), attached (2), release (3) and free swing (4), with the attach
 * flag and push request moving it between them. The caller is tested on its own, with the swing as
 * an expected call. The two share reset_request, which the caller raises and the swing clears.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1), main_record = Record{0x800E7E80};
constexpr Address resident_turn_direction = 0x80077768, resident_cos = 0x80083F50, resident_rand = 0x8009A450,
                  swing_behaviour = 0x801337E4, resident_80051B70 = 0x80051B70, resident_8004766C = 0x8004766C,
                  resident_800778E4 = 0x800778E4, resident_80077EBC = 0x80077EBC, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624;
// The swing's angle sits in the linked record, not in self, so the pointer at 0xC0 must be set
// before the swing can write it. Angle and speed are signed, while wobble_phase is unsigned and
// reaches resident_cos unmasked, as the row with 0x1000 shows.
constexpr Place sub_state = self.u8(6), attach_flag = self.u8(0x29), push_request = self.u8(0x2B), y = self.s16(0x32),
                wobble_phase = self.u16(0x42), speed = self.s16(0x44), wobble_delay = self.u8(0x46),
                reset_request = self.s16(0x62), angle = linked_record.s16(0xC), direction_flag = main_record.u8(0x147),
                level = main_record.u8(0x168), run_state = mem.u8(0x800E7EAA);

// The five table words are the landings for sub_state 0 to 4. The byte at 3 picks a row in the
// other tables: with 1, the resting y is the second entry, 200. The angle starts at 0x55, so a
// stray write to it fails a row that doesn't list it.
const Values with_link = {{self.u32(0xC0), linked_record},
                          {mem.u32(0x80109E58), {0x80133868, 0x80133874, 0x8013392C, 0x80133A3C, 0x80133AB4}},
                          {self.u8(3), 1},
                          {mem.u16(0x8014A6E4), {100, 200}},
                          {mem.s16(0x8014A6F8), {-1000, -1100}},  // row 1: upper, lower
                          {angle, 0x55}};

// Idle tests attach before push: with both set it goes to state 2 and leaves push_request at 1. A
// push passes the byte at 0x5F shifted left by four (0x12 gives 0x120), and the answer picks the
// sign of 256. A running delay skips the wobble, so neither the cosine nor the random routine is
// called.
TEST(SecondSwing, IdleAndReset) {
    // A row holds its name, cells laid over the base, answers of called routines, expected calls
    // and expected cells. The reset row takes two steps in one call: y returns to 200 and the
    // phase to 0, then idle writes 4095 >> 5 = 127 as the angle. The phase grows by 68 plus a
    // random part, here 127, to 195. A cosine of -4096 gives -128, which is masked with 0x7FF to
    // 0x780.
    play({"stage-d-55", swing_behaviour, {self}, with_link + Values{{sub_state, 1}}},
         {
             {"reset, from any state, then the idle step",
              {{reset_request, 1}, {sub_state, 7}, {y, 5}, {speed, 9}, {wobble_phase, 0x300}},
              {{resident_cos, 0x0FFF}, {resident_rand, 0x7FFF}},
              {{resident_cos, 0}, resident_rand},
              only({{reset_request, 0}, {sub_state, 1}, {y, 200}, {speed, 0}, {angle, 127}, {wobble_phase, 195}})},
             {"states past the table", {sub_state, 5}, {}, {}, only()},
             {"wobble",
              {wobble_phase, 0x1000},
              {{resident_cos, -4096}, {resident_rand, 0}},
              {{resident_cos, 0x1000}, resident_rand},
              only({{angle, 0x780}, {wobble_phase, 0x1044}})},
             {"delay counts down", {wobble_delay, 3}, {}, {}, only({wobble_delay, 2})},
             {"attach comes before a push",
              {{attach_flag, 1}, {push_request, 1}, {main_record.u16(0x58), 0x123}},
              {},
              {},
              only({{sub_state, 2}, {angle, 0x123}})},
             {"pushed one way",
              {{push_request, 1}, {self.u8(0x5F), 0x12}, {self.s16(0x56), 0x345}},
              {resident_turn_direction, 1},
              {{{resident_turn_direction, 0x120, 0x345, 0}}},
              only({{sub_state, 4}, {speed, 256}, {push_request, 0}})},
             {"pushed the other",
              {push_request, 1},
              {resident_turn_direction, 0},
              {resident_turn_direction},
              only({{sub_state, 4}, {speed, -256}, {push_request, 0}})},
         });
}

// While attached, the angle follows the halfword at 0x58 of main_record, negated when the
// direction flag is set. From level 3 up, y moves as well, the flag choosing the direction: at
// level 5, -1050 + 18 = -1032. From -1010 the same step would reach -992, so y is held at -1000.
TEST(SecondSwing, Attached) {
    // The upper limit wins over the lower one: with the limits crossed at -1200 and -1100, y
    // becomes -1200 and isn't raised again. The row with accesses pins the repeated loads of
    // direction_flag and level, so merging them into one read each would fail it.
    play({"stage-d-55",
          swing_behaviour,
          {self},
          with_link + Values{{sub_state, 2}, {attach_flag, 1}, {main_record.u16(0x58), 0x200}, {y, -1050}}},
         {
             {"the attach flag clears: the release", {attach_flag, 0}, {}, {}, only({sub_state, 3})},
             {"below level 3 only the angle is copied", {level, 2}, {}, {}, only({angle, 0x200})},
             {"negated by the direction flag", {{direction_flag, 1}}, {}, {}, only({angle, -0x200})},
             {"adds the height step above level 2", {level, 5}, {}, {}, only({{angle, 0x200}, {y, -1032}})},
             {"held at the upper limit", {{level, 5}, {y, -1010}}, {}, {}, only({{angle, 0x200}, {y, -1000}})},
             {"held at the lower limit",
              {{level, 3}, {direction_flag, 1}, {y, -1095}},
              {},
              {},
              only({{angle, -0x200}, {y, -1100}})},
             {.name = "reads the direction flag before the angle, and again before the level and the height",
              .given = {level, 5},
              .accesses = {etc, load(attach_flag), load(direction_flag), load(main_record.u16(0x58)),
                           load(self.u32(0xC0)), store(angle), load(level), load(direction_flag), load(level), load(y),
                           store(y), etc}},
             {"crossed limits give the upper",
              {{level, 3}, {mem.s16(0x8014A6F8), {-1200, -1100}}},
              {},
              {},
              only({{angle, 0x200}, {y, -1200}})},
         });
}

// The angle wraps before the pull to the centre is chosen. 0x7F0 + 0x100 = 0x8F0 becomes 0xF8F0,
// or -1808, while -0x8F0 is masked to 0x710, now positive, so the speed is pulled further down to
// -0x10C. Attaching or being pushed skips the step for that call, and attaching leads to idle,
// which enters state 2 in a later call.
TEST(SecondSwing, ReleaseAndFreeSwing) {
    // Let go, the swing takes its speed from the level and runs one step of the free swing in the same call.
    const auto released = [](const char* name, int level_value, int direction_value, int new_angle, int new_speed) {
        return Row{name,
                   {{level, level_value}, {direction_flag, direction_value}},
                   {},
                   {},
                   only({{sub_state, 4}, {angle, new_angle}, {speed, new_speed}})};
    };
    // With the angle starting at 0, the new angle equals the launch speed: 0x20, 0x30 and 0x40 for
    // levels 0 to 2, and 0x80 for the higher levels tested. The step then takes off 8 for friction
    // and 20 for the pull, so level 0 ends at 32 - 28 = 4.
    play({"stage-d-55", swing_behaviour, {self}, with_link + Values{{sub_state, 3}, {angle, 0}}},
         {released("level 0", 0, 0, 0x20, 4), released("level 1", 1, 0, 0x30, 20), released("level 2", 2, 0, 0x40, 36),
          released("level 7", 7, 0, 0x80, 100), released("level 0, negated", 0, 1, -0x20, -4),
          released("level 1, negated", 1, 1, -0x30, -20), released("level 2, negated", 2, 1, -0x40, -36),
          released("level 3, negated", 3, 1, -0x80, -100)});
    // A step adds the speed to the angle, takes 8 of friction without crossing 0, then pulls by 20
    // toward the centre. Angle 10 and speed 4 give angle 14, speed 0, then -20. Rest needs both
    // values small: angle 0 and speed 20 reach 20 and -8 and are zeroed, while the level 0 release
    // has speed 4 but angle 0x20 and goes on.
    play({"stage-d-55", swing_behaviour, {self}, with_link + Values{{sub_state, 4}}},
         {
             {"attaches", {attach_flag, 1}, {}, {}, only({sub_state, 1})},
             {"pushed",
              {push_request, 1},
              {resident_turn_direction, 1},
              {resident_turn_direction},
              only({{speed, 256}, {push_request, 0}})},
             {"above 0x800 after the mask: ORed with 0xF000",
              {{angle, 0x7F0}, {speed, 0x100}},
              {},
              {},
              only({{angle, -1808}, {speed, 0x10C}})},
             {"masked to 0xFFF", {{angle, -0x7F0}, {speed, -0x100}}, {}, {}, only({{angle, 0x710}, {speed, -0x10C}})},
             {"near rest, a speed of 20 goes on", {{angle, 10}, {speed, 4}}, {}, {}, only({{angle, 14}, {speed, -20}})},
             {"from angle and speed 0", {{angle, 0}, {speed, 0}}, {}, {}, only({speed, 20})},
             {"comes to rest", {{angle, 0}, {speed, 20}}, {}, {}, only({{sub_state, 0}, {speed, 0}})},
             {"friction stops at 0", {{angle, -0x200}, {speed, 5}}, {}, {}, only({{angle, -0x1FB}, {speed, 20}})},
         });
}

/// The sub-state jump lands inside three blocks, and the host may resume the swing at each of those landings.
TEST(SecondSwing, ResumesAtTheTableEntries) {
    // Starting at a landing skips the code ahead of the jump, so the registers the blocks rely on
    // are given here: self in s0 and main_record in a0. The starts used below are the table's
    // words for states 1, 2 and 4.
    const Values in_swing = with_link + Values{{s0, self}, {a0, main_record}};
    play({"stage-d-55", swing_behaviour, {}, in_swing}, {{.name = "idle, counting the delay down",
                                                          .given = {{sub_state, 1}, {wobble_delay, 3}},
                                                          .calls = {},
                                                          .holds = only({wobble_delay, 2}),
                                                          .start = 0x80133874},
                                                         {.name = "attached, the release",
                                                          .given = {sub_state, 2},
                                                          .calls = {},
                                                          .holds = only({sub_state, 3}),
                                                          .start = 0x8013392C},
                                                         {.name = "free swing, attached",
                                                          .given = {{sub_state, 4}, {attach_flag, 1}},
                                                          .calls = {},
                                                          .holds = only({sub_state, 1}),
                                                          .start = 0x80133AB4}});
}

// The byte at 4 is the caller's own state, apart from sub_state. Set up goes ahead only when
// resident_80051B70 answers 0; otherwise the state stays 0 and the next call tries again.
TEST(SecondSwing, Behaviour) {
    // The bytes at 0x29 and 0x46 start at 5 so that set up can be seen to clear the attach flag
    // and the wobble delay.
    const Values given = {
        {self.u8(4), 0}, {self.u8(3), 1}, {mem.u16(0x8014A6E4), {100, 200}}, {self.u8(0x29), 5}, {self.u8(0x46), 5}};
    play({"stage-d-55", 0x80133C14, {self}, given},
         {
             {"resident_80051B70 answers nonzero",
              {},
              {resident_80051B70, 1},
              {{{resident_80051B70, self, 12, 20}}},
              only()},
             {.name = "set up",
              .calls = {{resident_80051B70, self, 12, 20}, {resident_8004766C, self}},
              .stores = {{self.u8(0x2A), 34},
                         {self.s16(0x80), {30, 60, 50}},
                         {self.u8(4), 1},
                         {self.u8(0), 1},
                         {self.u8(0x29), 0},
                         {self.u8(0x46), 0},
                         {self.s16(0x86), 100},
                         {self.s16(0x42), 0},
                         {self.s16(0x60), -200},
                         {self.s16(0x32), 200}}},
             {"state 2", {self.u8(4), 2}, {}, {{{resident_8007A624, self}}}, only()},
             {"state 3", {self.u8(4), 3}, {}, {{{resident_8007A624, self}}}, only()},
             {"beyond", {self.u8(4), 4}, {}, {}, only()},
         });
    // After the swing call, run_state decides. 27 requests a reset outright; 28 and 33 ask
    // resident_800778E4 first, and an answer of 0 requests the reset. That request comes after the
    // swing has run, so the swing acts on it in its next call. 34 doesn't ask and sets the byte at
    // 1 itself.
    play(
        {"stage-d-55", 0x80133C14, {self}, {{self.u8(4), 1}, {self.s16(0x60), -200}}},
        {
            {"reset below 28", {run_state, 27}, {}, {{{swing_behaviour, self}}}, only({reset_request, 1})},
            {"34 takes resident_80077EBC",
             {run_state, 34},
             {resident_800778E4, 0},
             {{swing_behaviour, self}, {resident_80077EBC, self}, {resident_8004766C, self}, {resident_800517F8, self}},
             only({self.u8(1), 1})},
            {"resident_800778E4 answers 0",
             {run_state, 28},
             {},
             {{swing_behaviour, self}, {resident_800778E4, self, -200}},
             only({reset_request, 1})},
            {"resident_800778E4 answers 1",
             {run_state, 33},
             {resident_800778E4, 1},
             {{swing_behaviour, self},
              {resident_800778E4, self, -200},
              {resident_8004766C, self},
              {resident_800517F8, self}},
             only()},
        });
}

}  // namespace
}  // namespace test
