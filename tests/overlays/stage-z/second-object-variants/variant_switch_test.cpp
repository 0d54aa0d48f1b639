// The switches of the second object driver's object between its two variants.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Address set_model = 0x80051B04, effect = 0x8003116C;
constexpr Place form = self.u16(0x62);

TEST(SecondObjectVariants, TakesVariant82Once) {
    const Values reset{{self.u8(0x2B), 0}, {self.u8(0), 1}, {self.u8(4), {1, 0, 0}}};
    play({"stage-z-01", 0x80127FD0, {self}, {{self.u32(0xC0), part}, {self.u8(4), {2, 3, 4}}, {self.u8(0x2B), 9}}},
         {{.name = "plain",
           .calls = {{set_model, part, 12, 82, with({form, 1})}, {effect, 36, self + 0x2C, -10}},
           .result = 1,
           .stores = {{form, 1}, reset}},
          {.name = "plain, its part read before the form is stored",
           .accesses = {load(self.u16(0x62)), load(self.u32(0xC0)), store(form, 1), set_model, etc}},
          {"already", {form, 1}, {}, {}, {}, 1, reset},
          {"any other", {form, 0xFFFF}, {}, {}, {}, 1, reset}});
}

TEST(SecondObjectVariants, TakesVariant81WhereAllowed) {
    play({"stage-z-01", 0x80128040, {self}, {{self.u32(0xC0), part}, {form, 1}, {self.u8(0x2A), 3}}},
         {{"allowed", {}, {}, {{set_model, part, 12, 81}}, {}, 1, {form, 0}},
          {"already plain", {form, 0}, {}, {set_model}, {}, 1, {form, 0}},
          {"kept", {mem.u16(0x800BFE56), 0x20}, {}, {}, {}, 0, {}},
          {"+0x2A equal to the scratchpad byte 0x1F800207", {mem.u8(0x1F800207), 3}, {}, {}, {}, 0, {}}});
}

}  // namespace
}  // namespace test
