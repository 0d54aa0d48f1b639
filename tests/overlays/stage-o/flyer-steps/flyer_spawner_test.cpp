/*
 * Checks the spawner at 0x80117AC8, which allocates a flyer while the live count is below 4, gives
 * it its behaviour routine and the given record's place, makes two resident calls and raises the
 * count. It answers 1 when a flyer was made and 0 otherwise.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record given_record = record(0), flyer = record(1);
constexpr Address resident_actor_alloc = 0x80072DDC, resident_8003116C = 0x8003116C, resident_80074590 = 0x80074590;
constexpr Place flyer_count = mem.u8(0x1F80025A);

/// The given record at (0x111, 0x222, 0x333) with byte +0x2A 9, with fractions that are not to be copied.
const Values given_position{{given_record.u32(0x2C), 0x0111ABCD},
                            {given_record.u32(0x30), 0x0222ABCD},
                            {given_record.u32(0x34), 0x0333ABCD},
                            {given_record.u8(0x2A), 9}};

// By the second call the routine address is stored and the count is still 3, because the count is
// raised only after the last call.
const Calls spawned{
    {resident_actor_alloc, given_record, 3, 2, 64},
    {resident_8003116C, 0xD00, flyer + 0x2C, -10, with({{flyer.u32(0x1C), 0x801172B0}, {flyer_count, 3}})},
    {resident_80074590, 0x8B, 0, 0}};

TEST(FlyerSpawner, MakesAFlyerWhileFewerThanFourLive) {
    // The position is copied by upper halves: the word 0x0111ABCD at +0x2C has 0x0111 at +0x2E. A
    // count of 0xFF is taken as 255 and not as -1, so nothing is allocated. In the last row a
    // callee zeroes the count, and ending at 1 rather than 4 shows that the value from the first
    // check is not reused.
    play({"stage-o-06", 0x80117AC8, {given_record}, given_position, {resident_actor_alloc, flyer}},
         {
             {"the fourth",
              {flyer_count, 3},
              {},
              spawned,
              only({{flyer.u32(0x1C), 0x801172B0},
                    {flyer.u16(0x2E), 0x111},
                    {flyer.u16(0x32), 0x222},
                    {flyer.u16(0x36), 0x333},
                    {flyer.u8(0x2A), 9},
                    {flyer_count, 4}}),
              1,
              {{flyer.u32(0x1C), 0x801172B0},
               {flyer.u16(0x2E), 0x111},
               {flyer.u16(0x32), 0x222},
               {flyer.u16(0x36), 0x333},
               {flyer.u8(0x2A), 9},
               {flyer_count, 4}}},
             {"four live", {flyer_count, 4}, {}, {}, only(), 0},
             {"unsigned count", {flyer_count, 0xFF}, {}, {}, only(), 0},
             {"the allocation fails",
              {flyer_count, 0},
              {resident_actor_alloc, 0},
              {{resident_actor_alloc, given_record, 3, 2, 64}},
              only(),
              0},
             {"the count is read again after the calls",
              {flyer_count, 3},
              {resident_80074590, sets({flyer_count, 0})},
              spawned,
              {{flyer_count, 1}},
              1},
         });
}

}  // namespace
}  // namespace test
