/*
 * Checks the routine at 0x8010FD5C, which tests the records of the chain against those of a list.
 * An active chain record is paired with the active list records, and the kind of the list record
 * picks one of nine handlers through the table at 0x80109508. Some handlers make a single call,
 * while 2, 5 and 7 act on what the resident routines answer. The list is walked with
 * object_pass_cursor, which is 0 again once a pass is over. The chain record is the outer one of a
 * pair and the list record the inner one.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record main_actor_record{0x800E7E80}, chain = acting, anchor = record(4), word_C4_record = record(5),
                                                next_chain = record(6);
constexpr Address chain_against_second_list = 0x8010FD5C, contact_table = 0x80109508;
constexpr Address resident_80023618 = 0x80023618, resident_800216B4 = 0x800216B4, resident_80022E04 = 0x80022E04,
                  resident_8001E860 = 0x8001E860, resident_80020F7C = 0x80020F7C, straight_bar_contact = 0x8010D568,
                  resident_8001DC9C = 0x8001DC9C, resident_80021800 = 0x80021800, place_at_anchor = 0x8010DF24,
                  contact_with_placement = 0x8010BCC8;
constexpr Place primary_object_ptr = mem.u32(0x800F2738), linked_record = main_actor_record.u32(0x158);

/// The kind of `first` leads to the word `target`.
Values kind_to(int kind, Address target) {
    // The table starts at kind 0x0C, so kind 0x20 takes word 0x14, at byte 0x50. Kinds under 0x0C
    // have no word and must not be passed here.
    return {{first.u8(2), kind}, {mem.u32(contact_table + 4 * (kind - 0x0C)), target}};
}

// The smallest setting in which a handler runs: one active chain record and one active list
// record. The two words in first lead to separate records, so a call shows which of them a handler
// passed on.
const Values scene{{primary_object_ptr, chain}, {chain.u8(0), 1},
                   listed(list_1, {first}),     {first.u8(0), 1},
                   {first.u32(0xC0), anchor},   {first.u32(0xC4), word_C4_record}};

TEST(StageEChainSecondList, TheKindPicksTheHandler) {
    // Handler 3 passes on the record from +0xC0 and handler 4 the one from +0xC4. The table covers
    // kinds 0x0C to 0x65, and the cases one below and one above it check that no word is read for
    // them. A word naming the continue point, or the spot where the last handler returns, is
    // accepted and simply does nothing.
    play({"stage-e-05", chain_against_second_list, {}, scene},
         {
             {"handler 1, the first word",
              kind_to(0x0C, 0x8010FE40),
              {},
              {{resident_80023618, chain, first}},
              {object_pass_cursor, 0}},
             {"handler 3", kind_to(0x20, 0x8010FF30), {}, {{straight_bar_contact, chain, first, anchor}}},
             {"handler 4", kind_to(0x30, 0x8010FF48), {}, {{resident_80020F7C, chain, first, word_C4_record, 0}}},
             {"handler 6", kind_to(0x40, 0x8010FFBC), {}, {{resident_80021800, chain, first}}},
             {"handler 8", kind_to(0x50, 0x80110044), {}, {{place_at_anchor, chain, first}}},
             {"handler 9, the last word", kind_to(0x65, 0x80110058), {}, {{contact_with_placement, chain, first}}},
             {"a word at the continue point", kind_to(0x21, 0x80110068), {}, {}},
             {"or at the return of the last handler", kind_to(0x22, 0x80110064), {}, {}},
             {"kinds below the table", {first.u8(2), 0x0B}, {}, {}},
             {"and above it", {first.u8(2), 0x66}, {}, {}},
         });
}

TEST(StageEChainSecondList, ChainRecordsAndListRecordsThatArePassedOver) {
    const Values handler_1 = kind_to(0x0C, 0x8010FE40);
    // The count is tested for emptiness as a halfword but used as a byte. With low byte 0 and high
    // byte 1 it reads 0x0100, so the list isn't taken as empty: the cursor goes from 5 to 0, and
    // then no record is visited. A true 0 leaves the cursor alone. Byte +0 of a chain record is
    // tested by bit 0x01, and a record that is passed over still gives its link, so the walk
    // reaches next_chain.
    play({"stage-e-05", chain_against_second_list, {}, scene + handler_1},
         {
             {"an empty list touches nothing", {mem.s16(list_1.count), 0}, {}, {}, only()},
             {"a zero count with a high byte still clears the cursor",
              {{mem.u8(list_1.count), 0}, {mem.u8(list_1.count + 1), 1}, {object_pass_cursor, 5}},
              {},
              {},
              only({object_pass_cursor, 0})},
             {"an empty chain", {primary_object_ptr, 0}, {}, {}, only()},
             {"a chain record without bit 0x01 is passed over, its link still followed",
              {{chain.u8(0), 2}, {chain.u32(0x24), next_chain}, {next_chain.u8(0), 1}},
              {},
              {{resident_80023618, next_chain, first}}},
             {"one with +0x2B set", {chain.u8(0x2B), 1}, {}, {}},
             {"an inactive list record", {first.u8(0), 0}, {}, {}},
         });
}

TEST(StageEChainSecondList, Handler2) {
    // The 7 in chain's +0x32 is its old y, which the first case replaces with 1045 and which
    // otherwise stays.
    const Values handler_2 = kind_to(0x24, 0x8010FE54)
                             + Values{{anchor.u16(0x30), 1000},
                                      {first.u16(0x84), 10},
                                      {first.u16(0x86), 50},
                                      {chain.u16(0x84), 5},
                                      {chain.u16(0x32), 7}};
    // Inner byte +0x47 at 2 sends the pair to resident_80022E04; another value sends it to
    // resident_80020F7C.
    const Values byte_47_2{first.u8(0x47), 2};
    // resident_800216B4 is called first on every path. After it, resident_8001E860 follows only if
    // resident_80022E04 answers nonzero, and y is placed only if outer +0x5F is 0x10 as well. The
    // record that main_actor_record points to at +0x158 is an exception: with +0x47 at 2 it is
    // tested just against an outer record of kind 0, and with another +0x47 it gets no further
    // call.
    play({"stage-e-05", chain_against_second_list, {}, scene + handler_2},
         {
             {"with +0x47 = 2 and outer +0x5F = 0x10 the outer y is placed",
              {byte_47_2, {chain.u8(0x5F), 0x10}},
              {resident_80022E04, 1},
              {{resident_800216B4, chain, first, 0},
               {resident_80022E04, chain, first, anchor},
               {resident_8001E860, chain, first, anchor, 0x1200}},
              only({{chain.u16(0x32), 1045}, {object_pass_cursor, 0}})},
             {"with outer +0x5F not 0x10 the y stays",
              byte_47_2,
              {resident_80022E04, 1},
              {{resident_800216B4}, {resident_80022E04}, {resident_8001E860, chain, first, anchor, 0x1200}},
              only({object_pass_cursor, 0})},
             {"resident_80022E04 answers 0", byte_47_2, {}, {{resident_800216B4}, {resident_80022E04}}, only()},
             {"the record at main_actor +0x158 gets resident_80022E04 from an outer record of kind 0",
              {byte_47_2, {linked_record, first}},
              {},
              {{resident_800216B4}, {resident_80022E04}}},
             {"but nothing from an outer record of another kind",
              {byte_47_2, {linked_record, first}, {chain.u8(2), 1}},
              {},
              {{resident_800216B4}}},
             {"+0x47 not 2 calls resident_80020F7C",
              {},
              {},
              {{resident_800216B4}, {resident_80020F7C, chain, first, anchor, 0x1200}},
              only()},
             {"+0x47 not 2: the record at main_actor +0x158 gets no call whatever the outer kind",
              {linked_record, first},
              {},
              {{resident_800216B4}}},
         });
}

TEST(StageEChainSecondList, Handlers5And7) {
    const Values handler_5 = kind_to(0x2A, 0x8010FF64);
    // The heights sit exactly on the limit: 0x8C is 140, and -100 - 140 = -240, which still
    // passes. At -241 the handler stops before its first call.
    const Values handler_7 =
        kind_to(0x2B, 0x8010FFD0) + Values{{main_actor_record.s16(0x32), -100}, {first.s16(0x32), -240}};
    // Both handlers ask resident_80022F04 first and do nothing more on 0. Handler 5 then needs a
    // bit of 0x0C in outer +0x46 or bit 0x80 in outer +0x5F; either is enough. Handler 7 looks at
    // bit 0x80 of the answer from resident_8001DC9C, so 0x7F, with every lower bit set, still
    // marks just inner +0x2B. The list of stores fixes the order too: the cursor is back at 0
    // before either record is marked.
    play({"stage-e-05", chain_against_second_list, {}, scene},
         {
             {"handler 5 with a bit of 0x0C in outer +0x46 calls resident_8001E860",
              handler_5 + Values{chain.u8(0x46), 0x04},
              {resident_80022F04, 1},
              {{resident_80022F04, chain, first}, {resident_8001E860, chain, first, 0, 0}},
              only({{first.u8(0x2B), 1}, {object_pass_cursor, 0}})},
             {"or with bit 0x80 of outer +0x5F",
              handler_5 + Values{chain.u8(0x5F), 0x80},
              {resident_80022F04, 1},
              {{resident_80022F04}, {resident_8001E860}}},
             {"neither: no call", handler_5, {resident_80022F04, 1}, {{resident_80022F04}}, only()},
             {"resident_80022F04 answers 0",
              handler_5 + Values{chain.u8(0x46), 0x08},
              {},
              {{resident_80022F04}},
              only()},
             {"handler 7 with bit 0x80 of resident_8001DC9C's answer marks both records",
              handler_7,
              {{resident_80022F04, 1}, {resident_8001DC9C, 0x80}},
              {{resident_80022F04, chain, first}, {resident_8001DC9C, chain, first, 0, 0x80}},
              only({{chain.u8(0x2B), 2},
                    {first.u8(0), 2},
                    {first.u8(4), {2, 6, 0}},
                    {first.u8(0x2B), 1},
                    {object_pass_cursor, 0}}),
              any,
              {{object_pass_cursor, 1},
               {object_pass_cursor, 0},
               {chain.u8(0x2B), 2},
               {first.u8(0), 2},
               {first.u8(4), 2},
               {first.u8(5), 6},
               {first.u8(6), 0},
               {first.u8(0x2B), 1},
               {object_pass_cursor, 0}}},
             {"another answer only sets inner +0x2B",
              handler_7,
              {{resident_80022F04, 1}, {resident_8001DC9C, 0x7F}},
              {{resident_80022F04}, {resident_8001DC9C}},
              only({{first.u8(0x2B), 1}, {object_pass_cursor, 0}})},
             {"inner y below the main actor's y - 0x8C",
              handler_7 + Values{first.s16(0x32), -241},
              {resident_80022F04, 1},
              {},
              only()},
         });
}

TEST(StageEChainSecondList, AForeignWordLeavesToTheHost) {
    // Kind 0x0D takes the second table word. The jump to it comes straight after the kind is read,
    // so no resident call is expected before the run leaves.
    play({"stage-e-05", chain_against_second_list, {}, scene + kind_to(0x0D, 0x80123450)},
         {{.name = "leaves at the word", .calls = {}, .exit = 0x80123450}});
}

}  // namespace
}  // namespace test::passes
