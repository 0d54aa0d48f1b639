/*
 * Plays tables of cases against the driver of a five-part object and against the worker it calls
 * for variant 0. The driver branches on the lifecycle byte at +4: 0 builds the object, 1 runs it,
 * 3 ends it. A running variant 1 follows the state byte at +5 and hands over to one of two movers,
 * which appear here only as expected calls. The worker, played on its own, ends by turning the
 * object into variant 1 in state 0, where the driver's trigger wait takes over.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), p0 = record(1), p1 = record(2), p2 = record(3), p3 = record(4), p4 = record(5);
constexpr Record main_actor{0x800E7E80};
constexpr Address five_part_mover_driver = 0x8011B5C4, variant_0_worker = 0x8011AC40, move_along_plus_x = 0x8011AEF0,
                  move_along_minus_x = 0x8011B1FC, resident_8007A624 = 0x8007A624, resident_8007AAE8 = 0x8007AAE8,
                  resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C,
                  resident_object_set_state_table = 0x80040CDC, resident_80077EBC = 0x80077EBC,
                  resident_800517F8 = 0x800517F8, resident_8006CBA8 = 0x8006CBA8;
// x and x_half share bytes: x is 16.16 fixed point in little-endian memory, so the halfword at
// +0x2E is its whole part. y pairs with +0x32 in the same way.
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), variant = self.u8(3), lifecycle = self.u8(4),
                state = self.u8(5), sub_state = self.u8(6), part_count = self.u8(8), trigger = self.u8(0x2B),
                x = self.s32(0x2C), x_half = self.s16(0x2E), y = self.s32(0x30), y_half = self.s16(0x32),
                timer = self.s16(0x40), speed = self.s16(0x48), y_speed = self.s16(0x4A), y_accel = self.s16(0x50),
                angle_58 = self.s16(0x58), stack_count = mem.s16(0x800ED098), progress_800BFA03 = mem.u8(0x800BFA03),
                byte_871 = mem.u8(0x800BF871), gate = mem.u8(0x1F800137), main_actor_1EC = mem.u8(0x800E806C),
                main_actor_1C2 = mem.s16(0x800E8042);

// Five entries of 10 bytes, with a different tens digit in each column after the first, so a
// swapped column would show. Entry 2 lies at 0x8012A174 and holds 1, 12, 22, 32, 42.
Values part_entries() {
    Values entries;
    for (int i = 0; i < 5; ++i) {
        entries =
            entries
            + Values{{mem.u16(0x8012A160 + 10 * i), {u32(i - 1), u32(10 + i), u32(20 + i), u32(30 + i), u32(40 + i)}}};
    }
    return entries;
}

// An entry's first halfword goes to +6 and the next three to +0, +2 and +4; the fifth becomes the
// last argument of resident_80051B04. For i = 0 the first value is -1, which a halfword holds as
// 0xFFFF.
Values part_holds(Record part, int i) {
    return {{part.u16(6), u32(i - 1)},  {part.u16(0), u32(10 + i)}, {part.u16(2), u32(20 + i)},
            {part.u16(4), u32(30 + i)}, {part.u16(8), 0},           {part.u16(0xA), 0},
            {part.u16(0xC), 0}};
}

TEST(StageGFivePartMover, SetUpTakesFivePartsAndPlacesByVariant) {
    const Values set_up{{kind_active_byte, 1}, {self.u8(9), 5},
                        {self.u8(0xB), 0},     {self.u8(0xD), 0},
                        {part_count, 5},       {lifecycle, 1},
                        {self.s16(0x80), 300}, {self.s16(0x82), 600},
                        {self.s16(0x84), 180}, {self.s16(0x86), 360},
                        {self.s16(0x54), 0},   {self.s16(0x56), 0},
                        {angle_58, 0},         {self.u32(0xC0), {p0, p1, p2, p3, p4}}};
    const Values parts =
        part_holds(p0, 0) + part_holds(p1, 1) + part_holds(p2, 2) + part_holds(p3, 3) + part_holds(p4, 4);
    // A count of 5 is the smallest that succeeds. The 0xEE fills put junk where zeros are
    // expected, so +0xB, +0xD and +0x54 to +0x59 pass only if the code really clears them.
    const Values given =
        part_entries() + Values{{stack_count, 5}, fill(self + 0xB, 3, 0xEE), fill(self + 0x54, 6, 0xEE)};
    const Calls taken{
        resident_8007AAE8, {resident_80051B04, p0, 12, 40}, resident_8007AAE8, {resident_80051B04, p1, 12, 41},
        resident_8007AAE8, {resident_80051B04, p2, 12, 42}, resident_8007AAE8, {resident_80051B04, p3, 12, 43},
        resident_8007AAE8, {resident_80051B04, p4, 12, 44}};
    // Successive calls get successive answers, which ties table entry i to the pointer at +0xC0 +
    // 4 * i.
    const Answers parts_given{resident_8007AAE8, {p0, p1, p2, p3, p4}};
    // 0x38A4 is 14500 and 0x2C00 is 11264. Variant 2 takes its parts but is given no position.
    // With 4 on the stack no part is taken, and lifecycle 3 sends the next driver call to the
    // ending branch.
    play({"stage-g-01", five_part_mover_driver, {self}, given, parts_given},
         {
             {"variant 0 at x 14500",
              {},
              {},
              taken,
              only(set_up + parts + Values{{x_half, 0x38A4}, {y_half, -3390}, {self.s16(0x36), 11650}})},
             {"variant 1 at x 11264",
              {variant, 1},
              {},
              taken,
              only(set_up + parts + Values{{x_half, 0x2C00}, {y_half, -3390}, {self.s16(0x36), 11650}})},
             {"variant 1 in state 2 at x 14500 when 0x800BF871 is 8",
              {{variant, 1}, {byte_871, 8}},
              {},
              taken,
              only(set_up + parts + Values{{x_half, 0x38A4}, {state, 2}, {y_half, -3390}, {self.s16(0x36), 11650}})},
             {"variant 2: not placed", {variant, 2}, {}, taken, only(set_up + parts)},
             {"too few on the stack", {stack_count, 4}, {}, {}, only({{part_count, 5}, {lifecycle, 3}})},
         });
}

TEST(StageGFivePartMover, RunsByVariantAndState) {
    // Variant 1 leaves state 0 only when resident_8007778C answers nonzero and the trigger byte is
    // set; either one alone changes nothing. Sub-state must go back to 0 (here from 9) because the
    // movers choose their step by it. +0x70 becomes 2, and move_along_plus_x holds back until that
    // byte reads 0xFF.
    play({"stage-g-01", five_part_mover_driver, {self}, {lifecycle, 1}},
         {
             {"variant 0 runs its worker", {}, {}, {{variant_0_worker, self}}, only()},
             {"variant 0 with +1 set calls resident_800517F8",
              {byte_01, 1},
              {},
              {{variant_0_worker, self}, {resident_800517F8, self}},
              only()},
             {"variant 2 only the tail", {{variant, 2}, {byte_01, 1}}, {}, {{resident_800517F8, self}}, only()},
             {"waits for the trigger",
              {{variant, 1}, {trigger, 1}},
              {resident_8007778C, 0},
              {{resident_8007778C, self}},
              only()},
             {"resident_8007778C answers nonzero, untriggered",
              {variant, 1},
              {resident_8007778C, 1},
              {{resident_8007778C, self}},
              only()},
             {"triggered",
              {{variant, 1}, {trigger, 1}, {sub_state, 9}},
              {resident_8007778C, 1},
              {{resident_8007778C, self}, {resident_object_set_state_table, self, 0, 0x8012A194}},
              only({{trigger, 0}, {main_actor.u8(0), 2}, {self.u8(0x70), 2}, {sub_state, 0}, {state, 1}})},
             {"state 1 runs its sequence",
              {{variant, 1}, {state, 1}},
              {},
              {{resident_80077EBC, self}, {move_along_plus_x, self}, {resident_800517F8, self}},
              only({byte_01, 1})},
             {"state 2 runs its sequence",
              {{variant, 1}, {state, 2}},
              {},
              {{resident_80077EBC, self}, {move_along_minus_x, self}, {resident_800517F8, self}},
              only({byte_01, 1})},
             {"no such state", {{variant, 1}, {state, 3}}, {}, {}, only()},
             {"idle", {lifecycle, 2}, {}, {}, only()},
             {"ending", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

const Values linked{self.u32(0xC0), {p0, p1, p2, p3, p4}};
const Values parts_at_zero{{p0.u16(0xC), 0}, {p1.u16(0xC), 0}, {p2.u16(0xC), 0}, {p3.u16(0xC), 0}, {p4.u16(0xC), 0}};
// Part 0 is absent because the slide does not turn it. The angle is not masked to 12 bits here:
// -2560 stays in the halfword as 0xF600.
const Values parts_turned{
    {p1.u16(0xC), u32(-2560)}, {p2.u16(0xC), u32(-2560)}, {p3.u16(0xC), u32(-2560)}, {p4.u16(0xC), u32(-2560)}};

// 0x800BFA03 is both start signal and report: the worker waits at 4, starts at 5, writes 7 when
// the slide ends and 6 after the last bounce, so its values do not simply rise. State 3 stays put
// while the gate byte is 1 and goes on at 0, the value move_along_minus_x leaves there when it
// finishes.
TEST(StageGFivePartMover, Variant0SlidesAndBounces) {
    // x moves by speed * 256 a frame: 0x5000 takes off 0x500000, or 80 units, so 0x2E00 becomes
    // 0x2DB0, and a start at 0x2C500000 lands exactly on 11264. Sub-state 1 sets +0x58 to (y +
    // 3390) * 2, using y before the move: (-4096 + 3390) * 2 = -1412, stored as 0xFA7C. A bounce
    // sets the acceleration to 3584 times the sub-state it happens in, 7168 in sub-state 2 and
    // 10752 in 3.
    play(
        {"stage-g-01", variant_0_worker, {self}, linked + Values{{part_count, 5}}},
        {
            {"waits for its start", {progress_800BFA03, 4}, {}, {}, only()},
            {"starts",
             {{progress_800BFA03, 5}, {sub_state, 3}},
             {},
             {{resident_8006CBA8, self + 0x2C}},
             only({{main_actor_1EC, 8}, {timer, 60}, {speed, 0x5000}, {sub_state, 0}, {state, 1}})},
            {"counts down", {{state, 1}, {timer, 2}}, {}, {}, only({timer, 1})},
            {"timer out", {{state, 1}, {timer, 0}}, {}, {}, only({{timer, -1}, {state, 2}})},
            {"slides, every part but part 0 turning",
             {{state, 2}, {speed, 0x5000}, {x, 0x2E000000}, {x_half, 0x2E00}},
             {},
             {{resident_80077EBC, self}},
             only(parts_turned + Values{{byte_01, 1}, {x, 0x2E000000 - 0x500000}, {main_actor_1C2, 0x2DB0}})},
            {"slide ends at x 11264",
             {{state, 2}, {speed, 0x5000}, {x, 0x2C500000}},
             {},
             {{resident_80077EBC, self}},
             {{progress_800BFA03, 7},
              {x, 0x2C000000},
              {y_speed, -10240},
              {y_accel, 0x380},
              {sub_state, 1},
              {main_actor_1C2, 0x2C00}}},
            {"sub-state 1 sets +0x58 from its height",
             {{state, 2}, {sub_state, 1}, {y, s32(0xF0000000)}, {y_speed, 0}, {y_accel, 0x100}},
             {},
             {{resident_80077EBC, self}},
             {{angle_58, u32(((0xF000 + 0xD3E) * 2) & 0xFFFF)}, {y_speed, 0x100}, {y, s32(0xF0000000) + 0x10000}}},
            {"y of exactly -3390.0 bounces",
             {{state, 2}, {sub_state, 2}, {y, s32(0xF2C20000)}, {y_speed, 0}, {y_accel, 0}, {angle_58, 9}},
             {},
             {{resident_80077EBC, self}},
             {{y, s32(0xF2C20000)}, {angle_58, 0}, {y_speed, -10240}, {y_accel, 2 * 3584}, {sub_state, 3}, {state, 2}}},
            {"the bounce of sub-state 3 moves to state 3",
             {{state, 2}, {sub_state, 3}, {y, s32(0xF2C30000)}},
             {},
             {{resident_80077EBC, self}},
             {{y_accel, 3 * 3584}, {sub_state, 0}, {state, 3}, {main_actor_1EC, 7}, {progress_800BFA03, 6}}},
            {"waits for the gate", {{state, 3}, {gate, 1}}, {}, {{resident_80077EBC, self}}, only({byte_01, 1})},
            {"becomes variant 1",
             {{state, 3}, {sub_state, 4}},
             {},
             {{resident_80077EBC, self}},
             only({{variant, 1}, {state, 0}, {sub_state, 0}, {byte_01, 1}})},
            {"no such state", {state, 4}, {}, {}, only()},
        });
}

}  // namespace
}  // namespace test
