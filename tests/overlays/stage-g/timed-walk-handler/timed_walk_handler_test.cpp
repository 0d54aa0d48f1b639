/*
 * Replays a handler that moves an object along its heading for a limited number of frames, and a
 * separate ending that leads to main state 4. The byte at +6 picks the step: 0 sets up and runs
 * its first frame at once, 1 runs, 2 sets up the ending and 3 counts it down. A run frame steers,
 * moves, pushes out of walls and probes the ground, then either lands or falls, according to the
 * contact byte that the probe leaves. One test enters the code part of the way through, as another
 * overlay does.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// stage G calls time_contact_effect "the step-effect timer".
constexpr Address timed_walk_handler = 0x8010BABC, resident_80076D68 = 0x80076D68, resident_80074590 = 0x80074590,
                  resident_object_change_state = 0x80054D14, steer_with_turnaround = 0x8010A8D0,
                  time_contact_effect = 0x8010AEC4, probe_ground = 0x8010B634, wall_push_out = 0x801258A4,
                  resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// Positions are 16.16 fixed point, and y is the upper half of fine_y, so a check on y sees whole
// units. The offsets at 0x1F8000C0 are a scratch vector that the handler fills just before it
// calls wall_push_out. run_countdown times the run, and countdown times the ending.
constexpr Place main_state = self.u8(4), type = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7),
                contact = self.u8(0x29), fine_x = self.s32(0x2C), fine_y = self.s32(0x30), y = self.u16(0x32),
                fine_z = self.s32(0x34), countdown = self.u16(0x40), half_42 = self.u16(0x42), speed = self.s16(0x44),
                vertical_speed = self.s16(0x50), heading = self.u16(0x56), probe_height_offset = self.u16(0x62),
                byte_146 = self.u8(0x146), direction_byte = self.u8(0x147), mode_byte_14B = self.u8(0x14B),
                run_countdown = self.u8(0x167), progress_800BF80E = mem.u8(0x800BF80E), offset_x = mem.s16(0x1F8000C0),
                offset_y = mem.s16(0x1F8000C2), offset_z = mem.s16(0x1F8000C4);

// The canned probe has to write the contact byte as well as answer 0x81, because the handler reads
// contact back from the object. Without this answer contact stays 0, and the frame counts as a
// fall.
const Answers landed{probe_ground, sets({contact, 0x81}, 0x81)};
// The call gets the object's position at +0x2C and an offset of (0, 40, 0), the 40 taken from
// +0x62.
const Call walked{wall_push_out, self + 0x2C, 0x1F8000C0, with({{offset_x, 0}, {offset_y, 40}, {offset_z, 0}})};
// The walk comes before the ground probe, so the ground is looked for at the place the object has
// moved to.
const Calls walk{
    {steer_with_turnaround, self}, {0x80054E80, self, 0}, {resident_cos, 0x400}, {resident_sin, 0x400}, walked,
    {resident_80076D68, self}};

TEST(StageGTimedWalkHandler, RunsAlongItsHeadingThenReturnsToType0) {
    // Heading a quarter turn: the speed of -16 moves z by +4096 (a sixteenth of a unit), x not at all.
    const Values given{{speed, -16},           {heading, 0x400},   {probe_height_offset, 40}, {y, 100},
                       {direction_byte, 0x93}, {run_countdown, 5}, {fine_z, 0x10000},         {progress_800BF80E, 7}};
    // With the sine of a quarter turn at 4096, z changes by -(-16 * 4096) / 16 = 4096, from
    // 0x10000 to 0x11000. y goes from 100 to 110 before the probe, and direction_byte loses bit 7,
    // from 0x93 to 0x13.
    const Values walked_on{{mode_byte_14B, 3}, {direction_byte, 0x13}, {fine_z, 0x11000}, {y, 110}};
    // A run countdown of 29 after set-up A means that 30 was stored and the first run frame took
    // one off. In a fall, 0x2800 + 0x800 = 0x3000 is stored, and y moves by 0x3000 << 8 =
    // 0x300000, or 48 units. A landing tests the speed as it was, and only above 7680 does it make
    // the sound. A run countdown already at 0 ends the run without being lowered, so it does not
    // wrap to 255.
    play({"stage-g-01", timed_walk_handler, {self}, given},
         {
             {"set-up A, then its first run frame",
              {{self.u8(0x146), 3}, {byte_07, 9}, {half_42, 1}, {countdown, 99}},
              landed,
              Calls{{0x80053D90, self},
                    {0x80054198, self},
                    {resident_object_change_state, self, 224, 4},
                    {resident_80074590, 58, 0, 0}}
                  + walk + Calls{{probe_ground, self}, {time_contact_effect, self}},
              only(walked_on
                   + Values{{byte_146, 0},
                            {byte_07, 0},
                            {countdown, 7},
                            {half_42, 0},
                            {sub_state, 1},
                            {run_countdown, 29},
                            {contact, 0x81},
                            {offset_y, 40}})},
             {"falls",
              {{sub_state, 1}, {vertical_speed, 0x2800}},
              {},
              walk + Calls{probe_ground},
              {{vertical_speed, 0x3000}, {fine_y, (110 << 16) + 0x300000}, {run_countdown, 4}}},
             {.name = "heading 0: along x",
              .given = {{sub_state, 1}, {heading, 0}, {fine_x, 0x10000}},
              .holds = {{fine_x, 0xF000}, {fine_z, 0x10000}}},
             {.name = "a negative speed",
              .given = {{sub_state, 1}, {vertical_speed, -0x4000}},
              .holds = {{vertical_speed, -0x3800}}},
             {"a hard landing",
              {{sub_state, 1}, {vertical_speed, 7681}},
              landed,
              {etc, probe_ground, time_contact_effect, {resident_80074590, 3, 0, 0}},
              {{vertical_speed, 0}}},
             {"a landing at exactly 7680 makes no sound",
              {{sub_state, 1}, {vertical_speed, 7680}},
              landed,
              {etc, probe_ground, time_contact_effect},
              {{vertical_speed, 0}}},
             {.name = "run countdown over",
              .given = {{sub_state, 1}, {run_countdown, 0}, {type, 5}},
              .answers = landed,
              .holds = {{type, 0}, {sub_state, 0}, {run_countdown, 0}}},
         });
}

TEST(StageGTimedWalkHandler, WorksOutBothStepsBeforeItMovesAndCountsFromTheFrameItTested) {
    // These rows pin the order of loads and stores, which final values cannot show. Sine and
    // cosine are both fetched before speed is read and x is stored, so neither call sees a
    // half-moved object. The countdown is tested on the value loaded, 5, and 4 is stored; a fall
    // moves y by the raised speed, 0x1800, and not by the 0x1000 it began with.
    play({"stage-g-01",
          timed_walk_handler,
          {self},
          {{sub_state, 1}, {speed, -16}, {heading, 0x400}, {run_countdown, 5}}},
         {{.name = "a run frame",
           .answers = landed,
           .accesses = {etc,
                        {resident_sin, 0x400},
                        load(speed),
                        load(fine_x),
                        store(fine_x),
                        load(fine_z),
                        store(fine_z),
                        etc,
                        load(run_countdown, 5),
                        store(run_countdown, 4)}},
          {.name = "a fall tests the speed it stores",
           .given = {vertical_speed, 0x1000},
           .accesses = {etc, probe_ground, load(contact), load(vertical_speed, 0x1000), store(vertical_speed, 0x1800),
                        load(fine_y), load(vertical_speed, 0x1800), store(fine_y), etc}}});
}

TEST(StageGTimedWalkHandler, EndsThenGoesToMainState4) {
    // Set-up B stores 30 and does no ending work on that pass, so the ending finishes on the 30th
    // pass after it. Here the countdown is lowered before it is tested: 1 becomes 0 and finishes,
    // while a start from 0 wraps to 0xFFFF and goes on. progress_800BF80E is 0 while the ending
    // runs and becomes 1 when the object moves to main state 4. A step above 3 does nothing.
    play({"stage-g-01", timed_walk_handler, {self}, {{type, 5}, {progress_800BF80E, 7}, {countdown, 5}}},
         {
             {"set-up B",
              {{sub_state, 2}, {byte_146, 3}},
              {},
              {{0x80053D90, self},
               {0x80054198, self},
               {resident_object_change_state, self, 223, 4},
               {resident_80074590, 58, 0, 0}},
              only({{progress_800BF80E, 0}, {byte_146, 0}, {countdown, 30}, {sub_state, 3}})},
             {"ending", {sub_state, 3}, {}, {{resident_80076D68, self}, {0x800551C4, self}}, only({countdown, 4})},
             {.name = "ending done",
              .given = {{sub_state, 3}, {countdown, 1}, {byte_07, 5}},
              .calls = {resident_80076D68, 0x800551C4},
              .stores =
                  {{countdown, 0}, {progress_800BF80E, 1}, {main_state, 4}, {type, 32}, {sub_state, 0}, {byte_07, 0}}},
             {"ending from zero", {{sub_state, 3}, {countdown, 0}}, {}, {etc}, only({countdown, 0xFFFF})},
             {"beyond", {sub_state, 4}, {}, {}, only()},
         });
}

// The entry lies 0x88 bytes into the handler, after the calls of set-up A, so the expected calls
// begin with the walk. The caller must have built the handler's own stack frame: the return
// address is taken from +24 in it, which is why the run leaves at 0x80101234.
TEST(StageGTimedWalkHandler, StageG09EntersAfterTheSetUpSound) {
    // The frame stands, the record in s1 and the constant 1 in s0: the rest of set-up A and the first run frame.
    play({"stage-g-09",
          0x8010BB44,
          {},
          {{s1, self},
           {s0, 1},
           {stack.u32(24), 0x80101234},
           {sub_state, 0},
           {heading, 0x400},
           {probe_height_offset, 40}}},
         {{.name = "set-up A's stores, then a run frame",
           .given = {{countdown, 99}, {half_42, 1}, {byte_07, 9}},
           .answers = landed,
           .calls = walk + Calls{{probe_ground, self}, {time_contact_effect, self}},
           .holds = {{run_countdown, 29}, {byte_07, 0}, {countdown, 7}, {half_42, 0}, {sub_state, 1}},
           .exit = 0x80101234}});
}

}  // namespace
}  // namespace test
