/*
 * Runs the dot-field routine at draw_dot_field against a prepared record, GTE registers, packet
 * buffer and ordering table, and checks the points it transforms and the packets it links. The
 * helpers repeat the routine's number generator, so expected coordinates are worked out from the
 * seed rather than listed. Each case in the table starts again from the same given values and
 * changes only what it tests: view, box offset, depth, screen position or GTE flag.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address draw_dot_field = 0x801110BC;
constexpr u32 seed = 0x13579BDF, dot_seed_multiplier = 0x41C64E6D;
constexpr Place offset = self.s16(0x2C), point_vector = mem.s16(0x1F8000C0);

/// Bits 16 to 26 of the generator's nth state, from the record's seed.
int number(int n) {
    u32 state = seed;
    while (n--) state = state * dot_seed_multiplier + 1;
    // The shift binds before the mask. With n = 0 the state is the seed, 0x13579BDF: its upper
    // half 0x1357 masked with 0x7FF gives 0x357, or 855.
    return state >> 16 & 0x7FF;
}

/// The numbers of the nth point: the first from the seed itself, each later one three steps after the one before,
/// with a step left unused between the first two.
int number_of(int point, int axis) { return number(point == 0 ? axis : 3 * point + 1 + axis); }

TEST(DotField, DrawsFiveHundredAndThirteenDotsFromTheRecordsSeed) {
    constexpr Record buffer{0x000C0000}, ordering_table = record(1);
    // Each packet takes 16 bytes, and prim_buffer_ptr moves past it only when the dot is kept. The
    // slot then points to the newest packet, whose tag holds the slot's former value.
    constexpr Place prim_buffer_ptr = mem.u32(0x800BF544), slot = ordering_table.u32(1024);
    // With the view at the origin and a zero third row of the view matrix, the box's corner is (-1024, -1024, -1024).
    const Values given = {{self.u32(0x50), seed},
                          {mem.u32(0x8011C030), dot_seed_multiplier},
                          {prim_buffer_ptr, buffer},
                          {mem.u32(0x800ED8C8), ordering_table},
                          {slot, 0x1234},
                          {gte::data(19), 0x5FF}};
    // Masking with 0x7FF folds each coordinate into a box 2048 wide, so an offset that is a
    // multiple of 2048 gives the same points as no offset.
    const auto point = [](int n, int x, int y, int z) -> Calls {
        const int dx = (number_of(n, 0) + x + 1024) & 0x7FF, dy = (number_of(n, 1) + y + 1024) & 0x7FF;
        return {{gte::rtps, with({{gte::data(0), xy(dx, dy)}, {gte::vz0, (number_of(n, 2) + z + 1024) & 0x7FF}})}};
    };
    // Point 513 is one past the last dot drawn, 512: the routine leaves it in the scratchpad
    // vector without transforming it.
    const auto last_point = [](int x, int y, int z) -> Values {
        return {point_vector,
                {(number_of(513, 0) + x + 1024) & 0x7FF, (number_of(513, 1) + y + 1024) & 0x7FF,
                 (number_of(513, 2) + z + 1024) & 0x7FF}};
    };
    // The state after a run that keeps no dot. The seed is unchanged here as after a full run, so
    // the field repeats from call to call.
    const Values none = {{prim_buffer_ptr, buffer}, {slot, 0x1234}, {self.u32(0x50), seed}};
    // The corner is half the view matrix's third row less 1024, the half rounded down: -3, 200,
    // 4096 give -1026, -924, 1024. Taken from the offset 5, 6, 7, that leaves 1031, 930, -1017.
    // Screen x must lie in 0 to 319, while a y of 900 passes. The off-screen case shows that the
    // position is written to the buffer before the test rejects it.
    play({"stage-m-01", draw_dot_field, {self}, given, {gte::rtps, xy(319, 900)}},
         {
             {"the GTE set-up from view_matrix and the corner",
              {{mem.s16(0x1F800104), {-3, 200, 4096}}, {mem.s32(0x1F80010C), {1, 2, 3}}, {offset, {5, 6, 7}}},
              {{gte::rtps, sets({gte::flag, 0x80000000})}, {0x80084220, sets({behind(a1).s32(0), {10, 20, 30}})}},
              {{0x80084660, 0x1F8000F8, with({{a1, 1024}, {a2, 5}})},
               {0x80084220, halves({-1026, -924, 1024}), 0x1F800014},
               {0x80084690, 0x1F800000, with({{a1, 2}, {a2, 3}})}},
              {none,
               {mem.s32(0x1F800014), {11, 22, 33}},
               {point_vector,
                {(number_of(513, 0) + 1031) & 0x7FF, (number_of(513, 1) + 930) & 0x7FF,
                 (number_of(513, 2) - 1017) & 0x7FF}}}},
             {.name = "every dot",
              .holds = {{buffer.u32(0), {0x03001234, 0x60FFFFFF, xy(319, 900), 0x00020002, 0x030C0000}},
                        {slot, buffer + 512 * 16},
                        {prim_buffer_ptr, buffer + 513 * 16},
                        {self.u32(0x50), seed},
                        last_point(0, 0, 0)},
              .commands = Calls{point(0, 0, 0, 0), point(1, 0, 0, 0), point(2, 0, 0, 0), etc}},
             {.name = "a box side over",
              .given = {offset, {2048, -2048, 4096}},
              .holds = {{prim_buffer_ptr, buffer + 513 * 16}, last_point(0, 0, 0)},
              .commands = Calls{point(0, 0, 0, 0), point(1, 0, 0, 0), etc}},
             {.name = "a depth of 0x600: 1 by 1",
              .given = {gte::data(19), 0x600},
              .holds = {buffer.u32(12), 0x00010001}},
             {.name = "off screen", .answers = {gte::rtps, xy(320, 0)}, .holds = {none, {buffer.u32(8), xy(320, 0)}}},
             {.name = "a negative screen x", .answers = {gte::rtps, xy(-1, 0)}, .holds = none},
             {.name = "the GTE error flag", .answers = {gte::rtps, sets({gte::flag, 0x80000000})}, .holds = none},
         });
}

}  // namespace
}  // namespace test
