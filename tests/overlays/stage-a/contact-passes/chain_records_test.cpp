/*
 * Checks the two passes that pair a linked chain of records with object list 1 or object list 0.
 * For each chain record that takes part, a pass walks the whole list again, counting
 * object_pass_cursor down and picking a handler by the entry's kind. A handler can end the current
 * walk by storing 0 in that cursor, so the tests follow the cursor as closely as the calls.
 * Handlers built into the overlay are played twice through play_both, once inside the pass and
 * once at their own address.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address pair_chain_with_list_1 = 0x8010ED98, pair_chain_with_list_0 = 0x8010EA88,
                  resident_8001E860 = 0x8001E860;
/// What the list record holds in its word +0xC0, which the handlers hand to the resident routines.
constexpr Record record_c0 = linked;
constexpr Record next_chain_record = record(6), chain_record_with_2B = record(7),
                 chain_record_not_taking_part = record(8);

// The word at 0x800F2738 heads the chain and +0x24 links to the next record. With acting's link
// left unset, the chain here is a single record.
Values chain_record_set() { return {{mem.u32(0x800F2738), acting}, {acting.u8(0), 1}}; }
// Kind 3 is the lowest that list 1 handles, so it selects the first word of the jump table at
// 0x801092B8. Storing a block's address there reaches any case without knowing which kind normally
// leads to it.
Values list_1_case(Address block) { return {listed(list_1, {first}), active(first, 3), {mem.u32(0x801092B8), block}}; }
Calls calls(Address handler, Word more = any) { return {{handler, acting, first, more}}; }

TEST(ChainRecordPasses, EveryChainRecordThatTakesPartWalksTheListAfresh) {
    // Four records in a row, of which only the first and last take part: the second has a nonzero
    // +0x2B, and the third has +0x00 clear. Both must be stepped over without ending the chain.
    const Values chain{chain_record_set(),
                       {acting.u32(0x24), chain_record_with_2B},
                       {chain_record_with_2B.u8(0), 1},
                       {chain_record_with_2B.u8(0x2B), 1},
                       {chain_record_with_2B.u32(0x24), chain_record_not_taking_part},
                       {chain_record_not_taking_part.u32(0x24), next_chain_record},
                       {next_chain_record.u8(0), 1}};
    const struct {
        Address pass, handler;
        ListPlace list;
    } walks[] = {{pair_chain_with_list_1, 0x80023618, list_1}, {pair_chain_with_list_0, 0x80021DF4, list_0}};
    for (const auto& [pass, handler, list] : walks) {
        // The second entry has a handled kind but lacks bit 0x01 of +0x00, so it must be passed
        // over. Kind 80 uses table word 80 - 3 = 77. The cursor starts at a stale 9 so that a row
        // can tell a store of 0 from no store at all.
        const Values given{chain,
                           listed(list, {first, second, third}),
                           active(first, 80),
                           {second.u8(2), 80},
                           active(third, 80),
                           {mem.u32(0x801092B8 + 4 * 77), 0x8010EED4},
                           {object_pass_cursor, 9}};
        // A handler that zeroes the cursor ends only the walk of its own chain record; the next
        // one starts again at the first entry. An empty list stores nothing, but a count halfword
        // of 0x100 passes the two-byte guard while its low byte, the real count, is 0: the cursor
        // is then stored as 0 and no entry is taken.
        play({"stage-a", pass, {}, given},
             {
                 {"all pairs",
                  {},
                  {},
                  {calls(handler),
                   {handler, acting, third},
                   {handler, next_chain_record, first},
                   {handler, next_chain_record, third}}},
                 {"ended by a handler",
                  {},
                  {handler, sets({object_pass_cursor, 0})},
                  {calls(handler), {handler, next_chain_record, first}}},
                 {"unknown kinds", {active(first, 2), active(third, 104)}, {}, {}, {}, 0x1F800000},
                 {"no chain records", {mem.u32(0x800F2738), 0}, {}, {}, only()},
                 {"empty list", {mem.u8(list.count), 0}, {}, {}, only()},
                 {"the guard reads two bytes", {mem.u16(list.count), 0x100}, {}, {}, only({object_pass_cursor, 0})},
             });
    }
}

TEST(ChainRecordPasses, EachKindHasItsHandler) {
    play({"stage-a", pair_chain_with_list_1, {}, chain_record_set()},
         {
             {"cylinder at a fixed z", list_1_case(0x8010EEE8), {}, calls(0x8010C22C)},
             {"placement", list_1_case(0x8010EF20), {}, calls(0x8010A670)},
             {"resident_800216B4", list_1_case(0x8010EF34), {}, calls(0x800216B4, 0)},
             {"widened placement", list_1_case(0x8010EF4C), {}, calls(0x8010DAF0)},
         });
    // List 0 needs no table word in these rows: the kind alone picks the handler, and some kinds
    // differ only in the extra argument, such as 1 for kind 92.
    play({"stage-a", pair_chain_with_list_0, {}, {chain_record_set(), listed(list_0, {first})}},
         {
             {"kind 8", active(first, 8), {}, calls(0x80021394, 256)},
             {"kind 91", active(first, 91), {}, calls(0x80021F34)},
             {"kind 92", active(first, 92), {}, calls(0x8002192C, 1)},
             {"between kinds", active(first, 93), {}, {}, {}, 0x1F800000},
         });
}

/// Plays a handler both within the pass, with one more entry to come, and as a routine of its own.
void play_both(Address pass, Address routine, Values kind, Answers answers, Rows rows) {
    // The cursor is 1 for the routine played alone. Inside the pass the count of 2 has also
    // dropped to 1 when the first entry's handler runs, so both plays start the handler from the
    // same state.
    const Values given{chain_record_set(),
                       kind,
                       listed(pass == pair_chain_with_list_0 ? list_0 : list_1, {first, second}),
                       {object_pass_cursor, 1},
                       active(second, 80),
                       {mem.u32(0x801092B8 + 4 * 77), 0x8010EED4},
                       {first.u32(0xC0), record_c0}};
    // The pass always counts down to 0, so there a mark left by the last entry stands for the count.
    constexpr Place reached = second.u8(0x40);
    const Reply last_entry = sets({reached, 1});
    play({"stage-a", routine, {acting, first}, given, answers}, rows);
    // Each row is copied because its expected cursor value must be moved to the mark. The numbers
    // carry over: 0 means the walk stopped and the second entry was never marked, 1 means it went
    // on and the entry was reached.
    for (Row row : rows) {
        Values holds;
        for (const Value& value : row.holds.items)
            holds += {value.place == object_pass_cursor ? reached : value.place, value.word};
        row.holds = holds;
        // The closing list names the handlers of the second entry, whose calls the rows leave out
        // since they happen only within the pass.
        play({"stage-a",
              pass,
              {},
              given,
              {answers, {0x80021DF4, last_entry}, {0x80023618, last_entry}},
              {0x80021DF4, 0x80023618}},
             {row});
    }
}

const Values stopped{object_pass_cursor, 0}, walk_goes_on{object_pass_cursor, 1};

TEST(ChainRecordPasses, TheBuiltInList1Handlers) {
    constexpr Address resident_8002313C = 0x8002313C;
    // The angle is stored divided by 16 and cut to a byte: -1024 / 16 = -64, which is 0xC0 in
    // +0x46. The answer 0x80 does not keep this walk going, unlike in the list 0 handlers below.
    // With acting's +0x5E set, the mark in +0x2B gains bit 0x80 and becomes 0x81.
    play_both(pair_chain_with_list_1, 0x8010F3FC, list_1_case(0x8010EE74),
              {{resident_8002313C, 1}, {resident_8001E860, sets({angle, -1024}, 0x80)}},
              {
                  {"marking handler",
                   {},
                   {},
                   {calls(resident_8002313C, record_c0), {resident_8001E860, acting, first, record_c0, 1024}},
                   {stopped, {first.u8(0x2B), 1}, {first.u8(0x46), 0xC0}}},
                  {.name = "with +0x5E set", .given = {acting.u8(0x5E), 1}, .holds = {first.u8(0x2B), 0x81}},
                  {"missed", {}, {resident_8002313C, 0}, {resident_8002313C}, {walk_goes_on, {first.u8(0x2B), 0}}},
              });
    play_both(pair_chain_with_list_1, 0x8010F7C0, list_1_case(0x8010EEFC), {},
              {
                  {"sub-type 0", {}, {}, {}},
                  {"sub-type 5", {first.u8(3), 5}, {}, calls(0x800216B4, 0)},
                  {"sub-type 6", {first.u8(3), 6}, {}, {}},
              });
}

TEST(ChainRecordPasses, TheBuiltInList0Handlers) {
    constexpr Address resident_80022E04 = 0x80022E04, resident_8001DC9C = 0x8001DC9C;
    constexpr Record record_d4 = record(5);
    constexpr Place contact_mark = first.u8(0x2B), mark_47 = first.u8(0x47);
    const Values first_form{first.u8(3), 0x80}, byte_5E_set{first.u8(0x5E), 1};
    play_both(pair_chain_with_list_0, 0x8010F790, active(first, 94), {},
              {
                  {"kind 94", {}, {}, calls(0x8002192C, 0)},
                  {"kind 94 with +0x5E set", byte_5E_set, {}, {}},
              });
    // The value 0x80 in +0x03 selects the first form. Otherwise the record at +0xD4 is tested, and
    // with +0x5E set the one at +0xC0 as well, whether or not the first test hit. A hit ends the
    // walk unless its response answers 0x80, and a later 0x80 from the second half does not undo a
    // stop from the first. A nonzero +0xBF skips everything.
    play_both(pair_chain_with_list_0, 0x8010F49C, {active(first, 95), {first.u32(0xD4), record_d4}},
              {{resident_80022F04, 1}, {resident_80022E04, 1}},
              {
                  {"kind 95, first form",
                   first_form,
                   {},
                   {calls(resident_80022F04), {resident_8001E860, acting, first, 0, 0}},
                   {stopped, {mark_47, 1}}},
                  {"first form, missed",
                   first_form,
                   {resident_80022F04, 0},
                   {resident_80022F04},
                   {walk_goes_on, {mark_47, 0}}},
                  {"+0xD4 half, goes on",
                   {},
                   {resident_8001E860, 0x80},
                   {calls(resident_80022E04, record_d4), {resident_8001E860, acting, first, record_d4, 0}},
                   walk_goes_on},
                  {"both halves",
                   byte_5E_set,
                   {resident_8001DC9C, 0x80},
                   {resident_80022E04,
                    resident_8001E860,
                    calls(resident_80022E04, record_c0),
                    {resident_8001DC9C, acting, first, record_c0, 0}},
                   stopped},
                  {"+0xC0 half",
                   byte_5E_set,
                   {resident_80022E04, {0, 1}},
                   {resident_80022E04, resident_80022E04, resident_8001DC9C},
                   stopped},
                  {"+0xC0 half, goes on",
                   byte_5E_set,
                   {{resident_80022E04, {0, 1}}, {resident_8001DC9C, 0x80}},
                   {etc},
                   walk_goes_on},
                  {"+0xBF set", {first.u8(0xBF), 1}, {}, {}},
              });
    // The response's answer decides both the mark and the walk: 0x80 leaves a mark and lets the
    // walk go on, whereas 0x90 ends the walk and leaves +0x2B at 0. Bit 0x80 by itself is
    // therefore not enough to continue.
    play_both(pair_chain_with_list_0, 0x8010F590, active(first, 96), {resident_80022F04, 1},
              {
                  {"kind 96",
                   {},
                   {},
                   {calls(resident_80022F04), {resident_8001E860, acting, first, 0, 1024}},
                   {stopped, {contact_mark, 2}}},
                  {"bit 0x80, the walk goes on",
                   {acting.u8(0x46), 5},
                   {resident_8001E860, 0x80},
                   {etc},
                   {walk_goes_on, {contact_mark, 3}}},
                  {"ends unmarked", {}, {resident_8001E860, 0x90}, {etc}, {stopped, {contact_mark, 0}}},
                  {"missed", {}, {resident_80022F04, 0}, {resident_80022F04}, walk_goes_on},
              });
}

}  // namespace
}  // namespace test::passes
