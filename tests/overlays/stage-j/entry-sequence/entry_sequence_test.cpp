/*
 * Runs the entry sequence of an actor one frame at a time. State 0 hands the frame to
 * play_script_body; state 1 takes one point of a path and then does the work of the current
 * sub-state. The sub-states wait for step 251, spin, turn towards a position, wait for +0x70 to
 * run out and at last give the actor back. Path and sub-states are linked through path_index
 * alone: it is raised first, so a sub-state sees the new value, and -1 means that the path is
 * over.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// play_script_body (stage J): "first part of the entry sequence"
constexpr Address run_entry_sequence = 0x8010F714, play_script_body = 0x8010E7A4, resident_8006CBD0 = 0x8006CBD0,
                  resident_800310F4 = 0x800310F4, resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8,
                  resident_80041098 = 0x80041098, path_entries = 0x801193B8, points = 0x8011AD8C;
constexpr Place frame_update_flag = self.u8(1), state = self.u8(5), sub_state = self.u8(6), heading = self.u16(0x56),
                path_index = self.s16(0x6A), jump_elevation_low = self.s8(0x70), played = mem.u8(0x800BFA1A);

// The first value is the jump table for the five sub-states, read from memory. A path_index of -1
// keeps the path out of the rows that do not seed a point.
const Values set_up{{mem.u32(0x80109184), {0x8010F830, 0x8010F864, 0x8010F884, 0x8010F8D0, 0x8010F8FC}},
                    {state, 1},
                    {path_index, -1},
                    {heading, 0x100}};

/// The resident calls that end a frame whose frame_update_flag nothing raised.
const Calls frame_tail{{0x80077E7C, self}, {0x8004190C, self}, {0x800518FC, self}};

/// Point i of the path, and the path entry after it so that the path goes on.
Values path_point(int i) {
    // Points are 6 bytes and path entries 12. The path goes on while the first half of the
    // following entry is not 0, so a row that leaves that entry out ends the path at point i.
    return {{mem.u16(points + 6 * i), {-5, 60, 700}}, {mem.s16(path_entries + 12 * (i + 1)), 1}};
}

// The tail depends on frame_update_flag: it runs while the flag is 0, and the flag is 1
// afterwards. In sub-state 0 the flag is raised without a tail, so those rows expect no tail
// calls.
TEST(EntrySequence, HandsTheFirstPartOnAndSkipsOtherStates) {
    play({"stage-j-01", run_entry_sequence, {self}, set_up},
         {
             {"the first part", {state, 0}, {}, {{play_script_body, self}}, only()},
             {"state 2 only opens and closes its frame", {state, 2}, {}, {}, only()},
             {"a sub-state past the last runs only the frame tail",
              {sub_state, 5},
              {},
              frame_tail,
              only({frame_update_flag, 1})},
             {"no tail once the flag is up", {{sub_state, 5}, {frame_update_flag, 1}}, {}, {}, only()},
         });
}

TEST(EntrySequence, TakesOnePointOfThePathAFrame) {
    // Values that point i must leave in the record. The path entry passed to resident_8006CBD0 is
    // chosen before the call, the point after it: if the call changes the index from 3 to 7, entry
    // 3 was passed but point 7 is placed, and 8 is stored.
    const Values placed{{self.u16(0x2E), -5}, {self.u16(0x32), 60}, {self.u16(0x36), 700}};
    play({"stage-j-01", run_entry_sequence, {self}, set_up},
         {
             {.name = "a point, its index stored between y and z",
              .given = path_point(3) + Values{{path_index, 3}},
              .calls = {{resident_8006CBD0, 0x800E8008, path_entries + 36, with({s0, path_entries})}},
              .holds = only(placed + Values{{path_index, 4}, {frame_update_flag, 1}}),
              .stores = {{self.u16(0x2E), -5},
                         {self.u16(0x32), 60},
                         {path_index, 4},
                         {self.u16(0x36), 700},
                         {frame_update_flag, 1}}},
             {"the last point ends the path",
              {{path_index, 3}, {mem.u16(points + 18), {-5, 60, 700}}},
              {},
              {resident_8006CBD0},
              only(placed + Values{{path_index, -1}, {frame_update_flag, 1}})},
             {"the index is read again after the resident_8006CBD0 step",
              path_point(7) + Values{{path_index, 3}},
              {resident_8006CBD0, sets({path_index, 7})},
              {{resident_8006CBD0, 0x800E8008, path_entries + 36}},
              only(placed + Values{{path_index, 8}, {frame_update_flag, 1}})},
             // Stage O's playback takes the next path entry at the stored half, -32768; this one at the plain sum.
             {"the next path entry of index 0x7FFF is at 0x8000",
              {{path_index, 0x7FFF}, {mem.s16(path_entries + 12 * 0x8000), 1}},
              {},
              {{resident_8006CBD0, 0x800E8008, path_entries + 12 * 0x7FFF}},
              {path_index, -32768}},
             {"no point once it has ended", {}, {}, {}, only({frame_update_flag, 1})},
         });
}

// The heading is a 16-bit angle that gains 0x100 a frame while spinning, so 0xFF80 wraps to 0x80.
// The frame that reaches index 301 still turns once, from 0x100 to 0x200, before sub-state 2 takes
// over.
TEST(EntrySequence, SpinsAndTurnsBesideThePath) {
    // The answers are chosen to show what is kept of them: 0x12345 reaches resident_angle_approach
    // as 0x2345, its low 16 bits, and the 0x180 that comes back becomes the heading as it is.
    play({"stage-j-01",
          run_entry_sequence,
          {self},
          set_up,
          {{resident_800782B0, 0x12345}, {resident_angle_approach, 0x180}}},
         {
             {"the two resident_800310F4 calls wait for step 251",
              path_point(249) + Values{{path_index, 249}},
              {},
              {resident_8006CBD0},
              {{path_index, 250}, {sub_state, 0}}},
             {"step 251 starts them",
              path_point(250) + Values{{path_index, 250}},
              {},
              {resident_8006CBD0, {resident_800310F4, 2819, 0}, {resident_800310F4, 2820, 0}},
              {{path_index, 251}, {sub_state, 1}, {frame_update_flag, 1}}},
             {"a path that ends early leaves it waiting", {sub_state, 0}, {}, {}, only({frame_update_flag, 1})},
             {"spins",
              {{sub_state, 1}, {heading, 0xFF80}},
              {},
              frame_tail,
              only({{heading, 0x80}, {frame_update_flag, 1}})},
             {"stops spinning past step 300",
              path_point(300) + Values{{path_index, 300}, {sub_state, 1}},
              {},
              {resident_8006CBD0, etc},
              {{path_index, 301}, {sub_state, 2}, {heading, 0x200}}},
             {"faces ref_position while the path goes on",
              path_point(40)
                  + Values{{path_index, 40}, {sub_state, 2}, {mem.s16(0x1F800160), -300}, {mem.s16(0x1F800164), 9}},
              {},
              {resident_8006CBD0,
               {resident_800782B0, self + 0x2C, -300, 9},
               {resident_angle_approach, 0x2345, 0x100, 128},
               etc},
              {{heading, 0x180}, {sub_state, 2}}},
             {"and once it has ended, sets +0x70 to 2 and goes on to wait",
              {sub_state, 2},
              {},
              {resident_800782B0, resident_angle_approach, frame_tail},
              only({{heading, 0x180}, {jump_elevation_low, 2}, {sub_state, 3}, {frame_update_flag, 1}})},
         });
}

// +0x70 is read after resident_80041098 has run, so the frame in which that call brings it to 0
// already moves on to sub-state 4. Handing back sets bit 0 of played and keeps the others: 0x80
// becomes 0x81.
TEST(EntrySequence, GivesTheActorBackToTheDriver) {
    play(
        {"stage-j-01", run_entry_sequence, {self}, set_up},
        {
            {"waits while +0x70 is above 0",
             {{sub_state, 3}, {jump_elevation_low, 1}},
             {},
             {{resident_80041098, self}, frame_tail},
             only({frame_update_flag, 1})},
            {"until +0x70 is 0",
             {{sub_state, 3}, {jump_elevation_low, 1}},
             {resident_80041098, sets({jump_elevation_low, 0})},
             {resident_80041098, frame_tail},
             only({{jump_elevation_low, 0}, {sub_state, 4}, {frame_update_flag, 1}})},
            // The state byte is already 1 here, so only the store list shows that it is written.
            {.name = "hands back and marks the sequence played",
             .given = {{sub_state, 4}, {self.u16(0x58), 77}, {played, 0x80}, {self.u8(4), 0}},
             .calls = {0x8006E1E4, 0x80042310, frame_tail},
             .holds = only({{self.u32(0x1C), 0x8010F238}, {self.u16(0x58), 0}, {played, 0x81}, {frame_update_flag, 1}}),
             .stores = {{self.u32(0x1C), 0x8010F238},
                        {state, 1},
                        {self.u16(0x58), 0},
                        {played, 0x81},
                        {frame_update_flag, 1}}},
        });
}

}  // namespace
}  // namespace test
