/*
 * Runs platform routines of the stage-b modules by address and checks the calls they make and the
 * values they leave. The first test takes six routines through set-up, a failed attachment and
 * release; the later ones step single routines through their states. A case lists its givens,
 * answers for called routines, expected calls and expected values in that order, while designated
 * cases name just the ones they need. The pillar test also keeps one machine across many calls,
 * because its behaviour builds up from frame to frame.
 */
#include "tests/overlays/stage-b/objects.h"

namespace test::objects {
namespace {

// Puts part in self's word at 0xC0, so a routine started past its set-up finds the part that the
// expectations look at.
const Values linked = {self.u32(0xC0), part};

TEST(Platforms, AreSetUpOnceAPartIsFree) {
    // Holds what sets one routine apart; the loop below adds the attach call and the flags, life
    // and contact values that all six share.
    struct Case {
        Address routine;
        int model;
        Values holds;
        Calls further_calls;
    };
    // Model -4 of 0x8011E764 is the value the loop gives at 0x801413C2, so it has to arrive
    // sign-extended. The 5 given at 0x32 reappears at 0x66 for 0x801214B4, which the pillar test
    // relies on.
    const Case cases[] = {
        {0x8011D5BC, 22, {{extents, {423, 846, 62, 114}}, {self.u16(0x56), 3072}}, {}},
        {0x8011E764,
         -4,
         {{extents, {30, 60, 50, 100}}, {self.u16(0x56), 3072}, {part.s16(0xA), -3072}, {self.u16(0x60), 344}},
         {}},
        {0x801202F8,
         13,
         {{extents, {160, 320, 320, 320}}, {self.u8(0x2A), 43}},
         {{ground, self, 0, 0, 0}, {0x8004130C, self, 1}}},
        {0x801214B4, 30, {{extents, {32, 64, 680, 1300}}, {self.u16(0x66), 5}}, {}},
        {0x80121B1C,
         7,
         {{extents, {150, 300, 120, 120}}, {self.u8(0xB), 15}, {self.u16(0x32), 45}},
         {{ground, self, 0, 0, 0}}},
        {0x80120F08,
         24,
         {{extents, {160, 320, 0, 224}},
          {self.s16(0x54), -96},
          {self.u8(8), {2, 2}},
          {self.u32(0xC4), child},
          {child.s16(6), {-1, 0, 3072}},
          {child.u16(0x38), {4096, 4096, 4096}}},
         {new_part, {set_model, child, 12, 23}}},
    };
    for (const Case& kind : cases) {
        // An answer of 1 from attach means failure: the routine stops there and changes nothing,
        // so life isn't set to 1. Contact is given as 1 so that its clearing in set-up shows.
        play({"stage-b-01",
              kind.routine,
              {self},
              {linked, {variant, 1}, {mem.s16(0x801413C2), -4}, {self.u16(0x32), 5}, {contact, 1}}},
             {{"set-up",
               {},
               {new_part, child},
               {{attach, self, 12, kind.model}, kind.further_calls},
               only({kind.holds, {flags, 1}, {life, 1}, {contact, 0}})},
              {"no part", {}, {attach, 1}, {attach}, only()},
              {"released", {life, 3}, {}, {{release, self}}}});
    }
}

TEST(Seesaw, TipsWithinItsLimits) {
    constexpr Place tilt = part.s16(0xC), weight = self.s16(0x60), direction = self.u8(0x46), creaked = self.u8(0xBF);
    // Just past the limit: -9801 leads to resident_8007703C, -9800 to in_view. The last case lists
    // from_afar and then -9800, which replaces the earlier value, so the order of entries matters.
    const Values from_afar = {{visible, 0}, {mem.u8(0x1F800207), 18}, {mem.s16(0x1F800162), -9801}};
    // The tilt moves by speed / 256 rounded down, taken before the speed loses 32 towards zero. So
    // 768 gives 510 + 3, held at 511, and leaves 736; -1 still tilts by -1 although the speed ends
    // at 0. Direction 255 is -1 in a byte.
    play(
        {"stage-b-13",
         0x8011D5BC,
         {self},
         {linked, {life, 1}, {visible, 1}, {extents, 423}, {creaked, 1}, {direction, 1}}},
        {
            {"too slow to move", {speed, 100}, {}, {in_view, {update, self}}, only({{speed, 68}, {creaked, 0}})},
            {"swings to the limit",
             {{speed, 768}, {tilt, 510}},
             {},
             {in_view, update},
             only({{speed, 736}, {tilt, 511}})},
            {"turns back",
             {speed, -1},
             {},
             {in_view, {sound, 137, 0, 0}, update},
             only({{speed, 0}, {tilt, -1}, {direction, 255}})},
            {.name = "the other limit", .given = {{speed, -600}, {tilt, -510}}, .holds = {{speed, -568}, {tilt, -511}}},
            {.name = "the speed is read once, however it swings",
             .given = {speed, -600},
             .accesses = {etc, load(self.u8(1)), load(speed), store(speed, -568), etc}},
            {.name = "loaded",
             .given = {{contact, 1}, {weight, -100}, {self.u8(0x2B), 1}},
             .holds = {{tilt, -3}, {contact, 0}, {self.u8(0x2B), 0}}},
            {"halted", {{contact, 1}, {speed, 768}, {mem.u8(0x1F80027A), 1}}, {}, {in_view}, only()},
            {"seen from afar", {from_afar, {contact, 1}}, {}, {in_view, {resident_8007703C, self}}, only({contact, 0})},
            {"too low for that", {from_afar, {mem.s16(0x1F800162), -9800}}, {}, {in_view}},
        });
}

TEST(BendingBar, FollowsTheSwing) {
    // The first atan2 answer, 11, is stored as it is; the second, 22, is negated and added to
    // -3072, the value set-up leaves at part 0xA, which makes -3094. Both calls divide by the
    // value at self 0x60, which depends on variant: 344 for 1 in the set-up table, 448 for 2.
    play({"stage-b-13",
          0x8011E764,
          {self},
          {linked, {life, 1}, {contact, 1}, {self.s16(0x60), 279}, {player.s16(0x58), 100}},
          {{in_view, 1}, {math::sin, 600}, {math::cos, -4000}, {math::atan2, {11, 22}}}},
         {
             {"bends",
              {},
              {},
              {in_view, {math::sin, 100}, {math::cos, 100}, {math::atan2, 120, 279}, {math::atan2, -2, 279}, update},
              only({{part.s16(0), {-2, 120}}, {part.s16(8), {11, -22 - 3072}}})},
             {"leaning right over", {}, {{math::cos, 4000}}, {etc, {math::atan2, 7, 279}, etc}, {part.s16(2), 7}},
             {"mirrored", {player.u8(0x147), 1}, {}, {in_view, {math::sin, -100}, {math::cos, -100}, etc}},
             {"let go", {contact, 0}, {}, {in_view, update}, only()},
             {"out of view", {}, {in_view, 0}, {in_view}},
             {.name = "short", .given = {{life, 0}, {self.s16(0x60), 0}}, .holds = {self.s16(0x60), 279}},
             {.name = "long", .given = {variant, {2, 0}}, .holds = {self.s16(0x60), 448}},
         });
}

// Unlike a failed attach, a failed new_part sets life to 3, the value on which the routines
// release themselves in the first test.
TEST(Cushion, FlattensAndFills) {
    constexpr Place scale = part.u16(0x3A), top = self.s16(0x84);
    // The tops fit 56 - scale * 56 / 4096 with the product's fraction dropped: scale 512 gives 56
    // - 7 = 49, and 4712 falls to 4200, giving 56 - 57 = -1. Filling adds 512 but stops at 4096,
    // so 3600 doesn't reach 4112.
    play({"stage-b-06", 0x80120F08, {self}, {linked, {life, 1}, {contact, 1}, {top, 7}}},
         {
             {"no part for its base", {life, 0}, {}, {attach, new_part}, only({life, 3})},
             {"landed on", {}, {in_view, 1}, {in_view, {update_scaled, self}}, only({{state, 1}, {top, 0}})},
             {"flattens", {{state, 1}, {scale, 1024}}, {}, {in_view}, only({{scale, 512}, {top, 49}})},
             {.name = "flat", .given = {{state, 1}, {scale, 512}}, .holds = only({{scale, 0}, {top, 56}, {state, 2}})},
             {.name = "overfull", .given = {{state, 1}, {scale, 4712}}, .holds = {top, -1}},
             {.name = "under something else", .given = {{state, 2}, {contact, 2}}, .holds = only({scale, 512})},
             {.name = "full",
              .given = {{state, 2}, {scale, 3600}},
              .holds = only({{scale, 4096}, {state, 0}, {contact, 0}})},
             {"in the close view", {player.u8(0x18B), 20}, {}, {{show, self}}, {visible, 1}},
             {"ending", {life, 2}, {}, {release}},
         });
}

TEST(SlidingBlock, GivesWayToALongPush) {
    constexpr Address probe = 0x8004954C;
    constexpr Place pushed = self.u8(0x5F);
    // The first push sets timer to 10, ten more pushed calls count it down to 0, and the next
    // starts the slide at -1024; a call without a push puts state back to 0. Sliding takes 128 off
    // the speed down to -4096, so -4000 doesn't become -4128. A probe answer of 1 ends the slide.
    play({"stage-b-06", 0x801202F8, {self}, {{life, 1}, {visible, 1}, {extents, {160, 320, 300, 320}}}},
         {
             {"pushed",
              {{pushed, 1}, {contact, 1}},
              {},
              {{show, self}, {update, self}},
              only({{state, 1}, {timer, 10}, {pushed, 0}, {contact, 0}})},
             {.name = "resists", .given = {{state, 1}, {pushed, 1}, {timer, 1}}, .holds = {{state, 1}, {timer, 0}}},
             {.name = "let go", .given = {state, 1}, .holds = only({state, 0})},
             {.name = "gives way", .given = {{state, 1}, {pushed, 1}}, .holds = {{state, 2}, {speed, -1024}}},
             {"slides",
              {{state, 2}, {speed, -1024}},
              {},
              {{0x80041A1C, self, 1}, {probe, self, -160, -160}, {0x80041938, self, 0, 20}, show, update},
              only({{speed, -1152}, {self.s16(0x32), 16}})},
             {.name = "stopped",
              .given = {{state, 2}, {speed, -4000}},
              .answers = {probe, 1},
              .holds = {{speed, -4096}, {state, 3}}},
         });
}

TEST(SlippingPillar, SlipsAndRecovers) {
    constexpr Address pillar = 0x801214B4, seen = 0x800778E4, splinter = 0x8013C968;
    // The second argument of seen is a difference that wraps at 16 bits: 0x7000 - (-0x2000) is
    // 0x9000, which reads as -0x7000.
    play({"stage-b-06", pillar, {self}},
         {{"not once freed", {freed, 0x10}, {}, {}, only({life, 3})},
          {"out of view",
           {{life, 1}, {contact, 1}, {mem.s16(0x1F800162), 0x7000}, {self.s16(0x32), -0x2000}},
           {},
           {{seen, self, -0x7000}},
           only()}});

    Machine machine("stage-b-06");
    // The value at 0x32 starts at 0 while 0x66 holds 3, so the final 3 shows a return to the
    // stored value and not to the starting one.
    machine.given({{life, 1}, {contact, 1}, position(self, -5, 0, 50), {self.s16(0x84), 680}, {self.s16(0x66), 3}})
        .answer(seen, 1);
    for (int frame = 0; frame < 1 + 18 + 5; ++frame) machine.call(pillar, self);
    // The splinters come in pairs 400 apart in their third argument, at 0, +100 and -200 from the
    // given 50 in their last.
    EXPECT_THAT(machine, Called({seen,
                                 {sound, 136, 0, 0},
                                 {splinter, 0, -5, -560, 50},
                                 {splinter, 3, -5, -960, 50},
                                 {splinter, 1, -5, -560, 150},
                                 {splinter, 1, -5, -960, 150},
                                 {splinter, 2, -5, -560, -150},
                                 {splinter, 2, -5, -960, -150},
                                 update}));
    // Each splinter's terms are read as its arguments stand.
    EXPECT_THAT(machine, Accessed({etc, sound, load(self.s16(0x2E)), load(self.s16(0x32)), load(self.s16(0x84)),
                                   load(self.s16(0x36)), splinter, etc}));
    for (int frame = 0; frame < 20; ++frame) machine.call(pillar, self);
    EXPECT_THAT(machine, Holds({{state, 0}, {contact, 0}, {self.s16(0x32), 3}}));
}

TEST(LowBlock, IsAlwaysSeenFromTheFarEnd) {
    constexpr Place z = mem.s16(0x1F800164);
    // Both conditions sit one unit inside their limits: 12301 with heading 1023 takes the far
    // path, and moving either by one brings back in_view.
    for (const Address routine : {0x80121B1C, 0x80121C70})
        play({"stage-b-06", routine, {self}, {{life, 1}, {z, 12301}, {view_heading, 1023}}},
             {{"from there", {}, {}, {{resident_8007703C, self}}},
              {"nearer", {z, 12300}, {}, {{in_view, self}}},
              {"looking away", {view_heading, 1024}, {}, {{in_view, self}}}});
    play({"stage-b-06", 0x80121B1C, {self}}, {{"drawn", {{life, 1}, {visible, 1}}, {}, {in_view, {update, self}}}});
}

}  // namespace
}  // namespace test::objects
