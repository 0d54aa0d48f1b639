/*
 * Checks the four routines that look after the handled object: a level ramp, making an object from
 * the key byte, swapping it for another, and turning the key into an object id. They meet in
 * class_record and in the pointer at 0x800BF844, where making stores its object and replacing
 * finds the one to retire. The worker-set tests call these same addresses with canned answers, so
 * their state machines rest on the results and field writes held here.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record class_record = record(0), ramp = record(1), old_object = record(2), new_object = record(3);
constexpr Address resident_8006FB0C = 0x8006FB0C, resident_8006FC34 = 0x8006FC34, spawn_two_variant_object = 0x8011C94C,
                  resident_object_set_state_table = 0x80040CDC, resident_80042354 = 0x80042354;
constexpr Place level = ramp.u16(8), limit_flag = class_record.u8(0x47), handled_object_ptr = mem.u32(0x800BF844),
                key = mem.u8(0x800BF80B), progress_800BF901 = mem.u8(0x800BF901), object_id = class_record.s16(0x60);

// A call moves the level by 0x80, up when a1 is 0 and down for the nonzero values tried. Going up,
// 0x380 reaches 0x400, which sets limit_flag and answers 1. The sum is judged as a signed
// halfword: 0x8000 becomes 0x8080, which an unsigned compare would take for past the top. Going
// down, 0x40 less 0x80 is below zero, so the level is held at 0.
TEST(StageGFiveVariantHandled, Ramp) {
    // limit_flag starts at 7, which neither end writes, so a step on the way that touched it would
    // show.
    const Values linked{{class_record.u32(0xC4), ramp}, {limit_flag, 7}};
    play(
        {"stage-g-01", 0x80119D58, {class_record, 0}, linked},
        {
            {"up to the top", {level, 0x380}, {}, {}, only({{level, 0x400}, {limit_flag, 1}}), 1},
            {"up on the way", {level, 0x300}, {}, {}, only({level, 0x380}), 0},
            {"a negative level keeps rising", {level, 0xFFC0}, {}, {}, only({level, 0x40}), 0},
            {"and wraps", {level, 0x8000}, {}, {}, only({level, 0x8080}), 0},
            {.name = "down to the bottom",
             .given = {{a1, 1}, {level, 0x80}},
             .holds = only({{level, 0}, {limit_flag, 0}}),
             .result = 1},
            {.name = "down past it",
             .given = {{a1, 9}, {level, 0x40}},
             .holds = only({{level, 0}, {limit_flag, 0}}),
             .result = 1},
            {.name = "down on the way", .given = {{a1, 1}, {level, 0x400}}, .holds = only({level, 0x380}), .result = 0},
            {.name = "a level taken for negative is cleared at once",
             .given = {{a1, 1}, {level, 0x9000}},
             .holds = only({{level, 0}, {limit_flag, 0}}),
             .result = 1},
        });
}

TEST(StageGFiveVariantHandled, Make) {
    // The answer of resident_8006FB0C lands in handled_object_ptr even when it is 0, so a failed
    // make loses the earlier pointer. The state-table call and the +0x70 mark follow on success
    // alone.
    play({"stage-g-01",
          0x80119DEC,
          {class_record},
          {{key, 0x7F}, {handled_object_ptr, 0x12345678}, {new_object.u8(0x5E), 9}}},
         {
             {"made",
              {},
              {resident_8006FB0C, new_object},
              {{resident_8006FB0C, class_record, 0x7F},
               {resident_object_set_state_table, class_record, 0x80139F38, 0x80129E18},
               {resident_80042354, 1, 1}},
              only({{handled_object_ptr, new_object}, {new_object.u8(0x5E), 0}, {class_record.u8(0x70), 1}}),
              1},
             {"none", {}, {resident_8006FB0C, 0}, {resident_8006FB0C}, only({handled_object_ptr, 0}), 0},
         });
}

TEST(StageGFiveVariantHandled, Replace) {
    const Values placed{{handled_object_ptr, old_object},
                        {old_object.u16(0x2E), 0x8001},
                        {old_object.u16(0x32), 2},
                        {old_object.u16(0x36), 3},
                        {object_id, -3},
                        {class_record.u16(0x40), 1},
                        {new_object.u8(0x5F), 0x40},
                        {new_object.u16(0x60), 9},
                        {new_object.u8(5), 4}};
    // The replacement takes over the old object's three position halfwords, and the old object's
    // +4 becomes 2. Clearing class_record +0x40 matters to the callers: the worker sets read that
    // halfword as move_mode, so a replacement also switches their next move to the second half.
    const Values moved{{class_record.u16(0x40), 0},    {old_object.u8(4), 2},     {handled_object_ptr, new_object},
                       {new_object.u16(0x2E), 0x8001}, {new_object.u16(0x32), 2}, {new_object.u16(0x36), 3}};
    // Modes 1 and 2 add these writes; mode 0 leaves the seeded 4, 9 and 0x40 alone. When nothing
    // is made, the old object and the pointer stay as they were, unlike in Make.
    const Values marked{{new_object.u8(5), 1}, {new_object.u16(0x60), 0}, {new_object.u8(0x5F), 0x41}};
    play({"stage-g-01",
          0x80119E68,
          {class_record, 0},
          placed,
          {{resident_8006FB0C, new_object}, {resident_8006FC34, new_object}, {spawn_two_variant_object, new_object}}},
         {
             {"by the spawner", {}, {}, {{spawn_two_variant_object, class_record, 0}}, only(moved), 1},
             {"mode 1 through resident_8006FC34",
              {a1, 1},
              {},
              {{resident_8006FC34, class_record, -3}},
              only(moved + marked),
              1},
             {"mode 2 through resident_8006FB0C",
              {a1, 2},
              {},
              {{resident_8006FB0C, class_record, -3}},
              only(moved + marked),
              1},
             {"nothing made", {a1, 2}, {resident_8006FB0C, 0}, {resident_8006FB0C}, only(), 0},
             {"an unknown mode makes nothing", {a1, 3}, {}, {}, only(), 0},
         });
}

TEST(StageGFiveVariantHandled, KeyMapping) {
    // The table's words lead key 0x79 + i to its case; these keys pick one each.
    const Values cases{{mem.u32(0x8010968C), {0x8011A2B8, 0x8011A2C4, 0x8011A2EC, 0x8011A30C, 0x8011A338}},
                       {object_id, 5}};
    // object_id starts at 5 so that a refused key can be seen to leave it alone. Key 0x7D is
    // inside the table's range but its word leads to the refusing case, while 0x78 and 0x86 fail
    // the range test.
    play({"stage-g-01", 0x8011A280, {class_record}, cases},
         {
             {"key 79", {key, 0x79}, {}, {}, only({object_id, 0x49}), 1},
             {"key 7A, 0x800BF901 not 0xFF", {key, 0x7A}, {}, {}, only({object_id, 0x7A}), 1},
             {"and at 0xFF", {{key, 0x7A}, {progress_800BF901, 0xFF}}, {}, {}, only({object_id, 0x7B}), 1},
             {"key 7B keeps itself", {key, 0x7B}, {}, {}, only({object_id, 0x7B}), 1},
             {"or turns to 83", {{key, 0x7B}, {progress_800BF901, 0xFF}}, {}, {}, only({object_id, 0x83}), 1},
             {"key 7C keeps itself", {key, 0x7C}, {}, {}, only({object_id, 0x7C}), 1},
             {"or turns to 84", {{key, 0x7C}, {progress_800BF901, 0xFF}}, {}, {}, only({object_id, 0x84}), 1},
             {"refused by the table", {key, 0x7D}, {}, {}, only(), 0},
             {"below the range", {key, 0x78}, {}, {}, only(), 0},
             {"above it", {key, 0x86}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
