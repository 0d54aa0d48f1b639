/*
 * Plays the emitter at 0x8012E2BC, which prepares itself, emits an object, waits a random number
 * of calls and repeats this until left_to_emit runs out. sub_state_05 leads through it: 0
 * prepares, 1 emits or stops, 2 waits and returns to 1. On stopping, the emitter takes role 2 and
 * sub-state 0.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), object = record(1);
constexpr Place sub_state_05 = self.u8(5), left_to_emit = self.s16(0x40), wait = self.u16(0x42), role = self.u8(0x5E);
constexpr Address resident_rand = 0x8009A450, resident_actor_alloc = 0x80072DDC;

const Values placed = {{self.s16(0x2E), 0x100},  {self.s16(0x32), -0x7FF8}, {self.s16(0x36), 0x7FF8},
                       {self.u16(0x48), 0x1234}, {self.u16(0x4C), 0x5678},  {self.u8(6), 9}};
// What the emitter leaves in scratch memory before it asks for an actor: position at 0x1F8000C0,
// the other two half-words at 0x1F8000C8 and 0x1F8000CC. It is there even when no actor is given.
const Values carried = {
    {mem.u16(0x1F8000C0), {0x100, 0x8008, 0x7FF8}}, {mem.u16(0x1F8000C8), 0x1234}, {mem.u16(0x1F8000CC), 0x5678}};

TEST(HoppingObjectEmitter, Emits) {
    // The count is signed, so -0x8000 stops the emitter just as 0 does. The first random answer
    // sets the wait, 0x0F giving 8 and 0 giving 1; the second moves the object, 0xF7 counting as
    // 0xF0, which is taken from y and added to z, each wrapping at 16 bits. Without an actor there
    // is no second draw, but the count still drops. A wait that is already 0 becomes 0xFFFF and
    // does not end.
    play({"stage-d-03 stage-d-04 stage-d-62", 0x8012E2BC, {self, 0x11, 0x22, 0x33}, placed},
         {
             {"prepares",
              {},
              {},
              {{0x8004766C, self, 0x11, 0x22, 0x33}, {0x80049760, self}},
              only({{self.u8(0x2A), 3}, {sub_state_05, 1}})},
             {"stops at 0",
              {{sub_state_05, 1}, {left_to_emit, 0}},
              {},
              {},
              only({{role, 2}, {sub_state_05, 0}, {self.u8(6), 0}})},
             {"stops when negative",
              {{sub_state_05, 1}, {left_to_emit, -0x8000}},
              {},
              {},
              only({{role, 2}, {sub_state_05, 0}, {self.u8(6), 0}})},
             {"emits one, its y and z wrapping",
              {{sub_state_05, 1}, {left_to_emit, 1}},
              {{resident_rand, 0x0F}, {resident_actor_alloc, object}, {resident_rand, 0xF7}},
              {resident_rand, {resident_actor_alloc, self, 0, 3, 17}, resident_rand},
              only(carried
                   + Values{{sub_state_05, 2},
                            {left_to_emit, 0},
                            {wait, 8},
                            {object.u32(0x1C), 0x8012E478},
                            {object.u8(0x5E), 1},
                            {object.u16(0x2E), 0x100},
                            {object.u16(0x32), 0x8008 - 0xF0},
                            {object.u16(0x36), (0x7FF8 + 0xF0) & 0xFFFF},
                            {object.u16(0x48), 0x1234},
                            {object.u16(0x4C), 0x5678}})},
             {"with no new actor it still counts and waits",
              {{sub_state_05, 1}, {left_to_emit, 3}},
              {{resident_rand, 0}, {resident_actor_alloc, 0}},
              {resident_rand, resident_actor_alloc},
              only(carried + Values{{sub_state_05, 2}, {left_to_emit, 2}, {wait, 1}})},
             {"waits", {{sub_state_05, 2}, {wait, 2}}, {}, {}, only({{wait, 1}})},
             {"the wait ends", {{sub_state_05, 2}, {wait, 1}}, {}, {}, only({{wait, 0}, {sub_state_05, 1}})},
             {"a wait of 0 wraps", {{sub_state_05, 2}, {wait, 0}}, {}, {}, only({{wait, 0xFFFF}})},
             {"another sub-state", {sub_state_05, 3}, {}, {}, only()},
         });
}

TEST(HoppingObjectEmitter, ReturnBlockEntry) {
    // The last value is the address at which the run starts, inside the routine; from there it
    // must return to the caller without changing anything but the stack frame.
    play({"stage-d-03", 0x8012E2BC, {self}, {}},
         {{"restores the frame", {}, {}, {}, only(), any, any_stores(), {etc}, caller, 0x8012E454}});
}

}  // namespace
}  // namespace test
