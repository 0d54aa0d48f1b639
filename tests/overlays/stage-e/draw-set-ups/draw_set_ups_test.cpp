/*
 * Checks five routines that prepare a draw and hand it to resident code. Four of them load a point
 * from the record into the GTE, call resident_800329E0 and then resident_800317CC, and draw when
 * the latter answers 0. The scale words in the scratchpad are set between that answer and the draw
 * call, so a refused draw leaves them alone. The fifth routine has no such test and always draws.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1), table = record(2);
constexpr Address resident_800329E0 = 0x800329E0, resident_800317CC = 0x800317CC, resident_80031780 = 0x80031780,
                  resident_80027A4C = 0x80027A4C;
constexpr Address resident_800328EC = 0x800328EC, resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768,
                  resident_rand = 0x8009A450;
constexpr Address resident_8002E680 = 0x8002E680;
constexpr Place sprite_scale_word = mem.s32(0x1F800084), second_sprite_scale_word = mem.s32(0x1F800088),
                word_1F800090 = mem.s32(0x1F800090);
const Values position = {{self.s16(0x2E), 10}, {self.s16(0x32), -20}, {self.s16(0x36), 30}};
// The GTE takes x and y packed in data register 0 and z in data register 1.
const Values loaded = {{gte::data(0), xy(10, -20)}, {gte::data(1), 30}};

TEST(DrawSetUps, WordsAtThePoint) {
    // The single scale is copied to the second scale word, so both axes get 900, and the 5 in
    // word_1F800090 has to be cleared before the draw. The answer of resident_80027A4C is kept in
    // +0x64. When the draw is refused, this routine also calls resident_80031780 with the record.
    play({"stage-e-20",
          0x8012E5F8,
          {self},
          position
              + Values{{self.u32(0x60), 0x111}, {self.u32(0x70), 0x222}, {sprite_scale_word, 900}, {word_1F800090, 5}}},
         {
             {"drawn",
              {},
              {resident_80027A4C, 0x333},
              {{resident_800329E0, 6}, {resident_800317CC, 0, with(loaded)}, {resident_80027A4C, 0x111, 0x222}},
              only({{second_sprite_scale_word, 900}, {word_1F800090, 0}, {self.u32(0x64), 0x333}})},
             {"resident_800317CC answers nonzero",
              {},
              {resident_800317CC, 1},
              {resident_800329E0, resident_800317CC, {resident_80031780, self}},
              only()},
         });
}

TEST(DrawSetUps, PointedWordScaled) {
    // The two halves of +0x70 are factors with 0x100 as one: the low half 0x0100 keeps 901, and
    // the high half 0x0080 gives 901 * 128 / 256 = 450, the fraction dropped. The word drawn is
    // reached through the pointer in +0x68, unlike the previous routine, which takes it from the
    // record. A 0 in +0x60 returns before any call.
    const Values object =
        position + Values{{self.u32(0x60), 0x111}, {self.u32(0x68), table},      {table.u32(0), 0x444},
                          {self.u32(0x6C), 77},    {self.u32(0x70), 0x00800100}, {sprite_scale_word, 901}};
    play({"stage-e-20", 0x8012E974, {self}, object},
         {
             {"drawn",
              {},
              {resident_80027A4C, 0x333},
              {{resident_800329E0, 6, with(loaded)},
               {resident_800317CC, -50},
               {resident_80027A4C, 0x111, 0x444, with({{gte::control(21), 0}, {gte::control(23), 0}})}},
              only({{second_sprite_scale_word, 450},
                    {sprite_scale_word, 901},
                    {word_1F800090, 77},
                    {self.u32(0x64), 0x333}})},
             {"no word at +0x60", {self.u32(0x60), 0}, {}, {}, only()},
             {"resident_800317CC answers nonzero",
              {},
              {resident_800317CC, 1},
              {resident_800329E0, resident_800317CC},
              only()},
         });
}

TEST(DrawSetUps, IndexSequence) {
    // The byte at +0x64's address is an index into the words at +0x6C: 5 selects the one at 0x40 +
    // 4 * 5. The scale factors are the halves of +0x60, so 301 becomes 150 for the low half 0x0080
    // and stays 301 for the high half 0x0100.
    const Values object = position
                          + Values{{self.u32(0x60), 0x01000080},
                                   {self.u32(0x64), table + 8},
                                   {self.u32(0x6C), table + 0x40},
                                   {table.u32(0x40 + 4 * 5), 0x555},
                                   {sprite_scale_word, 301}};
    // Bit 7 marks the last byte and is no part of the index, so 0x85 draws the same word as 5 but
    // stores 0 in +0x68 instead of the next address. That store comes before the answer of
    // resident_800317CC is used, so the sequence moves on even when nothing is drawn.
    play({"stage-e-20", 0x8012E868, {self}, object},
         {
             {"bit 7 clear",
              {table.u8(8), 5},
              {},
              {{resident_800329E0, 6, with(loaded)},
               {resident_800317CC, 0},
               {resident_800328EC, 0x555, with({{sprite_scale_word, 150}, {second_sprite_scale_word, 301}})}},
              only({{self.u32(0x68), table + 9}, {sprite_scale_word, 150}, {second_sprite_scale_word, 301}})},
             {"bit 7 set, the last byte",
              {table.u8(8), 0x85},
              {},
              {resident_800329E0, resident_800317CC, {resident_800328EC, 0x555}},
              {{self.u32(0x68), 0}}},
             {"resident_800317CC answers nonzero, the next byte's address still stored",
              {table.u8(8), 5},
              {resident_800317CC, 1},
              {resident_800329E0, resident_800317CC},
              only({self.u32(0x68), table + 9})},
             {"no sequence", {self.u32(0x64), 0}, {}, {}, only()},
         });
}

TEST(DrawSetUps, FixedData) {
    // The values 66, -3 and -140 are all different, so each can be followed from its field to
    // word_1F800090 or to its argument.
    play({"stage-e-20", 0x8012EC08, {self}, {{self.u32(0x50), 66}, {self.s16(0x4E), -3}, {self.s16(0x32), -140}}},
         {{"the position and triple, then the fixed address",
           {},
           {},
           {{resident_800318A0, self + 0x2C, 0x800A1CD4, self + 0x48, with({{gte::control(22), 0}})},
            {resident_80027768, 0x80137D94, -3, -140, 0}},
           only({word_1F800090, 66})}});
}

TEST(DrawSetUps, SpriteAtTheOffsetPoint) {
    // The part's halfwords work as entries of a 3 by 3 matrix that turns a fixed offset, moving
    // the point from (10, -20, 30) to (12, -21, 28). The same offset component that gives 2
    // through 64 gives about -1/32 through -1, so the y of -21 shows that fractions round down and
    // not towards 0.
    const Values actor = position
                         + Values{{self.u32(0xC0), part},
                                  {part.s16(0x1A), {64, 0}},
                                  {part.s16(0x20), {-1, 0}},
                                  {part.s16(0x26), {0, 64}},
                                  {sprite_scale_word, 800}};
    // The random answer is cut to its low six bits, raised by 0x40 and repeated in two bytes: 0x40
    // gives 0x4040, the smallest value, and 0x3F gives 0x7F7F.
    play({"stage-e-20", 0x8012E4B4, {self}, actor},
         {
             {"drawn",
              {},
              {resident_rand, 0x40},
              {{resident_800329E0, 6, with({a1, 28})},
               {resident_800317CC, -32, with({{gte::data(0), xy(12, -21)}, {gte::data(1), 28}})},
               resident_rand,
               {resident_8002E680, 0, 48, 0x4040, 0}},
              only({second_sprite_scale_word, 800})},
             {"the largest random parameter",
              {},
              {resident_rand, 0x3F},
              {etc, {resident_8002E680, 0, 48, 0x7F7F, 0}},
              {}},
             {"resident_800317CC answers nonzero",
              {},
              {resident_800317CC, 1},
              {resident_800329E0, resident_800317CC},
              only()},
             {"byte 0x800BF873 set", {mem.u8(0x800BF873), 1}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
