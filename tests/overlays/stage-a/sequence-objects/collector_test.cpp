/*
 * Plays the routines of two stage-a objects, the collector and the orbiter it spawns, against
 * scenes set up in memory, and checks calls, stores and results. The collector's update at
 * 0x8012CA40 picks a handler by state, and the handlers at 0x8012CF20, 0x8012D060 and 0x8012D144
 * then get scenes of their own. The stage byte carries progress between them. One script call
 * installs 0x8012CCD4, the orbiter routine that the last test plays.
 */
#include "tests/overlays/stage-a/sequence-objects/common.h"

namespace test::sequence_objects {
namespace {

constexpr Place first_progress = mem.u8(0x800BF914), second_progress = mem.u8(0x800BF915), held = mem.u8(0x800BFB06),
                item = mem.u8(0x800BF80B), player_status = player.u16(0x17E);

// With life at 0 the routine sets itself up and derives stage afresh from the progress bytes, so a
// leftover 9 becomes 0. A first progress of 2 gives stage 1 and 255 gives 3, or 4 with the held
// byte set; a second progress of 255 gives 5. In the waiting case the trigger is cleared only
// after the handler has run, so the handler still sees event 3.
TEST(Collector, SetsUpAtItsStageAndRunsItsStates) {
    // The 11 and 12 planted in the two global words must turn up in different places, 11 as an
    // argument of attach and 12 at +0x3C, so swapped reads would show.
    play(
        {"stage-a", 0x8012CA40, {self}, {{self.u32(0xC0), part}, {mem.u32(0x800ECFC4), 11}, {mem.u32(0x800ECF90), 12}}},
        {
            {"new",
             {stage, 9},
             {},
             {{attach, self, 15, 11, 0x8014159C}, {install, self, 0x80148790, 0x800A3D90}, {set_motion, self, 11, 0}},
             only({{stage, 0},
                   {flags, 9},
                   {life, 1},
                   {heading, 1746},
                   {self.u32(0x3C), 12},
                   {extents, {140, 280, 120, 240}}})},
            {.name = "reads its life before its stores",
             .accesses = {etc, store(stage, 0), load(life, 0), store(flags, 9), etc, store(life, 1), etc}},
            {"asked", {first_progress, 2}, {}, {etc}, {stage, 1}},
            {"given", {first_progress, 255}, {}, {etc}, {stage, 3}},
            {"second item held", {{first_progress, 255}, {held, 1}}, {}, {etc}, {stage, 4}},
            {"content",
             {second_progress, 255},
             {},
             {etc, {set_model, part, 27, 15}, {set_motion, self, 0, 0}},
             {stage, 5}},
            {"opening",
             {player_zone, 39},
             {},
             {etc, {start_script, self, 0x80145EF8}},
             {{state, 3}, {status, 1}, {flags, 2}}},
            {"waiting",
             {{life, 1}, {event, 3}},
             {},
             {cull, run_script, animate, {0x8012CF20, self, with({event, 3})}},
             only({event, 0})},
            {"greeting", {{life, 1}, {state, 1}, {visible, 1}}, {}, {etc, 0x8012D000, pose}},
            {"speaking", {{life, 1}, {state, 2}}, {}, {etc, 0x8012D060}},
            {"in the opening", {{life, 1}, {state, 3}}, {}, {etc, 0x8012D144}},
            {.name = "reads whether it is shown before it clears the trigger",
             .given = {{life, 1}, {visible, 1}},
             .accesses = {etc, 0x8012CF20, load(visible, 1), store(event, 0), pose}},
        });
}

// Trigger 3 starts the greeting at once, while trigger 2 first has the item judged. If show_item
// answers 0, handled becomes 0 but the greeting still begins.
TEST(Collector, TakesOnlyTheItemsThatItWants) {
    constexpr Address judge = 0x8012D1EC, show_item = 0x8006FB0C;
    constexpr Place using_item = mem.u8(0x800BF80A), handled = mem.u32(0x800BF844), offered = self.s16(0x60);
    const Calls greets{{resident_80042354, 1, 1}, {start_script, self, 0x800A3D90}};
    // The judge runs for real here, so its stores to stage and offered appear among those of the
    // handler that calls it.
    play({"stage-a",
          0x8012CF20,
          {self},
          {{event, 2}, {using_item, 1}, {item, 90}, {handled, 7}, {other.u8(0x5E), 1}},
          {judge, runs}},
         {
             {"spoken to", {event, 3}, {}, greets, only({{status, 1}, {state, 1}})},
             {"offered",
              {},
              {show_item, other},
              {judge, {show_item, self, 90}, greets},
              only({{status, 1},
                    {state, 1},
                    {stage, 2},
                    {offered, 90},
                    {handled, other},
                    {other.u8(0x5E), 0},
                    {player.s16(0x2E), 5825},
                    {player.s16(0x36), 12412}})},
             {"no room for the item", {}, {}, {etc}, {{handled, 0}, {state, 1}}},
             {"unnoticed", {player_status, 0x200}, {}, {}, only()},
             {"not in use", {using_item, 2}, {}, {}, only()},
             {"already given", {first_progress, 255}, {}, {judge}, only()},
         });
    // These are the ends of two accepted ranges, 89 to 92 and 102 to 104; the next loop takes
    // their outer neighbours.
    for (const int wanted : {89, 92, 102, 104})
        play({"stage-a", judge, {self}},
             {{"wanted", {item, wanted}, {}, {}, only({{offered, wanted}, {stage, 2}}), 1}});
    // A refusal writes -1 to offered and leaves stage alone, so the conversation does not advance.
    for (const int unwanted : {88, 93, 101, 105})
        play({"stage-a", judge, {self}}, {{"unwanted", {item, unwanted}, {}, {}, only({offered, -1}), 0}});
}

// A text that has run out, marked by 255, sends state back to 0. Stage then goes from 0 to 1, 2 to
// 3 or 4 to 5, but 3 stays 3, so the reminder can be given again.
TEST(Collector, EndsItsSpeeches) {
    // Counts down while step is 2: from 2 it drops to 1 silently, from 1 it plays the sound and
    // reloads 6, which makes one sound every six calls.
    constexpr Place sound_timer = self.s16(0x42);
    play({"stage-a", 0x8012D060, {self}, {state, 2}},
         {
             {"request", {ran_out, 255}, {}, {}, only({{stage, 1}, {state, 0}})},
             {"reward", {{ran_out, 255}, {stage, 2}, {step, 2}}, {}, {}, only({{stage, 3}, {state, 0}})},
             {"reminder", {{ran_out, 255}, {stage, 3}}, {}, {}, only({state, 0})},
             {"second reward", {{ran_out, 255}, {stage, 4}}, {}, {}, only({{stage, 5}, {state, 0}})},
             {"sound cue", {{stage, 2}, {step, 1}}, {}, {}, only({{sound_timer, 6}, {step, 2}})},
             {"between sounds", {{stage, 2}, {step, 2}, {sound_timer, 2}}, {}, {}, only({sound_timer, 1})},
             {"sound", {{stage, 2}, {step, 2}, {sound_timer, 1}}, {}, {{sound, 8, 6, -30}}, only({sound_timer, 6})},
         });
    // Ending puts flags back to 9, the set-up value, after the opening made it 2. The first call
    // passes the same 11, or 0 in stage 5, that set-up gives to set_motion. With step already 1
    // the state changes without these calls.
    play({"stage-a", 0x8012D144, {self}, {{state, 3}, {ran_out, 255}}},
         {
             {"opening plays", {ran_out, 0}, {}, {}, only()},
             {"ends", {}, {}, {{0x80041768, self, 11, 4}, {sound, 3, 0, 0}}, only({{state, 0}, {flags, 9}})},
             {"ends content", {stage, 5}, {}, {{0x80041768, self, 0, 4}, sound}},
             {"ends after a cue", {step, 1}, {}, {}, only({{state, 0}, {flags, 9}})},
         });
}

TEST(Collector, ScriptCalls) {
    constexpr Address spawn = 0x8012D398, alloc = 0x80072DDC;
    // The companion starts out as part, so a failed alloc must visibly overwrite it with 0. On
    // success +0x1C of the new record receives the orbiter's routine.
    play({"stage-a", 0x8012D298, {self}, {{companion, part}, {self.u32(0xC0), part}}, {spawn, runs}},
         {
             {"takes the item",
              {},
              {alloc, other},
              {spawn, {alloc, self, 1, 3, 38}, {0x8004D650, 82, 1}},
              only({{companion, other}, {other.u32(0x1C), 0x8012CCD4}}),
              1},
             {"no room", {}, {}, {spawn, alloc}, only({companion, 0}), 0},
             {.name = "content", .calls = {{set_model, part, 27, 15}}, .result = 1, .start = 0x8012D1C4},
             {.name = "announces", .calls = {{0x8004ED0C, 82, 4}}, .result = 1, .start = 0x8012D320},
         });
    // Argument 0 sets the collector's own step, a nonzero one sets byte +5 of the companion. 0x100
    // has a zero low byte, so it shows that more than that byte is tested.
    play({"stage-a", 0x8012D2DC, {self}, {companion, other}},
         {
             {"own cue", {}, {}, {}, only({step, 1}), 1},
             {"orbiter's cue", {argument, 0x100}, {}, {}, only({other.u8(5), 1}), 1},
             {"no orbiter", {{argument, 1}, {companion, 0}}, {}, {}, only(), 1, {}},
         });
    constexpr Place player_y = mem.s16(0x1F800162);
    // The height limit is inclusive: -5500 passes and -5501 fails. The byte at +0x29 passes as 129
    // and fails as 1, which differs only in bit 7.
    play({"stage-a", 0x8012D344, {self}, {{player.u8(0x29), 129}, {player_y, -5500}}},
         {
             {.name = "arrived", .result = 2},
             {.name = "unnoticed", .given = {player_status, 0x8000}, .result = 3},
             {.name = "too high", .given = {player_y, -5501}, .result = 0},
             {.name = "other floor", .given = {player.u8(0x29), 1}, .result = 0},
         });
}

TEST(Orbiter, FollowsTheHands) {
    // Slots 3 and 4, because common.h already uses 0 to 2.
    constexpr Record hand = record(3), player_hand = record(4);
    constexpr Address attach_one = 0x80051B70, place = 0x800517F8;
    // The hands hold different positions so that x and z reveal which one was followed: 50 and 60
    // for the player's, close to 500 and 600 for the other. The height must come from the -70 of
    // other, not from the 1 in either hand.
    const Values scene{{life, 1},
                       {self.u32(0x10), other},
                       {self.u32(0xC0), part},
                       {other.u32(0xDC), hand},
                       {player.u32(0xD0), player_hand},
                       {other.s16(0x56), 1000},
                       {other.s16(0x32), -70},
                       {hand.s32(0x2C), {500, 1, 600}},
                       {player_hand.s32(0x2C), {50, 1, 60}}};
    // In state 1 timer serves as a distance: -10 * 2048 >> 12 is -5, so x is 495, and -10 * 1000
    // >> 12 rounds down to -3, which is subtracted to give z 603. State 2 adds 112 to the heading
    // but stops one turn of 4096 past the 1000 of other, so 5032 becomes 5096 and not 5144.
    play(
        {"stage-a", 0x8012CCD4, {self}, scene, {{math::cos, 2048}, {math::sin, 1000}}},
        {
            {"no part", {life, 0}, {attach_one, 1}, {attach_one}, only()},
            {"set up and run",
             {{life, 0}, {other.u8(1), 1}},
             {},
             {{attach_one, self, 27, 16}, {place, self}},
             only({{life, 1}, {visible, 1}, {part.s16(0), {-45, 0, 40}}, {heading, 1000}, {x, 50}, {y, -70}, {z, 60}})},
            {"held", {{state, 1}, {timer, 10}}, {}, {{math::cos, 1000}, {math::sin, 1000}}, only({{x, 495}, {z, 603}})},
            {"turns", {{state, 2}, {heading, 1000}}, {}, {etc}, {{heading, 1112}, {timer, 1}}},
            {"has turned", {{state, 2}, {heading, 5032}}, {}, {etc}, {heading, 5096}},
            {"spent", {{state, 3}, {other.u8(1), 1}}, {}, {}, only({life, 3})},
            {"released", {life, 3}, {}, {{release, self}}},
        });
}

}  // namespace
}  // namespace test::sequence_objects
