/*
 * Checks the routine at 0x8011796C, which moves a flyer by a sine and a cosine term, calls
 * resident probes around it and updates its heading. The sine of phase +0x52 drives y; the cosine
 * of phase +0x4E drives x and z through the factors at +0x48 and +0x4C. The first probe series is
 * cut short by a byte in shared memory, the two later pairs by the answers of their own calls.
 * Preset answers and neutral phases quiet the parts that a test is not about.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record flyer = record(0);
constexpr Address resident_8004766C = 0x8004766C, resident_8004954C = 0x8004954C, resident_800493E8 = 0x800493E8,
                  resident_80049250 = 0x80049250, resident_80049760 = 0x80049760;
// A hit is reported through this byte and not through the probe's answer, so the routine clears it
// before the first probe.
constexpr Place probe_hit_byte = mem.u8(0x1F800258), angle = mem.u16(0x1F8001A0);
// A turn_state of -1 means that no half turn is running. While one runs, the heading is left alone
// here and only the angle copy is renewed.
constexpr Place y = flyer.s32(0x30), heading = flyer.u16(0x56), angle_copy = flyer.u16(0x60),
                turn_state = flyer.s16(0x6E), facing_flag = flyer.u8(0xBE);

/// No half turn running; the bob phase 0 (sine 0) and both direction factors 0, so the bob and the weave add nothing.
const Values still{{turn_state, -1}, {angle, 0x234}};

/// The resident_8004954C probe that raises the hit byte, on its first, second or third call.
const Reply raises = sets({probe_hit_byte, 1});

// The hit byte has to read 0 by the time of this call, even in the row that sets it to 1
// beforehand.
const Calls first_probe{{resident_8004954C, flyer, 108, 0, with({probe_hit_byte, 0})}};
// With both pairs answered nonzero, each makes just its first call, which leaves the probe series
// as the only difference between the rows.
const Calls pairs_answered{
    {resident_800493E8, flyer, 100, -140}, {resident_80049250, flyer, 100, 120}, {resident_80049760, flyer}};

TEST(FlyerDrift, BobsAndWeavesByItsPhases) {
    // At a quarter turn the sine is 4096, and y gains 4096 * 64 = 0x40000. The cosine is shifted
    // right by 3 before it is multiplied: -1 stays -1, so x gains -3 and z gains 5, whereas
    // shifting the products would give -1 and 0. At full cosine 4096 >> 3 = 512, and 512 * 4096 =
    // 0x200000. The listed stores also fix the order: position first, then the cleared hit byte,
    // then the angle copy and the heading.
    play({"stage-o-08", 0x8011796C, {flyer}, still, {{resident_800493E8, 1}, {resident_80049250, 1}}},
         {
             {"quarter turn of bob", {{flyer.s16(0x52), 0x400}, {y, 0x10000}}, {}, {etc}, {y, 0x50000}},
             {"cosine shifted before the products",
              {{flyer.s16(0x4E), 0x800},
               {flyer.s16(0x48), 3},
               {flyer.s16(0x4C), -5},
               {flyer.s32(0x2C), 100},
               {flyer.s32(0x34), 100}},
              {math::cos, -1},
              {{math::sin, 0}, {math::cos, 0x800}, {resident_8004766C, flyer, 5}, etc},
              {{flyer.s32(0x2C), 97}, {flyer.s32(0x34), 105}},
              any,
              {{y, 0},
               {flyer.s32(0x2C), 97},
               {flyer.s32(0x34), 105},
               {probe_hit_byte, 0},
               {angle_copy, 0x234},
               {heading, 0x234}}},
             {"full cosine",
              {{flyer.s16(0x48), 4096}, {flyer.s16(0x4C), 1}},
              {},
              {etc},
              {{flyer.s32(0x2C), 0x200000}, {flyer.s32(0x34), 512}}},
         });
}

TEST(FlyerDrift, StopsTheFirstSeriesAtAHit) {
    // The hit byte is looked at after a probe to decide on the next one. A hit at the third call
    // therefore changes nothing, since the series ends there anyway. The sine and cosine calls are
    // named once for the table, so the rows need not list them.
    play({"stage-o-08",
          0x8011796C,
          {flyer},
          still,
          {{resident_800493E8, 1}, {resident_80049250, 1}},
          {math::sin, math::cos}},
         {
             {"a hit at its first call",
              {},
              {resident_8004954C, raises},
              {resident_8004766C, first_probe, pairs_answered}},
             {"a hit at its second call",
              {},
              {resident_8004954C, {0, raises}},
              {resident_8004766C, first_probe, {resident_8004954C, flyer, 108, 100}, pairs_answered}},
             {"no hit",
              {},
              {},
              {resident_8004766C,
               first_probe,
               {resident_8004954C, flyer, 108, 100},
               {resident_8004954C, flyer, 108, -120},
               pairs_answered}},
             {"set before is cleared",
              {probe_hit_byte, 1},
              {resident_8004954C, {0, 0, raises}},
              {resident_8004766C,
               first_probe,
               {resident_8004954C, flyer, 108, 100},
               {resident_8004954C, flyer, 108, -120},
               pairs_answered}},
         });
}

TEST(FlyerDrift, MakesEachPairsSecondCallOnlyWhenTheFirstAnswersZero) {
    // A pair's second call mirrors the first: 100 becomes -100 and the last argument stays. The
    // answers -1 and 2 show that being nonzero is what counts, not being 1 or positive. The probe
    // raises the hit byte while answering 0, which keeps its series to one call in these rows.
    play({"stage-o-08",
          0x8011796C,
          {flyer},
          still,
          {{resident_8004954C, sets({probe_hit_byte, 1}, 0)}},
          {math::sin, math::cos}},
         {
             {"both zero",
              {},
              {},
              {resident_8004766C,
               resident_8004954C,
               {resident_800493E8, flyer, 100, -140},
               {resident_800493E8, flyer, -100, -140},
               {resident_80049250, flyer, 100, 120},
               {resident_80049250, flyer, -100, 120},
               {resident_80049760, flyer}}},
             {"resident_800493E8 nonzero",
              {},
              {resident_800493E8, -1},
              {resident_8004766C,
               resident_8004954C,
               {resident_800493E8, flyer, 100, -140},
               {resident_80049250, flyer, 100, 120},
               {resident_80049250, flyer, -100, 120},
               resident_80049760}},
             {"resident_80049250 nonzero",
              {},
              {resident_80049250, 2},
              {resident_8004766C,
               resident_8004954C,
               {resident_800493E8, flyer, 100, -140},
               {resident_800493E8, flyer, -100, -140},
               {resident_80049250, flyer, 100, 120},
               resident_80049760}},
         });
}

TEST(FlyerDrift, FollowsTheAngleUnlessTurning) {
    // The heading starts at 0x777, so a row that leaves it alone can be told from one that writes
    // it. With +0xBE set, 0x900 + 0x800 = 0x1100 is stored as it is, past the full turn of 0x1000.
    // During a half turn +0xBE plays no part.
    play({"stage-o-08",
          0x8011796C,
          {flyer},
          {{heading, 0x777}},
          {{resident_800493E8, 1}, {resident_80049250, 1}},
          {math::sin, math::cos, resident_8004766C, resident_8004954C, resident_800493E8, resident_80049250,
           resident_80049760}},
         {
             {"no turn",
              {{turn_state, -1}, {angle, 0x234}},
              {},
              {},
              only({{angle_copy, 0x234}, {heading, 0x234}, {probe_hit_byte, any}})},
             {"+0xBE adds half a turn, unwrapped",
              {{turn_state, -1}, {angle, 0x900}, {facing_flag, 1}},
              {},
              {},
              only({{angle_copy, 0x900}, {heading, 0x1100}, {probe_hit_byte, any}})},
             {"a half turn at turn state 0",
              {{turn_state, 0}, {angle, 0x234}, {facing_flag, 1}},
              {},
              {},
              only({{angle_copy, 0x234}, {probe_hit_byte, any}})},
             {"turn state 1",
              {{turn_state, 1}, {angle, 0x234}},
              {},
              {},
              only({{angle_copy, 0x234}, {probe_hit_byte, any}})},
         });
}

}  // namespace
}  // namespace test
