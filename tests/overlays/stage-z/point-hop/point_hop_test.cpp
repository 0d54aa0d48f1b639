/*
 * Follows a record that hops from one point to another: a spawner makes it, a behaviour routine
 * sets it up and dispatches on its main state, and hop_step moves it. The spawner stores two point
 * numbers and the parent's address in the record; hop_step uses the numbers to find the points and
 * reads its countdown from the parent. Main state 3, stored when the countdown is 0 during travel,
 * hands the record to resident_8007A624.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), made = record(2);
constexpr Address resident_actor_alloc_alt = 0x8007A980, resident_80077B38 = 0x80077B38, resident_8007A624 = 0x8007A624,
                  hop_step = 0x80133A3C, resident_atan2 = 0x80085690, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, resident_isqrt = 0x80084080, resident_8007778C = 0x8007778C;
// The countdown belongs to the parent, and its 0 has two meanings: in hop phase 0 the record keeps
// waiting, in phase 1 the hop is over.
constexpr Place main_state = self.u8(4), hop_phase = self.u8(5), countdown_BF = parent.u8(0xBF);

TEST(PointHop, IsSpawnedByKindBit) {
    // Byte +0x03 starts at 9 in these rows, so a result of 9 means that the spawner left it alone.
    const auto spawned = [](int bit, int kind) {
        return Row{"kind",
                   {a1, bit},
                   {},
                   {{resident_actor_alloc_alt, 0, 3, 1}},
                   only({{made.u8(3), kind},
                         {made.u16(0x80), {5, 2}},
                         {made.u32(0x1C), 0x80133CCC},
                         {made.u32(0x10), parent},
                         {made.u8(0x28), 0x80}}),
                   made};
    };
    // Only the low byte of the bit argument counts, so 0x104 acts as 4. Values other than 1, 2, 4
    // and 8 still make a record but store no kind. The point number 0x105 is cut to 5 in the same
    // way.
    play({"stage-z-01", 0x80133DA4, {parent, 1, 0x105, 2}, {made.u8(3), 9}, {resident_actor_alloc_alt, made}},
         {spawned(1, 3),
          spawned(2, 1),
          spawned(0x104, 2),
          spawned(8, 0),
          spawned(0, 9),
          spawned(3, 9),
          spawned(16, 9),
          {.name = "the allocator answering 0",
           .answers = {resident_actor_alloc_alt, 0},
           .holds = only(),
           .result = 0}});
}

TEST(PointHop, LivesByItsMainState) {
    // Set-up only prepares the record and stores main state 1; the first hop_step call comes with
    // the next run.
    play({"stage-z-01", 0x80133CCC, {self}, {{self.u8(3), 2}, {mem.u32(0x800ECF80), 0x4444}}},
         {
             {"set up",
              {main_state, 0},
              {},
              {{resident_80077B38, self, 0x80140E40, 22}},
              only({{self.u32(0x3C), 0x4444},
                    {self.u8(0x0B), 17},
                    {self.u16(0x7A), {6144, 6144, 6144}},
                    {self.u8(0x0D), 0},
                    {self.u16(0x5C), 0},
                    {self.u8(0x47), 0},
                    {self.u16(0x5A), 0},
                    {self.u8(8), 10},
                    {main_state, 1}})},
             {"hops", {main_state, 1}, {}, {{hop_step, self}}, only()},
             {"main state 2 does nothing", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"other", {main_state, 4}, {}, {}, only()},
         });
}

TEST(PointHop, HopsFromPointToPoint) {
    // A point is three halfwords, six bytes, so point 1 starts at 0x8013F4DA. The record goes from
    // point 0 to point 1: 100 along the first axis, from 500 to 400 in height, and nothing along
    // the third.
    const Values points{{mem.u16(0x8013F4D4), {1000, 500, 2000, 1100, 400, 2000}},
                        {self.s16(0x80), {0, 1}},
                        {self.u32(0x10), parent},
                        {main_state, 1}};
    // Setting off with distance 100 and countdown 4 gives the speed 100 * 256 / 4 = 6400. With an
    // axis factor of 256 (4096 / 16) a run adds 256 * 6400, which is 25 whole units, a quarter of
    // the way. The distance left is measured after that move: 75, so 25 are covered. The sine
    // angle is 2048 / 100, cut to 20, times 25 = 500, and the height is the target's 400 less 2048
    // / 16 = 128. When start and target coincide, the angle is 0.
    play({"stage-z-01",
          hop_step,
          {self},
          points,
          {{resident_atan2, 1024}, {resident_cos, 0}, {resident_sin, 4096}, {resident_isqrt, 100}}},
         {
             {"waits for the countdown", {{hop_phase, 0}, {countdown_BF, 0}}, {}, {}, only()},
             {"sets off",
              {{hop_phase, 0}, {countdown_BF, 4}},
              {},
              {{resident_atan2, 0, 100}, {resident_cos, 1024}, {resident_sin, 1024}, {resident_isqrt, 100 * 100}},
              only({{self.s16(0x2E), 1000},
                    {self.s16(0x32), 500},
                    {self.s16(0x36), 2000},
                    {self.s16(0x48), 0},
                    {self.s16(0x4C), 256},
                    {self.s16(0x4A), 100},
                    {hop_phase, 1},
                    {self.s16(0x44), 6400}})},
             {"travels",
              {{hop_phase, 1},
               {countdown_BF, 3},
               {self.s32(0x2C), 1000 << 16},
               {self.s32(0x34), 2000 << 16},
               {self.s16(0x48), 256},
               {self.s16(0x4C), 0},
               {self.s16(0x44), 6400},
               {self.s16(0x4A), 100}},
              {{resident_isqrt, 75}, {resident_sin, 2048}},
              {{resident_8007778C, self}, {resident_isqrt, 75 * 75}, {resident_sin, 20 * 25}},
              only({{self.s32(0x2C), (1000 << 16) + 256 * 6400}, {self.s16(0x32), 400 - 128}})},
             {.name = "takes each gap at the start from the target's half",
              .given = {{hop_phase, 0}, {countdown_BF, 4}},
              .accesses = {etc, load(mem.u16(0x8013F4DA)), load(mem.u16(0x8013F4D4)), load(mem.u16(0x8013F4DE)),
                           load(mem.u16(0x8013F4D8)), resident_atan2, etc}},
             {.name = "takes each gap on the way from the target's half",
              .given = {{hop_phase, 1}, {countdown_BF, 3}},
              .accesses = {etc, store(self.s32(0x34)), load(mem.u16(0x8013F4DA)), load(self.u16(0x2E)),
                           load(mem.u16(0x8013F4DE)), load(self.u16(0x36)), resident_isqrt, etc}},
             {.name = "reads each axis factor before the speed, and its start distance once",
              .given = {{hop_phase, 1},
                        {countdown_BF, 3},
                        {self.s16(0x48), 256},
                        {self.s16(0x44), 6400},
                        {self.s16(0x4A), 100}},
              .answers = {{resident_isqrt, 75}, {resident_sin, 2048}},
              .accesses = {etc,
                           {resident_8007778C, self},
                           load(self.s16(0x48)),
                           load(self.s16(0x44)),
                           load(self.s32(0x2C)),
                           store(self.s32(0x2C)),
                           load(self.s16(0x4C)),
                           load(self.s16(0x44)),
                           etc,
                           resident_isqrt,
                           load(self.s16(0x4A)),
                           {resident_sin, 20 * 25},
                           etc}},
             {.name = "countdown at 0",
              .given = {{hop_phase, 1}, {countdown_BF, 0}, {self.s16(0x4A), 100}},
              .answers = {{resident_isqrt, 0}, {resident_sin, 0}},
              .holds = {{main_state, 3}, {self.s16(0x32), 400}}},
             {"same spot",
              {{hop_phase, 1}, {countdown_BF, 1}, {self.s16(0x4A), 0}},
              {{resident_isqrt, 0}, {resident_sin, 0}},
              {resident_8007778C, resident_isqrt, {resident_sin, 0}},
              {}},
             {"hop phase 2", {hop_phase, 2}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
