/*
 * Checks three small routines of one object. The number check turns a progress byte into a number
 * and a selector, or refuses it with number 0xFFFF and the answer 0, leaving the selector alone.
 * The two edge-triggered calls each watch one half of the record at 0x38 and use the object's
 * armed flag, so that a value that stays nonzero causes one call only.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), record_38 = record(1);
constexpr Address resident_80074590 = 0x80074590;
constexpr Place selector = self.u8(0x5E), number = self.u16(0x60), armed = self.u16(0x40),
                progress_800BF80B = mem.u8(0x800BF80B);

TEST(NumberCheckObject, NumberCheckKnowsEightNumbers) {
    const Values cases{
        {mem.u32(0x801097E8),
         {0x80122324, 0x80122338, 0x8012234C, 0x80122360, 0x8012236C, 0x80122378, 0x80122384, 0x80122390}},
        {selector, 0xEE}};
    Rows rows{
        {"below the first", {progress_800BF80B, 118}, {}, {}, only({number, 0xFFFF}), 0},
        {"beyond the last", {progress_800BF80B, 127}, {}, {}, only({number, 0xFFFF}), 0},
        {"far beyond", {progress_800BF80B, 255}, {}, {}, only({number, 0xFFFF}), 0},
    };
    // The test's table lists the case blocks in number order: 119 to 121 reach the three blocks that
    // replace the number, 122 to 126 the five that keep it.
    const u16 numbers_102_to_104[] = {102, 103, 104};
    for (u32 n = 119; n <= 126; ++n) {
        // k is the index into the table: 119 gives number 102 with selector 2, while 122, with k =
        // 3, keeps its number and gets selector 4, and so on up to selector 8 for 126. No number
        // gives selector 3.
        const u32 k = n - 119;
        rows += Rows{Row{.name = "accepted",
                         .given = {progress_800BF80B, n},
                         .calls = {},
                         .holds = only({{selector, k < 3 ? 2 : k + 1}, {number, k < 3 ? numbers_102_to_104[k] : n}}),
                         .result = 1}};
    }
    play({"stage-g-01 stage-g-02", 0x801222DC, {self}, cases}, rows);
}

TEST(NumberCheckObject, EdgeCallsAreMadeOnceEachTimeTheirValueTurnsNonzero) {
    for (const auto& [entry, watched, calls] : {std::tuple{0x801221EC, 4, Calls{{resident_80074590, 10, -3, 0}}},
                                                std::tuple{0x80122264, 2, Calls{{resident_80074590, 51, 12, 0}}}}) {
        // The call clears the flag, and a pass that finds the half at 0 while unarmed sets it to
        // 1. In the last row 6 - watched names the other of the halves 2 and 4, whose 5 must not
        // keep the flag from arming.
        const Place value = record_38.u16(watched);
        play({"stage-g-01 stage-g-02", Address(entry), {self}, {{self.u32(0x38), record_38}, {record_38.u32(0), 0}}},
             {
                 {"armed, the value turns nonzero: the call is made and it disarms",
                  {{armed, 1}, {value, 5}},
                  {},
                  calls,
                  only({armed, 0})},
                 {"a negative flag is armed too", {{armed, 0x8000}, {value, 1}}, {}, calls, only({armed, 0})},
                 {"armed, still 0", {armed, 1}, {}, {}, only()},
                 // Not armed, the routine leaves v0 = 1 whatever it reads.
                 {"not armed while it stays nonzero", {{value, 5}, {v0, 7}}, {}, {}, only() + Values{v0, 1}},
                 {"back at 0 it arms again",
                  {{record_38.u16(6 - watched), 5}, {v0, 7}},
                  {},
                  {},
                  only({armed, 1}) + Values{v0, 1}},
             });
    }
}

}  // namespace
}  // namespace test
