/*
 * Checks the routine at 0x80117188, which compares one coordinate of the record with two bounds
 * and turns the result into a main state of 0, 2 or 3. The byte at +3 selects the axis and bounds,
 * and bit 0 of +0x66 must agree with the side on which the actor stands. The same rows run against
 * four modules, and a further test pins the order of the loads.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);

TEST(ZoneCheck, AnswersAMainStateByZoneCodeAndDirectionBit) {
    const auto at = [](const char* name, int variant, Place axis, int value, int bits, int state) {
        return Row{name, {{self.u8(3), variant}, {axis, value}, {self.u16(0x66), bits}}, {}, {}, only(), state};
    };
    constexpr Place x = self.s16(0x2E), z = self.s16(0x36);
    // Between the bounds the code is 0 and so is the answer. Code 1 needs bit 0 set to answer 3,
    // and code -1 needs it clear to answer 2. The sign runs opposite ways on the two axes: x below
    // 14203 gives 1, while z below 7172 gives -1.
    const Rows rows{
        at("x, code 1, bit set", 0, x, 14202, 1, 3),
        at("x, code 1, only bit 0 counts", 0, x, 14202, 0xFFFE, 0),
        at("x, lower bound", 0, x, 14203, 1, 0),
        at("x, below the upper bound", 0, x, 15739, 0, 0),
        at("x, code -1, bit clear", 0, x, 15740, 0, 2),
        at("x, code -1, bit set", 0, x, 15740, 1, 0),
        at("z, code -1", 1, z, 7171, 0, 2),
        at("z, lower bound", 1, z, 7172, 0, 0),
        at("z, below the upper bound", 1, z, 11500, 1, 0),
        at("z, code 1", 1, z, 11501, 1, 3),
        at("variant 2, code -1", 2, z, 10999, 0, 2),
        at("variant 2, lower bound", 2, z, 11000, 0, 0),
        at("variant 2, below the upper bound", 2, z, 14000, 1, 0),
        at("variant 2, code 1", 2, z, 14001, 1, 3),
        at("no axis", 3, z, 0, 0, 0),
        at("no axis, variant 200", 200, x, 0, 1, 0),
    };
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-04", "stage-e-26"}) {
        play({module, 0x80117188, {self}}, rows);
    }
    // With z at 0 the code is -1, which is still in v1 at the return; the answer 2 is also left in
    // a0.
    play({"stage-e-26", 0x80117188, {self}}, {{"its registers",
                                               {{self.u8(3), 1}, {self.s16(0x36), 0}},
                                               {},
                                               {},
                                               {{a0, 2}, {a1, 1}, {a2, self + 0x60}, {v1, -1}},
                                               2}});
}

TEST(ZoneCheck, ReadsItsAxisOnceForBothBounds) {
    const auto between = [](const char* name, int variant, Place axis, int value) {
        return Row{
            .name = name, .given = {{self.u8(3), variant}, {axis, value}}, .accesses = {load(self.u8(3)), load(axis)}};
    };
    // The values lie between their bounds, so both comparisons have to run on a single load of the
    // axis. With code 0 the direction bit at +0x66 is not read at all.
    play({"stage-e-01", 0x80117188, {self}},
         {between("x", 0, self.s16(0x2E), 15000), between("z", 1, self.s16(0x36), 8000),
          between("z of variant 2", 2, self.s16(0x36), 12000)});
}

}  // namespace
}  // namespace test
