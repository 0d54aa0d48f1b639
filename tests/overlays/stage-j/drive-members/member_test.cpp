/*
 * Exercises a group member from set-up through its active frame. The set-up claims a linked
 * record, fills both records from a table entry chosen by type and role, and places the member;
 * the active frame advances a wobble, runs the member's switch and places it again. Roles 0 and 1
 * are placed from the parent and role 2, the column, from the group member at +0x3C, so those
 * pointers must be valid before either routine runs. The wobble phase and amplitude live in the
 * member, while the extent that sets the amplitude lives in the linked record.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), link = record(1), parent = record(2), group_member_3C = record(3), list = record(4);
constexpr Address drive_member_behaviour = 0x80115DF0, set_up = 0x80115418, resident_8007AAE8 = 0x8007AAE8,
                  resident_80074590 = 0x80074590, member_switch = 0x80115C24, resident_80085480 = 0x80085480,
                  resident_80051D20 = 0x80051D20, resident_80084360 = 0x80084360, resident_80051300 = 0x80051300,
                  resident_80077EBC = 0x80077EBC, resident_8007A624 = 0x8007A624;
// extent is read through the linked record as an unsigned halfword, whereas the wobble fields and
// view angles are signed. The 60000 row below depends on that difference.
constexpr Place kind_active_byte = self.u8(0), byte_01 = self.u8(1), member_type = self.u8(3), main_state = self.u8(4),
                byte_08 = self.u8(8), trigger = self.u8(0x29), wobble_trigger = self.u8(0x2B),
                drive_role = self.u8(0x47), wobble_phase = self.s16(0x7C), wobble_amplitude = self.s16(0x7E),
                extent = link.u16(0x3A), object_stack_count = mem.s16(0x800ED098), type_1_list = mem.u32(0x8011ED00),
                view_angle_x = mem.s16(0x1F8000F0), view_angle_y = mem.s16(0x1F8000F2);

// These four calls appear in both the set-up and the active frame. The second leaves three
// halfwords at +0x90, from which the member's position is then taken, so it has to come before the
// position is stored.
const Calls placed_from_parent{{resident_80085480, self + 0x54, self + 0x98},
                               {resident_80051D20, parent, self + 0x88, self + 0x90},
                               {resident_80084360, parent + 0x98, self + 0x98},
                               {resident_80051300, self}};
const Values linked{{self.u32(0xC0), link}, {self.u32(0x10), parent}, {self.u32(0x3C), group_member_3C}};

// States 2, 4 and 255 leave the record alone. State 0 hands over to the set-up routine and state 3
// to the resident ending routine, with no store by the dispatcher itself.
TEST(DriveMember, EachMainStateButTheActiveOne) {
    play({"stage-j-01 stage-j-11", drive_member_behaviour, {self}, linked},
         {
             {"idle", {main_state, 2}, {}, {}, only()},
             {"state 4", {main_state, 4}, {}, {}, only()},
             {"state 255", {main_state, 255}, {}, {}, only()},
             {"set-up", {main_state, 0}, {}, {{set_up, self}}, only()},
             {"ending", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

TEST(DriveMember, ActiveFrameWobblesRunsTheMachineAndPlacesItself) {
    // The parent's heading of 100 and the view angle of 50 combine into the member's own angle as
    // -(100 + 50) = -150.
    const Values active =
        linked + Values{{main_state, 1}, {drive_role, 0}, {parent.u16(0x56), 100}, {view_angle_y, 50}};
    // byte_01 must already be 1 when the last call is made, and the switch runs before the
    // placement, so whatever it changes can still affect where the member is put in the same
    // frame.
    const Calls frame =
        Calls{{member_switch, self}} + placed_from_parent + Calls{{resident_80077EBC, self, with({byte_01, 1})}};
    // A trigger restarts the wobble: the phase goes from 900 to 0 without the usual advance in
    // that frame, the old amplitude of 4 is replaced, and the trigger is cleared so that it fires
    // once. The additional resident call comes ahead of the ordinary frame.
    const auto triggered = [&](const char* name, u16 length, s16 amplitude) {
        return Row{name,
                   {{wobble_trigger, 1}, {extent, length}, {wobble_phase, 900}, {wobble_amplitude, 4}},
                   {},
                   Calls{{resident_80074590, 0x8D, 0, 0}} + frame,
                   {{wobble_phase, 0}, {wobble_amplitude, amplitude}, {wobble_trigger, 0}}};
    };
    // The new amplitude is 8 for each whole 320 of extent, held between 8 and 32: 959 / 320 gives
    // 2, so 16, while 1280 gives 4, so 32. 60000 reaches the upper bound only because extent is
    // unsigned. Without a trigger the phase gains 480 a frame and wraps at 4096: 3616 + 480 wraps
    // to 0 and lowers the amplitude from 16 to 8, whereas 3615 + 480 = 4095 leaves it alone. An
    // amplitude of 0 does not go negative at a wrap, and the phase still moves on, 4000 + 480 -
    // 4096 = 384.
    play({"stage-j-01 stage-j-11",
          drive_member_behaviour,
          {self},
          active,
          {{resident_80051D20, sets({self.s16(0x90), {10, -20, 30}})}}},
         {
             triggered("no extent", 0, 8),
             triggered("below 640", 639, 8),
             triggered("640", 640, 16),
             triggered("959", 959, 16),
             triggered("960", 960, 24),
             triggered("1280", 1280, 32),
             triggered("60000", 60000, 32),
             {"placed from the parent's heading",
              {},
              {},
              frame,
              only({{wobble_phase, 480},
                    {self.s16(0x56), -150},
                    {self.s16(0x2E), {10}},
                    {self.s16(0x32), -20},
                    {self.s16(0x36), 30},
                    {self.s32(0xAC), {10, -20, 30}},
                    {byte_01, 1}})},
             {.name = "a wrapping wobble_phase fades, from the wobble_amplitude that it tested",
              .given = {{wobble_phase, 3616}, {wobble_amplitude, 16}},
              .calls = frame,
              .holds = {{wobble_phase, 0}, {wobble_amplitude, 8}},
              .accesses = {etc, load(wobble_phase), store(wobble_phase, 0), load(wobble_amplitude),
                           store(wobble_amplitude, 8), member_switch, etc}},
             {"one short of the wrap",
              {{wobble_phase, 3615}, {wobble_amplitude, 16}},
              {},
              frame,
              {{wobble_phase, 4095}, {wobble_amplitude, 16}}},
             {"a faded wobble stays",
              {{wobble_phase, 4000}, {wobble_amplitude, 0}},
              {},
              frame,
              {{wobble_phase, 384}, {wobble_amplitude, 0}}},
         });
}

// For role 2 the trigger is cleared but starts nothing: the phase stays at 900 and the additional
// resident call is not made. The angle written is the one at +0x54, the negated view_angle_x, and
// +0x56 is left as it was.
TEST(DriveMember, ColumnTakesNoWobbleAndPlacesFromItsGroupMemberAt3C) {
    play(
        {"stage-j-01 stage-j-11",
         drive_member_behaviour,
         {self},
         linked
             + Values{{main_state, 1}, {drive_role, 2}, {wobble_trigger, 1}, {wobble_phase, 900}, {view_angle_x, 100}}},
        {{"column",
          {},
          {},
          {{member_switch, self},
           {resident_80085480, self + 0x54, self + 0x98},
           {resident_80051D20, group_member_3C, self + 0x88, self + 0x90},
           {resident_80084360, group_member_3C + 0x98, self + 0x98},
           {resident_80051300, self},
           {resident_80077EBC, self}},
          only({{self.s16(0x54), -100}, {wobble_trigger, 0}, {byte_01, 1}})}});
}

TEST(DriveMember, EntersAtItsEpilogue) {
    // Entering at the epilogue must only return. It may not call or store anything, even though s0
    // holds a member.
    play({"stage-j-11", 0x80115FE0, {}, {s0, self}}, {{"returns", {}, {}, {}, only()}});
}

// The set-up: entry lists per member_type, 22 bytes per role.
const Values entry{{list.u16(22), {1, 2, 3, 4, 5, 6, 700, 8, 9, 10, 11}},
                   {list.u16(44), {1, 2, 3, 4, 5, 6, 700, 8, 9, 10, 11}}};
// The list pointer is chosen by member_type, and the role then selects the entry: role 1 starts at
// byte 22 and role 2 at byte 44. Both entries hold the same values, so differences between the
// rows come from the role's own handling.
const Values stocked = linked + entry + Values{{object_stack_count, 1}, {member_type, 1}, {type_1_list, list}};

// The count is tested as a signed number, so -4 fails just as 0 does. The member then goes
// straight to the ending state with byte_08 set, and no linked record is requested.
TEST(DriveMemberSetUp, EndsTheMemberWhileObjectStackCountIsNotPositive) {
    play({"stage-j-01 stage-j-11", set_up, {self}, {main_state, 0}},
         {
             {"none", {object_stack_count, 0}, {}, {}, only({{byte_08, 1}, {main_state, 3}})},
             {"negative", {object_stack_count, -4}, {}, {}, only({{byte_08, 1}, {main_state, 3}})},
         });
}

TEST(DriveMemberSetUp, FillsTheMemberAndItsLinkFromTheEntry) {
    // Filling both records with 0xEE shows which bytes the set-up clears and which it leaves. A
    // missing store of 0 would leave 0xEE behind, and byte_01 is expected to keep its 0xEE because
    // the set-up does not write it.
    const Values dirty = fill(self, 0xC0, 0xEE) + fill(link, 0x44, 0xEE);
    // An entry's eleven halfwords are spread over both records: 1 to 3 go to +0x88, 4 to 6 to
    // +0x54, 700 to the linked record's extent and 8 to 11 to +0x80. Placement then replaces one
    // angle, +0x56 for role 1 (5 becomes -150) or +0x54 for a column (4 becomes -30). A column
    // also halves its extent, 700 / 2 = 350, where role 1 uses a fixed 320. The position's -1
    // checks the sign: 0xFFFF as a halfword, but still -1 when widened at +0xAC. In the ordered
    // row kind_active_byte is stored as 1 first and becomes 2 only for the column.
    play({"stage-j-01 stage-j-11",
          set_up,
          {self},
          dirty + stocked + Values{{main_state, 0}, {parent.u16(0x56), 100}, {view_angle_y, 50}},
          {{resident_8007AAE8, link}, {resident_80051D20, sets({self.s16(0x90), {-1, 2, 3}})}}},
         {
             {"a role 1 member",
              {drive_role, 1},
              {},
              Calls{resident_8007AAE8} + placed_from_parent,
              {{kind_active_byte, 1},
               {main_state, 1},
               {byte_08, 1},
               {self.u8(9), 1},
               {self.u8(0xB), 2},
               {self.u16(0x60), {9, 0x39F3, 0x64A0, 0x64AF, 0x74A0, 0x74AF, 0x50, 0}},
               {trigger, 0},
               {wobble_trigger, 0},
               {self.u8(0x5E), 0},
               {self.s16(0x4A), 0},
               {self.s16(0x50), 0x200},
               {self.u16(0x78), {320, 0, 0, 0}},
               {self.s16(0x88), {1, 2, 3}},
               {self.s16(0x54), {4, -150, 6}},
               {self.u16(0x80), {8, 9, 10, 11}},
               {self.s16(0x2E), -1},
               {self.s32(0xAC), {-1, 2, 3}},
               {self.u32(0xC0), link},
               {link.u16(0), {0, 320, 0, 0xFFFF, 0, 0, 0}},
               {link.u16(0x12), 0},
               {link.u16(0x16), 700},
               {extent, 700},
               {link.u32(0x40), 0},
               {byte_01, 0xEE}}},
             {"a column",
              {{drive_role, 2}, {view_angle_x, 30}},
              {},
              {resident_8007AAE8,
               resident_80085480,
               {resident_80051D20, group_member_3C},
               {resident_80084360, group_member_3C + 0x98},
               resident_80051300},
              {{kind_active_byte, 2},
               {link.u16(2), 350},
               {self.u16(0x78), 350},
               {self.s16(0x54), -30},
               {self.s16(0x56), 5}}},
             {.name = "a column's stores in the game's order",
              .given = {{drive_role, 2}, {view_angle_x, 30}},
              .stores = {{byte_08, 1},
                         {self.u8(9), 1},
                         {kind_active_byte, 1},
                         {self.u8(0xB), 2},
                         {self.u16(0x60), 9},
                         {self.u16(0x62), 0x39F3},
                         {self.u16(0x64), 0x64A0},
                         {self.u16(0x66), 0x64AF},
                         {self.u16(0x68), 0x74A0},
                         {self.u16(0x6A), 0x74AF},
                         {self.u16(0x6C), 0x50},
                         {trigger, 0},
                         {wobble_trigger, 0},
                         {self.u8(0x5E), 0},
                         {self.u16(0x6E), 0},
                         {wobble_phase, 0},
                         {wobble_amplitude, 0},
                         {self.u16(0x7A), 0},
                         {main_state, 1},
                         {self.u32(0xC0), link},
                         {link.u16(6), 0xFFFF},
                         {link.u16(0), 0},
                         {link.u16(4), 0},
                         {link.u16(8), 0},
                         {link.u16(0xA), 0},
                         {link.u16(0xC), 0},
                         {link.u32(0x40), 0},
                         {self.u16(0x88), 1},
                         {self.u16(0x8A), 2},
                         {self.u16(0x8C), 3},
                         {self.u16(0x54), 4},
                         {self.u16(0x56), 5},
                         {self.u16(0x58), 6},
                         {extent, 700},
                         {self.u16(0x80), 8},
                         {self.u16(0x82), 9},
                         {self.u16(0x84), 10},
                         {self.u16(0x86), 11},
                         {link.u16(2), 350},
                         {kind_active_byte, 2},
                         {self.s16(0x4A), 0},
                         {self.s16(0x50), 0x200},
                         {link.u16(0x16), 700},
                         {link.u16(0x12), 0},
                         {self.u16(0x78), 350},
                         {self.s16(0x54), -30},
                         {self.u16(0x2E), 0xFFFF},
                         {self.u16(0x32), 2},
                         {self.u16(0x36), 3},
                         {self.s32(0xAC), -1},
                         {self.s32(0xB0), 2},
                         {self.s32(0xB4), 3}}},
         });
}

}  // namespace
}  // namespace test
