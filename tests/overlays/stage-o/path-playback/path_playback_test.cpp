/*
 * Tests the routine at play_path, which moves a record along a stored path and steps it through a
 * short sequence. In main state 1 a call plays at most one path entry, then runs the case that
 * sub_state selects through a table of code addresses, and last does a one-time start-up. The
 * record's path_index links the first two parts: it is -1 once the path has ended, and the early
 * sub-states wait for that. The final sub-state gives the record to another routine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// One index serves two tables: path_entries has 12 bytes an entry and path_points 6, so index 3
// means offsets 36 and 18.
constexpr Address play_path = 0x801114C4, func_8011041C = 0x8011041C, resident_8006CBD0 = 0x8006CBD0,
                  resident_80041098 = 0x80041098, path_entries = 0x80118C78, path_points = 0x8011AC28,
                  multi_phase_driver = 0x80110FE8;
// path_index and byte_70 are signed, and rows rely on it: -1 means no path, and a negative +0x70
// counts as finished.
constexpr Place start_up_flag = self.u8(1), main_state = self.u8(5), sub_state = self.u8(6),
                path_index = self.s16(0x6A), byte_70 = self.s8(0x70), progress_800BFA1A = mem.u8(0x800BFA1A);

// Sub-states 0 and 1 both wait for the path's end.
const Values set_up{{mem.u32(0x801091D4), {0x801115E0, 0x801115E0, 0x801115FC, 0x80111614, 0x80111628}},
                    {main_state, 1},
                    {path_index, -1}};

/// The resident calls of the start-up that ends the first state-1 call.
const Calls start_up{{0x80077E7C, self}, {0x8004190C, self}, {0x800518FC, self}};

/// Entry i of the path, and an entry after it that starts with 1 so that the path goes on.
Values path_entry(int i) {
    // For i = 3 the point is at +18 and the following entry at +48. Without that 1 the index would
    // become -1 instead of 4.
    return {{mem.u16(path_points + 6 * i), {-5, 60, 700}}, {mem.s16(path_entries + 12 * (i + 1)), 1}};
}

// The index of 5 in two rows shows that no path entry is played outside state 1. Sub-state 5 is
// one past the five-word table, so no case runs, but the start-up is still reached.
TEST(PathPlayback, HandsState0OnAndSkipsOtherStates) {
    play({"stage-o-01", play_path, {self}, set_up},
         {
             {"state 0: func_8011041C alone", {{main_state, 0}, {path_index, 5}}, {}, {{func_8011041C, self}}, only()},
             {"state 2 does nothing", {main_state, 2}, {}, {}, only()},
             {"nor does state 255", {{main_state, 255}, {path_index, 5}}, {}, {}, only()},
             {"a sub-state past the last runs only the start-up",
              {sub_state, 5},
              {},
              start_up,
              only({start_up_flag, 1})},
             {"which runs once", {{sub_state, 5}, {start_up_flag, 1}}, {}, {}, only()},
         });
}

TEST(PathPlayback, PlaysOneEntryACall) {
    // The three halfwords of the point, copied to the record's position.
    const Values placed{{self.u16(0x2E), -5}, {self.u16(0x32), 60}, {self.u16(0x36), 700}};
    // Sub-state 5 keeps the sequence out of these rows. The end is found by looking one entry
    // ahead, so an entry's own first halfword does not matter when it is played. Where the callee
    // changes the index from 3 to 7, it was still passed entry 3, but the point and the next index
    // come from 7.
    play({"stage-o-01", play_path, {self}, set_up + Values{{start_up_flag, 1}}},
         {
             {.name = "an entry, its index stored between y and z",
              .given = path_entry(3) + Values{{path_index, 3}, {sub_state, 5}},
              .calls = {{resident_8006CBD0, 0x800E8008, path_entries + 36, with({s0, path_entries})}},
              .holds = only(placed + Values{{path_index, 4}}),
              .stores = {{self.u16(0x2E), -5}, {self.u16(0x32), 60}, {path_index, 4}, {self.u16(0x36), 700}}},
             {"the entry before one that starts with 0 is the last",
              {{path_index, 3}, {sub_state, 5}, {mem.u16(path_points + 18), {-5, 60, 700}}},
              {},
              {resident_8006CBD0},
              only(placed + Values{{path_index, -1}})},
             {"an entry that itself starts with 0 is still played",
              path_entry(0) + Values{{path_index, 0}, {sub_state, 5}},
              {},
              {{resident_8006CBD0, 0x800E8008, path_entries}},
              only(placed + Values{{path_index, 1}})},
             {.name = "the index is read once before the resident_8006CBD0 call and once after it",
              .given = path_entry(3) + Values{{path_index, 3}, {sub_state, 5}},
              .accesses = {etc, load(main_state), load(path_index, 3), resident_8006CBD0, load(path_index, 3), etc}},
             {"the index is read again after the resident_8006CBD0 call",
              path_entry(7) + Values{{path_index, 3}, {sub_state, 5}},
              {resident_8006CBD0, sets({path_index, 7})},
              {{resident_8006CBD0, 0x800E8008, path_entries + 36}},
              only(placed + Values{{path_index, 8}})},
             // An index of 0x7FFF takes the entry at -32768 for the next one, as the halfword index wraps.
             {"the next index wraps as a half",
              {{path_index, 0x7FFF}, {sub_state, 5}, {mem.s16(path_entries - 12 * 32768), 1}},
              {},
              {{resident_8006CBD0, 0x800E8008, path_entries + 12 * 0x7FFF}},
              {path_index, -32768}},
             {"no entry and no call once it has ended", {sub_state, 5}, {}, {}, only()},
         });
}

// The path is played before the sub-state case, and the start-up follows both.
TEST(PathPlayback, StepsBesideThePathAndEndsWithTheStartUp) {
    // Sub-state 2 tests +0x70 after its call, so a callee that clears it moves the sequence on in
    // the same call. In the last row the first start-up routine already sees sub_state 4 and the
    // flag at 1, so the flag is raised before the calls and not after them.
    play({"stage-o-01", play_path, {self}, set_up + Values{{start_up_flag, 1}}},
         {
             {"waits for the path's end",
              path_entry(3) + Values{{path_index, 3}, {sub_state, 1}},
              {},
              {resident_8006CBD0},
              {{path_index, 4}, {sub_state, 1}, {byte_70, 0}}},
             {"and then sets +0x70 to 2", {sub_state, 1}, {}, {}, only({{byte_70, 2}, {sub_state, 2}})},
             {"call and test: only the call while +0x70 is above 0",
              {{sub_state, 2}, {byte_70, 1}},
              {},
              {{resident_80041098, self}},
              only()},
             {"the next sub-state once +0x70 is 0 after the call",
              {{sub_state, 2}, {byte_70, 1}},
              {resident_80041098, sets({byte_70, 0})},
              {resident_80041098},
              only({{byte_70, 0}, {sub_state, 3}})},
             {"a negative +0x70 moves on too",
              {{sub_state, 2}, {byte_70, -1}},
              {},
              {resident_80041098},
              only({sub_state, 3})},
             {"the advance case only raises the sub-state", {{sub_state, 3}}, {}, {}, only({sub_state, 4})},
             {"the first state-1 call ends with the start-up, after the step",
              {{sub_state, 3}, {start_up_flag, 0}},
              {},
              {{0x80077E7C, self, with({{sub_state, 4}, {start_up_flag, 1}})}, {0x8004190C, self}, {0x800518FC, self}},
              only({{sub_state, 4}, {start_up_flag, 1}})},
         });
}

TEST(PathPlayback, HandsTheRecordOverToTheDriver) {
    // Bit 0x04 is merged in, turning 0x81 into 0x85 with the other bits kept. The second row
    // replaces the table's fifth word, at 0x801091D4 + 16, which sub-state 4 uses; the jump must
    // follow whatever address memory holds, even one outside the routine.
    play({"stage-o-01", play_path, {self}, set_up + Values{{start_up_flag, 1}}},
         {
             // The main state is already 1 here, so only the store list shows that it is written.
             {.name = "hands over and sets bit 0x04 of progress_800BFA1A",
              .given = {{sub_state, 4}, {self.u16(0x58), 77}, {progress_800BFA1A, 0x81}},
              .calls = {0x8006E1E4, 0x80042310},
              .holds = only({{self.u32(0x1C), multi_phase_driver}, {self.u16(0x58), 0}, {progress_800BFA1A, 0x85}}),
              .stores = {{self.u32(0x1C), multi_phase_driver},
                         {main_state, 1},
                         {self.u16(0x58), 0},
                         {progress_800BFA1A, 0x85}}},
             {.name = "a word outside the body leaves",
              .given = {{sub_state, 4}, {mem.u32(0x801091E4), 0x80115000}},
              .exit = 0x80115000},
         });
}

}  // namespace
}  // namespace test
