/*
 * Exercises an actor that takes over the main actor and then pushes it along a heading. The
 * dispatcher selects by state and, for a full actor in state 1, runs the push sequence. That
 * sequence advances step from 0, the take-over, through the hand-over, a wait on main +0x1EE and
 * the push, to 4, where nothing more happens. Step, count, speed and angle live in self, while
 * position, heading and state bytes are written in main.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), main{0x800E7E80};
constexpr Address dispatcher = 0x8011B3B8, push_sequence = 0x8011B10C;
constexpr Address resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624, resident_80054198 = 0x80054198,
                  resident_object_change_state = 0x80054D14, resident_80040B48 = 0x80040B48,
                  resident_8006CBA8 = 0x8006CBA8, resident_80042728 = 0x80042728, resident_8005082C = 0x8005082C;
// state belongs to the dispatcher, step to the push sequence. Step 0 needs flag set, and the
// dispatcher clears it in states 0 and 1, so it has to be set anew for a later frame to take over.
constexpr Place state = self.u8(4), step = self.u8(5), flag = self.u8(0x29);
constexpr Place progress_800BF89E = mem.u16(0x800BF89E);

// The sequence jumps through these words in memory, one for each step from 0 to 4, so the tests
// have to supply them. Step 1 reads 0x80109710 + 4 = 0x80109714.
const Values step_table{{mem.u32(0x80109710), {0x8011B15C, 0x8011B260, 0x8011B2A8, 0x8011B2D0, 0x8011B3A4}}};

TEST(PushTrigger, Dispatcher) {
    // A nonzero byte at self +3 makes the actor passive: it skips the four halfwords at set-up and
    // the push sequence when running, but still calls resident_8007778C. States 2, 3 and 4 leave
    // flag as it is.
    play({"stage-f-01", dispatcher, {self}, {{flag, 1}}},
         {
             {"set-up of the full actor",
              {},
              {},
              {},
              only({{state, 1}, {self.u8(0), 1}, {self.u16(0x80), {156, 312, 200, 300}}, {flag, 0}})},
             {"set-up of a passive actor writes nothing at +0x80 to +0x86",
              {self.u8(3), 5},
              {},
              {},
              only({{state, 1}, {self.u8(0), 1}, {flag, 0}})},
             {"running, full", {state, 1}, {}, {{push_sequence, self}, {resident_8007778C, self}}, only({flag, 0})},
             {"running, passive", {{state, 1}, {self.u8(3), 2}}, {}, {{resident_8007778C, self}}, only({flag, 0})},
             {"halted", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {state, 4}, {}, {}, only()},
         });
}

// Both flag bytes set, the main actor's busy byte 0 and the main actor facing the actor: the take-over hangs on bit
// 0x200 and on the heading difference, folded into one turn.
TEST(PushTrigger, TakesTheMainActorOverWhenItFacesTheActor) {
    const Values ready = step_table + Values{{flag, 1}, {main.u8(0x29), 1}, {progress_800BF89E, 0x200}};
    // The with(...) parts name memory that must already hold its value when that call is made, so
    // they pin the order of stores and calls.
    const Calls take_over{
        math::atan2,
        {resident_80054198, main, with({{mem.u8(0x1F800137), 2}, {step, 1}, {self.u16(0x60), 4032}})},
        {resident_object_change_state, main, 2, 0, with({{main.u8(4), 4}, {main.u8(5), 33}, {main.u8(6), 0}})},
        {resident_80040B48, 124}};
    // The turn is 4096 units, and a difference of up to 512 either way is accepted. Heading 4096
    // and angle 512 are 3584 apart, which folds to 512 the other way and still passes. The value
    // 0x1FF has all bits below 0x200 set, to show that none of them stands in for it. Once the
    // three byte checks pass, resident_80040B48 is called whatever the heading and the bit say.
    play({"stage-f-01", push_sequence, {self}, ready},
         {
             {"exactly 512 off", {}, {math::atan2, 512}, take_over, {main.u16(0x56), 3072}},
             {"exactly 512 the other way", {main.u16(0x56), 512}, {math::atan2, 0}, take_over, {step, 1}},
             {"a heading past a full turn counts as its rest",
              {main.u16(0x56), 4096},
              {math::atan2, 512},
              take_over,
              {step, 1}},
             {"513 off", {}, {math::atan2, 513}, {math::atan2, {resident_80040B48, 124}}, only()},
             {"half a turn folds to -2048", {}, {math::atan2, 2048}, {math::atan2, {resident_80040B48, 124}}, only()},
             {"only the low 12 bits of the angle count", {}, {math::atan2, 0x1000 + 100}, take_over, {step, 1}},
             {"without bit 0x200 only the flag call",
              {progress_800BF89E, 0x1FF},
              {math::atan2, 0},
              {math::atan2, {resident_80040B48, 124}},
              only()},
             {"its own flag clear", {flag, 0}, {}, {}, only()},
             {"the main actor's flag clear", {main.u8(0x29), 0}, {}, {}, only()},
             {"the main actor busy", {main.u8(0x17B), 1}, {}, {}, only()},
         });
}

TEST(PushTrigger, TakeOverStoresInTheGamesOrder) {
    Machine machine("stage-f-01");
    machine.given(step_table + Values{{flag, 1}, {main.u8(0x29), 1}, {progress_800BF89E, 0x200}})
        .answer(math::atan2, 0);
    machine.call(push_sequence, self);
    // This compares the sequence of writes, not just the final memory: the actor's own angle and
    // step come first, and main's new heading 3072 follows its three state bytes.
    EXPECT_THAT(machine, Stored({{self.u16(0x60), 4032},
                                 {step, 1},
                                 {mem.u8(0x1F800137), 2},
                                 {main.u8(4), 4},
                                 {main.u8(5), 33},
                                 {main.u8(6), 0},
                                 {main.u16(0x56), 3072}}));
}

TEST(PushTrigger, AimsAtTheActorFromTheMainActor) {
    Machine machine("stage-f-01");
    machine.given(step_table
                  + Values{{flag, 1},
                           {main.u8(0x29), 1},
                           {self.u16(0x2E), 100},
                           {self.u16(0x36), 0xFFF0},
                           {main.u16(0x2E), 0xFFFE},
                           {main.u16(0x36), 20}});
    machine.call(push_sequence, self);
    // The positions are signed halfwords and the two differences run in opposite directions:
    // main's 20 minus the actor's -16 (0xFFF0) gives 36, and the actor's 100 minus main's -2
    // (0xFFFE) gives 102. With progress_800BF89E not given, bit 0x200 is clear and no take-over
    // follows.
    EXPECT_THAT(machine, Called({{math::atan2, 36, 102}, {resident_80040B48, 124}}));
}

TEST(PushTrigger, HandsOverThenWaitsForTheResidentProgram) {
    // The value -7 at 0x801003F8 is a signed input, and the expected 0xFFDD is -35 as a signed
    // halfword. Leaving step 2 loads the count 24 and resets the speed; the given 9 makes that
    // reset visible. The last row shows that the jump target really comes from memory, since a
    // changed word sends step 1 to 0x80139000.
    play({"stage-f-01", push_sequence, {self}, step_table + Values{{mem.s16(0x801003F8), -7}}},
         {
             {.name = "hand-over",
              .given = {step, 1},
              .calls = {{resident_8006CBA8, self + 0x2C}},
              .holds = only({{step, 2},
                             {main.u8(0x1EC), 1},
                             {main.u16(0x1F6), 128},
                             {main.u16(0x1F8), 0xFE00},
                             {main.u16(0x1F4), 0xFFDD}}),
              .stores = {{step, 2},
                         {main.u8(0x1EC), 1},
                         {main.u16(0x1F6), 128},
                         {main.u16(0x1F8), 0xFE00},
                         {main.u16(0x1F4), 0xFFDD}}},
             {"main_actor +0x1EE not 3", {{step, 2}, {main.u8(0x1EE), 2}}, {}, {}, only()},
             {"main_actor +0x1EE at 3",
              {{step, 2}, {main.u8(0x1EE), 3}, {self.u16(0x44), 9}},
              {},
              {},
              only({{step, 3}, {self.u16(0x40), 24}, {self.u16(0x44), 0}})},
             {"done", {step, 4}, {}, {}, only()},
             {"past the steps", {step, 5}, {}, {}, only()},
             {.name = "a foreign table word leaves to the host",
              .given = {{step, 1}, {mem.u32(0x80109714), 0x80139000}},
              .calls = {},
              .exit = 0x80139000},
         });
}

TEST(PushTrigger, PushesWithARisingSpeed) {
    // These position words are 16.16 fixed point: 0x10000 is 1 in the halfword at +0x2E, the one
    // the aiming reads.
    const Values pushing =
        step_table + Values{{step, 3}, {self.u16(0x60), 4032}, {main.s32(0x2C), 0x10000}, {main.s32(0x34), -0x10000}};
    // A frame moves by the speed as it stood before that frame's raise of 32, which stops at 512.
    // With a count of 24 the speeds run 0, 32 and so on up to 480, then 512 for the last eight
    // frames. Sine times speed is added unshifted: -400 * 480 = -192000. At count 0 the movement
    // ends and resident_80042728 is polled, again on the next call if it answers 0. Step 4 must be
    // stored before resident_8005082C is called.
    play({"stage-f-01", push_sequence, {self}, pushing, {{math::sin, -400}, {math::cos, 4000}}},
         {
             {"the first frame moves by nothing",
              {{self.u16(0x40), 24}, {self.u16(0x44), 0}},
              {},
              {{math::sin, 4032}, {math::cos, 4032}},
              only({{self.u16(0x40), 23}, {self.u16(0x44), 32}})},
             {"then by the speed",
              {{self.u16(0x40), 10}, {self.u16(0x44), 480}},
              {},
              {math::sin, math::cos},
              only({{self.u16(0x40), 9},
                    {self.u16(0x44), 512},
                    {main.s32(0x2C), 0x10000 - 400 * 480},
                    {main.s32(0x34), -0x10000 + 4000 * 480}})},
             // The count is stored while the sine is called, after the angle has been read.
             {.name = "the angle is read before the count goes down",
              .given = {{self.u16(0x40), 10}, {self.u16(0x44), 480}},
              .accesses = {etc, load(self.s16(0x40), 10), load(self.s16(0x60), 4032), store(self.s16(0x40), 9),
                           math::sin, etc}},
             {"the top speed stays",
              {{self.u16(0x40), 1}, {self.u16(0x44), 512}},
              {},
              {math::sin, math::cos},
              {{self.u16(0x40), 0}, {self.u16(0x44), 512}}},
             {"then it polls resident_80042728",
              {self.u16(0x40), 0},
              {resident_80042728, 0},
              {resident_80042728},
              only()},
             {.name = "and writes the request once that answers, the u16 at 0x800BF83A before the byte at 0x800BF839",
              .given = {{self.u16(0x40), 0}, {mem.u8(0x1F800236), 9}},
              .answers = {resident_80042728, 1},
              .calls = {resident_80042728, {resident_8005082C, 0, 0, 0, with({step, 4})}},
              .holds = only({{step, 4},
                             {mem.u8(0x1F800236), 0},
                             {mem.u8(0x800BF80F), 2},
                             {mem.u16(0x800BF83A), 0x602},
                             {mem.u8(0x800BF839), 1},
                             {mem.u8(0x800BFA2B), 1}}),
              .stores = {{step, 4},
                         {mem.u8(0x1F800236), 0},
                         {mem.u8(0x800BF80F), 2},
                         {mem.u16(0x800BF83A), 0x602},
                         {mem.u8(0x800BF839), 1},
                         {mem.u8(0x800BFA2B), 1}}},
         });
}

}  // namespace
}  // namespace test
