/*
 * Runs the draw routines of effects and actors on seeded memory and checks what they pass to the
 * resident routines. Most load the record's point into the GTE, ask resident_800317CC whether to
 * go on, fill the drawing words and call a resident draw routine. The address that comes back is
 * stored in the record as the model data for the next draw. Effects read +0x34 and write +0x38,
 * while actors keep both in +0x78. with(...) checks registers and memory at the moment of a call,
 * which the state after the run could not show.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_80031780 = 0x80031780,
                  resident_800328BC = 0x800328BC, resident_80027A4C = 0x80027A4C, resident_rand = 0x8009A450,
                  resident_8003265C = 0x8003265C, resident_80027768 = 0x80027768, resident_800318A0 = 0x800318A0;
constexpr Place drawing_word_84 = mem.s32(0x1F800084), drawing_word_88 = mem.s32(0x1F800088),
                drawing_word_90 = mem.s32(0x1F800090), hold_flag = mem.u8(0x800BF809);
constexpr u32 some_model = 0x80104000, next_model = 0x80104100;

// GTE control registers 21 to 23 hold the far colour, the target of depth cueing.
const Values far_colour_cleared = {{gte::control(21), 0}, {gte::control(22), 0}, {gte::control(23), 0}};

// x 100, y -200, z 300 as whole units.
const Values effect_point = {{self.s16(0x2C), {100, -200, 300, 40}}};
// Actors hold the same point in halves four bytes apart, where effects hold theirs side by side.
// That lets point_loaded serve for both.
const Values actor_point = {{self.s16(0x2E), 100}, {self.s16(0x32), -200}, {self.s16(0x36), 300}};
const Values point_loaded = {{gte::data(0), xy(100, -200)}, {gte::data(1), 300}};

// The base is shifted right by 8 before the multiplication, so its low byte is lost: 0x1FF becomes
// 1 and gives 384 and -2. The shift is arithmetic: -0x100 becomes -1 and gives -384 and 2.
TEST(EffectDraws, AScaledEffectShiftsItsBaseBeforeItScales) {
    // v0 is the return register. Its seed of 0x77 comes back when there is no model, which shows
    // that the routine leaves without setting a result.
    const Values given = effect_point
                         + Values{{self.u32(0x34), some_model},
                                  {drawing_word_84, 0x10000},
                                  {self.s16(0x48), {384, -2}},
                                  {self.u8(7), 3},
                                  {v0, 0x77}};
    play({"stage-j-01 stage-j-05", 0x80113768, {self}, given},
         {
             {.name = "drawn",
              .answers = {resident_800328BC, next_model},
              .calls = {{resident_800329E0, 6},
                        {resident_800317CC, 40, with(point_loaded)},
                        {resident_800328BC, self, some_model, with(far_colour_cleared)}},
              .result = next_model,
              .stores = {{drawing_word_88, -512},
                         {drawing_word_84, 98304},
                         {drawing_word_90, 96},
                         {self.u32(0x38), next_model}}},
             {.name = "the base loses its low byte first",
              .given = {drawing_word_84, 0x1FF},
              .holds = {{drawing_word_88, -2}, {drawing_word_84, 384}}},
             {.name = "and keeps its sign",
              .given = {drawing_word_84, -0x100},
              .holds = {{drawing_word_88, 2}, {drawing_word_84, -384}}},
             {.name = "resident_800317CC answers 1",
              .answers = {{resident_800317CC, 1}, {resident_80031780, 0x55}},
              .calls = {{resident_800329E0, 6}, resident_800317CC, {resident_80031780, self}},
              .result = 0x55,
              .stores = {}},
             {.name = "nothing to draw", .given = {self.u32(0x34), 0}, .calls = {}, .result = 0x77, .stores = {}},
         });
}

// The raise happens once in each of the four passes: 0x100 + 4 x 0x400 = 0x1100. The half wraps at
// 16 bits, so 0xF800 ends at 0x0800.
TEST(EffectDraws, AFourPassModelRaisesHalf4EBy0x400APass) {
    // The last two arguments come from the record: 40 from +0x32, and 0xA0 from +0x53, whose 0xA1
    // loses its low bit on the way.
    const Calls pass = {{resident_8003265C, self + 0x2C, self + 0x50, self + 0x48},
                        {resident_80027768, 0x8011E870, 1, 40, 0xA0}};
    play({"stage-j-01 stage-j-05",
          0x8011384C,
          {self},
          {{self.u8(0x53), 0xA1}, {self.s16(0x32), 40}, {self.u16(0x4E), 0x100}, {drawing_word_90, 9}}},
         {
             {.name = "four passes",
              .calls = {Calls{{resident_8003265C, with(far_colour_cleared + Values{{drawing_word_90, 0}})}, pass[1]},
                        pass, pass, pass},
              .holds = {self.u16(0x4E), 0x1100},
              .result = 0},
             {.name = "+0x4E wraps", .given = {self.u16(0x4E), 0xF800}, .holds = {self.u16(0x4E), 0x0800}},
         });
}

TEST(EffectDraws, RandomOffsetsAreNegatedOnlyForTheRandomParamEffect) {
    // The effect stores the random offset negated, so an answer of 0x3FF gives -511. When
    // resident_800317CC answers 1, nothing is stored, resident_rand is not called, and the result
    // is that of resident_80031780.
    play(
        {"stage-j-01 stage-j-05",
         0x80113A20,
         {self},
         effect_point + Values{{self.u32(0x34), some_model}, {drawing_word_84, 0x1234}, {mem.u32(0x8011C110), 0xC110}}},
        {
            {.name = "drawn",
             .answers = {{resident_rand, 0x3FF}, {resident_80027A4C, next_model}},
             .calls = {{resident_800329E0, 6},
                       {resident_800317CC, 40, with(point_loaded)},
                       resident_rand,
                       {resident_80027A4C, some_model, 0xC110}},
             .result = next_model,
             .stores = {{drawing_word_88, 0x1234}, {drawing_word_90, -511}, {self.u32(0x38), next_model}}},
            {.name = "resident_800317CC answers 1",
             .answers = {{resident_800317CC, 1}, {resident_80031780, 0x55}},
             .calls = {resident_800329E0, resident_800317CC, {resident_80031780, self}},
             .result = 0x55,
             .stores = {}},
        });
    // The actor keeps the sign, so the same 0x3FF gives 511, and it passes a fixed -20 where the
    // effect passes its +0x32. A draw that answers 0 restarts +0x78 at 0x8011C090 and returns that
    // address. A +0x5E other than 0 suppresses the draw and is itself the result. Without a model
    // the result is 0, although v0 was seeded with 0x77.
    play({"stage-j-01 stage-j-05",
          0x80113C70,
          {self},
          actor_point + Values{{self.u32(0x78), some_model}, {drawing_word_84, 0x1234}, {mem.u32(0x8011C08C), 0xC08C}}},
         {
             {.name = "drawn",
              .answers = {{resident_rand, 0x3FF}, {resident_80027A4C, next_model}},
              .calls = {{resident_800329E0, 6},
                        {resident_800317CC, -20, with(point_loaded)},
                        resident_rand,
                        {resident_80027A4C, some_model, 0xC08C}},
              .result = next_model,
              .stores = {{drawing_word_88, 0x1234}, {drawing_word_90, 511}, {self.u32(0x78), next_model}}},
             {.name = "restarted",
              .answers = {resident_80027A4C, 0},
              .holds = {self.u32(0x78), 0x8011C090},
              .result = 0x8011C090},
             {.name = "+0x5E set", .given = {self.u8(0x5E), 2}, .calls = {}, .result = 2, .stores = {}},
             {.name = "nothing to draw",
              .given = {{self.u32(0x78), 0}, {v0, 0x77}},
              .calls = {},
              .result = 0,
              .stores = {}},
             {.name = "resident_800317CC answers 1",
              .answers = {resident_800317CC, 1},
              .calls = {resident_800329E0, resident_800317CC},
              .result = 1,
              .stores = {}},
         });
}

// Here the multiplication comes first and the shift by 8 second, the reverse of the scaled effect.
// 0x10000 x 512 >> 8 is 0x20000, and x 128 gives 0x8000. The product is kept to 32 bits:
// 0x00800000 x 512 is 2 to the power 32, which wraps to 0, while x 128 still fits.
TEST(EffectDraws, AScaledActorScalesItsBaseAndShiftsTheProduct) {
    const Values given = actor_point
                         + Values{{self.u32(0x78), some_model},
                                  {mem.u32(0x8011BFB0), 0xBFB0},
                                  {self.s16(0x54), {512, 128}},
                                  {drawing_word_84, 0x10000}};
    // The hold flag does not stop the draw or change its result; it only keeps the new address out
    // of +0x78, so the next draw uses the same model data again.
    play({"stage-j-01 stage-j-05", 0x80113B78, {self}, given},
         {
             {.name = "drawn",
              .answers = {{resident_rand, 0x3FF}, {resident_80027A4C, next_model}},
              .calls = {{resident_800329E0, 6},
                        {resident_800317CC, -20, with(point_loaded)},
                        resident_rand,
                        {resident_80027A4C, some_model, 0xBFB0}},
              .result = next_model,
              .stores = {{drawing_word_88, 0x8000},
                         {drawing_word_84, 0x20000},
                         {drawing_word_90, 511},
                         {self.u32(0x78), next_model}}},
             {.name = "the product wraps before the shift",
              .given = {drawing_word_84, 0x00800000},
              .holds = {{drawing_word_84, 0}, {drawing_word_88, 0x400000}}},
             {.name = "the hold flag set",
              .given = {hold_flag, 1},
              .answers = {resident_80027A4C, next_model},
              .calls = {resident_800329E0, resident_800317CC, resident_rand, resident_80027A4C},
              .holds = {self.u32(0x78), some_model},
              .result = next_model},
             {.name = "nothing to draw",
              .given = {{self.u32(0x78), 0}, {v0, 0x77}},
              .calls = {},
              .result = 0x77,
              .stores = {}},
             {.name = "resident_800317CC answers 1",
              .answers = {resident_800317CC, 1},
              .calls = {resident_800329E0, resident_800317CC},
              .result = 1,
              .stores = {}},
         });
}

// The two passes differ in the third angle: the first takes 77 from +0x32, the second 33 from
// +0x4C. +0x50 must be in drawing_word_90 before the first pass, so it is checked at that call.
// The two draws answer 5 and 6, and the result of 6 is the second one's.
TEST(EffectDraws, EffectsAreDrawnWithTwoAngleVectors) {
    const Values given = {{self.s16(0x32), 77}, {self.s16(0x48), {11, 22, 33}}, {self.s16(0x50), -4493}};
    play({"stage-j-01 stage-j-05", 0x80113EA4, {self}, given},
         {{.name = "both drawn",
           .answers = {resident_80027768, {5, 6}},
           .calls = {{resident_800318A0, self + 0x2C, 0x8011EB28, halves({11, 22, 77}),
                      with(far_colour_cleared + Values{{drawing_word_90, -4493}})},
                     {resident_80027768, 0x8011D700, 0, -20, 0},
                     {resident_800318A0, self + 0x2C, 0x8011EB28, halves({11, 22, 33})},
                     {resident_80027768, 0x8011D6DC, 0, -20, 0}},
           .result = 6,
           .stores = {{drawing_word_90, -4493}}}});
}

}  // namespace
}  // namespace test
