// The second object driver's swing routine: the kick and the swing between shrinking limits.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked_record = record(1), returned = record(2);
constexpr Address swing = 0x80127734, resident_turn_direction = 0x80077768, resident_8004CBD8 = 0x8004CBD8,
                  resident_80074590 = 0x80074590;
// The swing value lives in the linked record, while its speed, limit and acceleration live in the
// driven one; they are signed because a swing runs both ways.
constexpr Place swing_phase = self.s16(0x76), contact_flags = self.u8(0x2B), limit = self.s16(0x48),
                speed = self.s16(0x4C), acceleration = self.s16(0x52), linked_swing_value = linked_record.s16(0x0C),
                progress_800BF86C = mem.s32(0x800BF86C);

// Phase 0 waits for contact flags, phase 1 turns them into a kick and phase 2 swings until the
// limit is used up. A new contact in phase 2 goes back to phase 1, so a moving object can be
// kicked again.
TEST(SecondObjectSwing, KicksAndSwings) {
    // The link has to be set, since the swing value is written through it. The byte 0x10 reaches
    // the turn test as 0x100, while the heading 0x300 is passed as it is.
    const Values link_direction_heading{
        {self.u32(0xC0), linked_record}, {self.u8(0x46), 0x10}, {self.s16(0x56), 0x300}};
    // A swing step adds speed to the value, 10 + 200 = 210, and acceleration to speed, 200 - 8 =
    // 192. With limit 184 the value is held at 184, the limit drops by 24 to 160, and speed and
    // acceleration change sign. With limit 20 the same drop would pass zero, so value and phase
    // return to 0. Flag 0x80 makes the kick 512 instead of 384; a nonzero progress word then
    // becomes 1, and 512 also goes to the record that resident_8004CBD8 answers.
    play({"stage-z-01", swing, {self}, link_direction_heading, {{resident_8004CBD8, returned}}},
         {{.name = "at rest", .calls = {}, .holds = only()},
          {"contact flags set", {contact_flags, 1}, {}, {}, only({swing_phase, 1})},
          {"kicked",
           {{swing_phase, 1}, {contact_flags, 1}, {self.u8(1), 1}},
           {},
           {{resident_turn_direction, 0x100, 0x300, 1}, {resident_80074590, 15, -5, 0}},
           only({{speed, 384},
                 {limit, 384},
                 {acceleration, -8},
                 {contact_flags, 0},
                 {self.u8(0x5F), 1},
                 {swing_phase, 2}})},
          {"kicked, the turn test answering nonzero",
           {{swing_phase, 1}, {contact_flags, 1}},
           {{resident_turn_direction, 1}},
           {resident_turn_direction},
           {{speed, -384}, {acceleration, 8}}},
          {"a strong kick",
           {{swing_phase, 1}, {contact_flags, 0x80}},
           {},
           {resident_turn_direction},
           {{speed, 512}, {limit, 512}, {progress_800BF86C, 0}}},
          {"a strong kick, with the progress word set",
           {{swing_phase, 1}, {contact_flags, 0x80}, {progress_800BF86C, 5}},
           {},
           {{resident_8004CBD8, self, 13, 1}, resident_turn_direction},
           {{progress_800BF86C, 1}, {returned.s16(0x78), 512}}},
          {"swings",
           {{swing_phase, 2}, {speed, 200}, {acceleration, -8}, {limit, 384}, {linked_swing_value, 10}},
           {},
           {},
           only({{linked_swing_value, 210}, {speed, 192}})},
          {"turns",
           {{swing_phase, 2}, {speed, 200}, {acceleration, -8}, {limit, 184}, {linked_swing_value, 10}},
           {},
           {},
           {{linked_swing_value, 184}, {limit, 160}, {speed, -192}, {acceleration, 8}}},
          {"ends",
           {{swing_phase, 2}, {speed, 200}, {acceleration, -8}, {limit, 20}, {linked_swing_value, 10}},
           {},
           {},
           {{linked_swing_value, 0}, {swing_phase, 0}}},
          {"contact flags set again",
           {{swing_phase, 2}, {contact_flags, 1}, {speed, 200}, {limit, 384}},
           {},
           {},
           {swing_phase, 1}}});
}

}  // namespace
}  // namespace test
