/*
 * Checks the craft's phase sequence at 0x80110BA0, from boarding through hover, spin-up, shaking
 * and flight to the climb. A call jumps through a table by phase and then runs a common tail,
 * which turns two parts and either carries the main actor along or, late in the climb, lets it go
 * and makes it fall. Phases move on by a frame count, by a speed or rate, or by progress bytes
 * that the tests set. The case tables test single calls; the last test chains calls to count the
 * frames of the phases.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part1 = record(1), part2 = record(2), main_actor{0x800E7E80};
constexpr Address run_phase_sequence = 0x80110BA0, resident_object_change_state = 0x80054D14, resident_sin = 0x80083E80,
                  resident_rand = 0x8009A450, resident_80084470 = 0x80084470;
constexpr Address offset_in = 0x1F8000C0, turned_out = 0x1F8000A0;
// In phase order, 0 to 7. Phase 8 has no handler, which lets some cases test the tail alone.
constexpr Address handlers[] = {0x80110BF0, 0x80110C64, 0x80110CB4, 0x80110D08,
                                0x80110D58, 0x80110DC4, 0x80110DF0, 0x80110E64};
// hover_bob_angle and vertical_speed_step are the same halfword at + 0x50: the hover uses it as an
// angle, and the release overwrites it with 512 for the fall. vertical_speed is shared as well,
// since the climb and the main actor's fall both add to it. fine_x and fine_y are 16.16 values
// whose upper halves are the whole positions at + 0x2E and + 0x32.
constexpr Place phase = self.u8(5), release_step = self.u8(6), frame_count = self.s16(0x40),
                forward_speed = self.s16(0x48), vertical_speed = self.s16(0x4A), turn_rate = self.s16(0x4E),
                hover_bob_angle = self.s16(0x50), vertical_speed_step = self.s16(0x50), heading = self.s16(0x56),
                climb_count = self.s16(0x58), craft_stage = self.u8(0x5E), base_x = self.s16(0x60),
                base_y = self.s16(0x62), base_z = self.s16(0x64), fine_x = self.s32(0x2C), fine_y = self.s32(0x30),
                z = self.s16(0x36), main_actor_fine_y = main_actor.s32(0x30), main_actor_z = main_actor.s16(0x36),
                progress_800BFA55 = mem.u8(0x800BFA55), progress_800BFA57 = mem.u8(0x800BFA57),
                progress_800BF841 = mem.u8(0x800BF841), frame_tick = mem.u16(0x1F80017C),
                ref_position = mem.s16(0x1F800160);

/// The craft at (100, 200, 300) carries the main actor by itself, at the offset (1, 2, 3), which the stub turns to
/// (4, 5, 6). The parts turn at +8 from 10.
const Values craft{
    {mem.u32(0x801090F8),
     {handlers[0], handlers[1], handlers[2], handlers[3], handlers[4], handlers[5], handlers[6], handlers[7]}},
    {self.u32(0xC4), {part1, part2}},
    {part1.s16(8), 10},
    {part2.s16(8), 10},
    {self.s16(0x2E), 100},
    {self.s16(0x32), 200},
    {z, 300},
    {mem.u32(0x1F800248), self},
    {main_actor.s16(0x2E), 1000},
    {main_actor.s16(0x32), 2000},
    {main_actor_z, 3000},
    {main_actor.s16(0x4E), {1, 2, 3}},
    {frame_tick, 1}};
// The upper halves are noise; the carry has to take the low halves 4, 5 and 6 as the turned
// offset.
const Answers turning{{resident_80084470, sets({{mem.u32(turned_out), 0x70000004},
                                                {mem.u32(turned_out + 4), 0x70000005},
                                                {mem.u32(turned_out + 8), 0x70000006}})}};

// The turn uses the craft's data at + 0x98 and the offset kept in the main actor at + 0x4E. The
// result is added to the craft's position: (100, 200, 300) + (4, 5, 6) = (104, 205, 306).
const Calls carried{{resident_80084470, self + 0x98, offset_in, turned_out, with({mem.s16(offset_in), {1, 2, 3}})}};
/// The main actor where the carry puts it, and ref_position beside it.
const Values at_craft{{main_actor.s16(0x2E), 104},     {main_actor.s16(0x32), 205},     {main_actor_z, 306},
                      {ref_position, {104, 205, 306}}, {mem.s16(offset_in), {1, 2, 3}}, {mem.u32(turned_out), any},
                      {mem.u32(turned_out + 4), any},  {mem.u32(turned_out + 8), any}};
// For calls in which the craft no longer places the main actor. ref_position is still written,
// from wherever the main actor stands.
const Values unmoved{{main_actor.s16(0x2E), 1000},
                     {main_actor.s16(0x32), 2000},
                     {main_actor_z, 3000},
                     {ref_position, {1000, 2000, 3000}}};

// Boarding stores the main actor's offset from the craft, 1000 - 100 = 900 for x, and clears the
// old rate, speed and angle before the hover runs in the same call. The hover adds 64 to the angle
// and then 32 times its sine to fine_y; the spin-up adds 16 times the sine and leaves the angle
// alone. The turn rate grows before the tail turns the parts, so the call that reaches 256 takes
// them from 10 to 266. That call asks for no sine and leaves fine_y as it was.
TEST(CraftSequence, Phases) {
    // The timed phases test the count before lowering it, so finding 0 ends the phase and leaves
    // -1. Flight takes the forward speed, shifted left by 8, off fine_x: 15360 is 60 whole units,
    // from 100 to 40. The call that ends the timed flight no longer moves x. The shake is placed
    // from the base position and not from the last one, so its offsets do not add up over the
    // calls.
    play({"stage-k", run_phase_sequence, {self}, craft, turning},
         {
             {"beyond the table only carries",
              {{phase, 8}, {turn_rate, 5}, {climb_count, 512}},
              {},
              carried,
              only(at_craft + Values{{part1.s16(8), 15}, {part2.s16(8), 15}})},
             {"a negative climb count still carries",
              {{phase, 8}, {climb_count, -1}},
              {},
              carried,
              only(at_craft + Values{{part1.s16(8), 10}, {part2.s16(8), 10}})},
             {"boards and hovers in the same call",
              {{phase, 0}, {turn_rate, 9}, {hover_bob_angle, 9}, {forward_speed, 9}, {fine_y, 0x00C80000}},
              {{resident_sin, 100}},
              {{resident_object_change_state, main_actor, 238, 0},
               {resident_sin, 64},
               {resident_80084470, any, any, any, with({mem.s16(offset_in), {900, 1800, 2700}})}},
              {{phase, 1},
               {turn_rate, 0},
               {hover_bob_angle, 64},
               {forward_speed, 0},
               {main_actor.s16(0x4E), {900, 1800, 2700}},
               {base_x, 100},
               {base_y, 200},
               {base_z, 300},
               {fine_y, 0x00C80000 + 3200}}},
             {"hovers until 0x800BFA57 reaches 3",
              {{phase, 1}, {progress_800BFA57, 2}, {hover_bob_angle, 100}, {fine_y, 0}},
              {{resident_sin, -7}},
              {{resident_sin, 164}, carried},
              {{phase, 1}, {hover_bob_angle, 164}, {fine_y, -7 * 32}}},
             {"0x800BFA57 at 3 starts the timed hover",
              {{phase, 1}, {progress_800BFA57, 3}, {fine_y, 0}},
              {{resident_sin, 1}},
              {{resident_sin, 64}, carried},
              {{phase, 2}, {frame_count, 140}, {fine_y, 32}}},
             {"timed hover",
              {{phase, 2}, {frame_count, 1}},
              {{resident_sin, 1}},
              {{resident_sin, 64}, carried},
              {{phase, 2}, {frame_count, 0}}},
             {"timed hover ends",
              {{phase, 2}, {frame_count, 0}},
              {{resident_sin, 1}},
              {{resident_sin, 64}, carried},
              {{phase, 3}, {frame_count, -1}}},
             {"spins up",
              {{phase, 3}, {turn_rate, 0}, {hover_bob_angle, 300}, {fine_y, 0}},
              {{resident_sin, 3}},
              {{resident_sin, 300}, carried},
              {{phase, 3}, {turn_rate, 8}, {hover_bob_angle, 300}, {fine_y, 48}}},
             {"the spin-up ends at 256",
              {{phase, 3}, {turn_rate, 248}, {fine_y, 77}},
              {},
              carried,
              {{phase, 4}, {turn_rate, 256}, {frame_count, 60}, {fine_y, 77}, {part1.s16(8), 266}}},
             {"shakes to base x - 20",
              {{phase, 4}, {frame_count, 10}, {base_x, 500}, {base_y, 600}},
              {{resident_rand, 0x100}},
              {resident_rand, carried},
              {{frame_count, 9}, {self.s16(0x2E), 480}, {self.s16(0x32), 610}}},
             {"shakes to base x + 10",
              {{phase, 4}, {frame_count, 1}, {base_x, 500}, {base_y, 600}, {frame_tick, 2}},
              {{resident_rand, 7}},
              {resident_rand, carried},
              {{frame_count, 0}, {self.s16(0x2E), 510}, {self.s16(0x32), 600}, {phase, 4}}},
             {"shaking ends",
              {{phase, 4}, {frame_count, 0}},
              {},
              carried,
              only(at_craft + Values{{frame_count, -1}, {forward_speed, 15360}, {phase, 5}})},
             {"flies until 0x800BFA55 is 1",
              {{phase, 5}, {progress_800BFA55, 0}, {forward_speed, 15360}, {base_y, 600}, {fine_x, 0x00640000}},
              {},
              carried,
              {{phase, 5}, {self.s16(0x2E), 40}, {self.s16(0x32), 610}}},
             {"0x800BFA55 at 1 starts the timed flight",
              {{phase, 5}, {progress_800BFA55, 1}, {forward_speed, 15360}, {base_y, 600}},
              {},
              carried,
              {{phase, 6}, {frame_count, 100}, {self.s16(0x2E), 40}}},
             {"timed flight",
              {{phase, 6}, {frame_count, 1}, {forward_speed, 256}, {fine_x, 0x00640000}},
              {},
              carried,
              {{frame_count, 0}, {phase, 6}, {fine_x, 0x00640000 - 65536}}},
             {"timed flight ends",
              {{phase, 6}, {frame_count, 0}, {forward_speed, 256}, {fine_x, 0x00640000}},
              {},
              carried,
              only(at_craft + Values{{frame_count, -1}, {vertical_speed, -12288}, {phase, 7}})},
         });
}

// The climb adds 128 to its count, up to 1280, and 512 to the vertical speed, then adds the new
// speed, shifted left by 8, to fine_y: 4096 is 16 whole units. The tail sees the craft already
// moved, so the main actor lands at y 16 + 5 = 21 and z 285 + 6 = 291. A speed of 4096 goes on and
// 4112 ends the climb. The end clears the phase and sets stage 1, in which the per-frame routine
// starts its countdown from phase 0.
TEST(CraftSequence, Climb) {
    // Release step 2 means that the fall is over, so the tail leaves the vertical speed alone and
    // the changes seen here come from the climb.
    const Values climbing{{phase, 7}, {release_step, 2}, {fine_y, 0}};
    play({"stage-k", run_phase_sequence, {self}, craft + climbing, turning},
         {
             {"climbs on",
              {{climb_count, 0}, {vertical_speed, 3584}},
              {},
              carried,
              {{climb_count, 128},
               {heading, 32},
               {vertical_speed, 4096},
               {fine_y, 4096 << 8},
               {z, 285},
               {main_actor.s16(0x32), 21},
               {main_actor_z, 291}}},
             {"stops at 1280 and ends",
              {{climb_count, 1200}, {vertical_speed, 3600}},
              {},
              {},
              only(unmoved
                   + Values{{climb_count, 1280},
                            {heading, 32},
                            {vertical_speed, 4112},
                            {fine_y, 4112 << 8},
                            {z, 285},
                            {phase, 0},
                            {craft_stage, 1},
                            {progress_800BF841, 1}})},
         });
}

// Whether the tail carries or releases depends on the climb count: 512 still carries, 640 does
// not. The release step is stored before the state change is called. In the fall fine_y grows by
// the old speed shifted left by 8, and then the speed grows by its step: 15000 moves y from 0 to
// 58, cut down from 58.59, and becomes 15512. The fall goes on at 15512 and ends at 16512.
TEST(CraftSequence, Release) {
    // With no handler for phase 8, the changes in these cases are the tail's own.
    const Values released{{phase, 8}, {climb_count, 640}};
    play({"stage-k", run_phase_sequence, {self}, craft + released, turning},
         {
             {"lets go",
              {release_step, 0},
              {},
              {{resident_object_change_state, main_actor, 64, 0, with({release_step, 1})}},
              only(unmoved + Values{{release_step, 1}, {vertical_speed, -12288}, {vertical_speed_step, 512}})},
             {"falls",
              {{release_step, 1}, {vertical_speed, 15000}, {vertical_speed_step, 512}, {main_actor_fine_y, 0}},
              {},
              {},
              only({{main_actor_fine_y, 15000 << 8},
                    {main_actor_z, 3010},
                    {vertical_speed, 15512},
                    {ref_position, {1000, 58, 3010}}})},
             {"the fall ends",
              {{release_step, 1}, {vertical_speed, 16000}, {vertical_speed_step, 512}, {main_actor_fine_y, 0}},
              {},
              {},
              only({{main_actor_fine_y, 16000 << 8},
                    {main_actor_z, 3010},
                    {vertical_speed, 16512},
                    {release_step, 2},
                    {ref_position, {1000, 62, 3010}}})},
             {"done", {release_step, 2}, {}, {}, only(unmoved)},
         });
}

// Word 3 of the table, at 0x801090F8 + 12, is replaced, and phase 3 has to leave through the
// address put there.
TEST(CraftSequence, AForeignTableWordLeavesToTheHost) {
    play({"stage-k", run_phase_sequence, {self}, craft + Values{{mem.u32(0x801090F8 + 4 * 3), nowhere}}},
         {{.name = "phase 3", .given = {phase, 3}, .exit = nowhere}});
}

/// The whole phase sequence, with the progress bytes given when the phases wait for them: the frames that each phase
/// takes.
TEST(CraftSequence, ThePhaseSequenceFromBoardingToTheClimbsEnd) {
    Machine machine("stage-k");
    const Record self = machine.record(), part1 = machine.record(), part2 = machine.record();
    const Place phase = self.u8(5), release_step = self.u8(6), craft_stage = self.u8(0x5E);
    // The main actor sits at a fixed address and needs no record; the pointer at 0x1F800248 names
    // the craft as what carries it.
    machine.given(
        {{mem.u32(0x801090F8),
          {handlers[0], handlers[1], handlers[2], handlers[3], handlers[4], handlers[5], handlers[6], handlers[7]}},
         {self.u32(0xC4), {part1, part2}},
         {mem.u32(0x1F800248), self}});
    // Counts the calls made in a phase, including the one that leaves it. The limit of 1000 turns
    // a phase that does not end into a failed count instead of an endless loop.
    const auto frames_in = [&](u8 phase_now) {
        int frames = 0;
        while (machine[phase] == phase_now && machine[craft_stage] == 0 && frames < 1000) {
            machine.call(run_phase_sequence, self);
            ++frames;
        }
        return frames;
    };
    EXPECT_EQ(frames_in(0), 1);  // boarding, and the first hover frame
    for (int i = 0; i < 10; ++i) machine.call(run_phase_sequence, self);
    EXPECT_EQ(machine[phase], 1);  // until 0x800BFA57 reaches 3
    machine.given({progress_800BFA57, 3});
    EXPECT_EQ(frames_in(1), 1);
    // A count of n takes n + 1 calls, because the call that finds 0 is the last: 140 gives 141,
    // and further on 60 gives 61 and 100 gives 101. The spin-up takes 256 / 8 = 32.
    EXPECT_EQ(frames_in(2), 141);
    EXPECT_EQ(frames_in(3), 32);
    EXPECT_EQ(frames_in(4), 61);
    for (int i = 0; i < 10; ++i) machine.call(run_phase_sequence, self);
    EXPECT_EQ(machine[phase], 5);  // until 0x800BFA55 is 1
    machine.given({progress_800BFA55, 1});
    EXPECT_EQ(frames_in(5), 1);
    EXPECT_EQ(frames_in(6), 101);
    // Four calls bring the climb count to 4 * 128 = 512, at which the main actor is still carried.
    // The fifth makes it 640 and starts the release.
    for (int i = 0; i < 4; ++i) machine.call(run_phase_sequence, self);
    EXPECT_EQ(machine[release_step], 0);  // carried through the fourth climb call
    machine.call(run_phase_sequence, self);
    EXPECT_EQ(machine[release_step], 1);
    // From the release on, the tail adds another 512 to the speed that the climb raises by 512, from -12288 again:
    // 17 more climb calls take it past 4096.
    EXPECT_EQ(frames_in(7), 17);
    // In the sixteenth of those calls the climb brings the speed to 3584 and in the seventeenth to
    // 4608, which ends the climb.
    EXPECT_THAT(machine, Holds({{phase, 0}, {craft_stage, 1}, {progress_800BF841, 1}}));
}

}  // namespace
}  // namespace test
