#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address resident_80023618 = 0x80023618, resident_800216B4 = 0x800216B4, resident_8001DC9C = 0x8001DC9C,
                  resident_8001E860 = 0x8001E860;
constexpr Record kind_3_chain = record(20), kind_5_chain = record(21), flagged_chain = record(22),
                 inactive_chain = record(23);
constexpr Record kind_12_object = first, kind_18_object = second, kind_32_object = third, other_kind = record(5),
                 inactive = record(6);
constexpr Place primary_object_ptr = mem.u32(0x800F2738);

// Four chain records: kind 3 meets the first contact routine, kind 5 the second, one with its contact flag set and an
// inactive one link on. The list holds one object of each kind that the walk meets, one of kind 33 and an inactive one
// of kind 32.
const Values scene = Values{{primary_object_ptr, kind_3_chain},
                            {kind_3_chain.u32(0x24), kind_5_chain},
                            {kind_5_chain.u32(0x24), flagged_chain},
                            {flagged_chain.u32(0x24), inactive_chain},
                            {flagged_chain.u8(0x2B), 1},
                            {inactive_chain.u8(0), {0, 0, 3}}}
                     + active(kind_3_chain, 3) + active(kind_5_chain, 5) + active(flagged_chain, 3)
                     + listed(list_1, {kind_12_object, kind_18_object, kind_32_object, other_kind, inactive})
                     + active(kind_12_object, 12) + active(kind_18_object, 18) + active(kind_32_object, 32)
                     + active(other_kind, 33) + Values{inactive.u8(0), {0, 0, 32}};

/// The calls of one chain record's walk over the whole list, each contact routine letting it go on.
Calls whole_walk(Record chain_record, Address routine) {
    return {{resident_80023618, chain_record, kind_12_object}, {resident_800216B4, chain_record, kind_18_object, 0},
            {resident_80022F04, chain_record, kind_18_object}, {routine, chain_record, kind_18_object, 0, 0},
            {resident_80022F04, chain_record, kind_32_object}, {routine, chain_record, kind_32_object, 0, 0}};
}

/// `shift`: how far the routine stands from stage T's.
Rows walk_rows(Address shift) {
    const Answers contact_going_on{{resident_80022F04, 1}, {resident_8001DC9C, 0x80}, {resident_8001E860, 0x80}};
    return {
        {"each chain record meets the list",
         {},
         contact_going_on,
         whole_walk(kind_3_chain, resident_8001DC9C) + whole_walk(kind_5_chain, resident_8001E860),
         only({{object_pass_cursor, 0}, {kind_18_object.u8(0x2B), 1}, {kind_32_object.u8(0x2B), 1}})},
        {"the return addresses",
         {},
         contact_going_on,
         {{resident_80023618, with({{ra, 0x801093D0 + shift}})},
          {resident_800216B4, with({{ra, 0x801093E8 + shift}})},
          {resident_80022F04, with({{ra, 0x801093F4 + shift}})},
          {resident_8001DC9C, with({{ra, 0x80109428 + shift}})},
          etc,
          {resident_8001E860, with({{ra, 0x80109444 + shift}})},
          etc}},
        {"no contact",
         {},
         {},
         {resident_80023618, resident_800216B4, resident_80022F04, resident_80022F04, resident_80023618,
          resident_800216B4, resident_80022F04, resident_80022F04},
         only({object_pass_cursor, 0})},
        // An answer without bit 0x80 ends the chain record's walk; the next chain record walks the list from its
        // start.
        {"a first contact that stops",
         {},
         {{resident_80022F04, 1}, {resident_8001DC9C, 0x7F}, {resident_8001E860, 0x80}},
         Calls{resident_80023618, resident_800216B4, resident_80022F04, resident_8001DC9C}
             + whole_walk(kind_5_chain, resident_8001E860),
         only({{object_pass_cursor, 0}, {kind_18_object.u8(0x2B), 1}, {kind_32_object.u8(0x2B), 1}})},
        {"a second contact that stops sets the object's contact flag all the same",
         {},
         {{resident_80022F04, 1}, {resident_8001DC9C, 0x80}, {resident_8001E860, 0}},
         whole_walk(kind_3_chain, resident_8001DC9C)
             + Calls{resident_80023618, resident_800216B4, resident_80022F04, resident_8001E860},
         only({{object_pass_cursor, 0}, {kind_18_object.u8(0x2B), 1}})},
        {.name = "the walk's stores",
         .answers = {{resident_80022F04, 1}, {resident_8001DC9C, 0x7F}, {resident_8001E860, 0x7F}},
         .stores = {{object_pass_cursor, 5},
                    {object_pass_cursor, 4},
                    {object_pass_cursor, 3},
                    {object_pass_cursor, 0},
                    {object_pass_cursor, 5},
                    {object_pass_cursor, 4},
                    {object_pass_cursor, 3},
                    {kind_18_object.u8(0x2B), 1},
                    {object_pass_cursor, 0}}},
        {"a kind-9 chain record meets the first contact routine",
         {kind_5_chain.u8(2), 9},
         contact_going_on,
         whole_walk(kind_3_chain, resident_8001DC9C) + whole_walk(kind_5_chain, resident_8001DC9C),
         only({object_pass_cursor, 0})},
        // The count byte alone is 0: every free chain record starts a walk that ends at once.
        {.name = "an empty list behind a nonzero gate",
         .given = {{mem.u8(list_1.count), 0}, {mem.u8(list_1.count + 1), 1}},
         .calls = {},
         .stores = {{object_pass_cursor, 0}, {object_pass_cursor, 0}}},
        // A head outside guest memory would fail the run if it were read.
        {"a zero gate",
         {{mem.u8(list_1.count), 0}, {mem.u8(list_1.count + 1), 0}, {primary_object_ptr, 0xBAD00000}},
         {},
         {},
         only()},
        {"no chain", {primary_object_ptr, 0}, {}, {}, only()},
    };
}

TEST(StageTChainContactWalk, ChainRecordsMeetList1ByKind) {
    play({"stage-t-01 stage-t-02", 0x801092E8, {}, scene}, walk_rows(0));
    play({"stage-u", 0x801096E8, {}, scene}, walk_rows(0x400));
}

// The flow controller enters at the test of a contact routine's answer with its own registers and frame: the cursor
// goes through its s3, and the walk returns through its stack.
TEST(StageTChainContactWalk, TheFlowControllersEntryGoesOnWithItsRegisters) {
    constexpr Record base = record(8), last = record(9);
    const Values caller{{s1, last},
                        {s3, base},
                        {stack.u32(16), {0x10, 0x11, 0x12, 0x13, 0x801088B0}},
                        {object_pass_cursor, 0x55},
                        {ra, 0xBAD},
                        {base.u8(0x182), 0}};
    const Values restored{{s0, 0x10}, {s1, 0x11}, {s2, 0x12}, {s3, 0x13}, {sp, stack + 40}};
    play({"stage-t-01", 0x80109450, {}, caller}, {
                                                     {.name = "an answer that goes on",
                                                      .given = {v0, 1},
                                                      .calls = {},
                                                      .holds = only(restored),
                                                      .exit = 0x801088B0},
                                                     {.name = "one that stops",
                                                      .given = {v0, 0},
                                                      .calls = {},
                                                      .holds = only(restored + Values{base.u8(0x182), 0}),
                                                      .stores = {{base.u8(0x182), 0}},
                                                      .exit = 0x801088B0},
                                                 });
}

}  // namespace
}  // namespace test::passes
