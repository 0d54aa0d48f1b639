/*
 * Checks an actor that is set up once, then runs one of several behaviours on each pass until it
 * is final. In state 1 a shared gate is tested first, and only then does the variant byte +3
 * select a behaviour from a jump table. Variants 0 and 1 are sequenced: they wait, move the record
 * up to a fixed y, count three level bytes down and leave a bit in 0x800BF9DF. Variants 2 to 4
 * just decide whether to set the flag at +1. That progress bit outlives the actor, and the set-up
 * reads the same byte to keep a sequenced actor from running again.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// The +5 and +6 bytes are nested: +6 has a meaning only while +5 is 1, where 0 is moving and 1 is
// counting down.
constexpr Place kind_active_byte = self.u8(0), flag = self.u8(1), variant = self.u8(3), lifecycle = self.u8(4),
                sequence_step = self.u8(5), move_sub_state = self.u8(6), byte_0B = self.u8(0xB), byte_0D = self.u8(0xD),
                level_18 = self.u8(0x18), level_19 = self.u8(0x19), level_1A = self.u8(0x1A), y = self.s16(0x32);
constexpr Place actor_gate = mem.u8(0x1F800207), progress_800BF80D = mem.u8(0x800BF80D),
                progress_800BF9DF = mem.u8(0x800BF9DF), progress_800BF9B5 = mem.u8(0x800BF9B5),
                main_z = mem.s16(0x800E7EB6), half_1F8000DE = mem.s16(0x1F8000DE);
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_8007A624 = 0x8007A624,
                  behaviour = 0x8012D4EC;
// These are the words the tests put into the jump table. The actor compares nothing but the
// variant, so the table must be seeded for each variant a case runs.
constexpr Address sequenced_a = 0x8012D62C, sequenced_b = 0x8012D6F0, flag_c = 0x8012D85C, flag_d = 0x8012D87C,
                  flag_e = 0x8012D89C;

/// The three level bytes, in the order that they are stored.
Values levels(Word level) { return {{level_1A, level}, {level_19, level}, {level_18, level}}; }
/// The jump table with variant `n` naming `block`.
Values table(u32 n, Address block) { return {mem.u32(0x80109D94 + 4 * n), block}; }

// The last argument to resident_80051B70 is 72 plus the variant: 72, 73 and 74 for variants 0, 1
// and 2. A nonzero answer leaves the record untouched, so the actor stays in state 0.
TEST(FadeOutActor, SetUpAndLifecycle) {
    // A nonzero 0x800BF9DF ends variants 0 and 1 at once, without the call to resident_800517F8,
    // but has no such effect on variant 2. The two cases with a list of stores fix the order:
    // state 1 is written first and then overwritten by 3, so the final state must not be stored
    // early. Byte +0xB gets 0 for a sequenced variant and 2 for a flag one.
    play({"stage-d-01 stage-d-03", behaviour, {self}},
         {
             {"refused", {variant, 1}, {{resident_80051B70, 1}}, {{resident_80051B70, self, 12, 73}}, only()},
             {"a sequenced one with 0x800BF9DF at 0",
              {variant, 1},
              {{resident_80051B70, 0}},
              {{resident_80051B70, self, 12, 73}, {resident_800517F8, self}},
              only({{kind_active_byte, 1}, {lifecycle, 1}, {byte_0B, 0}})},
             {"a sequenced one with 0x800BF9DF nonzero is final at once",
              {{variant, 0}, {progress_800BF9DF, 4}},
              {{resident_80051B70, 0}},
              {{resident_80051B70, self, 12, 72}},
              only({{kind_active_byte, 1}, {lifecycle, 3}})},
             {.name = "the set-up stores +0 before it counts the state on, and may then make it final",
              .given = {{variant, 1}, {progress_800BF9DF, 4}},
              .answers = {{resident_80051B70, 0}},
              .stores = {{kind_active_byte, 1}, {lifecycle, 1}, {lifecycle, 3}}},
             {.name = "and otherwise writes +0xB after the state",
              .given = {variant, 1},
              .answers = {{resident_80051B70, 0}},
              .stores = {{kind_active_byte, 1}, {lifecycle, 1}, {byte_0B, 0}}},
             {"a flag one",
              {{variant, 2}, {progress_800BF9DF, 4}},
              {{resident_80051B70, 0}},
              {{resident_80051B70, self, 12, 74}, {resident_800517F8, self}},
              only({{kind_active_byte, 1}, {lifecycle, 1}, {byte_0B, 2}})},
             {"state 2", {lifecycle, 2}, {}, {}, only()},
             {"final", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// A gate byte below 22 stops the pass, 22 needs the main actor's z at 10800 or more, and higher
// values pass without regard to z. Nothing is stored while the gate is shut.
TEST(FadeOutActor, TheGateComesBeforeEveryBehaviour) {
    // Case values replace these, so 40 stands for a gate that is well open unless a case lowers
    // it.
    const Values running = {{lifecycle, 1}, {variant, 2}, table(2, flag_c), {actor_gate, 40}};
    // The case past its z needs 0x800BF80D to show anything, because variant 2 would not set the
    // flag at gate byte 22. Variant 6 is the first without an entry: its slot would be 0x80109DAC,
    // where the eight-type actor's set-up table begins.
    play({"stage-d-01 stage-d-03", behaviour, {self}, running},
         {
             {"gate byte below the gate", {actor_gate, 21}, {}, {}, only()},
             {"gate byte at the gate, short of its z", {{actor_gate, 22}, {main_z, 10799}}, {}, {}, only()},
             {"gate byte at the gate, past its z",
              {{actor_gate, 22}, {main_z, 10800}, {progress_800BF80D, 1}},
              {},
              {},
              only({{flag, 1}})},
             {"progress_800BF80D only sets the flag", {progress_800BF80D, 0x80}, {}, {}, only({{flag, 1}})},
             {"variant 6 does nothing", {variant, 6}, {}, {}, only()},
             {"a foreign word is left to the host",
              table(2, 0x80050000),
              {},
              {},
              only(),
              any,
              any_stores(),
              {etc},
              0x80050000},
         });
}

TEST(FadeOutActor, FlagBehaviours) {
    const Values running = {{lifecycle, 1}, table(2, flag_c), table(3, flag_d), table(4, flag_e)};
    // C sets the flag from gate byte 31 and D from 32, each tested one below as well. C also sets
    // it at 23 when 0x800BF9DF holds 1. E is the reverse: at 30 and 31 it holds back unless
    // 0x800BF9B5 is 3 or 0x800BF9DF holds 2, and at 32 it sets the flag.
    play({"stage-d-01 stage-d-03", behaviour, {self}, running},
         {
             {"C by its gate byte", {{variant, 2}, {actor_gate, 31}}, {}, {}, only({{flag, 1}})},
             {"C short of it", {{variant, 2}, {actor_gate, 30}}, {}, {}, only()},
             {"C by the progress bits",
              {{variant, 2}, {actor_gate, 23}, {progress_800BF9DF, 1}},
              {},
              {},
              only({{flag, 1}})},
             {"D by its gate byte", {{variant, 3}, {actor_gate, 32}}, {}, {}, only({{flag, 1}})},
             {"D short of it", {{variant, 3}, {actor_gate, 31}}, {}, {}, only()},
             {"E in its window", {{variant, 4}, {actor_gate, 30}}, {}, {}, only()},
             {"E in its window, progress_800BF9B5 at 3",
              {{variant, 4}, {actor_gate, 31}, {progress_800BF9B5, 3}},
              {},
              {},
              only({{flag, 1}})},
             {"E in its window, progress bits",
              {{variant, 4}, {actor_gate, 31}, {progress_800BF9DF, 2}},
              {},
              {},
              only({{flag, 1}})},
             {"E outside its window", {{variant, 4}, {actor_gate, 32}}, {}, {}, only({{flag, 1}})},
         });
}

// Step 0 waits for the progress byte and step 1 moves and counts down. Every pass in step 1 calls
// resident_800517F8 and sets the flag, even in a sub-state that does nothing else.
TEST(FadeOutActor, SequencedBehavioursWaitMoveAndCountDown) {
    // The gate is set to its lowest passing pair, 22 with z 10800, so that waiting cases fail on
    // the behaviour's own conditions and not on the gate.
    const Values running = {
        {lifecycle, 1}, {actor_gate, 22}, {main_z, 10800}, table(0, sequenced_a), table(1, sequenced_b)};
    // A pass adds 4 to y, so -1622 becomes -1618 and the next pass reaches -1614, where the levels
    // are loaded with 127. Each count-down pass takes 3 off: 42 passes bring 127 to 1 and the 43rd
    // ends it. The end adds bit 4 for variant 0, turning 2 into 6, or bit 8 for variant 1, and
    // keeps the other bits. The seeded sub-state 5 shows that starting resets it to 0.
    play({"stage-d-01 stage-d-03", behaviour, {self}, running},
         {
             {"A waits", {}, {}, {}, only()},
             {"A starts, below its gate byte",
              {progress_800BF9DF, 2},
              {},
              {},
              only({{sequence_step, 1}, {move_sub_state, 0}})},
             {"A starts and sets the flag at 23",
              {{progress_800BF9DF, 2}, {actor_gate, 23}, {move_sub_state, 5}},
              {},
              {},
              only({{sequence_step, 1}, {move_sub_state, 0}, {flag, 1}})},
             {"B needs 0x1F8000DE too", {{variant, 1}, {actor_gate, 28}, {half_1F8000DE, 16267}}, {}, {}, only()},
             {"B sets the flag", {{variant, 1}, {actor_gate, 28}, {half_1F8000DE, 16268}}, {}, {}, only({{flag, 1}})},
             {"moving",
              {{sequence_step, 1}, {y, -1622}},
              {},
              {{resident_800517F8, self}},
              only({{y, -1618}, {flag, 1}})},
             {"the move that reaches y -1614 starts the count-down",
              {{variant, 1}, {sequence_step, 1}, {y, -1618}},
              {},
              {{resident_800517F8, self}},
              only(Values{{y, -1614}, {byte_0D, 2}, {move_sub_state, 1}, {flag, 1}} + levels(127))},
             {"counting down",
              Values{{sequence_step, 1}, {move_sub_state, 1}} + levels(4),
              {},
              {{resident_800517F8, self}},
              only(levels(1) + Values{flag, 1})},
             {"variant 0's count-down ends with bit 4",
              Values{{sequence_step, 1}, {move_sub_state, 1}, {progress_800BF9DF, 2}} + levels(1),
              {},
              {{resident_800517F8, self}},
              only(levels(0) + Values{{progress_800BF9DF, 6}, {lifecycle, 3}, {flag, 1}})},
             {"variant 1's count-down ends with bit 8",
              Values{{variant, 1}, {sequence_step, 1}, {move_sub_state, 1}} + levels(1),
              {},
              {{resident_800517F8, self}},
              only(levels(0) + Values{{progress_800BF9DF, 8}, {lifecycle, 3}, {flag, 1}})},
             {"another sub-state only sets the flag",
              {{sequence_step, 1}, {move_sub_state, 2}},
              {},
              {{resident_800517F8, self}},
              only({{flag, 1}})},
             {"step 2 does nothing", {sequence_step, 2}, {}, {}, only()},
         });
}

// Entered directly, the routine needs neither the gate nor the state and step bytes, so just y,
// the sub-state and the levels are seeded.
TEST(FadeOutActor, MoveAndCountDownAlone) {
    // In the last case 1 - 3 gives -2, stored as 0xFE in all three levels before they are put back
    // to 0. The progress bit is written between the two, 0x10 becoming 0x14, and the flag comes
    // after state 3. A check of the final memory alone would miss the passing 0xFE.
    play({"stage-d-01 stage-d-03", 0x8012D908, {self}},
         {
             {"moving", {y, -1700}, {}, {{resident_800517F8, self}}, only({{y, -1696}, {flag, 1}})},
             {"reaches y -1614",
              {y, -1618},
              {},
              {{resident_800517F8, self}},
              only(Values{{y, -1614}, {byte_0D, 2}, {move_sub_state, 1}, {flag, 1}} + levels(127))},
             {.name = "the last count-down step writes 0xFE and then 0",
              .given = Values{{move_sub_state, 1}, {progress_800BF9DF, 0x10}} + levels(1),
              .calls = {{resident_800517F8, self}},
              .stores = levels(0xFE) + Values{progress_800BF9DF, 0x14} + levels(0) + Values{{lifecycle, 3}, {flag, 1}}},
         });
}

}  // namespace
}  // namespace test
