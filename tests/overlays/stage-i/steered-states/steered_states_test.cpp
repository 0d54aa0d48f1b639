/*
 * Checks the states of an actor steered by the player: standing at 0x8010E0F4, walking at
 * 0x8010E3B8 and a timed sequence at 0x8010C9D8. Standing and walking frames read the input,
 * steer, move, and may run check_hand_over when a button of the mask is down, whose answer can
 * replace the state. Standing passes to walking when a direction is held, walking returns to
 * standing once braked to a stop, and the sequence's first phase ends in standing. These frames
 * share a ground probe followed by a landing or a fall. Order matters, so several rows check
 * single loads and stores.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), spawned = record(1);
constexpr Address resident_80076D68 = 0x80076D68, resident_80074590 = 0x80074590,
                  resident_object_change_state = 0x80054D14, resident_8003116C = 0x8003116C,
                  resident_8005A39C = 0x8005A39C, resident_80054E80 = 0x80054E80, read_input_direction = 0x8010C160,
                  probe_ground = 0x8010C4C4, move_on_stage = 0x8010C674;
constexpr Address steer_with_turnaround = 0x8010B760;  // stage I: "walk control"
constexpr Address time_contact_effect = 0x8010BD54;    // stage I: "step effects"
constexpr Address check_hand_over = 0x8010BEF8;        // stage I: "action check"
// fine_y covers y: the word at 0x30 is the height in 65536ths and y is its upper half, so a store
// to one changes the other. timer has two uses: it is set to 7 for walking and the sequence's
// first phase, and counts 30 frames in the second phase, while the first phase counts in
// first_phase_timer. That is why the phases must set it afresh.
constexpr Place kind_active = self.u8(0), main_state = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                byte_07 = self.u8(7), ground_contact = self.u8(0x29), x = self.s16(0x2E), fine_y = self.s32(0x30),
                y = self.s16(0x32), z = self.s16(0x36), timer = self.u16(0x40), step_alternation = self.u16(0x42),
                speed = self.s16(0x44), kind_46 = self.u8(0x46), vertical_speed_50 = self.s16(0x50),
                height_offset = self.s16(0x84), byte_146 = self.u8(0x146), input_direction = self.u8(0x147),
                walk_mode = self.u8(0x149), input_strength = self.u8(0x14B), cleared_14E = self.u16(0x14E),
                button_flag = self.u8(0x165), first_phase_timer = self.u8(0x167);
constexpr Place pad = mem.u16(0x800E7E68), mask = mem.u16(0x1F800174), frame_counter = mem.u16(0x1F80017C),
                substitute_buttons_166 = mem.u16(0x1F800166), substitute_buttons_190 = mem.u16(0x1F800190),
                object_gate_byte = mem.u8(0x1F800137), completion_flag_80E = mem.u8(0x800BF80E),
                progress_800BF81E = mem.u8(0x800BF81E);

// The probe both writes the contact byte and returns 1. Rows without this answer leave the actor
// in the air, so they show the fall instead.
const Answers landed{probe_ground, sets({ground_contact, 1}, 1)};
// 0x20 & 0x60 is not 0, so a button of the mask is down.
const Values pressed{{pad, 0x20}, {mask, 0x60}};

// Every state ends its frame with the ground probe and this landing or fall.
TEST(SteeredStates, LandOrFallAfterTheProbe) {
    // Standing, walking and the timed sequence, in that order. Each is entered in sub-state 1,
    // past its set-up, with both timers at 5 so that the sequence does not end during the frame.
    for (Address entry : {0x8010E0F4u, 0x8010E3B8u, 0x8010C9D8u}) {
        const Values base{{sub_state, 1}, {first_phase_timer, 5}, {timer, 5}, {y, 100}, {input_direction, 0x80}};
        // A landing clears the vertical speed, whatever its sign, and makes the extra call only
        // above 0x1400. A fall adds 0x360 and stops at 0x3E00: 0x3AA0 + 0x360 is exactly 0x3E00,
        // while 0x3B00 + 0x360 = 0x3E60 is cut. The height then gains the new speed times 256, so
        // a change to the clamp also changes how far the actor drops in that same frame.
        play(
            {"stage-i-01", entry, {self}, base},
            {
                {.name = "no resident call up to 0x1400",
                 .given = {vertical_speed_50, 0x1400},
                 .answers = landed,
                 .calls = {etc, probe_ground, etc},
                 .holds = {vertical_speed_50, 0}},
                {.name = "a resident call above",
                 .given = {vertical_speed_50, 0x1401},
                 .answers = landed,
                 .calls = {etc, probe_ground, etc, {resident_80074590, 3, 0, 0}, etc},
                 .holds = {vertical_speed_50, 0}},
                {.name = "a negative speed",
                 .given = {vertical_speed_50, -0x100},
                 .answers = landed,
                 .holds = {vertical_speed_50, 0}},
                {.name = "falls to 0x3E00", .given = {vertical_speed_50, 0x3AA0}, .holds = {vertical_speed_50, 0x3E00}},
                {.name = "cut to 0x3E00", .given = {vertical_speed_50, 0x3B00}, .holds = {vertical_speed_50, 0x3E00}},
                // The clamp tests the sum as it stores it; the speed is read again before the y word.
                {.name = "the order of the fall's reads",
                 .given = {vertical_speed_50, 0x100},
                 .accesses = {etc, probe_ground, etc, load(vertical_speed_50), store(vertical_speed_50, 0x460),
                              load(vertical_speed_50), load(fine_y), store(fine_y), etc}},
            });
    }
}

// The timed sequence's first phase takes the last direction before it forces the strength, and its fall step reads
// the ground byte afresh after the test that chooses the step effects, and it reads its frame count once to test it and
// count it down; both set-ups read the sub-state before their stores.
TEST(TimedSequences, ReadsInTheOrderOfItsSteps) {
    // Direction 0x85 loses its top bit and becomes 5, which must be stored before
    // steer_with_turnaround so that the steering sees a held direction. Both set-ups make their
    // resident calls first and load the sub-state afterwards, so a call that changed it would be
    // noticed. The first phase sets its timer to 30 here and the second phase uses the other
    // timer.
    play({"stage-i-01", 0x8010C9D8, {self}, {{sub_state, 1}, {first_phase_timer, 5}, {input_direction, 0x85}}},
         {{.name = "in the air",
           .accesses = {etc, load(input_direction), store(input_strength, 3), store(input_direction, 5),
                        steer_with_turnaround, etc, probe_ground, load(ground_contact), load(ground_contact),
                        load(vertical_speed_50), etc, store(fine_y), load(first_phase_timer),
                        store(first_phase_timer, 4), etc}},
          {.name = "the first phase's set-up",
           .given = {sub_state, 0},
           .accesses = {etc, resident_80074590, load(sub_state), store(first_phase_timer, 30), store(byte_07, 0),
                        store(timer, 7), store(step_alternation, 0), store(sub_state, 1), etc}},
          {.name = "the second phase's set-up",
           .given = {sub_state, 2},
           .accesses = {etc, resident_80074590, load(sub_state), store(timer, 30), store(sub_state, 3)}}});
}

// The sub-state is not given and the set-up runs, after which the same frame goes on to steer and
// move. As direction 0x12 has its top bit clear, it counts as held and the actor leaves for state
// 1 at once.
TEST(Standing, SetsUpThenWalksOffWhenADirectionIsHeld) {
    // The button flag selects 0x11 for the first state change. The spawn's position has y 200 + 50
    // = 250, the height offset added, with x and z as they are; the halves marked any are not
    // checked. Byte 0x28 of the returned record is then set to 0x80. The sub-state goes back to 0
    // so that walking starts with its own set-up.
    play({"stage-i-01",
          0x8010E0F4,
          {self},
          {{speed, 0x300},
           {cleared_14E, 9},
           {byte_07, 4},
           {button_flag, 1},
           {input_direction, 0x12},
           {x, 100},
           {y, 200},
           {height_offset, 50},
           {z, 300},
           {state, 0}}},
         {{.name = "first frame",
           .answers = {{resident_8003116C, spawned}, landed},
           .calls = {{resident_object_change_state, self, 0x11, 4},
                     {read_input_direction, self},
                     {steer_with_turnaround, self},
                     {move_on_stage, self, 0},
                     {resident_80054E80, self, 1},
                     {resident_8003116C, 0x35, halves({any, 100, any, 250, any, 300}), -90},
                     {probe_ground, self}},
           .holds = only({{speed, 0},
                          {cleared_14E, 0},
                          {byte_07, 0},
                          {sub_state, 0},
                          {state, 1},
                          {spawned.u8(0x28), 0x80},
                          {ground_contact, 1}})}});
}

TEST(Standing, IdlesWithNoDirection) {
    // 0x85 has its top bit set, so nothing is held and the actor stays in this state.
    const Values base{{sub_state, 2}, {input_direction, 0x85}, {kind_46, 0x11}};
    // The gate byte is tested ahead of the button flag: with both set, the change is to 2, and it
    // comes before resident_80076D68 instead of after it. Without the flag, 0x1234, the answer of
    // resident_80076D68, must survive the state change in between, because resident_8005A39C
    // receives it. With +0x46 already at 2 that change is left out. An unknown sub-state still
    // falls: 0x3B00 is cut to 0x3E00, and the height gains 0x3E0000.
    play({"stage-i-01", 0x8010E0F4, {self}, base},
         {
             {.name = "object_gate_byte set",
              .given = {{object_gate_byte, 1}, {button_flag, 1}},
              .calls = {read_input_direction,
                        steer_with_turnaround,
                        move_on_stage,
                        {resident_object_change_state, self, 2, 4},
                        {resident_80076D68, self},
                        probe_ground},
              .holds = {progress_800BF81E, 1}},
             {.name = "button flag set",
              .given = {button_flag, 1},
              .calls = {read_input_direction,
                        steer_with_turnaround,
                        move_on_stage,
                        resident_80076D68,
                        {resident_object_change_state, self, 0x11, 2},
                        probe_ground},
              .holds = {progress_800BF81E, 1}},
             {.name = "no button flag, +0x46 at 0x11",
              .answers = {resident_80076D68, 0x1234},
              .calls = {read_input_direction,
                        steer_with_turnaround,
                        move_on_stage,
                        resident_80076D68,
                        {resident_object_change_state, self, 2, 2},
                        {resident_8005A39C, self, 0x1234},
                        probe_ground}},
             {.name = "no button flag, +0x46 at 2",
              .given = {kind_46, 2},
              .answers = {resident_80076D68, 0x1234},
              .calls = {read_input_direction,
                        steer_with_turnaround,
                        move_on_stage,
                        resident_80076D68,
                        {resident_8005A39C, self, 0x1234},
                        probe_ground}},
             {.name = "beyond its sub-states only runs the tail",
              .given = {{sub_state, 4}, {vertical_speed_50, 0x3B00}},
              .calls = {probe_ground},
              .holds = only({{progress_800BF81E, 1}, {fine_y, 0x3E0000}, {vertical_speed_50, 0x3E00}})},
         });
}

// The action check runs on a button of the mask only; what it answers decides whether the state goes on.
const Rows action_checks{
    {.name = "no button of the mask", .given = {{pad, 0x20}, {mask, 0x40}}, .calls = {etc, probe_ground}},
    {.name = "nothing taken",
     .given = pressed,
     .answers = {check_hand_over, 0},
     .calls = {etc, {check_hand_over, self}, etc}},
    {.name = "an object taken",
     .given = pressed + Values{{substitute_buttons_166, 7}, {substitute_buttons_190, 7}},
     .answers = {check_hand_over, 1},
     .calls = {etc, check_hand_over, etc, probe_ground},
     .holds = {{kind_active, 3},
               {main_state, 4},
               {state, 0x25},
               {sub_state, 0},
               {substitute_buttons_166, 0},
               {substitute_buttons_190, 0}}},
};

// The shared rows run in sub-state 1 with no direction held, so a change of state can come only
// from the check's answer.
TEST(Standing, ActionCheck) {
    play({"stage-i-01", 0x8010E0F4, {self}, {{sub_state, 1}, {input_direction, 0x80}}}, action_checks);
    // Answer 2 means that the check has dealt with the state: although direction 0x10 is held, the
    // state is not moved on to walking, but the probe and the fall still run and progress_800BF81E
    // is set. Answer 1 also ends the standing part early and leaves that byte at 0.
    play({"stage-i-01", 0x8010E0F4, {self}, {{sub_state, 1}, {input_direction, 0x10}, {progress_800BF81E, 0}}},
         {{.name = "the check that sets the state itself skips the rest",
           .given = pressed,
           .answers = {check_hand_over, 2},
           .calls = {read_input_direction, steer_with_turnaround, move_on_stage, check_hand_over, probe_ground},
           .holds = only({{progress_800BF81E, 1}, {fine_y, 0x36000}, {vertical_speed_50, 0x360}})},
          {.name = "taken: no flag",
           .given = pressed,
           .answers = {check_hand_over, 1},
           .holds = {progress_800BF81E, 0}}});
}

// Walk mode 2 from the steering ends the walk, and 4 means braking for a reversal. Unlike
// standing, walking calls time_contact_effect before the ground probe, so that call works with the
// contact byte from before this frame's probe.
TEST(Walking, WalksStopsAndBrakesForAReversal) {
    // Frame 1 is one on which the reversal spawns its effect; the row with frame 4 is one on which
    // it does not. The position gives the same 100, 250 and 300 as in standing.
    const Values base{{state, 1},          {sub_state, 1}, {frame_counter, 1}, {x, 100}, {y, 200},
                      {height_offset, 50}, {z, 300}};
    // The first frame resets the step timer to 7 and then walks in the same call. On a stop the
    // state change takes 8 as its last argument for 2, but 4 for 0x11. When an object was taken,
    // the state must stay 0x25, so the stop's return to state 0 and its state change are both
    // skipped. The reversal's spawn is outside that skip and happens even then. An unknown
    // sub-state returns with no probe, no fall and no flag, where standing would still run its
    // tail.
    play({"stage-i-01", 0x8010E3B8, {self}, base},
         {
             {.name = "first frame",
              .given = {{sub_state, 0}, {timer, 3}, {step_alternation, 1}, {byte_07, 2}},
              .answers = landed,
              .calls = {{read_input_direction, self},
                        {steer_with_turnaround, self},
                        {resident_80054E80, self, 0},
                        {move_on_stage, self, 0},
                        {resident_80076D68, self},
                        {time_contact_effect, self},
                        {probe_ground, self}},
              .holds = only({{timer, 7},
                             {step_alternation, 0},
                             {byte_07, 0},
                             {sub_state, 1},
                             {ground_contact, 1},
                             {progress_800BF81E, 1}})},
             {.name = "braked to a stop",
              .given = {walk_mode, 2},
              .answers = landed,
              .calls = {read_input_direction,
                        steer_with_turnaround,
                        resident_80054E80,
                        move_on_stage,
                        resident_80076D68,
                        {resident_object_change_state, self, 2, 8},
                        time_contact_effect,
                        probe_ground},
              .holds = only({{state, 0}, {sub_state, 0}, {ground_contact, 1}})},
             {.name = "braked to a stop, button flag set",
              .given = {{walk_mode, 2}, {button_flag, 1}},
              .calls = {etc, {resident_object_change_state, self, 0x11, 4}, etc}},
             {.name = "an object taken with walk mode 2",
              .given = pressed + Values{{walk_mode, 2}},
              .answers = {check_hand_over, 1},
              .calls = {read_input_direction, steer_with_turnaround, resident_80054E80, move_on_stage,
                        resident_80076D68, check_hand_over, time_contact_effect, probe_ground},
              .holds = {{state, 0x25}, {progress_800BF81E, 0}}},
             {.name = "braking for a reversal, a spawn at its position",
              .given = {walk_mode, 4},
              .answers = {resident_8003116C, spawned},
              .calls = {etc,
                        resident_80076D68,
                        {resident_8003116C, 0x35, halves({any, 100, any, 250, any, 300}), -90},
                        time_contact_effect,
                        probe_ground},
              .holds = {{spawned.u8(0x28), 0x80}, {progress_800BF81E, 1}}},
             {.name = "braking for a reversal, taken, still a spawn",
              .given = pressed + Values{{walk_mode, 4}},
              .answers = {check_hand_over, 1},
              .calls = {etc, check_hand_over, resident_8003116C, time_contact_effect, probe_ground}},
             {.name = "braking for a reversal on a paced-out frame",
              .given = {{walk_mode, 4}, {frame_counter, 4}},
              .calls = {etc, resident_80076D68, time_contact_effect, probe_ground}},
             {.name = "beyond its sub-states does nothing", .given = {sub_state, 2}, .calls = {}, .holds = only()},
         });
    // The same rows must hold here, which keeps the answer to a taken object alike in both states:
    // the record's bytes change together and both substitute button words are cleared.
    play({"stage-i-01", 0x8010E3B8, {self}, {{state, 1}, {sub_state, 1}}}, action_checks);
}

// Sub-states 0 and 1 are the first phase, which ends in standing. Sub-states 2 and 3 are the
// second, which ends in main state 4 and state 0x20. Nothing here leads from the first to the
// second, so the second needs its sub-state set from elsewhere.
TEST(TimedSequences, KeepsItsLastDirectionThenStands) {
    // Nothing is held and the strength is 0, so the 0x15 and 3 seen by the steering are the
    // phase's own work. The completion flag starts at 7 to make the second set-up's clearing
    // visible.
    const Values base{{state, 9}, {input_direction, 0x95}, {input_strength, 0}, {y, 100}, {completion_flag_80E, 7}};
    // The first frame sets the timer to 30 and counts it at once, hence 29. The height goes up by
    // 10 before the probe, from 100 to 110, and the fall adds 0x360 * 256 = 0x36000 to that. Step
    // effects run after the probe and need contact, so they are absent in the air. A timer already
    // at 0 stays 0 and does not wrap to 255. The second phase does not count in its set-up frame,
    // so its 30 frames start with the next one; the last sets the completion flag to 1 along with
    // the new state.
    play(
        {"stage-i-01", 0x8010C9D8, {self}, base},
        {
            {.name = "first frame, in the air",
             .given = {{sub_state, 0}, {byte_146, 3}, {byte_07, 2}, {timer, 9}, {step_alternation, 1}},
             .calls = {{0x80053D90, self},
                       {0x80054198, self},
                       {resident_object_change_state, self, 0xE0, 4},
                       {resident_80074590, 0x3A, 0, 0},
                       {steer_with_turnaround, with({{input_direction, 0x15}, {input_strength, 3}})},
                       {resident_80054E80, self, 0},
                       {move_on_stage, self, 0},
                       {resident_80076D68, self},
                       {probe_ground, with({y, 110})}},
             .holds = only({{byte_146, 0},
                            {first_phase_timer, 29},
                            {byte_07, 0},
                            {timer, 7},
                            {step_alternation, 0},
                            {sub_state, 1},
                            {input_direction, 0x15},
                            {input_strength, 3},
                            {vertical_speed_50, 0x360},
                            {fine_y, (110 << 16) + 0x36000}})},
            {.name = "on the ground the step effects run",
             .given = {{sub_state, 1}, {first_phase_timer, 5}},
             .answers = landed,
             .calls = {steer_with_turnaround,
                       resident_80054E80,
                       move_on_stage,
                       resident_80076D68,
                       probe_ground,
                       {time_contact_effect, self}},
             .holds = {{first_phase_timer, 4}, {state, 9}}},
            {.name = "its timer at 0",
             .given = {{sub_state, 1}, {first_phase_timer, 0}},
             .answers = landed,
             .holds = {{first_phase_timer, 0}, {state, 0}, {sub_state, 0}}},
            {.name = "second phase set-up",
             .given = {{sub_state, 2}, {byte_146, 3}},
             .calls = {0x80053D90,
                       0x80054198,
                       {resident_object_change_state, self, 0xDF, 4},
                       {resident_80074590, 0x3A, 0, 0}},
             .holds = only({{completion_flag_80E, 0}, {byte_146, 0}, {timer, 30}, {sub_state, 3}})},
            {.name = "second phase counting",
             .given = {{sub_state, 3}, {timer, 2}},
             .calls = {{resident_80076D68, self}, {0x800551C4, self}},
             .holds = only({timer, 1})},
            {.name = "second phase to the end",
             .given = {{sub_state, 3}, {timer, 1}, {byte_07, 5}},
             .calls = {resident_80076D68, 0x800551C4},
             .holds = only(
                 {{timer, 0}, {completion_flag_80E, 1}, {main_state, 4}, {state, 0x20}, {sub_state, 0}, {byte_07, 0}})},
            {.name = "beyond its sub-states does nothing", .given = {sub_state, 4}, .calls = {}, .holds = only()},
        });
}

}  // namespace
}  // namespace test
