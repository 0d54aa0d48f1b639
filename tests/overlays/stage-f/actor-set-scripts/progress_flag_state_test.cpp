/*
 * Checks a routine that starts an action, waits twice for resident_80076D68 to answer 1, and then
 * either returns the record to its first state or holds. The byte at 0x800BF80A steers it: it
 * decides whether the start goes ahead and which end is taken, and the end clears it. action_done
 * goes to 0 at the start and to 1 at the end. The last test enters the routine part-way, with
 * registers in place of arguments.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address progress_flag_state = 0x80110850, entry_routine = 0x80110938,
                  resident_object_change_state = 0x80054D14, resident_80076D68 = 0x80076D68,
                  resident_8005FB54 = 0x8005FB54, resident_8004ED0C = 0x8004ED0C, resident_80054198 = 0x80054198,
                  resident_8005FA84 = 0x8005FA84;
constexpr Place sub_state = self.u8(6), flags = self.u8(0), progress_800BF80A = mem.u8(0x800BF80A),
                progress_800BF80B = mem.u8(0x800BF80B), action_done = mem.u8(0x800BF80E);
// These two bytes are set even for a sub-state with no block of its own, so rows that expect no
// other change still list them.
const Values marks{{mem.u8(0x1F80027A), 1}, {self.u8(0x17B), 1}};

// 0x800BF80A counts twice in the start: before it, where 3 skips to resident_8005FB54, and again
// after resident_8004ED0C, which may have raised it. In that second case the start is given up and
// sub_state stays 0, though action_done is already cleared.
TEST(ProgressFlagState, Starts) {
    play({"stage-f", progress_flag_state, {self}, {{self.u8(5), 9}, {progress_800BF80B, 6}, {action_done, 1}}},
         {
             {"a sub-state beyond the four only marks", {sub_state, 4}, {}, {}, only(marks)},
             {"0x800BF80A at 3 or more: past the start, only resident_8005FB54",
              {{sub_state, 1}, {progress_800BF80A, 3}},
              {},
              {{resident_8005FB54, self}},
              only(marks)},
             {"0x800BF80A at 2: bit 1 of +0 is set and the first wait runs at once",
              {{progress_800BF80A, 2}, {flags, 1}},
              {},
              {{resident_8004ED0C, 6, 1}, {resident_object_change_state, self, 0x72, 0}, {resident_80076D68, self}},
              marks + Values{{flags, 3}, {sub_state, 1}, {action_done, 0}}},
             {"other values of 0x800BF80A leave +0 alone",
              {{progress_800BF80A, 1}, {flags, 1}},
              {},
              {resident_8004ED0C, resident_object_change_state, resident_80076D68},
              {{flags, 1}, {sub_state, 1}}},
             {"resident_8004ED0C may change 0x800BF80A",
              {progress_800BF80A, 0},
              {resident_8004ED0C, sets({progress_800BF80A, 3})},
              {resident_8004ED0C, {resident_80054198, self}, {resident_8005FA84, self}},
              {{sub_state, 0}, {action_done, 0}}},
         });
}

TEST(ProgressFlagState, WaitsAndEnds) {
    // With 0x800BF80A at 2 the end takes back bit 1 of +0, so 3 becomes 1, and clears +5, +6 and
    // +7. With 1 it leaves +0 at 3 and moves to sub-state 3, which stays put even when
    // resident_80076D68 answers 1.
    const Rows rows{
        {"the first wait runs on", {sub_state, 1}, {resident_80076D68, 0}, {resident_80076D68}, {{sub_state, 1}}},
        {"then the second",
         {sub_state, 1},
         {resident_80076D68, 1},
         {resident_80076D68, {resident_object_change_state, self, 0x73, 2}},
         {{sub_state, 2}}},
        {"the end with 0x800BF80A at 2 returns it to state (2, 5)",
         {{sub_state, 2}, {progress_800BF80A, 2}, {flags, 3}},
         {resident_80076D68, 1},
         {resident_80076D68, {resident_object_change_state, self, 2, 5}},
         {{self.u8(5), 0}, {sub_state, 0}, {self.u8(7), 0}, {flags, 1}, {progress_800BF80A, 0}, {action_done, 1}}},
        {"another end holds",
         {{sub_state, 2}, {progress_800BF80A, 1}, {flags, 3}},
         {resident_80076D68, 1},
         {resident_80076D68},
         {{sub_state, 3}, {flags, 3}, {progress_800BF80A, 0}, {action_done, 1}}},
        {"the hold", {sub_state, 3}, {resident_80076D68, 1}, {resident_80076D68}, only(marks)},
    };
    // The same routine stands in stages G and I.
    for (const auto& [modules, entry] :
         {std::pair{"stage-f", progress_flag_state}, {"stage-g-01", 0x8010EBA8}, {"stage-i-01", 0x8010E60C}})
        play({modules, entry, {self}, {{self.u8(5), 9}, {self.u8(7), 4}}}, rows);
}

TEST(ProgressFlagState, SecondaryEntry) {
    // This entry takes the record in s1 and needs v0 at 2, from which +0 goes from 1 to 3. Because
    // resident_80076D68 answers 1 at once, a single call passes through the first wait and ends in
    // sub-state 2.
    play({"stage-f-01", entry_routine, {}, {{s1, self}, {v0, 2}, {flags, 1}}},
         {{"",
           {},
           {resident_80076D68, 1},
           {{resident_object_change_state, self, 0x72, 0},
            resident_80076D68,
            {resident_object_change_state, self, 0x73, 2}},
           {{flags, 3}, {sub_state, 2}}}});
}

}  // namespace
}  // namespace test
