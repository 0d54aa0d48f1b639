/*
 * Plays seven step routines that work on a record and answer 1 when their work is done, 0 while it
 * goes on. The longer ones keep their place in the step byte and a timer, so they depend on being
 * called again with the same record; the others finish in one call. A step number past the last
 * one answers 0 and stores nothing.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1);
// spawned_object holds the address of a child record, or 0 when none was made, and a later call
// uses it to reach that child.
constexpr Place step = self.u8(0x78), countdown = self.s16(0x40), timer_72 = self.s16(0x72),
                spawned_object = self.u32(0x14);
// stage Z: spawn_post_object and spawn_prop_variant_17 each "spawns a child record".
constexpr Address resident_800310F4 = 0x800310F4, resident_8006FB0C = 0x8006FB0C, spawn_post_object = 0x8011FB18,
                  spawn_prop_variant_17 = 0x801310F8;

TEST(StepRoutines, CountDownAfterBits1F00) {
    // Step 0 waits until all five bits of 0x1F00 are set; 0x1E00 lacks bit 0x100. The call that
    // finds them stores 30 without counting, so the answer 1 comes 30 calls later. Step stays at 1
    // after that, so one more call takes countdown from 0 to -1 and answers 0: the 1 is given once
    // and the caller has to act on it.
    play({"stage-z-01", 0x8011A5F0, {self}, {}, {{0x8011A66C, runs}, {0x8011A670, runs}}},
         {
             {"some of bits 0x1F00", {mem.u32(0x800BF850), 0x1E00}, {}, {}, only(), 0},
             {"all of bits 0x1F00", {mem.u32(0x800BF850), 0x1F00}, {}, {}, only({{countdown, 30}, {step, 1}}), 0},
             {"counting", {{step, 1}, {countdown, 2}}, {}, {}, only({countdown, 1}), 0},
             {"done", {{step, 1}, {countdown, 1}}, {}, {}, only({{countdown, 0}, {mem.u8(0x800BF9C6), 8}}), 1},
             {"past the end", {{step, 1}, {countdown, 0}}, {}, {}, only({countdown, -1}), 0},
             {"past the steps", {step, 2}, {}, {}, only(), 0},
         });
}

TEST(StepRoutines, BurstThenCountUp) {
    // The first resident_800310F4 call answers a record and later ones 0, so just one byte at
    // +0x28 is stored even in the burst of nine calls. At timer 34 the timer goes back to 0 rather
    // than on to 35, because step 2 counts with the same halfword: from 0, its 61st call reaches
    // 61 and answers 1.
    play({"stage-z-01", 0x8011A678, {self}, {}, {{resident_800310F4, {other, 0}}}},
         {
             {"starts",
              {},
              {},
              {{resident_800310F4, 0x608, -20}},
              only({{other.u8(0x28), 0x80}, {timer_72, 1}, {step, 1}}),
              0},
             {"an odd timer", {{step, 1}, {timer_72, 3}}, {}, {}, only({timer_72, 4}), 0},
             {"the last burst",
              {{step, 1}, {timer_72, 34}},
              {},
              {resident_800310F4, resident_800310F4, resident_800310F4, resident_800310F4, resident_800310F4,
               resident_800310F4, resident_800310F4, resident_800310F4, resident_800310F4},
              only({{other.u8(0x28), 0x80}, {timer_72, 0}, {step, 2}}),
              0},
             {"counting up", {{step, 2}, {timer_72, 59}}, {}, {}, only({timer_72, 60}), 0},
             {"counted up to 61", {{step, 2}, {timer_72, 60}}, {}, {}, only({timer_72, 61}), 1},
             {"past the steps", {step, 3}, {}, {}, only(), 0},
         });
}

TEST(StepRoutines, OneCallSteps) {
    play({"stage-z-01", 0x8011A7B4, {self}}, {
                                                 {"next sub-state",
                                                  {{mem.u8(0x1F800233), 4}, {self.u16(0x42), 9}, {self.u8(6), 2}},
                                                  {},
                                                  {},
                                                  only({{mem.u8(0x1F800233), 0}, {self.u16(0x42), 0}, {self.u8(6), 3}}),
                                                  1},
                                             });
    // The spawner answers 0 here, yet all three calls are made and the routine still answers 1, so
    // a failed spawn does not hold up the caller.
    play({"stage-z-01", 0x8011A894, {self}},
         {
             {"three children",
              {},
              {spawn_post_object, 0},
              {{spawn_post_object, self, 10}, {spawn_post_object, self, 11}, {spawn_post_object, self, 12}},
              only(),
              1},
         });
    // timer_72 chooses between making the child and ending it. The spawner's answer is stored even
    // when it is 0, and the later call tests for that 0 before it writes main state 3 through the
    // address.
    play(
        {"stage-z-01", 0x8011A8D8, {self}},
        {
            {"spawns",
             {},
             {spawn_prop_variant_17, other},
             {{spawn_prop_variant_17, self}},
             only({spawned_object, other}),
             1},
            {"no child", {}, {spawn_prop_variant_17, 0}, {{spawn_prop_variant_17, self}}, only({spawned_object, 0}), 1},
            {"main state 3 to the child", {{timer_72, 2}, {spawned_object, other}}, {}, {}, only({other.u8(4), 3}), 1},
            {"no child to set", {timer_72, 2}, {}, {}, only(), 1},
        });
    // Any nonzero progress value should select 16; the row uses 2 rather than 1 to show that the
    // byte is not compared with 1.
    play({"stage-z-01", 0x8011A930, {self}},
         {
             {"progress_800BFB28 clear", {}, {}, {}, only({self.u8(0x7A), 13}), 1},
             {"progress_800BFB28 set", {mem.u8(0x800BFB28), 2}, {}, {}, only({self.u8(0x7A), 16}), 1},
         });
}

TEST(StepRoutines, CreatesARecord) {
    // When no record is made, step stays at 0 and the next call tries again, but the word at
    // 0x800BF844 is still overwritten, here from 7 to 0. Byte +0x5F goes from 0x40 to 0x41, so the
    // bit already there survives. Step 1 stores the negated halfword kept to 12 bits: 1 gives
    // 0xFFF, and 0x1000 gives 0. It leaves step at 1.
    play({"stage-z-01", 0x8011A7D4, {self}}, {
                                                 {"made",
                                                  {other.u8(0x5F), 0x40},
                                                  {resident_8006FB0C, other},
                                                  {{resident_8006FB0C, self, 24}},
                                                  only({{spawned_object, other},
                                                        {mem.u32(0x800BF844), other},
                                                        {other.u16(0x60), {0x60, 0x30}},
                                                        {other.u8(0x5E), 1},
                                                        {other.u8(0x5F), 0x41},
                                                        {step, 1}}),
                                                  0},
                                                 {"none created",
                                                  {mem.u32(0x800BF844), 7},
                                                  {resident_8006FB0C, 0},
                                                  {{resident_8006FB0C, self, 24}},
                                                  only({mem.u32(0x800BF844), 0}),
                                                  0},
                                                 {"heading 0xFFF from 1",
                                                  {{step, 1}, {spawned_object, other}, {mem.u16(0x1F8000F2), 1}},
                                                  {},
                                                  {},
                                                  only({other.u16(0x56), 0xFFF}),
                                                  1},
                                                 {"heading 0 from 0x1000",
                                                  {{step, 1}, {spawned_object, other}, {mem.u16(0x1F8000F2), 0x1000}},
                                                  {},
                                                  {},
                                                  only({other.u16(0x56), 0}),
                                                  1},
                                                 {"past the steps", {step, 2}, {}, {}, only(), 0},
                                             });
}

}  // namespace
}  // namespace test
