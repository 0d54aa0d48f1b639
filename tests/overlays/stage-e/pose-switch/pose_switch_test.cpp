/*
 * Plays the overlay routine at 0x8012C8C0 on one record and checks the calls it makes and the
 * memory it leaves, one main_state at a time. Set-up moves main_state to 1, or to 3 when byte
 * 0x800BF873 is set. State 1 then runs a cooldown through sub_state 0, 1 and 2, while state 3
 * hands the record to resident_8007A624. A row's own values override the shared ones in its play
 * call, so a value missing from a row has to be looked up there.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address behave = 0x8012C8C0, resident_800519E0 = 0x800519E0, configure_parts = 0x8012C4F4,
                  resident_80077C40 = 0x80077C40;
constexpr Address resident_8007778C = 0x8007778C, resident_80076D68 = 0x80076D68, resident_8004ED94 = 0x8004ED94,
                  state_routine = 0x8012C600;
constexpr Address resident_800518FC = 0x800518FC, resident_8007A624 = 0x8007A624;
constexpr Place kind_active = self.u8(0), main_state = self.u8(4), activation_step = self.u8(5), sub_state = self.u8(6);
constexpr Place flag_29 = self.u8(0x29), flag_2B = self.u8(0x2B), cooldown_timer = self.u16(0x40),
                pose_selector = self.u8(0x5E);
constexpr Place activation_bits = mem.u8(0x800BFA13), cooldown_flag = mem.u8(0x800BF809);

// resident_800519E0 gates the set-up: while it answers nonzero nothing is written, so main_state
// does not advance and the next run tries again. The activated test uses self.u8(3) as a bit
// number in the byte at 0x800BFA13, so 2 gives mask 0x04. Bit number 10 gives 0x400, which no byte
// can hold, so even 0xFF there counts as not activated.
TEST(PoseSwitch, SetsUpInItsPose) {
    // The first word goes to resident_800519E0 and the second ends up at +0x3C, so the two must
    // differ for a mix-up to show.
    const Values resources = {{mem.u32(0x800ECFD0), {0x80150000, 0x80160000}}, {self.u8(3), 2}};
    const Values set_up = {{self.u32(0x3C), 0x80160000},
                           {kind_active, 1},
                           {self.s16(0x80), {400, 800, 360, 360}},
                           {flag_29, 0},
                           {flag_2B, 0},
                           {main_state, 1}};
    // Both flag bytes start at 7 so that clearing them is visible. With byte 0x800BF873 set, the
    // halfwords at +0x84 are doubled (100 and -3 become 200 and -6) and the rest of set-up is
    // skipped, flag bytes included.
    play({"stage-e-20", behave, {self}, resources + Values{{flag_29, 7}, {flag_2B, 7}}},
         {
             {"not yet activated",
              {pose_selector, 1},
              {},
              {{resident_800519E0, self, 3, 0x80150000, 0x80137A1C},
               {configure_parts, self, 1, 30},
               {resident_80077C40, self, 0x8001B7B0, 1}},
              only(set_up)},
             {"activated before",
              {activation_bits, 0x04},
              {},
              {{resident_800519E0, self, 3, 0x80150000, 0x80137A1C}, {resident_80077C40, self, 0x8001B7B0, 0}},
              only(set_up + Values{{pose_selector, 0}, {activation_step, 4}})},
             {"bit number beyond the byte",
              {{self.u8(3), 10}, {activation_bits, 0xFF}, {pose_selector, 1}},
              {},
              {etc, {configure_parts, self, 1, 30}, etc},
              {}},
             {"byte 0x800BF873 set",
              {{mem.u8(0x800BF873), 1}, {self.s16(0x84), {100, -3}}},
              {},
              {{resident_800519E0, self, 3, 0x80150000, 0x80137A1C}},
              only({{self.u32(0x3C), 0x80160000}, {main_state, 3}, {self.s16(0x84), {200, -6}}})},
             {"resident_800519E0 answers nonzero",
              {},
              {resident_800519E0, 1},
              {{resident_800519E0, self, 3, 0x80150000, 0x80137A1C}},
              only()},
         });
}

TEST(PoseSwitch, StartsACooldownOnFlagValue3) {
    const Calls frame_work = {{resident_8007778C, self}, {resident_80076D68, self}};
    const Calls tail = {{state_routine, self, 30}, {resident_800518FC, self}};
    // A start loads 30. A timer of 2 drops to 1 and stays in sub-state 1, while 1 drops to 0 and
    // enters sub-state 2. Value 3 in flag_2B there ends the cooldown and restarts it in one pass:
    // cooldown_flag is 0 and kind_active 1 at the call, and afterwards the flag is 1 again and the
    // timer 30.
    play({"stage-e-20", behave, {self}, {{main_state, 1}, {flag_29, 7}, {flag_2B, 7}}, {resident_8007778C, 1}},
         {
             {"resident_8007778C answers 0",
              {},
              {resident_8007778C, 0},
              {{resident_8007778C, self}},
              only({{flag_29, 0}, {flag_2B, 0}})},
             {"nothing happens", {}, {}, frame_work + tail, only({{flag_29, 0}, {flag_2B, 0}})},
             {"flag byte +0x2B at 3 before activation",
              {{flag_2B, 3}, {pose_selector, 1}},
              {},
              frame_work + Calls{{resident_8004ED94, 97, 65}} + tail,
              only({{cooldown_timer, 30}, {sub_state, 1}, {cooldown_flag, 1}, {flag_29, 0}, {flag_2B, 0}})},
             {"counts down",
              {{sub_state, 1}, {cooldown_timer, 2}},
              {},
              frame_work + tail,
              {{cooldown_timer, 1}, {sub_state, 1}}},
             {"cooldown over",
              {{sub_state, 1}, {cooldown_timer, 1}},
              {},
              frame_work + tail,
              {{cooldown_timer, 0}, {sub_state, 2}, {kind_active, 2}}},
             {"flag byte +0x2B at 3 again as it ends",
              {{sub_state, 2}, {kind_active, 2}, {cooldown_flag, 1}, {flag_2B, 3}},
              {},
              frame_work + Calls{{resident_8004ED94, 98, 65, with({{cooldown_flag, 0}, {kind_active, 1}})}} + tail,
              {{kind_active, 1}, {sub_state, 1}, {cooldown_timer, 30}, {cooldown_flag, 1}}},
             {"a sub-state beyond", {{sub_state, 3}, {flag_2B, 3}}, {}, frame_work + tail, {{sub_state, 3}}},
         });
}

TEST(PoseSwitch, OtherStates) {
    // flag_29 keeps its 7 in these states, whereas a pass in state 1 clears it.
    play({"stage-e-20", behave, {self}, {{flag_29, 7}}},
         {
             {"state 2", {main_state, 2}, {}, {}, only()},
             {"state 4", {main_state, 4}, {}, {}, only()},
             {"state 3", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

}  // namespace
}  // namespace test
