/*
 * Drives the actor's outer routines from spawn to release. The spawner stores the address of the
 * step at 0x80124394 in the new record, the set-up leaves a main state of 1, 2 or 3, and that step
 * then branches on it: 1 to the state selector or the variant 128 step, 2 to the routine at
 * 0x80124660, 3 to the release. Each table holds base memory and answers, which a case overlays
 * with its own.
 */
#include "tests/overlays/stage-b/kind-13-actor/kind_13_actor.h"

namespace test::actor {
namespace {

constexpr Address part_set_up = 0x800519E0, on_path = 0x8004766C, read_ground = 0x80049674, read_path = 0x80049760,
                  resident_80076D68 = 0x80076D68, alloc = 0x80072DDC;
constexpr Place blink = self.s8(0x70), spin = self.u8(0x2B), zone = self.u8(0x2A), effects = self.u8(0x1B);

// The new record takes the source's position words and zone byte. When the allocator answers
// nothing, the routine has to answer 0 without writing, since there is no record to fill.
TEST(Kind13Actor, IsSpawnedFromItsSource) {
    play({"stage-b-18", 0x80127D70, {self, 1, 1}, {{self.u32(0x2C), {11, 22, 33}}, {zone, 9}}},
         {
             {"spawned",
              {},
              {alloc, other},
              {{alloc, 0, 3, 2, 13}},
              only({{other.u32(0x1C), 0x80124394},
                    {other.u8(3), 130},
                    {other.u32(0x2C), {11, 22, 33}},
                    {other.u8(0x46), 1},
                    {other.u8(0x2A), 9}}),
              other},
             {.name = "no record", .holds = only(), .result = 0},
         });
}

// The set-up can stop early: an answer of 1 from part_set_up ends it with nothing written, and a 0
// from on_path sends the actor to main state 3. Past those, the variant picks the start: 0x501 is
// state 5 of main state 1, and 0x10002 is main state 2 with sub-state 1.
TEST(Kind13Actor, SetsUpByVariant) {
    // flag_half compares the bearing with the heading of 100 taken from 0x1F8001A0. 1124 is 1024
    // away, a quarter of a 4096 turn, and leaves the flag 0, while 1125 sets it. The gate word is
    // also saved at +0x6C; variant 130 clears the word itself but keeps the saved 77, which the
    // carry sequence later puts back.
    play({"stage-b-01",
          0x8012415C,
          {self},
          {standing, {gate_word, 77}, {mem.u32(0x800ECFE8), {5, 6}}, {mem.u16(0x1F8001A0), {100, 20}}},
          {{on_path, 1}, {0x80127E68, runs}}},
         {
             {"no parts", {}, {part_set_up, 1}, {{part_set_up, self, 16, 5, 0x80143DC0}}, only()},
             {"off the path", {}, {on_path, 0}, {part_set_up, on_path}, only({{self.u32(0x3C), 6}, {life, 3}})},
             {"ordinary, ref_position abeam",
              {},
              {bearing, 1124},
              {etc, {cut, self, motions, 0}},
              {{states, 1},
               {flags, 1},
               {heading, 100},
               {angle, 20},
               {reference_heading, 100},
               {flag_half, 0},
               {gate_word, 77},
               {self.u32(0x6C), 77},
               {self.s16(0x80), {56, 112, 140, 240}},
               {self.s16(0xB8), {4096, 4096, 4096}}}},
             {.name = "ref_position behind", .answers = {bearing, 1125}, .holds = {flag_half, 1}},
             {"variant 128",
              {variant, 128},
              {},
              {etc, {colour_call, self, 32, 48, 255}, cut},
              {{states, 0x501}, {flags, 9}, {blink, 70}, {flag_half, 1}, {self.u8(0x66), 128}}},
             {.name = "variant 129",
              .given = {{variant, 129}, {motion, 1}},
              .holds = {{states, 0x10002}, {flags, 3}, {flag_half, 1}, {motion, 0}}},
             {.name = "variant 130, plain form",
              .given = {{variant, 130}, {areas, 0x10}},
              .holds = {{flags, 1}, {flag_half, 0}, {gate_word, 0}, {self.u32(0x6C), 77}}},
         });
}

// In main state 1 a running spin keeps the selector from being called and also holds off the
// change that zone 26 causes. A blink count below 30 cuts the spin to 0, so the selector runs
// again. In main state 3 a set bit 0x40 at +0x1B delays the release: that call only clears the bit
// and sets the flags to 2.
TEST(Kind13Actor, RunsItsLifeCycle) {
    constexpr Address selector = 0x801277D4, variant_128_step = 0x80127670, bound = 0x8012807C;
    // The blink's end takes bit 8 off the flags, 9 to 1, which undoes what the set-up gave variant
    // 128.
    play({.modules = "stage-b-01",
          .start = 0x80124394,
          .arguments = {self},
          .given = {{life, 1}, {z, 4033}, {zone, 25}},
          .answers = {{0x80127E3C, runs}, {leave_test, runs}, {bound, runs}},
          .ignore = {0x80127E3C, leave_test, bound}},
         {
             {"zone test passes",
              {{event, 2}, {landed, 1}, {contact_side, 3}, {self.u8(0xB), 0x41}},
              {zone_test, 1},
              {selector, zone_test, {resident_80074590, 141, 0, 0}, resident_80076D68, per_object_call},
              only({{event, 0}, {landed, 0}, {contact_side, 0}, {self.u8(0xB), 0xC0}})},
             {"variant 128", {variant, 128}, {}, {variant_128_step, zone_test}, only()},
             {"progress byte 0x800BF809 set",
              {{mem.u8(0x800BF809), 1}, {landed, 1}},
              {zone_test, 1},
              {zone_test, per_object_call},
              only()},
             {.name = "spin countdown",
              .given = {{spin, 3}, {zone, 26}},
              .calls = {zone_test},
              .holds = only({{spin, 2}, {heading, -128}}),
              .accesses = {etc, load(blink), load(spin, 3), store(spin, 2), etc}},
             {.name = "blink countdown below 30",
              .given = {{blink, 30}, {spin, 3}},
              .calls = {{colour_call, self, 128, 128, 255}, selector, etc},
              .holds = {{blink, 29}, {spin, 0}},
              .accesses = {etc, load(life), load(blink, 30), store(blink, 29), etc}},
             {"blink countdown ends",
              {{blink, 1}, {flags, 9}, {self.u8(0xD), 3}},
              {},
              {selector, etc},
              {{flags, 1}, {self.u8(0xD), 1}}},
             {.name = "zone 26", .given = {zone, 26}, .holds = {states, 0x202}},
             {.name = "zone 15, z 4032", .given = {{zone, 15}, {z, 4032}}, .holds = {{states, 0x202}, {z, 4854}}},
             {"main state 2", {life, 2}, {}, {0x80124660, resident_80076D68}},
             {"main state 3 with bit 0x40 of +0x1B",
              {{life, 3}, {effects, 0x41}},
              {},
              {},
              only({{flags, 2}, {effects, 1}})},
             {"released", {life, 3}, {}, {{0x8007A624, self}}},
         });
}

// The pause after the jump hands back to main state 1 and clears the spin, unless leave_test
// answers 1; then 0x202 stays in main state 2 and starts the launch. The fall ends in main state 3
// at the landing latch, and a knock-out check can lead there sooner.
TEST(Kind13Actor, RunsItsSecondMode) {
    constexpr Address motion_4_start = 0x80127E44, change = 0x80127EF0, travel = 0x80127FE8, probe = 0x800495DC,
                      resident_800315D4 = 0x800315D4, check_80139CBC = 0x80139CBC, resident_80080750 = 0x80080750;
    // The two checks are read at different widths: 0x10000 from resident_80080750 is a hit, but
    // from check_80139CBC it counts as zero, since only the low half matters. In the fall a speed
    // of 512 moves x by 2 and z by 4, and flag_half reverses the direction: 102 and 296 plain, 98
    // and 304 mirrored. The six addresses serve states 0 to 5, so state 12 finds none.
    play({"stage-b-01",
          0x80124660,
          {self},
          {standing,
           {life, 2},
           {mem.u32(0x80109F70), {0x801246AC, 0x801247F4, 0x80124868, 0x80124850, 0x801249A0, 0x801246AC}}},
          {{motion_4_start, runs}, {change, runs}, {travel, runs}}},
         {
             {"turning sequence",
              {{state, 5}, {reference_heading, 2048}},
              {},
              {{colour_call, self, 255, 48, 48}, {resident_80074590, 139, 0, 0}, first_jump, leave_test, zone_test},
              only({{sub, 1}, {flag_half, 1}})},
             {.name = "first jump over",
              .given = {{sub, 1}, {step, 3}},
              .answers = {first_jump, 1},
              .holds = {states, 0x20002}},
             {.name = "pause over",
              .given = {{sub, 2}, {spin, 9}, {effects, 0x40}},
              .answers = {pause_after_jump, 1},
              .holds = only({{states, 1}, {flags, 1}, {spin, 0}, {effects, 0}})},
             {.name = "pause over, leave test 1",
              .given = {sub, 2},
              .answers = {{pause_after_jump, 1}, {leave_test, 1}},
              .holds = {states, 0x202}},
             {"prepare",
              {state, 1},
              {},
              {{0x80026100, 8},
               motion_4_start,
               change,
               {motion_with_parameter, self, motions, 4, 4},
               {resident_80074590, 139, 4, 0},
               zone_test},
              {{sub, 1}, {self.s16(0x80), {80, 160, 50, 90}}}},
             {"knock-out check, resident_80080750",
              {{state, 3}, {self.u32(0xC0), other}},
              {resident_80080750, 0x10000},
              {{resident_80080750, self, other, 1}},
              only({life, 3})},
             {"knock-out check zero: launch",
              {{state, 2}, {spin, 3}, {reference_heading, 7}},
              {check_80139CBC, 0x10000},
              {etc, {0x80077768, 48, 7, 0}, zone_test},
              {{sub, 1}, {flag_half, 1}, {speed, -8192}, {fall, -40}}},
             {"fall",
              {{states, 0x10202}, {speed, 512}, {fall, 58}},
              {},
              {check_80139CBC, travel, {probe, self, 50, 100}, zone_test},
              only({{x, 102}, {y, 258}, {z, 296}, {fall, 60}, {angle, 204}})},
             {"fall ends at the landing latch, mirrored",
              {{states, 0x10202}, {landed, 1}, {flag_half, 1}, {speed, 512}},
              {},
              {check_80139CBC, travel, {resident_800315D4, self + 0x2C}},
              {{life, 3}, {x, 98}, {z, 304}}},
             {"no such state",
              {{state, 12}, {self.u8(0xB), 0xC1}},
              {zone_test, 1},
              {zone_test, per_object_call},
              only({self.u8(0xB), 1})},
         });
}

// The answer combines two bits, 1 for a landing and 2 for a side contact, so 3 is both. In the
// last case the latch was set beforehand, and the answer is 2 without the landing bit.
TEST(Kind13Actor, RunsTheSharedStateStep) {
    constexpr Address side_test = 0x80045CAC, probe = 0x80049250;
    // The fourth halfword of the block given at 0x1F8001A0, so a case that sets it replaces the
    // 0x300.
    constexpr Place surface = mem.u16(0x1F8001A6);
    // side_test gets the entry heading of -5, before the 100 from 0x1F8001A0 replaces it. When
    // mirrored, the new heading is turned by half, 100 + 2048 = 2148, the angle of 1 is negated to
    // 4095 within the 4096 turn, and the contact side is 2 instead of 3. Surface bit 0x8000
    // changes the state to 0x202 while the landing latch is clear, but not once it is set.
    play(
        {"stage-b-01", shared_step, {self}, {{mem.u16(0x1F8001A0), {100, 1, 500, 0x300}}, {heading, -5}}, {on_path, 1}},
        {
            {"off the path", {}, {on_path, 0}, {on_path}, only(), 0},
            {"landing and side 2, mirrored",
             {flag_half, 1},
             {{side_test, 1}, {probe, 3}},
             {on_path, {side_test, self, 80, -30, -5}, {probe, self, 0, 80}, {read_ground, with({landed, 1})}},
             only({{contact_side, 2},
                   {landed, 1},
                   {self.u16(0x68), {0x300, 500}},
                   {reference_heading, 100},
                   {angle, 4095},
                   {heading, 2148}}),
             3},
            {.name = "above the shared_step",
             .answers = {{side_test, 2}, {probe, 2}},
             .calls = {on_path, side_test, probe},
             .holds = only({{self.u16(0x68), {0x300, 500}}, {heading, 100}}),
             .result = 0,
             .accesses = {etc, load(mem.u16(0x1F8001A0)), load(flag_half), store(heading, 100), etc}},
            {"surface bit 0x8000",
             {surface, 0x8000},
             {},
             {etc, read_path},
             only({{states, 0x202}, {reference_heading, 100}, {heading, 100}})},
            {"landing latch set already",
             {{landed, 1}, {surface, 0x8000}},
             {side_test, 1},
             {on_path, side_test, read_path},
             only({{contact_side, 3}, {reference_heading, 100}, {heading, 100}}),
             2},
        });
}

TEST(ProgressSetter, Writes7ToByte0x800BF818) {
    play({"stage-b-01", 0x80124148}, {{"set", {}, {}, {}, only({mem.u8(0x800BF818), 7}), 1}});
}

}  // namespace
}  // namespace test::actor
