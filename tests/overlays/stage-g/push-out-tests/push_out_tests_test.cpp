#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), box = record(1), other = record(2);
constexpr Address box_test = 0x8010FAB0, pair_test = 0x8010FBFC;
constexpr Place x = self.u16(0x2E), y = self.u16(0x32), z = self.u16(0x36), flag_word = self.s16(0x17E);

// Box at the origin, 100 each way; the record reaches 10 and spans 20.
const Values centred_box{{box.u16(0), {0, 100, 0, 100}}, {self.u16(0x80), 10}, {self.s16(0x82), 20}};

// Some builds cut the routines into bodies that hand over in registers: both forms must agree.
TEST(StageGPushOutTests, BoxPushesTheRecordOutAlongTheAxisOfSmallerPenetration) {
    const Rows rows{
        {"no overlap in x", {x, 125}, {}, {}, only(), 0},
        {"no overlap in z", {{x, 0}, {z, 500}}, {}, {}, only(), 0},
        {"smaller penetration in x", {{x, 95}, {z, 0}}, {}, {}, only({x, 110}), 1},
        {"on the -x side", {{x, -95}, {z, 3}}, {}, {}, only({x, -110}), 3},
        {"equal penetrations go along z, and the centre line counts as +", {{x, 0}, {z, 0}}, {}, {}, only({z, 110}), 4},
        {"on the -z side", {{x, 0}, {z, -100}}, {}, {}, only({z, -110}), 2},
        // 20 more on the half extents and 40 on the spans: 125 + 130 is inside 260.
        {"a negative +0x17E widens the box", {{x, 125}, {z, 0}, {flag_word, -1}}, {}, {}, only({x, 130}), 1},
        {"positions wrap: a box at 65535 stands at -1",
         {{box.u16(0), 65535}, {x, 0}, {z, 0}},
         {},
         {},
         only({x, 109}),
         1},
    };
    for (const char* module : {"stage-g-08", "stage-g-01"}) play({module, box_test, {self, box}, centred_box}, rows);
}

// Both reach 10 and span 20, with a vertical span of 10.
const Values two_records{{self.u16(0x80), 10},    {self.s16(0x82), 20},   {self.s16(0x86), 10},
                         {other.u16(0x80), 10},   {other.s16(0x82), 20},  {other.s16(0x86), 10},
                         {other.u16(0x2E), 1000}, {other.u16(0x32), 300}, {other.u16(0x36), 500}};

TEST(StageGPushOutTests, PairPushesTheMoverOutOfTheOther) {
    const Rows rows{
        {"no overlap in x", {{x, 1050}, {y, 300}, {z, 500}}, {}, {}, only(), 0},
        {"no overlap in z", {{x, 1000}, {y, 300}, {z, 450}}, {}, {}, only(), 0},
        {"no overlap in y", {{x, 1000}, {y, 321}, {z, 500}}, {}, {}, only(), 0},
        {"smaller penetration in x", {{x, 1015}, {y, 310}, {z, 505}}, {}, {}, only({x, 1020}), 2},
        {"on the -x side", {{x, 985}, {y, 310}, {z, 505}}, {}, {}, only({x, 980}), 2},
        {"equal penetrations go along z", {{x, 1000}, {y, 300}, {z, 500}}, {}, {}, only({z, 520}), 1},
        {"on the -z side", {{x, 1004}, {y, 300}, {z, 485}}, {}, {}, only({z, 480}), 1},
        // The vertical reaches add to dy: 5 and 5 let the mover's y lie 10 less than the other's.
        {"y 10 less, within the vertical reaches",
         {{self.u16(0x84), 5}, {other.u16(0x84), 5}, {x, 1000}, {y, 290}, {z, 495}},
         {},
         {},
         only({z, 480}),
         1},
        // 50 more on each reach and 100 on the span: 60 + 70 is inside 140.
        {"a negative +0x17E widens both", {{flag_word, -1}, {x, 1060}, {y, 300}, {z, 500}}, {}, {}, only({x, 1070}), 2},
    };
    for (const char* module : {"stage-g-08", "stage-g-16", "stage-g-01"})
        play({module, pair_test, {self, other}, two_records}, rows);
}

// The cut builds hand over through the host at the side tests and at the push along z; the push to -x and the push
// along x of the pair test return from the middle body, and only the push to +x goes on to the stub's return block.
TEST(StageGPushOutTests, CutBodiesHandOverWhereTheCodeJumps) {
    struct Case {
        const char* name;
        Address start;
        Values given;
        std::vector<Address> jumps;
    };
    const Case cases[] = {
        {"box, to +x", box_test, {{x, 95}, {z, 0}}, {0x8010FB6C, 0x8010FBF4}},
        {"box, to -x", box_test, {{x, -95}, {z, 3}}, {0x8010FB6C}},
        {"box, to +z", box_test, {{x, 0}, {z, 0}}, {0x8010FB6C, 0x8010FBE0}},
        {"box, to -z", box_test, {{x, 0}, {z, -100}}, {0x8010FB6C, 0x8010FBE0}},
        {"box, no overlap", box_test, {{x, 125}}, {}},
        {"pair, along x", pair_test, {{x, 1015}, {y, 310}, {z, 505}}, {0x8010FCC4}},
        {"pair, along z", pair_test, {{x, 1000}, {y, 300}, {z, 500}}, {0x8010FCC4, 0x8010FD20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Machine machine("stage-g-01");
        machine.given(c.start == box_test ? centred_box : two_records).given(c.given);
        machine.call(c.start, self, c.start == box_test ? box : other);
        EXPECT_EQ(machine.jumps(), c.jumps);
    }
}

}  // namespace
}  // namespace test
