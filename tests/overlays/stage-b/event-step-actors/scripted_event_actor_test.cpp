/*
 * Runs the routine at 0x80139614 and the event routine it calls on prepared memory, and compares
 * the calls and stores each makes. The outer routine sets the actor up while main_state is 0 and
 * runs it while main_state is 1. The second test enters the event routine directly, so main_state
 * plays no part there. That routine starts a run while event_state is 0, and while it is 1
 * advances the run's sequence and chooses what follows once sequence_status reads 255.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_8007778C = 0x8007778C;
constexpr Address resident_80040D68 = 0x80040D68, resident_80077E7C = 0x80077E7C, event_routine = 0x8013945C;

// event_state is 0 between runs and 1 during one. sequence_stage separates a sequence that still
// has a successor (0) from the last one (1).
constexpr Place main_state = self.u8(4), event_state = self.u8(5), sequence_stage = self.u8(6),
                flag_byte = self.u8(0x2B);
constexpr Place sequence_status = self.u8(0x70), response_code = self.u8(0x7A), event_step = mem.u8(0x800BF9BB);

// The two values belong together: 0x10 has just bit 4 set, and 4 is the number in the other cell.
// Set-up passes 0x8013FE34 to resident_800519E0 with this pair given and 0x8013FDBC without it.
const Values with_area_bit = {{mem.u8(0x800BF870), 4}, {mem.u16(0x800BFE56), 0x10}};

TEST(ScriptedEventActor, SetsUpAndRuns) {
    // 31 comes back as an argument of resident_800519E0 and 14 as the word at +0x3C. The 6 and the
    // 3 are there so that clearing them, or leaving them alone, shows.
    const Values given = {{mem.u32(0x800ECFD4), 31}, {mem.u32(0x800ECF90), 14}, {self.u8(0x7B), 6}, {flag_byte, 3}};
    const Values constants = {
        {main_state, 1}, {self.u8(0), 9}, {flag_byte, 0}, {self.u32(0x3C), 14}, {self.s16(0x80), {85, 170, 144, 304}}};
    // A nonzero answer from resident_800519E0 stores nothing, so main_state stays 0 and the next
    // call tries set-up again. resident_80041718 receives what +0x7B holds by then: 0 after the
    // default placement clears it, 6 where mode 1 leaves it. When running, mode 0 goes to the
    // event routine and mode 1 to 0x800518FC; both clear the flag byte here, since the event
    // routine itself leaves it set.
    play({"stage-b-01", 0x80139614, {self}, given},
         {
             {"resident_800519E0 answers nonzero",
              with_area_bit,
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, 31, 0x8013FE34}},
              only()},
             {"default placement",
              {},
              {},
              {{resident_800519E0, self, 15, 31, 0x8013FDBC},
               {resident_object_set_state_table, self, 0x80144404, 0x800A3D18},
               {resident_80041718, self, 0, 0}},
              only({constants,
                    {self.u32(0x2C), {0x09AE0000, 0xD3BF0000, 0x33E20000}},
                    {self.u8(0x7B), 0},
                    {self.u8(0x2A), 25}})},
             {"another placement mode",
              {self.u8(3), 1},
              {},
              {resident_800519E0, resident_object_set_state_table, {resident_80041718, self, 6, 0}},
              only(constants)},
             {.name = "takes the area bit before the set-up word",
              .accesses = {etc, load(mem.u16(0x800BFE56)), load(mem.u8(0x800BF870)), load(mem.u32(0x800ECFD4)),
                           resident_800519E0, etc}},
             {.name = "reads its placement mode before its constants",
              .accesses = {etc, resident_object_set_state_table, load(self.u8(3)), store(self.u8(0), 9), etc}},
             {"runs its event routine", {main_state, 1}, {}, {{event_routine, self}}, only({flag_byte, 0})},
             {"another placement mode, with +1 set",
              {{main_state, 1}, {self.u8(3), 1}, {self.u8(1), 1}},
              {},
              {0x800518FC},
              only({flag_byte, 0})},
         });
}

TEST(ScriptedEventActor, StartsItsRunsByEventStepAndTheFlagByte) {
    // The tail closes every pass except the one where resident_8007778C answers 0. That gate
    // applies to starting a run; a run already in progress does not ask it.
    const Calls tail = {0x80041098, 0x8004190C},
                second_sequence_calls = {resident_80077E7C, {resident_80040D68, self, 0x801421D8}, tail};
    // Later entries override earlier ones, so adding {event_step, 3} after step_4_and_8CD_at_255
    // leaves step 3 with the other cell still at 255.
    const Values first_ended = {{event_state, 1}, {sequence_status, 255}},
                 step_4_and_8CD_at_255 = {{event_step, 4}, {mem.u8(0x800BF8CD), 255}};
    // The stage-5 run starts with sequence_stage at 1, so its end leads straight back to
    // event_state 0; the flag run starts at 0 and gets a second sequence first. The response code
    // is decided in order: event_step below 4 gives 8, then 0x800BF8CD other than 255 gives 10,
    // then the area bit picks 12 or 11. Step 128 must give 10: read as a signed byte it would be
    // -128 and wrongly fall below 4.
    play({"stage-b-01", event_routine, {self}, {}, {resident_8007778C, 1}},
         {
             {"resident_8007778C answers 0", {event_step, 5}, {resident_8007778C, 0}, {resident_8007778C}, only()},
             {"the stage-5 run",
              {event_step, 5},
              {},
              {resident_8007778C, {resident_80040D68, self, 0x801421FC}, tail},
              only({{event_state, {1, 1}}, {sequence_status, 2}})},
             {"event_step 5 with 0x800BFAC3 set",
              {{event_step, 5}, {flag_byte, 3}, {mem.u8(0x800BFAC3), 1}},
              {},
              {resident_8007778C, tail},
              only({event_step, 6})},
             {"the flag run",
              {{flag_byte, 3}, {sequence_stage, 1}},
              {},
              {resident_8007778C, {0x80042354, 1, 1}, {resident_80040D68, self, 0x801421C8}, tail},
              only({{event_state, {1, 0}}, {sequence_status, 2}})},
             {"a sequence running",
              {{event_state, 1}, {sequence_status, 2}},
              {},
              {resident_80077E7C, tail},
              only({self.u8(1), 1})},
             {"below event_step 4",
              {first_ended, step_4_and_8CD_at_255, {event_step, 3}},
              {},
              second_sequence_calls,
              {{response_code, 8}, {sequence_stage, 1}, {sequence_status, 2}}},
             {"0x800BF8CD not 255",
              {first_ended, with_area_bit, {event_step, 128}},
              {},
              second_sequence_calls,
              {response_code, 10}},
             {"without the area bit",
              {first_ended, step_4_and_8CD_at_255},
              {},
              second_sequence_calls,
              {response_code, 11}},
             {"area bit set",
              {first_ended, step_4_and_8CD_at_255, with_area_bit},
              {},
              second_sequence_calls,
              {response_code, 12}},
             {"the last sequence ended",
              {first_ended, {sequence_stage, 1}},
              {},
              {resident_80077E7C, tail},
              {event_state, 0}},
         });
}

}  // namespace
}  // namespace test
