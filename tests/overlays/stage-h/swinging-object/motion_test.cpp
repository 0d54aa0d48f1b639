/*
 * Drives the motion routine of the swinging object one call at a time, each case starting from a
 * given state byte. Settling leads to idling, a push starts a free swing, and a catch leads to
 * carrying; when the carry flag is lost, the object is released and swings until it settles again.
 * Under these states lies a bob: the sine of a phase, scaled by an amplitude, is added to a base
 * y. Sines and cosines are mostly scripted so that the results can be worked out by hand.
 */
#include "tests/overlays/stage-h/swinging-object/swinging_object.h"

namespace test::swinging_object {
namespace {

constexpr Address swing_motion = 0x80116E5C;
constexpr Place swing_state = self.u8(5), carry_flag = self.u8(0x29), pushed = self.u8(0x2B),
                idle_angle = self.s16(0x42), swing_speed = self.s16(0x44), bob_base_y = self.u16(0x60),
                bob_amplitude = self.s16(0x62), bob_phase = self.s16(0x64), main_speed = main_actor.s16(0x44),
                main_angle = main_actor.s16(0x58), main_side = main_actor.u8(0x147), carry_level = main_actor.u8(0x168),
                ref_x = mem.s16(0x1F800160);

/// A state table for the fixture: which state takes which continuation is the overlay data's, not fixed here.
Values state_table() {
    // The nine entries serve states 0 to 8, so state 9 has none and must leave everything as it
    // is. Neighbouring states share an entry: 2 and 3 the catch, 4 and 5 the carry, 7 and 8 the
    // swing.
    return {
        mem.u32(0x80109248),
        {0x80116EB0, 0x80116F4C, 0x80116FE8, 0x80116FE8, 0x80117134, 0x80117134, 0x8011759C, 0x801173D0, 0x801173D0}};
}

/// The four parts' angles: records 0 and 1 at `angle`, records 2 and 3 at `counter`.
Values turned(s32 angle, s32 counter) {
    // In the expected results the counter is -3/2 of the angle, as in 100 with -150 or -130 with
    // 195. The starting values use a counter of 0 instead, so that a missing update of records 2
    // and 3 shows.
    return {{part0.s16(0xC), angle}, {part1.s16(0xC), angle}, {part2.s16(0xC), counter}, {part3.s16(0xC), counter}};
}

// A sine of 4096 stands for 1, hence the shift by 12, and 1000 is the base y given in `standing`.
s32 bob(s32 sine, s32 amplitude) { return 1000 + ((sine * amplitude) >> 12); }

const Values standing = state_table() + linked_parts() + Values{{bob_base_y, 1000}};

// Settling adds 136 to the phase and takes 1 off the amplitude before y is worked out, so 20 gives
// 1019, not 1020. It hands over to idling with an angle of 1024, whose cosine is 0, so the idle
// amplitude starts from the 0 that settling ended on. Idling adds 51 to the phase and uses 32
// times the cosine as amplitude. Its angle steps fit 34 plus the random value over 512: 1024 gives
// 36 and -512 gives 33.
TEST(SwingingObject, BobsSettlesAndIdles) {
    // In the push cases an equal x goes with the greater side and gives a speed of 512. The push
    // byte itself stays set; it is cleared when the swing stops or the object is caught again.
    play({"stage-h-01", swing_motion, {self}, standing},
         {
             {"no state", {swing_state, 9}, {}, {}, only()},
             {"settled",
              {{swing_state, 0}, {bob_amplitude, 1}, {bob_phase, 100}},
              {},
              {{resident_sin, 236}},
              only({{bob_phase, 236},
                    {bob_amplitude, 0},
                    {y, 1000},
                    {swing_state, 1},
                    {self.u8(6), 0},
                    {idle_angle, 1024}})},
             {"still settling",
              {{swing_state, 0}, {bob_amplitude, 20}, {bob_phase, 100}},
              {resident_sin, 4096},
              {resident_sin},
              only({{bob_phase, 236}, {bob_amplitude, 19}, {y, 1019}})},
             {"flat",
              {{swing_state, 0}, {bob_amplitude, -3}},
              {},
              {resident_sin},
              only({{bob_amplitude, 0}, {y, 1000}, {swing_state, 1}, {self.u8(6), 0}, {idle_angle, 1024}})},
             {"idle at a cosine of 0",
              {{swing_state, 1}, {idle_angle, 1024}, {bob_phase, 10}},
              {resident_rand, 0x400},
              {{resident_cos, 1024}, resident_rand, {resident_sin, 61}},
              only({{bob_phase, 61}, {bob_amplitude, 0}, {idle_angle, 1060}, {y, 1000}})},
             {"idle low",
              {{swing_state, 1}, {idle_angle, 2048}},
              {{resident_cos, -4096}, {resident_rand, -512}, {resident_sin, 4096}},
              {resident_cos, resident_rand, resident_sin},
              only({{bob_phase, 51}, {bob_amplitude, -32}, {idle_angle, 2081}, {y, 968}})},
             {"pushed with ref_position x below the object's x",
              {{swing_state, 1}, {pushed, 1}, {ref_x, 100}, {x, 200}, {bob_amplitude, 8}},
              {resident_sin, 4096},
              {{resident_sin, 0}},
              only({{swing_speed, -512}, {swing_state, 8}, {carry_flag, 0}, {y, 1008}})},
             {"pushed with ref_position x equal to the object's x",
              {{swing_state, 1}, {pushed, 1}, {ref_x, 100}, {x, 100}},
              {},
              {resident_sin},
              only({{swing_speed, 512}, {swing_state, 8}, {carry_flag, 0}, {y, 1000}})},
         });
}

TEST(SwingingObject, IsCaughtAndCarried) {
    // 648 and 49 fit a phase of 512 and an amplitude of 50 taken through one settling step, +136
    // and -1. The sine is not scripted in these cases, so the expected y is built from the
    // computed one.
    const s32 caught_y = bob(*math::compute(math::sin, 648), 49);
    const Values caught = {{bob_phase, 648}, {bob_amplitude, 49}, {idle_angle, 0}, {y, caught_y}};
    const Values carry_flag_set = {{main_speed, 77}, {main_angle, 100}, {carry_flag, 1}};
    // A catch from state 0 or 1 reaches state 3 within the same call, with the parts already
    // turned. Speed and angle come from the main actor, the angle negated on side 1. When the flag
    // is clear, the state goes to 7 and the speed of 5 and the part angles are left alone, which
    // lets the release start from them.
    play({"stage-h-01", swing_motion, {self}, standing + carry_flag_set},
         {
             {"caught while settling",
              {{swing_state, 0}, {carry_level, 2}},
              {},
              {{resident_sin, 648}},
              only(caught + turned(100, -150) + Values{{swing_state, 3}, {swing_speed, 77}})},
             {"caught while idling, on side 1",
              {{swing_state, 1}, {main_side, 1}},
              {},
              {{resident_sin, 648}},
              only(caught + turned(-100, 150) + Values{{swing_state, 3}, {swing_speed, 77}})},
             {"caught at the carry level",
              {{swing_state, 3}, {carry_level, 3}},
              {},
              {{resident_sin, 648}},
              only(caught + turned(100, -150) + Values{{swing_state, 4}, {swing_speed, 77}})},
             {"flag +0x29 clear in the catch",
              {{swing_state, 2}, {carry_flag, 0}, {swing_speed, 5}},
              {},
              {{resident_sin, 648}},
              only(caught + Values{{swing_state, 7}})},
         });

    // Type 1's bounds: x from 0 to 205, z from -50 to 50.
    const Values carrying =
        standing + carry_flag_set
        + Values{{type_index, 1}, {self.s16(0x56), 300}, {x, 200}, {z, 0}, {mem.s16(0x80120974), {0, 205, -50, 50}}};
    // While carried, the object bobs with the main actor's signed angle as phase and a fixed
    // amplitude of 50. Where it moves, the step is 12 along the cosine and sine of +0x56, and side
    // 1 reverses it. On side 0, x would reach 212 and is held at 205, while z goes to -12. On side
    // 1, x goes to 188, and z would reach 57 and is held at 50.
    play({"stage-h-01", swing_motion, {self}, carrying},
         {
             {"carry level 2 does not move it",
              {{swing_state, 4}, {carry_level, 2}},
              {{resident_cos, 4096}, {resident_sin, 4096}},
              {{resident_cos, 300}, {resident_sin, 300}, {resident_sin, 100}},
              only(turned(100, -150)
                   + Values{{swing_state, 3}, {swing_speed, 77}, {bob_phase, 100}, {bob_amplitude, 50}, {y, 1050}})},
             {"carried on side 0 up to the bounds' greatest x",
              {{swing_state, 5}, {carry_level, 4}},
              {{resident_cos, 4096}, {resident_sin, -4096}},
              {resident_cos, resident_sin, resident_sin},
              only(turned(100, -150)
                   + Values{{swing_state, 5},
                            {swing_speed, 77},
                            {bob_phase, 100},
                            {bob_amplitude, 50},
                            {x, 205},
                            {z, -12},
                            {y, 950}})},
             {"carried on side 1",
              {{swing_state, 5}, {carry_level, 4}, {main_side, 1}, {z, 45}},
              {{resident_cos, 4096}, {resident_sin, -4096}},
              {resident_cos, resident_sin, resident_sin},
              only(turned(-100, 150)
                   + Values{{swing_state, 5},
                            {swing_speed, 77},
                            {bob_phase, -100},
                            {bob_amplitude, 50},
                            {x, 188},
                            {z, 50},
                            {y, 950}})},
             {"flag +0x29 clear in the carry", {{swing_state, 4}, {carry_flag, 0}}, {}, {}, only({swing_state, 7})},
         });
}

// The order within a call matters: the speed moves 10 toward 0, is added to the angle, and then
// steps by 30 toward the rest position. An angle of -130 is taken as 3966; speed -140 becomes
// -130, the angle 3836 and the speed -100. At -150 or 150 that last step is left out. Crossing 0
// at -40 ends the swing, while at -140 it goes on without the step. A release on side 1 negates
// the speed first: 50 becomes -50, then -40, which gives angle 60 and speed -70.
TEST(SwingingObject, SwingsBackToRest) {
    // With an amplitude of 0, y stays at 1000 whatever the sine, so these cases show the swing
    // alone. The last case sets 2 to show that a new catch takes a bob step as well.
    const Values swinging = standing + Values{{swing_state, 8}, {bob_amplitude, 0}};
    play({"stage-h-01", swing_motion, {self}, swinging},
         {
             {"from a speed of 0, the speed steps by -30",
              turned(100, 0) + Values{swing_speed, 0},
              {},
              {{resident_sin, 0}},
              only(turned(100, -150) + Values{{swing_speed, -30}, {y, 1000}})},
             {"stops at the crossing",
              turned(10, 0) + Values{swing_speed, -50},
              {},
              {resident_sin},
              only(turned(0, 0) + Values{{swing_speed, 0}, {swing_state, 0}, {pushed, 0}, {y, 1000}})},
             {"swings through the crossing",
              turned(10, 0) + Values{swing_speed, -150},
              {},
              {resident_sin},
              only(turned(-130, 195) + Values{{swing_speed, -140}, {y, 1000}})},
             {"the angle is taken in a turn",
              turned(-130, 0) + Values{swing_speed, -140},
              {},
              {resident_sin},
              only(turned(3836, -5754) + Values{{swing_speed, -100}, {y, 1000}})},
             {"below -149 the speed takes no step",
              turned(500, 0) + Values{swing_speed, -160},
              {},
              {resident_sin},
              only(turned(350, -525) + Values{{swing_speed, -150}, {y, 1000}})},
             {"at 150 the speed takes no step",
              turned(3000, 0) + Values{swing_speed, 160},
              {},
              {resident_sin},
              only(turned(3150, -4725) + Values{{swing_speed, 150}, {y, 1000}})},
             {"released on side 1",
              turned(100, 0) + Values{{swing_speed, 50}, {swing_state, 7}, {main_side, 1}},
              {},
              {resident_sin},
              only(turned(60, -90) + Values{{swing_speed, -70}, {swing_state, 8}, {y, 1000}})},
             {"caught again",
              Values{{carry_flag, 1}, {pushed, 1}, {bob_amplitude, 2}, {bob_phase, 0}},
              {resident_sin, 4096},
              {{resident_sin, 136}},
              only({{swing_state, 2}, {pushed, 0}, {bob_phase, 136}, {bob_amplitude, 1}, {y, 1001}})},
         });
}

}  // namespace
}  // namespace test::swinging_object
