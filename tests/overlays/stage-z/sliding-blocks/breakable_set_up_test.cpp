// The breakable block's set-up.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
constexpr Address spawn = 0x80133E8C, set_up_gate = 0x80051B70, path = 0x8004766C, angles = 0x80049760;
constexpr Address align = 0x8004130C, settle = 0x8012A244, matrix = 0x800517F8;
constexpr Place kind = self.u8(3), life = self.u8(4), areas = mem.u16(0x800BFE56);

TEST(BreakableSetUp, TakesItsCompanionModelAndGround) {
    const Scene scene{"stage-z-01",
                      0x8012A0C8,
                      {self},
                      {{kind, 0x45}, {mem.u16(0x1F8001A0), 77}, {mem.u16(0x1F8001A2), 300}, {self.u8(0x29), 9}},
                      {{spawn, companion}, {path, 1}}};
    const Calls rest{{path, self}, {angles, self}, {align, self, 0}, {settle, self}, {matrix, self}};
    play(scene, {{"kind 5",
                  {},
                  {},
                  {{spawn, self, 5}, {set_up_gate, self, 12, 36}, rest},
                  {{self.u32(0x10), companion},
                   {kind, 0x45},
                   {self.u8(0), 1},
                   {self.u16(0x80), {160, 320, 160, 320}},
                   {self.u16(0x60), 77},
                   {self.u16(0x62), 0},
                   {self.u8(0x29), 0},
                   {life, 1}}},
                 {"settled",
                  {},
                  {settle, 0x40},
                  {spawn, set_up_gate, rest},
                  {{self.u16(0x62), 300}, {self.u16(0x58), 300}, {life, 1}}},
                 {.name = "settled, the ground's angle read once for both",
                  .answers = {settle, 0x40},
                  .accesses = {etc, settle, load(mem.u16(0x1F8001A2)), store(self.u16(0x62), 300),
                               store(self.u16(0x58), 300), matrix, etc}},
                 {"kind 0", {kind, 0x40}, {}, {{set_up_gate, self, 12, 36}, rest}, {{self.u32(0x10), 0}, {life, 1}}},
                 {"no companion",
                  {{kind, 0x58}, {areas, 0x20}},
                  {spawn, 0},
                  {{spawn, self, 24}, {set_up_gate, self, 12, 36}, rest},
                  {{kind, 0x40}, {life, 4}}},
                 {"kind 24, late",
                  {{kind, 24}, {areas, 0x20}},
                  {},
                  {spawn, {set_up_gate, self, 12, 34}, rest},
                  {{life, 1}, {self.u16(0x66), 1}}},
                 {"no part free",
                  {},
                  {set_up_gate, 1},
                  {spawn, set_up_gate},
                  {{self.u32(0x10), companion}, {life, 0}, {self.u8(0), 0}}},
                 {"path refuses", {}, {path, 0}, {spawn, set_up_gate, path}, {{self.u8(0), 1}, {life, 0}}}});
}

}  // namespace
}  // namespace test
