// The run toward the main actor or away from it, with its bounce when the movement step answers nonzero and its drop
// when the contact test finds no contact.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Checks an object's run relative to the main actor, with the two ways it can leave the ground.
// Step 0 aims and sets the speed, step 1 runs, step 2 is the bounce, step 3 the drop, and step 4
// hands over to state 10. A run that slows to 0 goes straight to step 4, while the bounce and the
// drop get there through the contact test. The tests share the scene built from steps and override
// its fields row by row.
constexpr Address run_bounce_and_drop = 0x80123318, resident_atan2 = 0x80085690, resident_turn_direction = 0x80077768,
                  resident_8004130C = 0x8004130C, resident_8003116C = 0x8003116C, resident_8004766C = 0x8004766C,
                  resident_80049250 = 0x80049250, resident_80049674 = 0x80049674, resident_80049760 = 0x80049760;
// The 16-bit field at +0x32 used below is the upper half of the 32-bit fine_y at +0x30, as the
// machine is little-endian, so a write to either one changes the height.
constexpr Place speed = self.s16(0x44), speed_change = self.s16(0x4E), y_speed = self.s16(0x4A),
                y_acceleration = self.s16(0x50), fine_y = self.s32(0x30), frame_shortening = mem.s32(0x800BF85C),
                scratch_1F8001A0 = mem.u16(0x1F8001A0), scratch_1F8001A2 = mem.u16(0x1F8001A2), sense = self.u8(0xBE),
                sense_copy = self.u8(0x46);

// The five words at 0x80109BAC are code addresses inside the tested routine, one for each
// sub_state from 0 to 4. A sub_state of 5 lies beyond the table and must leave the object
// untouched.
const Values steps{{mem.u32(0x80109BAC), {0x80123358, 0x8012349C, 0x80123674, 0x8012372C, 0x80123860}},
                   {self.s16(0x84), {80, 144}},
                   {zone, 4},
                   {main_actor_zone, 4}};

Scene scene(Values given = {}, Answers answers = {}) {
    return {"stage-z-01", run_bounce_and_drop, {self}, steps + given, answers};
}

// The run's frame count is 33 less the level, held at 18, less frame_shortening. The speed fits
// 327680 divided by that count, and the change is the negated speed divided by it again: 327680 /
// 33 = 9929, then -9929 / 33 = -300. Level 0 with a word of 13 leaves 20 frames, hence 16384 and
// -819. At 0 frames both quotients come out as -1.
TEST(PhaseObjectRun, SetsUpTowardOrAwayFromTheMainActor) {
    const Values placed{{self.s16(0x2E), 100},
                        {self.s16(0x36), 200},
                        {main.s16(0x2E), 130},
                        {main.s16(0x36), 150},
                        {self.s16(0x60), 77}};
    // The arguments are 200 - 150 = 50 and 130 - 100 = 30, both negated when running away. The
    // answer 0x10123 is cut to 0x123 before it is compared with the 77 at +0x60, and just the low
    // byte of 0x1F1 is kept as the sense.
    const Calls aiming{{resident_atan2, 50, 30},
                       {resident_turn_direction, 0x123, 77, 0},
                       {resident_8004130C, self, 0},
                       {resident_80077C40, self, table_80142108, 2}};
    play(scene(placed, {{resident_atan2, 0x10123}, {resident_turn_direction, 0x1F1}}),
         {{"toward",
           {},
           {},
           aiming,
           {{sub_state, 1}, {sense, 0xF1}, {sense_copy, 0xF1}, {speed, 9929}, {speed_change, -300}}},
          {"away", {aim_selector, 1}, {}, {{resident_atan2, -50, -30}, etc}},
          {.name = "a high level", .given = {level, 18}, .holds = {{speed, 21845}, {speed_change, -1456}}},
          {.name = "n held at 19", .given = {level, 40}, .holds = {{speed, 21845}, {speed_change, -1456}}},
          {.name = "word 13, level 0",
           .given = {{level, 0}, {frame_shortening, 13}},
           .holds = {{speed, 16384}, {speed_change, -819}}},
          {.name = "a frame count of 0", .given = {frame_shortening, 33}, .holds = {{speed, -1}, {speed_change, -1}}},
          {.name = "beyond its steps", .given = {sub_state, 5}, .calls = {}, .holds = only()}});
}

// A call slows the run first, and reaching 0 finishes it. Otherwise step_and_probe comes next: a
// nonzero answer starts the bounce before the contact test is reached. With a zero answer the
// contact test decides between running on and dropping.
TEST(PhaseObjectRun, RunsToTheFinishABounceOrADrop) {
    const Values running{{sub_state, 1},          {speed, 500},       {speed_change, -100},
                         {self.s16(0x32), 40},    {frame_counter, 1}, {scratch_1F8001A0, 0x900},
                         {scratch_1F8001A2, 0x33}};
    const Calls contact_test{{resident_8004766C, self}, {resident_80049250, self, 0, 64}};
    // On contact the halfword at 0x1F8001A0 goes to +0x56 and +0x60, and the one at 0x1F8001A2 to
    // +0x58 and +0x62. The half-turn row alters +0x56, taking 0x900 to 0x100.
    const Values faced{
        {self.u16(0x56), 0x900}, {self.u16(0x58), 0x33}, {self.u16(0x60), 0x900}, {self.u16(0x62), 0x33}};
    // Contact is judged by the low byte of the answer: 0x102 stores 2 and the run goes on, while
    // 0x100 stores 0 and the object drops, although the full word is nonzero. A frame counter of 8
    // adds calls ahead of the step, and being in another zone removes resident_80074590 but not
    // resident_8003116C.
    play(
        scene(running, {{resident_80049250, 0x102}}),
        {{"runs on",
          {},
          {},
          Calls{{step_and_probe, self, 0}} + contact_test + Calls{{resident_80049674, self}},
          Values{{speed, 400}, {sub_state, 1}, {self.s16(0x32), 48}, {contact, 2}} + faced},
         {.name = "with the half-turn of bit 0 of +0x46", .given = {sense_copy, 1}, .holds = {self.u16(0x56), 0x100}},
         {"with the contact ending",
          {frame_counter, 8},
          {},
          {{resident_80074590, 137, 0, -20}, {resident_8003116C, 0, self + 0x2C, -50}, etc}},
         {"with the contact ending, in another zone",
          {{frame_counter, 8}, {zone, 5}},
          {},
          {{resident_8003116C, 0, self + 0x2C, -50}, step_and_probe, etc}},
         {.name = "the speed reaching 0", .given = {speed, 100}, .holds = only({{speed, 0}, {sub_state, 4}})},
         {"bounces",
          {},
          {{step_and_probe, 1}},
          {step_and_probe, {resident_80077C40, self, table_80142108, 3}, {resident_80074590, 138, 0, -20}},
          {{sub_state, 2}, {speed, 1024}, {y_speed, -4352}, {y_acceleration, 96}}},
         {"bounces in another zone", {zone, 5}, {{step_and_probe, 1}}, {step_and_probe, resident_80077C40}},
         {"drops",
          {},
          {{resident_80049250, 0x100}},
          Calls{step_and_probe} + contact_test + Calls{{resident_80049760, self}, resident_80077C40, resident_80074590},
          {{sub_state, 3}, {speed, 512}, {y_speed, -2048}, {y_acceleration, 384}, {contact, 0}}}});
}

// The bounce skips the contact test until its new y speed is above 0, so it cannot land while
// still moving up. The drop has no such condition and can land at a y speed of -416.
TEST(PhaseObjectRun, BouncesAndDropsUntilContact) {
    const Values flying{{y_speed, -512}, {y_acceleration, 96}, {fine_y, 0x100000}, {scratch_1F8001A0, 0x900}};
    const Calls contact_test{{resident_8004766C, self}, {resident_80049250, self, 0, 64}};
    // The two rows on either side of the limit start at -96 and -95: adding 96 gives 0, with no
    // contact test, and 1, which runs it. In the second row the acceleration also goes from 96 to
    // 384, four times as much. step_and_probe answers 7 here and the answer is stored, but unlike
    // in the run it does not change the step.
    play(scene(flying, {{step_and_probe, 7}, {resident_80049250, 1}}),
         {{"bounce, y speed negative",
           {sub_state, 2},
           {},
           {{step_and_probe, self, 1}},
           {{probe_answer, 7}, {y_speed, -416}, {fine_y, 0xE0000}}},
          {"bounce, new y speed 0",
           {{sub_state, 2}, {y_speed, -96}},
           {},
           {step_and_probe},
           {{y_speed, 0}, {y_acceleration, 96}, {sub_state, 2}}},
          {"bounce, new y speed positive, to the landing check",
           {{sub_state, 2}, {y_speed, -95}},
           {},
           Calls{step_and_probe} + contact_test
               + Calls{resident_80049674, resident_80074590, {resident_8003116C, 0, self + 0x2C, -50}},
           {{y_speed, 1}, {y_acceleration, 384}, {sub_state, 4}, {self.u16(0x56), 0x900}}},
          {"bounce, contact test answering 0",
           {{sub_state, 2}, {y_speed, 10}},
           {{resident_80049250, 0}},
           Calls{step_and_probe} + contact_test + Calls{resident_80049760},
           {{sub_state, 2}, {y_speed, 106}}},
          {"drop, contact",
           {sub_state, 3},
           {},
           Calls{step_and_probe} + contact_test + Calls{resident_80049674, resident_80074590, resident_8003116C},
           {{sub_state, 4}, {y_speed, -416}, {fine_y, 0xE0000}}},
          {"drop, contact in another zone",
           {{sub_state, 3}, {zone, 5}},
           {},
           Calls{step_and_probe} + contact_test + Calls{resident_80049674, resident_8003116C}},
          {"drop, contact test answering 0",
           {sub_state, 3},
           {{resident_80049250, 0}},
           Calls{step_and_probe} + contact_test + Calls{resident_80049760},
           {sub_state, 3}},
          {.name = "finish",
           .given = {{sub_state, 4}, {speed, 9}},
           .holds = only({{state, 10}, {sub_state, 0}, {speed, 0}})}});
}

}  // namespace
}  // namespace test::phase_object
