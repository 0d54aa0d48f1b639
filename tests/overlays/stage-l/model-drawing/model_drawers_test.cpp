/*
 * Checks two model drawers by the calls they make and the state they leave. One takes its model
 * from a string of frame bytes and draws it four times, a quarter turn apart; the other draws a
 * fixed model at an angle taken from a follow point, with parameters that depend on a timer. Both
 * set the orientation through one resident routine before passing the model to a second. Drawing
 * leaves GTE control registers 21 to 23 at zero, so the scenes start them nonzero.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), frames = record(1), models = record(2);
constexpr Address draw_four_fold = 0x80110130, draw_facing = 0x8011141C;
constexpr Address resident_80031AC4 = 0x80031AC4, resident_800318A0 = 0x800318A0, resident_80027768 = 0x80027768,
                  resident_atan2 = 0x80085690;
constexpr Place frame_string = self.u32(0x3C), next_frame = self.u32(0x40), half_4E = self.u16(0x4E),
                model_table = self.u32(0x50), half_32 = self.s16(0x32), angle_4A = self.u16(0x4A), timer = self.u8(7);
constexpr Place screen_extra_word = mem.s32(0x1F800090);

// Distinct patterns make each word recognisable where it lands. The first three end up in the
// stack frame, and the upper half 0x0D0C of the last reaches the facing model's parameter word
// unchanged.
const Values overlay_words{{mem.u32(0x801091F4), 0x11111111},
                           {mem.u32(0x801091F8), 0x22222222},
                           {mem.u32(0x801091FC), 0x44332211},
                           {mem.u32(0x80109218), 0x0D0C0B0A}};

// The half at +0x4E advances by 0x400 per draw and wraps at 16 bits. Starting from 0xF800 the
// draws see 0xF800, 0xFC00, 0x0000 and 0x0400, and the step after the fourth leaves 0x0800.
Calls four_draws(u32 model, u32 start) {
    Calls calls;
    for (u32 copy = 0; copy < 4; ++copy) {
        calls = calls
                + Calls{{resident_80031AC4, self + 0x2C, words({0x44332211}), self + 0x48,
                         with({half_4E, (start + 0x400 * copy) & 0xFFFF})},
                        {resident_80027768, model, 0, -7, 0}};
    }
    return calls;
}

TEST(FourFoldModel, DrawsTheFramesModelAtFourQuarterTurns) {
    const Values scene =
        overlay_words
        + Values{{frame_string, frames + 3},     {model_table, models},         {half_32, -7},
                 {screen_extra_word, 77},        {gte::control(21), {5, 6, 7}}, {models.u32(4 * 5), 0x80130500},
                 {models.u32(4 * 6), 0x80130600}};
    const Values copies{{frame(64).u32(16), 0x11111111}, {frame(64).u32(24), 0x22222222}};
    // Bit 7 of a frame byte marks the last one and the rest indexes the model table: 0x85 draws
    // entry 5 and clears the next pointer, while 0x06 draws entry 6 and points one byte on.
    play({"stage-l-02", draw_four_fold, {self}, scene},
         {
             {"a last byte clears the next pointer",
              {{frames.u8(3), 0x85}, {half_4E, 0xF800}},
              {},
              four_draws(0x80130500, 0xF800),
              only({{next_frame, 0}, {half_4E, 0x0800}, {screen_extra_word, 0}, {gte::control(21), {0, 0, 0}}})},
             {"the frame holds the copied words", {frames.u8(3), 0x85}, {}, {{resident_80031AC4, with(copies)}, etc}},
             {"another byte points past itself",
              {{frames.u8(3), 0x06}, {half_4E, 0x0010}},
              {},
              four_draws(0x80130600, 0x0010),
              {{next_frame, frames + 4}, {half_4E, 0x1010}, {frame_string, frames + 3}}},
             {"no frame draws nothing",
              {frame_string, 0},
              {},
              {},
              only({{screen_extra_word, 77}, {gte::control(21), {5, 6, 7}}})},
         });
    // The three words land in the frame on every call, even with nothing to draw.
    Machine machine("stage-l-02");
    machine.given(scene + Values{{frame_string, 0}});
    machine.call(draw_four_fold, self);
    EXPECT_THAT(machine, Holds(copies + Values{{frame(64).u32(32), 0x44332211}}));
}

TEST(FacingModel, SetsItsAngleFromTheFollowPointAndItsParameterBytesByTheTimer) {
    const Values scene =
        overlay_words + Values{{self.s16(0x2C), 500},        {self.s16(0x30), -200},    {half_32, 3},
                               {mem.s16(0x1F8000D2), 100},   {mem.s16(0x1F8000DA), 50}, {screen_extra_word, 77},
                               {gte::control(21), {5, 6, 7}}};
    // The angle comes from the differences 500 - 100 = 400 and -200 - 50 = -250; only the low half
    // of the answer 0x12345 is stored.
    const auto row = [](const char* name, u32 t, u32 byte0, u32 byte1, u32 word_90) {
        return Row{name,
                   {timer, t},
                   {resident_atan2, 0x12345},
                   {{resident_atan2, 400, -250},
                    {resident_800318A0, self + 0x2C, words({0x0D0C0000 | byte1 << 8 | byte0}), self + 0x48,
                     with({{screen_extra_word, word_90}, {gte::control(21), {0, 0, 0}}})},
                    {resident_80027768, 0x8011B894, 0, 3, 0}},
                   only({{angle_4A, 0x2345}, {screen_extra_word, word_90}, {gte::control(21), {0, 0, 0}}})};
    };
    // In these rows the first byte equals 12 + 2 * (t / 4) in whole numbers, so 15 gives 18 and 16
    // gives 20. The second rises to 42, falls back to 0 and then wraps, 250 being -6 in eight
    // bits. The extra word is 0 up to t = 16 and (t - 16) * 256 after it.
    play({"stage-l-02", draw_facing, {self}, scene},
         {row("t = 0", 0, 12, 0, 0), row("t = 1", 1, 12, 4, 0), row("t = 15", 15, 18, 42, 0),
          row("t = 16", 16, 20, 42, 0), row("t = 17", 17, 20, 40, 256), row("t = 30", 30, 26, 0, 3584),
          row("t = 31 wraps the byte", 31, 26, 250, 3840)});
}

}  // namespace
}  // namespace test
