/*
 * Exercises two kinds of exit, an ability exit and a portal, by calling their routines with chosen
 * state bytes and comparing calls, stores and, in places, the exact order of memory accesses. The
 * ability exit's outer routine hands a running first variant to a separate sequence that turns the
 * main actor, pulls it in and prepares the exit. The portal waits for its reference point to come
 * within range and then runs the routine for its phase.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

TEST(AbilityExit, OnlyTheFirstVariantWorks) {
    constexpr Address sequence = 0x8011E988;
    // The second variant gets no extents at set-up, and when running it makes the in_view call
    // without the sequence. Contact is cleared here rather than in the sequence, which starts from
    // it and leaves it set; without this store one touch would still count on the next pass.
    play({"stage-b-13", 0x8011EBD8, {self}, {contact, 1}},
         {
             {"set-up",
              {},
              {},
              {{0x8004766C, self}},
              only({{life, 1}, {flags, 1}, {contact, 0}, {extents, {64, 128, 200, 400}}})},
             {.name = "another's set-up", .given = {variant, 1}, .holds = {extents, 0}},
             {"runs", {life, 1}, {}, {{sequence, self}, in_view}, only({contact, 0})},
             {"another runs", {variant, {1, 1}}, {}, {in_view}},
         });
}

TEST(AbilityExit, DrawsTheMainActorIn) {
    constexpr Address turn = 0x80041438, announced = 0x80042728;
    // Contact alone is not enough: the "from the air" case has it without the byte at +0x29, and
    // nothing is called.
    const Values touching = {{contact, 1}, {player.u8(0x29), 1}};
    // A timer of 1 is the last pulling pass, as it drops to 0. The direction's y is 0, and the
    // access case shows that just its x and z cells are read.
    const Values pulling = {{state, 3}, {timer, 1}, {player.s16(0x48), {3, 0, -2}}};
    // The five words are the code addresses for states 0 to 4. Turning adds 0x800 to the angle and
    // keeps 16 signed bits: 0x7900 + 0x800 = 0x8100, passed as -0x7F00. Pulling subtracts
    // direction times speed from the position, using the speed before it is raised: x moves by -(3
    // * 7680) = -23040 and z by -(-2 * 7680) = 15360, then 7680 becomes 8192, where it stays. With
    // the timer at 0, state 3 waits for the announced call to answer; state 4 does nothing, so the
    // exit is prepared once.
    play({"stage-b-13",
          0x8011E988,
          {self},
          {mem.u32(0x80109ECC), {0x8011E9D8, 0x8011EA6C, 0x8011EAB4, 0x8011EAFC, 0x8011EBC4}}},
         {
             {"from the air", {contact, 1}, {}, {}},
             {"without the ability", touching, {}, {{resident_80040B48, 124}}, only()},
             {"with it",
              {touching, {mem.u16(0x800BF89E), 0x200}},
              {},
              {{0x80054198, player}, {pose, player, 2, 0}, {resident_80040B48, 124}},
              only({{state, 1}, {gate, 2}, {player.u8(4), {4, 33}}})},
             {"the view",
              {{state, 1}, {mem.s16(0x801003F8), 350}},
              {},
              {{focus, self + 0x2C}},
              only({{state, 2}, {player.u8(0x1EC), 1}, {player.s16(0x1F4), {1750, 128, -512}}})},
             {"waits for it", {{state, 2}, {player.u8(0x1EE), 1}}, {}, {}},
             {"turned",
              {{state, 2}, {speed, 9}, {player.u8(0x1EE), 3}, {player.u16(0x140), 0x7900}},
              {turn, 1},
              {{turn, player, -0x7F00, 256}},
              only({{state, 3}, {timer, 24}, {speed, 0}})},
             {"pulls",
              {pulling, {speed, 7680}},
              {},
              {},
              only({{timer, 0}, {speed, 8192}, {player.s32(0x2C), {-23040, 0, 15360}}})},
             {.name = "at top speed", .given = {pulling, {speed, 8192}}, .holds = {speed, 8192}},
             {.name = "pulls: each cell is read once, the direction before the speed",
              .given = {pulling, {speed, 7680}},
              .accesses = {etc, load(timer), store(timer, 0), load(player.s16(0x48)), load(speed),
                           load(player.s32(0x2C)), store(player.s32(0x2C)), load(player.s16(0x4C)), load(speed),
                           load(player.s32(0x34)), store(player.s32(0x34)), load(speed), store(speed, 8192)}},
             {"waits", {state, 3}, {}, {announced}, only()},
             {"leaves",
              {{state, 3}, {exit_style, 9}},
              {announced, 1},
              {announced, prepare_exit},
              only({{state, 4}, {exit_style, 0}, leaving(0x602), {mem.u8(0x800BFA2B), 1}})},
             {"has left", {state, 4}, {}, {}, only()},
         });
}

TEST(Portal, OpensWithinRangeAndRunsItsPhase) {
    constexpr Address palette = 0x80123B90, build = 0x801231E0, length = 0x80078240;
    constexpr Place phase = self.u8(0x5E);
    // Phase starts at 7 so that the reset to 0 on opening is visible.
    const Values waiting = {{state, 2}, {phase, 7}};
    // The offsets passed to length are 10 - 1 = 9, -20 - 2 = -22 and 30 - 3 = 27. A length of 1000
    // still opens the portal and 1001 does not. The halted, main actor away and scene cases each
    // change one cell and must keep it waiting. In the open phase, 0x80123584 has to see contact
    // still at 1, so the clearing comes after that call.
    play({"stage-b-03", 0x80123CB0, {self}, {position(self, 1, 2, 3), {mem.s16(0x1F800160), {10, -20, 30}}}},
         {
             {"fresh",
              {},
              {},
              {{palette, 0}, {build, self, 0x80141590}},
              only({{state, 1}, {self.u8(0xBF), 208}, {self.u16(0x78), {41, 4, 1024, 26}}})},
             {"building", {state, 1}, {}, {build}, only()},
             {"in range", waiting, {length, 1000}, {{length, 9, -22, 27}}, only({{life, {1, 0}}, {phase, 0}})},
             {"too far", waiting, {length, 1001}, {length}, only()},
             {.name = "halted", .given = {waiting, {mem.u8(0x1F80027A), 1}}, .holds = only()},
             {.name = "main actor away", .given = {waiting, {player.u8(0), 6}}, .holds = only()},
             {.name = "in a scene", .given = {waiting, {mem.u8(0x800BF80D), 1}}, .holds = only()},
             {"opening", {life, 1}, {in_view, 1}, {in_view, {palette, 1}, {update_scaled, self}, {0x8012333C, self}}},
             {"open",
              {{life, 1}, {phase, 1}, {contact, 1}},
              {},
              {in_view, {0x80123584, self, with({contact, 1})}},
              {contact, 0}},
             {"bursting", {{life, 1}, {phase, 2}}, {}, {in_view, {0x8012379C, self, 0x801415B0}}},
         });
}

// The range is measured along x, y and z in turn, each the reference's coordinate less the portal's.
TEST(Portal, MeasuresTheRangeAlongEachAxisInTurn) {
    constexpr Place ref = mem.s16(0x1F800160);
    // Position words at +0x2C, +0x30 and +0x34 keep the whole units in their upper half, which is
    // why the loads are at +0x2E, +0x32 and +0x36. a3 is not one of the three offsets; it still
    // holds the reference's y, -20, when the call is made.
    play({"stage-b-03", 0x80123CB0, {self}, {{state, 2}, position(self, 1, 2, 3), {ref, {10, -20, 30}}}},
         {{.name = "waiting",
           .accesses = {etc,
                        load(self.u8(5)),
                        load(ref),
                        load(self.u16(0x2E)),
                        load(mem.u16(0x1F800162)),
                        load(self.u16(0x32)),
                        load(mem.u16(0x1F800164)),
                        load(self.u16(0x36)),
                        {0x80078240, 9, -22, 27, with({a3, -20})},
                        etc}}});
}

}  // namespace
}  // namespace test::objects
