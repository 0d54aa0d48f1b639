/*
 * Plays one routine, loaded from either of two overlays, through the states it keeps in byte +0x78
 * of the object. Its first run builds a position on the stack, hands it to a resident routine and
 * moves to state 1, which then answers from byte +3 of the second record. State 2 does nothing and
 * answers 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record object = record(0), second = record(1);
constexpr Address resident_80070F00 = 0x80070F00, resident_800708B4 = 0x800708B4;
constexpr Place state = object.u8(0x78);
constexpr Place position_buffer = frame(40).u16(16);

TEST(PositionHandOff, HandsOffOnceAndThenPollsTheSecondRecord) {
    // The routine finds the second record through the word at 0x1F800214 and copies these two
    // halves; 9380 is not taken from here.
    const Values setting{{mem.u32(0x1F800214), second}, {second.u16(0x32), 0xF830}, {second.u16(0x36), 0x1234}};
    play({"stage-g-01 stage-g-02", 0x80122A28, {object}, setting},
         {
             {"the hand-off",
              {second.u8(3), 0},
              {},
              {{resident_80070F00, object, 1, frame(40).address + 16}, {resident_800708B4, 3}},
              only({state, 1}),
              0},
             // Only the whole halves are written: the fractions keep what the stack held.
             {"the position buffer it hands",
              {position_buffer, {0xAAAA, 0, 0xBBBB, 0, 0xCCCC, 0}},
              {},
              {resident_80070F00, resident_800708B4},
              {{position_buffer, {0xAAAA, 9380, 0xBBBB, 0xF830, 0xCCCC, 0x1234}}, {state, 1}},
              0},
             {"answers 0 while the second record's +3 is nonzero", {{state, 1}, {second.u8(3), 2}}, {}, {}, only(), 0},
             {"and 1 once it is 0", {state, 1}, {}, {}, only(), 1},
             {"a later state does nothing", {{state, 2}, {v0, 5}}, {}, {}, only(), 0},
         });
}

}  // namespace
}  // namespace test
