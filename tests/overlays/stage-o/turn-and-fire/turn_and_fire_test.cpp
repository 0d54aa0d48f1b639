/*
 * Checks three attack moves that run as step machines, one call a frame: choose a side, turn to
 * it, fire when a trigger arrives, recover, then pause and give the sub-state back. Two of them
 * fire ballistic objects and go round again while repeats are left; the third fires one homing
 * object. Step, repeat count and timer live in the record, so a row can enter at any step by
 * setting them. While proximity_test answers nonzero, the steps that ask it drop the move for a
 * shared contact response.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), trigger_record = record(1);
constexpr Address proximity_test = 0x8010DC20, choose_state = 0x8010DD0C, resident_80041768 = 0x80041768,
                  resident_80074590 = 0x80074590, resident_800782B0 = 0x800782B0, resident_turn_direction = 0x80077768,
                  resident_angle_approach = 0x800776F8, resident_rand = 0x8009A450, spawn_ballistic_object = 0x80118268,
                  spawn_homing_object = 0x80118A44;
constexpr Place kind_active_byte = self.u8(0), sub_state = self.u8(5), step = self.u8(6), repeat_count = self.u8(7),
                timer = self.u16(0x40), heading = self.u16(0x56), axis_angle = self.u16(0x60),
                move_kind = self.s16(0x64), fire_trigger = self.u8(0x79), turn_side = self.u8(0xBE),
                trigger_word = trigger_record.u16(2), progress_800BF809 = mem.u8(0x800BF809),
                live_record_count = mem.u8(0x1F80025B), ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);

// The three moves do not share a module: the random and homing ones are run from stage-o-09 and
// the fixed one from stage-o-01.
constexpr Address fire_random_repeats = 0x801108C0, fire_homing_object = 0x80110B28, fire_fixed_repeats = 0x80110D7C;

/// Each move's step table with its entries in address order.
const Values tables{
    {mem.u32(0x8010916C), {0x80110910, 0x80110930, 0x80110984, 0x801109F4, 0x80110A3C, 0x80110AAC}},
    {mem.u32(0x80109184), {0x80110B78, 0x80110BE4, 0x80110C64, 0x80110CA0, 0x80110CF0}},
    {mem.u32(0x8010919C), {0x80110DCC, 0x80110DE0, 0x80110E34, 0x80110EB4, 0x80110EFC, 0x80110F6C}},
};
// The contact response sets the sub-state to 1 and the end of a move sets it to 0, so a start of 6
// makes both visible. The two reference coordinates are there to be recognised as the arguments of
// the side choice.
const Values scene = tables + Values{{self.u32(0x38), trigger_record}, {sub_state, 6}, {ref_x, -5}, {ref_z, 700}};

/// The contact response: sub-state 1 and step 1, with the repeats cleared.
const Values contact_response{{kind_active_byte, 2}, {sub_state, 1}, {step, 1}, {repeat_count, 0}};
// choose_state is called after resident_80041768, and with the record alone.
const Calls contact_calls{{resident_80041768, self, 3, 4}, {choose_state, self}};

// The angle answered by the first call is cut to its low half and read as signed before the second
// call: 0x18000 becomes 0x8000, which is -32768. The -2 is the axis angle of the scenes that use
// this list.
const Calls side_choice{{resident_800782B0, self + 0x2C, -5, 700}, {resident_turn_direction, -32768, -2, 0}};
const Answers side_answers{{resident_800782B0, 0x18000}, {resident_turn_direction, 1}};

// The step is compared as unsigned, so 0x80 is refused as too large and not taken for a negative
// step that would index before the table. A nonzero 0x800BF809 stops the move even at a valid
// step.
TEST(TurnAndFire, EveryMoveDoesNothingWhile800BF809IsSetOrPastItsLastStep) {
    for (const Address move : {fire_random_repeats, fire_homing_object, fire_fixed_repeats}) {
        play({"stage-o-09 stage-o-01", move, {self}, scene},
             {
                 {"0x800BF809 set", {{progress_800BF809, 1}, {step, 2}}, {}, {}, only()},
                 {"past the last step", {step, 6}, {}, {}, only()},
                 {"a step of 0x80 is far past it", {step, 0x80}, {}, {}, only()},
             });
    }
    // The homing move has five steps where the others have six, so step 5 is already past its end.
    play({"stage-o-09", fire_homing_object, {self}, scene},
         {{"the homing move stops at 4", {step, 5}, {}, {}, only()}});
}

TEST(TurnAndFire, TheRandomRepeatMovePicksItsRepeatsAndItsSide) {
    // The repeat count is bits 8 and 9 of the random number: 0x7FFF and 0x300 give 3, 0x100 gives
    // 1. Step 0 runs on into step 1 within the same call, which is why the writes pass through
    // step 1 and end at 2. A repeat enters at step 1, so it draws no new number. When the main
    // actor is near, the count just drawn is written first and then cleared by the contact
    // response.
    play({"stage-o-09", fire_random_repeats, {self}, scene + Values{{axis_angle, -2}, {heading, -2}}},
         {
             {.name = "both random bits: three repeats, and turn side 1",
              .given = {step, 0},
              .answers = {side_answers, {resident_rand, 0x7FFF}},
              .calls = Calls{resident_rand, {proximity_test, self}} + side_choice,
              .holds = only({{step, 2}, {repeat_count, 3}, {turn_side, 1}}),
              .stores = {{step, 1}, {repeat_count, 3}, {turn_side, 1}, {step, 2}}},
             {"one bit, and turn side 0",
              {step, 0},
              {{resident_rand, 0x100}},
              {resident_rand, proximity_test, resident_800782B0, resident_turn_direction},
              only({{step, 2}, {repeat_count, 1}, {turn_side, 0}})},
             {"a repeat starts at the side choice",
              {{step, 1}, {turn_side, 1}},
              {},
              {proximity_test, resident_800782B0, resident_turn_direction},
              only({{step, 2}, {turn_side, 0}})},
             {.name = "the main actor near at once",
              .given = {{step, 0}, {sub_state, 6}},
              .answers = {{resident_rand, 0x300}, {proximity_test, 1}},
              .calls = Calls{resident_rand, proximity_test} + contact_calls,
              .holds = only(contact_response),
              .stores = Values{{step, 1}, {repeat_count, 3}} + contact_response},
         });
}

// A nonzero side adds half a turn, 0x800, to the axis, and the sum is kept to 12 bits: 0x1F00 +
// 0x800 = 0x2700, which gives 0x700. Side 0 gives 0xF00. The turn is done when the low half of the
// answer equals that target, so 0x10700 counts as 0x700 and is stored so, while 0x680 stays at
// this step. The random move does not ask proximity_test here.
TEST(TurnAndFire, TheTurnHeadsForTheChosenFacing) {
    // The axis turned half round wraps within the turn; the new heading's low half is what counts.
    play({"stage-o-09", fire_random_repeats, {self}, scene + Values{{step, 2}, {axis_angle, 0x1F00}, {heading, -2}}},
         {
             {"against the axis, reached",
              {turn_side, 1},
              {resident_angle_approach, 0x10700},
              {{resident_angle_approach, 0x700, -2, 0x100}, {resident_80041768, self, 0xC, 5}},
              only({{heading, 0x700}, {step, 3}})},
             {"along it, on the way",
              {turn_side, 0},
              {resident_angle_approach, 0x680},
              {{resident_angle_approach, 0xF00, -2, 0x100}},
              only({heading, 0x680})},
             {"a side of 2 also turns against it",
              {turn_side, 2},
              {resident_angle_approach, 0x700},
              {resident_angle_approach, resident_80041768},
              only({{heading, 0x700}, {step, 3}})},
         });
}

TEST(TurnAndFire, TheBallisticMovesFireOnTheirTrigger) {
    // The trigger word is compared whole, so a 16 with another bit set does not fire. Both
    // ballistic moves share these rows.
    const Rows waits{
        {"15 waits", {trigger_word, 15}, {}, {}, only()},
        {"16 with a high bit waits", {trigger_word, 0x8010}, {}, {}, only()},
    };
    // The step goes to 4 before the first call, so what that call reaches already sees the shot as
    // taken. This move passes 0 to the spawner and waits 40 frames.
    play({"stage-o-09", fire_random_repeats, {self}, scene + Values{{step, 3}, {trigger_word, 16}}},
         Rows{
             {"fires",
              {},
              {},
              {{resident_80074590, 10, 0, 0}, {spawn_ballistic_object, self, 0}},
              only({{step, 4}, {timer, 40}})},
             {"in a widened picture the call's first argument moves up",
              {margin, 24},
              {},
              {{resident_80074590, 290, 0, 0}, spawn_ballistic_object},
              only({{step, 4}, {timer, 40}})},
             {.name = "the step is stored before the resident_80074590 call",
              .calls = {{resident_80074590, with({step, 4})}, spawn_ballistic_object}},
         } + waits);
    // The fixed move differs in three ways: it passes 1 to the spawner, recovers in 20 frames, and
    // keeps its first argument at 10 when the picture is widened.
    play({"stage-o-01", fire_fixed_repeats, {self}, scene + Values{{step, 3}, {trigger_word, 16}}},
         Rows{
             {"fires",
              {},
              {},
              {{resident_80074590, 10, 0, 0}, {spawn_ballistic_object, self, 1}},
              only({{step, 4}, {timer, 20}})},
             {"a widened picture changes nothing",
              {margin, 24},
              {},
              {{resident_80074590, 10, 0, 0}, spawn_ballistic_object},
              only({{step, 4}, {timer, 20}})},
         } + waits);
}

/// The recovery and the final pause of both ballistic moves, which differ only in their step entries.
const Rows repeat_waits{
    {"the recovery counts down", {{step, 4}, {timer, 5}}, {}, {proximity_test}, only({timer, 4})},
    {"a timer of 0 wraps and goes on", {{step, 4}, {timer, 0}}, {}, {proximity_test}, only({timer, 0xFFFF})},
    {"a repeat left goes back to the side choice",
     {{step, 4}, {timer, 1}, {repeat_count, 2}},
     {},
     {proximity_test, {resident_80041768, self, 0, 6}},
     only({{timer, 0}, {step, 1}, {repeat_count, 1}})},
    {.name = "none left: the pause",
     .given = {{step, 4}, {timer, 1}},
     .holds = only({{step, 5}, {timer, 60}}),
     .stores = {{timer, 0}, {step, 5}, {timer, 60}}},
    {"the main actor near in the recovery: the timer stays",
     {{step, 4}, {timer, 1}, {repeat_count, 2}},
     {{proximity_test, 1}},
     Calls{proximity_test} + contact_calls,
     only(contact_response)},
    {.name = "the pause ends the move",
     .given = {{step, 5}, {timer, 1}, {move_kind, 4}},
     .calls = {proximity_test},
     .holds = only({{timer, 0}, {sub_state, 0}, {step, 0}, {move_kind, 0}}),
     .stores = {{timer, 0}, {sub_state, 0}, {step, 0}, {move_kind, 0}}},
    {"the main actor near in the pause",
     {{step, 5}, {timer, 1}, {repeat_count, 2}},
     {{proximity_test, 1}},
     Calls{proximity_test} + contact_calls,
     only(contact_response)},
};

// The timer is lowered first and then compared with 0, so 1 ends the wait at once while 0 wraps to
// 0xFFFF and goes on. At the end of the recovery a count of 2 falls to 1 and leads back to step 1;
// a count of 0 leads to a pause of 60. proximity_test comes before the timer, so a contact leaves
// the timer as it was. The last frame of the pause clears sub-state, step and kind.
TEST(TurnAndFire, TheBallisticMovesRecoverRepeatAndPause) {
    play({"stage-o-09", fire_random_repeats, {self}, scene}, repeat_waits);
    play({"stage-o-01", fire_fixed_repeats, {self}, scene}, repeat_waits);
}

TEST(TurnAndFire, TheFixedRepeatMoveTakesThreeRepeatsAndChecksWhileItTurns) {
    // The fixed move draws no random number and stores its count of 3 before the step, the reverse
    // of the random move. It also asks proximity_test during the turn, so a near main actor ends
    // it there before the heading changes. The target is -2 + 0x800 = 0x7FE.
    play({"stage-o-01", fire_fixed_repeats, {self}, scene + Values{{axis_angle, -2}, {heading, -2}}},
         {
             {.name = "three repeats, stored before the step",
              .given = {step, 0},
              .answers = side_answers,
              .calls = Calls{{proximity_test, self}} + side_choice,
              .holds = only({{step, 2}, {repeat_count, 3}, {turn_side, 1}}),
              .stores = {{repeat_count, 3}, {step, 1}, {turn_side, 1}, {step, 2}}},
             {"the main actor near while it turns",
              {step, 2},
              {{proximity_test, 1}},
              Calls{proximity_test} + contact_calls,
              only(contact_response)},
             {"with the main actor not near it turns",
              {{step, 2}, {turn_side, 1}},
              {resident_angle_approach, 0x7FE},
              {proximity_test, {resident_angle_approach, 0x7FE, -2, 0x100}, resident_80041768},
              only({{heading, 0x7FE}, {step, 3}})},
         });
}

// A live record count other than 0 hands over to sub-state 7 before the side is chosen.
TEST(TurnAndFire, TheHomingMoveWaitsForItsTriggerAndRunsTwiceForKindTwo) {
    // Side choice and turn fit in one frame here, with proximity_test asked between them. The
    // trigger is the record's own byte at +0x79 and has to be 1 exactly. At the end of the pause
    // kind 2 keeps sub-state 6 and restarts at step 0; as the kind is cleared too, the second run
    // ends like any other.
    play({"stage-o-09", fire_homing_object, {self}, scene + Values{{axis_angle, 0x100}, {heading, -2}}},
         {
             {"a nonzero live count: sub-state 7, without turning",
              {{step, 0}, {live_record_count, 1}},
              {},
              {},
              only({sub_state, 7})},
             {.name = "the side, and the turn done in the same frame",
              .given = {step, 0},
              .answers = {{resident_800782B0, 0x18000}, {resident_angle_approach, 0x100}},
              .calls = Calls{{resident_800782B0, self + 0x2C, -5, 700},
                             {resident_turn_direction, -32768, 0x100, 0},
                             {proximity_test, self},
                             {resident_angle_approach, 0x100, -2, 0x100},
                             {resident_80041768, self, 0xE, 5}},
              .holds = only({{turn_side, 0}, {step, 2}, {heading, 0x100}})},
             {"turn side 1, on the way",
              {{step, 1}, {turn_side, 1}},
              {resident_angle_approach, 0x200},
              {proximity_test, {resident_angle_approach, 0x900, -2, 0x100}},
              only({heading, 0x200})},
             {.name = "the main actor near while it turns",
              .given = {step, 1},
              .answers = {proximity_test, 1},
              .calls = Calls{proximity_test} + contact_calls,
              .holds = only(contact_response)},
             {"a trigger of 2 waits", {{step, 2}, {fire_trigger, 2}}, {}, {}, only()},
             {"fires",
              {{step, 2}, {fire_trigger, 1}},
              {},
              {{resident_80074590, 0x86, 0, 0}, {spawn_homing_object, self}},
              only({{step, 3}, {timer, 40}})},
             {"the recovery",
              {{step, 3}, {timer, 1}},
              {},
              {proximity_test, {resident_80041768, self, 0, 6}},
              only({{step, 4}, {timer, 30}})},
             {"the main actor near in the recovery",
              {{step, 3}, {timer, 1}},
              {proximity_test, 1},
              Calls{proximity_test} + contact_calls,
              only(contact_response)},
             {"the pause counts down", {{step, 4}, {timer, 2}}, {}, {proximity_test}, only({timer, 1})},
             {"the pause ends the move",
              {{step, 4}, {timer, 1}, {move_kind, 3}},
              {},
              {proximity_test},
              only({{timer, 0}, {sub_state, 0}, {step, 0}, {move_kind, 0}})},
             {"kind 2 keeps the sub-state for a second run",
              {{step, 4}, {timer, 1}, {move_kind, 2}},
              {},
              {proximity_test},
              only({{timer, 0}, {step, 0}, {move_kind, 0}})},
         });
}

/// Runs a move frame by frame until it stores sub-state 0, counting its fires.
int fires_until_done(Address move, const char* module, Address spawner) {
    // A new machine for each move, so no step or timer carries over from the one before.
    Machine machine(module);
    const Record object = machine.record(), trigger_record = machine.record();
    // Both triggers are set from the start and stay set, so the fire step does not hold the move
    // up.
    machine.given(tables).given(
        {{object.u32(0x38), trigger_record}, {trigger_record.u16(2), 16}, {object.u8(5), 6}, {object.u8(0x79), 1}});
    // 0x300 sets the two bits that are read, so the random move gets the same three repeats as the
    // fixed one. The turn calls have no answer set, and the axis is 0 as well, so the heading
    // reaches its target at once.
    machine.answer(resident_rand, 0x300);
    int fires = 0;
    // The limit keeps a move that does not finish from hanging the test; the check after the loop
    // then reports it. It leaves ample room: the waits of the random move come to 4 * 40 + 60 =
    // 220 frames.
    for (int frame = 0; frame < 1000 && machine[object.u8(5)] != 0; ++frame) {
        machine.call(move, object);
        // Adds up the spawns of each frame, since the count is read again after every call.
        fires += int(machine.count(spawner));
    }
    EXPECT_EQ(machine[object.u8(5)], 0);
    return fires;
}

// Four is the first shot and three repeats. The homing move runs once because its kind is left at
// 0, not 2.
TEST(TurnAndFire, TheBallisticMovesFireFourTimesAndTheHomingMoveOnce) {
    EXPECT_EQ(fires_until_done(fire_random_repeats, "stage-o-09", spawn_ballistic_object), 4);
    EXPECT_EQ(fires_until_done(fire_fixed_repeats, "stage-o-01", spawn_ballistic_object), 4);
    EXPECT_EQ(fires_until_done(fire_homing_object, "stage-o-09", spawn_homing_object), 1);
}

}  // namespace
}  // namespace test
