/*
 * Checks a stage F actor that runs one of three routines, chosen by the index at +0x5E. Set-up
 * picks the index from progress bytes, and routines 0 and 1 can later raise it, so the actor moves
 * forward through them. Each routine uses the phase at +5: 0 places the actor, 1 waits for event
 * 3, and 2 plays a reaction and then goes by the step at +6. The dispatcher clears the event byte
 * after the routine has run, so an event lasts for one frame.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link_word = record(1);
constexpr Address dispatcher = 0x80128BAC, routine_0 = 0x80128594, routine_1 = 0x80128798, routine_2 = 0x80128980;
constexpr Address resident_800519E0 = 0x800519E0, resident_80051B04 = 0x80051B04,
                  resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718,
                  search_ground_height = 0x80130BA4, gate_byte_test = 0x80130CB0, narrow_choice = 0x80130DD8,
                  narrow_test = 0x80130D44, resident_8007778C = 0x8007778C, resident_80040D68 = 0x80040D68,
                  resident_80077E7C = 0x80077E7C, resident_8004190C = 0x8004190C, resident_80041098 = 0x80041098,
                  resident_80041438 = 0x80041438, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624,
                  resident_80036560 = 0x80036560, resident_80078894 = 0x80078894;
// Step only has meaning together with the phase and the routine: it records what to do when the
// current sequence ends. A sequence status of 2 is what a start leaves behind, and 255 is the
// value at which the steps are allowed to act.
constexpr Place byte_00 = self.u8(0), byte_01 = self.u8(1), state = self.u8(4), phase = self.u8(5), step = self.u8(6),
                event = self.u8(0x2B), routine_index = self.u8(0x5E), sequence_status = self.u8(0x70),
                result_byte = self.u8(0x7A), progress_800BF8DA = mem.u8(0x800BF8DA),
                progress_800BF8D9 = mem.u8(0x800BF8D9), progress_800BF9D8 = mem.u8(0x800BF9D8),
                progress_800BF9EB = mem.u8(0x800BF9EB);

TEST(ProgressRoutineActor, SetUp) {
    // The event byte starts at 3 so that its clearing shows: an event that arrives before the
    // set-up must not start a reaction on the first running frame.
    const Values given = {{mem.u32(0x800ECFAC), 0x80190000},
                          {mem.u32(0x800ECF90), 0x80191000},
                          {self.u8(9), 3},
                          {self.u32(0xC8), link_word},
                          {event, 3}};
    // The attached checks fix the order of stores and calls: +0x3C has to hold its pointer before
    // the state table is set, and +0x7B has to hold 34 before resident_80041718 is called with
    // that number.
    const Calls calls = {
        {resident_800519E0, self, 16, 0x80190000, 0x80131AC8},
        {resident_80051B04, link_word, 21, 15},
        {resident_object_set_state_table, self, 0x8014005C, 0x800A3D18, with({self.u32(0x3C), 0x80191000})},
        {resident_80041718, self, 34, 0, with({self.u8(0x7B), 34})}};
    const Values made = {{self.u32(0x3C), 0x80191000},
                         {self.u8(0x0B), 64},
                         {self.u16(0x80), {144, 288, 192, 288}},
                         {self.u16(0x54), 0},
                         {self.u16(0x58), 0},
                         {self.u8(0x7B), 34},
                         {event, 0},
                         {state, 1}};
    // Byte 0x800BF8DA is looked at first: unless it is 0xFF the index is 0, even with 0x800BF8D9
    // at 0xFF. With the first byte at 0xFF, 0x40 in the second gives routine 1 and 0xFF gives
    // routine 2. While resident_800519E0 answers nonzero nothing is stored, so the set-up is tried
    // again.
    play({"stage-f-01", dispatcher, {self}, given + Values{{self.u16(0x54), 5}, {self.u16(0x58), 5}}},
         {
             {"the set-up not done yet", {}, {resident_800519E0, 1}, {resident_800519E0}, only()},
             {"routine 0, whatever 0x800BF8D9 holds",
              {progress_800BF8D9, 0xFF},
              {},
              calls,
              only(made + Values{{routine_index, 0}})},
             {"routine 1",
              {{progress_800BF8DA, 0xFF}, {progress_800BF8D9, 0x40}},
              {},
              calls,
              only(made + Values{{routine_index, 1}})},
             {"routine 2",
              {{progress_800BF8DA, 0xFF}, {progress_800BF8D9, 0xFF}},
              {},
              calls,
              only(made + Values{{routine_index, 2}})},
         });
}

TEST(ProgressRoutineActor, Dispatcher) {
    // Byte +0x01 is tested after the routine returns, so a reaction that has just set it reaches
    // resident_800518FC in the same frame. An index of 3 runs no routine, but the event is still
    // cleared. State 2 leaves the event alone.
    play({"stage-f-02", dispatcher, {self}, {{state, 1}, {event, 3}}},
         {
             {"routine 0", {}, {}, {{routine_0, self}}, only({event, 0})},
             {"routine 1", {routine_index, 1}, {}, {{routine_1, self}}, only({event, 0})},
             {"routine 2, with +0x01 set",
              {{routine_index, 2}, {byte_01, 1}},
              {},
              {{routine_2, self}, {resident_800518FC, self}},
              only({event, 0})},
             {"no routine", {routine_index, 3}, {}, {}, only({event, 0})},
             {"idle", {state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {state, 9}, {}, {}, only()},
         });
}

TEST(ProgressRoutineActor, Routine0) {
    // Byte +0x01 is set before the first of these calls, and the calls are made on each frame of
    // phase 2, before the sequence status is tested.
    const Calls reaction = {
        {resident_80077E7C, self, with({byte_01, 1})}, {resident_8004190C, self}, {resident_80041098, self}};
    const Values at_status_255 = {{phase, 2}, {sequence_status, 255}};
    // The hand-on test comes before the phase: with 0x800BF8DA at 0xFF the index becomes 1 and
    // phase and step go to 0, so routine 1 starts by placing the actor. Placement runs on into the
    // waiting phase, which needs both event 3 and a nonzero gate answer. A narrow_test answer of 1
    // starts one table for steps 1 and 3 alike; the step, taken from 0x800BF9D8, picks the
    // follow-up table. Both then go to step 2, which returns to waiting. Step 0 instead repeats
    // resident_80041438 until it answers nonzero, with the 2048 that placement stored at +0x56.
    play({"stage-f-01", routine_0, {self}, {{event, 3}}},
         {
             {"handed on, without placing",
              {{progress_800BF8DA, 0xFF}, {step, 3}, {phase, 2}},
              {},
              {},
              only({{step, 0}, {phase, 0}, {routine_index, 1}})},
             {"placed and waiting",
              {event, 1},
              {gate_byte_test, 1},
              {{search_ground_height, self}, {gate_byte_test, self}},
              only({{byte_00, 9}, {self.u16(0x56), 2048}, {step, 0}, {phase, 1}})},
             {"func_80130CB0 answers 0: still waiting", {phase, 1}, {}, {gate_byte_test}, only()},
             {"func_80130D44 answers 0",
              {phase, 1},
              {gate_byte_test, 1},
              {gate_byte_test, {narrow_choice, 3}, narrow_test, {resident_80040D68, self, 0x80135118}},
              only({{step, 0}, {sequence_status, 2}, {phase, 2}})},
             {"func_80130D44 answers 1, with 0x800BF9D8 at 0",
              {phase, 1},
              {{gate_byte_test, 1}, {narrow_test, 1}},
              {gate_byte_test, narrow_choice, narrow_test, {resident_80040D68, self, 0x800A3CD0}},
              only({{step, 1}, {sequence_status, 2}, {phase, 2}})},
             {"func_80130D44 answers 1, with 0x800BF9D8 nonzero",
              {{phase, 1}, {progress_800BF9D8, 2}},
              {{gate_byte_test, 1}, {narrow_test, 1}},
              {gate_byte_test, narrow_choice, narrow_test, {resident_80040D68, self, 0x800A3CD0}},
              only({{step, 3}, {sequence_status, 2}, {phase, 2}})},
             {"still playing", {{phase, 2}, {sequence_status, 2}}, {}, reaction, only({byte_01, 1})},
             {"step 0: resident_80041438 answers 0",
              at_status_255,
              {},
              reaction + Calls{{resident_80041438, self, 2048, 256}},
              only({byte_01, 1})},
             {"step 0: resident_80041438 answers nonzero",
              at_status_255,
              {resident_80041438, 1},
              reaction + Calls{resident_80041438},
              only({{byte_01, 1}, {phase, 1}})},
             {"step 1: the table 0x80135198",
              at_status_255 + Values{{step, 1}},
              {},
              reaction + Calls{{resident_80040D68, self, 0x80135198}},
              only({{byte_01, 1}, {sequence_status, 2}, {step, 2}})},
             {"step 3: the table 0x80135328",
              at_status_255 + Values{{step, 3}},
              {},
              reaction + Calls{{resident_80040D68, self, 0x80135328}},
              only({{byte_01, 1}, {sequence_status, 2}, {step, 2}})},
             {"the reaction ends",
              at_status_255 + Values{{step, 2}},
              {},
              reaction,
              only({{byte_01, 1}, {step, 0}, {phase, 1}})},
             {"past the steps", at_status_255 + Values{{step, 4}}, {}, reaction, only({byte_01, 1})},
             {"past the phases", {phase, 3}, {}, {}, only()},
         });
}

TEST(ProgressRoutineActor, Routine1) {
    const Calls tail = {{resident_8004190C, self}};
    // Unlike in routine 0, resident_8004190C is not part of the reaction here. It comes last and
    // is called in each phase, even past the known ones, so a path that returned early would lose
    // it.
    const Calls reaction = {{resident_80077E7C, self, with({byte_01, 1})}, {resident_80041098, self}};
    // Byte 0x800BF9D8 at 10 makes the sequence start without an event or a narrow_test call. The
    // routine stores that 10 itself when narrow_test answers 1, so an actor placed again later
    // goes straight into the sequence. Byte 0x800BF9EB is seeded with a nonzero value because it
    // must be 0 before the table is handed over. Step 1 then ends in routine 2 with phase 0, while
    // step 0 waits for resident_80041438, puts byte +0x00 back to 9 and returns to phase 1.
    play({"stage-f-02", routine_1, {self}, {{event, 3}, {progress_800BF9EB, 255}}},
         {
             {"placed, and 0x800BF9D8 at 10 starts its sequence at once",
              {{progress_800BF9D8, 10}, {event, 0}},
              {},
              {{search_ground_height, self},
               {resident_8007778C, self},
               {resident_80040D68, self, 0x8013535C, with({progress_800BF9EB, 0})},
               tail},
              only({{byte_00, 9},
                    {self.s16(0x2E), {5749}},
                    {self.s16(0x32), -3340},
                    {self.s16(0x36), 7544},
                    {self.u16(0x56), 2300},
                    {progress_800BF9EB, 0},
                    {sequence_status, 2},
                    {step, 1},
                    {phase, 2}})},
             {"another event", {{phase, 1}, {event, 2}}, {}, {resident_8007778C, tail}, only()},
             {"func_80130D44 answers 0",
              {phase, 1},
              {},
              {resident_8007778C,
               {narrow_choice, 3},
               narrow_test,
               {resident_80040D68, self, 0x80135118, with({byte_00, 3})},
               tail},
              only({{byte_00, 3}, {step, 0}, {sequence_status, 2}, {phase, 2}})},
             {"func_80130D44 answers 1",
              {{phase, 1}, {progress_800BF9EB, 7}},
              {narrow_test, 1},
              {resident_8007778C, narrow_choice, narrow_test, {resident_80040D68, self, 0x8013535C}, tail},
              only({{progress_800BF9EB, 0}, {progress_800BF9D8, 10}, {step, 1}, {sequence_status, 2}, {phase, 2}})},
             {"still playing", {{phase, 2}, {sequence_status, 2}}, {}, reaction + tail, only({byte_01, 1})},
             {"step 0: resident_80041438 answers nonzero",
              {{phase, 2}, {sequence_status, 255}},
              {resident_80041438, 1},
              reaction + Calls{{resident_80041438, self, 2300, 256}} + tail,
              only({{byte_01, 1}, {byte_00, 9}, {phase, 1}})},
             {"handed on",
              {{phase, 2}, {sequence_status, 255}, {step, 1}},
              {},
              reaction + tail,
              only({{byte_01, 1}, {routine_index, 2}, {step, 0}, {phase, 0}})},
             {"past the phases", {phase, 3}, {}, tail, only()},
         });
}

TEST(ProgressRoutineActor, Routine2) {
    // Both bytes are required before the waiting phase even calls the gate test: with 9 in place
    // of 10 the frame makes no call at all, although event 3 is present.
    const Values progress_800BF816_set_800BF817_at_10 = {{mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 10}};
    const Calls reaction = {
        {resident_80077E7C, self, with({byte_01, 1})}, {resident_8004190C, self}, {resident_80041098, self}};
    // Step 0 with the status at 255 is the moment of choice: the opening sequence has ended and
    // narrow_test decides which table follows.
    const Values choosing = {{phase, 2}, {sequence_status, 255}, {step, 0}};
    // Placement keeps the other bits of +0x28 and adds 0x80, so 1 becomes 0x81. The test that
    // follows an event is delayed here: the event starts a fixed table, and narrow_test is asked
    // only when that has ended. Both answers then lead to step 1, which waits for
    // resident_80041438 before returning to phase 1. With 0x800BF8DC other than 0xFF the result
    // byte is cleared, so the 9 left from before does not stay.
    play({"stage-f-01", routine_2, {self}, {{event, 3}}},
         {
             {"placed with byte 0x800BF816 clear",
              {self.u8(0x28), 1},
              {},
              {},
              only({{byte_00, 9},
                    {self.s16(0x2E), 3984},
                    {self.s16(0x32), -3924},
                    {self.s16(0x36), 9540},
                    {self.u16(0x56), 0},
                    {step, 0},
                    {self.u8(0x28), 0x81},
                    {phase, 1}})},
             {"with 0x800BF816 set and 0x800BF817 at 10, event code 3",
              progress_800BF816_set_800BF817_at_10 + Values{{phase, 1}},
              {gate_byte_test, 1},
              {{gate_byte_test, self}, {narrow_choice, 1, with({byte_00, 3})}, {resident_80040D68, self, 0x800A3D18}},
              only({{byte_00, 3}, {sequence_status, 2}, {step, 0}, {phase, 2}})},
             {"0x800BF817 not 10",
              {{phase, 1}, {mem.u8(0x800BF816), 1}, {mem.u8(0x800BF817), 9}},
              {gate_byte_test, 1},
              {},
              only()},
             {"still playing", {{phase, 2}, {sequence_status, 2}}, {}, reaction, only({byte_01, 1})},
             {"func_80130D44 answers 0",
              choosing,
              {},
              reaction + Calls{narrow_test, {resident_80040D68, self, 0x80135168}},
              only({{byte_01, 1}, {sequence_status, 2}, {step, 1}})},
             {"progress byte 0x800BF8DC not 0xFF",
              choosing + Values{{result_byte, 9}},
              {narrow_test, 1},
              reaction + Calls{narrow_test, {resident_80040D68, self, 0x801353F4}},
              only({{byte_01, 1}, {result_byte, 0}, {sequence_status, 2}, {step, 1}})},
             {"step 1: resident_80041438 answers nonzero",
              {{phase, 2}, {sequence_status, 255}, {step, 1}},
              {resident_80041438, 1},
              reaction + Calls{{resident_80041438, self, 0, 256}},
              only({{byte_01, 1}, {byte_00, 9}, {phase, 1}})},
         });
    // With 0x800BF8DC at 0xFF resident_80036560 and resident_80078894 pick the value of +0x7A; the word that the first
    // leaves in the frame is handed on.
    const std::pair<Answers, int> result_values[] = {
        {{resident_80078894, 0}, 29},
        {{resident_80078894, 1}, 30},
    };
    for (const auto& [answer, result_value] : result_values) {
        // The stack word is seeded with 0x1234 because the stubbed resident_80036560 writes
        // nothing there; seeing that value in the next call proves which word is passed. The
        // result byte must be stored before the table is started.
        play({"stage-f-02",
              routine_2,
              {self},
              choosing + Values{{mem.u8(0x800BF8DC), 0xFF}, {frame(48).u32(16), 0x1234}},
              {{narrow_test, 1}}},
             {{"the table 0x801353F4",
               {},
               answer,
               reaction
                   + Calls{narrow_test,
                           {resident_80036560, 5, frame(48) + 16},
                           {resident_80078894, 0x1234},
                           {resident_80040D68, self, 0x801353F4, with({result_byte, result_value})}},
               {{result_byte, result_value}}}});
    }
    // With 0x800BF931 also at 0xFF the result is 32 in place of the 30 that an answer of 1 gives,
    // yet both resident calls are still made. In the 48-byte frame the local starts at 16 and the
    // saved s0 is at 40, which leaves 24 bytes that resident_80036560 can fill before it would
    // reach the caller's register.
    play({"stage-f-02",
          routine_2,
          {self},
          choosing + Values{{mem.u8(0x800BF8DC), 0xFF}, {mem.u8(0x800BF931), 0xFF}},
          {{narrow_test, 1}, {resident_80078894, 1}}},
         {{"the result byte at 32",
           {},
           {},
           reaction + Calls{narrow_test, resident_80036560, resident_80078894, resident_80040D68},
           {{result_byte, 32}}},
          // resident_80036560 may fill more than the word that is handed on: the saved s0 lies at the top of the
          // frame.
          {"the caller's s0 kept above the stack local",
           {s0, 0x801F0000},
           {},
           reaction
               + Calls{narrow_test,
                       {resident_80036560, 5, frame(48) + 16, with({frame(48).u32(40), 0x801F0000})},
                       resident_80078894,
                       resident_80040D68},
           {{result_byte, 32}, {s0, 0x801F0000}}}});
}

}  // namespace
}  // namespace test
