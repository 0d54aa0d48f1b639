/*
 * Plays the small routines of stage-d-05 that walk an object's parts, pass a contact on or enter a
 * new state, and one of stage-d-19 that keeps a record on its parent's base. The contact functions
 * they call are given their answers by the rows, so the tables check which part is passed, in what
 * order, and what follows a hit or a miss. Where an object pass cursor is seeded, 0 afterwards
 * means that the contact ended the pass. Return values are compared too, even for routines that
 * mainly act through writes.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address walk_parts_and_turn = 0x8011454C, walk_parts_and_hand_over = 0x801146E0, contact_part_1 = 0x80114640,
                  contact_parts_1_and_0 = 0x80114664, mark_and_hand_over = 0x801143A4, hand_over = 0x8011479C,
                  hand_over_or_enter_state_2 = 0x80114408, enter_main_state_1 = 0x801140D0, place_on_base = 0x80110EE4;
constexpr Address resident_80022E04 = 0x80022E04, resident_8001F650 = 0x8001F650, resident_turn_direction = 0x80077768,
                  resident_8001E860 = 0x8001E860, resident_80074590 = 0x80074590, resident_8001F40C = 0x8001F40C,
                  contact_tilted_box = 0x8010F390;
constexpr Record p2 = record(20), p3 = record(21);
constexpr Place progress_9E5 = mem.u8(0x800BF9E5);

// The count at +8 and the pointer list from +0xC0 go together: a walk reads as many entries as the
// count allows. Part 0 is `part` and part 1 is `second`; the two walks begin at p2.
const Values four_parts{{first.u8(8), 4}, {first.u32(0xC0), {part, second, p2, p3}}, {object_pass_cursor, 3}};

TEST(PartWalks, FromPart2On) {
    // Each step looks at two entries: p2 is the one tested, and +0x16 of p3 after it picks the
    // function. With four parts that makes one test, and with three there is no pair left, so
    // none. A 2 in p2's own +0x16 stops the walk before any call. On a hit the turn direction call
    // gets the record's +0x56, here 99, and its answer of -1 is kept as the byte 0xFF.
    play({"stage-d-05", walk_parts_and_turn, {acting, first}, {four_parts, {acting.s16(0x56), 99}}},
         {
             {"entry n - 2 to resident_80022E04 while entry n - 1 has +0x16 = 0",
              {},
              {{resident_80022E04, 1}, {resident_turn_direction, -1}},
              {{resident_80022E04, acting, first, p2}, {resident_turn_direction, any, 99, 1}},
              {{first.u8(0x29), 1}, {first.u8(0x47), 0xFF}}},
             {"a miss there ends the walk", {}, {}, {resident_80022E04}, only(), 0},
             {"to resident_8001F650 while entry n - 1 has +0x16 = 1",
              {p3.s16(0x16), 1},
              {},
              {{resident_8001F650, acting, first, p2}},
              only(),
              0},
             {"a part whose +0x16 is 2 ends it", {p2.s16(0x16), 2}, {}, {}, only(), 2},
             {"three parts test none", {first.u8(8), 3}, {}, {}, only(), 0},
         });
    // This walk needs no following entry, so four parts give two tests and three give one. A miss
    // moves on to the next part; a hit on p3 reports that part and sets the cursor to 0, while two
    // misses leave it at 3.
    play({"stage-d-05", walk_parts_and_hand_over, {acting, first}, four_parts},
         {
             {"every part to the last",
              {},
              {},
              {{resident_80022E04, acting, first, p2}, {resident_80022E04, acting, first, p3}},
              only(),
              0},
             {"a contact hands the part to resident_8001E860 and ends the pass",
              {},
              {resident_80022E04, {0, 1}},
              {resident_80022E04,
               resident_80022E04,
               {resident_8001E860, acting, first, p3, 0},
               {resident_80074590, 141, 0, 0}},
              only({object_pass_cursor, 0}),
              0x1F800000},
             {"three parts test one", {first.u8(8), 3}, {}, {resident_80022E04}},
         });
}

TEST(PartWalks, PartsOneAndZero) {
    // The third argument is replaced by part 1, while the fourth passes through as 5 and the
    // answer 3 comes back unchanged.
    play({"stage-d-05", contact_part_1, {acting, first, 0, 5}, four_parts, {0x8010F034, 3}},
         {{"part 1 with a3 as received", {}, {}, {{0x8010F034, acting, first, second, 5}}, only(), 3}});
    // +0x29 starts at 9 to show that it is cleared before the first test. Only an answer of 2, the
    // low-y face of the tilted box, counts as a contact; a 1, its push in x, goes on to part 0.
    // Part 1 is tested with the x push allowed and part 0 without it.
    play({"stage-d-05", contact_parts_1_and_0, {acting, first}, {four_parts, {first.u8(0x29), 9}}},
         {
             {.name = "part 1 with a3 = 1",
              .answers = {contact_tilted_box, 2},
              .calls = {{contact_tilted_box, acting, first, second, 1}},
              .holds = only({first.u8(0x29), 1}),
              .result = 1,
              // the part is loaded before the flag is cleared
              .accesses = {load(first.u32(0xC4)), store(first.u8(0x29), 0), contact_tilted_box,
                           store(first.u8(0x29), 1)}},
             {"then on part 0",
              {},
              {contact_tilted_box, {1, 2}},
              {contact_tilted_box, {contact_tilted_box, acting, first, part, 0}},
              only({first.u8(0x29), 1}),
              1},
             {"neither", {}, {}, {contact_tilted_box, contact_tilted_box}, only({first.u8(0x29), 0}), 2},
         });
}

TEST(HandOvers, AContactGoesToResident8001E860) {
    // The heading is reduced to 256 steps and cut to a byte: 0x1FF0 / 16 = 0x1FF, stored as 0xFF.
    // The 7 and 8 reach the contact call as received, but the report gets 0 and 0.
    play({"stage-d-05",
          mark_and_hand_over,
          {acting, first, 7, 8},
          {{acting.u16(0x56), 0x1FF0}, {object_pass_cursor, 3}}},
         {
             {"marked with the heading",
              {},
              {resident_80022F04, 1},
              {{resident_80022F04, acting, first, 7, 8}, {resident_8001E860, acting, first, 0, 0}},
              only({{first.u8(0x2B), 1}, {first.u8(0x46), 0xFF}, {object_pass_cursor, 0}})},
             {"no contact", {}, {}, {resident_80022F04}, only(), 0},
         });
    // The same hand-over without the marks at +0x2B and +0x46.
    play({"stage-d-05", hand_over, {acting, first}, {object_pass_cursor, 3}},
         {
             {"handed over",
              {},
              {resident_80022F04, 1},
              {resident_80022F04, {resident_8001E860, acting, first, 0, 0}},
              only({object_pass_cursor, 0}),
              0x1F800000},
             {"no contact", {}, {}, {resident_80022F04}, only(), 0},
         });
}

TEST(StateEntries, MainStates2And1) {
    // These writes match the knock-back of push_out_or_knock_back. The direction byte is 0 because
    // -4096 / 16 = -256 has a low byte of 0; half a turn added would show as 0x80.
    const Values entered{
        {acting.u8(0), 3}, {acting.u8(4), {2, 2, 0}}, {acting.u16(0x172), 120}, {acting.u8(0x2B), 0x00}};
    // A contact resets the cursor in the rows that check it, even where +0x164 = 1 keeps the state
    // from changing; a miss leaves it at 3. With progress_9E5 at 6 the record is handed over if
    // +0x144 is set and the contact answers 1. Otherwise it enters the state without the call to
    // 0x8004ED94.
    play({"stage-d-05", hand_over_or_enter_state_2, {acting, first}, {{angle, -4096}, {object_pass_cursor, 3}}},
         {
             {"enters main state 2",
              {},
              {},
              {{resident_8001F40C, acting, first, 1}, {0x8004ED94, 42, 65}},
              {entered, {object_pass_cursor, 0}},
              120},
             {"handed over in the hand-over mode",
              {{progress_9E5, 6}, {acting.u8(0x144), 1}},
              {resident_8001F40C, 1},
              {resident_8001F40C, {0x8001FDB4, first, -32767, 16, 32}},
              only({object_pass_cursor, 0})},
             {.name = "enters it without resident_8004ED94 in that mode",
              .given = {progress_9E5, 6},
              .calls = {resident_8001F40C},
              .holds = entered,
              // the direction is read before the state is stored
              .accesses = {etc, load(acting.u8(0x164)), load(progress_9E5), load(angle), store(acting.u8(4), 2), etc}},
             {"not while its contact kind is 1",
              {acting.u8(0x164), 1},
              {},
              {resident_8001F40C},
              only({object_pass_cursor, 0}),
              0x800C0000},
             {"no contact", {}, {resident_8001F40C, -1}, {resident_8001F40C}, only(), 0x1F800000},
         });
    // From state 6 the byte at +0x149 has its sign turned, 0xFD being -3 and coming back as 3, and
    // +6 is not among the writes. Otherwise +6 is cleared and +0x149 keeps its value. The two
    // guards come before any write, so a refused entry leaves the record as it was.
    play({"stage-d-05", enter_main_state_1, {acting}, {acting.u8(0x149), 0xFD}},
         {
             {"from state 6",
              {{acting.u8(5), 6}, {acting.u8(0x144), 1}},
              {},
              {},
              only({{acting.u8(4), {1, 50}},
                    {acting.u8(7), 0},
                    {acting.u8(0x149), 3},
                    {acting.u16(0x6A), 0},
                    {acting.u8(0x144), 0}}),
              1},
             {"otherwise", {acting.u8(6), 9}, {}, {}, {{acting.u8(4), {1, 29, 0, 0}}, {acting.u8(0x149), 0xFD}}, 1},
             {"not while +0x181 is set", {acting.u8(0x181), 1}, {}, {}, only(), 4},
             {"nor while +0x146 is 4 and byte 0x1F80027B is set",
              {{acting.u8(0x146), 4}, {mem.u8(0x1F80027B), 5}},
              {},
              {},
              only(),
              5},
         });
}

TEST(BasePlacement, KeepsARecordOnItsParentsBase) {
    // The parent's pointers run from +0xC4: the base, then the end record for side 0 and the one
    // for side 1. Their heights of 150 and 160 differ so that a mix-up of the sides would show.
    constexpr Record parent = record(6), base = record(7), end_side_0 = record(8), end_side_1 = record(9);
    constexpr Place mode = acting.u8(0x5E);
    // Angles of 0: the offset along z is kept within 145 / 1024 of the cosine's 4096, 580.
    const Values given{{acting.u32(0x10), parent},
                       {parent.u32(0xC4), {base, end_side_0, end_side_1}},
                       {base.s16(0x2C), {100, 0, 200, 0, 300}},
                       {acting.s16(0x84), {10, 30}},
                       {acting.s16(0x32), 500},
                       {parent.s16(0x84), 5},
                       {end_side_0.s16(0x30), 150},
                       {end_side_1.s16(0x30), 160}};
    // In mode 0 the height is 200 - (30 - 10) - 100 = 80. In mode 3 it comes from the end record:
    // z = 250 is below the base's 300, which is side 0, so 150 - 20 - 5 = 125. A z of 1000 is
    // clamped to 300 + 580 = 880. x is written even when y is not, and the result is 1 or 0
    // according to whether y was placed; a y of 0 is less than 80 and stays.
    play({"stage-d-19", place_on_base, {acting}, given},
         {
             {.name = "mode 0",
              .given = {acting.s16(0x36), 350},
              .holds = only({{acting.s16(0x2E), 100}, {acting.s16(0x32), 200 - 20 - 100}}),
              .result = 1,
              // the record's +0x86 before its +0x84
              .accesses = {etc, load(mode), load(base.u16(0x30)), load(acting.u16(0x86)), load(acting.u16(0x84)),
                           load(acting.u16(0x32)), etc}},
             {"clamped on side 1, where mode 1 turns into mode 3",
              {{mode, 1}, {acting.s16(0x36), 1000}, {acting.u8(0x5F), 1}},
              {},
              {etc},
              {{acting.s16(0x36), 300 + 580}, {mode, 3}},
              1},
             {.name = "mode 3, the end record's height",
              .given = {{mode, 3}, {acting.s16(0x36), 250}},
              .holds = {acting.s16(0x32), 150 - 20 - 5},
              .result = 1,
              .accesses = {etc, load(end_side_0.u16(0x30)), load(acting.u16(0x86)), load(acting.u16(0x84)),
                           load(parent.u16(0x84)), load(acting.u16(0x32)), etc}},
             {"y not written while it is less than the height",
              {{acting.s16(0x36), 350}, {acting.s16(0x32), 0}},
              {},
              {etc},
              only({acting.s16(0x2E), 100}),
              0},
             {"nor with bit 0 of +0xBF set",
              {{acting.s16(0x36), 350}, {acting.u8(0xBF), 1}},
              {},
              {etc},
              only({acting.s16(0x2E), 100}),
              0},
         });
}

}  // namespace
}  // namespace test::passes
