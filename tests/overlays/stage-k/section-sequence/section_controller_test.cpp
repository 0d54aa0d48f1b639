#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  run_sliding_element = 0x8010D0C0, resident_8007A624 = 0x8007A624;
constexpr Place main_state = self.u8(4), ends = self.u8(5), status = self.u8(0x70), section = mem.u8(0x800BF871),
                frames = mem.u32(0x800BF854), progress_800BF9EB = mem.u8(0x800BF9EB), byte_A56 = mem.u8(0x800BFA56),
                byte_A57 = mem.u8(0x800BFA57), progress_800BF80F = mem.u8(0x800BF80F),
                byte_800BF839 = mem.u8(0x800BF839), half_800BF83A = mem.u16(0x800BF83A);

const auto table_ends = sets({status, 255}, 0);

TEST(SectionController, SetsUpTheTableOfItsSection) {
    const Values progress{{progress_800BF9EB, 9}, {byte_A56, 8}, {byte_A57, 7}, {frames, 1234}};
    const Values cleared{{progress_800BF9EB, 0}, {byte_A56, 0}, {byte_A57, 0}, {frames, 0}};
    const Values set_up = cleared + Values{{status, 2}, {main_state, 1}};
    const auto tabled = [&](const char* name, s32 number, u32 table) {
        return Row{name,         {section, number},
                   {},           {{resident_object_set_state_table, self, 0, table, with(cleared)}},
                   only(set_up), any,
                   set_up};
    };
    const auto untabled = [&](const char* name, s32 number) {
        return Row{name, {section, number}, {}, {}, only(set_up), any, set_up};
    };
    const Rows rows{tabled("section 2", 2, 0x801158AC), tabled("section 4", 4, 0x801159F4),
                    tabled("section 5", 5, 0x80115A14), untabled("section 0", 0),
                    untabled("section 1", 1),           untabled("section 3", 3),
                    untabled("section 6", 6),           untabled("section 255", 255)};
    play({"stage-k", 0x8010D23C, {self}, progress}, rows);
}

TEST(SectionController, StepsTheTableAndCountsTheFrames) {
    const Values counting{{main_state, 1}, {frames, 41}};
    const Place counted = frames;
    play({"stage-k", 0x8010D23C, {self}, counting},
         {
             {"section 2",
              {section, 2},
              {},
              {{resident_80041098, self}, {run_sliding_element, self}},
              only({counted, 42})},
             {"section 2 ends",
              {section, 2},
              {resident_80041098, table_ends},
              {{resident_80041098, self}, {run_sliding_element, self, with({ends, 1})}},
              only({{byte_800BF839, 3}, {half_800BF83A, 0x1503}, {ends, 1}, {status, 255}, {counted, 42}}),
              any,
              {{byte_800BF839, 3}, {half_800BF83A, 0x1503}, {ends, 1}, {counted, 42}}},
             {"section 2 after its table",
              {{section, 2}, {ends, 1}},
              {},
              {{run_sliding_element, self}},
              only({counted, 42})},
             {"section 4", {section, 4}, {}, {{resident_80041098, self}}, only({counted, 42})},
             {"section 4 ends",
              {section, 4},
              {resident_80041098, table_ends},
              {{resident_80041098, self}},
              only({{progress_800BF80F, 2},
                    {byte_800BF839, 3},
                    {half_800BF83A, 0x1505},
                    {main_state, 3},
                    {status, 255},
                    {counted, 42}}),
              any,
              {{progress_800BF80F, 2}, {byte_800BF839, 3}, {half_800BF83A, 0x1505}, {main_state, 3}, {counted, 42}}},
             {"section 5", {section, 5}, {}, {{resident_80041098, self}}, only({counted, 42})},
             {"section 5 ends",
              {section, 5},
              {resident_80041098, table_ends},
              {{resident_80041098, self}},
              only({{main_state, 3}, {status, 255}, {counted, 42}}),
              any,
              {{main_state, 3}, {counted, 42}}},
             {"no step in section 3", {section, 3}, {}, {}, only({counted, 42})},
             {"no step in section 6", {section, 6}, {}, {}, only({counted, 42})},
             {"idle", {{main_state, 2}, {section, 4}}, {}, {}, only(), any, {}},
             {"finishing", {{main_state, 3}, {section, 4}}, {}, {{resident_8007A624, self}}, only(), any, {}},
             {"beyond", {{main_state, 4}, {section, 4}}, {}, {}, only(), any, {}},
             {"far beyond", {{main_state, 0xFF}, {section, 4}}, {}, {}, only(), any, {}},
         });
}

TEST(SingleSectionStep, RunsOneSectionWithoutCounting) {
    const Values waiting{{main_state, 1}, {section, 0}, {frames, 41}};
    play({"stage-k", 0x8010D490, {self}, waiting},
         {
             {"runs", {}, {}, {{resident_80041098, self}, {run_sliding_element, self}}, only()},
             {"ends",
              {},
              {resident_80041098, table_ends},
              {{resident_80041098, self}, {run_sliding_element, self}},
              only({{byte_800BF839, 3}, {half_800BF83A, 0x1503}, {ends, 1}, {status, 255}})},
             {"after its table", {ends, 1}, {}, {{run_sliding_element, self}}, only()},
         });
    play(
        {"stage-k", 0x8010D504, {self}, waiting},
        {
            {"runs", {}, {}, {{resident_80041098, self}}, only()},
            {"ends",
             {},
             {resident_80041098, table_ends},
             {{resident_80041098, self}},
             only(
                 {{progress_800BF80F, 2}, {byte_800BF839, 3}, {half_800BF83A, 0x1505}, {main_state, 3}, {status, 255}}),
             any,
             {{progress_800BF80F, 2}, {byte_800BF839, 3}, {half_800BF83A, 0x1505}, {main_state, 3}}},
        });
    play({"stage-k", 0x8010D558, {self}, waiting}, {
                                                       {"runs", {}, {}, {{resident_80041098, self}}, only()},
                                                       {"ends",
                                                        {},
                                                        {resident_80041098, table_ends},
                                                        {{resident_80041098, self}},
                                                        only({{main_state, 3}, {status, 255}}),
                                                        any,
                                                        {{main_state, 3}}},
                                                   });
}

}  // namespace
}  // namespace test
