/*
 * Plays single calls of a hover routine, an emit routine and the step routine that calls them
 * both, checking the calls made, the stores and the returned value. The first two tests play the
 * hover and emit routines directly; the third scripts their answers by address, so it covers only
 * how the step routine reacts to them. State passes between frames through the bytes and halves of
 * self. An expectation inside only(...) is the full list of changes, while a bare list names just
 * the fields of interest.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The routines reach linked through the word at +0xC4 of self, which sequence_data fills in.
constexpr Record self = record(0), linked = record(1);
constexpr Address resident_80077CFC = 0x80077CFC, resident_rand = 0x8009A450, resident_cos = 0x80083F50,
                  spawn_emitted_child = 0x80133CAC;
// The countdown is unsigned here, so a count that steps below zero appears as 0xFFFF, while y is
// signed because the actor works at negative heights.
constexpr Place step = self.u8(7), id = self.u8(0x46), countdown = self.u16(0x42), bob_phase = self.u16(0x70),
                y = self.s16(0x32), pointer_p = mem.u32(0x800ECFC4), sequence = linked.u32(0x40);
// Words inside the block are offsets from its start, not addresses. With 0x200 at +0x4C, the
// pointer stored in linked must be data + 0x200 = 0x80200200.
constexpr u32 data = 0x80200000;
// Offsets of the shared sequence block: entry 1 at +8, entry 18 at +0x4C, entry 19 at +0x50.
const Values sequence_data{{pointer_p, data},
                           {self.u32(0xC4), linked},
                           {mem.u32(data + 8), 0x100},
                           {mem.u32(data + 0x4C), 0x200},
                           {mem.u32(data + 0x50), 0x300}};

// The start falls through to the countdown in the same call, so an argument of 2 leaves 1 after
// the first frame. The following calls leave 0 and then 0xFFFF, and only a count below zero
// answers 1. A random value of 0x1200 adds 9 to the bob phase, and a cosine of 4096 or -4096 moves
// y by 2 or -2. When id already holds the requested sequence, neither the start call nor the
// sequence pointer is repeated.
TEST(AnchoredHover, StartsItsSequenceThenCountsDown) {
    play({"stage-e-01 stage-e-02",
          0x80118F90,
          {self, 13, 2},
          {sequence_data, {y, -100}},
          {{resident_rand, 0x1200}, {resident_cos, 4096}}},
         {
             {"starts",
              {},
              {},
              {{resident_80077CFC, self, 0x80139B24, 13, 6}, resident_rand, {resident_cos, 9}},
              only({{id, 13}, {sequence, data + 0x200}, {countdown, 1}, {step, 1}, {bob_phase, 9}, {y, -98}}),
              0},
             {"the same sequence again",
              {id, 13},
              {},
              {resident_rand, resident_cos},
              only({{countdown, 1}, {step, 1}, {bob_phase, 9}, {y, -98}}),
              0},
             {"runs out",
              {{step, 1}, {countdown, 0}, {bob_phase, 10}},
              {resident_cos, -4096},
              {resident_rand, {resident_cos, 19}},
              only({{countdown, 0xFFFF}, {bob_phase, 19}, {y, -102}}),
              1},
             {"keeps answering", {{step, 1}, {countdown, 0xFFFF}}, {}, {etc}, {{countdown, 0xFFFE}}, 1},
             {.name = "the new bob phase goes to the cosine from the register",
              .given = {step, 1},
              .accesses = {load(step), resident_rand, load(bob_phase), store(bob_phase), load(y), resident_cos, load(y),
                           store(y), etc}},
             {"other steps", {step, 2}, {}, {}, only(), 0},
         });
    // Writes the sequence number to a1 over the 0 passed by the play call, and keeps id at 0 so
    // that no number tried here counts as started already. The expected offset shows which block
    // entry was chosen: 5 takes entry 19, the odd numbers 13, 15 and 17 take entry 18, and the
    // rest, 7 included, take entry 1.
    const auto entry_of = [](int sequence_id, u32 offset) {
        return Row{"", {{self.u8(0x46), 0}, {a1, sequence_id}}, {}, {etc}, {{sequence, data + offset}}};
    };
    play({"stage-e-01", 0x80118F90, {self, 0, 0}, sequence_data},
         {entry_of(5, 0x300), entry_of(13, 0x200), entry_of(15, 0x200), entry_of(17, 0x200), entry_of(14, 0x100),
          entry_of(16, 0x100), entry_of(4, 0x100), entry_of(7, 0x100)});
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Both phases load 45, but the first is counted down in its starting call (44 left) and the second
// is not (45 left). The emit test uses the decremented count: 41 becomes 40 and emits nothing, 40
// becomes 39 and emits, and 1 becomes 0 for the last one, which makes forty emits. Going below
// zero starts sequence 12 in step 1 and answers 1 in step 2, without an emit.
TEST(AnchoredEmit, PlaysTwoSequencesAndEmitsInTheLastFortySteps) {
    // The spawn call takes its position from the low halves of the three words, 100, 200 and 300;
    // the high halves 5, 6 and 7 are there to show that they are dropped. The direction halves lie
    // six bytes apart and are scaled by 95/16, rounding down: 4096 gives 24320, -1 gives -6 and 1
    // gives 5.
    const Values linked_record{{linked.s16(0x18), 4096},       {linked.s16(0x1E), -1},
                               {linked.s16(0x24), 1},          {linked.u32(0x2C), 0x00050064},
                               {linked.u32(0x30), 0x000600C8}, {linked.u32(0x34), 0x0007012C}};
    const Rows rows{
        {"starts",
         {},
         {},
         {{resident_80077CFC, self, 0x80139B24, 9, 10}},
         only({{id, 9}, {sequence, data + 0x100}, {countdown, 44}, {step, 1}}),
         0},
        {"started already", {id, 9}, {}, {}, only({{countdown, 44}, {step, 1}}), 0},
        {"first phase", {{step, 1}, {countdown, 1}}, {}, {}, only({countdown, 0}), 0},
        {"the second phase starts sequence 12",
         {{step, 1}, {countdown, 0}, {id, 9}},
         {},
         {{resident_80077CFC, self, 0x80139B24, 12, 7}},
         only({{id, 12}, {sequence, data + 0x100}, {countdown, 45}, {step, 2}}),
         0},
        {"sequence 12 started already",
         {{step, 1}, {countdown, 0}, {id, 12}},
         {},
         {},
         only({{countdown, 45}, {step, 2}}),
         0},
        {"counts down without an emit", {{step, 2}, {countdown, 41}}, {}, {}, only({countdown, 40}), 0},
        {"emits",
         {{step, 2}, {countdown, 40}},
         {},
         {{spawn_emitted_child, 0, self, halves({100, 200, 300}), halves({24320, -6, 5})}},
         only({countdown, 39}),
         0},
        {"last emit", {{step, 2}, {countdown, 1}}, {}, {spawn_emitted_child}, only({countdown, 0}), 0},
        {"the second countdown runs out", {{step, 2}, {countdown, 0}}, {}, {}, only({countdown, 0xFFFF}), 1},
        {"other steps", {step, 3}, {}, {}, only(), 0},
    };
    // The routine sits at the same address in these four modules, so one set of rows must hold for
    // them all.
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-04", "stage-e-13"}) {
        play({module, 0x80119104, {self}, {sequence_data, linked_record}}, rows);
    }
    // Entered in mid-routine, so self comes in s0 instead of as an argument. Only the step is
    // stored from here on; the countdown of 45 belongs to the code ahead of this address.
    play({"stage-e-04 stage-e-13", 0x80119208, {}, {{s0, self}, {s1, 0}, {step, 1}}},
         {{"the entry after the second phase's sequence start", {}, {}, {}, only({step, 2}), 0}});
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The unnamed namespace is one and the same throughout a source file, so self, y and bob_phase
// from the top are still in reach, and defining them again would not compile.
constexpr Address anchored_hover = 0x80118F90, emit_sequence = 0x80119104, resident_sin = 0x80083E80;
constexpr Place anchored_state = self.u8(5), sub_state = self.u8(6), variant = self.u8(3),
                trigger_counter = self.u16(0x72), byte_164 = mem.u8(0x800E7FE4), ref_x = mem.u16(0x1F800160),
                ref_z = mem.s16(0x1F800164);

TEST(AnchoredStep, RunsItsStateThenLimitsCountsAndCircles) {
    // The first table is the jump table for states 0 to 4: states 1 and 2 share the drift case, 0
    // and 4 the emit case, and 3 has the hover pair. In the second table byte n holds n, so a
    // picked state shows the index that was used: 0x1237 has low bits 7 and picks state 7. The
    // halves at +0x74 and +0x76 are the centre of the circle.
    const Values given{{mem.u32(0x801099B4), {0x80119404, 0x80119378, 0x80119378, 0x80119480, 0x80119404}},
                       {mem.u32(0x80135C38), {0x03020100, 0x07060504, 0x0B0A0908, 0x0F0E0D0C}},
                       {variant, 3},
                       {y, -6000},
                       {self.u16(0x74), 1000},
                       {self.u16(0x76), 2000}};
    // Zero answers leave y and the bob phase alone and put the actor exactly on its centre, which
    // lets the rows below isolate the effect of a state.
    const Answers still{{resident_cos, 0}, {resident_sin, 0}, {resident_rand, 0}};
    // The first cosine takes the old bob phase and moves y; the random step then advances the
    // phase, and the last two calls place x and z from the new one.
    const Calls circling{{resident_cos, 0}, resident_rand, {resident_cos, 0}, {resident_sin, 0}};
    const Values placed{{self.s16(0x2E), 1000}, {self.s16(0x36), 2000}};
    // State 7 is past the jump table and resets to 0 without a hover or drift, so the limit rows
    // use it to test y alone. The limits come afterwards and overrule that reset: for variant 3,
    // -5121 gives state 1, which moves by -6, and -6395 gives state 2, which moves by +6. The
    // trigger counter passes 59 to 60 quietly and draws a random number on the next count, and it
    // is zeroed in state 4 or outside the region. In the circling row, 512 and -512 become offsets
    // of 2 and -2 from the centre.
    const Rows rows{
        {"drifts by -6 in state 1",
         {{anchored_state, 1}, {sub_state, 1}},
         {},
         {{anchored_hover, self, 1, 60}, circling},
         only({placed, {y, -6006}})},
        {"drift starts",
         {{anchored_state, 2}, {self.u8(7), 3}},
         {},
         {{anchored_hover, self, 1, 60}, circling},
         only({placed, {y, -5994}, {sub_state, 1}, {self.u8(7), 0}})},
        {"drift ends with a pick",
         {{anchored_state, 1}, {sub_state, 1}},
         {{anchored_hover, 1}, {resident_rand, {0x1237, 0}}},
         {anchored_hover, resident_rand, etc},
         only({placed, {anchored_state, 7}, {sub_state, 0}})},
        {"emits",
         {{anchored_state, 0}, {sub_state, 1}},
         {{emit_sequence, 1}},
         {{emit_sequence, self}, circling},
         only({placed, {sub_state, 2}, {self.u8(7), 0}})},
        {"hovers after emitting",
         {{anchored_state, 0}, {sub_state, 2}},
         {},
         {{anchored_hover, self, 8, 90}, circling},
         only(placed)},
        {"last hover",
         {{anchored_state, 0}, {sub_state, 3}},
         {},
         {{anchored_hover, self, 7, 120}, circling},
         only(placed)},
        {"sub-state 4 of the emit case does nothing",
         {{anchored_state, 0}, {sub_state, 4}},
         {},
         {circling},
         only(placed)},
        {"hover pair, sub-state 0 runs as 1",
         {{anchored_state, 3}, {sub_state, 0}},
         {},
         {{anchored_hover, self, 5, 150}, circling},
         only({placed, {sub_state, 1}})},
        {"hover pair, sub-state 2",
         {{anchored_state, 3}, {sub_state, 2}},
         {},
         {{anchored_hover, self, 7, 60}, circling},
         only(placed)},
        {"out of range",
         {{anchored_state, 7}, {sub_state, 5}},
         {},
         {circling},
         only({placed, {anchored_state, 0}, {sub_state, 0}})},
        {"at the lower limit",
         {{anchored_state, 7}, {y, -5121}},
         {},
         {circling},
         only({placed, {anchored_state, 1}, {sub_state, 0}})},
        {"just below it",
         {{anchored_state, 7}, {y, -5122}},
         {},
         {circling},
         only({placed, {anchored_state, 0}, {sub_state, 0}, {y, -5122}})},
        {"below the upper limit",
         {{anchored_state, 7}, {y, -6395}},
         {},
         {circling},
         only({placed, {anchored_state, 2}, {sub_state, 0}})},
        {"variant 4 raised",
         {{anchored_state, 7}, {variant, 4}, {y, -4737}, {mem.u8(0x800BF8BF), 255}},
         {},
         {circling},
         only({placed, {anchored_state, 2}, {sub_state, 0}})},
        {"variant 4 lower limit",
         {{anchored_state, 7}, {variant, 4}, {y, -4736}},
         {},
         {circling},
         only({placed, {anchored_state, 1}, {sub_state, 0}})},
        {"state 4 does not count",
         {{anchored_state, 4}, {sub_state, 9}, {byte_164, 1}, {ref_x, 17101}, {trigger_counter, 59}},
         {},
         {circling},
         {{trigger_counter, 0}}},
        {"counts",
         {{anchored_state, 0}, {sub_state, 9}, {byte_164, 1}, {ref_x, 17999}, {trigger_counter, 59}},
         {},
         {circling},
         {{trigger_counter, 60}}},
        {"rolls",
         {{anchored_state, 0}, {sub_state, 9}, {byte_164, 1}, {ref_x, 17101}, {trigger_counter, 60}},
         {resident_rand, 0x9FFF},
         {resident_rand, etc},
         {{trigger_counter, 0}, {anchored_state, 4}, {sub_state, 0}}},
        {"keeps its state",
         {{anchored_state, 0}, {sub_state, 9}, {byte_164, 1}, {ref_x, 17101}, {trigger_counter, 60}},
         {resident_rand, 0xA000},
         {resident_rand, etc},
         {{trigger_counter, 0}, {anchored_state, 0}, {sub_state, 9}}},
        {"outside the region",
         {{anchored_state, 0}, {sub_state, 9}, {byte_164, 1}, {ref_x, 18000}, {trigger_counter, 5}},
         {},
         {etc},
         {{trigger_counter, 0}}},
        {"negative x is outside",
         {{anchored_state, 0}, {sub_state, 9}, {byte_164, 1}, {ref_x, 0x8000}, {trigger_counter, 5}},
         {},
         {etc},
         {{trigger_counter, 0}}},
        {"byte +0x164 not 1",
         {{anchored_state, 0}, {sub_state, 9}, {byte_164, 2}, {ref_x, 17101}, {trigger_counter, 5}},
         {},
         {etc},
         {{trigger_counter, 0}}},
        {"variant 4's region",
         {{anchored_state, 0}, {sub_state, 9}, {variant, 4}, {y, -5000}, {byte_164, 1}, {ref_z, 6799}},
         {},
         {etc},
         {{trigger_counter, 1}}},
        {"beyond variant 4's region",
         {{anchored_state, 0}, {sub_state, 9}, {variant, 4}, {y, -5000}, {byte_164, 1}, {ref_z, 6800}},
         {},
         {etc},
         {{trigger_counter, 0}}},
        {"circles",
         {{anchored_state, 0}, {sub_state, 9}, {bob_phase, 100}},
         {{resident_cos, {-4096, 512}}, {resident_rand, 0x800}, {resident_sin, -512}},
         {{resident_cos, 100}, resident_rand, {resident_cos, 101}, {resident_sin, 101}},
         only({{y, -6008}, {bob_phase, 101}, {self.s16(0x2E), 1002}, {self.s16(0x36), 1998}})},
    };
    for (const char* module : {"stage-e-01", "stage-e-02", "stage-e-04", "stage-e-13"}) {
        play({module, 0x80119320, {self}, given, still}, rows);
    }
    // The trigger counter and the new bob phase are used from the register they were stored from.
    play({"stage-e-01", 0x80119320, {self}, given, still},
         {{.name = "the trigger count and the circling",
           .given = {{anchored_state, 0}, {sub_state, 9}, {variant, 4}, {y, -5000}, {byte_164, 1}, {ref_z, 6799}},
           .accesses = {etc, load(trigger_counter), store(trigger_counter, 1), load(bob_phase), resident_cos, load(y),
                        store(y), resident_rand, load(bob_phase), store(bob_phase), resident_cos, etc}}});
    // This entry lies after the state dispatch, so no hover or emit call is expected, and self
    // arrives in s1. The count from 3 to 4 and the circling still take place.
    play({"stage-e-04 stage-e-13", 0x8011965C, {}, {given, {s1, self}, {trigger_counter, 3}}, still},
         {{"enters at the region test", {ref_x, 17101}, {}, {circling}, only({placed, {trigger_counter, 4}})}});
    // The entry at the emit call: a finished emit advances the emit case to its next sub-state.
    play({"stage-e-04 stage-e-13",
          0x80119454,
          {},
          {given, {s1, self}, {s2, self + 0x60}, {anchored_state, 0}, {sub_state, 1}},
          still},
         {{"enters at the emit call",
           {},
           {{emit_sequence, 1}},
           {{emit_sequence, self}, circling},
           only({placed, {sub_state, 2}})}});
}

}  // namespace
}  // namespace test
