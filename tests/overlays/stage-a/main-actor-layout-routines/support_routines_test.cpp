/*
 * Runs the vertical motion, the surface contact switch and the slide speed regulator on prepared
 * memory, then compares calls, stored values and answers with what is expected. A row starts from
 * the table's shared values, overrides some of them, and gives the answers of called routines, the
 * calls in order and the values held afterwards. Wrapping those values in only() also rules out
 * other changes, and etc stands for calls or accesses left unlisted. Some rows pin the order of
 * loads and stores, or enter a routine partway with registers set by hand.
 */
#include "tests/overlays/stage-a/main-actor-layout-routines/record.h"

namespace test::stage_a_large_routines {
namespace {

// fine_y holds y in its upper 16 bits, so a speed moves it by speed << 8: a fall at 4000 from y 90
// ends at (90 << 16) - (4000 << 8).
constexpr Place fine_y = self.s32(0x30), airborne = self.u8(0x148), byte_78 = self.u8(0x78);
constexpr Place surface_attribute_word = surface_flags;  // as the vertical motion and the slide speed regulator name it

// State 0 launches, 1 rises, 2 is the apex, 3 and 4 fall, 5 bounces up and 6 is the landed state.
// The speed moves fine_y before it changes by 384, so a launch that steps by 6656 leaves 6272
// behind. Falling speed is kept as a positive number and stops at 4096.
TEST(VerticalMotion, LaunchesFallsAndBounces) {
    // As the vertical motion names them.
    constexpr Place vertical_speed_50 = half_50, launch_measure = half_4A, motion_hold = byte_145;
    // Seven targets for states 0 to 6, with 3 and 4 sharing one. State 7 lies past the table, so
    // it skips the motion step but still updates airborne. The last row overwrites entry 0 and
    // expects the jump to follow it.
    const Values table{mem.u32(0x80109470),
                       {0x8010FBCC, 0x8010FC90, 0x8010FCCC, 0x8010FCF8, 0x8010FCF8, 0x8010FDD8, 0x8010FE1C}};
    // Speed 256 is one whole unit of y, so 81 becomes 80. The landing call must see y at the
    // ground level, 100; the resting offset is applied after it, which gives 80 here and 90 in the
    // row that sets self.s16(0x17E) to -1.
    const Values landing{{vertical_state, 3}, {ground_level, 100}, {y, 81}, {vertical_speed_50, 256}};
    // Launch speed is 5120 plus half of the measure above 12800, up to 6656: 12900 gives 5170,
    // while 17800 would give 7620 and is cut. The counter starts at 1 to keep the periodic effect
    // out of the other rows. The effect's point lies opposite the heading, at angle 1024 + 2048 =
    // 3072. At distance 200, with 4096 as one, cosine 2048 adds 100 to x and sine -4096 adds 200
    // to z.
    play({"stage-a", vertical_motion, {self, 0}, {table, {running_counter, 1}}},
         {
             {"suspended", {{motion_hold, 1}, {y, 50}}, {}, {}, only(), 1},
             {"vertical state 7: no motion step",
              {{vertical_state, 7}, {self.s16(0x62), -3}, {y, 0}},
              {},
              {},
              only({airborne, 1}),
              1},
             {.name = "the margin before the ground level",
              .given = {{vertical_state, 7}, {self.s16(0x62), -3}, {y, 0}},
              .accesses = {etc, load(self.u16(0x62)), load(ground_level), load(y), store(airborne), etc}},
             {.name = "the ground probe's height before the slide speed is cleared",
              .given = {{launch_measure, 17800}, {slide_speed, 5}},
              .accesses = {etc, load(y), store(slide_speed, 0), {probe_ground, self, 0}, etc}},
             {"margin rounds to zero",
              {{vertical_state, 7}, {self.s16(0x62), -3}, {y, -1}, {airborne, 1}},
              {},
              {},
              {airborne, 0}},
             {"launch over the cap",
              {{launch_measure, 17800}, {slide_speed, 5}, {ground_height, 40}},
              {probe_ground, 1},
              {{0x80058304, self, 2}, {probe_ground, self, 0}},
              {{vertical_state, 1},
               {fine_y, 6656 << 8},
               {vertical_speed_50, 6272},
               {slide_speed, 0},
               {ground_level, 40}}},
             {"launch under the cap", {launch_measure, 12900}, {}, {etc}, {vertical_speed_50, 5170 - 384}},
             {"launch measure below 12800",
              {{launch_measure, 12799}, {ground_height, 40}},
              {},
              {etc},
              {{vertical_speed_50, 5120 - 384}, {ground_level, 0}}},
             {"short launch",
              {surface_attribute_word, 0x8200},
              {},
              {etc},
              only({{vertical_speed_50, 5120}, {vertical_state, 2}, {fine_y, -0x140000}})},
             {"stops rising",
              {{vertical_state, 1}, {vertical_speed_50, 384}},
              {},
              {},
              {{fine_y, 384 << 8}, {vertical_speed_50, 0}, {vertical_state, 2}}},
             {"apex",
              {{vertical_state, 2}, {y, 90}},
              {},
              {{resident_800312D4, 2307, self + 0x2C, -10}},
              {{vertical_state, 3}, {vertical_speed_50, 384}}},
             {"apex with +0x78 set", {{vertical_state, 2}, {y, 101}, {byte_78, 1}}, {}, {}, {vertical_state, 3}},
             {"fall capped at 4096",
              {{vertical_state, 4}, {y, 90}, {vertical_speed_50, 4000}},
              {},
              {},
              {{vertical_speed_50, 4096}, {fine_y, (90 << 16) - (4000 << 8)}}},
             {"lands",
              landing,
              {},
              {{resident_800312D4, 2313, self + 0x2C, -10, with({y, 100})}},
              {{y, 80}, {vertical_state, 6}, {vertical_speed_50, 0}}},
             {"offset -10 and flag bit 1",
              {landing, {self.s16(0x17E), -1}, {flags_14A, 2}},
              {},
              {resident_800312D4},
              {{y, 90}, {vertical_state, 5}}},
             {"+0x146 set", {landing, {landing_bounce, 1}}, {}, {resident_800312D4}, {vertical_state, 5}},
             {"+0x78 set",
              {landing, {byte_78, 1}, {self.u16(0x84), 70}},
              {},
              {resident_800312D4},
              {{y, 130}, {vertical_state, 5}}},
             {"ends a bounce",
              {{vertical_state, 5}, {vertical_speed_50, 1408}},
              {},
              {},
              {{fine_y, 1408 << 8}, {vertical_speed_50, 0}, {vertical_state, 4}}},
             {"falls back at rest",
              {{vertical_state, 6}, {vertical_speed_50, 3900}, {flags_14A, 2}},
              {},
              {},
              {{vertical_speed_50, 4096}, {vertical_state, 6}}},
             {"starts to bounce", {{vertical_state, 6}, {y, -20}, {flags_14A, 2}}, {}, {}, only({vertical_state, 5})},
             {"no effect while the counter's low three bits are not 0",
              {{vertical_state, 6}, {running_counter, 4}},
              {},
              {}},
             {"effect where the counter's low two bits are 0",
              {{vertical_state, 6},
               {running_counter, 4},
               {a1, 1},
               {x, 1000},
               {z, 500},
               {ground_level, 7},
               {heading, 1024}},
              {{math::cos, 2048}, {math::sin, -4096}},
              {{math::cos, 3072}, {math::sin, 3072}, {resident_800312D4, 8, point_halves(1100, 37, 700), -80}}},
             {.name = "foreign word", .given = {mem.u32(0x80109470), nowhere}, .exit = nowhere},
         });
}

// With the gate byte set, or without bit 0x4000 in the surface word, the switch answers 0 before
// it calls anything. Otherwise both resident calls run first, and the flags then select 3, 2, 1 or
// 0. Clearing bit 1 of flags_14A (4 in place of 6) gives 0 even when result flags are present.
TEST(SurfaceContactSwitch, FiresTheCaseThatTheFlagsGive) {
    // Both angles are cut to 12 bits: 0x1234 becomes 0x234 and 0x5678 becomes 0x678.
    const Values angles{{target_angle, 0x234}, {scratch_1F800196, 0x678}};
    // sub_state starts at 3 so that its reset on entering behaviour 42 or 43 is visible. The row
    // already in 42 must keep that 3.
    play({"stage-a",
          surface_contact_switch,
          {self},
          {{surface_word, 0xC000}, {scratch_1F8001A2, 0x1234}, {scratch_1F8001A0, 0x5678}, {sub_state, 3}}},
         {
             {"object gate byte set", {mem.u8(0x1F800137), 1}, {}, {}, only(), 0},
             {"unmarked surface", {surface_word, 0x8000}, {}, {}, only(), 0},
             {"case 3",
              {{flags_14A, 0x0A}, {scratch_1F8001A8, 2}},
              {},
              {{resident_8004766C, self}, {resident_80047B5C, self, 1}},
              only({{byte_61, 32}, {scratch_1F80018E, 0x1100}, angles, {state, 42}, {sub_state, 0}}),
              3},
             {"case 2",
              {{flags_14A, 0x0A}, {scratch_1F8001A8, 8}},
              {},
              {resident_8004766C, resident_80047B5C, {resident_80047B5C, self, 0}},
              only({{scratch_1F80018E, 0x2000}, angles, {state, 43}, {sub_state, 0}}),
              2},
             {"case 1, already in behaviour 42",
              {{flags_14A, 6}, {scratch_1F8001A8, 4}, {state, 42}},
              {},
              {resident_8004766C, resident_80047B5C},
              only({{byte_61, 16}, {scratch_1F80018E, 0x1000}, angles}),
              1},
             {"the flag word without bit 17",
              {{flags_14A, 4}, {scratch_1F8001A8, 6}},
              {},
              {resident_8004766C, resident_80047B5C},
              only(),
              0},
             {"no result flag", {flags_14A, 6}, {}, {resident_8004766C, resident_80047B5C}, only(), 0},
         });
}

// Mode 6 pushes the speed up and mode 7 down, by 64 on the flat or by half the slope; a flat start
// from 0 goes straight to 512. The limits are 0x1000 on the flat and 0x1800 on a slope, halved
// when 0x800BFE56 holds 0x100. Modes 0, 3 and 5 bring the speed 256 closer to 0 without crossing
// it.
TEST(SlideSpeedRegulator, DrivesTheSpeedWithinItsLimits) {
    // Slope -3 is halved by rounding down to -2, hence 10 to 8. Mode 14 shares its low three bits
    // with 6 and acts like it.
    const struct {
        int mode, slope, word_FE56, before, after;
    } cases[] = {
        {3, 9, 0, 300, 44},
        {5, 0, 0, -300, -44},
        {3, 0, 0, 256, 0},
        {0, 0, 0, -32768, -32512},
        {6, 0, 0, 0, 512},
        {7, 0, 0, 0, -512},
        {6, 0, 0, 100, 164},
        {7, 0, 0, -0xFF0, -0x1000},
        {6, 0, 0x100, 0x7F0, 0x800},
        {6, -3, 0, 10, 8},
        {7, 0x400, 0, 0, -0x200},
        {6, 0x400, 0, 0x1700, 0x1800},
        {7, 0x400, 0x100, -0xB00, -0xC00},
        {14, 0, 0, 0, 512},
    };
    for (const auto& c : cases) {
        Machine machine("stage-a");
        machine.given({{surface_attribute_word, c.mode << 12},
                       {slope, c.slope},
                       {mem.u16(0x800BFE56), c.word_FE56},
                       {slide_speed, c.before}});
        machine.call(regulate_slide_speed, self);
        EXPECT_THAT(machine, HoldsOnly({slide_speed, c.after})) << c.mode << " from " << c.before;
    }
}

// The slide speed is read back after each step is stored, before the limits are tested.
TEST(SlideSpeedRegulator, ReadsTheSpeedBackBeforeItsLimits) {
    // The stored sums are 100 + 64 = 164 on the flat and 100 + 0x400 / 2 = 0x264 on the slope.
    play({"stage-a", regulate_slide_speed, {self}, {{surface_attribute_word, 6 << 12}, {slide_speed, 100}}},
         {
             {.name = "no slope", .accesses = {etc, store(slide_speed, 164), load(slide_speed), etc}},
             {.name = "slope",
              .given = {slope, 0x400},
              .accesses = {etc, store(slide_speed, 0x264), load(slide_speed), etc}},
         });
}

TEST(SlideSpeedRegulator, EachCutTakesItsValuesInRegisters) {
    // In the slope row v1 carries a slope of 20 in its upper half; half of that is 10, and mode 7
    // in a1 subtracts it from the stored speed 1 to give -9. The decay row passes the remaining
    // size 44 in v1 and takes its sign from a1. A speed equal to the limit is not stored again.
    play({"stage-a", regulate_slide_speed, {self}, {slide_speed, 1}},
         {
             {.name = "inner limit",
              .given = {{a1, -9}, {a3, 8}, {v0, -8}},
              .holds = only({slide_speed, -8}),
              .start = 0x80110040},
             {.name = "slope",
              .given = {{a1, 7}, {a2, 50}, {v0, 6}, {v1, 20 << 16}},
              .holds = only({slide_speed, -9}),
              .start = 0x80110054},
             {.name = "within", .given = {{a1, -8}, {a2, 8}, {v0, -8}}, .stores = {}, .start = 0x80110098},
             {.name = "decay", .given = {{a1, -300}, {v1, 44}}, .holds = only({slide_speed, -44}), .start = 0x801100D8},
             {.name = "store", .given = {v1, 5}, .holds = only({slide_speed, 5}), .start = 0x801100E8},
             {.name = "bare return", .stores = {}, .start = 0x801100EC},
         });
}

}  // namespace
}  // namespace test::stage_a_large_routines
