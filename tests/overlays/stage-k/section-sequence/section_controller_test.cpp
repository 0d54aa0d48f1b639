/*
 * Checks the routine at 0x8010D23C, which sets up a state table for the current area_section and
 * then steps it frame by frame, and the three single-section routines that do the same stepping
 * without the frame count. A table ends when state_table_status reads 255; the section then
 * records its progress values, if it has any, and moves sub_step or main_state on. Section 2 also
 * runs the sliding element, which outlives its table. Many rows list the stores in order besides
 * the final values.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
// run_sliding_element is the routine that the SlidingElement tests enter directly; here only the
// call to it is checked, not its effect.
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  run_sliding_element = 0x8010D0C0, resident_8007A624 = 0x8007A624;
// progress_800BF83A is a half while its neighbours are bytes, so one store of 0x1503 covers both
// 0x800BF83A and 0x800BF83B.
constexpr Place main_state = self.u8(4), sub_step = self.u8(5), state_table_status = self.u8(0x70),
                area_section = mem.u8(0x800BF871), frame_count = mem.u32(0x800BF854),
                progress_800BF9EB = mem.u8(0x800BF9EB), progress_800BFA56 = mem.u8(0x800BFA56),
                progress_800BFA57 = mem.u8(0x800BFA57), progress_800BF80F = mem.u8(0x800BF80F),
                progress_800BF839 = mem.u8(0x800BF839), progress_800BF83A = mem.u16(0x800BF83A);

// Stands for the table step that reaches the end: it writes 255 into the status byte while the
// routine is inside the call, so the routine has to read that byte after the call to notice.
const auto table_ending = sets({state_table_status, 255}, 0);

TEST(SectionController, SetsUpTheTableOfItsSection) {
    // All four start nonzero, so a counter that set-up failed to clear keeps its old number and
    // fails the row.
    const Values progress{{progress_800BF9EB, 9}, {progress_800BFA56, 8}, {progress_800BFA57, 7}, {frame_count, 1234}};
    const Values cleared{{progress_800BF9EB, 0}, {progress_800BFA56, 0}, {progress_800BFA57, 0}, {frame_count, 0}};
    // Also the expected order of the stores: the counters are cleared first, and main_state
    // becomes 1 last.
    const Values set_up = cleared + Values{{state_table_status, 2}, {main_state, 1}};
    // with(cleared) requires the counters to be zero already when the table is set, so clearing
    // them after the call would fail even though the final values match.
    const auto tabled = [&](const char* name, s32 number, u32 table) {
        return Row{name,         {area_section, number},
                   {},           {{resident_object_set_state_table, self, 0, table, with(cleared)}},
                   only(set_up), any,
                   set_up};
    };
    // A section without a table still gets the cleared counters, status 2 and main_state 1, so it
    // counts frames from then on.
    const auto untabled = [&](const char* name, s32 number) {
        return Row{name, {area_section, number}, {}, {}, only(set_up), any, set_up};
    };
    // Sections 0, 1, 3 and 6 lie around the ones with tables, and 255 is the largest value the
    // byte can hold.
    const Rows rows{tabled("section 2", 2, 0x801158AC), tabled("section 4", 4, 0x801159F4),
                    tabled("section 5", 5, 0x80115A14), untabled("section 0", 0),
                    untabled("section 1", 1),           untabled("section 3", 3),
                    untabled("section 6", 6),           untabled("section 255", 255)};
    play({"stage-k", 0x8010D23C, {self}, progress}, rows);
}

// In main_state 1 the count goes from 41 to 42 in every section tried, even those with no step,
// and it is stored last, after an ending has already set main_state to 3. The other states leave
// it at 41.
TEST(SectionController, StepsTheTableAndCountsTheFrames) {
    const Values counting{{main_state, 1}, {frame_count, 41}};
    const Place counted = frame_count;
    // Section 2 ends by setting sub_step to 1, before the sliding element runs in that same frame;
    // main_state stays 1, and later frames skip the table but still run the element. Sections 4
    // and 5 end by setting main_state to 3, which leads to resident_8007A624 on the next call.
    // Section 5 writes no progress values.
    play({"stage-k", 0x8010D23C, {self}, counting},
         {
             {"section 2",
              {area_section, 2},
              {},
              {{resident_80041098, self}, {run_sliding_element, self}},
              only({counted, 42})},
             {"section 2 ends",
              {area_section, 2},
              {resident_80041098, table_ending},
              {{resident_80041098, self}, {run_sliding_element, self, with({sub_step, 1})}},
              only({{progress_800BF839, 3},
                    {progress_800BF83A, 0x1503},
                    {sub_step, 1},
                    {state_table_status, 255},
                    {counted, 42}}),
              any,
              {{progress_800BF839, 3}, {progress_800BF83A, 0x1503}, {sub_step, 1}, {counted, 42}}},
             {"section 2 after its table",
              {{area_section, 2}, {sub_step, 1}},
              {},
              {{run_sliding_element, self}},
              only({counted, 42})},
             {"section 4", {area_section, 4}, {}, {{resident_80041098, self}}, only({counted, 42})},
             {"section 4 ends",
              {area_section, 4},
              {resident_80041098, table_ending},
              {{resident_80041098, self}},
              only({{progress_800BF80F, 2},
                    {progress_800BF839, 3},
                    {progress_800BF83A, 0x1505},
                    {main_state, 3},
                    {state_table_status, 255},
                    {counted, 42}}),
              any,
              {{progress_800BF80F, 2},
               {progress_800BF839, 3},
               {progress_800BF83A, 0x1505},
               {main_state, 3},
               {counted, 42}}},
             {"section 5", {area_section, 5}, {}, {{resident_80041098, self}}, only({counted, 42})},
             {"section 5 ends",
              {area_section, 5},
              {resident_80041098, table_ending},
              {{resident_80041098, self}},
              only({{main_state, 3}, {state_table_status, 255}, {counted, 42}}),
              any,
              {{main_state, 3}, {counted, 42}}},
             {"no step in section 3", {area_section, 3}, {}, {}, only({counted, 42})},
             {"no step in section 6", {area_section, 6}, {}, {}, only({counted, 42})},
             {"idle", {{main_state, 2}, {area_section, 4}}, {}, {}, only(), any, {}},
             {"finishing", {{main_state, 3}, {area_section, 4}}, {}, {{resident_8007A624, self}}, only(), any, {}},
             {"beyond", {{main_state, 4}, {area_section, 4}}, {}, {}, only(), any, {}},
             {"far beyond", {{main_state, 0xFF}, {area_section, 4}}, {}, {}, only(), any, {}},
         });
}

// These entry points do the work of sections 2, 4 and 5 without consulting area_section.
TEST(SingleSectionStep, RunsOneSectionWithoutCounting) {
    // area_section is 0, a section that has no step in the full routine, so the calls below cannot
    // come from a lookup of the section. A frame_count of 41 must stay 41.
    const Values running{{main_state, 1}, {area_section, 0}, {frame_count, 41}};
    // The work of section 2: the table until sub_step is 1, and the sliding element in each call.
    play({"stage-k", 0x8010D490, {self}, running},
         {
             {"runs", {}, {}, {{resident_80041098, self}, {run_sliding_element, self}}, only()},
             {"ends",
              {},
              {resident_80041098, table_ending},
              {{resident_80041098, self}, {run_sliding_element, self}},
              only({{progress_800BF839, 3}, {progress_800BF83A, 0x1503}, {sub_step, 1}, {state_table_status, 255}})},
             {"after its table", {sub_step, 1}, {}, {{run_sliding_element, self}}, only()},
         });
    // The work of section 4, with the progress values stored before main_state becomes 3.
    play({"stage-k", 0x8010D504, {self}, running},
         {
             {"runs", {}, {}, {{resident_80041098, self}}, only()},
             {"ends",
              {},
              {resident_80041098, table_ending},
              {{resident_80041098, self}},
              only({{progress_800BF80F, 2},
                    {progress_800BF839, 3},
                    {progress_800BF83A, 0x1505},
                    {main_state, 3},
                    {state_table_status, 255}}),
              any,
              {{progress_800BF80F, 2}, {progress_800BF839, 3}, {progress_800BF83A, 0x1505}, {main_state, 3}}},
         });
    // The work of section 5: its end changes main_state alone, apart from the status byte that the
    // reply itself writes.
    play({"stage-k", 0x8010D558, {self}, running}, {
                                                       {"runs", {}, {}, {{resident_80041098, self}}, only()},
                                                       {"ends",
                                                        {},
                                                        {resident_80041098, table_ending},
                                                        {{resident_80041098, self}},
                                                        only({{main_state, 3}, {state_table_status, 255}}),
                                                        any,
                                                        {{main_state, 3}}},
                                                   });
}

}  // namespace
}  // namespace test
