/*
 * Checks the two passes that pair one acting record with the entries of object list 1 and object
 * list 0. Each pass stores the list's count in object_pass_cursor, counts it down before taking an
 * entry, and jumps through a table indexed by the entry's kind. The tests plant a block's address
 * in that table to reach each case, then check the handler, its arguments and the bytes written.
 * Others enter a pass in the middle, with registers and stack set up by hand, or play a built-in
 * handler both within the pass and at its own address.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address main_actor_meets_list_1 = 0x8010E7C0, main_actor_meets_list_0 = 0x8010E4CC;
constexpr Address resident_80022D08 = 0x80022D08, resident_8001F40C = 0x8001F40C, resident_8001FF7C = 0x8001FF7C,
                  resident_turn_direction = 0x80077768;

// Kind 3 is the lowest of list 1, so its block goes in word 0 of the table; a later setting in a
// row can still override any of these values.
Values list_1_case(Address block) {
    return {listed(list_1, {first}), taking_part(first, 3), {mem.u32(0x80109120), block}};
}
// List 0 starts at kind 8 instead, with a table of its own, so word 0 there belongs to kind 8.
Values list_0_case(Address block) {
    return {listed(list_0, {first}), taking_part(first, 8), {mem.u32(0x80108FB8), block}};
}

TEST(MainActorPasses, WalkTheEntriesThatTakePartOfKnownKinds) {
    const struct {
        Address pass, table, block, handler;
        ListPlace list;
        int lowest, highest;
    } walks[] = {{main_actor_meets_list_1, 0x80109120, 0x8010E86C, 0x8001FAE0, list_1, 3, 103},
                 {main_actor_meets_list_0, 0x80108FB8, 0x8010E5A4, 0x800205CC, list_0, 8, 96}};
    for (const auto& w : walks) {
        // Only the ends of the table are filled: for list 1 that is word 0 for kind 3 and word 103
        // - 3 = 100 for kind 103. The second entry has a known kind but not bit 0x01 of +0x00, so
        // it is counted and not handled.
        const Values given{listed(w.list, {first, second, third}),
                           taking_part(first, w.lowest),
                           taking_part(third, w.highest),
                           {second.u8(2), w.lowest},
                           {mem.u32(w.table), w.block},
                           {mem.u32(w.table + 4 * (w.highest - w.lowest)), w.block}};
        // The cursor drops before the handler runs, so with three entries the first sees 2 and the
        // third sees 0. The kinds just outside the range must not reach the table. An empty list
        // still stores its count, turning the stale 9 into 0, whereas the chain passes leave the
        // cursor alone in that case.
        play({"stage-a", w.pass, {acting}, given},
             {
                 {"in order",
                  {},
                  {},
                  {{w.handler, acting, first, with({object_pass_cursor, 2})},
                   {w.handler, acting, third, with({object_pass_cursor, 0})}}},
                 {"ended by a handler", {}, {w.handler, sets({object_pass_cursor, 0})}, {w.handler}},
                 // Both walks keep the scratchpad's base in v1, from which they read the cursor.
                 {"unknown kinds",
                  {taking_part(first, w.lowest - 1), taking_part(third, w.highest + 1)},
                  {},
                  {},
                  {v1, 0x1F800000}},
                 {"empty",
                  {{mem.u8(w.list.count), 0}, {object_pass_cursor, 9}},
                  {},
                  {},
                  only({{object_pass_cursor, 0}, {v1, 0x1F800000}}),
                  0},
                 {.name = "the list, then its count once",
                  .accesses = {load(mem.u32(w.list.pointer)), load(mem.u8(w.list.count)), store(object_pass_cursor),
                               etc}},
             });
    }
}

TEST(MainActorPasses, EachCaseHasItsHandler) {
    const auto calls = [](Address handler, Word more = any) { return Calls{{handler, acting, first, more}}; };
    // The words from +0xC0 on are linked, 0 and record(5), so a handler's extra argument shows
    // which word its case loads: +0xC0 for the linked position, +0xC8 for the linked platform.
    // Block 0x8010E894 writes the entry's +0x5F only on answer 1, as 3, or as 2 when acting's own
    // +0x5F is 3. Block 0x8010E94C makes the same call and ignores the answer.
    play({"stage-a", main_actor_meets_list_1, {acting}, {first.u32(0xC0), {linked, 0, record(5)}}},
         {
             {"at a linked position", list_1_case(0x8010E854), {}, calls(0x8010B598, linked)},
             // The scratchpad's base, from which the cursor is read, stays in v1 for the case's call and the return.
             {"resident_8001FAE0, registers",
              list_1_case(0x8010E86C),
              {},
              {{0x8001FAE0, acting, first, with({v1, 0x1F800000})}},
              {v1, 0x1F800000}},
             {"resident_80020868", list_1_case(0x8010E880), {}, calls(0x80020868)},
             {"heading push-out", list_1_case(0x8010E8C4), {}, calls(0x8010CED8)},
             {"solid object", list_1_case(0x8010E8D8), {}, calls(0x8010B9FC)},
             {"resident_80023764", list_1_case(0x8010E8EC), {}, calls(0x80023764)},
             {"ring hold or progress trigger", list_1_case(0x8010E900), {}, calls(0x8010A51C)},
             {"+0x03 not 2", list_1_case(0x8010E914), {}, calls(0x8001FC50)},
             {"+0x03 = 2", {list_1_case(0x8010E914), {first.u8(3), 2}}, {}, calls(0x80020B08)},
             {"resident_80020B08", list_1_case(0x8010E938), {}, calls(0x80020B08)},
             {"answer 1 writes +0x5F",
              list_1_case(0x8010E894),
              {0x8002311C, 1},
              calls(0x8002311C),
              only({first.u8(0x5F), 3})},
             {"answer 1 with an odd +0x5F",
              {list_1_case(0x8010E894), {acting.u8(0x5F), 3}},
              {0x8002311C, 1},
              {etc},
              {first.u8(0x5F), 2}},
             {"answer 2 writes nothing", list_1_case(0x8010E894), {0x8002311C, 2}, {etc}, only()},
             {"answer not examined", list_1_case(0x8010E94C), {0x8002311C, 1}, calls(0x8002311C), only()},
             {"vertical placer", list_1_case(0x8010E960), {}, calls(0x8010BDE4)},
             {"linked platform", list_1_case(0x8010EA20), {}, calls(0x8010BF50, record(5))},
             {"pillar", list_1_case(0x8010EA38), {}, calls(0x8010C0BC)},
             {"response by kind", list_1_case(0x8010EA4C), {}, calls(0x8010D334)},
         });
    // The +0x0C row gives its entry kind 200, outside 8 to 96, so the call to 0x8010DC80 cannot
    // come from the table. Block 0x8010E788 is where the walk goes on to its next entry, which is
    // why that case calls nothing. The foreign word shows that the pass jumps to whatever address
    // the table holds.
    play({"stage-a", main_actor_meets_list_0, {acting}},
         {
             {"circular obstacle", list_0_case(0x8010E590), {}, calls(0x8010A9A8)},
             {"by +0x0C", {list_0_case(0x8010E590), {first.u8(2), 200}, {first.u8(0x0C), 9}}, {}, calls(0x8010DC80)},
             {"blocker", list_0_case(0x8010E5B8), {}, calls(0x8010CD84)},
             {"contact and approach handler", list_0_case(0x8010E5CC), {}, calls(0x8010C538)},
             {"platform object", list_0_case(0x8010E5E0), {}, calls(0x8010C90C)},
             {"resident_80020364", list_0_case(0x8010E778), {}, calls(0x80020364, 0)},
             {"nothing", list_0_case(0x8010E788), {}, {}},
             {.name = "foreign word", .given = list_0_case(nowhere), .exit = nowhere},
             // s5 takes the list once it is saved, and the count is read before the other saves: the block has room
             // for it nowhere else.
             {.name = "the list and the count among the saves",
              .given = {mem.u8(0x1F800144), 0},
              .accesses = {save(s2), save(s5), load(mem.u32(0x1F80013C)), load(mem.u8(0x1F800144)), save(ra), save(s4),
                           save(s3), save(s1), save(s0), store(mem.u8(0x1F800182), 0), etc}},
         });
}

// Entered at the case jump, as a host resumes there: the jump takes the table offset from v0, not the kind.
TEST(MainActorPasses, TheList1CaseJumpTakesItsOffsetOver) {
    // Kind 3 would lead to word 0 and so to 0x8001FAE0. The offset 8 in v0 picks word 8 / 4 = 2
    // instead, block 0x8010E880, whose call to 0x80020868 proves which of the two the jump uses.
    play({"stage-a",
          main_actor_meets_list_1,
          {},
          {{s1, acting},
           {s0, first},
           {s3, 0x80109120},
           taking_part(first, 3),
           {mem.u32(0x80109120), {0x8010E86C, 0, 0x8010E880}}}},
         {{.name = "third case", .given = {v0, 8}, .calls = {{0x80020868, acting, first}}, .start = 0x8010E840}});
}

TEST(MainActorPasses, ASecondaryEntryGoesOnWithTheWalk) {
    // No prologue has run, so the test supplies what it would have left: acting in s2, the current
    // entry in s0, the next list position in s5, and the return address at +40 of the frame. With
    // the cursor at 1, one entry is still to come, so a case entered for the second record is
    // followed by a call for the first.
    const Values walking{
        {s2, acting},           {s0, second}, {s5, list_0.entries}, {object_pass_cursor, 1}, list_0_case(0x8010E5B8),
        {stack.u32(40), caller}};
    play({"stage-a", 0x8010E788, {}, walking},
         {
             {"next entry", {}, {}, {{0x8010CD84, acting, first}}},
             {.name = "circular obstacle", .calls = {{0x8010A9A8, acting, second}, 0x8010CD84}, .start = 0x8010E590},
             {.name = "resident", .calls = {{0x800205CC, acting, second}, 0x8010CD84}, .start = 0x8010E5A4},
         });
}

TEST(MainActorPasses, TheReachCaseTestsTheDistanceAndTheVerticalBand) {
    constexpr Place x = acting.s16(0x2E), y = acting.s16(0x32);
    // The distance test depends on a real square root, so isqrt is supplied for it. An x of 240
    // still reaches and 241 does not. Vertically, -340 is inside the band, and -341 and 31 are
    // outside. On success the entry's +0x29 becomes 1 besides the call; on failure there is no
    // call.
    play({"stage-a",
          main_actor_meets_list_1,
          {acting},
          {list_1_case(0x8010E974), {acting.s16(0x80), {40, 0, 20, 50}}},
          {},
          {math::isqrt}},
         {
             {"at the edge", {{x, 240}, {y, -340}}, {}, {{0x8001F830, acting, first}}, only({first.u8(0x29), 1})},
             {"too far", {x, 241}, {}, {}},
             {"y at -341, outside the vertical band", {y, -341}, {}, {}},
             {"y at 31, outside the vertical band", {y, 31}, {}, {}},
         });
}

/// Plays a handler both within the pass and as a routine of its own.
void play_both(Address block, Address routine, Answers answers, Rows rows) {
    // Nonzero starting values make the writes visible: +0x06 begins at 9 so that its clearing on
    // retirement can be seen, and -5 at +0x60 reappears as an argument of the turn direction call.
    const Values given{list_0_case(block), {angle, 0x7A30}, {first.s16(0x60), -5}, {first.u8(6), 9}};
    for (const Address start : {main_actor_meets_list_0, routine})
        play({"stage-a", start, {acting, first}, given, answers}, rows);
}

TEST(MainActorPasses, TheBuiltInHandlers) {
    // Retiring sets +0x00 to 2 and the three bytes from +0x04 to 2, 2 and 0. The angle byte is the
    // angle divided by 16 and cut to its low byte: 0x7A30 gives 0x7A3, hence 0xA3.
    const Values retired{{first.u8(0), 2}, {first.u8(4), {2, 2, 0}}}, angle_2B{acting.u8(0x2B), 0xA3};
    const Values byte_AD7_set{mem.u8(0x800BFAD7), 1}, byte_5E_set{first.u8(0x5E), 1};
    // The angle byte must already be in acting's +0x2B when resident_80022D08 is entered, not
    // merely by the end of the handler, so the expected call checks it at that moment.
    const Calls calls_80022D08{{resident_80022D08, acting, first, 1, 0, with(angle_2B)}},
        asks_code{{resident_8001F40C, acting, first, 1}};
    // A nonzero byte at 0x800BFAD7 suppresses resident_80022D08, and with it the angle byte, only
    // when the entry's +0x03 is 1; with +0x03 at 0 the call is made regardless. A missed contact
    // writes nothing.
    play_both(0x8010E5F4, 0x8010F614, {resident_80022F04, 1},
              {
                  {"touched, resident_80022D08 and retired",
                   {first.u8(3), 1},
                   {},
                   {{resident_80022F04, acting, first}, calls_80022D08},
                   only({angle_2B, retired})},
                  {"retired without resident_80022D08",
                   {byte_AD7_set, {first.u8(3), 1}},
                   {},
                   {resident_80022F04},
                   only(retired)},
                  {"+0x03 = 0 still calls resident_80022D08", byte_AD7_set, {}, {resident_80022F04, calls_80022D08}},
                  {"missed", {}, {resident_80022F04, 0}, {resident_80022F04}, only()},
              });
    // The turn direction gets the angle plus 0x800 as a signed halfword: 0x7A30 + 0x800 = 0x8230,
    // which reads as -0x7DD0. Its answer 1 and the contact code 3 are then passed on to
    // resident_8001FF7C. With the entry's +0x5E set, resident_80022D08 is called instead, unless
    // bit 0x200 of acting's +0x17E is set, which drops every step after the first call. The code
    // -1 means no contact.
    play_both(0x8010E650, 0x8010F6A4, {{resident_8001F40C, 3}, {resident_turn_direction, 1}},
              {
                  {"turning contact passes its code on",
                   {},
                   {},
                   {asks_code, {resident_turn_direction, -0x7DD0, -5, 1}, {resident_8001FF7C, acting, first, 3, 1}},
                   only({first.u8(0x5F), 3})},
                  {"or with +0x5E set calls resident_80022D08",
                   byte_5E_set,
                   {},
                   {resident_8001F40C, resident_turn_direction, calls_80022D08},
                   only({angle_2B, {first.u8(0x5F), 3}})},
                  {"+0x17E bit 0x200", {byte_5E_set, {acting.u16(0x17E), 0x200}}, {}, {resident_8001F40C}, only()},
                  {"missed", {}, {resident_8001F40C, -1}, {resident_8001F40C}, only()},
              });
    // This handler writes its angle to the entry rather than to acting, with 0x800 added first:
    // 0x8230 / 16 = 0x823, cut to 0x23. The byte stays whatever resident_8001FF7C answers, but
    // answer 1 withholds the retirement.
    play_both(0x8010E71C, 0x8010F35C, {resident_8001F40C, 2},
              {
                  {"angle marked and retired",
                   {},
                   {},
                   {asks_code, {resident_8001FF7C, acting, first, 2, 1}},
                   only({{first.u8(0x2B), 0x23}, retired})},
                  {"no state bytes on answer 1",
                   {},
                   {resident_8001FF7C, 1},
                   {resident_8001F40C, resident_8001FF7C},
                   only({first.u8(0x2B), 0x23})},
                  {"missed", {}, {resident_8001F40C, -1}, {resident_8001F40C}, only()},
              });
    // The routines of their own leave the retiring 2 on either way, and the 1 readied for a2.
    play({"stage-a", 0x8010F614, {acting, first}, {first.u8(3), 1}, {resident_80022F04, 1}},
         {
             {"retired without resident_80022D08, registers", byte_AD7_set, {}, {resident_80022F04}, {}, 2},
             {"resident_80022D08, registers", {}, {}, {resident_80022F04, resident_80022D08}, {}, 2},
         });
    // The contact code is 3 here, so the 1 expected in a2 cannot be the code left behind.
    play({"stage-a", 0x8010F6A4, {acting, first}, {byte_5E_set, {acting.u16(0x17E), 0x200}}, {resident_8001F40C, 3}},
         {{"+0x17E bit 0x200, registers", {}, {}, {resident_8001F40C}, {a2, 1}}});
    // A code of -3 misses just as -1 does, and finding it in a2 shows that the code is moved there
    // before its sign ends the handler.
    play({"stage-a", 0x8010F35C, {acting, first}, {}, {{resident_8001F40C, 2}, {resident_8001FF7C, 1}}},
         {{"no state bytes on answer 1, registers", {}, {}, {resident_8001F40C, resident_8001FF7C}, {}, 2},
          {"missed, registers", {}, {resident_8001F40C, -3}, {resident_8001F40C}, {a2, -3}}});
}

}  // namespace
}  // namespace test::passes
