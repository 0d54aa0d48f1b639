/*
 * Tests a pair classifier and the list scan that relies on it. The classifier compares two upright
 * cylinders and answers -1 when apart, 0 for side contact, and 2 or 3 for vertical contact. The
 * scan filters the listed records, passes a suitable one to the classifier, and changes both
 * records' states on answer 2. The scan test supplies the classifier's answers itself, so its rows
 * do not depend on geometry.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Address test_record_contact = 0x80110CA0, scan_for_record_contact = 0x80110DE8;
constexpr Place list_b = mem.u32(0x1F800158), count_b = mem.u8(0x1F80015E);

/// Radii 40 and 60; the first spans y - 10 to y + 40, the second y - 20 to y + 60.
Values cylinders(int dx, int dy) {
    return {{mover.s16(0x80), 40},
            {mover.s16(0x84), {10, 50}},
            {object.s16(0x80), 60},
            {object.s16(0x84), {20, 80}},
            {x, 1000 + dx},
            {y, 2000 + dy},
            {z, 3000},
            {object.s16(0x2E), 1000},
            {object.s16(0x32), 2000},
            {object.s16(0x36), 3000}};
}

TEST(RecordContact, ClassifiesThePair) {
    // Touching counts as contact: distance 100 equals 40 + 60 and gives 0, while 101 gives -1. At
    // dx 30 the sideways depth is 70 and the vertical depth is 60 + 10 = 70, and the tie goes to
    // the vertical answer. At dy -61 the first's high end is at -21, one unit short of the
    // second's low end at -20.
    play({"stage-d", test_record_contact, {mover, object}},
         {
             {"at the summed radii", cylinders(100, 0), {}, {{math::isqrt, 10000}}, only(), 0},
             {"one unit further", cylinders(101, 0), {}, {math::isqrt}, only(), -1},
             {.name = "both x before both z",
              .given = cylinders(101, 0),
              .calls = {math::isqrt},
              .holds = only(),
              .result = -1,
              .accesses = {etc, load(x), load(object.s16(0x2E)), load(z), load(object.s16(0x36)), math::isqrt, etc}},
             {"beside", cylinders(90, 0), {}, {etc}, only(), 0},
             {"equal depths", cylinders(30, 0), {}, {etc}, only(), 3},
             {"first's y not below", cylinders(0, 20), {}, {etc}, only(), 3},
             {"first's y below", cylinders(0, -50), {}, {etc}, only(), 2},
             {"high end just under", cylinders(0, -61), {}, {etc}, only(), -1},
             {"low end just over", cylinders(0, 71), {}, {etc}, only(), -1},
         });
}

TEST(RecordContact, ScanPutsBothInStateTwo) {
    const Values listed = {{list_b, list},
                           {count_b, 2},
                           {list.u32(0), {object, second}},
                           {object.u8(0), {1, 0, 1, 0}},
                           {second.u8(0), {1, 0, 1, 0}}};
    // The two records differ in the byte at +5: 0 for the mover and 1 for the object.
    const Values both_in_state_two = {
        {mover.u8(0), 2}, {mover.u8(4), {2, 0, 0}}, {object.u8(0), 2}, {object.u8(4), {2, 1, 0}}};
    // The first suitable entry ends the scan with result 1, even when the classifier says -1. The
    // cursor holds the entries still unvisited: 1 after stopping at the first of two, 0 after
    // running through the list. The progress check comes before this, so its row leaves the cursor
    // untouched and returns -1.
    play({"stage-d", scan_for_record_contact, {mover}, listed},
         {
             {"progress_800BF80D set", {progress_800BF80D, 0xFF}, {}, {}, only(), -1},
             {"empty list", {count_b, 0}, {}, {}, only({object_pass_cursor, 0}), 0},
             {"answer 2",
              {},
              {test_record_contact, 2},
              {{test_record_contact, mover, object}},
              only({both_in_state_two, {object_pass_cursor, 1}}),
              1},
             {"apart ends the scan",
              {},
              {test_record_contact, -1},
              {test_record_contact},
              only({object_pass_cursor, 1}),
              1},
             {"answer 3 ends it too",
              {},
              {test_record_contact, 3},
              {test_record_contact},
              only({object_pass_cursor, 1}),
              1},
             {"inactive and wrong kinds are passed over",
              {{object.u8(0), 0}, {second.u8(3), 1}},
              {},
              {},
              only({object_pass_cursor, 0}),
              0},
             {"the second entry",
              {object.u8(2), 2},
              {test_record_contact, 2},
              {{test_record_contact, mover, second}},
              {},
              1},
         });
}

}  // namespace
}  // namespace test::geometry
