/*
 * Exercises the turn handler at 0x8012FD88, which rolls one part of an actor to a target angle
 * while another part wobbles. Step 0 works out the target and speed, step 1 turns until the target
 * is passed, and step 2 springs back and settles, clearing the step again. After the step, the
 * tail asks check_multi_part_hit, which may snap the part straight to its target, and then runs
 * the wobble. Where a flag number is given, a finished turn is recorded as a bit in the byte at
 * 0x800BF9D2.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part1 = record(1), part2 = record(2), part3 = record(3);
// The index selects the turning part through the pointer at 0xC0 + 4 * index, so 2 is part 2 and 3
// is part 3. Bit 0 of marks is set for a growing turn, and bit 7 is added on arrival.
constexpr Place refresh = self.u8(1), type = self.u8(5), step = self.u8(6), sense = self.u8(0x46),
                turn_bits = self.u8(0x47), marks = self.u8(0x5E), flag_code = self.u16(0x62), index = self.s16(0x6C),
                target = self.u16(0x6E), rest = self.u16(0x70), wobble = self.s16(0x74), swing = self.s16(0x48),
                mode = self.u16(0x78), half_7A = self.u16(0x7A);
// The wobble belongs to part 1, whichever part is turning.
constexpr Place heading1 = part1.s16(0xA), wobble_speed = part1.s16(0x12), wobble_rate = part1.s16(0x14);
constexpr Place roll = part2.u16(0xC), heading2 = part2.s16(0xA), deceleration = part2.s16(0x12),
                speed = part2.s16(0x14), part_flags = part2.u8(0x3E);
// One bit for each flag number; a number of 4 is bit 0x10. The bit is set when the part comes to
// rest at a nonzero angle and cleared when it rests at 0.
constexpr Place turned = mem.u8(0x800BF9D2);
constexpr Address resident_turn_direction = 0x80077768, resident_8004CBD8 = 0x8004CBD8, resident_80074590 = 0x80074590,
                  spawn_for_caller = 0x80127384, start_picked_pair = 0x80131768, check_multi_part_hit = 0x801308E0,
                  turn_handler = 0x8012FD88;

// The flag number is the high byte of flag_code without its top bit, and 0xFF there means no flag.
// A wobble of 2 is neither running nor at rest, so the tail leaves heading1 alone until set-up
// makes it 1.
const Values parts = {{self.u32(0xC4), part1}, {self.u32(0xC8), part2},
                      {self.u32(0xCC), part3}, {index, 2},
                      {flag_code, 0xFF00},     {wobble, 2}};

// A long turn covers 0x1800 at speed 896, a short one 0x800 at speed 576. The roll is first cut to
// 12 bits, so 0x1100 becomes 0x100 and the long growing target is 0x1900, which may exceed a full
// turn. Falling targets wrap as unsigned halves.
TEST(CompositeTurn, SetUp) {
    const Values fresh = parts + Values{{roll, 0x1100}, {heading2, 0x345}};
    // The wobble values are those after one tail pass: a speed of 14 is added to heading1 and then
    // drops by 2 to 12, and in the short turn -16 rises by 8 to -8.
    play({"stage-d-03 stage-d-04 stage-d-17 stage-d-18 stage-d-42", turn_handler, {self}, fresh},
         {
             {"a long turn, toggled to grow; the wobble starts in the same call",
              {turn_bits, 0x80},
              {{resident_turn_direction, 0}},
              {{resident_turn_direction, 0, 0x345, 0}, {check_multi_part_hit, self}},
              only({{roll, 0x100},
                    {sense, 1},
                    {speed, 896},
                    {wobble_speed, 12},
                    {wobble_rate, -2},
                    {wobble, 1},
                    {marks, 3},
                    {target, 0x1900},
                    {step, 1},
                    {heading1, 14}})},
             {"a long turn that keeps its sense falls",
              {turn_bits, 0x81},
              {{resident_turn_direction, 0}},
              {{resident_turn_direction, 0, 0x345, 0}, check_multi_part_hit},
              only({{roll, 0x100},
                    {speed, -896},
                    {wobble_speed, 12},
                    {wobble_rate, -2},
                    {wobble, 1},
                    {marks, 2},
                    {target, u16(0x100 - 0x1800)},
                    {step, 1},
                    {heading1, 14}})},
             {"a short turn whose first sense grows",
              {sense, 2},
              {{resident_turn_direction, 1}},
              {{resident_turn_direction, 32, 0x345, 0}, check_multi_part_hit},
              only({{roll, 0x100},
                    {sense, 0},
                    {speed, -576},
                    {wobble_speed, -8},
                    {wobble_rate, 8},
                    {wobble, 1},
                    {marks, 2},
                    {target, u16(0x100 - 0x800)},
                    {step, 1},
                    {heading1, -16}})},
             {"the resident_80074590",
              {refresh, 1},
              {},
              {resident_turn_direction, {resident_80074590, 131, 0, 0}, check_multi_part_hit},
              Values{{step, 1}}},
             {"a part that spawns is marked to follow up",
              {part_flags, 1},
              {},
              {resident_turn_direction, check_multi_part_hit},
              Values{{part_flags, 0x81}}},
             {"a part that is done stays as it is",
              {{part_flags, 0x10}, {flag_code, 0x0300}},
              {},
              {resident_turn_direction, check_multi_part_hit},
              Values{{part_flags, 0x10}}},
             {"part 3 with a low flag number hands it on",
              {{index, 3}, {flag_code, 0x0300}, {part3.u32(0xC), 0x100}},
              {},
              {resident_turn_direction, {resident_8004CBD8, self, 5}, check_multi_part_hit},
              Values{{part3.u8(0x3E), 0x80}}},
             {"a high flag number marks the part done",
              {flag_code, 0x0500},
              {},
              {resident_turn_direction, check_multi_part_hit},
              Values{{part_flags, 0x10}}},
         });
}

// Arrival is tested on the stored sum, in the direction given by the sign of the speed, not by
// marks: the falling case still has marks 3. A speed of 0 has no direction, so it doesn't arrive
// even when roll equals target.
TEST(CompositeTurn, Turning) {
    const Values turning = parts + Values{{step, 1}, {roll, 0x100}, {target, 0x300}, {marks, 3}};
    // The deceleration is half the arrival speed, cut towards zero: 783 gives 391 and -7 gives -3.
    // The roll keeps its overshoot, 0x100 + 783 against a target of 0x300, for the next step to
    // bring back.
    play({"stage-d-03", turn_handler, {self}, turning},
         {
             {"on its way", {speed, 0x100}, {}, {check_multi_part_hit}, only({{roll, 0x200}, {speed, 0xE0}})},
             {"arrives",
              {speed, 783},
              {},
              {check_multi_part_hit},
              only({{roll, 0x100 + 783}, {deceleration, 391}, {step, 2}, {marks, 0x83}, {wobble, 0}})},
             {"arrives on the way down",
              {{speed, -7}, {target, 0xFA}, {wobble, 1}},
              {},
              {check_multi_part_hit},
              only({{roll, 0xF9}, {deceleration, -3}, {step, 2}, {marks, 0x83}, {wobble, 0}, {heading1, 0}})},
             {"a speed of 0 never arrives", {{speed, 0}, {target, 0x100}}, {}, {check_multi_part_hit}, only()},
         });
}

// The part first runs on past the target, then the deceleration turns the speed around: 10 - 20 =
// -10. It settles only on the way back, once the target is crossed again.
TEST(CompositeTurn, Settling) {
    const Values settling = parts + Values{{step, 2}, {type, 3}, {marks, 0x83}, {roll, 0x900}};
    // Left behind by a settled turn whose target is 0x8FC. The case that settles at 0 lists its
    // own values because its roll differs.
    const Values ended = {{type, 0}, {step, 0}, {marks, 0}, {roll, 0x8FC}};
    // The roll is stored as 0x900 - 10 = 0x8F6 and then set to the target. A target of 0x1000 is
    // cut to 0, so the bit is cleared instead of set. The spawn answer 0x10000 counts as failure
    // because its low half is 0; bit 7 is then dropped and half_7A keeps its value, while a
    // success drops bit 0. A follow-up sets 0x10 so that it isn't repeated.
    play({"stage-d-03", turn_handler, {self}, settling},
         {
             {"swings back",
              {{speed, 10}, {deceleration, 20}, {target, 0x905}},
              {},
              {check_multi_part_hit},
              only({{roll, 0x90A}, {speed, -10}})},
             {"settles and records its bit",
              {{speed, -10}, {target, 0x8FC}, {flag_code, 0x0400}, {turned, 1}, {swing, 5}, {mode, 6}},
              {},
              {check_multi_part_hit},
              only(ended + Values{{turned, 0x11}, {swing, 0}, {mode, 0}})},
             {.name = "the settling clears the motion halves in its own order",
              .given = {{speed, -10}, {target, 0x8FC}, {flag_code, 0x0400}, {turned, 1}},
              .calls = {check_multi_part_hit},
              .stores = {{roll, 0x8F6},
                         {roll, 0x8FC},
                         {turned, 0x11},
                         {self.u16(0x76), 0},
                         {mode, 0},
                         {swing, 0},
                         {self.s16(0x4E), 0},
                         {type, 0},
                         {step, 0},
                         {marks, 0}}},
             {"settles at 0 and clears it",
              {{roll, 6}, {speed, -10}, {target, 0x1000}, {flag_code, 0x0400}, {turned, 0x11}},
              {},
              {check_multi_part_hit},
              only({{type, 0}, {step, 0}, {marks, 0}, {roll, 0}, {turned, 1}})},
             {"with no flag, no bit",
              {{speed, -10}, {target, 0x8FC}, {turned, 1}},
              {},
              {check_multi_part_hit},
              only(ended)},
             {"a part that spawns",
              {{speed, -10}, {target, 0x8FC}, {part_flags, 0x81}, {half_7A, 3}},
              {{spawn_for_caller, 1}},
              {{spawn_for_caller, self}, {start_picked_pair, self, 2, 0}, check_multi_part_hit},
              only(ended + Values{{part_flags, 0x80}, {half_7A, 0}})},
             {"a part that fails to spawn",
              {{speed, -10}, {target, 0x8FC}, {part_flags, 0x81}, {half_7A, 3}},
              {{spawn_for_caller, 0x10000}},
              {spawn_for_caller, check_multi_part_hit},
              only(ended + Values{{part_flags, 1}})},
             {"a part that follows up once",
              {{speed, -10}, {target, 0x8FC}, {part_flags, 0x80}},
              {},
              {{start_picked_pair, self, 2, 0}, check_multi_part_hit},
              only(ended + Values{{part_flags, 0x90}})},
             {"and not again",
              {{speed, -10}, {target, 0x8FC}, {part_flags, 0x90}},
              {},
              {check_multi_part_hit},
              only(ended)},
         });
}

// The index has to be read again after check_multi_part_hit, since that call can change it. Two
// cases do so from within the call, and part 3 must then be the one that is snapped.
TEST(CompositeTurn, Tail) {
    // Step 3 has no work of its own, which leaves the tail by itself.
    const Values idle = parts + Values{{step, 3}, {heading1, 100}, {wobble_speed, 10}, {wobble_rate, -2}};
    // The target 0x1800 is cut to 0x800. With flag number 2, part 2 records bit 2 (4) and part 3
    // the next bit, 8, unless bit 15 of flag_code is set. With no flag, the shift count of 0xFF
    // comes to 31, outside the byte, so 0x5A stays. The wobble adds its speed before changing it:
    // 100 + 10 = 110, then 10 - 2 = 8.
    play({"stage-d-03", turn_handler, {self}, idle},
         {
             {"a trigger snaps the part to the target",
              {{target, 0x1800}, {roll, 0x7F0}, {flag_code, 0x0200}, {turned, 0}},
              {{check_multi_part_hit, 1}},
              {check_multi_part_hit},
              only({{roll, 0x800}, {turned, 4}})},
             {"a trigger that selects part 3 snaps part 3, whose bit is the second of the pair",
              {{target, 0x1800}, {roll, 0x7F0}, {flag_code, 0x0200}, {turned, 0}},
              {{check_multi_part_hit, sets({index, 3}, 1)}},
              {check_multi_part_hit},
              only({{index, 3}, {part3.u16(0xC), 0x800}, {turned, 8}})},
             {"unless bit 15 keeps part 3 on the first",
              {{target, 0x1800}, {roll, 0x7F0}, {flag_code, 0x8200}, {turned, 0}},
              {{check_multi_part_hit, sets({index, 3}, 1)}},
              {check_multi_part_hit},
              only({{index, 3}, {part3.u16(0xC), 0x800}, {turned, 4}})},
             {"with no flag, bit 31 changes nothing",
              {{target, 0x1800}, {roll, 0x7F0}, {turned, 0x5A}},
              {{check_multi_part_hit, 1}},
              {check_multi_part_hit},
              only({{roll, 0x800}})},
             {"the wobble runs", {wobble, 1}, {}, {check_multi_part_hit}, only({{heading1, 110}, {wobble_speed, 8}})},
             {"and rests", {{wobble, 0}, {rest, 0x40}}, {}, {check_multi_part_hit}, only({{heading1, 0x40}})},
         });
}

}  // namespace
}  // namespace test
