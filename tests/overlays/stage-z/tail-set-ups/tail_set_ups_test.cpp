#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address set_up = 0x8001D2A8, tables = 0x80075448;
constexpr u32 base = 0x80180000;
constexpr Place half = mem.s16(0x800BED82);

TEST(TailSetUps, HandsARangeOfRecords) {
    const Values data = {{mem.u32(0x1F80021C), base},
                         {mem.u32(0x8010A2E4 + 4 * 3), 0x8013AAC4},
                         {mem.u32(0x8010A2E4 + 4 * 17), 0x8013ABDC},
                         {mem.u16(0x801408AC + 8), {5, 0}},
                         {mem.u16(0x80140CBC), {1, 2}}};
    play({"stage-z-01", 0x8013AA50, {0x00010003, 0x00010002}, data},
         {
             {.name = "one record",
              .calls = {{set_up, 16, base + 32 * (5 + 917), base + 32 * (5 + 917) + 32, 0}},
              .holds = only()},
             {.name = "the last kind",
              .given = {{a0, 17}, {a1, 0}},
              .calls = {{set_up, 10, base + 32 * (1 + 323), base + 32 * (1 + 323) + 96, 0}}},
             {.name = "no such kind", .given = {a0, 0xFFFF}, .calls = {}, .holds = {a0, 0xFFFF0000}, .result = 0},
             {.name = "beyond the kinds", .given = {a0, 18}, .calls = {}, .result = 0},
         });
}

TEST(TailSetUps, HandsTwoTables) {
    play({"stage-z-01",
          0x8013AC40,
          {},
          {{half, -3}},
          {{tables,
            [](Machine& m) {
                m.set(half, 7);
                return 4;
            }}}},
         {{.name = "both", .calls = {{tables, 11, 0x801406AC, 16, -3}, {tables, 12, 0x80140508, 16, 7}}, .result = 4}});
}

}  // namespace
}  // namespace test
