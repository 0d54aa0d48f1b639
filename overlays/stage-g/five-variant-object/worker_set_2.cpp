// Worker set 2, run by variant 3 of the five-variant object: once its child's byte +0x2B reads 2, it raises
// the ramp, makes the handled object from a mapped key, moves it to its own x and z, lowers the ramp, replaces the
// object under two main_actor_sequence runs, with a record made by resident_8003116C, raises the ramp again and moves
// the new object to its x and its z less 450.
#include "overlays/stage-g/five-variant-object/sets_2_and_3.h"

namespace stage_g::five_variant_object {
namespace {

constexpr u8 object_made = 2, cycle_over = 1;  // values of byte +0

constexpr Ref<FiveVariantObject> record{s0};
constexpr Int sub_state{s1}, one{s2};

/// Waits for the child, raises the ramp, waits for a key, or lowers the ramp, by sub-state.
Answer wait_with_ramp() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};

    STORES(0x80119040, 0x80119048, 0x8011904C, 0x80119050, 0x801190B8, 0x801190F4, 0x801190FC, 0x80119144, 0x80119148,
           0x8011914C, 0x80119154, 0x80119180, 0x8011918C, 0x80119190, 0x80119194);
    ROUTINE(0x8011903C, 10) {
        frame.open();
        record = a0;
        sub_state = record->sub_state();
        one = 1;
        RUN(0x80119064, 0x801190F8, wait_for_child_or_raise(record, sub_state, one));
        SELECT(verdict())
        WHEN(to_key_wait) goto for_key;
        WHEN(to_lowering) goto lower;
        WHEN(to_cleared_sub_state) goto clear_sub_state;
        else goto epilogue;

    for_key:
        BLOCK(0x80119100, 4);
        if (record->flag_byte() != one) goto epilogue;
        BLOCK(0x80119110, 4);
        if (progress_800BF80A != one) goto epilogue;
        BLOCK(0x80119120, 2);
        CALL(map_key_to_id(record), 0x80119128, 2);
        if (v0 == 0) goto epilogue;
        BLOCK(0x80119130, 2);
        CALL(make_handled_object_routine(record), 0x80119138, 3);
        if (u16(v0) == 0) goto epilogue;
        BLOCK(0x80119144, 5);
        record->kind_active_byte() = object_made;
        record->state() = WorkerState::entry_wait;
        record->sub_state() = 0;
        record->entry_index() = 1;
        goto epilogue;

    lower:
        RUN(0x80119158, 0x8011917C, lower_ramp(record));
        SELECT(verdict())
        WHEN(to_cycle_end) goto cycle_done;
        WHEN(to_cleared_sub_state) goto clear_sub_state;
        else goto epilogue;
    cycle_done:
        BLOCK(0x80119184, 4);
        record->child_record()->byte_2B() = 0;
        record->kind_active_byte() = cycle_over;
    clear_sub_state:
        JOIN(0x80119194, 1);
        record->sub_state() = 0;
    epilogue:
        JOIN(0x80119198, 6);
        return frame.ret();
    }
}

constexpr s32 second_half_z_offset = 450;

/// Moves the handled object to the record's x and z, or in the second half to its x and its z less 450; then lowers
/// the ramp, or runs entry 5.
Answer move_to_target() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x8011A1F4, 0x8011A1FC, 0x8011A22C, 0x8011A234, 0x8011A260, 0x8011A268, 0x8011A26C);
    ROUTINE(0x8011A1F0, 8) {
        frame.open();
        record = a0;
        if (record->move_mode() == 0) goto second_half;
        BLOCK(0x8011A210, 4);
        CALL(move_handled_object(a0, record->x(), record->z()), 0x8011A220, 3);
        if (u16(v0) == 0) goto epilogue;
        BLOCK(0x8011A22C, 3);
        record->state() = WorkerState::waiting;
        record->sub_state() = Waiting::lower;
        goto epilogue;

    second_half:
        BLOCK(0x8011A238, 7);
        CALL(move_handled_object(record, record->x(), s16(u16(record->z()) - second_half_z_offset)), 0x8011A254, 3);
        if (u16(v0) == 0) goto epilogue;
        BLOCK(0x8011A260, 4);
        record->state() = WorkerState::entry_wait;
        record->sub_state() = 0;
        record->entry_index() = 5;
    epilogue:
        JOIN(0x8011A270, 4);
        return frame.ret();
    }
}

constexpr Address parameters_80129DF4 = 0x80129DF4, parameters_80129DE8 = 0x80129DE8;
constexpr s32 call_8006CC1C_a2 = 30;
constexpr u16 counted_answers = 6;
constexpr u32 low_3_bits = 7;
constexpr s32 call_8003116C_a0 = 0x301, call_8003116C_a2 = -40, made_y_offset = 180, made_z_offset = 200;
constexpr s32 call_80074590_a0 = 0x86, countdown_end_a0 = 0x2A, countdown_end_a1 = 0x11;
constexpr u8 made_lifecycle = Life::state_2;

constexpr Ref<Record800E8008> sequence{s3};
constexpr Ref<SpawnedRecord> made{v0};
constexpr Ref<Actor> kept_record{v1};  // its register is not known

/// Replaces the handled object with one made by its id, under two main_actor_sequence runs, and keeps a record made by
/// resident_8003116C until resident_80076D68 has answered 1 six times.
Answer replace_with_made_record() {
    constexpr Frame frame{56, 32, s0, s3, ra, s2, s1};
    constexpr LocalRecord<Position> stack_vector{16};

    STORES(0x801191B4, 0x801191C0, 0x801191C4, 0x801191C8, 0x801191CC, 0x80119238, 0x80119254, 0x80119260, 0x80119270,
           0x80119284, 0x80119294, 0x801192A4, 0x801192BC, 0x80119300, 0x80119330, 0x80119344, 0x80119358, 0x8011936C,
           0x80119370);
    ROUTINE(0x801191B0, 12) {
        frame.open();
        record = a0;
        sub_state = record->sub_state();
        one = 1;
        sequence = main_actor_sequence;
        if (sub_state == Replacement::wait_sequence) goto wait_first_sequence;
        RUN(0x801191E0, 0x80119210, replacing_tree(sub_state));
        SELECT(verdict())
        WHEN(to_replace) goto replace;
        WHEN(to_counting) goto test_low_3_bits;
        WHEN(to_second_sequence) goto wait_second_sequence;
        else goto epilogue;

    replace:
        BLOCK(0x80119218, 2);
        CALL(replace_handled_object(a0, Maker::made_by_8006FB0C), 0x80119220, 7);
        record->countdown_42() = counted_answers;
        CALL(resident_8006CC1C(sequence, parameters_80129DF4, call_8006CC1C_a2), 0x8011923C, 2);
        goto next_sub_state;

    wait_first_sequence:
        BLOCK(0x80119244, 2);
        CALL(resident_8006CDCC(sequence), 0x8011924C, 2);
        if (v0 == 0) goto epilogue;
        BLOCK(0x80119254, 13);
        sequence->byte_76() = u8(one);
        stack_vector->x() = s16(u16(record->x()));
        stack_vector->y() = s16(u16(record->y()) - made_y_offset);
        stack_vector->z() = s16(u16(record->z()) - made_z_offset);
        CALL(resident_8003116C(call_8003116C_a0, word(stack_vector), call_8003116C_a2), 0x80119288, 3);
        if (made == 0) goto next_sub_state;
        BLOCK(0x80119294, 11);
        record->made_record() = made;
        made->flag_byte_28() |= 0x80;
        made->byte_2B() = progress_800BF901 >> 7;
        goto next_sub_state;

    test_low_3_bits:
        BLOCK(0x801192C0, 6);
        if (running_counter & low_3_bits) goto call_80076D68;
        BLOCK(0x801192D8, 3);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x801192E4);
    call_80076D68:
        BLOCK(0x801192E4, 2);
        CALL(resident_80076D68(record), 0x801192EC, 2);
        if (v0 != one) goto epilogue;
        BLOCK(0x801192F4, 7);
        if (--record->countdown_42() != 0) goto epilogue;
        BLOCK(0x80119310, 3);
        CALL(resident_80074590(countdown_end_a0, countdown_end_a1, 0), 0x8011931C, 6);
        sequence->byte_76() = 0;
        CALL(resident_8006CC1C(sequence, parameters_80129DE8, call_8006CC1C_a2), 0x80119334, 4);
        kept_record = record->made_record();  // read once: the next block only stores through it
        if (kept_record == 0) goto next_sub_state;
        BLOCK(0x80119344, 1);
        kept_record->lifecycle_byte() = made_lifecycle;
    next_sub_state:
        JOIN(0x80119348, 5);
        record->sub_state() = record->sub_state() + 1;
        goto epilogue;

    wait_second_sequence:
        RUN(0x8011935C, 0x8011936C, second_sequence_wait(record, sequence));
    epilogue:
        JOIN(0x80119374, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::five_variant_object

BODY(stage_g, func_8011903C, stage_g::five_variant_object::wait_with_ramp());
BODY(stage_g, func_8011A1F0, stage_g::five_variant_object::move_to_target());
BODY(stage_g, func_801191B0, stage_g::five_variant_object::replace_with_made_record());
