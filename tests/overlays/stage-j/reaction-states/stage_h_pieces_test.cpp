/*
 * Checks a per-frame handler that picks a jump target from a record's state byte, together with
 * the frame end that its paths share. One test follows the hand-over to the targets and the fields
 * they write, one works through the arithmetic of the target for state 1, and one enters the code
 * part-way with registers and stack already filled. Shared lists seed the jump table and describe
 * the common clearing and calls, and cases add only what differs, so an edit to a shared list
 * changes many expectations at once.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), other = record(1);
constexpr Address reaction_dispatch = 0x8010FE34, choose_state = 0x8010E63C, resident_8006CBA8 = 0x8006CBA8,
                  resident_80077E7C = 0x80077E7C, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC;
// The halfwords x and z sit two bytes into the words at 0x2C and 0x34, which the part-way test
// checks whole, so the two views overlap and must move together.
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), main_state = self.u8(4), state = self.u8(5),
                sub_state = self.u8(6), byte_07 = self.u8(7), speed = self.s16(0x44), rotation_z = self.u16(0x58),
                x = self.u16(0x2E), z = self.u16(0x36), table = mem.u32(0x8010912C);

// Entries for states 0 to 3, in order: restart, slow-down, reset and wait. Each takes four bytes,
// so state 3 is read from 0x80109138 and leads to 0x80110AC4.
const Values targets{table, {0x80110964, 0x801109AC, 0x80110A80, 0x80110AC4}};
// These bytes are cleared even when byte_01 is already set and the closing calls are skipped.
const Values frame_end_cleared{{self.u8(0x5E), 0}, {self.u8(0x29), 0}, {self.u8(0x5F), 0}};
// Expected when the frame end finds byte_01 at 0, which it then sets to 1. The restart, reset and
// wait targets store 2 there first, so their cases list none of these calls.
const Calls closing{{resident_80077E7C, self}, {resident_8004190C, self}, {resident_800518FC, self}};

// State 11 still reads a table entry, at 0x80109158, while 12 to 255 go straight to the frame end.
// Restart zeroes the three halfwords from 0x54, but reset leaves the middle one, so {1, 2, 3}
// becomes {0, 2, 0}. In the last wait case 0x10080 has 128 in its low half, so a halfword compare
// would wrongly advance sub_state.
TEST(StateActorHandOver, HeadLeavesToItsTargetsAndEveryFrameEndsAlike) {
    // Starting from 1 makes the clearing visible; from 0, a missing store would go unnoticed.
    const Values busy{{self.u8(0x5E), 1}, {self.u8(0x29), 1}, {self.u8(0x5F), 1}};
    play({"stage-h-01", reaction_dispatch, {self, other}, targets + busy},
         {
             {"a state of 12 or more: the frame end",
              {state, 12},
              {},
              closing,
              only(frame_end_cleared + Values{{byte_01, 1}})},
             {"up to 255", {state, 255}, {}, closing},
             {"nothing more once +0x01 is set", {{state, 12}, {byte_01, 3}}, {}, {}, only(frame_end_cleared)},
             {"the restart target",
              {{state, 0}, {self.u8(0x2B), 5}, {self.u16(0x54), {1, 2, 3}}},
              {},
              {{choose_state, self}},
              only(frame_end_cleared
                   + Values{{self.u8(0x2B), 0},
                            {byte_01, 2},
                            {self.u16(0x40), 90},
                            {main_state, 1},
                            {state, 1},
                            {kind_active_byte, 2},
                            {sub_state, 3},
                            {byte_07, 0},
                            {self.u16(0x54), {0, 0, 0}}})},
             {.name = "the restart target's stores, in order",
              .given = {state, 0},
              .stores = {{self.u8(0x2B), 0},
                         {byte_01, 2},
                         {self.u16(0x40), 90},
                         {main_state, 1},
                         {state, 1},
                         {kind_active_byte, 2},
                         {sub_state, 3},
                         {byte_07, 0},
                         {self.u16(0x54), 0},
                         {self.u16(0x58), 0},
                         {self.u16(0x56), 0},
                         {self.u8(0x5E), 0},
                         {self.u8(0x29), 0},
                         {self.u8(0x5F), 0}}},
             {"the reset target keeps the heading",
              {{state, 2}, {mem.u8(0x1F800246), 3}, {byte_07, 4}, {self.u16(0x54), {1, 2, 3}}},
              {},
              {{choose_state, self}},
              only(frame_end_cleared
                   + Values{{mem.u8(0x1F800246), 0},
                            {byte_01, 2},
                            {kind_active_byte, 10},
                            {main_state, 1},
                            {state, 1},
                            {sub_state, 0},
                            {byte_07, 0},
                            {self.u16(0x54), {0, 2, 0}}})},
             {"the wait ends on 128",
              {{state, 3}, {mem.s32(0x800BF850), 128}, {byte_07, 4}},
              {},
              {},
              only(frame_end_cleared + Values{{byte_01, 2}, {sub_state, 5}, {byte_07, 0}})},
             {"and only on the whole word",
              {{state, 3}, {mem.s32(0x800BF850), 0x10080}},
              {},
              {},
              only(frame_end_cleared + Values{{byte_01, 2}})},
             {.name = "other targets are the host's",
              .given = {{state, 11}, {mem.u32(0x8010912C + 4 * 11), 0x80109000}},
              .exit = 0x80109000},
         });
}

// The new speed, times 8, is added to rotation_z and masked to 12 bits: 0x400 drops to 0x3F8, and
// 0xF00 + 0x1FC0 leaves 0xEC0. Rest needs speed 16 and a sum from 0xF80 through the wrap to 0x80;
// the step of 0x80 at that speed cannot jump over this window. The last case lands exactly on 0,
// but at speed 24, so sub_state stays 4.
TEST(StateActorHandOver, SlowDownEndsAtTheSlowSpeedWithRotationZAtRest) {
    // With byte_01 at 1 the closing calls stay out, leaving just the movement calls to expect. The
    // halfword at 0x56 is the angle handed to cos and sin.
    const Values given{targets + Values{{state, 1}, {byte_01, 1}, {self.u16(0x56), 0x300}, {x, 100}, {z, 200}}};
    const Calls moved{{resident_8006CBA8, self + 0x2C}, {math::cos, 0x300}, {math::sin, 0x300}};
    // The faked results act as fractions of 4096, so speed 32 adds 32 to x and takes 32 * 2048 /
    // 4096 = 16 from z.
    play({"stage-h-01", reaction_dispatch, {self, other}, given, {{math::cos, 4096}, {math::sin, 2048}}},
         {
             {"slows by 8 and moves along the heading",
              {{speed, 40}, {rotation_z, 0x100}, {sub_state, 4}},
              {},
              moved,
              {{speed, 32}, {rotation_z, 0x200}, {sub_state, 4}, {x, 132}, {z, 184}}},
             {"no slower than 16",
              {{speed, 20}, {rotation_z, 0x500}},
              {},
              moved,
              {{speed, 16}, {rotation_z, 0x580}, {x, 116}, {z, 192}}},
             {"a speed at or below 16 is raised", {{speed, -3}, {rotation_z, 0x500}}, {}, moved, {{speed, 16}}},
             {"rotation_z wraps",
              {{speed, 0x400}, {rotation_z, 0xF00}},
              {},
              moved,
              {{rotation_z, (0xF00 + 8 * 0x3F8) & 0xFFF}}},
             {"at 16 rotation_z comes to rest from 0xF80",
              {{speed, 24}, {rotation_z, 0xF00}, {sub_state, 4}},
              {},
              moved,
              {{rotation_z, 0}, {sub_state, 5}}},
             {"up to 0x80",
              {{speed, 24}, {rotation_z, 0}, {sub_state, 4}},
              {},
              moved,
              {{rotation_z, 0}, {sub_state, 5}}},
             {"not at 0xF7F",
              {{speed, 24}, {rotation_z, 0xEFF}, {sub_state, 4}},
              {},
              moved,
              {{rotation_z, 0xF7F}, {sub_state, 4}}},
             {"nor at 0x81",
              {{speed, 24}, {rotation_z, 1}, {sub_state, 4}},
              {},
              moved,
              {{rotation_z, 0x81}, {sub_state, 4}}},
             {"nor above 16", {{speed, 32}, {rotation_z, 0xFFF - 191}, {sub_state, 4}}, {}, moved, {{sub_state, 4}}},
         });
}

TEST(StateActorHandOver, TailEntriesRunOnTheOpenFrame) {
    // Stands in for what the skipped entry code would have left: the record in s2 and the return
    // address at stack offset 48, which is why both cases exit at 0x80109000.
    const Values open{{s2, self}, {stack.u32(48), 0x80109000}, {byte_01, 1}};
    // The first case stores v0 as the word at 0x2C and takes 32 * 4096 / 16 = 0x2000 from the word
    // at 0x34. The second sets byte_01 back to 0 to bring the closing calls in.
    play({"stage-h-01", 0x80110938, {}, open, {{math::sin, 4096}}},
         {
             {.name = "the end of the forward-motion step",
              .given = {{v0, 0x123456}, {a0, 0x400}, {speed, 32}, {self.s32(0x34), 0x100000}},
              .calls = {{math::sin, 0x400}},
              .holds = only(frame_end_cleared + Values{{self.u32(0x2C), 0x123456}, {self.s32(0x34), 0xFE000}}),
              .exit = 0x80109000},
             {.name = "the frame's end",
              .given = {byte_01, 0},
              .calls = closing,
              .holds = only(frame_end_cleared + Values{{byte_01, 1}}),
              .exit = 0x80109000,
              .start = 0x80110AE8},
         });
}

}  // namespace
}  // namespace test
