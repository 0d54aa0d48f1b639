/*
 * Checks one routine frame by frame through its sub-states: 0 picks a side of the axis, 1 turns
 * and then aims, 2 backs away until a signal, and 3 recovers and leaves. Each play call names the
 * module, the entry address, the arguments and the shared start values; its rows add their own
 * values, the answers the called routines give, the calls expected and the values afterwards. The
 * sub-states pass their results through the record: axis_reverse and tilt_target from the first
 * two steer the third. A row starts straight in its sub-state, so it must supply what earlier
 * frames would have left.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// proximity_test (stage J): "the overlap test against the main actor"
constexpr Address launch_state = 0x8010ECF0, resident_800782B0 = 0x800782B0, resident_turn_direction = 0x80077768,
                  resident_angle_approach = 0x800776F8, resident_80041768 = 0x80041768, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, resident_atan2 = 0x80085690, resident_80045CAC = 0x80045CAC,
                  resident_80041AC0 = 0x80041AC0, resident_800455C0 = 0x800455C0, spawn_trail_object = 0x801185FC,
                  resident_80074590 = 0x80074590, proximity_test = 0x8010BFA8, choose_state = 0x8010C094;
// Some places overlap: fine_x is four bytes from 0x2C and x is its upper half at 0x2E, as z is of
// fine_z. A store to fine_x of 0x10000 therefore moves x by 1, and a row that expects one of the
// pair also fixes part of the other.
constexpr Place kind_active_byte = self.u8(0), state = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7),
                ground_answer = self.u8(0x29), fine_x = self.s32(0x2C), x = self.s16(0x2E), y = self.s16(0x32),
                fine_z = self.s32(0x34), z = self.s16(0x36), state_timer = self.s16(0x40), move_speed = self.s16(0x44),
                heading = self.s16(0x56), rotation_z = self.s16(0x58), blocked_side = self.u8(0x5F),
                axis_angle = self.u16(0x60), tilt_target = self.s16(0x62), next_pattern = self.s16(0x64),
                jump_elevation = self.s16(0x70), motion_signal = self.u8(0x79), body_radius = self.s16(0x80),
                height_low = self.s16(0x84), height_high = self.s16(0x86), axis_reverse = self.u8(0xBE),
                progress_800BF809 = mem.u8(0x800BF809), ref_position_x = mem.s16(0x1F800160),
                ref_position_y = mem.s16(0x1F800162), ref_position_z = mem.s16(0x1F800164);

// The three sizes feed the probe arguments in the backing test. With 170 and 270, the wall probes
// get half of 270 - 170, which is 50, and then -170 / 2, which is -85; the ground probe gets 100 +
// 80, which is 180. Changing a size here changes those expected calls.
const Values scene{{state, 6}, {axis_angle, 0x300}, {body_radius, 90}, {height_low, 170}, {height_high, 270}};

// The first row uses sub-state 2, which does work when the progress byte is 0, so the unchanged
// record shows that the byte is tested ahead of the sub-state. 4 is the first value past the
// handled ones and 255 the largest a byte can hold.
TEST(LaunchState, DoesNothingWhileProgressByte800BF809IsSetOrPastItsSubStates) {
    play({"stage-j-01", launch_state, {self}, scene},
         {
             {"progress byte 0x800BF809 set", {{progress_800BF809, 1}, {sub_state, 2}}, {}, {}, only()},
             {"sub-state 4", {sub_state, 4}, {}, {}, only()},
             {"sub-state 255", {sub_state, 255}, {}, {}, only()},
         });
}

// The answer 0x12345 is cut to its low 16 bits, 0x2345, before it is compared with the axis. A
// nonzero direction sets axis_reverse and adds half a turn to the target: 0x300 + 0x800 = 0xB00. A
// direction of 0 clears a stale axis_reverse and keeps 0x300. The turn is made in the same frame
// as the choice, by at most 256. Aiming needs an exact match, so 0x2FF against 0x300 stores the
// heading and makes no further call.
TEST(LaunchState, ChoosesASideThenTurnsOntoTheAxis) {
    play({"stage-j-01",
          launch_state,
          {self},
          scene + Values{{ref_position_x, 500}, {ref_position_z, 700}, {heading, 0x100}}},
         {
             {"against the axis, still turning",
              {sub_state, 0},
              {{resident_800782B0, 0x12345}, {resident_turn_direction, -1}, {resident_angle_approach, 0x900}},
              {{resident_800782B0, self + 0x2C, 500, 700},
               {resident_turn_direction, 0x2345, 0x300, 0},
               {resident_angle_approach, 0xB00, 0x100, 256}},
              only({{axis_reverse, 1}, {sub_state, 1}, {heading, 0x900}})},
             {"along the axis",
              {{sub_state, 0}, {axis_reverse, 1}},
              {resident_angle_approach, 0x200},
              {resident_800782B0, resident_turn_direction, {resident_angle_approach, 0x300, 0x100, 256}},
              only({{axis_reverse, 0}, {sub_state, 1}, {heading, 0x200}})},
             {"one unit short takes no aim",
              {sub_state, 1},
              {resident_angle_approach, 0x2FF},
              {resident_angle_approach},
              only({heading, 0x2FF})},
         });
}

// The z offset of 50 drops out because the sine is 0, leaving 400 - 100 = 300 as the second atan2
// argument. The first, 280, is the y difference 30 - (-50) = 80 with 200 added. The heading answer
// 0 equals the axis angle 0, which is what lets these rows reach the aim at all.
TEST(LaunchState, OnTheAxisItAimsAtThePointFromRefPosition) {
    // Heading 0: the cosine is 4096 and the sine 0, so the forward distance is the x offset.
    const Values aiming =
        scene
        + Values{{sub_state, 1},       {axis_angle, 0},      {x, 100},        {y, -50}, {z, 40}, {ref_position_x, 400},
                 {ref_position_y, 30}, {ref_position_z, 90}, {move_speed, 77}};
    // Here angle is the raw atan2 answer and kept is what must be stored from it. tilt_target is
    // half of the kept value, not of the raw one: 511 is kept as 512 and gives 256.
    const auto row = [&](const char* name, s32 angle, s16 kept) {
        return Row{name,
                   {},
                   {{resident_angle_approach, 0}, {resident_atan2, angle}},
                   {resident_angle_approach,
                    {resident_80041768, self, 13, 4},
                    {resident_cos, 0},
                    {resident_sin, 0},
                    {resident_atan2, 280, 300}},
                   only({{move_speed, 0}, {sub_state, 2}, {jump_elevation, kept}, {tilt_target, kept / 2}})};
    };
    // The elevation is held between 512 and 1024, with 511 and 1025 just outside. The last answer,
    // 0x10300, must lose its high bits before the limits apply: 0x300 is 768 and within them,
    // whereas the uncut number would be held at 1024.
    play({"stage-j-01", launch_state, {self}, aiming}, {
                                                           row("below the range", 511, 512),
                                                           row("within it", 700, 700),
                                                           row("above it", 1025, 1024),
                                                           row("a wrapped answer", 0x10300, 768),
                                                       });
}

// Each frame tilts toward tilt_target, takes 128 off move_speed, moves, then probes. The speed
// -100 becomes -228, and with a sine of 4096 fine_z grows by 228 × 256 = 0xE400. The second wall
// probe is made only when the first misses; they set blocked_side to 2 and 3. The speed stops at
// -5632, so -5600 does not reach -5728.
TEST(LaunchState, BacksAwayProbingWallsAndGround) {
    const Values backing =
        scene + Values{{sub_state, 2}, {tilt_target, 300}, {rotation_z, 40}, {axis_angle, 0x400}, {move_speed, -100}};
    // These are the calls ahead of the probes when axis_reverse is 0. Rows with the axis reversed
    // list their own, since half a turn is added: 0x400 becomes 0xC00, and 0xA00 becomes 0x1200,
    // which is wrapped to 0x200 for the sine and cosine but goes to the probes as it is.
    const Calls moves{{resident_angle_approach, 300, 40, 128}, {resident_cos, 0x400}, {resident_sin, 0x400}};
    // The ground answer is stored raw, then cut to its lowest bit, then given 0x80 if that bit is
    // set: 3, 1, 0x81. An answer of 2 has the bit clear and so leaves 0. The height_low of -171
    // shows the halves rounding toward 0: 441 / 2 gives 220 and 171 / 2 gives 85. In the last row
    // the move is still made before motion_signal ends the sub-state.
    play(
        {"stage-j-01", launch_state, {self}, backing, {{resident_cos, 0}, {resident_sin, 4096}}},
        {
            {.name = "first wall probe hits, ground found",
             .answers = {{resident_angle_approach, 200}, {resident_80045CAC, 1}, {resident_800455C0, 3}},
             .calls = moves
                      + Calls{{resident_80045CAC, self, 90, 50, 0x400},
                              {resident_80041AC0, self},
                              {resident_800455C0, self, 0, 180, 0x400}},
             .holds = {{rotation_z, 200}, {move_speed, -228}, {blocked_side, 2}, {ground_answer, 0x81}, {sub_state, 2}},
             .stores = {{rotation_z, 200},
                        {move_speed, -228},
                        {fine_x, 0},
                        {fine_z, 0xE400},
                        {blocked_side, 2},
                        {ground_answer, 3},
                        {ground_answer, 1},
                        {ground_answer, 0x81}}},
            {"against the axis, the second probe hits, no ground",
             {{axis_reverse, 1}, {height_low, -171}},
             {{resident_angle_approach, 200},
              {resident_80045CAC, {0, 4}},
              {resident_800455C0, 2},
              {resident_cos, 0},
              {resident_sin, -4096}},
             Calls{resident_angle_approach, {resident_cos, 0xC00}, {resident_sin, 0xC00}}
                 + Calls{{resident_80045CAC, self, 90, 220, 0xC00},
                         {resident_80045CAC, self, 90, 85, 0xC00},
                         resident_80041AC0,
                         {resident_800455C0, self, 0, 521, 0xC00}},
             {{blocked_side, 3}, {ground_answer, 0}}},
            {"against an axis past half a turn: the move's angle wraps, the probes' angle does not",
             {{axis_reverse, 1}, {axis_angle, 0xA00}},
             {{resident_angle_approach, 200}},
             Calls{resident_angle_approach, {resident_cos, 0x200}, {resident_sin, 0x200}}
                 + Calls{{resident_80045CAC, self, 90, 50, 0x1200},
                         {resident_80045CAC, self, 90, -85, 0x1200},
                         resident_80041AC0,
                         {resident_800455C0, self, 0, 180, 0x1200}},
             {{blocked_side, 0}, {ground_answer, 0}}},
            {"probes skipped while their bytes are set, speed held at its limit",
             {{blocked_side, 3}, {ground_answer, 1}, {move_speed, -5600}},
             {},
             moves + Calls{resident_80041AC0},
             only({{rotation_z, 0}, {move_speed, -5632}, {fine_z, 0x160000}})},
            {"motion_signal 1 spawns the child",
             {{blocked_side, 3}, {ground_answer, 1}, {motion_signal, 1}},
             {},
             moves + Calls{resident_80041AC0, {spawn_trail_object, self, 0}, {resident_80041768, self, 14, 4}},
             {{move_speed, 0}, {sub_state, 3}, {state_timer, 40}}},
        });
}

// A state_timer that is a multiple of 10 makes the 80074590 call, and one below 20 makes the
// overlap test, so 30 does the first, 19 the second and 10 both. An overlap leaves at once, with
// the timer still at 10. At 0 the timer stays put and the tilt eases back by 128 a frame, 300 to
// 172, until motion_signal is set. Then next_pattern 2 keeps state 6 and restarts at sub-state 0,
// while 3 goes to state 0; both clear next_pattern.
TEST(LaunchState, RecoversAndBreaksOffOnAnOverlapInItsLastFrames) {
    const Values recovering = scene + Values{{sub_state, 3}, {rotation_z, 300}, {kind_active_byte, 1}};
    play({"stage-j-01", launch_state, {self}, recovering},
         {
             {"a multiple of 10 before the last 20",
              {state_timer, 30},
              {},
              {{resident_80074590, 48, -12, 0}},
              only({state_timer, 29})},
             {"late, no overlap", {state_timer, 19}, {}, {{proximity_test, self}}, only({state_timer, 18})},
             {"late, an overlap breaks off",
              {{state_timer, 10}, {byte_07, 5}},
              {proximity_test, 1},
              {resident_80074590, proximity_test, {resident_80041768, self, 3, 4}, {choose_state, self}},
              only({{kind_active_byte, 2}, {state, 1}, {sub_state, 1}, {byte_07, 0}})},
             {"timer out, no signal yet",
              {state_timer, 0},
              {resident_angle_approach, 172},
              {resident_80074590, proximity_test, {resident_angle_approach, 0, 300, 128}},
              only({rotation_z, 172})},
             {"timer out and signalled: back to state 0",
              {{state_timer, 0}, {motion_signal, 1}, {next_pattern, 3}},
              {resident_angle_approach, 172},
              {resident_80074590, proximity_test, resident_angle_approach, {resident_80041768, self, 0, 3}},
              only({{state, 0}, {sub_state, 0}, {next_pattern, 0}, {rotation_z, 0}})},
             {"next_pattern 2 starts the launch again",
              {{state_timer, 0}, {motion_signal, 1}, {next_pattern, 2}},
              {},
              {resident_80074590, proximity_test, resident_angle_approach, {resident_80041768, self, 0, 3}},
              only({{sub_state, 0}, {next_pattern, 0}, {rotation_z, 0}})},
         });
}

}  // namespace
}  // namespace test
