/*
 * Runs one stage-e routine, at 0x80109F7C, against a record and checks which of two call sequences
 * it makes and what it leaves in memory. Each case lays its own progress bytes over a shared
 * starting state, then lists the expected calls and values. Paths A and B differ in their opening
 * calls and in what they write, and a separate flag bit is tried on path B with several values of
 * after_area.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), mode = record(1);
constexpr Address resident_8006F0E4 = 0x8006F0E4, resident_80042354 = 0x80042354, resident_80054198 = 0x80054198,
                  resident_80055284 = 0x80055284, resident_80055D5C = 0x80055D5C,
                  resident_object_change_state = 0x80054D14, resident_8003315C = 0x8003315C;
constexpr Place progress_800BF816 = mem.u8(0x800BF816), progress_800BF817 = mem.u8(0x800BF817),
                progress_800BFE56 = mem.u16(0x800BFE56), after_area = mem.u8(0x800BF871),
                object_gate_byte = mem.u8(0x1F800137);

// Path A ends with the same last four calls; the second call here is resident_80055D5C on the
// record, where path A calls resident_80042354 with 1 and 1.
const Calls path_b{{resident_8006F0E4, self},
                   {resident_80055D5C, self},
                   {resident_80054198, self},
                   {resident_80055284, self},
                   {resident_object_change_state, self, 2, 0},
                   {resident_8003315C, self}};
// The list after +4 fills consecutive bytes: +4 gets 4, +5 gets 0x21 and +6 gets 0. The gate
// byte's 2 is added for the after_area values that write it: 7, 13 and 21 do, while their
// neighbours 6, 14 and 22 do not.
Values flag_set(bool gated) {
    const Values v{{self.u8(1), 1}, {self.u8(4), {4, 0x21, 0}}};
    return gated ? Values{v, {object_gate_byte, 2}} : v;
}

TEST(ActorSetUp, ChoosesItsPathByProgressBytes) {
    // 0x1F800184 starts at 1 so that path A's clearing of it shows. Path A is taken with
    // 0x800BF816 at 1 and 0x800BF817 at 2, and it reaches mode's +0x4C through the pointer stored
    // at 0x1F800138.
    play({"stage-e-01", 0x80109F7C, {self}, {{mem.u32(0x1F800138), mode}, {mem.u32(0x1F800184), 1}}},
         {
             {"path B, byte 0x800BF816 clear", {}, {}, path_b, only({self.u8(1), 1})},
             {"path B, byte 0x800BF817 not 2",
              {{progress_800BF816, 1}, {progress_800BF817, 3}},
              {},
              path_b,
              only({self.u8(1), 1})},
             {"path A",
              {{progress_800BF816, 1}, {progress_800BF817, 2}},
              {},
              {resident_8006F0E4,
               {resident_80042354, 1, 1},
               {resident_80054198, self},
               {resident_80055284, self},
               {resident_object_change_state, self, 2, 0},
               {resident_8003315C, self}},
              only({{self.u8(1), 1},
                    {mem.u32(0x1F800184), 0},
                    {self.u8(0x16B), 8},
                    {mem.u16(0x1F800210), 0x400},
                    {self.u16(0x140), 0x400},
                    {mode.u16(0x4C), {3, 1}},
                    {mem.u8(0x800BF818), 2}})},
             {"flag bit set, 7: gate written",
              {{progress_800BFE56, 2}, {after_area, 7}},
              {},
              path_b,
              only(flag_set(true))},
             {"flag bit set, 13: gate written",
              {{progress_800BFE56, 2}, {after_area, 13}},
              {},
              path_b,
              only(flag_set(true))},
             {.name = "flag bit set, 14: gate kept",
              .given = {{progress_800BFE56, 2}, {after_area, 14}},
              .calls = path_b,
              .holds = only(flag_set(false)),
              .accesses = {etc, load(progress_800BFE56), load(after_area), store(self.u8(4)), etc}},  // read once
             {"flag bit set, 21: gate written",
              {{progress_800BFE56, 2}, {after_area, 21}},
              {},
              path_b,
              only(flag_set(true))},
             {"flag bit set, 22: gate kept",
              {{progress_800BFE56, 2}, {after_area, 22}},
              {},
              path_b,
              only(flag_set(false))},
             {"flag bit set, 6: gate kept",
              {{progress_800BFE56, 2}, {after_area, 6}},
              {},
              path_b,
              only(flag_set(false))},
         });
}

}  // namespace
}  // namespace test
