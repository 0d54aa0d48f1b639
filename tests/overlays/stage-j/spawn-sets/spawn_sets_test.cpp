/*
 * Checks a controller that spawns objects and drives the palette animation, then the animation
 * itself. The controller tests look at which routines run in which state and with what arguments.
 * Its calls to the palette routine pass 0 at set-up, which clears the row timers, and 1 while
 * running, which counts them down. The colour row tests enter that routine directly and follow one
 * row's timer, script and copy call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record spawn_controller = record(0), script = record(1);
constexpr Address run_spawn_controller = 0x8010BAD4, spawn_table = 0x8010B834, animate_palettes = 0x8010B9AC,
                  arm_once_call = 0x80113708, make_once_call = 0x80113724, resident_80026AD0 = 0x80026AD0,
                  resident_80081218 = 0x80081218;
constexpr Place main_state = spawn_controller.u8(4);

TEST(SpawnController, SetsUpThenSpawnsWhenARespawnIsDue) {
    // State 1 is stored before the first spawn, as the with clause shows. While running,
    // resident_80026AD0 is asked first; an answer of 1 puts a spawn with the byte at +3, here 6,
    // ahead of the remaining calls, which run either way.
    play({"stage-j-01", run_spawn_controller, {spawn_controller}},
         {
             {"sets up",
              {},
              {},
              {{spawn_table, spawn_controller, 0, with({main_state, 1})},
               {animate_palettes, 0},
               arm_once_call,
               {0x800752B4, 0},
               {0x80075D24, 0x1FFF}},
              only({main_state, 1})},
             {"running, no respawn due",
              {main_state, 1},
              {},
              {{resident_80026AD0, spawn_controller},
               {0x80026A68, spawn_controller},
               make_once_call,
               {animate_palettes, 1}},
              only()},
             {"a respawn is due",
              {{main_state, 1}, {spawn_controller.u8(3), 6}},
              {resident_80026AD0, 1},
              {{resident_80026AD0, spawn_controller},
               {spawn_table, spawn_controller, 6},
               {0x80026A68, spawn_controller},
               make_once_call,
               {animate_palettes, 1}},
              only()},
             {"state 2 does nothing", {main_state, 2}, {}, {}, only()},
             {"nor does state 4", {main_state, 4}, {}, {}, only()},
             {"state 3 calls resident_8007ADD0", {main_state, 3}, {}, {{0x8007ADD0, spawn_controller}}, only()},
         });
}

// There is one timer byte per row and a 12-byte entry per row: script pointer, colour base and
// target position. Row 4 is the last, so the byte after its timer shows whether the loop runs too
// far.
constexpr Record timers{0x801278CC}, entry_4{0x8011937C + 12 * 4};
constexpr Address colour_base = 0x80150000;

TEST(ColourRows, FiveRowsFollowTheirScripts) {
    // A script step is a pair of bytes: a colour row and a hold. The pair 3, 7 copies from 3 × 32
    // = 96 bytes past the base, 16 halfword colours, and sets the timer to 7.
    const Values five_rows{
        fill(timers, 5, 2), {entry_4.u32(0), {script, colour_base, xy(256, 480)}}, {script.u8(0), {3, 7}}};
    // a2 and a3 hold the colour base and the row's timer at the call.
    const Calls rewritten{{resident_80081218, halves({256, 480, 16, 1}), colour_base + 96, colour_base, timers + 4}};
    // A timer of 2 drops to 1 and waits, while 1 or 0 is due at once. 200 is due as well, being
    // -56 as a signed byte. A first byte of 255 is a marker whose second byte is the distance
    // back: from +6, going back 6 reaches the start. The marker is followed once, so landing on
    // 255, 1 copies row 255 and holds it for 1.
    play({"stage-j-01", animate_palettes, {1}, five_rows},
         {
             {"reset clears the five timers and no more",
              {{a0, 0}, {timers.u8(5), 9}},
              {},
              {},
              only(fill(timers, 5, 0)),
              timers - 1},
             {"counts down", {}, {}, {}, only(fill(timers, 5, 1))},
             {"rewrites a row whose time is up",
              {timers.u8(4), 1},
              {},
              rewritten,
              {{timers.u8(4), 7}, {entry_4.u32(0), script + 2}, {timers.u8(5), 0}}},
             {"a timer of 128 or more counts as run out", {timers.u8(4), 200}, {}, rewritten, {{timers.u8(4), 7}}},
             {"after a reset every row is due",
              {fill(timers, 5, 0), {timers.u8(4), 0}},
              {},
              {resident_80081218, resident_80081218, resident_80081218, resident_80081218, rewritten[0]},
              {}},
             {"a loop marker moves back once",
              {{timers.u8(4), 1}, {entry_4.u32(0), script + 6}, {script.u8(6), {255, 6}}},
              {},
              rewritten,
              {{timers.u8(4), 7}, {entry_4.u32(0), script + 2}}},
             {"a marker that lands on a marker is used as a row",
              {{timers.u8(4), 1}, {entry_4.u32(0), script + 4}, {script.u8(0), {255, 1}}, {script.u8(4), {255, 4}}},
              {},
              {{resident_80081218, halves({256, 480, 16, 1}), colour_base + 32 * 255}},
              {{timers.u8(4), 1}, {entry_4.u32(0), script + 2}}},
         });
}

// The hold is stored before the rewrite and the script advanced after it.
TEST(ColourRows, HoldBeforeTheRewriteAndScriptAfter) {
    constexpr Record entry_0{0x8011937C};
    // During the copy the timer already holds 5 while the entry still points at the current step.
    // The second row moves the entry to script + 10 inside the call and expects script + 12, so
    // the 2 is added to the value in memory, not to a saved copy.
    play({"stage-j-01",
          animate_palettes,
          {1},
          {fill(timers, 5, 2),
           {timers.u8(0), 1},
           {entry_0.u32(0), {script, colour_base, xy(8, 9)}},
           {script.u8(0), {1, 5}}}},
         {{"at the call",
           {},
           {},
           {{resident_80081218, halves({8, 9, 16, 1}), colour_base + 32,
             with({{timers.u8(0), 5}, {entry_0.u32(0), script}})}},
           {{entry_0.u32(0), script + 2}}},
          {"the script is read again after the call",
           {},
           {resident_80081218, sets({entry_0.u32(0), script + 10})},
           {resident_80081218},
           {{entry_0.u32(0), script + 12}}}});
}

}  // namespace
}  // namespace test
