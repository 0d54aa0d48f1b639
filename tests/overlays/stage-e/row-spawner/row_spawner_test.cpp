/*
 * Drives an object that waits and then lays a row of up to eight sub-records. The main state
 * chooses between set-up, stepping, idling and a call of resident_8007A624; while stepping, a jump
 * table indexed by the step byte chooses the work. A frame of stepping ends in one of two resident
 * calls, picked by the selector byte. Set-up must succeed before the stepping starts, since it
 * sets the position and the countdown that the steps use.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), linked = record(1), sub_record = record(2);
constexpr Address resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8, resident_800270F8 = 0x800270F8,
                  resident_8007B26C = 0x8007B26C, resident_80027058 = 0x80027058, resident_80074590 = 0x80074590,
                  resident_80077EBC = 0x80077EBC, resident_80077870 = 0x80077870, resident_8007A624 = 0x8007A624;
constexpr Address countdown = 0x8012AD94, row_and_park = 0x8012ADBC, row = 0x8012ADC4, advance = 0x8012AE90,
                  idle = 0x8012AEA0;
constexpr Place main_state = self.u8(4), step = self.u8(5), frame_countdown = self.s16(0x40),
                selector = mem.u8(0x1F800207);

// The table has seven entries, so step 7 is past it. Entry 5 is a marker address, there to prove
// that the routine jumps to whatever word the table holds. The halfwords from +0x2E place the
// object at 100, 200 and 300, with the two between them left at 0.
const Values stepping{{mem.u32(0x80109D40), {countdown, row_and_park, row, advance, idle, 0x12345678, idle}},
                      {self.u32(0xC0), linked},
                      {linked.u32(0x40), 0x80150000},
                      {main_state, 1},
                      {self.s16(0x2E), {100, 0, 200, 0, 300}},
                      {mem.u8(0x1F80017C), 6}};

TEST(RowSpawner, SetsUpAtItsPlace) {
    // A nonzero answer from resident_80051B70 leaves everything unwritten, main state included, so
    // the next frame tries set-up again. Main state 3 is the parked one, where resident_8007A624
    // is called; states 2 and 4 do nothing.
    play({"stage-e-20", 0x8012AC84, {self}, {{main_state, 0}}},
         {
             {"resident_80051B70 answers 0",
              {},
              {},
              {{resident_80051B70, self, 12, 0}, {resident_800517F8, self}},
              only({{self.u16(0x80), {352, 704, 162, 324}},
                    {self.s16(0x2E), {12352, 0, -6111, 0, 10752}},
                    {self.u8(0), 1},
                    {self.u8(0x29), 0},
                    {self.u8(3), 0},
                    {self.u16(0x54), {0, 0, 0}},
                    {main_state, 1},
                    {frame_countdown, 30}})},
             {"resident_80051B70 answers nonzero", {}, {resident_80051B70, 1}, {resident_80051B70}, only()},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"parked", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
             {"beyond", {main_state, 4}, {}, {}, only()},
         });
}

TEST(RowSpawner, CountsDownThenLaysItsRow) {
    // The countdown is tested before it is lowered: 1 goes to 0 and waits, 0 goes to -1 and
    // advances, so the 30 from set-up lasts 31 frames. The rows reuse one sub_record, so the
    // values checked are those of the last one laid. Byte +0x02 is the scratchpad's 6 plus the
    // index, kept to three bits: index 1 gives 7 and index 7 gives 13 & 7 = 5. A missing
    // sub-record still uses up its index, so the eighth is passed 7. Only row_and_park also sets
    // main state 3.
    play(
        {"stage-e-20", 0x8012AC84, {self}, stepping},
        {
            {"counting", {frame_countdown, 1}, {}, {{resident_80077870, self}}, only({frame_countdown, 0})},
            {.name = "the step index and the countdown are read once",
             .given = {frame_countdown, 1},
             .accesses = {etc, load(step), load(mem.u32(0x80109D40)), load(frame_countdown), store(frame_countdown, 0),
                          load(selector), etc}},
            {"the countdown's last frame advances",
             {frame_countdown, 0},
             {},
             {{resident_80077870, self}},
             only({{frame_countdown, -1}, {step, 1}})},
            {"a row of two, parked",
             {step, 1},
             {{resident_800270F8, 2}, {resident_8007B26C, sub_record}},
             {{resident_800270F8, 0x80150000},
              resident_8007B26C,
              {resident_80027058, sub_record, 0x80150000, 0},
              resident_8007B26C,
              {resident_80027058, sub_record, 0x80150000, 1},
              {resident_80074590, 12, 0, 0},
              {resident_80077870, self}},
             only({{main_state, 3},
                   {step, 2},
                   {sub_record.u8(1), 0},
                   {sub_record.u16(0xC), 0x2000},
                   {sub_record.u8(2), 7},
                   {sub_record.s16(0x1E), 100},
                   {sub_record.s16(0x22), 360},
                   {sub_record.s16(0x26), 150}})},
            {"no more than eight, a missing sub-record left out",
             {step, 2},
             {{resident_800270F8, 12},
              {resident_8007B26C,
               {sub_record, 0, sub_record, sub_record, sub_record, sub_record, sub_record, sub_record}}},
             {resident_800270F8,
              resident_8007B26C,
              resident_80027058,
              resident_8007B26C,
              resident_8007B26C,
              resident_80027058,
              resident_8007B26C,
              resident_80027058,
              resident_8007B26C,
              resident_80027058,
              resident_8007B26C,
              resident_80027058,
              resident_8007B26C,
              resident_80027058,
              resident_8007B26C,
              {resident_80027058, sub_record, any, 7},
              resident_80074590,
              resident_80077870},
             {{sub_record.s16(0x26), 450}, {sub_record.u8(2), 5}, {main_state, 1}}},
            {.name = "a sub-record's +0x02 comes from the scratchpad's byte",
             .given = {step, 2},
             .answers = {{resident_800270F8, 1}, {resident_8007B26C, sub_record}},
             .accesses = {etc, store(sub_record.u16(0xC), 0x2000), load(mem.u8(0x1F80017C)), store(sub_record.u8(2), 6),
                          etc}},
            {"an empty row still calls resident_80074590",
             {step, 2},
             {resident_800270F8, 0},
             {resident_800270F8, {resident_80074590, 12, 0, 0}, resident_80077870},
             only({step, 3})},
            {"idle, with the selector at 15",
             {{step, 4}, {selector, 15}},
             {},
             {{resident_80077EBC, self}},
             only({self.u8(1), 1})},
            {"the selector at 17", {{step, 6}, {selector, 17}}, {}, {{resident_80077EBC, self}}, only({self.u8(1), 1})},
            {"past the table", {step, 7}, {}, {{resident_80077870, self}}, only()},
            {.name = "a foreign word", .given = {step, 5}, .calls = {}, .exit = 0x12345678},
        });
}

}  // namespace
}  // namespace test
