/*
 * Covers contact between a mover and a platform, which can push the mover sideways or set it on
 * one of the platform's two y ends. The first test settles which way the contact is resolved and
 * which flags suppress a height change. The second covers what follows: noting the platform in
 * scratchpad fields after a low-y placement, and moving the mover to state 19 after a push-out.
 * Results 1, 2 and 3 mean sideways, low-y end and high-y end.
 */
#include "tests/overlays/stage-d/contact-geometry/pair.h"

namespace test::geometry {
namespace {

constexpr Place flag_60 = mover.u8(0x60), turn_code = mover.u8(0x5F), flags_145 = mover.u8(0x145),
                half_4A = mover.s16(0x4A), byte_5E = object.u8(0x5E), platform_flags = object.u16(0x60);
constexpr Place support_object_ptr = mem.u32(0x1F800184), link_record_x = mem.u16(0x1F800188),
                link_record_z = mem.u16(0x1F80018A), scratch_1F80018C = mem.u16(0x1F80018C),
                support_part_code = mem.u16(0x1F80018E), scratch_1F800196 = mem.u16(0x1F800196);

/// Radii 40 and 60; they overlap in height while dy lies in -200..320.
Values platform(int dx, int dy) {
    // The low limit is the sum of the two +0x84 values, 50 + 150 = 200. The high limit is 120 +
    // 400 - 200 = 320. This differs from the obstacle routine, which would give 220 and 300 for
    // the same sizes.
    return {link_at(1000, 2000, 3000),
            {mover.s16(0x80), 40},
            {mover.s16(0x84), {50, 120}},
            {object.s16(0x80), 60},
            {object.s16(0x84), {150, 400}},
            {x, 1000 + dx},
            {y, 2000 + dy},
            {z, 3000},
            {mover.s16(0x140), 0x456},
            {object.u32(0xC4), second},
            {second.s16(0x0A), 3100}};
}

// The turn code is 2 plus the turn answer, which is 0 in these rows.
const Values pushed = {{contact_angle, 0}, {x, 1100}, {z, 3000}, {turn_code, 2}};
const Values on_high_y_end = {{contact_angle, any}, {high_y_mark, 4}, {fine_y, 2320 << 16}};
const Values on_low_y_end = {{contact_angle, any}, {fine_y, 1800 << 16}};

TEST(Platform, ResolvesSidewaysOrVertically) {
    // At dx 98 and dy 320, e is 0 and p is 2, yet the result is sideways because p below 3 takes
    // precedence. The +0x60 byte depends on e in a push-out: dy 175 leaves 320 - 175 = 145 and no
    // write, while dy 174 leaves 146 and sets it. A set word at 0x1F800098 keeps y unchanged but
    // not the result, whereas bit 0 of +0x145 turns the low-y result into 0.
    play({"stage-d", 0x80111E18, {mover, object, link}, {}, {math::atan2, 0}},
         {
             {"out of reach", platform(101, 0), {}, {{math::isqrt, 10201}}, only(), 0},
             {"dist equal to r0 + r1: pushed out",
              platform(100, 0),
              {},
              {etc, {resident_turn_direction, 0, 0x456, 1}},
              only({pushed, {flag_60, 1}}),
              1},
             {"p = 2: sideways by the p < 3 rule",
              platform(98, 320),
              {},
              {etc, resident_turn_direction},
              only(pushed),
              1},
             {"p equal to e", platform(0, 220), {}, {math::isqrt, math::atan2}, only(on_high_y_end), 3},
             {"dy = -201", platform(0, -201), {}, {etc}, only(), 0},
             {"dy = 321", platform(0, 321), {}, {etc}, only(), 0},
             {"e = 145 leaves +0x60 alone", platform(50, 175), {}, {etc}, only(pushed), 1},
             {"e = 146 sets +0x60", platform(50, 174), {}, {etc}, only({pushed, {flag_60, 1}}), 1},
             {"a negative +0x4A cleared",
              {platform(0, 220), {half_4A, -4}},
              {},
              {etc},
              only({on_high_y_end, {half_4A, 0}}),
              3},
             {"no height change while the word at 0x1F800098 is set",
              {platform(0, 220), {scratch_1F800098, 1}},
              {},
              {etc},
              only({contact_angle, any}),
              3},
             {"set against the low-y end",
              platform(0, -150),
              {},
              {etc, {resident_80022C78, mover, -200}},
              only(on_low_y_end),
              2},
             {"+0x145 bit 0 set: result 0",
              {platform(0, -150), {flags_145, 1}},
              {},
              {math::isqrt, math::atan2},
              only({contact_angle, any}),
              0},
         });
}

TEST(Platform, RecordsTheObjectAndSwitchesToState19) {
    const Values recorded = {{support_part_code, 1}, {support_object_ptr, object}, {link_record_x, 1000},
                             {link_record_z, 3000},  {scratch_1F80018C, 28},       {scratch_1F800196, 28}};
    const Values in_state_19 = {{mover.u8(5), {19, 0, 0}}, {mover.u8(0x2B), 0x12}};
    // Sub-state 3 and the two 7s are markers: a switch must replace them with 19, 0 and 0, and a
    // refused switch must leave them alone.
    const Values main_state_1 = {{mover.u8(4), {1, 3, 7, 7}}, {byte_5E, 2}};
    // Recording needs the value 2 bit in the platform's +0x60 and a distance of at most 80. The
    // switch to state 19 needs main state 1 and a +0x5E of at least 2. A mover already in state 19
    // keeps its 7s, so repeated contact does not restart the state.
    play({"stage-d", 0x80111E18, {mover, object, link}, {platform_flags, 2}, {math::atan2, 0x123}},
         {
             {"dist 80: recorded", platform(80, -190), {}, {etc}, only({on_low_y_end, recorded}), 2},
             {"dist 81: not recorded", platform(81, -190), {}, {etc}, only(on_low_y_end), 2},
             {"+0x60 without bit value 2", {platform(0, -190), {platform_flags, 1}}, {}, {etc}, only(on_low_y_end), 2},
             {"state 19 after a push-out", {platform(100, 0), main_state_1}, {}, {etc}, in_state_19, 1},
             {"already in state 19",
              {platform(100, 0), main_state_1, {mover.u8(5), 19}},
              {},
              {etc},
              {mover.u8(6), {7, 7}},
              1},
             {"main state not 1", {platform(100, 0), main_state_1, {mover.u8(4), 2}}, {}, {etc}, {mover.u8(5), 3}, 1},
             {"an object whose +0x5E is below 2",
              {platform(100, 0), main_state_1, {byte_5E, 1}},
              {},
              {etc},
              {mover.u8(5), 3},
              1},
         });
}

}  // namespace
}  // namespace test::geometry
