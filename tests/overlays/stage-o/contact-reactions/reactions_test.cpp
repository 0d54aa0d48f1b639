/*
 * Covers six short reactions, each run from its own entry with a subject and another record as
 * arguments. Most make a contact call first and act on its answer by a second call, by marks in
 * the records or by clearing the cursor. Their conditions differ: some want a nonzero answer, one
 * any answer that is not negative, and one looks at bit 0x80. The returned value is pinned as
 * well, though for some reactions it does not tell a hit from a miss.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject = record(0), other = record(1), link = record(2), earlier = record(3);
constexpr Address resident_80022F04 = 0x80022F04, resident_80022D08 = 0x80022D08, resident_8001F40C = 0x8001F40C,
                  resident_8001FF7C = 0x8001FF7C, resident_8001DC9C = 0x8001DC9C, resident_8001F650 = 0x8001F650,
                  test_support_contact = 0x8010A870;
constexpr Place cursor = mem.u8(0x1F800182), contact_angle = mem.s32(0x1F80009C), hit_record_ptr = mem.u32(0x1F800080);

// The fields a reaction may write start at values unlike those it writes: the cursor at 3, the hit
// word at an earlier record and +0x15C at 7. A store of 0 therefore shows, and so does an unwanted
// write on a miss.
const Values scene{{other.u32(0xC0), link}, {cursor, 3}, {hit_record_ptr, earlier}, {subject.u8(0x15C), 7}};

TEST(ContactReactions, PassOnTheType1CallsAnswer) {
    // The third argument is the link read from the other record's +0xC0, and the answer 7 comes
    // back unchanged.
    play({"stage-o-02", 0x8010BB20, {subject, other}, scene},
         {{"the type-1 call", {}, {resident_8001F650, 7}, {{resident_8001F650, subject, other, link}}, only(), 7}});
}

TEST(ContactReactions, NoteAContactTestHit) {
    // A miss returns 0x1F800000, which is nonzero, so a caller cannot read the result as a plain
    // hit flag. The hit word and the marks are what record a hit, and a miss leaves the earlier
    // hit in place.
    play({"stage-o-02", 0x8010BBB0, {subject, other}, scene},
         {
             {"a miss", {}, {}, {{test_support_contact, subject, other, link}}, only(), 0x1F800000},
             {.name = "a hit",
              .answers = {test_support_contact, 1},
              .calls = {{test_support_contact, subject, other, link}},
              .result = 1,
              .stores = {{hit_record_ptr, other}, {subject.u8(0x15C), 0}, {subject.u8(0x164), 1}, {other.u8(0x29), 1}}},
         });
}

TEST(ContactReactions, NoteTheContactAngleAndCallResident80022D08AfterAHit) {
    // The angle is shifted right by 4 with its sign kept, and the low byte is stored: 0x0FFF
    // becomes 0xFF, -0x100 becomes 0xF0. The store comes before resident_80022D08, whose answer is
    // returned.
    play({"stage-o-02", 0x8010BC00, {subject, other}, scene},
         {
             {"no hit", {contact_angle, 0x0FFF}, {}, {{resident_80022F04, subject, other}}, only(), 0},
             {"a hit",
              {contact_angle, 0x0FFF},
              {{resident_80022F04, 1}, {resident_80022D08, 9}},
              {{resident_80022F04, subject, other},
               {resident_80022D08, subject, other, 1, 0, with({subject.u8(0x2B), 0xFF})}},
              only({subject.u8(0x2B), 0xFF}),
              9},
             {"a negative angle",
              {contact_angle, -0x100},
              {resident_80022F04, 1},
              {resident_80022F04, resident_80022D08},
              only({subject.u8(0x2B), 0xF0}),
              0},
         });
}

TEST(ContactReactions, HandANonNegativeResultOn) {
    // The test is for below zero, not for zero: -1 is returned at once, while 0 and 2 both travel
    // on as the third argument of resident_8001FF7C.
    play({"stage-o-02", 0x8010BC58, {subject, other}, scene},
         {
             {"a negative result", {}, {resident_8001F40C, -1}, {{resident_8001F40C, subject, other, 1}}, only(), -1},
             {"a result of 0 is passed on",
              {},
              {{resident_8001F40C, 0}, {resident_8001FF7C, 4}},
              {{resident_8001F40C, subject, other, 1}, {resident_8001FF7C, subject, other, 0, 1}},
              only(),
              4},
             {"a result of 2",
              {},
              {resident_8001F40C, 2},
              {resident_8001F40C, {resident_8001FF7C, subject, other, 2, 1}},
              only(),
              0},
         });
}

TEST(ContactReactions, ReactAndEndThePassWhenBit80IsClear) {
    // After a hit the result is 0x1F800000 whether the pass goes on or not. The cursor alone
    // carries the decision: 0x80 leaves it at 3, 0x7F sets it to 0.
    play({"stage-o-02", 0x8010BCA4, {subject, other}, scene},
         {
             {"no hit", {}, {}, {{resident_80022F04, subject, other}}, only(), 0},
             {"bit 0x80 set",
              {},
              {{resident_80022F04, 1}, {resident_8001DC9C, 0x80}},
              {{resident_80022F04, subject, other}, {resident_8001DC9C, subject, other, 0, 0}},
              only(),
              0x1F800000},
             {"bit 0x80 clear ends the pass",
              {},
              {{resident_80022F04, 1}, {resident_8001DC9C, 0x7F}},
              {resident_80022F04, resident_8001DC9C},
              only({cursor, 0}),
              0x1F800000},
         });
}

TEST(ContactReactions, MarkTheOtherRecordAfterAHit) {
    // The result is 1 with or without a hit, so only the other record's +0x2B shows which it was.
    play({"stage-o-02", 0x8010BCFC, {subject, other}, scene},
         {
             {"no hit", {}, {}, {{resident_80022F04, subject, other}}, only(), 1},
             {"a hit", {}, {resident_80022F04, 1}, {resident_80022F04}, only({other.u8(0x2B), 1}), 1},
         });
}

}  // namespace
}  // namespace test
