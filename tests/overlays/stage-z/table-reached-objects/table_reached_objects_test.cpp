/*
 * Checks two objects that are stepped by their state byte +5. The moving one takes its parent's
 * position, then moves by its speed times a step for each axis while its Y factor rises by 48 a
 * run, up to 4096. A report, or a factor that is no longer negative, advances its state. The other
 * object marks itself active once and then repeats the same two calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1);
constexpr Address resident_8004766C = 0x8004766C, resident_80049760 = 0x80049760, resident_80049250 = 0x80049250,
                  resident_8007778C = 0x8007778C, resident_80077B5C = 0x80077B5C;
// The halfwords at +0x2E, +0x32 and +0x36 are the upper halves of these three words: set-up writes
// the halves, while the moves add to the full 32 bits.
constexpr Place routine_state = self.u8(5), speed = self.s16(0x44), y_factor = self.s16(0x4A), half_78 = self.s16(0x78),
                x = self.s32(0x2C), y = self.s32(0x30), z = self.s32(0x34);

TEST(MovingObject, StartsAtItsParentWithY160Less) {
    // The lowering is done in 16 bits: 100 - 160 = -60, stored as 0xFFC4.
    play({"stage-z", 0x80112F88, {self}, {{self.u32(0x10), parent}, {parent.u16(0x2E), {1, 0, 100, 0, 3}}}},
         {{.name = "set up",
           .calls = {{resident_8004766C, self, with({self.u16(0x36), 3})},
                     {resident_80049760, self},
                     {resident_8007778C, self}},
           .holds = only({{self.u16(0x2E), {1, 0, 0xFFC4, 0, 3}},
                          {speed, 4096},
                          {y_factor, -512},
                          {self.u8(0x29), 0},
                          {routine_state, 1}})}});
}

TEST(MovingObject, MovesAndCountsReports) {
    // Speed 100 with the steps 2, -512 and 3 gives moves of 200, -51200 and 300. The sign of +0x78
    // matters for X and Z, while Y is added either way. The Y factor then goes from -512 to -464.
    const Values moving{{self.s16(0x48), {2, -512, 3}},
                        {speed, 100},
                        {x, 1000},
                        {y, 2000},
                        {z, 3000},
                        {half_78, 1},
                        {routine_state, 2}};
    const Calls steps{
        {resident_8004766C, self, with({a3, -51200})}, {resident_80049250, self, 0, 50}, {resident_8007778C, self}};
    // An answer of 1 from resident_80049250 is a report, and 2 is not. A report sets the Y factor
    // to -256 and turns speed -3 into -2, as an arithmetic shift right by one does; division
    // toward zero would give -1. Past the limit, the raw sum 4090 + 48 = 4138 is stored first and
    // then 4096.
    play({"stage-z", 0x80112F88, {self}, moving, {{resident_8007778C, 1}}},
         {{"+0x78 above 0 adds the steps",
           {},
           {},
           {steps, {resident_80077B5C, self}},
           only({{x, 1200}, {y, 2000 - 51200}, {z, 3300}, {y_factor, -464}})},
          {"+0x78 at 0 subtracts them",
           {half_78, 0},
           {},
           {etc},
           only({{x, 800}, {y, 2000 - 51200}, {z, 2700}, {y_factor, -464}})},
          {.name = "reads its speed and +0x78 once",
           .accesses = {load(routine_state), load(self.u32(0x10)), load(speed), load(half_78), load(self.s16(0x48)),
                        etc}},
          {.name = "a report",
           .given = {speed, -3},
           .answers = {resident_80049250, 1},
           .calls = {etc},
           .holds = only({{x, 994}, {y, 2000 + 1536}, {z, 2991}, {y_factor, -256}, {routine_state, 3}, {speed, -2}})},
          {"not a report",
           {},
           {{resident_80049250, 2}},
           {etc},
           only({{x, 1200}, {y, 2000 - 51200}, {z, 3300}, {y_factor, -464}})},
          {.name = "held at 4096",
           .given = {y_factor, 4090},
           .stores = {{x, any}, {z, any}, {y, any}, {y_factor, 4138}, {y_factor, 4096}}},
          {.name = "reaches 4096",
           .given = {y_factor, 4048},
           .stores = {{x, any}, {z, any}, {y, any}, {y_factor, 4096}}},
          {"from state 4 on", {routine_state, 4}, {{resident_8007778C, 0}}, {{resident_8007778C, self}}, only()}});
}

TEST(MovingObject, CountsOnOnceItsYFactorTurns) {
    // The factor is tested before the 48 is added: -16 becomes 32 but the state stays 1, while a
    // factor of 0 moves on to state 2. Speed 0 keeps the position out of the results.
    play({"stage-z", 0x80112F88, {self}, {{routine_state, 1}, {speed, 0}}},
         {{"y factor still negative",
           {y_factor, -16},
           {},
           {resident_8004766C, resident_80049250, resident_8007778C},
           only({y_factor, 32})},
          {"y factor at 0",
           {y_factor, 0},
           {},
           {resident_8004766C, resident_80049250, resident_8007778C},
           only({{y_factor, 48}, {routine_state, 2}, {self.u8(0), 1}})},
          {"y factor negative, and a report",
           {y_factor, -16},
           {{resident_80049250, 1}},
           {resident_8004766C, resident_80049250, resident_8007778C},
           only({{y_factor, -256}, {routine_state, 2}})}});
}

TEST(TwoStateObject, MarksItselfActiveOnceThenCalls) {
    play({"stage-z", 0x801132F0, {self}},
         {{"marks itself active",
           {},
           {},
           {{resident_8007778C, self}, {resident_80077B5C, self}},
           only({{self.u8(5), 1}, {self.u8(0), 1}})},
          {"state 1", {self.u8(5), 1}, {}, {{resident_8007778C, self}, {resident_80077B5C, self}}, only()},
          {"any other state", {self.u8(5), 2}, {}, {}, only()}});
}

}  // namespace
}  // namespace test
