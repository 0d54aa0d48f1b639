/*
 * Follows an object of type 40 through three sub-states. The first asks for a child record, gives
 * it the object's position and starts a wait; the second counts that wait down and sets a byte in
 * the parent; the third counts a short wait and returns the object to type 0. wait_counter serves
 * both waits, and phase_marker goes 1, 2, 0 along with them.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), child = record(2);
constexpr Address resident_8007AB20 = 0x8007AB20, resident_object_change_state = 0x80054D14,
                  resident_80076D68 = 0x80076D68;
constexpr Place type = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7), wait_counter = self.u16(0x40),
                phase_marker = self.u8(0x146);

// The middle half is negative as a signed value, 0xFF00 being -256, and must reach the child
// unchanged.
const Values placed{{self.u16(0x2E), 100}, {self.u16(0x32), 0xFF00}, {self.u16(0x36), 300}, {self.u16(0x56), 0x123}};

// A wait ends in the call that brings wait_counter to 0. The whole run is therefore 1 spawning
// call, 13 of the first wait and 3 of the second, 17 in all.
TEST(SpawnAndWait, SpawnsAChildWaitsAndHandsBack) {
    // A failed spawn skips the stores to the child and nothing else: the state change and both
    // waits go ahead without it.
    play({"stage-g-01", 0x8010DA78, {self}, {{self.u32(0x10), parent}, {type, 40}}},
         {
             {"places the child at the object's position",
              {placed, {sub_state, 0}},
              {resident_8007AB20, child},
              {{resident_8007AB20, self}, {resident_object_change_state, self, 153, 5}},
              only({{child.u16(0x2E), 100},
                    {child.u16(0x32), 0xFF00},
                    {child.u16(0x36), 300},
                    {child.u32(0x1C), 0x8010B458},
                    {child.u8(2), 7},
                    {child.u16(0x56), 0x123},
                    {phase_marker, 1},
                    {sub_state, 1},
                    {wait_counter, 13}})},
             {"no child to be had",
              {placed, {sub_state, 0}},
              {resident_8007AB20, 0},
              {resident_8007AB20, resident_object_change_state},
              only({{phase_marker, 1}, {sub_state, 1}, {wait_counter, 13}})},
             {"the first wait",
              {{sub_state, 1}, {wait_counter, 13}, {phase_marker, 1}},
              {},
              {resident_80076D68},
              only({wait_counter, 12})},
             {"the first wait ends with the parent's byte +0x2B set",
              {{sub_state, 1}, {wait_counter, 1}, {phase_marker, 1}},
              {},
              {resident_80076D68},
              only({{phase_marker, 2}, {wait_counter, 3}, {sub_state, 2}, {parent.u8(0x2B), 1}})},
             {"the second wait", {{sub_state, 2}, {wait_counter, 3}}, {}, {}, only({wait_counter, 2})},
             {"back to type 0",
              {{sub_state, 2}, {wait_counter, 1}, {phase_marker, 2}, {byte_07, 9}},
              {},
              {{resident_object_change_state, self, 2, 6}},
              only({{wait_counter, 0}, {phase_marker, 0}, {type, 0}, {sub_state, 0}, {byte_07, 0}})},
             {"a later sub-state does nothing", {sub_state, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
