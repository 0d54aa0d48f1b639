// The order in which the multi-phase object's routines read and write its record, as the host sees it.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

constexpr Address run_bounce_and_drop = 0x80123318, drive = 0x80125BA4, choose_next_action = 0x80123108,
                  step_and_probe = 0x80122CD4, resident_80049674 = 0x80049674, rise_and_dive = 0x80123880,
                  repeated_hop = 0x80123CE8, computed_arc = 0x801240E4,
                  computed_arc_without_horizontal_movement = 0x801244DC, flight_rebound_and_fall = 0x80124A64,
                  aim_at = 0x801266E8, resident_sin = 0x80083E80;
// Several names stand for one place because the routines use it differently: +0x46 is both
// sense_copy and flight_mode, and +0x40 is dive_cycle, hold_countdown and rebound_timer. A row
// should use the name that fits the routine it runs, since the address alone does not tell them
// apart.
constexpr Place speed = self.s16(0x44), half_4E = self.s16(0x4E), y_speed = self.s16(0x4A),
                y_acceleration = self.s16(0x50), fine_y = self.s32(0x30), scratch_1F8001A0 = mem.u16(0x1F8001A0),
                sense_copy = self.u8(0x46), z = self.s16(0x36), base_height = self.s16(0x80),
                dive_speed_mode = self.u8(0xBF), dive_cycle = self.u16(0x40), byte_9C3 = mem.u8(0x800BF9C3),
                main_byte_1EC = mem.u8(0x800E806C), flight_mode = self.u8(0x46), hold_countdown = self.u16(0x40),
                rebound_timer = self.u16(0x40);

TEST(PhaseObjectOrder, TheRunReadsEachFieldOnceAndBeforeItsStores) {
    // The five words at 0x80109BAC are jump targets inside the routine. The motion values make
    // every sum distinct: 500 - 100 = 400 for the speed and 100 + 96 = 196 for the y speed.
    const Values steps{{mem.u32(0x80109BAC), {0x80123358, 0x8012349C, 0x80123674, 0x8012372C, 0x80123860}},
                       {frame_counter, 1},
                       {speed, 500},
                       {half_4E, -100},
                       {y_speed, 100},
                       {y_acceleration, 96},
                       {fine_y, 0x100000}};
    // Height moves by the y speed held before the acceleration is added, times 256: from -200 the
    // bounce stores a y speed of -104 but lowers fine_y by 200 * 256. The bounce stores the y
    // speed first and the height second, the drop the other way round, so the two cannot share one
    // order of stores. The answer 1 of 0x80049250 stands for contact, which leads to the read of
    // the scratchpad angle.
    play({"stage-z-01", run_bounce_and_drop, {self}, steps, {{0x80049250, 1}}},
         {{.name = "the speed before its change",
           .given = {sub_state, 1},
           .accesses = {etc, load(speed), load(half_4E), store(speed, 400), step_and_probe, etc}},
          {.name = "the bounce's arc, the new y speed tested as held",
           .given = {{sub_state, 2}, {y_speed, -200}},
           .accesses = {etc, step_and_probe, store(probe_answer), load(y_speed), load(fine_y), load(y_acceleration),
                        store(y_speed, -104), store(fine_y, 0x100000 - 200 * 256)}},
          {.name = "the drop's arc",
           .given = {sub_state, 3},
           .accesses = {etc, step_and_probe, store(probe_answer), load(y_speed), load(fine_y), load(y_acceleration),
                        store(fine_y, 0x100000 + 100 * 256), store(y_speed, 196), etc}},
          {.name = "on contact it reads the scratchpad angle, then +0x46 once",
           .given = {{sub_state, 3}, {scratch_1F8001A0, 0x900}},
           .accesses = {etc, resident_80049674, load(scratch_1F8001A0), load(sense_copy), store(self.u16(0x56), 0x900),
                        etc}}});
}

TEST(PhaseObjectOrder, TheDriverReadsTheZLimitAndTheStepOnce) {
    // The words at 0x80109BDC are chosen by the main state, those at 0x80109BF4 by the driver's
    // sub-state while the main state is 1. Sub-state 11 therefore takes the last of the twelve,
    // 0x80126074. Both zones are 12, so the object and the main actor start in the same one.
    const Values tables{{mem.u32(0x80109BDC), {0x80125BEC, 0x80125E34, 0x80126168, 0x80126354, 0x80126364}},
                        {mem.u32(0x80109BF4),
                         {0x80125EA0, 0x80125EA8, 0x80125EC0, 0x80125EC8, 0x80125EE0, 0x80125EE8, 0x80125F00,
                          0x80125F08, 0x80125F20, 0x80125F30, 0x80125F9C, 0x80126074}},
                        {self.u32(0x38), record_at_38},
                        {self.s16(0x84), 80},
                        {base_height, 100},
                        {zone, 12},
                        {main_actor_zone, 12}};
    // In the first two rows z ends one higher than it began, at 16920 and 16870, and the base
    // height is read a single time between the load and the store of z. Main state 2 reads its
    // jump target at 0x80109BE4, the third word of its table. In the last row sub-state 7 lies
    // past the second phase set, so no second table read may appear after the sub-state is loaded.
    play({"stage-z-01", drive, {self}, tables},
         {{.name = "+0x80 read once",
           .given = {{main_state, 1}, {driver_sub_state, 11}, {z, 16919}},
           .accesses = {etc, resident_800493E8, load(zone), load(z), load(base_height), store(z, 16920),
                        store(mode_half, 1), etc}},
          {.name = "second phase set, +0x80 read once",
           .given = {{main_state, 2}, {driver_sub_state, 9}, {z, 16869}},
           .accesses = {etc, resident_800493E8, load(zone), load(z), load(base_height), store(z, 16870), etc}},
          {.name = "a sub-state past the second phase set's table, read once",
           .given = {{main_state, 2}, {driver_sub_state, 7}},
           .accesses = {load(main_state), load(mem.u32(0x80109BE4)), resident_8007778C, load(driver_sub_state),
                        load(self.u16(0x84)), resident_800493E8, etc}}});
}

TEST(PhaseObjectOrder, TheChoiceReadsTheLevelOnlyWhereTheDistanceAsksForIt) {
    // The distance is supplied as the answer of the square root, so a row sets it directly without
    // placing the two actors.
    const auto at = [](int distance) { return Answers{{resident_isqrt, distance}, {resident_rand, 0x23}}; };
    // At 320 the level is read between the square root and the random number; at 961 the random
    // number follows the square root at once, so loading the level early would fail that row. The
    // last row fixes the reads behind the distance: x, then z, then y, with the object's own half
    // before the main actor's on every axis.
    play({"stage-z-01", choose_next_action, {self}, {level, 40}},
         {{.name = "below 321", .answers = at(320), .accesses = {etc, resident_isqrt, load(level), resident_rand, etc}},
          {.name = "961 and more", .answers = at(961), .accesses = {etc, resident_isqrt, resident_rand, etc}},
          {.name = "its own position first",
           .answers = at(0),
           .accesses = {load(mode_half), load(self.u8(0x5F)), load(self.u16(0x2E)), load(main.u16(0x2E)),
                        load(self.u16(0x36)), load(main.u16(0x36)), load(self.u16(0x32)), load(main.u16(0x32)),
                        resident_isqrt, etc}}});
}

TEST(PhaseObjectOrder, TheStepReadsTheSpeedFirstAndTheBlockModeOnce) {
    // The three halves from +0x48 are 100, 7 and -50, and the middle one is the y speed, which
    // this routine passes over when it steps along the ground.
    const Values moving{{speed, -3}, {self.s16(0x48), {100, 7, -50}}, {self.s32(0x2C), 1000}};
    // The x position becomes 1000 + 100 * -3 = 700, and the speed is loaded afresh for the z part,
    // because the store in between could change it as far as the order of accesses is concerned.
    // The two refused rows list the complete accesses: three loads and no store, so a refused step
    // leaves the position alone and reads the block mode at +0xBE once, after the type and the
    // sense.
    play({"stage-z-01", step_and_probe, {self, 1}, moving, {{resident_8004954C, 5}}},
         {{.name = "along",
           .accesses = {etc, load(speed), load(self.s16(0x48)), load(self.s32(0x2C)), store(self.s32(0x2C), 700),
                        load(speed), load(self.s16(0x4C)), etc}},
          {.name = "refused in the adding sense",
           .given = {{self.u8(2), 46}, {self.u8(0x5F), 2}},
           .accesses = {load(self.u8(2)), load(self.u8(0x5F)), load(self.u8(0xBE))}},
          {.name = "refused in the subtracting sense",
           .given = {{self.u8(2), 46}, {self.u8(0x5F), 3}, {self.u8(0xBE), 1}},
           .accesses = {load(self.u8(2)), load(self.u8(0x5F)), load(self.u8(0xBE))}}});
}

TEST(PhaseObjectOrder, TheArcsReadYBeforeTheirYSpeedIsStored) {
    const Values flying{{y_speed, 100}, {y_acceleration, 50}, {fine_y, 0x100000},         {speed, 100},
                        {half_4E, 10},  {frame_counter, 4},   {self.s16(0x84), {80, 144}}};
    // The order shared by the plain arcs: y is loaded before the new y speed of 100 + 50 = 150 is
    // stored, and it then moves by the old speed, 100 * 256. Storing the speed first and reading
    // it back would move y by 150 * 256.
    const Accesses arc{load(y_speed), load(fine_y), load(y_acceleration), store(y_speed, 150),
                       store(fine_y, 0x100000 + 100 * 256)};
    // Diving departs from the shared arc: y is stored first, then the y speed is loaded a second
    // time and raised. Mode 1 takes 256 off instead, 100 to -156, without loading the
    // acceleration. On frame counter 0 a dive cycle of 3 returns to 0 and resident_80077C40 is
    // called, and the speed is already 110 when the step is taken.
    play({"stage-z-01", rise_and_dive, {self}, flying, {{0x80049250, 0}}},
         {{.name = "rising", .given = {sub_state, 1}, .accesses = {etc, load(sub_state), arc, etc}},
          {.name = "diving: the cycle, the speed and y each once",
           .given = {{sub_state, 2}, {frame_counter, 0}, {dive_cycle, 3}},
           .accesses = {etc,
                        load(dive_cycle),
                        store(dive_cycle, 0),
                        {resident_80077C40, self, table_80142108, 5},
                        load(speed),
                        load(half_4E),
                        store(speed, 110),
                        step_and_probe,
                        store(probe_answer),
                        load(y_speed),
                        load(fine_y),
                        load(dive_speed_mode),
                        store(fine_y, 0x100000 + 100 * 256),
                        load(y_speed),
                        load(y_acceleration),
                        store(y_speed, 150),
                        etc}},
          {.name = "mode 1, the y speed shrinking",
           .given = {{sub_state, 2}, {dive_speed_mode, 1}},
           .accesses = {etc, load(dive_speed_mode), store(fine_y), load(y_speed), store(y_speed, 100 - 256), etc}}});
    // Rise and descent run the same arc, and in both it comes after the horizontal step has stored
    // its probe answer.
    play({"stage-z-01", repeated_hop, {self}, flying, {{0x80049250, 0}}},
         {{.name = "rise", .given = {sub_state, 2}, .accesses = {etc, store(probe_answer), arc, etc}},
          {.name = "descent", .given = {sub_state, 3}, .accesses = {etc, store(probe_answer), arc, etc}}});
    // While it holds, y follows a sine: an answer of 10 adds 10 * 128 = 1280 to fine_y. The height
    // is loaded before the countdown drops from 5 to 4 and stored after it. The arc of sub-state 1
    // follows a probe, while the run to contact goes straight from its sub-state to the arc.
    play({"stage-z-01", computed_arc, {self}, flying, {{0x80049250, 0}, {resident_sin, 10}}},
         {{.name = "the arc", .given = {sub_state, 1}, .accesses = {etc, store(probe_answer), arc, etc}},
          {.name = "the sine hold: y before the hold countdown",
           .given = {{sub_state, 2}, {hold_countdown, 5}},
           .accesses = {etc, resident_sin, load(fine_y), load(hold_countdown), store(hold_countdown, 4),
                        store(fine_y, 0x100000 + 1280), etc}},
          {.name = "run to contact", .given = {sub_state, 3}, .accesses = {etc, load(sub_state), arc, etc}}});
    // With no horizontal movement there is no probe to wait for, so in both sub-states the arc
    // directly follows the load of the sub-state.
    play({"stage-z-01", computed_arc_without_horizontal_movement, {self}, flying, {{0x80049250, 0}}},
         {{.name = "arc", .given = {sub_state, 1}, .accesses = {etc, load(sub_state), arc, etc}},
          {.name = "run to contact", .given = {sub_state, 2}, .accesses = {etc, load(sub_state), arc, etc}}});
}

TEST(PhaseObjectOrder, TheFlightReadsEachModeOnce) {
    // The six words at 0x80109BC4 are the targets for steps 0 to 5. The first row leaves the step
    // at 0 and so reads the first word.
    const Values steps{{mem.u32(0x80109BC4), {0x80124AAC, 0x80124B44, 0x80124B5C, 0x80124D44, 0x80124DAC, 0x80124E0C}},
                       {self.s16(0x84), {80, 144}}};
    // The main actor's byte +0x14A is loaded once and serves for both the 2048 at +0x52 and the
    // flight mode, so a second load would fail the row. At the rebound's start the step is
    // advanced before the mode is read and cleared. A rebound timer of 1 runs out in this call,
    // and byte_9C3 is then read ahead of the two clearing stores.
    play({"stage-z-01", flight_rebound_and_fall, {self}, steps, {{0x80083F50, 4096}, {0x80049250, 0}}},
         {{.name = "its start: the main actor's byte +0x14A, once",
           .given = {main.u8(0x14A), 1},
           .accesses = {load(step_06), load(mem.u32(0x80109BC4)), load(main.u8(0x14A)), store(self.s16(0x52), 2048),
                        store(flight_mode, 1), etc}},
          {.name = "the flight mode at the rebound's start, once",
           .given = {{step_06, 3}, {flight_mode, 1}},
           .accesses = {etc, store(step_06, 4), load(flight_mode), store(flight_mode, 0), etc}},
          {.name = "the gate's choice, before main_actor +0x1EC is cleared, and once",
           .given = {{step_06, 4}, {rebound_timer, 1}, {byte_9C3, 1}},
           .accesses = {etc, store(step_06, 5), load(byte_9C3), store(main_byte_1EC, 0), store(mem.u8(0x800BF841), 0),
                        etc}}});
}

TEST(PhaseObjectOrder, TheDriversSignalReadsTheGatesChoiceOnce) {
    const Values tables{{mem.u32(0x80109BDC), {0x80125BEC, 0x80125E34, 0x80126168, 0x80126354, 0x80126364}},
                        {mem.u32(0x80109C24), 0x801261E4},
                        {self.u32(0x38), record_at_38}};
    // The driver clears the same two bytes as the end of the rebound but in another order:
    // main_byte_1EC is cleared before byte_9C3 is read, and 0x800BF841 after it. Code shared
    // between the two places would break one of the tests. The byte at 0x800BF841 starts at 1
    // because it is the signal that the driver looks for.
    play(
        {"stage-z-01", drive, {self}, tables + Values{{main_state, 2}, {driver_sub_state, 0}, {mem.u8(0x800BF841), 1}}},
        {{.name = "kept",
          .given = {byte_9C3, 1},
          .accesses = {etc, resident_80074590, load(mem.u8(0x800BF841)), store(main_byte_1EC, 0), load(byte_9C3),
                       store(mem.u8(0x800BF841), 0), etc}}});
}

TEST(PhaseObjectOrder, TheAimReadsXBeforeZ) {
    const Record other = record(1);
    // The third argument swaps the operands of both differences: at 0 the other record's halves
    // are loaded first, at 1 the object's own. The axes keep their order either way, so only the
    // order within an axis changes with the direction.
    play({"stage-z-01", aim_at, {self, other, 0}},
         {{.name = "toward",
           .accesses = {load(other.u16(0x2E)), load(self.u16(0x2E)), load(other.u16(0x36)), load(self.u16(0x36)), etc}},
          {.name = "away",
           .given = {a2, 1},
           .accesses = {load(self.u16(0x2E)), load(other.u16(0x2E)), load(self.u16(0x36)), load(other.u16(0x36)),
                        etc}}});
}

}  // namespace
}  // namespace test::phase_object
