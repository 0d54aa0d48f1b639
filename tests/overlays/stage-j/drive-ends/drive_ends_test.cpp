/*
 * Plays the lead and partner ends of a drive on a prepared record, comparing the calls made and
 * the fields left behind with tables of rows. Both behaviours dispatch on main_state; in state 0
 * they work out a heading from a shared base, the partner also takes a position from a table, and
 * both then add 175 to y. The lead spawns its group on the way. Separate placement routines repeat
 * the heading and position work without the rest of the set-up, and one entry lands inside the
 * partner's set-up with its register and stack frame already made.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address run_lead_end = 0x80114C6C, partner_end_behaviour = 0x80114B38, place_lead_end = 0x80114D50,
                  place_partner_end = 0x80114DB0, flow_entry = 0x80114B90;
constexpr Address set_up_end_parts = 0x801149D8, drive_end_active_frame = 0x80114784, spawn_drive_group = 0x80114630,
                  resident_8004766C = 0x8004766C, resident_80048750 = 0x80048750, resident_800517F8 = 0x800517F8,
                  resident_8007A624 = 0x8007A624;
// heading and y are compared as unsigned halfwords, so a result below zero appears in the rows as
// its wrapped value, such as 0xFF8C for -116.
constexpr Place main_state = self.u8(4), end_type = self.u8(3), heading = self.u16(0x56), y = self.u16(0x32),
                set_up_heading_base = mem.u16(0x1F8001A0);

/// The dispatch on the main state, which both ends share.
Rows dispatch_rows() {
    // A signed read would turn 0x80 into -128, which a plain "less than" test could let through as
    // a valid state. Read unsigned it is past state 3, so nothing is called and nothing is stored.
    return {
        {"idle", {main_state, 2}, {}, {}, only()},
        {"past the last state", {main_state, 4}, {}, {}, only()},
        {"byte read unsigned", {main_state, 0x80}, {}, {}, only()},
        {"active", {main_state, 1}, {}, {{drive_end_active_frame, self}}, only()},
        {"ending", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
    };
}

TEST(DriveEnd, DispatchesOnItsMainState) {
    play({"stage-j-01", run_lead_end, {self}}, dispatch_rows());
    play({"stage-j-01", partner_end_behaviour, {self}}, dispatch_rows());
    play({"stage-j-05", run_lead_end, {self}}, dispatch_rows());
}

TEST(DriveEnd, LeadSetUpOffsetsTheSetUpHeadingAndSpawnsTheGroup) {
    // The role byte at +0x47 has to be 0 by the time the group is spawned, and the last call must
    // find the finished y, 100 + 175 = 275.
    const Calls set_up{
        {set_up_end_parts, self},
        {resident_8004766C, self},
        {resident_80048750, self},
        {spawn_drive_group, self, with({{self.u8(0x47), 0}, {y, 100}})},  // 175 is added to y only after the spawning
        {resident_800517F8, self, with({y, 275})}};
    // The 0xEE fill at +0x47 makes the clearing store visible. heading is written twice, first as
    // the bare base and then adjusted: 1000 + 216 = 1216 for type 0, and 0xFF00 + 0x200 = 0x10100,
    // kept as 0x0100, for type 9.
    play({"stage-j-01", run_lead_end, {self}, {{main_state, 0}, {y, 100}, fill(self + 0x47, 1, 0xEE)}},
         {
             {"type 0",
              {{end_type, 0}, {set_up_heading_base, 1000}},
              {},
              set_up,
              {},
              any,
              {{heading, 1000}, {heading, 1216}, {self.u8(0x47), 0}, {y, 275}}},
             {"other types add 512, wrapping at 16 bits",
              {{end_type, 9}, {set_up_heading_base, 0xFF00}},
              {},
              set_up,
              {},
              any,
              {{heading, 0xFF00}, {heading, 0x0100}, {self.u8(0x47), 0}, {y, 275}}},
             // The end part set-up finds the object stack short: the frame still builds the whole group.
             {"short object stack",
              {{end_type, 0}, {set_up_heading_base, 1000}},
              {set_up_end_parts, sets({main_state, 3}, 0)},
              set_up,
              {{main_state, 3}, {heading, 1216}}},
         });
}

TEST(DriveEnd, PartnerSetUpTakesItsPlaceByItsOwnType) {
    // The two position triples lie 6 bytes apart; type 0 takes the first, type 1 the second. The
    // three halfwords go to +0x2E, y and +0x36.
    const Values table{{mem.u16(0x8011EC68), {10, 20, 30}}, {mem.u16(0x8011EC6E), {40, 50, 60}}};
    // The position must be in the record before the first resident call. The final heading and y
    // are checked at the last one: 0x100 - 0x200 = 0xFF00 and 50 + 175 = 225.
    const Calls set_up{{set_up_end_parts, self},
                       {resident_8004766C, self, with({{self.u16(0x2E), 40}, {y, 50}, {self.u16(0x36), 60}})},
                       {resident_80048750, self},
                       {resident_800517F8, self, with({{y, 225}, {heading, 0xFF00}})}};
    // The partner subtracts where the lead adds, so from one base the two ends are offset in
    // opposite directions: type 0 gives 1000 - 216 = 784 here against the lead's 1216.
    play({"stage-j-01",
          partner_end_behaviour,
          {self},
          table + Values{{main_state, 0}, {end_type, 1}, {set_up_heading_base, 0x100}}},
         {
             {"other types take 512 off",
              {},
              {},
              set_up,
              only({{self.u16(0x2E), 40}, {y, 225}, {self.u16(0x36), 60}, {heading, 0xFF00}}),
              any,
              {{self.u16(0x2E), 40}, {y, 50}, {self.u16(0x36), 60}, {heading, 0x100}, {heading, 0xFF00}, {y, 225}}},
             {"type 0 takes 216 off",
              {{end_type, 0}, {set_up_heading_base, 1000}},
              {},
              {etc},
              only({{self.u16(0x2E), 10}, {y, 195}, {self.u16(0x36), 30}, {heading, 784}})},
         });
}

// The flow controller calls into the partner's set-up: no end parts, and the frame that it finds is released.
TEST(DriveEnd, FlowControllerEntryRunsThePartnerSetUpTail) {
    // No argument is passed, so s0 must already hold the record. The frame belongs to whoever
    // entered: stack + 16 holds the s0 to restore and stack + 20 the return address, and leaving
    // releases 24 bytes.
    const Values given{{s0, self},
                       {end_type, 1},
                       {set_up_heading_base, 2048},
                       {mem.u16(0x8011EC6E), {4, 5, 6}},
                       {stack.u32(16), 0x1234},
                       {stack.u32(20), 0x80106C88}};
    play({"stage-j-01", flow_entry, {}, given},
         {{.name = "entered in the delay slot",
           .calls = {{resident_8004766C, self}, {resident_80048750, self}, {resident_800517F8, self}},
           .holds = only(
               {{self.u16(0x2E), 4}, {y, 180}, {self.u16(0x36), 6}, {heading, 1536}, {s0, 0x1234}, {sp, stack + 24}}),
           .exit = 0x80106C88}});
}

TEST(DriveEnd, PlacementRoutinesMakeOnlyTheSetUpsPlacement) {
    const Values table{{mem.u16(0x8011EC68), {10, 20, 30}}, {mem.u16(0x8011EC6E), {40, 50, 60}}};
    // main_state stays 3. The three extra arguments reach the first resident call unchanged, and
    // the spawner's answer becomes the routine's own. A failed spawn does not undo the heading,
    // 100 + 512 = 612.
    play({"stage-j-01", place_lead_end, {self, 7, 8, 9}, {{main_state, 3}, {set_up_heading_base, 100}}},
         {
             {"lead, type 0",
              {end_type, 0},
              {spawn_drive_group, 2},
              {{resident_8004766C, self, 7, 8, 9}, {resident_80048750, self}, {spawn_drive_group, self}},
              only({{heading, 316}, {self.u8(0x47), 0}}),
              2},
             {"lead, other type, failed spawn", {end_type, 1}, {spawn_drive_group, 0}, {etc}, only({heading, 612}), 0},
         });
    // y keeps the table's 20 or 50, without the 175 of the set-up. The headings wrap below zero:
    // 100 - 216 = -116 is 0xFF8C, and 100 - 512 = -412 is 0xFE64.
    play(
        {"stage-j-05", place_partner_end, {self, 7, 8, 9}, table + Values{{main_state, 3}, {set_up_heading_base, 100}}},
        {
            {"partner, type 0",
             {end_type, 0},
             {},
             {{resident_8004766C, self, 7, 8, 9}, {resident_80048750, self}},
             only({{self.u16(0x2E), 10}, {y, 20}, {self.u16(0x36), 30}, {heading, 0xFF8C}})},
            {"partner, other type",
             {end_type, 1},
             {},
             {etc},
             only({{self.u16(0x2E), 40}, {y, 50}, {self.u16(0x36), 60}, {heading, 0xFE64}})},
        });
}

}  // namespace
}  // namespace test
