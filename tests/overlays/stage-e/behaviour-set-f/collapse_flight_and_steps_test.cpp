/*
 * Enters the workers and small steps of behaviour set F directly, without the dispatcher, and
 * checks one call per row. The collapse, flight and wait workers keep their progress in sub_state,
 * so a row picks a step by setting it and the expected values show which step comes next. The edge
 * check, walk step, turn and facing test report back through their return value instead. The link
 * is a separate record that the object points to, and a worker that gives it up must mark it and
 * clear the pointer in the same call.
 */
#include "tests/overlays/stage-e/behaviour-set-f/set_f.h"

namespace test::set_f {
namespace {

constexpr Address collapse_worker = 0x80121F54, flight_worker = 0x8012212C, check_edge = 0x80122CAC,
                  walk_step_call = 0x80122D4C, turn_around = 0x80122D70, facing_test = 0x80122E3C,
                  set_speed = 0x80122F80, wait_entry = 0x80122FBC, resident_cos = 0x80083F50, resident_sin = 0x80083E80,
                  resident_800495DC = 0x800495DC, resident_800315D4 = 0x800315D4;
// value is the upper half of fixed_value, as the machine is little-endian: (144 << 16) + 256 puts
// 144 at +0x36 and 256 at +0x34. A store to one therefore changes what the other reads.
constexpr Place kind_active = object.u8(0), value = link.s16(0x36), fixed_value = link.u32(0x34),
                fine_x = object.s32(0x2C), fine_y = object.s32(0x30), flight_vertical_speed = object.s16(0x4A),
                half_58 = object.u16(0x58), scratchpad_height = mem.s16(0x1F8001A4);

// Each shrinking call takes 16 off the link's value: 160 becomes 144 and goes on, while 80 becomes
// 64, which ends the shrinking. Letting go writes 3 to the link's byte +4 and clears the object's
// pointer to it. The start sets glow phase 1 unless it is already 2, the phase that sub_state 2
// waits for before the object may return to lifecycle 1. Without a link at the start there is
// nothing to shrink, and state goes straight back to 0.
TEST(StageESetF, CollapsesItsLink) {
    const Values linked{{link_word, link}, {object.u32(0xC0), second_record}};
    play({"stage-e-01", collapse_worker, {object}, linked},
         {
             {"without a link", {link_word, 0}, {}, {}, only({{kind_active, 3}, {state, 0}})},
             {"starts",
              {glow_phase, 3},
              {},
              {{resident_8003116C, 36, object + 0x2C, -50},
               {resident_8004130C, object, 0},
               {resident_80074590, 147, 0, 0},
               {resident_80051B04, second_record, 12, 45}},
              only({{kind_active, 3}, {link_mark, 2}, {sub_state, 1}, {glow_phase, 1}})},
             {"leaves glow phase 2 as it is",
              {glow_phase, 2},
              {},
              {resident_8003116C, resident_8004130C, resident_80074590, resident_80051B04},
              only({{kind_active, 3}, {link_mark, 2}, {sub_state, 1}})},
             {"shrinks",
              {{sub_state, 1}, {value, 160}},
              {},
              {phase_step},
              only({{link_value, 144}, {link_vertical_offset, -40}, {fixed_value, (144 << 16) + 256}})},
             {"lets go",
              {{sub_state, 1}, {value, 80}, {link_mark, 2}},
              {},
              {phase_step},
              only({{link.u8(4), 3},
                    {link_word, 0},
                    {no_link, 1},
                    {link_mark, 0},
                    {sub_state, 2},
                    {link_value, 64},
                    {fixed_value, (64 << 16) + 256}})},
             // Something else may have ended the link in between: the collapse ends without writing through 0.
             {"the link gone meanwhile",
              {{sub_state, 1}, {link_word, 0}, {link_vertical_offset, 9}},
              {},
              {phase_step},
              only({{no_link, 1}, {sub_state, 2}, {link_value, 64}, {link_vertical_offset, 0}})},
             {"waits for the glow to hold", {{sub_state, 2}, {glow_phase, 1}}, {}, {phase_step}, only()},
             {"it holds", {{sub_state, 2}, {glow_phase, 2}}, {}, {phase_step}, only({sub_state, 3})},
             {"back to lifecycle 1",
              {{sub_state, 3}, {life, 2}, {object.u8(0x2B), 4}, {state, 4}},
              {},
              {phase_step},
              only({{object.u8(0x2B), 0}, {kind_active, 1}, {life, 1}, {state, 0}, {sub_state, 0}})},
             {"nothing more", {sub_state, 4}, {}, {}, only()},
         });
    // This address lies inside the collapse worker, past its opening code, so the registers that
    // code would have filled must be supplied: s0 with the object and s2 with 1.
    play({"stage-e-12", 0x801220FC, {object}, {{life, 2}, {sub_state, 3}, {s0, object}, {s2, 1}}},
         {{"the reset's own entry", {}, {}, {}, only({{kind_active, 1}, {life, 1}, {sub_state, 0}})}});
}

// Launch and first flight step share a call, so the counter already reads 79 and the vertical
// speed -11776, which is -12288 plus 512. Speeds are in 1/256 units: 2560 << 8 moves fine_x by 10
// whole units when the cosine is 4096. The gain of 512 is capped, so 12000 gives 12288 and not
// 12512. resident_800495DC is asked only while the object moves down. A landing ends the flight
// before the counter is lowered, which is why it stays at 10.
TEST(StageESetF, IsThrownOff) {
    const Values flying{{sub_state, 1},
                        {flight_frame_counter, 10},
                        {speed, 2560},
                        {object.u8(0x2B), 16},
                        {flight_vertical_speed, -12288}};
    play({"stage-e-01", flight_worker, {object}, flying, {{resident_cos, 4096}, {resident_sin, 0}}},
         {
             {"launched",
              {{sub_state, 0}, {link_word, link}, {object.u32(0xC0), second_record}, {glow_phase, 3}},
              {},
              {{resident_8004130C, object, 0},
               {resident_80051B04, second_record, 12, 47},
               phase_step,
               {resident_cos, 256},
               {resident_sin, 256},
               resident_80041AC0},
              only({{object.u16(0xB8), {4096, 4096, 4096}},
                    {glow_phase, 1},
                    {link.u8(4), 3},
                    {link_word, 0},
                    {flight_frame_counter, 79},
                    {flight_vertical_speed, -11776},
                    {half_58, 0xFE00},
                    {speed, 2560},
                    {sub_state, 1},
                    {fine_y, -11776 << 8},
                    {fine_x, 2560 << 8}})},
             {"falls faster up to a limit",
              {flight_vertical_speed, 12000},
              {},
              {phase_step, resident_cos, resident_sin, resident_80041AC0, {resident_800495DC, object, 0, 0}},
              {{flight_vertical_speed, 12288}, {flight_frame_counter, 9}}},
             {"comes down onto something",
              {flight_vertical_speed, 100},
              {resident_800495DC, 1},
              {phase_step,
               resident_cos,
               resident_sin,
               resident_80041AC0,
               resident_800495DC,
               {resident_80074590, 27, 0, 0},
               {resident_800315D4, object + 0x2C}},
              {{life, 3}, {flight_frame_counter, 10}}},
             {"runs out of time",
              {flight_frame_counter, 1},
              {},
              {phase_step, resident_cos, resident_sin, resident_80041AC0, resident_80074590, resident_800315D4},
              {{life, 3}, {flight_frame_counter, 0}}},
             {"nothing more", {sub_state, 2}, {}, {}, only()},
         });
}

// The height is compared only when resident_80049280 answers 0. The drop must exceed 500: 1500 -
// 999 is 501 and counts as an edge, 1500 - 1000 does not. With byte +0x2A at 16, a z past 14040 is
// also pulled back to 14040 and reported as an edge.
TEST(StageESetF, TheEdgeCheckStandsAlone) {
    const Values walking{{y, 1000}, {scratchpad_height, 1500}, {speed, 512}, {object.s16(0x4A), 0x200}};
    play({"stage-e-01", check_edge, {object}, walking, {resident_80049280, 1}},
         {
             {"none", {}, {}, {{resident_80049280, object, 34, 4, 0x40000}}, only(), 0},
             {"more than 500 below", {y, 999}, {resident_80049280, 0}, {resident_80049280}, only(), 1},
             {"500 below", {}, {resident_80049280, 0}, {resident_80049280}, only(), 0},
             {"at byte +0x2A 16's limit", {{byte_2A, 16}, {z, 14041}}, {}, {resident_80049280}, only({z, 14040}), 1},
             {"short of it", {{byte_2A, 16}, {z, 14040}}, {}, {resident_80049280}, only(), 0},
         });
}

TEST(StageESetF, TheOtherStepsStandAlone) {
    // The answer is reduced to 0 or 1, so the 7 comes back as 1.
    play({"stage-e-12", walk_step_call, {object}, {object.s16(0x80), 33}},
         {{"an answer", {}, {resident_8004954C, 7}, {{resident_8004954C, object, 33, -90}}, only(), 1},
          {"none", {}, {}, {resident_8004954C}, only(), 0}});
    // The target is half a turn away, masked to 12 bits: 0x1234 + 0x800 is 0x1A34, kept as 0xA34.
    // With the facing flag set the base heading is taken whole. The turn is done when the
    // approached angle equals the target. The flag then becomes 1 minus itself, so 3 turns into
    // 0xFE, and second_sub_state stays at 1.
    play({"stage-e-01", turn_around, {object}, {{base_heading, 0x1234}, {turn_target, 0x234}}},
         {
             {"sets the target", {}, {}, {}, only({{turn_target, 0xA34}, {second_sub_state, 1}}), 0},
             {"unmasked with the facing flag set",
              {facing_flag, 1},
              {},
              {},
              only({{turn_target, 0x1234}, {second_sub_state, 1}}),
              0},
             {"turning",
              {second_sub_state, 1},
              {resident_angle_approach, 9},
              {{resident_angle_approach, 0x234, 0, 256}},
              only({heading, 9}),
              0},
             {"turned",
              {second_sub_state, 1},
              {resident_angle_approach, 0x234},
              {resident_angle_approach},
              only({{heading, 0x234}, {facing_flag, 1}}),
              1},
             {"flips any value",
              {{second_sub_state, 1}, {facing_flag, 3}},
              {resident_angle_approach, 0x234},
              {resident_angle_approach},
              only({{heading, 0x234}, {facing_flag, 0xFE}}),
              1},
             {"nothing else", {second_sub_state, 2}, {}, {}, only(), 0},
         });
    // The two differences run in opposite directions: z is object minus main, 100 - 80, and x is
    // main minus object, 50 - 20. Swapping either one would mirror the angle.
    play({"stage-e-01",
          facing_test,
          {object},
          {{main_x, 50}, {main_z, 80}, {x, 20}, {z, 100}, {base_heading, 7}},
          {resident_turn_direction, 1}},
         {{"answers the facing test",
           {},
           {{resident_atan2, 1234}},
           {{resident_atan2, 20, 30}, {resident_turn_direction, 1234, 7, 0}},
           only(),
           1}});
    // The speed is cut to 16 bits before it is stored, so 0x12345 becomes 0x2345, and the facing
    // flag negates it. The return value is resident_8004130C's answer.
    play({"stage-e-17", set_speed, {object, 0x12345}, {}, {resident_8004130C, 4}},
         {{"facing flag 0", {}, {}, {{resident_8004130C, object, 0}}, only({speed, 0x2345}), 4},
          {"facing flag set", {facing_flag, 1}, {}, {resident_8004130C}, only({speed, -0x2345}), 4}});
    // The wait is 64 times a table byte picked by the random number: 5 picks 0x80137231, whose 2
    // gives 128. The starting call does not lower the counter yet.
    play({"stage-e-01", wait_entry, {object}, {object.u32(0x14), companion}},
         {
             {"starts",
              {mem.u8(0x80137231), 2},
              {resident_rand, 5},
              {{spawn_ahead_actor, object}, resident_rand, {phase_step, object}},
              only({{wait_counter, 128}, {sub_state, 1}})},
             {"ends",
              {{sub_state, 1}, {wait_counter, 1}},
              {},
              {phase_step},
              only({{wait_counter, 0}, {state, 2}, {sub_state, 0}, {companion.u8(4), 3}})},
             {"waits", {{sub_state, 1}, {wait_counter, 3}}, {}, {phase_step}, only({wait_counter, 2})},
         });
}

}  // namespace
}  // namespace test::set_f
