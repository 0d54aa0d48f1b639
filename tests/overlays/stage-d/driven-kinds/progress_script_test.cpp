/*
 * Checks a scripted object that walks through a series of scenes, together with the two worker
 * routines that run the closing and the last scene. State selects the scene and sub_state the step
 * in it, while a common part handles the model, its animation and its drawing by zone. The stage
 * byte lives outside the object and decides where the script picks up. The workers return 1 when
 * their scene is over and leave it to the main routine to reset sub_state.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
// begin_scene, set_table and run_table are the addresses that controlled_actor_test.cpp calls
// resident_80042354, resident_object_set_state_table and resident_80041098.
constexpr Address alloc = 0x80072DDC, begin_scene = 0x80042354, set_table = 0x80040CDC, run_table = 0x80041098,
                  end_scene = 0x80042310, announce = 0x80040B48, release_model = 0x8007ADDC, attach = 0x800519E0,
                  start_animation = 0x80077C40, submit = 0x80077E7C, animate = 0x8004190C, model = 0x800518FC,
                  params = 0x8014E4EC, closing_worker = 0x80121E30, last_worker = 0x80121FD8;
// marker is set to 1 along with a new script and read as finished at 0xFF. shown keeps the last
// drawing mode, and toggle says whether the model is attached.
constexpr Place state = self.u8(5), sub_state = self.u8(6), toggle = self.u8(7), trigger = self.u8(0x2B),
                marker = self.u8(0x70), line_end = self.u8(0x47), shown = self.u8(1), main_state = self.u8(4);
// Both task bytes read 0xFF when that task is done. release_task also affects which script the
// last scene chooses.
constexpr Place stage = mem.u8(0x800BF9B5), companion_task = mem.u8(0x800BF8F6), release_task = mem.u8(0x800BF8F7),
                choice = mem.u8(0x800BFAF9), zone = mem.u8(0x1F800207), spawned = mem.u32(0x800BF868);
// The routine jumps through this table, so it has to be in memory before a state from 0 to 5 is
// played. It has six entries; state 6 is past the end and must do nothing.
const Values states = {mem.u32(0x80109B00), {0x80122154, 0x801221B8, 0x8012222C, 0x80122314, 0x801223EC, 0x80122410}};
// A like table for the closing scene, again with six steps. It occupies 24 bytes and ends exactly
// where the states table begins.
const Values closing_steps = {mem.u32(0x80109AE8),
                              {0x80121E70, 0x80121E84, 0x80121EC4, 0x80121EFC, 0x80121F20, 0x80121F94}};

// Toggle 0 below zone 25 and no mode: the common part makes no call, and only the release task can move +4.
TEST(ProgressScript, States) {
    // State 1 goes on to 2 or 3 by the stage byte, so an object created after the first scene has
    // begun goes right to the repeated one. If no record can be allocated it stays in state 1 and
    // asks again. Stage 3 breaks into the repeated scene before run_table is called, even in the
    // middle of a script. The values under with() must already be in place when the call is made,
    // so sub_state advances before begin_scene and set_table. State 5 has no successor: its end
    // resets sub_state, and the scene can be triggered again.
    play({"stage-d-01", 0x801220FC, {self}, states},
         {
             {"sets up",
              {},
              {},
              {{release_model, self, with({state, 1})}},
              only({{self.u8(0), 9},
                    {self.s16(0x80), {80, 160, 128, 224}},
                    {self.u16(0x56), 0xFC00},
                    {self.u8(0xB), 1},
                    {line_end, 3},
                    {state, 1}})},
             {"skips its companion once that is done", {{state, 1}, {companion_task, 0xFF}, {line_end, 3}}, {}, {},
              only({{state, 5}, {line_end, 0}})},
             {"tries again without a record", {state, 1}, {{alloc, 0}}, {{alloc, self, 1, 2, 47}}, only()},
             {"brings its companion in",
              {{state, 1}, {stage, 1}},
              {{alloc, companion}},
              {{alloc, self, 1, 2, 47}},
              only({{companion.u32(0x1C), 0x80127798}, {spawned, companion}, {state, 3}})},
             {"to the first scene while it has not begun", {state, 1}, {{alloc, companion}}, {alloc},
              only({{companion.u32(0x1C), 0x80127798}, {spawned, companion}, {state, 2}})},
             {"first scene on its trigger",
              {{state, 2}, {trigger, 3}},
              {},
              {{begin_scene, 1, 1, with({sub_state, 1})}},
              only({{sub_state, 1}, {stage, 1}})},
             {"first scene's script",
              {{state, 2}, {sub_state, 1}},
              {},
              {{set_table, self, params, 0x801494FC, with({sub_state, 2})}},
              only({{sub_state, 2}, {marker, 1}})},
             {"first scene ends",
              {{state, 2}, {sub_state, 2}},
              {{run_table, sets({marker, 0xFF})}},
              {{run_table, self}, end_scene, {announce, 66}},
              only({{marker, 0xFF}, {stage, 2}, {sub_state, 0}, {state, 3}})},
             {"repeated scene starts over at its end",
              {{state, 3}, {sub_state, 2}},
              {{run_table, sets({marker, 0xFF})}},
              {{run_table, self}, end_scene},
              only({{marker, 0xFF}, {sub_state, 0}})},
             {"repeated scene's script", {{state, 3}, {sub_state, 1}}, {},
              {{set_table, self, params, 0x80149564}}, only({{sub_state, 2}, {marker, 1}})},
             {"both scenes give way to the closing one", {{state, 3}, {sub_state, 2}, {stage, 3}}, {}, {},
              only({{state, 4}, {sub_state, 0}})},
             {"closing scene ends", {{state, 4}, {sub_state, 5}}, {{closing_worker, 1}}, {{closing_worker, self}},
              only({{state, 5}, {sub_state, 0}})},
             {"last scene starts over", {{state, 5}, {sub_state, 2}}, {{last_worker, 1}}, {{last_worker, self}},
              only({sub_state, 0})},
             {"no such state", {state, 6}, {}, {}, only()},
         });
}

TEST(ProgressScript, CommonPart) {
    // State 6 matches no scene, so whatever these rows call or write comes from the common part,
    // and the states table is not needed.
    const Values past = {state, 6};
    // Zone 25 is the first that holds the model and 24 the first that lets it go. A nonzero answer
    // from attach means failure, so toggle stays 0 and the next update tries again. Mode 1 still
    // applies at 35 and no longer at 36; mode 2 needs line_end at 3 and a value of -3300 or less.
    // submit runs when a mode applies in this update, while animate and model go on from the mode
    // remembered in shown.
    play({"stage-d-01", 0x801220FC, {self}, past},
         {
             {"let go below zone 25", {{zone, 24}, {release_task, 0xFF}}, {}, {}, only({main_state, 3})},
             {"takes its model and shows itself",
              {{zone, 25}, {mem.u32(0x800ECFCC), 0x12345678}, {mem.u8(0x1F800137), 1}},
              {},
              {{attach, self, 18, 0x12345678, 0x8014C02C}, {start_animation, self, params, 15, with({toggle, 1})},
               {submit, self, with({shown, 1})}, animate, model},
              only({{toggle, 1}, {shown, 1}})},
             {"the other animation once the companion is done", {{zone, 25}, {companion_task, 0xFF}}, {},
              {attach, {start_animation, self, params, 4}}, only({toggle, 1})},
             {"keeps trying for its model", {zone, 30}, {{attach, 1}}, {attach}, only()},
             {"lets its model go", {{toggle, 1}, {zone, 24}}, {}, {{release_model, self}}, only({toggle, 0})},
             {"mode 1 in zones 32 to 35", {{toggle, 1}, {zone, 25}, {mem.u8(0x800E7EAA), 35}}, {},
              {submit, animate, model}, only({shown, 1})},
             {"not quite low enough",
              {{toggle, 1}, {zone, 25}, {mem.u8(0x800E7EAA), 36}, {line_end, 3}, {mem.s16(0x1F800162), -3299}},
              {},
              {},
              only()},
             {"low enough",
              {{toggle, 1}, {zone, 25}, {line_end, 3}, {mem.s16(0x1F800162), -3300}},
              {},
              {{submit, with({shown, 2})}, animate, model},
              only({shown, 2})},
             {"animates on an earlier mode", {{toggle, 1}, {zone, 25}, {shown, 2}}, {}, {animate, model}, only()},
         });
}

TEST(ProgressScript, ClosingScene) {
    // The wait starts at 64 and ends when the counter passes below 0: 1 becomes 0 and still waits,
    // then 0 becomes -1 and starts the animation. Step 2 needs both stage 4 and a nonzero +0x79,
    // and each of the two is tried alone. At the end sub_state stays 5, and the caller clears it
    // on the answer 1.
    play({"stage-d-01", closing_worker, {self}, closing_steps},
         {
             {"starts its wait", {}, {}, {}, only({{self.s16(0x40), 64}, {sub_state, 1}}), 0},
             {"waits", {{sub_state, 1}, {self.s16(0x40), 1}}, {}, {}, only({self.s16(0x40), 0}), 0},
             {"then animates", {sub_state, 1}, {}, {{start_animation, self, params, 7}},
              only({{self.s16(0x40), -1}, {sub_state, 2}}), 0},
             {"waits for its stage", {{sub_state, 2}, {self.u8(0x79), 1}, {stage, 3}}, {}, {}, only(), 0},
             {"and for the animation", {{sub_state, 2}, {stage, 4}}, {}, {}, only(), 0},
             {"then goes on", {{sub_state, 2}, {stage, 4}, {self.u8(0x79), 1}, {line_end, 3}}, {}, {},
              only({{line_end, 0}, {sub_state, 3}}), 0},
             {"first script", {sub_state, 3}, {}, {{set_table, self, params, 0x8014959C, with({sub_state, 4})}},
              only({{sub_state, 4}, {marker, 1}}), 0},
             {"second script by the scene's choice",
              {{sub_state, 4}, {choice, 1}},
              {{run_table, sets({marker, 0xFF})}},
              {run_table, {set_table, self, params, 0x80149684, with({sub_state, 5})}},
              only({{sub_state, 5}, {marker, 1}}),
              0},
             {"ends", {{sub_state, 5}, {mem.u8(0x800E806C), 0x80}}, {{run_table, sets({marker, 0xFF})}},
              {run_table, end_scene}, only({{marker, 0xFF}, {mem.u8(0x800E806C), 0}}), 1},
             {"no such step", {sub_state, 6}, {}, {}, only(), 0},
         });
}

TEST(ProgressScript, LastScene) {
    // Step 1 picks one of three scripts: the usual one, another once release_task is 0xFF, and a
    // third if the choice is 2 as well. Those two later rows check the call and the answer but do
    // not limit the writes. The trigger must be 3; 2 leaves the scene waiting.
    play({"stage-d-01", last_worker, {self}},
         {
             {"waits for its trigger", {trigger, 2}, {}, {}, only(), 0},
             {"on its trigger", {trigger, 3}, {}, {{begin_scene, 1, 1, with({sub_state, 1})}}, only({sub_state, 1}),
              0},
             {"first script", {sub_state, 1}, {}, {{set_table, self, params, 0x80149774}},
              only({{sub_state, 2}, {marker, 1}}), 0},
             {"once let go", {{sub_state, 1}, {release_task, 0xFF}}, {}, {{set_table, self, params, 0x8014977C}}, {},
              0},
             {"by the scene's choice", {{sub_state, 1}, {release_task, 0xFF}, {choice, 2}}, {},
              {{set_table, self, params, 0x80149754}}, {}, 0},
             {"ends", {sub_state, 2}, {{run_table, sets({marker, 0xFF})}}, {run_table, end_scene},
              only({marker, 0xFF}), 1},
             {"no such step", {sub_state, 3}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
