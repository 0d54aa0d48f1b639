/*
 * Checks an actor that answers trigger code 3 with one of two sequences, chosen by its mode byte.
 * Set-up picks the mode from progress_800BF9D5; mode 0 runs the first sequence inside the
 * dispatcher and then switches to mode 1, whose frames go to a separate routine. That routine is a
 * recorded call in the dispatcher test and is run directly in its own test. Both share the
 * sub-state, the sequence status and a pending flag for moving the actor, and the dispatcher
 * clears the trigger after an active frame.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address two_sequence_response = 0x80127690, second_sequence_frame = 0x801274C8,
                  small_progress_test = 0x801278F8;
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  search_ground_height = 0x80130BA4, resident_80041718 = 0x80041718, gate_byte_test = 0x80130CB0,
                  resident_80042354 = 0x80042354, resident_80040D68 = 0x80040D68, resident_80077E7C = 0x80077E7C,
                  resident_8004190C = 0x8004190C, resident_80041098 = 0x80041098, resident_80041438 = 0x80041438,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
// placement_pending is raised by set-up and by the end of the first sequence, and lowered by the
// second routine once it has moved the actor.
constexpr Place state = self.u8(4), sub_state = self.u8(5), step = self.u8(6), trigger_code = self.u8(0x2B),
                mode = self.u8(0x5E), sequence_status = self.u8(0x70), placement_pending = self.u8(3),
                byte_0 = self.u8(0), byte_1 = self.u8(1), progress_800BF9D5 = mem.u8(0x800BF9D5);

TEST(TwoSequenceResponse, SetUp) {
    // Two different words, so that the one passed to resident_800519E0 cannot be confused with the
    // one stored in +0x3C.
    const Values given = {{mem.u32(0x800ECFC8), 0x80190000}, {mem.u32(0x800ECF90), 0x80191000}};
    // The order matters: +0x3C is filled before resident_object_set_state_table is called, and
    // +0x7B before resident_80041718.
    const Calls set_up = {
        {resident_800519E0, self, 15, 0x80190000, 0x80131A50},
        {resident_object_set_state_table, self, 0x8014005C, 0x800A3D18, with({self.u32(0x3C), 0x80191000})},
        {search_ground_height, self},
        {resident_80041718, self, 53, 0, with({self.u8(0x7B), 53})}};
    // Common result of both successful set-ups; the mode is added per row, 0 while the progress
    // byte is 0 and 1 when it is 1.
    const Values made = {{self.u32(0x3C), 0x80191000},
                         {self.u8(0x0B), 64},
                         {byte_0, 9},
                         {self.u16(0x80), {128, 256, 192, 378}},
                         {placement_pending, 1},
                         {self.u16(0x54), {0, 0, 0}},
                         {self.u8(0x7B), 53},
                         {trigger_code, 0},
                         {state, 1}};
    // The trigger 3 and the 77 at +0x56 are there to be overwritten. When the first call answers
    // nonzero both must remain, as must state 0, so that set-up is tried again.
    play({"stage-f-01", two_sequence_response, {self}, given + Values{{trigger_code, 3}, {self.u16(0x56), 77}}},
         {
             {"the set-up call answers nonzero", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
             {"while progress_800BF9D5 is 0", {}, {}, set_up, only(made + Values{{mode, 0}})},
             {"after progress_800BF9D5 is set", {progress_800BF9D5, 1}, {}, set_up, only(made + Values{{mode, 1}})},
         });
}

TEST(TwoSequenceResponse, DispatcherAndFirstSequence) {
    // Called when +1 is nonzero at the end of an active frame, whichever mode ran.
    const Calls tail = {{resident_800518FC, self}};
    // Outside state 1 the trigger keeps its 3; inside it, the trigger ends at 0 even if nothing
    // used it. Progress 3 in mode 0 is tested before the sub-state: sub-state 1 is abandoned for 0
    // without a call, and the next frame runs in mode 1. The normal end, at status 255, also
    // switches to mode 1 but raises placement_pending again.
    play(
        {"stage-f-02", two_sequence_response, {self}, {{state, 1}, {trigger_code, 3}}},
        {
            {"idle", {state, 2}, {}, {}, only({trigger_code, 3})},
            {"state 3: resident_8007A624 only", {state, 3}, {}, {{resident_8007A624, self}}, only({trigger_code, 3})},
            {"past the states", {state, 4}, {}, {}, only({trigger_code, 3})},
            {"the second mode", {mode, 1}, {}, {{second_sequence_frame, self}}, only({trigger_code, 0})},
            {"another mode, with +1 set", {{mode, 2}, {byte_1, 1}}, {}, tail, only({trigger_code, 0})},
            {"progress_800BF9D5 = 3 moves it on",
             {{progress_800BF9D5, 3}, {sub_state, 1}},
             {},
             {},
             only({{sub_state, 0}, {mode, 1}, {trigger_code, 0}})},
            {"func_80130CB0 answers 0", {}, {}, {{gate_byte_test, self}}, only({trigger_code, 0})},
            {"another trigger code", {trigger_code, 2}, {gate_byte_test, 1}, {gate_byte_test}, only({trigger_code, 0})},
            {"a trigger",
             {},
             {gate_byte_test, 1},
             {gate_byte_test, {resident_80042354, 1, 1}, {resident_80040D68, self, 0x80134E04}},
             only({{sequence_status, 2}, {sub_state, 1}, {trigger_code, 0}})},
            {"+0x70 not yet 255",
             {{sub_state, 1}, {sequence_status, 2}},
             {},
             {{resident_80077E7C, self, with({byte_1, 1})}, {resident_8004190C, self}, {resident_80041098, self}, tail},
             only({{byte_1, 1}, {trigger_code, 0}})},
            {"+0x70 reads 255",
             {{sub_state, 1}, {sequence_status, 255}},
             {},
             {resident_80077E7C, resident_8004190C, resident_80041098, tail},
             only({{byte_1, 1}, {sub_state, 0}, {mode, 1}, {placement_pending, 1}, {trigger_code, 0}})},
            {"past the sub-states", {sub_state, 2}, {}, {}, only({trigger_code, 0})},
        });
}

// The routine leaves trigger_code alone, since its caller clears it. Steps count within sub-state
// 1: step 0 starts the coded sequence and step 1 waits for resident_80041438 before returning to
// sub-state 0.
TEST(TwoSequenceResponse, SecondSequence) {
    // +1 is set to 1 before the first of these calls, which is what makes the dispatcher add its
    // tail afterwards.
    const Calls running = {{resident_80077E7C, self, with({byte_1, 1})}, {resident_8004190C, self}};
    const Values at_status_255 = {{sub_state, 1}, {sequence_status, 255}, {step, 0}};
    // All four bytes are needed for code 17. The entries below append a second value for one of
    // them, so the later value must win: 254 at 0x800BF934 gives 15, and 0 at 0x800BF8DD gives 16.
    const Values code_17_bytes = {
        {mem.u8(0x800BF8D8), 255}, {mem.u8(0x800BFAC5), 1}, {mem.u8(0x800BF934), 255}, {mem.u8(0x800BF8DD), 255}};
    // Placement needs both the flag and progress 3, and the gate is still asked in that same
    // frame. On a trigger, +0 goes from 9 to 3 before resident_80042354 is called, and gets its 9
    // back when resident_80041438 answers nonzero. The 5 in step shows that a trigger restarts the
    // steps at 0.
    play({"stage-f-01", second_sequence_frame, {self}, {{trigger_code, 3}, {byte_0, 9}}},
         {
             {"placed once progress_800BF9D5 reads 3",
              {{placement_pending, 1}, {progress_800BF9D5, 3}},
              {},
              {gate_byte_test},
              only({{self.u16(0x2E), 7515}, {self.s16(0x32), -2746}, {self.u16(0x36), 14828}, {placement_pending, 0}})},
             {"not placed before", {{placement_pending, 1}, {progress_800BF9D5, 2}}, {}, {gate_byte_test}, only()},
             {"a trigger",
              {step, 5},
              {gate_byte_test, 1},
              {gate_byte_test, {resident_80042354, 1, 1, with({byte_0, 3})}, {resident_80040D68, self, 0x800A3D08}},
              only({{byte_0, 3}, {sequence_status, 2}, {step, 0}, {sub_state, 1}})},
             {"another trigger code", {trigger_code, 1}, {gate_byte_test, 1}, {gate_byte_test}, only()},
             {"+0x70 not yet 255",
              {{sub_state, 1}, {sequence_status, 2}},
              {},
              running + Calls{{resident_80041098, self}},
              only({byte_1, 1})},
             {"waiting for resident_80041438",
              {{sub_state, 1}, {sequence_status, 255}, {step, 1}},
              {},
              running + Calls{{resident_80041438, self, 0, 256}, resident_80041098},
              only({byte_1, 1})},
             {"resident_80041438 answers nonzero",
              {{sub_state, 1}, {sequence_status, 255}, {step, 1}, {byte_0, 3}},
              {resident_80041438, 1},
              running + Calls{resident_80041438, resident_80041098},
              only({{byte_1, 1}, {byte_0, 9}, {sub_state, 0}})},
             {"past the steps",
              {{sub_state, 1}, {sequence_status, 255}, {step, 2}},
              {},
              running + Calls{resident_80041098},
              only({byte_1, 1})},
             {"past the sub-states", {sub_state, 2}, {}, {}, only()},
         });
    // The code, by the progress bytes; 14 is never chosen.
    const std::pair<Values, int> codes[] = {
        {{}, 11},
        {{mem.u8(0x800BF8D8), 1}, 12},
        {{mem.u8(0x800BF8D8), 255}, 13},
        {code_17_bytes + Values{{mem.u8(0x800BF934), 254}}, 15},
        {code_17_bytes + Values{{mem.u8(0x800BF8DD), 0}}, 16},
        {code_17_bytes, 17},
    };
    // A separate play for each entry keeps one entry's progress bytes out of the next.
    for (const auto& [bytes, code] : codes) {
        // The code must be in +0x7A before resident_80040D68 is called, because the sequence
        // address is the same for all six codes.
        play({"stage-f-01", second_sequence_frame, {self}, at_status_255 + bytes},
             {{"the coded sequence",
               {},
               {},
               running + Calls{{resident_80040D68, self, 0x80134FDC, with({self.u8(0x7A), code})}, resident_80041098},
               only({{byte_1, 1}, {self.u8(0x7A), code}, {sequence_status, 2}, {step, 1}})}});
    }
}

TEST(TwoSequenceResponse, ProgressTest) {
    // 0xFD sets all bits but 0x02 and still gives 2, while 0x02 alone gives 3, so no other bit of
    // the byte may influence the answer.
    play({"stage-f-02", small_progress_test, {}}, {
                                                      {"bit clear", {mem.u8(0x800BFA45), 0xFD}, {}, {}, only(), 2},
                                                      {"bit set", {mem.u8(0x800BFA45), 0x02}, {}, {}, only(), 3},
                                                  });
}

}  // namespace
}  // namespace test
