/*
 * Checks the two passes that hold the main actor against the first and the second list. Each walks
 * its list with object_pass_cursor, turns an entry's kind into a block address through a table of
 * its own, and lets the block call a contact handler. The tests overwrite the table word of the
 * kind in use, so a few kinds are enough to reach many blocks. Some blocks use the handler's
 * answer for a further call or a store into the actor.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Record actor{0x800E7E80};
constexpr Address main_actor_against_first_list = 0x8010F40C, main_actor_against_second_list = 0x8010F690;
constexpr Address range_and_angle_contact_at_placement = 0x8010C008, margined_cylinder_contact = 0x8010DBEC,
                  resident_8001F650 = 0x8001F650, contact_placement_without_status_test = 0x8010E4B0,
                  resident_8001F40C = 0x8001F40C, resident_8001FF7C = 0x8001FF7C, resident_8001F830 = 0x8001F830,
                  resident_80058304 = 0x80058304, resident_80022D08 = 0x80022D08, resident_80020364 = 0x80020364,
                  resident_8001FAE0 = 0x8001FAE0;
constexpr Place half_6A = actor.u16(0x6A);

// The table starts at kind 0x0C, so kind 0x20 uses the word at 0x801092F0 + 4 * 0x14 = 0x80109340.
// The two link words, +0xC0 and +0xC4, point at different records, so a handler's third argument
// shows which of them the block read.
Values second_case(int kind, Address block) {
    return {listed(list_1, {first}),
            taking_part(first, kind),
            {mem.u32(0x801092F0 + 4 * (kind - 0x0C)), block},
            {first.u32(0xC0), linked},
            {first.u32(0xC4), second}};
}
// This table starts at kind 0, so kind 5 uses the word at 0x80109190 + 20 = 0x801091A4. No link
// words are set, since the handlers played here take none.
Values first_case(int kind, Address block) {
    return {listed(list_0, {first}), taking_part(first, kind), {mem.u32(0x80109190 + 4 * kind), block}};
}

// The store needs four things together: answer 2, a y of -0x987 or more, 0x800BF80D at 0, and bit
// 0x02 of 0x800BFE56 clear. The shared values meet them all and every later case breaks exactly
// one, so a case that fails names its condition.
TEST(MainActorPasses, TheYRuleStores0x8700InPlus6A) {
    play({"stage-e-01",
          main_actor_against_second_list,
          {actor},
          {second_case(0x20, 0x8010F788), {actor.s16(0x32), -0x987}},
          {range_and_angle_contact_at_placement, 2}},
         {
             {"answer 2 at y -0x987",
              {},
              {},
              {{range_and_angle_contact_at_placement, actor, first, linked}},
              {{half_6A, 0x8700}, {object_pass_cursor, 0}}},
             {"one unit lower", {actor.s16(0x32), -0x988}, {}, {range_and_angle_contact_at_placement}, {half_6A, 0}},
             {"answer 1",
              {},
              {range_and_angle_contact_at_placement, 1},
              {range_and_angle_contact_at_placement},
              {half_6A, 0}},
             {"answer 3",
              {},
              {range_and_angle_contact_at_placement, 3},
              {range_and_angle_contact_at_placement},
              {half_6A, 0}},
             {"0x800BF80D set", {mem.s8(0x800BF80D), -1}, {}, {range_and_angle_contact_at_placement}, {half_6A, 0}},
             {"bit 0x02 of 0x800BFE56 set",
              {mem.u16(0x800BFE56), 2},
              {},
              {range_and_angle_contact_at_placement},
              {half_6A, 0}},
         });
}

TEST(MainActorPasses, TheSecondListsCasesAndWalk) {
    // Kind 0x10 uses word 4 of the table, which the third case points at another block to see
    // +0xC4 passed instead of +0xC0. The kinds 0x0B and 0x66 lie just outside the table on either
    // side and must call nothing. In the last case the cursor starts at 9 so that the 0 has to be
    // written by the pass.
    play({"stage-e-01", main_actor_against_second_list, {actor}, second_case(0x10, 0x8010F740)},
         {
             {"+0x47 = 2: func_8010C008",
              {first.u8(0x47), 2},
              {},
              {{range_and_angle_contact_at_placement, actor, first, linked}}},
             {"other values of +0x47: resident_8001F650", {}, {}, {{resident_8001F650, actor, first, linked}}},
             {"the other link word",
              {mem.u32(0x801092F0 + 4 * 4), 0x8010F7E0},
              {},
              {{margined_cylinder_contact, actor, first, second}}},
             {"inactive entries are passed over", {first.u8(0), 2}, {}, {}, {object_pass_cursor, 0}},
             {"no case below kind 0x0C", {first.u8(2), 0x0B}, {}, {}},
             {"nor above 0x65", {first.u8(2), 0x66}, {}, {}},
             {"an empty list still sets the cursor",
              {{mem.u8(list_1.count), 0}, {object_pass_cursor, 9}},
              {},
              {},
              {object_pass_cursor, 0}},
         });
    // Both entries share kind 0x0C and thus one table word. The handler that stores 0 in
    // object_pass_cursor keeps the second entry from being visited, so the walk has to read the
    // cursor from memory again after each handler.
    play({"stage-e-01",
          main_actor_against_second_list,
          {actor},
          {listed(list_1, {first, second}),
           taking_part(first, 0x0C),
           taking_part(second, 0x0C),
           {mem.u32(0x801092F0), 0x8010F720}}},
         {
             {"every entry in turn", {}, {}, {{resident_8001FAE0, actor, first}, {resident_8001FAE0, actor, second}}},
             {"until a contact ends the walk",
              {},
              {resident_8001FAE0, sets({object_pass_cursor, 0}, 0)},
              {{resident_8001FAE0, actor, first}}},
         });
}

TEST(MainActorPasses, TheFirstListsCases) {
    // The answer of resident_8001F40C becomes the third argument of resident_8001FF7C, and 0
    // counts as a contact; a negative answer drops the second call. The fourth argument is 1
    // unless the actor's +0x164 or the entry's +3 asks for another: with +3 at 4 and answer 2 the
    // call is (actor, first, 2, 2).
    play({"stage-e-01", main_actor_against_first_list, {actor}, first_case(5, 0x8010F4E8)},
         {
             {"the result is passed on",
              {},
              {resident_8001F40C, 0},
              {{resident_8001F40C, actor, first, 1}, {resident_8001FF7C, actor, first, 0, 1}}},
             {"+0x164 = 0x0C, with a3 = 4",
              {actor.u8(0x164), 0x0C},
              {resident_8001F40C, 1},
              {resident_8001F40C, {resident_8001FF7C, actor, first, 1, 4}}},
             {"+3 = 3 or 4: a3 = 2",
              {first.u8(3), 4},
              {resident_8001F40C, 2},
              {resident_8001F40C, {resident_8001FF7C, actor, first, 2, 2}}},
             {"+3 = 5: a3 = 1", {first.u8(3), 5}, {}, {resident_8001F40C, {resident_8001FF7C, actor, first, 0, 1}}},
             {"resident_8001F40C negative", {}, {resident_8001F40C, -1}, {resident_8001F40C}},
         });
    // The byte stored in +0x2B matches the angle shifted right by 4 and cut to 8 bits: 0x1230
    // gives 0x123, then 0x23. It must be in place before resident_80022D08 is called. The flag at
    // 0x800BFAD6 stops the store and that call but not resident_80058304, while bit 0x0200 of
    // +0x17E stops even the first test.
    play({"stage-e-01", main_actor_against_first_list, {actor}, {first_case(7, 0x8010F5B4), {angle, 0x1230}}},
         {
             {"resident_8001F830 nonzero: +0x2B and resident_80022D08",
              {},
              {resident_8001F830, 1},
              {resident_8001F830,
               {resident_80058304, actor, 1},
               {resident_80022D08, actor, first, 1, 1, with({actor.u8(0x2B), 0x23})}}},
             {"not while 0x800BFAD6 is set",
              {mem.u8(0x800BFAD6), 1},
              {resident_8001F830, 1},
              {resident_8001F830, resident_80058304},
              {actor.u8(0x2B), 0}},
             {"resident_8001F830 at 0", {}, {}, {resident_8001F830}, {actor.u8(0x2B), 0}},
             {"bit 0x0200 of +0x17E ends the case", {actor.u16(0x17E), 0x200}, {resident_8001F830, 1}, {}},
         });
    // An entry with +0xC at 9 never falls back on resident_80020364: when bit 0x8000 keeps its own
    // handler out, nothing is called. The handler's answer of 5 does not reach v0, which ends as
    // the count, and the 7 put there for the empty list shows that the pass writes it.
    play({"stage-e-01", main_actor_against_first_list, {actor}, first_case(9, 0x8010F650)},
         {
             {"resident_80020364 with a2 = 0", {}, {}, {{resident_80020364, actor, first, 0}}},
             {"category 9 has a handler of its own",
              {first.u8(0xC), 9},
              {},
              {{contact_placement_without_status_test, actor, first}}},
             {"which bit 0x8000 of the main actor's +0x17E keeps out",
              {{first.u8(0xC), 9}, {actor.u16(0x17E), 0x8000}},
              {},
              {}},
             {"the last kind",
              {{first.u8(2), 0x56}, {mem.u32(0x80109190 + 4 * 0x56), 0x8010F650}},
              {},
              {resident_80020364}},
             {"no table from kind 0x57", {first.u8(2), 0x57}, {}, {}},
             {"an empty list", {{mem.u8(list_0.count), 0}, {v0, 7}}, {}, {}, {{object_pass_cursor, 0}, {v0, 0}}},
             {"the last count read is left in v0", {}, {resident_80020364, 5}, {resident_80020364}, {v0, 0}},
         });
}

TEST(MainActorPasses, EachCaseCallsItsHandler) {
    // The third argument is compared where a row names it; the default accepts whatever the block
    // leaves there.
    struct Case {
        int kind;
        Address block, handler;
        Word third = any;
    };
    // The kind stays the same in all rows, and the block address alone selects what runs.
    for (const Case& c : {Case{0x0C, 0x8010F730, 0x80020868}, Case{0x0C, 0x8010F778, 0x80020B08},
                          Case{0x0C, 0x8010F7F4, 0x8010CA24, linked}, Case{0x0C, 0x8010F808, 0x8002311C},
                          Case{0x0C, 0x8010F818, 0x8010BE94}, Case{0x0C, 0x8010F828, 0x80023764},
                          Case{0x0C, 0x8010F838, 0x8010BB74}, Case{0x0C, 0x8010F848, 0x8001FC50}}) {
        play({"stage-e-01", main_actor_against_second_list, {actor}, second_case(c.kind, c.block)},
             {{"the second list's case", {}, {}, {{c.handler, actor, first, c.third}}}});
    }
    for (const Case& c :
         {Case{1, 0x8010F4D4, 0x8010E6BC}, Case{1, 0x8010F564, 0x8010E338}, Case{1, 0x8010F578, 0x800205CC},
          Case{1, 0x8010F58C, 0x8010D188}, Case{1, 0x8010F5A0, 0x8010D90C}, Case{1, 0x8010F628, 0x8010E0C4},
          Case{1, 0x8010F63C, 0x8010E1E8}}) {
        play({"stage-e-01", main_actor_against_first_list, {actor}, first_case(c.kind, c.block)},
             {{"the first list's case", {}, {}, {{c.handler, actor, first}}}});
    }
    // Kind 0x65 is word 0x59, the last of the table, at 0x801092F0 + 0x164 = 0x80109454. Its block
    // must return to the walk without a handler call.
    play({"stage-e-01", main_actor_against_second_list, {actor}, second_case(0x65, 0x8010F850)},
         {{"the last kind, whose case calls nothing", {}, {}, {}, {object_pass_cursor, 0}}});
}

}  // namespace
}  // namespace test::passes
