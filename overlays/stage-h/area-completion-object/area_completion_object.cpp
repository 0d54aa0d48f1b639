// The area completion object: it turns while idle until other code starts its sequence, then hands the area's word
// of table C to resident_8004D4C4, runs the first sequence, which places it from the main actor's data, sets the
// area's bit, runs the second sequence once all five bits are set, and makes the area's progress writes. Stages J,
// L and M hold the same three routines over their own tables (stage L's area token, whose presentation step is the
// first sequence), stage V the second sequence alone.
#include "game/camera.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_h::area_completion {
namespace {

struct CompletionObject : Actor {
    FIELD(u8, sequence_step, 0x05)  // in the sequence state
    FIELD(u8, sub_step, 0x06)       // of the two sequence routines
    FIELD(u16, countdown, 0x40)     // the wait before the first sequence
};

/// Main states (Actor::main_state). Other code starts the sequence by storing `sequence`.
enum : u8 { setting_up, idle, sequence, finished };
/// Steps of the sequence.
enum : u8 { resident_calls, wait, first_sequence_step, set_area_bit, second_sequence_step, area_writes, step_count };

/// What differs between the stages that hold the driver: its tables in overlay data, by area_number - 10 but for
/// the step jump table, and the fixed a3 of resident_800519E0.
struct DriverTables {
    Table<u32> call_a2_slots;   // table A: resource_ptr_table indices for a2 of resident_800519E0
    Address fixed_a3;           // its a3
    Table<u32> resource_slots;  // resource_ptr_table indices of the resource word
    Table<u32> table_c;         // by area: the a0 of resident_8004D4C4
    Table<u32> steps;           // by sequence step
    Table<u32> area_jumps;      // by area
};

/// The state tables of the first sequence: sub-step 0's, then table D by area (sub-step 1), then tables E and F by area
/// (sub-step 2, when an area bit is already set and when none is).
struct FirstSequenceTables {
    Address sub_step_0;
    Table<u32> table_d;
    Table<u32> table_e;
    Table<u32> table_f;
};

constexpr u8 five_area_bits = 0x1F;  // the bits of areas 10 to 14

constexpr Routine first_sequence{0x80118934}, second_sequence{0x80118B74};

constexpr s32 value_5 = 5;  // a1 of resident_800519E0
constexpr s16 set_up_80 = 50, set_up_82 = 100, set_up_84 = 50, set_up_86 = 100;
constexpr s16 idle_y_step = 8, idle_turn = 64;
constexpr u16 wait_frames = 60;
constexpr s32 call_80042354_a0 = 1, call_80042354_a1 = 3;
constexpr s16 first_sequence_halves = 4096;  // +0xB8, +0xBA and +0xBC
/// The offsets that the two sequences hand to resident_80084470: the first adds the low halves it leaves to the
/// object's position, the second to the upper halves of the words at view_second_point.
constexpr s16 first_sequence_offset_x = -40, first_sequence_offset_y = -48, first_sequence_offset_z = 0;
constexpr s16 second_sequence_offset_x = 0, second_sequence_offset_y = -1680, second_sequence_offset_z = 1000;
constexpr u8 value_839 = 1, value_236 = 8;  // in progress_800BF839 and scratch_1F800236

/// The progress values that the last step writes for each area: the u16 it stores at progress_800BF83A, and the mask
/// it ORs into progress_800BFE56.
constexpr u16 area_10_value = 0x0607, area_11_value = 0x080C, area_12_value = 0x0105, area_13_value = 0x0404,
              area_14_value = 0x000B;
constexpr u16 area_10_mask = 0x0006, area_11_mask = 0x0030, area_12_mask = 0x0040, area_13_mask = 0x0080,
              area_14_mask = 0x0100;
constexpr u32 area_count = 5;

constexpr Ref<CompletionObject> self{s0};

/// The per-area tables start at area 10.
constexpr u8 area_10 = 10;

u32 area_index() { return u32(area_number) - area_10; }

Address resource_at(Table<u32> slots) { return resource_ptr_table[slots[area_index()]]; }

/// Moves the object by the low halves that resident_80084470 leaves at offset_results, each sum 16 bits.
void move_by_offset(Ref<CompletionObject> object) {
    {
        const u16 x = object->x();
        object->x() = x + u16(offset_results->x());
    }
    {
        const u16 y = object->y();
        object->y() = y + u16(offset_results->y());
    }
    const u16 z = object->z();
    object->z() = z + u16(offset_results->z());
}

/// Places the object at the upper halves of the words at view_second_point plus the low halves at offset_results, each
/// sum 16 bits.
void place_by_view_second_point() {
    {
        const u16 x = view_second_point->x();
        self->x() = x + u16(offset_results->x());
    }
    {
        const u16 y = view_second_point->y();
        self->y() = y + u16(offset_results->y());
    }
    const u16 z = view_second_point->z();
    self->z() = z + u16(offset_results->z());
}

void write_progress_values(u16 value, u16 mask) {
    progress_800BF83A = value;
    progress_800BFE56 = progress_800BFE56 | mask;
}

/// a0: the object. One frame of it.
Answer drive(DriverTables tables) {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int state{v1}, step{v1}, area{v1}, result{v0}, areas{v0};

    ROUTINE(0x80118C98, 11) {
        frame.open();
        self = a0;
        s3 = 1;
        state = self->main_state();
        if (state == idle) goto turn;
        BLOCK(0x80118CC4, 4);
        if (state == sequence) goto run_sequence;
        BLOCK(0x80118CD4, 3);
        if (state == finished) goto call_8007A624;
        BLOCK(0x80118CE0, 2);
        if (state != setting_up) goto leave;

        BLOCK(0x80118CE8, 21);
        s1 = progress_page;
        s2 = resource_ptr_table.address;
        CALL(resident_800519E0(self, value_5, resource_at(tables.call_a2_slots), tables.fixed_a3), 0x80118D3C, 2);
        if (result != 0) goto leave;
        BLOCK(0x80118D44, 15);
        self->resource() = resource_at(tables.resource_slots);
        CALL(resident_80077C40(self, resident_80017FC0, 0), 0x80118D80, 14);
        self->half_54() = 0;
        self->heading() = 0;
        self->half_58() = 0;
        self->kind_active_byte() = 1;
        self->collision_radius() = set_up_80;
        self->half_82() = set_up_82;
        self->vertical_offset() = set_up_84;
        self->vertical_extent_86() = set_up_86;
        self->main_state() = self->main_state() + 1;
        goto leave;

    turn:
        BLOCK(0x80118DB8, 8);
        self->y() = self->y() + idle_y_step;
        self->heading() = self->heading() + idle_turn;
        CALL(resident_8007778C(self), 0x80118DD8, 2);
        CALL(resident_8004190C(self), 0x80118DE0, 2);
        CALL(resident_800518FC(self), 0x80118DE8, 2);
        goto leave;

    run_sequence:
        BLOCK(0x80118DF0, 6);
        step = self->sequence_step();
        if (u32(step) >= step_count) goto leave;
        BLOCK(0x80118E08, 6);
        JUMP(tables.steps[step])
        CASE(0x80118E20, 10) {
            CALL(resident_8004D4C4(s32(tables.table_c[area_index()]), 1), 0x80118E48, 2);
            CALL(resident_8004B0D8(self), 0x80118E50, 4);
            self->countdown() = wait_frames;
            self->sequence_step() = self->sequence_step() + 1;
            goto leave;
        }
        CASE(0x80118E60, 6) {
            {
                const u16 left = self->countdown() - 1;
                self->countdown() = left;
                if (left != 0) goto leave;
            }
            BLOCK(0x80118E78, 7);
            self->sub_step() = 0;
            self->sequence_step() = self->sequence_step() + 1;
            CALL(resident_80042354(call_80042354_a0, call_80042354_a1), 0x80118E94, 2);
            goto leave;
        }
        CASE(0x80118E9C, 2) {
            CALL(moved(first_sequence)(self), 0x80118EA4, 2);
            goto step_done;
        }
        CASE(0x80118EAC, 13) {
            {
                const u8 before = area_bit_byte;
                const u8 with_area_bit = before | u8(1u << (area_index() & 31));
                area_bit_byte = with_area_bit;
                areas = with_area_bit;
            }
            if ((areas & five_area_bits) != five_area_bits) goto skip_second;
            BLOCK(0x80118EE0, 3);
            self->sub_step() = 0;
            self->sequence_step() = self->sequence_step() + 1;
            goto leave;
        skip_second:
            BLOCK(0x80118EEC, 5);
            self->sequence_step() = self->sequence_step() + 2;
            goto leave;
        }
        CASE(0x80118F00, 2) {
            CALL(moved(second_sequence)(self), 0x80118F08);
        step_done:
            // The first sequence's call comes here too.
            BLOCK(0x80118F08, 3);
            if (v0 == 0) goto leave;
            BLOCK(0x80118F14, 4);
            self->sequence_step() = self->sequence_step() + 1;
            goto leave;
        }
        CASE(0x80118F24, 14) {
            self->main_state() = finished;
            progress_800BF839 = value_839;
            progress_800BF80F = 0;
            area = area_index();
            if (u32(area) >= area_count) goto all_areas;
            goto area_writes_step;
        }
        END_JUMP

    area_writes_step:
        BLOCK(0x80118F5C, 6);
        JUMP(tables.area_jumps[area])
        CASE(0x80118F74, 8) {
            write_progress_values(area_10_value, area_10_mask);
            goto all_areas;
        }
        CASE(0x80118F94, 8) {
            write_progress_values(area_11_value, area_11_mask);
            goto all_areas;
        }
        CASE(0x80118FB4, 8) {
            write_progress_values(area_12_value, area_12_mask);
            goto all_areas;
        }
        CASE(0x80118FD4, 8) {
            write_progress_values(area_13_value, area_13_mask);
            goto all_areas;
        }
        CASE(0x80118FF4, 8) {
            write_progress_values(area_14_value, area_14_mask);
        }
        END_JUMP
    all_areas:
        JOIN(0x80119014, 8);
        scratch_1F800236 = value_236;
        morph_position_copy->x() = area_number;
        goto leave;

    call_8007A624:
        BLOCK(0x80119034, 2);
        CALL(resident_8007A624(self), 0x8011903C);
    leave:
        BLOCK(0x8011903C, 7);
        return frame.ret();
    }
}

/// a0: the object. One call of the first sequence, which places it from the main actor's data; 1 on the call on
/// which it ends.
Answer first_sequence_body(FirstSequenceTables tables) {
    // The fifth argument of resident_8004BD64 takes sp+16, below the saved registers.
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Ref<CompletionObject> self{s2};
    constexpr Int step{s0}, one{s1}, status{v1};

    ROUTINE(0x80118934, 10) {
        frame.open();
        self = a0;
        step = self->sub_step();
        one = 1;
        if (step == one) goto sub_step_1;
        BLOCK(0x8011895C, 2);
        if (step == 2) goto sub_step_2;
        BLOCK(0x80118964, 2);
        if (step == 3) goto placing;
        BLOCK(0x8011896C, 2);
        if (step != 0) goto answer_zero;

        BLOCK(0x80118974, 12);
        self->sub_step() = one;
        CALL(resident_object_set_state_table(self, 0, tables.sub_step_0), 0x801189A4, 2);
        self->state_table_status() = 1;
        goto answer_zero;

    sub_step_1:
        BLOCK(0x801189AC, 2);
        CALL(resident_80041098(self), 0x801189B4, 4);
        status = self->state_table_status();
        if (status != SequenceStatus::awaited) goto answer_zero;
        BLOCK(0x801189C4, 14);
        self->sub_step() = self->sub_step() + 1;
        CALL(resident_object_set_state_table(self, 0, tables.table_d[area_index()]), 0x801189FC, 2);
        self->state_table_status() = 1;
        goto answer_zero;

    sub_step_2:
        BLOCK(0x80118A04, 2);
        CALL(resident_80041098(self), 0x80118A0C, 4);
        status = self->state_table_status();
        if (status != SequenceStatus::awaited) goto answer_zero;
        BLOCK(0x80118A1C, 10);
        self->sub_step() = self->sub_step() + 1;
        if ((area_bit_byte & five_area_bits) == 0) goto no_area_bit_set;
        BLOCK(0x80118A44, 5);
        a2 = tables.table_e[area_index()];
        goto set_sub_step_2_table;
    no_area_bit_set:
        BLOCK(0x80118A58, 4);
        a2 = tables.table_f[area_index()];
    set_sub_step_2_table:
        JOIN(0x80118A68, 4);
        CALL(resident_object_set_state_table(self, 0, a2), 0x80118A78, 10);
        self->state_table_status() = 1;
        self->half_B8() = first_sequence_halves;
        self->half_BA() = first_sequence_halves;
        self->half_BC() = first_sequence_halves;
        self->heading() = main_actor->heading();
        goto answer_zero;

    placing:
        BLOCK(0x80118AA0, 2);
        CALL(resident_80041098(self), 0x80118AA8, 4);
        v0 = 1;
        status = self->state_table_status();
        if (status == SequenceStatus::awaited) goto leave;
        BLOCK(0x80118AB8, 9);
        {
            const u32 word_DC = main_actor->word_DC();
            a2 = word_DC;
            const u32 word_D0 = main_actor->word_D0();
            a3 = word_D0;
        }
        CALL(resident_8004BD64(self, 0, a2, a3, 0), 0x80118ADC, 13);
        input_vector->x() = first_sequence_offset_x;
        input_vector->y() = first_sequence_offset_y;
        input_vector->z() = first_sequence_offset_z;
        CALL(resident_80084470(block_1F800118, input_vector, offset_results), 0x80118B10, 16);
        move_by_offset(self);
        CALL(resident_8007778C(self), 0x80118B50, 2);
        CALL(resident_800518FC(self), 0x80118B58);
    answer_zero:
        BLOCK(0x80118B58, 1);
        v0 = 0;
    leave:
        JOIN(0x80118B5C, 6);
        return frame.ret();
    }
}

/// a0: the object. One call of the second sequence, which the driver runs once all five area bits are set, placed
/// from view_second_point; 1 on the call on which it ends.
Answer second_sequence_body(Table<u32> state_tables) {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int step{v1}, status{v1};

    ROUTINE(0x80118B74, 11) {
        frame.open();
        self = a0;
        step = self->sub_step();
        if (step == 1) goto waiting;
        BLOCK(0x80118BA0, 2);
        if (step != 0) goto answer_zero;

        BLOCK(0x80118BA8, 17);
        self->sub_step() = 1;
        input_vector->x() = second_sequence_offset_x;
        input_vector->y() = second_sequence_offset_y;
        input_vector->z() = second_sequence_offset_z;
        CALL(resident_80084470(block_1F800118, input_vector, offset_results), 0x80118BEC, 26);
        place_by_view_second_point();
        CALL(resident_object_set_state_table(self, 0, state_tables[area_index()]), 0x80118C54, 3);
        self->state_table_status() = 1;
        goto answer_zero;

    waiting:
        BLOCK(0x80118C60, 2);
        CALL(resident_80041098(self), 0x80118C68, 4);
        v0 = 1;
        status = self->state_table_status();
        if (status == SequenceStatus::awaited) goto leave;
    answer_zero:
        BLOCK(0x80118C78, 1);
        v0 = 0;
    leave:
        JOIN(0x80118C7C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::area_completion

BODY(stage_h, func_80118C98,
     stage_h::area_completion::drive(
         {{0x80128CE8}, 0x80128978, {0x80128CFC}, {0x80128D10}, {0x80109294}, {0x801092AC}}));
BODY(stage_h, func_80118934,
     stage_h::area_completion::first_sequence_body({0x80128D24, {0x80128DAC}, {0x80128EE0}, {0x80128EF4}}));
BODY(stage_h, func_80118B74, stage_h::area_completion::second_sequence_body({0x8012907C}));

BODY(stage_j, func_80116998,
     stage_h::area_completion::drive(
         {{0x80126D8C}, 0x80126A1C, {0x80126DA0}, {0x80126DB4}, {0x80109288}, {0x801092A0}}));
BODY(stage_j, func_80116634,
     stage_h::area_completion::first_sequence_body({0x80126DC8, {0x80126E50}, {0x80126F84}, {0x80126F98}}));
BODY(stage_j, func_80116874, stage_h::area_completion::second_sequence_body({0x80127120}));

BODY(stage_m, func_801154F8,
     stage_h::area_completion::drive(
         {{0x80124228}, 0x80123EB8, {0x8012423C}, {0x80124250}, {0x80109230}, {0x80109248}}));
BODY(stage_m, func_80115194,
     stage_h::area_completion::first_sequence_body({0x80124264, {0x801242EC}, {0x80124420}, {0x80124434}}));
BODY(stage_m, func_801153D4, stage_h::area_completion::second_sequence_body({0x801245BC}));

BODY(stage_l, func_80115D20,
     stage_h::area_completion::drive(
         {{0x80125028}, 0x80124CB8, {0x8012503C}, {0x80125050}, {0x8010927C}, {0x80109294}}));
BODY(stage_l, func_801159BC,
     stage_h::area_completion::first_sequence_body({0x80125064, {0x801250EC}, {0x80125220}, {0x80125234}}));
BODY(stage_l, func_80115BFC, stage_h::area_completion::second_sequence_body({0x801253BC}));
BODY(stage_v, func_801158EC, stage_h::area_completion::second_sequence_body({0x80126100}));
