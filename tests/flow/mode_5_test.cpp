/*
 * Runs the mode 5 handler and, each from its own address, the routines that it selects by
 * sub-mode. The handler's test checks only which routine is called; the other tests take that
 * routine through its steps, one pass to a row, with the step given by the row. Each of the four
 * sub-mode routines ends by storing the same hand-on values, mostly after waiting for the byte at
 * 0x1F80019B. Rows do not build on each other, so a step can be tested without the steps before
 * it.
 */
#include "tests/flow/controller.h"

namespace test::controller {
namespace {

// Each serves twice: as a call that another routine is expected to make, and as the address at
// which its own test starts.
constexpr Address five_step_ramp = 0x80107AFC, place_at_start = 0x801079AC, run_sub_mode_80107D3C = 0x80107D3C,
                  run_sub_mode_80107E20 = 0x80107E20, six_step_sub_mode = 0x80107F3C;
constexpr Address resident_8003E264 = 0x8003E264, resident_8003E894 = 0x8003E894, resident_80074BF8 = 0x80074BF8,
                  resident_80074E48 = 0x80074E48;

// From top_mode on: mode 1, sub-mode 1, step 0. The handler's reset step differs only in the
// sub-mode, which it sets to 0.
const Values handed_on{top_mode, {2, 1, 1, 0}};
// The first address is the routine called. The second is its first argument and is not itself
// expected to be called; the 9 after it is the area that play_mode_5 gives.
const Calls area_call{{resident_80044BD4, resident_800452C0, 9, 0, 1}};

// The area is 9 in every row because area_call expects that number; change both together.
void play_mode_5(Address routine, const Rows& rows) {
    play({"stage-z-03", routine, {}, {game_data(), {area, 9}}}, rows);
}

// Sub-modes 2 and 3 do not follow the order of their routines' addresses. Sub-mode 10 has no
// routine, and nothing may be called or stored for it.
TEST(Mode5Handler, RunsWhatTheSubModeSelects) {
    play_mode_5(0x80108A60, {{.name = "reset step", .calls = {}, .stores = {top_mode, {2, 1, 0, 0}}},
                             {"five-step ramp", {sub_mode, 1}, {}, {five_step_ramp}},
                             {"sub-mode 80107E20", {sub_mode, 2}, {}, {run_sub_mode_80107E20}},
                             {"sub-mode 80107D3C", {sub_mode, 3}, {}, {run_sub_mode_80107D3C}},
                             {"six-step sub-mode", {sub_mode, 4}, {}, {six_step_sub_mode}},
                             {"no such sub-mode", {sub_mode, 10}, {}, {}, only()}});
}

// Step 1 falls, step 2 waits, step 3 rises and step 4 hands on. Falling, each colour byte is 8
// times the counter before it drops: 31 gives 0xF8 and 1 gives 0x08. Rising, it is 8 times 32 less
// the counter: 31 gives 0x08 and 1 gives 0xF8. A ramp thus takes 31 passes.
TEST(FiveStepRamp, FallingRampWaitAndRisingRamp) {
    // A byte, so dropping below 0 gives 255. A ramp ends when the counter reaches 0 after the
    // drop, so a rising ramp that starts from 0 stays in step 3; its colour, 8 times 32, is 256
    // and leaves 0 in the byte.
    constexpr Place ramp_counter = state;
    // Expected in steps 1 to 3, after the ramp's own calls. The starting step and the hand-on do
    // without them.
    const Calls each_pass{0x80059C60, 0x8006EF38, 0x8007B008, 0x8003FA1C};
    // The last two rows start inside the ramp code, at the routines for a single pass. These
    // change the counter alone: even when it reaches 0 the step is the caller's business.
    play_mode_5(five_step_ramp,
                {{.name = "starts",
                  .calls = {0x8007A810,
                            0x800798F8,
                            0x8007B0F0,
                            place_at_start,
                            {resident_8007E9C8, 0xFFFFFF, 0, 4, modes},
                            area_call},
                  .stores = {{scratch_1F800234, 1}, {ramp_counter, 31}, {step, 1}}},
                 {"falling ramp",
                  {{step, 1}, {ramp_counter, 31}},
                  {},
                  {{resident_8007E9C8, 0xF8F8F8, 0, 4}, each_pass},
                  only({ramp_counter, 30})},
                 {.name = "falling ramp ends",
                  .given = {{step, 1}, {ramp_counter, 1}},
                  .stores = {{ramp_counter, 0}, {step, 2}}},
                 {"waits", {step, 2}, {}, each_pass, only()},
                 {.name = "0x1F80019B set",
                  .given = {{step, 2}, {scratch_1F80019B, 1}},
                  .calls = each_pass,
                  .stores = {{ramp_counter, 31}, {step, 3}}},
                 {"the ramp counter wraps",
                  {step, 3},
                  {},
                  {{resident_8007E9C8, 0, 1, 4}, each_pass},
                  only({ramp_counter, 255})},
                 {"rising ramp ends",
                  {{step, 3}, {ramp_counter, 1}},
                  {},
                  {{resident_8007E9C8, 0xF8F8F8, 1, 4}, {resident_80050894, 0}, each_pass},
                  only({{ramp_counter, 0}, {step, 4}})},
                 {.name = "hands on", .given = {step, 4}, .calls = {resident_80074E48}, .stores = handed_on},
                 {"no such step", {step, 5}, {}, {}, only()},
                 {.name = "one falling ramp pass",
                  .given = {ramp_counter, 1},
                  .calls = {{resident_8007E9C8, 0x080808, 0, 4}},
                  .stores = {ramp_counter, 0},
                  .start = 0x80108E58},
                 {.name = "one rising ramp pass",
                  .given = {ramp_counter, 31},
                  .calls = {{resident_8007E9C8, 0x080808, 1, 4}},
                  .stores = {ramp_counter, 30},
                  .start = 0x80108EBC}});
}

// The byte at 0x1F800236 picks the variant: 1 and 2 give A, 3 gives B and 200 gives C. They pass
// addresses 12 bytes apart, 0x80108F78, 0x80108F84 and 0x80108F90. With 2 the main actor's first
// byte becomes 0, and with 1 or 3 it becomes 3.
TEST(FiveStepRamp, PlacesTheMainActorAndAnObjectRecordByTheVariant) {
    constexpr Record main_actor_record{0x800E7E80}, record_800E8008{0x800E8008}, object_record = record(1);
    constexpr Address resident_8006CBD0 = 0x8006CBD0, resident_800310F4 = 0x800310F4;
    // These fields lie four bytes apart, so each needs an entry of its own. The object record's
    // three are neighbouring halfwords from 0x2C and fit in one list.
    const Values placed{{main_actor_record.s16(0x2E), 1000},
                        {main_actor_record.s16(0x32), -1000},
                        {main_actor_record.s16(0x36), 3000},
                        {main_actor_record.u16(0x56), 0xC00}};
    // The routine learns the object record's address from the answer of resident_800310F4, so that
    // answer is given for all rows. The argument is 25 for variant A and 35 for B and C.
    play({"stage-z-03", place_at_start, {}, {}, {resident_800310F4, object_record}},
         {{.name = "variant A, state 0",
           .given = {scratch_1F800236, 2},
           .calls = {{resident_8006CBD0, record_800E8008, 0x80108F78},
                     {0x8006E3B0, record_800E8008, 0x800E8040},
                     {resident_800310F4, 25, 0},
                     {resident_80074BF8, 8}},
           .stores = {{main_actor_record.u8(0), 0}, placed, {object_record.s16(0x2C), {1000, -870, 7500}}}},
          {"variant A",
           {scratch_1F800236, 1},
           {},
           {{resident_8006CBD0, record_800E8008, 0x80108F78}, etc},
           {main_actor_record.u8(0), 3}},
          {.name = "variant B",
           .given = {scratch_1F800236, 3},
           .calls = {{resident_8006CBD0, record_800E8008, 0x80108F84},
                     {resident_800310F4, 35, 0},
                     {0x8006EF38, object_record},
                     {resident_80074BF8, 8}},
           .stores = {{main_actor_record.u8(0), 3},
                      placed,
                      {object_record.s16(0x2C), {1000, -1000, 3000}},
                      {record_800E8008.u16(0x70), 0xC00}}},
          {"variant C",
           {scratch_1F800236, 200},
           {},
           {{resident_8006CBD0, record_800E8008, 0x80108F90}, {resident_800310F4, 35}, etc}}});
}

// Step 1 lasts a single pass; step 2 repeats until the byte is set. The pass that finds it set no
// longer calls 0x8003EA88.
TEST(SubMode80107D3C, HandsOnOnce1F80019BIsSet) {
    play_mode_5(
        run_sub_mode_80107D3C,
        {{.name = "starts", .calls = area_call, .stores = {{scratch_1F800234, 1}, {step, 1}}},
         {"middle step", {step, 1}, {}, {0x8003FB84}, only({step, 2})},
         {"waits", {step, 2}, {}, {0x8003EA88}, only()},
         {.name = "0x1F80019B set", .given = {{step, 2}, {scratch_1F80019B, 1}}, .calls = {}, .stores = handed_on},
         {"no such step", {step, 3}, {}, {}, only()}});
}

// Here the waiting call is made before the byte is looked at, so the pass that hands on still
// makes it, followed by resident_80074E48.
TEST(SubMode80107E20, HandsOnOnce1F80019BIsSet) {
    play_mode_5(run_sub_mode_80107E20, {{.name = "starts",
                                         .calls = {{resident_80074BF8, 9}, resident_8003E264, area_call},
                                         .stores = {{step, 1}, {scratch_1F800234, 1}}},
                                        {"middle step", {step, 1}, {}, {resident_8003E264}, only({step, 2})},
                                        {"waits", {step, 2}, {}, {resident_8003E894}, only()},
                                        {.name = "0x1F80019B set",
                                         .given = {{step, 2}, {scratch_1F80019B, 1}},
                                         .calls = {resident_8003E894, resident_80074E48},
                                         .stores = handed_on},
                                        {"no such step", {step, 3}, {}, {}, only()}});
}

// There are two waits on 0x1F80019B, at steps 1 and 6; the first only moves on to step 2, and the
// second hands on. In between, step 2 repeats until resident_8003EBE0 answers something other than
// 0.
TEST(SixStepSubMode, WaitsFor1F80019BAndForResident8003EBE0BeforeTheArea) {
    constexpr Address resident_8003EBE0 = 0x8003EBE0;
    // The area is not asked for until step 3; the first step passes 0x80044F58 to the same
    // resident routine instead. Step 4 moves on to 5 after a single pass, and the next row picks
    // up at the last wait, step 6.
    play_mode_5(six_step_sub_mode,
                {{.name = "starts; the number is a byte",
                  .given = {mem.s16(0x1F800240), 232},
                  .calls = {{resident_80074BF8, 9}, resident_8003E264, {resident_80044BD4, 0x80044F58, 2, 0, 1}},
                  .stores = {{scratch_1F800234, 1}, {step, 1}}},
                 {"waits", {step, 1}, {}, {resident_8003E894}, only()},
                 {"0x1F80019B set",
                  {{step, 1}, {scratch_1F80019B, 1}},
                  {},
                  {resident_8003E894, resident_80074E48, {0x8001D71C, 9}, 0x8003FB94},
                  only({step, 2})},
                 {"calls resident_8003EBE0", {step, 2}, {}, {resident_8003EBE0}, only()},
                 {"resident_8003EBE0 nonzero",
                  {step, 2},
                  {resident_8003EBE0, 1},
                  {resident_8003EBE0, 0x8001CF2C},
                  only({step, 3})},
                 {"second start step, the area",
                  {step, 3},
                  {},
                  {{resident_80074BF8, 8}, resident_8003E264, area_call},
                  only({step, 4})},
                 {"middle step", {step, 4}, {}, {resident_8003E264}, only({step, 5})},
                 {"the wait step waits", {step, 6}, {}, {resident_8003E894}, only()},
                 {.name = "hands on",
                  .given = {{step, 6}, {scratch_1F80019B, 1}},
                  .calls = {resident_8003E894, resident_80074E48},
                  .stores = handed_on},
                 {"no such step", {step, 7}, {}, {}, only()}});
}

}  // namespace
}  // namespace test::controller
