/*
 * Plays three sequencer routines of one shape through the same rows and checks the calls and
 * stores of each run. The life byte picks the work: 0 sets the record up, 1 runs its phase, 3
 * hands it to resident_8007A624. Set-up leads to phase 0 or 2 by progress_800BF929; phase 1 plays
 * one sequence and ends in life 3, while phase 2 repeats a pair of them on a trigger. A row runs
 * the routine from a state it puts in memory itself, so the rows do not lead into one another.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// A sequence start stores 2 in status, and 255 marks its end; 254 still counts as running. In
// phase 2, second_sub_state tells which of the two sequences is playing while sub_state is 1.
constexpr Place life = self.u8(4), phase = self.u8(5), sub_state = self.u8(6), second_sub_state = self.u8(7),
                flag_byte = self.u8(0x2B), status = self.u8(0x70), request_flag = self.u8(1);
// Phase 1 starts its sequence only when counter is exactly 4; 3 and 5 both leave it waiting.
constexpr Place counter = mem.u8(0x800BFA15), progress_800BF9EB = mem.u8(0x800BF9EB),
                progress_800BF929 = mem.u8(0x800BF929);
constexpr Address resident_8007778C = 0x8007778C, resident_800519E0 = 0x800519E0,
                  resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  resident_80040D68 = 0x80040D68, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, resident_80042354 = 0x80042354,
                  run_motion_sequence = 0x801169D0;

struct Variant {
    // set_up_word is the address of a word whose content is passed on, while set_up_table is
    // itself the argument.
    Address entry, set_up_word, set_up_table;
    // half_86 is the last of four halfwords from +0x80, and heading lands at +0x56, the middle one
    // of three from +0x54. value_7B is both stored and passed to resident_80041718.
    int half_86, value_7B, heading;
    Address phase_1_table;
};
constexpr Variant first{0x801171BC, 0x800ECFA8, 0x8013B24C, 0x100, 5, 0, 0x8013D174},
    second{0x801174AC, 0x800ECFAC, 0x8013B2C4, 0xE0, 1, 0xA00, 0x8013D254},
    third{0x80117984, 0x800ECFB0, 0x8013B33C, 0xD0, 0, 0x600, 0x8013D2D4};

// The two words hold different markers, so a routine that mixed them up would show: 0x80150000
// must reach resident_800519E0 and 0x80160000 must land at +0x3C.
Scene scene_of(const Variant& v) {
    return {"stage-z-01", v.entry, {self}, {{mem.u32(v.set_up_word), 0x80150000}, {mem.u32(0x800ECF90), 0x80160000}}};
}

TEST(PhasedSequences, SetUpAndIdle) {
    for (const Variant& v : {first, second, third}) {
        SCOPED_TRACE(v.entry);
        const bool clears_byte_9EB = v.entry == first.entry;
        const Values placed{{self.u8(0), 9},
                            {self.u8(0x0B), 0x80},
                            {self.s16(0x80), {0x55, 0xAA, 0x80, v.half_86}},
                            {self.u16(0x54), {0, v.heading, 0}},
                            {self.u32(0x3C), 0x80160000},
                            {self.u8(0x7B), v.value_7B},
                            {sub_state, 0},
                            {life, 1}};
        // The order matters because resident_800519E0 can stop the set-up: when it answers
        // nonzero, neither of the other two calls is made.
        const Calls set_up{{resident_800519E0, self, 15, 0x80150000, v.set_up_table},
                           {resident_object_set_state_table, self, 0x80140F7C, 0x800A3D18},
                           {resident_80041718, self, v.value_7B, 0}};
        // A refused set-up stores nothing, so life stays as it was and the next run tries again.
        // The 0xEE fill makes the stores of 0 visible, which zeroed memory would hide. The row on
        // accesses fixes that phase is chosen from a single load of progress_800BF929, after the
        // heading is stored and before life is loaded again.
        play(scene_of(v),
             {
                 {"resident_800519E0 answering nonzero",
                  {progress_800BF9EB, 7},
                  {resident_800519E0, 1},
                  {{resident_800519E0, self, 15, 0x80150000, v.set_up_table}},
                  only()},
                 {"set up",
                  fill(self, 0x100, 0xEE) + Values{{life, 0}, {progress_800BF9EB, 7}, {progress_800BF929, 0}},
                  {},
                  set_up,
                  only(placed
                       + Values{{phase, 0},
                                {progress_800BF9EB, clears_byte_9EB ? 0 : 7},
                                {self.u8(0x29), 0},
                                {flag_byte, 0}})},
                 {"with progress_800BF929 set", {{life, 0}, {progress_800BF929, 1}}, {}, set_up, {placed, {phase, 2}}},
                 {.name = "reads progress_800BF929 once",
                  .given = {{life, 0}, {progress_800BF929, 1}},
                  .accesses = {etc, store(self.u16(0x56)), load(progress_800BF929), store(phase, 2),
                               store(sub_state, 0), load(life), etc}},
                 {"idle", {life, 2}, {}, {}, only()},
                 {"idle at 200", {life, 200}, {}, {}, only()},
                 {"state 3: resident_8007A624 only", {life, 3}, {}, {{resident_8007A624, self}}, only()},
             });
    }
}

TEST(PhasedSequences, PhaseOne) {
    for (const Variant& v : {first, second, third}) {
        SCOPED_TRACE(v.entry);
        const bool counts = v.entry != first.entry;
        const Values running{{life, 1}, {phase, 1}, {flag_byte, 3}};
        // The first variant calls resident_8007778C both at the start and at the end of a run, the
        // other two only at the start.
        const Calls tail =
            counts ? Calls{{resident_8004190C, self}} : Calls{{resident_8004190C, self}, {resident_8007778C, self}};
        // From counter 4 the start stores sub_state 1 and status 2, and later runs call
        // resident_80041098 until status is 255. The end stores life 3, so the next run goes to
        // resident_8007A624. Second and third also add one to counter, a byte, so 255 wraps to 0;
        // first leaves it at 255. The starting values 6 and 9 show that only first clears
        // second_sub_state and progress_800BF9EB.
        play(scene_of(v), {
                              {"the counter short of 4",
                               running + Values{counter, 3},
                               {},
                               {{resident_8007778C, self}, tail},
                               only({flag_byte, 0})},
                              {"the counter past 4",
                               running + Values{counter, 5},
                               {},
                               {{resident_8007778C, self}, tail},
                               only({flag_byte, 0})},
                              {"starts",
                               running + Values{{counter, 4}, {second_sub_state, 6}, {progress_800BF9EB, 9}},
                               {},
                               {{resident_8007778C, self}, {resident_80040D68, self, v.phase_1_table}, tail},
                               only({{status, 2},
                                     {sub_state, 1},
                                     {flag_byte, 0},
                                     {second_sub_state, counts ? 6 : 0},
                                     {progress_800BF9EB, counts ? 9 : 0}})},
                              {"sequence running",
                               running + Values{{sub_state, 1}, {status, 254}},
                               {},
                               {{resident_8007778C, self}, {resident_80041098, self}, tail},
                               only({flag_byte, 0})},
                              {"ended",
                               running + Values{{sub_state, 1}, {status, 255}, {counter, 255}},
                               {},
                               {{resident_8007778C, self}, {resident_80041098, self}, tail},
                               only({{life, 3}, {flag_byte, 0}, {counter, counts ? 0 : 255}})},
                              {"a sub-state past them",
                               running + Values{sub_state, 2},
                               {},
                               {{resident_8007778C, self}, tail},
                               only({flag_byte, 0})},
                          });
    }
}

TEST(PhasedSequences, PhaseZeroAndTheEndOfARun) {
    const Values phase_0{{life, 1}, {phase, 0}, {flag_byte, 3}};
    for (const Variant& v : {second, third}) {
        // For these two variants the request flag alone decides whether resident_800518FC follows
        // run_motion_sequence. A phase with no code of its own, such as 3, still gets the opening
        // call and the cleared flag byte.
        play(scene_of(v),
             {
                 {"phase 0",
                  phase_0,
                  {},
                  {{resident_8007778C, self}, {run_motion_sequence, self}},
                  only({flag_byte, 0})},
                 {"the request flag set",
                  phase_0 + Values{request_flag, 1},
                  {},
                  {etc, {run_motion_sequence, self}, {resident_800518FC, self}},
                  only({flag_byte, 0})},
                 {"no phase", {{life, 1}, {phase, 3}}, {}, {{resident_8007778C, self}}, only({flag_byte, 0})},
             });
    }
    // Here the request flag has no effect: resident_800518FC is called when the closing
    // resident_8007778C answers 1, whatever the opening one said. Set-up can store phase 2 in this
    // variant too, and such a record then makes just the two resident_8007778C calls on each run.
    play(scene_of(first), {
                              {"phase 0, resident_8007778C answers 0",
                               phase_0 + Values{request_flag, 1},
                               {resident_8007778C, 0},
                               {{resident_8007778C, self}, {run_motion_sequence, self}, {resident_8007778C, self}},
                               only({flag_byte, 0})},
                              {"resident_8007778C answers 1 the second time",
                               phase_0,
                               {resident_8007778C, {0, 1}},
                               {etc, {resident_8007778C, self}, {resident_800518FC, self}},
                               only({flag_byte, 0})},
                              {"no phase 2",
                               {{life, 1}, {phase, 2}, {flag_byte, 3}},
                               {},
                               {{resident_8007778C, self}, {resident_8007778C, self}},
                               only({flag_byte, 0})},
                          });
}

TEST(PhasedSequences, RepeatOnTheTrigger) {
    const Values repeating{{life, 1}, {phase, 2}};
    for (const Variant& v : {second, third}) {
        SCOPED_TRACE(v.entry);
        const bool second_variant = v.entry == second.entry;
        const Address next = second_variant ? 0x8013D2B4 : 0x8013D35C;
        // Both calls fall in the run that finds the first sequence ended, but the variants make
        // them in opposite order, so the two routines cannot share one expected list.
        const Calls first_ended = second_variant ? Calls{{resident_80040D68, self, next}, {resident_80041098, self}}
                                                 : Calls{{resident_80041098, self}, {resident_80040D68, self, next}};
        // One round goes from sub_state 0 to 1 on the trigger, then second_sub_state from 0 to 1
        // when status reaches 255, then sub_state back to 0 when it reaches 255 again. The record
        // then waits for the next trigger, with life and phase unchanged. A second_sub_state of 2
        // matches neither sequence, so even status 255 changes nothing.
        play(scene_of(v),
             {
                 {"waiting", repeating, {}, {{resident_8007778C, self}}, only()},
                 {"triggered",
                  repeating + Values{{flag_byte, 3}, {second_sub_state, 5}},
                  {},
                  {{resident_8007778C, self}, {resident_80042354, 1, 1}, {resident_80040D68, self, 0x800A3D40}},
                  only({{status, 2}, {second_sub_state, 0}, {sub_state, 1}, {flag_byte, 0}})},
                 {"the first running",
                  repeating + Values{{sub_state, 1}, {status, 2}},
                  {},
                  {{resident_8007778C, self}, {resident_80041098, self}},
                  only()},
                 {"the first ended",
                  repeating + Values{{sub_state, 1}, {status, 255}},
                  {},
                  Calls{{resident_8007778C, self}} + first_ended,
                  only({{self.u8(0x7A), second_variant ? 12 : 13}, {status, 2}, {second_sub_state, 1}})},
                 {"the second ended",
                  repeating + Values{{sub_state, 1}, {second_sub_state, 1}, {status, 255}},
                  {},
                  {{resident_8007778C, self}, {resident_80041098, self}},
                  only({sub_state, 0})},
                 {"a second sub-state past them",
                  repeating + Values{{sub_state, 1}, {second_sub_state, 2}, {status, 255}},
                  {},
                  {{resident_8007778C, self}, {resident_80041098, self}},
                  only()},
             });
    }
}

}  // namespace
}  // namespace test
