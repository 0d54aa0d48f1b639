/*
 * Checks a query that looks for an object the main actor touches and returns it, or 0 if there is
 * none. It first walks a list of objects whose byte +0x0C is 9, with a reach that depends on their
 * kind, and goes on to a second list of kind 35 objects only if that finds nothing. Those have
 * their own test, which is also played directly here and measures from a fixed or a linked point.
 * Both walks use the same cursor byte, and the kind 35 test reports a hit by clearing it and
 * writing the found pointer.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The query takes no arguments, so the main actor must stand at its fixed address.
constexpr Record main_actor = {0x800E7E80}, object_0 = record(1), object_1 = record(2), point = record(3),
                 list = record(9), other_list = record(10);
constexpr Address find_touched_object = 0x801117B0, resident_8002300C = 0x8002300C, resident_isqrt = 0x80084080,
                  test_kind_35_object = 0x80111640;
// The pointer is cleared before each of the two walks, as the stores for two empty lists show, so
// a result from an earlier query cannot be returned.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), found = mem.u32(0x1F800080), first_count = mem.u8(0x1F800146),
                second_count = mem.u8(0x1F800152);

// First list: an object with byte +0x0C at 9 of kind 21 reaching 30. Second list: two objects of kind 35.
const Values lists{{mem.u32(0x1F800140), list},
                   {first_count, 1},
                   {list.u32(0), object_0},
                   {object_0.u8(0), 1},
                   {object_0.u8(0xC), 9},
                   {object_0.u8(2), 21},
                   {object_0.s16(0x80), 30},
                   {mem.u32(0x1F80014C), other_list},
                   {other_list.u32(0), {object_0, object_1}}};

// In both walks the count is lowered and stored before the entry is loaded, so the cursor is
// already the index of the entry in hand. A routine called for it can stop the walk by storing 0.
TEST(StageGTouchedObjectQuery, BothWalksCountDownBeforeTheyTakeTheEntry) {
    const Accesses first_take{store(object_pass_cursor, 1), load(object_pass_cursor, 1), store(object_pass_cursor, 0),
                              load(list.u32(0))};
    const Accesses second_take{store(object_pass_cursor, 1), load(object_pass_cursor, 1), store(object_pass_cursor, 0),
                               load(other_list.u32(0))};
    play({"stage-g-01", find_touched_object, {}, lists + Values{second_count, 1}},
         {{.name = "both walks", .accesses = {etc, first_take, etc, second_take, etc}}});
}

// Kinds 1, 21 and 53 are tested at twice the object's reach, 30 * 2 = 60, and kind 24 at four
// times, 120. A hit puts 2 in the object's byte +0x2B, clears the cursor and returns the entry
// itself. In the last row the second entry is inactive, so it uses up a count but causes no
// contact call.
TEST(StageGTouchedObjectQuery, FirstListByte0C9ByKind) {
    play({"stage-g-01 stage-g-16", find_touched_object, {}, lists, {resident_8002300C, 1}},
         {
             {"both lists empty",
              {first_count, 0},
              {},
              {},
              only({{found, 0}, {object_pass_cursor, 0}}),
              0,
              {{found, 0}, {object_pass_cursor, 0}, {found, 0}, {object_pass_cursor, 0}}},
             {"found at once: the second list is not searched",
              {second_count, 2},
              {},
              {{resident_8002300C, main_actor, object_0, 60}},
              only({{object_0.u8(0x2B), 2}, {object_pass_cursor, 0}}),
              object_0},
             {"kind 1", {object_0.u8(2), 1}, {}, {{resident_8002300C, main_actor, object_0, 60}}, {}, object_0},
             {"kind 53", {object_0.u8(2), 53}, {}, {{resident_8002300C, main_actor, object_0, 60}}, {}, object_0},
             {"kind 24 reaches four times",
              {object_0.u8(2), 24},
              {},
              {{resident_8002300C, main_actor, object_0, 120}},
              {},
              object_0},
             {"other kinds are passed over", {object_0.u8(2), 22}, {}, {}, only({object_pass_cursor, 0}), 0},
             {"kind 0 too", {object_0.u8(2), 0}, {}, {}, {}, 0},
             {"byte +0x0C not 9", {object_0.u8(0xC), 8}, {}, {}, {}, 0},
             {"inactive", {object_0.u8(0), 2}, {}, {}, {}, 0},
             {"no contact", {}, {resident_8002300C, 0}, {resident_8002300C}, only({object_pass_cursor, 0}), 0},
             {"each entry takes one count",
              {{first_count, 2}, {list.u32(4), object_1}},
              {resident_8002300C, 0},
              {resident_8002300C},
              {},
              0},
         });
}

// The result comes from the found pointer, not from the entry in hand: in the second row the test
// is called for object_0 but stores object_1, and object_1 is returned. The cleared cursor is what
// keeps the second entry from being tested.
TEST(StageGTouchedObjectQuery, SecondListObjectsOfKindThirtyFive) {
    // The first list is emptied because object_0 is in both lists, and a hit there would end the
    // query before the second walk.
    const Values kind_35_objects{
        {first_count, 0}, {second_count, 2}, {object_0.u8(2), 35}, {object_1.u8(0), 1}, {object_1.u8(2), 35}};
    play({"stage-g-01 stage-g-16", find_touched_object, {}, {lists, kind_35_objects}},
         {
             {"each is tested",
              {},
              {},
              {{test_kind_35_object, main_actor, object_0}, {test_kind_35_object, main_actor, object_1}},
              only(),
              0},
             {"the first found ends the search",
              {},
              {test_kind_35_object, sets({{object_pass_cursor, 0}, {found, object_1}})},
              {test_kind_35_object},
              {},
              object_1},
             {"other kinds are passed over",
              {object_0.u8(2), 34},
              {},
              {{test_kind_35_object, main_actor, object_1}},
              {},
              0},
         });
}

// The kind-35 test, with the main actor at the fixed point (10049, 8350) or at its linked point.
TEST(StageGTouchedObjectQuery, KindThirtyFiveTest) {
    // A hit here puts 1 in byte +0x2B, where a hit in the first list puts 2. The cursor starts at
    // 3 in these rows so that clearing it can be seen.
    const Values hit{{object_pass_cursor, 0}, {found, object_0}, {object_0.u8(0x2B), 1}};
    // Byte +3 at 2 selects the fixed point; otherwise byte +0x47 must be set for a linked point,
    // or the test ends without measuring. The distance limit of 240 is inclusive, and height is
    // looked at only after it. A y of -1900 gives -1900 + 2200 = 300, the last accepted value,
    // while -2201 gives -1 and fails.
    play({"stage-g-01 stage-g-16",
          test_kind_35_object,
          {main_actor, object_0},
          {{object_pass_cursor, 3},
           {object_0.u8(3), 2},
           {main_actor.u16(0x2E), 10049},
           {main_actor.u16(0x36), 8350},
           {main_actor.s16(0x86), 0}}},
         {
             // y + 2200 must lie within 0 to 300.
             {"at the fixed point", {main_actor.u16(0x32), -2200}, {}, {{resident_isqrt, 0}}, only(hit), 1},
             {"240 from it",
              {{main_actor.u16(0x32), -2200}, {main_actor.u16(0x2E), 10289}},
              {},
              {{resident_isqrt, 240 * 240}},
              only(hit),
              1},
             {"241 is too far",
              {{main_actor.u16(0x32), -2200}, {main_actor.u16(0x2E), 10290}},
              {},
              {resident_isqrt},
              only()},
             {"the range's end", {main_actor.u16(0x32), -2200 + 300}, {}, {resident_isqrt}, only(hit), 1},
             {"beyond it", {main_actor.u16(0x32), -2200 + 301}, {}, {resident_isqrt}, only()},
             {"one short of the y offset", {main_actor.u16(0x32), -2201}, {}, {resident_isqrt}, only()},
             {.name = "x is read before z, then y before the vertical offset and range",
              .given = {main_actor.u16(0x32), -2200},
              .accesses = {etc, load(main_actor.u16(0x2E)), load(main_actor.u16(0x36)), resident_isqrt,
                           load(main_actor.u16(0x32)), load(main_actor.u16(0x84)), load(main_actor.s16(0x86)), etc}},
             {"no linked point", {object_0.u8(3), 0}, {}, {}, only()},
         });
    // The linked point at (500, 0, 600); the main actor reaches 20, so it must be within 200 of (500, 500).
    play({"stage-g-01 stage-g-16",
          test_kind_35_object,
          {main_actor, object_0},
          {{object_pass_cursor, 3},
           {object_0.u8(0x47), 1},
           {object_0.u32(0xC4), point},
           {point.u16(0x2C), 500},
           {point.u16(0x34), 600},
           {main_actor.s16(0x80), 20},
           {main_actor.u16(0x2E), 500},
           {main_actor.u16(0x36), 500},
           {main_actor.s16(0x86), 5},
           {object_0.s16(0x86), 5}}},
         {
             {"at the point", {}, {}, {{resident_isqrt, 0}}, only(hit), 1},
             {"200 away", {main_actor.u16(0x2E), 700}, {}, {{resident_isqrt, 200 * 200}}, only(hit), 1},
             {"201 is too far", {main_actor.u16(0x2E), 701}, {}, {resident_isqrt}, only()},
             {"a y 10 more than the point's", {main_actor.u16(0x32), 10}, {}, {resident_isqrt}, only(hit), 1},
             {"11 more", {main_actor.u16(0x32), 11}, {}, {resident_isqrt}, only()},
             {.name = "each difference reads the main actor, then the point; each sum the main actor, then the object",
              .accesses = {etc, load(main_actor.u16(0x2E)), load(point.u16(0x2C)), load(main_actor.u16(0x36)),
                           load(point.u16(0x34)), resident_isqrt, etc, load(main_actor.u16(0x32)),
                           load(point.u16(0x30)), load(main_actor.u16(0x84)), load(object_0.u16(0x84)),
                           load(main_actor.s16(0x86)), load(object_0.s16(0x86)), etc}},
         });
}

// The entry point lies where the reach has yet to be doubled, so the contact call must still
// receive 60 for an object that reaches 30. The object in s0 is returned directly, and the routine
// leaves through the address at stack word 36. The cursor was never raised here, so the object's
// byte +0x2B is the one change expected.
TEST(StageGTouchedObjectQuery, StageG16EntersAtTheDoubleReach) {
    play({"stage-g-16",
          0x8011187C,
          {},
          {lists, {{s0, object_0}, {s1, 2}, {s3, main_actor}, {stack.u32(36), 0x80101234}}},
          {resident_8002300C, 1}},
         {{.name = "the object in hand is found",
           .calls = {{resident_8002300C, main_actor, object_0, 60}},
           .holds = only({object_0.u8(0x2B), 2}),
           .result = object_0,
           .exit = 0x80101234}});
}

}  // namespace
}  // namespace test
