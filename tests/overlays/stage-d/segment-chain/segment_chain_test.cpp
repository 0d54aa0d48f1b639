/*
 * Checks the routines of a segment chain one by one, then the drivers that call them. Set up takes
 * 13 records and, for variants 0 and 1, spawns a linked actor. After that the straight motion
 * steps the anchor, moves a spring and updates the records, and variant 1 adds a swing that places
 * the point again. The routines work together through self: the anchor step writes 0x66 to 0x6A,
 * from which spring and swing place the point, and the rates carry over between calls. The driver
 * tests list the motions as expected calls, so they cover the dispatch alone.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), first = record(2), last = record(3);
// Both rates count in 256ths: a step adds rate >> 8 to the spring or the angle. The shift rounds
// down, so a rate of -50 still moves the spring by -1, while a rate of 152 moves the angle by 0.
constexpr Place main_state = self.u8(4), phase = self.u8(5), count = self.u8(8), link = self.u32(0x10),
                byte_0B = self.u8(11), spring = self.s16(0x72), spring_rate = self.s16(0x74),
                acceleration = self.s16(0x7A), reference = self.s16(0x7C), swing_angle = self.s16(0x6C),
                swing_rate = self.s16(0x6E), point_x = self.s16(0x60), point_y = self.s16(0x62);
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, spawn_variant_0 = 0x80117CF8,
                  spawn_variant_1 = 0x80117F3C, anchor_step = 0x801284AC, straight_motion = 0x801281B8,
                  swing = 0x801285EC, resident_sin = 0x80083E80, resident_cos = 0x80083F50;

// The number at 0x800ED098 is tested before a record is taken: with 12 instead of 13, no call is
// made, count stays at 13 and the chain goes straight to state 3. On success count ends at 12,
// with 13 in the byte at 9.
TEST(SegmentChain, SetsUp) {
    Values half_2_values;
    // Thirteen different values, so a record that gets the wrong table entry is noticed.
    for (u32 i = 0; i < 13; ++i) half_2_values += {mem.u16(0x801498C4 + 2 * i), 100 + i};
    // The first and last records pin the pattern. The halfword at 6 is the index less one (-1 and
    // 11), the one at 2 is the table entry (100 + 12 = 112 for the last), and the last argument of
    // resident_80051B04 runs from 24 to 36. Spring and reference start equal, so there is nothing
    // to pull back at first. A spawn that answers 0 leaves link at 0, and set up still completes.
    play({"stage-d-27 stage-d-52 stage-d-66",
          0x80128308,
          {self},
          half_2_values + Values{{mem.s16(0x800ED098), 13}, {self.u16(0x60), {1, 2, 3}}, {self.u16(0x7E), 9}}},
         {
             {"variant 0",
              {},
              {{resident_8007AAE8,
                {record(10), record(11), record(12), record(13), record(14), record(15), record(16), record(17),
                 record(18), record(19), record(20), record(21), record(22)}},
               {spawn_variant_0, linked}},
              {resident_8007AAE8,
               {resident_80051B04, record(10), 12, 24},
               etc,
               resident_8007AAE8,
               {resident_80051B04, record(22), 12, 36},
               {spawn_variant_0, self}},
              {{main_state, 1},
               {count, 12},
               {self.u8(9), 13},
               {byte_0B, 32},
               {self.u32(0x18), 0x8013E9D8},
               {self.u32(0xC0), record(10)},
               {self.u32(0xF0), record(22)},
               {record(10).s16(6), -1},
               {record(22).s16(6), 11},
               {record(22).u16(2), 112},
               {self.s16(0x56), 3368},
               {link, linked},
               {self.u16(0x60), {0, 0, 0}},
               {spring, 420},
               {reference, 420},
               {acceleration, 640},
               {self.u16(0x7E), 0}}},
             {"variant 1 without a linked actor",
              {self.u8(3), 1},
              {{resident_8007AAE8, record(10)}, {spawn_variant_1, 0}},
              {resident_8007AAE8, resident_80051B04, etc, {spawn_variant_1, self}},
              {{self.s16(0x56), 1700},
               {link, 0},
               {byte_0B, 0},
               {spring, 400},
               {reference, 400},
               {acceleration, 512},
               {main_state, 1}}},
             {"other variant",
              {self.u8(3), 2},
              {{resident_8007AAE8, record(10)}},
              {resident_8007AAE8, resident_80051B04, etc},
              {{self.s16(0x56), 0}, {spring, 0}, {reference, 0}, {acceleration, 512}, {byte_0B, 0}}},
             {"too few records", {mem.s16(0x800ED098), 12}, {}, {}, only({{count, 13}, {main_state, 3}})},
         });
}

// The rate gains the acceleration, loses some when the spring is beyond its reference, is damped
// by 100 without crossing 0, and is held within 15360 either way before it moves the spring. In
// one step 0 + 640 - 100 = 540, and 540 >> 8 = 2 takes the spring from 420 to 422.
TEST(SegmentChain, Springs) {
    Values subrecords;
    for (u32 i = 0; i < 12; ++i) subrecords += {self.u32(0xC0 + 4 * i), record(10 + i)};
    // point_y adds the reference, -50 + 420 = 370, and not the spring, which has just moved to
    // 422. At the lower bound, -20000 is damped to -19900 and held at -15360, which moves the
    // spring by -60 to 360. An acceleration of 50 is less than the damping, so the rate ends at 0
    // rather than -50.
    play({"stage-d-52",
          0x801281B8,
          {self},
          subrecords
              + Values{{count, 12},
                       {spring, 420},
                       {reference, 420},
                       {acceleration, 640},
                       {self.s16(0x66), 7},
                       {self.s16(0x68), -50}}},
         {
             {"one step",
              {},
              {},
              {{anchor_step, self}},
              {{spring_rate, 540},
               {spring, 422},
               {point_x, 7},
               {point_y, 370},
               {record(10).s16(0xC), 15},
               {record(11).s16(0xC), 25},
               {record(12).s16(0xC), 35},
               {record(21).s16(0xC), 122}}},
             {"pulled back", {{spring, 432}, {spring_rate, 1000}}, {}, {etc}, {{spring_rate, 1468}, {spring, 437}}},
             {"damps to rest", {{acceleration, 50}}, {}, {etc}, {{spring_rate, 0}, {spring, 420}}},
             {"damps a negative rate",
              {{acceleration, 0}, {spring_rate, -150}},
              {},
              {etc},
              {{spring_rate, -50}, {spring, 419}}},
             {"bounded", {{acceleration, 0}, {spring_rate, -20000}}, {}, {etc}, {{spring_rate, -15360}, {spring, 360}}},
             {"bounded up",
              {{acceleration, 0}, {spring_rate, 20000}, {reference, 2000}},
              {},
              {etc},
              {{spring_rate, 15360}}},
         });
}

// The anchor moves only with a linked actor, and then either a nonzero answer or that actor's byte
// at 1 is enough. Without a link, a nonzero answer still sets self's byte at 1 and calls
// resident_800517F8. count is 13 during that call and 12 afterwards, so the raise and the restore
// must stay paired around it.
TEST(SegmentChain, StepsTheAnchor) {
    // The distance from the first record to the last is halved and cut to 16 bits: 0x30005 - 1 =
    // 0x30004, half of that is 0x18002, and 0x8002 is passed as -32766. The anchor takes the last
    // record's low halves: 5, -8 and 0x22. The halfword at 0x50 takes point_y's 6, left by the
    // previous motion, because the straight motion calls this step before it writes the point.
    play({"stage-d-27",
          0x801284AC,
          {self},
          {{self.u32(0xF0), last},
           {self.u32(0xC0), first},
           {last.s32(0x2C), 0x30005},
           {first.s32(0x2C), 1},
           {last.s32(0x30), -8},
           {last.s32(0x34), 0x22},
           {count, 12},
           {point_x, 5},
           {point_y, 6}}},
         {
             {"resident_800779D0 answers, the anchor moves",
              {link, linked},
              {{0x800779D0, 1}},
              {{0x800779D0, self, -32766, -4, 0x11}, {0x800517F8, self}},
              only({{self.u8(1), 1},
                    {count, 12},
                    {linked.s16(0x36), 0x22},
                    {self.u16(0x4E), 5},
                    {self.u16(0x50), 6},
                    {self.u32(0x14), self + 0x66},
                    {self.u16(0x52), 0x22},
                    {self.s16(0x66), 5},
                    {self.s16(0x68), -8},
                    {self.s16(0x6A), 0x22}})},
             {"the linked actor's +1 set",
              {{link, linked}, {linked.u8(1), 1}},
              {{0x800779D0, 0}},
              {0x800779D0, 0x800517F8},
              {{self.s16(0x66), 5}}},
             {"neither", {link, linked}, {{0x800779D0, 0}}, {0x800779D0}, only()},
             {"no linked actor",
              {},
              {{0x800779D0, 3}},
              {0x800779D0, {0x800517F8, with({count, 13})}},
              only({{self.u8(1), 1}, {count, 12}})},
         });
}

// In these rows the rate is stepped against its own sign, by 512 up to a size of 270 and by 1024
// from 271 on; a rate of 0 goes up to 512. At an angle of 61 another 128 is added in the same
// direction: 1000 - 1024 - 128 = -152, and -152 >> 8 = -1 brings the angle to 60.
TEST(SegmentChain, Swings) {
    // Sine and cosine use 4096 for 1 and scale the reference: 2048 gives point_x 10 + 210 = 220,
    // and 4096 gives point_y 20 + 420 = 440. The rate is bounded to 12800 before it moves the
    // angle, and the angle to 300 after: 299 + 50 = 349 becomes 300. -297 with a rate of -348
    // reaches -299, inside the limit, and is kept.
    play(
        {"stage-d-27 stage-d-52 stage-d-66",
         0x801285EC,
         {self},
         {{reference, 420}, {self.s16(0x66), 10}, {self.s16(0x68), 20}}},
        {
            {"from rest",
             {},
             {{resident_sin, 0}, {resident_cos, 4096}},
             {{resident_sin, 2}, {resident_cos, 2}},
             {{swing_rate, 512}, {swing_angle, 2}, {point_x, 10}, {point_y, 440}}},
            {"from angle 2 and rate 512",
             {{swing_angle, 2}, {swing_rate, 512}},
             {{resident_sin, 2048}, {resident_cos, 0}},
             {{resident_sin, 0}, {resident_cos, 0}},
             {{swing_rate, -512}, {swing_angle, 0}, {point_x, 220}, {point_y, 20}}},
            {"270 steps by 512", {{swing_rate, 270}}, {}, {etc}, {{swing_rate, -242}}},
            {"271 steps by 1024", {{swing_rate, 271}}, {}, {etc}, {{swing_rate, -753}}},
            {"-270 steps by 512", {{swing_rate, -270}}, {}, {etc}, {{swing_rate, 242}}},
            {"-271 steps by 1024", {{swing_rate, -271}}, {}, {etc}, {{swing_rate, 753}}},
            {"edge damps", {{swing_angle, 61}, {swing_rate, 1000}}, {}, {etc}, {{swing_rate, -152}, {swing_angle, 60}}},
            {"edge damps a negative rate",
             {{swing_angle, -61}, {swing_rate, -1000}},
             {},
             {etc},
             {{swing_rate, 152}, {swing_angle, -61}}},
            {"bounded",
             {{swing_angle, 299}, {swing_rate, 20000}},
             {},
             {etc},
             {{swing_rate, 12800}, {swing_angle, 300}}},
            {"bounded below",
             {{swing_angle, -250}, {swing_rate, -20000}},
             {},
             {etc},
             {{swing_rate, -12800}, {swing_angle, -300}}},
            {"keeps -299",
             {{swing_angle, -297}, {swing_rate, -1500}},
             {},
             {etc},
             {{swing_rate, -348}, {swing_angle, -299}}},
        });
}

// Motion happens in main_state 1, where the byte at 3 and the phase choose it. A link of 0, or a
// linked actor whose byte at 0x5E is 2, releases the chain: link and byte_0B are cleared and the
// phase becomes 1. With link at 0, the anchor step no longer writes to the former actor.
TEST(SegmentChain, Drives) {
    // For variant 1 the straight motion has to run before the swing, since both write point_x and
    // point_y and the swing's result must stand. Variant 0 still moves in the call that releases
    // it, while the gated release of variant 1 makes no call. Once in phase 1, variant 1 runs the
    // straight motion without the swing.
    play({"stage-d-52 stage-d-66", 0x80128760, {self}, {{main_state, 1}, {link, linked}, {byte_0B, 32}}},
         {
             {"sets up", {main_state, 0}, {}, {{0x80128308, self}}, only()},
             {"final state", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
             {"state 2", {main_state, 2}, {}, {}, only()},
             {"linked", {}, {}, {{straight_motion, self}}, only()},
             {"released", {linked.u8(0x5E), 2}, {}, {straight_motion}, only({{byte_0B, 0}, {link, 0}, {phase, 1}})},
             {"swings", {self.u8(3), 1}, {}, {{straight_motion, self}, {swing, self}}, only()},
             {"swing gated",
              {{self.u8(3), 1}, {mem.u8(0x1F800207), 6}, {link, 0}},
              {},
              {},
              only({{byte_0B, 0}, {link, 0}, {phase, 1}})},
             {"released swing", {{self.u8(3), 1}, {phase, 1}, {mem.u8(0x1F800207), 6}}, {}, {straight_motion}, only()},
             {"other variant", {self.u8(3), 2}, {}, {}, only()},
             {"other phase", {phase, 2}, {}, {}, only()},
         });
    // main_state 7 and variant 9 show that this entry tests neither value; its caller must have
    // chosen it already.
    play({"stage-d-66", 0x801288D8, {self}, {{main_state, 7}, {self.u8(3), 9}, {link, linked}}},
         {
             {"runs alone", {}, {}, {{straight_motion, self}}, only()},
             {"released without a link", {link, 0}, {}, {straight_motion}, only({{phase, 1}})},
         });
    // The swinging counterpart, which doesn't test state or variant either. A release with the
    // byte at 0x1F800207 at 200 makes no motion, just as with 6 in the driver's rows.
    play({"stage-d-66", 0x8012894C, {self}, {{main_state, 7}, {self.u8(3), 9}, {link, linked}}},
         {
             {"runs alone", {}, {}, {{straight_motion, self}, {swing, self}}, only()},
             {"released, gated",
              {{linked.u8(0x5E), 2}, {mem.u8(0x1F800207), 200}},
              {},
              {},
              only({{link, 0}, {phase, 1}})},
             {"released", {phase, 1}, {}, {straight_motion}, only()},
         });
}

// The spring reads its reference and value once for the test and the pull back, and each rate once for its test and its
// step; each sum and difference reads its cells in the order of its terms.
TEST(SegmentChain, ReadsInTurn) {
    Values subrecords;
    for (u32 i = 0; i < 12; ++i) subrecords += {self.u32(0xC0 + 4 * i), record(10 + i)};
    // The stores trace the rate: 1000 + 640 = 1640, less 72 for a spring 12 beyond its reference
    // is 1568, less 100 of damping is 1468. Then 1468 >> 8 = 5 takes the spring from 432 to 437.
    // The anchor step comes first, so the point uses the anchor of the same call.
    play({"stage-d-52", 0x801281B8, {self}, subrecords + Values{{count, 12}, {reference, 420}, {acceleration, 640}}},
         {{.name = "pulled back",
           .given = {{spring, 432}, {spring_rate, 1000}},
           .accesses = {etc,
                        anchor_step,
                        load(acceleration),
                        load(spring_rate),
                        store(spring_rate, 1640),
                        load(reference),
                        load(spring),
                        store(spring_rate, 1568),
                        load(spring_rate),
                        store(spring_rate, 1468),
                        load(spring_rate),
                        load(spring),
                        load(spring_rate),
                        store(spring, 437),
                        load(self.u16(0x66)),
                        store(point_x),
                        load(self.u16(0x68)),
                        load(reference),
                        store(point_y),
                        etc}}});
    // The link is loaded ahead of the coordinates, and each axis reads the last record before the
    // first.
    play({"stage-d-27", 0x801284AC, {self}, {{self.u32(0xF0), last}, {self.u32(0xC0), first}}},
         {{.name = "the anchor's differences",
           .accesses = {load(self.u32(0xF0)), load(self.u32(0xC0)), load(link), load(last.u32(0x2C)),
                        load(first.u32(0x2C)), load(last.u32(0x30)), load(first.u32(0x30)), load(last.u32(0x34)),
                        load(first.u32(0x34)), etc}}});
    // point_x is stored before resident_cos is called, and the angle is loaded again for that
    // call, so reusing the value already passed to resident_sin would fail this row.
    play({"stage-d-27", swing, {self}, {{reference, 400}}},
         {{.name = "places the point",
           .accesses = {etc, resident_sin, load(self.u16(0x66)), load(reference), store(point_x), load(swing_angle),
                        resident_cos, load(self.u16(0x68)), load(reference), store(point_y)}}});
}

}  // namespace
}  // namespace test
