#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_rand = 0x8009A450, draw_quad_pair = 0x8010D7D4,
                  resident_800317CC = 0x800317CC, resident_80031780 = 0x80031780, resident_800328BC = 0x800328BC,
                  resident_80027A4C = 0x80027A4C;
constexpr Address cos = math::cos, sin = math::sin;
constexpr Address draw_chain_and_sphere = 0x8010D910;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), drawing_word_84 = mem.u32(0x1F800084),
                drawing_word_88 = mem.u32(0x1F800088), drawing_word_90 = mem.u32(0x1F800090),
                time_base = mem.u16(0x1F80017C);

// The projection is answered by putting the screen point straight into the register that holds the
// newest projected point, so no camera or matrix has to be set up.
Answers projected(s32 x, s32 y) { return {gte::rtps, sets({gte::sxy2, xy(x, y)})}; }

const Values shown{{self.u8(4), 1}, {self.s16(0x2C), {10, 20, 30}}, {prim_buffer_ptr, 0x80100000}};
// The answers are 0x40 apart, so the next sprite's buffer argument shows that it was taken from
// the previous answer; the last one must end up in the buffer pointer. Of the random 0x25 the low
// five bits are used, which are 5.
const Answers packets{{draw_quad_pair, {0x80100040, 0x80100080, 0x801000C0}}, {resident_rand, 0x25}};

/// The three sprites of a chain drawn from an off-screen amount of `off_screen`, with the random number's five bits
/// (5).
Calls sprites(s32 off_screen, Calls first = {draw_quad_pair}) {
    // The off-screen amount is zero or negative and lowers all three levels alike. At -50 the
    // first two get -50 + 5 + 48 = 3 and the third gets -5.
    return Calls{resident_800329E0, resident_rand} + first
           + Calls{{draw_quad_pair, 0x80100040, any, any, 32, 32, off_screen + 5 + 48, 6},
                   {draw_quad_pair, 0x80100080, any, any, 48, 48, off_screen + 5 + 40, 7}};
}

// The sprites sit at 1/8, 5/8 and -1/2 of the offset from the centre (160, 120). For the point
// (100, 80) the offset is (-60, -40): -7.5 rounds down to -8 and gives x 152, -37.5 becomes -38
// and gives 122, and the third lands opposite at 190.
TEST(SpriteChain, SpritesFollowTheLineThroughTheCentre) {
    // The distances past the edges are added over both axes, and a sum above 50 draws nothing:
    // (-30, -30) makes 60 and is dropped, while (-50, 0) makes exactly 50 and is drawn. A margin
    // moves the edge for the inside test but not the distance, so 371 counts as 51 past 320 even
    // with a margin of 20.
    play({"stage-q-01 stage-q-03", draw_chain_and_sphere, {self}, shown, packets},
         {
             {.name = "left of and above the centre",
              .answers = projected(100, 80),
              .calls = {{resident_800329E0, 6, with({ra, 0x8010D968})},
                        resident_rand,
                        {draw_quad_pair, 0x80100000, 152, 115, 12, 12, 53, 6},
                        {draw_quad_pair, 0x80100040, 122, 95, 32, 32, 53, 6},
                        {draw_quad_pair, 0x80100080, 190, 140, 48, 48, 45, 7}},
              .holds = only({prim_buffer_ptr, 0x801000C0}),
              .commands = {{gte::rtps, with({{gte::vxy0, xy(10, 20)}, {gte::vz0, 30}})}}},
             {"right of and below it: the shifts round down",
              {},
              projected(300, 200),
              {resident_800329E0,
               resident_rand,
               {draw_quad_pair, any, 177, 130},
               {draw_quad_pair, any, 247, 170},
               {draw_quad_pair, any, 90, 80}}},
             {"30 outside on two sides: nothing", {}, projected(-30, -30), {resident_800329E0}, only()},
             {"50 outside on the left: still drawn", {}, projected(-50, 0), sprites(-50)},
             {"past the bottom by 51: nothing", {}, projected(100, 291), {resident_800329E0}, only()},
             {"10 past the right", {}, projected(330, 100), sprites(-10)},
             {"10 past the right with a margin of 20: inside", {margin, 20}, projected(330, 100), sprites(0)},
             {"and 51 past a widened edge still counts from 320",
              {margin, 20},
              projected(371, 100),
              {resident_800329E0},
              only()},
             {"a projection error: nothing",
              {},
              {gte::rtps, sets({gte::flag, 0x80000000})},
              {resident_800329E0},
              only()},
             {"not shown: no sprites, the buffer left alone",
              {self.u8(4), 2},
              projected(100, 80),
              {resident_800329E0},
              only()},
         });
}

// The sprite builder runs for real here, because its own handling of low levels is what is being
// checked. The random 0x20 has its low five bits clear, so the levels are -50 + 48 = -2 and -50 +
// 40 = -10.
TEST(SpriteChain, ALevelOfZeroOrBelowLeavesTheBufferToTheNextSprite) {
    // The builder hands its buffer back when the level is 0 or less; the chain goes on from there.
    play({"stage-q-03", draw_chain_and_sphere, {self}, shown, packets},
         {
             {"50 outside and no random part: the first two at level -2, the third at -10",
              {},
              {projected(-50, 0), {draw_quad_pair, runs}, {resident_rand, 0x20}},
              {resident_800329E0,
               resident_rand,
               {draw_quad_pair, 0x80100000, any, any, 12, 12, -2},
               {draw_quad_pair, 0x80100000, any, any, 32, 32, -2},
               {draw_quad_pair, 0x80100000, any, any, 48, 48, -10}},
              only({prim_buffer_ptr, 0x80100000})},
         });
}

// ---- the record stage and its sphere ----

const Values with_data_word{{self.u8(4), 2},
                            {self.u32(0x34), 0x80105000},
                            {self.s16(0x32), -7},
                            {self.s16(0x2C), {100, 200, 300}},
                            {self.s16(0x4E), 64},
                            {self.u32(0x50), 128},
                            {self.u32(0x54), 512},
                            {drawing_word_84, 0x200},
                            {mem.u32(0x8010E530), 0xABCD},
                            {time_base, 2}};

// Both scratch words are derived from the one at 0x1F800084, so 0x200 becomes 256 with the scale
// 128 and 1024 with the scale 512. They are in place before the random number is asked for, whose
// low ten bits are then added to 128 * 16. The far colour is zero for the record and gets its
// third component, 1020, just before the sphere.
TEST(SpriteChain, TheRecordStageScalesTheScratchWordsAndItsSphereTakesItsFarColour) {
    Machine machine("stage-q-01 stage-q-03");
    // The first answer of resident_800317CC must be 0 or the draw stops before the sphere; the
    // later 1 concerns the sphere's own points.
    machine.given(with_data_word)
        .answer(
            {projected(100, 80), {resident_800317CC, {0, 1}}, {resident_800328BC, 0x80105010}, {resident_rand, 0xFFFF}})
        .ignore({sin, cos});
    machine.call(draw_chain_and_sphere, self);
    EXPECT_THAT(
        machine,
        Called({resident_800329E0,
                {resident_800329E0, 6, with({{gte::control(21), 0}, {gte::control(22), 0}, {gte::control(23), 0}})},
                {resident_800317CC, -7, with({{gte::vxy0, xy(100, 200)}, {gte::vz0, 300}})},
                {resident_rand, with({{drawing_word_84, 0x200 * 128 >> 8}, {drawing_word_88, 0x200 * 512 >> 8}})},
                {resident_800328BC, self, 0x80105000, 128, with({drawing_word_90, (128 << 4) + 0x3FF})},
                {resident_800329E0, 6, with({{gte::control(21), 0}, {gte::control(22), 0}, {gte::control(23), 1020}})},
                {resident_800317CC, 0},
                etc}));
    // The answer of resident_800328BC is kept in the record at +0x38.
    EXPECT_THAT(machine, Holds({self.u32(0x38), 0x80105010}));
}

TEST(SpriteChain, ItsSphereRingsStepTheirPointsBy4096OverTheSineShifted) {
    // The sines answer the rings and their points in turn: rings whose v (sine >> 9) is 1, 2 and 8 hold 0, 1 and 7
    // points, 4096 / v apart from the time base times 32; the five rings after them hold none. Every cosine is
    // 4096, so each ring's A is its base angle plus 128.
    Machine machine("stage-q-03");
    // The order of the sines matters: a ring takes one, then each of its points takes one before
    // the next ring starts. So 512 and 1024 go to the first two rings, 0 to the single point of
    // the second, and 4096 to the third.
    machine.given(with_data_word)
        .answer({projected(100, 80),
                 {resident_800317CC, {0, 1}},
                 {cos, 4096},
                 {sin, {512, 1024, 0, 4096, 0, 0, 0, 0, 0, 0, 0, 0}}});
    machine.call(draw_chain_and_sphere, self);
    // The first point of a ring is at 2 * 32 = 64. With v = 8 the step is 512, which gives the
    // seven angles from 64 to 3136.
    const auto point = [](u32 azimuth) { return Calls{{cos, azimuth}, {sin, azimuth}, resident_800317CC}; };
    const Calls ring_head = {{cos, 128}};
    EXPECT_THAT(machine, Called(Calls{resident_800329E0, resident_800329E0, resident_800317CC, resident_rand,
                                      resident_800328BC, resident_800329E0}
                                + ring_head + Calls{{cos, 128}, {sin, 128}} + ring_head + Calls{{cos, 384}, {sin, 384}}
                                + point(64) + ring_head + Calls{{cos, 640}, {sin, 640}} + point(64) + point(576)
                                + point(1088) + point(1600) + point(2112) + point(2624) + point(3136) + ring_head
                                + Calls{{cos, 896}, {sin, 896}, etc}));
    // One call is for the record itself, one for the point of the second ring and seven for the
    // third ring.
    EXPECT_EQ(machine.count(resident_800317CC), 1 + 1 + 7);
}

// The second answer of resident_800317CC also writes 0x800 to a scratch word, as the projection of
// a point would leave it. The test then expects 0x200 in both scale words, whichever scale S1 is
// given.
TEST(SpriteChain, ItsSpherePointsTakeTheirLevelFromScaleS1) {
    // The ring whose sine is 1024 (v = 2): (1024 * 64) >> 12 = 16 along x, (4096 * 64) >> 12 = 64 along y.
    const Answers one_point{projected(100, 80),
                            {resident_800317CC, {0, sets({drawing_word_84, 0x800}, 0)}},
                            {resident_rand, 0xFFFF},
                            {cos, 4096},
                            {sin, {1024, 0}}};
    // The expected corner is the record's position plus the offset, (100 + 16, 200 + 64, 300 + 0).
    // The random part has eleven bits here, against ten for the record, hence 0x7FF.
    const auto sphere_point = [](u32 level) {
        return Calls{resident_800329E0,
                     resident_800329E0,
                     resident_800317CC,
                     resident_rand,
                     resident_800328BC,
                     resident_800329E0,
                     etc,
                     {resident_800317CC, 0, with({{gte::vxy0, xy(116, 264)}, {gte::vz0, 300}})},
                     {resident_rand, with({{drawing_word_84, 0x200}, {drawing_word_88, 0x200}})},
                     {resident_80027A4C, 0x8010E534, 0xABCD, with({drawing_word_90, level + 0x7FF})},
                     etc};
    };
    // The level falls by 16 for each unit of the scale at +0x50: 128 leaves 4096 - 2048 = 2048,
    // and 256 leaves 0.
    play({"stage-q-03", draw_chain_and_sphere, {self}, with_data_word, one_point},
         {
             {"scale S1 of 128", {}, {}, sphere_point(4096 - 16 * 128)},
             {"scale S1 of the unit: the random part alone", {self.u32(0x50), 256}, {}, sphere_point(0)},
         });
}

// A nonzero answer leads to resident_80031780 before any random number is drawn or any scratch
// word scaled. Without a data word the draw ends after its first call.
TEST(SpriteChain, ANonzeroAnswerOfResident800317CCOrNoDataWordEndsTheDraw) {
    play({"stage-q-01 stage-q-03", draw_chain_and_sphere, {self}, with_data_word, projected(100, 80)},
         {
             {"resident_800317CC answers 1",
              {},
              {resident_800317CC, 1},
              {resident_800329E0, resident_800329E0, resident_800317CC, {resident_80031780, self}},
              only()},
             {"no data word", {self.u32(0x34), 0}, {}, {resident_800329E0}, only()},
         });
}

}  // namespace
}  // namespace test
