#include <vector>

#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address draw_cluster = 0x8011159C, resident_800318A0 = 0x800318A0, resident_8003F698 = 0x8003F698;
constexpr Place ot_base_ptr = mem.u32(0x800ED8C8);
constexpr u32 model_3C = 0x80120100, model_34 = 0x80120200, model_38 = 0x80120300, ordering_table = 0x80100000;

TEST(BurstDrawing, PlacesFourteenPiecesByTheirOwnEntryBytes) {
    // Every sine and cosine answers 4096. Piece 0 lies (2048 * 255 * 4096) >> 20 from the centre, with a height of
    // (100 * 4096) >> 10; piece 1 lies (256 * 4 * 4096) >> 20 from it; piece 2's product (4080 * 255 * 4096) wraps to
    // -33488896, -32 once shifted. Byte 3 of every entry is left out of the sums.
    const Values given{{self.s16(0x2C), {1000, 2000, 3000}},   {self.u32(0x34), {model_34, model_38, model_3C}},
                       {self.s16(0x48), {100, -200, 4000}},    {mem.u32(0x801091CC), 0x04030201},
                       {mem.u32(0x801091C8), 0xDEADBEEF},      {ot_base_ptr, ordering_table},
                       {self.u8(0x50), {100, 255, 128, 0xEE}}, {self.u8(0x54), {10, 4, 16, 0xEE}},
                       {self.u8(0x58), {0, 255, 255, 0xEE}}};
    struct Offsets {
        s32 distance, height, phase;
    };
    const std::vector<Offsets> offsets{{2040, 400, 128}, {4, 40, 16}, {-32, 0, 255}};
    Calls calls;
    for (s32 i = 0; i < 14; ++i) {
        const Offsets o = i < 3 ? offsets[i] : Offsets{0, 0, 0};
        const s32 sign = i % 2 ? -1 : 1, angle = s16(4000 + 292 * i);
        const u32 model = i % 4 == 0 ? model_3C : i % 4 == 1 ? model_34 : model_38;
        calls = calls
                + Calls{{math::cos, angle},
                        {math::sin, angle},
                        {math::sin, o.phase << 4},
                        {resident_800318A0, halves({1000 + o.distance, 2000 - o.height, 3000 + o.distance}),
                         words({0x04030201}), halves({100 * sign, -200 * sign, 4000 * sign})},
                        {resident_8003F698, model, ordering_table, 0}};
    }
    play({"stage-m-01", draw_cluster, {self}, given, {{math::sin, 4096}, {math::cos, 4096}}},
         {{"the ring", {}, {}, calls, only()}});
}

TEST(BurstDrawing, EntersAfterThePhasesSineWithTheFrameAsTheRoutineLeftIt) {
    // Piece 13 of a run already under way: the sine at v0 lifts it by (100 * 2048) >> 10, its x and z stand in the
    // frame as the ring's two calls left them, and, odd and of i mod 4 = 1, it is turned by the negated angles and
    // drawn with the word +0x34; then the ring ends.
    const Values in_frame{{s2, self},
                          {s3, self + 0x50 + 4 * 13},
                          {s4, 13},
                          {s5, 0x2F00},
                          {s6, 0x800F0000},
                          {v0, 2048},
                          {stack.u32(0x10), 0x04030201},
                          {stack.s16(0x18), 1234},
                          {stack.s16(0x1C), 5678},
                          {stack.u32(0x44), 0x80101234}};
    const Values given{{self.u16(0x2C), {1000, 2000, 3000}},
                       {self.u32(0x34), {model_34, model_38, model_3C}},
                       {self.u16(0x48), {100, 0xFF38, 4000}},
                       {ot_base_ptr, ordering_table},
                       {self.u8(0x50 + 4 * 13), {100, 255, 128, 0xEE}}};
    play({"stage-m-02", 0x80111670, {}, in_frame + given},
         {{.name = "the last piece",
           .calls = {{resident_800318A0, halves({1234, 2000 - 200, 5678}), words({0x04030201}),
                      halves({-100, 200, -4000})},
                     {resident_8003F698, model_34, ordering_table, 0}},
           .exit = 0x80101234}});
}

}  // namespace
}  // namespace test
