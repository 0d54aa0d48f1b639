/*
 * Checks the routines that put the main actor on a row of a start point list and set up the record
 * that follows it. The list index picks a list from a table of pointers, and bits 4 to 7 of the
 * actor's selector pick the row, counted from row 0 or row 1 depending on the routine. The row
 * gives position and heading, and the steps after that take the heading from the actor, where a
 * call in between may have changed it. List index 12 has a path of its own that makes no call of
 * resident_80054198.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record main_actor{0x800E7E80}, follow_record{0x800E8008}, list = record(0), other = record(1);
// second_entry lies between set_up_at_first_row and set_up_placing_point and is entered with
// registers already loaded, not with arguments.
constexpr Address set_up_stage = 0x801128BC, set_up_at_first_row = 0x80112508, second_entry = 0x80112660,
                  set_up_placing_point = 0x80112770, place_at_start_point = 0x80113470;
constexpr Address resident_80054198 = 0x80054198, resident_8006E3B0 = 0x8006E3B0, place_around_main_actor = 0x80113394;
constexpr Place list_index = mem.u8(0x800BF817), progress_800BF816 = mem.u8(0x800BF816),
                row_selector = main_actor.u16(0x6A);
// Integer halves of three neighbouring words, hence 4 bytes apart; the tables that fill them hold
// packed triples of 6 bytes.
constexpr Place point_x = mem.s16(0x1F8000D2), point_y = mem.s16(0x1F8000D6), point_z = mem.s16(0x1F8000DA);

/// List `index` of the start point table, with rows of x = 100 × row, y = row, z = 1000 + row and heading 0x10 ×
/// row.
Values rows_of(Record of, int index) {
    // Table entries are 4 bytes and rows 8, so row 1 is {100, 1, 1001, 0x10} at +8. An x of 400 in
    // a result therefore means that row 4 was read.
    Values values{{mem.u32(0x80131D88 + 4 * index), of}};
    for (int row = 0; row < 6; ++row)
        values = values + Values{{of.u16(8 * row), {100 * row, row, 1000 + row, 0x10 * row}}};
    return values;
}

TEST(Hook, PlacesTheActorAtRowOneOfItsSelector) {
    // The nonzero values for progress, 0x1F800184 and +0x16B are there so that the stores of 0
    // show. 0x1234 is the fraction half of x, which placing must leave alone.
    const Values start = rows_of(list, 2)
                         + Values{{list_index, 2},
                                  {progress_800BF816, 1},
                                  {mem.u32(0x1F800184), 9},
                                  {main_actor.u8(0x16B), 3},
                                  {main_actor.u32(0x2C), 0x1234}};
    // Selector 0xFF3F has 3 in bits 4 to 7, and this routine counts from row 1, so x is row 4's
    // 400. The lift is 70: a row y of 0xFFD0, or -48, becomes 22, which is 0x16. The yaw is the
    // heading plus 0x800 in 16 bits, so 0xF900 wraps to 0x0100.
    play({"stage-f-01", set_up_stage, {}, start},
         {
             {"selector 0",
              {},
              {},
              {{resident_80054198, main_actor}},
              {{main_actor.s16(0x2E), 100},
               {main_actor.u16(0x2C), 0x1234},
               {main_actor.s16(0x32), 1},
               {main_actor.s16(0x36), 1001},
               {main_actor.u16(0x56), 0x10},
               {progress_800BF816, 0},
               {mem.u32(0x1F800184), 0},
               {main_actor.u8(0x16B), 0},
               {follow_record.u8(2), 1},
               {follow_record.s16(0xA), 0x178},
               {follow_record.u16(0x52), 0x810}},
              0x178},
             {.name = "only bits 4-7 count", .given = {row_selector, 0xFF3F}, .holds = {main_actor.s16(0x2E), 400}},
             {.name = "a negative +0x17E lifts it",
              .given = {{main_actor.s16(0x17E), -1}, {list.u16(10), 0xFFD0}},
              .holds = {main_actor.u16(0x32), 0x16}},
             {"the yaw follows a heading that resident_80054198 changes",
              {},
              {resident_80054198, sets({main_actor.u16(0x56), 0xF900})},
              {resident_80054198},
              {follow_record.u16(0x52), 0x0100}},
             {.name = "reads in the order of its steps",
              .accesses = {etc, store(mem.u32(0x1F800184), 0), load(list_index), load(row_selector),
                           load(mem.u32(0x80131D88 + 8)), load(list.u16(8)), store(main_actor.u16(0x2E)),
                           load(main_actor.s16(0x17E)), load(list.u16(10)), store(main_actor.u16(0x32)), etc,
                           resident_80054198, load(main_actor.u16(0x56)), store(follow_record.s16(0xA)), etc}},
         });
}

TEST(FirstRow, ByListIndex) {
    // The four indices can share one record because each row of the test reads just one list. The
    // point entries hold different numbers, so the point shows which table was used. point_x
    // starts at 5 for the case that must not write it.
    const Values start = rows_of(list, 9) + rows_of(list, 10) + rows_of(list, 12) + rows_of(list, 4)
                         + Values{{main_actor.u16(0x56), 0x77},
                                  {row_selector, 0x40},
                                  {mem.u16(0x80131E0C + 6 * 1), {21, 22, 23}},
                                  {mem.u16(0x80131E18), {31, 32, 33}},
                                  {mem.u16(0x80131DBC + 6 * 9), {41, 42, 43}},
                                  {point_x, 5}};
    const Values placed{
        {main_actor.s16(0x2E), 400}, {progress_800BF816, 1}, {follow_record.u8(2), 2}, {main_actor.u16(0x56), 0x40}};
    // This routine counts from row 0: selector 0x40 gives row 4 and x = 400. With list index 10,
    // bits 5 to 7 choose the point, so 0x20 gives entry 1 and also row 2. List index 12 clears the
    // selector after using it and keeps the heading at +0x7A. For index 4 the entry's x is 0,
    // which means no point, so the 8 and 9 beside it are not copied.
    play({"stage-f-01", set_up_at_first_row, {}, start},
         {
             {"a point by bits 5-7",
              {{list_index, 10}, {row_selector, 0x20}},
              {},
              {{resident_80054198, main_actor}, {resident_8006E3B0, follow_record, main_actor + 0x2C}},
              Values{{main_actor.s16(0x2E), 200},
                     {follow_record.u8(2), 2},
                     {point_x, 21},
                     {point_y, 22},
                     {point_z, 23},
                     {main_actor.u8(5), 0x24},
                     {main_actor.u8(6), 0}}},
             {"list_index 12: state 7 and no call of resident_80054198",
              {{list_index, 12}, {main_actor.u8(7), 9}},
              {},
              {{resident_8006E3B0, follow_record, main_actor + 0x2C}},
              placed
                  + Values{{point_x, 31},
                           {main_actor.u8(5), 7},
                           {main_actor.u8(6), 7},
                           {main_actor.u8(7), 0},
                           {row_selector, 0},
                           {main_actor.u16(0x7A), 0x40}}},
             {"list_index 9",
              {list_index, 9},
              {},
              {resident_80054198, resident_8006E3B0},
              placed + Values{{point_x, 41}, {point_z, 43}, {main_actor.u8(5), 0x24}, {main_actor.u8(6), 5}}},
             {"a list_index whose entry has no x leaves the point, whatever its y and z",
              {{list_index, 4}, {mem.u16(0x80131DBC + 6 * 4 + 2), {8, 9}}},
              {},
              {resident_80054198, resident_8006E3B0},
              {{point_x, 5}, {point_y, 0}, {point_z, 0}, {main_actor.u8(6), 0}}},
         });
}

TEST(FirstRow, ReadsListIndexWhereItsStepsDo) {
    const Values start = rows_of(list, 4) + Values{{list_index, 4}};
    // list_index is loaded twice, first to find the list and again, after the heading is stored,
    // to choose the case. The entry's x is read before resident_80054198 is called.
    play({"stage-f-01", set_up_at_first_row, {}, start},
         {{.name = "the selector before the list, and list_index once to choose",
           .accesses = {save(s0), save(s1), save(s2), save(ra), load(list_index), load(row_selector),
                        load(mem.u32(0x80131D88 + 16)), etc, store(main_actor.u16(0x56)), load(list_index),
                        load(mem.s16(0x80131DBC + 24)), etc, resident_80054198, etc}}});
}

TEST(FirstRow, TheSecondEntryRunsTheLastSteps) {
    // Entered past the start, the routine expects main_actor in s0 and follow_record in s2. No
    // list is given, because the actor has been placed by then; what remains is the point of list
    // index 12, +6 and the last call.
    play({"stage-f-01", second_entry, {}, {{s0, main_actor}, {s2, follow_record}, {mem.u16(0x80131E18), {31, 32, 33}}}},
         {{"",
           {},
           {},
           {{resident_8006E3B0, follow_record, main_actor + 0x2C}},
           {{point_x, 31}, {main_actor.u8(6), 7}}}});
}

TEST(PlacingPoint, PlacesThePointAtOnce) {
    const Values start = rows_of(list, 3) + rows_of(other, 12) + Values{{list_index, 3}, {progress_800BF816, 1}};
    // The heading is read after resident_80054198 returns. place_around_main_actor gets it cut to
    // 12 bits, 0x1100 becoming 0x100, while the yaw keeps the whole sum 0x1900. List index 12
    // skips that call, so the row's own 0x10 is passed on, and +6 ends at 14 where the first-row
    // routine leaves 7.
    play({"stage-f-01", set_up_placing_point, {}, start},
         {
             {"a heading beyond a turn",
              {},
              {resident_80054198, sets({main_actor.u16(0x56), 0x1100})},
              {resident_80054198,
               {place_around_main_actor, follow_record, 0x100},
               {resident_8006E3B0, follow_record, main_actor + 0x2C}},
              {{follow_record.u16(0x52), 0x1900},
               {follow_record.u8(2), 3},
               {progress_800BF816, 0},
               {main_actor.s16(0x2E), 100},
               {main_actor.u8(5), 0x24}}},
             {"list_index 12",
              {list_index, 12},
              {},
              {{place_around_main_actor, follow_record, 0x10}, resident_8006E3B0},
              {{main_actor.u8(5), 7}, {main_actor.u8(6), 14}, {main_actor.u16(0x7A), 0x10}}},
         });
}

TEST(Placement, AnyActorAtAGivenRow) {
    const Record placed = record(2);
    const Values start = rows_of(list, 0) + Values{{placed.u16(0x2C), 0xABCD}};
    // The second argument is the row to count from, and the answer is the row's heading. The lift
    // does not depend on how negative +0x17E is: -5 adds the same 70 as -1 does in the hook, so 1
    // becomes 71. Here +0x17E is read before x is stored, in the hook after it, so the two access
    // lists cannot be swapped.
    play(
        {"stage-f-01", place_at_start_point, {placed, 0}, start},
        {
            {"row 0", {}, {}, {}, only({{placed.s16(0x2E), 0}, {placed.s16(0x36), 1000}}), 0},
            {"row 1",
             {a1, 1},
             {},
             {},
             only({{placed.s16(0x2E), 100}, {placed.s16(0x32), 1}, {placed.s16(0x36), 1001}, {placed.u16(0x56), 0x10}}),
             0x10},
            {"lifted", {{a1, 1}, {placed.s16(0x17E), -5}}, {}, {}, {placed.s16(0x32), 71}},
            {.name = "reads the lift before it places",
             .accesses = {load(list_index), load(mem.u32(0x80131D88)), load(placed.u16(0x6A)), load(placed.s16(0x17E)),
                          load(list.u16(0)), store(placed.u16(0x2E)), load(list.u16(2)), etc}},
        });
}

}  // namespace
}  // namespace test
