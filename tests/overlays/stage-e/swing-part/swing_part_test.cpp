/*
 * Checks a stage-e-20 routine that waits until a reference position is close enough and then runs
 * one of three sequences per call. A row gives starting memory and the answers of called routines,
 * followed by the calls and writes it expects. The tests split at the main state: the waiting half
 * steps through sub-states up to a distance check, and passing that check writes main state 1 with
 * sequence 0. The opening row of the second test starts from exactly that pair.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// The opening, pull-in and trigger sequences, and the image-cycle script, under their routines' names.
constexpr Address behave = 0x8012D7D0, step_colour_stream = 0x8012D6B0, check_activation = 0x8012CD00,
                  resident_80078240 = 0x80078240;
constexpr Address resident_8007778C = 0x8007778C, resident_80051844 = 0x80051844, resident_8007A624 = 0x8007A624;
constexpr Address swing_sequence = 0x8012CE5C, pull_sequence = 0x8012D0A4, main_actor_state_sequence = 0x8012D2BC;
// The byte at +0x5E has a meaning once the main state is 1, where it picks the sequence. The
// hand-over resets it, which the waiting rows make visible by starting it at 9.
constexpr Place main_state = self.u8(4), sub_state = self.u8(5), flag_29 = self.u8(0x29), sequence = self.u8(0x5E);

// Sub-state 2 compares the measured answer as a signed number against an inclusive limit of 1000:
// -5 and 1000 pass, 1001 does not. The three blocking rows answer 0, which would pass on distance,
// so the refusal comes from the byte each of them sets. The measuring call is still expected
// there.
TEST(SwingPart, WaitsForTheReferencePosition) {
    const Values near = {{mem.s16(0x1F800160), {100, 50, 30}},
                         {self.s16(0x2E), 40},
                         {self.s16(0x32), 20},
                         {self.s16(0x36), 10},
                         {sub_state, 2},
                         {sequence, 9}};
    // The first three arguments are the reference position minus the object's own, axis by axis:
    // 100 - 40 = 60, 50 - 20 = 30, 30 - 10 = 20.
    const Calls measured = {{resident_80078240, 60, 30, 20, 50}};
    play({"stage-e-20", behave, {self}, {}},
         {
             {"fixes its parameters and checks",
              {},
              {},
              {{step_colour_stream, 0}, {check_activation, self, 0x80137B48}},
              only({{self.u8(0xBF), 192},
                    {self.u16(0x7E), 25},
                    {self.u16(0x7C), 1024},
                    {self.u16(0x7A), 5},
                    {self.u16(0x78), 34},
                    {sub_state, 1}})},
             {"checks again", {sub_state, 1}, {}, {{check_activation, self, 0x80137B48}}, only()},
             {"within 1000 units",
              near,
              {resident_80078240, 1000},
              measured,
              only({{main_state, 1}, {sub_state, 0}, {sequence, 0}})},
             {"a negative answer", near, {resident_80078240, -5}, measured, {{main_state, 1}}},
             {"1001 units away", near, {resident_80078240, 1001}, measured, only()},
             {.name = "each half is read once",
              .given = near,
              .answers = {resident_80078240, 1001},
              .accesses = {etc,
                           load(mem.s16(0x1F800160)),
                           load(self.s16(0x2E)),
                           load(mem.s16(0x1F800162)),
                           load(self.s16(0x32)),
                           load(mem.s16(0x1F800164)),
                           load(self.s16(0x36)),
                           {resident_80078240, 60, 30, 20, 50},
                           etc}},
             {"scratchpad byte 0x1F80027A set",
              near + Values{{mem.u8(0x1F80027A), 1}},
              {resident_80078240, 0},
              measured,
              only()},
             {"the main actor's per-frame state at 6",
              near + Values{{mem.u8(0x800E7E80), 6}},
              {resident_80078240, 0},
              measured,
              only()},
             {"progress_800BF80D set",
              near + Values{{mem.u8(0x800BF80D), 0x80}},
              {resident_80078240, 0},
              measured,
              only()},
             {"sub-state 3", {sub_state, 3}, {}, {}, only()},
         });
}

// An answer of 0 from resident_8007778C skips the colour stream and resident_80051844, but the
// sequence still runs. Sequence 3 matches no routine, yet the cycling calls and the clearing of
// flag_29 go ahead. Main states 2 and 3 leave flag_29 at its starting 7.
TEST(SwingPart, RunsItsSequence) {
    // The colour stream gets argument 1 while a sequence runs; the waiting state passes 0.
    const Calls cycled = {{resident_8007778C, self}, {step_colour_stream, 1}, {resident_80051844, self}};
    play({"stage-e-20", behave, {self}, {{main_state, 1}, {flag_29, 7}}, {resident_8007778C, 1}},
         {
             {"opening", {sequence, 0}, {}, cycled + Calls{{swing_sequence, self}}, only({flag_29, 0})},
             {"pull-in", {sequence, 1}, {}, cycled + Calls{{pull_sequence, self}}, only({flag_29, 0})},
             {"the trigger sequence",
              {sequence, 2},
              {},
              cycled + Calls{{main_actor_state_sequence, self, 0x80137B68}},
              only({flag_29, 0})},
             {"no sequence", {sequence, 3}, {}, cycled, only({flag_29, 0})},
             {"resident_8007778C answers 0",
              {sequence, 0},
              {resident_8007778C, 0},
              {{resident_8007778C, self}, {swing_sequence, self}},
              only({flag_29, 0})},
             {"state 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 2", {main_state, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
