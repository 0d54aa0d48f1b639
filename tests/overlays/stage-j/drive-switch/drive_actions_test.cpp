/*
 * Checks one step of a drive member, in which drive_mode and drive_role together choose between
 * lengthening, shortening, scrolling and doing nothing. Movement lands in the linked record's
 * extent, and reaching a limit instead writes stop commands to the member, its parent and two
 * other group members. Roles 0 and 1 swap direction between modes 0 and 1, so one grows while the
 * other shrinks. Role 2 scrolls within a repeating span of 80 and derives its extent from the
 * offset.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record member = record(0), linked = record(1), parent = record(2), group_member_14 = record(3),
                 group_member_3C = record(4);
constexpr Address drive_action = 0x80115700;
// drive_speed counts in 1/256 units and only its whole part moves anything: 0x1F00 is a step of 31
// and 0x80 a step of 0. half_86 follows a lengthened or shortened extent as extent + half_84, for
// example 1021 + 7 = 1028.
constexpr Place member_type = member.u8(3), trigger = member.u8(0x29), drive_mode = member.u8(0x46),
                drive_role = member.u8(0x47), drive_speed = member.s16(0x4A), drive_command = member.u8(0x5E),
                half_84 = member.u16(0x84), half_86 = member.u16(0x86), scroll_offset = linked.u16(0x12),
                scroll_base = linked.u16(0x16), extent = linked.u16(0x3A), bind_height = mem.u16(0x800E7FD6),
                limit_a = mem.s16(0x8011ED0C), limit_b = mem.s16(0x8011ED0E);

// Type 2 picks the limits at 0x8011ED04 + 8.
const Values group{{member.u32(0xC0), linked},
                   {member.u32(0x10), parent},
                   {member.u32(0x14), group_member_14},
                   {member.u32(0x3C), group_member_3C},
                   {member_type, 2},
                   {half_84, 7},
                   {bind_height, 100},
                   {limit_a, 1000},
                   {limit_b, 2000}};
// The parent receives 0 while the member and the two others receive 2. The extent does not move in
// the step that stops.
const Values stop_stores{
    {drive_command, 2}, {parent.u8(0x5E), 0}, {group_member_14.u8(0x5E), 2}, {group_member_3C.u8(0x5E), 2}};

// The limit is tested before the step is added, so 990 + 31 = 1021 passes 1000 and the stop
// follows on a later step. An extent of 0x8000 counts as 32768, not as negative, and is therefore
// past the limit. Shortening has no floor: 5 - 31 wraps to 0xFFE6. Forward scrolling takes 80 off
// once the offset passes the span, 79 + 31 = 110 to 30. Backward scrolling adds 80 to a result of
// 80 or less, so 81 - 1 = 80 becomes 160 while 160 - 31 = 129 stays. Scrolling leaves half_86
// alone.
const Rows actions{
    {"lengthen to limit A", {{extent, 990}, {drive_speed, 0x1F00}}, {}, {}, only({{extent, 1021}, {half_86, 1028}})},
    {"and main_actor +0x156 with +0x29 set",
     {{extent, 990}, {drive_speed, 0x1F00}, {trigger, 1}},
     {},
     {},
     only({{extent, 1021}, {half_86, 1028}, {bind_height, 131}})},
    {"at the limit the stop block", {{extent, 1000}, {drive_speed, 0x1F00}}, {}, {}, {}, any, stop_stores},
    {"a limit of 0 stops at once", {{extent, 0}, {limit_a, 0}}, {}, {}, {}, any, stop_stores},
    {"an extent of 0x8000 never lengthens", {extent, 0x8000}, {}, {}, {}, any, stop_stores},
    {"mode 1 lengthens to limit B",
     {{drive_mode, 1}, {drive_role, 1}, {extent, 1500}, {drive_speed, 0x100}},
     {},
     {},
     only({{extent, 1501}, {half_86, 1508}})},
    {"and stops there", {{drive_mode, 1}, {drive_role, 1}, {extent, 2000}}, {}, {}, {}, any, stop_stores},
    {"shorten",
     {{drive_role, 1}, {extent, 500}, {drive_speed, 0x1F00}, {trigger, 1}},
     {},
     {},
     only({{extent, 469}, {half_86, 476}})},
    {"mode 1 role 0 shortens",
     {{drive_mode, 1}, {extent, 5}, {drive_speed, 0x1F00}},
     {},
     {},
     only({{extent, 0xFFE6}, {half_86, 0xFFED}})},
    {.name = "forward scroll wraps from the offset that it read back",
     .given = {{drive_role, 2}, {scroll_offset, 79}, {scroll_base, 40}, {drive_speed, 0x1F00}},
     .holds = only({{scroll_offset, 30}, {extent, 70}}),
     .accesses = {etc, store(scroll_offset, 110), load(scroll_offset, 110), store(scroll_offset, 30), etc}},
    {"forward scroll with d = 0",
     {{drive_role, 2}, {scroll_offset, 0}, {scroll_base, 40}, {drive_speed, 0x80}},
     {},
     {},
     only({extent, 40})},
    {.name = "backward scroll from 0, from the offset that it read back",
     .given = {{drive_mode, 1}, {drive_role, 2}, {scroll_offset, 0}, {scroll_base, 40}, {drive_speed, 0x80}},
     .holds = only({{scroll_offset, 80}, {extent, 120}}),
     .accesses = {etc, store(scroll_offset, 0), load(scroll_offset, 0), store(scroll_offset, 80), etc}},
    {"backward scroll from 80",
     {{drive_mode, 1}, {drive_role, 2}, {scroll_offset, 80}, {drive_speed, 0x80}},
     {},
     {},
     only({{scroll_offset, 160}, {extent, 160}})},
    {"backward scroll from 81",
     {{drive_mode, 1}, {drive_role, 2}, {scroll_offset, 81}, {drive_speed, 0x100}},
     {},
     {},
     only({{scroll_offset, 160}, {extent, 160}})},
    {"backward scroll from 160 stays above 80",
     {{drive_mode, 1}, {drive_role, 2}, {scroll_offset, 160}, {drive_speed, 0x1F00}},
     {},
     {},
     only({{scroll_offset, 129}, {extent, 129}})},
    {"mode 0 role 3", {{drive_role, 3}, {drive_speed, 0x1F00}}, {}, {}, only()},
    {"mode 1 role 3", {{drive_mode, 1}, {drive_role, 3}, {drive_speed, 0x1F00}}, {}, {}, only()},
    {"mode 2", {{drive_mode, 2}, {drive_speed, 0x1F00}}, {}, {}, only()},
};

// The rows share one group, so a row that names no mode, role or scroll_base runs with 0 there;
// that is why a backward scroll to 160 also gives an extent of 160.
TEST(DriveActions, MoveTheLinkedRecordByMode) {
    play({"stage-j-01", drive_action, {member}, group}, actions);
    play({"stage-j-11 stage-j-01", drive_action, {member}, group}, actions);
}

}  // namespace
}  // namespace test
