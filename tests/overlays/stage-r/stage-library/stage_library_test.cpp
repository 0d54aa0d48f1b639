/*
 * Checks the small actor routines of the stage library: a reset, a follower of the main actor, two
 * routines that put the main actor into state 36, and a spawner driven by a state byte. Calls into
 * resident code are stubbed, and the expectations attached to a call show what was already stored
 * when it was made. That order matters, because the resident routines receive the same records
 * that these routines are changing. The reset and the state-36 routines also run from their
 * stage-q copies, and some stage-q-02 runs start in the middle of a routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main_actor{0x800E7E80};
constexpr Address resident_80054198 = 0x80054198;

TEST(ActorReset, SetsByte1DuringItsResidentCallsAndEndsInStateTwo) {
    constexpr Address resident_80055D5C = 0x80055D5C, resident_object_change_state = 0x80054D14,
                      resident_8003315C = 0x8003315C;
    // The starting values differ from the final ones, so a store that is left out shows up as a
    // failure.
    const Values given{{self.u8(1), 0}, {self.u16(0x142), 77}, {self.u16(0x58), 99}};
    // Byte 1 has to be set before resident_80055D5C runs, and the two halves have to be cleared
    // before resident_80054198 runs. The change to state 2 comes after both.
    const Rows rows{{"resets",
                     given,
                     {},
                     {{0x8006F0E4, self},
                      {resident_80055D5C, self, with({self.u8(1), 1})},
                      {resident_80054198, self, with({{self.u16(0x142), 0}, {self.u16(0x58), 0}})},
                      {0x80055284, self},
                      {resident_object_change_state, self, 2, 0},
                      {resident_8003315C, self}},
                     only({{self.u8(1), 1}, {self.u16(0x142), 0}, {self.u16(0x58), 0}})}};
    // The same rows serve the three modules; the two stage-q ones have the routine at the same
    // address.
    play({"stage-r", 0x80109F50, {self}}, rows);
    play({"stage-q-01", 0x80109CA0, {self}}, rows);
    play({"stage-q-02", 0x80109CA0, {self}}, rows);
}

TEST(ActorReset, StageQTwoEntersAtTheReturnPoints) {
    // An entry past the start skips the code that saves registers, so the test supplies what it
    // would have left: the record in s0 and the return address at stack + 20, which is where the
    // run must end.
    const Values framed{{s0, self}, {stack.u32(20), 0x80101234}};
    // Byte 1 is missing from the expected changes because its store lies before the first entry
    // point. The second entry has only the last call left to make and changes nothing.
    play({.modules = "stage-q-02", .given = framed},
         {{.name = "after resident_80055D5C",
           .calls = {{resident_80054198, self}, {0x80055284, self}, {0x80054D14, self, 2, 0}, {0x8003315C, self}},
           .holds = only({{self.u16(0x142), 0}, {self.u16(0x58), 0}}),
           .exit = 0x80101234,
           .start = 0x80109CC4},
          {.name = "after the state change",
           .calls = {{0x8003315C, self}},
           .holds = only(),
           .exit = 0x80101234,
           .start = 0x80109CEC}});
}

// ---- the main-actor follower ----

constexpr Place follow_state = self.u8(2), flags = self.u8(0x64), byte_2A = main_actor.u8(0x2A),
                object_gate_byte = mem.u8(0x1F800137);
constexpr Address resident_8006E3F4 = 0x8006E3F4, resident_8006CEC4 = 0x8006CEC4;

TEST(MainActorFollower, PlacesTheScratchpadPositionThenFollowsWhileByte2AIsNine) {
    // These are the upper halves of three words that start at 0x1F8000D0, the address later passed
    // to resident_8006CEC4. The lower halves are left open in that call's expectation.
    const Values scratchpad_position{
        {mem.s16(0x1F8000D2), 3845}, {mem.s16(0x1F8000D6), -1804}, {mem.s16(0x1F8000DA), 4748}};
    // Every second half is a coordinate: +0x2E, +0x32 and +0x36 hold 100, 200 and 300, and the
    // zeros between them are skipped by the copy.
    const Values main_at{{main_actor.u16(0x2E), {100, 0, 200, 0, 300}}, {byte_2A, 9}};
    const Values copied{{self.u16(0x0A), 100}, {self.u16(0x0E), 200}, {self.u16(0x12), 300}};
    // The flags byte goes to resident_8006E3F4 as 0x35, without bit 0x80, although the step ends
    // with that bit set.
    const Calls followed{{resident_8006E3F4, self, main_actor + 0x2C, 0x35},
                         {resident_8006CEC4, 0x1F8000D0, halves({any, 3845, any, -1804, any, 4748}), 224}};
    // State 0 sets up and goes on to follow in the same step. Bit 0x80 of the flags records
    // whether the step followed: 0x35 becomes 0xB5 when it did, and 0xB5 becomes 0x35 when byte
    // +0x2A is not 9. A gate of exactly 1 leaves before the flags are touched, so the old bit
    // survives, and state 2 changes nothing.
    play({"stage-r", 0x80109FB4, {self}, {{flags, 0x35}, {self.u16(0x56), 512}}},
         {
             {"sets up, and follows at once",
              {{follow_state, 0}, main_at},
              {},
              followed,
              only({{follow_state, 1},
                    {self.u16(0x56), 0},
                    {mem.s16(0x1F8000EE), -2750},
                    scratchpad_position,
                    copied,
                    {flags, 0xB5}})},
             {"a gate of 1 skips it before byte +0x64",
              {{follow_state, 0}, {object_gate_byte, 1}, {flags, 0xB5}},
              {},
              {},
              {{flags, 0xB5}}},
             {"only a gate of 1 skips it",
              {{follow_state, 1}, {object_gate_byte, 2}, {flags, 0xB5}},
              {},
              {},
              only({flags, 0x35})},
             {"byte +0x2A at 8", {{follow_state, 1}, {flags, 0xB5}, {byte_2A, 8}}, {}, {}, only({flags, 0x35})},
             {"byte +0x2A at 9", {{follow_state, 1}, main_at}, {}, followed, only({copied, {flags, 0xB5}})},
             {"state 2", {{follow_state, 2}, main_at}, {}, {}, only()},
         });
}

TEST(MainActorFollower, StoresTheScratchpadPositionInOrder) {
    // A gate of 1 does not hold back the set-up; it only ends the step afterwards, which keeps the
    // flags store out of this list. The state byte is written before the three coordinates.
    play({"stage-r", 0x80109FB4, {self}, {{follow_state, 0}, {object_gate_byte, 1}}},
         {{.name = "set up",
           .stores = {{self.u16(0x56), 0},
                      {mem.s16(0x1F8000EE), -2750},
                      {follow_state, 1},
                      {mem.s16(0x1F8000D2), 3845},
                      {mem.s16(0x1F8000D6), -1804},
                      {mem.s16(0x1F8000DA), 4748}}}});
}

// ---- the two variants that set state 36 ----

constexpr Place progress_800BF816 = mem.u8(0x800BF816), scratch_1F800184 = mem.u32(0x1F800184),
                scratch_1F800210 = mem.s16(0x1F800210), state = main_actor.u8(5), byte_06 = main_actor.u8(6),
                byte_07 = main_actor.u8(7), byte_16B = main_actor.u8(0x16B), main_actor_1EC = mem.u8(0x800E806C);

TEST(State36Variants, FirstSetsTheStateAfterTheResidentCall) {
    // Bytes +7 and +0x1EC start nonzero so that the test can tell this variant, which leaves them
    // alone, from the second, which clears them.
    const Values before{{progress_800BF816, 0},
                        {scratch_1F800184, 0x80101000},
                        {main_actor.u16(0x140), 0xF123},
                        {state, 5},
                        {byte_06, 3},
                        {byte_07, 4},
                        {byte_16B, 0},
                        {main_actor_1EC, 7}};
    // The half at +0x140 of the main actor is copied to the scratchpad, here 0xF123.
    const Values after{{progress_800BF816, 1}, {scratch_1F800184, 0}, {state, 36},
                       {byte_06, 0},           {byte_16B, 8},         {scratch_1F800210, 0xF123}};
    // The resident call must still see the old values, so no store may move ahead of it.
    const Rows rows{{"first variant", before, {}, {{resident_80054198, main_actor, with(before)}}, only(after)}};
    play({"stage-r", 0x8010A0BC}, rows);
    play({"stage-q-01", 0x80109DF4}, rows);
    play({"stage-q-02", 0x80109DF4}, rows);
    // Starting after the call needs s0 to hold the main actor already. The same final values are
    // expected, which confirms that the stores come after the call.
    play({.modules = "stage-q-02", .given = {{s0, main_actor}, {stack.u32(20), 0x80101234}, before}},
         {{.name = "entered after the resident call", .holds = only(after), .exit = 0x80101234, .start = 0x80109E10}});
}

TEST(State36Variants, SecondSetsTheStateBeforeTheResidentCall) {
    const Values before{{progress_800BF816, 1}, {scratch_1F800184, 0x80101000},
                        {scratch_1F800210, 77}, {state, 5},
                        {byte_06, 3},           {byte_07, 4},
                        {byte_16B, 8},          {main_actor_1EC, 7}};
    // These stores must be finished when the resident routine is called, the reverse of the first
    // variant's order.
    const Values in_state_36{{progress_800BF816, 0}, {scratch_1F800184, 0}, {state, 36},
                             {byte_06, 0},           {byte_07, 0},          {main_actor_1EC, 0}};
    // Byte +0x16B is still 8 during the call and is cleared only after it returns. The scratchpad
    // half keeps its 77, since this variant does not write it.
    const Rows rows{{"second variant",
                     before,
                     {},
                     {{resident_80054198, main_actor, with(in_state_36 + Values{byte_16B, 8})}},
                     only({in_state_36, {byte_16B, 0}})}};
    play({"stage-r", 0x8010A11C}, rows);
    play({"stage-q-01", 0x80109E54}, rows);
    play({"stage-q-02", 0x80109E54}, rows);
}

// ---- the spawner state machine ----

TEST(SpawnerStateMachine, SetsUpThenSpawnsWhileResident80026AD0Answers) {
    constexpr Address spawn_table = 0x8010A174, resident_80026AD0 = 0x80026AD0;
    constexpr Place main_state = self.u8(4);
    // Set-up moves the state to 1 before it spawns list 0, so the spawn routine already sees a
    // running record. While running, an answer of 0 from resident_80026AD0 spawns nothing, and a
    // nonzero answer spawns the list whose number is in byte +3, for example list 5. States 2 and
    // 4 make no calls and change nothing.
    play({"stage-r", 0x8010A2EC, {self}},
         {
             {"sets up",
              {},
              {},
              {{spawn_table, self, 0, with({main_state, 1})}, {0x800752B4, 0}, {0x80075D24, 0x1FFF}},
              only({main_state, 1})},
             {"running", {main_state, 1}, {}, {{resident_80026AD0, self}, {0x80026A68, self}}, only()},
             {"the list that +3 names, once resident_80026AD0 answers",
              {{main_state, 1}, {self.u8(3), 5}},
              {resident_80026AD0, 1},
              {{resident_80026AD0, self}, {spawn_table, self, 5}, etc},
              only()},
             {"list 0 again",
              {main_state, 1},
              {resident_80026AD0, 1},
              {{resident_80026AD0, self}, {spawn_table, self, 0}, etc},
              only()},
             {"state 2", {main_state, 2}, {}, {}, only(), 3},
             {"state 4", {main_state, 4}, {}, {}, only(), 3},
             {"state 3 hands the record to resident_8007ADD0", {main_state, 3}, {}, {{0x8007ADD0, self}}, only()},
         });
}

}  // namespace
}  // namespace test
