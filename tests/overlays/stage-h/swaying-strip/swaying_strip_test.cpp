/*
 * Runs a strip-drawing routine on prepared memory and checks the quads it hands to the resident
 * drawing call. The routine builds its quads one after another at the same scratch addresses, so
 * the expectations are tied to single calls and not to what memory holds afterwards. The tests
 * share one basic strip and change just the fields in question: first the straight strip, then its
 * length, width and texture halfwords, then the sway, and last the halfword of the main actor that
 * a swaying strip can set.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_model = record(1);
constexpr Address draw_strip = 0x801175C0, resident_8003B320 = 0x8003B320;
constexpr Place command = mem.u8(0x1F800007), reference_y = mem.s16(0x1F800162);
// Both are fields of the record at 0x800E7E80: 0x147 further on is 0x800E7FC7, and 0x152 further
// on is 0x800E7FD2.
constexpr Place byte_147 = mem.u8(0x800E7FC7), main_actor_152 = mem.u16(0x800E7FD2);
// A vertex takes 8 bytes, with x, y and z as its first three signed halfwords: vertex(2, 1) is at
// 0x28 + 16 + 2 = 0x3A, so at 0x1F80003A.
Place vertex(int i, int coordinate) { return mem.s16(0x1F800028 + 8 * i + 2 * coordinate); }

// The seven halfwords fill +0x60 to +0x6C in order, so the 80 at the end is the width, which puts
// the corners at x -40 and 40. A segment takes the pair at +0x64 for its upper vertices and the
// pair at +0x68 for its lower ones, while the foot starts from the pair at +0x68. The length is a
// field of the linked model, not of the object.
const Values strip{{self.u32(0xC0), linked_model},
                   {self.u16(0x60), {15, 0x343F, 0xE400, 0xE40F, 0xF400, 0xF40F, 80}},
                   {linked_model.u16(0x3A), 300}};

// x of the four vertices at a call, which sit 8 bytes apart.
Values corners_x(s32 x0, s32 x1, s32 x2, s32 x3) {
    return {{vertex(0, 0), x0}, {vertex(1, 0), x1}, {vertex(2, 0), x2}, {vertex(3, 0), x3}};
}
// Successive segments have to meet: the upper y of one is the lower y of the next, as with 220 to
// 300 and then 140 to 220.
Values rows_y(s32 upper, s32 lower) {
    return {{vertex(0, 1), upper}, {vertex(1, 1), upper}, {vertex(2, 1), lower}, {vertex(3, 1), lower}};
}

// The foot spans 50, from y 300 to 350, and its lower edge has z 20. Each later quad lies 80
// further up. The second call checks the z of vertices 2 and 3 again because the scratch vertices
// are reused: a 20 left over from the foot would tilt the segments.
TEST(SwayingStrip, StraightStripDrawsFootThenSegments) {
    Machine machine("stage-h-01");
    machine.given(strip + Values{{self.u8(0x29), 1}, {reference_y, 100}, {self.u16(0x80), 100}, {main_actor_152, 7}});
    machine.call(draw_strip, self);
    ASSERT_EQ(machine.count(resident_8003B320), 8);  // 300 is 3 segments of 80: the foot, six in the loop and the last
    EXPECT_EQ(machine.count(math::sin), 0);
    EXPECT_THAT(machine, Called({{resident_8003B320, 0x1F800000, 0x1F800028, 0,
                                  with(Values{{command, 0x2D},
                                              {mem.u16(0x1F800016), 15},
                                              {mem.u16(0x1F80000E), 0x343F},
                                              {mem.u16(0x1F80000C), 0xF400},
                                              {mem.u16(0x1F800014), 0xF40F},
                                              {mem.u16(0x1F80001C), 0xFE00},
                                              {mem.u16(0x1F800024), 0xFE0F},
                                              {vertex(0, 2), 0},
                                              {vertex(1, 2), 0},
                                              {vertex(2, 2), 20},
                                              {vertex(3, 2), 20}}
                                       + corners_x(-40, 40, -40, 40) + rows_y(300, 350))},
                                 {resident_8003B320, 0x1F800000, 0x1F800028, 0,
                                  with(Values{{mem.u16(0x1F80000C), 0xE400},
                                              {mem.u16(0x1F800014), 0xE40F},
                                              {mem.u16(0x1F80001C), 0xF400},
                                              {mem.u16(0x1F800024), 0xF40F},
                                              {vertex(2, 2), 0},
                                              {vertex(3, 2), 0}}
                                       + corners_x(-40, 40, -40, 40) + rows_y(220, 300))},
                                 {resident_8003B320, with(rows_y(140, 220))},
                                 {resident_8003B320, with(rows_y(60, 140))},
                                 {resident_8003B320, with(rows_y(-20, 60))},
                                 {resident_8003B320, with(rows_y(-100, -20))},
                                 {resident_8003B320, with(rows_y(-180, -100))},
                                 {resident_8003B320, with(corners_x(-40, 40, -40, 40) + rows_y(-260, -180))}}));
    // With no sway main_actor +0x152 is not written, whatever +0x29 holds.
    EXPECT_EQ(machine[main_actor_152], 7);
}

// A length L gives L / 80 + 5 quads, with the remainder dropped: the foot, L / 80 + 3 loop passes
// and the last one. The last upper y is L - 80 * (L / 80 + 4). For 79 that is 5 quads up to 79 -
// 320 = -241; for 80 it is one quad more, up to 80 - 400 = -320.
TEST(SwayingStrip, SegmentCountFollowsTheLength) {
    struct Case {
        u16 length;
        int quads;
        s32 last_upper, last_lower;
    };
    for (const Case c : {Case{0, 5, -320, -240}, Case{79, 5, -241, -161}, Case{80, 6, -320, -240},
                         // a length past 0x7FFF still counts unsigned: 409 segments
                         Case{0x8000, 414, -272, -192}}) {
        Machine machine("stage-h-01");
        machine.given(strip + Values{{linked_model.u16(0x3A), c.length}});
        machine.call(draw_strip, self);
        EXPECT_EQ(machine.count(resident_8003B320), c.quads) << c.length;
        // Calls count from 0, so the last quad is at quads - 1. One vertex from each edge is
        // enough to place it.
        EXPECT_EQ(machine.at_call(c.quads - 1, vertex(0, 1)), c.last_upper) << c.length;
        EXPECT_EQ(machine.at_call(c.quads - 1, vertex(2, 1)), c.last_lower) << c.length;
    }
}

// Half of -3 is cut toward zero to -1, so the corners change sides, to 1 and -1; an arithmetic
// shift would give -2. The foot's lower texture halfwords are the upper ones plus 0x0A00, kept to
// 16 bits: 0xFA07 + 0x0A00 = 0x10407 becomes 0x0407.
TEST(SwayingStrip, OddNegativeWidthAndTextureWrap) {
    Machine machine("stage-h-01");
    machine.given(strip + Values{{self.s16(0x6C), -3}, {self.u16(0x68), 0xFA07}, {self.u16(0x6A), 0xFF08}});
    machine.call(draw_strip, self);
    EXPECT_THAT(
        machine,
        Called({{resident_8003B320,
                 with(corners_x(1, -1, 1, -1) + Values{{mem.u16(0x1F80001C), 0x0407}, {mem.u16(0x1F800024), 0x0908}})},
                etc}));
}

// Amplitude 40 at phase 1024 (sine 1), over 80 units: N = 2, so pass k shifts vertices 0 and 1 by
// sine((k + 1) / 2 of a half turn) and vertices 2 and 3 by sine(k / 2 of one).
const Values swaying = strip + Values{{linked_model.u16(0x3A), 80}, {self.s16(0x7C), 1024}, {self.s16(0x7E), 40}};

// A loop pass asks for three sines: of the phase, of the angle for vertices 0 and 1, and of the
// angle for vertices 2 and 3. In pass 0 the upper shift is 40 * 1 * 1 = 40, which moves x from -40
// and 40 to 0 and 80. The foot is drawn before the loop and does not sway. The last quad asks for
// no sine and keeps the x values of pass 3.
TEST(SwayingStrip, SwaysAlongAHalfSine) {
    Machine machine("stage-h-01");
    machine.given(swaying);
    machine.call(draw_strip, self);
    ASSERT_EQ(machine.count(resident_8003B320), 6);
    EXPECT_THAT(machine, Called({{resident_8003B320, with(corners_x(-40, 40, -40, 40))},
                                 {math::sin, 1024},
                                 {math::sin, 1024},
                                 {math::sin, 0},
                                 {resident_8003B320, with(corners_x(0, 80, -40, 40))},
                                 {math::sin, 1024},
                                 {math::sin, 2048},
                                 {math::sin, 1024},
                                 {resident_8003B320, with(corners_x(-40, 40, 0, 80))},
                                 {math::sin, 1024},
                                 {math::sin, 3072},
                                 {math::sin, 2048},
                                 {resident_8003B320, with(corners_x(-80, 0, -40, 40))},
                                 {math::sin, 1024},
                                 {math::sin, 4096},
                                 {math::sin, 3072},
                                 {resident_8003B320, with(corners_x(-40, 40, -80, 0))},
                                 {resident_8003B320, with(corners_x(-40, 40, -80, 0) + rows_y(-320, -240))}}));
}

// A pass matches when the reference y is at or past its upper edge and before its lower one. The
// value is then +0x80 plus the shift of vertices 2 and 3: 920 is the upper edge of pass 1, 1000 -
// 80, and gives 100 + 40 = 140. With bit 0 of +0x147 clear, that sum is taken from +0x82: 500 -
// 140 = 360. Without a match the old 7 stays.
TEST(SwayingStrip, SetsTheMainActors152FromTheSegmentAtRefPositionsY) {
    // Pass 0 spans y 0 to 80 with d23 = 0, pass 1 spans -80 to 0 with d23 = 40; B is added to both.
    play({"stage-h-01",
          draw_strip,
          {self},
          swaying
              + Values{{self.u8(0x29), 1},
                       {self.u16(0x80), 100},
                       {self.u16(0x82), 500},
                       {linked_model.s32(0x30), 1000},
                       {byte_147, 1},
                       {main_actor_152, 7}}},
         {
             {"pass 0 sets it", {reference_y, 1040}, {}, {etc}, {main_actor_152, 100}},
             {"its y0 belongs to it", {reference_y, 1000}, {}, {etc}, {main_actor_152, 100}},
             {"pass 1", {reference_y, 920}, {}, {etc}, {main_actor_152, 140}},
             {"bit 0 of +0x147 clear", {{reference_y, 920}, {byte_147, 2}}, {}, {etc}, {main_actor_152, 360}},
             {"pass 0's y2 belongs to no pass", {reference_y, 1080}, {}, {etc}, {main_actor_152, 7}},
             {"+0x29 clear", {{reference_y, 1040}, {self.u8(0x29), 0}}, {}, {etc}, {main_actor_152, 7}},
         });
}

}  // namespace
}  // namespace test
