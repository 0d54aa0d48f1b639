/*
 * Drives the flyer's routine at 0x801172B0 through the stages chosen by the life byte at +4: 0
 * sets up, 1 waits, turns and dashes, 2 bursts and 3 ends. Within lives 1 and 2 the bytes at +5
 * and +6 pick the step, and waits, dashes and burst share the timer at +0x40. Set-up allows three
 * dashes; the end of the last one, or the flag at 0x1F800259, leads to the burst, and the end step
 * takes one off the flyer count. Most rows check a single frame from a given state, while one test
 * runs a burst frame by frame.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40, resident_8004766C = 0x8004766C,
                  resident_80049760 = 0x80049760, resident_8007778C = 0x8007778C, resident_80076D68 = 0x80076D68,
                  resident_80077CFC = 0x80077CFC, resident_80074590 = 0x80074590, resident_8003116C = 0x8003116C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
// These are the stage's own routines, unlike the resident ones above. The rows check when they are
// called and what follows from their answers; drift_and_probe is the routine at 0x8011796C that
// has its own tests.
constexpr Address test_facing = 0x80117B84, aim_dash = 0x80117788, step_half_turn = 0x8011787C,
                  drift_and_probe = 0x8011796C;
constexpr Address flyer_table = 0x801270BC, flyer_set_up_table = 0x8011C13C;
constexpr u32 set_up_word = 0x80150000, resource = 0x80160000;

// kind_active becomes 1 when the first wait ends and 2 when the flyer goes over to the burst.
constexpr Place kind_active = self.u8(0), byte_01 = self.u8(1), life = self.u8(4), state = self.u8(5),
                sub_state = self.u8(6);
constexpr Place timer = self.s16(0x40), dashes_left = self.s16(0x42), heading = self.u16(0x56),
                facing_flag = self.u8(0xBE);
constexpr Place bob_phase = self.u16(0x52), drift_phase = self.u16(0x4E), turn_state = self.s16(0x6E);
constexpr Place end_objects_flag = mem.u8(0x1F800259), flyer_count = mem.u8(0x1F80025A), angle = mem.u16(0x1F8001A0);

// The first word is passed to resident_800519E0. The second is passed to resident_80077C40 and
// also kept at +0x3C.
const Values resources = {{mem.u32(0x800ECFB0), set_up_word}, {mem.u32(0x800ECFB4), resource}};

TEST(FlyerBehaviour, SetsUpOnceItsResidentSetUpAnswersZero) {
    // While resident_800519E0 answers nonzero nothing is written, so life stays 0 and the next run
    // asks again. Once it answers 0, the whole set-up happens in that one run. A nonzero facing
    // answer turns the heading by half a turn, and here the result is wrapped: 0x900 + 0x800 =
    // 0x1100 becomes 0x100. The copy at +0x60 keeps the unturned 0x900.
    play({"stage-o-08", 0x801172B0, {self}, resources + Values{{life, 0}, {angle, 0x900}}},
         {
             {"resident_800519E0 not done yet",
              {},
              {resident_800519E0, 1},
              {{{resident_800519E0, self, 7, set_up_word, flyer_set_up_table, with({s1, 0x800ECF58})}}},
              only()},
             {.name = "the facing test answers 0",
              .answers = {{resident_800519E0, 0}, {test_facing, 0}},
              .calls = {{resident_800519E0,
                         {resident_80077C40, self, flyer_table, 0, resource},
                         {resident_8004766C, self},
                         {resident_80049760, self},
                         {test_facing, self, with({s1, 0x1F800000})}}},
              .stores = {{self.s16(0x80), 80},
                         {self.s16(0x82), 160},
                         {self.s16(0x84), 100},
                         {self.s16(0x86), 200},
                         {self.u8(0x2B), 0},
                         {self.u8(0x29), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x58), 0},
                         {self.u32(0x3C), resource},
                         {life, 1},
                         {facing_flag, 0},
                         {self.u16(0x60), 0x900},
                         {heading, 0x900},
                         {turn_state, -1},
                         {timer, 15},
                         {bob_phase, 0},
                         {drift_phase, 0},
                         {dashes_left, 3}}},
             {.name = "the facing test answers nonzero: the heading reversed",
              .answers = {{resident_800519E0, 0}, {test_facing, 1}},
              .holds = {{self.u16(0x60), 0x900}, {heading, 0x100}, {facing_flag, 1}, {life, 1}, {timer, 15}}},
         });
}

// The bytes at +0x29 and +0x2B start at 7 so that their clearing shows. A frame adds 0x40 to the
// bob phase and 0x18 to the drift phase.
const Values dashing = {{life, 1},          {state, 1},         {self.u8(0x29), 7},
                        {self.u8(0x2B), 7}, {bob_phase, 0x100}, {drift_phase, 0x200}};
/// What every frame of the dashes leaves.
const Values frame_tail = {{self.u8(0x29), 0}, {self.u8(0x2B), 0}, {bob_phase, 0x140}, {drift_phase, 0x218}};
// These come before the step's own calls, in the dashes and in the burst alike. The answer of the
// second is stored at +0x6A.
const Calls frame_head = {resident_8007778C, resident_80076D68};

/// A dash of speed factor 3 along (100, -200), with a vertical factor of -5.
const Values dash_move = {{self.s16(0x44), 3},      {self.s16(0x48), 100},     {self.s16(0x4C), -200},
                          {self.s16(0x4A), -5},     {self.s32(0x2C), 0x10000}, {self.s32(0x30), 0x20000},
                          {self.s32(0x34), 0x30000}};
// The speed factor scales x and z: 3 * 100 = 300 and 3 * -200 = -600. The vertical factor is
// scaled by 256 instead, so y changes by -1280 whatever the speed factor is.
const Values moved = {
    {self.s32(0x2C), 0x10000 + 300}, {self.s32(0x30), 0x20000 - 5 * 256}, {self.s32(0x34), 0x30000 - 600}};

// Sub-state 0 waits, 1 turns and 2 dashes. When a wait runs out, a nonzero facing answer starts a
// half turn by setting the turn state to 0, while 0 goes straight to aim_dash and a timer of 127.
// A finished half turn takes that same path. A finished dash lowers the count at +0x42 and either
// waits again for 15 or, at 0, enters life 2 with state and sub-state cleared, as the burst needs
// to begin with its first step.
TEST(FlyerBehaviour, WaitsTurnsAndDashes) {
    // drift_and_probe runs after the sub-state's own step, and resident_800518FC comes last, when
    // byte +1 is set. A first wait that goes on makes no calls and leaves the phases alone. State
    // 2 makes no calls either, yet still leaves frame_tail; sub-state 3 makes the head calls but
    // does not drift.
    play(
        {"stage-o-08", 0x801172B0, {self}, dashing, {resident_80076D68, 0x1234}},
        {
            {"first wait", {{state, 0}, {timer, 5}}, {}, {}, only({timer, 4})},
            // The wait's last frame runs the dash step at once, here with a wait that has ended too.
            {"first wait ends",
             {{state, 0}, {timer, 1}, {sub_state, 0}},
             {test_facing, 0},
             {frame_head + Calls{test_facing, {aim_dash, self}, {drift_and_probe, self}}},
             frame_tail + Values{{kind_active, 1}, {state, 1}, {sub_state, 2}, {timer, 127}, {self.u16(0x6A), 0x1234}}},
            {"waiting",
             {{sub_state, 0}, {timer, 9}},
             {},
             {frame_head + Calls{drift_and_probe}},
             only(frame_tail + Values{{timer, 8}, {self.u16(0x6A), 0x1234}})},
            {"wait ends with a turn",
             {{sub_state, 0}, {timer, 1}},
             {test_facing, 3},
             {frame_head + Calls{{test_facing, self}, drift_and_probe}},
             frame_tail + Values{{turn_state, 0}, {sub_state, 1}}},
            {"turning",
             {sub_state, 1},
             {step_half_turn, 0},
             {frame_head + Calls{{step_half_turn, self}, drift_and_probe}},
             only(frame_tail + Values{self.u16(0x6A), 0x1234})},
            {"turned",
             {sub_state, 1},
             {step_half_turn, 1},
             {frame_head + Calls{step_half_turn, {aim_dash, self}, drift_and_probe}},
             frame_tail + Values{{timer, 127}, {sub_state, 2}}},
            {"dashing",
             dash_move + Values{{sub_state, 2}, {timer, 50}},
             {},
             {frame_head + Calls{drift_and_probe}},
             only(frame_tail + moved + Values{{timer, 49}, {self.u16(0x6A), 0x1234}})},
            {.name = "the dash reads each position word before what it adds to it",
             .given = dash_move + Values{{sub_state, 2}, {timer, 50}},
             .accesses = {etc, load(self.s16(0x44)), load(self.s16(0x48)), load(self.s16(0x4C)), load(self.s32(0x30)),
                          load(self.s16(0x4A)), store(self.s32(0x30)), load(self.s32(0x2C)), store(self.s32(0x2C)),
                          load(self.s32(0x34)), store(self.s32(0x34)), etc}},
            // The frame that ends a dash still moves by it.
            {"dash ends",
             dash_move + Values{{sub_state, 2}, {timer, 1}, {dashes_left, 3}},
             {},
             {frame_head + Calls{drift_and_probe}},
             frame_tail + moved + Values{{timer, 15}, {dashes_left, 2}, {sub_state, 0}, {life, 1}}},
            {"last dash ends",
             dash_move + Values{{sub_state, 2}, {timer, 1}, {dashes_left, 1}},
             {},
             {frame_head + Calls{drift_and_probe}},
             frame_tail + moved + Values{{dashes_left, 0}, {sub_state, 0}, {kind_active, 2}, {life, 2}, {state, 0}}},
            {"byte +1 set",
             {{sub_state, 0}, {timer, 9}, {byte_01, 1}},
             {},
             {frame_head + Calls{drift_and_probe, {resident_800518FC, self}}}},
            {"other state", {state, 2}, {}, {}, only(frame_tail)},
            {"other sub-state", {sub_state, 3}, {}, {frame_head}, only(frame_tail + Values{self.u16(0x6A), 0x1234})},
        });
}

TEST(FlyerBehaviour, EndObjectsFlagAndTheGatesStopTheDashes) {
    // A dash in progress, so that a step of the timer or a move would show up in rows that expect
    // neither.
    const Values in_dash = dash_move + Values{{sub_state, 2}, {timer, 50}};
    // The flag at 0x1F800259 ends the dashes in mid-dash and enters life 2 just as the last dash
    // does, but it has no effect during the first wait. The bytes at 0x800BF809 and 0x1F800137
    // only suspend the dash: timer and position stay put and no drift is made, while the phases go
    // on advancing.
    play(
        {"stage-o-08", 0x801172B0, {self}, dashing + in_dash},
        {
            {"0x1F800259 set",
             {end_objects_flag, 1},
             {},
             {frame_head},
             only(frame_tail + Values{{kind_active, 2}, {life, 2}, {state, 0}, {sub_state, 0}, {self.u16(0x6A), 0}})},
            {"0x1F800259 set in the first wait",
             {{end_objects_flag, 1}, {state, 0}, {timer, 5}},
             {},
             {},
             only({timer, 4})},
            {"0x800BF809 set", {mem.u8(0x800BF809), 1}, {}, {frame_head}, only(frame_tail + Values{self.u16(0x6A), 0})},
            {"gate", {mem.u8(0x1F800137), 1}, {}, {frame_head}, only(frame_tail + Values{self.u16(0x6A), 0})},
        });
}

TEST(FlyerBehaviour, Bursts) {
    // In state 0 the first frame sets the timer to 9. With byte +1 set it also makes the two calls
    // that the spawner makes for a new flyer; with it clear, life goes to 3 at once. Later frames
    // lower the timer and end the burst when it falls below 0, so 1 to 0 goes on and 0 to -1 ends.
    // State 1 does its work in its first frame, and its later frames leave life at 2.
    play({"stage-o-08", 0x801172B0, {self}, {{life, 2}, {kind_active, 1}}, {resident_80076D68, 0x77}},
         {
             {"byte +1 set",
              {byte_01, 1},
              {},
              {frame_head
               + Calls{{resident_80074590, 0x8B, 0, 0},
                       {resident_8003116C, 0xD00, self + 0x2C, -10},
                       {resident_800518FC, self}}},
              only({{timer, 9}, {kind_active, 2}, {sub_state, 1}, {self.u16(0x6A), 0x77}})},
             {"byte +1 clear",
              {},
              {},
              {frame_head},
              only({{timer, 9}, {kind_active, 2}, {sub_state, 1}, {life, 3}, {self.u16(0x6A), 0x77}})},
             {"counting", {{sub_state, 1}, {timer, 1}}, {}, {frame_head}, only({{timer, 0}, {self.u16(0x6A), 0x77}})},
             {"done",
              {{sub_state, 1}, {timer, 0}},
              {},
              {frame_head},
              only({{timer, -1}, {life, 3}, {self.u16(0x6A), 0x77}})},
             {"other sub-state", {sub_state, 2}, {}, {frame_head}, only({self.u16(0x6A), 0x77})},
             {"the alternative burst's first frame",
              {{state, 1}, {byte_01, 1}},
              {},
              {frame_head + Calls{{resident_80077CFC, self, flyer_table, 3, 4}, resident_800518FC}},
              only({{self.s16(0x84), 60}, {self.s16(0x86), 160}, {sub_state, 1}, {self.u16(0x6A), 0x77}})},
             {"the alternative burst later",
              {{state, 1}, {sub_state, 1}},
              {},
              {frame_head},
              only({self.u16(0x6A), 0x77})},
         });
}

TEST(FlyerBehaviour, TheBurstEndsInItsEleventhFrame) {
    // One machine is kept for the whole test, so the timer and sub-state left by one frame are
    // what the next one starts from.
    Machine machine("stage-o-08");
    // Byte +1 has to be set, or the first frame would already move life to 3.
    machine.given({{life, 2}, {byte_01, 1}});
    // Frame 1 sets the timer to 9 and frames 2 to 10 bring it down to 0, with life still 2.
    for (int frame = 1; frame <= 10; ++frame) {
        machine.call(0x801172B0, self);
        // A failed assertion leaves the test here, so the frame number printed is the first one at
        // which life was no longer 2.
        ASSERT_EQ(machine[life], 2) << "frame " << frame;
    }
    // This frame takes the timer from 0 to -1, and passing below 0 is what moves life to 3.
    machine.call(0x801172B0, self);
    EXPECT_THAT(machine, Holds({{life, 3}, {timer, -1}}));
}

TEST(FlyerBehaviour, EndsOnEveryRunAndIgnoresOtherStates) {
    // The routine itself leaves life at 3, so a further run would lower the count again. The count
    // byte is not held at 0: taking one from 0 gives 255, which the spawner treats as no room for
    // another flyer.
    play(
        {"stage-o-08", 0x801172B0, {self}},
        {
            {"end", {{life, 3}, {flyer_count, 2}}, {}, {{{resident_8007A624, self}}}, only({flyer_count, 1})},
            {"end with none counted", {{life, 3}, {flyer_count, 0}}, {}, {resident_8007A624}, only({flyer_count, 255})},
            {"state 4", {life, 4}, {}, {}, only()},
            {"state 255", {life, 255}, {}, {}, only()},
        });
}

}  // namespace
}  // namespace test
