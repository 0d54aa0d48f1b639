/*
 * Checks a stage-k object that counts finished bytes, turns them into a score and grades it. Its
 * main state selects between set-up, running frames, idling and a hand-over to resident_8007A624,
 * and area_section then decides what set-up and running do. Set-up in section 3 leaves count_word
 * and score_word in global memory, and grading_sequence later reads both. The grading runs over
 * several calls, moving on when resident_80041098 leaves 255 in the table marker, and finishes by
 * writing progress values.
 */
#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record self = record(0);
constexpr Address tally_object = 0x8010E8B8, grading_sequence = 0x8010E71C;
constexpr Address resident_800519E0 = 0x800519E0, resident_80077C40 = 0x80077C40,
                  resident_object_set_state_table = 0x80040CDC, resident_80041098 = 0x80041098,
                  resident_80074EEC = 0x80074EEC, resident_800782B0 = 0x800782B0, resident_angle_approach = 0x800776F8,
                  resident_80077E7C = 0x80077E7C, resident_8004190C = 0x8004190C, resident_800518FC = 0x800518FC,
                  resident_8007A624 = 0x8007A624;
// These are arbitrary marker values. They let a row prove that a word loaded from the resource
// table reaches the right argument or field unchanged.
constexpr u32 call_800519E0_a2 = 0x11110000, resource_word = 0x22220000;

constexpr Place byte_1 = self.u8(1), main_state = self.u8(4), grading_step = self.u8(5), flags_0B = self.u8(0x0B),
                heading = self.u16(0x56), table_marker = self.u8(0x70), grade = self.u8(0x7A),
                grade_class = self.u8(0xBF), extents = self.u16(0x80), resource = self.u32(0x3C);
constexpr Place area_section = mem.u8(0x800BF871), progress_800BF841 = mem.u8(0x800BF841),
                tallied_bytes = mem.u8(0x800BF939), score_base = mem.s16(0x800BF8AA), count_word = mem.u32(0x800BF85C),
                score_word = mem.u32(0x800BF858), progress_800BF80F = mem.u8(0x800BF80F),
                progress_800BF839 = mem.u8(0x800BF839), progress_800BF83A = mem.u16(0x800BF83A),
                ref_x = mem.s16(0x1F800160), ref_z = mem.s16(0x1F800164);

// flags_0B starts at 0x7F and must end at 0xC0. Merely setting the bits of 0xC0 would leave 0xFF,
// so the low bits have to be cleared too.
const Values world{{{mem.u32(0x800ECFB8), call_800519E0_a2},
                    {mem.u32(0x800ECFE0), resource_word},
                    {ref_x, -300},
                    {ref_z, 700},
                    {flags_0B, 0x7F},
                    {score_base, 140}}};
const Values set_up_fields{
    {extents, {80, 160, 160, 288}}, {main_state, 1}, {resource, resource_word}, {flags_0B, 0xC0}};
// The set-up starts with this call. A nonzero answer means that nothing may be written, so
// main_state stays 0 and the next call tries again.
const Call resident_800519E0_call{resident_800519E0, self, 13, call_800519E0_a2, 0x80117438};

TEST(StageKTally, SetUpInSectionThreeCountsTheBytesAt255) {
    // The five given bytes run from 0x800BF939 to 0x800BF93D, and a byte counts only when it is
    // 255. In the first counting row, three of the four tallied bytes match, so the score is 140 -
    // 3 = 137. The count is added to what count_word already holds and is not reset: 2 + 4 = 6
    // gives 134. The stores show count_word written once for each match, before the score. With a
    // base of -1 and one match, the score is -2, held as 0xFFFFFFFE.
    play({"stage-k", tally_object, {self}, world + Values{{main_state, 0}, {area_section, 3}}},
         {
             {"resident_800519E0 answers nonzero", {}, {resident_800519E0, 1}, {resident_800519E0_call}, only()},
             // The byte 0x800BF93B is not tallied.
             {.name = "three of four",
              .given = {tallied_bytes, {255, 255, 255, 0, 255}},
              .calls = {resident_800519E0_call, {resident_80077C40, self, 0x8011AD3C, 0, with({a3, 3})}},
              .holds = only(set_up_fields + Values{{count_word, 3}, {score_word, 137}}),
              .stores = {{extents, {80, 160, 160, 288}},
                         {main_state, 1},
                         {resource, resource_word},
                         {flags_0B, 0xC0},
                         {count_word, 1},
                         {count_word, 2},
                         {count_word, 3},
                         {score_word, 137}}},
             {"all four onto a count of two",
              {{tallied_bytes, {255, 255, 0, 255, 255}}, {count_word, 2}},
              {},
              {resident_800519E0_call, {resident_80077C40, self, 0x8011AD3C, 0, with({a3, 6})}},
              only(set_up_fields + Values{{count_word, 6}, {score_word, 134}})},
             {"a base of -1",
              {{tallied_bytes, {0, 0, 0, 0, 255}}, {score_base, -1}},
              {},
              {resident_800519E0_call, resident_80077C40},
              only(set_up_fields + Values{{count_word, 1}, {score_word, 0xFFFFFFFE}})},
         });
}

TEST(StageKTally, SetUpInSectionsFourAndFiveFacesRefPosition) {
    // Sections 4 and 5 make the same calls and differ in the third argument of resident_80077C40,
    // 0 or 1. The angle answered for the reference position is stored directly as the heading.
    // Section 6 still gets the common fields but neither of these calls.
    play({"stage-k", tally_object, {self}, world + Values{main_state, 0}, {resident_800782B0, 0x0ABC}},
         {
             {"section 4",
              {area_section, 4},
              {},
              {resident_800519E0_call,
               {resident_80077C40, self, 0x8011AD3C, 0},
               {resident_800782B0, self + 0x2C, -300, 700}},
              only(set_up_fields + Values{heading, 0x0ABC})},
             {"section 5",
              {area_section, 5},
              {},
              {resident_800519E0_call,
               {resident_80077C40, self, 0x8011AD3C, 1},
               {resident_800782B0, self + 0x2C, -300, 700}},
              only(set_up_fields + Values{heading, 0x0ABC})},
             {"another", {area_section, 6}, {}, {resident_800519E0_call}, only(set_up_fields)},
         });
}

// These calls close a running frame. Byte +1 must be set before the first of them. With
// progress_800BF841 set, only that first call remains.
const Calls tail{{resident_80077E7C, self, with({byte_1, 1})}, {resident_8004190C, self}, {resident_800518FC, self}};

TEST(StageKTally, RunFramesGradeOrTurnBySection) {
    // The angle answer 0x1FF00 is wider than 16 bits on purpose: its low half, taken as signed, is
    // -256, and the heading 0xF000 likewise is passed as -4096. The step limit passed is 128, and
    // the answer 0x0123 becomes the new heading. Main states 2 and 3 leave byte +1 alone.
    play({"stage-k",
          tally_object,
          {self},
          world + Values{{main_state, 1}, {heading, 0xF000}},
          {{resident_800782B0, 0x1FF00}, {resident_angle_approach, 0x0123}}},
         {
             {"grading", {area_section, 3}, {}, Calls{{grading_sequence, self}} + tail, only({byte_1, 1})},
             {"below section 3", {area_section, 2}, {}, tail, only({byte_1, 1})},
             {"turning",
              {area_section, 5},
              {},
              Calls{{resident_800782B0, self + 0x2C, -300, 700}, {resident_angle_approach, -256, -4096, 128}} + tail,
              only({{heading, 0x0123}, {byte_1, 1}})},
             {"0x800BF841 set: only resident_80077E7C, with byte +1 set",
              {{area_section, 4}, {progress_800BF841, 1}},
              {},
              {{resident_80077E7C, self, with({byte_1, 1})}},
              only({byte_1, 1})},
             {"beyond section 5", {area_section, 6}, {}, tail, only({byte_1, 1})},
             {"idle", {main_state, 2}, {}, {}, only()},
             {"handed to resident_8007A624", {main_state, 3}, {}, {{resident_8007A624, self}}, only()},
         });
}

// Stands for a table that has just ended: the call itself writes 255 into the marker. Rows that
// answer 0 without this write show the sequence waiting.
const Answers table_ends{resident_80041098, sets({table_marker, 255})};

TEST(StageKTally, TheFirstTableGradesTheScore) {
    // Builds a row for the frame in which the first table ends. The marker ends at 2 and not 255,
    // because starting the next table writes it again after the grading.
    const auto graded = [](const char* name, u32 points, u32 tally_count, u32 value, u32 value_class, u32 next) {
        return Row{.name = name,
                   .given = {{score_word, points}, {count_word, tally_count}},
                   .calls = {{resident_80041098, self}, {resident_object_set_state_table, self, 0x8011AD3C, next}},
                   .holds = only({{grading_step, 2}, {grade, value}, {grade_class, value_class}, {table_marker, 2}})};
    };
    // Scores below 100 give grade 2, and 100 to 132 give grade 3, both in class 0 whatever the
    // count. From 133 on, the count decides: 4 gives grade 5 and class 2, while 3 and 5 give grade
    // 4 and class 1. The score is compared as signed, so 0xFFFFFFFE is -2 and falls into the
    // lowest grade. grade_class starts at 9 so that a stored 0 shows.
    play({"stage-k", grading_sequence, {self}, world + Values{{grading_step, 1}, {grade_class, 9}}, table_ends},
         {
             {"the start",
              {grading_step, 0},
              {},
              {{resident_object_set_state_table, self, 0x8011AD3C, 0x80116374}},
              only({{grading_step, 1}, {table_marker, 2}})},
             {"still playing", {table_marker, 2}, {resident_80041098, 0}, {{resident_80041098, self}}, only()},
             graded("99", 99, 4, 2, 0, 0x801162BC),
             graded("100", 100, 4, 3, 0, 0x801162BC),
             graded("132", 132, 4, 3, 0, 0x801162BC),
             graded("-2", 0xFFFFFFFE, 4, 2, 0, 0x801162BC),
             graded("133", 133, 3, 4, 1, 0x801162DC),
             graded("133, count 4", 133, 4, 5, 2, 0x801162DC),
             graded("the highest", 0x7FFFFFFF, 5, 4, 1, 0x801162DC),
         });
}

TEST(StageKTally, TheSecondTableEndsInTheProgressValues) {
    // When the second table ends, the class picks the progress values. Class 0 stores 8 in
    // progress_800BF839 and must leave the 0x7777 in progress_800BF83A untouched, while class 1
    // stores 3 and replaces that half with 0x1504. Step 3 does nothing further, so the progress
    // values are written once.
    play({"stage-k",
          grading_sequence,
          {self},
          world + Values{{grading_step, 2}, {progress_800BF83A, 0x7777}},
          table_ends},
         {
             {.name = "grade class 0",
              .given = {grade_class, 0},
              .calls = {{resident_80041098, self}, resident_80074EEC},
              .holds = only({{grading_step, 3}, {table_marker, 255}, {progress_800BF80F, 2}, {progress_800BF839, 8}}),
              .stores = {{grading_step, 3}, {progress_800BF80F, 2}, {progress_800BF839, 8}}},
             {"grade class 1",
              {grade_class, 1},
              {},
              {{resident_80041098, self}, resident_80074EEC},
              only({{grading_step, 3},
                    {table_marker, 255},
                    {progress_800BF80F, 2},
                    {progress_800BF839, 3},
                    {progress_800BF83A, 0x1504}})},
             {"still playing", {grade_class, 2}, {resident_80041098, 0}, {{resident_80041098, self}}, only()},
             {"done", {grading_step, 3}, {}, {}, only()},
         });
}

}  // namespace
}  // namespace test
