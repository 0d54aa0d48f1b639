#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), entry = record(1);
constexpr Place status = self.u8(0x70), flags = self.u8(0x71), step = self.u8(0x78);

TEST(StateEntry, IsCopiedIntoTheActor) {
    const Values copied{{status, 0}, {step, 0}, {self.u32(0x6C), entry}, {self.u16(0x72), {1, 2, 3}}};
    play({"resident-02",
          0x80040D68,
          {self, entry},
          {{entry.u16(2), {1, 2, 3, 4, 5, 6, 7}}, {status, 9}, {flags, 9}, {step, 9}},
          {all_others, runs}},
         {{.name = "plain", .holds = only({copied, {flags, 0}}), .result = 0},
          {.name = "chained", .given = {entry.u16(0), 0x1000}, .holds = {flags, 2}, .result = 0},
          {.name = "chained and marked", .given = {entry.u16(0), 0x5000}, .holds = {flags, 6}, .result = 6},
          {.name = "extended",
           .given = {entry.u16(0), 0x2000},
           .holds = only({copied, {flags, 0}, {self.u16(0x64), {4, 5, 6, 7}}})},
          {.name = "the copy alone",
           .given = {entry.u16(0), 0x2000},
           .holds = {{a1, entry + 8}, {status, 9}},
           .result = 7,
           .start = 0x80040DE0},
          {.name = "for the scene's second actor",
           .given = {{a0, 0}, {mem.u32(0x1F800214), self}, {entry.u16(0), 0x4000}},
           .holds = copied,
           .result = 4,
           .start = 0x8007088C,
           .accesses = {save(ra), load(mem.u32(0x1F800214)), etc}}});
}

TEST(StateEntry, StepEndingsAgreeInEveryModuleThatHoldsThem) {
    struct Ending {
        Address start;
        int status, result;
        Values stores;
    };
    const Ending endings[] = {
        {0x80040FE0, 2, 1, {{flags, 2}, {step, 0}}},
        {0x80040FE0, 3, 0, {{flags, 0}, {status, 0}, {step, 0}}},
        {0x8004100C, 2, 1, {{flags, 6}, {step, 0}}},
        {0x8004100C, 1, 0, {{flags, 4}, {status, 0}, {step, 0}}},
        {0x8004103C, 2, 0, {{status, 255}, {flags, 255}}},
        {0x80041050, 0, 1, {{flags, 2}, {step, 0}}},
        {0x8004105C, 0, 1, {{flags, 6}, {step, 0}}},
        {0x80041070, 2, 0, {{flags, 0}, {status, 0}, {step, 0}}},
        {0x80041080, 2, -1, {}},
    };
    const std::pair<const char*, Address> holders[] = {{"resident-05", 0x80040FE0},
                                                       {"resident-06", 0x8004100C},
                                                       {"resident-08", 0x8004103C},
                                                       {"resident-09", 0x8004105C}};
    for (const auto& [module, first] : holders) {
        for (const Ending& ending : endings) {
            if (ending.start < first) continue;
            Machine machine(module);
            machine.given({{s0, self}, {status, ending.status}, {stack.u32(16), {77, caller}}});
            machine.resume(first, ending.start);
            EXPECT_THAT(machine, Stored(ending.stores));
            EXPECT_THAT(machine, Holds({{v0, ending.result}, {s0, 77}, {sp, stack + 24}}));
        }
    }
}

}  // namespace
}  // namespace test
