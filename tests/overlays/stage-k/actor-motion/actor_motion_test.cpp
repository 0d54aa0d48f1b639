/*
 * Checks seven stage-k routines that work on one actor record: two copies that set a byte, one
 * that asks for a number and saves the place, three that set the record up from a table entry, and
 * one that sways it. The set-ups share the entry numbers 1 to 7 and clear the same three fields.
 * The sway set-up leaves a home point, an angle and a radius at +0x60 to +0x68; the sway routine
 * works from these and moves the home height and the angle on for its next call.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_80077B38 = 0x80077B38, resident_80079634 = 0x80079634, resident_sin = 0x80083E80,
                  resident_cos = 0x80083F50, resident_rand = 0x8009A450, set_up_table = 0x8011A6D4;
constexpr Place progress_800BFA58 = mem.u8(0x800BFA58), progress_800BF858 = mem.u32(0x800BF858),
                progress_800BF85C = mem.u32(0x800BF85C), resource = mem.u32(0x800ECF80), variant = self.u8(0x5E),
                main_state = self.u8(4), state = self.u8(5);
// These three halves are packed, while the record keeps its place four bytes apart, at +0x2E,
// +0x32 and +0x36.
const Values reference{mem.s16(0x1F800160), {300, -40, 500}};

TEST(SetByteOne, BothCopiesSetByteOneAndAnswerOne) {
    for (const Address entry : {0x80111DE4u, 0x80112180u}) {
        play({"stage-k", entry, {self}}, {{"byte +1 set to 1", {}, {}, {}, only({self.u8(1), 1}), 1}});
    }
}

TEST(ProgressNumber, FirstRunTakesTheNumberAndKeepsThePlace) {
    // The zeros are the halves between the coordinates; the copy at +0x54 drops them and packs 11,
    // -22 and 33 together.
    const Values place{self.s16(0x2E), {11, 0, -22, 0, 33}};
    const Values kept{self.s16(0x54), {11, -22, 33}};
    // The answer 0x12345 is cut to its low half, 0x2345, for +0x0E. With 0x800BF85C zero the
    // number asked for is the word 0x800BF858 itself, 2; otherwise it is 3 + 100 * 2 = 203. Once
    // the state is 1 a run skips the question, but it still sets the main state by whether
    // 0x800BFA58 is non-zero, so 4 gives 1.
    play({"stage-k", 0x80111DF0, {self}, {place, {progress_800BF858, 2}}, {resident_80079634, 0x12345}},
         {
             {"the word 0x800BF858 alone",
              {},
              {},
              {{resident_80079634, 2, self + 0x44}},
              only({{state, 1}, {self.u16(0x0E), 0x2345}, kept}),
              any,
              {{state, 1}, {self.u16(0x0E), 0x2345}, kept, {main_state, 0}}},
             {"0x800BF85C plus 100 times 0x800BF858", {progress_800BF85C, 3}, {}, {{resident_80079634, 203}}},
             {.name = "the word 0x800BF85C is read once for the test and the sum",
              .given = {progress_800BF85C, 3},
              .accesses = {load(state), store(state, 1), load(progress_800BF85C), load(progress_800BF858),
                           resident_80079634, etc}},
             // The progress byte 0x800BFA58 sends it back to its first run, so the next run asks again.
             {"0x800BFA58 set",
              {progress_800BFA58, 1},
              {},
              {resident_80079634},
              only({{main_state, 1}, {state, 0}, {self.u16(0x0E), 0x2345}, kept})},
             {"already set up", {{state, 1}, {main_state, 1}}, {}, {}, only({main_state, 0})},
             {"set up, 0x800BFA58 set",
              {{state, 1}, {progress_800BFA58, 4}},
              {},
              {},
              only({{main_state, 1}, {state, 0}})},
         });
}

// Variant 3 picks entry 2, not 4: the variant counts only as zero or non-zero.
TEST(TableSetUp, FixedPointTakesItsEntryAndPlace) {
    // The record starts filled with 0xEE, so the three zeros here have to be stored and cannot be
    // left over.
    const Values stores{{self.u32(0x3C), 0xABCD0000}, {self.u8(0x0B), 16},    {self.s16(0x2E), 1600},
                        {self.s16(0x32), -860},       {self.s16(0x36), 2400}, {self.u16(0x5C), 0},
                        {self.u16(0x5A), 0},          {self.u8(0x47), 0}};
    play({"stage-k", 0x80111EB0, {self}, {{resource, 0xABCD0000}, fill(self, 0x80, 0xEE)}},
         {
             {.name = "plain",
              .given = {variant, 0},
              .calls = {{resident_80077B38, self, set_up_table, 1}},
              .stores = stores},
             {.name = "variant",
              .given = {variant, 3},
              .calls = {{resident_80077B38, self, set_up_table, 2}},
              .stores = stores},
         });
}

// The entry is 3, plus 1 when 0x800BFA58 is non-zero, plus 2 when the variant is, so both together
// give 6. In the plain case the progress byte changes the entry but none of the stores listed.
TEST(TableSetUp, SwayStandsAtTheReferencePoint) {
    // The x and z are written twice, once as the place and once as the home that the sway swings
    // about.
    const Values common{{self.u32(0x3C), 0xABCD0000}, {self.u8(0x0B), 16},   {self.u8(0x47), 0},
                        {self.u16(0x5C), 0},          {self.u16(0x5A), 0},   {self.s16(0x2E), 300},
                        {self.s16(0x60), 300},        {self.s16(0x36), 500}, {self.s16(0x64), 500}};
    const Values plain{{self.s16(0x66), 1400}, {self.s16(0x68), 128}, {self.s16(0x32), -40}, {self.s16(0x62), -40}};
    // A variant stands at y -40 - 150 = -190, starts from angle 0 and swings with half the plain
    // radius.
    const Values variant_place{
        {self.s16(0x66), 0}, {self.s16(0x68), 64}, {self.s16(0x32), -190}, {self.s16(0x62), -190}};
    play({"stage-k", 0x80111FA4, {self}, {{resource, 0xABCD0000}, reference, fill(self, 0x80, 0xEE)}},
         {
             {.name = "plain",
              .given = {variant, 0},
              .calls = {{resident_80077B38, self, set_up_table, 3}},
              .stores = {common, plain}},
             {.name = "0x800BFA58 set",
              .given = {{variant, 0}, {progress_800BFA58, 2}},
              .calls = {{resident_80077B38, self, set_up_table, 4}},
              .stores = {common, plain}},
             {.name = "variant",
              .given = {variant, 1},
              .calls = {{resident_80077B38, self, set_up_table, 5}},
              .stores = {common, variant_place}},
             {.name = "both",
              .given = {{variant, 1}, {progress_800BFA58, 1}},
              .calls = {{resident_80077B38, self, set_up_table, 6}}},
         });
}

// The fill leaves the variant byte at 0xEE, yet the entry is still 7, and no place is among the
// stores.
TEST(TableSetUp, InPlaceOnlyTakesItsEntry) {
    play({"stage-k", 0x80112130, {self}, {{resource, 0xABCD0000}, fill(self, 0x80, 0xEE)}},
         {{.name = "set up",
           .calls = {{resident_80077B38, self, set_up_table, 7}},
           .stores = {{self.u32(0x3C), 0xABCD0000},
                      {self.u16(0x5C), 0},
                      {self.u8(0x0B), 16},
                      {self.u16(0x5A), 0},
                      {self.u8(0x47), 0}}}});
}

TEST(Sway, SwingsAlongZBobsAlongYAndDrifts) {
    const Values home{{self.s16(0x60), {100, 200, 300}}, {self.s16(0x68), 128}};
    // The x stays at home. The z is the home z plus radius * cosine / 4096, so 300 + 128 = 428 at
    // angle 0; the y is the home y less the sine's magnitude / 256, so 200 - 16 = 184 at a quarter
    // turn. Both use the home height and angle as they were before this call moves them.
    auto moved = [](s32 y, s32 z, u16 home_y, u16 angle) {
        return Values{{self.u8(1), 1},     {self.s16(0x2E), 100},    {self.s16(0x32), y},
                      {self.s16(0x36), z}, {self.u16(0x62), home_y}, {self.u16(0x66), angle}};
    };
    // The home height gains 4 plus the low two bits of the draw: 0x11 adds 5 and 0xFF adds 7. The
    // angle gains 48 a call, with 4096 to the full turn. Both wrap at 16 bits: 65534 + 5 becomes 3
    // and 65530 + 48 becomes 42.
    play({"stage-k", 0x8011208C, {self}, home, {resident_rand, 0x11}},
         {
             {"angle 0",
              {self.s16(0x66), 0},
              {{resident_sin, 0}, {resident_cos, 4096}},
              {{resident_sin, 0}, {resident_cos, 0}, resident_rand},
              {},
              any,
              moved(200, 428, 205, 48)},
             {"quarter turn",
              {self.s16(0x66), 1024},
              {{resident_sin, 4096}, {resident_cos, 0}},
              {{resident_sin, 1024}, {resident_cos, 1024}, resident_rand},
              {},
              any,
              moved(184, 300, 205, 1072)},
             {.name = "three quarters: the sine is taken positive",
              .given = {self.s16(0x66), 3072},
              .answers = {{resident_sin, -4096}, {resident_cos, 0}},
              .stores = moved(184, 300, 205, 3120)},
             {.name = "negative radius and a random 0xFF",
              .given = {{self.s16(0x66), 0}, {self.s16(0x68), -64}},
              .answers = {{resident_sin, 0}, {resident_cos, 2048}, {resident_rand, 0xFF}},
              .stores = moved(200, 268, 207, 48)},
             // The angle goes to both as a signed half.
             {.name = "halves wrap",
              .given = {{self.u16(0x66), 65530}, {self.u16(0x62), 65534}},
              .answers = {{resident_sin, 0}, {resident_cos, 0}},
              .calls = {{resident_sin, -6}, {resident_cos, -6}, resident_rand},
              .stores = moved(-2, 300, 3, 42)},
         });
}

}  // namespace
}  // namespace test
