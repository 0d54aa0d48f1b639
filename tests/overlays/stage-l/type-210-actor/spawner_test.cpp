/*
 * Runs the spawner at 0x80117F2C and checks the record it fills in, which gets 0x80117D1C, the
 * routine exercised by the behaviour test, at 0x1C. The position is the part's own plus the halves
 * that resident_800844C0 leaves for a zero input vector. The allocator's answer must be tested
 * before anything is written.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record parent = record(0), part = record(1), made = record(2);
constexpr Address spawn_type_210_actor = 0x80117F2C, resident_actor_alloc_alt = 0x8007A980,
                  resident_800844C0 = 0x800844C0, resident_80074590 = 0x80074590;
constexpr Place input_vector = mem.s16(0x1F8000C0), result_halves = mem.s16(0x1F8000C8);

// The part pointer at 0xC4 is entry 1 of the words that start at 0xC0. The first coordinate wraps:
// 0xFFFF + 2 is 0x10001, kept as 1. The sevens in the input vector and the 9 in made's byte 3 make
// the zeros written over them visible, and with no record they must survive.
const Values parent_and_part{{parent.u32(0xC4), part}, {part.u16(0x2C), {0xFFFF}}, {part.u16(0x30), {300}},
                             {part.u16(0x34), {400}},  {parent.u8(0x2A), 5},       {made.u8(3), 9},
                             {input_vector, {7, 7, 7}}};

// The direction arrives as 0x101 and is stored as 1 at 0xBE, the byte that the behaviour reads to
// choose forward or reversed. The closing call passes 140 whichever direction is given.
TEST(Type210Spawner, StartsAtPartRecord1) {
    play(
        {"stage-l-01",
         spawn_type_210_actor,
         {parent, 0x101},
         parent_and_part,
         {{resident_actor_alloc_alt, made}, {resident_800844C0, sets({result_halves, {2, -30, 6}})}}},
        {
            {.name =
                 "placed by the part and the result halves of the zero vector; the direction's low byte; then the call",
             .calls = {{resident_actor_alloc_alt, 1, 2, 0},
                       {resident_800844C0, part + 0x18, halves({0, 0, 0}), 0x1F8000C8, with({ra, 0x80117FAC})},
                       {resident_80074590, 140, 0, 0, with({ra, 0x80118008})}},
             .holds = only({{made.u32(0x1C), 0x80117D1C},
                            {made.u8(2), 210},
                            {made.u8(3), 0},
                            {made.u16(0x2E), 1},
                            {made.u16(0x32), 270},
                            {made.u16(0x36), 406},
                            {made.u8(0xBE), 1},
                            {made.u8(0x2A), 5},
                            {input_vector, {0, 0, 0}},
                            {result_halves, {2, -30, 6}}}),
             .result = made},
            {.name = "direction 0 makes the same call",
             .given = {a1, 0},
             .calls = {resident_actor_alloc_alt, resident_800844C0, {resident_80074590, 140, 0, 0}},
             .holds = {{made.u8(0xBE), 0}},
             .result = made},
            {.name = "no record: nothing written and no call",
             .answers = {resident_actor_alloc_alt, 0},
             .calls = {{resident_actor_alloc_alt, 1, 2, 0}},
             .holds = only(),
             .result = 0},
        });
}

}  // namespace
}  // namespace test
