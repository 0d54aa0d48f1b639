// The tally object: set up with area_section 3, it counts how many of four progress bytes hold 255,
// turns the count into a score, and then plays a grading sequence that ends in the progress values that the grade class
// calls for. With area_section 4 and 5 it faces ref_position.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_k::tally {
namespace {

struct TallyObject : Actor {
    FIELD(u8, grading_step, 0x05)
    FIELD(u8, table_marker, 0x70)
    FIELD(u8, grade, 0x7A)
    FIELD(u8, grade_class, 0xBF)
};

/// Values of area_section that the tally acts in.
enum Section : u8 { tallying = 3, section_4 = 4, section_5 = 5, section_6 = 6 };
/// Values of the grading sequence's step byte +0x05.
enum Step : u8 { starting, first_table, second_table, done_step };
enum GradeClass : u8 { class_0, class_1, class_2 };

constexpr s32 call_800519E0_a1 = 13, sections_3_4_a2 = 0, section_5_a2 = 1;
constexpr Cell<u32> call_800519E0_a2 = resource_ptr_table[24], resource_word = resource_ptr_table[34];
constexpr Address data_80117438 = 0x80117438, data_8011AD3C = 0x8011AD3C;
constexpr Address first_table_address = 0x80116374, grades_2_3_table = 0x801162BC, grades_4_5_table = 0x801162DC;

// The four tallied bytes: each one at 255 counts one. The byte 0x800BF93B is not one of them.

/// The scores from which grades 3 and 4 are given, and the count word that turns grade 4 into 5.
constexpr s32 grade_3_score = 100, grade_4_score = 133;
constexpr u32 grade_5_count = 4;
constexpr u8 grade_2 = 2, grade_3 = 3, grade_4 = 4, grade_5 = 5;
/// The values written to 0x800BF839 at the end of the sequence by grade class, and the 0x800BF83A value of classes 1
/// and 2.
constexpr u8 class_0_value_839 = 8, class_1_2_value_839 = 3;
constexpr u16 class_1_2_value_83A = 0x1504;
constexpr s32 turn_step = 128;
/// The table marker +0x70: written after each table is started; 255 ends the table.
constexpr u8 table_marker_written = 2, table_ended = 255;

constexpr Routine grading_sequence{0x8010E71C};

Call angle_to_ref_position(Ptr<TallyObject> self) {
    const s16 x = ref_position->x();
    return resident_800782B0(word(self->position()), x, ref_position->z());
}

void count_tallied_byte() { count_word = count_word + 1; }

/// a0: the tally object. One step of the grading sequence: the first table, the grade and its table, then the closing
/// progress values.
Answer grading_sequence_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TallyObject> self{s0};
    constexpr Int step{s1}, score{v0}, count{a0}, grade{v1}, grade_class{v1}, table{a2};

    ROUTINE(0x8010E71C, 9) {
        frame.open();
        self = a0;
        step = self->grading_step();
        if (step == first_table) goto first_playing;
        RUN(0x8010E740, 0x8010E764, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(starting) goto start;
        WHEN(second_table) goto second_playing;
        else goto leave;

    start:
        BLOCK(0x8010E76C, 6);
        self->grading_step() = first_table;
        table = first_table_address;
        goto set_state_table;

    first_playing:
        BLOCK(0x8010E784, 2);
        CALL(resident_80041098(self), 0x8010E78C, 4);
        if (self->table_marker() != table_ended) goto leave;
        BLOCK(0x8010E79C, 11);
        self->grading_step() = self->grading_step() + 1;
        score = score_word;
        count = count_word;
        if (s32(score) >= grade_4_score) goto grade_4_or_5;
        BLOCK(0x8010E7C8, 3);
        grade = grade_3;
        if (s32(score) >= grade_3_score) goto store_grade;
        BLOCK(0x8010E7D4, 1);
        grade = grade_2;
    store_grade:
        JOIN(0x8010E7D8, 7);
        self->grade() = grade;
        CALL(resident_object_set_state_table(self, data_8011AD3C, grades_2_3_table), 0x8010E7F4, 2);
        self->grade_class() = class_0;
        goto mark;

    grade_4_or_5:
        BLOCK(0x8010E7FC, 2);
        if (u32(count) != grade_5_count) goto grade_4_only;
        BLOCK(0x8010E804, 4);
        self->grade() = grade_5;
        grade_class = class_2;
        goto grades_4_5;
    grade_4_only:
        BLOCK(0x8010E814, 2);
        self->grade() = grade_4;
        grade_class = class_1;
    grades_4_5:
        JOIN(0x8010E81C, 5);
        self->grade_class() = grade_class;
        table = grades_4_5_table;
    set_state_table:
        JOIN(0x8010E830, 2);
        CALL(resident_object_set_state_table(self, data_8011AD3C, table), 0x8010E838);
    mark:
        BLOCK(0x8010E838, 3);
        self->table_marker() = table_marker_written;
        goto leave;

    second_playing:
        BLOCK(0x8010E844, 2);
        CALL(resident_80041098(self), 0x8010E84C, 4);
        if (self->table_marker() != table_ended) goto leave;
        BLOCK(0x8010E85C, 5);
        self->grading_step() = self->grading_step() + 1;
        CALL(resident_80074EEC(), 0x8010E870, 7);
        progress_800BF80F = step;
        if (self->grade_class() != class_0) goto class_1_or_2;
        BLOCK(0x8010E88C, 3);
        progress_800BF839 = class_0_value_839;
        goto leave;
    class_1_or_2:
        BLOCK(0x8010E898, 3);
        progress_800BF839 = class_1_2_value_839;
        progress_800BF83A = class_1_2_value_83A;
    leave:
        JOIN(0x8010E8A4, 5);
        return frame.ret();
    }
}

/// a0: the tally object. Once a frame.
Answer tally_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<TallyObject> self{s0};
    constexpr Int life{v1}, current_section{s1}, answer{v0}, count{a3}, call_a2{a2};

    ROUTINE(0x8010E8B8, 9) {
        frame.open();
        self = a0;
        life = self->main_state();
        if (life == Life::running) goto run;
        RUN(0x8010E8DC, 0x8010E908, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_3) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8010E910, 7);
        CALL(resident_800519E0(self, call_800519E0_a1, call_800519E0_a2, data_80117438), 0x8010E92C, 2);
        if (answer) goto leave;
        BLOCK(0x8010E934, 22);
        set_extents(self, 80, 160, 160, 288);
        self->main_state() = self->main_state() + 1;
        self->resource() = resource_word;
        raise_flags_0B_top_bit(self);
        current_section = area_section;
        RUN(0x8010E98C, 0x8010E9B0,
            section::pass_split_tree_of_three_keys(current_section, section_4, tallying, section_5));
        SELECT(current_section)
        WHEN(tallying) {
            BLOCK(0x8010E9B8, 4);
            if (tallied_byte_939 != progress_255) goto byte_93A;
            BLOCK(0x8010E9C8, 5);
            count_tallied_byte();
        byte_93A:
            JOIN(0x8010E9DC, 4);
            if (tallied_byte_93A != progress_255) goto byte_93C;
            BLOCK(0x8010E9EC, 5);
            count_tallied_byte();
        byte_93C:
            JOIN(0x8010EA00, 4);
            if (tallied_byte_93C != progress_255) goto byte_93D;
            BLOCK(0x8010EA10, 5);
            count_tallied_byte();
        byte_93D:
            JOIN(0x8010EA24, 4);
            if (tallied_byte_93D != progress_255) goto score;
            BLOCK(0x8010EA34, 6);
            count_tallied_byte();
        score:
            JOIN(0x8010EA4C, 10);
            {
                const s32 base = score_base;
                count = count_word;
                score_word = base - s32(count);
            }
            // No value is set in a3 for this call: it still holds the count word.
            CALL(resident_80077C40(self, data_8011AD3C, sections_3_4_a2), 0x8010EA74, 2);
            goto leave;
        }
        WHEN(section_4) {
            BLOCK(0x8010EA7C, 5);
            call_a2 = sections_3_4_a2;
            goto start_facing;
        }
        WHEN(section_5) {
            BLOCK(0x8010EA90, 3);
            call_a2 = section_5_a2;
        start_facing:
            JOIN(0x8010EA9C, 2);
            CALL(resident_80077C40(self, data_8011AD3C, call_a2), 0x8010EAA4, 6);
            CALL(angle_to_ref_position(self), 0x8010EABC, 2);
            self->heading() = v0;
        }
        goto leave;

    run:
        BLOCK(0x8010EAC4, 5);
        current_section = area_section;
        if (current_section != tallying) goto not_tallying;
        BLOCK(0x8010EAD8, 2);
        CALL(grading_sequence(self), 0x8010EAE0, 2);
        goto byte_1_tail;
    not_tallying:
        BLOCK(0x8010EAE8, 2);
        if (current_section < tallying) goto tail;
        BLOCK(0x8010EAF0, 3);
        if (current_section >= section_6) goto tail;
        BLOCK(0x8010EAFC, 4);
        if (progress_800BF841 == 0) goto turn;
        BLOCK(0x8010EB0C, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8010EB18, 2);
        goto leave;
    turn:
        BLOCK(0x8010EB20, 5);
        CALL(angle_to_ref_position(self), 0x8010EB34, 5);
        CALL(resident_angle_approach(s16(v0), self->heading(), turn_step), 0x8010EB48, 1);
        self->heading() = v0;
    tail:
        JOIN(0x8010EB4C, 1);
    byte_1_tail:
        JOIN(0x8010EB50, 3);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8010EB5C, 2);
        CALL(resident_8004190C(self), 0x8010EB64, 2);
        CALL(resident_800518FC(self), 0x8010EB6C, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8010EB74, 2);
        CALL(resident_8007A624(self), 0x8010EB7C);
    leave:
        BLOCK(0x8010EB7C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::tally

BODY(stage_k, func_8010E71C, stage_k::tally::grading_sequence_body());
BODY(stage_k, func_8010E8B8, stage_k::tally::tally_object());
