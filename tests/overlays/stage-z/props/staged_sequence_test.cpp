/*
 * Drives the routine at 0x8012F8E8 through a staged sequence, then tests on its own the shake
 * routine at 0x8012F7C0 that it calls. State 0 answers a request held in bits of a progress word;
 * state 1 picks a step from a table by sub-state. The byte at 0x800BF9C6 is both gate and output:
 * the steps wait for 1, 6, 14 and 21 and themselves write 5, 7 and 15. Each frame of the main
 * routine ends with 0x800517F8.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// Record 0 is the prop, so part 12 is record 13; the shake test uses record 20 to stay clear of
// the parts.
Record part(int i) { return record(1 + i); }

constexpr Place shown_flag = self.u8(1), life = self.u8(4), state = self.u8(5), sub_state = self.u8(6),
                timer = self.s16(0x40), part_index = self.s16(0x60), shake_amplitude = self.s16(0x7A),
                shake_phase = self.u16(0x7C), shake_mask = self.s16(0x7E);
constexpr Place progress_800BF850 = mem.u32(0x800BF850), progress_800BF9C4 = mem.u8(0x800BF9C4),
                sequence_progress_byte = mem.u8(0x800BF9C6), scratch_1F80017C = mem.u16(0x1F80017C);
constexpr Address resident_80074590 = 0x80074590, resident_800517F8 = 0x800517F8, resident_80051B04 = 0x80051B04,
                  shake_prop = 0x8012F7C0, resident_800310F4 = 0x800310F4;

Values linked() {
    Values values;
    for (int i = 0; i < 13; ++i) values = values + Values{{self.u32(0xC0 + 4 * i), part(i)}};
    return values;
}

// The steps are reached through this table in memory, so it must be planted before state 1 runs.
// Sub-state 4 reads its entry at 0x80109ED0 + 4 * 4 = 0x80109EE0, the address that an access check
// below expects.
const Values steps{{mem.u32(0x80109ED0), {0x8012FA38, 0x8012FA58, 0x8012FB30, 0x8012FBC0, 0x8012FC08, 0x8012FC84}}};
const Calls closing{{resident_800517F8, self}};
const Values shown_flag_set{shown_flag, 1};

TEST(StagedSequence, AnswersTheRequest) {
    const Calls asked{{resident_80074590, 147, 20, 0}};
    // A request is bit 0x40 of the word; an answer clears it and sets 0x80, so 0x141 becomes
    // 0x181. With both 0x10 and 0x20 set at 0x800BF9C4 the answer comes at once, and sub-state 9
    // is reset to 0 because state 1 uses it as an index. Otherwise a part moves by -4 each frame:
    // part 5 when just 0x10 is set, part 4 in the other cases. Arriving at -96 answers the request
    // but leaves the state at 0, and a part already there neither moves nor answers.
    play({"stage-z-02", 0x8012F8E8, {self}, linked() + Values{{progress_800BF850, 0x141}}},
         {{"no request", {progress_800BF850, 0x101}, {}, closing, only(shown_flag_set), 1},
          {"answered at once",
           {{progress_800BF9C4, 0x30}, {sub_state, 9}},
           {},
           asked + closing,
           only({shown_flag_set, {progress_800BF850, 0x181}, {sub_state, 0}, {state, 1}}),
           1},
          {"moves part 4",
           {{progress_800BF9C4, 0x20}, {part(4).s16(2), -90}},
           {},
           asked + closing,
           only({shown_flag_set, {part(4).s16(2), -94}}),
           1},
          {.name = "reads the moved part's +2 once",
           .given = {{progress_800BF9C4, 0x20}, {part(4).s16(2), -90}},
           .accesses = {etc, load(progress_800BF9C4), load(self.u32(0xD0)), load(part(4).s16(2)),
                        store(part(4).s16(2), -94), etc}},
          {"moves part 5",
           {{progress_800BF9C4, 0x10}, {part(5).s16(2), -90}},
           {},
           asked + closing,
           only({shown_flag_set, {part(5).s16(2), -94}}),
           1},
          {"reaches its stop",
           {part(4).s16(2), -92},
           {},
           asked + Calls{{resident_80074590, 145, 33, 0}} + closing,
           only({shown_flag_set, {part(4).s16(2), -96}, {progress_800BF850, 0x181}}),
           1},
          {"at its stop", {part(4).s16(2), -96}, {}, asked + closing, only(shown_flag_set), 1},
          {"later states", {state, 2}, {}, closing, only(shown_flag_set), 1}});
}

TEST(StagedSequence, RunsItsSteps) {
    const Values running = linked() + steps + Values{{state, 1}};
    // Parts 4 to 7 rise together by 9 a frame, 40 to 49, up to 56. In the last case part 4 goes
    // from 47 to 56 while part 5 starts at 0, and all four must end at 56: part 4 decides, and the
    // rest take its height.
    Values low, raised, raised_by_9;
    for (int i = 0; i < 4; ++i) {
        low = low + Values{{part(4 + i).s16(2), 40}};
        raised_by_9 = raised_by_9 + Values{{part(4 + i).s16(2), 49}};
        raised = raised + Values{{part(4 + i).s16(2), 56}};
    }
    // Index 2 lowers part 10 and index 3 part 11, so the index counts from part 8; the call at the
    // end of a descent goes to part 3, the index itself. When the shake timer is 0, a stage halves
    // the mask, doubles the amplitude and restarts the timer at 128: 63 and 170 become 31 and 340.
    // At mask 3 the step moves to sub-state 5 instead. The shake call comes after the step and
    // depends on a nonzero mask, so it is made in the frame that first sets the mask, and even for
    // sub-state 7, which has no table entry.
    play({"stage-z-02", 0x8012F8E8, {self}, running},
         {{"waits to begin", {sequence_progress_byte, 0}, {}, closing, only(shown_flag_set), 1},
          {"begins",
           {{sequence_progress_byte, 1}, {part_index, 3}},
           {},
           closing,
           only({shown_flag_set, {part_index, 0}, {sub_state, 1}}),
           1},
          {"lowers a part",
           {{sub_state, 1}, {part_index, 2}, {part(10).s16(0x0C), 2400}},
           {},
           closing,
           only({shown_flag_set, {part(10).s16(0x0C), 2340}}),
           1},
          {"finishes the last",
           {{sub_state, 1}, {part_index, 3}, {part(11).s16(0x0C), 2356}, {mem.s16(0x8013F352), 77}},
           {},
           {{resident_80051B04, part(3), 12, 77}, {resident_800517F8, self}},
           only({shown_flag_set,
                 {part(11).s16(0x0C), 2296},
                 {part_index, 4},
                 {sub_state, 2},
                 {sequence_progress_byte, 5}}),
           1},
          {"raises",
           {{sub_state, 2}, {sequence_progress_byte, 6}, low},
           {},
           closing,
           only({shown_flag_set, raised_by_9}),
           1},
          {"has raised",
           {{sub_state, 2}, {sequence_progress_byte, 6}, {part(4).s16(2), 47}, {part(5).s16(2), 0}},
           {},
           closing,
           only({shown_flag_set, raised, {sequence_progress_byte, 7}, {sub_state, 3}}),
           1},
          {"starts shaking",
           {{sub_state, 3}, {sequence_progress_byte, 14}, {timer, 5}, {shake_phase, 9}},
           {},
           {{0x80139E2C}, {shake_prop, self}, {resident_800517F8, self}},
           only({shown_flag_set,
                 {shake_mask, 63},
                 {shake_phase, 0},
                 {shake_amplitude, 170},
                 {self.s16(0x42), 0},
                 {timer, 0},
                 {sub_state, 4}}),
           1},
          {"a stage of shaking",
           {{sub_state, 4}, {shake_mask, 63}, {shake_amplitude, 170}, {sequence_progress_byte, 14}},
           {},
           {{shake_prop, self}, {resident_800517F8, self}},
           only({shown_flag_set, {timer, 128}, {shake_mask, 31}, {shake_amplitude, 340}, {sequence_progress_byte, 15}}),
           1},
          {.name = "reads its timer and its mask once",
           .given = {{sub_state, 4}, {shake_mask, 63}, {shake_amplitude, 170}, {sequence_progress_byte, 14}},
           .accesses = {etc, load(timer), load(shake_mask), store(timer, 128), store(shake_mask, 31),
                        load(shake_amplitude), etc}},
          {.name = "counts down from the timer that it tested",
           .given = {{sub_state, 4}, {shake_mask, 31}, {timer, 9}},
           .accesses = {etc, load(mem.u32(0x80109EE0)), load(timer), store(timer, 8), etc}},
          {"waits for the next",
           {{sub_state, 4}, {shake_mask, 31}, {timer, 9}},
           {},
           {shake_prop, resident_800517F8},
           only({shown_flag_set, {timer, 8}}),
           1},
          {"leaves the sub-state at mask 3",
           {{sub_state, 4}, {shake_mask, 3}},
           {},
           {shake_prop, resident_800517F8},
           only({shown_flag_set, {sub_state, 5}}),
           1},
          {"goes dormant at 21",
           {{sub_state, 5}, {sequence_progress_byte, 21}},
           {},
           closing,
           only({shown_flag_set, {life, 2}}),
           1},
          {"not yet", {{sub_state, 5}, {sequence_progress_byte, 20}}, {}, closing, only(shown_flag_set), 1},
          {"a sub-state beyond the table",
           {{sub_state, 7}, {shake_mask, 7}},
           {},
           {shake_prop, resident_800517F8},
           only(shown_flag_set),
           1}});
}

TEST(ShakeStep, OscillatesPlacesAndMarksItsRecords) {
    // The counter 320 is 5 * 64, so it has no bits in common with the mask 63 and this is a
    // marking frame; 321 leaves 1 and is not. A smaller mask makes marking frames more frequent.
    const Values scene_values{{self.u32(0xF0), part(12)},
                              {shake_amplitude, 170},
                              {shake_mask, 63},
                              {sequence_progress_byte, 17},
                              {scratch_1F80017C, 320}};
    // The sine is taken after the phase has moved: 0xFF00 plus 0x200 wraps in 16 bits to 0x100,
    // which is 256. The step is 0x200 although the random answer is 0xF200, so its top digit has
    // no effect.
    const Calls shaking{{0x8009A450}, {0x80083E80, 256}, {0x80070698, 8}, {0x80070698, 8}, {0x80070698, 8}};
    const Calls marked_calls{
        {resident_800310F4, 1537, -20}, {resident_800310F4, 1545, -20}, {resident_800310F4, 1547, -20}};
    const Values placed{{self.s16(0x2E), 12416}, {self.s16(0x32), -12096}, {self.s16(0x36), 17792}};
    // The offset is amplitude times sine, shifted right by 12: 170 * 4096 gives 170, and 170 * -1
    // gives -1, where a division would give 0. The phase is passed on as signed, so 0x8100 arrives
    // as -32512. Marking also needs the sequence byte below 18. A request answered with 0 is
    // skipped and the remaining ids are still asked for.
    play({"stage-z-02", 0x8012F7C0, {self}, scene_values, {{0x8009A450, 0xF200}, {0x80083E80, 4096}}},
         {{"shakes and marks the records",
           {{shake_phase, 0xFF00}, {record(20).u8(0x28), 1}},
           {resident_800310F4, {0, record(20)}},
           shaking + marked_calls,
           only({placed, {shake_phase, 0x100}, {part(12).s16(8), 170}, {record(20).u8(0x28), 0x81}})},
          {.name = "reads the counter at 0x1F80017C before the mask",
           .given = {{shake_phase, 0xFF00}, {record(20).u8(0x28), 1}},
           .accesses = {etc,
                        load(sequence_progress_byte),
                        load(scratch_1F80017C),
                        load(shake_mask),
                        {resident_800310F4, 1537},
                        etc}},
          {"not on this frame",
           {{shake_phase, 0xFF00}, {scratch_1F80017C, 321}},
           {},
           shaking,
           only({placed, {shake_phase, 0x100}, {part(12).s16(8), 170}})},
          {"not once 0x800BF9C6 reads 18", {{shake_phase, 0xFF00}, {sequence_progress_byte, 18}}, {}, shaking, {}},
          {"rounds down",
           {shake_phase, 0x7F00},
           {{0x80083E80, -1}},
           {{0x8009A450}, {0x80083E80, -32512}, etc},
           {{shake_phase, 0x8100}, {part(12).s16(8), -1}}}});
}

}  // namespace
}  // namespace test
