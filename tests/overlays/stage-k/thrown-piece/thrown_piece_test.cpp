/*
 * Checks a thrown piece that flies in an arc, then stays fixed to a linked record, and is finally
 * handed to resident_8004B0D8. The phase byte drives this: phase 0 sets up and falls through into
 * the movement of phase 1, and the end of the arc sets phase 2 and moves event_step to 3. Phase 2
 * waits for event_step to reach 4, which is set from elsewhere. The arc is tested by repeated
 * calls on one Machine, since its state has to carry over between calls.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), parent = record(1), linked_record = record(2);
constexpr Address move_thrown_piece = 0x801115A4;
constexpr Address resident_80084470 = 0x80084470, resident_8004B0D8 = 0x8004B0D8;
constexpr Address offset_results_at = 0x1F8000A0;
constexpr Word offset_results = offset_results_at;
// y is the upper half of fine_y, which starts two bytes earlier, so the two overlap: writing
// fine_y moves y, and 65536 in fine_y is one unit of y.
constexpr Place byte_1 = self.u8(1), life = self.u8(4), phase = self.u8(5), arc_frames = self.s16(0x40),
                vertical_speed = self.s16(0x4A), vertical_acceleration = self.s16(0x50), fine_y = self.s32(0x30),
                x = self.s16(0x2E), y = self.s16(0x32), z = self.s16(0x36);
constexpr Place event_step = mem.u8(0x800BFA58);

// The linked record is reached through the parent, at +0xDC, and not from the piece itself.
const Values placed{{self.u32(0x10), parent}, {parent.u32(0xDC), linked_record}, {life, 1}};

TEST(ThrownPiece, SetUpMovesInTheSameCall) {
    Machine m("stage-k");
    m.given(placed).given({{phase, 0}, {fine_y, 0x00500000}, {z, 200}, {x, 11}, {event_step, 1}});
    m.call(move_thrown_piece, self);
    // The list follows the writes in order, so speed and frame count appear twice, first as set up
    // and then as moved. The position uses the speed from before the acceleration is added: -12288
    // × 256 is 48 units, taking y from 80 to 32, and only then does the speed become -11648.
    EXPECT_THAT(m, Stored({{vertical_speed, -12288},
                           {vertical_acceleration, 640},
                           {arc_frames, 32},
                           {self.s16(0x60), 64},
                           {phase, 1},
                           {self.s16(0x62), -16},
                           {self.s16(0x64), 0},
                           {z, 195},
                           {fine_y, 0x00500000 - 12288 * 256},
                           {vertical_speed, -11648},
                           {arc_frames, 31},
                           {byte_1, 1}}));
    EXPECT_THAT(m, Called({}));
}

TEST(ThrownPiece, ArcTakesThirtyThreeCallsAndEndsWithEventStepThree) {
    Machine m("stage-k");
    m.given(placed).given({{phase, 0}, {fine_y, 0}, {z, 0}, {event_step, 1}});
    s32 last_y = 0, lowest_call = 0, lowest_y = 0;
    // The count starts at 32 and the arc ends when it falls below 0, which takes one call more
    // than the count. The first call both sets up and moves.
    for (int call = 1; call <= 33; ++call) {
        SCOPED_TRACE(call);
        m.call(move_thrown_piece, self);
        const s32 now = s32(m[fine_y]);
        if (now < lowest_y) lowest_y = now, lowest_call = call;
        last_y = now;
        EXPECT_EQ(s16(m[z]), -5 * call);
        EXPECT_EQ(m[phase], call < 33 ? 1u : 2u);
        EXPECT_EQ(m[event_step], call < 33 ? 1u : 3u);
        EXPECT_EQ(s16(m[arc_frames]), 32 - call);
    }
    // Call n moves by -12288 + 640 × (n - 1). That is -128 for call 20 and +512 for call 21, where
    // y turns round.
    EXPECT_EQ(lowest_call, 20);  // the 20th call still lowers y by 128 × 256
    // The accelerations add up over 0 to 32 steps, and 32 × 33 / 2 is that sum, 528. The result is
    // -264 units of y.
    EXPECT_EQ(last_y, 33 * -12288 * 256 + 640 * 256 * (32 * 33 / 2));
    EXPECT_EQ(s16(m[vertical_speed]), -12288 + 33 * 640);
}

TEST(ThrownPiece, FixedAtTheOffsetResultsUntilEventStepFour) {
    // The upper halves of the linked record's three position words are filled with unrelated
    // values, so only a routine that reads the low halves gets 0x100, 0x200 and 0x300.
    const Values attached = placed
                            + Values{{phase, 2},
                                     {self.s16(0x60), {64, -16, 0}},
                                     {linked_record.u32(0x2C), {0x7FFF0100, 0x12340200, 0x00000300}},
                                     {x, 1},
                                     {y, 2},
                                     {z, 3}};
    const auto results = sets({mem.u32(offset_results_at), {Word(-20), 0x55, 0x00010007}});
    // The turned y result, 0x55, has to be ignored, while z adds just the low half of 0x00010007,
    // giving 0x307. From event_step 4 on, the offset is not turned again, so the piece keeps its
    // last position as life becomes 3.
    play({"stage-k", move_thrown_piece, {self}, attached, {resident_80084470, results}},
         {
             {.name = "event_step 3: x and z take the turned offset, y only the linked record's",
              .given = {event_step, 3},
              .calls = {{resident_80084470, parent + 0x98, self + 0x60, offset_results}},
              .holds = only({{x, 0x100 - 20}, {y, 0x200}, {z, 0x307}, {byte_1, 1}})},
             {.name = "event_step 4: state 3 and handed to resident_8004B0D8, where it was",
              .given = {event_step, 4},
              .calls = {{resident_8004B0D8, self}},
              .holds = only({{life, 3}, {byte_1, 1}})},
             {.name = "any later event_step too", .given = {event_step, 200}, .calls = {{resident_8004B0D8, self}}},
         });
}

TEST(ThrownPiece, LaterPhasesOnlySetByteOne) {
    play({"stage-k", move_thrown_piece, {self}, placed + Values{event_step, 4}},
         {
             {"phase 3", {phase, 3}, {}, {}, only({byte_1, 1})},
             {"phase 7", {phase, 7}, {}, {}, only({byte_1, 1})},
         });
}

}  // namespace
}  // namespace test
