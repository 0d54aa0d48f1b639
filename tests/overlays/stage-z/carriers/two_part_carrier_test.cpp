// The two-part carrier: its build, the arrival that brings the main actor in and the boarding that takes it over.
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), p0 = record(1), p1 = record(2), main{0x800E7E80};
constexpr Address resident_8007AAE8 = 0x8007AAE8, resident_80051B04 = 0x80051B04, resident_8007778C = 0x8007778C,
                  resident_80051844 = 0x80051844;
constexpr Address two_part_arrival_carry = 0x8012999C, two_part_boarding_carry = 0x80129BF8,
                  resident_8007A624 = 0x8007A624;
constexpr Address resident_8006CBA8 = 0x8006CBA8, resident_8006E294 = 0x8006E294, resident_80074590 = 0x80074590,
                  resident_object_change_state = 0x80054D14;
constexpr Place life = self.u8(4), sub_state = self.u8(5), step = self.u8(6), timer = self.s16(0x40);
// offset_y belongs to the first part's record, not to the carrier, so the carries move that part
// while the carrier's own y at +0x32 stays put.
constexpr Place offset_y = p0.u16(2), main_y = main.u16(0x32), running_counter = mem.u16(0x1F80017C);
const Values parts{self.u32(0xC0), {p0, p1}};
// Values 0, 10, 20 and 65530 bring this call, 3 and 65535 do not. Since 65535 is a multiple of
// five, a period of five is ruled out.
const Calls running_counter_call{{resident_80074590, 54, -9, -60}};

TEST(TwoPartCarrier, BuildsAndRunsItsCarries) {
    // Two records are the least the build accepts, one for each part; the first case lowers the
    // count to 1.
    const Scene scene{"stage-z-01", 0x80129E68, {self}, {{mem.s16(0x800ED098), 2}}};
    // With too few records the carrier goes to state 3, where the next frame hands it to
    // resident_8007A624. The two tables of five halfwords lie back to back, 0x8013EFDC + 10 being
    // 0x8013EFE6. From the row -1, 1, 2, 3, 5 the middle three go to the part's +0, +2 and +4, the
    // leading -1 to +6, and the final 5 to resident_80051B04. While arriving, resident_80051844 is
    // called even when resident_8007778C answers 0; while boarding it needs a nonzero answer.
    // Boarding also clears +0x29 in both cases.
    play(scene,
         {{"too few records", {mem.s16(0x800ED098), 1}, {}, {}, only({{self.u8(8), 2}, {life, 3}})},
          {.name = "build",
           .given = {{mem.s16(0x8013EFDC), {-1, 1, 2, 3, 5}}, {mem.s16(0x8013EFE6), {0, 4, 5, 6, -2}}},
           .answers = {resident_8007AAE8, {p0, p1}},
           .calls =
               {resident_8007AAE8, {resident_80051B04, p0, 12, 5}, resident_8007AAE8, {resident_80051B04, p1, 12, -2}},
           .holds = {{sub_state, 1},
                     {self.u8(8), {2, 2}},
                     {self.u8(0xB), 15},
                     {self.u8(0xD), 4},
                     {self.u16(0xB8), {3584, 4096, 4096}},
                     parts,
                     {p0.s16(0), {1, 2, 3, -1, 0, 0, 0}},
                     {p0.u16(0x38), {4096, 4096, 4096}},
                     {p0.u8(0x3F), 48},
                     {p1.u8(0x3F), 0},
                     {p1.u16(0x38), {1024, 4096, 4096}}}},
          {"arriving",
           {sub_state, 1},
           {},
           {{two_part_arrival_carry, self}, {resident_8007778C, self}, {resident_80051844, self}},
           only()},
          {"arrived",
           {{sub_state, 1}, {step, 3}},
           {two_part_arrival_carry, 1},
           {two_part_arrival_carry, resident_8007778C, resident_80051844},
           only({{life, 1}, {sub_state, 0}, {step, 0}})},
          {"boarding, resident_8007778C answers 0",
           {{life, 1}, {self.u8(0x29), 1}},
           {},
           {{two_part_boarding_carry, self}, {resident_8007778C, self}},
           only({self.u8(0x29), 0})},
          {"boarding, resident_8007778C answers 1",
           {life, 1},
           {resident_8007778C, 1},
           {two_part_boarding_carry, resident_8007778C, {resident_80051844, self}},
           only({self.u8(0x29), 0})},
          {"idle", {life, 2}, {}, {}, only()},
          {"handed to resident_8007A624", {life, 3}, {}, {{resident_8007A624, self}}, only()},
          {"idle build", {sub_state, 2}, {}, {}, only()}});
}

// The answer is 0 while the carry is under way and 1 when it is over or does not apply; the
// build's handler leaves main state 0 on that 1.
TEST(TwoPartCarrier, ArrivalBringsTheMainActorIn) {
    // Distinct values for the carrier's three coordinates show which of them reaches the main
    // actor, and offset_y and +0x84 enter its height with opposite signs.
    const Scene scene{"stage-z-01",
                      two_part_arrival_carry,
                      {self},
                      {parts,
                       {self.s16(0x2E), 100},
                       {self.s16(0x32), 200},
                       {self.s16(0x36), 300},
                       {offset_y, 50},
                       {main.s16(0x84), 30},
                       {running_counter, 3}}};
    // Placing raises offset_y by 400, to 450, and sets the main actor's y to 200 + 450 - 30 = 620.
    // The pause counts from 8 to 0 and the next frame stores 40. Those 40 moves of -10 undo the
    // 400 and leave the main actor at 220. In the last of them the main actor's position is copied
    // to 0x800E8012 and its neighbours after the move, so the copy holds 590 and not 600. The
    // counter call can fall in the pause as well, as the case at 65530 shows.
    play(scene, {{"entered otherwise", {mem.u8(0x800BF871), 3}, {}, {}, only(), 1},
                 {.name = "placed",
                  .given = {running_counter, 20},
                  .calls = {{resident_8006CBA8, frame(48) + 16,
                             with({{(frame(48) + 16).s16(2), 100},
                                   {(frame(48) + 16).s16(6), -7160},
                                   {(frame(48) + 16).s16(10), 300}})},
                            {resident_8006E294, 0x800E8008, 0x800E8040},
                            running_counter_call},
                  .result = 0,
                  .stores = {{step, 1},
                             {timer, 8},
                             {offset_y, 450},
                             {main.s16(0x2E), 100},
                             {main_y, 200 + 450 - 30},
                             {main.s16(0x36), 300},
                             {mem.u16(0x800E8074), {1750, 64}},
                             {mem.u8(0x800E806C), 1},
                             {mem.u16(0x800E8078), 3072}}},
                 {"pausing", {{step, 1}, {timer, 0}}, {}, {}, only({{step, 2}, {timer, 40}}), 0},
                 {"pause held", {{step, 1}, {timer, 5}}, {}, {}, only({timer, 4}), 0},
                 {"moving along y",
                  {{step, 2}, {timer, 5}, {main_y, 600}, {running_counter, 10}},
                  {},
                  running_counter_call,
                  only({{timer, 4}, {offset_y, 40}, {main_y, 590}}),
                  0},
                 {"moved",
                  {{step, 2}, {timer, 1}, {main.s16(0x2E), 7}, {main.s16(0x36), 9}, {main_y, 600}},
                  {},
                  {},
                  only({{timer, 0},
                        {offset_y, 40},
                        {step, 3},
                        {mem.u8(0x800E806C), 0},
                        {mem.s16(0x800E8012), 7},
                        {mem.s16(0x800E8016), 590},
                        {mem.s16(0x800E801A), 9},
                        {main_y, 590}}),
                  0},
                 {"set down",
                  {{step, 3}, {self.u8(0x29), 1}, {mem.u8(0x1F800137), 2}},
                  {},
                  {{resident_80074590, 16, 14, -20}},
                  only({{main.u8(4), {4, 36, 4, 0}}, {mem.u8(0x1F800137), 0}, {self.u8(0x29), 0}}),
                  1},
                 {"counter 65535", {{step, 1}, {timer, 5}, {running_counter, 65535}}, {}, {}, only({timer, 4}), 0},
                 {"counter 65530",
                  {{step, 1}, {timer, 5}, {running_counter, 65530}},
                  {},
                  running_counter_call,
                  only({timer, 4}),
                  0}});
}

// Boarding adds 10 where the arrival takes 10 away, and it changes the part's offset and the main
// actor's y together so that the gap between them stays the same.
TEST(TwoPartCarrier, BoardingTakesTheMainActorAway) {
    // The main actor's z of 200 is below the carrier's 300, as the test requires. Equal values
    // fail, which "ahead of it" checks with 300.
    const Values boarding_ready{{main.u8(0x2A), 1}, {main.s16(0x36), 200}, {main.u8(0x29), 1}};
    const Scene scene{"stage-z-01",
                      two_part_boarding_carry,
                      {self},
                      {parts, {self.s16(0x36), 300}, {offset_y, 50}, {main_y, 100}, {running_counter, 3}}};
    // The main actor's z is set to the carrier's before bytes 0x800BF873 and 0x800BF839 are looked
    // at, so a set 0x800BF839 prevents the take-over but not that store. 0x800E7EAC is the main
    // actor's +0x2C, where its position words begin. The timer of 15 gives 16 moves, because the
    // frame that finds 0 still moves, stores -1 and advances. Step 2 stores 1 in 0x800BF839, the
    // same byte that bars a take-over. Step 3 keeps moving and does not advance, while step 4 does
    // nothing.
    play(
        scene,
        {{"elsewhere", {main.u8(0x2A), 2}, {}, {}, only()},
         {"ahead of it", {boarding_ready, {main.s16(0x36), 300}}, {}, {}, only()},
         {"byte 0x800BF839 set", {boarding_ready, {mem.u8(0x800BF839), 1}}, {}, {}, only({main.s16(0x36), 300})},
         {.name = "behind it, the carrier's z read once for the test and the store",
          .given = {boarding_ready, {mem.u8(0x800BF873), 1}},
          .accesses = {load(step), load(main.u8(0x2A)), load(main.s16(0x36)), load(self.s16(0x36)),
                       store(main.s16(0x36), 300), load(mem.u8(0x800BF873)), etc}},
         {"taken over",
          boarding_ready,
          {},
          {{resident_8006CBA8, 0x800E7EAC}, {resident_object_change_state, main, 2, 6}},
          only({{main.s16(0x36), 300},
                {mem.u8(0x1F800137), 2},
                {step, 1},
                {mem.u16(0x800E8074), {1750, 64}},
                {mem.u8(0x800E806C), 1},
                {mem.u16(0x800E8078), 3072},
                {timer, 15},
                {main.u8(4), {4, 33, 0}},
                {main.u16(0x56), 3072}})},
         {"carrying",
          {{step, 1}, {timer, 3}, {running_counter, 0}},
          {},
          running_counter_call,
          only({{offset_y, 60}, {main_y, 110}, {timer, 2}})},
         {"carry done", {{step, 1}, {timer, 0}}, {}, {}, only({{offset_y, 60}, {main_y, 110}, {timer, -1}, {step, 2}})},
         {"leaving",
          {step, 2},
          {},
          {},
          only({{mem.u8(0x1F800236), 4},
                {mem.u8(0x800BF80F), 2},
                {mem.u8(0x800BF839), 1},
                {mem.u16(0x800BF83A), 0x406},
                {step, 3}})},
         {"boarding done", {step, 3}, {}, {}, only({{offset_y, 60}, {main_y, 110}})},
         {"other step", {step, 4}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
