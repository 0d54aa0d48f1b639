#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), mode = record(1);
constexpr Address first = 0x8006F0E4, resident_80042354 = 0x80042354, resident_80054198 = 0x80054198, side = 0x80055284,
                  path = 0x80055D5C, change_state = 0x80054D14, last = 0x8003315C;
constexpr Place progress_800BF816 = mem.u8(0x800BF816), entry_byte = mem.u8(0x800BF817), areas = mem.u16(0x800BFE56),
                section = mem.u8(0x800BF871), gate = mem.u8(0x1F800137);

const Calls plain{{first, self}, {path, self}, {resident_80054198, self}, {side, self}, {change_state, self, 2, 0},
                  {last, self}};
Values changed(bool gated) {
    const Values v{{self.u8(1), 1}, {self.u8(4), {4, 0x21, 0}}};
    return gated ? Values{v, {gate, 2}} : v;
}

TEST(ActorSetUp, SetsTheActorUpByRoomAndArea) {
    play({"stage-e-01", 0x80109F7C, {self}, {{mem.u32(0x1F800138), mode}, {mem.u32(0x1F800184), 1}}},
         {
             {"outside a room", {}, {}, plain, only({self.u8(1), 1})},
             {"another room", {{progress_800BF816, 1}, {entry_byte, 3}}, {}, plain, only({self.u8(1), 1})},
             {"second room",
              {{progress_800BF816, 1}, {entry_byte, 2}},
              {},
              {first,
               {resident_80042354, 1, 1},
               {resident_80054198, self},
               {side, self},
               {change_state, self, 2, 0},
               {last, self}},
              only({{self.u8(1), 1},
                    {mem.u32(0x1F800184), 0},
                    {self.u8(0x16B), 8},
                    {mem.u16(0x1F800210), 0x400},
                    {self.u16(0x140), 0x400},
                    {mode.u16(0x4C), {3, 1}},
                    {mem.u8(0x800BF818), 2}})},
             {"changed area, first held stretch", {{areas, 2}, {section, 7}}, {}, plain, only(changed(true))},
             {"changed area, end of it", {{areas, 2}, {section, 13}}, {}, plain, only(changed(true))},
             {.name = "changed area, between",
              .given = {{areas, 2}, {section, 14}},
              .calls = plain,
              .holds = only(changed(false)),
              .accesses = {etc, load(areas), load(section), store(self.u8(4)), etc}},  // the section is read once
             {"changed area, second stretch", {{areas, 2}, {section, 21}}, {}, plain, only(changed(true))},
             {"changed area, beyond", {{areas, 2}, {section, 22}}, {}, plain, only(changed(false))},
             {"changed area, start", {{areas, 2}, {section, 6}}, {}, plain, only(changed(false))},
         });
}

}  // namespace
}  // namespace test
