/*
 * Checks a routine that lets a record claim an object from a point at its side and then keeps the
 * two from overlapping. It turns the object's angle a quarter on to find that point, and tests the
 * record's distance from it, the height, and the direction to the object before it writes the
 * claim. The contact test runs afterwards whether or not there was a claim, and a contact moves
 * the record away from the object. Flag bit 0x8000 skips the claim part but not the contact part.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), object = record(1), other = record(2);
constexpr Address claim_side_point = 0x80111D24, resident_8002300C = 0x8002300C, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, resident_isqrt = 0x80084080, resident_atan2 = 0x80085690;
// The two offsets have opposite senses: the side point is the object's x plus side_offset_x, but
// its z minus side_offset_z. With offsets 0 and 60 the point is (1000, 440); for the turned
// object, -60 and 0 give (940, 500).
constexpr Place self_x = self.u16(0x2E), self_z = self.u16(0x36), claim_word = mem.u16(0x1F80018E),
                claimed_object = mem.u32(0x1F800184), side_offset_x = mem.s16(0x1F800272),
                side_offset_z = mem.s16(0x1F800276), claim_code = mem.u8(0x800BF840);

// The object stands at (1000, 500) facing 0 and reaches 20, the record 10: the side point lies a quarter turn on,
// 60 toward -z, where the record stands. The object lies at angle 0 from it unless a row says otherwise.
const Values placed{{object.u16(0x2E), 1000}, {object.u16(0x36), 500}, {object.s16(0x80), 20},
                    {self.s16(0x80), 10},     {self_x, 1000},          {self_z, 440}};
const Values claim{
    {claim_word, 0x1000}, {claimed_object, object}, {side_offset_x, 0}, {side_offset_z, 60}, {claim_code, 73}};
// The quarter turn is 1024 of 4096, so an object at angle 0 asks for the cosine and sine of 1024.
// Rows that fail on facing, the claim word, the gate byte or state 31 still show these calls,
// since those tests come after atan2.
const Calls side_calls{{resident_cos, 1024},
                       {resident_sin, 1024},
                       {resident_isqrt, 0},
                       resident_atan2,
                       {resident_8002300C, self, object, 20}};
// Without atan2 in the list, this marks a record turned away by distance or height, both tested
// before the direction. The contact call still follows.
const Calls no_claim{resident_cos, resident_sin, resident_isqrt, {resident_8002300C, self, object, 20}};

// The limits are inclusive: a distance of 224 claims and 225 does not, and the facing may be off
// by 1024 either way. The difference is cut to 12 bits, so 0x3005 less 5 is 0x3000 and counts as
// 0.
TEST(StageGSidePointClaim, ClaimsTheObjectFromItsSide) {
    play({"stage-g-01 stage-g-08",
          claim_side_point,
          {self, object},
          placed,
          {{resident_atan2, 0}, {resident_8002300C, 0}}},
         {
             {"at the side point", {}, {}, side_calls, only(claim), any, claim},
             // Facing a quarter turn on, the side point lies toward -x of the object.
             {"a turned object",
              {{object.s16(0x56), 1024}, {self_x, 940}, {self_z, 500}},
              {},
              {{resident_cos, 2048},
               {resident_sin, 2048},
               {resident_isqrt, 0},
               {resident_atan2, 0, 60},
               resident_8002300C},
              only({{claim_word, 0x1000},
                    {claimed_object, object},
                    {side_offset_x, -60},
                    {side_offset_z, 0},
                    {claim_code, 73}})},
             {"224 from it",
              {self_x, 1224},
              {},
              {resident_cos, resident_sin, {resident_isqrt, 224 * 224}, resident_atan2, resident_8002300C},
              only(claim)},
             {"225 is too far", {self_x, 1225}, {}, no_claim, only()},
             {"facing 1024 away", {}, {resident_atan2, 1024}, side_calls, only(claim)},
             {"-1024", {}, {resident_atan2, 4096 - 1024}, side_calls, only(claim)},
             {"1025 is not facing", {}, {resident_atan2, 1025}, side_calls, only()},
             {"only the angle's 12 bits", {self.u16(0x56), 5}, {resident_atan2, 0x3005}, side_calls, only(claim)},
             {"the claim word already set", {claim_word, 0x4400}, {}, side_calls, only({claim_word, 0x4400})},
             {"object_gate_byte set", {mem.u8(0x1F800137), 2}, {}, side_calls, only()},
             {"state 31 with another parent", {{self.u8(5), 31}, {self.u32(0x10), other}}, {}, side_calls, only()},
             {"state 31 with the object as its parent",
              {{self.u8(5), 31}, {self.u32(0x10), object}},
              {},
              side_calls,
              only(claim)},
             {"a record with flag bit 0x8000 never claims",
              {self.u16(0x17E), 0x8000},
              {},
              {{resident_8002300C, self, object, 20}},
              only()},
             // Both ranges 10, vertical offsets 0: the record's y may exceed the object's by 20, no more.
             {"at the range's end",
              {{self.s16(0x86), 10}, {object.s16(0x86), 10}, {self.u16(0x32), 20}},
              {},
              side_calls,
              only(claim)},
             {"beyond it", {{self.s16(0x86), 10}, {object.s16(0x86), 10}, {self.u16(0x32), 21}}, {}, no_claim, only()},
         });
}

// The record is placed opposite the contact, half a turn on: angle 0 gives 2048, and x becomes
// 1000 - (20 + 10) = 970. The angle is not cut to 12 bits here, so 0x10000 reaches the cosine and
// sine as 0x10800.
TEST(StageGSidePointClaim, PushesTheRecordOutOnContact) {
    // Contact toward +x of the record: it ends 30 toward -x of the object.
    const Answers touching{{resident_atan2, 0}, {resident_8002300C, sets({mem.u32(0x1F80009C), 0}, 1)}};
    play({"stage-g-01 stage-g-08", claim_side_point, {self, object}, placed, touching},
         {
             {"claimed and pushed out",
              {},
              {},
              {resident_cos,
               resident_sin,
               resident_isqrt,
               resident_atan2,
               resident_8002300C,
               {resident_cos, 2048},
               {resident_sin, 2048}},
              only({claim, {self_x, 970}, {self_z, 500}})},
             {"a record with flag bit 0x8000 is still pushed out",
              {self.u16(0x17E), 0x8000},
              {},
              {resident_8002300C, resident_cos, resident_sin},
              only({{self_x, 970}, {self_z, 500}})},
             {"the whole contact word",
              {},
              {{resident_atan2, 0}, {resident_8002300C, sets({mem.u32(0x1F80009C), 0x10000}, 1)}},
              {resident_cos,
               resident_sin,
               resident_isqrt,
               resident_atan2,
               resident_8002300C,
               {resident_cos, 0x10800},
               {resident_sin, 0x10800}},
              {{self_x, 970}}},
         });
}

// The odd x offset of 7 shows that the claim stores what s3 holds instead of working the side
// point out again. v0 carries the atan2 answer, and 0x1000 has its low 12 bits at 0, so the record
// counts as facing the object.
TEST(StageGSidePointClaim, StageG08EntersAfterTheDirection) {
    // atan2 has answered; the side point's offsets stand in s3 and s0.
    play({"stage-g-08",
          0x80111E70,
          {},
          {placed, {{v0, 0x1000}, {s2, self}, {s1, object}, {s3, 7}, {s0, 60}, {stack.u32(32), 0x80101234}}},
          {resident_8002300C, 0}},
         {{.name = "the claim, then the contact test",
           .calls = {{resident_8002300C, self, object, 20}},
           .holds = only({claim, {side_offset_x, 7}}),
           .exit = 0x80101234}});
}

}  // namespace
}  // namespace test
