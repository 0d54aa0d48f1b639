/*
 * Checks the per-frame routine of an object that can shake three halfwords in shared memory.
 * Set-up is tried again until a resident call reports it done, and then places the object. While
 * running, the routine makes a resident call, applies the shake if a mode is set, and ends with
 * one or two closing calls. A sub-state byte leads from there to the flag writes and to the
 * lifecycle value that hands the object to resident_8007A624. A small separate routine sets the
 * shake mode.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800519E0 = 0x800519E0, resident_object_set_state_table = 0x80040CDC,
                  resident_80041718 = 0x80041718, resident_80041098 = 0x80041098, resident_rand = 0x8009A450,
                  resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
// The three halves lie 4 bytes apart, whereas their sources at +0x4E are adjacent.
constexpr Place lifecycle = self.u8(4), sub_state = self.u8(5), byte_01 = self.u8(1), byte_70 = self.u8(0x70),
                shake_mode = self.u8(0x47), half_1C2 = mem.u16(0x800E8042), half_1C6 = mem.u16(0x800E8046),
                half_1CA = mem.u16(0x800E804A);

// The first value is passed to resident_800519E0 and the second is stored at +0x3C; as they
// differ, a mix-up would show.
const Values resources{{mem.u32(0x800ECFAC), 0x1AC}, {mem.u32(0x800ECFB0), 0x1B0}};
// Clearing the word at 0x800E8040 also clears half_1C2, which begins 2 bytes into it, so the copy
// of 0x100 is seen as a change.
const Values copied_values{{self.u16(0x4E), {0x100, 0x200, 0x300}}, {mem.u32(0x800E8040), 0}};

// A result of 1 from resident_800519E0 ends the call with nothing stored, so the next frame starts
// set-up afresh. The 0xEE fill also shows the order of stores: +0x3C is in place before the state
// table is set, while +0x70 and +0x7B follow that call, and +0x80 is still 0xEEEE when
// resident_80041718 runs.
TEST(ShakingObject, SetUpWaitsForTheResidentSetUpThenPlacesTheObject) {
    play({"stage-h-01", 0x80117FA4, {self}, resources},
         {
             {"set-up not done yet",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 15, 0x1AC, 0x8011F230}},
              only()},
             {.name = "set up",
              .given = fill(self, 0x90, 0xEE) + Values{{lifecycle, 0}},
              .calls = {{resident_800519E0, self, 15, 0x1AC, 0x8011F230},
                        {resident_object_set_state_table, self, 0x80129EC8, 0x801209E0,
                         with({{self.u32(0x3C), 0x1B0}, {byte_70, 0xEE}})},
                        {resident_80041718, self, 10, 0,
                         with({{byte_70, 2}, {self.u8(0x7B), 3}, {self.u16(0x80), 0xEEEE}})}},
              .stores = {{self.u32(0x3C), 0x1B0},
                         {byte_70, 2},
                         {self.u8(0x7B), 3},
                         {self.u16(0x80), 50},
                         {self.u16(0x82), 100},
                         {self.u16(0x84), 160},
                         {self.u16(0x86), 320},
                         {self.s16(0x2E), 7616},
                         {self.s16(0x32), -13645},
                         {self.s16(0x36), 5600},
                         {self.u8(0), 3},
                         {shake_mode, 0},
                         {self.u16(0x58), 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x56), 1024},
                         {self.u16(0x40), 0},
                         {lifecycle, 1}}},
         });
}

// Set-up adds 1 to the lifecycle as it stands after the calls and does not store a fixed 1: a 2
// written by resident_80041718 ends up as 3.
TEST(ShakingObject, ReadsTheLifecycleAgainAfterTheSetUpCalls) {
    play({"stage-h-01", 0x80117FA4, {self}, resources},
         {{"a call moves it on",
           {},
           {resident_80041718, sets({lifecycle, 2}, 0)},
           {resident_800519E0, resident_object_set_state_table, resident_80041718},
           {lifecycle, 3}}});
}

TEST(ShakingObject, LifecycleStatesOtherThanSetUpAndRun) {
    play({"stage-h-01", 0x80117FA4, {self}},
         {
             {"state 2 does nothing", {lifecycle, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {lifecycle, 4}, {}, {}, only()},
         });
}

// The halves are copied afresh from +0x4E before the offsets are added, so a lasting shake does
// not drift. Mode 1 adds 3 less the low three bits of a random value, which ranges from -4 to 3.
// Mode 2 adds 15 less the low five bits, from -16 to 15: 0x25 keeps 5 and gives +10. The sum wraps
// at 16 bits, as 0xFFFE + 3 = 1. Modes 1 and 2 stay set, while mode 3 copies once and clears
// itself.
TEST(ShakingObject, RunsResident80041098AndShakesTheThreeHalves) {
    // The second of these calls depends on +1, which is set to 1 before resident_80041098 and
    // tested after it, so that call can suppress it.
    const Calls common_end{{resident_8004190C, self}, {resident_800518FC, self}};
    play({"stage-h-01", 0x80117FA4, {self}, Values{{lifecycle, 1}, {sub_state, 0}} + copied_values},
         {
             {"no shake", {}, {}, {{resident_80041098, with({{byte_01, 1}})}, common_end}, only({byte_01, 1})},
             {"+1 cleared by resident_80041098 skips resident_800518FC",
              {},
              {resident_80041098, sets({byte_01, 0}, 0)},
              {resident_80041098, {resident_8004190C, self}},
              only({byte_01, 0})},
             {"mode 3 copies the three halves and clears the mode",
              {shake_mode, 3},
              {},
              {resident_80041098, common_end},
              only({{byte_01, 1}, {shake_mode, 0}, {half_1C2, 0x100}, {half_1C6, 0x200}, {half_1CA, 0x300}})},
             {"small shake: 0, 7, 3 move by +3, -4, 0",
              Values{{shake_mode, 1}, {self.u16(0x4E), 0xFFFE}},
              {resident_rand, {0, 7, 3}},
              {resident_80041098,
               {resident_rand, with({{half_1C2, 0xFFFE}, {half_1C6, 0x200}})},
               {resident_rand, with({{half_1C2, 1}, {half_1C6, 0x200}})},
               {resident_rand, with({{half_1C6, 0x200 - 4}, {half_1CA, 0x300}})},
               common_end},
              only({{byte_01, 1}, {half_1C2, 1}, {half_1C6, 0x200 - 4}, {half_1CA, 0x300}})},
             {"large shake takes five bits",
              {shake_mode, 2},
              {resident_rand, {0, 31, 0x25}},
              {resident_80041098, resident_rand, resident_rand, resident_rand, common_end},
              only({{byte_01, 1}, {half_1C2, 0x100 + 15}, {half_1C6, 0x200 - 16}, {half_1CA, 0x300 + 10}})},
             {"+0x70 at 255: the sub-state moves on and the shake still runs",
              {{shake_mode, 1}, {byte_70, 255}},
              {resident_rand, 3},
              {resident_80041098, resident_rand, resident_rand, resident_rand, common_end},
              only({{byte_01, 1}, {sub_state, 1}, {half_1C2, 0x100}, {half_1C6, 0x200}, {half_1CA, 0x300}})},
         });
}

// Lifecycle 3 is already stored when resident_8004190C is called, and the closing calls still run
// in this frame; the hand-over to resident_8007A624 belongs to the next one.
TEST(ShakingObject, SubState1WritesTheFlagBytesAndSetsLifecycle3) {
    // Two of the targets start as 0xEE bytes because the routine writes 0 to them, and +1 is set
    // so that resident_800518FC is reached.
    const Values flag_bytes{{mem.u8(0x800BF88F), 0xEE}, {mem.u16(0x800BF89E), 0xEEEE}, {byte_01, 1}};
    play({"stage-h-01", 0x80117FA4, {self}, Values{{lifecycle, 1}, {sub_state, 1}} + flag_bytes},
         {
             {.name = "sub-state 1: the flag bytes, then lifecycle 3",
              .calls = {{resident_8004190C, self, with({lifecycle, 3})}, {resident_800518FC, self}},
              .stores = {{mem.u8(0x1F800236), 7},
                         {mem.u8(0x800BF839), 1},
                         {mem.u16(0x800BF83A), 0x1500},
                         {mem.u16(0x800BF89E), 0},
                         {mem.u8(0x800BF88F), 0},
                         {lifecycle, 3}}},
             {"later sub-states make only the common end",
              {sub_state, 2},
              {},
              {{resident_8004190C, self}, {resident_800518FC, self}},
              only()},
         });
}

// The mode is only stored here; the shake itself takes place in the run state of the per-frame
// routine.
TEST(ShakingObject, SetsTheShakeModeFromByte72) {
    play({"stage-h-01", 0x80118250, {self}}, {{"mode 2", {self.u8(0x72), 2}, {}, {}, only({shake_mode, 2}), 1}});
}

}  // namespace
}  // namespace test
