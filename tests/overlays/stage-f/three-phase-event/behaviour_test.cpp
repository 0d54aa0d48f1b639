/*
 * Plays single frames of the behaviour at 0x80120A00 and checks its calls and the memory it
 * changes. In main state 0 it sets the object up and chooses phase 0, 1 or 2 from two progress
 * bytes; in main state 1 it passes the frame to that phase's function, which is recorded here as a
 * call and not run. Rows do not follow on from one another: each starts from the values given to
 * play plus its own.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), sub_record = record(1), stack_page = record(2);
constexpr Address behave = 0x80120A00;
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80051B04 = 0x80051B04,
                  resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Address exchange_phase = 0x80120120, scripted_event_phase = 0x80120344, last_phase = 0x801207AC;
constexpr Place main_state = self.u8(4), phase = self.u8(0x5E), request_byte = self.u8(1), event_code = self.u8(0x2B),
                link_count = self.u8(9), link_copy = self.u8(8);
constexpr Place progress_800BF8D8 = mem.u8(0x800BF8D8), progress_800BF9D6 = mem.u8(0x800BF9D6),
                object_stack_ptr = mem.u32(0x800E7E74), object_stack_count = mem.u16(0x800ED098);

TEST(ThreePhaseEventActor, SetUp) {
    // Link words start at +0xC0, so with a count of 3 the last one is at 0xC0 + 4 * 2 = 0xC8. That
    // is the link that phase 0 fills in and phase 1 gives back.
    const Values linked{{main_state, 0}, {link_count, 3}, {self.u32(0xC8), sub_record}, {self.u32(0xC4), 0x80170000}};
    // The object stack grows downward: the pointer drops by 4 and the link is stored there, so
    // +0x100 becomes +0xFC while the count rises from 5 to 6.
    const Values stack{{object_stack_ptr, stack_page + 0x100}, {object_stack_count, 5}};
    const Values set_up_writes{{self.u16(0x54), {0, 0, 0}}, {main_state, 1}};
    // The 0xEE fill lets stores of 0 show. Phase 2 begins at 11; were the byte read as signed,
    // 0xFF would be -1 and give phase 1.
    play({"stage-f-01", behave, {self}, linked + stack + fill(sub_record, 0x40, 0xEE) + fill(self + 0x54, 6, 0xEE)},
         {
             {"phase 0 while 0x800BF8D8 is 0",
              {},
              {},
              {{resident_object_set_state_table, self, 0x8014005C, 0x800A3D18}, {resident_80051B04, sub_record, 33, 0}},
              only(set_up_writes
                   + Values{{phase, 0},
                            {sub_record.u16(0), {0, 0, 0, 7, 0, 64, 3600}},
                            {sub_record.u16(56), {4096, 4096, 4096}}})},
             {"phase 1 below 11 in 0x800BF9D6",
              {{progress_800BF8D8, 1}, {progress_800BF9D6, 10}},
              {},
              {{resident_object_set_state_table, self, 0x8014005C, 0x800A3D18}},
              only(set_up_writes
                   + Values{{phase, 1},
                            {link_count, 2},
                            {link_copy, 2},
                            {object_stack_count, 6},
                            {object_stack_ptr, stack_page + 0xFC},
                            {stack_page.u32(0xFC), sub_record}})},
             {"phase 2 from 11",
              {{progress_800BF8D8, 0xFF}, {progress_800BF9D6, 11}},
              {},
              {resident_object_set_state_table},
              {phase, 2}},
             {"byte 0x800BF9D6 is unsigned",
              {{progress_800BF8D8, 1}, {progress_800BF9D6, 0xFF}},
              {},
              {resident_object_set_state_table},
              {phase, 2}},
         });
}

TEST(ThreePhaseEventActor, Frames) {
    const Values active{{main_state, 1}, {request_byte, 0}};
    // Event code 3 is given to all rows so that its clearing shows. Main state 1 clears it even
    // when no phase runs, while states 2 to 4 leave it alone.
    play({"stage-f-01", behave, {self}, active + Values{{event_code, 3}}},
         {
             {"the exchange", {phase, 0}, {}, {{exchange_phase, self}}, only({event_code, 0})},
             {"the scripted event", {phase, 1}, {}, {{scripted_event_phase, self}}, only({event_code, 0})},
             {"the last phase, and resident_800518FC while the request byte is set",
              {{phase, 2}, {request_byte, 1}},
              {},
              {{last_phase, self}, {resident_800518FC, self}},
              only({event_code, 0})},
             {"no phase past 2",
              {{phase, 3}, {request_byte, 2}},
              {},
              {{resident_800518FC, self}},
              only({event_code, 0})},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"past the states", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
