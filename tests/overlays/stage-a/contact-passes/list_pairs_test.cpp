#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address resident_8002423C = 0x8002423C;
constexpr Record next_list_2_record = linked;  // the list's second entry
const Calls met{{resident_8002423C, acting, third}};
const Values counts{{object_pass_cursor, 2}, {object_pass_cursor, 1}, {object_pass_cursor, 0}, {object_pass_cursor, 3},
                    {object_pass_cursor, 2}, {object_pass_cursor, 1}, {object_pass_cursor, 0}};
// Stages T and U hold the walk of object list 2 at their own addresses.
const Rows item_rows{
    {.name = "kind 0", .calls = met, .stores = {{outer_pass_cursor, 1}, {outer_pass_cursor, 0}, counts}},
    {"kind 4", bit_0x01_set(acting, 4), {}, met},
    {"kind 1, +0x03 = 1", bit_0x01_set(acting, 1, 1), {}, met},
    {"kind 1, +0x03 = 0", bit_0x01_set(acting, 1, 0), {}, {}},
    {"another kind", bit_0x01_set(acting, 2), {}, {}},
    {"bit 1 set", {acting.u8(0), 3}, {}, {}},
    {"two list-2 records",
     listed(list_2, {acting, next_list_2_record}),
     {},
     {met, {resident_8002423C, next_list_2_record, third}}},
    {"empty list 0", {mem.u8(0x1F800144), 0}, {}, {}},
};

TEST(ListPairs, List2RecordsMeetKind8OfList0) {
    const Values given{listed(list_2, {acting}), listed(list_0, {first, second, third}),
                       {mem.u8(0x1F800150), 2},  active(first, 9),
                       {second.u8(2), 8},        active(third, 8)};
    play({"stage-a", 0x8010E080, {acting}, given},
         item_rows + Rows{{.name = "alone", .calls = met, .stores = counts, .start = 0x8010F7FC}});
    play({"stage-t-02", 0x8010949C, {}, given}, item_rows);
    play({"stage-u", 0x801092D4, {}, given}, item_rows);
    // The flow controller enters stage T's copy in its walk of object list 0, once the list's address is in s0, and
    // leaves through the frame that the walk's own entry opened.
    const Values walking{listed(list_0, {first, second, third}),
                         active(first, 9),
                         active(third, 8),
                         {s0, list_0.entries},
                         {s1, 0x1F800000},
                         {s2, acting},
                         {stack.u32(36), caller}};
    play({"stage-t-01", 0x8010957C, {}, walking},
         {{.name = "into the walk",
           .calls = met,
           .holds = {{sp, stack + 40}},
           .stores =
               {{object_pass_cursor, 3}, {object_pass_cursor, 2}, {object_pass_cursor, 1}, {object_pass_cursor, 0}}},
          {.name = "empty list 0", .given = {mem.u8(0x1F800144), 0}, .calls = {}, .stores = {object_pass_cursor, 0}}});
}

TEST(ListPairs, List0MeetsKinds12_31And84OfList1) {
    constexpr Address resident_8002421C = 0x8002421C, resident_80023A04 = 0x80023A04;
    const Values given{listed(list_0, {acting}), listed(list_1, {first, second, third}), active(first, 12),
                       active(second, 31), active(third, 84)};
    play({"stage-a", 0x8010E2A4, {}, given, {resident_80023A04, 2}},
         {
             {"kind 84 answers 2",
              {acting.u8(0), 3},
              {},
              {{resident_8002421C, acting, first}, resident_8002421C, {resident_80023A04, acting, third, 4}},
              only({acting.u8(0x29), 1})},
             {"kind 84 answers 1",
              {{first.u8(0), 2}, active(second, 32)},
              {resident_80023A04, 1},
              {resident_80023A04},
              only()},
             {"+0x00 = 2", {acting.u8(0), 2}, {}, {}},
             {"bit 3 set", {acting.u8(0), 9}, {}, {}},
             {"empty list 1", {mem.u8(0x1F800150), 0}, {}, {}, only({outer_pass_cursor, 1}), 0},
             {.name = "list 1's count before the store of list 0's count, which a0 holds",
              .given = {mem.u8(0x1F800150), 0},
              .holds = {a0, 1},
              .accesses = {etc, load(mem.u32(0x1F80013C)), load(mem.u8(0x1F800144)), load(mem.u16(0x1F800150)),
                           store(outer_pass_cursor, 1), etc}},
             // s3 takes the list once it is saved, and the counts are read before the other saves: the block has
             // room for them nowhere else.
             {.name = "the list and the counts among the saves",
              .given = {mem.u8(0x1F800150), 0},
              .accesses = {save(s3), load(mem.u32(0x1F80013C)), load(mem.u8(0x1F800144)), load(mem.u16(0x1F800150)),
                           save(ra), save(s5), save(s4), save(s2), save(s1), save(s0), store(outer_pass_cursor, 1),
                           etc}},
         });
}

// The scratchpad's base is left in a1, and once the walk has begun in v1 with the two skipped +0x00 values in a2 and
// a3.
const Rows counting_rows{
    {.name = "one", .given = listed(list_0, {first}), .holds = {a1, 0x1F800000}, .stores = {outer_pass_cursor, 1}},
    {.name = "four",
     .given = {listed(list_0, {first, second, third, acting}), {first.u8(0), 7}, {third.u8(0), 2}},
     .holds = {{v1, 0x1F800000}, {a1, 0x1F800000}, {a2, 7}, {a3, 2}},
     .stores = {{outer_pass_cursor, 4},
                {outer_pass_cursor, 3},
                {outer_pass_cursor, 2},
                {object_pass_cursor, 2},
                {object_pass_cursor, 1},
                {object_pass_cursor, 0},
                {outer_pass_cursor, 1},
                {outer_pass_cursor, 0}}},
};

// A pass's prologue reads its list into a saved register once that is saved, and its count before the remaining
// saves, which stand back to back before the count's store: the code has room for the loads nowhere else.
TEST(ListPairs, PassesReadTheirListAndCountAmongTheirSaves) {
    const struct {
        const char* name;
        Address pass;
        Accesses prologue;
    } passes[] = {
        {"the main actor over list 1",
         0x8010E7C0,
         {save(s1), save(s2), load(mem.u32(0x1F800148)), load(mem.u8(0x1F800150)), save(ra), save(s3), save(s0),
          store(object_pass_cursor, 0)}},
        {"list 2 over list 0",
         0x8010E080,
         {save(s3), load(mem.u32(0x1F800154)), load(mem.u8(0x1F80015C)), save(ra), save(s4), save(s2), save(s1),
          save(s0), store(outer_pass_cursor, 0)}},
        {"the search of list B of descriptor 2",
         0x8010A83C,
         {save(s1), save(s2), load(mem.u32(0x1F800158)), load(mem.u8(0x1F80015E)), save(ra), save(s3), save(s0),
          store(object_pass_cursor, 0)}},
    };
    for (const auto& pass : passes)
        play({"stage-a", pass.pass, {acting}}, {{.name = pass.name, .accesses = {pass.prologue, etc}}});
}

TEST(ListPairs, List0OnlyCountsDownOverItself) {
    play({"stage-a", 0x8010E420}, counting_rows);
    play({"stage-u", 0x8010963C}, counting_rows);
}

}  // namespace
}  // namespace test::passes
