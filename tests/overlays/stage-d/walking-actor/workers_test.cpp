/*
 * Plays the walking actor's routines one at a time: the wait for its parent, the drop to the
 * ground, the walk with its six sub-states, and the motion step and range test that the walk
 * calls. In the walk's rows those two helpers are replaced by given answers; later tests play them
 * directly. The drop ends by writing state 2 and sub-state 4, which is where the walk's range
 * check begins. The range test is played in several overlays, since its code is laid out
 * differently among them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), link = record(2);
constexpr Address resident_8004766C = 0x8004766C, resident_80077B5C = 0x80077B5C, resident_80049250 = 0x80049250,
                  resident_80049674 = 0x80049674, resident_80049760 = 0x80049760, resident_80074590 = 0x80074590,
                  resident_80077B38 = 0x80077B38, resident_rand = 0x8009A450, ramp_step = 0x80127450,
                  motion_step = 0x80126AA8, range_test = 0x801274BC;
// The cell at +0x32 is the upper half of the 32-bit height at +0x30, so whole units can be added
// to it without touching the fraction below.
constexpr Place byte_01 = self.u8(1), state = self.u8(5), sub = self.u8(6), countdown = self.u16(0x40),
                speed = self.u16(0x44), walking_direction = self.u8(0x47), vspeed = self.s16(0x4A),
                acceleration = self.s16(0x50), air = self.s16(0x64), y = self.u16(0x32),
                scratch_17C = mem.u16(0x1F80017C);

TEST(WalkingActor, WaitsForItsParentBeforeTheDrop) {
    // The drop is armed only once the parent's byte reads 0. The last number in a row is the value
    // returned, 20 while waiting and 1 after arming.
    play(
        {"stage-d-07", 0x80127420, {self}, {{self.u32(0x10), parent}}},
        {
            {"the parent's +0x5E nonzero", {parent.u8(0x5E), 2}, {}, {}, only(), 20},
            {"the parent's +0x5E zero arms the drop", {}, {}, {}, only({{countdown, 20}, {vspeed, 20}, {state, 1}}), 1},
        });
}

TEST(WalkingActor, DropsUntilTheGroundTestReportsContact) {
    // The usual pass of the drop: the height changes between the second and third call, so the
    // ground test sees the new height.
    const Calls fall_calls{{resident_8004766C, self}, {resident_80077B5C, self}, {resident_80049250, self, 0, 30}};
    // Made on two occasions, when the countdown runs out and again on contact with the ground.
    const Calls landing{{resident_80077B38, self, 0x8014C808, 23}};
    // State 2 with sub-state 4 hands over to the walk at its range check, not at idle.
    const Values walking{{speed, 2048}, {self.u8(0), 1}, {self.s16(0x80), {30, 60, 60, 90}}, {state, 2}, {sub, 4}};
    // The count is lowered first and ends when the result is negative as a signed half: 0 becomes
    // 0xFFFF and ends, while 0x8000 becomes 0x7FFF and goes on. A count of 20 therefore lasts 21
    // passes. On contact, bit 0 of the ground test's answer selects the air state, 0 when set and
    // 4 when only bit 1 is. The first landing row also fixes the order of the stores: height, air
    // state, then the walking values.
    const Rows rows{
        {"counts down", {{countdown, 5}, {vspeed, 20}, {y, 100}}, {}, fall_calls, only({{countdown, 4}, {y, 120}})},
        {"count runs out",
         {{countdown, 0}},
         {},
         {{resident_8004766C}, landing, {resident_80077B5C}, {resident_80049250}},
         {{countdown, 0xFFFF}, {sub, 1}}},
        {"a count of 0x8000 goes on", {{countdown, 0x8000}}, {}, fall_calls, only({countdown, 0x7FFF})},
        {"falls while the ground test answers 0", {{sub, 1}, {vspeed, -3}, {y, 0}}, {}, fall_calls, only({y, 0xFFFD})},
        {"no drop in another sub-state", {sub, 2}, {}, {{resident_8004766C, self}}, only()},
        {"lands with bit 0, byte +1 set",
         {{sub, 1}, {byte_01, 1}, {air, 9}},
         {resident_80049250, 1},
         {etc, {resident_80049250}, {resident_80074590, 152, 18, 0}, {resident_80049674, self}, landing},
         only({walking, {air, 0}}),
         any,
         {{y, 0}, {air, 0}, walking}},
        {"lands without bit 0, byte +1 clear",
         {{sub, 1}},
         {resident_80049250, 2},
         {etc, {resident_80049250}, {resident_80049760, self}, landing},
         {walking, {air, 4}}},
    };
    play({"stage-d-45", 0x801266C8, {self}}, rows);
}

// The assignment of the case table under which the walk's own writes lead from idle and back.
const Values walk_table{{mem.u32(0x80109BBC), {0x801268B4, 0x8012697C, 0x801269AC, 0x801269D0, 0x80126A20, 0x80126A64}},
                        {self.u32(0x10), parent}};

TEST(WalkingActor, WalksWaitsAndHopsByItsLink) {
    // Both calls come first in each sub-state, even beyond the table, so a range result is at hand
    // whether or not it is used.
    const Calls opening{{resident_80077B5C, self}, {range_test, self}};
    // In idle the first random answer picks the action: 1 walks, 7 waits, 0x0A and 0x0F hop. The
    // last one sets a duration from its low six bits, so 0x5F gives 0x1F and 0x7F gives 0x3F, or
    // chooses between the two hops. After the drop the path runs 4, 5, 3 and then 0, because the
    // repeated hop lands in an ordinary hop and that one lands in idle. A motion_step answer of
    // 0x10000 still counts as flying, since only its low half is tested.
    const Rows rows{
        {"idle: turns round and walks a while",
         {{sub, 0}, {walking_direction, 1}},
         {{range_test, -1}, {resident_rand, {1, 0x23, 0x5F}}},
         {opening, resident_rand, resident_rand, resident_rand},
         only({{walking_direction, 0}, {sub, 1}, {countdown, 0x1F}})},
        {"idle: waits a while, keeping its direction",
         {{sub, 0}, {walking_direction, 1}},
         {{range_test, 0}, {resident_rand, {0x07, 0x7F}}},
         {opening, resident_rand, resident_rand},
         only({{sub, 2}, {countdown, 0x3F}})},
        {"idle: a hop at -4096",
         {{sub, 0}},
         {{range_test, 0}, {resident_rand, {0x0A, 1}}},
         {opening, resident_rand, resident_rand},
         only({{sub, 3}, {air, 1}, {vspeed, -4096}, {acceleration, 512}})},
        {"idle: a hop at -5120",
         {{sub, 0}},
         {{range_test, 1}, {resident_rand, {0x0F, 0}}},
         {etc},
         {{vspeed, -5120}, {acceleration, 256}}},
        {"walk takes its direction from a range result of 1",
         {{sub, 1}, {countdown, 3}},
         {range_test, 1},
         {opening, {motion_step, self}},
         only({{walking_direction, 1}, {countdown, 2}})},
        {"walk keeps its direction for a range result of -1",
         {{sub, 1}, {walking_direction, 1}},
         {range_test, -1},
         {etc},
         only({{countdown, 0xFFFF}, {sub, 0}})},
        {"wait runs out",
         {{sub, 2}, {countdown, 0}, {walking_direction, 1}},
         {range_test, 0},
         {opening},
         only({{countdown, 0xFFFF}, {sub, 0}})},
        {"hop in flight",
         {{sub, 3}},
         {{range_test, 1}, {motion_step, 0x10000}},
         {opening, {ramp_step, self}, {motion_step, self}},
         only()},
        {"hop lands",
         {{sub, 3}, {walking_direction, 1}},
         {{range_test, 0}, {motion_step, 4}},
         {etc},
         only({{walking_direction, 0}, {speed, 1024}, {sub, 0}})},
        {"range check: far ahead, a motion step", {{sub, 4}}, {range_test, 1}, {opening, {motion_step, self}}, only()},
        {"range check: a little ahead, hops",
         {{sub, 4}, {speed, 7}},
         {range_test, -1},
         {opening},
         only({{vspeed, -4096}, {acceleration, 512}, {speed, 0}, {air, 1}, {sub, 5}})},
        {"the repeated hop lands in a hop",
         {{sub, 5}},
         {motion_step, 1},
         {opening, {ramp_step, self}, {motion_step, self}},
         only({{sub, 3}, {air, 1}, {vspeed, -4096}})},
        {"the repeated hop still flying", {{sub, 5}}, {}, {etc}, only()},
        {"no sub-state beyond the table", {{sub, 6}}, {}, {opening}, only()},
        {"resident_80074590 with 152 when the low five bits of 0x1F80017C are 0, by chance",
         {{sub, 6}, {byte_01, 1}, {scratch_17C, 64}},
         {resident_rand, 1},
         {opening, resident_rand, {resident_80074590, 152, 18, 0}},
         only()},
        {"no call while those bits are not 0", {{sub, 6}, {byte_01, 1}, {scratch_17C, 65}}, {}, {opening}, only()},
    };
    play({"stage-d-45", 0x8012681C, {self}, walk_table}, rows);
}

TEST(WalkingActor, MovesAlongItsDirectionAndTestsTheGround) {
    // Position has 16 fraction bits, and the direction halves are multiplied by the speed: 3 *
    // 1024 = 3072 along x and -2 * 1024 = -2048 along z.
    const Values moving{
        {self.s16(0x48), 3}, {self.s16(0x4C), -2}, {speed, 1024}, {self.s32(0x2C), 0x10000}, {self.s32(0x34), 0x20000}};
    const Values ahead{{self.s32(0x2C), 0x10000 + 3072}, {self.s32(0x34), 0x20000 - 2048}};
    // With the walking direction at 0 the same products are taken away instead of added.
    const Values behind{{self.s32(0x2C), 0x10000 - 3072}, {self.s32(0x34), 0x20000 + 2048}};
    // In the air the vertical speed has eight fraction bits: -512 moves y by -2, from 0x64 to
    // 0x62. On the ground y gains 10 whole units plus 5 * 1024 in the fraction. Rising skips the
    // ground test, so its given answer of 1 must not reach the result. The result is the answer's
    // low half with its sign, which turns 0xFFFE into -2.
    const Rows rows{
        {"on the ground: y gains 10 and the vertical speed times the signed speed",
         {moving, {walking_direction, 1}, {vspeed, 5}, {self.s32(0x30), 0x00640000}},
         {},
         {{resident_8004766C, self}, {resident_80049250, self, 0, 30}},
         only({ahead, {self.s32(0x30), 0x006E0000 + 5 * 1024}}),
         0},
        {"against its direction, rising: no ground test",
         {moving, {air, 1}, {vspeed, -512}, {self.s32(0x30), 0x00640000}},
         {resident_80049250, 1},
         {{resident_8004766C, self}},
         only({behind, {self.s32(0x30), 0x00620000}}),
         0},
        {"falling, bit 0",
         {moving, {air, 2}},
         {resident_80049250, 0x10001},
         {etc, {resident_80049674, self}},
         {{air, 0}},
         1},
        {"falling, bit 1",
         {moving, {air, 2}},
         {resident_80049250, 0xFFFE},
         {etc, {resident_80049760, self}},
         {{air, 4}},
         -2},
        {"no vertical motion while the air state's low bits are clear",
         {moving, {walking_direction, 1}, {air, 8}, {vspeed, 0x7F00}},
         {resident_80049250, 4},
         {{resident_8004766C}, {resident_80049250}},
         only({ahead}),
         4},
    };
    play({"stage-d-45", 0x80126AA8, {self}}, rows);
}

TEST(WalkingActor, RangesItsLinkOnTheXHalvesAlone) {
    // The link's x is read at +0x2C but the actor's own at +0x2E, so the two records must not be
    // given the same offset.
    const auto row = [](const char* name, int ahead, int result) {
        return Row{name, {{link.u16(0x2C), 1000 + ahead}, {self.u16(0x2E), 1000}}, {}, {}, only(), result};
    };
    // The difference is taken as a signed half: up to 250 gives 0, 251 to 600 gives -1 and more
    // gives 1. A gap of 40000 wraps to -25536 and so counts as behind.
    const Rows rows{row("near", 250, 0), row("a little ahead", 251, -1),         row("600 ahead", 600, -1),
                    row("far", 601, 1),  row("wrapped past the half", 40000, 0), row("behind", -2000, 0)};
    // The index 2 at +0x60 selects the parent's word at +0xC8, which holds the link.
    const Values linked{{self.u32(0x10), parent}, {self.s16(0x60), 2}, {parent.u32(0xC8), link}};
    play({"stage-d-15", range_test, {self}, linked}, rows);
    play({"stage-d-44", range_test, {self}, linked}, rows);
    // Where the answer of 1 is a routine of its own, both jumps go through the host.
    play({"stage-d-07", range_test, {self}, linked}, {row("far, through the routine of its own", 601, 1)});
    // Here the row expects control to leave at 0x80127508 with -1 already in the result, for a
    // difference of 300.
    play({"stage-d-27 stage-d-45", range_test, {self}, linked}, {{"a little ahead, into the middle of that routine",
                                                                  {{link.u16(0x2C), 1300}, {self.u16(0x2E), 1000}},
                                                                  {},
                                                                  {},
                                                                  only(),
                                                                  -1,
                                                                  any_stores(),
                                                                  {etc},
                                                                  0x80127508}});
}

// Each height is read before what is added to it, and the range reads the index, the parent, then the two x halves.
TEST(WalkingActor, ReadsEachCellBeforeWhatItAdds) {
    play({"stage-d-45", 0x801266C8, {self}},
         {{.name = "falls",
           .given = {sub, 1},
           .accesses = {etc, resident_80077B5C, load(self.u16(0x32)), load(self.u16(0x4A)), store(self.u16(0x32)),
                        resident_80049250, etc}}});
    // On the ground the 10 is stored to the upper half before the whole word is loaded. If the
    // word were loaded first, its later store would overwrite the 10.
    play({"stage-d-45", 0x80126AA8, {self}},
         {{.name = "rising",
           .given = {self.s16(0x64), 1},
           .accesses = {etc, store(self.u32(0x34)), load(self.u16(0x64)), load(self.u16(0x32)), load(self.u16(0x4A)),
                        store(self.u16(0x32)), resident_8004766C, etc}},
          {.name = "on the ground",
           .accesses = {etc, store(self.u16(0x32)), load(self.u32(0x30)), load(self.u16(0x4A)), store(self.u32(0x30)),
                        resident_8004766C, etc}}});
    play({"stage-d-15", range_test, {self}, {{self.u32(0x10), parent}, {self.s16(0x60), 2}, {parent.u32(0xC8), link}}},
         {{.name = "near",
           .accesses = {load(self.u16(0x60)), load(self.u32(0x10)), load(parent.u32(0xC8)), load(link.u16(0x2C)),
                        load(self.u16(0x2E))}}});
}

}  // namespace
}  // namespace test
