/*
 * Checks the walks over the first and second contact lists and the search for a record that the
 * actor touches. The first walk chooses a handler by byte 0x0C and then by kind, the second by a
 * table of code addresses indexed by kind. The search tries two more lists, keeps the record it
 * finds in found_contact_ptr and returns it. All three keep the number of entries left in
 * object_pass_cursor, so a handler that clears it ends the walk. Since the order of those reads
 * and writes is part of the behaviour, some rows compare accesses instead of results.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

// The search is played without arguments and still hands this record to resident_8002300C, so the
// address must be the one built into the routine, not a free choice of the test.
constexpr Record actor{0x800E7E80};
constexpr Record fourth = linked;  // one more record of the lists
constexpr Address first_list_contact_pass = 0x8010C584, second_list_contact_pass = 0x8010C6F4,
                  find_touched_record = 0x8010C3C4, resident_8002300C = 0x8002300C;
constexpr Address class_9_contact = 0x8010C1C8, kind_8_contact = 0x8010BAD0, push_out_then_post = 0x8010B944,
                  resident_8001F830 = 0x8001F830, post_on_bits_then_push_out = 0x8010BC9C,
                  platform_contact = 0x8010ABE4, push_apart = 0x8010C0B8;
// The table has one word for each kind from 9 to 103, so the word of a kind lies at 0x80108FA0 +
// (kind - 9) * 4. contact_kind_table is only the first of them, the word of kind 9.
constexpr Place found_contact_ptr = mem.u32(0x1F800080), contact_kind_table = mem.u32(0x80108FA0);

TEST(FirstList, ByByte0CThenKind) {
    // The first record has kind 84 as well as 9 in byte 0x0C; its single call to class_9_contact
    // shows that the byte is tested before the kind. The fourth, of kind 7, gets no handler.
    const Values records = listed(list_0, {first, second, third, fourth})
                           + Values{taking_part(first, 84),
                                    {first.u8(0x0C), 9},
                                    taking_part(second, 8),
                                    taking_part(third, 84),
                                    taking_part(fourth, 7)};
    // A first byte of 2 is passed over just like 0, so being nonzero is not enough to take part.
    // In the last row the handler clears the cursor, and the second and third records are never
    // reached.
    play({"stage-f-01", first_list_contact_pass, {actor}, records},
         {
             {"each to its handler",
              {},
              {},
              {{class_9_contact, actor, first}, {kind_8_contact, actor, second}, {resident_80022F04, actor, third}},
              {object_pass_cursor, 0}},
             {"inactive ones are passed over", {{first.u8(0), 0}, {second.u8(0), 2}}, {}, {resident_80022F04}},
             {"an empty list", {mem.u8(list_0.count), 0}, {}, {}, {object_pass_cursor, 0}},
             {"ended by a handler", {}, {class_9_contact, sets({object_pass_cursor, 0})}, {class_9_contact}},
         });
}

TEST(FirstList, AKind84RecordPushesTheActorAlongTheAngleAsItIs) {
    // The radii sum to 50, so the actor lands at x = 1000 + 50 * 2048 / 4096 = 1025 and z = 2000 -
    // 50 * 4096 / 4096 = 1950, measured from the record and not from where the actor stood.
    const Values kind_84_record =
        listed(list_0, {first}) + Values{taking_part(first, 84),  {actor.s16(0x80), 20},   {first.s16(0x80), 30},
                                         {first.s16(0x2E), 1000}, {first.s16(0x36), 2000}, {angle, 0x1234}};
    // 0x1234 is more than a full turn of 4096, so the expected arguments show that the angle is
    // neither masked nor turned by half, unlike in kind_5_contact. An answer of 0 from
    // resident_80022F04 leaves the actor where it is.
    play({"stage-f-01", first_list_contact_pass, {actor}, kind_84_record, {{math::cos, 2048}, {math::sin, 4096}}},
         {
             {"touching",
              {},
              {resident_80022F04, 1},
              {resident_80022F04, {math::cos, 0x1234}, {math::sin, 0x1234}},
              only({{actor.s16(0x2E), 1025}, {actor.s16(0x36), 1950}, {object_pass_cursor, 0}})},
             {"apart", {}, {resident_80022F04, 0}, {resident_80022F04}, only({object_pass_cursor, 0})},
         });
}

TEST(Walks, CountDownBeforeTheyTakeAnEntryButTheSecondListTakesItFirst) {
    // counted_walk stands for the order that the third list shares: the lowered count is stored
    // before the entry is loaded.
    play({"stage-f-01", first_list_contact_pass, {actor}, listed(list_0, {first})},
         {{.name = "the first list", .accesses = {counted_walk(list_0), etc}}});
    // Here the entry is loaded between the load of the cursor and the store of the lowered count.
    // The stores end up the same either way, so only a row of accesses can tell the two walks
    // apart.
    play({"stage-f-01", second_list_contact_pass, {actor}, listed(list_1, {first})},
         {{.name = "the second list",
           .accesses = {load(mem.u32(list_1.pointer)), load(mem.u8(list_1.count)), store(object_pass_cursor),
                        load(object_pass_cursor), load(list_1.entries.u32(0)), store(object_pass_cursor), etc}}});
    // The search reads the count before it clears the record found_contact_ptr, and stores it after.
    play({"stage-f-01", find_touched_record, {}, listed(list_0b, {first})},
         {{.name = "the search",
           .accesses = {load(mem.u32(list_0b.pointer)), load(mem.u8(list_0b.count)), store(found_contact_ptr, 0),
                        store(object_pass_cursor), load(object_pass_cursor), store(object_pass_cursor),
                        load(list_0b.entries.u32(0)), etc}}});
}

TEST(SecondList, TheKindTableChoosesTheHandler) {
    // Kind 9 takes the first word, 103 the last; the words name handler blocks.
    const Values records =
        listed(list_1, {first, second, third, fourth})
        + Values{
            taking_part(first, 9),    taking_part(second, 103),         taking_part(third, 8),
            taking_part(fourth, 104), {contact_kind_table, 0x8010C788}, {mem.u32(0x80108FA0 + 94 * 4), 0x8010C904}};
    // Kinds 8 and 104 lie just outside the table and must get no call, while 103 reads word 103 -
    // 9 = 94. The rows replace only the first word, which is why platform_contact still follows
    // for the second record unless a handler ends the walk.
    play({"stage-f-01", second_list_contact_pass, {actor}, records},
         {
             {"the first and the last word",
              {},
              {},
              {{push_out_then_post, actor, first}, {platform_contact, actor, second}},
              {object_pass_cursor, 0}},
             {"a word that only goes on", {contact_kind_table, 0x8010C910}, {}, {{platform_contact, actor, second}}},
             {"the others", {contact_kind_table, 0x8010C7B0}, {}, {{push_apart, actor, first}, platform_contact}},
             {"inactive", {first.u8(0), 0}, {}, {platform_contact}},
             {"an empty list", {mem.u8(list_1.count), 0}, {}, {}, {object_pass_cursor, 0}},
             {"ended by a handler", {}, {push_out_then_post, sets({object_pass_cursor, 0})}, {push_out_then_post}},
         });
}

// The only record has kind 9, so each row needs to change just the first word. The words are
// addresses inside the walk itself, not entry points of functions: a block passes the actor and
// the record on and relies on the registers that the walk has set up.
TEST(SecondList, EachHandlerBlockCallsItsOwnHandler) {
    // Every block that a contact_kind_table word may name but the inline one, with the routine that it hands the pair
    // to.
    play({"stage-f-01", second_list_contact_pass, {actor}, listed(list_1, {first}) + taking_part(first, 9)},
         {
             {"0x8010C788", {contact_kind_table, 0x8010C788}, {}, {{0x8010B944, actor, first}}},
             {"0x8010C79C", {contact_kind_table, 0x8010C79C}, {}, {{0x80020868, actor, first}}},
             {"0x8010C7B0", {contact_kind_table, 0x8010C7B0}, {}, {{0x8010C0B8, actor, first}}},
             {"0x8010C7C4", {contact_kind_table, 0x8010C7C4}, {}, {{0x8002311C, actor, first}}},
             {"0x8010C7D8", {contact_kind_table, 0x8010C7D8}, {}, {{0x80020B08, actor, first}}},
             {"0x8010C7EC", {contact_kind_table, 0x8010C7EC}, {}, {{0x80023764, actor, first}}},
             {"0x8010C800", {contact_kind_table, 0x8010C800}, {}, {{0x8010AFFC, actor, first}}},
             {"0x8010C814", {contact_kind_table, 0x8010C814}, {}, {{0x8010BE08, actor, first}}},
             {"0x8010C828", {contact_kind_table, 0x8010C828}, {}, {{0x8010BF14, actor, first}}},
             {"0x8010C83C", {contact_kind_table, 0x8010C83C}, {}, {{0x8010A8F0, actor, first}}},
             {"0x8010C904", {contact_kind_table, 0x8010C904}, {}, {{0x8010ABE4, actor, first}}},
         });
}

TEST(SecondList, TheInlineBlockSetsTheObjectsByte29WithinItsRadiusAndHeightWindow) {
    // Contact radius 20 + 200 = 220 in the plane; the vertical window runs from -320 to the actor's +0x86, 100.
    const Values near = listed(list_1, {first})
                        + Values{taking_part(first, 9),
                                 {contact_kind_table, 0x8010C850},
                                 {actor.s16(0x80), 20},
                                 {actor.s16(0x86), 100},
                                 {first.s16(0x2E), 220}};
    // post_on_bits_then_push_out is expected in every row, so the distance and the height decide
    // only about resident_8001F830 and byte 0x29. The actor's y is 0 here: an object at 320 gives
    // 0 - 320 = -320, the lower edge, and one at -100 gives 100, the upper edge. Both edges belong
    // to the window.
    play({"stage-f-01", second_list_contact_pass, {actor}, near},
         {
             {"at the radius plus 200",
              {},
              {},
              {math::isqrt, {resident_8001F830, actor, first}, {post_on_bits_then_push_out, actor, first}},
              {first.u8(0x29), 1}},
             {"beyond it", {first.s16(0x2E), 221}, {}, {math::isqrt, post_on_bits_then_push_out}, {first.u8(0x29), 0}},
             {"object y 320: in the window",
              {first.s16(0x32), 320},
              {},
              {math::isqrt, resident_8001F830, post_on_bits_then_push_out}},
             {"321: outside it", {first.s16(0x32), 321}, {}, {math::isqrt, post_on_bits_then_push_out}},
             {"-100: in the window",
              {first.s16(0x32), -100},
              {},
              {math::isqrt, resident_8001F830, post_on_bits_then_push_out}},
             {"-101: outside it", {first.s16(0x32), -101}, {}, {math::isqrt, post_on_bits_then_push_out}},
         });
}

TEST(SecondList, EnteredAtItsContinuePoint) {
    // A jump into the middle of the walk skips its set-up, so the row supplies what the loop
    // keeps: the entries left in the cursor, the actor in s1 and the next entry's place in s2.
    // With 1 left the handler runs once and the cursor reaches 0; with 0 left the routine returns
    // without a call.
    play({"stage-f-01",
          0x8010C910,
          {},
          listed(list_1, {first})
              + Values{taking_part(first, 9),
                       {contact_kind_table, 0x8010C788},
                       {object_pass_cursor, 1},
                       {s1, actor},
                       {s2, list_1.entries}}},
         {
             {"goes on with the next entry", {}, {}, {{push_out_then_post, actor, first}}, {object_pass_cursor, 0}},
             {"or returns", {object_pass_cursor, 0}, {}, {}},
         });
}

TEST(Search, TheFirstTouchingCandidate) {
    // found_contact_ptr starts at 5 so that a search without a result has something to clear. The
    // fourth record sits in the second list without a 9 in byte 0x0C, which only the first list
    // asks for.
    const Values lists =
        listed(list_0b, {first, second, third}) + listed(list_1b, {fourth})
        + Values{taking_part(first, 23),  {first.u8(0x0C), 9},    taking_part(second, 205), {second.u8(0x0C), 9},
                 taking_part(third, 205), {third.u8(0x0C), 9},    taking_part(fourth, 50),  {found_contact_ptr, 5},
                 {first.s16(0x80), 10},   {second.s16(0x80), 20}, {fourth.s16(0x80), 40}};
    // The third argument of resident_8002300C is twice the record's +0x80: 10 gives 20, 20 gives
    // 40 and 40 gives 80. A touch sets byte 0x2B to 2 and clears the cursor although entries are
    // left, so later records keep their 0. Answers given as a list are used up call by call: {0,
    // 1} rejects the first record and accepts the second.
    play({"stage-f-01", find_touched_record, {}, lists},
         {
             {"the first list's first",
              {},
              {resident_8002300C, 1},
              {{resident_8002300C, actor, first, 20}},
              {{found_contact_ptr, first}, {first.u8(0x2B), 2}, {object_pass_cursor, 0}, {second.u8(0x2B), 0}},
              first},
             {"its second",
              {},
              {resident_8002300C, {0, 1}},
              {resident_8002300C, {resident_8002300C, actor, second, 40}},
              {{found_contact_ptr, second}, {third.u8(0x2B), 0}},
              second},
             {"then the second list",
              {},
              {resident_8002300C, {0, 0, 0, 1}},
              {resident_8002300C, resident_8002300C, resident_8002300C, {resident_8002300C, actor, fourth, 80}},
              {{found_contact_ptr, fourth}, {fourth.u8(0x2B), 2}, {object_pass_cursor, 0}},
              fourth},
             {"only with +0x0C at 9",
              {{first.u8(0x0C), 2}, {second.u8(0x0C), 2}, {third.u8(0x0C), 2}},
              {resident_8002300C, 1},
              {{resident_8002300C, actor, fourth, 80}},
              {},
              fourth},
             {"none",
              {},
              {},
              {resident_8002300C, resident_8002300C, resident_8002300C, resident_8002300C},
              {found_contact_ptr, 0},
              0},
             {"both lists empty",
              {{mem.u8(list_0b.count), 0}, {mem.u8(list_1b.count), 0}},
              {},
              {},
              only({{found_contact_ptr, 0}}),
              0},
         });
}

}  // namespace
}  // namespace test::passes
