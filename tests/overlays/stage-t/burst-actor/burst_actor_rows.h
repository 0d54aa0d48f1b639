// The burst actor's rows, played on stage T's modules and on stage U's: the two behaviours differ only in the values
// that `BurstStage` holds, and in the progress byte that stage T alone keeps.
#pragma once

#include "tests/support/machine.h"

namespace test::burst {

// Both stages run the same rows, so a value that differs between them belongs here and not in a
// row. The initializers below are positional, so a new field must be added to each of them in the
// same place.
struct BurstStage {
    const char* modules;
    // The spawner writes `behaviour` into each piece at +0x1C, so the burst actor and its pieces
    // run one routine, and index 0 or nonzero tells them apart.
    Address behaviour, spawner;
    s32 half_80, half_82;  // the first two set-up values, for +0x80 and +0x82
    // y grows as a piece falls, and a piece whose y reaches this value or goes beyond it enters
    // state 3. The comparison is signed and made on the full values: for 0x7000 against -12864 the
    // distance is 41536, which a 16-bit difference would turn negative.
    s32 end_height;
    // A piece's heading starts at (index << 9) + heading_base: piece 1 gets 0x200 + 0x71A = 0x91A
    // on stage T and 0x200 + 0xF1A = 0x111A on stage U.
    s32 heading_base;
};

inline constexpr BurstStage stage_t{"stage-t-01", 0x8010AD64, 0x8010B06C, 400, 1100, -12864, 0x71A};
// Only the module name differs from `stage_t`, so the same expectations are checked against the
// second module too.
inline constexpr BurstStage stage_t_copy{"stage-t-02", 0x8010AD64, 0x8010B06C, 400, 1100, -12864, 0x71A};
inline constexpr BurstStage stage_u{"stage-u", 0x8010A918, 0x8010ABE8, 600, 1200, -4600, 0xF1A};

// Pieces write to the linked record during set-up and on each step in state 1, so those plays must
// point +0xC0 at it.
constexpr Record self = record(0), linked = record(1);  // the record that +0xC0 points to
constexpr Address resident_80051B70 = 0x80051B70, resident_80077EBC = 0x80077EBC, resident_80051844 = 0x80051844,
                  resident_80074590 = 0x80074590, resident_8007A624 = 0x8007A624, resident_actor_alloc = 0x80072DDC,
                  resident_rand = 0x8009A450, resident_sin = 0x80083E80, resident_cos = 0x80083F50;
// fine_x and fine_z are 32-bit places that overlap the 16-bit x and z at +0x2E and +0x36 that the
// spawner writes. `speed` times a step factor is added to the whole 32 bits: 1024 * 16 adds
// 0x4000.
constexpr Place kind_active = self.u8(0), byte_01 = self.u8(1), index = self.u8(3), state = self.u8(4),
                fine_x = self.u32(0x2C), y = self.u16(0x32), fine_z = self.u32(0x34), speed = self.u16(0x44),
                x_step_factor = self.u16(0x48), fall = self.u16(0x4A), z_step_factor = self.u16(0x4C),
                spin = self.u16(0x52), heading = self.u16(0x56), link = self.u32(0xC0), linked_0C = linked.u16(0x0C),
                burst_done = mem.u8(0x800BFA59);
const Values halves_B8_to_BC{{self.u16(0xB8), 0x1000}, {self.u16(0xBA), 0x1000}, {self.u16(0xBC), 0x1000}};

// State 0. The last argument of resident_80051B70 is index + 1, and nothing is stored until it
// answers 0. The random answers are used in call order, so swapping two calls changes the results:
// 0x5432 and 0xFFFF keep their low 12 bits, and the third gives the spin as its low 7 bits less
// 63, so 0x80 gives -63 and 0x7F gives 64. The heading is read as signed, hence cos and sin
// receive -4096.
inline Rows set_up_rows(const BurstStage& stage) {
    return {
        {.name = "a burst actor passes resident_80051B70, then takes its halves at 0xB8, state, kind/active byte and "
                 "set-up values",
         .answers = {resident_80051B70, 0},
         .calls = {{resident_80051B70, self, 12, 1}, {resident_80051844, self}},
         .stores = halves_B8_to_BC
                   + Values{{state, 1},
                            {kind_active, 1},
                            {self.u16(0x80), stage.half_80},
                            {self.u16(0x82), stage.half_82},
                            {self.u16(0x84), 320},
                            {self.u16(0x86), 640},
                            {self.u8(0x29), 0},
                            {self.u8(0x2B), 0}}},
        {"a nonzero resident_80051B70 is tried again on the next call",
         {index, 2},
         {resident_80051B70, 1},
         {{resident_80051B70, self, 12, 3}},
         only(),
         any,
         {}},
        {.name = "a piece: random +0x54, +0x58 and spin, speed, step factors, and its linked record's halves",
         .given = {{index, 2}, {heading, -4096}, {linked.u16(2), 10}, {linked.u16(4), 5}},
         .answers = {{resident_rand, {0x5432, 0xFFFF, 0x80, 0x3F}}, {resident_cos, 0x125}, {resident_sin, 17}},
         .calls = {{resident_80051B70, self, 12, 3},
                   resident_rand,
                   resident_rand,
                   resident_rand,
                   {resident_cos, -4096},
                   {resident_sin, -4096},
                   resident_rand,
                   {resident_80051844, self}},
         .stores = halves_B8_to_BC
                   + Values{{state, 1},
                            {self.u16(0x40), 40},
                            {self.u16(0x54), 0x432},
                            {self.u16(0x58), 0xFFF},
                            {spin, -63},
                            {speed, 1024},
                            {fall, 0},
                            {x_step_factor, 0x125 >> 4},
                            {z_step_factor, -2},  // -17 >> 4, not -(17 >> 4)
                            {linked.u16(2), 85},
                            {linked.u16(4), 5 - 170 - 31},
                            {linked.u16(0x38), 0x3000},
                            {linked.u16(0x3A), 0x3000},
                            {linked.u16(0x3C), 0x3000}}},
        {.name = "the largest spin",
         .given = {index, 1},
         .answers = {resident_rand, {0, 0, 0x7F, 0}},
         .holds = {spin, 64}},
    };
}

// State 1. Each step uses the old speed and fall, then changes them: speed drops by 64 but not
// below 192 (200 would give 136, so 192), and fall grows by 256 up to 0x3000. The y step is the
// old fall divided by 256 and rounded down, so 0x2F00 moves 47 and 0x2EFF moves 46.
inline Rows run_rows(const BurstStage& stage) {
    // A step moves y by at most 48, so starting 1000 short of the end keeps the rows on speed and
    // fall in state 1.
    const s32 start_y = stage.end_height - 1000;
    const Values piece{{index, 1}, {speed, 1024}, {y, start_y}};
    // Pieces make both calls; the burst actor itself, index 0, stops after the first.
    const Calls one_step{{resident_80077EBC, self}, {resident_80051844, self}};
    return {
        {"a burst actor only sets its byte +1 and calls resident_80077EBC",
         {},
         {},
         {{resident_80077EBC, self, with({byte_01, 1})}},
         only({byte_01, 1})},
        {"a piece's first step moves at the speed it had and falls at the fall speed it had",
         piece + Values{{fine_x, 0x00100000}, {x_step_factor, 16}, {z_step_factor, -32}, {spin, 5}, {linked_0C, 7}},
         {},
         {{resident_80077EBC, self, with({byte_01, 1})}, {resident_80051844, self}},
         only({{byte_01, 1},
               {speed, 960},
               {fall, 256},
               {fine_x, 0x00100000 + 1024 * 16},
               {fine_z, -1024 * 32},
               {linked_0C, 12}})},
        {"speed 200 becomes 192 and the fall reaches its top",
         piece + Values{{speed, 200}, {fall, 0x2F00}, {x_step_factor, 1}},
         {},
         one_step,
         {{speed, 192}, {fall, 0x3000}, {y, start_y + 47}, {fine_x, 200}}},
        {"193 and 0x2FFF stand",
         piece + Values{{speed, 257}, {fall, 0x2EFF}},
         {},
         one_step,
         {{speed, 193}, {fall, 0x2FFF}, {y, start_y + 46}}},
        {"at the lowest speed and the top fall speed they stay",
         piece + Values{{speed, 192}, {fall, 0x3000}},
         {},
         one_step,
         {{speed, 192}, {fall, 0x3000}, {y, start_y + 48}, {state, 1}}},
        {"a negative spin step wraps the linked record's +0x0C",
         piece + Values{{spin, -63}, {linked_0C, 10}},
         {},
         one_step,
         {linked_0C, -53}},
        {"falling to the end height puts it in state 3",
         piece + Values{{y, stage.end_height - 6}, {fall, 0x600}},
         {},
         one_step,
         {{y, stage.end_height}, {state, 3}}},
        {"at the end height less 1 it goes on",
         piece + Values{{y, stage.end_height - 7}, {fall, 0x600}},
         {},
         one_step,
         {{y, stage.end_height - 1}, {state, 1}}},
        {"a y that has gone past it, whatever the sign, puts it in state 3",
         piece + Values{{y, 0x7000}},
         {},
         one_step,
         {state, 3}},
    };
}

/// Both the burst actor and a piece burst in state 2: the state does not look at the index.
inline Rows burst_rows(const BurstStage& stage, const Values& progress) {
    // Byte +1 must already be 1 when resident_80077EBC is entered, not merely by the end of the
    // call. The spawner counts here as an expected call; its own work is checked in
    // `spawner_rows`.
    const Calls burst{
        {resident_80077EBC, self, with({byte_01, 1})}, {stage.spawner, self}, {resident_80074590, 45, -27, 0}};
    // `progress` is empty for a stage that keeps no progress byte. Since `only` admits no other
    // change, a stage that wrote one would fail with an empty value.
    const Values stores = Values{{byte_01, 1}, {state, 3}, {kind_active, 2}} + progress;
    return {
        {.name = "the burst actor", .calls = burst, .holds = only(stores), .stores = stores},
        {.name = "a piece too", .given = {index, 2}, .calls = burst, .holds = only(stores)},
    };
}

// State 3 does not advance by itself: the call is made and the state byte stays. Values past it
// are ignored, up to the largest a byte holds.
inline const Rows other_state_rows{
    {"state 3: resident_8007A624 on every call", {state, 3}, {}, {{resident_8007A624, self}}, only()},
    {"state 4: nothing", {state, 4}, {}, {}, only()},
    {"state 255: nothing", {state, 255}, {}, {}, only()},
};

// One play for each state, with index left out of the base values, so a row without an index is
// about the burst actor.
inline void play_behaviour(const BurstStage& stage, const Values& burst_progress) {
    play({stage.modules, stage.behaviour, {self}, {{state, 0}, {link, linked}}}, set_up_rows(stage));
    play({stage.modules, stage.behaviour, {self}, {{state, 1}, {link, linked}}}, run_rows(stage));
    play({stage.modules, stage.behaviour, {self}, {state, 2}}, burst_rows(stage, burst_progress));
    play({stage.modules, stage.behaviour, {self}}, other_state_rows);
}

// ---- the spawner ----

constexpr Record burst = record(0), row_0_piece_1 = record(1), row_1_piece_1 = record(2), row_3_piece_3 = record(3);

// The heading is stored twice, first the plain one and then the one with its random offset.
// `heading`, `x`, `y` and `z` are the final values, which the caller works out.
inline Values piece_stores(Record piece, const BurstStage& stage, s32 index, s32 heading, s32 x, s32 y, s32 z) {
    return {{piece.u8(3), index},
            {piece.u32(0x1C), stage.behaviour},
            {piece.u16(0x56), (index << 9) + stage.heading_base},
            {piece.u16(0x56), heading},
            {piece.u16(0x2E), x},
            {piece.u16(0x32), y},
            {piece.u16(0x36), z}};
}

/// Twelve allocations, row by row; only piece 1 of row 0, piece 1 of row 1 and piece 3 of row 3 get one.
inline Rows spawner_rows(const BurstStage& stage) {
    const Call allocation{resident_actor_alloc, burst, 1, 4, 32};
    // The random offset is the low 6 bits less 31, from -31 to 32: 0x40 gives -31, while 0x7F and
    // 0x3F both give 32.
    const s32 piece_1_heading = 0x200 + stage.heading_base, piece_3_heading = 0x600 + stage.heading_base;
    // Random, cos and sin calls follow only an allocation that succeeded. The successes are the
    // 1st, 4th and 12th, and a failed one still uses up its place in the row. In the first row of
    // the result, x is 1000 + (0x100 >> 4) = 1016, z is 3000 - (0x200 >> 4) = 2968, and y starts
    // 400 less than the burst actor's.
    const Calls fan{allocation,
                    resident_rand,
                    {resident_cos, piece_1_heading - 31},
                    {resident_sin, piece_1_heading - 31},
                    allocation,
                    allocation,
                    allocation,
                    resident_rand,
                    {resident_cos, piece_1_heading + 32},
                    {resident_sin, piece_1_heading + 32},
                    allocation,
                    allocation,
                    allocation,
                    allocation,
                    allocation,
                    allocation,
                    allocation,
                    allocation,
                    resident_rand,
                    {resident_cos, piece_3_heading + 32},
                    {resident_sin, piece_3_heading + 32}};
    Calls none;
    // A failed allocation does not end the loop: all twelve are tried.
    for (int i = 0; i != 12; ++i) none += Calls{allocation};
    return {
        {.name = "four rows of three, 200 apart in y, each piece off the burst actor along its heading",
         .answers = {{resident_actor_alloc, {row_0_piece_1, 0, 0, row_1_piece_1, 0, 0, 0, 0, 0, 0, 0, row_3_piece_3}},
                     {resident_rand, {0x40, 0x7F, 0x3F}},
                     {resident_cos, {0x100, -0x100, 0x7FF0}},
                     {resident_sin, {0x200, 0, 0x10}}},
         .calls = fan,
         .stores = piece_stores(row_0_piece_1, stage, 1, piece_1_heading - 31, 1016, 1600, 2968)
                   + piece_stores(row_1_piece_1, stage, 1, piece_1_heading + 32, 984, 1800, 3000)
                   + piece_stores(row_3_piece_3, stage, 3, piece_3_heading + 32, 3047, 2200, 2999)},
        {.name = "the halves wrap",
         .given = {{burst.u16(0x2E), 0xFFF8}, {burst.u16(0x32), 0x0100}, {burst.u16(0x36), 0xFFFF}},
         .answers = {{resident_actor_alloc, {row_0_piece_1, 0}}, {resident_cos, 0x100}, {resident_sin, -0x20}},
         .holds = {{row_0_piece_1.u16(0x2E), 8},
                   {row_0_piece_1.u16(0x32), 0x0100 - 400},
                   {row_0_piece_1.u16(0x36), 1}}},
        {"with every allocation answered by 0, nothing is written",
         {},
         {resident_actor_alloc, 0},
         none,
         only(),
         any,
         {}},
    };
}

inline void play_spawner(const BurstStage& stage) {
    // Three different coordinates, so a value stored on the wrong axis shows.
    play({stage.modules,
          stage.spawner,
          {burst},
          {{burst.u16(0x2E), 1000}, {burst.u16(0x32), 2000}, {burst.u16(0x36), 3000}}},
         spawner_rows(stage));
}

}  // namespace test::burst
