// The steps of kinds 3, 4, 5, 131 and 132 of the kind-switched object: their set-up, the flag step that moves their
// value on, and the follow sequence of kinds 131 and 132, which are placed between the two records that main_actor
// points to, and after which they continue as kinds 3 and 4.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/record_midway.h"
#include "game/stage-e/routines.h"
#include "overlays/stage-e/kind-switched-objects/kind_switched.h"

namespace stage_e_kind_switched {
namespace {

enum FlagStep : u8 { armed, flag_seen };
enum Following : u8 { follow_until_255, follow_until_0, wait_until_255 };

constexpr int value_5632 = 5632;
constexpr Address table_80135628 = 0x80135628;
constexpr int kind_active_2 = 2;  // the kind/active byte of kind 131 or 132
constexpr s16 sub_state_1_end_z = 9024;
constexpr u8 awaited_255 = 255;
// Byte 0x800BF9FF as the value moves to 125 and to 126.
constexpr int byte_9FF_at_125 = 4, byte_9FF_at_126 = 5;

constexpr Routine advance_value{0x80112B10}, place_between_records{0x80112CB8};

constexpr Ref<KindSwitched> record{s0};

/// The set-up of kinds 3 to 5, 131 and 132.
Answer set_up_kinds_3_4_5_131_132() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int k{v1};

    ROUTINE(0x80111F94, 13) {
        frame.open();
        record = a0;
        record->half_5C() = 0;
        record->resource() = resource_800ECF80;
        if ((k = record->kind_03() & 0x7F) == kind_4) goto kind_4_set_up;
        BLOCK(0x80111FC8, 3);
        if (k == kind_5) goto kind_5_set_up;
        BLOCK(0x80111FD4, 3);
        if (k != kind_3) goto common;
        BLOCK(0x80111FE0, 10);
        CALL(resident_80077B38(record, stage_e_table_80139294, 6), 0x80112008, 3);
        record->value() = value_124;
        record->byte_0D() = 0;
        goto common;
    kind_4_set_up:
        BLOCK(0x80112014, 4);
        CALL(resident_80077B38(record, stage_e_table_80139294, 7), 0x80112024, 4);
        record->value() = value_125;
        record->byte_0D() = 0;
        goto common;
    kind_5_set_up:
        BLOCK(0x80112034, 4);
        CALL(resident_80077B38(record, stage_e_table_80139294, 8), 0x80112044, 3);
        record->value() = value_126;
        record->byte_0D() = 1;
    common:
        JOIN(0x80112050, 14);
        k = record->kind_03();
        record->byte_0B() = 17;
        record->half_80() = 25;
        record->half_82() = 50;
        record->half_84() = 50;
        record->byte_47() = 0;
        record->byte_08() = 0;
        record->half_5A() = 0;
        record->half_86() = 100;
        record->flag_byte() = 0;
        if (!(k & follow_bit)) goto bit_7_clear;
        BLOCK(0x80112088, 12);
        record->kind_active_byte() = kind_active_2;
        record->saved_value() = record->value();
        CALL(resident_object_set_state_table(record, 0, resident_800A3D40), 0x801120B8, 5);
        record->byte_70() = 1;
        CALL(resident_80042354(1, 1), 0x801120CC, 3);
        record->run_step() = 1;
        goto set_7A_to_7E;
    bit_7_clear:
        BLOCK(0x801120D8, 2);
        record->kind_active_byte() = 1;
    set_7A_to_7E:
        JOIN(0x801120E0, 8);
        record->halves_7A()->x() = value_5632;
        record->halves_7A()->y() = value_5632;
        record->halves_7A()->z() = value_5632;
        return frame.ret();
    }
}

/// Moves the value on once for each time that the flag comes up.
Answer flag_step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x80112A8C, 8) {
        frame.open();
        record = a0;
        if ((sub_state = record->sub_state()) == flag_seen) goto seen;
        BLOCK(0x80112AAC, 2);
        if (sub_state != armed) goto clear_flag;
        BLOCK(0x80112AB4, 4);
        if (!record->flag_byte()) goto clear_flag;
        BLOCK(0x80112AC4, 4);
        CALL(advance_value(record), 0x80112AD4, 5);
        ++record->sub_state();
        goto clear_flag;
    seen:
        BLOCK(0x80112AE8, 4);
        if (record->flag_byte()) goto clear_flag;
        BLOCK(0x80112AF8, 1);
        record->sub_state() = armed;
    clear_flag:
        JOIN(0x80112AFC, 5);
        record->flag_byte() = 0;
        return frame.ret();
    }
}

/// From 124 to 125, and from 125 to 126; each step also writes the kind, 4 and then 5.
Answer advance_value_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int v{v1}, byte_9FF_value{v0};

    ROUTINE(0x80112B10, 8) {
        frame.open();
        record = a0;
        if ((v = record->value()) == value_125) goto from_125;
        BLOCK(0x80112B30, 2);
        if (v != value_124) goto finish;
        BLOCK(0x80112B38, 10);
        record->resource() = resource_800ECF80;
        CALL(resident_80077B38(record, stage_e_table_80139294, 7), 0x80112B60, 5);
        record->value() = value_125;
        record->kind_03() = kind_4;
        byte_9FF_value = byte_9FF_at_125;
        goto store_byte_9FF;
    from_125:
        BLOCK(0x80112B74, 5);
        record->resource() = resource_800ECF80;
        CALL(resident_80077B38(record, stage_e_table_80139294, 8), 0x80112B88, 6);
        record->byte_0D() = 1;
        record->value() = value_126;
        record->kind_03() = kind_5;
        byte_9FF_value = byte_9FF_at_126;
    store_byte_9FF:
        JOIN(0x80112BA0, 2);
        progress_800BF9FF = byte_9FF_value;
    finish:
        JOIN(0x80112BA8, 4);
        return frame.ret();
    }
}

/// The follow sequence of kinds 131 and 132: placed between the two records until the progress byte +0x71 reads 255,
/// then until it reads 0; then it waits for 255 again, after which the object is kind 3 or 4 with its value back.
Answer follow_sequence() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x80112BB8, 6) {
        frame.open();
        record = a0;
        CALL(resident_80041098(record), 0x80112BD0, 4);
        sub_state = record->sub_state();
        RUN(0x80112BE0, 0x80112C04, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(follow_until_255) {
            BLOCK(0x80112C0C, 2);
            CALL(place_between_records(record), 0x80112C14, 4);
            if (record->progress_byte() != awaited_255) goto finish;
            BLOCK(0x80112C24, 3);
            CALL(resident_80040D68(record, table_80135628), 0x80112C30, 5);
            record->byte_70() = 1;
            ++record->sub_state();
            goto finish;
        }
        WHEN(follow_until_0) {
            BLOCK(0x80112C44, 2);
            CALL(place_between_records(record), 0x80112C4C, 3);
            if (record->progress_byte() != 0) goto finish;
            BLOCK(0x80112C58, 7);
            record->z() = sub_state_1_end_z;
            record->byte_70() = 1;
            ++record->sub_state();
            goto finish;
        }
        WHEN(wait_until_255) {
            BLOCK(0x80112C74, 4);
            if (record->progress_byte() != awaited_255) goto finish;
            BLOCK(0x80112C84, 8);
            record->kind_active_byte() = 1;
            record->run_step() = 0;
            record->sub_state() = 0;
            record->kind_03() &= ~follow_bit;
            record->value() = record->saved_value();
        }
    finish:
        JOIN(0x80112CA4, 5);
        return frame.ret();
    }
}

/// Midway between the two records that main_actor points to at +0xD0 and +0xDC, with x moved twice by the cosine of
/// main_actor's heading (shifted by 6, then by 8) and y less 20.
Answer place_between_records_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80112CB8, 39) {
        frame.open();
        record = a0;
        record->x() = records_midway_x();
        record->y() = records_midway_y();
        record->z() = records_midway_z();
        CALL(resident_cos(main_actor->heading()), 0x80112D54, 7);
        record->x() += s32(v0) >> 6;
        CALL(resident_cos(main_actor->heading()), 0x80112D70, 12);
        record->x() += s32(v0) >> 8;
        record->y() -= 20;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_kind_switched

BODY(stage_e, func_80111F94, stage_e_kind_switched::set_up_kinds_3_4_5_131_132());
BODY(stage_e, func_80112A8C, stage_e_kind_switched::flag_step());
BODY(stage_e, func_80112B10, stage_e_kind_switched::advance_value_body());
BODY(stage_e, func_80112BB8, stage_e_kind_switched::follow_sequence());
BODY(stage_e, func_80112CB8, stage_e_kind_switched::place_between_records_body());
