/*
 * Plays the driver and the worker of a swinging object, then three routines of the same object on
 * their own. The driver picks its action by the life byte (0 sets up, 1 runs, 2 idles, 3 ends) and
 * by the variant, and for variants 0 and 3 it hands each running frame to the worker. The worker
 * goes by the step byte: wait for a trigger, swing, swing out, three moves along an axis, count
 * down. Its last step sets life to 3, which the driver answers with the ending call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1);
constexpr Address swinging_object_driver = 0x8011A8D4, swing_worker = 0x8011A410, resident_80051B70 = 0x80051B70,
                  resident_8007A624 = 0x8007A624, resident_80077EBC = 0x80077EBC, resident_800517F8 = 0x800517F8,
                  resident_8007778C = 0x8007778C, resident_80074590 = 0x80074590, resident_8006E1C0 = 0x8006E1C0,
                  resident_8006CBA8 = 0x8006CBA8, resident_8006CEC4 = 0x8006CEC4, resident_80042310 = 0x80042310,
                  grid_ground_probe = 0x8010A868, resident_80027144 = 0x80027144, resident_800521F4 = 0x800521F4,
                  resident_80040B48 = 0x80040B48;
// speed_54 and speed_58 are named after the angle they drive, not after their own offsets: +0x48
// is added to +0x54 and +0x4C to +0x58. lower and upper are the limits of angle_58 alone.
constexpr Place kind_active = self.u8(0), byte_1 = self.u8(1), variant = self.u8(3), life = self.u8(4),
                step = self.u8(5), byte_08 = self.u8(8), flags_0D = self.u8(0x0D), trigger = self.u8(0x2B),
                x = self.s32(0x2C), y = self.s32(0x30), y_half = self.u16(0x32), timer = self.s16(0x40),
                speed_54 = self.s16(0x48), speed_58 = self.s16(0x4C), angle_54 = self.s16(0x54),
                heading = self.s16(0x56), angle_58 = self.s16(0x58), lower = self.s16(0x60), upper = self.s16(0x62),
                progress_800BF816 = mem.u8(0x800BF816), progress_800BFA04 = mem.u8(0x800BFA04);

// What the set-up of variants 0 and 3 writes, including one byte in the linked record. flags_0D
// starts as 0x40 in used and must end as 0x44, so the old bit has to survive.
const Values swing_set_up{{flags_0D, 0x44},      {link.u8(0x3F), 0xEC}, {kind_active, 1},      {self.s16(0x80), 100},
                          {self.s16(0x82), 200}, {self.s16(0x84), 60},  {self.s16(0x86), 120}, {speed_54, 24},
                          {angle_54, 0},         {heading, 0},          {angle_58, 0},         {trigger, 0},
                          {speed_58, 32}};
// Variant 2's smaller set-up: kind_active becomes 2 instead of 1, and speeds, flags and trigger
// are left alone.
const Values per_frame_set_up{{kind_active, 2}, {angle_54, 0}, {heading, 0}, {angle_58, 0}};
// Starts the record dirty, with the six bytes of the three angles at 0x77 and the trigger at 1, so
// that the zeros expected after a set-up must really have been written.
const Values used{{flags_0D, 0x40}, {self.u32(0xC0), link}, fill(self + 0x54, 6, 0x77), {trigger, 1}};

// Life goes from 0 to 1 even when resident_80051B70 answers nonzero and the set-up is skipped, so
// the set-up gets one try. While running, variants 1 and 3 also need byte 0x800BF816 set and
// otherwise go to life 3; variants 0 and 2 run without it. Only 0 and 3 call the worker; 1 and 2
// set byte_1 and make two calls instead.
TEST(StageGSwingingObject, DriverSetsUpByVariantAndRuns) {
    play({"stage-g-01", swinging_object_driver, {self}, used},
         {
             {"variant 0 set up", {}, {}, {{resident_80051B70, self, 12, 52}}, only(swing_set_up + Values{{life, 1}})},
             {"variant 3 set up",
              {variant, 3},
              {},
              {{resident_80051B70, self, 12, 52}},
              only(swing_set_up + Values{{life, 1}})},
             {"resident_80051B70 answers nonzero: only the lifecycle moves on",
              {},
              {resident_80051B70, 1},
              {resident_80051B70},
              only({life, 1})},
             {"variant 2 set up",
              {variant, 2},
              {},
              {{resident_80051B70, self, 12, 51}},
              only(per_frame_set_up + Values{{life, 1}})},
             {"variant 1: resident_80051B70 answers nonzero",
              {variant, 1},
              {resident_80051B70, 3},
              {resident_80051B70},
              only({life, 1})},
             {"variant 4: nothing to set up", {variant, 4}, {}, {}, only({life, 1})},
             {"variant 0 runs the worker", {life, 1}, {}, {{swing_worker, self}}, only()},
             {"variant 3 runs while byte 0x800BF816 is set",
              {{life, 1}, {variant, 3}, {progress_800BF816, 1}},
              {},
              {{swing_worker, self}},
              only()},
             {"variant 3 ends while byte 0x800BF816 is clear", {{life, 1}, {variant, 3}}, {}, {}, only({life, 3})},
             {"variant 1 ends while byte 0x800BF816 is clear", {{life, 1}, {variant, 1}}, {}, {}, only({life, 3})},
             {"variant 1 sets +0x01",
              {{life, 1}, {variant, 1}, {progress_800BF816, 1}},
              {},
              {{resident_80077EBC, self}, {resident_800517F8, self}},
              only({byte_1, 1})},
             {"variant 2 sets +0x01",
              {{life, 1}, {variant, 2}},
              {},
              {{resident_80077EBC, self}, {resident_800517F8, self}},
              only({byte_1, 1})},
             {"variant 5 idles", {{life, 1}, {variant, 5}}, {}, {}, only()},
             {"idle", {life, 2}, {}, {}, only()},
             {"ending", {life, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// One address for each of the steps 0 to 6. Step 7 has no entry, and its row expects the worker to
// skip the table and still make its closing call.
const Values step_table{mem.u32(0x801096C0),
                        {0x8011A460, 0x8011A520, 0x8011A678, 0x8011A708, 0x8011A774, 0x8011A7AC, 0x8011A854}};
const Values vector_halves{mem.u16(0x8012A158), {7, 8, 9}};
// The three source halves arrive in the second half of each pair, with the first half left open.
// As 7, 8 and 9 differ, a mix-up of their order would show.
const Calls vector_pair{{resident_8006CBA8, self + 0x2C},
                        {resident_8006CEC4, 0x1F8000D0, halves({any, 7, any, 8, any, 9}), 0, with({a3, 8})}};

// The count in progress_800BFA04 steers the sequence. At 1, a trigger gives a 50-frame swing
// within -224 and 192, after which the worker waits again and the count is 2. At 2, the trigger
// gives 40 frames within -280 and 224, and the end of that swing leads on to the swing out.
TEST(StageGSwingingObject, WorkerSwingsMovesAndEnds) {
    const Values given = step_table + vector_halves + Values{{self.u32(0xC0), link}, {link.u32(0x40), 0x80150000}};
    // resident_8007778C answers 1 unless a row says otherwise; at 0 the worker stops before its
    // closing call too. Angles move before anything is tested: 90 + 24 = 114 passes 96, so
    // speed_54 turns to -24. When the second swing is over, angle_58 still moves by the old 32 and
    // only then is speed_58 doubled to 64. The timer is over at 0 or less after its decrement, so
    // starts of 1 and 0 both end the swing.
    play(
        {"stage-g-01", swing_worker, {self}, given, {resident_8007778C, 1}},
        {
            {"resident_8007778C answers 0: nothing, not even the tail",
             {trigger, 1},
             {resident_8007778C, 0},
             {{resident_8007778C, self}},
             only()},
            {"waits for the trigger", {}, {}, {resident_8007778C, {resident_800517F8, self}}, only()},
            {"a trigger at count 1: limits -224/192, 50 frames",
             {{trigger, 1}, {progress_800BFA04, 1}},
             {},
             {resident_8007778C, {resident_80074590, 0x89, 0, 0}, {resident_800517F8, self}},
             only({{lower, -224}, {upper, 192}, {timer, 50}, {kind_active, 2}, {trigger, 0}, {step, 1}})},
            {"any other count makes the vector call pair; limits -280/224, 40 frames",
             {trigger, 1},
             {},
             Calls{resident_8007778C, {resident_8006E1C0, 8}} + vector_pair
                 + Calls{{resident_80074590, 0x89, 0, 0}, {resident_800517F8, self}},
             only({{lower, -280}, {upper, 224}, {timer, 40}, {kind_active, 2}, {trigger, 0}, {step, 1}})},
            {"swing: +0x54 turns back at 96, +0x58 between its limits",
             {{step, 1},
              {angle_54, 90},
              {speed_54, 24},
              {angle_58, 0},
              {speed_58, 32},
              {lower, -224},
              {upper, 192},
              {timer, 5}},
             {},
             {resident_8007778C, {resident_800517F8, self}},
             only({{angle_54, 114}, {speed_54, -24}, {angle_58, 32}, {timer, 4}})},
            {"swing: +0x58 on the limit turns back, a negative +0x54 is measured by its magnitude",
             {{step, 1},
              {angle_54, -90},
              {speed_54, 2},
              {angle_58, 160},
              {speed_58, 32},
              {lower, -224},
              {upper, 192},
              {timer, 5}},
             {},
             {etc},
             only({{angle_54, -88}, {angle_58, 192}, {speed_58, -32}, {timer, 4}})},
            {"swing with the count at 1 over: starts again at the wait step",
             {{step, 1}, {progress_800BFA04, 1}, {timer, 1}, {angle_54, 5}, {angle_58, 5}, {lower, -224}, {upper, 192}},
             {},
             {resident_8007778C, resident_80042310, {resident_800517F8, self}},
             only({{kind_active, 1}, {angle_54, 0}, {angle_58, 0}, {step, 0}, {progress_800BFA04, 2}, {timer, 0}})},
            {"swing with the count at 2 over: goes on with +0x4C doubled",
             {{step, 1}, {progress_800BFA04, 2}, {timer, 0}, {speed_58, 32}, {lower, -224}, {upper, 192}},
             {},
             Calls{resident_8007778C} + vector_pair + Calls{{resident_800517F8, self}},
             only({{speed_58, 64}, {step, 2}, {progress_800BFA04, 3}, {timer, -1}, {angle_58, 32}})},
            {"swing out ends below -279",
             {{step, 2}, {angle_58, -270}, {speed_58, -16}},
             {},
             Calls{resident_8007778C} + vector_pair + Calls{{resident_800517F8, self}},
             only({{angle_58, -286}, {step, 3}})},
            {"swing out turns back at 224",
             {{step, 2}, {angle_58, 220}, {speed_58, 4}},
             {},
             {etc},
             only({{angle_58, 224}, {speed_58, -4}})},
            {"moving along -y: the speed of +0x54 flips while +0x54 stays at 128",
             {{step, 3}, {angle_54, -128}, {speed_54, 5}, {angle_58, -1000}, {speed_58, -64}, {y, 0x100000}},
             {},
             {etc},
             only({{y, 0x100000 - 0x26000}, {speed_54, -5}, {angle_58, -1064}, {step, 4}})},
            {"moving along -x",
             {{step, 4}, {angle_58, -2000}, {speed_58, -64}, {x, 0x200000}},
             {},
             {etc},
             only({{x, 0x200000 - 0xA0000}, {angle_58, -2064}, {step, 5}})},
            {"moving along +y: no answer yet",
             {{step, 5}, {y_half, 100}},
             {},
             {etc, {grid_ground_probe, self}, etc},
             only({y_half, 116})},
            {"moving along +y: func_8010A868 answers nonzero",
             {{step, 5}, {y_half, 100}, {progress_800BFA04, 3}, {byte_08, 4}},
             {grid_ground_probe, 1},
             Calls{resident_8007778C,
                   {grid_ground_probe, self},
                   {resident_80027144, 0x80150000, self + 0x2C, 0x980, 21},
                   {resident_80074590, 12, 0, 0},
                   {resident_800521F4, 0, 0x81, 0, 4},
                   {resident_80074590, 0x8B, 0, 0},
                   {resident_80074590, 0x74, 0, 0}}
                 + vector_pair + Calls{{resident_800517F8, self}},
             only({{y_half, 116}, {progress_800BFA04, 4}, {byte_08, 0}, {timer, 5}, {step, 6}})},
            {"counting down", {{step, 6}, {timer, 2}}, {}, {etc, {resident_800517F8, self}}, only({timer, 1})},
            {"the timer runs out",
             {{step, 6}, {timer, 1}},
             {},
             {resident_8007778C, {resident_80040B48, 0x49}, etc, {resident_800517F8, self}},
             only({{timer, 0}, {life, 3}})},
            {"no such step", {step, 7}, {}, {resident_8007778C, {resident_800517F8, self}}, only()},
        });
}

// Life starts at 9, which none of the driver's rows use, so any write to it would stand out. The
// first routine returns 32 after its set-up but passes on a nonzero answer such as 5.
TEST(StageGSwingingObject, StandAloneRoutinesLeaveTheLifecycleAlone) {
    play({"stage-g-01", 0x8011AB34, {self}, used + Values{{life, 9}}},
         {
             {"set up", {}, {}, {{resident_80051B70, self, 12, 52}}, only(swing_set_up), 32},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 5}, {resident_80051B70}, only(), 5},
         });
    // Unlike the first routine, this one returns 2 whether or not the set-up took place, so its
    // result does not tell the two apart.
    play({"stage-g-01", 0x8011ABC8, {self}, used + Values{{life, 9}}},
         {
             {"set up", {}, {}, {{resident_80051B70, self, 12, 51}}, only(per_frame_set_up), 2},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 5}, {resident_80051B70}, only(), 2},
         });
    // The result 6 is the answer of resident_800517F8, the last call, handed through.
    play({"stage-g-01", 0x8011AC0C, {self}, {life, 9}}, {{"sets +0x01",
                                                          {},
                                                          {resident_800517F8, 6},
                                                          {{resident_80077EBC, self}, {resident_800517F8, self}},
                                                          only({byte_1, 1}),
                                                          6}});
}

}  // namespace
}  // namespace test
