#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address request = 0x80130FB8, set_up = 0x8001D2A8, bank = 0x80180000;
constexpr Place bank_base = mem.u32(0x1F80021C);

// The twenty case blocks, in selector order.
constexpr Place selectors = mem.u32(0x8010A610);
const Values cases = {selectors, {0x80130FF0, 0x80131004, 0x80131018, 0x8013102C, 0x80131040, 0x80131054, 0x80131068,
                                  0x8013107C, 0x80131090, 0x801310A4, 0x801310B8, 0x801310CC, 0x801310E0, 0x801310F4,
                                  0x80131108, 0x8013111C, 0x80131130, 0x80131144, 0x80131158, 0x8013116C}};

Address run_start(u32 base, u32 first) { return bank + 32 * first + 32 * base; }

TEST(BankRangeRequest, HandsTheChosenRunToTheResidentSetUp) {
    const Values data = {cases,
                         {bank_base, bank},
                         {mem.u16(0x8013F8C4 + 8), {5, 0}},
                         {mem.u16(0x8013FE98), {1, 3}},
                         {mem.u16(0x8013F994 + 4), {7, 1}},
                         {mem.u16(0x8013FE98 + 4), {7, 1}}};
    play({"stage-f-01", request, {}, data},
         {
             {"past the last", {{a0, 20}, {a1, 0}}, {}, {}, only({sp, stack})},
             {"negative", {{a0, 0x1234FFFF}, {a1, 0}}, {}, {}, only({sp, stack})},
             {"one record",
              {{a0, 0xABCD0001}, {a1, 0x00010002}},
              {},
              {{set_up, 27, run_start(918, 5), run_start(918, 6), 0}}},
             {"last case", {{a0, 19}, {a1, 0}}, {}, {{set_up, 2, run_start(97, 1), run_start(97, 5), 0}}},
             {"same id, own table", {{a0, 3}, {a1, 1}}, {}, {{set_up, 2, run_start(0, 7), run_start(0, 9), 0}}},
             {"same id, own base", {{a0, 19}, {a1, 1}}, {}, {{set_up, 2, run_start(97, 7), run_start(97, 9), 0}}},
             {.name = "foreign word",
              .given = {{a0, 0}, {a1, 0}, {selectors, 0x8010A000}},
              .calls = {},
              .exit = 0x8010A000},
         });
}

}  // namespace
}  // namespace test
