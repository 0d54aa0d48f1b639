/*
 * Runs two view routines on the test machine and compares the calls they make and the values they
 * leave with worked figures. The orbit controller picks a handler by its byte at +2: set-up leaves
 * for state 1, 2 or 5, re-arming runs the approach in the same call, and the approach can return
 * to state 1 while the gate byte is clear. The spot follower keeps a state byte of its own at +4
 * but calls the same approach routine. Fixed answers for sine and cosine, with 4096 standing for
 * 1, keep radii and heights easy to work out by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address run_orbit_controller = 0x8010AD0C, run_spot_follower = 0x8010B2F0;
constexpr Address handlers = 0x80108FE8, set_up = 0x8010AD64, fixed = 0x8010B074, turn = 0x8010B0B4,
                  re_arm = 0x8010B1A4, approach = 0x8010B1C8;
constexpr Address resident_8006E3B0 = 0x8006E3B0, resident_8006E3F4 = 0x8006E3F4, resident_8006CEC4 = 0x8006CEC4,
                  resident_8006CBA8 = 0x8006CBA8, resident_8006D02C = 0x8006D02C, approach_angle = 0x8010A828,
                  approach_orbit_spot = 0x8010A99C, place_clamped_on_orbit = 0x8010AB3C;
constexpr Word main_position = 0x800E7EAC, view_point = 0x1F8000D0;

// The orbit radius is the negated base orbit distance less distance_term, so -2000 and 800 give
// 1200. A set radius_selector takes alternative_radius instead.
constexpr Place state = self.u8(2), byte_03 = self.u8(3), spot_state = self.u8(4), clamped_height_mode = self.u8(5),
                elevation = self.s16(0x0A), height_target = self.s16(0x0E), base_height = self.u16(0x3E),
                orbit_angle = self.u16(0x52), distance_term = self.s32(0x58), radius_selector = self.u8(0x64),
                arrived = self.u8(0x66), alternative_radius = self.s16(0x6C);
// The view's coordinates are 16.16 fixed point and view_y is the upper half of view_fine_y, so
// setting view_fine_y to 88 << 16 also sets view_y to 88.
constexpr Place view_y = mem.s16(0x1F8000D6), view_fine_y = mem.s32(0x1F8000D4), view_x = mem.u16(0x1F8000D2),
                view_z = mem.u16(0x1F8000DA), base_orbit_distance = mem.s16(0x1F8000EE),
                angle_base = mem.u16(0x1F8000F2);
constexpr Place main_x = main_actor.u16(0x2E), main_y = main_actor.s16(0x32), main_z = main_actor.u16(0x36),
                main_speed = main_actor.u16(0x44), main_heading = main_actor.u16(0x56),
                turn_target_angle = main_actor.s16(0x140), turn_divisor = main_actor.s16(0x15E);
constexpr Place scratch_1F800236 = mem.u8(0x1F800236), progress_800BF871 = mem.u8(0x800BF871),
                progress_800BF85C = mem.u32(0x800BF85C), object_gate_byte = mem.u8(0x1F800137);

/// The handler table as the tests lay it out: the state picks the handler by its index here.
const Values table{mem.u32(handlers), {set_up, fixed, turn, re_arm, approach, approach}};
/// Cosine 1 and sine 0, so that an orbit spot lies straight along x at the full radius.
const Answers flat{{math::cos, 4096}, {math::sin, 0}};

// A full turn is 4096, so heading 0x100 plus a half turn gives orbit angle 0x900. Where the cosine
// is then taken at 0x100, a second half turn was added and 0x1100 cut to 12 bits; the rows that
// end in state 2 take it at the orbit angle itself.
TEST(OrbitController, SetUpChoosesTheCloseSetUpOrTheStartByProgress) {
    // The 0xEE fill comes first and the entries after it overwrite parts of it. Over zeroed
    // memory, the zeros that set-up stores would look the same as bytes it never touched.
    const Values scene{table
                       + Values{fill(self, 0x70, 0xEE),
                                {state, 0},
                                {base_height, 77},
                                {main_x, 1000},
                                {main_y, -300},
                                {main_z, 2000},
                                {main_heading, 0x100}}};
    const Values defaults{
        {mem.u16(0x800E8074), 1280}, {mem.u16(0x800E8076), 160}, {self.u8(0x65), 0}, {self.u16(0x68), 0},
        {self.u16(0x6A), 0},         {clamped_height_mode, 0},   {byte_03, 0},       {view_z, 2000}};
    // A row gives its name, extra memory, answers, expected calls and expected memory. In the
    // first, the radius 2000 - 800 puts view_x at 1000 + 1200 = 2200, and the height closes an
    // eighth of its gap of 77, which is 77 << 13 in fixed point. A sine of 2048 gives the height
    // target -300 + 2048 * -2000 / 4096 = -1300.
    play({"stage-i-01", run_orbit_controller, {self}, scene, flat},
         {
             {"scratch_1F800236 5: the close set-up, placed and its height stepped at once",
              {scratch_1F800236, 5},
              {},
              {{math::sin, 256},
               {math::cos, 352},
               {math::cos, 0x100},
               {math::sin, 0x100},
               {math::sin, 352},
               {resident_8006E3B0, self, main_position}},
              defaults
                  + Values{{base_orbit_distance, -2000},
                           {distance_term, 800},
                           {elevation, 352},
                           {orbit_angle, 0x900},
                           {state, 5},
                           {view_x, 2200},
                           {height_target, 77},
                           {view_fine_y, 77 << 13},
                           {arrived, 0xEF}}},
             {"scratch_1F800236 6: the close set-up too",
              {scratch_1F800236, 6},
              {},
              {etc, {resident_8006E3B0, self, main_position}},
              {state, 5}},
             {"progress_800BF871 3: the next state, the orbit angle at the heading plus a half turn",
              {{scratch_1F800236, 7}, {progress_800BF871, 3}},
              {},
              {{math::sin, 256}, {math::cos, 256}, {math::cos, 0x100}, {math::sin, 0x100}},
              defaults
                  + Values{{base_orbit_distance, -2000},
                           {distance_term, 0},
                           {elevation, 256},
                           {orbit_angle, 0x900},
                           {state, 1},
                           {view_x, 3000},
                           {height_target, -300},
                           {arrived, 0xEF}}},
             {"the first height target: the main actor's y plus the elevation's sine times the base orbit distance",
              {{scratch_1F800236, 7}, {progress_800BF871, 3}},
              {math::sin, 2048},
              {etc},
              {height_target, -1300}},
             {"progress_800BF871 4: distance -1800 and elevation 0",
              {{scratch_1F800236, 4}, {progress_800BF871, 4}},
              {},
              {{math::sin, 256}, {math::cos, 0}, {math::cos, 0x900}, {math::sin, 0x900}},
              {{base_orbit_distance, -1800}, {elevation, 0}, {state, 2}, {orbit_angle, 0x900}, {view_x, 2800}}},
             {"progress_800BF871 5: the orbit angle is the heading itself",
              {progress_800BF871, 5},
              {},
              {{math::sin, 256}, {math::cos, 0}, {math::cos, 0x100}, {math::sin, 0x100}},
              {{state, 2}, {orbit_angle, 0x100}}},
         });
}

// The table has six entries, so 6 is the first index past its end. The last row replaces entry 5,
// at handlers + 20, and stops where control arrives: the 64-byte frame is still open and s3 and s5
// hold the two records, so a handler is jumped to inside the frame, not called.
TEST(OrbitController, StatesOutsideTheTableDoNothing) {
    play({"stage-i-01 stage-i-02 stage-i-07", run_orbit_controller, {self}, table},
         {
             {"6", {state, 6}, {}, {}, only()},
             {"255", {state, 255}, {}, {}, only()},
             {.name = "a word that is no handler leaves for it",
              .given = {{state, 5}, {mem.u32(handlers + 20), 0x80109000}},
              .calls = {},
              .holds = {{sp, stack - 64}, {s3, self}, {s5, 0x800E7E80}},
              .exit = 0x80109000},
         });
}

// The gate byte is 1 so that the approach, which re-arming runs in the same call, cannot move on
// to state 1 and hide the 4. The fixed target is three 16.16 words, of which the rows leave the
// fractions open.
TEST(OrbitController, FixedTargetAndReArm) {
    play({"stage-i-01", run_orbit_controller, {self}, table + Values{object_gate_byte, 1}},
         {
             {"the fixed target goes to resident_8006CEC4",
              {state, 1},
              {},
              {{resident_8006E3F4, self, main_position},
               {resident_8006CEC4, view_point, halves({any, 15800, any, -2485, any, 8122}), 0}},
              only()},
             {"re-arming runs the approach at once",
              {{state, 3}, {elevation, 0}},
              {},
              {{resident_8006CBA8, main_position},
               {resident_8006E3F4, self, main_position},
               {approach_orbit_spot, self, main_actor, 0x800},
               {math::sin, 352}},
              {{state, 4}, {distance_term, 800}, {elevation, 352}}},
         });
}

TEST(OrbitController, HeightStepSnapsWithinTenAndOtherwiseClosesAnEighth) {
    // The approach gets the orbit angle plus a half turn, kept to 16 bits: 0xF900 + 0x800 =
    // 0x10100, passed as 0x100.
    const Values scene{table + Values{{state, 4}, {base_height, 77}, {orbit_angle, 0xF900}, {elevation, 64}}};
    // With the sine at 0 the target is the base height, 77. A gap of 10 is still closed at once,
    // while 11 moves the view by (11 << 16) / 8 = 11 * 8192. In the last row a sine of 1 takes the
    // whole alternative radius off: 77 - 300 = -223.
    play({"stage-i-01", run_orbit_controller, {self}, scene, {math::sin, 0}},
         {
             {"10 above snaps, and a clear gate sets state 1",
              {{view_y, 87}, {byte_03, 9}},
              {},
              {{resident_8006E3F4, self, main_position},
               {approach_orbit_spot, self, main_actor, 0x100},
               {math::sin, 64}},
              only({{height_target, 77}, {view_y, 77}, {arrived, 2}, {state, 1}, {byte_03, 0}})},
             {"10 below snaps", {view_y, 67}, {}, {etc}, {{view_y, 77}, {arrived, 2}}},
             {"11 above moves by 11 << 13",
              {{view_fine_y, 88 << 16}, {arrived, 1}, {object_gate_byte, 1}},
              {},
              {etc},
              only({{height_target, 77}, {view_fine_y, (88 << 16) - 11 * 8192}})},
             {"from the alternative orbit radius",
              {{radius_selector, 1}, {alternative_radius, 300}, {view_y, -223}},
              {math::sin, 4096},
              {etc},
              {{height_target, -223}, {arrived, 2}}},
         });
}

TEST(OrbitController, TurnsByApproachAngleOrBySpeed) {
    const Values scene{table + Values{{state, 2}, {progress_800BF85C, 1}, {turn_divisor, 40}, {main_speed, 80}}};
    // The view is placed a half turn past the new orbit angle, so angle 0x123 is expected here as
    // 0x923. The placing must come before resident_8006D02C.
    const auto placed = [](Word angle) {
        return Calls{{place_clamped_on_orbit, self, main_actor, angle}, {resident_8006D02C, self}};
    };
    // Speed 80 with divisor 40 turns by a quarter of the gap: 0x200 gives 128, and -0x100 takes
    // 0x100 down to 0xC0. MIPS division by zero does not trap but yields -1 for a dividend that is
    // not negative, and the last two rows pin what follows. At speed 4 the gap of 1, scaled by
    // 4096, is divided by that -1, which gives -4096 or 0xF000; with divisor 0 the step itself is
    // -1.
    play(
        {"stage-i-01", run_orbit_controller, {self}, scene},
        {
            {"progress_800BF85C 0: approach_angle toward +0x140",
             {{progress_800BF85C, 0}, {turn_target_angle, -5}, {orbit_angle, 0x100}},
             {approach_angle, 0x123},
             Calls{{approach_angle, -5, 0x100, 1}} + placed(0x923),
             only({orbit_angle, 0x123})},
            {"a gap of 0x200 at speed 80 and divisor 40", {main_heading, 0x200}, {}, placed(0x880), {orbit_angle, 128}},
            {"a negative gap", {{main_heading, 0}, {orbit_angle, 0x100}}, {}, placed(0x8C0), {orbit_angle, 0xC0}},
            {"speed 0 keeps the angle", {{main_speed, 0}, {orbit_angle, 0x100}}, {}, placed(0x900), only()},
            {"below 8 the first divisor is 0, so the quotient is -1",
             {{main_speed, 4}, {turn_divisor, 100}, {main_heading, 1}},
             {},
             {etc},
             {orbit_angle, 0xF000}},
            {"a divisor of 0 divides the gap by 0",
             {{turn_divisor, 0}, {main_heading, 0x200}},
             {},
             {etc},
             {orbit_angle, 0xFFFF}},
        });
}

TEST(SpotFollower, TakesItsAngleOnceThenApproaches) {
    // State 0 adds 0x1200 to the angle base and makes no call, so the approach starts one call
    // later. In state 1 the angle goes out without a half turn and sign-extended, 0xF000 as
    // 0xFFFFF000. The view already stands at the target -300 - 128 = -428, so the height counts as
    // arrived at once.
    play({"stage-i-01 stage-i-02 stage-i-07",
          run_spot_follower,
          {self},
          {{main_x, 1000}, {main_y, -300}, {main_z, 2000}},
          {math::sin, 0}},
         {
             {"state 0: the angle from the angle base, then state 1",
              {{spot_state, 0}, {angle_base, 0x100}},
              {},
              {},
              only({{orbit_angle, 0x1300}, {spot_state, 1}})},
             {"state 1: the spot at the main actor's y less 128, the angle as it is",
              {{spot_state, 1}, {orbit_angle, 0xF000}, {elevation, 64}, {view_y, -428}},
              {},
              {{resident_8006E3F4, self, halves({any, 1000, any, -428, any, 2000})},
               {approach_orbit_spot, self, main_actor, 0xFFFFF000},
               {math::sin, 64}},
              only({{height_target, -428}, {arrived, 2}})},
             {"other states", {spot_state, 2}, {}, {}, only()},
             {.name = "entered at the closing jump", .calls = {}, .holds = only(), .start = 0x8010B328},
         });
}

}  // namespace
}  // namespace test
