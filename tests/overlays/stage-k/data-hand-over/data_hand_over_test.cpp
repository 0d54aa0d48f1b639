/*
 * Runs two stage-k routines and checks the arguments they pass to resident ones. The first turns a
 * selector and an index into a byte range, in 32-byte units counted from a base pointer; a
 * selector without a table makes no call. The second hands over three blocks in a row, each with a
 * 16-bit value from memory that the callee may change in between.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Address hand_over_unit_range = 0x801106A8, hand_over_data_blocks = 0x80110774;
constexpr Address resident_overlay_setup = 0x8001D2A8, resident_80075448 = 0x80075448;
constexpr u32 base = 0x80100000;
constexpr Place range_base_ptr = mem.u32(0x1F80021C), resident_800A4F7E = mem.s16(0x800A4F7E);

Values args(Word selector, Word index) { return {{a0, selector}, {a1, index}}; }

TEST(DataHandOver, RangeOfUnitsBySelectorAndIndex) {
    // Each table entry is two halves, a first unit and a count less one. Entry {5, 2} covers units
    // 5 to 7, so the range runs from byte 160 to 256, one past unit 7. The pair at 0x8011A5D0 lies
    // four bytes ahead of selector 1's table and serves the row with index -1.
    const Values tables{{range_base_ptr, base},
                        {mem.u16(0x8011A5BC), {5, 2, 7, 0}},
                        {mem.u16(0x8011A5D0), {6, 1}},
                        {mem.u16(0x8011A5D4), {1, 1, 10, 3}},
                        {mem.u16(0x8011A640), {0, 0, 0, 0, 4, 9}}};
    play({"stage-k", hand_over_unit_range, {}, tables},
         {
             {.name = "selector 0",
              .given = args(0, 0),
              .calls = {{resident_overlay_setup, 3, base + 160, base + 256, 0}}},
             {.name = "selector 0, index 1",
              .given = args(0, 1),
              .calls = {{resident_overlay_setup, 3, base + 32 * 7, base + 32 * 8, 0}}},
             {.name = "selector 1 counts from unit 843",
              .given = args(1, 1),
              .calls = {{resident_overlay_setup, 31, base + 32 * (10 + 843), base + 32 * (10 + 843 + 4), 0}}},
             {.name = "selector 2 counts from unit 1083",
              .given = args(2, 2),
              .calls = {{resident_overlay_setup, 18, base + 32 * (4 + 1083), base + 32 * (4 + 1083 + 10), 0}}},
             {.name = "only the low halves count",
              .given = args(0x10001, 65537),
              .calls = {{resident_overlay_setup, 31, base + 32 * (10 + 843), base + 32 * (10 + 843 + 4), 0}}},
             {.name = "a negative index reads before its table",
              .given = args(1, 0xFFFF),
              .calls = {{resident_overlay_setup, 31, base + 32 * (6 + 843), base + 32 * (6 + 843 + 2), 0}}},
             {.name = "selector 3", .given = args(3, 0), .calls = {}, .holds = only()},
             {.name = "selector -1", .given = args(Word(-1), 0), .calls = {}, .holds = only()},
             {.name = "selector 0x10000 is 0 again",
              .given = args(0x10000, 0),
              .calls = {{resident_overlay_setup, 3, base + 160, base + 256, 0}}},
         });
}

TEST(DataHandOver, ThreeBlocksEachWithTheSharedValueReadAnew) {
    Machine m("stage-k");
    m.given({resident_800A4F7E, -2});
    // Adding one on each call shows that the value is loaded again every time: the last arguments
    // run -2, -1, 0, sign-extended to 32 bits. A value read once would give -2 three times.
    m.answer(resident_80075448,
             [](Machine& machine) { machine.set(resident_800A4F7E, machine[resident_800A4F7E] + 1); });
    m.call(hand_over_data_blocks);
    EXPECT_THAT(m, Called({{resident_80075448, 10, 0x801179E0, 22, 0xFFFFFFFE},
                           {resident_80075448, 11, 0x80118AA8, 16, 0xFFFFFFFF},
                           {resident_80075448, 12, 0x80119AA0, 16, 0}}));
}

}  // namespace
}  // namespace test
