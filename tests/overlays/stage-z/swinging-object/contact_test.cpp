/*
 * Tests the step that turns the contact flag and push byte into starts for the swing and bounce,
 * by writing their state halfwords. Sub-state 0 waits for contact and 1 waits for its end.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Place contact_sub_state = self.u8(6), byte_08 = self.u8(8), contact_flag = self.u8(0x29),
                push_direction = self.u8(0x2B), swing_state = self.s16(0x74), bounce_state = self.s16(0x76);

TEST(SwingingObjectContact, StartsAndEndsTheContact) {
    // Contact clears byte +8 and starts both motions, while a push alone starts the swing. In
    // sub-state 1 a push is ignored, so a held contact can't restart the swing. When the flag
    // clears, byte +8 returns to 240 and bounce state 4 sends the arm back toward its rest length.
    play({"stage-z-02", 0x8012DE08, {self}, {{byte_08, 240}, {swing_state, -1}, {bounce_state, -1}}},
         {{"the contact flag set",
           {{contact_flag, 1}, {push_direction, 5}},
           {},
           {},
           only({{byte_08, 0}, {swing_state, 0}, {bounce_state, 0}, {contact_sub_state, 1}})},
          {"pushed", {push_direction, 5}, {}, {}, only({swing_state, 0})},
          {"free", {}, {}, {}, only()},
          {"in contact, the flag still set",
           {{contact_sub_state, 1}, {contact_flag, 1}, {push_direction, 5}},
           {},
           {},
           only()},
          {"the contact ends",
           {{contact_sub_state, 1}, {byte_08, 0}},
           {},
           {},
           only({{byte_08, 240}, {bounce_state, 4}, {contact_sub_state, 0}})},
          {"sub-state 2", {{contact_sub_state, 2}, {contact_flag, 1}}, {}, {}, only()}});
    play({"stage-z-02", 0x8012DE8C, {self}}, {{"the return alone", {}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
