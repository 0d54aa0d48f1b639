// The spark burst's drawer where the placed burst holds it, with its own shifts.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), ordering_table = record(1);
constexpr Address drawer = 0x80112384, resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC,
                  packets = 0x80100000;
// The slot is an index of words: slot 5 is the entry at byte 20 of the ordering table.
constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), ot_base_ptr = mem.u32(0x800ED8C8),
                point_ot_slot = mem.s32(0x1F800080);

// A spark is four bytes: height, spread, age and red. The 21 sparks fill the record from +0x34 to
// +0x87.
Place spark(s32 i) { return self.u8(0x34 + 4 * i); }

/// Every spark alike, over a fill that shows stores past the last.
Values sparks(s32 height, s32 spread, s32 age, s32 red) {
    Values values = fill(self + 0x34, 84, 0xEE);
    for (s32 i = 0; i < 21; ++i) values = values + Values{{spark(i), {height, spread, age, red}}};
    return values;
}

TEST(PlacedSparkBurstDrawer, DrawsADotForEachSparkInOneSlot) {
    // Spark 0: p = 512, spread 128, height 64; every sine 2048 and every cosine 4096.
    const Values scene = sparks(0, 0, 0, 9)
                         + Values{{spark(0), {64, 128, 32, 200}},
                                  {self.s16(0x2C), {1000, -500, 3000}},
                                  {prim_buffer_ptr, packets},
                                  {ot_base_ptr, ordering_table},
                                  {point_ot_slot, 5},
                                  {ordering_table.u32(20), 0x00ABCDEF}};
    // With p = 32 × 16 = 512, x moves by 512 × 128 × 4096 >> 21 = 128 and z, with half that
    // factor, by 64. The height gives 64 × 2048 >> 9 = 256, taken off y. That is how 1000, -500,
    // 3000 becomes 1128, -756, 3064.
    const Answers answers{{math::sin, 2048}, {math::cos, 4096}, {gte::rtps, sets({gte::sxy2, xy(33, 44)})}};
    // A nonzero answer from resident_800317CC ends the drawing before a packet is written.
    // Otherwise each spark takes 12 bytes: a link word, a colour word and the screen position. The
    // link word is 0x02000000 combined with the slot's previous content, so the dots chain
    // backwards and the slot ends on the 21st packet, at 20 × 12 = 240. The buffer pointer moves
    // on by 21 × 12 = 252.
    play({"stage-j-01", drawer, {self}, scene, answers},
         {
             {"resident_800317CC answers 1",
              {},
              {resident_800317CC, 1},
              {{resident_800329E0, 6}, {resident_800317CC, -20, with({{gte::vxy0, xy(1000, -500)}, {gte::vz0, 3000}})}},
              only()},
             {.name = "resident_800317CC answers 0",
              .calls = {{resident_800329E0, 6},
                        resident_800317CC,
                        {math::cos, 0},
                        {math::sin, 0},
                        {math::sin, 512},
                        {math::cos, 195},
                        {math::sin, 195},
                        {math::sin, 0},
                        etc,
                        {math::cos, 195 * 20},
                        {math::sin, 195 * 20},
                        {math::sin, 0}},
              .holds = {{mem.u32(packets), {0x02ABCDEF, 0x680000C8, xy(33, 44), 0x02000000 | packets, 0x68000009}},
                        {mem.u32(packets + 240), {0x02000000 | (packets + 228), 0x68000009, xy(33, 44)}},
                        {ordering_table.u32(20), packets + 240},
                        {prim_buffer_ptr, packets + 252}},
              .commands = {{gte::rtps, with({{gte::vxy0, xy(1128, -756)}, {gte::vz0, 3064}})},
                           etc,
                           {gte::rtps, with({{gte::vxy0, xy(1000, -500)}, {gte::vz0, 3000}})}}},
         });
}

// Constant answers for sine and cosine can't reveal a mix-up between angle and age, so this case
// uses computed values instead.
TEST(PlacedSparkBurstDrawer, TheAnglesCosineMovesXItsSineZAndTheSineOfPMovesY) {
    // The true tables: spark 1 lies at angle 195, where the cosine and the sine differ.
    const s32 cosine = *math::compute(math::cos, 195), sine = *math::compute(math::sin, 195);
    const s32 p = 40 << 4, sine_of_p = *math::compute(math::sin, p);
    // The products are shifted as signed numbers, by 21 for x and z and by 9 for y. The drawer at
    // 0x801117C8 shifts by 19 and 8, so the same spark moves a quarter as far sideways here and
    // half as far in height.
    const s32 x = 1000 + ((p * (150 * cosine)) >> 21), z = 3000 + ((p * (150 * sine)) >> 21);
    const s32 y = -500 - ((90 * sine_of_p) >> 9);
    // Spark 0 has no spread, height or age and must land on the burst's own point. Spark 1 is the
    // first with an angle other than 0, so it alone carries the check.
    const Values scene = sparks(0, 0, 0, 9)
                         + Values{{spark(1), {90, 150, 40, 7}},
                                  {self.s16(0x2C), {1000, -500, 3000}},
                                  {prim_buffer_ptr, packets},
                                  {ot_base_ptr, ordering_table}};
    // The last list names the two functions that are computed, not scripted. The remaining dots
    // are left open by etc.
    play({"stage-j-01", drawer, {self}, scene, {}, {math::sin, math::cos}},
         {{.name = "spark 1",
           .commands = {{gte::rtps, with({{gte::vxy0, xy(1000, -500)}, {gte::vz0, 3000}})},
                        {gte::rtps, with({{gte::vxy0, xy(x, y)}, {gte::vz0, z}})},
                        etc}}});
}

}  // namespace
}  // namespace test
