/*
 * Drives a routine that keeps two looping voices going and sets their loudness from distance. Main
 * state 0 starts both voices and stores their handles in two 24-byte emitter records; main state 1
 * then works out a level for each emitter and passes a left and right pair to its voice. The
 * weighted levels are also summed over both emitters and taken from 0x7FFC, and a quarter of the
 * rest goes to resident_80075D24. A voice found to have ended is only marked as not playing, and
 * the following call starts it again.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

// Within a record, the halves from +0 are the position, +6 the range, +8 a right shift for the
// distance, +10 the level at no distance and +12 the weight. Byte +14 tells whether the voice
// plays and word +16 is its handle.
constexpr Record self = record(0), emitter_0{0x80132B50}, emitter_1{0x80132B50 + 24};
constexpr Address keep_emitters_playing = 0x80113D58;
constexpr Address resident_800752B4 = 0x800752B4, resident_80078240 = 0x80078240, resident_80074A60 = 0x80074A60,
                  resident_80074AF0 = 0x80074AF0, resident_80074590 = 0x80074590, resident_8007496C = 0x8007496C,
                  resident_80074A38 = 0x80074A38, resident_80075D24 = 0x80075D24, resident_8007ADD0 = 0x8007ADD0;
// The byte in main_state belongs to the actor, but the emitter records lie at fixed addresses, so
// the playing flags and handles do not depend on which actor is passed.
constexpr Place main_state = self.u8(4), progress_800BF873 = mem.u8(0x800BF873), progress_gate = mem.u8(0x800BF816),
                progress_800BF817 = mem.u8(0x800BF817), progress_800BFA3C = mem.u8(0x800BFA3C),
                object_gate_byte = mem.u8(0x1F800137);

/// Both playing with handles 0x51 and 0x52; emitter 0, 100 units off, at level 90 and weight 128, with a byte
/// 0x800BF817 that keeps its pair.
const Values playing{{main_state, 1},       {emitter_0.u8(14), 1},     {emitter_0.u32(16), 0x51},
                     {emitter_1.u8(14), 1}, {emitter_1.u32(16), 0x52}, {emitter_0.s16(6), {200, 0, 190, 128}},
                     {progress_gate, 1},    {progress_800BF817, 12}};

TEST(SoundEmitters, SetUpStartsBothVoices) {
    // Emitter 1 begins with an old handle, 0x44, which is passed to resident_80074AF0 before the
    // new one is stored; emitter 0 has handle 0 and gets no such call. With no level to take away,
    // the last argument is 0x7FFC >> 2 = 0x1FFF.
    play({"stage-f-01 stage-f-02",
          keep_emitters_playing,
          {self},
          {{emitter_0.u8(15), 7}, {emitter_1.u8(15), 7}, {emitter_1.u32(16), 0x44}},
          {{resident_80074590, {0x61, 0x62}}}},
         {{"in the same call",
           {},
           {},
           {{resident_800752B4, 2},
            resident_80078240,
            {resident_80074590, 129, 0, -127},
            resident_80078240,
            {resident_80074AF0, 0x44},
            {resident_80074590, 128, 0, -127},
            {resident_80075D24, 0x1FFF}},
           only({{main_state, 1},
                 {emitter_0.u8(14), {1, 0}},
                 {emitter_0.u32(16), 0x61},
                 {emitter_1.u8(14), {1, 0}},
                 {emitter_1.u32(16), 0x62}})}});
}

TEST(SoundEmitters, LevelsByDistanceAndRange) {
    const Address atan2 = math::atan2;
    // The level is +10 minus the shifted distance: 190 - 100 = 90, or 190 - (0x7FFF >> 8) = 63
    // with a shift of 8. It is capped at 127 but not at 0, so 50 - 100 = -50 silences the voice
    // yet still counts in the sum and raises the result. A weight of 128 counts a level once. With
    // weight 0x7FFF and level 127 one emitter adds 32511, so it takes both to pass 0x7FFC and
    // reach the 0 limit. A distance equal to the range is already out of range. The gates silence
    // a pair after it has been worked out, except byte 0x800BF873, which skips the distance work.
    play({"stage-f-01",
          keep_emitters_playing,
          {self},
          playing,
          {{resident_80078240, 100}, {resident_80074A60, 0x00400020}, {resident_8007496C, 1}}},
         {
             {"in range",
              {},
              {},
              {{resident_80078240, any, any, any},
               {atan2},
               {resident_80074A60, 90, any},
               {resident_8007496C, 0x51, 0x40, 0x20},
               {resident_80074A38, 0x51},
               resident_80078240,
               {resident_8007496C, 0x52, 0, 0},
               resident_80074A38,
               {resident_80075D24, (0x7FFC - 90) >> 2}},
              only()},
             {"the differences wrap to 16 bits",
              {{emitter_0.u16(0), {0x0010, 5, 0x0300}}, {mem.u16(0x1F800160), {0x8020, 2, 0x0100}}},
              {},
              {{resident_80078240, 0x7FF0, 3, 0x200}, {atan2, 0x200, 0x7FF0}, etc}},
             {"at the range",
              {},
              {{resident_80078240, 200}},
              {resident_80078240, {resident_8007496C, 0x51, 0, 0}, etc, {resident_80075D24, 0x1FFF}}},
             {"a negative range counts all in range",
              {emitter_0.s16(6), {-1, 8}},
              {{resident_80078240, 0x7FFF}},
              {resident_80078240, atan2, {resident_80074A60, 190 - 0x7F}, {resident_8007496C, 0x51, 0x40, 0x20}, etc}},
             {"clamped",
              {emitter_0.s16(10), 300},
              {},
              {resident_80078240, atan2, {resident_80074A60, 127}, etc, {resident_80075D24, (0x7FFC - 127) >> 2}}},
             {"below zero raises the level that resident_80075D24 takes",
              {emitter_0.s16(10), 50},
              {},
              {resident_80078240,
               {resident_8007496C, 0x51, 0, 0},
               resident_80074A38,
               resident_80078240,
               resident_8007496C,
               resident_80074A38,
               {resident_80075D24, (0x7FFC + 50) >> 2}}},
             {"a shared level below zero is passed as 0",
              {{emitter_0.s16(10), {300, 0x7FFF}}, {emitter_1.s16(6), {200, 0, 300, 0x7FFF}}, {progress_800BFA3C, 1}},
              {},
              {etc, {resident_80075D24, 0}}},
             {"a byte 0x800BF817 that zeroes its pair",
              {progress_800BF817, 13},
              {},
              {resident_80078240, atan2, resident_80074A60, {resident_8007496C, 0x51, 0, 0}, etc}},
             {"with byte 0x800BF816 clear",
              {progress_gate, 0},
              {},
              {resident_80078240, atan2, resident_80074A60, {resident_8007496C, 0x51, 0, 0}, etc}},
             {"emitter 1's gate",
              Values{{progress_800BFA3C, 1}, {emitter_1.s16(6), {200, 0, 190, 0}}},
              {},
              {etc, {resident_8007496C, 0x52, 0x40, 0x20}, resident_80074A38, resident_80075D24}},
             {"the object gate halves both channels",
              {object_gate_byte, 1},
              {{resident_80074A60, 0x7FFF7FFF}},
              {resident_80078240, atan2, resident_80074A60, {resident_8007496C, 0x51, 0x3FFF, 0x3FFF}, etc}},
             {"progress byte 0x800BF873 set",
              {progress_800BF873, 1},
              {},
              {{resident_8007496C, 0x51, 0, 0},
               resident_80074A38,
               {resident_8007496C, 0x52, 0, 0},
               resident_80074A38,
               {resident_80075D24, 0x1FFF}}},
             {"an ended voice starts again next frame",
              {},
              {{resident_8007496C, 0}},
              {resident_80078240, atan2, resident_80074A60, resident_8007496C, resident_80078240, resident_8007496C,
               resident_80075D24},
              only({{emitter_0.u8(14), 0}, {emitter_1.u8(14), 0}})},
         });
}

TEST(SoundEmitters, OtherStates) {
    // States 2 and 3 share one path and make no voice calls themselves; from state 4 on the
    // routine does nothing.
    play({"stage-f-01", keep_emitters_playing, {self}},
         {
             {"state 2 hands the actor to resident_8007ADD0", {main_state, 2}, {}, {{resident_8007ADD0, self}}, only()},
             {"and state 3", {main_state, 3}, {}, {{resident_8007ADD0, self}}, only()},
             {"state 4 and above", {main_state, 4}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
