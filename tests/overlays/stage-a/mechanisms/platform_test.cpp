/*
 * Checks a platform that sinks under contact, rises again after a delay and can be pinned at the
 * bottom. A progress byte decides at set-up whether it starts with its opening scene, in normal
 * motion or already down. From then on state leads from the scene (0) through motion (1) and a
 * closing sequence (2) to the finished state (3). Several steps are also entered by themselves, to
 * check the answers that the platform acts on.
 */
#include "tests/overlays/stage-a/stage-objects/scene.h"

namespace test::objects {
namespace {

constexpr Address platform = 0x80121C2C;
constexpr Place progress = mem.u8(0x800BF928), zone_active = mem.u32(0x800BF850), item = mem.u8(0x800BF80A),
                hold = self.s16(0x42), at_bottom = self.u8(0x5E);

const Values companion = {{other.u32(0x1C), 0x8013DDD4}, {other.s16(0x2E), {17500, 0, -5417, 0, 4160}}};
const Values weight = {{child.u32(0x1C), 0x801280D0}, {child.u8(3), 17}};
const Calls make_companion = {{alloc, 0, 1, 2, 206}}, make_weight = {{alloc, 0, 1, 3, 16}},
            clunk = {{sound, 26, -8, 0}};

// Progress 0 leaves state 0, 7 gives state 1, and 255 gives state 3 at the bottom height. A failed
// attach ends the call with nothing stored, but when alloc has no room the platform is still set
// up, without its companion.
TEST(SinkingPlatform, SetsUpByItsTask) {
    const Values ready = {{flags, 1}, {life, 1}, {extents, {93, 186, 0, 64}}};
    play({"stage-a", platform, {self}},
         {
             {"no part free", {}, {attach, 1}, {{attach, self, 12, 59}}, only()},
             {"fresh", {}, {alloc, other}, {attach, make_companion}, only({ready, companion, {y, -3936}})},
             {"begun, no room", {progress, 7}, {}, {attach, alloc}, only({ready, {state, 1}, {y, -3936}})},
             {"done",
              {progress, 255},
              {alloc, {other, child}},
              {attach, make_companion, make_weight},
              only({ready, companion, weight, {state, 3}, {y, -3776}, {zone_active, 1}})},
             {"released", {life, 3}, {}, {{release, self}}},
             {.name = "companion alone",
              .answers = {alloc, other},
              .calls = make_companion,
              .holds = only(companion),
              .start = 0x80122064},
             {.name = "weight alone",
              .answers = {alloc, child},
              .calls = make_weight,
              .holds = only(weight),
              .start = 0x801220BC},
         });
}

TEST(SinkingPlatform, PlaysItsOpeningScene) {
    const Values ended = {{sub_state, 2}, {status, 255}};
    // One table serves the platform and the scene entered alone. seen is ignored because the
    // platform may call it around the scene. At the end the scene by itself answers 1, while the
    // platform turns that into state 1 and answers 0.
    for (const Address start : {platform, 0x8012217Cu}) {
        play({.modules = "stage-a", .start = start, .arguments = {self}, .given = {life, 1}, .ignore = {seen}},
             {
                 {"untouched", {}, {}, {}, only(), 0},
                 {"touched",
                  {{contact, 1}, {x, 5}, {z, 6}},
                  {},
                  {{0x80054198, player}, {resident_80042354, 1, 2}},
                  Values{{sub_state, 1}, {zone_active, 1}, {player.s16(0x2E), 5}, {player.s16(0x36), 6}},
                  0},
                 {"starts",
                  {sub_state, 1},
                  {},
                  {{install, self, 0, 0x8014549C}},
                  only({{sub_state, 2}, {status, 1}}),
                  0},
                 {"plays", {sub_state, 2}, {step, 1}, {{step, self}}, only(), 0},
                 {"ends",
                  ended,
                  {},
                  {step, resident_80042310},
                  only({{sub_state, 0}, {state, start == platform}}),
                  start != platform},
             });
    }
}

// Sinking adds 8 to y per call and rising takes 8 off, between -3936 at the top and -3776 at the
// bottom. From -3780 the step would reach -3772, so it is held at -3776. The clunk belongs to the
// arrival and isn't repeated at rest. hold is put back to 30 while sinking or resting and has to
// run out before the platform rises.
TEST(SinkingPlatform, SinksAndRises) {
    constexpr Address object_sequence = 0x80121AD8;
    const Values sunk = {{y, -3776}, {at_bottom, 1}, {hold, 30}};
    // With 136 in the second item byte, contact makes the weight and goes to state 2; with 200 the
    // platform doesn't move and contact stays set. State 2 lasts until the object sequence answers
    // 1.
    play({"stage-a", platform, {self}, {{life, 1}, {state, 1}, {y, -3800}}},
         {
             {"sinks",
              {contact, 1},
              {seen, 1},
              {seen, {update, self}},
              only({{y, -3792}, {hold, 30}, {zone_active, 1}, {contact, 0}})},
             {"lands", {{contact, 1}, {y, -3780}}, {}, {clunk, seen}, sunk},
             {"rests", {{contact, 1}, {y, -3776}}, {}, {seen}, sunk},
             {"holds", {{hold, 1}, {at_bottom, 1}}, {}, {seen}, only({{hold, 0}, {at_bottom, 0}})},
             {"rises", {zone_active, 1}, {}, {seen}, only({y, -3808})},
             {"at the top", {{zone_active, 1}, {y, -3928}}, {}, {seen}, only({{y, -3936}, {zone_active, 0}})},
             {"another item", {{contact, 1}, {item, {1, 200}}}, {}, {seen, update}, only()},
             {"pinned",
              {{contact, 1}, {item, {1, 136}}},
              {alloc, child},
              {{resident_80042354, 1, 2}, make_weight, seen},
              Values{weight, {state, 2}}},
             {"closing", {state, 2}, {}, {{object_sequence, self}, seen}, only()},
             {"closed", {state, 2}, {object_sequence, 1}, {object_sequence, seen}, only({state, 3})},
         });
    // Entered alone, the sinking step answers 0 on the way and 1 once down. -3784 + 8 is exactly
    // the bottom and sounds; starting from -3776 gives the same values in silence.
    play({"stage-a", 0x80122104, {self}}, {
                                              {"sinks", {y, -3800}, {}, {}, only({{y, -3792}, {hold, 30}}), 0},
                                              {"lands", {y, -3784}, {}, clunk, only(sunk), 1},
                                              {"rests", {y, -3776}, {}, {}, only(sunk), 1},
                                          });
}

}  // namespace
}  // namespace test::objects
