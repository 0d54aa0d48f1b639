/*
 * Checks the pass at 0x8010AFF8, which takes one subject record, given as an argument, over the
 * list at 0x1F80013C. It reads the slot count into the cursor, lowers the cursor before each
 * record is handled, skips inactive records and reacts by the type at +0x02. Reactions either call
 * on to other routines or mark the subject or the listed record at +0x2B. Since the loop reads the
 * cursor again after each record, a reaction can stop the pass by clearing it. Further cases enter
 * the type tree part way with registers set by hand.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject = record(0), listed = record(1), other = record(2), list = record(9);
constexpr Address resident_8001F40C = 0x8001F40C, resident_8001FF7C = 0x8001FF7C, resident_80022F04 = 0x80022F04,
                  resident_80022D08 = 0x80022D08, react_to_object_record = 0x8010940C;
// The angle is read as a signed word, which matters when it is shifted down to a byte for type 88.
constexpr Place cursor = mem.u8(0x1F800182), count = mem.u8(0x1F800144), type_02 = listed.u8(2),
                contact_angle = mem.s32(0x1F80009C);

// Only the first record is active, and the count stops before the second slot. Cases that need
// other raise the count to 2 and activate it themselves.
const Values listed_once{{mem.u32(0x1F80013C), list}, {count, 1}, {list.u32(0), {listed, other}}, {listed.u8(0), 1}};

TEST(StageOSubjectFirstListPass, TypesPickTheirReactions) {
    // For type 88 the subject's +0x2B gets the angle shifted right by 4, low byte only: 0x0FFF
    // gives 0xFF, and -0x100 gives -0x10, stored as 0xF0. The mark must be in place before
    // resident_80022D08 is called, which the case checks at the moment of the call. For type 64
    // only a negative result stops the second call, so 0 counts as a result. An inactive record
    // may be nonzero: 0xFE has bit 0 clear.
    play({"stage-o-02", 0x8010AFF8, {subject}, listed_once, {resident_80022F04, 1}},
         {
             {"an empty list reads no entry", {count, 0}, {}, {}, only(), any, {{cursor, 0}}},
             {"type 64 hands the result on",
              {type_02, 64},
              {resident_8001F40C, 2},
              {{resident_8001F40C, subject, listed, 1}, {resident_8001FF7C, subject, listed, 2, 1}},
              only({cursor, 0})},
             {"a result of 0 is handed on too",
              {type_02, 64},
              {resident_8001F40C, 0},
              {resident_8001F40C, {resident_8001FF7C, subject, listed, 0, 1}}},
             {"a negative result ends there",
              {type_02, 64},
              {resident_8001F40C, -1},
              {resident_8001F40C},
              only({cursor, 0})},
             {"type 88 marks the subject with the angle, then calls resident_80022D08",
              {{type_02, 88}, {contact_angle, 0x0FFF}},
              {},
              {{resident_80022F04, subject, listed},
               {resident_80022D08, subject, listed, 1, 0, with({{subject.u8(0x2B), 0xFF}})}},
              only({{subject.u8(0x2B), 0xFF}, {cursor, 0}}),
              any,
              {{cursor, 1}, {cursor, 0}, {subject.u8(0x2B), 0xFF}}},
             {"a negative angle gives the low byte of the shift",
              {{type_02, 88}, {contact_angle, -0x100}},
              {},
              {resident_80022F04, resident_80022D08},
              only({{subject.u8(0x2B), 0xF0}, {cursor, 0}})},
             {"type 88, resident_80022F04 answering 0",
              {type_02, 88},
              {resident_80022F04, 0},
              {resident_80022F04},
              only({cursor, 0})},
             {"type 103 goes to func_8010940C",
              {type_02, 103},
              {},
              {{react_to_object_record, subject, listed}},
              only({cursor, 0})},
             {"type 209 marks the listed record",
              {type_02, 209},
              {},
              {{resident_80022F04, subject, listed}},
              only({{listed.u8(0x2B), 1}, {cursor, 0}})},
             {"type 209, resident_80022F04 answering 0",
              {type_02, 209},
              {resident_80022F04, 0},
              {resident_80022F04},
              only({cursor, 0})},
             {"other types call nothing", {type_02, 65}, {}, {}, only({cursor, 0})},
             {"nor does 210", {type_02, 210}, {}, {}, only({cursor, 0})},
             {"an inactive record uses up a count and a slot",
              {{count, 2}, {type_02, 103}, {listed.u8(0), 0xFE}, {other.u8(0), 1}, {other.u8(2), 103}},
              {},
              {{react_to_object_record, subject, other}}},
             {"a reaction that clears the cursor ends the pass",
              {{count, 2}, {type_02, 103}, {other.u8(0), 1}, {other.u8(2), 103}},
              {react_to_object_record, sets({cursor, 0})},
              {{react_to_object_record, subject, listed}}},
         });
}

// Three entries of other modules lie in the type tree: they find the listed record's type in v1 and, at the first, the
// verdict "type below 89" in v0, with the walk's registers set and the cursor at 0, so the pass ends after the record
// in hand.
TEST(StageOSubjectFirstListPass, EntriesInTheTypeTreeGoOnFromTheirRegisters) {
    // s2 already points at the second slot, as it does while the first record is in hand. The
    // cursor of 0 keeps that slot from being read unless a case raises it.
    const Values walking{{s0, listed}, {s1, subject}, {s2, list + 4}, {s3, 0x1F800000}, {sp, stack}, {cursor, 0}};
    // The three starts need different registers. 0x8010B06C trusts v0 for the side and then v1 for
    // the type, so the two must agree for a reaction to happen. 0x8010B084 looks at v1 alone.
    // 0x8010B07C does not react to the type: type 64 in v1 causes no call there, and with the
    // cursor at 1 the next record, other, is handled.
    play({"stage-o-02", 0x8010B06C, {}, listed_once + walking, {resident_80022F04, 1}},
         {
             {"below 89, type 64 makes its two-step contact",
              {{v0, 1}, {v1, 64}},
              {resident_8001F40C, 2},
              {{resident_8001F40C, subject, listed, 1}, {resident_8001FF7C, subject, listed, 2, 1}}},
             {"v0, not the type, picks the side: 64 with v0 = 0 calls nothing", {{v0, 0}, {v1, 64}}, {}, {}},
             {"from 89 up, type 103 goes to func_8010940C",
              {{v0, 0}, {v1, 103}},
              {},
              {{react_to_object_record, subject, listed}}},
             {"and 209 with v0 = 1 calls nothing", {{v0, 1}, {v1, 209}}, {}, {}},
             {.name = "the second entry tests 103 and 209 alone: 209 marks the listed record",
              .given = {v1, 209},
              .calls = {{resident_80022F04, subject, listed}},
              .holds = only({listed.u8(0x2B), 1}),
              .start = 0x8010B084},
             {.name = "and 103 goes to func_8010940C",
              .given = {v1, 103},
              .calls = {{react_to_object_record, subject, listed}},
              .start = 0x8010B084},
             {.name = "the way out of the lower side goes on with the next record",
              .given = {{v1, 64}, {cursor, 1}, {other.u8(0), 1}, {other.u8(2), 103}},
              .calls = {{react_to_object_record, subject, other}},
              .start = 0x8010B07C},
         });
}

}  // namespace
}  // namespace test
