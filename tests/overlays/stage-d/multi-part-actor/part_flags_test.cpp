#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Record part(int k) { return record(1 + k); }
constexpr Place hit = self.u8(0x2B), sub_state = self.u8(6), flags = self.u8(0x47), push = self.u16(0x48),
                last_hit = self.u16(0x6C), mode = self.u16(0x60), condition = self.u16(0x62),
                side_flags = mem.u8(0x800BF9D2);

TEST(PartFlags, TakesTheHitTurn) {
    const Values taken = {{hit, 0}, {sub_state, 1}};
    play({"stage-d-03 stage-d-42", 0x80131578, {self}, {{push, 0xF000}, {v0, 0x77}}},
         {
             {"no hit", {}, {}, {}, only(), 0x77},
             {"hit 2 with +0x47's low bits at 0",
              {{hit, 2}, {flags, 4}},
              {},
              {},
              only(taken + Values{{last_hit, 2}, {push, 0x1000}}),
              1},
             {"another hit with +0x47's low bits at 0",
              {{hit, 3}},
              {},
              {},
              only(taken + Values{{last_hit, 3}, {push, 0xD000}}),
              1},
             {"hit 2 with +0x47's low bits at 2",
              {{hit, 2}, {flags, 2}},
              {},
              {},
              only(taken + Values{{last_hit, 2}, {push, 0xD000}}),
              1},
             {"another hit with +0x47's low bits at 2",
              {{hit, 1}, {flags, 2}},
              {},
              {},
              only(taken + Values{{last_hit, 1}, {push, 0x1000}}),
              1},
             {"no turn", {{hit, 1}, {flags, 3}}, {}, {}, only(taken + Values{{last_hit, 1}}), 1},
             {"no turn either", {{hit, 2}, {flags, 1}}, {}, {}, only(taken + Values{{last_hit, 2}}), 1},
         });
}

TEST(PartFlags, RaisesSideParts) {
    const Values parts = {
        {self.u32(0xC0), {part(0), part(1), part(2), part(3)}}, {part(2).u16(0xC), 5}, {part(3).u16(0xC), 5}};
    play({"stage-d-03", 0x80131600, {self}, parts + Values{{mode, 6}}},
         {
             {"off", {{mode, 2}, {side_flags, 0xFF}}, {}, {}, only()},
             {"no condition", {condition, 0xFF00}, {}, {}, only()},
             {"both",
              {{condition, 0x300}, {side_flags, 0x08}},
              {},
              {},
              only({{part(2).u16(0xC), 0x800}, {part(3).u16(0xC), 0}})},
             {"the second",
              {{condition, 0x300}, {side_flags, 0x10}},
              {},
              {},
              only({{part(2).u16(0xC), 0}, {part(3).u16(0xC), 0x800}})},
             {"shift wraps",
              {{condition, 0x2100}, {side_flags, 0x06}},
              {},
              {},
              only({{part(2).u16(0xC), 0x800}, {part(3).u16(0xC), 0x800}})},
             {"beyond the byte",
              {{condition, 0x0800}, {side_flags, 0xFF}},
              {},
              {},
              only({{part(2).u16(0xC), 0}, {part(3).u16(0xC), 0}})},
             {"first only", {{condition, 0x8000}, {side_flags, 0x01}}, {}, {}, only({part(2).u16(0xC), 0x800})},
             {"one group", {{mode, 4}, {side_flags, 0x03}}, {}, {}, only({part(2).u16(0xC), 0x800})},
         });
}

TEST(PartFlags, StartsAPickedPair) {
    Values parts = {{self.u32(0xC0), {part(0), part(1), part(2), part(3), part(4), part(5), part(6), part(7)}}};
    constexpr Place reference = part(2).u16(0xC);
    play({"stage-d-03", 0x80131768, {self, 2, 0}, parts + Values{{mode, 2}}},
         {
             {"at rest", {}, {}, {}, only({{part(6).u8(0x3E), 1}, {part(7).u8(0x3E), 1}})},
             {"turned", {reference, 0x800}, {}, {}, only({{part(4).u8(0x3E), 1}, {part(5).u8(0x3E), 1}})},
             {"one group", {mode, 0}, {}, {}, only({{part(5).u8(0x3E), 1}, {part(6).u8(0x3E), 1}})},
             {"override",
              {{self.u8(0x5E), 2}, {self.s16(0x6C), 2}, {self.u16(0x6E), 0xF000}, {reference, 0x800}},
              {},
              {},
              only({{part(6).u8(0x3E), 1}, {part(7).u8(0x3E), 1}})},
         });
    play({"stage-d-03", 0x80131768, {self, 0x10002, 0x10000}, parts + Values{{mode, 2}, {reference, 0x800}}},
         {{"only the low halves count", {}, {}, {}, only({{part(4).u8(0x3E), 1}, {part(5).u8(0x3E), 1}})}});
}

}  // namespace
}  // namespace test
