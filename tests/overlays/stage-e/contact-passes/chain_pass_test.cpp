/*
 * Checks how a chain of records is tested against the entries of the first list, and how one such
 * pair reacts. The pass starts from the pointer at 0x800F2738, follows +0x24 from record to
 * record, and picks a block for each entry through a table indexed by the entry's kind. A block
 * asks resident_80022F04 first and then calls a reaction. The second test enters the routine for
 * entries with a record at +0xCC directly, without the walk around it.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address chain_against_first_list = 0x8010F87C, react_by_kind_or_link = 0x8010D3E0,
                  resident_8001DC9C = 0x8001DC9C, resident_8001E860 = 0x8001E860, test_linked_point = 0x8010CF68;
constexpr Place primary_object_ptr = mem.u32(0x800F2738);
constexpr Record chain = acting, later = third, reference = linked;  // reference: the record at the entry's +0xCC

// Builds one list entry and a chain of one record, and points the table word of the entry's kind
// at the block under test. Kind 3 uses the word at 0x80109458 + 12 = 0x80109464. A case that
// changes the kind therefore leaves this word behind.
Values chain_case(int kind, Address block) {
    return {listed(list_0, {first}),
            taking_part(first, kind),
            {mem.u32(0x80109458 + 4 * kind), block},
            {primary_object_ptr, chain},
            taking_part(chain, 0)};
}

// The height is compared after resident_80022F04 has answered, so a pair out of the window still
// shows that call. With everything at 0 the pair is inside, and a +0x86 of -1 is enough to put it
// outside. A mark in +0x2B or a +0 of 2 stops the pair before any call.
TEST(ChainPass, ReactsWithinTheHeightWindow) {
    // Both at y 0 with no extents: only the fixed extent 0x78 decides.
    play({"stage-e-01", chain_against_first_list, {}, chain_case(3, 0x8010F988), {resident_80022F04, 1}},
         {
             {"a reaction ends the walk",
              {},
              {},
              {{resident_80022F04, chain, first}, {resident_8001DC9C, chain, first, 0, 1}},
              {{object_pass_cursor, 0}, {chain.u8(0x2B), 0}}},
             {"an answer with bit 0x80 leaves the record out",
              {},
              {resident_8001DC9C, 0x80},
              {resident_80022F04, resident_8001DC9C},
              {chain.u8(0x2B), 2}},
             {"out of the window", {chain.s16(0x86), -1}, {}, {resident_80022F04}},
             {"resident_80022F04 answers 0", {}, {resident_80022F04, 0}, {resident_80022F04}},
             {"a record already marked is passed over", {chain.u8(0x2B), 1}, {}, {}},
             {"and so is one that takes no part", {chain.u8(0), 2}, {}, {}},
             {"no chain", {primary_object_ptr, 0}, {}, {}},
             {"no first list", {mem.u16(list_0.count), 0}, {}, {}},
             {"no case from kind 0x1F", {first.u8(2), 0x1F}, {}, {}},
         });
    // The entry's +0x84 chooses the window: 0xB4 still uses the entry's own extents, 0xB5 the
    // fixed one. Two chain records are linked here, so resident_80022F04 appears twice, and a
    // reaction to the first does not keep the second from being tested. A count halfword of 0x100
    // passes the check for a missing list although its low byte, the number of entries, is 0.
    play({"stage-e-01",
          chain_against_first_list,
          {},
          {chain_case(4, 0x8010FA38), {chain.u32(0x24), later}, taking_part(later, 0)},
          {resident_80022F04, 1}},
         {
             {.name = "the entry's own extents, here too short",
              .given = {first.s16(0x84), 0xB4},
              .calls = {resident_80022F04, resident_80022F04},
              // the two +0x86 extents, the chain record's first; the heights; the two +0x84 extents
              .accesses = {etc, resident_80022F04, load(first.s16(0x84)), load(chain.s16(0x86)), load(first.s16(0x86)),
                           load(chain.u16(0x32)), load(first.u16(0x32)), load(chain.u16(0x84)), load(first.u16(0x84)),
                           etc}},
             {"above 0xB4 the fixed window",
              {first.s16(0x84), 0xB5},
              {},
              {{resident_80022F04, chain, first},
               {resident_8001DC9C, chain, first, 0, 3},
               {resident_80022F04, later, first},
               resident_8001DC9C}},
             {"+0xBF set: the other reaction",
              {{first.s16(0x84), 0xB5}, {first.u8(0xBF), 1}},
              {resident_8001E860, 0x80},
              {resident_80022F04, {resident_8001E860, chain, first, 0, 0}, resident_80022F04, resident_8001E860},
              {chain.u8(0x2B), 2}},
             {"an empty list still visits the chain", {mem.u16(list_0.count), 0x100}, {}, {}, {object_pass_cursor, 0}},
         });
    // The entry's +0x5E is looked at both before and after resident_80022F04, because that call
    // may set it. Reading it once up front would let the reaction run in the last case.
    play({"stage-e-01", chain_against_first_list, {}, chain_case(5, 0x8010F9EC), {resident_80022F04, 1}},
         {
             {"an entry whose +0x5E is 0", {}, {}, {resident_80022F04, {resident_8001DC9C, chain, first, 0, 2}}},
             {"set before the test", {first.u8(0x5E), 1}, {}, {}},
             {"set by the test ends the walk without the reaction",
              {{object_pass_cursor, 9}},
              {resident_80022F04, sets({first.u8(0x5E), 1}, 1)},
              {resident_80022F04},
              {object_pass_cursor, 0}},
         });
}

TEST(ChainPass, ReferenceEntriesReactOrLink) {
    // Both table values are placed for kind 3, the chain record's +2, so the case with kind 11 no
    // longer reaches them. The chain record's +0 is not set here, which lets a 0 there show that
    // no link was made, since linking writes 2.
    const Values linkable{{chain.u8(2), 3},
                          {mem.u8(0x80134C08 + 3), 0x40},
                          {mem.u32(0x801090F0 + 4 * 3), 0x8010D4B8},
                          {first.u8(0x5E), 2},
                          {first.u32(0xCC), reference}};
    // The cursor starts at 5 so that a final 0 means the walk was ended and a 5 that it goes on. A
    // call with no listed answer answers 0, and for test_linked_point that leads straight to the
    // link or the reaction. A negative answer falls back on resident_80022F04, which then decides
    // alone.
    play({"stage-e-01", react_by_kind_or_link, {chain, first}, {linkable, {object_pass_cursor, 5}}},
         {
             {"a record of the linking class links the entry",
              {},
              {},
              {{test_linked_point, chain, first, reference, 1}},
              {{chain.u8(0), 2},
               {chain.u8(0x2B), 2},
               {chain.u8(4), {2, 2}},
               {first.u8(0x2B), 2},
               {first.u32(0x10), chain},
               {object_pass_cursor, 0}}},
             {"a record with +0x5E set gets the reaction call instead",
              {chain.u8(0x5E), 1},
              {},
              {test_linked_point, {resident_8001E860, chain, first, 0, 0}},
              {{chain.u8(0), 0}, {object_pass_cursor, 0}}},
             {"kinds beyond the table get the reaction call",
              {chain.u8(2), 11},
              {},
              {test_linked_point, resident_8001E860},
              {chain.u8(0), 0}},
             {"func_8010CF68 negative, resident_80022F04 nonzero: the reaction call",
              {},
              {{test_linked_point, -1}, {resident_80022F04, 1}},
              {test_linked_point, {resident_80022F04, chain, first}, resident_8001E860},
              {object_pass_cursor, 0}},
             {"and resident_80022F04 at 0 leaves the walk going",
              {},
              {test_linked_point, -1},
              {test_linked_point, resident_80022F04},
              {object_pass_cursor, 5}},
             {"bit 0x80 of +3: the direct reaction",
              {first.u8(3), 0x80},
              {resident_80022F04, 1},
              {resident_80022F04, {resident_8001DC9C, chain, first, 0, 3}},
              {object_pass_cursor, 0}},
             {"nothing while 0x800BF80D is set", {mem.s8(0x800BF80D), 1}, {}, {}, {object_pass_cursor, 5}},
         });
}

}  // namespace
}  // namespace test::passes
