// Worker set 3, run by variant 4 of the five-variant object: like set 2, but for two keys of its own;
// the counter byte 0x800BFA0B decides after the first move whether it runs a second entry and waits for the next key,
// or lowers the level and goes through the replacement.
#include "overlays/stage-g/five-variant-object/sets_2_and_3.h"

namespace stage_g::five_variant_object {
namespace {

constexpr u8 object_made = 2, cycle_over = 1;  // values of byte +0
constexpr u8 key_0x83 = 0x83;                  // and the one after it

constexpr Ref<FiveVariantObject> record{s0};
constexpr Ref<Actor> child{v0};

/// Waits for the child, raises the ramp, waits for one of the set's keys, or lowers the ramp, by sub-state.
Answer set_3_waiting() {
    constexpr Frame frame{32, 16, s0, ra, s2, s1};
    constexpr Int sub_state{s1}, one{s2};

    STORES(0x80119394, 0x8011939C, 0x801193A0, 0x801193A4, 0x8011940C, 0x80119448, 0x80119450, 0x801194A8, 0x801194AC,
           0x801194B0, 0x801194B8, 0x801194E4, 0x801194EC, 0x801194F0, 0x801194F4);
    ROUTINE(0x80119390, 10) {
        frame.open();
        record = a0;
        sub_state = record->sub_state();
        one = 1;
        RUN(0x801193B8, 0x8011944C, wait_for_child_or_raise(record, sub_state, one));
        SELECT(verdict())
        WHEN(to_key_wait) goto for_key;
        WHEN(to_lowering) goto lower;
        WHEN(to_cleared_sub_state) goto clear_sub_state;
        else goto epilogue;

    for_key:
        BLOCK(0x80119454, 4);
        if (record->flag_byte() != one) goto epilogue;
        BLOCK(0x80119464, 5);
        if (progress_800BF80A != one) goto epilogue;
        BLOCK(0x80119478, 7);
        if (u32(u8(stage_g_key_byte - key_0x83)) >= 2) goto epilogue;
        BLOCK(0x80119494, 2);
        CALL(make_handled_object_routine(record), 0x8011949C, 3);
        if (u16(v0) == 0) goto epilogue;
        BLOCK(0x801194A8, 5);
        record->kind_active_byte() = object_made;
        record->state() = WorkerState::entry_wait;
        record->sub_state() = 0;
        record->entry_index() = 2;
        goto epilogue;

    lower:
        RUN(0x801194BC, 0x801194E0, lower_ramp(record));
        SELECT(verdict())
        WHEN(to_cycle_end) goto cycle_done;
        WHEN(to_cleared_sub_state) goto clear_sub_state;
        else goto epilogue;
    cycle_done:
        BLOCK(0x801194E8, 3);
        // The record's own byte +0 is written before the child's byte +0x2B.
        child = record->child_record();
        record->kind_active_byte() = cycle_over;
        child->byte_2B() = 0;
    clear_sub_state:
        JOIN(0x801194F4, 1);
        record->sub_state() = 0;
    epilogue:
        JOIN(0x801194F8, 6);
        return frame.ret();
    }
}

constexpr s32 second_half_z_offset = 450;

/// Moves the handled object to the record's x and z, or in the second half to its x and its z less 450, and counts
/// in the counter byte: a move to x and z at a count of 0 runs another entry, every other move lowers the ramp.
Answer set_3_moving() {
    constexpr Frame frame{24, 16, s0, ra};

    STORES(0x8011A34C, 0x8011A354, 0x8011A398, 0x8011A3A0, 0x8011A3A8, 0x8011A3AC, 0x8011A3B4, 0x8011A3F0, 0x8011A3F8,
           0x8011A3FC);
    ROUTINE(0x8011A348, 8) {
        frame.open();
        record = a0;
        if (record->move_mode() == 0) goto second_half;
        BLOCK(0x8011A368, 4);
        CALL(move_handled_object(a0, record->x(), record->z()), 0x8011A378, 3);
        if (u16(v0) == 0) goto epilogue;
        BLOCK(0x8011A384, 5);
        if (five_variant_counter_byte != 0) goto lower;
        BLOCK(0x8011A398, 8);
        five_variant_counter_byte = 1;
        record->state() = WorkerState::entry_wait;
        record->move_mode() = 0;
        record->sub_state() = 0;
        record->entry_index() = 5;
        goto epilogue;

    second_half:
        BLOCK(0x8011A3B8, 7);
        CALL(move_handled_object(record, record->x(), s16(u16(record->z()) - second_half_z_offset)), 0x8011A3D4, 3);
        if (u16(v0) == 0) goto epilogue;
        BLOCK(0x8011A3E0, 5);
        five_variant_counter_byte = five_variant_counter_byte + 1;
    lower:
        JOIN(0x8011A3F4, 3);
        record->state() = WorkerState::waiting;
        record->sub_state() = Waiting::lower;
    epilogue:
        JOIN(0x8011A400, 4);
        return frame.ret();
    }
}

constexpr s16 replacement_id = 0x48;
constexpr Address parameters_80129E0C = 0x80129E0C, parameters_80129E00 = 0x80129E00;
constexpr s32 call_8006CC1C_a2 = 30;
constexpr u16 counted_answers = 6;
constexpr u32 low_3_bits = 7;  // of running_counter
constexpr s32 call_80074590_a0 = 0x87, call_8003116C_a0 = 0x302, call_8003116C_a2 = -40;

constexpr Ref<Record800E8008> sequence{s2};
constexpr Ref<Actor> made{v0};
constexpr Int constant_one{s1}, parameters{a1};

/// Replaces the handled object with one of id 0x48 under two main_actor_sequence runs, with records that
/// resident_8003116C makes at the record's +0x2C until resident_80076D68 has answered 1 six times.
Answer set_3_replacing() {
    constexpr Frame frame{32, 16, s0, s2, ra, s1};
    constexpr Int sub_state{v1};

    STORES(0x80119514, 0x80119520, 0x80119524, 0x80119528, 0x80119580, 0x8011959C, 0x801195B4, 0x80119604, 0x80119628,
           0x80119644, 0x80119660, 0x80119674, 0x80119678);
    ROUTINE(0x80119510, 11) {
        frame.open();
        record = a0;
        sub_state = record->sub_state();
        constant_one = 1;
        sequence = main_actor_sequence;
        if (sub_state == Replacement::wait_sequence) goto wait_first_sequence;
        RUN(0x8011953C, 0x8011956C, replacing_tree(sub_state));
        SELECT(verdict())
        WHEN(to_replace) goto replace;
        WHEN(to_counting) goto test_low_3_bits;
        WHEN(to_second_sequence) goto wait_second_sequence;
        else goto epilogue;

    replace:
        BLOCK(0x80119574, 4);
        record->object_id() = replacement_id;
        CALL(replace_handled_object(record, Maker::made_by_8006FB0C), 0x80119584, 7);
        record->countdown_42() = counted_answers;
        parameters = parameters_80129E0C;
        goto start_sequence;

    wait_first_sequence:
        BLOCK(0x801195A0, 2);
        CALL(resident_8006CDCC(sequence), 0x801195A8, 2);
        if (v0 == 0) goto epilogue;
        BLOCK(0x801195B0, 2);
        sequence->byte_76() = u8(constant_one);
        goto next_sub_state;

    test_low_3_bits:
        BLOCK(0x801195B8, 6);
        if (running_counter & low_3_bits) goto call_80076D68;
        BLOCK(0x801195D0, 3);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x801195DC, 4);
        CALL(resident_8003116C(call_8003116C_a0, record + 0x2C, call_8003116C_a2), 0x801195EC, 3);
        if (made == 0) goto call_80076D68;
        BLOCK(0x801195F8, 4);
        made->flag_byte_28() |= 0x80;
    call_80076D68:
        JOIN(0x80119608, 2);
        CALL(resident_80076D68(record), 0x80119610, 3);
        if (v0 != constant_one) goto epilogue;
        BLOCK(0x8011961C, 7);
        if (--record->countdown_42() != 0) goto epilogue;
        BLOCK(0x80119638, 4);
        parameters = parameters_80129E00;
        sequence->byte_76() = 0;
    start_sequence:
        JOIN(0x80119648, 2);
        CALL(resident_8006CC1C(sequence, parameters, call_8006CC1C_a2), 0x80119650);
    next_sub_state:
        BLOCK(0x80119650, 5);
        record->sub_state() = record->sub_state() + 1;
        goto epilogue;

    wait_second_sequence:
        RUN(0x80119664, 0x80119674, second_sequence_wait(record, sequence));
    epilogue:
        JOIN(0x8011967C, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::five_variant_object

BODY(stage_g, func_80119390, stage_g::five_variant_object::set_3_waiting());
BODY(stage_g, func_8011A348, stage_g::five_variant_object::set_3_moving());
BODY(stage_g, func_80119510, stage_g::five_variant_object::set_3_replacing());
