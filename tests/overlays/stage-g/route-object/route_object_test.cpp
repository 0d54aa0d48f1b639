/*
 * Checks an object that set-up places by variant and that then follows a fixed route, one phase
 * for each stretch. The driver at 0x80123470 reads the lifecycle: 0 sets up, and 1 hands variants
 * 0 and 1 to a six-phase route and variant 2 to a four-phase one. Position, slide step, speed and
 * phase live in the record, so each call goes on where the last one stopped. The table rows check
 * one call from a chosen state, while one test runs set-up and the whole jump in sequence.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), effect_record = record(1);
constexpr Address resident_80077B38 = 0x80077B38, resident_80077B5C = 0x80077B5C, resident_8007778C = 0x8007778C,
                  resident_8007A624 = 0x8007A624, resident_8003116C = 0x8003116C, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, six_phase_route = 0x80122F6C, four_phase_route = 0x8012328C;
// y is the high half of the 32-bit fine_y and y_low the low half, so fine_y holds y with 16
// fraction bits. vertical_speed has 8: a speed of 768 moves y by 3 in a frame. Falling raises y,
// so the jump starts with a negative speed.
constexpr Place lifecycle = self.u8(4), variant = self.u8(3), phase = self.u8(5), countdown = self.u16(0x40),
                slide_step = self.s16(0x42), vertical_speed = self.s16(0x44), contact_latch = self.u8(0x29),
                x = self.s16(0x2E), y = self.s16(0x32), fine_y = self.u32(0x30), y_low = self.u16(0x30),
                z = self.s16(0x36), size_x = self.u16(0x7A), size_y = self.u16(0x7C), size_z = self.u16(0x7E),
                linked_record_ptr = mem.u32(0x800BF844), progress_800BF816 = mem.u8(0x800BF816);

// Variants 0 to 2 each get a position and a pair at +0x4E and +0x50, which the jump adds to x and
// y in each frame. Variant 3 keeps the x, y and z it was given and makes no call, yet still gets
// the common fields.
TEST(RouteObject, SetUpPlacesEachVariantAndGivesItsJump) {
    // The rows for variants 0 and 3 check these shared stores; those for 1 and 2 list only
    // position and jump steps. The word at +0x3C comes from 0x800ECF80, which the shared start
    // sets to 0x80170000.
    const Values common_set_up{{self.u8(0x0B), 17},  {size_x, 4096},       {size_y, 4096},
                               {size_z, 4096},       {self.u16(0x80), 50}, {self.u16(0x82), 100},
                               {self.u16(0x84), 80}, {self.u16(0x86), 80}, {lifecycle, 1},
                               {self.u8(0x0D), 0},   {self.u16(0x5C), 0},  {self.u16(0x54), 0},
                               {self.u16(0x56), 0},  {self.u16(0x58), 0},  {self.u8(0x47), 0},
                               {self.u8(8), 0},      {self.u8(0x5E), 0},   {self.u32(0x3C), 0x80170000}};
    play({"stage-g-01", 0x80123470, {self}, {{lifecycle, 0}, {mem.u32(0x800ECF80), 0x80170000}}},
         {
             {.name = "variant 0",
              .given = {variant, 0},
              .calls = {{resident_80077B38, self, 0x80139100, 23, with({z, 13240})}},
              .stores = common_set_up
                        + Values{{x, 4720},
                                 {y, -3200},
                                 {z, 13240},
                                 {slide_step, 14},
                                 {countdown, 32},
                                 {vertical_speed, -6144},
                                 {self.s16(0x4E), 13},
                                 {self.s16(0x50), -7}}},
             {"variant 1",
              {variant, 1},
              {},
              {{resident_80077B38, self, 0x80139100, 4}},
              {{x, 4720}, {y, -3200}, {z, 13240}, {self.s16(0x4E), 13}, {self.s16(0x50), -7}}},
             {"variant 2",
              {variant, 2},
              {},
              {{resident_80077B38, self, 0x80139100, 23}},
              {{x, 8023}, {y, -3480}, {z, 11071}, {self.s16(0x4E), -97}, {self.s16(0x50), 2}}},
             {.name = "variant 3 keeps its place and takes no table entry",
              .given = {{variant, 3}, {x, 5050}, {y, -3365}, {z, 77}},
              .calls = {},
              .stores = common_set_up
                        + Values{{slide_step, 14},
                                 {countdown, 32},
                                 {vertical_speed, -6144},
                                 {self.s16(0x4E), 2},
                                 {self.s16(0x50), -1}}},
         });
}

// At lifecycle 1 the route runs first and resident_8007778C follows with the same record. Variant
// 2 needs progress_800BF816: when that byte is clear, neither call is made and the lifecycle
// becomes 3, at which the next call reaches resident_8007A624.
TEST(RouteObject, DriverRunsTheRouteOfItsVariant) {
    play({"stage-g-01", 0x80123470, {self}, {{lifecycle, 1}, {progress_800BF816, 1}}},
         {
             {"six-phase route", {variant, 0}, {}, {{six_phase_route, self}, {resident_8007778C, self}}, only()},
             {"for variant 1 too", {variant, 1}, {}, {six_phase_route, resident_8007778C}, only()},
             {"four-phase route with byte 0x800BF816 set",
              {variant, 2},
              {},
              {{four_phase_route, self}, {resident_8007778C, self}},
              only()},
             {"with byte 0x800BF816 clear it ends",
              {{variant, 2}, {progress_800BF816, 0}},
              {},
              {},
              only({lifecycle, 3})},
             {"no route for variant 3", {variant, 3}, {}, {{resident_8007778C, self}}, only()},
             {"lifecycle 2 calls resident_8007A624", {lifecycle, 2}, {}, {{resident_8007A624, self}}, only()},
             {"so does lifecycle 3", {lifecycle, 3}, {}, {{resident_8007A624, self}}, only()},
             {"nothing at lifecycle 4", {lifecycle, 4}, {}, {}, only()},
         });
}

// A jump frame adds 384 to the speed before using it: -6144 becomes -5760, which is -22.5, and the
// -7 at +0x50 takes y from 0 to -29.5, stored as y -30 with y_low 0x8000. When the countdown runs
// out, x and y are set to 5110 and -3394 whatever the sums gave.
TEST(RouteObject, SixPhaseRoute) {
    // The route jumps through these six addresses by phase, and phase 6 lies past the end. The
    // last row swaps the word for phase 0 and expects control to go there, which proves that the
    // table in memory is read.
    const Values table{mem.u32(0x80109808), {0x80122FAC, 0x8012304C, 0x80123090, 0x80123108, 0x80123188, 0x80123214}};
    // The phases end differently at their limits. Phase 1 stops below 9469 (9482 - 14 = 9468). In
    // phase 2 a y of exactly -3130 has not landed; -3132 + 3 = -3129 has, and is set back to
    // -3130. Phase 4 already ends on reaching -1611. In phase 3 sine and cosine have 12 fraction
    // bits: 15 * 2048 / 4096 is 7.5, so y gains 7 and x loses 15. Phase 5 takes 256 off size_x and
    // 204 off the other two sizes in each frame.
    play({"stage-g-01", six_phase_route, {self}, {table, {size_x, 4096}, {size_y, 4096}, {size_z, 4096}}},
         {
             {"no phase 6", {phase, 6}, {}, {}, only()},
             {"a jump frame",
              {{x, 4720},
               {fine_y, 0},
               {countdown, 32},
               {vertical_speed, -6144},
               {self.s16(0x4E), 13},
               {self.s16(0x50), -7}},
              {},
              {},
              only({{vertical_speed, -5760}, {y_low, 0x8000}, {y, -30}, {x, 4733}, {countdown, 31}})},
             {"the jump's last frame, capped at 6144",
              {{countdown, 1}, {vertical_speed, 5761}, {fine_y, 0}},
              {},
              {{resident_8003116C, 0, self + 0x2C, 0, with({{x, 5110}, {y, -3394}})}},
              only({{vertical_speed, 6144},
                    {fine_y, 0xF2BE0000},
                    {x, 5110},
                    {countdown, 0},
                    {self.u8(8), 208},
                    {phase, 1}})},
             {"slides along -z", {{phase, 1}, {z, 10000}, {slide_step, 14}}, {}, {}, only({z, 9986})},
             {"until z is below 9469",
              {{phase, 1}, {z, 9482}, {slide_step, 14}, {contact_latch, 1}, {vertical_speed, 9}},
              {},
              {},
              only({{z, 9468}, {contact_latch, 0}, {slide_step, 10}, {vertical_speed, 0}, {phase, 2}})},
             {"drops while it slides",
              {{phase, 2}, {z, 9000}, {slide_step, 10}, {vertical_speed, 0}, {y, -3133}},
              {},
              {{resident_80077B5C, self}},
              only({{z, 8990}, {vertical_speed, 768}, {y, -3130}})},
             {"landing at y -3130",
              {{phase, 2}, {z, 9000}, {slide_step, 10}, {vertical_speed, 0}, {y, -3132}},
              {},
              {resident_80077B5C},
              only({{z, 8990}, {vertical_speed, 768}, {y, -3130}, {slide_step, 15}, {phase, 3}})},
             {"glides along angle 307",
              {{phase, 3}, {slide_step, 15}, {x, 4400}, {y, 0}},
              {{resident_sin, 2048}, {resident_cos, 4096}},
              {{resident_sin, 307}, {resident_cos, 307}},
              only({{y, 7}, {x, 4385}})},
             {"until x drops below 4320",
              {{phase, 3}, {slide_step, 15}, {x, 4334}, {y, 0}, {vertical_speed, 3}, {self.u8(8), 208}},
              {{resident_sin, 2048}, {resident_cos, 4096}},
              {resident_sin, resident_cos},
              only({{y, 7},
                    {x, 4319},
                    {slide_step, 5},
                    {vertical_speed, 0},
                    {self.u8(8), 0},
                    {self.u8(0x5E), 1},
                    {phase, 4}})},
             {"settles as its slide dies away",
              {{phase, 4}, {slide_step, 5}, {x, 4300}, {y, -1700}, {vertical_speed, 0}},
              {},
              {},
              only({{slide_step, 4}, {x, 4295}, {vertical_speed, 768}, {y, -1697}})},
             {"until y reaches -1611",
              {{phase, 4}, {slide_step, 0}, {x, 4300}, {y, -1614}, {vertical_speed, 0}},
              {},
              {},
              only({{vertical_speed, 0}, {y, -1611}, {countdown, 8}, {phase, 5}})},
             {"shrinks",
              {{phase, 5}, {countdown, 2}},
              {},
              {{resident_80077B5C, self}},
              only({{countdown, 1}, {size_x, 3840}, {size_z, 3892}, {size_y, 3892}})},
             {"variant 0 ends",
              {{phase, 5}, {countdown, 1}, {linked_record_ptr, self}},
              {},
              {resident_80077B5C},
              only({{countdown, 0}, {lifecycle, 3}, {size_x, 3840}, {size_z, 3892}, {size_y, 3892}})},
             {"variant 1 clears linked_record_ptr",
              {{phase, 5}, {countdown, 1}, {variant, 1}, {linked_record_ptr, self}},
              {},
              {resident_80077B5C},
              only({{countdown, 0},
                    {linked_record_ptr, 0},
                    {lifecycle, 3},
                    {size_x, 3840},
                    {size_z, 3892},
                    {size_y, 3892}})},
             {.name = "a foreign table word leaves for it",
              .given = {mem.u32(0x80109808), 0x80101000},
              .exit = 0x80101000},
         });
}

// Set-up and jump share one machine, so the jump uses what set-up really wrote. The speed climbs
// from -6144 to 6144 by 384 a frame, which takes the same 32 frames as the countdown. Summing
// alone would bring x to 4720 + 32 * 13 = 5136, so 5110 shows that the end point is written.
TEST(RouteObject, JumpFromTheSetUpEndsAtItsPointOnTheThirtySecondFrame) {
    Machine machine("stage-g-01");
    const Record object = machine.record();
    // The run stays in phase 0 until the jump ends, so the first word of the phase table is
    // enough.
    machine.given({{object.u8(4), 0}, {object.u8(3), 0}, {mem.u32(0x80109808), 0x80122FAC}});
    machine.call(0x80123470, object);
    int frames = 0;
    do {
        machine.call(0x80122F6C, object);
        ++frames;
        EXPECT_LE(machine[object.s16(0x44)], 6144) << frames;
        EXPECT_EQ(machine.count(0x8003116C), frames == 32 ? 1 : 0) << frames;
    } while (machine[object.u8(5)] == 0 && frames < 40);
    // The loop gives up after 40 frames, so a jump that never leaves phase 0 fails here instead of
    // hanging.
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(machine[object.s16(0x44)], 6144);
    EXPECT_EQ(machine[object.s16(0x2E)], 5110);
    EXPECT_EQ(machine[object.s16(0x32)], -3394);
    EXPECT_EQ(machine[object.u8(8)], 208);
}

// Phase 0 gains 768 a frame up to 12288. From 12000 the sum 12768 is held at 12288, which is 48,
// so y goes from -2492 to -2444, past the ground, and is set back to -2445. If resident_8003116C
// returns a record, bit 7 of its byte at +0x28 is set; a zero answer must skip that store.
TEST(RouteObject, FourPhaseRoute) {
    // x ends its slide on reaching 8969, but z only once it is below 10600. In phase 3 the old
    // slide step moves z before it is lowered: 3 gives 10497 and leaves 2, and a step of 0 stays
    // 0. The end sets both lifecycle 3 and phase 4, at which this route does nothing.
    play({"stage-g-01", four_phase_route, {self}, {}},
         {
             {"nothing from phase 4", {phase, 4}, {}, {}, only()},
             {"drops", {{vertical_speed, 0}, {y, -2450}}, {}, {}, only({{vertical_speed, 768}, {y, -2447}})},
             {"landing at y -2445, with an effect",
              {{vertical_speed, 12000}, {y, -2492}, {effect_record.u8(0x28), 1}},
              {resident_8003116C, effect_record},
              {{resident_8003116C, 0, self + 0x2C, 0}},
              only({{vertical_speed, 12288}, {y, -2445}, {effect_record.u8(0x28), 0x81}, {phase, 1}})},
             {"without an effect record it marks nothing",
              {{vertical_speed, 12000}, {y, -2492}},
              {resident_8003116C, 0},
              {resident_8003116C},
              only({{vertical_speed, 12288}, {y, -2445}, {phase, 1}})},
             {"slides along +x", {{phase, 1}, {x, 8900}, {slide_step, 14}}, {}, {}, only({x, 8914})},
             {"until x reaches 8969",
              {{phase, 1}, {x, 8955}, {slide_step, 14}, {contact_latch, 1}, {vertical_speed, 5}},
              {},
              {},
              only({{x, 8969}, {contact_latch, 0}, {vertical_speed, 0}, {phase, 2}})},
             {"slides along -z", {{phase, 2}, {z, 11000}, {slide_step, 14}}, {}, {}, only({z, 10986})},
             {"until z is below 10600",
              {{phase, 2}, {z, 10613}, {slide_step, 14}, {contact_latch, 1}, {vertical_speed, 5}},
              {},
              {},
              only({{z, 10599}, {contact_latch, 0}, {vertical_speed, 0}, {phase, 3}})},
             {"settles as its slide dies away",
              {{phase, 3}, {z, 10500}, {slide_step, 3}, {vertical_speed, 0}, {y, -2300}},
              {},
              {},
              only({{z, 10497}, {slide_step, 2}, {vertical_speed, 768}, {y, -2297}})},
             {"and ends when y reaches -2224",
              {{phase, 3},
               {z, 10500},
               {slide_step, 0},
               {vertical_speed, 0},
               {y, -2227},
               {contact_latch, 1},
               {lifecycle, 1}},
              {},
              {},
              only({{vertical_speed, 0}, {y, -2224}, {contact_latch, 0}, {lifecycle, 3}, {phase, 4}})},
         });
}

}  // namespace
}  // namespace test
