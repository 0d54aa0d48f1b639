/*
 * Exercises three small routines: one turns a hit into a change of the push, one writes part
 * values from neighbouring bits of a global flag byte, and one starts a pair of parts chosen by
 * such a value. The last two depend on bit 1 of the mode halfword, which brings in the second part
 * or shifts the pair by one.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Record part(int k) { return record(1 + k); }
constexpr Place hit = self.u8(0x2B), sub_state = self.u8(6), byte_47 = self.u8(0x47), push = self.u16(0x48),
                last_hit = self.u16(0x6C), mode = self.u16(0x60), bit_number = self.u16(0x62),
                flag_byte = mem.u8(0x800BF9D2);

TEST(PartFlags, TakesTheHitTurn) {
    const Values taken = {{hit, 0}, {sub_state, 1}};
    // The low two bits of +0x47 pick the direction: at 0, hit 2 adds 0x2000 and the other hit
    // subtracts it; at 2 the signs swap; at 1 or 3 the push stays. Sums wrap in 16 bits: 0xF000 +
    // 0x2000 = 0x1000. With no hit, v0 keeps the 0x77 it came with.
    play({"stage-d-03 stage-d-42", 0x80131578, {self}, {{push, 0xF000}, {v0, 0x77}}},
         {
             {"no hit", {}, {}, {}, only(), 0x77},
             {"hit 2 with +0x47's low bits at 0",
              {{hit, 2}, {byte_47, 4}},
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
              {{hit, 2}, {byte_47, 2}},
              {},
              {},
              only(taken + Values{{last_hit, 2}, {push, 0xD000}}),
              1},
             {"another hit with +0x47's low bits at 2",
              {{hit, 1}, {byte_47, 2}},
              {},
              {},
              only(taken + Values{{last_hit, 1}, {push, 0x1000}}),
              1},
             {"no turn", {{hit, 1}, {byte_47, 3}}, {}, {}, only(taken + Values{{last_hit, 1}}), 1},
             {"no turn either", {{hit, 2}, {byte_47, 1}}, {}, {}, only(taken + Values{{last_hit, 2}}), 1},
         });
}

TEST(PartFlags, SetsPartValuesFromTheFlagByte) {
    // The 5s tell a value written as 0 from one left alone.
    const Values parts = {
        {self.u32(0xC0), {part(0), part(1), part(2), part(3)}}, {part(2).u16(0xC), 5}, {part(3).u16(0xC), 5}};
    // The high byte of bit_number is n: part 2 takes bit n and part 3 bit n + 1, as 0x800 or 0.
    // The shift uses the low five bits of n, so 0x21 = 33 acts as 1 and flag byte 0x06 sets both.
    // Bit 15 limits the write to part 2, but a high byte of 0xFF writes nothing.
    play(
        {"stage-d-03", 0x80131600, {self}, parts + Values{{mode, 6}}},
        {
            {"bit 2 clear", {{mode, 2}, {flag_byte, 0xFF}}, {}, {}, only()},
            {"high byte 0xFF", {bit_number, 0xFF00}, {}, {}, only()},
            {"n = 3, bit 3 set",
             {{bit_number, 0x300}, {flag_byte, 0x08}},
             {},
             {},
             only({{part(2).u16(0xC), 0x800}, {part(3).u16(0xC), 0}})},
            {"n = 3, bit 4 set",
             {{bit_number, 0x300}, {flag_byte, 0x10}},
             {},
             {},
             only({{part(2).u16(0xC), 0}, {part(3).u16(0xC), 0x800}})},
            {"shift wraps",
             {{bit_number, 0x2100}, {flag_byte, 0x06}},
             {},
             {},
             only({{part(2).u16(0xC), 0x800}, {part(3).u16(0xC), 0x800}})},
            {"beyond the byte",
             {{bit_number, 0x0800}, {flag_byte, 0xFF}},
             {},
             {},
             only({{part(2).u16(0xC), 0}, {part(3).u16(0xC), 0}})},
            {"bit 15: part 2 only", {{bit_number, 0x8000}, {flag_byte, 0x01}}, {}, {}, only({part(2).u16(0xC), 0x800})},
            {"bit 1 of +0x60 clear", {{mode, 4}, {flag_byte, 0x03}}, {}, {}, only({part(2).u16(0xC), 0x800})},
        });
}

TEST(PartFlags, StartsAPickedPair) {
    Values parts = {{self.u32(0xC0), {part(0), part(1), part(2), part(3), part(4), part(5), part(6), part(7)}}};
    constexpr Place part2_value = part(2).u16(0xC);
    // Value 0 picks parts 6 and 7, 0x800 picks 4 and 5, and a clear mode bit 1 moves the pair down
    // by one. The override puts 0xF000 in place of the part's own 0x800, and that picks the same
    // pair as 0.
    play({"stage-d-03", 0x80131768, {self, 2, 0}, parts + Values{{mode, 2}}},
         {
             {"value 0", {}, {}, {}, only({{part(6).u8(0x3E), 1}, {part(7).u8(0x3E), 1}})},
             {"value 0x800", {part2_value, 0x800}, {}, {}, only({{part(4).u8(0x3E), 1}, {part(5).u8(0x3E), 1}})},
             {"bit 1 of +0x60 clear", {mode, 0}, {}, {}, only({{part(5).u8(0x3E), 1}, {part(6).u8(0x3E), 1}})},
             {"override",
              {{self.u8(0x5E), 2}, {self.s16(0x6C), 2}, {self.u16(0x6E), 0xF000}, {part2_value, 0x800}},
              {},
              {},
              only({{part(6).u8(0x3E), 1}, {part(7).u8(0x3E), 1}})},
         });
    // Both arguments have bit 16 set, yet the pair is the one that 2 and 0 give for value 0x800.
    play({"stage-d-03", 0x80131768, {self, 0x10002, 0x10000}, parts + Values{{mode, 2}, {part2_value, 0x800}}},
         {{"only the low halves count", {}, {}, {}, only({{part(4).u8(0x3E), 1}, {part(5).u8(0x3E), 1}})}});
}

}  // namespace
}  // namespace test
