/*
 * Checks two routines that share a state byte at +4 and a pair of data pointers. The first keeps a
 * record at a fixed offset from its parent, turned by the parent's rotation, as long as their flag
 * bits meet; the second leaves its record where it is. Both set up in state 0, stay in state 1,
 * and hand the record to resident_8007A624 in states 2 and 3.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address ride_on_parent = 0x80111158, stay_in_place = 0x801113DC, resident_8007A624 = 0x8007A624;
constexpr Record self = record(0), parent = record(1);
// base_data is the lasting pointer and working_data its copy, renewed on a running frame. A
// base_data of zero is replaced by the routine's own block + 4, while any other value is kept.
constexpr Place frame_flag = self.u8(1), state = self.u8(4), working_data = self.u32(0x34), base_data = self.u32(0x38);
constexpr Place parent_state = parent.u8(4), parent_flags = parent.u8(0x72);
constexpr Address attachment_block = 0x8011BC28, free_object_block = 0x8011BB64;

// The first two halfwords of a block go to +0x44 and +0x46 on set-up, and the pointers then refer
// to what follows them, at +4.
const Values blocks = {{mem.u16(attachment_block), {0x1111, 0x2222}}, {mem.u16(free_object_block), {0x3333, 0x4444}}};

/// The parent at (1000, 2000, 3000), in state 1, with its rotation from +0x98.
Values parent_at(std::initializer_list<Word> rotation) {
    // Rotation entries are fixed point with 4096 as 1, nine halfwords row by row.
    return {{parent_state, 1},
            {parent.s16(0x2E), 1000},
            {parent.s16(0x32), 2000},
            {parent.s16(0x36), 3000},
            {parent.s16(0x98), rotation}};
}
const Values unrotated = parent_at({4096, 0, 0, 0, 4096, 0, 0, 0, 4096});

// The mask is tested against the parent's flags at +0x72, and one shared bit is enough: 6 meets 2,
// but 2 does not meet 4.
Values riding(s32 mask, s32 offset) {
    return {{self.u32(0x10), parent}, {self.u32(0x50), mask}, {self.s32(0x54), offset}};
}
Values placed_at(s32 x, s32 y, s32 z) { return {{self.s16(0x2C), {x, y, z}}, {frame_flag, 1}}; }

TEST(ParentAttachment, SetsUpAndSitsAtItsOffsetInTheParentsAxes) {
    // The offset in the parent's axes is (-110, 192, k), so without rotation k = 160 gives (890,
    // 2192, 3160). In the last row x is 999 because each product is shifted down by itself: -110
    // gives -1 and 192 gives 0. Adding them first would give 82, which shifts to 0 and leaves
    // 1000.
    play({"stage-n", ride_on_parent, {self}, blocks + unrotated + Values{parent_flags, 2}},
         {
             {"mask 2, k = 160, on set-up",
              Values{state, 0} + riding(2, 160),
              {},
              {},
              only({placed_at(890, 2192, 3160),
                    {{state, 1}, {working_data, attachment_block + 4}, {base_data, attachment_block + 4}},
                    {{self.u16(0x44), 0x1111}, {self.u16(0x46), 0x2222}}})},
             {"mask 6, k = -160", Values{state, 1} + riding(6, -160), {}, {}, placed_at(890, 2192, 2840)},
             {"a rotation entry of 1 rounds down",
              Values{{state, 1}, parent_at({1, 1, 0, 0, 4096, 0, 0, 0, 4096})} + riding(2, 0),
              {},
              {},
              placed_at(999, 2192, 3000)},
         });
}

// The position is built up in memory: first the parent's place, then the term for k, then the one
// for -110, then the one for 192. Here k = 160 adds (160, 80, -160), -110 takes 110 from y, giving
// 1970, and 192 brings z to 3032. frame_flag comes last, once the position is complete.
TEST(ParentAttachment, AddsEachTermOnItsOwnInOrder) {
    // Rows (0 0 1), (1 0 0.5), (0 1 -1): every term lands on another coordinate.
    play({"stage-n",
          ride_on_parent,
          {self},
          blocks + parent_at({0, 0, 4096, 4096, 0, 2048, 0, 4096, -4096}) + riding(2, 160)
              + Values{{parent_flags, 2}, {state, 1}, {base_data, 0x80100000}}},
         {
             {.name = "turned",
              .calls = {},
              .stores = {{working_data, 0x80100000},
                         {self.s16(0x2C), 1000},
                         {self.s16(0x2E), 2000},
                         {self.s16(0x30), 3000},
                         {self.s16(0x2C), 1160},
                         {self.s16(0x2E), 2080},
                         {self.s16(0x30), 2840},
                         {self.s16(0x2C), 1160},
                         {self.s16(0x2E), 1970},
                         {self.s16(0x30), 2840},
                         {self.s16(0x2C), 1160},
                         {self.s16(0x2E), 1970},
                         {self.s16(0x30), 3032},
                         {frame_flag, 1}}},
         });
}

TEST(ParentAttachment, StaysPutAndRunsItsEndStates) {
    // These values differ from anything the routine would store, so an unmet mask can be seen to
    // leave both the old position and the old flag.
    const Values kept = {{self.s16(0x2C), {7, 8, 9}}, {frame_flag, 5}};
    // The data pointers are renewed even when the mask is not met. If the parent is in state 2,
    // though, the record goes to state 2 in the same call, before the pointers are touched, so
    // working_data keeps its 0x1234.
    play(
        {"stage-n", ride_on_parent, {self}, blocks + unrotated + kept},
        {
            {"mask not met",
             Values{{state, 1}, {parent_flags, 4}} + riding(2, 160),
             {},
             {},
             only({{working_data, attachment_block + 4}, {base_data, attachment_block + 4}})},
            {"own pointer kept",
             Values{{state, 1}, {parent_flags, 4}, {base_data, 0x80100000}} + riding(2, 160),
             {},
             {},
             only({working_data, 0x80100000})},
            {.name = "parent in state 2 on the set-up frame",
             .given = Values{{state, 0}, {parent_state, 2}, {working_data, 0x1234}} + riding(2, 160),
             .calls = {},
             .stores = {{state, 1}, {base_data, 0}, {self.u16(0x44), 0x1111}, {self.u16(0x46), 0x2222}, {state, 2}}},
            {"state 2", Values{state, 2} + riding(2, 160), {}, {{resident_8007A624, self}}, only()},
            {"handed to resident_8007A624", Values{state, 3} + riding(2, 160), {}, {{resident_8007A624, self}}, only()},
            {"state 4 does nothing", Values{state, 4} + riding(2, 160), {}, {}, only()},
        });
}

TEST(FreeStandingObject, PublishesItsBlockAndStaysRunning) {
    // Set-up clears base_data first, so the 0x80100000 left there is dropped in favour of the
    // routine's own block. In state 1 the same value survives, because only zero is replaced.
    play({"stage-n", stay_in_place, {self}, blocks},
         {
             {.name = "set-up",
              .given = {{state, 0}, {self.u16(0x32), 0x5555}, {base_data, 0x80100000}},
              .calls = {},
              .stores = {{state, 1},
                         {base_data, 0},
                         {self.u16(0x32), 0},
                         {self.u16(0x44), 0x3333},
                         {self.u16(0x46), 0x4444},
                         {working_data, 0},
                         {base_data, free_object_block + 4},
                         {working_data, free_object_block + 4},
                         {frame_flag, 1}}},
             {"own pointer kept",
              {{state, 1}, {base_data, 0x80100000}},
              {},
              {},
              only({{working_data, 0x80100000}, {frame_flag, 1}})},
             {"state 2", {state, 2}, {}, {{resident_8007A624, self}}, only()},
             {"handed to resident_8007A624", {state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"state 4 does nothing", {state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
