// The small routines over the object's record: collision and landing tests, travel step, distance and aim.
#include "tests/overlays/stage-z/multi-phase-object/phase_object.h"

namespace test::phase_object {
namespace {

// Checks the helper routines that the object's states are built on: two contact tests, a movement
// step, a distance and an aim. They work on fields of the object's record, with the resident
// routines given fixed answers so that arguments, call order and stored results can be checked.
// Several answers have bits set above the part that is used, which shows where the code cuts a
// value to a byte or to 12 bits.
constexpr Address collision_test = 0x8012640C, landing_test = 0x801264D0, travel_step = 0x80126598,
                  distance_between = 0x80126664, aim_at = 0x801266E8, resident_8004766C = 0x8004766C,
                  resident_80049760 = 0x80049760, resident_80049674 = 0x80049674, resident_80049250 = 0x80049250,
                  resident_800495AC = 0x800495AC, resident_sin = 0x80083E80, resident_cos = 0x80083F50,
                  resident_atan2 = 0x80085690, resident_turn_direction = 0x80077768, resident_8004130C = 0x8004130C;
constexpr Record other = record(1);
constexpr Place mode_byte_46 = self.u8(0x46), heading = self.u16(0x56), angle_58 = self.u16(0x58);

// A hit in walk_contact_lists returns 1 at once and stores nothing. Otherwise the mode byte picks
// the further tests, and the result is the object's collision bits, so a bit set earlier still
// counts: with bits 4 and a test answering 0, the result is 4. In mode 8 resident_8004954C is
// called even when resident_80049250 has already answered 1.
TEST(PhaseObjectSupport, CollisionTest) {
    const Calls walks{{resident_8004766C, self}, {resident_80049760, self}, {walk_contact_lists, self, 7}};
    play({"stage-z-01", collision_test, {self, 7}, {{self.s16(0x84), {80, 144}}, {self.s16(0x80), 40}}},
         {{"hit in the stage object walk", {}, {{walk_contact_lists, 1}}, walks, only(), 1},
          {"mode 8, resident_80049250 answering",
           {mode_byte_46, 8},
           {{resident_80049250, 1}},
           walks + Calls{{resident_80049250, self, 0, 64}, {resident_8004954C, self, 72, 0}},
           only({collision_bits, 1}),
           1},
          {"mode 8, resident_80049250 answering 0",
           {{mode_byte_46, 8}, {collision_bits, 0}},
           {},
           walks + Calls{resident_80049250, resident_8004954C},
           only(),
           0},
          {"mode 9, resident_800495AC answering",
           {mode_byte_46, 9},
           {{resident_800495AC, 1}},
           walks + Calls{{resident_800495AC, self, 0, 0}},
           only({collision_bits, 1}),
           1},
          {"mode 0, resident_800495AC answering 0",
           {{mode_byte_46, 0}, {collision_bits, 4}},
           {},
           walks + Calls{resident_800495AC},
           only(),
           4}});
}

TEST(PhaseObjectSupport, LandingTest) {
    // The low byte of the answer joins the contact bits already in the record, and their sum
    // decides the result: 0x100 counts as no contact, while an old bit 1 with an answer of 0 still
    // counts as a landing. Bit 0 of +0x46 turns the heading half round, 0x100 to 0x900, but +0x60
    // keeps the unturned 0x100.
    play({"stage-z-01", landing_test, {self}, {{self.s16(0x84), {80, 144}}, {mem.u16(0x1F8001A0), {0x100, 0x33}}}},
         {{"no contact",
           {},
           {{resident_80049250, 0x100}},
           {{resident_8004766C, self}, {resident_80049250, self, 0, 64}, {resident_80049760, self}},
           only(),
           0},
          {"on contact",
           {mode_byte_46, 1},
           {{resident_80049250, 2}},
           {resident_8004766C, resident_80049250, {resident_80049674, self}},
           only({{contact, 2}, {heading, 0x900}, {angle_58, 0x33}, {self.u16(0x60), 0x100}, {self.u16(0x62), 0x33}}),
           2},
          {"contact bits already set",
           {contact, 1},
           {},
           {resident_8004766C, resident_80049250, resident_80049674},
           {heading, 0x100},
           1}});
}

// +0x58 advances by 0x200 per call even at speed 0, and wraps in 16 bits from 0xFF00 to 0x100. The
// heading comes from the direction of travel, cut to 12 bits, except in mode 8, which leaves it
// alone. A second argument of 1 leaves out the vertical part.
TEST(PhaseObjectSupport, TravelStep) {
    // The factors 2 and -1 at +0x48 and +0x4C scale the horizontal step of 4096 into 8192 and
    // -4096. The z part is negated again for resident_atan2, which gives its arguments 4096 and
    // 8192.
    const Values moving{{self.s16(0x44), 16},
                        {self.s16(0x48), {2, 0, -1}},
                        {self.s16(0x52), 99},
                        {angle_58, 0xFF00},
                        {self.s32(0x2C), {0, 0, 0}}};
    play({"stage-z-01",
          travel_step,
          {self, 0},
          moving,
          {{resident_sin, 10}, {resident_cos, 4096}, {resident_atan2, 0x10123}}},
         {{"vertically and horizontally",
           {},
           {},
           {{resident_sin, 99}, {resident_cos, 99}, {resident_atan2, 4096, 8192}},
           only({{angle_58, 0x100},
                 {self.s32(0x30), 2560},
                 {self.s32(0x2C), 8192},
                 {self.s32(0x34), -4096},
                 {heading, 0x123}})},
          {"horizontally only", {a1, 1}, {}, {resident_cos, resident_atan2}, {self.s32(0x30), 0}},
          {"mode 8", {mode_byte_46, 8}, {}, {resident_sin, resident_cos}, {heading, 0}},
          {"at speed 0",
           {self.s16(0x44), 0},
           {},
           {resident_sin, resident_cos, {resident_atan2, 0, 0}},
           {{self.s32(0x2C), 0}, {angle_58, 0x100}}}});
}

TEST(PhaseObjectSupport, DistanceAndAim) {
    // The x values lie on both sides of the 16-bit wrap: 0x10 - 0xFFF0 is 0x20 as a halfword, and
    // its square is 1024. With 4 squared and 3 squared the sum is 1049; an unwrapped difference
    // would make the two objects seem far apart.
    const Values apart{{self.u16(0x2E), 0x10}, {other.u16(0x2E), 0xFFF0}, {self.s16(0x32), 4}, {self.s16(0x36), 3}};
    play({"stage-z-01", distance_between, {self, other}, apart, {{resident_isqrt, 77}}},
         {{"wraps in halves", {}, {}, {{resident_isqrt, 1024 + 16 + 9, other, 9, 1024}}, only(), 77}});
    const Values placed{{self.s16(0x2E), 100},
                        {self.s16(0x36), 200},
                        {other.s16(0x2E), 130},
                        {other.s16(0x36), 150},
                        {self.s16(0x60), 5}};
    // The turn sense is stored at +0xBE before resident_8004130C runs and read back afterwards. If
    // that call changes it to 9, then 9 is what reaches +0x46 and the result, so a copy kept from
    // before the call would be wrong.
    play(
        {"stage-z-01", aim_at, {self, other, 0}, placed, {{resident_atan2, 0x10123}, {resident_turn_direction, 0x202}}},
        {{"toward",
          {},
          {},
          {{resident_atan2, 50, 30},
           {resident_turn_direction, 0x123, 5, 0},
           {resident_8004130C, self, 0, with({self.u8(0xBE), 2})}},
          only({{self.u8(0xBE), 2}, {mode_byte_46, 2}}),
          2},
         {"away", {a2, 1}, {}, {{resident_atan2, -50, -30}, etc}},
         {.name = "+0xBE changed by resident_8004130C",
          .given = {},
          .answers = {{resident_8004130C, sets({self.u8(0xBE), 9}, 0)}},
          .holds = {mode_byte_46, 9},
          .result = 9}});
}

}  // namespace
}  // namespace test::phase_object
