/*
 * Checks a drawing routine that works in two parts. It first projects the record's point with the
 * PlayStation's geometry coprocessor and, when the byte at +4 is 1, draws three flares on the line
 * through the screen centre. Then, if the word at +0x34 is nonzero, it asks resident_800317CC
 * about the point and either hands the record to resident_80031780 or goes through a halo of 37
 * points. The projection is answered by the tests, so a row names the screen position it wants and
 * needs no camera.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_rand = 0x8009A450, draw_quad_pair = 0x80127034,
                  resident_800317CC = 0x800317CC, resident_80031780 = 0x80031780, resident_800328BC = 0x800328BC,
                  resident_80027A4C = 0x80027A4C;
constexpr Address glow_draw = 0x80127170;
// The routine takes the next free packet address from prim_buffer_ptr and, after the flares,
// stores there what the last draw_quad_pair call returned.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), drawing_word_84 = mem.u32(0x1F800084),
                drawing_word_88 = mem.u32(0x1F800088), parameter_word = mem.u32(0x1F800090),
                phase_source = mem.u16(0x1F80017C);

// Takes the place of the coprocessor's perspective transform of one point and leaves the screen
// position packed in sxy2. Nothing is computed from the inputs, so vxy0 and vz0 need their own
// check, which the first flare row makes.
Answers projected(s32 x, s32 y) { return {{gte::rtps, sets({gte::sxy2, xy(x, y)})}}; }

// The centre is (160, 120), and each flare sits at a fraction of the point's offset from it. For
// (100, 80) the offset is (-60, -40): an eighth gives (152, 115), because -60 >> 3 is -8; five
// eighths give (122, 95); minus a half puts the third flare on the far side, at (190, 140).
TEST(GlowDraw, FlaresFollowTheLineThroughTheCentre) {
    const Values drawing_flares{{self.u8(4), 1}, {prim_buffer_ptr, 0x80100000}};
    // Three different answers show that a flare gets the address the one before it returned. The
    // low five bits of 0x25 are 5, so the shade is 48 + 5 = 53, and the third flare gets 8 less.
    const Answers packets{{draw_quad_pair, {0x80100040, 0x80100080, 0x801000C0}}, {resident_rand, 0x25}};
    // Distances outside the 320 by 240 screen are added up over the sides. A sum of 50 still
    // draws, with shades of 3 and -5; 51 draws nothing. The margin moves the edge at which
    // counting starts, but not the point it counts from: with 20, x = 339 costs nothing, while 371
    // counts as 51, where counting from 340 would give 31 and still draw.
    play({"stage-g-01 stage-g-02", glow_draw, {self}, drawing_flares + Values{{self.s16(0x2C), {10, 20, 30}}}},
         {
             {.name = "left of and above the centre: shade 48 plus the random number's low five bits",
              .answers = Answers{projected(100, 80), packets},
              .calls = {{resident_800329E0, 6, with({ra, 0x801271C8})},
                        resident_rand,
                        {draw_quad_pair, 0x80100000, 152, 115, 12, 12, 53, 6},
                        {draw_quad_pair, 0x80100040, 122, 95, 32, 32, 53, 6},
                        {draw_quad_pair, 0x80100080, 190, 140, 48, 48, 45, 7}},
              .holds = only({prim_buffer_ptr, 0x801000C0}),
              .commands = {{gte::rtps, with({{gte::vxy0, xy(10, 20)}, {gte::vz0, 30}})}}},
             {"right of and below it: the shifts round down",
              {},
              Answers{projected(300, 200), packets},
              {resident_800329E0,
               resident_rand,
               {draw_quad_pair, any, 177, 130},
               {draw_quad_pair, any, 247, 170},
               {draw_quad_pair, any, 90, 80}}},
             {"outside on two sides by 50 in all: still drawn, with the distance taken from the shade",
              {},
              Answers{projected(-30, -20), packets},
              {resident_800329E0,
               resident_rand,
               {draw_quad_pair, any, any, any, 12, 12, -45 + 48, 6},
               draw_quad_pair,
               {draw_quad_pair, any, any, any, 48, 48, -5, 7}}},
             {"by 55: nothing", {}, Answers{projected(-30, -25), packets}, {resident_800329E0}, only()},
             {"past the bottom by 51: nothing", {}, Answers{projected(100, 291), packets}, {resident_800329E0}, only()},
             {"past the right by 51: nothing", {}, Answers{projected(371, 100), packets}, {resident_800329E0}, only()},
             {"a widened right edge counts nothing before it",
              {margin, 20},
              Answers{projected(339, 100), packets},
              {resident_800329E0,
               resident_rand,
               {draw_quad_pair, any, any, any, 12, 12, 53},
               draw_quad_pair,
               draw_quad_pair}},
             {"and beyond it still counts from 320",
              {margin, 20},
              Answers{projected(371, 100), packets},
              {resident_800329E0},
              only()},
             {"a projection error: nothing",
              {},
              {{gte::rtps, sets({gte::flag, 0x80000000})}},
              {resident_800329E0},
              only()},
             {"byte +4 not 1: no flares, and the buffer is left alone",
              {self.u8(4), 2},
              Answers{projected(100, 80), packets},
              {resident_800329E0},
              only()},
         });
}

// Works out one halo point by hand and counts the rest, in two calls on the same machine: the
// points are answered 1 in the first call and 0 in the second.
TEST(GlowDraw, ScalesByItsFactorsAndItsHaloPointsWobble) {
    // Byte +4 isn't set to 1, so no flares mix in. The -1 and 3 at +0x50 and +0x54 are expected in
    // the drawing words as 0xFFFFFE and 0x6, twice their value and cut to 24 bits.
    const Values carried{{self.u32(0x34), 0x80105000}, {self.s16(0x32), -7},          {self.s16(0x2C), {100, 200, 300}},
                         {self.s16(0x4E), 64},         {self.s32(0x50), -1},          {self.s32(0x54), 3},
                         {drawing_word_84, 0x200},     {mem.u32(0x801389C0), 0x1234}, {phase_source, 2}};
    // The first point of the first ring that has any: ring angle 256, where the phase (2 << 7)
    // makes the wobble's cosine -4096, so the point lies the whole radius out.
    const s32 ring_sine = *math::compute(math::sin, 256), ring_cosine = *math::compute(math::cos, 256);
    // The radius of 64 turns negative through the wobble's cosine of -4096. Each product is
    // shifted down before the next one, so the steps can't be merged: with a sine near 1567, b
    // comes to -25, not -24.
    const s32 a = -64, b = (a * ring_sine) >> 12;
    // The point is read from the routine's stack frame as three halfwords, with the centre added
    // after the shift. With a cosine near 3784 it comes to about (76, 140, 290).
    const Values first_point{{(frame(104) + 48).u16(0), u16(((b * ring_cosine) >> 12) + 100)},
                             {(frame(104) + 50).u16(0), u16(((a * ring_cosine) >> 12) + 200)},
                             {(frame(104) + 52).u16(0), u16(((b * ring_sine) >> 12) + 300)}};
    Machine machine("stage-g-01 stage-g-02");
    // The first answer of resident_800317CC, 0, is for the centre and lets the halo go ahead; the
    // 1 then serves for the points. Sine and cosine calls are ignored so that they don't have to
    // be listed among the expected calls.
    machine.given(carried)
        .answer(Answers{projected(100, 80), {resident_800317CC, {0, 1}}, {resident_800328BC, 0x80105010}})
        .ignore({math::sin, math::cos});
    machine.call(glow_draw, self);
    // Values are compared at the moment of each call. The far colour's red and green, control
    // registers 21 and 22, must be 0 by the second resident_800329E0 call, and its blue, register
    // 23, must be 1020 by the third.
    EXPECT_THAT(machine, Called({resident_800329E0,
                                 {resident_800329E0, 6, with({{gte::control(21), 0}, {gte::control(22), 0}})},
                                 {resident_800317CC, -7, with({{gte::vxy0, xy(100, 200)}, {gte::vz0, 300}})},
                                 {resident_800328BC, self, 0x80105000,
                                  with({{parameter_word, 0}, {drawing_word_88, 0x6}, {drawing_word_84, 0xFFFFFE}})},
                                 {resident_800329E0, 6, with({gte::control(23), 1020})},
                                 {resident_800317CC, 0, with(first_point)},
                                 etc}));
    EXPECT_THAT(machine, Holds({self.u32(0x38), 0x80105010}));
    // Eight rings, of 0, 3, 5, 7, 7, 7, 5 and 3 points; resident_800317CC answers 1 for each, so no random number is
    // drawn.
    EXPECT_EQ(machine.count(resident_800317CC), 1 + 37);
    EXPECT_EQ(machine.count(resident_80027A4C), 0);
    EXPECT_EQ(machine.count(resident_rand), 0);

    // An answer of 0 now lets the points through to resident_80027A4C, one call for each. Of the
    // random 0xFFFF, 0x7FF gets into the sum in parameter_word.
    machine.answer(resident_800317CC, sets({drawing_word_84, 0x800}, 0)).answer(resident_rand, 0xFFFF);
    machine.call(glow_draw, self);
    EXPECT_EQ(machine.count(resident_80027A4C), 37);
    // The answer for a point leaves 0x800 in drawing_word_84, yet both drawing words must hold
    // 0x200 by the time of this call.
    EXPECT_THAT(
        machine,
        Called({etc,
                {resident_80027A4C, 0x801389C4, 0x1234,
                 with({{drawing_word_84, 0x200}, {drawing_word_88, 0x200}, {parameter_word, 0x7FF + 4096 + 16}})},
                etc}));
}

// Byte +4 at 2 keeps the flares out of both rows. With +0x34 at 0 even the second
// resident_800329E0 call is absent, so that word is tested before the halo is set up.
TEST(GlowDraw, ANonzeroFirstAnswerSkipsTheHalo) {
    play({"stage-g-01 stage-g-02", glow_draw, {self}, {{self.u32(0x34), 0x80105000}, {self.u8(4), 2}}},
         {
             {"skipped",
              {},
              Answers{projected(100, 80), {resident_800317CC, 1}},
              {resident_800329E0, resident_800329E0, resident_800317CC, {resident_80031780, self}},
              only()},
             {"+0x34 zero: nothing after the flares",
              {self.u32(0x34), 0},
              projected(100, 80),
              {resident_800329E0},
              only()},
         });
}

}  // namespace
}  // namespace test
