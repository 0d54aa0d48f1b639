/*
 * Checks the routines that move an object's segments in pairs: the swing step turns one segment,
 * and its angle at +0x0A is then copied to one or more followers. The same routines hide and show
 * segments by the step byte at +6, driven by two progress bytes and, in some of them, by the swing
 * state. Hiding clears a segment's model pointer, and showing calls resident_80051B04 with the
 * model index kept in the segment. The swing step is expected as a call here, and its own work is
 * tested separately.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Record seg[9] = {record(1), record(2), record(3), record(4), record(5),
                           record(6), record(7), record(8), record(9)};
// stage G calls code_of_selection "the selector".
constexpr Address swing_step = 0x801138F0, resident_80051B04 = 0x80051B04, code_of_selection = 0x801176EC;
// In the four-state form, step 0 is shown, 1 hidden, 2 shown while the swing state is at least 6,
// and 3 shown for good. Steps 1 and 2 can alternate, but nothing in the rows leaves 3.
constexpr Place step = self.u8(6), swing_state = self.u8(5), progress_800BF816 = mem.u8(0x800BF816),
                progress_800BF80F = mem.u8(0x800BF80F);

// Segment i at +0xC0 + 4i; each with a model pointer, the model index 40 + i and the angle 0x100 + i.
Values segments() {
    Values values;
    for (int i = 0; i < 9; ++i) {
        // Each segment gets its own values, so a mixed-up index shows in the result. For i = 1 the
        // pointer is at +0xC4, the model index is 41 and the angle is 0x101, which is why a
        // follower of segment 1 must end with 0x101.
        values = values
                 + Values{{self.u32(0xC0 + 4 * i), seg[i]},
                          {seg[i].u32(0x40), 0x80190000 + i},
                          {seg[i].u16(0x38), 40 + i},
                          {seg[i].u16(0x0A), 0x100 + i}};
    }
    return values;
}
// The call that gives segment i its model back. The last argument is the index that segments() put
// at +0x38, so shown(3) expects 43.
Call shown(int i) { return {resident_80051B04, seg[i], 12, 40 + i}; }
// The stores that hide the listed segments, in list order. Only the pointer at +0x40 is cleared;
// the index at +0x38 has to stay, since showing needs it.
Values hidden(std::initializer_list<int> list) {
    Values values;
    for (int i : list) values = values + Values{{seg[i].u32(0x40), 0}};
    return values;
}

// The routines of one moving segment, one follower and one visible segment, with the four-state visibility step.
const Rows pair_rows{
    {"swings and hands the angle on", {}, {}, {{swing_step, self, seg[1]}}, only({seg[2].u16(0x0A), 0x101})},
    {"hides when byte 0x800BF816 set",
     {progress_800BF816, 1},
     {},
     {swing_step},
     only(Values{{step, 1}, {seg[2].u16(0x0A), any}} + hidden({1}))},
    {"but not while 0x800BF80F is set",
     {{progress_800BF816, 1}, {progress_800BF80F, 1}},
     {},
     {swing_step},
     only({seg[2].u16(0x0A), any})},
    {"shows on the flag once 0x800BF80F is set",
     {{step, 1}, {progress_800BF80F, 1}},
     {},
     {swing_step, shown(1)},
     only({{step, 3}, {seg[2].u16(0x0A), any}})},
    {"stays hidden before the swing state 6",
     {{step, 1}, {swing_state, 5}},
     {},
     {swing_step},
     only({seg[2].u16(0x0A), any})},
    {"shows while the swing state is 6 or more",
     {{step, 1}, {swing_state, 6}},
     {},
     {swing_step, shown(1)},
     only({{step, 2}, {seg[2].u16(0x0A), any}})},
    {"hides again below it",
     {{step, 2}, {swing_state, 3}},
     {},
     {swing_step},
     only(Values{{step, 1}, {seg[2].u16(0x0A), any}} + hidden({1}))},
    {"", {{step, 2}, {swing_state, 6}}, {}, {swing_step}, only({seg[2].u16(0x0A), any})},
    {"shown on the flag",
     {{step, 3}, {progress_800BF816, 1}, {swing_state, 3}},
     {},
     {swing_step},
     only({seg[2].u16(0x0A), any})},
    {.name = "the step is written before the hiding",
     .given = {progress_800BF816, 1},
     .stores = {{seg[2].u16(0x0A), 0x101}, {step, 1}, {seg[1].u32(0x40), 0}}},
    {.name = "and after it, below swing state 6",
     .given = {{step, 2}, {swing_state, 5}},
     .stores = {{seg[2].u16(0x0A), 0x101}, {seg[1].u32(0x40), 0}, {step, 1}}},
};

TEST(StageGSegmentSteps, PairAndItsTwin) {
    // Both entries must pass the same rows. The driver reaches the first for variant 2 and the
    // second for variant 3, so a change to one of them that the other lacks fails under its own
    // trace.
    for (Address entry : {0x80113BC4, 0x80113D08}) {
        SCOPED_TRACE(entry);
        play({"stage-g-01 stage-g-02", entry, {self}, {segments()}}, pair_rows);
    }
}

TEST(StageGSegmentSteps, OneSwingsAndThreeFollow) {
    // The three followers take the angle of segment 1, not that of the segment before them, so all
    // expect 0x101 rather than 0x101, 0x102 and 0x103.
    const Values followers{{seg[2].u16(0x0A), 0x101}, {seg[3].u16(0x0A), 0x101}, {seg[4].u16(0x0A), 0x101}};
    // Hiding covers segments 1 and 3, although only 1 swings; followers 2 and 4 keep their model
    // pointers. The step byte follows the same four states as for the pair, and the angles are
    // copied in hidden frames too.
    play(
        {"stage-g-01 stage-g-02", 0x80114024, {self}, {segments()}},
        {
            {"three followers", {}, {}, {{swing_step, self, seg[1]}}, only(followers)},
            {"segments 1 and 3 are hidden",
             {progress_800BF816, 1},
             {},
             {swing_step},
             only(followers + Values{{step, 1}} + hidden({1, 3}))},
            {"and shown on the flag",
             {{step, 1}, {progress_800BF80F, 1}},
             {},
             {swing_step, shown(1), shown(3)},
             only(followers + Values{{step, 3}})},
            {"or by the swing state",
             {{step, 1}, {swing_state, 7}},
             {},
             {swing_step, shown(1), shown(3)},
             only(followers + Values{{step, 2}})},
            {"", {{step, 2}, {swing_state, 0}}, {}, {swing_step}, only(followers + Values{{step, 1}} + hidden({1, 3}))},
            {.name = "followers in order, then the step, then the hiding",
             .given = {progress_800BF816, 1},
             .stores = {{seg[2].u16(0x0A), 0x101},
                        {seg[3].u16(0x0A), 0x101},
                        {seg[4].u16(0x0A), 0x101},
                        {step, 1},
                        {seg[1].u32(0x40), 0},
                        {seg[3].u32(0x40), 0}}},
        });
}

// The answer of the selector picks the pair: 3 to 6 swing segment 2 * answer - 5 and copy its
// angle to the next one, so 5 swings segment 5 and segment 6 follows with 0x105. Answers outside
// that range, such as 0 and 7, move nothing.
TEST(StageGSegmentSteps, ChosenPair) {
    // The selector's a0 is bits 4 to 7 of the main actor's +0x6A, its a1 progress_800BF817.
    const Values selector_inputs{{mem.u16(0x800E7EEA), 0x1234}, {mem.u8(0x800BF817), 5}};
    // The bits are passed in place, not shifted down: 0x1234 gives 0x30. Visibility does not
    // depend on the answer, so segments 1, 3, 5 and 7 are hidden or shown together even when none
    // swings. Here step 2 is the final state, unlike in the four-state form, where 2 can go back
    // to 1.
    play({"stage-g-01 stage-g-02", 0x80113E4C, {self}, {segments(), selector_inputs}},
         {
             {"3: segments 1 and 2",
              {},
              {code_of_selection, 3},
              {{code_of_selection, 0x30, 5}, {swing_step, self, seg[1]}},
              only({seg[2].u16(0x0A), 0x101})},
             {"4: segments 3 and 4",
              {},
              {code_of_selection, 4},
              {code_of_selection, {swing_step, self, seg[3]}},
              only({seg[4].u16(0x0A), 0x103})},
             {"5: segments 5 and 6",
              {},
              {code_of_selection, 5},
              {code_of_selection, {swing_step, self, seg[5]}},
              only({seg[6].u16(0x0A), 0x105})},
             {"6: segments 7 and 8",
              {},
              {code_of_selection, 6},
              {code_of_selection, {swing_step, self, seg[7]}},
              only({seg[8].u16(0x0A), 0x107})},
             {"others swing nothing", {}, {code_of_selection, 0}, {code_of_selection}, only()},
             {"", {}, {code_of_selection, 7}, {code_of_selection}, only()},
             {"all four visible segments are hidden",
              {progress_800BF816, 1},
              {code_of_selection, 4},
              {code_of_selection, swing_step},
              only(Values{{step, 1}, {seg[4].u16(0x0A), any}} + hidden({1, 3, 5, 7}))},
             {.name = "the step first, then the four in order",
              .given = {progress_800BF816, 1},
              .answers = {code_of_selection, 0},
              .stores = {{step, 1},
                         {seg[1].u32(0x40), 0},
                         {seg[3].u32(0x40), 0},
                         {seg[5].u32(0x40), 0},
                         {seg[7].u32(0x40), 0}}},
             {"and shown on the flag, in the two-step form",
              {{step, 1}, {progress_800BF80F, 1}},
              {code_of_selection, 0},
              {code_of_selection, shown(1), shown(3), shown(5), shown(7)},
              only({step, 2})},
             {"the swing state does not matter here",
              {{step, 1}, {swing_state, 6}},
              {code_of_selection, 0},
              {code_of_selection},
              only()},
             {"at 2 the two-step form does nothing more",
              {{step, 2}, {progress_800BF816, 1}},
              {code_of_selection, 0},
              {code_of_selection},
              only()},
         });
}

}  // namespace
}  // namespace test
