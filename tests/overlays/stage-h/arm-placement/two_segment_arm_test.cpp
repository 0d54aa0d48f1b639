/*
 * Runs the routine that sets a record's x, y and z to the end of a two-segment arm hung from a
 * reference point in the parent record. The rows supply the sines and cosines, with 4096 standing
 * for 1.0, so the expected coordinates follow from plain arithmetic. A swing angle splits a length
 * into a part along y and a horizontal part, and a plane angle then splits the horizontal part
 * between x and z. The same rows are played in two overlays.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record record_r = record(0), record_q = record(1), parent_p = record(2);
constexpr Place x = record_r.u16(0x2E), y = record_r.u16(0x32), z = record_r.u16(0x36);

// The four angles differ so that a listed sine or cosine call shows which field it came from.
// Length 200 goes with angles 0x100 and 0x300, length 100 with 0x200 and 0x400.
const Values arm{
    {record_r.u32(0x10), parent_p}, {parent_p.u16(0x2C), {1000, 0, 2000, 0, 3000}},  // x, y, z of the reference point
    {parent_p.s16(0x0C), 0x100},                                                     // the parent's swing angle
    {record_r.s16(0x58), 0x200},                                                     // the record's own angle
    {record_q.s16(0x56), 0x300},                                                     // plane of the first segment
    {record_r.s16(0x56), 0x400},                                                     // plane of the second
    {record_r.s16(0x156), 200},     {record_r.s16(0x64), 100},
};

// Traced for the first row: y = 2000 + 200 x 0.5 + 100 x 1.0 = 2200, x = 1000 - 200 x 1.0 x 0.25 -
// 100 x 0.5 x 0.5 = 925, and z = 3000 + 200 x 1.0 x 0.5 + 100 x 0.5 x 1.0 = 3150. The x parts are
// subtracted and the z parts added.
const Rows rows{
    {"each term takes its own sine or cosine, and each field is written twice",
     {},
     {{math::cos, {2048, 4096, 1024, 2048}}, {math::sin, {4096, 2048, 2048, 4096}}},
     {{math::cos, 0x100},
      {math::cos, 0x200},
      {math::sin, 0x100},
      {math::sin, 0x300},
      {math::cos, 0x300},
      {math::sin, 0x200},
      {math::sin, 0x400},
      {math::cos, 0x400}},
     {},
     any,
     {{y, 2100}, {y, 2200}, {x, 950}, {z, 3100}, {z, 3150}, {x, 925}}},
    {"no length leaves it on the reference point",
     {{record_r.s16(0x156), 0}, {record_r.s16(0x64), 0}},
     {},
     {etc},
     only({{x, 1000}, {y, 2000}, {z, 3000}})},
    {"angles 0: both lengths along y",
     {{parent_p.s16(0x0C), 0}, {record_r.s16(0x58), 0}},
     {{math::cos, 4096}, {math::sin, 0}},
     {etc},
     {{x, 1000}, {y, 2300}, {z, 3000}}},
    {"a first segment at a quarter swing, along x",
     {{record_r.s16(0x156), 100}, {record_r.s16(0x64), 0}},
     {{math::cos, {0, 0, 4096, 4096}}, {math::sin, {4096, 0, 0, 0}}},
     {etc},
     {{x, 900}, {y, 2000}, {z, 3000}}},
    {"h1 is taken as a signed half",  // -32768 x -1.0 gives 0x8000, so -32768 again
     {{record_r.s16(0x156), -32768}, {record_r.s16(0x64), 0}},
     {{math::cos, {0, 0, 2048, 0}}, {math::sin, {-4096, 0, 0, 0}}},
     {etc},
     {{x, 1000 + 16384}, {y, 2000}, {z, 3000}}},
    {"the sums wrap at 16 bits",
     {{parent_p.u16(0x30), 0xFFF0}, {record_r.s16(0x156), 0x20}, {record_r.s16(0x64), 0}},
     {{math::cos, 4096}, {math::sin, 0}},
     {etc},
     {y, 0x0010}},
};

TEST(TwoSegmentArm, PlacesTheRecordAtTheEndOfItsArm) {
    play({"stage-h-01", 0x8010B194, {record_r, record_q}, arm}, rows);
}

TEST(TwoSegmentArm, StandsInStageDToo) { play({"stage-d-05", 0x8010AD68, {record_r, record_q}, arm}, rows); }

}  // namespace
}  // namespace test
