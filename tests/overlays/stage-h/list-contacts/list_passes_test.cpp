/*
 * Checks two passes over lists of objects and a small step that leads to the swing-point contact.
 * A pass copies its list's count into a shared cursor byte, walks the list while that byte lasts,
 * skips inactive objects and picks a routine by the object's kind. The rows replace those routines
 * with prepared answers, so what is tested is the choice and the walk, not the contacts
 * themselves.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_a = record(0), object = record(1), other = record(2), reference = record(3), list = record(9);
// 0x80109458, 0x80109ED8 and 0x80109808 are routines of the stage module with tests of their own;
// here they appear only as expected calls.
constexpr Address resident_80022F04 = 0x80022F04, resident_80022D08 = 0x80022D08, react_to_object_record = 0x80109458,
                  resident_8002311C = 0x8002311C, swing_point_contact = 0x80109ED8,
                  range_and_angle_contact_at_placement = 0x80109808, resident_8001F650 = 0x8001F650;
// Both passes count in this one byte. It is read again after a call, so a routine that sets it to
// 0 ends the pass even with active objects left.
constexpr Place object_pass_cursor = mem.u8(0x1F800182), kind = object.u8(2), heading_byte = record_a.u8(0x2B);

TEST(StageHListZeroPass, KindsPickTheirReactions) {
    // The list holds two objects but the count is 1, so the second is reached only in rows that
    // raise the count to 2.
    const Values listed{
        {mem.u32(0x1F80013C), list}, {mem.u8(0x1F800144), 1}, {list.u32(0), {object, other}}, {object.u8(0), 1}};
    // Kind 211 gets its heading byte from the angle at +0x140 shifted right by 4: 0x0FFF gives
    // 0xFF. With the object's +0x46 set, half a turn is added first, so 0x0800 becomes 0x1000 and
    // the byte wraps to 0x00. If resident_80022F04 answers 0, neither the byte nor the second call
    // happens. A skipped inactive object still takes one off the count.
    play({"stage-h-01 stage-h-08", 0x8010AF60, {record_a}, listed, {resident_80022F04, 1}},
         {
             {"an empty list", {mem.u8(0x1F800144), 0}, {}, {}, only(), any, {{object_pass_cursor, 0}}},
             {"kind 106 goes to its reaction",
              {kind, 106},
              {},
              {{react_to_object_record, record_a, object}},
              only({object_pass_cursor, 0})},
             {"kind 211 sets the record's heading byte",
              {{kind, 211}, {record_a.u16(0x140), 0x0FFF}},
              {},
              {{resident_80022F04, record_a, object}, {resident_80022D08, record_a, object, 1, 0}},
              only({{heading_byte, 0xFF}, {object_pass_cursor, 0}})},
             {"or half a turn from it",
              {{kind, 211}, {record_a.u16(0x140), 0x0800}, {object.u8(0x46), 1}},
              {},
              {resident_80022F04, resident_80022D08},
              only({{heading_byte, 0x00}, {object_pass_cursor, 0}})},
             {"unless resident_80022F04 answers 0",
              {kind, 211},
              {resident_80022F04, 0},
              {resident_80022F04},
              only({object_pass_cursor, 0})},
             {"other kinds call nothing", {kind, 107}, {}, {}, only({object_pass_cursor, 0})},
             {"an inactive object uses up a count",
              {{mem.u8(0x1F800144), 2}, {kind, 106}, {object.u8(0), 0}, {other.u8(0), 1}, {other.u8(2), 106}},
              {},
              {{react_to_object_record, record_a, other}}},
             {"a reaction that clears the count ends the pass",
              {{mem.u8(0x1F800144), 2}, {kind, 106}, {other.u8(0), 1}, {other.u8(2), 106}},
              {react_to_object_record, sets({object_pass_cursor, 0})},
              {{react_to_object_record, record_a, object}}},
         });
}

TEST(StageHListOnePass, KindsPickTheirContacts) {
    // This pass has its own list pointer and count. The reference at +0xC0 is set because kinds 7
    // and 23 hand it to their contact as third argument.
    const Values listed{{mem.u32(0x1F800148), list},
                        {mem.u8(0x1F800150), 1},
                        {list.u32(0), {object, other}},
                        {object.u8(0), 1},
                        {object.u32(0xC0), reference}};
    // Kind 23 divides by sub-kind: 2 goes to the contact in the module, while 0, 1 and 3 go to
    // resident_8001F650. Kinds 6, 19 and 100 must call nothing. In the row with three entries the
    // middle object is inactive, so its kind 7 brings no call and kind 18 is handled twice.
    play({"stage-h-01 stage-h-08", 0x8010B078, {record_a}, listed},
         {
             {"an empty list", {mem.u8(0x1F800150), 0}, {}, {}, only(), any, {{object_pass_cursor, 0}}},
             {"kind 18", {kind, 18}, {}, {{resident_8002311C, record_a, object}}, only({object_pass_cursor, 0})},
             {"kind 7 goes to the swing-point contact",
              {kind, 7},
              {},
              {{swing_point_contact, record_a, object, reference}},
              only({object_pass_cursor, 0})},
             {"kind 23 of sub-kind 2 takes the contact from its reference record",
              {{kind, 23}, {object.u8(0x47), 2}},
              {},
              {{range_and_angle_contact_at_placement, record_a, object, reference}}},
             {"other sub-kinds go to resident_8001F650",
              {kind, 23},
              {},
              {{resident_8001F650, record_a, object, reference}}},
             {"sub-kind 1", {{kind, 23}, {object.u8(0x47), 1}}, {}, {resident_8001F650}},
             {"sub-kind 3", {{kind, 23}, {object.u8(0x47), 3}}, {}, {resident_8001F650}},
             {"kind 6", {kind, 6}, {}, {}, only({object_pass_cursor, 0})},
             {"kind 19", {kind, 19}, {}, {}, only({object_pass_cursor, 0})},
             {"kind 100", {kind, 100}, {}, {}, only({object_pass_cursor, 0})},
             {"every active object in turn",
              {{mem.u8(0x1F800150), 3}, {list.u32(0), {object, other, object}}, {kind, 18}, {other.u8(2), 7}},
              {},
              {{resident_8002311C, record_a, object}, {resident_8002311C, record_a, object}}},
             {"a contact that clears the count ends the pass",
              {{mem.u8(0x1F800150), 2}, {kind, 18}, {other.u8(0), 1}, {other.u8(2), 18}},
              {resident_8002311C, sets({object_pass_cursor, 0})},
              {{resident_8002311C, record_a, object}}},
         });
}

// The step adds the reference record from +0xC0 as third argument and returns the contact's
// answer, here 3, unchanged.
TEST(StageHSwingPointOf, FindsTheReferenceRecordAndAnswersAsTheContact) {
    play({"stage-h-01 stage-h-06",
          0x8010AEC0,
          {record_a, object},
          {object.u32(0xC0), reference},
          {swing_point_contact, 3}},
         {
             {"", {}, {}, {{swing_point_contact, record_a, object, reference}}, only(), 3},
         });
}

}  // namespace
}  // namespace test
