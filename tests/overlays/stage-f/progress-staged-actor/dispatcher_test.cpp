/*
 * Drives the staged actor's frame routine, behave, and two of the short state routines under it.
 * main_state 0 sets the actor up and picks its stage from progress bytes, 1 runs a frame, and 3
 * hands the record to a resident routine. In a running frame state selects waiting (0), installing
 * the stage's record (1), advancing the stage (2) or waiting for the status (3). Installing leads
 * to state 2, and the wait for the status leads back to 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address behave = 0x8012A018, install_stage_record = 0x8012A894, wait_for_status = 0x8012A8F0;
constexpr Address give_starting_values = 0x80120004, resident_800519E0 = 0x800519E0,
                  resident_object_set_state_table = 0x80040CDC, resident_80041718 = 0x80041718;
constexpr Address resident_80077E7C = 0x80077E7C, resident_80041098 = 0x80041098, resident_8004190C = 0x8004190C,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624, resident_80040D68 = 0x80040D68;
constexpr Address wait_series = 0x8012A308, wait_for_trigger = 0x8012A7A4, advance_stage = 0x8012A520;
constexpr Place main_state = self.u8(4), state = self.u8(5), stage = self.u8(0x5E), flag_62 = self.u16(0x62),
                trigger_byte = self.u8(0x2B), record_status = self.u8(0x71);
constexpr Place p1 = mem.u8(0x800BF935), p2 = mem.u8(0x800BFB2A), p3 = mem.u8(0x800BF936), p4 = mem.u8(0x800BFA2F),
                p5 = mem.u8(0x800BFA2A), progress_800BFE56 = mem.u16(0x800BFE56), set_up_word = mem.u32(0x800ECFB0);

// The calls of a set-up in order. The word at 0x800ECFB0, given as 0x5A5A, must reach
// resident_800519E0 as its third argument.
const Calls set_up_calls = {{give_starting_values, self},
                            {resident_800519E0, self, 15, 0x5A5A, 0x80131618},
                            {resident_object_set_state_table, self, 0x8014005C, 0x800A3CD0},
                            {resident_80041718, self, 23, 0}};

TEST(ProgressStagedActor, SetUpChoosesTheStageFromTheProgressBytes) {
    // With P1 at 255, a nonzero P2 gives stage 4; otherwise P3 at 255 gives 7, and if it is not,
    // P4 decides between 6 and 5. With P1 below 255, a clear bit 0x02 gives stage 0, and a set bit
    // gives 1, 2 or 3 by P2 and P5. The flag at 0x62 has two thresholds: P2 must reach ten when P1
    // is 255, but need only be nonzero when it is not. The halfword at 0x40 starts at 77 to show
    // that stage 7 clears it and stage 5 leaves it.
    play({"stage-f-01", behave, {self}, {{set_up_word, 0x5A5A}, {self.u16(0x40), 77}}},
         {
             {"P1 255, P2 below ten",
              {{p1, 255}, {p2, 9}},
              {},
              set_up_calls,
              {{stage, 4}, {flag_62, 0}, {main_state, 1}}},
             {"P1 255, P2 ten", {{p1, 255}, {p2, 10}}, {}, {etc}, {{stage, 4}, {flag_62, 1}}},
             {"P3 255", {{p1, 255}, {p3, 255}}, {}, {etc}, {{stage, 7}, {self.u16(0x40), 0}, {flag_62, 0}}},
             {"P3 not 255", {{p1, 255}, {p3, 254}}, {}, {etc}, {{stage, 5}, {self.u16(0x40), 77}}},
             {"P3 not 255, P4 nonzero", {{p1, 255}, {p4, 1}}, {}, {etc}, {{stage, 6}}},
             {"P1 clear", {p1, 0}, {}, {etc}, {{stage, 0}, {flag_62, 0}}},
             {"P1 clear, P2 nonzero", {{p1, 0}, {p2, 1}}, {}, {etc}, {{stage, 0}, {flag_62, 1}}},
             {"P1 254, P2 nonzero", {{p1, 254}, {p2, 1}}, {}, {etc}, {{stage, 2}, {flag_62, 1}}},
             {"P1 bit 0x02", {p1, 2}, {}, {etc}, {{stage, 1}, {flag_62, 0}}},
             {"P1 bit 0x02, P5 nonzero", {{p1, 2}, {p5, 7}}, {}, {etc}, {{stage, 3}}},
         });
}

TEST(ProgressStagedActor, SetUpWithBit80Of0x800BFE56AndItsRetry) {
    // Values that the set-up must replace: 0x32 goes from 100 to 75, and 0x60 from 5 to 0xFFFF,
    // which marks that no value is kept.
    const Values start = {{self.u16(0x32), 100}, {self.u16(0x60), 5}};
    // Bit 0x80 of 0x800BFE56 changes the last argument of resident_800519E0 from 0x80131618 to
    // 0x80131690. The stores at 0x0B, 0x80, 0x82 and 0x32 come before its answer is known and
    // remain when it is nonzero. The rest, main_state included, waits for an answer of 0, so a
    // failed attempt is repeated from the start.
    play({"stage-f-01", behave, {self}, start + Values{{progress_800BFE56, 0x80}, {p1, 255}, {p2, 1}}},
         {
             {"set up",
              {},
              {},
              {give_starting_values,
               {resident_800519E0, self, 15, any, 0x80131690},
               resident_object_set_state_table,
               resident_80041718},
              {{self.u8(0x0B), 64},
               {self.u16(0x80), 192},
               {self.u16(0x82), 384},
               {self.u16(0x32), 75},
               {self.u16(0x56), 3200},
               {self.u16(0x60), 0xFFFF},
               {main_state, 1}}},
             {"resident_800519E0 answers nonzero: the whole set-up again next frame",
              {},
              {resident_800519E0, 1},
              {give_starting_values, resident_800519E0},
              only({{self.u8(0x0B), 64}, {self.u16(0x80), 192}, {self.u16(0x82), 384}, {self.u16(0x32), 75}})},
         });
}

TEST(ProgressStagedActor, RunFrameCallsTheStateRoutineAmongFourResidentCalls) {
    // The trigger byte is nonzero here so that the cases can show when it is cleared.
    const Values running = {{main_state, 1}, {trigger_byte, 3}};
    // The byte at 1 is already 1 when the first resident routine runs. The trigger byte must still
    // hold 3 when the state routine is called and is cleared by the end of the frame, even in
    // state 4, where no routine reads it; a trigger therefore lasts one frame. In state 0 the
    // stage matters as well: 7 waits with wait_series, 8 with wait_for_trigger.
    play({"stage-f-01", behave, {self}, running},
         {
             {"waiting at stage 7",
              {stage, 7},
              {},
              {{resident_80077E7C, with({self.u8(1), 1})},
               resident_80041098,
               resident_8004190C,
               {wait_series, self, with({trigger_byte, 3})},
               resident_800518FC},
              {{trigger_byte, 0}, {self.u8(1), 1}}},
             {"waiting at another stage",
              {stage, 8},
              {},
              {resident_80077E7C, resident_80041098, resident_8004190C, {wait_for_trigger, self}, resident_800518FC}},
             {"state 1", {state, 1}, {}, {etc, {install_stage_record, self}, resident_800518FC}},
             {"advancing", {state, 2}, {}, {etc, {advance_stage, self}, resident_800518FC}},
             {"state 3", {state, 3}, {}, {etc, {wait_for_status, self}, resident_800518FC}},
             {"no state routine",
              {state, 4},
              {},
              {resident_80077E7C, resident_80041098, resident_8004190C, resident_800518FC},
              {{trigger_byte, 0}}},
         });
}

TEST(ProgressStagedActor, MainState2DoesNothingAndState3HandsOver) {
    // Main states 2 and 4 neither call nor store. State 3 makes one call and leaves main_state as
    // it is.
    play({"stage-f-01", behave, {self}},
         {
             {"state 2: no call at all", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {main_state, 4}, {}, {}, only()},
         });
}

TEST(ProgressStagedActor, ShortStatesWaitForTheRecordStatus) {
    // The table holds one 4-byte word per stage, so stage 6 reads 0x80136154 + 24 = 0x8013616C.
    const Values table = {{mem.u32(0x80136154 + 4 * 6), 0x80135000}, {stage, 6}};
    // Until the status reads 255 the routine stores nothing, so state stays and the test is
    // repeated on the next frame. At 255 the stage's word goes to resident_80040D68, and state 2
    // makes advance_stage the next routine.
    play({"stage-f-01", install_stage_record, {self}, table},
         {
             {"status not 255", {record_status, 4}, {}, {}, only()},
             {"status 255",
              {record_status, 255},
              {},
              {{resident_80040D68, self, 0x80135000}},
              {{self.u8(0x70), 1}, {state, 2}}},
         });
    play({"stage-f-01", wait_for_status, {self}, {state, 3}},
         {
             {"status not 255", {record_status, 6}, {}, {}, only()},
             {"status 255", {record_status, 255}, {}, {}, only({state, 0})},
         });
}

}  // namespace
}  // namespace test
