#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address draw_cluster = 0x8011159C, resident_800318A0 = 0x800318A0, resident_8003F698 = 0x8003F698;
constexpr Place ot = mem.u32(0x800ED8C8);
constexpr u32 first = 0x80120100, second = 0x80120200, third = 0x80120300, table = 0x80100000;

TEST(BurstDrawing, PlacesFourteenPiecesWithItsOwnBytesAndScale) {
    // Every sine and cosine answers 4096. Piece 0 goes out (2048 * 255 * 4096) >> 20 and up (100 * 4096) >> 10;
    // piece 1 out (256 * 4 * 4096) >> 20; piece 2's product (4080 * 255 * 4096) wraps to -33488896, -32 once shifted.
    // Byte 3 of every entry is left out of the sums.
    const Values given{{self.s16(0x2C), {1000, 2000, 3000}},   {self.u32(0x34), {second, third, first}},
                       {self.s16(0x48), {100, -200, 4000}},    {mem.u32(0x801091CC), 0x04030201},
                       {mem.u32(0x801091C8), 0xDEADBEEF},      {ot, table},
                       {self.u8(0x50), {100, 255, 128, 0xEE}}, {self.u8(0x54), {10, 4, 16, 0xEE}},
                       {self.u8(0x58), {0, 255, 255, 0xEE}}};
    struct Offsets {
        s32 out, up, phase;
    };
    const std::vector<Offsets> offsets{{2040, 400, 128}, {4, 40, 16}, {-32, 0, 255}};
    Calls calls;
    for (s32 i = 0; i < 14; ++i) {
        const Offsets o = i < 3 ? offsets[i] : Offsets{0, 0, 0};
        const s32 sign = i % 2 ? -1 : 1, angle = s16(4000 + 292 * i);
        const u32 model = i % 4 == 0 ? first : i % 4 == 1 ? second : third;
        calls = calls
                + Calls{{math::cos, angle},
                        {math::sin, angle},
                        {math::sin, o.phase << 4},
                        {resident_800318A0, halves({1000 + o.out, 2000 - o.up, 3000 + o.out}), words({0x04030201}),
                         halves({100 * sign, -200 * sign, 4000 * sign})},
                        {resident_8003F698, model, table, 0}};
    }
    play({"stage-m-01", draw_cluster, {self}, given, {{math::sin, 4096}, {math::cos, 4096}}},
         {{"the ring", {}, {}, calls, only()}});
}

}  // namespace
}  // namespace test
