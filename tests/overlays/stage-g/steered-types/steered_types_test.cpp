/*
 * Checks the per-frame handlers of two object types, one that stands and one that moves, by
 * running each on a record and comparing calls, memory, results and the order of accesses. Both
 * set themselves up in sub-state 0, read the direction, steer, move along the heading and get
 * pushed out of walls, then take an action request or their own step, probe the ground and close
 * the frame. Switching type means writing the type byte and putting the sub-state back to 0, so
 * that the next handler sets itself up. Rows for requests and closing steps are shared by both
 * handlers; the last tests fix the order of steps and the entries inside the handlers.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The dust record is what resident_8003116C is made to answer; a row that answers 0 instead covers
// the case where no record is to be had, and the frame must go on to the ground probe.
constexpr Record self = record(0), dust = record(1);
// stage G calls check_hand_over "the action request check" and time_contact_effect "the step-effect timer".
constexpr Address stand = 0x8010D288, move = 0x8010D6B4, resident_object_change_state = 0x80054D14,
                  read_input_direction = 0x8010B2D0, steer_with_turnaround = 0x8010A8D0, resident_cos = 0x80083F50,
                  resident_sin = 0x80083E80, wall_push_out = 0x801258A4, check_hand_over = 0x8010B068,
                  resident_80076D68 = 0x80076D68, resident_80054E80 = 0x80054E80, resident_8003116C = 0x8003116C,
                  time_contact_effect = 0x8010AEC4, probe_ground = 0x8010B634, resident_80074590 = 0x80074590,
                  resident_8005A39C = 0x8005A39C;
// Each coordinate is the upper half of a 32-bit fixed-point word: x at +0x2E belongs to the word
// at +0x2C, y at +0x32 to +0x30 and z at +0x36 to +0x34. A change of 0x10000 in such a word
// therefore moves the coordinate by 1, and a store to the word changes the half as well.
constexpr Place kind_active = self.u8(0), main_state = self.u8(4), type = self.u8(5), sub_state = self.u8(6),
                byte_07 = self.u8(7), contact_flag = self.u8(0x29), vertical_speed = self.s16(0x50),
                heading = self.u16(0x56), surface_code = self.u16(0x6A), direction_code = self.u8(0x147),
                reversal_byte = self.u8(0x149), input_flag = self.u8(0x165), flags_half = self.s16(0x17E),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), pad_buttons = mem.u16(0x800E7E68),
                action_button_mask = mem.u16(0x1F800174), pacing_counter = mem.u16(0x1F80017C),
                object_gate_byte = mem.u8(0x1F800137), scratch_1F8001C6 = mem.u16(0x1F8001C6),
                progress_800BF81E = mem.u8(0x800BF81E), substitute_pad_buttons = mem.u16(0x1F800166),
                substitute_button_word = mem.u16(0x1F800190);

// The button word and its mask share a bit, which is what makes the handlers ask check_hand_over.
// Rows without these values expect no such call.
const Values pressed{{pad_buttons, 0x20}, {action_button_mask, 0x20}};
// A point well inside the box on all three axes, so that a row can push one coordinate to its edge
// without the others deciding the outcome.
const Values in_box{{x, 8960}, {z, 10600}, {y, -3300}};

TEST(Standing, RunsItsFrame) {
    // Sub-state 1 skips the set-up, contact 1 keeps the object from falling, and direction code
    // 0x80 keeps it standing, where 0x20 starts the move. In the moving row x gains 0x100 * 2048 /
    // 16 = 0x8000 and z loses 0x100 * 4096 / 16 = 0x10000, half a unit and one unit. The dust goes
    // to y 20 plus the 5 from +0x84, so 25. The result is 4 when the move starts and 1 when the
    // object stays in its type.
    play({"stage-g-01", stand, {self}, {{sub_state, 1}, {contact_flag, 1}, {direction_code, 0x80}}},
         {
             {"set up, then the frame",
              {{sub_state, 0}, {self.s16(0x44), 9}, {self.u16(0x14E), 5}, {byte_07, 3}},
              {},
              {{resident_object_change_state, self, 2, 4},
               read_input_direction,
               steer_with_turnaround,
               resident_cos,
               resident_sin,
               wall_push_out,
               resident_80076D68,
               resident_8005A39C,
               probe_ground},
              {{sub_state, 1}, {self.s16(0x44), 0}, {self.u16(0x14E), 0}, {byte_07, 0}, {progress_800BF81E, 1}},
              1},
             {"set up with the input flag",
              {{sub_state, 0}, {input_flag, 1}},
              {},
              {{resident_object_change_state, self, 17, 4}, etc}},
             {"moves along its heading and is pushed out of walls",
              {{self.s16(0x44), 0x100}, {heading, 0x400}, {self.s16(0x62), -30}},
              {{resident_cos, 2048}, {resident_sin, 4096}},
              {read_input_direction,
               steer_with_turnaround,
               {resident_cos, 0x400},
               {resident_sin, 0x400},
               {wall_push_out, self + 0x2C, 0x1F8000C0},
               etc},
              {{self.s32(0x2C), 0x8000}, {self.s32(0x34), -0x10000}, {mem.s16(0x1F8000C2), -30}}},
             {"from sub-state 4 only the floor and the closing test",
              {sub_state, 4},
              {},
              {probe_ground},
              {{progress_800BF81E, 1}},
              1},
             {"a direction held starts the move with dust",
              {{direction_code, 0x20}, {x, 10}, {y, 20}, {self.u16(0x84), 5}, {z, 30}},
              {resident_8003116C, dust},
              {etc,
               wall_push_out,
               {resident_80054E80, self, 1},
               {resident_8003116C, 53, halves({any, 10, any, 25, any, 30}), -90},
               probe_ground},
              {{type, 1}, {sub_state, 0}, {dust.u8(0x28), 0x80}, {progress_800BF81E, 0}},
              4},
             {"no dust record", {direction_code, 0x20}, {resident_8003116C, 0}, {etc, resident_8003116C, probe_ground}},
             {"idles",
              {},
              {resident_80076D68, 7},
              {etc, wall_push_out, resident_80076D68, {resident_8005A39C, self, 7}, probe_ground}},
             {"idles with +0x46 at 17",
              {self.u8(0x46), 17},
              {resident_80076D68, 7},
              {etc,
               wall_push_out,
               resident_80076D68,
               {resident_object_change_state, self, 2, 2},
               {resident_8005A39C, self, 7},
               probe_ground}},
             {"idles with the input flag",
              {input_flag, 1},
              {},
              {etc, wall_push_out, resident_80076D68, {resident_object_change_state, self, 17, 2}, probe_ground}},
             {"idles while the gate is set",
              {object_gate_byte, 1},
              {},
              {etc, wall_push_out, {resident_object_change_state, self, 2, 4}, resident_80076D68, probe_ground}},
         });
}

// Both types take an action request alike, and close their frames alike.
const Rows requests{
    {"answer 1, a partner engaged: the object switches itself",
     pressed + Values{{substitute_pad_buttons, 9}, {substitute_button_word, 9}},
     {check_hand_over, 1},
     {etc, {check_hand_over, self}, etc},
     {{kind_active, 3},
      {main_state, 4},
      {type, 37},
      {sub_state, 0},
      {substitute_pad_buttons, 0},
      {substitute_button_word, 0},
      {progress_800BF81E, 0}},
     4},
    {"answer 2, the object switched to type 31 by the check, skips the type change",
     pressed + Values{{direction_code, 0x20}, {reversal_byte, 2}},
     {check_hand_over, 2},
     {etc, check_hand_over, etc},
     {{sub_state, 1}, {progress_800BF81E, 1}},
     1},
};

// These steps follow the ground probe. A fall adds 0x800 to the vertical speed, so 0x2C00 would
// give 0x3400 and is held at 0x3000. The heading wraps at 4096: 5632 counts as 1536, the low end
// of the inclusive window 1536 to 2560, and the surface must have 1 in its top four bits, as
// 0x1234 has. That switch to type 5 returns 4 and clears 0x800BF81E, while the switch to type 6 in
// the box returns 1 and leaves that byte at 1.
const Rows closing{
    {"falls, at most 0x3000",
     {{contact_flag, 0}, {vertical_speed, 0x2C00}},
     {},
     {etc, probe_ground},
     {{vertical_speed, 0x3000}}},
    {"falls from a vertical speed of 0",
     {{contact_flag, 0}, {vertical_speed, 0}},
     {},
     {etc, probe_ground},
     {{vertical_speed, 0x800}, {self.s32(0x30), 0x80000}}},
    {"lands at 0x1E00 without the call", {vertical_speed, 0x1E00}, {}, {etc, probe_ground}, {{vertical_speed, 0}}},
    {"lands above 0x1E00 with resident_80074590",
     {vertical_speed, 0x1E01},
     {},
     {etc, probe_ground, {resident_80074590, 3, 0, 0}},
     {{vertical_speed, 0}}},
    {"top bits 1 and a heading in the window",
     {{surface_code, 0x1234}, {heading, 1536}},
     {},
     {etc},
     {{type, 5}, {progress_800BF81E, 0}},
     4},
    {"a heading at the window's other end", {{surface_code, 0x1000}, {heading, 2560}}, {}, {etc}, {{type, 5}}},
    {"a heading a turn further on", {{surface_code, 0x1000}, {heading, 5632}}, {}, {etc}, {{type, 5}}},
    {"a heading below the window", {{surface_code, 0x1000}, {heading, 1535}}, {}, {etc}, {{progress_800BF81E, 1}}, 1},
    {"a heading above the window", {{surface_code, 0x1000}, {heading, 2561}}, {}, {etc}, {{progress_800BF81E, 1}}, 1},
    {"another surface", {{surface_code, 0x2000}, {heading, 2048}}, {}, {etc}, {{progress_800BF81E, 1}}, 1},
    {"in the box",
     in_box + Values{{byte_07, 4}},
     {},
     {etc},
     {{type, 6}, {sub_state, 0}, {byte_07, 0}, {scratch_1F8001C6, 1}, {progress_800BF81E, 1}},
     1},
    {"main state 4: the box is not tested",
     in_box + Values{main_state, 4},
     {},
     {etc},
     {{scratch_1F8001C6, 0}, {progress_800BF81E, 1}},
     1},
};

/// Each edge of the box, for an object of the handler's own type.
Rows box_edges() {
    Rows rows;
    // One value put on or just past a limit. The flag word goes into the signed half at +0x17E, so
    // -0x8000 sets its top bit, which widens the x range by 22 on both sides: 8852 to 9068 becomes
    // 8830 to 9090.
    struct Edge {
        const char* name;
        Place place;
        s32 value;
        bool inside;
        s32 flag_word;
    };
    // The limits come in pairs, the last value inside and the first one outside, since both ends
    // of each range are inclusive. The wide limits are tried for x alone; the z and y edges run
    // with the flag clear.
    for (const Edge& edge :
         {Edge{"lowest x", x, 8852, true, 0}, Edge{"below x", x, 8851, false, 0}, Edge{"highest x", x, 9068, true, 0},
          Edge{"above x", x, 9069, false, 0}, Edge{"lowest wide x", x, 8830, true, -0x8000},
          Edge{"below wide x", x, 8829, false, -0x8000}, Edge{"highest wide x", x, 9090, true, -0x8000},
          Edge{"above wide x", x, 9091, false, -0x8000}, Edge{"lowest z", z, 10551, true, 0},
          Edge{"below z", z, 10550, false, 0}, Edge{"highest z", z, 10709, true, 0},
          Edge{"above z", z, 10710, false, 0}, Edge{"lowest y", y, -3500, true, 0}, Edge{"below y", y, -3501, false, 0},
          Edge{"highest y", y, -3180, true, 0}, Edge{"above y", y, -3179, false, 0}}) {
        // The edge value comes after in_box and so replaces one coordinate of the inner point.
        // Outside the box the type is expected to stay 0, which holds just for a scene that starts
        // with type 0. The result and byte 0x800BF81E are 1 either way, so the type and the
        // scratch half tell the cases apart.
        rows += Rows{{edge.name,
                      in_box + Values{{edge.place, edge.value}, {flags_half, edge.flag_word}},
                      {},
                      {etc},
                      {{scratch_1F8001C6, edge.inside ? 1 : 0}, {type, edge.inside ? 6 : 0}, {progress_800BF81E, 1}},
                      1}};
    }
    return rows;
}

TEST(Standing, TakesRequestsAndClosesItsFrame) {
    // The type is left at 0, which box_edges relies on. In the shared request rows, answer 2 comes
    // with direction code 0x20, which would otherwise start the move here; the row shows that the
    // check's own switch must not be overwritten by it.
    const Scene scene{"stage-g-01", stand, {self}, {{sub_state, 1}, {contact_flag, 1}, {direction_code, 0x80}}};
    play(scene, requests);
    play(scene, closing);
    play(scene, box_edges());
}

TEST(Moving, RunsItsFrame) {
    // Unlike the standing handler, which still probes the floor in sub-state 4, this one does
    // nothing at all in sub-state 2. A reversal byte of 2 stops the move and returns to type 0
    // with result 4, yet the step effect and the ground probe still run. Dust for a reversal byte
    // of 4 needs the low two bits of the pacing counter clear: 4 passes, 2 does not. It comes even
    // after a request was answered, so that step does not depend on the type being kept.
    play({"stage-g-01", move, {self}, {{sub_state, 1}, {type, 1}, {contact_flag, 1}}},
         {
             {"set up, then the frame",
              {{sub_state, 0}, {self.u16(0x40), 3}, {self.u16(0x42), 1}, {byte_07, 5}},
              {},
              {read_input_direction,
               steer_with_turnaround,
               {resident_80054E80, self, 0},
               resident_cos,
               resident_sin,
               wall_push_out,
               resident_80076D68,
               time_contact_effect,
               probe_ground},
              {{sub_state, 1}, {self.u16(0x40), 7}, {self.u16(0x42), 0}, {byte_07, 0}, {progress_800BF81E, 1}},
              1},
             {"sub-state 2 does nothing", {{sub_state, 2}, {self.s16(0x44), 0x100}}, {}, {}, only(), 1},
             {"moves along its heading and is pushed out of walls",
              {{self.s16(0x44), 0x100}, {heading, 0x400}, {self.s16(0x62), -30}},
              {{resident_cos, 2048}, {resident_sin, 4096}},
              {read_input_direction,
               steer_with_turnaround,
               resident_80054E80,
               {resident_cos, 0x400},
               {resident_sin, 0x400},
               {wall_push_out, self + 0x2C, 0x1F8000C0},
               {resident_80076D68, self},
               {time_contact_effect, self},
               {probe_ground, self}},
              {{self.s32(0x2C), 0x8000}, {self.s32(0x34), -0x10000}, {mem.s16(0x1F8000C2), -30}}},
             {"stops",
              {reversal_byte, 2},
              {},
              {etc, resident_80076D68, {resident_object_change_state, self, 2, 8}, time_contact_effect, probe_ground},
              {{type, 0}, {sub_state, 0}, {progress_800BF81E, 0}},
              4},
             {"stops with the input flag",
              {{reversal_byte, 2}, {input_flag, 1}},
              {},
              {etc, {resident_object_change_state, self, 17, 4}, etc}},
             {"reversal byte 4: dust",
              {{reversal_byte, 4}, {pacing_counter, 4}, {x, 10}, {y, 20}, {self.u16(0x84), 5}, {z, 30}},
              {resident_8003116C, dust},
              {etc,
               resident_80076D68,
               {resident_8003116C, 53, halves({any, 10, any, 25, any, 30}), -90},
               time_contact_effect,
               probe_ground},
              {{dust.u8(0x28), 0x80}}},
             {"dust also after a request",
              pressed + Values{{reversal_byte, 4}},
              {check_hand_over, 1},
              {etc, check_hand_over, resident_8003116C, time_contact_effect, probe_ground}},
             {"no dust while the low two bits of 0x1F80017C are not 0",
              {{reversal_byte, 4}, {pacing_counter, 2}},
              {},
              {etc, resident_80076D68, time_contact_effect, probe_ground}},
         });
}

TEST(Moving, TakesRequestsAndClosesItsFrame) {
    // The type starts at 1 here, so box_edges is not played: its rows for points outside expect
    // type 0. The reversal byte of 2 in the shared request rows is meant for this handler, as it
    // would otherwise stop the move after the check had switched the object.
    const Scene scene{"stage-g-01", move, {self}, {{sub_state, 1}, {type, 1}, {contact_flag, 1}}};
    play(scene, requests);
    play(scene, closing);
}

TEST(SteeredTypes, SetUpAndMoveInTheOrderOfTheirSteps) {
    // The two 32-bit words carry the fraction of x and z, so slow movement adds up over frames
    // even when the 16-bit coordinates do not change at once.
    const Place speed = self.s16(0x44), fine_x = self.s32(0x2C), fine_z = self.s32(0x34);
    // The position is moved before the walls are tested, x first and then z, so the push-out works
    // on the new position. The three halves from 0x1F8000C0 must be filled before the call as
    // well, because wall_push_out is given that address; the middle one is copied from +0x62 and
    // written last.
    const Accesses move_and_probe{{resident_sin},
                                  load(speed),
                                  load(fine_x),
                                  store(fine_x),
                                  load(fine_z),
                                  store(fine_z),
                                  store(mem.u16(0x1F8000C0)),
                                  load(self.u16(0x62)),
                                  store(mem.u16(0x1F8000C4)),
                                  store(mem.u16(0x1F8000C2)),
                                  wall_push_out};
    // The input flag is read and the speed cleared before the state change is called, and the
    // sub-state is read again after it, so the value from before the call is not reused. Sub-state
    // 1 is stored last, once the other fields are reset.
    play({"stage-g-01", stand, {self}, {{sub_state, 0}, {contact_flag, 1}, {direction_code, 0x80}}},
         {{.name = "standing",
           .accesses = {load(sub_state), load(input_flag), store(speed), resident_object_change_state, load(sub_state),
                        store(self.u16(0x14E)), store(byte_07), store(sub_state, 1), etc, move_and_probe, etc}}});
    // This set-up makes no state change call and does not read the input flag; it stores 7 at
    // +0x40 and clears +0x42 and +0x07 before it moves on to sub-state 1. The frame then goes on
    // in the same run, with the same move and wall test as when standing.
    play({"stage-g-01", move, {self}, {{sub_state, 0}, {contact_flag, 1}}},
         {{.name = "moving",
           .accesses = {load(sub_state), load(sub_state), store(self.u16(0x40), 7), store(self.u16(0x42)),
                        store(byte_07), store(sub_state, 1), etc, move_and_probe, etc}}});
    // The stop reads the input flag before it clears the type and the sub-state.
    play({"stage-g-01", move, {self}, {{sub_state, 1}, {type, 1}, {contact_flag, 1}, {reversal_byte, 2}}},
         {{.name = "stopping",
           .accesses = {etc,
                        load(reversal_byte, 2),
                        load(input_flag),
                        store(type, 0),
                        store(sub_state, 0),
                        {resident_object_change_state, self, 2, 8},
                        etc}}});
}

TEST(SteeredTypes, TheFallTestsTheSpeedItStores) {
    // The contact flag is read after the probe, so what the probe finds counts in this same frame.
    // The speed goes from 0x1000 to 0x1800, is stored and then read back, and y moves by the new
    // value: 0x1800 * 256 = 0x180000, or 24 units. Sub-state 4 skips steering and moving, which
    // keeps them out of the accesses.
    play({"stage-g-01", stand, {self}, {{sub_state, 4}, {vertical_speed, 0x1000}}},
         {{.name = "from sub-state 4",
           .accesses = {etc, probe_ground, load(contact_flag), load(vertical_speed, 0x1000),
                        store(vertical_speed, 0x1800), load(self.s32(0x30)), load(vertical_speed, 0x1800),
                        store(self.s32(0x30)), etc}}});
}

// Starting in the middle skips the code that keeps the record argument, so s1 must already hold
// the record. The first start, 0x84 bytes into the standing handler, leaves out
// read_input_direction; the second, at 0x364, comes after the ground probe and expects no calls,
// just the box test and result 1.
TEST(SteeredTypes, EntriesInsideTheHandlers) {
    // Stage G's seventh module enters both handlers at block starts, with the frame already open.
    play({"stage-g-07", stand, {self}, {{s1, self}, {sub_state, 1}, {contact_flag, 1}, {direction_code, 0x80}}},
         {
             {.name = "after the direction input",
              .calls = {steer_with_turnaround, resident_cos, resident_sin, wall_push_out, resident_80076D68,
                        resident_8005A39C, probe_ground},
              .start = 0x8010D30C},
             {.name = "at the closing test",
              .given = in_box,
              .calls = {},
              .holds = {{type, 6}, {progress_800BF81E, 1}},
              .result = 1,
              .start = 0x8010D5EC},
         });
    // The start lies 0x228 bytes into the moving handler, past its last call, so none is expected.
    // With contact 0 the fall still runs and takes the vertical speed from 0 to 0x800.
    play({"stage-g-07", move, {self}, {{s1, self}, {sub_state, 1}, {type, 1}, {contact_flag, 0}}},
         {{.name = "after the floor probe",
           .calls = {},
           .holds = {{vertical_speed, 0x800}},
           .result = 1,
           .start = 0x8010D8DC}});
}

}  // namespace
}  // namespace test
