/*
 * Plays a two-step routine at 0x80118264 and a small one that clears a scratch byte and returns 1.
 * The byte at +0x78 selects the step: step 0 asks for a record until one is answered, and step 1
 * counts calls and changes the object once the count is high enough. The result stays 0 until that
 * change is made.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), answered = record(1), linked_model_0 = record(2), linked_model_1 = record(3);
constexpr Address resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590, resident_80051B04 = 0x80051B04,
                  resident_80041718 = 0x80041718;
constexpr Place step = self.u8(0x78), counter_40 = self.u16(0x40), linked_model_count = self.u8(9);

// An answer of 0 keeps step 0, so the request is repeated on the next call. Once a record is
// answered, resident_80074590 runs while +0x10 and the counter still hold their old values; the
// record, the zeroed counter and step 1 are stored after it.
TEST(CallThenChange, KeepsTheRecordOnceOneIsAnswered) {
    play({"stage-h-01", 0x80118264, {self}, {counter_40, 7}},
         {
             {"no record yet", {}, {}, {{resident_8003116C, 4101, self + 0x2C, -10}}, only(), 0},
             {.name = "a record answered",
              .answers = {resident_8003116C, answered},
              .calls = {resident_8003116C,
                        {resident_80074590, 132, 24, 0, with({{self.u32(0x10), 0}, {counter_40, 7}})}},
              .result = 0,
              .stores = {{self.u32(0x10), answered}, {counter_40, 0}, {step, 1}}},
             {"past the last step", {step, 2}, {}, {}, only(), 0},
         });
}

// The counter is raised first and then compared signed with 10: 9 becomes 10 and passes, while
// 0x7FFF becomes 0x8000, which is -32768 and fails. The step stays 1, so later calls repeat the
// hand-over and return 1 again.
TEST(CallThenChange, HandsTheLinkedModelRecordsOnOnceItsCounterReaches10) {
    // The linked records are an array of pointers from +0xC0, and the byte at +9 says how many to
    // visit.
    const Values linked{{step, 1}, {linked_model_count, 2}, {self.u32(0xC0), {linked_model_0, linked_model_1}}};
    play({"stage-h-01", 0x80118264, {self}, linked},
         {
             {"counting", {counter_40, 8}, {}, {}, only({counter_40, 9}), 0},
             {"the counter reaching 10",
              {counter_40, 9},
              {},
              {{resident_80051B04, linked_model_0, 20, 0},
               {resident_80051B04, linked_model_1, 20, 1},
               {resident_80041718, self, 6, 0}},
              only({{counter_40, 10}, {self.u16(0x56), 1550}}),
              1},
             {"and every call after",
              {counter_40, 40},
              {},
              {resident_80051B04, resident_80051B04, resident_80041718},
              only({{counter_40, 41}, {self.u16(0x56), 1550}}),
              1},
             {"no linked model records",
              {{counter_40, 9}, {linked_model_count, 0}},
              {},
              {{resident_80041718, self, 6, 0}},
              only({{counter_40, 10}, {self.u16(0x56), 1550}}),
              1},
             {"counter past 0x7FFF is negative", {counter_40, 0x7FFF}, {}, {}, only({counter_40, 0x8000}), 0},
         });
}

TEST(Scratch1F800233, IsCleared) {
    play({"stage-h-01", 0x801183B8, {}, {mem.u8(0x1F800233), 5}},
         {{"cleared", {}, {}, {}, only({mem.u8(0x1F800233), 0}), 1}});
}

}  // namespace
}  // namespace test
