#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address ribbon = 0x801139B4, start_list = 0x80115270, quad_pair = 0x80112F3C, no_quads = 0x80113070;
constexpr Address draw_ribbon = 0x80029664;

TEST(SmallRoutines, DrawsTheFixedRibbonWhateverItIsGiven) {
    play({"stage-l", ribbon, {}, {}, {draw_ribbon, 0x2468}},
         {
             {.name = "no arguments",
              .calls = {{draw_ribbon, 0x80126C0C, 62, 0x80126E0C, 0x80126F0C, with({ra, 0x801139DC})}},
              .holds = only(),
              .result = 0x2468},
             {.name = "arguments are ignored",
              .given = {{a0, 1}, {a1, 2}, {a2, 3}, {a3, 4}},
              .calls = {{draw_ribbon, 0x80126C0C, 62, 0x80126E0C, 0x80126F0C}},
              .result = 0x2468},
         });
}

TEST(SmallRoutines, StartsACellListFromTheStageMap) {
    constexpr Record list = record(0), map = record(1);
    play({"stage-l", start_list, {list}, {fill(list, 0x20, 0xEE), {mem.u32(0x800ECF78), map}}},
         {
             {.name = "header from the map",
              .given = {{map.u16(0), 12}, {map.u16(2), 0x9000}, {map.u32(4), 0x11223344}},
              .calls = {},
              .result = 0x9000,
              .stores = {{list.u32(0xC), map}, {list.u16(8), 12}, {list.u8(7), 0}, {list.u16(0xA), 0x9000}}},
             {"an empty map", {{map.u16(0), 0}, {map.u16(2), 0}}, {}, {}, {list.u8(6), 0xEE}, 0},
         });
}

TEST(SmallRoutines, QuadPairWithNoLevelGivesItsBufferBack) {
    constexpr Record buffer = record(0);
    const Values untouched{{a0, 0x11}, {a1, 0x22}, {a2, 0x33}, {a3, 0x44}, {v1, 0x55}, {t0, 0x66}, {t8, 0x77}};
    play({"stage-l", no_quads, {}, untouched + Values{{t7, 0x80131234}}},
         {{.name = "the tail alone", .calls = {}, .holds = only(untouched), .result = 0x80131234}});
    play({"stage-l", quad_pair, {buffer, 160, 120, 20}, {{stack.u32(0x10), 30}, {stack.u32(0x18), 3}}},
         {
             {"a level of 0", {stack.s16(0x14), 0}, {}, {}, only(), buffer},
             {"a negative level", {stack.s16(0x14), -5}, {}, {}, only(), buffer},
         });
}

}  // namespace
}  // namespace test
