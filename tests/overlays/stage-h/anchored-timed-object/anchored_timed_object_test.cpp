/*
 * Plays an object that follows an anchor record for a counted number of frames. In state 0 the
 * driver sets the record up and runs its first frame at once; in state 1 it rotates an offset,
 * adds the anchor's translation, counts down, and tests for contact during the last counts. A hit
 * fires its effects once, and the end of the count leads to state 2, where the object is given up.
 * Two other placement routines and a standalone contact routine are held to the same expected
 * results. The window byte, counter and driver state in the record carry everything from one frame
 * to the next.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0), anchor = record(1), coordinates = record(2);
constexpr Address resident_80074590 = 0x80074590, resident_80031558 = 0x80031558, resident_800844C0 = 0x800844C0,
                  resident_800495DC = 0x800495DC, resident_8003116C = 0x8003116C, resident_80031470 = 0x80031470,
                  resident_8007778C = 0x8007778C, resident_8007A624 = 0x8007A624;
// The window byte is 1 while a hit may still fire and 2 once one has fired or the count has run
// out.
constexpr Place window = self.u8(0), variant = self.u8(3), driver_state = self.u8(4), counter = self.u16(0x40),
                scratch_offset_vector = mem.s16(0x1F8000C0), scratch_rotated_vector = mem.s16(0x1F8000C8),
                object_end_flag = mem.u16(0x1F800266);

// The anchor's translation is (0xFFFE, 2000, 3000) and the offset rotates to (5, -7, 9): x wraps to 3.
const Values anchored{{mem.u32(0x1F80024C), anchor},
                      {anchor.u32(0xE4), coordinates},
                      {anchor.u16(0x56), 0x345},
                      {coordinates.u32(0x2C), {0xFFFE, 2000, 3000}}};
// The rotation is answered rather than run, and its result reaches the routines only through the
// scratchpad vector, never through the return value.
const Answers rotating{{resident_800844C0, sets({scratch_rotated_vector, {5, -7, 9}}, 0)}};
// The offset's y is left open because it depends on the variant and the routine; the rows check it
// in the rotation's arguments instead. The sums are 0xFFFE + 5 = 3 in 16 bits, 2000 - 7 = 1993 and
// 3000 + 9 = 3009.
const Values placed{{scratch_offset_vector, {0, any, 0}},
                    {scratch_rotated_vector, {5, -7, 9}},
                    {self.u16(0x2E), 3},
                    {self.u16(0x32), 1993},
                    {self.u16(0x36), 3009}};

TEST(AnchoredTimedObject, SetsUpPlacesAndCountsInTheFirstFrame) {
    const Argument before_rotate = with({{s2, self}, {s3, anchor}, {s0, self + 0x60}});
    // Set-up leaves a count of 10, and the run that follows in the same call takes one off, hence
    // 9. The 0xEE fill and the 9 at 0x2B prove that those fields are really written rather than
    // found at their expected values. The offset 0xFF06 is -250 as a signed half.
    play({"stage-h-01", 0x8010D4B8, {self}, anchored, rotating},
         {
             {"set-up, then the run in the same frame",
              {{driver_state, 0}, {variant, 2}, fill(self + 0x80, 8, 0xEE), {self.u8(0x2B), 9}},
              {},
              {{resident_80074590, 10, -3, 20, 1, before_rotate},
               {resident_80031558, self, 2, any, any, before_rotate},
               {resident_800844C0, coordinates + 0x18, halves({0, 0xFF06, 0}), 0x1F8000C8,
                with({{s0, 0x1F8000C8}, {s1, 0x1F800000}})},
               {resident_8007778C, self}},
              only(placed
                   + Values{{window, 1},
                            {self.u8(0x0B), 255},
                            {self.u8(0x2B), 0},
                            {counter, 9},
                            {driver_state, 1},
                            {self.u16(0x56), 0x345},
                            {self.u16(0x68), 0x345},
                            {self.u16(0x6A), 1024},
                            {self.u16(0x80), {150, 300, 210, 360}}})},
         });
}

TEST(AnchoredTimedObject, OffsetFollowsTheVariant) {
    // Going through u16 keeps the expected half unsigned: -200 becomes 0xFF38, with no sign bits
    // spilling into the word. A counter of 9 drops to 8, too high for the contact tests, so only
    // the placement calls are expected.
    const auto row = [](const char* name, int variant_value, int d) {
        return Row{name,
                   {{variant, variant_value}, {counter, 9}, {driver_state, 1}},
                   {},
                   {{resident_800844C0, coordinates + 0x18, halves({0, Word(u16(d)), 0})}, {resident_8007778C, self}},
                   only(placed + Values{{counter, 8}})};
    };
    play({"stage-h-01", 0x8010D4B8, {self}, anchored, rotating},
         {row("variant 6 places at -200", 6, -200), row("so does 7", 7, -200), row("5 does not", 5, -250),
          row("nor 8", 8, -250), row("nor 0", 0, -250), row("nor 255", 255, -250)});
}

// The window's calls after a hit at the record's point (3, 1993, 3009), the lower halves as the stack held them.
const Argument point = halves({0xAAAA, 3, 0xBBBB, 1993 + 90, 0xCCCC, 3009});
// The first argument is the variant plus 13, so 2 gives 15. The point is raised by 90, from 1993
// to 2083, and each coordinate fills only the upper half of its word, which is why the marker
// halves below survive.
const Calls fired{{resident_8003116C, 2 + 13, point, -80},
                  {resident_80031470, 2, point, 0, self + 0x68},
                  {resident_80074590, 50, -3, 20}};
// The two contact tests differ only in their last argument, 90 and then 0, and the second is made
// only if the first finds nothing.
const Calls first_only{{resident_800495DC, self, 0, 90}},
    both{{resident_800495DC, self, 0, 90}, {resident_800495DC, self, 0, 0}};
// The driver keeps the record in s2 and the anchor in s3 across the window's calls; the routine, the record in s0.
const Argument kept_by_driver = with({{s2, self}, {s3, anchor}}), kept_alone = with({{s0, self}});

// These rows serve both the driver and the standalone routine, so they name only the window byte
// and the calls the two share. A hit means an answer above 0, so -1 counts as none. Only a window
// of 1 lets the tests run; 2 and 200 make no call at all.
const Rows window_rows{
    {"the first test alone decides a hit", {}, {resident_800495DC, 1}, {first_only, fired}, {{window, 2}}},
    {"the second test runs when the first one gives nothing",
     {},
     {resident_800495DC, {0, 1}},
     {both, fired},
     {{window, 2}}},
    {"or less", {}, {resident_800495DC, {-1, 1}}, {both, fired}, {{window, 2}}},
    {"no hit", {}, {resident_800495DC, {-1, 0}}, both, {{window, 1}}},
    {"shut once hit", {window, 2}, {resident_800495DC, 1}, {}, {{window, 2}}},
    {"and above", {window, 200}, {resident_800495DC, 1}, {}, {{window, 200}}},
};

// Both tests and the three calls of a hit, each seeing the registers that the routine keeps.
Row registers_kept(Argument kept) {
    // The answers 0 and then 1 take the longest path, so that all five calls are made and the kept
    // registers can be checked at each one.
    return {"the kept registers",
            {},
            {resident_800495DC, {0, 1}},
            {{resident_800495DC, self, 0, 90, kept},
             {resident_800495DC, self, 0, 0, kept},
             {resident_8003116C, 2 + 13, point, -80, kept},
             {resident_80031470, 2, point, 0, self + 0x68, kept},
             {resident_80074590, 50, -3, 20, kept}},
            {{window, 2}}};
}

TEST(AnchoredTimedObject, WindowFiresTheEffectOnce) {
    const Values stack{frame(56).u16(16), {0xAAAA, 0, 0xBBBB, 0, 0xCCCC, 0}};
    // A count of 4 on entry is the highest that opens the window. The marker halves lie at offset
    // 16 of a 56-byte frame, and the placement calls are ignored so that the shared rows match.
    play({.modules = "stage-h-01",
          .start = 0x8010D4B8,
          .arguments = {self},
          .given = {anchored, {counter, 4}, {driver_state, 1}, {variant, 2}, {window, 1}, stack},
          .answers = rotating,
          .ignore = {resident_800844C0, resident_8007778C}},
         window_rows + Rows{registers_kept(kept_by_driver)});
}

TEST(AnchoredTimedObject, ContactWindowRoutineIsTheSameStep) {
    // This routine has a 40-byte frame of its own and does no placing, so the point the driver
    // would have computed is supplied in the record.
    const Values stack{frame(40).u16(16), {0xAAAA, 0, 0xBBBB, 0, 0xCCCC, 0}};
    const Values point_fields{{self.u16(0x2E), 3}, {self.u16(0x32), 1993}, {self.u16(0x36), 3009}};
    play({"stage-h-01", 0x8010DC78, {self}, {{variant, 2}, {window, 1}, point_fields, stack}},
         window_rows + Rows{registers_kept(kept_alone)});
}

TEST(AnchoredTimedObject, CountsTheWindowAndTheEnd) {
    // A count of 5 makes no test, while 4 does. At 1 the tests still run before the end is
    // handled, and the window closes to 2 with or without a hit. A count of 0 becomes 0xFFFF
    // instead of ending, so the state stays 1.
    play({.modules = "stage-h-01",
          .start = 0x8010D4B8,
          .arguments = {self},
          .given = {anchored, {driver_state, 1}, {window, 1}},
          .answers = rotating,
          .ignore = {resident_800844C0, resident_8007778C, resident_8003116C, resident_80031470, resident_80074590}},
         {
             {"at 5 the window is still shut",
              {counter, 5},
              {resident_800495DC, 1},
              {},
              {{counter, 4}, {window, 1}, {driver_state, 1}}},
             {"a hit at 1 ends the run in the same frame",
              {counter, 1},
              {resident_800495DC, 1},
              first_only,
              {{counter, 0}, {window, 2}, {driver_state, 2}}},
             {"so does the count without one", {counter, 1}, {}, both, {{counter, 0}, {window, 2}, {driver_state, 2}}},
             {"a count of 0 wraps and the window stays open",
              {counter, 0},
              {},
              both,
              {{counter, 0xFFFF}, {window, 1}, {driver_state, 1}}},
         });
}

// States 2 and 3 behave alike and never change the state themselves, so a further call would give
// the object up again. From state 4 on nothing is called or written.
TEST(AnchoredTimedObject, EndsWithoutPlacing) {
    play({"stage-h-01", 0x8010D4B8, {self}, anchored},
         {
             {"ended: the end flag and resident_8007A624",
              {driver_state, 2},
              {},
              {{resident_8007A624, self}},
              only({object_end_flag, 1})},
             {"so in state 3", {driver_state, 3}, {}, {{resident_8007A624, self}}, only({object_end_flag, 1})},
             {"idle from 4", {driver_state, 4}, {}, {}, only()},
             {"up to 255", {driver_state, 255}, {}, {}, only()},
         });
}

// Each member keeps the record, the anchor and the two scratchpad addresses in its own s registers across the rotation.
TEST(AnchoredTimedObject, PlacementRoutinesUseTheirOwnOffsets) {
    // The outer function fixes the registers a routine must keep, the inner one builds a row per
    // variant. The values are captured by copy because the parameter is gone once the outer
    // function returns.
    const auto rows = [](Values kept) {
        return [kept](const char* name, int variant_value, int d) {
            return Row{name,
                       {variant, variant_value},
                       {},
                       {{resident_800844C0, coordinates + 0x18, halves({0, Word(u16(d)), 0}), 0x1F8000C8, with(kept)}},
                       only(placed)};
        };
    };
    const auto returning = rows({{s3, self}, {s2, anchor}, {s1, 0x1F800000}, {s0, 0x1F8000C8}});
    play({"stage-h-01", 0x8010DAC4, {self}, anchored, rotating},
         {returning("the returning object's variant 0", 0, -180), returning("every other", 1, -60),
          returning("up to 255", 255, -60)});
    const auto spinning = rows({{s3, self}, {s0, anchor}, {s1, 0x1F8000C8}, {s2, 0x1F800000}});
    play({"stage-h-01", 0x8010DB90, {self}, anchored, rotating},
         {spinning("the spinning object's, whatever the variant", 0, -200), spinning("also 6", 6, -200)});
}

TEST(AnchoredTimedObject, TheSpinningPlacementReadsTheAnchorBetweenTheOffsetsYAndZ) {
    // The order matters to a reader of the scratchpad or the anchor pointer midway: x and y are
    // stored, the pointer is loaded, and z comes last.
    play({"stage-h-01", 0x8010DB90, {self}, anchored, rotating},
         {{.name = "the anchor is read between the offset's y and z",
           .accesses = {store(mem.u16(0x1F8000C0), 0), store(mem.u16(0x1F8000C2), -200), load(mem.u32(0x1F80024C)),
                        store(mem.u16(0x1F8000C4), 0), etc}}});
}

// After the rotation every member reads the anchor's coordinate record afresh: a record swapped in during the call
// gives the translation (100, 200, 300).
TEST(AnchoredTimedObject, PlacementRereadsTheCoordinateRecordAfterTheRotation) {
    constexpr Record swapped = record(3);
    const Answers swapping{
        {resident_800844C0, sets({{scratch_rotated_vector, {5, -7, 9}}, {anchor.u32(0xE4), swapped}}, 0)}};
    // State 1 skips the set-up and a count of 9 keeps the driver clear of the contact tests; the
    // other two routines ignore both. With the earlier record the sums would be 3, 1993 and 3009
    // instead of 105, 193 and 309.
    const Values given{anchored, {swapped.u32(0x2C), {100, 200, 300}}, {counter, 9}, {driver_state, 1}};
    const Values moved{{self.u16(0x2E), 105}, {self.u16(0x32), 193}, {self.u16(0x36), 309}};
    for (const Address routine : {0x8010D4B8u, 0x8010DAC4u, 0x8010DB90u})
        play({.modules = "stage-h-01",
              .start = routine,
              .arguments = {self},
              .given = given,
              .answers = swapping,
              .ignore = {resident_800844C0, resident_8007778C}},
             {{"the swapped record's translation", {}, {}, {}, moved}});
}

// Back from the rotation, the spinning placement relies only on s0 (the anchor), s3 (the record) and the rotated
// offset.
TEST(AnchoredTimedObject, SpinningPlacementResumesAfterTheRotation) {
    // Entry is just past the call, so no rotation is expected, and the three position halves are
    // the only things written.
    play({"stage-h-01", 0x8010DBE4, {}, {anchored, {s0, anchor}, {s3, self}, {scratch_rotated_vector, {5, -7, 9}}}},
         {{"places from the rotated offset",
           {},
           {},
           {},
           only({{self.u16(0x2E), 3}, {self.u16(0x32), 1993}, {self.u16(0x36), 3009}})}});
}

}  // namespace
}  // namespace test
