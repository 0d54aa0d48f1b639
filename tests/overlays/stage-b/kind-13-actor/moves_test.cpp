/*
 * Checks the moves that the actor's states are built from: waits, timed motions, turns, jumps,
 * travel and the arc. The longer moves are called once a frame, keep their place in sub_phase and
 * a countdown in one of the timers, and run shared_state_step along the way. They answer 0 while
 * they go on and nonzero at their end; -1 means that the routine has already put the actor in
 * state 13 after a side contact. The last two tests fix the order of memory reads and writes.
 */
#include "tests/overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace test::actor {
namespace {

/// How many frames it takes a routine to answer nonzero.
template <class... Arguments>
int frames_of(Machine& machine, Address routine, Arguments... arguments) {
    // Starts at 1 so that the answering call is counted too. The limit keeps a routine that never
    // answers from hanging the test: after 499 calls that return 0 the result is 500.
    int frames = 1;
    while (frames < 500 && machine.call(routine, self, arguments...) == 0) ++frames;
    return frames;
}

// The answer steers the state selector: 0 goes on waiting and 3 reports a side contact. Once the
// timer runs out, the range decides: 1100 answers 4, and 1101 with bit 0x10 of 0x800BFE56 set
// answers 1. The timer runs out below zero, so a first_timer of 0 drops to -1 in the call that
// ends the wait.
TEST(Kind13Actor, WaitsARandomTime) {
    // A speed of 2048 is 8 times 256, so x goes from 100 to 108 and z from 300 to 284. With the
    // actor unmirrored, contact side 3 lets it travel, while side 2 holds x at 100 and ends the
    // wait.
    play({"stage-b-01", random_wait, {self}, {placed, {sub_phase, 2}, {first_timer, 5}, {mem.u8(0x801418D7), 50}}},
         {
             {"motion 31 starts",
              {sub_phase, 0},
              {resident_rand, 0x13},
              {resident_rand, {resident_80077CFC, self, motions, 31, 8}, shared_state_step},
              {playing(31), {first_timer, 49}, {sub_phase, 2}, {x, 100}, {y, 240}, {self.s16(0x48), {0, 0, 0}}},
              0},
             {.name = "speed from the status halfword, bit 0x10 of 0x800BFE56 set",
              .given = {{sub_phase, 1}, {progress_800BFE56, 0x10}, {status, 257}},
              .answers = {resident_rand, 3},
              .holds =
                  {{motion_number, 19}, {self.s16(0x80), {90, 180, 140, 200}}, {forward_speed, 257}, {step_event, 1}}},
             {"speed 2048, side 3",
              {contact_side, 3},
              {},
              {shared_state_step},
              {{forward_speed, 2048}, {x, 108}, {z, 284}},
              0},
             {"side 2",
              {contact_side, 2},
              {},
              {shared_state_step, {resident_8003116C, 1282, halves({any, 100, any, 320, any, 300}), -50}},
              {x, 100},
              3},
             {.name = "ends at 1100 with 4",
              .given = {first_timer, 0},
              .answers = {resident_800781E0, 1100},
              .result = 4},
             {"ends far",
              {{first_timer, 0}, {progress_800BFE56, 0x10}},
              {resident_800781E0, 1101},
              {resident_800781E0, shared_state_step, {resident_8003116C, 0}},
              {first_timer, -1},
              1},
             {.name = "side contact after the shared state step",
              .given = {{first_timer, 0}, {contact_side, 3}, {flag_halfword, 1}},
              .answers = {shared_state_step, 2},
              .result = 3},
         });
}

// The last argument packs two bytes. In 0x0F19 the high byte, 15, goes to resident_80077CFC along
// with the motion, and the low byte, 25, is the length in frames, down to 24 after the first call.
// A high byte of 0 selects resident_80077C40 instead. On its last frame the routine steps
// sub_state itself, which callers have to allow for.
TEST(Kind13Actor, PlaysATimedMotion) {
    play({"stage-b-01", play_timed_motion, {self, 9, 0x0F19}, {placed, {forward_speed, 5}}},
         {
             {"motion 9 starts",
              {},
              {},
              {{resident_80077CFC, self, motions, 9, 15}, shared_state_step},
              only({playing(9), {flag_halfword, 8}, {sub_phase, 24}, {forward_speed, 0}, {y, 240}}),
              0},
             {"one frame, no parameter",
              {{a1, 12}, {a2, 1}, {flag_halfword, 9}},
              {},
              {{resident_80077C40, self, motions, 12}, shared_state_step},
              {{flag_halfword, 1}, {sub_state, 1}, {sub_phase, 0}},
              1},
             {"playing already", {motion_number, 9}, {}, {shared_state_step}, {self.s16(0x80), 0}},
         });
}

TEST(Kind13Actor, StatesLastTheirTime) {
    // frames includes the answering call, and last_motion is the motion set at that point. For
    // two_motion_pause the byte at 0x801418F4 counts stretches of 46 frames: 1 gives 46 and 2
    // gives 92, ending on a different motion.
    const struct {
        Address routine;
        Values given;
        int frames, last_motion;
    } cases[] = {
        {pause_after_jump, {main_state, 1}, 91, 4},
        {pause_after_jump, {main_state, 2}, 181, 20},
        {two_motion_pause, {mem.u8(0x801418F4), 1}, 46, 30},
        {two_motion_pause, {mem.u8(0x801418F4), 2}, 92, 29},
        {turn_around, {status, 1}, 19, 13},
        {accelerating_travel, {}, 60, 7},
    };
    for (const auto& state_case : cases) {
        // A fresh machine for each case, since timers and sub-phases left by one routine would
        // change the count of the next.
        Machine machine("stage-b-01");
        machine.given(placed + state_case.given);
        // For accelerating_travel the zeros are the near limit and the top speed. No range of zero
        // or more lies below a limit of 0, so its 60 frames come from the timer alone.
        EXPECT_EQ(frames_of(machine, state_case.routine, 0, 0), state_case.frames);
        EXPECT_THAT(machine, Holds(playing(state_case.last_motion)));
    }
}

// The bearing is compared with the heading of 0 within a 4096 turn: 3072 is exactly 1024 to one
// side and still counts as facing, while 3071 is one too far. flag_halfword reverses the sense. In
// state 2, sub_state 2 then leads to the accelerating travel and sub_state 1 to the turn. Bit
// 0x8000 of main_actor_17E takes the facing branch without asking for a bearing.
TEST(Kind13Actor, TurnsToFaceRefPosition) {
    play({"stage-b-01", facing_test, {self}, {placed, {sub_phase, 7}, {mem.s16(0x1F800160), {-4, 5, 6}}}},
         {
             {"within a quarter turn",
              {},
              {resident_800782B0, 3072},
              {shared_state_step, {resident_800782B0, self + 0x2C, -4, 6}},
              only({{sub_state, 2}, {sub_phase, 0}}),
              0},
             {.name = "more than a quarter turn off",
              .answers = {resident_800782B0, 3071},
              .holds = {sub_state, 1},
              .result = 1},
             {.name = "mirrored", .given = {flag_halfword, 1}, .result = 1},
             {"bit 0x8000 of main_actor +0x17E",
              {{flag_halfword, 1}, {main_actor_17E, 0x8000}},
              {},
              {shared_state_step},
              {{sub_state, 2}, {a0, self + 0x2C}},
              0},
         });
    // The arguments name the state and sub-state to leave behind, and -1 keeps the state: state 6
    // with (-1, 2) ends as 0x20600, while (1, 0) ends as 0x100. The half turn adds 2048 to the
    // heading without wrapping it, 3000 to 5048, and goes with a change of flag_halfword.
    play({"stage-b-01", turn_around, {self, -1, 2}, {placed, {state, 6}, {heading, 3000}}},
         {
             {"motion 8 starts",
              {forward_speed, 9},
              {},
              {{resident_80077CFC, self, motions, 8, 3}, shared_state_step},
              only({playing(8), {forward_speed, 0}, {sub_phase, 1}, {y, 240}})},
             {"the status halfword set: motion 13",
              {{sub_phase, 1}, {status, 1}},
              {},
              {{resident_80077C40, self, motions, 13}, resident_8003116C, shared_state_step},
              {{flag_halfword, 1}, {heading, 5048}, {sub_phase, 3}}},
             {"keeps its state", {sub_phase, 20}, {}, {shared_state_step}, {state_word, 0x20600}, 1},
             {"another state", {{sub_phase, 20}, {a1, 1}, {a2, 0}}, {}, {shared_state_step}, {state_word, 0x100}, 1},
         });
}

// Sub-phase 0 sets up, 1 rises, 2 falls and 3 bounces. The launch speed is 13264, forward when the
// heading is 1024 from reference_heading and backward at 1025. The set-up call also makes the
// first step: the full 13264 moves x by 51 whole units to 151, and only then does the speed drop
// by 768 to 12496. In the same way -44 moves y to 156 before the vertical speed becomes -40.
TEST(Kind13Actor, RunsTheJumpAt80124F04) {
    constexpr Address resident_800331D8 = 0x800331D8;
    // The drop of 768 a step is held at 4421: 5000 would give 4232 and ends at 4421. The bounce
    // changes the speed by 9600 and holds it at 160. Its timer also ends below zero, so a
    // second_timer of 1 still answers 0 and a second_timer of 0 answers 1.
    play({"stage-b-01", jump_80124F04, {self}, placed, {math::sin, 100}},
         {
             {"set-up",
              {heading, 1024},
              {},
              {{resident_80077CFC, self, motions, 2, 8}, shared_state_step, {math::sin, 58}, shared_state_step},
              {{sub_phase, 1},
               {forward_speed, 12496},
               {vertical_speed, -40},
               {first_timer, 21},
               {y, 156},
               {x, 151},
               {angle, -200}},
              0},
             {"away from the heading, kind byte 3",
              {{heading, 1025}, {kind_active_byte, 3}, {self.u32(0xC4), other}},
              {},
              {resident_80077CFC, {resident_800331D8, self, other, -100, 0}, etc},
              {{flag_halfword, 1}, {forward_speed, -12496}, {self.u8(0x1B), 0x40}}},
             {"vertical speed 0 or more",
              {{sub_phase, 1}, {vertical_speed, -4}, {forward_speed, 5000}},
              {},
              {math::sin, shared_state_step, {math::sin, 1024}, {resident_80077CFC, self, motions, 4, 11}},
              {{sub_phase, 2}, {forward_speed, 4421}}},
             {"landing latch",
              {{state_word, 0x2000002}, {kind_active_byte, 3}, {landing_latch, 1}},
              {},
              {math::sin, shared_state_step, resident_8003116C},
              {{sub_phase, 3}, {kind_active_byte, 7}, {vertical_speed, -14}, {second_timer, 7}},
              0},
             {"bounce",
              {{sub_phase, 3}, {second_timer, 1}, {forward_speed, 4421}, {vertical_speed, 58}},
              {},
              {shared_state_step},
              {{forward_speed, 160}, {vertical_speed, 62}},
              0},
             {"bounce over",
              {{sub_phase, 3}, {forward_speed, -4421}},
              {},
              {shared_state_step},
              {forward_speed, -160},
              1},
             {"no such phase", {sub_phase, 4}, {}, {}, only(), 0},
         });
}

// Unlike jump_80124F04, this set-up goes backward with flag_halfword left at 0, although the
// heading is 2048 from the reference. Its slowing acts on negative speeds, so 5000 and 4421 pass
// through unchanged. A landing runs the first bounce step in the same call, which is why
// shared_state_step is expected twice.
TEST(Kind13Actor, RunsTheJumpAt80125600) {
    play({"stage-b-01", jump_80125600, {self}, {placed, {heading, 2048}, {angle, 9}}, {math::sin, 100}},
         {
             {"set-up",
              {kind_active_byte, 3},
              {},
              {shared_state_step, resident_80077CFC, math::sin, shared_state_step},
              {{flag_halfword, 0}, {forward_speed, -12496}, {angle, 0}, {sub_phase, 1}}},
             {"vertical speed 0 or more",
              {{sub_phase, 1}, {forward_speed, 5000}},
              {},
              {math::sin, shared_state_step, math::sin},
              {{sub_phase, 2}, {forward_speed, 5000}}},
             {"landing latch, bounce in the same call",
              {{sub_phase, 2}, {landing_latch, 1}, {forward_speed, -4421}},
              {},
              {math::sin, shared_state_step, resident_8003116C, shared_state_step, resident_8003116C},
              {{second_timer, 13}, {vertical_speed, -24}, {forward_speed, 0}, {sub_phase, 3}},
              1},
             {"speed of 0 or more left alone",
              {{sub_phase, 3}, {second_timer, 1}, {forward_speed, 4421}},
              {},
              {shared_state_step},
              {forward_speed, 4421},
              0},
         });
}

// Each step closes a quarter of the gap to the top speed of 7680: from 0 it gives 1920, and from
// 1920 it adds 1440 to give 3360. The leftover speed of 9 is dropped at the start. x reads 107
// because 1920 is 7.5 units and x shows the whole ones. A range of 767 is near, 768 is not.
TEST(Kind13Actor, RunsTheAcceleratingTravelStep) {
    play({"stage-b-01", accelerating_travel, {self, 768, 7680}, placed, {resident_800781E0, 768}},
         {
             {"start",
              {forward_speed, 9},
              {},
              {resident_800781E0, {resident_80077C40, self, motions, 7}, shared_state_step},
              {{second_timer, 59}, {forward_speed, 1920}, {x, 107}},
              0},
             {"near already",
              {},
              {resident_800781E0, 767},
              {resident_800781E0, shared_state_step},
              only({{sub_state, 1}, {y, 240}}),
              1},
             {"effect call",
              {{sub_phase, 1}, {second_timer, 57}, {forward_speed, 1920}},
              {},
              {resident_800781E0, resident_8003116C, shared_state_step},
              {forward_speed, 3360}},
             {.name = "side 2 at its end",
              .given = {{state_word, 0x1020201}, {contact_side, 2}, {second_timer, 1}},
              .holds = {state_word, 0x1000D01},
              .result = -1},
         });
}

// The seven addresses serve sub-phases 0 to 6, and 1 and 2 share one. In the rise the speed is cut
// before the move, the reverse of jump_80124F04: -2700 goes to -2444, is held at -2560, and then
// moves x by 10 units to 90. y still moves by the old vertical speed, 200 - 3 = 197.
TEST(Kind13Actor, RunsTheJumpSequence) {
    play(
        {"stage-b-01",
         jump_sequence,
         {self},
         {placed,
          {mem.u32(0x80109FA0), {0x80126A80, 0x80126BD8, 0x80126BD8, 0x80126C7C, 0x80126D44, 0x80126EC0, 0x80126FE8}}}},
        {
            {"start block",
             {},
             {},
             {{resident_80077CFC, self, motions, 21, 5}, shared_state_step},
             {{sub_phase, 1}, {second_timer, 35}, {forward_speed, 20}, {vertical_speed, 20}}},
            {"half turn",
             {{status, 1}, {angle, 9}},
             {},
             {resident_80077CFC, shared_state_step, {resident_80077C40, self, motions, 22}},
             {{sub_phase, 2},
              {second_timer, 14},
              {flag_halfword, 1},
              {heading, 2048},
              {angle, -9},
              {forward_speed, 0}}},
            {"take-off",
             {sub_phase, 1},
             {},
             {shared_state_step, {resident_80077CFC, self, motions, 23, 3}},
             {{sub_phase, 3}, {vertical_speed, -31}, {forward_speed, -7020}}},
            {.name = "vertical speed 0 or more",
             .given = {{sub_phase, 3}, {vertical_speed, -3}, {forward_speed, -2700}},
             .calls = {shared_state_step},
             .holds = {{sub_phase, 4}, {y, 197}, {forward_speed, -2560}, {x, 90}},
             .accesses = {etc, store(vertical_speed, 1), load(forward_speed, -2700), store(forward_speed, -2444),
                          store(forward_speed, -2560), etc}},
            {"fall", {{sub_phase, 4}, {vertical_speed, 55}}, {}, {shared_state_step}, {vertical_speed, 63}},
            {"fall at side 2",
             {{sub_phase, 4}, {vertical_speed, 56}, {contact_side, 2}},
             {},
             {shared_state_step},
             {{vertical_speed, 60}, {state, 13}},
             -1},
            {"landing latch",
             {{sub_phase, 4}, {landing_latch, 1}},
             {},
             {shared_state_step, {resident_80077CFC, self, motions, 24, 4}, resident_8003116C, shared_state_step},
             {{sub_phase, 5}, {second_timer, 29}, {forward_speed, -5096}}},
            {"settle",
             {{sub_phase, 5}, {forward_speed, -2048}},
             {},
             {resident_8003116C, {resident_80077CFC, self, motions, 25, 5}, shared_state_step},
             {{sub_phase, 6}, {second_timer, 9}, {forward_speed, 64}}},
            {"settle over", {sub_phase, 6}, {}, {}, {{sub_phase, 0}, {sub_state, 1}}, 1},
        });
}

// The vertical speed starts at -30, which puts y at 170, and is -26 after that step. At the end
// the side bit outranks the landing bit: an answer of 1 steps sub_state, but 3, which holds both,
// gives state 13 and -1.
TEST(Kind13Actor, RunsTheArc) {
    play(
        {"stage-b-01", arc, {self}, {placed, {motion_number, 5}, {sub_phase, 1}}},
        {
            {"set-up",
             {sub_phase, 0},
             {},
             {{resident_80077CFC, self, motions, 0, 2}, shared_state_step},
             {{y, 170}, {vertical_speed, -26}, {angle, 136}, {sub_phase, 1}},
             0},
            {"landing latch",
             {vertical_speed, 18},
             {shared_state_step, 1},
             {shared_state_step},
             {{vertical_speed, 20}, {state_word, 0x10000}},
             1},
            {"the shared step answers 3", {}, {shared_state_step, 3}, {shared_state_step}, {state_word, 0x1000D00}, -1},
        });
}

// Each travel step forms both products and loads the position before it looks at the facing bit.
TEST(Kind13Actor, ReadsItsFacingOnceThePositionIsLoaded) {
    // The component at +0x4A is not read, because height moves by the vertical speed alone.
    // Positions go through whole words, so fractions of a unit add up from step to step.
    const Accesses travel = {load(forward_speed),  load(self.s16(0x48)), load(self.s16(0x4C)),  load(self.u32(0x2C)),
                             load(self.u32(0x34)), load(flag_halfword),  store(self.u32(0x2C)), store(self.u32(0x34))};
    play({"stage-b-01", jump_80124F04, {self}, {placed, {sub_phase, 1}, {flag_halfword, 1}}, {math::sin, 100}},
         {
             {.name = "jump_80124F04", .accesses = {etc, travel, etc}},
             {.name = "jump_80125600", .start = jump_80125600, .accesses = {etc, travel, etc}},
             {.name = "arc", .start = arc, .accesses = {etc, travel, etc}},
         });
}

TEST(Kind13Actor, ReadsEachFlightValueOnceAStep) {
    const Accesses travel = {load(forward_speed),  load(self.s16(0x48)), load(self.s16(0x4C)),  load(self.u32(0x2C)),
                             load(self.u32(0x34)), load(flag_halfword),  store(self.u32(0x2C)), store(self.u32(0x34))};
    const Accesses vertical_step = {load(y), load(vertical_speed), store(y), load(vertical_speed),
                                    store(vertical_speed)};
    // Limited speeds are stored twice: -4421 plus 9600 is 5179, which reaches memory before -160
    // replaces it. Limiting the value first would leave the same end result and still fail here.
    play({"stage-b-01", jump_80124F04, {self}, {placed, {vertical_speed, -44}, {first_timer, 22}}, {math::sin, 100}},
         {
             {.name = "set-up with the heading test",
              .given = {{heading, 1025}, {flag_halfword, 0}},
              .accesses = {etc, load(heading), load(reference_heading), load(flag_halfword), store(flag_halfword, 1),
                           store(forward_speed, -13264), etc}},
             {.name = "vertical speed negative",
              .given = {{sub_phase, 1}, {forward_speed, -13264}},
              .accesses = {etc, travel, vertical_step, load(forward_speed), store(forward_speed, -12496),
                           load(first_timer, 22), store(first_timer, 21), load(first_timer, 21), math::sin, etc}},
             {.name = "vertical speed negative on jump_80125600",
              .given = {{sub_phase, 1}, {forward_speed, -6000}},
              .start = jump_80125600,
              .accesses = {etc, travel, vertical_step, load(forward_speed), store(forward_speed, -5232),
                           load(first_timer), etc}},
             {.name = "bounce",
              .given = {{sub_phase, 3}, {forward_speed, -4421}, {second_timer, 1}},
              .accesses = {etc, vertical_step, load(forward_speed), store(forward_speed, 5179),
                           store(forward_speed, -160), travel, etc}},
             {.name = "bounce on jump_80125600",
              .given = {{sub_phase, 3}, {forward_speed, -4421}, {second_timer, 1}},
              .start = jump_80125600,
              .accesses = {etc, vertical_step, load(forward_speed), store(forward_speed, 5179),
                           store(forward_speed, -160), travel, etc}},
         });
}

}  // namespace
}  // namespace test::actor
