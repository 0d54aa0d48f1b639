/*
 * Plays the two passes that test a chain of records against list 0 and list 1, and checks the
 * calls made and the bytes left behind. The type of the list object selects a block inside the
 * pass through a jump table in memory, so each group points one slot at one block and gives the
 * object the matching type. A case may then replace some of the group's values before it states
 * answers, expected calls and expected memory.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address chain_against_list_0 = 0x80113700, chain_against_list_1 = 0x801138E8, resident_8001E860 = 0x8001E860,
                  resident_80022E04 = 0x80022E04, resident_80074590 = 0x80074590;
constexpr Record next_record = record(6);

// The head pointer at 0x800F2738 leads to acting, and acting's +0x24 to next_record, where the
// walk ends. Both records have +0 at 1, so one list object can be tested twice in a pass.
const Values chain{
    {mem.u32(0x800F2738), acting}, {acting.u8(0), 1}, {acting.u32(0x24), next_record}, {next_record.u8(0), 1}};

// Type 5 fills the slot 0x801093C8 + 20 = 0x801093DC. Type 48 would land on 0x80109488, the start
// of the list 1 table, which is why no handler is expected from there on.
Values list_0_handler(int type, Address block) {
    return {chain, listed(list_0, {first}), active(first, type), {mem.u32(0x801093C8 + 4 * type), block}};
}
// Part 0, at +0xC0, is set for the blocks that hand a part to their test. Type 102 would land on
// 0x80109488 + 408 = 0x80109620, the start of the controller's state table.
Values list_1_handler(int type, Address block) {
    return {chain,
            listed(list_1, {first}),
            active(first, type),
            {mem.u32(0x80109488 + 4 * type), block},
            {first.u32(0xC0), part}};
}

TEST(ChainPasses, TheChainAgainstList0) {
    // The heading is stored without its low four bits: 0x0FFF >> 4 = 0xFF in +0x46. The answers
    // {1, 0} give acting a contact and next_record none. As next_record is still tested, a contact
    // ends that record's walk of the list and not the chain.
    play({"stage-d-05", chain_against_list_0, {}, list_0_handler(5, 0x80113860)},
         {
             {"a contact marks the object with the heading and ends the walk",
              {acting.u16(0x56), 0x0FFF},
              {resident_80022F04, {1, 0}},
              {{resident_80022F04, acting, first},
               {resident_8001E860, acting, first, 0, 0},
               {resident_80022F04, next_record, first}},
              {{first.u8(0x2B), 1}, {first.u8(0x46), 0xFF}}},
             {"without a contact both records try",
              {},
              {},
              {{resident_80022F04, acting, first}, {resident_80022F04, next_record, first}}},
             {"a record with +0x2B set is passed over",
              {acting.u8(0x2B), 1},
              {},
              {{resident_80022F04, next_record, first}}},
             {"no handler from type 48", {first.u8(2), 48}, {}, {}},
             {"no chain", {mem.u32(0x800F2738), 0}, {}, {}, only()},
         });
    // The second case replaces the group's handler: it turns first into type 2 and fills slot
    // 0x801093D0, so the block in slot 1 is not reached.
    play({"stage-d-05", chain_against_list_0, {}, list_0_handler(1, 0x801137F0)},
         {
             {"a resident handler", {}, {}, {{0x80021AB0, acting, first, 1}, {0x80021AB0, next_record, first, 1}}},
             {"a contact at 0x80113808 ends the walk without a mark",
              list_0_handler(2, 0x80113808),
              {resident_80022F04, 1},
              {{resident_80022F04, acting, first}, {resident_8001E860, acting, first, 0, 0}, etc}},
         });
}

TEST(ChainPasses, TheChainAgainstList1) {
    // An angle of 0x0AB0 leaves 0xAB in +0x46. The 0x81 case cuts the chain after acting, because
    // next_record has no +0x5E set and would write the mark again as 1.
    play({"stage-d-05", chain_against_list_1, {}, list_1_handler(4, 0x80113AC0)},
         {
             {"the marking block alone", {angle, 0x0AB0}, {}, {}, {{first.u8(0x2B), 1}, {first.u8(0x46), 0xAB}}},
             {"a record with +0x5E set marks 0x81",
              {{acting.u8(0x5E), 1}, {acting.u32(0x24), 0}},
              {},
              {},
              {first.u8(0x2B), 0x81}},
             {"a test before it",
              list_1_handler(4, 0x80113A94),
              {0x8002313C, {1, 0}},
              {{0x8002313C, acting, first, part},
               {resident_8001E860, acting, first, part, 0x400},
               {0x8002313C, next_record}},
              {first.u8(0x2B), 1}},
         });
    // 0x800E7FD8 is the main actor at 0x800E7E80 plus 0x158. In the second case acting has +0x02
    // at 0 and next_record has 1, so one call is expected and not two.
    play({"stage-d-05",
          chain_against_list_1,
          {},
          {list_1_handler(6, 0x801139DC), {mem.u32(0x800E7FD8), first}, {acting.u8(2), 1}, {next_record.u8(2), 1}}},
         {
             {"the object at main_actor +0x158 is passed over", {}, {}, {}},
             {"except by a chain record whose +0x02 is 0", {acting.u8(2), 0}, {}, {{0x801125EC, acting, first}}, {}},
         });
    constexpr Record p2 = record(20), p3 = record(21);
    // With four parts the walk covers parts 2 and 3, whose pointers are at +0xC8 and +0xCC. The
    // single answer 1 serves both records: each has its contact at p2, so p3 is not tested.
    play({"stage-d-05",
          chain_against_list_1,
          {},
          {list_1_handler(7, 0x80113B1C), {first.u8(8), 4}, {first.u32(0xC8), {p2, p3}}}},
         {
             {"the part walk to the last part",
              {},
              {},
              {{resident_80022E04, acting, first, p2},
               {resident_80022E04, acting, first, p3},
               {resident_80022E04, next_record},
               etc}},
             {"a part contact calls resident_80074590 and ends the walk",
              {},
              {resident_80022E04, 1},
              {resident_80022E04,
               {resident_8001E860, acting, first, p2, 0},
               {resident_80074590, 141, 0, 0},
               resident_80022E04,
               resident_8001E860,
               resident_80074590}},
             {"a part in state 2 stops it", {p2.s16(0x16), 2}, {}, {}},
         });
    // The six bytes from +0 keep the type, 8, at +2. One call is expected for two records: when
    // next_record's turn comes, the object's +0 is already 2.
    play({"stage-d-05", chain_against_list_1, {}, list_1_handler(8, 0x80113BA8)},
         {
             {"a contact sets the object's +0, +4 and +5",
              {},
              {resident_80022F04, 1},
              {resident_80022F04},
              {first.u8(0), {2, 0, 8, 0, 2, 0}}},
             {"no handler from type 102", {first.u8(2), 102}, {}, {}},
         });
}

}  // namespace
}  // namespace test::passes
