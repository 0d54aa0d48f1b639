/*
 * Checks a driver routine that works by a main state and a sub-state. Main state 0 sets the actor
 * up, brings its y to a base height and hovers until object_gate_byte reads zero. Main state 1
 * idles on a circle or hands later sub-states to routines of their own, then ends in a shared tail
 * with a view test and a copy of the position to 0x1F800240. Main states 2 and 3 make one resident
 * call. The last test enters midway, with the stack frame already open.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1);
constexpr Address behave = 0x80116A38, place_actor_on_circle = 0x8011711C, resident_80051B70 = 0x80051B70,
                  resident_8006CBA8 = 0x8006CBA8, resident_8006E1E4 = 0x8006E1E4, resident_8006EA00 = 0x8006EA00,
                  resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8, resident_80051844 = 0x80051844,
                  resident_8007A624 = 0x8007A624, morph_step = 0x801153E4, face_step = 0x80115F14,
                  capture_step = 0x80116040, closing_step = 0x80116404, test_cone = 0x801168DC,
                  resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8, return_address = 0x80109000;
// copy covers three halfwords, 0x1F800240 to 0x1F800245, and trigger is the byte right after them,
// so a fourth halfword stored there would overwrite the trigger. base is the height that the bob
// swings around.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), animation_selector = self.u8(7), x = self.s16(0x2E),
                y = self.s16(0x32), z = self.s16(0x36), heading = self.u16(0x56), bob_phase = self.u16(0x60),
                rest_heading = self.u16(0x62), placement_angle = self.s16(0x76), base = self.s16(0x7C),
                linked_angle = linked.u16(8), trigger = mem.u8(0x1F800246), copy = mem.s16(0x1F800240),
                main_y = mem.s16(0x800E7EB2);

TEST(HoverDriver, SetUp) {
    // Angle 1024 is a quarter of a 4096-unit turn, so the cosine is 0 and the sine full: x is the
    // centre's 5632 and z is 4800 - 1200 = 3600. 0xF060 is -4000 as a signed halfword, the base at
    // +0x7C.
    const Values set_up{{placement_angle, 1024},
                        {self.s16(0x80), {400, 800, 100, 200}},
                        {self.u16(0x78), {800, 5632, 0xF060, 4800}},
                        {self.u8(0), 1},
                        {rest_heading, 1024},
                        {mem.u32(0x1F800248), self},
                        {x, 5632},
                        {z, 3600},
                        {heading, 1024}};
    // The fields that set-up clears start out nonzero, since a zero left over a zero would not
    // show as a change.
    const Values dirty{{placement_angle, 0x123}, {self.u8(0x29), 1},  {bob_phase, 9},
                       {self.u16(0x64), 9},      {self.u16(0x54), 9}, {self.u16(0x58), 9},
                       {self.u16(0x74), 9},      {self.u16(0x40), 9}, {y, -3000}};
    const Values cleared{{self.u8(0x29), 0},  {bob_phase, 0},      {self.u16(0x64), 0}, {self.u16(0x54), 0},
                         {self.u16(0x58), 0}, {self.u16(0x74), 0}, {self.u16(0x40), 0}};
    // A nonzero answer puts the set-up off with nothing stored. With 0x04 at 0x800BFA1A, main
    // state 1 comes at once: y stays at -3000, sub_state stays 0 and the move to the hover height
    // is skipped. placement_angle has to be stored before the circle placement, which reads it.
    play({"stage-v-03", behave, {self}, dirty}, {
                                                    {"resident_80051B70 answers nonzero: set up later",
                                                     {},
                                                     {resident_80051B70, 1},
                                                     {{resident_80051B70, self, 12, 5}},
                                                     only()},
                                                    {"starts at its y less 2000",
                                                     {},
                                                     {},
                                                     {resident_80051B70, {math::cos, 1024}, {math::sin, 1024}},
                                                     only(set_up + cleared + Values{{sub_state, 1}, {y, -5000}})},
                                                    {"main state 1 at once",
                                                     {mem.u8(0x800BFA1A), 0x04},
                                                     {},
                                                     {resident_80051B70, math::cos, math::sin},
                                                     only(set_up + cleared + Values{{main_state, 1}})},
                                                    {.name = "the set-up stores in its order",
                                                     .stores = {{placement_angle, 1024},
                                                                {self.s16(0x80), 400},
                                                                {self.s16(0x84), 100},
                                                                {self.s16(0x86), 200},
                                                                {self.u16(0x7A), 5632},
                                                                {base, -4000},
                                                                {self.u16(0x7E), 4800},
                                                                {self.u8(0), 1},
                                                                {self.u8(0x29), 0},
                                                                {self.s16(0x82), 800},
                                                                {bob_phase, 0},
                                                                {rest_heading, 1024},
                                                                {self.u16(0x64), 0},
                                                                {self.u16(0x54), 0},
                                                                {self.u16(0x58), 0},
                                                                {self.u16(0x74), 0},
                                                                {self.u16(0x78), 800},
                                                                {self.u16(0x40), 0},
                                                                {mem.u32(0x1F800248), self},
                                                                {x, 5632},
                                                                {z, 3600},
                                                                {sub_state, 1},
                                                                {y, -5000},
                                                                {heading, 1024}}},
                                                });
}

// The placement rounds down: a sine of -1000 moves z by 293, not 292.
TEST(HoverDriver, PlacesAnActorOnTheCircle) {
    // No centre is set in the record here, so it does not come from +0x7A and +0x7E. x is 5632 +
    // (1200 * cos >> 12) and z is 4800 - (1200 * sin >> 12): cos 2048 gives 5632 + 600 = 6232, and
    // sin -1000 gives -292.97, rounded down to -293, so z is 5093.
    play({"stage-v-03", place_actor_on_circle, {self}, {placement_angle, 300}},
         {
             {"computed", {placement_angle, 0}, {}, {{math::cos, 0}, {math::sin, 0}}, only({{x, 6832}, {z, 4800}})},
             {"rounded",
              {},
              {{math::cos, 2048}, {math::sin, -1000}},
              {math::cos, math::sin},
              only({{x, 6232}, {z, 5093}})},
         });
}

TEST(HoverDriver, MovesToItsHoverHeightAndHovers) {
    const Values main_state_0{{base, -4000}, {main_state, 0}};
    // y grows by 16 and is then compared with the base: -4016 lands on -4000 and stays in
    // sub-state 2, while -4000 would reach -3984 and is pulled back, which ends the move. That
    // frame calls resident_8006E1E4 and resident_8006EA00 in place of resident_8006CBA8. The bob
    // adds sin >> 4 to the base, so 32 gives -3998; it uses the phase from before the step of 64,
    // and 4090 + 64 wraps to 58.
    play({"stage-v-03", behave, {self}, main_state_0},
         {
             {"waits", {sub_state, 1}, {}, {{resident_8006CBA8, self + 0x2C}, {resident_8007778C, self}}, only()},
             {"moves by 16 a frame",
              {{sub_state, 2}, {y, -5000}},
              {},
              {{resident_8006CBA8, self + 0x2C}, resident_8007778C},
              only({y, -4984})},
             {"equal is not past",
              {{sub_state, 2}, {y, -4016}},
              {},
              {resident_8006CBA8, resident_8007778C},
              only({y, -4000})},
             {"past, clamps",
              {{sub_state, 2}, {y, -4000}},
              {resident_8007778C, 1},
              {{resident_8006E1E4, with({a0, self})}, resident_8006EA00, resident_8007778C, {resident_800517F8, self}},
              only({{y, -4000}, {sub_state, 3}})},
             {"hovers while object_gate_byte is nonzero",
              {{sub_state, 3}, {mem.u8(0x1F800137), 1}, {bob_phase, 4090}},
              {math::sin, 32},
              {{math::sin, 4090}, resident_8007778C},
              only({{y, -3998}, {bob_phase, 58}})},
             {"goes to main state 1 and still bobs",
              {{sub_state, 3}, {bob_phase, 0}},
              {math::sin, -32},
              {math::sin, resident_8007778C},
              only({{y, -4002}, {bob_phase, 64}, {main_state, 1}, {sub_state, 0}})},
             {"sub-state 0.4 does nothing", {sub_state, 4}, {}, {}, only()},
         });
}

// An idle frame at placement angle 0, so at (6832, 4800), with the main actor's y at the given difference from the
// base - 300: the follow aims the base at the main actor's y + 300.
Row follows(const char* name, s32 difference, s16 new_base) {
    // The target works out as -4000 + difference, so new_base shows how much of the difference one
    // frame closes.
    return {name, {main_y, -4000 - 300 + difference}, {}, {etc}, Values{{base, new_base}}};
}

TEST(HoverDriver, IdlesOnTheCircle) {
    // The idle frame turns the linked record's angle, so +0xC0 must point to a record. 4090 is 6
    // short of a full turn, and the 64 added in a frame wraps it to 58.
    const Values idle{{self.u32(0xC0), linked}, {main_state, 1},      {base, -4000},
                      {main_y, -4300},          {rest_heading, 4090}, {linked_angle, 4090}};
    // Without a trigger the heading is taken from rest_heading, hence 4090.
    const Values idled{{x, 6832},  {z, 4800},       {linked_angle, 58},         {bob_phase, 64},
                       {y, -4000}, {heading, 4090}, {copy, {6832, -4000, 4800}}};
    // A nonzero trigger, 1 or 3 here, replaces rest_heading for the frame: the answer 100 less
    // 1024 is -924, which goes to resident_angle_approach with the current heading 7 and 128, and
    // its answer becomes the heading. The bob uses the base from before the follow, so y is still
    // -4000 when the base moves to -3968. A nonzero answer from test_cone brings
    // resident_80051844; the latch at +1 skips the test and with it that call.
    play({"stage-v-03", behave, {self}, idle},
         {
             {"bobs and follows",
              {},
              {},
              {{math::cos, 0}, {math::sin, 0}, {morph_step, self}, {math::sin, 0}, {test_cone, self}},
              only(idled)},
             {"turns its heading by resident_800782B0's angle once triggered",
              {{trigger, 3}, {mem.s16(0x1F800160), 10}, {mem.s16(0x1F800164), 20}, {heading, 7}},
              {{resident_800782B0, 100}, {resident_angle_approach, 0x654}},
              {math::cos,
               math::sin,
               morph_step,
               {resident_800782B0, self + 0x2C, 10, 20},
               {resident_angle_approach, 100 - 1024, 7, 128},
               math::sin,
               test_cone},
              only(idled + Values{{heading, 0x654}, {animation_selector, 1}, {sub_state, 1}})},
             // The trigger's stores come before the turn; the spin before the bob, the follow after it.
             {.name = "the triggered frame stores in its order",
              .given = {{trigger, 1}, {main_y, -4000 - 300 + 32}},
              .answers = {{resident_800782B0, 100}, {resident_angle_approach, 0x654}},
              .stores = {{x, 6832},
                         {z, 4800},
                         {animation_selector, 1},
                         {sub_state, 1},
                         {heading, 0x654},
                         {linked_angle, 58},
                         {y, -4000},
                         {bob_phase, 64},
                         {base, -3968},
                         {copy, {6832, -4000, 4800}}}},
             {"in view", {}, {test_cone, 1}, {etc, test_cone, {resident_80051844, self}}, only(idled)},
             {"no view test while the latch is set",
              {self.u8(1), 1},
              {test_cone, 1},
              {etc, morph_step, math::sin},
              only(idled)},
         });
    // Up to 32 either way the base snaps to its target. Beyond that it closes by difference >> 4,
    // held within 32 either way: 33 gives 2, -33 gives -3 because the shift rounds down, -600
    // would give -38 and 1000 would give 62.
    play({"stage-v-03", behave, {self}, idle}, {
                                                   follows("a difference of 32 snaps", 32, -3968),
                                                   follows("a difference of -32 snaps", -32, -4032),
                                                   follows("33 closes by 2", 33, -3998),
                                                   follows("-33 closes by 3", -33, -4003),
                                                   follows("-600 closes by 32", -600, -4032),
                                                   follows("1000 closes by 32", 1000, -3968),
                                               });
}

TEST(HoverDriver, HandsLaterSubStatesToTheirRoutines) {
    const Values main_state_1{{main_state, 1}, {x, 1}, {y, 2}, {z, 3}, {placement_angle, 0}};
    const Values copied{{copy, {1, 2, 3}}};
    // The placement in sub-state 1.1 changes x and z before the copy is made and leaves y at 2, so
    // the copy reads 6832, 2, 4800. 0x800BF841 holds back the placement alone; face_step and the
    // tail still run.
    play({"stage-v-03", behave, {self}, main_state_1},
         {
             {"sub-state 1.1 keeps to the circle",
              {sub_state, 1},
              {},
              {math::cos, math::sin, {face_step, self}, test_cone},
              only({{x, 6832}, {z, 4800}, {copy, {6832, 2, 4800}}})},
             {"sub-state 1.1 skips the placement while 0x800BF841 is set",
              {{sub_state, 1}, {mem.u8(0x800BF841), 1}},
              {},
              {face_step, test_cone},
              only(copied)},
             {"sub-state 1.2", {sub_state, 2}, {}, {{capture_step, self}, test_cone}, only(copied)},
             {"sub-state 1.3", {sub_state, 3}, {}, {{closing_step, self}, test_cone}, only(copied)},
             {"nothing in sub-state 1.4 but the tail", {sub_state, 4}, {}, {test_cone}, only(copied)},
             {"the latch skips the view test, not the copy", {{sub_state, 4}, {self.u8(1), 1}}, {}, {}, only(copied)},
         });
    // These main states bypass the tail as well, so neither the view test nor the position copy
    // takes place.
    play({"stage-v-03", behave, {self}},
         {
             {"the per-actor step in main state 2", {main_state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"the per-actor step in main state 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"nothing in main state 4", {main_state, 4}, {}, {}, only()},
             {"nothing in main state 5", {main_state, 5}, {}, {}, only()},
         });
}

// The secondary entries: each takes the frame as it stands.
TEST(HoverDriver, SecondEntries) {
    // With the prologue skipped, s0 must already hold the actor and the return address must lie at
    // 28 in the 32-byte frame, which the epilogue gives back by moving sp up 32.
    const Values frame_open{{s0, self}, {stack.u32(28), return_address}, {x, 1}, {y, 2}, {z, 3}};
    // The start address decides what runs, as main_state is not set: 0x80116D00 gives the view
    // test and the copy, 0x80116F64 the copy alone. After the placement's sine, v0 = -1000 makes z
    // 5093 while x keeps its 1, because its store lies before this entry. main_y at -4300 makes
    // the follow's difference 0, so the base stays at -4000.
    play({"stage-v-03", 0x80116A70, {}, frame_open},
         {
             {.name = "the epilogue", .calls = {}, .holds = only({sp, stack + 32}), .exit = return_address},
             {.name = "the per-actor step",
              .calls = {{resident_8007A624, self}},
              .exit = return_address,
              .start = 0x80116A84},
             {.name = "after resident_8007778C",
              .given = {v0, 1},
              .calls = {{resident_800517F8, self}},
              .exit = return_address,
              .start = 0x80116CB0},
             {.name = "the copy", .calls = {}, .holds = {copy, {1, 2, 3}}, .exit = return_address, .start = 0x80116F64},
             // Past the base: the clamp, with a0 as it stands, then the state-0 tail.
             {.name = "the clamp",
              .given = {{a0, self}, {sub_state, 2}, {self.s16(0x7C), -4000}},
              .calls = {{resident_8006E1E4, with({a0, self})}, resident_8006EA00, {resident_8007778C, self}},
              .holds = only({{y, -4000}, {sub_state, 3}, {sp, stack + 32}}),
              .exit = return_address,
              .start = 0x80116C2C},
             {.name = "a later sub-state's jump to the tail",
              .calls = {{test_cone, self}},
              .holds = {copy, {1, 2, 3}},
              .exit = return_address,
              .start = 0x80116D00},
             // Back from the placement's sine: z from v0, the animation step, then the rest of the idle frame.
             {.name = "after the placement's sine",
              .given = {{v0, -1000}, {self.u32(0xC0), linked}, {self.s16(0x7C), -4000}, {main_y, -4300}},
              .calls = {{morph_step, self}, math::sin, {test_cone, self}},
              .holds = {{z, 5093}, {x, 1}, {copy, {1, -4000, 5093}}},
              .exit = return_address,
              .start = 0x80116D3C},
         });
}

}  // namespace
}  // namespace test
