/*
 * Drives one record through its whole life by calling the routine at 0x80116520 once per row and
 * checking calls, stores and final memory. Lifecycle 0 sets the record up, then waits, approaches
 * and bobs by phase until lifecycle 1 takes over. In lifecycle 1 the phase picks idling or one of
 * three step routines, and each run there ends by publishing the position and, unless a latch is
 * set, running a range test. Lifecycles 2 and 3 go to a resident routine. Called routines are
 * replaced by the answers a row gives, so only the driver's own work is under test.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The driver reaches part through the pointer at +0xC0 of self, so a scene whose path spins part
// has to set that word first.
constexpr Record self = record(0), part = record(1);
// face_step, capture_step, closing_step: stage M: "the phase routines"; test_cone: stage M: "the range-and-direction
// test"
constexpr Address drive = 0x80116520, resident_80051B70 = 0x80051B70, resident_8006CBA8 = 0x8006CBA8,
                  resident_8006E1E4 = 0x8006E1E4, resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8,
                  resident_80051844 = 0x80051844, resident_8007A624 = 0x8007A624, step_mesh_animation = 0x80114ECC,
                  face_step = 0x801159FC, capture_step = 0x80115B28, closing_step = 0x80115EEC, test_cone = 0x801163C4,
                  resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8;
// The meaning of phase depends on lifecycle: phase 1 is waiting in lifecycle 0 but alerted in
// lifecycle 1. That is why activation out of phase 3 also puts phase back to 0. The stepped angles
// count 4096 to a turn and wrap by being cut to 12 bits.
constexpr Place lifecycle = self.u8(4), phase = self.u8(5), animation_selector = self.u8(7), test_latch = self.u8(1),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36), heading = self.u16(0x56),
                bob_phase = self.u16(0x60), idle_angle = self.u16(0x62), second_idle_angle = self.u16(0x76),
                base_height = self.s16(0x7C), part_spin_angle = part.u16(8), progress_800BFA1A = mem.u8(0x800BFA1A),
                progress_800BF841 = mem.u8(0x800BF841), object_gate_byte = mem.u8(0x1F800137),
                alert_flag = mem.u8(0x1F800246), tail_object_position = mem.s16(0x1F800240),
                tail_object_ptr = mem.u32(0x1F800248), main_y = mem.s16(0x800E7EB2);

// ---- arrival ----

TEST(TailObjectDriver, SetUp) {
    // Each field that set-up has to zero starts nonzero here, so a clearing store that is dropped
    // changes the result.
    const Values dirty{{self.u8(0x29), 1},  {bob_phase, 9},         {self.u16(0x64), 9}, {self.u16(0x54), 9},
                       {self.u16(0x58), 9}, {second_idle_angle, 9}, {self.u16(0x40), 9}};
    // Holds what both outcomes of set-up share. The values of y, phase and lifecycle are left to
    // the rows because they depend on progress_800BFA1A. The home position is stored twice, as the
    // current x and z and as the copies at +0x7A, +0x7C and +0x7E, from which base_height later
    // carries the bobbing.
    const Values set_up{{self.s16(0x80), {400, 800, 100, 200}},
                        {idle_angle, 1024},
                        {self.u16(0x78), 700},
                        {self.u16(0x7E), 12032},
                        {z, 12032},
                        {self.u8(0), 1},
                        {self.u8(0x29), 0},
                        {bob_phase, 0},
                        {self.u16(0x64), 0},
                        {self.u16(0x54), 0},
                        {self.u16(0x58), 0},
                        {second_idle_angle, 0},
                        {self.u16(0x7A), 9100},
                        {base_height, -7800},
                        {self.u16(0x40), 0},
                        {x, 9100},
                        {heading, 1024},
                        {tail_object_ptr, self}};
    // A nonzero answer from resident_80051B70 ends the call before any store, so set-up is tried
    // again on the next call. Bit 1 of progress_800BFA1A alone decides the outcome: 0xFF activates
    // at once at y -7800, while 0xFD, with just that bit clear, waits at -7800 - 2000 = -9800. The
    // last row shows that y is first stored as home and only then moved away, after phase 1 is
    // set.
    play({"stage-m-01", drive, {self}, dirty},
         {
             {"the set-up call answers nonzero: nothing changes",
              {},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 3}},
              only()},
             {"waits 2000 from home toward negative y",
              {},
              {},
              {{resident_80051B70, self, 12, 3, with({ra, 0x801165C4})}, {resident_8006CBA8, self + 0x2C}},
              only(set_up + Values{{phase, 1}, {y, -9800}})},
             {"already in place: active at once",
              {progress_800BFA1A, 0xFD | 2},
              {},
              {resident_80051B70, {resident_8006CBA8, self + 0x2C}},
              only(set_up + Values{{lifecycle, 1}, {y, -7800}})},
             {"another bit is not in place",
              {progress_800BFA1A, 0xFD},
              {},
              {resident_80051B70, resident_8006CBA8},
              set_up + Values{{lifecycle, 0}, {phase, 1}, {y, -9800}}},
             {.name = "the set-up stores in its order",
              .stores = {{self.s16(0x80), 400},
                         {self.s16(0x82), 800},
                         {self.s16(0x84), 100},
                         {self.s16(0x86), 200},
                         {idle_angle, 1024},
                         {self.u16(0x78), 700},
                         {self.u16(0x7E), 12032},
                         {z, 12032},
                         {self.u8(0), 1},
                         {self.u8(0x29), 0},
                         {bob_phase, 0},
                         {self.u16(0x64), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x58), 0},
                         {second_idle_angle, 0},
                         {self.u16(0x7A), 9100},
                         {base_height, -7800},
                         {self.u16(0x40), 0},
                         {y, -7800},
                         {x, 9100},
                         {heading, 1024},
                         {tail_object_ptr, self},
                         {phase, 1},
                         {y, -9800}}},
         });
}

// Covers lifecycle 0 after set-up. Nothing in the driver leaves phase 1, so another routine has to
// store phase 2 before the approach begins.
TEST(TailObjectDriver, WaitApproachAndActivation) {
    const Values arriving{{self.u32(0xC0), part}, {base_height, -7800}, {lifecycle, 0}};
    // The step is added first and then compared with base_height: -7816 + 16 = -7800 stays in
    // phase 2, while -7800 + 16 = -7784 is past home, so y is put back and phase becomes 3. In
    // that row resident_8007778C answers 1, and resident_800517F8 follows. Bobbing adds the sine
    // shifted right by 4, which rounds down: -1 gives -1 and 0x100 gives 16. The sine takes
    // bob_phase before it advances by 64, and 4032 + 64 wraps to 0.
    play({"stage-m-01", drive, {self}, arriving},
         {
             {"waits until another routine starts its approach", {phase, 1}, {}, {}, only()},
             {"moves toward home by 16",
              {{phase, 2}, {y, -9800}},
              {},
              {{resident_8006CBA8, self + 0x2C}, {resident_8007778C, self}},
              only({y, -9784})},
             {"reaching home is not passing it",
              {{phase, 2}, {y, -7816}},
              {},
              {resident_8006CBA8, resident_8007778C},
              only({y, -7800})},
             {"passing home snaps back to it",
              {{phase, 2}, {y, -7800}},
              {resident_8007778C, 1},
              {{resident_8006E1E4, self, with({{y, -7800}, {ra, 0x801166C8}})},
               resident_8007778C,
               {resident_800517F8, self}},
              only({phase, 3})},
             {"bobs while object_gate_byte is set",
              {{phase, 3}, {object_gate_byte, 1}, {bob_phase, 4032}},
              {math::sin, -1},
              {{math::sin, 4032}, resident_8007778C},
              only({{y, -7801}, {bob_phase, 0}})},
             {"becomes active and still bobs",
              {{phase, 3}, {bob_phase, 0}},
              {math::sin, 0x100},
              {math::sin, resident_8007778C},
              only({{y, -7800 + 16}, {bob_phase, 64}, {lifecycle, 1}, {phase, 0}})},
             {"phase 4 does nothing", {phase, 4}, {}, {}, only()},
             {"phase 255 does nothing", {phase, 255}, {}, {}, only()},
         });
}

// ---- the active lifecycle ----

const Values idling{{self.u32(0xC0), part},
                    {lifecycle, 1},
                    {phase, 0},
                    {base_height, -7800},
                    {main_y, -7800},
                    {second_idle_angle, 4090},
                    {idle_angle, 4092},
                    {part_spin_angle, 4090},
                    {x, 100},
                    {y, -7000},
                    {z, 200}};
/// What every idle run writes, with the sine at 0.
const Values idled{{x, 9100},
                   {z, 12032},
                   {second_idle_angle, 10},
                   {idle_angle, 4},
                   {part_spin_angle, 58},
                   {bob_phase, 64},
                   {y, -7800},
                   {tail_object_position, {9100, -7800, 12032}}};

// Starts away from home and with angles close to a full turn, so that one run has to show both the
// return to home and the wrapping: 4090 + 16 = 4106 becomes 10, 4092 + 8 = 4100 becomes 4, and the
// spin 4090 + 64 = 4154 becomes 58.
TEST(TailObjectDriver, Idle) {
    // When not alerted, heading simply copies the new idle_angle. When alerted, it takes the
    // answer of resident_angle_approach, which is given the angle from resident_800782B0 less
    // 1024, here 100 - 1024, with the current heading and a step of 128. The selector and phase 1
    // are stored before those calls, so the next run takes the alerted path. The test latch
    // suppresses the range test but not the publishing of the position.
    play({"stage-m-01", drive, {self}, idling, {math::sin, 0}},
         {
             {"idles at home",
              {},
              {},
              {{step_mesh_animation, self, with({{idle_angle, 4}, {second_idle_angle, 10}, {ra, 0x801167C8}})},
               {math::sin, 0},
               {test_cone, self}},
              only(idled + Values{{heading, 4}})},
             {.name = "the spin is stored before it is kept to 12 bits",
              .stores = {{x, 9100},
                         {z, 12032},
                         {second_idle_angle, 10},
                         {idle_angle, 4},
                         {heading, 4},
                         {part_spin_angle, 4154},
                         {part_spin_angle, 58},
                         {y, -7800},
                         {bob_phase, 64},
                         {base_height, -7800},
                         {tail_object_position, {9100, -7800, 12032}}}},
             {"turns to the reference point when alerted",
              {{alert_flag, 1}, {mem.s16(0x1F800160), 10}, {mem.s16(0x1F800164), 20}, {heading, 5}},
              {{resident_800782B0, 100}, {resident_angle_approach, 0x654}},
              {step_mesh_animation,
               {resident_800782B0, self + 0x2C, 10, 20, with({{animation_selector, 1}, {phase, 1}})},
               {resident_angle_approach, 100 - 1024, 5, 128},
               math::sin,
               test_cone},
              only(idled + Values{{heading, 0x654}, {animation_selector, 1}, {phase, 1}})},
             {"a range test that passes calls resident_80051844",
              {},
              {test_cone, 1},
              {step_mesh_animation, math::sin, {test_cone, self}, {resident_80051844, self}},
              only(idled + Values{{heading, 4}})},
             {"with the test latch set there is no range test, but the position is published",
              {test_latch, 1},
              {},
              {step_mesh_animation, math::sin},
              only(idled + Values{{heading, 4}})},
         });
}

/// An idle run with the main actor's y the given distance from a base height of -7800.
Row follows(const char* name, s32 difference, s16 base_after) {
    // There is no only() here, so a row checks base_height and the calls and leaves the other idle
    // stores to the Idle test.
    return {name,
            {main_y, -7800 + difference},
            {},
            {step_mesh_animation, math::sin, test_cone},
            {{base_height, base_after}}};
}

// The base closes on the main actor's y a little each run. A difference of up to 32 either way is
// taken whole; beyond that the step is a sixteenth of it, held to 32 either way, except for the
// extreme value in the rows.
TEST(TailObjectDriver, BaseHeightFollowsTheMainActor) {
    // The sixteenth is an arithmetic shift, so 33 gives 2 but -33 gives -3, and 600 gives 37,
    // which is cut to 32. The difference is kept as a signed halfword: 0x8000 reads as -32768 and
    // moves the base by the full -2048, and 0x10010 loses its upper part and snaps as 16.
    play({"stage-m-01", drive, {self}, idling, {math::sin, 0}},
         {
             follows("32 above snaps", 32, -7800 + 32),
             follows("32 below snaps", -32, -7800 - 32),
             follows("33 above moves by 2", 33, -7800 + 2),
             follows("33 below moves by -3", -33, -7800 - 3),
             follows("far above moves by 32", 600, -7800 + 32),
             follows("far below moves by -32", -600, -7800 - 32),
             follows("the difference is 16 bits: 0x8000 moves by -2048", 0x8000, -7800 - 2048),
             follows("and 0x10010 snaps", 0x10010, -7800 + 16),
         });
}

TEST(TailObjectDriver, LaterPhases) {
    // The small x, y and z are far from home, so a phase that moves the record home can be told
    // from one that leaves it where it is.
    const Values active{{self.u32(0xC0), part},    {lifecycle, 1},    {x, 1}, {y, 2}, {z, 3},
                        {second_idle_angle, 4090}, {idle_angle, 4092}};
    const Values published_as_given{{tail_object_position, {1, 2, 3}}};
    // Phase 1 repeats the idle steps for x, z and the two idle angles, but leaves y, heading and
    // the part's spin alone. It does so before face_step, which therefore already sees the home
    // position. A nonzero progress_800BF841 skips those steps. Whatever the phase, even the unused
    // 4, the run still publishes the position and calls test_cone. The ra values tie each call to
    // its own place in the driver.
    play({"stage-m-01", drive, {self}, active},
         {
             {"alerted: the idle steps, then the shared step",
              {phase, 1},
              {},
              {{face_step, self, with({{x, 9100}, {z, 12032}, {ra, 0x80116950}})}, test_cone},
              only({{x, 9100},
                    {z, 12032},
                    {second_idle_angle, 10},
                    {idle_angle, 4},
                    {tail_object_position, {9100, 2, 12032}}})},
             {"alerted with 0x800BF841 set: the shared step alone",
              {{phase, 1}, {progress_800BF841, 1}},
              {},
              {{face_step, self}, test_cone},
              only(published_as_given)},
             {"phase 2",
              {phase, 2},
              {},
              {{capture_step, self, with({ra, 0x80116960})}, test_cone},
              only(published_as_given)},
             {"phase 3",
              {phase, 3},
              {},
              {{closing_step, self, with({ra, 0x80116970})}, test_cone},
              only(published_as_given)},
             {"phase 4: only the end of the run", {phase, 4}, {}, {{test_cone, self}}, only(published_as_given)},
         });
}

TEST(TailObjectDriver, PassiveAndUnknownLifecycles) {
    // The record is otherwise bare, without a part pointer, because these lifecycles end before
    // the driver follows it.
    play({"stage-m-01", drive, {self}},
         {
             {"2 is handed to resident_8007A624", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
             {"3 is handed to resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"4 does nothing", {lifecycle, 4}, {}, {}, only()},
             {"5 does nothing", {lifecycle, 5}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
