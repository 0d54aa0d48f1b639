/*
 * Checks the pass that pairs the records of the first list with those of the second. The outer
 * walk counts down in outer_pass_cursor and the inner one in object_pass_cursor. The inner
 * record's kind picks a block from a table, and the block calls a handler with the two records
 * and, for some blocks, the record at the inner one's +0xC0. Both cursors live in memory, so a
 * handler can cut either walk short.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address first_list_against_second_list = 0x8010F240, resident_800241FC = 0x800241FC,
                  resident_8002421C = 0x8002421C, resident_80023870 = 0x80023870, push_out_of_bar = 0x8010E8D8;

constexpr Record anchor = linked;  // the inner record's anchor record, its +0xC0

// The table starts at kind 0x0C, so kind 0x20 uses word 0x14, at 0x80109138 + 0x50 = 0x80109188.
Values pair_case(int kind, Address block) { return {mem.u32(0x80109138 + 4 * (kind - 0x0C)), block}; }

TEST(ListPairs, EachOuterRecordIsPairedWithEveryInnerRecord) {
    // The outer kinds differ on purpose: the block for kind 0x0C calls resident_8002421C for an
    // outer record of kind 1 and resident_800241FC for one of kind 0.
    const Values given{listed(list_0, {acting, first}), listed(list_1, {second, third}), taking_part(acting, 1),
                       taking_part(first, 0),           taking_part(second, 0x0C),       taking_part(third, 0x20),
                       pair_case(0x0C, 0x8010F354),     pair_case(0x20, 0x8010F3B0),     {third.u32(0xC0), anchor}};
    // Clearing object_pass_cursor in a handler skips the third record for this outer record alone,
    // while clearing outer_pass_cursor lets the inner walk finish and then stops. An empty second
    // list is noticed by its count halfword after the outer count of 2 is stored, so the 2
    // remains. With 0x100 the halfword is not 0 but its low byte is, so the outer walk runs down
    // to 0 and pairs nothing.
    play({"stage-e-01", first_list_against_second_list, {}, given},
         {
             {"each pair its handler",
              {},
              {},
              {{resident_8002421C, acting, second},
               {push_out_of_bar, acting, third, anchor},
               {resident_800241FC, first, second},
               push_out_of_bar},
              {{acting.u8(0x29), 0}, {outer_pass_cursor, 0}, {object_pass_cursor, 0}}},
             {"answer 2 sets the record's +0x29", {}, {resident_8002421C, 2}, {etc}, {acting.u8(0x29), 1}},
             {"a record of kind 0 never gets +0x29", {}, {resident_800241FC, 2}, {etc}, {first.u8(0x29), 0}},
             {"records of kind 0x21 are passed over", {acting.u8(2), 0x21}, {}, {resident_800241FC, push_out_of_bar}},
             {.name = "and those whose +0 is 2",
              .given = {acting.u8(0), 2},
              .calls = {resident_800241FC, push_out_of_bar},
              // each walk loads its entry before it counts down; the flags are read once
              .accesses = {etc, load(list_0.entries.u32(0)), load(outer_pass_cursor), store(outer_pass_cursor, 1),
                           load(acting.u8(2)), load(acting.u8(0)), load(outer_pass_cursor), load(list_0.entries.u32(4)),
                           load(outer_pass_cursor), store(outer_pass_cursor, 0), load(first.u8(2)), load(first.u8(0)),
                           load(mem.u32(list_1.pointer)), load(mem.u8(list_1.count)), store(object_pass_cursor, 2),
                           load(list_1.entries.u32(0)), load(object_pass_cursor), store(object_pass_cursor, 1), etc}},
             {"or that have bit 0x08 of +0", {acting.u8(0), 9}, {}, {resident_800241FC, push_out_of_bar}},
             {"a handler may end the inner walk",
              {},
              {resident_8002421C, sets({object_pass_cursor, 0}, 0)},
              {resident_8002421C, resident_800241FC, push_out_of_bar}},
             {"or the pass",
              {},
              {resident_8002421C, sets({outer_pass_cursor, 0}, 0)},
              {resident_8002421C, push_out_of_bar}},
             {"inactive inner records and kinds beyond the table are handed to nothing",
              {{second.u8(0), 0}, {third.u8(2), 0x21}},
              {},
              {}},
             {"an empty second list pairs nothing, the count still set",
              {mem.u16(list_1.count), 0},
              {},
              {},
              {outer_pass_cursor, 2}},
             {"its count alone empty", {mem.u16(list_1.count), 0x100}, {}, {}, {outer_pass_cursor, 0}},
         });
    // Here the third record is both an inner record, whose block calls nothing, and the anchor of
    // the second. The block at 0x8010F38C uses resident_8002421C for either outer kind and ignores
    // the answer 2 that sets +0x29 through the block at 0x8010F354.
    play({"stage-e-01",
          first_list_against_second_list,
          {},
          {given, pair_case(0x0C, 0x8010F39C), pair_case(0x20, 0x8010F3C0), {second.u32(0xC0), third}}},
         {
             {"anchored inner records, and a kind with no handler",
              {},
              {},
              {{resident_80023870, acting, second, third}, {resident_80023870, first, second, third}}},
             {"handler 2's resident_8002421C",
              pair_case(0x0C, 0x8010F38C),
              {resident_8002421C, 2},
              {{resident_8002421C, acting, second}, resident_8002421C},
              {acting.u8(0x29), 0}},
         });
}

}  // namespace
}  // namespace test::passes
