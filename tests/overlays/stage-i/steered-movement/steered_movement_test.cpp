/*
 * Checks the movement of an actor steered by the player, from the frame routine at 0x8010EB6C down
 * to its steering_and_speed_step. The frame routine goes through a set-up, a timed advance along z
 * and then steering frames, and reports in frame_shift_x and frame_shift_z how far the actor
 * moved. In a steering frame it reads the input, runs the steering step, moves the actor and then
 * picks the object state from the resulting speed. The steering step is also run alone, with a
 * table of speed profiles that the tests fill in. The last tests repeat the code in other modules
 * and enter it part-way.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80076D68 = 0x80076D68, resident_80074590 = 0x80074590,
                  resident_object_change_state = 0x80054D14, resident_8004ED94 = 0x8004ED94,
                  resident_angle_approach = 0x800776F8, read_input_direction = 0x8010C160, move_on_stage = 0x8010C674,
                  steering_and_speed_step = 0x8010E7EC;
// Bit 7 of input_direction means that no direction is held, while the low bits keep the last one:
// 0x90 is no input with 0x10 remembered. input_strength is signed here, so a stored 0xFF is -1.
constexpr Place sub_state = self.u8(6), x = self.u16(0x2E), z = self.u16(0x36), frame_timer = self.u16(0x40),
                speed = self.s16(0x44), heading = self.u16(0x56), profile_index = self.u8(0x5E),
                travel_heading = self.u16(0x140), input_direction = self.u8(0x147), walk_mode = self.u8(0x149),
                input_strength = self.s8(0x14B), top_speed = self.s16(0x15E);
// profile_base_choice picks the first profile table at 0xFF and the second at 0. An entry is four
// halfwords, 8 bytes, so profile_index 1 lies 8 bytes past the chosen base.
constexpr Place progress_800BF871 = mem.u8(0x800BF871), cue = mem.u8(0x800BFA53),
                progress_800BF85C = mem.u32(0x800BF85C), frame_counter = mem.u16(0x1F80017C),
                frame_shift_x = mem.u16(0x1F80026C), frame_shift_z = mem.u16(0x1F800270),
                profile_base_choice = mem.u8(0x800BF8FB), input_relative_angle = mem.u16(0x1F8000F2);

// Two entries of the first base and two of the second: start, acceleration, profile speed, braking.
const Values profiles{{mem.u16(0x801186C8), {100, 200, 0x1800, 600, 110, 210, 0x1900, 610}},
                      {mem.u16(0x801186D8), {120, 220, 0x1A00, 620, 130, 230, 0x1B00, 630}}};

// Speed is in 256ths of a unit per frame: 0x1400 / 256 = 20, the amount z gains in an advance
// frame. The timer starts at 90 and the frame that counts it to 0 still moves, so the whole
// advance covers 90 * 20 = 1800 units. It runs along z although the heading is 0x345.
TEST(SteeredMovement, SubStates) {
    // The set-up frame itself does not move the actor, as z is not among its changes. The shortcut
    // at progress 5 ends in the same sub-state as the advance's last frame, with the speed at 0
    // and the cue at 1, but has still set the timer and the travel heading. The two shifts are
    // written in every sub-state, so a frame without movement reports 0 and not the last frame's
    // shift.
    play({"stage-i-01", 0x8010EB6C, {self}, {{x, 1000}, {z, 2000}, {heading, 0x345}}},
         {
             {.name = "another sub-state only reports",
              .given = {sub_state, 3},
              .calls = {},
              .holds = only({{frame_shift_x, 0}, {frame_shift_z, 0}})},
             {.name = "set-up, then the advance",
              .given = {{sub_state, 0}, {profile_index, 4}},
              .calls = {{resident_object_change_state, self, 231, 4}},
              .holds = only({{sub_state, 1},
                             {frame_timer, 90},
                             {travel_heading, 0x345},
                             {profile_index, 0},
                             {frame_shift_x, 0},
                             {frame_shift_z, 0}})},
             {.name = "set-up with progress_800BF871 at 5 skips the advance",
              .given = {{sub_state, 0}, {progress_800BF871, 5}, {speed, 77}},
              .calls = {{resident_object_change_state, self, 231, 4}},
              .holds = {{sub_state, 2}, {speed, 0}, {cue, 1}, {frame_timer, 90}, {travel_heading, 0x345}}},
             {.name = "an advance frame",
              .given = {{sub_state, 1}, {frame_timer, 90}},
              .calls = {{resident_80076D68, self}},
              .holds = only({{speed, 0x1400}, {z, 2020}, {frame_timer, 89}, {frame_shift_x, 0}, {frame_shift_z, 20}})},
             {.name = "the advance's last frame",
              .given = {{sub_state, 1}, {frame_timer, 1}},
              .calls = {{resident_80076D68, self}},
              .holds = only({{speed, 0}, {z, 2020}, {frame_timer, 0}, {sub_state, 2}, {cue, 1}, {frame_shift_z, 20}})},
         });
}

TEST(SteeredMovement, SteeringFrame) {
    // progress_800BF85C at 2 lets the controller be read, and frame 8 is one of the eighth frames.
    // Rows that need the other case override these.
    const Values base{{sub_state, 2}, {x, 6020}, {z, 2000}, {progress_800BF85C, 2}, {frame_counter, 8}};
    // Plays the part of move_on_stage: it leaves a chosen speed and moves x from 6020 to 6000. The
    // state choice follows this speed, which shows that the routine reads it again after the move.
    const auto moves_to = [](int speed_after) {
        return Answers{{move_on_stage, [=](Machine& m) {
                            m.set(speed, speed_after);
                            m.set(x, 6000);
                        }}};
    };
    // The shift is 6000 - 6020 = -20, stored as the halfword 0xFFEC and left sign-extended in v0.
    // State 232 needs a speed above 0x1400, so 0x1401 gets it and 0x1400 does not. The call with
    // 128 needs both an eighth frame and a speed other than 0. Without the controller, direction
    // 0x12 becomes 0x92, which marks it as not held but keeps its low bits, and a running profile
    // is dropped too.
    play({"stage-i-01", 0x8010EB6C, {self}, base},
         {
             {.name = "reads the controller; resident_80074590 (128) on every eighth frame",
              .answers = moves_to(0x1401),
              .calls = {{resident_80076D68, self},
                        {read_input_direction, self},
                        {steering_and_speed_step, self},
                        {move_on_stage, self, 1},
                        {resident_object_change_state, self, 232, 4},
                        {resident_80074590, 128, 0, 0}},
              .holds = {{frame_shift_x, 0xFFEC}, {frame_shift_z, 0}, {v0, 0xFFFFFFEC}}},
             {.name = "state 231 at 0x1400 and below; no resident_80074590 (128) off the eighth frame",
              .given = {frame_counter, 9},
              .answers = moves_to(0x1400),
              .calls = {{resident_80076D68, self},
                        {read_input_direction, self},
                        {steering_and_speed_step, self},
                        {move_on_stage, self, 1},
                        {resident_object_change_state, self, 231, 4}}},
             {.name = "no resident_80074590 (128) at a standstill",
              .answers = moves_to(0),
              .calls = {{resident_80076D68, self},
                        {read_input_direction, self},
                        {steering_and_speed_step, self},
                        {move_on_stage, self, 1},
                        {resident_object_change_state, self, 231, 4}}},
             {.name = "without the controller the input is dropped",
              .given = {{progress_800BF85C, 1}, {input_direction, 0x12}, {input_strength, 2}, {profile_index, 1}},
              .answers = moves_to(0),
              .calls = {{resident_80076D68, self},
                        {steering_and_speed_step, self},
                        {move_on_stage, self, 1},
                        {resident_object_change_state, self, 231, 4}},
              .holds = {{input_direction, 0x92}, {input_strength, 0}, {profile_index, 0}}},
         });
}

// Strengths 0 and 1 share the limit 0x1400 and 2 has 0x2800; the other values tried, 3 and -1,
// take the limit from the profile. A strength outside the usual range therefore falls back on the
// profile speed, 0x1800 from the first base or 0x1A00 from the second.
TEST(SteeringStep, TopSpeedByInputStrength) {
    const Values base = profiles + Values{{profile_base_choice, 0xFF}, {input_direction, 0x80}, {speed, 5000}};
    play({"stage-i-01", steering_and_speed_step, {self}, base},
         {
             {.name = "2", .given = {input_strength, 2}, .holds = {top_speed, 0x2800}},
             {.name = "1", .given = {input_strength, 1}, .holds = {top_speed, 0x1400}},
             {.name = "0", .given = {input_strength, 0}, .holds = {top_speed, 0x1400}},
             {.name = "3", .given = {input_strength, 3}, .holds = {top_speed, 0x1800}},
             {.name = "-1", .given = {input_strength, -1}, .holds = {top_speed, 0x1800}},
             {.name = "second base",
              .given = {{input_strength, 3}, {profile_base_choice, 0}},
              .holds = {top_speed, 0x1A00}},
         });
}

// With no direction held the profile's braking of 600 is taken off: 1000 leaves 400 and the walk
// mode 0, while 600 leaves 0 and the walk mode 2, which marks a stopped actor. The travel heading
// follows the heading in both cases, and no turn is asked for.
TEST(SteeringStep, WithoutInput) {
    const Values base = profiles + Values{{profile_base_choice, 0xFF}, {input_direction, 0x85}, {heading, 0x123}};
    play({"stage-i-01", steering_and_speed_step, {self}, base},
         {
             {.name = "brakes",
              .given = {speed, 1000},
              .calls = {},
              .holds = {{speed, 400}, {walk_mode, 0}, {travel_heading, 0x123}}},
             {.name = "stops",
              .given = {speed, 600},
              .calls = {},
              .holds = {{speed, 0}, {walk_mode, 2}, {travel_heading, 0x123}}},
         });
}

TEST(SteeringStep, TimedProfile) {
    // Profile 1 is timed by frame_timer. The direction 0x90 says that nothing is held, so any
    // steering seen here comes from the profile and not from the player.
    const Values base = profiles + Values{{profile_index, 1}, {input_direction, 0x90}, {speed, 0x1000}, {heading, 0}};
    // While the timer runs, the strength is forced to 3 and bit 7 is cleared, which makes the
    // target 0x10 * 32 = 0x200. When it reaches 0, the speed becomes 0x1800, entry 0 of the first
    // base, even though the second base was in use. The 230 then added is the acceleration of the
    // second base's entry 1, so the profile values fetched before the timer ran out still serve
    // for this frame.
    play({"stage-i-01", steering_and_speed_step, {self}, base},
         {
             {.name = "steers toward the last direction without input",
              .given = {{frame_timer, 5}, {profile_base_choice, 0xFF}},
              .calls = {{resident_angle_approach, 0x200, 0, 48}},
              .holds = {{frame_timer, 4}, {input_strength, 3}, {input_direction, 0x10}, {top_speed, 0x1900}}},
             {.name = "ends at the first base's speed whichever base it ran on",
              .given = {{frame_timer, 1}, {profile_base_choice, 0}},
              .calls = {{resident_8004ED94, 104, 65}, {resident_angle_approach, 0x200, 0, 48}},
              .holds = {{frame_timer, 0}, {profile_index, 0}, {speed, 0x1800 + 230}}},  // then it accelerates as before
         });
}

// Angles run to 4096 for a full turn. A difference from 1536 to 2560 counts as ahead, with both
// ends included, as it is the wide side around 2048 that the rows at 1537 and 2559 test from
// within.
TEST(SteeringStep, Steering) {
    // The heading and the direction (times 32, less the angle that input directions are relative to) put the target
    // ahead or behind.
    const Values base = profiles + Values{{profile_base_choice, 0xFF}, {input_strength, 3}, {input_relative_angle, 0}};
    // Three quarters of 0x1800 is 0x1200, the least speed that starts a turn-around, walk mode 4.
    // In that mode the heading turns in steps of 128 instead of 48, and the travel heading stays
    // put until the speed reaches 0. A stopped actor turns in steps of 32. At 50 the speed is
    // lifted to the start speed 100, without the acceleration of 200 on top. Going down, 10250 -
    // 24 = 10226 is held at 10240; going up, 0x1780 + 200 is held at 0x1800.
    play({"stage-i-01", steering_and_speed_step, {self}, base},
         {
             {.name = "1536 from the heading is ahead",
              .given = {{input_direction, 48}, {heading, 0}, {speed, 0x1000}},
              .answers = {resident_angle_approach, 0x600},
              .calls = {{resident_angle_approach, 1536, 0, 48}},
              .holds = {{speed, 0x1000 + 200}, {heading, 0x600}, {travel_heading, 0x600}, {walk_mode, 0}}},
             {.name = "2560 from the heading is ahead",
              .given = {{input_direction, 80}, {heading, 0}, {speed, 0x1000}},
              .calls = {{resident_angle_approach, 2560, 0, 48}}},
             {.name = "1537 is behind: a turn-around from three quarters of the profile speed",
              .given = {{input_direction, 48}, {heading, 0xFFF}, {speed, 0x1200}, {travel_heading, 0x55}},
              .calls = {{resident_80074590, 129, 0, 0}},
              .holds = {{walk_mode, 4}, {speed, 0x1200 - 600}, {travel_heading, 0xFFF}}},
             {.name = "2559 is behind; below three quarters it slows and turns, and the walk mode stays",
              .given = {{input_direction, 80}, {heading, 1}, {speed, 0x11FF}, {walk_mode, 2}},
              .answers = {resident_angle_approach, 0x41},
              .calls = {{resident_angle_approach, 2560, 1, 48}},
              .holds = {{walk_mode, 2}, {speed, 0x11FF - 200}, {heading, 0x41}, {travel_heading, 0x41}}},
             {.name = "braking for the turn-around keeps the travel heading",
              .given = {{input_direction, 80}, {heading, 1}, {speed, 0x1000}, {walk_mode, 4}, {travel_heading, 0x55}},
              .answers = {resident_angle_approach, 0x81},
              .calls = {{resident_angle_approach, 2560, 1, 128}},
              .holds = {{walk_mode, 4}, {speed, 0x1000 - 600}, {heading, 0x81}, {travel_heading, 0x55}}},
             {.name = "braked to 0 it restarts at the profile speed",
              .given = {{input_direction, 80}, {heading, 1}, {speed, 600}, {walk_mode, 4}, {travel_heading, 0x55}},
              .calls = {},
              .holds = {{walk_mode, 0}, {speed, 0x1800}, {travel_heading, 1}}},
             {.name = "a stopped actor starts with the start speed added once",
              .given = {{input_direction, 48}, {heading, 0}, {speed, 0}, {walk_mode, 2}},
              .calls = {{resident_angle_approach, 1536, 0, 32}},
              .holds = {{walk_mode, 0}, {speed, 100}}},
             {.name = "raised to the start speed",
              .given = {{input_direction, 48}, {heading, 0}, {speed, 50}},
              .holds = {speed, 100}},
             {.name = "above the top speed it falls by the braking less 576",
              .given = {{input_direction, 48}, {heading, 0}, {speed, 12000}, {input_strength, 2}},
              .holds = {speed, 12000 - 24}},
             {.name = "never below the top speed",
              .given = {{input_direction, 48}, {heading, 0}, {speed, 10250}, {input_strength, 2}},
              .holds = {speed, 10240}},
             {.name = "accelerates up to the top speed",
              .given = {{input_direction, 48}, {heading, 0}, {speed, 0x1780}},
              .holds = {speed, 0x1800}},
         });
}

// 5 * 3 / 4 is 3.75 and gives 3; -15 / 4 is -3.75 and gives -3. A plain arithmetic shift would
// give -4 for the second, and the row one below the threshold, at -4, would then start a
// turn-around.
TEST(SteeringStep, ThreeQuartersRoundTowardZero) {
    // Profile speeds 5 and -5: three quarters are 3 and -3.
    for (const auto& [profile_speed, three_quarters] : {std::pair{5, 3}, std::pair{-5, -3}}) {
        // The braking is 0 and the acceleration 1, and direction 80 with heading 1 is 2559 away,
        // which counts as behind. Only the speed decides between the two rows.
        const Values base{{mem.u16(0x801186C8), {0, 1, u16(profile_speed), 0}},
                          {profile_base_choice, 0xFF},
                          {input_strength, 3},
                          {input_direction, 80},
                          {heading, 1}};
        play({"stage-i-01", steering_and_speed_step, {self}, base},
             {
                 {.name = "at",
                  .given = {speed, three_quarters},
                  .calls = {{resident_80074590, 129, 0, 0}},
                  .holds = {walk_mode, 4}},
                 {.name = "below",
                  .given = {speed, three_quarters - 1},
                  .calls = {{resident_angle_approach, 2560, 1, 48}}},
             });
    }
}

TEST(SteeredMovement, EveryHolderRunsTheSame) {
    // The routine sits at the same address in each of these modules. The advance's last frame is a
    // short probe of it, as it moves, counts down and changes the sub-state at once.
    for (const char* module : {"stage-i-02", "stage-i-03", "stage-i-05", "stage-i-06"}) {
        play({module, 0x8010EB6C, {self}, {{sub_state, 1}, {frame_timer, 1}, {z, 2000}}},
             {{.name = module,
               .calls = {{resident_80076D68, self}},
               .holds = {{sub_state, 2}, {cue, 1}, {frame_shift_z, 20}}}});
    }
}

TEST(SteeredMovement, InteriorEntries) {
    // Entered past the frame's set-up, as the code before the entry leaves it.
    const Values entered{{s0, self}, {sp, stack}};
    // Entry is just before the state change, with 232 already in a1, so the speed test is passed
    // over. The shift is still worked out afterwards: with x at 50 and an earlier x of 0 it is 50.
    play(
        {"stage-i-06", 0x8010ECF0, {self}, entered + Values{{a1, 232}, {a0, self}, {x, 50}}},
        {{.name = "state 232", .calls = {{resident_object_change_state, self, 232, 4}}, .holds = {frame_shift_x, 50}}});
    // Entry is inside the steering step, with the target in a0 and a2 and the profile's speed,
    // braking and acceleration already in s4, s2 and s5. It must give the same turn and speed as
    // the row that brakes for the turn-around from the start of the step.
    play({"stage-i-06",
          0x8010E974,
          {self},
          profiles + entered
              + Values{{a0, 2560},
                       {a2, 2560},
                       {s4, 0x1800},
                       {s2, 600},
                       {s5, 200},
                       {walk_mode, 4},
                       {speed, 0x1000},
                       {heading, 1}}},
         {{.name = "turn-around", .calls = {{resident_angle_approach, 2560, 1, 128}}, .holds = {speed, 0x1000 - 600}}});
}

}  // namespace
}  // namespace test
