/*
 * Checks a pass that looks through a list for the first record that asks for a contact test with
 * the acting record, and then the test itself. The selectors at +2 and +3 decide whether a record
 * asks and what its answer changes. The pass answers 1 as soon as one record was tested, whatever
 * the outcome, and 0 if it reaches the end.
 */
#include "tests/overlays/stage-a/contact-passes/lists.h"

namespace test::passes {
namespace {

constexpr Address third_list_contact_pass = 0x8010EEA8, contact_test = 0x8010ED60, resident_isqrt = 0x80084080;

TEST(ThirdList, TheFirstRecordThatAsksIsTested) {
    // The first record, with selector 2, is passed over and the second is tested, so the cursor
    // goes from 3 to 2 to 1 and stays at 1 with the third record unvisited. Selector 1 needs +3 at
    // 0 and writes on answer 2 alone; selector 3 needs +3 at 3 or 4, and there even -1 sets the
    // mark. To reach the third record a case has to disqualify the second.
    play({"stage-e-01",
          third_list_contact_pass,
          {acting},
          {listed(list_2b, {first, second, third}), taking_part(first, 2), taking_part(second, 1),
           taking_part(third, 3, 4)}},
         {
             {"selector 1 with answer 2 writes the record",
              {},
              {contact_test, 2},
              {{contact_test, acting, second}},
              {{second.u8(0), 2}, {second.u8(4), {2, 2, 0}}, {object_pass_cursor, 1}},
              1},
             {.name = "another answer leaves it",
              .given = {second.u8(6), 7},
              .answers = {contact_test, 3},
              .calls = {contact_test},
              .holds = {{second.u8(0), 1}, {second.u8(6), 7}},
              .result = 1,
              // the kind is read once for both tests
              .accesses = {etc, load(first.u8(0)), load(first.u8(2)), load(object_pass_cursor), etc}},
             {"a second selector other than 0 passes it over",
              {second.u8(3), 1},
              {contact_test, 0},
              {{contact_test, acting, third}},
              {third.u8(0x2B), 0},
              1},
             {"selector 3 marks the record on any answer but 0",
              {second.u8(0), 0},
              {contact_test, -1},
              {contact_test},
              {third.u8(0x2B), 1},
              1},
             {"second selectors 3 and 4 only",
              {{second.u8(0), 0}, {third.u8(3), 5}},
              {},
              {},
              {object_pass_cursor, 0},
              0},
             {"none asks", {{second.u8(2), 2}, {third.u8(0), 0}}, {}, {etc}, {}, 0},
             {"an empty list",
              {{mem.u8(list_2b.count), 0}, {object_pass_cursor, 9}},
              {},
              {},
              {object_pass_cursor, 0},
              0},
         });
}

TEST(ThirdList, TheContactTest) {
    // Radii of 0x40, spans of 0x40 from 0x20: the answer is -1 without contact, 0 when the horizontal penetration
    // is less than the vertical overlap, else 2 or 3 by the sign of q.
    const Values sized{{acting.s16(0x80), 0x40},
                       {acting.s16(0x84), {0x20, 0x40}},
                       {first.s16(0x80), 0x40},
                       {first.s16(0x84), {0x20, 0x40}}};
    // The radii add up to 0x80, so a distance of 0x80 leaves a penetration of 0 and still counts
    // as contact, while 0x81 does not. At a distance of 0x40 the penetration is 0x80 - 0x40 =
    // 0x40, equal to the overlap of the two spans at the same height, which is not less and so
    // answers 3. Moving one record by 0x40 in y brings the overlap to 0, still contact, and 0x41
    // parts the spans. In the last case the difference of 0x8000 reads as -0x8000 in 16 bits.
    play({"stage-e-01", contact_test, {acting, first}, sized},
         {
             {.name = "touching, the penetration less than the overlap", .given = {first.s16(0x2E), 0x80}, .result = 0},
             {.name = "one unit apart", .given = {first.s16(0x2E), 0x81}, .result = -1},
             {.name = "deep inside, q positive",
              .result = 3,
              // dx before dz; the radii; dy, e and the spans; the penetration before p
              .accesses = {load(acting.u16(0x2E)), load(first.u16(0x2E)), load(acting.u16(0x36)), load(first.u16(0x36)),
                           resident_isqrt, load(acting.s16(0x80)), load(first.s16(0x80)), load(acting.u16(0x32)),
                           load(first.u16(0x32)), load(acting.u16(0x86)), load(first.u16(0x84)), load(acting.u16(0x84)),
                           load(acting.s16(0x86)), load(first.s16(0x86)), load(acting.u16(0x80)), load(first.u16(0x80)),
                           load(first.u16(0x86)), load(first.u16(0x84)), load(acting.u16(0x84))}},
             {.name = "a negative dy, q negative", .given = {acting.s16(0x32), -0x10}, .result = 2},
             {.name = "spans that only touch", .given = {acting.s16(0x32), 0x40}, .result = 3},
             {.name = "spans apart",
              .given = {acting.s16(0x32), 0x41},
              .result = -1,
              // the penetration's radii are read before the span test leaves
              .accesses = {etc, load(acting.s16(0x86)), load(first.s16(0x86)), load(acting.u16(0x80)),
                           load(first.u16(0x80)), etc}},
             {.name = "an equal penetration and overlap answer 3", .given = {first.s16(0x2E), 0x40}, .result = 3},
             {.name = "a y difference of 0x8000 counts as negative",
              .given = {{acting.s16(0x32), -0x8000}, {acting.s16(0x84), {0, 0x10}}, {first.s16(0x84), -0x8000}},
              .result = 3},
         });
}

}  // namespace
}  // namespace test::passes
