/*
 * Tests the set-up and the per-frame step of one end of a linked pair. Set-up obtains two parts,
 * fills them from a table and advances main_state; the frame step copies a member record's speed
 * and, by end_phase, waits, turns by that speed or turns on command. The ends cooperate through
 * the byte at +0x5E: the end that starts writes 2 into the other's, which sends that one to phase
 * 2, and writes 0 on stopping, which returns it to waiting.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1), member = record(2), part0 = record(3), part1 = record(4);
constexpr Address set_up_end_parts = 0x801149D8, drive_end_active_frame = 0x80114784, resident_8007AAE8 = 0x8007AAE8,
                  resident_80051B04 = 0x80051B04, resident_80074590 = 0x80074590, resident_8007778C = 0x8007778C,
                  resident_800517F8 = 0x800517F8;
constexpr Place kind_active_byte = self.u8(0), main_state = self.u8(4), end_phase = self.u8(5), part_count = self.u8(8),
                byte_09 = self.u8(9), flag_29 = self.u8(0x29), drive_command = self.u8(0x5E),
                drive_mode = self.u8(0x46), speed_copy = self.s16(0x4A), tick_timer = self.u16(0x60),
                object_stack_count = mem.s16(0x800ED098), end_part_table = mem.u16(0x8011EC54),
                drive_speed = member.s16(0x4A), turn_angle = part1.s16(0xC);

// The count is compared as a signed half word, so -1 is below 2 as well. part_count is stored
// before the test and stays at 2; the other set-up fields are left untouched, and the routine
// returns 3.
TEST(DriveEndParts, GoToMainStateThreeBelowTwoObjectStackEntries) {
    const auto row = [](const char* name, s16 count) {
        return Row{name, {{object_stack_count, count}, {main_state, 0}}, {},
                   {},   only({{part_count, 2}, {main_state, 3}}),       3};
    };
    play({"stage-j-01 stage-j-05", set_up_end_parts, {self}}, {row("one", 1), row("none", 0), row("negative", -1)});
}

TEST(DriveEndParts, MakeTwoPartsFromTheTable) {
    // Two entries of five halves, e0 to e4: the part's +6, +0, +2 and +4, then resident_80051B04's a2.
    const Values entries{end_part_table, {3, 10, 20, 30, 7, 0xFFFF, 0xFFF6, 40, 50, 0xFFFB}};
    // The cleared fields start as 0xEE, so a missing store of 0 would show.
    const Values dirty = fill(self, 0x100, 0xEE) + fill(part0, 0x10, 0xEE) + fill(part1, 0x10, 0xEE);
    // The table halves are signed: 0xFFF6 gives -10, 0xFFFF gives -1, and 0xFFFB reaches
    // resident_80051B04 as -5. The second part's entry starts 10 bytes after the first. The half
    // at +0xC, which the active frame turns in part 1, starts at 0.
    const Values made{{kind_active_byte, 1},
                      {part_count, 2},
                      {byte_09, 2},
                      {self.u16(0x80), {80, 160, 90, 180}},
                      {self.u8(0xD), 0},
                      {self.u8(0xB), 0},
                      {flag_29, 0},
                      {self.u8(0x2B), 0},
                      {drive_command, 0},
                      {drive_mode, 0},
                      {self.u32(0xC0), {part0, part1}},
                      {tick_timer, 0},
                      {part0.s16(0), {10, 20, 30, 3, 0, 0, 0}},
                      {part1.s16(0), {-10, 40, 50, -1, 0, 0, 0}}};
    // On success main_state goes up by one and is not simply set to 1, as the row from 5 to 6
    // shows. It is stored before either part pointer, and each pointer is stored in the object
    // before that part's fields are filled.
    play({"stage-j-01 stage-j-05",
          set_up_end_parts,
          {self},
          dirty + entries + Values{object_stack_count, 2},
          {resident_8007AAE8, {part0, part1}}},
         {
             {"from the set-up frame",
              {main_state, 0},
              {},
              {resident_8007AAE8,
               {resident_80051B04, part0, 12, 7},
               resident_8007AAE8,
               {resident_80051B04, part1, 12, -5}},
              made + Values{main_state, 1},
              0},
             {.name = "the state goes up from where it was",
              .given = {main_state, 5},
              .holds = {main_state, 6},
              .result = 0},
             {.name = "stores in the game's order",
              .given = {main_state, 0},
              .stores = {{part_count, 2},       {byte_09, 2},         {kind_active_byte, 1},   {self.u16(0x80), 80},
                         {self.u16(0x82), 160}, {self.u16(0x84), 90}, {self.u16(0x86), 180},   {self.u8(0xD), 0},
                         {self.u8(0xB), 0},     {flag_29, 0},         {self.u8(0x2B), 0},      {drive_command, 0},
                         {drive_mode, 0},       {main_state, 1},      {self.u32(0xC0), part0}, {part0.s16(6), 3},
                         {part0.s16(0), 10},    {part0.s16(2), 20},   {part0.s16(4), 30},      {part0.s16(8), 0},
                         {part0.s16(0xA), 0},   {part0.s16(0xC), 0},  {self.u32(0xC4), part1}, {part1.s16(6), -1},
                         {part1.s16(0), -10},   {part1.s16(2), 40},   {part1.s16(4), 50},      {part1.s16(8), 0},
                         {part1.s16(0xA), 0},   {part1.s16(0xC), 0},  {tick_timer, 0}}},
         });
}

// The active frame: the own member's speed drives the handshake between the ends and the turn of end part 1.
const Values linked{{self.u32(0x10), other}, {self.u32(0x14), member}, {self.u32(0xC4), part1}, {flag_29, 1}};
// The tested phases all end with this call; an answer of 1 adds a call to resident_800517F8.
const Calls tail{{resident_8007778C, self}};

TEST(DriveEndActiveFrame, WaitingHandsOverOrFollowsTheOtherEnd) {
    // The speed is tested before the command, so an end with its own speed enters phase 1 even
    // while drive_command is 2. The frame that changes phase does not turn the part yet. flag_29
    // is cleared last, also when the phase stays 0.
    play({"stage-j-01 stage-j-05", drive_end_active_frame, {self}, linked + Values{{end_phase, 0}, {drive_mode, 1}}},
         {
             {"own speed starts it",
              {drive_speed, 5},
              {},
              tail,
              only({{speed_copy, 5}, {other.u8(0x5E), 2}, {other.u8(0x46), 1}, {end_phase, 1}, {flag_29, 0}})},
             {.name = "the hand-over's stores in the game's order",
              .given = {drive_speed, 5},
              .stores = {{speed_copy, 5}, {other.u8(0x5E), 2}, {other.u8(0x46), 1}, {end_phase, 1}, {flag_29, 0}}},
             {"own speed wins over a stop", {{drive_speed, 5}, {drive_command, 2}}, {}, tail, {end_phase, 1}},
             {"the other end's stop", {drive_command, 2}, {}, tail, only({{end_phase, 2}, {flag_29, 0}})},
             {"a run command does nothing", {drive_command, 1}, {}, tail, only({flag_29, 0})},
         });
}

// The turn is speed / 62, rounded toward zero: 620 gives 10, 61 gives 0, and -100 gives -1 where
// rounding down would give -2.
TEST(DriveEndActiveFrame, TurningBySpeedTurnsEndPartOneAndTicks) {
    const Values driving = linked + Values{{end_phase, 1}, {turn_angle, 100}};
    // The timer rises by one a frame; on reaching its period it calls resident_80074590 and
    // returns to 0. The rows agree with a period of 7 + (0x1F00 - speed) / 128, fraction dropped:
    // speed 1 gives 7 + 61 = 68, so 66 becomes 67 but 67 starts over, and -32768 gives 7 + 318 =
    // 325. The speed counts with its sign, which is why negative speeds wait longer. At speed 0
    // the phase ends and the timer keeps its value.
    play({"stage-j-01 stage-j-05", drive_end_active_frame, {self}, driving},
         {
             {"drive mode 0 adds the turn",
              {{drive_speed, 620}, {tick_timer, 5}},
              {},
              tail,
              only({{speed_copy, 620}, {turn_angle, 110}, {tick_timer, 6}, {flag_29, 0}})},
             {"drive mode 1 takes it off", {{drive_speed, 620}, {drive_mode, 1}}, {}, tail, {turn_angle, 90}},
             {"toward zero", {drive_speed, -100}, {}, tail, {turn_angle, 99}},
             {"too slow to turn", {drive_speed, 61}, {}, tail, {turn_angle, 100}},
             {"stopped",
              {{drive_speed, 0}, {other.u8(0x5E), 2}, {tick_timer, 9}},
              {},
              tail,
              only({{end_phase, 0}, {other.u8(0x5E), 0}, {flag_29, 0}})},
             {"the highest speed ticks every seventh frame",
              {{drive_speed, 0x1F00}, {tick_timer, 6}},
              {},
              {{resident_80074590, 142, 0, 0}, resident_8007778C},
              {tick_timer, 0}},
             {"above the highest speed",
              {{drive_speed, 0x7000}, {tick_timer, 6}},
              {},
              {resident_80074590, resident_8007778C},
              {tick_timer, 0}},
             {"speed 1 short of its period", {{drive_speed, 1}, {tick_timer, 66}}, {}, tail, {tick_timer, 67}},
             {"speed 1 at its period",
              {{drive_speed, 1}, {tick_timer, 67}},
              {},
              {resident_80074590, resident_8007778C},
              {tick_timer, 0}},
             {"a negative speed waits longer", {{drive_speed, -32768}, {tick_timer, 323}}, {}, tail, {tick_timer, 324}},
             {"and then ticks",
              {{drive_speed, -32768}, {tick_timer, 324}},
              {},
              {resident_80074590, resident_8007778C},
              {tick_timer, 0}},
         });
}

TEST(DriveEndActiveFrame, TurningOnCommandTurnsUntilTheCommandClears) {
    // Phase 2 turns by 124 / 62 = 2 but leaves tick_timer alone. A cleared command does not cancel
    // the turn of that frame: the angle still reaches 102 while end_phase goes back to 0.
    play({"stage-j-01 stage-j-05",
          drive_end_active_frame,
          {self},
          linked + Values{{end_phase, 2}, {turn_angle, 100}, {drive_speed, 124}}},
         {
             {"still commanded",
              {drive_command, 2},
              {},
              tail,
              only({{speed_copy, 124}, {turn_angle, 102}, {flag_29, 0}})},
             {"a command of 0 ends the phase",
              {drive_command, 0},
              {},
              tail,
              only({{speed_copy, 124}, {turn_angle, 102}, {end_phase, 0}, {flag_29, 0}})},
         });
}

TEST(DriveEndActiveFrame, OtherPhasesOnlyRunTheTail) {
    // Phases 3 and 255 still copy the speed and clear flag_29, while turn_angle and tick_timer
    // keep their values even at a speed that would turn the part by 10.
    play({"stage-j-01 stage-j-05", drive_end_active_frame, {self}, linked + Values{{drive_speed, 620}}},
         {
             {"phase 3, resident_8007778C answering 0",
              {end_phase, 3},
              {},
              tail,
              only({{speed_copy, 620}, {flag_29, 0}})},
             {"phase 255, resident_8007778C answering 1",
              {end_phase, 255},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_800517F8, self}},
              only({{speed_copy, 620}, {flag_29, 0}})},
         });
}

// This entry lies inside the routine, so s0 must already hold the object. The speed copy and the
// turn are not run from here, which leaves end_phase and flag_29 as the only changes.
TEST(DriveEndActiveFrame, EntersWhereTheTurningOnCommandEnds) {
    // The other module also enters the routine where phase 2 sets end_phase back to 0.
    play({"stage-j-05", 0x801149A8, {}, linked + Values{{s0, self}, {end_phase, 2}}},
         {{"clears the phase", {}, {}, tail, only({{end_phase, 0}, {flag_29, 0}})}});
}

}  // namespace
}  // namespace test
