/*
 * Plays four stage-m routines on one record that holds a heading, a speed and a position, with the
 * resident calls answered by the test. Three routines probe around the record and turn the answer
 * into a byte of it and a result; the fourth moves the record by its heading and speeds. The stop
 * byte links them: once set, it keeps the first routine from probing and the motion step from
 * changing x and z. The rows compare the calls made, the fields changed and, where given, the
 * result.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80045CAC = 0x80045CAC, resident_800455C0 = 0x800455C0, resident_80049674 = 0x80049674;
constexpr Address resident_sin = 0x80083E80, resident_cos = 0x80083F50;
constexpr Place probe_byte = self.u8(0x29), half_40 = self.u16(0x40), speed = self.s16(0x44),
                vertical_speed_50 = self.s16(0x50), stop_byte = self.u8(0x5F), heading_60 = self.u16(0x60),
                extent = self.u16(0x80), reverse_byte = self.u8(0xBE);
// Signed words with the whole units in the upper half. Sine and cosine count 4096 as one, so a
// speed of 16 straight along an axis moves one whole unit, 0x10000.
constexpr Place fine_x = self.s32(0x2C), fine_y = self.s32(0x30), fine_z = self.s32(0x34);
constexpr Place probe_result_angle = mem.u16(0x1F8001A0), probe_result_flags = mem.u16(0x1F8001A6);

// The routine returns the stop byte as it leaves it. A hit stores the reverse byte with bit 2 set:
// 2 becomes 6, while 4 stays 4, which an addition would turn into 8.
TEST(LineOfMotionProbe, ProbesWithTheReachSignedByTheSpeedAndStops) {
    // The heading 0x9000 must arrive sign-extended, as -0x7000. The expected return address in ra
    // ties the call to one call site.
    const auto probes = [](const char* name, s32 speed_now, s32 extent_now, s32 reach) {
        return Row{name,   {{speed, speed_now}, {extent, extent_now}, {heading_60, 0x9000}},
                   {},     {{resident_80045CAC, self, reach, 0, -0x7000, with({ra, 0x801177D4})}},
                   only(), 0};
    };
    // The extent 0x8001 negated is 0xFFFF7FFF, and its low half read as signed is 0x7FFF, so an
    // oversized extent turns a backward reach into a forward one.
    play({"stage-m", 0x80117774, {self}}, {
                                              {"a set stop byte makes no probe", {stop_byte, 7}, {}, {}, only(), 7},
                                              probes("speed 0 passes the extent", 0, 100, 100),
                                              probes("a negative speed negates it", -1, 100, -100),
                                              probes("the reach is cut to 16 bits", -1, 0x8001, 0x7FFF),
                                              {"a hit stops it with its reverse byte",
                                               {reverse_byte, 2},
                                               {resident_80045CAC, 1},
                                               {resident_80045CAC},
                                               only({stop_byte, 6}),
                                               6},
                                              {"the reverse byte may hold the hit bit",
                                               {reverse_byte, 4},
                                               {resident_80045CAC, 1},
                                               {resident_80045CAC},
                                               only({stop_byte, 4}),
                                               4},
                                          });
}

// The stop byte is tested before the cosine and sine are asked for, but the vertical move is made
// either way.
TEST(MotionStep, MovesAlongTheHeadingAndByTheVerticalSpeed) {
    const Values placed{
        {fine_x, 0x10000}, {fine_y, 0x30000}, {fine_z, 0x20000}, {heading_60, 0x8000}, {vertical_speed_50, -1}};
    // The cosine is asked for first, then the sine, both with the heading as a signed half: 0x8000
    // is passed as -0x8000.
    const Calls turned{{resident_cos, -0x8000, with({ra, 0x80117834})},
                       {resident_sin, -0x8000, with({ra, 0x8011784C})}};
    // Speed 2 adds 2 * 3000 to x and takes 2 * 1000 from z, while y gains the vertical speed times
    // 4096. Nothing clamps a coordinate: 0x7FFFFFFF + 3000 becomes 0x80000BB7.
    play({"stage-m", 0x80117800, {self}, placed, {{resident_cos, 3000}, {resident_sin, 1000}}},
         {
             {"a positive speed",
              {speed, 2},
              {},
              turned,
              only({{fine_x, 0x10000 + 6000}, {fine_z, 0x20000 - 2000}, {fine_y, 0x30000 - 4096}})},
             {"a negative speed",
              {speed, -3},
              {},
              turned,
              only({{fine_x, 0x10000 - 9000}, {fine_z, 0x20000 + 3000}, {fine_y, 0x30000 - 4096}})},
             {"speed 0 still takes the cosine and sine",
              {{speed, 0}, {vertical_speed_50, 2}},
              {},
              turned,
              only({fine_y, 0x30000 + 8192})},
             {"x wraps",
              {{speed, 1}, {fine_x, 0x7FFFFFFF}, {vertical_speed_50, 0}},
              {},
              turned,
              only({{fine_x, 0x80000BB7}, {fine_z, 0x20000 - 1000}})},
             {"a set stop byte moves only y", {{speed, 2}, {stop_byte, 1}}, {}, {}, only({fine_y, 0x30000 - 4096})},
         });
}

// The low byte of the answer decides whether anything is changed, then its bit 0 becomes the
// result: 0x100 counts as no answer, 2 gives 0 and 3 gives 1.
TEST(ProbeThrough800455C0, KeepsBitZeroAndTakesTheProbeResultAngle) {
    // Bit 15 of the flags starts set and the halfword +0x40 nonzero, so a row in which the
    // halfword must survive would show a wrong clear.
    const Values scene{{heading_60, 0x0123}, {half_40, 5}, {probe_result_flags, 0x8000}};
    const Call probed{resident_800455C0, self, 0, 0, 0x0123, with({ra, 0x80118144})};
    // The answer leaves new values in a1 and a2. The second call is expected with 0x77 and 0x88,
    // so the routine must not reload these registers between the two calls.
    const auto leaves_args = [](Machine& m) {
        m.set(a1, 0x77);
        m.set(a2, 0x88);
        return 3;
    };
    // The heading is read from probe_result_angle after the second call, since that call writes
    // the 0x0ABC; the word itself is therefore listed with any. Half a turn is 0x800: 0xF900 +
    // 0x800 is 0x10100, cut to 256.
    play({"stage-m", 0x801180E8, {self}, scene},
         {
             {"a set probe byte makes no probe", {probe_byte, 3}, {}, {}, only(), 3},
             {"an answer with a low byte of 0", {}, {resident_800455C0, 0x100}, {probed}, only(), 0},
             {"bit 0 clear: the flags clear the halfword +0x40",
              {},
              {resident_800455C0, 2},
              {probed},
              only({half_40, 0}),
              0},
             {"bit 15 clear keeps the halfword +0x40",
              {probe_result_flags, 0x7FFF},
              {resident_800455C0, 2},
              {probed},
              only(),
              0},
             {"bit 0 set takes probe_result_angle",
              {probe_result_flags, 0},
              {{resident_800455C0, leaves_args}, {resident_80049674, sets({probe_result_angle, 0x0ABC}, 0)}},
              {probed, {resident_80049674, self, 0x77, 0x88, with({ra, 0x80118188})}},
              only({{probe_byte, 1}, {heading_60, 0x0ABC}, {probe_result_angle, any}}),
              1},
             {"the reverse byte looks half a turn round",
              {{reverse_byte, 1}, {heading_60, 0xF900}},
              {},
              {{resident_800455C0, self, 0, 0, 256}},
              only(),
              0},
         });
}

TEST(DoubleProbe, TriesOffset130OnlyAfterNoHitAtOffsetMinus30) {
    // Both probes reach 60 along the same heading; the return addresses tell the two call sites
    // apart.
    const Calls both{{resident_80045CAC, self, 60, -30, 0x0123, with({ra, 0x80118218})},
                     {resident_80045CAC, self, 60, 130, 0x0123, with({ra, 0x80118240})}};
    // The stop byte starts at 9 and does not prevent probing here. A hit overwrites it with 1, and
    // a miss on both probes leaves the 9 while the result is 0.
    play({"stage-m", 0x801181AC, {self}, {{heading_60, 0x0123}, {stop_byte, 9}}},
         {
             {"no hit leaves the stop byte", {}, {}, both, only(), 0},
             {"a hit at offset -30 skips offset 130", {}, {resident_80045CAC, 1}, {both[0]}, only({stop_byte, 1}), 1},
             {"a hit at offset 130", {}, {resident_80045CAC, {0, 1}}, both, only({stop_byte, 1}), 1},
         });
}

TEST(DoubleProbe, PassesTheHeadingAsSixteenBits) {
    // Only the first probe is compared; etc lets the second one follow.
    const auto turned = [](const char* name, s32 reverse, s32 from, s32 passed) {
        return Row{
            name, {{reverse_byte, reverse}, {heading_60, from}}, {}, {{resident_80045CAC, self, 60, -30, passed}, etc}};
    };
    // The half turn is added before the cut to a signed half: 0x7C00 + 0x800 is 0x8400, passed as
    // -31744. Without a reverse byte the sign extension still applies, so 0x9000 gives -28672.
    play({"stage-m", 0x801181AC, {self}}, {
                                              turned("reversed past a turn", 1, 0xF900, 256),
                                              turned("reversed to a negative heading", 1, 0x7C00, -31744),
                                              turned("plain and negative", 0, 0x9000, -28672),
                                          });
}

}  // namespace
}  // namespace test
