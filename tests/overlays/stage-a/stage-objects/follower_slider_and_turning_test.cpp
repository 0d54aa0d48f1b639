/*
 * Checks three stage-a objects: a follower that bobs with its parent and later drops, a slider
 * that moves one part and shakes another, and an object that turns through a six-step sequence.
 * Each is run through its main routine, which sets up in main state 0, works in the middle states
 * and hands the record to resident_8007A624 in main state 3. Inner routines are stubbed or ignored
 * there and then started directly, so that their limits can be tested on their own. Progress bytes
 * outside the objects decide when they drop, latch or go on, and some are written back by them.
 */
#include "tests/overlays/stage-a/stage-objects/scene.h"

namespace test::objects {
namespace {

constexpr Place progress_800BFA42 = mem.u8(0x800BFA42), progress_800BFA3F = mem.u8(0x800BFA3F),
                progress_800BF8DF = mem.u8(0x800BF8DF), slide_position = part2.s16(2), shake_timer = self.s16(0x40);

TEST(BobAndDropFollower, FollowsItsParentBobsAndDrops) {
    constexpr Place drop_speed = self.s16(0x4A), run_out_timer = self.s16(0x40);
    // Three different coordinates and an offset of 50 make it visible which value ends up where: y
    // must become 200 - 50 = 150, while x and z are copied.
    const Values with_parent = {
        parts, {self.u32(0x10), other}, {other.s16(0x2E), {10, 0, 200, 0, 30}}, {other.s16(0x84), 50}};
    // Set-up goes on although resident_80051B70 answers 1. While following, a sine of -4096 is
    // expected in part 0 as -32, a 128th of it. Index 1 drops at 2 * 1 + 2 = 4; index 3 at 8 keeps
    // following in its row, where the parent's byte +1 is also clear. The drop gains 768 a run and
    // moves y by a 256th of the speed: 768 gives 3, so -4993 becomes -4990, one short of the stop
    // at -4989. After the stop the gain is 512, or 2 units, until the timer of 20 runs out.
    play({"stage-a", 0x80122998, {self}, with_parent},
         {
             {"set-up",
              {index, 2},
              {resident_80051B70, 1},
              {{resident_80051B70, self, 12, 18}},
              only({{main_state, 1}, {halves_80, {83, 166, 0, 63}}})},
             {"index 3", {index, 3}, {}, {{resident_80051B70, self, 12, 93}}},
             {"follows",
              {{main_state, 1}, {index, 3}, {progress_800BFA42, 8}, {tick_counter, 1}},
              {math::sin, -4096},
              {{math::sin, 25 * 128}},
              only({{x, {10, 0, 150, 0, 30}}, {part0.s16(0x0C), -32}})},
             {"progress byte at twice its index plus two",
              {{main_state, 1}, {index, 1}, {progress_800BFA42, 4}, {drop_speed, 9}, {other.u8(1), 1}},
              {},
              {math::sin, {resident_80077EBC, self}, {resident_800517F8, self}},
              Values{{main_state, 2}, {drop_speed, 0}, {byte_01, 1}}},
             {"drops",
              {{main_state, 2}, {y, -4993}},
              {resident_8007778C, 1},
              {resident_8007778C, resident_800517F8},
              only({{drop_speed, 768}, {y, -4990}})},
             {"reaches -4989",
              {{main_state, 2}, {y, -5051}, {drop_speed, 15800}},
              {},
              {{0x8011370C, self, with({mem.s16(0x1F8001A4), -4990})}, resident_8007778C},
              Values{{y, -4989}, {drop_speed, 0}, {run_out_timer, 20}, {state, 1}}},
             {"runs out",
              {{main_state, 2}, {state, 1}, {run_out_timer, 1}},
              {},
              {resident_8007778C},
              only({{drop_speed, 512}, {y, 2}, {run_out_timer, 0}, {main_state, 3}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
    // The child gets the parent's index in its byte +3 and the follower routine above as its
    // behaviour. The row without a record checks that nothing is written through a null answer.
    play({"stage-a", 0x80122C70, {self}, {index, 2}}, {
                                                          {"spawned",
                                                           {},
                                                           {resident_actor_alloc, child},
                                                           {{resident_actor_alloc, self, 1, 4, 83}},
                                                           only({{child.u32(0x1C), 0x80122998}, {child.u8(3), 2}})},
                                                          {"none allocated", {}, {}, {resident_actor_alloc}, only()},
                                                      });
}

constexpr Place latch_sub_state = self.u8(5);  // the slider's: 0 not latched, 1 latched

TEST(TwoPartSlider, SetsUpAndRuns) {
    constexpr Address set_up_routine = 0x80123BF0, attach = 0x801268D8, motion_step = 0x80123E60;
    // The shake timer starts at 9 in these runs, so the 0 here proves that set-up clears it.
    const Values ready = {
        {kind_active_byte, 1}, {main_state, 1}, {heading, 295}, {halves_80, {192, 384, 0, 256}}, {shake_timer, 0}};
    // `runs` lets the real set-up code execute while its call is still recorded; the attach
    // routine stays stubbed. Two records left on the object stack are too few and send the object
    // to main state 3 with no parts taken. In a normal run slide_flag is cleared after the motion
    // step, so it has to be raised again for every run that should slide on. When scratch byte
    // 0x1F80027A is set, the motion is skipped and the flag is kept.
    play({"stage-a", 0x80124074, {self}, {{object_stack_count, 3}, {shake_timer, 9}}, {set_up_routine, runs}},
         {
             {"too few records on the object stack",
              {object_stack_count, 2},
              {},
              {{set_up_routine, self}},
              only({main_state, 3})},
             {"0x800BF8DF not 255",
              {},
              {},
              {set_up_routine,
               {resident_80051B70, self, 12, 97},
               {attach, self, 0x80145658, 4, 12, 98},
               {attach, self, 0x80145660, 4, 12, 99}},
              only(ready)},
             {"latched at set-up",
              {{progress_800BF8DF, 255}, {progress_800BFA3F, 0x88}},
              {},
              {set_up_routine, {resident_80051B70, self, 12, 114}, etc},
              only({ready, {latch_sub_state, 1}, {progress_800BFA3F, 8}})},
             {"runs",
              {{main_state, 1}, {slide_flag, 1}},
              {},
              {resident_80077EBC, {motion_step, self}, {resident_800517F8, self}},
              only({{byte_01, 1}, {slide_flag, 0}})},
             {"scratch byte 0x1F80027A set",
              {{main_state, 1}, {slide_flag, 1}, {mem.u8(0x1F80027A), 1}},
              {},
              {resident_80077EBC},
              only({byte_01, 1})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
         });
}

// Part 2 moves 8 a call between -512 and -448: towards -448 while slide_flag is set, back while it
// is clear.
TEST(TwoPartSlider, SlidesPartTwo) {
    constexpr Address shake_step = 0x80123D10;
    // The starting values are chosen to overshoot: -452 + 8 = -444 is brought back to -448, and
    // -511 - 8 = -519 to -512. Arriving makes a call, but resting at either end does not. Holding
    // the flag at -448 sets the shake timer to 15 on each call.
    const Rows rows = {
        {"slides on", {{slide_flag, 1}, {slide_position, -512}}, {}, {}, only({slide_position, -504})},
        {"reaches -448",
         {{slide_flag, 1}, {slide_position, -452}},
         {},
         {{resident_80074590, 26, 10, 0}},
         only({slide_position, -448})},
        {"held at -448", {{slide_flag, 1}, {slide_position, -448}}, {}, {}, only({shake_timer, 15})},
        {"slides back", {slide_position, -503}, {}, {}, only({slide_position, -511})},
        {"reaches -512", {slide_position, -511}, {}, {{resident_80074590, 26, 16, -30}}, only({slide_position, -512})},
        {"rests", {slide_position, -512}, {}, {}, only()},
    };
    // The latch must not change how the part slides, so the same rows have to hold with it clear
    // and set.
    for (const int latched : {0, 1}) {
        play({.modules = "stage-a",
              .start = 0x80123E60,
              .arguments = {self},
              .given = {parts, {latch_sub_state, latched}},
              .ignore = {shake_step}},
             rows);
    }
    // The inner slide routine alone must give the same results, which places the movement, the
    // limits and the shake timer in it and not in the motion step around it.
    play({"stage-a", 0x80124128, {self}, parts}, rows);
    // The word of part 2 and its position are each read once before the move; the word again only after the
    // resident_80074590 call.
    const Place part_2_word = self.u32(0xC8);
    // The overshooting position is stored before the call and corrected after it, so whatever
    // resident_80074590 reads during the call is still past the limit. Moving the correction ahead
    // of the call would break this order.
    const Rows order = {
        {.name = "reads part 2 once sliding on",
         .given = {{slide_flag, 1}, {slide_position, -452}},
         .accesses = {etc,
                      load(slide_flag),
                      load(part_2_word),
                      load(slide_position),
                      store(slide_position, -444),
                      {resident_80074590, 26, 10, 0},
                      load(part_2_word),
                      store(slide_position, -448),
                      etc}},
        {.name = "and sliding back",
         .given = {slide_position, -511},
         .accesses = {etc,
                      load(slide_flag),
                      load(part_2_word),
                      load(slide_position),
                      store(slide_position, -519),
                      {resident_80074590, 26, 16, -30},
                      load(part_2_word),
                      store(slide_position, -512),
                      etc}},
    };
    play({"stage-a", 0x80124128, {self}, parts}, order);
    play({.modules = "stage-a", .start = 0x80123E60, .arguments = {self}, .given = parts, .ignore = {shake_step}},
         order);
    // The answer tells the caller whether the flag was set, not whether the part moved: in the
    // first row it is already beyond -448 and answers 1 all the same.
    play({"stage-a", 0x80124128, {self}, parts},
         {{.name = "answers 1", .given = {slide_flag, 1}, .result = 1}, {.name = "answers 0", .result = 0}});
    // The position is left at 0, beyond -448, so a set flag counts as held at the end and the
    // object can latch at once. Latching needs the flag and 0x800BF8DF at 255, and it stores 8 in
    // the progress byte. With the flag clear the part moves back from 0 to -8 instead.
    play({"stage-a", 0x80123E60, {self}, {parts, {slide_flag, 1}, {progress_800BF8DF, 255}, {mem.u8(0x800BF93E), 255}}},
         {
             {"latches",
              {},
              {},
              {{shake_step, self}},
              only({{latch_sub_state, 1}, {progress_800BFA3F, 8}, {shake_timer, 15}})},
             {"not while 0x800BF8DF is not 255", {progress_800BF8DF, 254}, {}, {shake_step}, only({shake_timer, 15})},
             {"not while the flag is clear", {slide_flag, 0}, {}, {shake_step}, only({slide_position, -8})},
         });
}

TEST(TwoPartSlider, ShakesPartOne) {
    const Calls three_random_calls = {resident_rand, resident_rand, resident_rand};
    // The base position 10, 20, 30 is moved by +7, -8 and 0 for the random answers 0, 31 and 7,
    // which fits 7 minus the low four bits of each. The offsets are added to the base and not to
    // the last position, so the shaking cannot drift.
    const Values shaken = {{shake_timer, 1}, {part1.s16(0), {17, 12, 30}}};
    // The base is read two bytes into the record at 0x80145658, the first one that set-up passes
    // to the attach routine. While 0x800BF8DF is 255, shaking also raises bit 0x80 of the progress
    // byte. The run that takes the timer from 1 to 0 puts the part back exactly on its base and
    // clears that bit, so 0x88 becomes 8. A timer already at 0 changes nothing.
    play({"stage-a",
          0x80123D10,
          {self},
          {parts, {mem.s16(0x8014565A), {10, 20, 30}}, {shake_timer, 2}},
          {resident_rand, {0, 31, 7}}},
         {
             {"shake_timer at 0", {shake_timer, 0}, {}, {}, only()},
             {"0x800BF8DF not 255", {}, {}, {three_random_calls, {resident_80074590, 8, -14, 0}}, only(shaken)},
             {"0x800BF8DF at 255",
              {progress_800BF8DF, 255},
              {},
              {three_random_calls, {resident_80074590, 136, 7, -40}},
              only({shaken, {progress_800BFA3F, 0x80}})},
             {"between resident_80074590 calls",
              {{progress_800BF8DF, 255}, {tick_counter, 4}},
              {},
              three_random_calls,
              only({shaken, {progress_800BFA3F, 0x80}})},
             {"stops",
              {{shake_timer, 1}, {progress_800BFA3F, 0x88}},
              {},
              {},
              only({{shake_timer, 0}, {part1.s16(0), {10, 20, 30}}, {progress_800BFA3F, 8}})},
         });
}

constexpr Place sequence_step = self.u8(6);  // the turning object's

TEST(FlagSequenceTurningObject, WaitsForItsByte2BInRange) {
    constexpr Place byte_2B = self.u8(0x2B);
    const Values ready = {{kind_active_byte, 1}, {main_state, 1}, {halves_80, {64, 128, 128, 256}}};
    // The differences are 400 - 100 = 300 in x and 350 + 50 = 400 in z, so the squares add up to
    // 250000 and the distance is 500. The 9 between them is the height, which must not count.
    const Values near = {{main_state, 1}, {byte_01, 1}, {x, 100}, {z, -50}, {mem.s16(0x1F800160), {400, 9, 350}}};
    // A distance of 1100 is still in range and 1101 is not. Out of range, or with byte +1 clear,
    // byte 0 becomes 3. Starting the sequence writes main state 2 and zeroes the two bytes after
    // it, which hold 7 beforehand to show it; the second of them is the sequence step, so the
    // sequence begins at step 0. A progress value of 0x80 at set-up skips it all: step 10, with
    // the heading already at its final 3072.
    play({"stage-a", 0x80124210, {self}},
         {
             {"set-up", {}, {}, {{resident_80051B70, self, 12, 68}}, only(ready)},
             {"sequence over",
              {progress_800BFA42, 0x80},
              {},
              {resident_80051B70},
              only({{main_state, 2}, {sequence_step, 10}, {heading, 3072}})},
             {"byte +1 clear", {main_state, 1}, {}, {{resident_8007778C, self}}, only({kind_active_byte, 3})},
             {"distance 1101",
              near,
              {math::isqrt, 1101},
              {resident_8007778C, {math::isqrt, 250000}},
              only({kind_active_byte, 3})},
             {"byte +0x2B set",
              {near, {byte_2B, 1}, {state, {7, 7}}},
              {{math::isqrt, 1100}, {resident_8007778C, 1}},
              {resident_8007778C, resident_800517F8, math::isqrt},
              only({{kind_active_byte, 1}, {main_state, {2, 0, 0}}})},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}},
             {.name = "set-up alone", .holds = only(ready), .result = 1, .start = 0x80124600},
             {.name = "distance", .given = near, .result = 500, .start = 0x80124698},
         });
}

TEST(FlagSequenceTurningObject, RunsItsSixSteps) {
    constexpr Address resident_8006CDCC = 0x8006CDCC;
    constexpr Place frame_counter = self.s16(0x40);
    // The table has six words, for steps 0 to 5. Step 6, like the 10 that marks the end, lies
    // outside it and must do nothing.
    const Values running = {
        {main_state, 2},
        {mem.u32(0x80109DA8), {0x801243D0, 0x80124400, 0x8012446C, 0x80124490, 0x801244B0, 0x80124554}},
        {mem.s16(0x1F800160), {1, 2, -3}},
        {main_actor_record.s16(0x140), 1000},
        {record_800E8008.s16(0x52), 20},
        {record_800E8008.u8(0x66), 3}};
    // The coordinates come from the scratchpad position 1, 2, -3 and are stored with a 16-bit
    // fraction. Height is lifted by 140 on the way: 2 - 140 = -138. Steps 4 and 5 both write this
    // same arrangement.
    const Values placed_record = {{record_800E8008.u8(0x64), 1},
                                  {record_800E8008.u8(0x66), 0},
                                  {record_800E8008.s16(0x6C), {1152, 304, 1404}},
                                  {record_800E8008.s32(0x38), {65536, -138 * 65536, -3 * 65536}}};
    // The turn starts from 4096, not 0, so that it can run down to 3072 without wrapping. It loses
    // 160 a run and ends only on passing 3072: six runs give 3136, and the seventh would give 2976
    // and is set to 3072. Landing exactly on 3072, as from 3232, takes one run more. Step 2 stores
    // 2 in the progress byte, and steps 3 and 5 wait for 130 and 133, which the rows supply. Step
    // 4 acts when its counter reaches 30, so step 3 must reset that counter first.
    play({.modules = "stage-a",
          .start = 0x80124210,
          .arguments = {self},
          .given = running,
          .ignore = {resident_8007778C}},
         {
             {"starts",
              {},
              {},
              {{resident_80042354, 1, 1}},
              only({{mem.u8(0x800BF841), 1}, {kind_active_byte, 2}, {heading, 4096}, {sequence_step, 1}})},
             {"turns", {{sequence_step, 1}, {heading, 3232}}, {}, {}, only({heading, 3072})},
             {"turned",
              {{sequence_step, 1}, {heading, 3136}},
              {},
              {{resident_80074590, 47, -12, 0},
               {resident_8006E1C0, 7},
               {resident_8006CBA8, 0x1F8000DC},
               {0x8006CC1C, record_800E8008, 0x80145668, 48}},
              only({{heading, 3072}, {sequence_step, 2}})},
             {"answer 2 waits",
              {sequence_step, 2},
              {resident_8006CDCC, 2},
              {{resident_8006CDCC, record_800E8008}},
              only()},
             {"answer 1 goes on",
              {sequence_step, 2},
              {resident_8006CDCC, 1},
              {resident_8006CDCC},
              only({{progress_800BFA42, 2}, {sequence_step, 3}})},
             {"other progress_800BFA42", {{sequence_step, 3}, {progress_800BFA42, 133}}, {}, {}, only()},
             {"progress_800BFA42 130",
              {{sequence_step, 3}, {progress_800BFA42, 130}, {frame_counter, 9}},
              {},
              {},
              only({{frame_counter, 0}, {sequence_step, 4}})},
             {"step 4 counts its frames", {{sequence_step, 4}, {frame_counter, 28}}, {}, {}, only({frame_counter, 29})},
             {"step 4 places the record",
              {{sequence_step, 4}, {frame_counter, 29}},
              {},
              {},
              only({placed_record, {frame_counter, 30}, {sequence_step, 5}})},
             {"waits", {{sequence_step, 5}, {progress_800BFA42, 130}}, {}, {}, only()},
             {"step 5 places the record",
              {{sequence_step, 5}, {progress_800BFA42, 133}},
              {},
              {},
              only({placed_record, {sequence_step, 10}})},
             {"over", {sequence_step, 6}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test::objects
