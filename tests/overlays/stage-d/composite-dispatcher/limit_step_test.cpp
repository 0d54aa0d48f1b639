/*
 * Checks the handler at 0x8012F494, which the dispatcher calls for type 0 and which lowers the
 * angle of sub-record 1 by 4 per call down to a limit. Its early checks come in order: the
 * one-time entry step, a return on bit 1 of +0x7A, and a branch on bit 0x40 that skips the push
 * test. After the push test it either switches to type 1 or, if the variant and the limit permit,
 * steps the angle. Passes that get beyond the early return end with check_multi_part_hit.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), sub_record_1 = record(1);
constexpr Place variant = self.u8(3), type = self.u8(5), sub_state = self.u8(6), half_54 = self.s16(0x54),
                variant_bits = self.u16(0x60), angle_limit = self.u16(0x64), mode = self.u16(0x78),
                half_7A = self.u16(0x7A), angle = sub_record_1.u16(8);
constexpr Address place_side_parts = 0x801314B4, test_push_direction = 0x80130788, check_multi_part_hit = 0x801308E0;

// Sub-state 1 skips the entry step, and variant 2 is one that steps. A limit whose low 12 bits
// equal half_54 stops the stepping; the limits in the Angles rows have low bits 0 or 0x900, which
// differ from 0x123, so those rows do step.
const Values stepping = {{variant, 2}, {sub_state, 1}, {self.u32(0xC4), sub_record_1}, {half_54, 0x123}};

TEST(CompositeLimitStep, FirstPass) {
    // The entry row also sets bit 1 of +0x7A, which shows that the entry step is tested first. In
    // the 0x40 rows the whole mode half is cleared when its bit 1 is set, bit 15 included: 0x8002
    // becomes 0 while 0x8001 stays. The limit 0x5123 is masked to 0x123 and so matches half_54,
    // leaving the angle at 0x100. Sub-state 3 in the switching row makes its reset to 0 visible.
    play({"stage-d-01 stage-d-18", 0x8012F494, {self}, stepping},
         {
             {"the entry step runs once, even with bit 1 of +0x7A",
              {{sub_state, 0}, {half_7A, 2}},
              {},
              {{place_side_parts, self}},
              only({{sub_state, 1}})},
             {"bit 1 of +0x7A returns at once", {half_7A, 2}, {}, {}, only()},
             {"mode bits 0x40 clear a mode half with bit 1",
              {{variant_bits, 0x40}, {mode, 0x8002}},
              {},
              {{check_multi_part_hit, self}},
              only({{mode, 0}})},
             {"mode bits 0x40 keep a mode half without bit 1",
              {{variant_bits, 0x47}, {mode, 0x8001}},
              {},
              {{check_multi_part_hit, self}},
              only()},
             {"switches to type 1",
              {{sub_state, 3}},
              {{test_push_direction, 2}},
              {{test_push_direction, self, 1}, {check_multi_part_hit, self}},
              only({{type, 1}, {sub_state, 0}})},
             {"another variant does not step",
              {{variant, 1}, {angle, 0x100}},
              {{test_push_direction, 0}},
              {test_push_direction, check_multi_part_hit},
              only()},
             {"the limit's low 12 bits equal to +0x54",
              {{angle_limit, 0x5123}, {angle, 0x100}},
              {{test_push_direction, 0}},
              {test_push_direction, check_multi_part_hit},
              only()},
         });
}

TEST(CompositeLimitStep, Angles) {
    // The angle drops by 4, and the larger of the result and the limit is stored in 12 bits. So 4
    // gives 0, 2 would give -2 and is held at 0, and 0x802 gives 0x7FE. From 0x806 the step gives
    // 0x802: limit 0xF900 is stored as 0x900 and wins, whereas 0xF000 has low bits 0 and loses.
    // Rows on both sides of 0x800 are needed because a 12-bit angle read as signed changes sign
    // there.
    play({"stage-d-01", 0x8012F494, {self}, stepping}, {
                                                           {"4 down to the limit",
                                                            {{angle, 4}, {angle_limit, 0}},
                                                            {{test_push_direction, 0}},
                                                            {test_push_direction, check_multi_part_hit},
                                                            only({{angle, 0}})},
                                                           {"the limit wins below it",
                                                            {{angle, 2}, {angle_limit, 0}},
                                                            {{test_push_direction, 0}},
                                                            {etc},
                                                            only({{angle, 0}})},
                                                           {"below the half turn",
                                                            {{angle, 0x802}, {angle_limit, 0}},
                                                            {{test_push_direction, 0}},
                                                            {etc},
                                                            only({{angle, 0x7FE}})},
                                                           {"past the half turn, the limit wins",
                                                            {{angle, 0x806}, {angle_limit, 0xF900}},
                                                            {{test_push_direction, 0}},
                                                            {etc},
                                                            only({{angle, 0x900}})},
                                                           {"past the half turn, the angle wins",
                                                            {{angle, 0x806}, {angle_limit, 0xF000}},
                                                            {{test_push_direction, 0}},
                                                            {etc},
                                                            only({{angle, 0x802}})},
                                                       });
}

}  // namespace
}  // namespace test
