#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), companion = record(1);
constexpr Address summon = 0x8011A43C;
constexpr Place phase = self.u8(0x78), signal = mem.u8(0x800BF9EB);

TEST(CompanionWait, SummonsThenWaitsForTheSignal) {
    play(
        {"stage-e-12", 0x8012364C, {self}, {{signal, 2}}},
        {
            {"the first call clears the signal",
             {},
             {summon, companion},
             {{summon, self, 0}},
             only({{phase, 1}, {signal, 0}}),
             0},
            {"no companion free: it waits all the same", {}, {summon, 0}, {summon}, only({{phase, 1}, {signal, 0}}), 0},
            {"signalled", {phase, 1}, {}, {}, only(), 1},
            {"not yet", {{phase, 1}, {signal, 3}}, {}, {}, only(), 0},
            {"another phase", {phase, 2}, {}, {}, only(), 0},
        });
}

}  // namespace
}  // namespace test
