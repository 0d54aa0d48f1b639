/*
 * Tests a routine that projects a record's position and then draws in two stages. With byte +4 at
 * 1, the first stage places three quad pairs on the line through the screen centre, handing the
 * packet address from one to the next. The second needs a nonzero word at +0x34; it draws a core
 * sprite and then a shell of eight rings, and ends early if resident_800317CC answers nonzero for
 * the core. Scripted answers fix the projected point, random numbers and sines, so expected calls
 * can be exact.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// draw_quad_pair: stage H: "the sprite-pair routine"
constexpr Address resident_800329E0 = 0x800329E0, resident_rand = 0x8009A450, draw_quad_pair = 0x80114288,
                  resident_800317CC = 0x800317CC, resident_80031780 = 0x80031780, resident_800328BC = 0x800328BC,
                  resident_80027A4C = 0x80027A4C, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
constexpr Address draw_flare_and_shell = 0x801143C4;
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), first_scale_value = mem.u32(0x1F800084),
                second_scale_value = mem.u32(0x1F800088), sprite_parameter = mem.u32(0x1F800090),
                scratchpad_counter = mem.u16(0x1F80017C);

Answers projected(s32 x, s32 y) { return {{gte::rtps, sets({gte::sxy2, xy(x, y)})}}; }

TEST(FlareAndShell, FlaresFollowTheLineThroughTheCentre) {
    // The centre is (160, 120), and the flares lie at one eighth, five eighths and minus one half
    // of the projected point's offset from it. For (100, 80) the x offset is -60: an eighth rounds
    // down to -8 and gives 152, five eighths to -38 and 122, and minus one half is +30, giving
    // 190.
    const Values flaring{{self.u8(4), 1}, {prim_buffer_ptr, 0x80100000}};
    // Each quad pair answers with an address 0x50 further on, which the next one must receive and
    // the last one leaves in prim_buffer_ptr. Of 0x25 only the low five bits count, so the grey
    // level is 48 + 5 = 53, and the third flare gets 8 less.
    const Answers packets{{draw_quad_pair, {0x80100050, 0x801000A0, 0x801000F0}}, {resident_rand, 0x25}};
    // Distances past the screen edges are summed over both axes and taken from the grey level.
    // (-30, -25) costs 55, more than the base of 48, so the routine returns before it asks for a
    // random number, even with word +0x34 set. The margin only widens the test for being outside:
    // with 20, x 339 costs nothing, but x 371 costs 51, counted from 320. Counted from 340 it
    // would cost 31 and the flares would be drawn.
    play({"stage-h-01", draw_flare_and_shell, {self}, flaring + Values{{self.s16(0x2C), {10, 20, 30}}}},
         {
             {.name = "left of and above the centre: grey level 48 plus the random number's low five bits",
              .answers = Answers{projected(100, 80), packets},
              .calls = {{resident_800329E0, 6, with({ra, 0x8011441C})},
                        resident_rand,
                        {draw_quad_pair, 0x80100000, 152, 115, 12, 12, 53, 6},
                        {draw_quad_pair, 0x80100050, 122, 95, 32, 32, 53, 6},
                        {draw_quad_pair, 0x801000A0, 190, 140, 48, 48, 45, 7}},
              .holds = only({prim_buffer_ptr, 0x801000F0}),
              .commands = {{gte::rtps, with({{gte::vxy0, xy(10, 20)}, {gte::vz0, 30}})}}},
             {"right of and below it: the shifts round down",
              {},
              Answers{projected(300, 200), packets},
              {resident_800329E0,
               resident_rand,
               {draw_quad_pair, any, 177, 130},
               {draw_quad_pair, any, 247, 170},
               {draw_quad_pair, any, 90, 80}}},
             {"x 320 is off the screen but adds nothing",
              {},
              Answers{projected(320, 100), packets},
              {resident_800329E0,
               resident_rand,
               {draw_quad_pair, any, any, any, 12, 12, 53},
               draw_quad_pair,
               draw_quad_pair}},
             {"x 330 adds -10 to the penalty",
              {},
              Answers{projected(330, 100), packets},
              {resident_800329E0,
               resident_rand,
               {draw_quad_pair, any, any, any, 12, 12, 43},
               draw_quad_pair,
               draw_quad_pair}},
             {"30 left and 25 above: nothing at all",
              {self.u32(0x34), 0x80105000},
              Answers{projected(-30, -25), packets},
              {resident_800329E0},
              only()},
             {"51 past the bottom: nothing", {}, Answers{projected(100, 291), packets}, {resident_800329E0}, only()},
             {"a widened right edge adds nothing before it",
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
         });
}

TEST(FlareAndShell, FlaresOfNoGreyLevelLeaveTheBufferAsItWas) {
    // A penalty of -48 and a random 0: grey levels 0, 0 and -8, so the sprite pairs write nothing.
    play({"stage-h-01",
          draw_flare_and_shell,
          {self},
          {{self.u8(4), 1}, {prim_buffer_ptr, 0x80100000}},
          {{draw_quad_pair, runs}, {resident_rand, 0x20}, projected(-28, -20)}},
         {{"stored back",
           {},
           {},
           {resident_800329E0, resident_rand, draw_quad_pair, draw_quad_pair, draw_quad_pair},
           only({prim_buffer_ptr, 0x80100000})}});
}

TEST(FlareAndShell, TheCoreScalesByItsFactorsAndTheShellRingsSpaceByTheirSines) {
    // The core's scale words come out as four times the factors at +0x50 and +0x54 for a scale of
    // 0x200. Factor 3 gives 0xC; factor -1 gives 0xFFFFFC and not 0xFFFFFFFC, because the shift
    // down fills with zeros.
    const Values carried{{self.u8(4), 2},
                         {self.u32(0x34), 0x80105000},
                         {self.s16(0x32), -7},
                         {self.s16(0x2C), {100, 200, 300}},
                         {self.s16(0x4E), 64},
                         {self.s32(0x50), -1},
                         {self.s32(0x54), 3},
                         {first_scale_value, 0x200},
                         {mem.u32(0x801208B0), 0x1234},
                         {scratchpad_counter, 1}};
    // With the cosines 0 the rings lie at their bases, where these sines give 1, 16, 3, 1, 2, 1, 4 and 1 points.
    constexpr s32 ring_sines[8] = {0, 4096, 800, 511, 512, -4096, 1024, 0};
    // Gives a ring its sine only at multiples of 512, the eight ring angles; point angles such as
    // 32 and 32 + 256 fall between them and get 0. A ring has one point for each full 256 of its
    // sine, and at least one: 800 gives 3, while 511, 0 and -4096 give 1.
    const auto sine = [&](Machine& m) -> u32 {
        const u32 angle = m[a0];
        return angle % 512 == 0 && angle < 4096 ? ring_sines[angle / 512] : 0;
    };
    Machine machine("stage-h-01");
    // resident_800317CC answers 0 once, for the core, and 1 from then on, so the shell's points
    // are visited but none is drawn.
    machine.given(carried)
        .answer(Answers{projected(100, 80),
                        {resident_800317CC, {0, 1}},
                        {resident_800328BC, 0x80105010},
                        {resident_rand, 0x1234},
                        {resident_cos, 0}})
        .answer(resident_sin, sine);
    machine.call(draw_flare_and_shell, self);
    // The last entries show the point spacing: the second ring has 16 points, so its angles go up
    // by 4096 / 16 = 256 from 32.
    EXPECT_THAT(
        machine,
        Called({resident_800329E0,
                {resident_800329E0, 6, with({{gte::control(21), 0}, {gte::control(22), 0}, {gte::control(23), 0}})},
                {resident_800317CC, -7, with({{gte::vxy0, xy(100, 200)}, {gte::vz0, 300}})},
                resident_rand,
                {resident_800328BC, self, 0x80105000,
                 with({{sprite_parameter, 0x634}, {second_scale_value, 0xC}, {first_scale_value, 0xFFFFFC}})},
                {resident_800329E0, 6, with({{gte::control(21), 0}, {gte::control(22), 0}, {gte::control(23), 1020}})},
                {resident_cos, 64},
                {resident_cos, 0},
                {resident_sin, 0},
                {resident_cos, 32},
                {resident_sin, 32},
                {resident_800317CC, 0, with({{gte::vxy0, xy(100, 200)}, {gte::vz0, 300}})},
                {resident_cos, 64},
                {resident_cos, 512},
                {resident_sin, 512},
                {resident_cos, 32},
                {resident_sin, 32},
                resident_800317CC,
                {resident_cos, 32 + 256},
                etc}));
    EXPECT_THAT(machine, Holds({self.u32(0x38), 0x80105010}));
    // One call is for the core, the other 29 are for the points: 1 + 16 + 3 + 1 + 2 + 1 + 4 + 1.
    EXPECT_EQ(machine.count(resident_800317CC), 1 + 29);
    EXPECT_EQ(machine.count(resident_80027A4C), 0);

    // With resident_800317CC answering 0, each shell sprite takes a quarter of the scale word that resident_800317CC
    // left, and a parameter whose base is 4096 less sixteen times the first scale factor.
    machine.answer(resident_800317CC, sets({first_scale_value, 0x800}, 0)).answer(resident_rand, 0xFFFF);
    // The factor -1 makes the parameter base 4096 + 16, and the random 0xFFFF adds its low eleven
    // bits, 0x7FF. Since the first call drew no shell sprite, all 29 counted below belong to this
    // one.
    machine.call(draw_flare_and_shell, self);
    EXPECT_EQ(machine.count(resident_80027A4C), 29);
    EXPECT_THAT(
        machine,
        Called(
            {etc,
             {resident_80027A4C, 0x801208B4, 0x1234,
              with({{first_scale_value, 0x200}, {second_scale_value, 0x200}, {sprite_parameter, 0x7FF + 4096 + 16}})},
             etc}));
}

TEST(FlareAndShell, ANonzeroAnswerOfResident800317CCEndsTheSecondStage) {
    // A nonzero answer for the core leads to resident_80031780 and the end of the routine, before
    // the scale words or the sprite parameter are written.
    play({"stage-h-01", draw_flare_and_shell, {self}, {{self.u32(0x34), 0x80105000}, {self.u8(4), 2}}},
         {
             {"resident_800317CC answers 1",
              {},
              Answers{projected(100, 80), {resident_800317CC, 1}},
              {resident_800329E0, resident_800329E0, resident_800317CC, {resident_80031780, self}},
              only()},
             {"word +0x34 = 0: nothing after the flares",
              {self.u32(0x34), 0},
              projected(100, 80),
              {resident_800329E0},
              only()},
         });
}

TEST(FlareAndShell, ShellPointReadsItsParameterBaseBeforeItIsProjected) {
    // The parameter base is read with the point, ahead of the point's projection; the sprite's parameter then reads it
    // no more.
    play({"stage-h-01",
          draw_flare_and_shell,
          {self},
          {{self.u32(0x34), 0x80105000}, {self.u8(4), 2}, {self.s32(0x50), 2}}},
         {{.name = "the first point",
           .answers = Answers{projected(100, 80), {resident_800317CC, {0, 0, 1}}, {resident_rand, 0}},
           .accesses = {etc, load(self.s16(0x30)), load(self.s32(0x50), 2), resident_800317CC, load(first_scale_value),
                        store(first_scale_value), store(second_scale_value), resident_rand,
                        store(sprite_parameter, 4096 - 32), load(mem.u32(0x801208B0)), resident_80027A4C, etc}}});
}

TEST(FlareAndShell, CopiesCallTheirOwnSpritePairs) {
    play({"stage-j-01", 0x801131DC, {self}, {{self.u8(4), 1}}, {{0x801130A0, 0x80100050}, projected(100, 80)}},
         {{"stage J", {}, {}, {resident_800329E0, resident_rand, {0x801130A0, 0, 152, 115}, 0x801130A0, 0x801130A0}}});
    play({"stage-w-01", 0x80113020, {self}, {{self.u8(4), 1}}, {{0x80112EE4, 0x80100050}, projected(100, 80)}},
         {{"stage W", {}, {}, {resident_800329E0, resident_rand, {0x80112EE4, 0, 152, 115}, 0x80112EE4, 0x80112EE4}}});
    // Byte +4 is not given, so no flares come first and the sequence goes straight to the core
    // sprite and the start of the shell.
    play({"stage-l-01",
          0x80113078,
          {self},
          {{self.u32(0x34), 0x80105000}},
          {projected(100, 80), {resident_800317CC, {0, 1}}}},
         {{"stage L's shell sprite",
           {},
           {},
           {resident_800329E0, resident_800329E0, resident_800317CC, resident_rand, resident_800328BC,
            resident_800329E0, etc}}});
}

}  // namespace
}  // namespace test
