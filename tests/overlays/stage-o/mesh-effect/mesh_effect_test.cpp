/*
 * Checks an effect object that keeps a trail of 32 points behind its parent, driven by one routine
 * and a main-state byte. State 0 scatters the trail and goes straight on into state 1, which moves
 * the trail along, fades in and grows. State 2 fades out and passes to state 3, which makes the
 * ending call. The fade, the size and the counter carry over from call to call, so several tests
 * call the routine repeatedly on one machine.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_rand = 0x8009A450, resident_8007A624 = 0x8007A624;
constexpr u32 trail_vertex_table = 0x80126968, trail_colour_table = 0x80126A68, trail_width_table = 0x80126AE8;
constexpr Place main_state = self.u8(4), byte_01 = self.u8(1), fade = self.s16(0x50), size = self.s16(0x52),
                animation_counter = self.u16(0x54), half_56 = self.u16(0x56);

// A vertex is four halfwords, x, y, z and a pad, which gives the stride of 8.
Place vertex(int k, int axis) { return mem.u16(trail_vertex_table + 8 * k + 2 * axis); }

// The parent's y of 0xFF00 is -256 as a signed halfword, which brings the sign into the sums.
// half_56 starts at 7 so that the expected 75 shows 68 being added.
const Values scene{{self.u32(0x10), parent},   {parent.u8(1), 5},        {parent.u16(0x2E), 1000},
                   {parent.u16(0x32), 0xFF00}, {parent.u16(0x36), 3000}, {self.u16(0x56), 7}};

/// Every random value is 0x1234 + the call's number, so the scatter offset of call n is (0x34 + n) - 128.
Reply counting_random() {
    // The count lives inside the reply and goes on from call to call. Over 96 calls the low byte
    // runs from 0x34 to 0x93 and does not wrap.
    return [n = 0u](Machine&) mutable -> Word { return 0x1234 + n++; };
}

TEST(MeshEffect, SetUpScattersTheTrailAndRunsOnce) {
    Machine machine("stage-o-01");
    machine.given(scene).answer(resident_rand, counting_random());
    machine.call(0x801116A8, self);
    // The values are already one running step on: fade 4096 - 512, size 30 + 10 and counter 0 + 1.
    EXPECT_THAT(machine, Holds({{main_state, 1},
                                {self.u8(5), 0},
                                {byte_01, 5},
                                {fade, 3584},
                                {size, 40},
                                {animation_counter, 1},
                                {half_56, 75},
                                {self.u16(0x32), 0xFFCE},
                                {self.u16(0x2C), 1000},
                                {self.u16(0x2E), 0xFF00},
                                {self.u16(0x30), 3000}}));
    EXPECT_THAT(machine, Holds({{vertex(0, 0), 1000}, {vertex(0, 1), 0xFF00}, {vertex(0, 2), 3000}}));
    // Point k of the set-up, made from calls 3k to 3k + 2, is shifted to k + 1; the one made for 31 is lost.
    for (int k = 0; k < 31; ++k)
        for (int axis = 0; axis < 3; ++axis) {
            const u16 centre = axis == 0 ? 1000 : axis == 1 ? 0xFF00 : 3000;
            // The y of point 1 comes from call 4: 0x38 - 128 is -72, and 0xFF00 - 72 is 0xFEB8,
            // found at vertex 2.
            EXPECT_EQ(machine[vertex(k + 1, axis)], u16(centre + 0x34 + 3 * k + axis - 128)) << k << " " << axis;
        }
    EXPECT_EQ(machine.count(resident_rand), 96);
    for (int k = 0; k < 32; ++k) {
        EXPECT_EQ(machine[mem.u32(trail_colour_table + 4 * k)], k < 3 ? 0u : 0x00206080u) << k;
        EXPECT_EQ(machine[mem.u8(trail_width_table + k)], u32(33 - k)) << k;
        EXPECT_EQ(machine[mem.u16(trail_vertex_table + 8 * k + 6)], 0u) << k;  // the pads stay unwritten
    }
}

TEST(MeshEffect, ScatterStaysWithinAByteAroundTheParent) {
    // The 0x77 in the high byte must have no effect; the low byte alone gives offsets from -128 to
    // 127.
    for (const u32 low : {0x00u, 0xFFu}) {
        Machine machine("stage-o-01");
        machine.given(scene).answer(resident_rand, 0x7700 | low);
        machine.call(0x801116A8, self);
        const s32 offset = s32(low) - 128;
        EXPECT_EQ(machine[vertex(1, 0)], u16(1000 + offset));
        EXPECT_EQ(machine[vertex(31, 1)], u16(0xFF00 + offset));
        EXPECT_EQ(machine[vertex(31, 2)], u16(3000 + offset));
    }
}

TEST(MeshEffect, RunningShiftsTheTrailAndFadesIn) {
    Machine machine("stage-o-01");
    machine.given(scene);
    // Distinct values show the order of the copying: going upwards from vertex 0 would spread a
    // single value over the whole trail.
    for (int k = 0; k < 32; ++k)
        machine.given({{vertex(k, 0), 100 + k}, {vertex(k, 1), 200 + k}, {vertex(k, 2), 300 + k}});
    machine.given({{main_state, 1}, {fade, 4096}, {size, 30}, {animation_counter, 31}});
    machine.call(0x801116A8, self);
    EXPECT_THAT(
        machine,
        Holds({{byte_01, 5}, {fade, 3584}, {size, 40}, {animation_counter, 0}, {half_56, 75}, {main_state, 1}}));
    EXPECT_THAT(machine, Holds({{vertex(0, 0), 1000}, {vertex(0, 1), 0xFF00}, {vertex(0, 2), 3000}}));
    for (int k = 1; k < 32; ++k)
        EXPECT_THAT(machine, Holds({{vertex(k, 0), 99 + k}, {vertex(k, 1), 199 + k}, {vertex(k, 2), 299 + k}}));
    EXPECT_EQ(machine.callees().size(), 0u);
    // The size and the fade are each read once for their test and their step.
    EXPECT_THAT(machine, Accessed({etc, load(size, 30), store(size, 40), load(fade, 4096), store(fade, 3584), etc}));

    // From the set-up's values: faded in on the eighth run counting the set-up's, the size at 180 on the fifteenth.
    machine.given({{fade, 3584}, {size, 40}});
    for (int run = 2; run <= 15; ++run) {
        machine.call(0x801116A8, self);
        EXPECT_EQ(machine[fade], u16(run >= 8 ? 0 : 4096 - 512 * run)) << run;
        EXPECT_EQ(machine[size], u16(30 + 10 * run)) << run;
    }
    // A sixteenth run shows that both values stay at their limits.
    machine.call(0x801116A8, self);
    EXPECT_THAT(machine, Holds({{fade, 0}, {size, 180}}));
}

TEST(MeshEffect, FadesOutThenEnds) {
    Machine machine("stage-o-01");
    // Fading out adds 256 a run, half the pace of fading in, and the size grows on past 180.
    // byte_01 becomes 1 here and not the parent's 5.
    machine.given(scene + Values{{main_state, 2}, {fade, 0}, {size, 180}, {animation_counter, 30}, {byte_01, 0}});
    for (int run = 1; run <= 15; ++run) {
        machine.call(0x801116A8, self);
        EXPECT_THAT(machine, Holds({{fade, 256 * run},
                                    {size, 180 + 10 * run},
                                    {animation_counter, (30 + run) & 31},
                                    {byte_01, 1},
                                    {main_state, 2}}))
            << run;
    }
    // Clearing byte_01 first would make a store of 1 visible. The run that reaches 4096 changes to
    // state 3 and leaves both this byte and the counter alone.
    machine.given({byte_01, 0});
    machine.call(0x801116A8, self);
    EXPECT_THAT(machine, HoldsOnly({{fade, 4096}, {size, 340}, {main_state, 3}}));
    machine.call(0x801116A8, self);
    EXPECT_THAT(machine, Called({{resident_8007A624, self}}));
    EXPECT_THAT(machine, HoldsOnly({}));
}

TEST(MeshEffect, OtherStatesDoNothing) {
    play({"stage-o-01", 0x801116A8, {self}, scene}, {
                                                        {"4", {main_state, 4}, {}, {}, only()},
                                                        {"255", {main_state, 255}, {}, {}, only()},
                                                    });
}

}  // namespace
}  // namespace test
