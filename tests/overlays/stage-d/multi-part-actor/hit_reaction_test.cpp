/*
 * Checks how the actor answers a hit on one of its parts: the routine consumes the hit byte, keeps
 * the number as the last hit, then refuses it, absorbs it or moves the actor to another state. The
 * first test covers those outcomes, the second the push and the effect calls of a plain reaction,
 * and the third enters the same routine partway.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part0 = record(1), part1 = record(2), part2 = record(3), part3 = record(4);
constexpr Address resident_80074590 = 0x80074590;
constexpr Place effect_gate = self.u8(1), state = self.u8(5), sub_state = self.u8(6), hit = self.u8(0x2B),
                flags = self.u8(0x47), push = self.s16(0x48), push_change = self.s16(0x4E), byte_5E = self.u8(0x5E),
                mode = self.u16(0x60), last_hit = self.s16(0x6C), cleared_74 = self.u16(0x74), hold = self.s16(0x78),
                lock = self.u16(0x7A), handle = mem.u32(0x8014A270), part1_angle = part1.s16(8);

// The hit number is also the index into this array, so hit 1 looks at part1's state byte.
const Values parts = {{self.u32(0xC0), {part0, part1, part2, part3}}};

TEST(HitReaction, Outcomes) {
    // A refused hit is still consumed, but the result is 0 instead of 1. With flags 6 the mode
    // decides: 4 leads to state 2, and 0 to state 3. 0x4B counts as field 0x40, so the low bits do
    // not matter there.
    play({"stage-d-03 stage-d-42", 0x801308E0, {self}, parts},
         {
             {"no hit", {}, {}, {}, only(), 0},
             {"locked", {{hit, 3}, {lock, 2}}, {}, {}, only({{hit, 0}, {last_hit, 3}}), 0},
             {"hit part's state byte 0x40",
              {{hit, 1}, {part1.u8(0x3E), 0x40}},
              {},
              {},
              only({{hit, 0}, {last_hit, 1}}),
              0},
             {"state two",
              {{hit, 1}, {flags, 6}, {mode, 4}, {sub_state, 7}, {cleared_74, 9}},
              {},
              {},
              only({{hit, 0}, {last_hit, 1}, {cleared_74, 0}, {sub_state, 0}, {state, 2}}),
              1},
             {"state three, hold word set",
              {{hit, 1}, {flags, 4}, {mode, 4}, {sub_state, 7}, {hold, 1}},
              {},
              {},
              only({{hit, 0}, {last_hit, 1}, {state, 3}, {sub_state, 0}, {part0.u8(0x3E), 7}}),
              1},
             {"state three, hold word 0",
              {{hit, 1}, {flags, 6}, {sub_state, 7}},
              {},
              {},
              only({{hit, 0}, {last_hit, 1}, {state, 3}, {sub_state, 0}}),
              1},
             {"absorbed with the hold word set", {{hit, 1}, {hold, -1}}, {}, {}, only({{hit, 0}, {last_hit, 1}}), 1},
             {"absorbed by flag", {{hit, 1}, {flags, 1}}, {}, {}, only({{hit, 0}, {last_hit, 1}}), 1},
             {"absorbed by the mode field 0x40", {{hit, 1}, {mode, 0x4B}}, {}, {}, only({{hit, 0}, {last_hit, 1}}), 1},
         });
}

TEST(HitReaction, PushAndEffects) {
    // The push and its change are left open here and pinned by the rows, since their signs depend
    // on the part hit.
    const Values reacted = {{hit, 0}, {state, 1}, {sub_state, 1}, {byte_5E, 0}, {push_change, any}, {push, any}};
    // The first effect's answer becomes the handle; a handle already at 5 stays 5 and that call is
    // skipped. Part 1's angle picks the offsets of that effect: 0x7FF gives 0 and 42, 0x800 gives
    // -10 and -14.
    play({"stage-d-03 stage-d-42", 0x801308E0, {self}, parts + Values{{mode, 0x30}, {byte_5E, 5}}},
         {
             {"byte +1 clear, part 2",
              {hit, 2},
              {},
              {},
              only(reacted + Values{{last_hit, 2}, {push, -8192}, {push_change, 128}}),
              1},
             {"byte +1 clear, part 3",
              {hit, 3},
              {},
              {},
              only(reacted + Values{{last_hit, 3}, {push, 8192}, {push_change, -128}}),
              1},
             {"both effects, angle below 0x800",
              {{hit, 1}, {effect_gate, 1}, {part1_angle, 0x7FF}},
              {resident_80074590, 0x1234},
              {{resident_80074590, 0x81, 0, 42}, {resident_80074590, 0x82, 0, 0}},
              {{handle, 0x1234}, {push, 8192}}},
             {"both effects, angle 0x800",
              {{hit, 1}, {effect_gate, 1}, {part1_angle, 0x800}},
              {resident_80074590, 0x1234},
              {{resident_80074590, 0x81, -10, -14}, {resident_80074590, 0x82, 0, 0}},
              {handle, 0x1234}},
             {"handle word nonzero",
              {{hit, 1}, {effect_gate, 1}, {handle, 5}},
              {resident_80074590, 9},
              {{{resident_80074590, 0x82, 0, 0}}},
              {handle, 5}},
             {"part 1's angle at a reference value",
              {{hit, 1}, {effect_gate, 1}, {part1_angle, 0x300}, {self.s16(0x66), 0x300}},
              {},
              {{{resident_80074590, 0x82}}},
              {handle, 0},
              1},
         });
}

TEST(HitReaction, EnteredAtThePush) {
    // Starts 0x100 bytes into the routine, so the row supplies what the earlier code would leave:
    // self in s0, the hit number 2 in a0 and v0, and the return address at stack offset 0x18,
    // where the run exits. The last hit is not among the changes because it is stored before this
    // point.
    play({"stage-d-03", 0x801309E0, {}, parts + Values{{s0, self}, {a0, 2}, {v0, 2}, {stack.u32(0x18), 0x80100000}}},
         {{.name = "part 2",
           .holds = only({{push, -8192}, {push_change, 128}, {state, 1}, {sub_state, 1}}),
           .result = 1,
           .exit = 0x80100000}});
}

}  // namespace
}  // namespace test
