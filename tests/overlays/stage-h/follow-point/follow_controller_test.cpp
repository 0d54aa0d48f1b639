/*
 * Tests a controller that makes a point in the scratchpad follow a target, and the step that it
 * calls for this. The controller is a state machine on byte 3 of its record: it starts, waits for
 * a nonzero mode, follows, and counts down a return before it waits again. The step finds a goal
 * beside the target from the main actor's heading and eases the point's height and ground position
 * toward it. The controller rows treat the step as an expected call, so its arithmetic is checked
 * in tests of its own.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), target = record(1), current = record(2), main{0x800E7E80};
constexpr Address run_follow_controller = 0x8010BE48, run_follow_step = 0x8010BC78, resident_8006E3F4 = 0x8006E3F4,
                  resident_8006CEC4 = 0x8006CEC4, resident_8006EA00 = 0x8006EA00;
// point_x and point_y are the upper halves of the 32-bit words fine_x and fine_y, so a coordinate
// of 6400 is 6400 << 16 in the fine form.
constexpr Place follow_state = self.u8(3), half_26 = self.s16(0x26), half_4A = self.s16(0x4A), heading = self.u16(0x56),
                flags_64 = self.u8(0x64), follow_flags = self.u8(0x66), return_timer = self.u16(0x68),
                height_hold = self.u8(0x74), mode = mem.u8(0x1F800246), range = mem.s16(0x1F8000EE),
                point_x = mem.s16(0x1F8000D2), point_y = mem.s16(0x1F8000D6), point_z = mem.s16(0x1F8000DA),
                fine_x = mem.s32(0x1F8000D0), fine_y = mem.s32(0x1F8000D4), progress_800BF821 = mem.u8(0x800BF821),
                progress_800BF809 = mem.u8(0x800BF809), progress_800BF841 = mem.u8(0x800BF841),
                target_x = target.s16(0x2E), target_z = target.s16(0x36), height_7C = target.u16(0x7C),
                main_actor_x = main.s16(0x2E), main_actor_heading = main.u16(0x56);

// The controller is passed just its own record and finds the target and the current actor through
// these two scratchpad words.
const Values pointers{{mem.u32(0x1F800248), target}, {mem.u32(0x1F80024C), current}};
// The triple is laid out like the follow point, with whole coordinates at bytes 2, 6 and 10. Its x
// is the target's 700, and its height of 400 is 100 less than the 500 in height_7C.
const Call triple_call{resident_8006CEC4, 0x1F8000D0,
                       points_to({{pointee.s16(2), 700}, {pointee.s16(6), 400}, {pointee.s16(10), 2800}}), 0};

TEST(FollowController, RunsItsStates) {
    // Following begins with a step even for mode 9, which in state 2 would use the triple instead.
    // Bit 0x80 of flags_64 is set on the way in and cleared on the way out, while bit 0x01 stays.
    // The return leads to state 1 and not 0, so the start is not repeated. The timer is lowered
    // before it is tested: 1 becomes 0 and ends the return, while 0 becomes 65535 and state 3 goes
    // on.
    play({"stage-h-01", run_follow_controller, {self}, pointers + Values{{target_x, 700}, {height_7C, 500}}},
         {
             {"the start",
              {follow_state, 0},
              {},
              {},
              only({{follow_state, 1}, {half_26, -1000}, {progress_800BF821, 2}, {range, -1750}})},
             {"waits while the mode is 0", {follow_state, 1}, {}, {}, only()},
             {"any mode starts following with one step",
              {{follow_state, 1}, {mode, 9}, {flags_64, 0x01}},
              {},
              {{run_follow_step, self, target, 0}, {resident_8006E3F4, self, current + 0x2C}},
              only({{follow_state, 2}, {flags_64, 0x81}})},
             {"mode 0 ends following",
              {{follow_state, 2}, {flags_64, 0x81}, {heading, 77}},
              {},
              {{resident_8006EA00, 2, 1}},
              only({{follow_state, 3},
                    {flags_64, 0x01},
                    {progress_800BF821, 2},
                    {heading, 0},
                    {range, -2250},
                    {return_timer, 12}})},
             {"mode 1 steps",
              {{follow_state, 2}, {mode, 1}},
              {},
              {{run_follow_step, self, target, 0}, {resident_8006E3F4, self, current + 0x2C}},
              only()},
             {"mode 2: resident_8006E3F4 with the current actor, then resident_8006CEC4 with the triple",
              {{follow_state, 2}, {mode, 2}},
              {},
              {{resident_8006E3F4, self, current + 0x2C}, triple_call},
              only()},
             {"mode 3 and above: resident_8006E3F4 with the target",
              {{follow_state, 2}, {mode, 200}},
              {},
              {{resident_8006E3F4, self, target + 0x2C}, triple_call},
              only()},
             {"the return counts down", {{follow_state, 3}, {return_timer, 2}}, {}, {}, only({return_timer, 1})},
             {"and ends in waiting, clearing 0x800BF841",
              {{follow_state, 3}, {return_timer, 1}, {progress_800BF841, 1}, {progress_800BF809, 5}},
              {},
              {},
              only({{follow_state, 1}, {return_timer, 0}, {progress_800BF841, 0}, {progress_800BF809, 0}})},
             {"with 0x800BF841 clear 0x800BF809 stays",
              {{follow_state, 3}, {return_timer, 1}, {progress_800BF809, 5}},
              {},
              {},
              only({{follow_state, 1}, {return_timer, 0}})},
             {"a timer found at 0 wraps", {{follow_state, 3}, {return_timer, 0}}, {}, {}, only({return_timer, 65535})},
             {"states from 4 hold the height only",
              {{follow_state, 4}, {height_hold, 7}},
              {},
              {},
              only({height_hold, 0})},
         });
}

// Final values cannot show these orders, so the rows list the accesses in sequence. On both
// changes of state the flag byte and the state are loaded before either is stored.
TEST(FollowController, ReadsAheadOfTheStoresThatItsBlocksMakeFirst) {
    // The triple starts at byte 16 of the 48-byte frame, so its height at offset 6 is byte 22 and
    // its z at offset 10 is byte 26.
    const Place triple_z = frame(48).u16(26), triple_y = frame(48).u16(22);
    play({"stage-h-01", run_follow_controller, {self}, pointers + Values{{target_x, 700}, {height_7C, 500}}},
         {
             {.name = "following begins",
              .given = {{follow_state, 1}, {mode, 9}},
              .accesses = {etc, load(mode), load(flags_64), load(follow_state), store(flags_64), store(follow_state, 2),
                           etc, run_follow_step, etc}},
             {.name = "following ends",
              .given = {{follow_state, 2}, {mode, 0}},
              .accesses = {etc, load(mode), load(flags_64), load(follow_state), store(flags_64), store(follow_state, 3),
                           etc}},
             {.name = "the triple's height is read before its z is stored",
              .given = {{follow_state, 2}, {mode, 3}},
              .accesses = {etc, resident_8006E3F4, etc, load(target_x), etc, load(height_7C), store(triple_z, 2800),
                           store(triple_y, 400), resident_8006CEC4, etc}},
         });
}

TEST(FollowController, HoldsTheHeightOnEveryCall) {
    // The hold does not depend on the state, as the rows in states 1 and 9 show. A height of
    // -13159 is put back to -13158 and height_hold becomes 2; at -13158 itself nothing is moved
    // and an old 7 in height_hold is cleared.
    play({"stage-h-01", run_follow_controller, {self}, pointers},
         {
             {"at the floor: no hold",
              {{follow_state, 9}, {point_y, -13158}, {height_hold, 7}},
              {},
              {},
              only({height_hold, 0})},
             {"below it: held",
              {{follow_state, 1}, {point_y, -13159}},
              {},
              {},
              only({{point_y, -13158}, {height_hold, 2}, {half_4A, -13158}})},
         });
}

TEST(FollowController, LeavesTheRegistersOfItsCode) {
    // The height hold leaves v1 at the follow point and v0 at 2, or at the floor when it acts; the wait leaves the
    // record in a0. The follow step finds v0 at the scratchpad, both resident calls of modes 2 and up find s0 there,
    // and resident_8006CEC4 finds the triple's height in v0.
    const Values tail{{v0, 2}, {v1, 0x1F8000D0}};
    // The height hold comes last, so v0 and v1 end alike whichever state ran; the held row differs
    // by having the floor in v0.
    play({"stage-h-01", run_follow_controller, {self}, pointers + Values{{target_x, 700}, {height_7C, 500}}},
         {
             {"waiting", {follow_state, 1}, {}, {}, tail + Values{a0, self}},
             {"held", {{follow_state, 9}, {point_y, -13159}}, {}, {}, Values{{v0, -13158}, {v1, 0x1F8000D0}}},
             {"stepping",
              {{follow_state, 1}, {mode, 1}},
              {},
              {{run_follow_step, with({v0, 0x1F800000})}, resident_8006E3F4},
              tail},
             {"mode 3",
              {{follow_state, 2}, {mode, 3}},
              {},
              {{resident_8006E3F4, with({s0, 0x1F800000})}, {resident_8006CEC4, with({{v0, 400}, {s0, 0x1F800000}})}},
              tail},
             {"counting the return", {{follow_state, 3}, {return_timer, 2}}, {}, {}, tail},
         });
}

// In follow_flags bit 0x01 means that the ground distance was at most 400 and bit 0x02 that the
// height was within 10; bit 0x80 is kept. Arrival does not stop the movement: from 400 away the
// point still advances.
TEST(FollowStep, EasesTowardItsGoal) {
    // The target at (5000, 3000), its height the point's plus 200; the main actor's heading turned by 256 is 0, so the
    // goal lies 1400 along +x.
    const Values scene{{target_x, 5000}, {target_z, 3000},     {height_7C, 800}, {point_y, 600},
                       {point_x, 6400},  {fine_x, 6400 << 16}, {point_z, 3000},  {main_actor_heading, 0xFF00}};
    // Both views of the height are set so that they agree. The goal is 800 - 200 = 600, so a half
    // of 611 is 11 away.
    const auto height = [](const char* name, s32 half, Values holds) {
        return Row{.name = name, .given = {{point_y, half}, {fine_y, half << 16}}, .holds = holds};
    };
    // 11 * 8192 is an eighth of 11 << 16, and 4096 * 400 is a sixteenth of 400 << 16, which takes
    // x from 6000 to 6025.
    play({"stage-h-01", run_follow_step, {self, target, 0}, scene},
         {
             {"at the goal",
              {follow_flags, 0x80},
              {},
              {{math::cos, 0}, {math::sin, 0}, {math::atan2, 0, 0}, {math::isqrt, 0}, etc},
              {{follow_flags, 0x83}, {fine_x, 6400 << 16}}},
             {"a target x below the main actor's turns by -256", {main_actor_x, 5001}, {}, {{math::cos, -512}, etc}},
             height("a difference of 10 snaps", 610, {{point_y, 600}, {follow_flags, 0x03}}),
             height("a difference of -10 snaps", 590, {{point_y, 600}, {follow_flags, 0x03}}),
             height("a difference of 11 moves an eighth", 611,
                    {{fine_y, (611 << 16) - 11 * 8192}, {follow_flags, 0x01}}),
             {"400 away is arrived",
              {{point_x, 6000}, {fine_x, 6000 << 16}},
              {},
              {etc, {math::atan2, 0, 400}, etc},
              {{follow_flags, 0x03}, {fine_x, (6000 << 16) + 4096 * 400}}},
             {"401 is not",
              {{point_x, 5999}, {fine_x, 5999 << 16}},
              {},
              {etc, {math::atan2, 0, 401}, etc},
              {{follow_flags, 0x02}, {fine_x, (5999 << 16) + 4096 * 401}}},
         });
}

TEST(FollowStep, TheStageOCopyTakesTheSidesAsStageHDoes) {
    // The main actor's heading 0xFF00, less 256 where the target's x is below the main actor's, plus 256
    // elsewhere: the same in both overlays, since the copy is the same routine with every constant equal.
    const Rows sides{
        {"the target's x below the main actor's: less 256", {main_actor_x, 5001}, {}, {{math::cos, -512}, etc}},
        {"the main actor's x below the target's: plus 256", {main_actor_x, 4999}, {}, {{math::cos, 0}, etc}},
        {"equal x: plus 256", {main_actor_x, 5000}, {}, {{math::cos, 0}, etc}},
    };
    for (const auto& [modules, entry] :
         {std::pair{"stage-h-01", run_follow_step}, std::pair{"stage-o-04", Address{0x8010D108}}})
        play({modules, entry, {self, target, 0}, {{target_x, 5000}, {main_actor_heading, 0xFF00}}}, sides);
}

}  // namespace
}  // namespace test
