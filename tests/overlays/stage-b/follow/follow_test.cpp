/*
 * Checks three entries of module stage-b-01 that share one follow record, the main actor at
 * 0x800E7E80 and the scratch values from 0x1F8000D0 on. The vertical follow moves the record's y
 * toward a window placed relative to the main actor's y, and the per-call service eases the
 * scratch y toward a limit. The step at 0x80112068 jumps through a table by the mode byte, and its
 * block at 0x801120E8 can jump through a second table by the main actor's +0x2A. In its service
 * mode the step calls the per-call service.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record follow = record(0), main_actor{0x800E7E80};
// Positions and speeds are 16.16 fixed point, so the high half of a word holds whole units.
// scratch_y at 0x1F8000D6 is such a high half; its full word starts at 0x1F8000D4.
constexpr int unit = 0x10000;
constexpr Place scratch_x = mem.s16(0x1F8000D2), scratch_y = mem.s16(0x1F8000D6), scratch_z = mem.s16(0x1F8000DA),
                half_1E = mem.s16(0x1F8000EE), main_z = main_actor.s16(0x36), flags_66 = follow.u8(0x66);

// The window runs from 460 to 600 units above the main actor's y value, and the record's y starts
// at 0. The last cases cut the path into its parts: the part at 0x80111EA0 takes a speed in a1 and
// stores it, and the part at 0x80111EAC adds the stored speed to y.
TEST(VerticalFollow, MovesTowardItsWindow) {
    constexpr Place y = follow.s32(0xC), speed = follow.s32(0x18);
    // The record is at 0; these put the main actor so that one edge of the window is `gap` from there.
    const auto near_side = [&](int gap, int old) {
        // A gap of 8 puts the main actor at -452 and so the near edge at 8. A negative +0x17E
        // moves that edge from 460 to 580: with a gap of -116 the actor is at -576, and the record
        // goes to 4.
        return Values{{main_actor.s32(0x30), gap - 460 * unit}, {speed, old}};
    };
    // A gap of -300 puts the main actor at -900, so the far edge is at -300 and the record is 300
    // past it. With +0x145 set, 256 of that is a dead band and the move is -44. At -400 the
    // remaining -144 is cut to -96.
    const auto far_side = [&](int gap, int old) {
        return Values{{main_actor.s32(0x30), gap - 600 * unit}, {speed, old}};
    };
    // y and speed end up equal because y starts at 0 and the new speed is added to it once. The
    // near-side snap can't use this: it changes y and leaves the old speed of 5 in place.
    const auto moves = [&](int by) { return only({{y, by}, {speed, by}}); };
    const Values byte_145_set{main_actor.u8(0x145), 1};
    // On the near side a speed above the gap drops to the gap, and 80 units is the most it can
    // move. Otherwise a negative speed counts as 0 and 16 is added. A speed of 9 with a gap of 9
    // is not above the gap, so it becomes 25. On the far side, a gap of -23 with an old speed of 5
    // leaves at 0x80111E0C with the speed cleared; the code there depends on the -22 units in a2
    // and the record in a0.
    play({"stage-b-01", 0x80111D60, {follow}},
         {
             {.name = "within", .given = far_side(0, 5), .holds = only({speed, 0}), .result = 1},
             {.name = "snaps", .given = near_side(8 * unit, 5), .holds = only({y, 8 * unit})},
             {.name = "with +0x17E negative",
              .given = {near_side(-116 * unit, 5), {main_actor.s16(0x17E), -1}},
              .holds = only({y, 4 * unit})},
             {.name = "speed above the gap",
              .given = near_side(0x4FFFFF, 90 * unit),
              .holds = {moves(0x4FFFFF), {v1, 0x4FFFFF}}},
             {.name = "speed cap", .given = near_side(81 * unit, 90 * unit), .holds = moves(80 * unit)},
             {.name = "speeds up", .given = near_side(9 * unit, 9 * unit), .holds = moves(25 * unit)},
             {.name = "negative speed cleared", .given = near_side(9 * unit, -5), .holds = moves(16 * unit)},
             {.name = "far side, within -22.0", .given = far_side(-22 * unit, 5), .holds = moves(-22 * unit)},
             {.name = "far side, speed below the gap",
              .given = far_side(-23 * unit, -24 * unit),
              .holds = {moves(-22 * unit), {a2, -22 * unit}}},
             {.name = "leaves the addition to the host",
              .given = far_side(-23 * unit, 5),
              .holds = only({{speed, 0}, {v0, 0}, {v1, 0xFFFEA000}, {a0, follow}, {a2, -22 * unit}}),
              .exit = 0x80111E0C},
             {.name = "+0x145 set, inside the dead band",
              .given = {byte_145_set, far_side(-256 * unit, 5)},
              .holds = only()},
             {.name = "+0x145 set, beyond it",
              .given = {byte_145_set, far_side(-300 * unit, 5)},
              .holds = {moves(-44 * unit), {v1, -44 * unit}}},
             {.name = "+0x145 set, far beyond it",
              .given = {byte_145_set, far_side(-400 * unit, 5)},
              .holds = {moves(-96 * unit), {v1, -96 * unit}}},
             // What the next body finds on its way in.
             {.name = "hands the gap over",
              .given = near_side(0x4FFFFF, 90 * unit),
              .answers = {0x80111EA0, stops},
              .holds = {{v0, 80 * unit}, {a1, 0x4FFFFF}},
              .exit = 0x80111EA0},
             {.name = "hands the speed-up over",
              .given = near_side(9 * unit, 9 * unit),
              .answers = {0x80111EAC, stops},
              .holds = {{v0, 25 * unit}, {v1, 16 * unit}, {speed, 25 * unit}},
              .exit = 0x80111EAC},
             {.name = "hands the far side over",
              .given = far_side(-23 * unit, 5),
              .answers = {0x80111E20, stops},
              .holds = {v0, 8 * unit},
              .exit = 0x80111E20},
             {.name = "entered with a speed", .given = {a1, 7}, .holds = moves(7), .start = 0x80111EA0},
             {.name = "entered to move", .given = {speed, 7}, .holds = moves(7), .start = 0x80111EAC},
         });
}

// With the limit at -7000, a scratch y of -7010 is 10 away and snaps, while -7011 is 11 away and
// moves by an eighth, 1.375 units. That case checks the full word because the fraction doesn't
// show in scratch_y.
TEST(PerCallService, StepsTheScratchYTowardTheHeightTarget) {
    // word_114 receives the negated sum of the record's +0x28 and +0x34: 5 and 6 give -11, which
    // is also the result.
    constexpr Place limit = mem.s16(0x1F8000E2), word_114 = mem.s32(0x1F800114);
    // The main actor's z bounds how far the limit can go: -9500 counts as -8000 at z 12500 and as
    // -9000 at z 14500, so -7990 and -8995 are near enough to snap. With +0x76 set, a limit of
    // -6449 is stored back as -6450 and the scratch y stays put.
    play({"stage-b-01", 0x80111EC8, {follow}, {{limit, -7000}, {scratch_y, -7010}}},
         {
             {"snaps",
              {{follow.s32(0x28), 5}, {follow.s32(0x34), 6}},
              {},
              {{0x8006D2AC, follow},
               {0x8006D960, follow, follow + 8},
               {0x8006D654, follow},
               {0x8006DA54, follow, follow + 8},
               {0x8006D02C, follow}},
              only({{scratch_y, -7000}, {flags_66, 2}, {word_114, -11}}),
              -11},
             {.name = "an eighth",
              .given = {scratch_y, -7011},
              .holds = only({mem.s32(0x1F8000D4), -7011 * unit + 11 * unit / 8})},
             {.name = "the floor",
              .given = {{limit, -9500}, {scratch_y, -7990}, {main_z, 12500}},
              .holds = {scratch_y, -8000}},
             {.name = "the floor at z 14500",
              .given = {{limit, -9500}, {scratch_y, -8995}, {main_z, 14500}},
              .holds = {scratch_y, -9000}},
             {.name = "+0x76 set", .given = {{limit, -6449}, {follow.u8(0x76), 1}}, .holds = only({limit, -6450})},
             {.name = "held", .given = {main_actor.u8(0x17A), 1}, .holds = only()},
             // The limit is read twice before the scratch y, and once more for the snap; the terms of the word at
             // 0x1F800114 stay in the registers.
             {.name = "in order",
              .given = {{follow.s32(0x28), 5}, {follow.s32(0x34), 6}},
              .holds = {{a0, 0x1F8000D0}, {a1, 6}, {v1, 11}},
              .accesses = {etc, load(main_z), load(limit), load(limit), load(scratch_y), load(limit),
                           store(scratch_y, -7000), etc}},
         });
}

constexpr Place mode_byte = follow.u8(3), main_byte_2A = main_actor.u8(0x2A), follow_flags = follow.u8(0x72),
                byte_74 = follow.u8(0x74), half_56 = follow.s16(0x56), half_26 = follow.s16(0x26),
                half_4A = follow.s16(0x4A), flag_byte = follow.u8(0x64);
// Replaces slot 22 of the mode table, four bytes a slot, so that a record whose mode byte is 22
// enters the given block. The slot lies at 0x80109B94, the value that the foreign mode expects in
// v1. It has no effect on a case that changes the mode byte.
Values in_mode(Address block) { return {mem.u32(0x80109B3C + 4 * 22), block}; }
const Values stepping{{mode_byte, 22}, {scratch_y, -10000}};

// These orders don't show in the final values. Swapping the load of the flag byte with the store
// to +0x72, for example, would leave the same memory behind.
TEST(FollowStep, ReadsItsFlagByteBeforeWhatItStoresFirst) {
    play({"stage-b-01", 0x80112068, {follow}, stepping},
         {
             {.name = "the mode byte after the flag byte",
              .given = {mode_byte, 23},
              .accesses = {etc, store(follow_flags, 0), load(flag_byte), load(mode_byte), store(flag_byte), etc}},
             {.name = "the service mode sets bit 7",
              .given = {in_mode(0x80112588), {main_byte_2A, 2}},
              .accesses = {etc, load(mem.u32(0x80109B3C + 4 * 22)), load(flag_byte), store(follow_flags, 0),
                           store(flag_byte, 0x80), etc}},
             // The approach toward -9900 reads the scratch y twice before its step; the +0x8C ramp reads +0x8C and
             // the scratch x before the stores that come first in their blocks.
             {.name = "the approach toward -9900 reads the scratch y twice",
              .given = {in_mode(0x80112630), {main_actor.u8(0), 8}},
              .accesses = {etc, store(byte_74, 4), load(scratch_y), load(scratch_y), store(scratch_y, -9968),
                           load(scratch_y), etc}},
             {.name = "the +0x8C ramp reads before it stores",
              .given = {in_mode(0x801126C0), {main_actor.u8(0x16A), 6}},
              .accesses = {etc, load(follow.s16(0x8C)), store(follow_flags, 64), store(follow.s16(0x8C), 3),
                           load(half_26), store(half_26, 10), load(scratch_x), store(half_1E, -3750), etc}},
         });
}

TEST(FollowStep, RunsItsModes) {
    const Values state_byte_is_8{main_actor.u8(0), 8}, service{in_mode(0x80112588), {main_byte_2A, 2}};
    // The approach moves 32 a call from either side, -10000 to -9968 and -9867 to -9899, and lands
    // on -9900 when less is left, as from -9918. The ramp adds 3 to +0x8C but stops at 128, so 126
    // ends there; it also adds 10 to +0x26 and takes 16 from the scratch x.
    play({"stage-b-01", 0x80112068, {follow}, stepping},
         {
             {"no mode, final ceiling",
              {{mode_byte, 23}, {flag_byte, 0xFF}, {main_actor.u8(0x61), 1}, {scratch_y, -6800}},
              {},
              {},
              only({{flag_byte, 0x7F}, {follow_flags, 64}, {byte_74, 2}, {half_4A, -6800}, {v1, 0x1F8000D0}}),
              -6800},
             {"mode block 0x801120D8",
              {in_mode(0x801120D8), {main_byte_2A, 4}, {half_26, 1}, {byte_74, 1}},
              {},
              {},
              only({{mode_byte, 23}, {half_1E, -1750}, {half_56, 256}, {half_26, 0}, {byte_74, 0}}),
              2},
             {"+0x2A of 1, depth bound",
              {in_mode(0x801120E8), {main_byte_2A, 1}, {scratch_z, 4413}},
              {},
              {},
              {{mode_byte, 22}, {flags_66, 1}, {scratch_z, 4413}}},
             {"+0x2A of 2, next mode", {in_mode(0x801120E8), {main_byte_2A, 2}}, {}, {}, {mode_byte, 23}},
             {"service mode",
              {service, {main_z, 17000}},
              {},
              {{0x80111EC8, follow}, {0x8006E464, follow}},
              only({{flag_byte, 0x80}, {follow_flags, 2}})},
             {"+0x2A of 1, mode before",
              {service, {main_byte_2A, 1}},
              {},
              {},
              only({{flag_byte, 0x80}, {mode_byte, 21}})},
             {"+0x26 and +0x56 set",
              {in_mode(0x801125EC), state_byte_is_8, {main_byte_2A, 5}},
              {},
              {},
              only({{half_26, -1800}, {half_56, -576}, {half_1E, -1750}})},
             {"nothing set from +0x2A of 6", {in_mode(0x801125EC), state_byte_is_8, {main_byte_2A, 6}}, {}, {}, only()},
             {"+0x00 not 8", in_mode(0x801125EC), {}, {}, only({mode_byte, 0})},
             {"approach toward -9900",
              {in_mode(0x80112630), state_byte_is_8},
              {},
              {},
              only({{scratch_y, -9968}, {half_1E, -2250}, {byte_74, 4}, {a0, 0x1F8000D0}})},
             {"approach snaps from -9918",
              {in_mode(0x80112630), state_byte_is_8, {scratch_y, -9918}},
              {},
              {},
              {scratch_y, -9900}},
             {"approach from -9867 steps 32",
              {in_mode(0x80112630), state_byte_is_8, {scratch_y, -9867}},
              {},
              {},
              {scratch_y, -9899}},
             {"+0x8C ramp",
              {in_mode(0x801126C0),
               {main_actor.u8(0x16A), 6},
               {follow.s16(0x8C), 126},
               {half_26, 480},
               {scratch_x, 7200}},
              {},
              {},
              only({{half_56, 256},
                    {follow_flags, 64},
                    {follow.s16(0x8C), 128},
                    {half_26, 490},
                    {half_1E, -3750},
                    {scratch_x, 7184},
                    {v1, 0x1F8000D0},
                    {a0, 0x1F8000D0}})},
             {"+0x16A not 6",
              {in_mode(0x801126C0), {half_26, 500}},
              {},
              {},
              only({{half_56, 256}, {half_26, 0}, {mode_byte, 0}, {half_1E, -1750}})},
             // A mode that the table sends elsewhere finds its slot in v1 and the main actor in a1.
             {.name = "a foreign mode",
              .given = in_mode(nowhere),
              .holds = {{v1, 0x80109B94}, {a1, 0x800E7E80}},
              .exit = nowhere},
         });
}

TEST(FollowStep, RunsItsCaseBlocks) {
    // The second table starts at 0x80109B9C and is indexed by the main actor's +0x2A less 5, so
    // the 44 given to all cases reaches slot 39, at 0x80109C38. in_mode has to send the record to
    // 0x801120E8 first, or this slot is not consulted.
    const auto in_case = [](Address block, int z) {
        return Values{{mem.u32(0x80109B9C + 4 * 39), block}, {main_z, z}};
    };
    // The first call must find the main actor's position already copied: 11, 22 and 9500 sit in
    // the high halves of the words at follow +8, +0xC and +0x10. The second call takes three words
    // with the aim point in their high halves, and their low halves may hold anything. The 9500 is
    // fixed here, so a case that uses this must pass the same z to in_case.
    const auto copy_and_aim = [](int x, int y, int z) {
        return Calls{
            {0x8006E3F4, follow, follow + 8,
             with({{flag_byte, 0x80}, {follow.s16(0xA), 11}, {follow.s16(0xE), 22}, {follow.s16(0x12), 9500}})},
            {0x8006CEC4, 0x1F8000D0, halves({any, x, any, y, any, z}), 224}};
    };
    const Values bytes_816_and_817{mem.u8(0x800BF816), {1, 2}};
    // A ceiling is an upper bound on the scratch y, so -9000 is pulled to -9130. The depth window
    // keeps the scratch z from 12013 to 12682: 0 becomes 12013 and 13000 becomes 12682, while
    // 12681 is left alone and +0x66 stays 0.
    play({"stage-b-01",
          0x80112068,
          {follow},
          {stepping, in_mode(0x801120E8), {main_byte_2A, 44}, {main_actor.s16(0x2E), 11}, {main_actor.s16(0x32), 22}}},
         {
             {"z at 15411", in_case(0x8011219C, 15411), {}, {}, {follow_flags, 2}},
             // The case finds the slot that it came through, the scratch record's base and -1750.
             {.name = "leaves for its case",
              .given = in_case(0x80002000, 15411),
              .holds = {{v1, 0x80109C38}, {a0, 0x1F8000D0}, {a2, -1750}},
              .exit = 0x80002000},
             {"ORs 6 into +0x72", in_case(0x8011232C, 0), {}, {}, {follow_flags, 6}},
             {"z below 9500", in_case(0x801121C4, 9499), {}, {}, {a0, follow}},
             {"z at 9500", in_case(0x801121C4, 9500), {}, copy_and_aim(6400, -9800, 9500)},
             {"y below -11000",
              {in_case(0x80112238, 5161), {main_actor.s16(0x32), -11001}},
              {},
              {},
              {{follow_flags, 3}, {scratch_z, 5900}, {flags_66, 1}}},
             {"y at -11000 or more", in_case(0x80112238, 5022), {}, {}, {{follow_flags, 0}, {scratch_z, 5300}}},
             {"ceiling at -9130",
              {in_case(0x80112304, 0), {scratch_y, -9000}},
              {},
              {},
              {{scratch_y, -9130}, {half_4A, -9130}, {byte_74, 2}}},
             {"ceiling at -7800",
              {in_case(0x8011252C, 4299), {scratch_y, -7000}},
              {},
              {},
              {{scratch_y, -7800}, {half_4A, -7800}, {half_56, 0}}},
             {"no ceiling from z 6300",
              {in_case(0x8011252C, 6300), {scratch_y, -7000}},
              {},
              {},
              {{scratch_y, -7000}, {half_56, 256}}},
             {"byte 0x800BF816 clear",
              in_case(0x80112340, 9500),
              {},
              copy_and_aim(5468, -10933, 10205),
              {half_1E, -2248}},
             {"case 0x801123DC", {in_case(0x801123DC, 9500), bytes_816_and_817}, {}, copy_and_aim(5468, -10933, 10205)},
             {"0x800BF816 set and 0x800BF817 of 2",
              {in_case(0x80112340, 12001), bytes_816_and_817},
              {},
              {{0x8006E3F4, with({s0, 0x1F8000D0})}},
              {{main_z, 12000}, {follow.s16(0x12), 12000}, {scratch_x, 4165}, {scratch_y, -10457}, {scratch_z, 11802}}},
             {"case 0x80112448", in_case(0x80112448, 9500), {}, copy_and_aim(4565, -11544, 11032), {half_1E, -2150}},
             {"depth window, lower bound",
              {in_case(0x80112448, 0), bytes_816_and_817},
              {},
              {},
              {{scratch_z, 12013}, {flags_66, 1}}},
             {"depth window, upper bound",
              {in_case(0x80112448, 0), bytes_816_and_817, {scratch_z, 13000}},
              {},
              {},
              {scratch_z, 12682}},
             {"depth window, inside",
              {in_case(0x80112448, 0), bytes_816_and_817, {scratch_z, 12681}},
              {},
              {},
              {flags_66, 0}},
         });
}

}  // namespace
}  // namespace test
