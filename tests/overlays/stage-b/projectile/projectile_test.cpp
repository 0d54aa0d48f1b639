/*
 * Checks a projectile from spawning to release. The spawner fills a record with its behaviour,
 * parent, position and velocity; the behaviour sets it up, moves it by a straight or an arc step,
 * and then asks resident_800495DC whether the flight is over. A finished flight puts main state 2
 * in the record, and the next pass releases it. The straight and arc steps are also played on
 * their own, and both keep their progress in the sub-state byte.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), position = record(2), direction = record(3);
constexpr Address projectile_behaviour = 0x8013DFE4, arc_step = 0x8013DECC, resident_80051B70 = 0x80051B70,
                  resident_8004766C = 0x8004766C, resident_800495DC = 0x800495DC, zone_group_test = 0x80116B48,
                  resident_800517F8 = 0x800517F8, resident_8003116C = 0x8003116C, resident_8007A624 = 0x8007A624,
                  resident_sin = 0x80083E80, resident_actor_alloc_alt = 0x8007A980;
// Velocity and fine position each start a run of three axes. A velocity unit is worth 256 fine
// units, so a velocity of 50 moves the fine position by 12800 per step.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), flight_timer = self.s16(0x40),
                velocity = self.s16(0x4E), fine_position = self.s32(0x2C), object_gate_byte = mem.u8(0x1F800137);

// Shared by both ways a flight finishes, the timer running out and resident_800495DC answering;
// main state 2 then does the release.
const Values ended = {{self.u8(0), 2}, {main_state, 2}};

TEST(Projectile, FliesStraightForThirtySteps) {
    const Values moved = {fine_position, {1 + 50 * 256, 2 - 65536, 3 - 100 * 256}};
    for (const Address start : {projectile_behaviour, Address{0x8013E1DC}}) {
        // The timer is lowered before it is tested, and the move happens while the result is not
        // negative. Set-up stores 30 and falls through into the first step, leaving 29; the
        // thirtieth step leaves 0 and still moves; the next pass leaves -1 and ends without
        // moving.
        play({"stage-b-01", start, {self}, {{main_state, 1}, {fine_position, {1, 2, 3}}, {velocity, {50, -256, -100}}}},
             {
                 {.name = "set-up",
                  .stores =
                      {{flight_timer, 30}, {self.s16(0x54), {1024, 0, 0}}, {sub_state, 1}, {flight_timer, 29}, moved}},
                 {.name = "last step",
                  .given = {{sub_state, 1}, {flight_timer, 1}},
                  .stores = {{flight_timer, 0}, moved}},
                 {.name = "runs out", .given = {sub_state, 1}, .stores = {{flight_timer, -1}, ended}},
                 {.name = "sub-state 2", .given = {sub_state, 2}, .stores = {}},
             });
    }
}

TEST(Projectile, RunsUntilResident800495DCAnswers) {
    const Calls flight = {{resident_8004766C, self}, {resident_800495DC, self, -56, 0}};
    // Set-up normally runs on into the first flight step in the same pass, but a set gate byte
    // stops it after the set-up stores. Once resident_800495DC answers, the zone test is skipped.
    // Main state 2 makes the 1283 call, clears the parent's word that pointed here and releases
    // the record; state 3 goes straight to the release.
    play({"stage-b-01", projectile_behaviour, {self}, {{main_state, 1}, {self.s16(0x80), -56}}},
         {
             {"resident_80051B70 answers nonzero",
              {main_state, 0},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 33}},
              only()},
             {.name = "set-up with the gate byte set",
              .given = {{main_state, 0}, {object_gate_byte, 1}},
              .calls = {resident_80051B70},
              .stores = {{self.s16(0x80), {56, 112, 140}},
                         {self.u8(0), 1},
                         {self.u8(0x29), 0},
                         {self.s16(0x86), 240},
                         {main_state, {1, 0}}}},
             {"set-up and the first step",
              {main_state, 0},
              {},
              {resident_80051B70, resident_8004766C, resident_800495DC, zone_group_test},
              {flight_timer, 29}},
             {"arc variant, func_80116B48 answers",
              {self.u8(3), 1},
              {zone_group_test, 1},
              {{arc_step, self}, flight, {zone_group_test, self}, {resident_800517F8, self}},
              only()},
             {"resident_800495DC answers", {}, {resident_800495DC, 1}, flight, ended},
             {"main state 2",
              {{main_state, 2}, {self.u32(0x10), parent}, {parent.u32(0x14), self}},
              {},
              {{resident_8003116C, 1283, self + 0x2C, -30}, {resident_8007A624, self}},
              only({parent.u32(0x14), 0})},
             {.name = "no parent", .given = {main_state, 3}, .calls = {resident_8007A624}, .stores = {}},
             {"main state 4", {main_state, 4}, {}, {}, only()},
         });
}

TEST(Projectile, RisesAndFallsOnItsArc) {
    constexpr Place velocity_y = self.s16(0x50), phase_angle = self.s16(0x42), halves_54_to_58 = self.s16(0x54),
                    y = self.s32(0x30);
    // The angle grows by 34 per pass from -990, and its sine sets the y velocity: answers of -4096
    // and 0 give -14848 and 512. The change to falling comes one pass late. The last rise leaves
    // 512 with sub-state still 1; the following pass sees a velocity above 0, sets sub-state 2 and
    // advances the angle, but makes no sine call and does not move y.
    play({"stage-b-01", arc_step, {self}, {self.u8(0), 1}},
         {
             {"arc set-up",
              {self.s16(0x56), 9},
              {resident_sin, -4096},
              {{resident_sin, -990}},
              only({{self.u8(0), 9},
                    {sub_state, 1},
                    {phase_angle, -990},
                    {velocity_y, -14848},
                    {halves_54_to_58, {0, 0, 0}},
                    {y, -14848 * 256}})},
             {"last rise",
              {sub_state, 1},
              {resident_sin, 0},
              {{resident_sin, 34}},
              {{sub_state, 1}, {velocity_y, 512}, {halves_54_to_58, {64, 0, 2560}}}},
             {"y velocity above 0: no arc step",
              {{sub_state, 1}, {velocity_y, 512}},
              {},
              {},
              only({{sub_state, 2}, {phase_angle, 34}})},
             {"falls",
              {{sub_state, 2}, {velocity_y, 512}},
              {resident_sin, 4096},
              {{resident_sin, 34}},
              {{y, 1024 * 256}, {halves_54_to_58, {128, 0, 5120}}}},
             {"sub-state 3", {sub_state, 3}, {}, {}, only()},
         });
}

TEST(Projectile, IsSpawned) {
    const Values common = {{self.u32(0x1C), projectile_behaviour},
                           {self.u32(0x10), parent},
                           {self.u8(2), {0x43, 1}},
                           {self.u8(0x2A), 7},
                           {fine_position, {11, 12, 13}}};
    // Each direction half is multiplied by 50 and kept in 16 bits: 700 * 50 = 35000 is stored as
    // -30536, while -1 and 2 give -50 and 100. The arc row passes a null direction and expects no
    // velocity. If the allocator answers 0, the spawner returns 0 and stores nothing.
    play({"stage-b-01",
          0x8013E284,
          {0x101, parent, position, direction},
          {{parent.u8(0x2A), 7}, {position.s32(0), {11, 12, 13}}, {direction.s16(0), {700, -1, 2}}},
          {resident_actor_alloc_alt, self}},
         {
             {.name = "straight variant",
              .calls = {{resident_actor_alloc_alt, 2, 2, 0}},
              .result = self,
              .stores = {common, {velocity, {-30536, -50, 100}}}},
             {.name = "arc variant", .given = {{a0, 0x10001}, {a3, 0}}, .result = self, .stores = common},
             {.name = "no record", .answers = {resident_actor_alloc_alt, 0}, .result = 0, .stores = {}},
         });
}

}  // namespace
}  // namespace test
