/*
 * Runs the routine at 0x80110A30 on one record and checks which routines it calls and which values
 * it leaves. sub_state picks the block: 0 and 1 walk to a table entry, 2 turns to its heading and
 * chooses between up and down, and 3 carries that move out. Moving up ends in the leap of 6 and 7,
 * moving down in the turn of 4, and both hand the record back. Sub-state 5 reaches the same leap
 * through a gate. Rows that begin later in the sequence set sub_state themselves rather than rely
 * on the row before.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// The rise in sub-state 5 depends on +2 of gate_record, which the base values place at self +
// 0x38: 1 keeps the actor rising, 2 lets it go on to the leap.
constexpr Record self = record(0), gate_record = record(1);
constexpr Address approach = 0x80110A30, change_state = 0x80054D14, animate = 0x80076D68, turn = 0x800776F8,
                  atan2 = 0x80085690, cos = 0x80083F50, sin = 0x80083E80, ground = 0x8012F1BC, look_ahead = 0x8012F480,
                  sound = 0x80074590;
// y is the upper half of the 16.16 position at +0x30, as +0x2E is of the one at +0x2C, so rows
// give whole units and expect 32-bit sums.
constexpr Place sub_state = self.u8(6), step = self.u8(7), contact = self.u8(0x29), timer = self.u16(0x40),
                y = self.s16(0x32), vertical_speed = self.s16(0x4A), target = self.s16(0x7A),
                ground_level = mem.s16(0x1F80019E), cadence = mem.u16(0x1F80017C);

/// The nine blocks in address order; the last is the routine's exit.
const Values table{
    {mem.u32(0x801091F0),
     {0x80110A78, 0x80110B68, 0x80110BE4, 0x80110CE0, 0x80110E60, 0x80110EB8, 0x80110F28, 0x80110FC8, 0x801110E0}},
    {self.u32(0x38), gate_record},
    {self.u8(5), 9},
    {cadence, 1}};
// Both ways out, the turn of sub-state 4 and the landing of 7, end with these same three writes.
const Values handed_back{{self.u8(4), 4}, {self.u8(5), 0x24}, {sub_state, 0}};

// Bit 0x10 of step chooses the table and the low bits the index, at 6 bytes an entry: 0x12 reads
// 0x80131C70 + 2 * 6, and 2 reads 0x80131C58 + 12.
TEST(PointApproach, WalksOntoAnEntry) {
    // The second table's entry 2: x 112, z 188, heading 0x345; the actor stands at (100, 200).
    const Values entry{{self.s16(0x2E), 100},
                       {self.s16(0x36), 200},
                       {mem.s16(0x80131C70 + 12), {112, 188, 0x345}},
                       {mem.s16(0x80131C58 + 12), {99, 201, 0x111}}};
    // The walk takes 12 calls at speeds in 1/256 units: (112 - 100) * 256 / 12 = 256 for x. The
    // entry at x 99 gives -256 / 12 = -21.33, which must become -21 and not -22. A step adds the
    // speed shifted left by 8, so 256 moves x by 0x10000, one whole unit.
    play({"stage-f", approach, {self}, table + entry},
         {
             {"beyond the table", {sub_state, 9}, {}, {}, only()},
             {"sets out",
              {step, 0x12},
              {atan2, 0x1200},
              {{atan2, 12, 12}, {change_state, self, 8, 3}},
              {{target, 0x345},
               {self.s16(0x7C), 0x200},
               {sub_state, 1},
               {timer, 12},
               {self.s16(0x4E), 256},
               {self.s16(0x52), -256}}},
             {"steps round toward zero",
              {step, 2},
              {},
              {atan2, change_state},
              {{target, 0x111}, {self.s16(0x4E), -21}, {self.s16(0x52), 21}}},
             {"walks a step",
              {{sub_state, 1}, {timer, 2}, {self.s16(0x4E), 256}, {self.s16(0x7C), 0x200}, {self.s16(0x56), 0x100}},
              {turn, 0x180},
              {{animate, self}, {turn, 0x200, 0x100, 0x100}},
              {{self.s16(0x56), 0x180}, {self.s32(0x2C), (100 << 16) + 0x10000}, {timer, 1}, {sub_state, 1}}},
             {"the last step",
              {{sub_state, 1}, {timer, 1}},
              {},
              {animate, turn, {change_state, self, 2, 6}},
              {{sub_state, 2}}},
         });
}

// Sub-state 2 goes on once the angle turn returns equals target. Bit 0x10 of step then decides:
// clear takes 20 off y a call, set adds 20.
TEST(PointApproach, Climbs) {
    // Stepping back looks along target + 0x800, half a turn, where the cosine is -1, so x drops by
    // 110 and z stays. The two probes answer in opposite senses: 0 from look_ahead means a
    // surface, while 0 from ground means nothing below. Turning about aims at 0x900 + 0x800 =
    // 0x1100 but is done at the 12-bit 0x100, so an answer of 0x1100 keeps it turning.
    play({"stage-f", approach, {self}, table + Values{{target, 0}, {y, -100}}},
         {
             {"turning", {sub_state, 2}, {turn, 5}, {animate, turn}, only({self.s16(0x56), 5})},
             {"faces the entry and moves up",
              {sub_state, 2},
              {},
              {animate, turn, {change_state, self, 0x41, 4}},
              {{timer, 16}, {sub_state, 3}}},
             {"faces the entry, steps back and moves down",
              {{sub_state, 2},
               {step, 0x10},
               {contact, 1},
               {ground_level, 9},
               {self.s16(0x2E), 500},
               {self.s16(0x36), 50}},
              {},
              {animate, turn, {cos, 0x800}, {sin, 0x800}, {change_state, self, 0x42, 4}},
              {{contact, 0}, {ground_level, 0}, {y, -36}, {self.s16(0x2E), 390}, {self.s16(0x36), 50}, {sub_state, 3}}},
             {"moves up, counting", {{sub_state, 3}, {timer, 2}}, {}, {animate}, {{y, -120}, {timer, 1}}},
             {"looks ahead along the entry's heading",
              {{sub_state, 3}, {target, 0x400}},
              {look_ahead, 1},
              {animate,
               cos,
               sin,
               {look_ahead, self + 0x2C, 0x1F8000C0, with({{mem.s16(0x1F8000C0), 0}, {mem.s16(0x1F8000C4), -300}})}},
              {{timer, 0}, {sub_state, 3}}},
             {"a surface ahead ends the move up",
              {{sub_state, 3}, {cadence, 4}},
              {},
              {animate, cos, sin, look_ahead, {change_state, self, 0x19, 2}, {sound, 5, 3, -60}},
              {{sub_state, 6}}},
             {"moves down onto nothing",
              {{sub_state, 3}, {step, 0x10}, {self.s16(0x62), -8}},
              {},
              {animate, {ground, self + 0x2C, 0x1F8000C0, 0, with({mem.s16(0x1F8000C2), -8})}},
              {{y, -80}, {contact, 0}, {sub_state, 3}}},
             {"moves down onto the ground",
              {{sub_state, 3}, {step, 0x10}},
              {ground, sets({mem.s16(0x1F8001A4), 77}, 1)},
              {animate, ground, {change_state, self, 2, 2}},
              {{contact, 0x81}, {ground_level, 77}, {sub_state, 4}}},
             {"an empty cell is ground too",
              {{sub_state, 3}, {step, 0x10}},
              {ground, 255},
              {animate, ground, change_state},
              {{contact, 0x81}, {ground_level, 0}}},
             {"turns about and hands back",
              {{sub_state, 4}, {target, 0x900}},
              {turn, 0x100},
              {animate, {turn, 0x1100, any, 0x100}},
              handed_back},
             {"a turn about short of its end",
              {{sub_state, 4}, {target, 0x900}},
              {turn, 0x1100},
              {animate, turn},
              {{sub_state, 4}}},
         });
}

TEST(PointApproach, Leaps) {
    // In flight vertical_speed grows before y moves: from 0 it becomes 0x580, and y gains 0x580 <<
    // 8 = 0x58000. The same gain from 0x2E00 would reach 0x3380, so the cap of 0x3000 is both
    // stored and used for the move. Sub-state 6 makes the first step without a ground probe; 7
    // probes after its step.
    play({"stage-f", approach, {self}, table + Values{{y, -100}}},
         {
             {"rises until the gate opens", {{sub_state, 5}, {gate_record.u16(2), 1}}, {}, {animate}, only({y, -148})},
             {"rises less when small",
              {{sub_state, 5}, {self.s16(0x17E), -1}, {gate_record.u16(2), 2}},
              {},
              {animate},
              {{y, -124}, {self.s16(0x44), 0x1000}, {self.u8(0x145), 1}, {vertical_speed, 0}, {sub_state, 6}}},
             {"leaves the ground",
              {{sub_state, 6}, {self.s16(0x44), 0x1000}},
              {},
              {cos, sin, animate},
              {{vertical_speed, 0x580},
               {self.u8(0x145), 2},
               {sub_state, 7},
               {self.s32(0x30), (-100 << 16) + 0x58000},
               {self.s32(0x2C), 0x100000}}},
             {"flies at most at the cap",
              {{sub_state, 7}, {vertical_speed, 0x2E00}},
              {},
              {cos, sin, animate, ground},
              {{vertical_speed, 0x3000}, {self.s32(0x30), (-100 << 16) + 0x300000}, {sub_state, 7}}},
             {"lands and hands back",
              {{sub_state, 7}},
              {ground, sets({mem.s16(0x1F8001A4), 50}, 1)},
              {cos, sin, animate, ground, {sound, 3, 0, 0}},
              handed_back + Values{{contact, 0x81}, {ground_level, 50}}},
             {"the exit's value does nothing", {sub_state, 8}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
