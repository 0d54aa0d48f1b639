/*
 * Drives the routine at 0x8010EA30 through its sub-states: 0 sets up a slide, 1 turns the record
 * and moves it while the speed falls by 256 a call, 2 hands it back to type 0, and 3 changes
 * nothing. Rows set the sub-state directly, so a phase can be checked by itself with scripted
 * sine, cosine and turn answers. The last test lets the record carry its state from call to call
 * and checks the sum.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_object_change_state = 0x80054D14, resident_80076D68 = 0x80076D68,
                  resident_angle_approach = 0x800776F8, resident_80074590 = 0x80074590, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50;
// x and z keep whole units in the upper half of the word, so 0x10000 is one unit.
constexpr Place kind_active = self.u8(0), type = self.u8(5), sub_state = self.u8(6), byte_07 = self.u8(7),
                direction = self.u8(0x2B), x = self.s32(0x2C), z = self.s32(0x34), speed = self.s16(0x44),
                heading = self.s16(0x56), slide_direction = self.u16(0x7C);

// Pins the order of memory accesses: the speed is loaded twice, and its lowered value, 4096 - 256
// = 3840, is stored before x and z are read. The move itself still uses the old speed.
TEST(BackwardSlide, TestsTheSpeedThatItStores) {
    play({"stage-g-01", 0x8010EA30, {self}, {{sub_state, 1}, {speed, 4096}}},
         {{.name = "a slide frame",
           .accesses = {etc, resident_sin, load(speed), load(speed), store(speed, 3840), load(x), store(x), load(z),
                        store(z)}}});
}

TEST(BackwardSlide, StartsSlidesAndStops) {
    // The start row widens the direction byte to an angle, 0x40 * 16 = 0x400. The heading then
    // aims half a turn away, 0x400 + 0x800 = 0xC00. A cosine of -1 at speed 3 gives -3, and the
    // division by 16 must round down to -1; rounding toward zero would lose the step. At speed 0
    // the lowered speed is held at 0 instead of going negative.
    play(
        {"stage-g-01", 0x8010EA30, {self}, {{type, 44}}},
        {
            {"starts without moving",
             {{sub_state, 0}, {direction, 0x40}},
             {},
             {{resident_80074590, 35, 0, 0}, {resident_object_change_state, self, 87, 0}},
             only({{speed, 4096}, {slide_direction, 0x400}, {sub_state, 1}})},
            {"slides at the speed it had, turning toward the opposite direction, with the x product in a3 for the sine",
             {{sub_state, 1}, {speed, 4096}, {slide_direction, 0x400}, {heading, 7}, {x, 0x10000}, {z, 0x20000}},
             {{resident_angle_approach, 99}, {resident_cos, 100}, {resident_sin, -200}},
             {resident_80076D68,
              {resident_angle_approach, 0xC00, 7, 128},
              {resident_cos, 0x400},
              {resident_sin, 0x400, any, any, 100 * 4096}},
             only({{heading, 99}, {speed, 3840}, {x, 0x10000 + 100 * 4096 / 16}, {z, 0x20000 + 200 * 4096 / 16}})},
            {"the turn target is not cut to 12 bits",
             {{sub_state, 1}, {speed, 256}, {slide_direction, 4080}},
             {},
             {resident_80076D68, {resident_angle_approach, 6128, any, 128}, etc},
             {}},
            {"the x step keeps its sign",
             {{sub_state, 1}, {speed, 3}, {x, 0}},
             {{resident_cos, -1}, {resident_sin, 0}},
             {etc},
             {x, -1}},
            {"stops once the speed runs out",
             {{sub_state, 1}, {speed, 0}},
             {{resident_cos, 4096}, {resident_sin, 4096}},
             {resident_80076D68,
              resident_angle_approach,
              resident_cos,
              resident_sin,
              {resident_object_change_state, self, 2, 7}},
             only({{heading, any}, {speed, 0}, {sub_state, 2}})},
            {"back to type 0 with the low two bits of byte +0",
             {{sub_state, 2}, {kind_active, 0x83}, {byte_07, 5}},
             {},
             {resident_80076D68},
             only({{type, 0}, {sub_state, 0}, {byte_07, 0}, {kind_active, 3}})},
            {"a later sub-state does nothing", {sub_state, 3}, {}, {}, only()},
        });
}

// Over the whole slide, seventeen moves at 4096, 3840, ... 256 and 0 take x on by 136 units.
TEST(BackwardSlide, CoversTheWholeDistance) {
    Machine machine("stage-g-01");
    const Record actor = machine.record();
    machine.given({{actor.u8(6), 0}, {actor.s32(0x2C), 0}, {actor.s32(0x34), 0}})
        .answer(resident_cos, 4096)
        .answer(resident_sin, 0);
    int runs = 0;
    do {
        machine.call(0x8010EA30, actor);
        ++runs;
    } while (machine[actor.u8(6)] == 1);
    // One call starts the slide and seventeen move it. Lowering 256 to 0 does not stop it; one
    // more call, entered at speed 0, does.
    EXPECT_EQ(runs, 18);
    // With the cosine at 4096 a move adds speed * 256. The speeds sum to 256 * (16 + 15 + ... + 1)
    // = 256 * 136, hence 136 << 16.
    EXPECT_EQ(machine[actor.s32(0x2C)], 136 << 16);
    EXPECT_EQ(machine[actor.s32(0x34)], 0);
}

}  // namespace
}  // namespace test
