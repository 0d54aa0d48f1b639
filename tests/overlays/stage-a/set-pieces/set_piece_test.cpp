/*
 * Exercises one behaviour routine that serves several kinds of scenery, chosen by a variant byte,
 * along with the step routines behind it. A life byte of 0 makes the routine set the object up, 1
 * makes it jump through a table of step addresses, and 3 makes it release the object. The tests
 * fill those tables themselves, and many run a step both through the dispatcher and from its own
 * address, expecting the same effects. Within a step, a state byte tracks progress, and 10 marks a
 * finished load, wheel or mound.
 */
#include "tests/overlays/stage-a/set-pieces/scene.h"

namespace test::objects {
namespace {

constexpr Address behaviour = 0x80123288;
// A 32-bit height with whole units in the upper 16 bits, so 0x48000 is 4.5 units.
constexpr Place machine_stage = mem.u8(0x800BFA43), flag_byte = mem.u8(0x800BFA3A), fine_y = self.s32(0x30);

/// A running object whose step table word is `entry`.
Values stepping(int which, Address entry) {
    // The table has one 4-byte word per variant, so variant 5 puts its entry at 0x80109D88 + 20 =
    // 0x80109D9C. The variant is set along with it, because the dispatcher picks the word by that
    // byte.
    return {{life, 1}, {variant, which}, {mem.u32(0x80109D88 + 4 * which), entry}};
}

TEST(SetPiece, SetsUpAndDispatchesByVariant) {
    const Values ready = {{flags, 1}, {life, 1}};
    // The set-up table starts 32 bytes, or eight words, before the step table. Variant 8 would
    // therefore read beyond it into the first step word, so it must get no jump at all, in set-up
    // as in running. The lowered load starts in the place where ComesDown ends, at y -3264 and
    // state 10, though with 236 at +0x3F of its part where that test expects 246.
    play({"stage-a", behaviour, {self}, {parts, {mem.u32(0x80109D68), {0x80123318, 0x80123398, 0x801233BC}}}},
         {
             {"hanging load", {}, {}, {{attach, self, 12, 30}}, only({ready, {extents, {448, 896, 64, 576}}})},
             {"lowered load",
              {mem.u8(0x800BF8DF), 255},
              {},
              {{attach, self, 12, 89}},
              Values{{flags, 2}, {life, 1}, {state, 10}, {y, -3264}, {self.u8(0x0D), 4}, {part0.u8(0x3F), 236}}},
             {"wheel",
              {{variant, 1}, {rotation, {7, 7, 7}}},
              {},
              {{attach, self, 12, 38}},
              only({ready, {rotation, {0, 0, 0}}, {extents, {64, 128, 128, 128}}})},
             {"thing",
              {variant, 2},
              {},
              {{attach, self, 12, 75}},
              only({ready, {flags, 2}, {extents, {32, 64, 128, 128}}})},
             {"no such variant", {variant, 8}, {}, {}, only(ready)},
             {"load", {stepping(0, 0x8012343C), {visible, 1}}, {}, {{0x80122CC0, self}, {update, self}}},
             {"mound", {stepping(7, 0x801234D4), {visible, 1}}, {}, {{0x80123028, self}, {update_scaled, self}}},
             {"no such step", {{life, 1}, {variant, 8}}, {}, {}, only()},
             {.name = "foreign step", .given = stepping(3, nowhere), .exit = nowhere},
             {"released", {life, 3}, {}, {{release, self}}},
         });
}

TEST(SetPiece, Spawns) {
    constexpr Address alloc_alt = 0x8007A980;
    // The argument 0x105 shows that just the low byte, 5, is kept as the variant. Bit 0x80 is
    // added to +0x28 without losing the 1 already there. If the allocator answers 0, nothing is
    // written and 0 is returned.
    play({"stage-a", 0x801238D0, {other, 0x105}}, {
                                                      {"made",
                                                       {child.u8(0x28), 1},
                                                       {alloc_alt, child},
                                                       {{alloc_alt, 1, 4, 0}},
                                                       only({{child.u8(2), {84, 5}},
                                                             {child.u32(0x1C), behaviour},
                                                             {child.u32(0x10), other},
                                                             {child.u8(0x28), 0x81}}),
                                                       child},
                                                      {"no room", {}, {}, {alloc_alt}, only(), 0},
                                                  });
}

TEST(SetPiece, WheelsTurnWhileTheMachineSpins) {
    const Values spinning = {{state, 2}, {machine_stage, 3}, {heading, 8}};
    const auto wheel = [&](Address start, Address entry, int counter_wheel) {
        // Both wheel variants get a table word, since one case switches to the other wheel. The
        // counter wheel comes second so that its variant is the one in force. Variants 1 and 2 add
        // up to 3, which is why the subtraction gives the other one.
        const Values room = {stepping(3 - counter_wheel, entry), stepping(counter_wheel, entry), {entry_flag, 1}};
        // The stage byte drives the states: 6 leads to waiting, 3 starts the spin, 4 stops it, and
        // 7 on the first run skips straight to 10. Each run turns a wheel by 16. The counter wheel
        // goes from 8 to -8, which is stored before it is wrapped into 0..4095 as 4088; the other
        // goes to 24.
        play({"stage-a", start, {self}, room},
             {
                 {"not yet", {machine_stage, 6}, {}, {{seen, self}}, only({state, 1})},
                 {"long over", {machine_stage, 7}, {}, {seen}, only({state, 10})},
                 {"starts", {{state, 1}, {machine_stage, 3}}, {}, {seen}, only({state, 2})},
                 {.name = "counter wheel", .given = spinning, .stores = {{heading, -8}, {heading, 4088}}},
                 {"other wheel", {spinning, {variant, 3 - counter_wheel}}, {}, {seen}, only({heading, 24})},
                 {"stops", {spinning, {machine_stage, 4}}, {}, {seen}, only({state, 10})},
             });
    };
    // Each step is tried through the dispatcher and then directly, where the table word is not
    // needed and is 0. The two steps differ in which variant turns backwards: 1 for the first
    // pair, 2 for the second.
    wheel(behaviour, 0x8012344C, 1);
    wheel(0x801237A0, 0, 1);
    wheel(behaviour, 0x801234E4, 2);
    wheel(0x80123940, 0, 2);
    for (const Address start : {behaviour, 0x80123940u}) {
        // Without the entry flag the wheel asks for its own removal: life 3 is the value on which
        // the behaviour routine calls release. Nothing else is called first, not even seen.
        play({"stage-a", start, {self}, stepping(2, 0x801234E4)}, {{"room left", {}, {}, {}, only({life, 3})}});
    }
}

TEST(SetPiece, FollowsTheHands) {
    constexpr Address place = 0x8004BD64;
    // The vector starts as 1, 2, 3 so that the zeroing in the one-hand case is visible; with both
    // hands it must stay unchanged.
    const Values held = {stepping(4, 0x801235D0),
                         {player.u32(0xDC), part0},
                         {player.u32(0xD0), part1},
                         {mem.s16(0x1F8000C0), {1, 2, 3}}};
    for (const Address start : {behaviour, 0x80123A48u}) {
        // State 0 places the object between two parts, state 1 on a single part with the vector as
        // offset, and state 2 places nothing. The 5 answered by show must not leak into the
        // result, which is 0. Calls to update are left out of the lists because the dispatcher
        // makes one once the object is visible.
        play({.modules = "stage-a", .start = start, .arguments = {self}, .given = held, .ignore = {update}},
             {
                 {"both", {}, {}, {{show, self}, {place, self, 0, part0, part1, 0}}, only({visible, 1})},
                 {"one",
                  {state, 1},
                  {},
                  {show, {place, self, 1, part0, 0, 0x1F8000C0}},
                  only({{visible, 1}, {mem.s16(0x1F8000C0), {0, 0, 0}}})},
                 {"neither", {state, 2}, {show, 5}, {show}, only({visible, 1}), 0},
             });
    }
}

TEST(SetPiece, IsTossedUpAndLands) {
    for (const Address start : {behaviour, 0x80123AE4u}) {
        Machine machine("stage-a");
        machine.given(stepping(5, 0x8012365C)).ignore({show, update});
        machine.call(start, self);
        EXPECT_THAT(machine, Holds({{x, 14924}, {y, -8945}, {z, 9210}, {self.s16(0x4A), -10240}, {state, 1}}));
        // The machine keeps its memory between calls, so these 21 runs continue the toss begun by
        // the first one. It must still be in the air after them, with variant 5 unchanged.
        for (int frame = 1; frame < 22; ++frame) machine.call(start, self);
        EXPECT_THAT(machine, Holds({variant, 5}));
        // The landing comes on the 23rd call. Vertical speed has then gone from -10240 to 9472,
        // that is 19712 over 22 calls, or 896 each. Landing sets the height back to the starting
        // -8945 and turns the variant to 3.
        machine.call(start, self);
        EXPECT_THAT(machine, Called({{sound, 56, 22, 0}, {sound, 42, 20, 0}}));
        EXPECT_THAT(machine, Holds({{y, -8945}, {self.s16(0x4A), 9472}, {flags, 1}, {variant, 3}}));
        // Landing changed the variant, so it is put back to run the toss once more. 9472 + 896
        // would be 10368, and the expected 10240 shows the limit on falling speed.
        machine.given({variant, 5}).call(start, self);
        EXPECT_THAT(machine, Holds({self.s16(0x4A), 10240}));
    }
}

TEST(Load, StaysInPlayNearTheWinch) {
    constexpr Address first = 0x80077870, keep = 0x8007703C;
    constexpr Place player_x = mem.s16(0x1F800160);
    // Keeping the load in play takes a zero answer from seen and either a player x in range or
    // +0x2A at 9. At 12000 keep is called; at 12001 and 8999 it is not.
    play({"stage-a", 0x80122CC0, {self}, {state, 10}},
         {
             {"near", {player_x, 12000}, {}, {{first, self}, {seen, self}, {keep, self}}, only()},
             {"east", {player_x, 12001}, {}, {first, seen}},
             {"west", {player_x, 8999}, {}, {first, seen}},
             {"in its zone", {self.u8(0x2A), 9}, {}, {first, seen, keep}},
             {"in view", {player_x, 9000}, {seen, 1}, {first, seen}},
         });
}

TEST(Load, ComesDown) {
    constexpr Address dust = 0x80031220, spawn = 0x8012963C;
    constexpr Place interval = self.s16(0x60), child_y = child.s16(0x32);
    // State 2 and later reach the child through +0x10, so those cases must supply the link that
    // the spawning case creates.
    const Values linked = {{self.u32(0x10), child}, {interval, 7}, {y, -3400}};
    const Calls rope = {{sound, 3, -30, -40}}, grind = {{sound, 136, 7, 0}};
    // Tick 1 keeps the periodic sounds quiet unless a case sets its own. The rope sounds at ticks
    // 8, 56 and 72, and the grind when the tick divides by the interval, which then steps 7, 8, 9
    // and back to 7. Each run lowers the load by 4.5: -3400 becomes -3395.5, whose whole part
    // reads -3396. If no child can be made, y is held at -3520 and state 1 tries again. The child
    // moves by 6, and reaching 160 from 166 starts state 3.
    play({.modules = "stage-a",
          .start = 0x80122CC0,
          .arguments = {self},
          .given = {parts, {tick, 1}},
          .ignore = {0x80077870, seen}},
         {
             {"hangs", {flag_byte, 3}, {}, {}, only()},
             {"released",
              {flag_byte, 4},
              {dust, child},
              {{dust, 2322, 0, -30}},
              only({{state, 1}, {child.u32(0x10), self}})},
             {"no room for the effect", {flag_byte, 4}, {}, {dust}, only({state, 1})},
             {"high", {{state, 1}, {y, -3525}, {tick, 8}}, {}, rope, only({fine_y, -3525 * 65536 + 0x48000})},
             {"child",
              {{state, 1}, {y, -3524}},
              {spawn, child},
              {{spawn, self}},
              Values{{state, 2}, {interval, 7}, {self.u32(0x10), child}}},
             {"no room for the child", {{state, 1}, {y, -3500}}, {}, {spawn}, Values{{state, 1}, {y, -3520}}},
             {"rising",
              {linked, {state, 2}, {child_y, 167}, {tick, 56}},
              {},
              {rope, grind},
              Values{{state, 2}, {child_y, 161}, {interval, 8}, {y, -3396}}},
             {"half up", {linked, {state, 2}, {child_y, 166}}, {}, {}, Values{{state, 3}, {flag_byte, 5}, {y, -3396}}},
             {"interval wraps",
              {linked, {state, 3}, {child_y, 6}, {interval, 9}, {tick, 72}},
              {},
              {grind, rope},
              Values{interval, 7}},
             {"child up", {linked, {state, 3}, {child_y, 3}, {tick, 7}}, {}, {}, Values{{child_y, 0}, {state, 3}}},
             {"down",
              {linked, {state, 3}, {y, -3268}, {tick, 8}},
              {},
              {{set_model, part0, 12, 89}},
              Values{{flags, 2}, {state, 10}, {flag_byte, 10}, {y, -3264}, {self.u8(0x0D), 4}, {part0.u8(0x3F), 246}}},
         });
}

TEST(Mound, CollapsesInAQuake) {
    constexpr Address rumble = 0x800521F4;
    constexpr Place quake = self.u8(0x47);
    // The player is put on this fixed spot during the wait and again when the quake starts.
    const Values pinned = {{player.s16(0x2E), 16129}, {player.s16(0x36), 7743}};
    const Values started = {pinned, {state, 3}, {status, 2}, {quake, 0}};
    const Values quaking = {{state, 3}, {self.s16(0x4E), {100, 0, 300}}};
    // The three camera values lie four bytes apart, so they cannot be written as one run of
    // halfwords.
    const auto focus = [](int fx, int fy, int fz) {
        return Values{{camera.s16(0x3A), fx}, {camera.s16(0x3E), fy}, {camera.s16(0x42), fz}};
    };
    // 0xFD has every bit except 0x02 and is not due, while 2 is, so this is a bit test and not a
    // comparison. The wait loads 200 and starts the quake when the timer falls below 0, on the
    // 201st run, or at once if the player's +0x04 is 4. A shake offsets the camera from the point
    // kept at +0x4E, here by 7, -8 and 0; once the quake byte is at 90 the plain point is restored
    // and the byte cleared.
    play({.modules = "stage-a", .start = 0x80123028, .arguments = {self}, .ignore = {seen}},
         {
             {"stands", {}, {}, {}, only({state, 1})},
             {"already gone",
              {{mem.u8(0x800BF8E4), 1}, {self.s16(0xBA), 9}},
              {},
              {},
              only({{flags, 2}, {state, 10}, {self.s16(0xBA), 0}})},
             {"not due", {{state, 1}, {mem.u8(0x800BFA44), 0xFD}}, {}, {}, only()},
             {"due", {{state, 1}, {mem.u8(0x800BFA44), 2}}, {}, {}, only({{flags, 2}, {state, 2}, {timer, 200}})},
             {"holds", {{state, 2}, {timer, 1}}, {}, {}, only({pinned, {timer, 0}})},
             {"time is up",
              {{state, 2}, {quake, 1}},
              {},
              {{install, self, 0, 0x801455C0}},
              only({started, {timer, -1}})},
             {"player ready", {{state, 2}, {timer, 9}, {player.u8(4), 4}}, {}, {install}, only(started)},
             {"still", quaking, {}, {{step, self}}, only()},
             {"quakes to the last",
              {quaking, {quake, 5}, {status, 255}, {tick, 90}},
              {roll_dice, {16, 15, 7}},
              {step, {sound, 51, -40, 0}, {rumble, 0, 0, 193, 2}, roll_dice, roll_dice, roll_dice},
              only({focus(107, -8, 300), {state, 10}})},
             {"calms", {quaking, {quake, 90}, {tick, 91}}, {}, {step, rumble}, only({focus(100, 0, 300), {quake, 0}})},
         });
}

TEST(Mound, ScriptSteps) {
    constexpr Place height = self.u16(0xBA);
    // This step copies the byte at +0x72 into +0x47, the quake byte that the mound's state 3
    // reads.
    play({"stage-a", 0x8012388C, {self}}, {{"quake", {self.u8(0x72), 255}, {}, {}, only({self.u8(0x47), 255}), 1}});
    // Each run lowers the height by 96 and returns 0 until it reaches the ground: 97 leaves 1, and
    // 96 leaves 0 with result 1. 0x8060 - 0x60 is 0x8000, negative as a signed halfword, so the
    // height is set to 0 and the step is done.
    play({"stage-a", 0x801238A0, {self}},
         {
             {"sinks", {height, 97}, {}, {}, only({height, 1}), 0},
             {"flat", {height, 96}, {}, {}, only({height, 0}), 1},
             {"negative", {height, 0x8060}, {}, {}, only({height, 0}), 1},
             {.name = "bare return", .given = {v0, 77}, .result = 77, .start = 0x801238C8},
         });
}

}  // namespace
}  // namespace test::objects
