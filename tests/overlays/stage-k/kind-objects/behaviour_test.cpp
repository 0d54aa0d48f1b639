/*
 * Drives the behaviour at 0x80111744 with one record and checks the memory it leaves and the calls
 * it makes. The life byte picks the stage: 0 looks up a set-up word by kind, 1 looks up a
 * per-frame word, 3 retires the record, and 2 and 200 do nothing. set_up_word and frame_word plant
 * a handler address in those two tables, so that a case reaches the handler it names. The later
 * tests follow single handlers, from the set-ups that build or place the object to the frame steps
 * that move it.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), part = record(1);
constexpr Address kind_object_behaviour = 0x80111744, resident_80051B70 = 0x80051B70, resident_800517F8 = 0x800517F8,
                  resident_80077B38 = 0x80077B38, resident_80077E7C = 0x80077E7C, resident_8007A624 = 0x8007A624,
                  resident_80079634 = 0x80079634, resident_sin = 0x80083E80, resident_cos = 0x80083F50,
                  resident_rand = 0x8009A450, set_up_table = 0x8011A6D4;
// phase and event_step gate the progress between calls: a handler keeps its own step in phase and
// waits for values of event_step, which lies outside the record.
constexpr Place life = self.u8(4), kind = self.u8(3), phase = self.u8(5), kind_variant = self.u8(0x5E),
                byte_1 = self.u8(1), event_step = mem.u8(0x800BFA58), score_word = mem.u32(0x800BF858),
                count_word = mem.u32(0x800BF85C), resource_800ECF80 = mem.u32(0x800ECF80);

/// Kind 5 with its set-up word, or kind 2 with its per-frame word.
Values set_up_word(Address target) { return {{life, 0}, {kind, 5}, {mem.u32(0x80109118 + 20), target}}; }
// The tables hold one word a kind, so kind 2 sits at +8, which is 0x80109140, and kind 5 at +20 of
// the set-up table. The two tables lie 32 bytes apart, room for eight words, so a look-up for kind
// 8 in the first would already read the second.
Values frame_word(Address target) { return {{life, 1}, {kind, 2}, {mem.u32(0x80109138 + 8), target}}; }

// Positional rows give, in order, the name, the starting memory, the answers of called routines,
// the expected calls and the expected memory. An unknown kind still moves life from 0 to 1 and
// then has nothing to run. A word that is none of the behaviour's own handlers ends the run at
// that address, and the set-up case shows that life is already 1 by then.
TEST(KindObject, StatesAndUnknownKinds) {
    play({"stage-k", kind_object_behaviour, {self}},
         {
             {"unknown kind is only started", {{life, 0}, {kind, 9}}, {}, {}, only({life, 1})},
             {"unknown kind then runs nothing", {{life, 1}, {kind, 9}}, {}, {}, only()},
             {"kind 8 is unknown too", {{life, 0}, {kind, 8}}, {}, {}, only({life, 1})},
             {"idle", {life, 2}, {}, {}, only()},
             {"high states are idle", {life, 200}, {}, {}, only()},
             {"retiring", {{life, 3}, {kind, 2}}, {}, {{resident_8007A624, self}}, only()},
             {.name = "a foreign set-up word leaves to the host",
              .given = set_up_word(0x80112000),
              .calls = {},
              .holds = only({life, 1}),
              .exit = 0x80112000},
             {.name = "a foreign frame word leaves to the host",
              .given = frame_word(0x80112000),
              .calls = {},
              .holds = only(),
              .exit = 0x80112000},
         });
}

// The machine records a jump for a set-up word but none for a known frame word. The loops pin that
// difference, which the memory left behind would not show.
TEST(KindObject, SetUpWordsGoThroughTheHostAndOwnFrameWordsDoNot) {
    for (const Address own : {0x801117CC, 0x8011181C, 0x80111934, 0x80111A00}) {
        Machine machine("stage-k");
        machine.given(set_up_word(own));
        machine.call(kind_object_behaviour, self);
        EXPECT_EQ(machine.jumps(), std::vector<Address>{own}) << std::hex << own;
    }
    for (const Address own : {0x80111A68, 0x80111B18, 0x80111B28, 0x80111B38, 0x80111B48, 0x80111BD0}) {
        Machine machine("stage-k");
        machine.given(frame_word(own));
        machine.call(kind_object_behaviour, self);
        EXPECT_TRUE(machine.jumps().empty()) << std::hex << own;
    }
}

// The last two handlers pass the record to the routines that part_set_ups_test.cpp runs by
// themselves, so only the hand-over of self is checked here.
TEST(KindObject, SetUpsThroughResident80051B70AndThePartRoutines) {
    play({"stage-k", kind_object_behaviour, {self}},
         {
             {"resident_80051B70 with 5",
              set_up_word(0x801117CC),
              {},
              {{resident_80051B70, self, 12, 5}, {resident_800517F8, self}},
              only({life, 1})},
             {"resident_80051B70 with 6",
              set_up_word(0x80111804),
              {},
              {{resident_80051B70, self, 12, 6}, {resident_800517F8, self}},
              only({life, 1})},
             {"two parts", set_up_word(0x801117E4), {}, {{0x801107DC, self}}, only({life, 1})},
             {"craft", set_up_word(0x801117F4), {}, {{0x80110918, self}}, only({life, 1})},
         });
}

TEST(KindObject, SetUpsFromTheTableAt8011A6D4) {
    // The 0xEE bytes cover +0x40 to +0x6F and the position starts at 7, so a field that should be
    // cleared but is not, or is written without need, shows up.
    const Values given{{resource_800ECF80, 0xABCD},
                       fill(self + 0x40, 0x30, 0xEE),
                       {self.u8(0x0B), 0xEE},
                       {self.s16(0x2E), 7},
                       {self.s16(0x32), 7},
                       {self.s16(0x36), 7},
                       {mem.s16(0x1F800160), {-300, 500, 900}}};
    const Values cleared{
        {life, 1}, {self.u32(0x3C), 0xABCD}, {self.u8(0x0B), 16}, {self.u8(0x47), 0}, {self.u16(0x5A), {0, 0}}};
    // Variants 0 and 3 ask for indexes 1 and 2. The position is three constants, so the point at
    // 0x1F800160 has no effect here.
    const auto fixed = [&](int v, int index) {
        return Row{"fixed",
                   set_up_word(0x801118C0) + Values{kind_variant, v},
                   {},
                   {{resident_80077B38, self, set_up_table, index}},
                   only({cleared, {self.s16(0x2E), 1600}, {self.s16(0x32), -860}, {self.s16(0x36), 2400}})};
    };
    // The piece starts from the point at 0x1F800160 and keeps a copy at +0x60, followed by an
    // angle and a radius, which the frame step at 0x80111B48 reads back. Variant 0 keeps y at 500
    // and takes index 3 or 4 by event_step; variants 1 and 2 start at 500 - 150 = 350 with half
    // the radius.
    const auto bouncing = [&](int v, int s, int index, int angle, int radius, int y) {
        return Row{"bouncing",
                   set_up_word(0x80111934) + Values{{kind_variant, v}, {event_step, s}},
                   {},
                   {{resident_80077B38, self, set_up_table, index}},
                   only({cleared,
                         {self.s16(0x2E), -300},
                         {self.s16(0x32), y},
                         {self.s16(0x36), 900},
                         {self.s16(0x60), {-300, y, 900, angle, radius}}})};
    };
    // The last handler's row gives no variant, so +0x5E still holds 0xEE from the fill; index 7 is
    // asked for and the position stays at 7.
    play({"stage-k", kind_object_behaviour, {self}, given},
         {
             fixed(0, 1),
             fixed(3, 2),
             bouncing(0, 0, 3, 1400, 128, 500),
             bouncing(0, 1, 4, 1400, 128, 500),
             bouncing(1, 0, 5, 0, 64, 350),
             bouncing(2, 9, 6, 0, 64, 350),
             {"last handler", set_up_word(0x80111A00), {}, {{resident_80077B38, self, set_up_table, 7}}, only(cleared)},
         });
}

// phase marks that the label is already written. While event_step is 0 the handler leaves life at
// 0, so the set-up runs again on the next call, and phase 1 keeps it from calling
// resident_80079634 a second time. With event_step at 1 it sets life to 1 and leaves phase at 0
// for the per-frame stage.
TEST(KindObject, NumberLabelIsWrittenOnceAndWaitsForEventStep) {
    const Values placed{{self.s16(0x2E), -5},
                        {self.s16(0x32), 6},
                        {self.s16(0x36), 7},
                        fill(self + 0x54, 6, 0xEE),
                        {self.u16(0x0E), 0xEEEE}};
    const Values copied{{self.s16(0x0E), 3}, {self.s16(0x54), {-5, 6, 7}}};
    // With a count of 0 the score is written alone, so 7 stays 7. Otherwise the number is score x
    // 100 + count: 12 x 100 + 3 = 1203, and 0x2000000 x 100 = 0xC8000000, which a count of
    // 0xFFFFFFFF turns into 0xC7FFFFFF. The routine's answer, 3, ends up at +0x0E.
    const auto writes = [&](int count, int score, int n) {
        return Row{"writes",
                   set_up_word(0x8011181C) + Values{{count_word, count}, {score_word, score}, {event_step, 1}},
                   {resident_80079634, 3},
                   {{resident_80079634, n, self + 0x44}},
                   only({copied, {life, 1}, {phase, 0}})};
    };
    play({"stage-k", kind_object_behaviour, {self}, placed},
         {
             writes(0, 7, 7),
             writes(3, 12, 1203),
             writes(0xFFFFFFFF, 0x2000000, 0xC7FFFFFF),  // the product wraps at 32 bits
             {"waits",
              set_up_word(0x8011181C) + Values{{score_word, 4}, {event_step, 0}},
              {resident_80079634, 3},
              {{resident_80079634, 4, self + 0x44}},
              only({copied, {life, 0}, {phase, 1}})},
             {"written and waiting",
              set_up_word(0x8011181C) + Values{{phase, 1}, {event_step, 0}},
              {},
              {},
              only({life, 0})},
             {"written, then started",
              set_up_word(0x8011181C) + Values{{phase, 1}, {event_step, 1}},
              {},
              {},
              only({{life, 1}, {phase, 0}})},
         });
}

TEST(KindObject, FrameStepsThatCallOut) {
    play({"stage-k", kind_object_behaviour, {self}},
         {
             {"craft", frame_word(0x80111B18), {}, {{0x80111094, self}}, only()},
             {"number label", frame_word(0x80111B28), {}, {{0x80111298, self}}, only()},
             {"thrown piece", frame_word(0x80111B38), {}, {{0x801115A4, self}}, only()},
             {"only byte +1 set", frame_word(0x80111BD0), {}, {}, only({byte_1, 1})},
         });
}

// Phase 0 waits for event_step 2, and the call that sees it only moves phase to 1, so the part
// first drops one call later. Phase 1 takes 128 from the part's +8 and compares afterwards: -1664
// - 128 = -1792 is below -1791 and ends the lowering, while -1663 - 128 = -1791 is not.
TEST(KindObject, LoweringPart) {
    // Whatever the phase, the step sets byte +1 and calls both resident routines in this order.
    const auto lowers = [](const char* name, Values given, Values holds) {
        return Row{name,
                   frame_word(0x80111A68) + given,
                   {},
                   {{resident_80077E7C, self}, {resident_800517F8, self}},
                   only(Values{byte_1, 1} + holds)};
    };
    // A row's own values are laid over the shared ones, so the -1536 of one row replaces -1664.
    play({"stage-k", kind_object_behaviour, {self}, {{self.u32(0xC4), part}, {part.s16(8), -1664}}},
         {
             lowers("waits for the event step", {{phase, 0}, {event_step, 1}}, {}),
             lowers("starts at the event step", {{phase, 0}, {event_step, 2}}, {phase, 1}),
             lowers("below -1791 it sets phase 2", {{phase, 1}, {event_step, 2}},
                    {{part.s16(8), -1792}, {phase, 2}, {event_step, 3}}),
             lowers("goes on lowering", {{phase, 1}, {part.s16(8), -1536}}, {part.s16(8), -1664}),
             lowers("at -1791 it goes on", {{phase, 1}, {part.s16(8), -1663}}, {part.s16(8), -1791}),
             lowers("phase 2 does nothing", {{phase, 2}, {part.s16(8), -1792}}, {}),
             lowers("high phases stay", {{phase, 9}, {event_step, 5}}, {}),
             {.name = "the phase is read once for its three tests",
              .given = frame_word(0x80111A68) + Values{{phase, 0}, {event_step, 1}},
              .accesses = {etc, load(mem.u32(0x80109140)), load(phase, 0), load(event_step, 1), store(byte_1, 1), etc}},
         });
}

TEST(KindObject, BouncingPiece) {
    // +0x60 holds the centre, +0x66 the angle and +0x68 the radius. The angle gains 0x30 a call,
    // and 0x7FF0 + 0x30 = 0x8020 shows it running on past the signed range.
    const Values base{
        {self.s16(0x60), {100, -200, 300, 0x7FF0, -64}}, {self.s16(0x2E), 1}, {self.s16(0x32), 2}, {self.s16(0x36), 3}};
    // z is 300 + ((cosine x -64) >> 12), so a cosine of 4096 gives 236. y leaves the centre upward
    // by the size of sine / 256, so 4096 and -4096 both give -216. The centre's y then gains 4 +
    // (rand & 3), which counts from the next call on: this one still uses -200.
    const auto bounces = [&](int s, int c, int r, int y, int z) {
        return Row{"bounces",
                   frame_word(0x80111B48) + base,
                   {{resident_sin, s}, {resident_cos, c}, {resident_rand, r}},
                   {{resident_sin, 0x7FF0}, {resident_cos, 0x7FF0}, resident_rand},
                   only({{byte_1, 1},
                         {self.s16(0x2E), 100},
                         {self.s16(0x32), y},
                         {self.s16(0x36), z},
                         {self.s16(0x62), -200 + 4 + (r & 3)},
                         {self.u16(0x66), 0x8020}})};
    };
    play({"stage-k", kind_object_behaviour, {self}},
         {
             bounces(-4096, 4096, 0, -216, 236),   // d = -16 lowers y by its size
             bounces(255, -4096, 7, -200, 364),    // too small a sine to move
             bounces(4096, 100, 0xFE, -216, 298),  // (100 x -64) >> 12 rounds down to -2
         });
}

}  // namespace
}  // namespace test
