/*
 * Drives the frame handler of an object that runs back and forth along z, and checks which calls
 * each frame makes and which fields it leaves. A main state at +0x04 selects set-up, the phases,
 * being held or the end; in state 1 a phase at +0x05 and a step at +0x06 select the frame's work.
 * Phase 0 draws a wait or a run, phase 3 plays a first sequence, and phase 4 a final one that ends
 * in main state 3. State passes between frames through the object's own bytes, so a case supplies
 * what earlier frames would have left.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), result_record = record(1), main_actor{0x800E7E80};
constexpr Address behave = 0x80113D24, set_up = 0x80113348, move = 0x801136A8, play_first_sequence = 0x80113A6C,
                  entry_switch = 0x80114178;
constexpr Address resident_8007778C = 0x8007778C, resident_rand = 0x8009A450, resident_80041098 = 0x80041098,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_80040D68 = 0x80040D68,
                  resident_800416A8 = 0x800416A8, resident_80041718 = 0x80041718, resident_8004130C = 0x8004130C;
constexpr Place main_state = self.u8(4), phase = self.u8(5), phase_step = self.u8(6), flags_0B = self.u8(0xB),
                phase_countdown = self.s16(0x40), speed = self.s16(0x44), current_entry = self.u8(0x46),
                y_speed = self.s16(0x4A), speed_magnitude = self.s16(0x52), direction = self.u8(0xBE),
                z = self.s16(0x36), sequence_progress = self.u8(0x70), object_gate_byte = mem.u8(0x1F800137),
                progress_800BF809 = mem.u8(0x800BF809);

// The jump table has one address for each phase from 0 to 4, so it must be in memory for the cases
// that enter a phase. Phase 5 lies past its end, and there no phase work is expected.
const Values phases{mem.u32(0x8010982C), {0x80113DE4, 0x80113E30, 0x80113EB8, 0x80113EC8, 0x80113ED8}};
// These close a frame in main state 1, in this order and after the phase work. Main states 3 and 4
// end without them.
const Calls frame_end{{resident_80041098, self}, {resident_8004190C, self}};

// State 0 stays as it is while set_up answers 0, so the next frame tries again. On 1 the handler
// itself moves to main state 1 with phase 1, which makes the object wait before its first draw.
TEST(BackAndForthMover, SetsUpAndRunsItsPhases) {
    // The cases rely on omitted fields reading as 0: "chooses a run" names no phase and still
    // lands in phase 0.
    const Values running{{main_state, 1}, phases};
    // The draw splits after 50: 0x32 gives a wait, 0x33 a run. A wait stores 20, and its step 1
    // tests the countdown before lowering it, so 20 frames bring it to 0 and the next frame
    // returns to phase 0 without storing -1. A set gate or progress byte holds the phase back, but
    // the frame still makes its closing calls.
    play({"stage-z", behave, {self}},
         {{"set-up refused", {}, {}, {{set_up, self}}, only()},
          {.name = "set up",
           .given = {self.s16(0x4E), 5},
           .answers = {set_up, 1},
           .holds = only({{self.s16(0x4E), 0}, {phase, 1}, {phase_step, 0}, {main_state, 1}})},
          {"past the phases",
           {running, {phase, 5}, {self.u8(0x2B), 1}},
           {},
           {{resident_8007778C, self}, frame_end},
           only({self.u8(0x2B), 0})},
          {"byte +0x01 set",
           {running, {phase, 9}, {self.u8(1), 1}},
           {},
           {resident_8007778C, frame_end, {resident_800518FC, self}},
           only()},
          {"chooses a wait",
           {running, {phase_step, 3}},
           {{resident_rand, 0x32}},
           {resident_8007778C, resident_rand, frame_end},
           only({{phase, 1}, {phase_step, 0}})},
          {"chooses a run",
           running,
           {{resident_rand, 0x33}},
           {resident_8007778C, resident_rand, frame_end},
           only({phase, 2})},
          {"no choice with the object gate byte set",
           {running, {object_gate_byte, 1}},
           {},
           {resident_8007778C, frame_end},
           only()},
          {"none while progress byte 0x800BF809 is set",
           {running, {progress_800BF809, 1}, {phase, 1}},
           {},
           {resident_8007778C, frame_end},
           only()},
          {"starts waiting",
           {running, {phase, 1}},
           {},
           {resident_8007778C, {entry_switch, self, 36, 4, 0}, frame_end},
           only({{phase_countdown, 20}, {phase_step, 1}})},
          {.name = "waits",
           .given = {running, {phase, 1}, {phase_step, 1}, {phase_countdown, 5}},
           .calls = {resident_8007778C, frame_end},
           .holds = only({phase_countdown, 4}),
           .accesses = {etc, load(phase_step, 1), load(phase_countdown, 5), store(phase_countdown, 4), etc}},
          {"waited", {running, {phase, 1}, {phase_step, 1}}, {}, {resident_8007778C, frame_end}, only({phase, 0})},
          {"moves", {running, {phase, 2}}, {}, {resident_8007778C, {move, self}, frame_end}, only()},
          {"first sequence",
           {running, {phase, 3}},
           {},
           {resident_8007778C, {play_first_sequence, self}, frame_end},
           only()},
          {"main state 3 calls resident_8007A624", {main_state, 3}, {}, {{0x8007A624, self}}, only()},
          {"main state 4", {main_state, 4}, {}, {}, only()}});
}

TEST(BackAndForthMover, PlaysItsFinalSequence) {
    const Values last{{main_state, 1}, phases, {phase, 4}};
    // Step 0 repeats while resident_8006FB0C answers 0, because the phase step is stored only with
    // a record in hand. Step 1 waits for 0x800BF80A to clear. Starting the sequence stores 2 at
    // +0x70, since a 255 left by an earlier sequence would end step 2 at once.
    play({"stage-z", behave, {self}, last},
         {{.name = "keeps the record that resident_8006FB0C answers",
           .given = {mem.u8(0x800BF80B), 7},
           .answers = {0x8006FB0C, result_record},
           .calls = {resident_8007778C, {0x8006FB0C, self, 7}, frame_end},
           .holds = only({{mem.u32(0x800BF844), result_record},
                          {result_record.u8(0x5E), 0},
                          {result_record.s16(0x56), 1024},
                          {phase_step, 1}})},
          {"resident_8006FB0C answers 0", {}, {}, {resident_8007778C, 0x8006FB0C, frame_end}, only()},
          {"progress_800BF80A set",
           {{phase_step, 1}, {mem.u8(0x800BF80A), 1}},
           {},
           {resident_8007778C, frame_end},
           only()},
          {"starts",
           {phase_step, 1},
           {},
           {resident_8007778C, {resident_80040D68, self, 0x8013C5E0}, frame_end},
           only({{sequence_progress, 2}, {phase_step, 2}})},
          {"+0x70 not yet 255", {{phase_step, 2}, {sequence_progress, 2}}, {}, {resident_8007778C, frame_end}, only()},
          {"ends",
           {{phase_step, 2}, {sequence_progress, 255}},
           {},
           {resident_8007778C, frame_end},
           only({main_state, 3})},
          {"step 3", {phase_step, 3}, {}, {resident_8007778C, frame_end}, only()}});
}

TEST(BackAndForthMover, IsHeldAndHandsOver) {
    constexpr Place reference_z = mem.s16(0x1F800164), main_z = main_actor.s16(0x36);
    // 0xC5 has both top bits of +0x0B set, so the expected 0x05 proves that they are cleared and
    // the low bits kept. The hand-over cases leave the main actor's +0x01 set; the two holding
    // cases clear it.
    const Values held{{main_state, 2}, {phase, 2}, {main_z, 9000}, {flags_0B, 0xC5}, {main_actor.u8(1), 1}};
    // Phase 3 must begin at step 0 with y speed 0 and 896 at +0x50, because its first step adds
    // that field to the y speed in each frame.
    const Values handed{{main_state, 1},  {phase, 3},
                        {phase_step, 0},  {self.u8(0), 1},
                        {flags_0B, 0x05}, {self.u16(0x84), {128, 224}},
                        {y_speed, 0},     {self.s16(0x50), 896},
                        {self.u8(1), 1}};
    const Calls handing{{0x80077E7C, self}, {0x80042354, 1, 3}, {resident_8004130C, self, 0}};
    // The switch is left out when entry 25 is already current, as the second case shows. The pair
    // -1 and 0 is what entry_switch passes in mode 1.
    const Calls switched{{resident_800416A8, self, -1, 0}, {resident_80041718, self, 25, 0}},
        ends{{resident_8004190C, self}, {resident_800518FC, self}};
    // The two actors end up on opposite sides. Below 9500 the mover goes to reference z + 100 and
    // the main actor moves by -100: 9000 gives 9100 and 8900. From 9500 the signs swap: 9500 gives
    // 9400, and the main actor's own 9000 becomes 9100.
    play({"stage-z", behave, {self}, held},
         {{"reference z below 9500",
           {reference_z, 9000},
           {},
           {handing, switched, ends},
           only({handed, {z, 9100}, {direction, 1}, {main_z, 8900}})},
          {"reference z at 9500",
           {{reference_z, 9500}, {phase, 3}, {current_entry, 25}},
           {},
           {handing, ends},
           only({handed, {z, 9400}, {direction, 0}, {main_z, 9100}})},
          {.name = "held still",
           .given = {{phase, 0}, {speed, 9}, {main_actor.u8(1), 0}},
           .calls = {{resident_800416A8, self, 14, 0x80140F7C}, {resident_80041718, self, 35, 0}, ends},
           .holds = only({{self.u16(0x84), {0, 96}}, {flags_0B, 0x05}, {speed, 0}, {y_speed, 0}, {phase_step, 1}})},
          {"held on", {{phase, 4}, {phase_step, 1}, {main_actor.u8(1), 0}}, {}, ends, only()}});
}

TEST(BackAndForthMover, SetsUpAtItsPlace) {
    // A nonzero answer from resident_800519E0 means refusal and makes the result 0. The word at
    // +0x3C must be stored before resident_80040CDC runs, and +0x0B is overwritten whole, 0x55
    // becoming 0x80. The upper half of the word at +0x34 is z, so 0x12F00000 places the mover at z
    // 4848.
    play({"stage-z", set_up, {self}, {mem.u32(0x800ECF90), {0x1111, 0x2222}}},
         {{"resident_800519E0 refuses", {}, {{0x800519E0, 1}}, {{0x800519E0, self, 15, 0x2222, 0x8013B634}}, only(), 0},
          {.name = "set up",
           .given = {flags_0B, 0x55},
           .calls = {0x800519E0,
                     {0x80040CDC, self, 0x80140F7C, 0x800A3D18, with({self.u32(0x3C), 0x1111})},
                     {resident_80041718, self, 29, 1, 29, with({{flags_0B, 0x80}, {s0, 1}})},
                     {0x80041194, self, 96, 1, 0, with({s0, 1})},
                     {resident_8004130C, self, 1, with({s0, 1})}},
           .holds = only({{self.u32(0x3C), 0x1111},
                          {self.u8(0x7B), 29},
                          {flags_0B, 0x80},
                          {self.u16(0x80), {80, 160, 128, 224}},
                          {self.u8(0), 1},
                          {self.u8(0x2B), 0},
                          {self.u8(0x29), 0},
                          {self.u16(0x54), 0},
                          {current_entry, 29},
                          {self.u8(0x2A), 43},
                          {self.u32(0x2C), {0x3A800000, 0xD6FC0000, 0x12F00000}},
                          {direction, 1},
                          {speed, 0},
                          {speed_magnitude, 0}}),
           .result = 1}});
}

TEST(BackAndForthMover, SwitchesItsEntryUnlessCurrent) {
    // Just the low byte of the entry is compared, so 0x11D counts as current when +0x46 holds
    // 0x1D, yet the full 0x11D is passed on. The third argument is cut to a signed halfword:
    // 0x18000 becomes 0x8000, which is -32768. The switch itself does not store current_entry.
    play({"stage-z", entry_switch, {self, 0x11D, 0x18000, 0}},
         {{"current by its low byte", {current_entry, 0x1D}, {}, {}, only()},
          {"mode 0",
           {},
           {},
           {{resident_800416A8, self, 14, 0x80140F7C}, {resident_80041718, self, 0x11D, -32768}},
           only()},
          {"mode 1",
           {a3, 1},
           {},
           {{resident_800416A8, self, -1, 0}, {resident_80041718, self, 0x11D, -32768}},
           only()}});
}

}  // namespace
}  // namespace test
