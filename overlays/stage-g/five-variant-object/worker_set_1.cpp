// Worker set 1, run by variant 2 of the five-variant object: on a key it makes the handled object, waits for an
// entry, moves the object to a target point, then chooses an id from the key, the one-time id or the id table and
// replaces the object.
#include "overlays/stage-g/five-variant-object/five_variant_object.h"

namespace stage_g::five_variant_object {
namespace {

// Key values that start the set; for the key 0x80 the id choice clears bit 0 or bit 1 of 0x800BFA0F.
constexpr u8 key_0x7F = 0x7F, key_0x80 = 0x80, key_0x92 = 0x92;
// Phases by path. A key start stores 0x81, whose top bit is key_branch_bit. Without a key the
// phase runs 1, then 2 after the replacement, then 3 after the second move, all with that bit
// clear.
constexpr u8 started_phase = 0x81, moved_without_key = 3, replaced_without_key = 2;

constexpr Int key{s1}, k{s2}, base{s3};

/// Waits for the phase to start the move at once, or for a key on a triggered frame, and then makes the object.
Answer wait_for_key_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<FiveVariantObject> record{s0};

    STORES(0x8011A110, 0x8011A118, 0x8011A120, 0x8011A124, 0x8011A128, 0x8011A140, 0x8011A144, 0x8011A14C, 0x8011A1B0,
           0x8011A1B4, 0x8011A1B8, 0x8011A1C0, 0x8011A1C8, 0x8011A1CC, 0x8011A1D0);
    ROUTINE(0x8011A10C, 12) {
        frame.open();
        record = a0;
        base = area_number.address;  // the base of the progress_flags bytes
        // Phase 1 starts the set without a key: no object is made here and no entry is waited for.
        // The move mode of 1 sends the first move to the record's own x and z.
        if (progress_phase_byte != 1) goto triggered;
        BLOCK(0x8011A13C, 5);
        record->state() = WorkerState::moving;
        record->sub_state() = 0;
        record->move_mode() = 1;
        goto epilogue;

    triggered:
        BLOCK(0x8011A150, 4);
        v1 = record->trigger_byte();
        // The driver clears this byte after each run, so a trigger that finds no fitting key is
        // lost and has to be set again.
        if (v1 != 1) goto epilogue;
        BLOCK(0x8011A160, 5);
        k = progress_800BF80A;
        // v1 is 1 here, so progress_800BF80A must be 1 as well. From this point k holds 1, and it
        // keeps it across the call below to serve as the move mode.
        if (k != v1) goto epilogue;
        BLOCK(0x8011A174, 7);
        key = stage_g_key_byte;
        // The wrap to u8 makes one compare cover two keys: 0x7F gives 0 and 0x80 gives 1, while
        // 0x7E gives 0xFF and fails. 0x92 gives 0x13 and needs its own test.
        if (u32(u8(key - key_0x7F)) < 2) goto make;
        BLOCK(0x8011A190, 2);
        if (key != key_0x92) goto epilogue;
    make:
        BLOCK(0x8011A198, 2);
        CALL(make_handled_object_routine(record), 0x8011A1A0, 3);
        // When no object was made, nothing has been stored in the record or the phase, so the set
        // simply stays in waiting.
        if (u16(v0) == 0) goto epilogue;
        BLOCK(0x8011A1AC, 10);
        key = stage_g_key_byte;
        record->half_62() = 0;
        record->move_mode() = s16(k);
        // The key is kept as the identifier because replace_object_body later picks its branch by
        // comparing this field with 0x80 and 0x92.
        record->object_id() = s16(key);
        progress_phase_byte = started_phase;
        record->state() = WorkerState::entry_wait;
        record->sub_state() = 0;
        record->entry_index() = 0;
    epilogue:
        JOIN(0x8011A1D4, 7);
        return frame.ret();
    }
}

// For a record at x 1000, z 1000 the offset point is 670, 730 after a key start and 720, 730
// without one.
constexpr s32 no_key_offset_x = 280, key_offset_x = 330, offset_z = 270;

/// Moves the handled object to the record's own x and z, or to an offset point: x less 330 or 280, z less 270; and
/// hands the speed's high byte to func_801255A4.
Answer move_object_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FiveVariantObject> record{s0};

    STORES(0x80118B54, 0x80118B5C, 0x80118B60, 0x80118B94, 0x80118BE0, 0x80118BE8, 0x80118BF0, 0x80118C24, 0x80118C28);
    ROUTINE(0x80118B50, 9) {
        frame.open();
        record = a0;
        // The state is used twice in a cycle. The first move has the mode set and leads to the
        // replacement; replace_handled_object clears the mode once it has made an object, so the
        // second move goes to the offset point.
        if (record->move_mode() == 0) goto to_offset_point;
        BLOCK(0x80118B74, 4);
        CALL(move_handled_object(record, record->x(), record->z()), 0x80118B84, 3);
        if (u16(v0) == 0) goto call_801255A4;
        BLOCK(0x80118B90, 2);
        // The sub-state is not written here. replace_object_body starts with its choice only if it
        // finds 0 there, which is what each way into the moving state stores.
        record->state() = WorkerState::replacing;
        goto call_801255A4;

    to_offset_point:
        BLOCK(0x80118B98, 6);
        if (!(progress_phase_byte & key_branch_bit)) goto no_key_branch;
        BLOCK(0x80118BB0, 9);
        // The sum is cut back to 16 bits with its sign, so negative coordinates work: a z of -100
        // is 65436 as u16, less 270 is 65166, which reads as -370.
        a2 = s16(u16(record->z()) - offset_z);  // read before x
        CALL(move_handled_object(record, s16(u16(record->x()) - key_offset_x), a2), 0x80118BD4, 3);
        if (u16(v0) == 0) goto call_801255A4;
        BLOCK(0x80118BE0, 5);
        record->state() = WorkerState::entry_wait;
        record->sub_state() = 0;
        // The move mode is 0 on this path, so when this entry ends the driver returns to waiting
        // and clears the phase.
        record->entry_index() = 4;
        goto call_801255A4;

    no_key_branch:
        BLOCK(0x80118BF4, 9);
        a2 = s16(u16(record->z()) - offset_z);  // read before x
        CALL(move_handled_object(record, s16(u16(record->x()) - no_key_offset_x), a2), 0x80118C18, 3);
        if (u16(v0) == 0) goto call_801255A4;
        BLOCK(0x80118C24, 2);
        // Phase 3 differs from 1, so the waiting state does not start another move at once. It
        // needs no sub-state either, since wait_for_key_body does not read one.
        progress_phase_byte = moved_without_key;
        record->state() = WorkerState::waiting;
    call_801255A4:
        JOIN(0x80118C2C, 5);
        // Reached on every run of this state, also the one that changes the state. A speed of
        // 0x300 passes 3.
        CALL(advance_scroll_a(record->speed() >> 8), 0x80118C40, 5);
        return frame.ret();
    }
}

// The replacement's sub-states.
struct Set1Replacement {
    enum : u8 { choose, wait_sequence, counting_80076D68, wait_second_sequence };
};

constexpr Table<s16> table_ids{0x8012A120};
constexpr Table<s16> stock_bit_positions{0x8012A140};  // for table indexes 4 to 15
// Indexes 0 to 3 are given without limit, 4 to 15 draw on id_stock. Separately, indexes 0 to 11 go
// to resident_8006FC34 and 12 to 15 to resident_8006FB0C.
constexpr s32 unstocked_indexes = 4, low_indexes = 12;
constexpr u8 one_time_id = 0x4A, id_0x93 = 0x93, id_0x81 = 0x81, id_0x82 = 0x82;
// While the byte of progress_800BFAB4 at such an id is 0, the id is given without touching the
// stock.
constexpr s32 byte_tested_ids[] = {0x60, 0x5C};
constexpr Address parameters_80129DD0 = 0x80129DD0, parameters_80129DDC = 0x80129DDC;
constexpr s32 call_8006CC1C_a2 = 30;
constexpr u16 counted_answers = 6;
constexpr u32 low_3_bits = 7;  // of scratch_1F80017C
constexpr s32 call_80074590_a0 = 133, call_8003116C_a0 = 8, made_x_offset = 180, made_y_offset = 50;

constexpr Ref<Record800E8008> sequence{s3};
// Several names share a register: g and r are both s0, and choice is v0, where resident_rand
// leaves its answer. Each value must be used up before the other name is written.
constexpr Int sub_state{v1}, one_or_two{s2}, mode{a1}, g{s0}, r{s0}, choice{v0}, w{a0}, p{a2};
constexpr Int bits_800BFA0F{v1}, u{a0};  // their registers are not known
constexpr Ref<Actor> made{v0};

/// Replaces the handled object: chooses what comes next, runs main_actor_sequence and has resident_8003116C make
/// records while the record counts resident_80076D68's answers of 1.
Answer replace_object_body() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, ra};
    constexpr Ref<FiveVariantObject> record{s1};
    constexpr LocalRecord<Position> stack_vector{16};

    STORES(0x80118C58, 0x80118C64, 0x80118C68, 0x80118C6C, 0x80118C70, 0x80118CE8, 0x80118CF0, 0x80118CF4, 0x80118CF8,
           0x80118D00, 0x80118D2C, 0x80118D3C, 0x80118D54, 0x80118D80, 0x80118DA8, 0x80118DB4, 0x80118E14, 0x80118E68,
           0x80118E88, 0x80118EA4, 0x80118EB0, 0x80118EDC, 0x80118EF4, 0x80118F48, 0x80118F58, 0x80118F6C, 0x80118F88,
           0x80118FAC, 0x80118FCC, 0x80118FD8, 0x80119004, 0x80119018, 0x8011901C);
    ROUTINE(0x80118C54, 12) {
        frame.open();
        record = a0;
        sequence = main_actor_sequence;
        sub_state = record->sub_state();
        // Serves as the compare value and later as the value for the sequence's byte +0x76. It
        // must still be 1 in the choose and wait_sequence branches, so it turns to 2 only on the
        // way to the later sub-states.
        one_or_two = 1;
        if (sub_state == one_or_two) goto wait_sequence;
        BLOCK(0x80118C84, 3);
        if (s32(sub_state) >= 2) goto later_sub_states;
        BLOCK(0x80118C90, 2);
        if (sub_state == Set1Replacement::choose) goto choose;
        BLOCK(0x80118C98, 2);
        goto epilogue;
    later_sub_states:
        BLOCK(0x80118CA0, 3);
        one_or_two = 2;
        if (sub_state == one_or_two) goto test_low_3_bits;
        BLOCK(0x80118CAC, 2);
        if (sub_state == Set1Replacement::wait_second_sequence) goto wait_second_sequence;
        BLOCK(0x80118CB4, 2);
        goto epilogue;

    choose:
        BLOCK(0x80118CBC, 6);
        if (progress_phase_byte & key_branch_bit) goto choose_by_key;
        BLOCK(0x80118CD4, 3);
        // Without a key there is no id to choose and no first sequence to wait for: the spawner
        // makes the object and the sub-state jumps straight to the counting.
        CALL(replace_handled_object(record, Maker::spawner), 0x80118CE0, 9);
        record->object_id() = -1;
        progress_phase_byte = replaced_without_key;
        record->countdown_42() = counted_answers;
        sequence->byte_76() = u8(one_or_two);
        record->sub_state() = Set1Replacement::counting_80076D68;
        goto epilogue;

    choose_by_key:
        BLOCK(0x80118D04, 4);
        v1 = record->object_id();
        if (s32(v1) != key_0x80) goto test_key_0x92;
        BLOCK(0x80118D14, 5);
        bits_800BFA0F = progress_800BFA0F;  // read once for the test and the store
        // The two bits are used up in turn. From 3, the first pass leaves 2 and gives 0x81, the
        // next leaves 0 and gives 0x82; with both clear it is 0x82 again.
        if (!(bits_800BFA0F & 1)) goto bit_0_clear;
        BLOCK(0x80118D28, 4);
        progress_800BFA0F = bits_800BFA0F & 0xFE;
        choice = id_0x81;
        goto store_choice;
    bit_0_clear:
        BLOCK(0x80118D38, 4);
        progress_800BFA0F = bits_800BFA0F & 0xFD;
        choice = id_0x82;
        goto store_choice;
    test_key_0x92:
        BLOCK(0x80118D48, 2);
        if (s32(v1) != key_0x92) goto one_time_or_table;
        choice = id_0x93;
    store_choice:
        BLOCK(0x80118D50, 2);
        record->object_id() = s16(choice);
        goto mode_2;

    one_time_or_table:
        BLOCK(0x80118D58, 4);
        // Byte 0 means not drawn yet. The first pass stores 1 and gives the one-time id on an odd
        // random number; if it was even, the next pass finds 1 and gives it for certain. Giving it
        // sets bit 1, so the byte becomes 3 and later passes go to the table.
        v1 = one_time_id_choice;
        if (v1 != 0) goto choice_made_before;
        BLOCK(0x80118D68, 2);
        CALL(resident_rand(), 0x80118D70, 5);
        g = choice & 1;
        one_time_id_choice = one_time_id_choice + 1;
        goto one_time_or_not;
    choice_made_before:
        BLOCK(0x80118D84, 2);
        g = v1 == 1;
    one_time_or_not:
        JOIN(0x80118D8C, 2);
        if (g == 0) goto from_table;
        BLOCK(0x80118D94, 9);
        one_time_id_choice = one_time_id_choice | 2;
        record->object_id() = one_time_id;
        goto mode_2;

    from_table:
        BLOCK(0x80118DB8, 2);
        CALL(resident_rand(), 0x80118DC0, 11);
        r = choice & 15;
        v1 = table_ids[r];
        u = u16(table_ids[r]);
        if (v1 == byte_tested_ids[0]) goto byte_tested;
        BLOCK(0x80118DEC, 2);
        if (v1 != byte_tested_ids[1]) goto stocked;
    byte_tested:
        BLOCK(0x80118DF4, 7);
        if (progress_800BFAB4[v1] != 0) goto stocked_after_test;
        BLOCK(0x80118E10, 2);
        record->object_id() = s16(u);
        goto low_index_test;
    stocked_after_test:
        BLOCK(0x80118E18, 1);
    stocked:
        JOIN(0x80118E1C, 5);
        w = id_stock;
        if (s32(r) < unstocked_indexes) goto store_table_id;
        BLOCK(0x80118E30, 11);
        p = stock_bit_positions[r - unstocked_indexes];
        // The stock packs two-bit counts, each at its own bit position. With p = 4 and a stock of
        // 0x30 the count is 3, and taking one leaves 0x20. As the count is above 0, the
        // subtraction cannot borrow from a neighbouring count.
        if (((s32(w) >> (p & 31)) & 3) <= 0) goto exhausted;
        BLOCK(0x80118E5C, 4);
        id_stock = u16(w - (1 << (p & 31)));
        goto keep_index;
    exhausted:
        BLOCK(0x80118E6C, 1);
        // An id that has run out is replaced by the one at index 0, which has no count. This also
        // puts a draw of 12 to 15 on the low-index path below.
        r = 0;
    keep_index:
        JOIN(0x80118E70, 1);
    store_table_id:
        JOIN(0x80118E74, 6);
        record->object_id() = s16(u16(table_ids[r]));
    low_index_test:
        JOIN(0x80118E8C, 3);
        if (s32(r) >= low_indexes) goto mode_2;
        BLOCK(0x80118E98, 7);
        record->half_62() = 1;
        // Must be stored before the call, since replace_handled_object reads the identifier from
        // the record. An id of 0x60 would become 0xE0.
        record->object_id() = record->object_id() | 0x80;
        mode = Maker::made_by_8006FC34;
        goto replace;
    mode_2:
        BLOCK(0x80118EB4, 2);
        mode = Maker::made_by_8006FB0C;
    replace:
        JOIN(0x80118EBC, 2);
        CALL(replace_handled_object(record, mode), 0x80118EC4, 7);
        a1 = parameters_80129DD0;
        // This count shares +0x42 with distance_left, so it may be set only when the move is over,
        // and must have run out before the next one starts.
        record->countdown_42() = counted_answers;
        goto start_sequence;

    wait_sequence:
        BLOCK(0x80118EE0, 2);
        CALL(resident_8006CDCC(sequence), 0x80118EE8, 2);
        if (v0 == 0) goto epilogue;
        BLOCK(0x80118EF0, 2);
        sequence->byte_76() = u8(one_or_two);
        goto next_sub_state;

    test_low_3_bits:
        BLOCK(0x80118EF8, 6);
        // Records are made only on frames whose low three bits are all 0; the other frames still
        // reach the counting call below.
        if (scratch_1F80017C & low_3_bits) goto call_80076D68;
        BLOCK(0x80118F10, 3);
        CALL(resident_80074590(call_80074590_a0, 0, 0), 0x80118F1C, 2);
        CALL(resident_rand(), 0x80118F24, 3);
        // An odd random number puts the new record 180 to the plus side of x, an even one 180 to
        // the minus side; y is less 50 in both cases.
        if (!(v0 & 1)) goto x_less_offset;
        BLOCK(0x80118F30, 3);
        v0 = u16(record->x()) + made_x_offset;
        goto store_vector;
    x_less_offset:
        BLOCK(0x80118F3C, 3);
        v0 = u16(record->x()) - made_x_offset;
    store_vector:
        JOIN(0x80118F48, 10);
        stack_vector->x() = s16(v0);
        stack_vector->z() = record->z();
        stack_vector->y() = s16(u16(record->y()) - made_y_offset);
        CALL(resident_8003116C(call_8003116C_a0, word(stack_vector), 0), 0x80118F70, 3);
        if (made == 0) goto call_80076D68;
        BLOCK(0x80118F7C, 4);
        made->flag_byte_28() |= 0x80;
    call_80076D68:
        JOIN(0x80118F8C, 2);
        CALL(resident_80076D68(record), 0x80118F94, 3);
        // Only an answer of exactly 1 counts, and the sixth ends this sub-state; until then it
        // repeats.
        if (v0 != 1) goto epilogue;
        BLOCK(0x80118FA0, 7);
        if (--record->countdown_42() != 0) goto epilogue;
        BLOCK(0x80118FBC, 5);
        sequence->byte_76() = 0;
        // After a key start a second sequence follows and sub-state 3 waits for it; without one
        // the second move begins at once.
        if (progress_phase_byte & key_branch_bit) goto start_with_80129DDC;
        BLOCK(0x80118FD0, 3);
        record->state() = WorkerState::moving;
        goto clear_sub_state;
    start_with_80129DDC:
        BLOCK(0x80118FDC, 4);
        a1 = parameters_80129DDC;
    start_sequence:
        JOIN(0x80118FEC, 2);
        // Shared by both starts, with a1 set before the jump. The step after it takes the
        // sub-state from 0 to 1 or from 2 to 3, and wait_sequence uses the same step to go from 1
        // to 2.
        CALL(resident_8006CC1C(sequence, a1, call_8006CC1C_a2), 0x80118FF4);
    next_sub_state:
        BLOCK(0x80118FF4, 5);
        record->sub_state() = record->sub_state() + 1;
        goto epilogue;

    wait_second_sequence:
        BLOCK(0x80119008, 2);
        CALL(resident_8006CDCC(sequence), 0x80119010, 2);
        if (v0 == 0) goto epilogue;
        BLOCK(0x80119018, 1);
        record->state() = WorkerState::moving;
    clear_sub_state:
        JOIN(0x8011901C, 1);
        // The next state reads the same sub-state byte, so it must not inherit 2 or 3 from here.
        record->sub_state() = 0;
    epilogue:
        JOIN(0x80119020, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::five_variant_object

// The set_1 table in set_drivers.cpp calls these three by address, so the addresses in both places
// must agree.
BODY(stage_g, func_8011A10C, stage_g::five_variant_object::wait_for_key_body());
BODY(stage_g, func_80118B50, stage_g::five_variant_object::move_object_body());
BODY(stage_g, func_80118C54, stage_g::five_variant_object::replace_object_body());
