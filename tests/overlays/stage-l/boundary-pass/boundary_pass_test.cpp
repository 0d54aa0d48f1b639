/*
 * Checks a pass over a list of object pointers that holds matching objects at a boundary, and the
 * two tests that decide whether a record is held. An object matches with state byte 4 at +0 and
 * kind byte 0x69 at +2. It is held when its x is at or below the boundary's limit plus its own
 * reach; x then becomes that sum. The pass also marks the object and moves it to state 10, while
 * the tests on their own change x and answer 1 or 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), other = record(1), boundary = record(2), list = record(9);
constexpr Address hold_at_boundary = 0x80109CEC, test_against_stage_boundary = 0x8010A448,
                  test_against_boundary = 0x8010A464;
// The cursor starts at count and is lowered before an entry is handled, so one object stores 1,
// then 0. A null boundary pointer means nothing is held.
constexpr Place boundary_record_ptr = mem.u32(0x1F800260), walk_cursor = mem.u8(0x1F800183), count = mem.u8(0x1F800144);
constexpr Place limit = boundary.s16(0x2C), x = object.s16(0x2E), reach = object.s16(0x80);

// Stored low byte first, 0x00690004 puts state 4 at +0 and kind 0x69, which is 105, at +2. Limit
// 1000 plus reach 40 places the line at x 1040.
const Values one_object{{mem.u32(0x1F80013C), list},
                        {count, 1},
                        {list.u32(0), object},
                        {object.u32(0), 0x00690004},
                        {boundary_record_ptr, boundary},
                        {limit, 1000},
                        {reach, 40}};
const Values held{{x, 1040}, {object.u8(0x5E), 1}, {object.u8(0), 10}};

TEST(BoundaryPass, HoldsStateFourObjectsOfKind105AtTheLimit) {
    // The compare includes the line itself: 1040 is held, 1041 is not. In the last row 32000 +
    // 1000 is 33000, above x 32767, so the object is held and x stores the low half, 0x80E8. Cut
    // to a signed halfword first, the sum would be negative and the object missed.
    play({"stage-l-01 stage-l-02", hold_at_boundary, {}, one_object},
         {
             {.name = "exactly at the limit",
              .given = {x, 1040},
              .holds = only(held + Values{{walk_cursor, 0}}),
              .result = 0,
              .stores = Values{{walk_cursor, 1}, {walk_cursor, 0}} + held},
             {"below it", {x, 900}, {}, {}, only(held + Values{{walk_cursor, 0}}), 0},
             {"one above: nothing written", {x, 1041}, {}, {}, only({walk_cursor, 0}), 0},
             {"bytes +1 and +3 are ignored", {{x, 900}, {object.u32(0), 0xFF69FF04}}, {}, {}, {held}},
             {"state 5 does not match", {{x, 900}, {object.u8(0), 5}}, {}, {}, only({walk_cursor, 0})},
             {"kind 0x6A does not match", {{x, 900}, {object.u8(2), 0x6A}}, {}, {}, only({walk_cursor, 0})},
             {"no boundary record", {{x, 900}, {boundary_record_ptr, 0}}, {}, {}, only({walk_cursor, 0}), 0},
             {.name = "an empty list reads no entry and leaves the first cursor",
              .given = {{count, 0}, {mem.u8(0x1F800182), 7}, {mem.u32(0x1F80013C), 0x80300000}},
              .holds = only(),
              .result = 0,
              .stores = {{walk_cursor, 0}}},
             {"the sum is not cut before the compare",
              {{limit, 32000}, {reach, 1000}, {x, 32767}},
              {},
              {},
              {{x, 0x80E8}, {object.u8(0), 10}}},
         });
}

TEST(BoundaryPass, WalksTheWholeListAndHeedsTheRecordItFindsEachTime) {
    const Values two{{count, 2}, {list.u32(0), {object, other}}, {other.u32(0), 0x00690004}, {other.s16(0x2E), 900}};
    // The second object has no reach of its own here, so it stops at 1000. An object already in
    // state 10 is passed over, and the walk still goes on to the next.
    play({"stage-l-01", hold_at_boundary, {}, one_object + two},
         {
             {"both held", {x, 900}, {}, {}, {{object.u8(0), 10}, {other.u8(0), 10}, {other.s16(0x2E), 1000}}},
             {"the held one no longer matches",
              {{x, 900}, {object.u8(0), 10}},
              {},
              {},
              {{object.s16(0x2E), 900}, {other.u8(0), 10}}},
         });
}

TEST(BoundaryTests, AnswerWhetherTheRecordWasHeld) {
    play({"stage-l-01 stage-l-02", test_against_stage_boundary, {object}, one_object},
         {
             {.name = "held", .given = {x, 1040}, .holds = only({x, 1040}), .result = 1, .stores = {{x, 1040}}},
             {.name = "clear", .given = {x, 1041}, .holds = only(), .result = 0, .stores = {}},
             {.name = "no boundary: a1 holds the 0 read and a2 the record",
              .given = {boundary_record_ptr, 0},
              .holds = only({{a1, 0}, {a2, object}}),
              .result = 0,
              .stores = {}},
         });
    // The boundary comes in a1 and the object in a2. The limit stays in a0 zero-extended, 0xFFFE,
    // yet counts as -2 in the sum: -2 + 40 is 38, so x -5 is held and 39 is clear.
    play({"stage-l-01 stage-l-02", test_against_boundary, {0x1234, boundary, object}, one_object},
         {
             {.name = "held leaves the halves in a0 and v1",
              .given = {{limit, -2}, {x, -5}},
              .holds = {{x, 38}, {a0, 0xFFFE}, {v1, 40}},
              .result = 1},
             {.name = "clear the same",
              .given = {{limit, -2}, {x, 39}},
              .holds = only({{a0, 0xFFFE}, {v1, 40}}),
              .result = 0},
         });
}

}  // namespace
}  // namespace test
