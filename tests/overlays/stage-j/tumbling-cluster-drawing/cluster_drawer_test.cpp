#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address draw_cluster = 0x80111B68, resident_800318A0 = 0x800318A0, resident_8003F698 = 0x8003F698;
constexpr Place ot_base_ptr = mem.u32(0x800ED8C8);
constexpr u32 model_3C = 0x80120100, model_34 = 0x80120200, model_38 = 0x80120300, ordering_table = 0x80100000;

/// Every sine and cosine answers 4096, so that a piece's offsets are its own bytes shifted.
const Answers answers_4096{{math::sin, 4096}, {math::cos, 4096}};

Values cluster(s16 ring_start) {
    return {{self.s16(0x2C), {1000, 2000, 3000}},
            {self.u32(0x34), {model_34, model_38, model_3C}},
            {self.s16(0x48), {100, -200, ring_start}},
            {mem.u32(0x801091C8), 0x04030201},
            {ot_base_ptr, ordering_table}};
}

TEST(TumblingClusterDrawer, PlacesFourteenPiecesOnTheRing) {
    // Pieces 0 and 1 fly out; piece 2 is so old that its spread wraps in the low word of the multiply.
    const Values pieces{
        {self.u8(0x50), {100, 255, 128, 0xEE}}, {self.u8(0x54), {10, 4, 16, 0}}, {self.u8(0x58), {0, 255, 200, 0}}};
    const s16 ring = 4000;
    // Outward and upward offsets: (2048 * 255 * 4096) >> 22 and (100 * 4096) >> 10; (256 * 4 * 4096) >> 22 and
    // (10 * 4096) >> 10; (3200 * 255 * 4096) wraps to a negative word, -228 once shifted.
    struct Offsets {
        s32 out, up, age;
    };
    const std::vector<Offsets> offsets{{510, 400, 128}, {1, 40, 16}, {-228, 0, 200}};
    Calls calls;
    for (s32 i = 0; i < 14; ++i) {
        const Offsets o = i < 3 ? offsets[i] : Offsets{0, 0, 0};
        const s32 sign = i % 2 ? -1 : 1;
        const s32 angle = s16(ring + 292 * i);
        const u32 model = i % 4 == 0 ? model_3C : i % 4 == 1 ? model_34 : model_38;
        calls = calls
                + Calls{{math::cos, angle},
                        {math::sin, angle},
                        {math::sin, o.age << 4},
                        {resident_800318A0, halves({1000 + o.out, 2000 - o.up, 3000 + o.out}), words({0x04030201}),
                         halves({100 * sign, -200 * sign, ring * sign})},
                        {resident_8003F698, model, ordering_table, 0}};
    }
    play({"stage-j-01", draw_cluster, {self}, cluster(ring) + pieces, answers_4096},
         {{"the ring", {}, {}, calls, only()}});
}

TEST(TumblingClusterDrawer, TheRingsCosineMovesXItsSineZAndThePhasesSineLifts) {
    // The true tables, on a bearing where the two differ: a piece that takes the wrong answer lands elsewhere.
    const s32 ring = 300, phase = 50 << 4;
    const s32 cosine = *math::compute(math::cos, ring), sine = *math::compute(math::sin, ring);
    const s32 lift = *math::compute(math::sin, phase);
    const s32 x = 1000 + ((phase * (200 * cosine)) >> 22), z = 3000 + ((phase * (200 * sine)) >> 22);
    const s32 y = 2000 - ((100 * lift) >> 10);
    play({"stage-j-01",
          draw_cluster,
          {self},
          cluster(ring) + Values{{self.u8(0x50), {100, 200, 50, 0}}},
          {},
          {math::sin, math::cos}},
         {{"piece 0",
           {},
           {},
           {{resident_800318A0, halves({x, y, z}), words({0x04030201}), halves({100, -200, ring})}, etc},
           only()}});
}

TEST(TumblingClusterDrawer, TakesAPiecesAgeBeforeTheRingsCosine) {
    // The phase, the age times 16, is read first and kept across the ring's two calls for the lift's sine; the spread
    // is read after each of them.
    play({"stage-j-01", draw_cluster, {self}, cluster(0) + Values{{self.u8(0x50), {100, 4, 16, 0}}}, answers_4096},
         {{.name = "piece 0",
           .accesses = {etc,
                        load(self.u8(0x52)),
                        math::cos,
                        load(self.u8(0x51)),
                        math::sin,
                        load(self.u8(0x51)),
                        etc,
                        {math::sin, 256},
                        load(self.s16(0x2E)),
                        load(self.u8(0x50)),
                        etc}}});
}

TEST(TumblingClusterDrawer, PassesAZeroModelAddressOn) {
    play({"stage-j-01", draw_cluster, {self}, cluster(0) + Values{{self.u32(0x3C), 0}}, answers_4096},
         {{"a zero address at +0x3C", {}, {}, {etc, {resident_8003F698, 0, ordering_table, 0}, etc}, only()}});
}

}  // namespace
}  // namespace test
