/*
 * Runs the stage-a drifting object and its generator from prepared memory and checks the cells,
 * calls and results they leave. The object is set up on one of two sides, follows a six-step path
 * of gliding, tipping, dropping, sinking and rising, or flies off instead, and finally empties its
 * slot in the record that made it. The generator picks a variant, then spawns objects by a timed
 * pattern while its range test and gate bytes allow it. Rows start from shared values and give
 * what differs for one edge of a state.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// self is the object or generator under test. linked is reached through the pointer at +0xC0, and
// other serves as the maker at +0x10 or as the record a spawn call returns.
constexpr Record self = record(0), other = record(1), linked = record(2);
// x, y and z are the upper halves of 16.16 positions at +0x2C, +0x30 and +0x34, so a step of 65536
// moves them by 1, and a larger y is lower down. The three halves from +0x48 are the direction,
// whose middle one is also vertical_speed: writing {64, 0, -32} to direction sets the vertical
// speed to 0 as well.
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), side = self.u8(3), state = self.u8(4),
                sub_state = self.u8(5), byte_06 = self.u8(6), x = self.s16(0x2E), y = self.s16(0x32),
                z = self.s16(0x36), speed = self.s16(0x44), second_pass = self.u8(0x46), direction = self.s16(0x48),
                vertical_speed = self.s16(0x4A), bob_phase = self.u16(0x50), tip_step = self.s16(0x52),
                heading = self.s16(0x56), tip_angle = self.s16(0x58), rest_height = self.s16(0x7A),
                drop_level = self.s16(0x7C), target_x = self.s16(0x7E), byte_BE = self.u8(0xBE);
// The range test compares scratch_1F800207. A 1 in progress_800BF809 or object_gate_byte stops
// both sides: the object ends its turn after trigger_test, and the generator does not even count
// its timer down.
constexpr Place scratch_1F800207 = mem.u8(0x1F800207), ref_x = mem.s16(0x1F800160),
                progress_800BF809 = mem.u8(0x800BF809), object_gate_byte = mem.u8(0x1F800137);
constexpr Address drifting_object_behaviour = 0x8012EEC8, trigger_test = 0x8012FB28, bob = 0x8012FBB4,
                  drop_spawn = 0x8012FC74, fly_off = 0x8012F5F0;
constexpr Address resident_actor_alloc = 0x80072DDC, resident_8007778C = 0x8007778C, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624, resident_8004766C = 0x8004766C, resident_80051B04 = 0x80051B04,
                  resident_80074590 = 0x80074590;

// State 0 sets up, 1 runs the path, 2 holds or flies off and 3 releases. In the released row the
// maker is at +0x10 and slot number 4 at +0x5E, so the maker's word at 0x0C + 4 * 4 = 0x1C is
// cleared. Without that store the generator would go on counting the slot as taken.
TEST(DriftingObject, SetsUpReactsAndFreesItsSlot) {
    // Cosine 160 and sine 33 give the direction 160 >> 4 = 10 and -33 >> 4 = -3. The sine is
    // negated before the shift, which rounds down; negating afterwards would give -2.
    const Values common{
        {state, 1}, {linked.s16(2), -70}, {self.s16(0x80), {150, 300, 70, 140}}, {direction, {10, 0, -3}}};
    // This is byte +0x145 of the record at 0x800E7E80. While it is clear, the hold makes its first
    // call and nothing more; once it is set, the hold also calls for the linked record and marks
    // that in byte +0x06.
    constexpr Place byte_145 = mem.u8(0x800E7FC5);
    // Side 0 starts at x 9402 and glides up to its target 9708 at a positive speed, while side 1
    // starts at 13080 and comes down to 8020 at a negative one. Sub-state 6 lies past the six
    // table entries, so no step runs, yet resident_800517F8 is still called, unlike in the two
    // gated rows.
    play({"stage-a", drifting_object_behaviour, {self}, {self.u32(0xC0), linked}, {{math::cos, 160}, {math::sin, 33}}},
         {
             {"side 0",
              {},
              {},
              {{0x80051B70, self, 12, 106}, {math::cos, 722}, {math::sin, 722}},
              only({common,
                    {kind_active_byte, 2},
                    {self.u8(0x0D), 4},
                    {linked.u8(0x3F), 5},
                    {x, 9402},
                    {y, -9412},
                    {z, 8868},
                    {self.u8(0x2A), 28},
                    {heading, 722},
                    {speed, 3584},
                    {rest_height, {-9412, -7232, 9708}},
                    {second_pass, 1}})},
             {"side 1, fast",
              {{side, 1}, {self.u8(0x47), 1}},
              {},
              {etc},
              only({common,
                    {kind_active_byte, 1},
                    {x, 13080},
                    {y, -4992},
                    {z, 4276},
                    {self.u8(0x2A), 35},
                    {heading, 302},
                    {speed, -6144},
                    {rest_height, {-4992, -3072, 8020}},
                    {byte_BE, 1}})},
             {"byte 0x800BF809 set",
              {{state, 1}, {byte_01, 1}, {progress_800BF809, 1}},
              {},
              {{trigger_test, self}},
              only()},
             {"object_gate_byte set", {{state, 1}, {byte_01, 1}, {object_gate_byte, 1}}, {}, {trigger_test}, only()},
             {"unknown sub-state", {{state, {1, 6}}, {byte_01, 1}}, {}, {trigger_test, resident_800517F8}, only()},
             {"flies off",
              {{state, 2}, {byte_01, 1}, {byte_145, 1}, {self.u8(0x29), 1}},
              {},
              {resident_8007778C, {fly_off, self}, resident_800517F8},
              only({self.u8(0x29), 0})},
             {"hold kind", {state, {2, 1}}, {}, {resident_8007778C}, only()},
             {"the hold's one-time call",
              {{state, {2, 1}}, {byte_145, 1}},
              {},
              {resident_8007778C, {resident_80051B04, linked, 12, 105}},
              only({byte_06, 1})},
             {"released",
              {{state, 3}, {self.u32(0x10), other}, {self.u8(0x5E), 4}, {other.u32(0x1C), self}},
              {},
              {{resident_8007A624, self}},
              only({other.u32(0x1C), 0})},
         });
}

// Sub-states 0 to 5 glide, tip, drop, sink, slow the sinking and rise. At the sink level a clear
// second-pass flag ends the object in state 3. A set flag is cleared and leads through 4 and 5
// back to the glide, so the next arrival at the level is the last.
TEST(DriftingObject, GlidesDropsSinksAndRises) {
    constexpr Address probe_ground = 0x8012DE84;
    // The behaviour jumps through these six words in memory, as the foreign table word row shows
    // by replacing the first. Direction 64 times speed 4096 is 4.0 in 16.16, so a glide moves x by
    // 4 and z by -2. The halves 700, 40 and 500 are the heading, slope elevation and ground height
    // it reads after probing.
    const Values tables{{mem.u32(0x8010A0C0), {0x8012F0F8, 0x8012F2AC, 0x8012F314, 0x8012F3B8, 0x8012F414, 0x8012F440}},
                        {state, 1},
                        {self.u32(0xC0), linked},
                        {speed, 4096},
                        {direction, {64, 0, -32}},
                        {target_x, 100},
                        {drop_level, 1000},
                        {mem.s16(0x1F8001A0), {700, 40, 500}}};
    // With ground at 500, a rest height of 0 follows it and -1 does not. The tip angle moves by up
    // to 32 towards the elevation 40: 0 gives 32, 20 gives 40, 100 gives 68. A drop adds 512 to
    // the vertical speed before moving, up to 10240, and y gains speed / 256: 10000 becomes 10240,
    // and 810 becomes 850. The rise subtracts 512, down to -8192. The frame that brings the tip to
    // 1024 or -1024 does not drop at all.
    play({"stage-a", drifting_object_behaviour, {self}, tables, {}, {trigger_test}},
         {
             {"second-pass flag set", {second_pass, 1}, {}, {{bob, self, 50, 200}}, only({{x, 4}, {y, 8}, {z, -2}})},
             {"follows the probed level",
              {vertical_speed, 1},
              {},
              {bob, {resident_8004766C, self, 4096}, {probe_ground, self, 8}, 0x80049674},
              {{rest_height, 500}, {heading, 700}, {self.s16(0x60), {700, 40}}, {tip_angle, 32}}},
             {"rest height below the ground height less 500",
              {{rest_height, -1}, {tip_angle, 20}},
              {},
              {bob, resident_8004766C, probe_ground},
              {{rest_height, -1}, {heading, 0}, {tip_angle, 40}}},
             {"tip follows down", {tip_angle, 100}, {}, {etc}, {tip_angle, 68}},
             {"tip follow stops at the slope elevation", {tip_angle, 50}, {}, {etc}, {tip_angle, 40}},
             {"at the target x", {x, 97}, {}, {bob}, {{x, 100}, {tip_step, 64}, {sub_state, 1}}},
             {"at side 1's target x", {{side, 1}, {x, 96}}, {}, {bob}, {{x, 100}, {tip_step, -64}, {sub_state, 1}}},
             {"tips and drops",
              {{sub_state, 1}, {tip_step, 64}},
              {},
              {},
              only({{tip_angle, 64}, {vertical_speed, 512}, {y, 2}})},
             {"tip at its limit",
              {{sub_state, 1}, {tip_step, 64}, {tip_angle, 1000}},
              {},
              {},
              only({{tip_angle, 1024}, {kind_active_byte, 2}, {sub_state, 2}})},
             {"side 1's tip at its limit",
              {{sub_state, 1}, {side, 1}, {tip_step, -64}, {tip_angle, -960}},
              {},
              {},
              only({{tip_angle, -1024}, {kind_active_byte, 2}, {sub_state, 2}})},
             {"drop spawn at the drop level",
              {{sub_state, 2}, {vertical_speed, 10000}, {y, 810}, {second_pass, 1}},
              {},
              {{drop_spawn, self, 10}},
              only({{vertical_speed, 10240}, {y, 850}, {sub_state, 3}})},
             {"last drop spawn", {{sub_state, 2}, {y, 900}}, {}, {drop_spawn}, {drop_level, 1320}},
             {"no drop spawn on side 1",
              {{sub_state, 2}, {side, 1}, {y, 900}},
              {},
              {},
              {{drop_level, 1000}, {sub_state, 3}}},
             {"sinks to the level and ends",
              {{sub_state, 3}, {vertical_speed, 512}, {y, 998}},
              {},
              {},
              only({{y, 1000}, {state, 3}})},
             {"sinks to the level with the second-pass flag",
              {{sub_state, 3}, {y, 1000}, {second_pass, 1}},
              {},
              {},
              only({{second_pass, 0}, {sub_state, 4}})},
             {"rises while the vertical speed is positive",
              {{sub_state, 4}, {vertical_speed, 1024}, {y, 1100}, {tip_step, 64}},
              {},
              {resident_8004766C},
              only({{vertical_speed, 512}, {tip_angle, -64}, {x, 2}, {y, 1102}, {z, -1}})},
             {"turns up",
              {{sub_state, 4}, {y, 1100}, {self.u8(0x0D), 4}, {linked.u8(0x3F), 5}},
              {},
              {resident_8004766C},
              {{sub_state, 5}, {kind_active_byte, 1}, {self.u8(0x0D), 0}, {linked.u8(0x3F), 0}, {y, 1098}}},
             {"rise at its limits",
              {{sub_state, 5}, {y, 1100}, {vertical_speed, -8000}, {tip_angle, -200}, {tip_step, 64}},
              {},
              {{resident_8004766C, self, -32 * 4096}},
              {{vertical_speed, -8192}, {tip_angle, -256}, {y, 1068}}},
             {"resurfaces",
              {{sub_state, 5}, {y, 1001}, {bob_phase, 64}},
              {},
              {resident_8004766C},
              {{y, 1000}, {rest_height, {1000, -4992, 13000}}, {vertical_speed, 0}, {bob_phase, 0}, {sub_state, 0}}},
             {.name = "foreign table word", .given = {mem.u32(0x8010A0C0), nowhere}, .exit = nowhere},
         });
}

// The set-up reads its linked record once; the glide forms its three steps, each factor before the speed, before it
// adds any, and keeps the target x from the test; the rise forms its steps before it moves, and reads the level before
// y.
TEST(DriftingObject, ReadsInTheGamesOrder) {
    // The speed is loaded again for each of the three products, so one load shared between them
    // would not match.
    const Accesses steps = {load(direction), load(speed),          load(self.s16(0x4A)),
                            load(speed),     load(self.s16(0x4C)), load(speed)};
    // The linked pointer is loaded once and serves both +2 and +0x3F. The 4 and 5 stored here are
    // the values the rise clears again when it turns up.
    play({"stage-a", drifting_object_behaviour, {self}, {self.u32(0xC0), linked}},
         {{.name = "set up",
           .accesses = {etc, load(self.u32(0xC0)), load(linked.s16(2)), store(linked.s16(2)), etc, load(self.u8(0x0D)),
                        store(self.u8(0x0D), 4), store(linked.u8(0x3F), 5), etc}}});
    const Values tables{{mem.u32(0x8010A0C0), {0x8012F0F8, 0x8012F2AC, 0x8012F314, 0x8012F3B8, 0x8012F414, 0x8012F440}},
                        {state, 1},
                        {speed, 4096},
                        {direction, {64, 0, -32}},
                        {target_x, 100}};
    // The target is compared with the moved x: 97 becomes 101 and is then put back to 100.
    // Resurfacing works alike, with y going from 1001 to 999, past the level, and then being set
    // to 1000. The level is read after the resident call, not before it.
    play({"stage-a", drifting_object_behaviour, {self}, tables, {}, {trigger_test}},
         {{.name = "at the target x",
           .given = {x, 97},
           .accesses = Accesses{etc, bob} + steps
                       + Accesses{load(self.s32(0x2C)), store(self.s32(0x2C)), etc, load(x), load(target_x),
                                  store(x, 100), etc}},
          {.name = "follows the probed level",
           .given = {mem.s16(0x1F8001A4), 500},
           .accesses = {etc, load(rest_height), load(mem.s16(0x1F8001A4)), store(rest_height, 500), 0x80049674,
                        load(mem.s16(0x1F8001A0)), store(self.s16(0x60)), store(heading), load(mem.s16(0x1F8001A2)),
                        etc}},
          {.name = "resurfaces",
           .given = {{sub_state, 5}, {y, 1001}, {drop_level, 1000}},
           .accesses = {etc, load(direction), load(speed), load(self.s16(0x4C)), load(speed), load(self.s16(0x4A)),
                        load(y), store(y), etc, resident_8004766C, load(drop_level), load(y), store(y, 1000), etc}}});
}

TEST(DriftingObject, FliesOff) {
    constexpr Address resident_turn_direction = 0x80077768, resident_800495DC = 0x800495DC;
    // The flight reuses cells of the path: phase is the cell of byte_06 and spin_angle that of
    // tip_angle.
    constexpr Place phase = self.u8(6), countdown = self.s16(0x40), spin_angle = self.s16(0x58),
                    surface_flags = mem.u16(0x1F8001A6);
    // Phase 0 launches. Byte +0x2B is passed as 200 * 16 = 3200 beside the launch angle 700, or
    // 700 + 2048 = 2748, half a turn on, when +0xBE is set. Signs change before the shift by 4:
    // cosine 161 and sine 33 give 10 and -3 in the first row, but -161 >> 4 = -11 and 33 >> 4 = 2
    // in the second.
    play({"stage-a",
          fly_off,
          {self},
          {{self.u32(0xC0), linked}, {self.s16(0x60), 700}, {self.u8(0x2B), 200}},
          {{math::cos, 161}, {math::sin, 33}}},
         {
             {"launch angle +0x60, turn answer 0",
              {},
              {},
              {{resident_80051B04, linked, 12, 105},
               {resident_turn_direction, 3200, 700, 0},
               {math::cos, 700},
               {math::sin, 700}},
              only({{direction, {10, -512, -3}}, {speed, 4096}, {countdown, 20}, {kind_active_byte, 2}, {phase, 1}})},
             {"+0xBE set, turn answer nonzero",
              {byte_BE, 1},
              {resident_turn_direction, 1},
              {resident_80051B04, {resident_turn_direction, 3200, 2748, 0}, etc},
              {direction, {-11, -512, 2}}},
         });
    // While the countdown runs, resident_800495DC is not asked whether to stop. The move uses the
    // old vertical speed: -512 * 4096 is -32 in y, and 48 is added afterwards, up to 4096. The
    // answer counts as a signed low half, so 0x10000 flies on and 0xFFFF is -1. Answers 1 and -1
    // both end in state 3, but with -1 the two closing calls depend on the surface flags: 0x100
    // brings them and 0x1701 does not.
    play({"stage-a",
          fly_off,
          {self},
          {{phase, 1}, {byte_01, 1}, {speed, 4096}, {direction, {16, -512, 32}}, {surface_flags, 0x1701}}},
         {
             {"the countdown runs",
              {countdown, 1},
              {},
              {{resident_8004766C, self, 16 * 4096, 32 * 4096}},
              only({{countdown, 0}, {spin_angle, 384}, {x, 1}, {y, -32}, {z, 2}, {vertical_speed, -464}})},
             // The steps are formed before the spin and before any is added.
             {.name = "in the game's order",
              .accesses = {load(phase), load(direction), load(speed), load(self.s16(0x4C)), load(speed),
                           load(self.s16(0x4A)), load(speed), load(spin_angle), store(spin_angle), load(self.s32(0x2C)),
                           store(self.s32(0x2C)), load(self.s32(0x34)), store(self.s32(0x34)), load(self.s32(0x30)),
                           store(self.s32(0x30)), resident_8004766C, etc}},
             {"flies on",
              {vertical_speed, 4090},
              {resident_800495DC, 0x10000},
              {resident_8004766C, {resident_800495DC, self, 90, 90}},
              {{vertical_speed, 4096}, {state, 0}}},
             {"flight ends",
              {},
              {resident_800495DC, 1},
              {resident_8004766C, resident_800495DC, {resident_80074590, 27, 0, 0}, {0x800315D4, self + 0x2C}},
              {{state, 3}, {vertical_speed, -512}}},
             {"stop answer -1 with surface flags 0x100",
              {surface_flags, 0x100},
              {resident_800495DC, -1},
              {etc, resident_80074590, etc},
              {state, 3}},
             {"byte +0x01 clear",
              {byte_01, 0},
              {resident_800495DC, 1},
              {resident_8004766C, resident_800495DC},
              {state, 3}},
             {"stop answer -1 from 0xFFFF",
              {},
              {resident_800495DC, 0xFFFF},
              {resident_8004766C, resident_800495DC},
              {state, 3}},
         });
}

// bob returns 1 at a zero crossing of the sine even when byte +0x01 is clear or nothing was
// spawned, and 0 at phase 64.
TEST(DriftingObject, BobsAndSpawnsAtTheDrop) {
    constexpr Address spawn_2327_record = 0x8011B344;
    // The arguments are cut to signed halves, so 0x10032 is 50 and 0xFFFE is -2. Phase 0x1800 is
    // looked up as 2048, half a turn, while the stored phase goes on to 0x1840. A spawned record
    // gets the rest height -300 at +0x2E; after a failed spawn nothing is written through the
    // result. The drop spawn passes x, the drop level and z, here 1, 900 and 3, not the object's
    // own y.
    play({"stage-a",
          bob,
          {self, 0x10032, 0xFFFE},
          {{byte_01, 1}, {rest_height, {-300, 900}}, {x, 1}, {z, 3}},
          {math::sin, -129}},
         {
             {"spawns at a zero crossing of the sine",
              {bob_phase, 0x1800},
              {spawn_2327_record, other},
              {{spawn_2327_record, self + 0x2C, -10, 50, -2}, {math::sin, 2048}},
              only({{other.s16(0x2E), -300}, {bob_phase, 0x1840}, {y, -302}}),
              1},
             {"no record spawned", {}, {}, {spawn_2327_record, math::sin}, only({{bob_phase, 64}, {y, -302}}), 1},
             {"byte +0x01 clear", {byte_01, 0}, {}, {math::sin}, {}, 1},
             {"phase 64", {bob_phase, 64}, {}, {math::sin}, {}, 0},
             {.name = "drop spawn",
              .given = {a1, 10},
              .calls = {{0x8011BD98, 9, halves({1, 900, 3}), 10}, {resident_80074590, 7, 7, -40}},
              .start = drop_spawn},
             {.name = "drop spawn, byte +0x01 clear", .given = {byte_01, 0}, .calls = {}, .start = drop_spawn},
         });
}

constexpr Address generator = 0x8012F820, find_slot = 0x8012FD38;
// variant is the same cell +3 that an object reads as its side. slots covers five words from +0x0C
// to +0x1C, where zero means free.
constexpr Place variant = self.u8(3), timer = self.s16(8), pattern_index = self.s16(0x0A), slots = self.u32(0x0C),
                progress_800BF8E1 = mem.u8(0x800BF8E1);

// The trigger test, the slot search and the generator must accept the same values; otherwise
// objects could be made where they do not react.
TEST(DriftingObjectGenerator, AndItsObjectsAgreeOnTheRangeTest) {
    // Side 1 takes 7 and 11 but not 10, so its range has a gap, while side 0 refuses 23 and takes
    // 24.
    const struct {
        int side, value;
        bool in_range;
    } cases[] = {{0, 7, false}, {0, 23, false}, {0, 24, true}, {1, 7, true}, {1, 10, false}, {1, 11, true}};
    for (const auto& c : cases) {
        Machine machine("stage-a");
        machine.given({{side, c.side}, {scratch_1F800207, c.value}, {state, {1, 1}}, {progress_800BF8E1, 255}})
            .answer(0x8012FB64, runs);
        machine.call(trigger_test, self);
        EXPECT_EQ(machine.count(resident_8007778C), c.in_range) << c.value;
        // With all slots free the search answers 0. Out of range it answers -1, the same as for a
        // full array.
        EXPECT_EQ(machine.call(find_slot, self), c.in_range ? 0 : -1) << c.value;
        // The generator comes last because it changes the record: even a failed allocation
        // rewrites the timer.
        machine.call(generator, self);
        EXPECT_EQ(machine.count(resident_actor_alloc), c.in_range) << c.value;
    }
}

TEST(DriftingObjectGenerator, ChoosesItsVariant) {
    constexpr Place byte_871 = mem.u8(0x800BF871);
    // The values sit on both sides of each limit: 8 gives variant 1, 9 and 15 give 2, 16 and 20
    // give 0, and 21 gives 2 again.
    for (const auto& [value, expected] : {std::pair{8, 1}, {9, 2}, {15, 2}, {16, 0}, {20, 0}, {21, 2}}) {
        // The random answer 0x75 becomes pattern index 5. A 1 at 0x800BF873 overrides the choice
        // with variant 2, which spawns nothing.
        play({"stage-a", generator, {self}, {{byte_871, value}, {variant, 9}}, {0x8009A450, 0x75}},
             {
                 {"by 0x800BF871", {}, {}, {etc}, only({{variant, expected}, {pattern_index, 5}, {state, 1}})},
                 {"0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, {etc}, {variant, 2}},
             });
    }
}

TEST(DriftingObjectGenerator, SpawnsByThePattern) {
    // Slots 0, 1 and 3 are taken, so slot 2 at 0x0C + 2 * 4 = 0x14 is the first free one. ref_x
    // sits exactly on variant 1's limit, which still spawns.
    const Values generator_given{{variant, 1},
                                 {state, {1, 1}},
                                 {progress_800BF8E1, 255},
                                 {scratch_1F800207, 30},
                                 {ref_x, 11360},
                                 {slots, {7, 7, 0, 7, 0}},
                                 {timer, 1},
                                 {mem.u8(0x80146210), {0, 0, 1}},
                                 {mem.u8(0x8014621F), 2}};
    // The child keeps its slot number at +0x5E, which it needs for its release. Its +0x1C holds
    // its behaviour, though the same offset in the generator is slot 4.
    const Values spawned{{other.u32(0x1C), drifting_object_behaviour}, {other.u8(0x5E), 2}, {other.u8(3), 1}},
        full{slots, {7, 7, 7, 7, 7}};
    // The next delay compares the child's pattern byte with the following one: 0 then 0 waits 120,
    // 0 then 1 waits 240, and 2 then 0 waits 90. Index 15 must wrap to 0 before that following
    // byte is read. A full array, a failed allocation or a position past the limit waits 150 and
    // leaves the pattern index alone, so the same entry is tried again.
    play({"stage-a", generator, {self}, generator_given, {resident_actor_alloc, other}},
         {
             {"clears", {full, {sub_state, 0}}, {}, {}, only({{slots, {0, 0, 0, 0, 0}}, {timer, 0}, {sub_state, 1}})},
             {"waits", {timer, 2}, {}, {}, only({timer, 1})},
             {"next pattern byte equals the child's",
              {},
              {},
              {{resident_actor_alloc, self, 1, 2, 92}},
              only({spawned, {self.u32(0x14), other}, {pattern_index, 1}, {timer, 120}})},
             {"after a slow child", {pattern_index, 1}, {}, {resident_actor_alloc}, {timer, 240}},
             {"after a fast child",
              {pattern_index, 15},
              {},
              {resident_actor_alloc},
              {{other.u8(0x47), 2}, {pattern_index, 0}, {timer, 90}}},
             {"allocation fails", {}, {resident_actor_alloc, 0}, {resident_actor_alloc}, only({timer, 150})},
             {"full", full, {}, {}, only({timer, 150})},
             {"ref_position x past 11360", {ref_x, 11361}, {}, {}, only({timer, 150})},
             {"which variant 0 ignores", {{ref_x, 11361}, {variant, 0}}, {}, {resident_actor_alloc}},
             {"variant 2", {variant, 2}, {}, {}, only()},
             {"byte 0x800BF809 set", {progress_800BF809, 1}, {}, {}, only()},
             {"object_gate_byte set", {object_gate_byte, 1}, {}, {}, only()},
             {"byte 0x800BF816 at 1", {mem.u8(0x800BF816), 1}, {}, {}, only()},
             {"byte 0x800BF8E1 not 255", {progress_800BF8E1, 254}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}},
             {.name = "free slot", .result = 2, .start = find_slot},
             {.name = "no free slot", .given = full, .result = -1, .start = find_slot},
             {.name = "spawns alone",
              .given = {a1, 0x102},
              .calls = {{resident_actor_alloc, self, 1, 2, 92}},
              .holds = only(spawned),
              .result = other,
              .start = 0x8012FCD8},
             {.name = "fails alone",
              .answers = {resident_actor_alloc, 0},
              .holds = only(),
              .result = 0,
              .start = 0x8012FCD8},
         });
}

}  // namespace
}  // namespace test
