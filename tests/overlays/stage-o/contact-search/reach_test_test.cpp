#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record subject = record(0), other = record(1), link = record(2);
constexpr Address resident_isqrt = 0x80084080;
constexpr Place flag_29 = subject.u8(0x29);

/// The link at (1000, 500, 2000) and the subject 30 and 40 off it, 50 away; reaches 20 and 30, +0x84 terms 10 and 15,
/// +0x86 terms 40 and 40: in the span while the subject's y is at most 35 more than the link's.
const Values in_reach{{link.s16(0x2C), 1000},    {link.s16(0x30), 500},    {link.s16(0x34), 2000},
                      {subject.s16(0x2E), 1030}, {subject.s16(0x32), 500}, {subject.s16(0x36), 2040},
                      {subject.s16(0x80), 20},   {other.s16(0x80), 30},    {subject.s16(0x84), 10},
                      {other.s16(0x84), 15},     {subject.s16(0x86), 40},  {other.s16(0x86), 40}};

TEST(ReachTest, TouchesWithinBothReachesAndTheSpan) {
    play({"stage-o-02", 0x8010BD2C, {subject, other, link}, in_reach},
         {
             {"touches", {}, {}, {{resident_isqrt, 2500}}, only({flag_29, 1}), 1},
             {"at the edge of the span", {subject.s16(0x32), 535}, {}, {resident_isqrt}, only({flag_29, 1}), 1},
             {"one unit more", {subject.s16(0x32), 536}, {}, {resident_isqrt}, only(), 1},
             {"a value t below 0 wraps out of it", {subject.s16(0x32), 300}, {}, {resident_isqrt}, only(), 1},
             {"one unit out of reach", {other.s16(0x80), 29}, {}, {resident_isqrt}, only(), 50},
             {"the distance is its low half", {}, {resident_isqrt, 0x10031}, {resident_isqrt}, only({flag_29, 1}), 1},
             {"the largest differences",
              {{subject.s16(0x2E), 0}, {link.s16(0x2C), -32768}, {subject.s16(0x36), 0}, {link.s16(0x34), -32768}},
              {resident_isqrt, 0},
              {{resident_isqrt, 0x80000000}},
              only({flag_29, 1}),
              1},
         });
}

}  // namespace
}  // namespace test
