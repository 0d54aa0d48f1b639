// The steps of the valued kinds of the kind-switched object: their set-up, the flag step that moves their value on,
// and the follow sequence of kinds 131 and 132, which are placed between the two records that main_actor points to,
// and after which they continue as kinds 3 and 4.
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
constexpr Address follow_sequence_table = 0x80135628;
constexpr int kind_active_2 = 2;  // the kind/active byte of kind 131 or 132
constexpr s16 following_z = 9024;
constexpr u8 awaited_255 = 255;

constexpr Routine advance_value{0x80112B10}, place_between_linked_records{0x80112CB8};

constexpr Ref<KindSwitched> self{s0};

/// The set-up of kinds 3 to 5, 131 and 132.
Answer set_up_valued() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int kind{v1};

    ROUTINE(0x80111F94, 13) {
        frame.open();
        self = a0;
        self->half_5C() = 0;
        self->resource() = set_up_word;
        if ((kind = self->variant() & 0x7F) == kind_4) goto kind_4_set_up;
        BLOCK(0x80111FC8, 3);
        if (kind == kind_5) goto kind_5_set_up;
        BLOCK(0x80111FD4, 3);
        if (kind != kind_3) goto common;
        BLOCK(0x80111FE0, 10);
        CALL(set_up_from_table(self, stage_e_table_80139294, 6), 0x80112008, 3);
        self->value() = value_124;
        self->flags_0D() = 0;
        goto common;
    kind_4_set_up:
        BLOCK(0x80112014, 4);
        CALL(set_up_from_table(self, stage_e_table_80139294, 7), 0x80112024, 4);
        self->value() = value_125;
        self->flags_0D() = 0;
        goto common;
    kind_5_set_up:
        BLOCK(0x80112034, 4);
        CALL(set_up_from_table(self, stage_e_table_80139294, 8), 0x80112044, 3);
        self->value() = value_126;
        self->flags_0D() = 1;
    common:
        JOIN(0x80112050, 14);
        kind = self->variant();
        self->flags_0B() = 17;
        self->half_80() = 25;
        self->half_82() = 50;
        self->half_84() = 50;
        self->byte_47() = 0;
        self->byte_08() = 0;
        self->half_5A() = 0;
        self->half_86() = 100;
        self->flag_byte() = 0;
        if (!(kind & follow_bit)) goto bit_7_clear;
        BLOCK(0x80112088, 12);
        self->kind_active_byte() = kind_active_2;
        self->saved_value() = self->value();
        CALL(resident_object_set_state_table(self, 0, common_table_800A3D40), 0x801120B8, 5);
        self->sequence_status() = 1;
        CALL(resident_80042354(1, 1), 0x801120CC, 3);
        self->run_step() = 1;
        goto set_7A_to_7E;
    bit_7_clear:
        BLOCK(0x801120D8, 2);
        self->kind_active_byte() = ActorFlag::active;
    set_7A_to_7E:
        JOIN(0x801120E0, 8);
        self->factors_7A()->x() = value_5632;
        self->factors_7A()->y() = value_5632;
        self->factors_7A()->z() = value_5632;
        return frame.ret();
    }
}

/// Moves the value on once for each time that the flag comes up.
Answer step_on_flag() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int sub_state{v1};

    ROUTINE(0x80112A8C, 8) {
        frame.open();
        self = a0;
        if ((sub_state = self->sub_state()) == flag_seen) goto seen;
        BLOCK(0x80112AAC, 2);
        if (sub_state != armed) goto clear_flag;
        BLOCK(0x80112AB4, 4);
        if (!self->flag_byte()) goto clear_flag;
        BLOCK(0x80112AC4, 4);
        CALL(advance_value(self), 0x80112AD4, 5);
        ++self->sub_state();
        goto clear_flag;
    seen:
        BLOCK(0x80112AE8, 4);
        if (self->flag_byte()) goto clear_flag;
        BLOCK(0x80112AF8, 1);
        self->sub_state() = armed;
    clear_flag:
        JOIN(0x80112AFC, 5);
        self->flag_byte() = 0;
        return frame.ret();
    }
}

/// From 124 to 125, and from 125 to 126; each step also writes the kind, 4 and then 5.
Answer advance_value_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int value{v1}, byte_9FF_value{v0};

    ROUTINE(0x80112B10, 8) {
        frame.open();
        self = a0;
        if ((value = self->value()) == value_125) goto from_125;
        BLOCK(0x80112B30, 2);
        if (value != value_124) goto finish;
        BLOCK(0x80112B38, 10);
        self->resource() = set_up_word;
        CALL(set_up_from_table(self, stage_e_table_80139294, 7), 0x80112B60, 5);
        self->value() = value_125;
        self->variant() = kind_4;
        byte_9FF_value = kind_4;
        goto store_byte_9FF;
    from_125:
        BLOCK(0x80112B74, 5);
        self->resource() = set_up_word;
        CALL(set_up_from_table(self, stage_e_table_80139294, 8), 0x80112B88, 6);
        self->flags_0D() = 1;
        self->value() = value_126;
        self->variant() = kind_5;
        byte_9FF_value = kind_5;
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
        self = a0;
        CALL(resident_80041098(self), 0x80112BD0, 4);
        sub_state = self->sub_state();
        RUN(0x80112BE0, 0x80112C04, section::pass_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(follow_until_255) {
            BLOCK(0x80112C0C, 2);
            CALL(place_between_linked_records(self), 0x80112C14, 4);
            if (self->progress_byte() != awaited_255) goto finish;
            BLOCK(0x80112C24, 3);
            CALL(start_sequence_table(self, follow_sequence_table), 0x80112C30, 5);
            self->sequence_status() = 1;
            ++self->sub_state();
            goto finish;
        }
        WHEN(follow_until_0) {
            BLOCK(0x80112C44, 2);
            CALL(place_between_linked_records(self), 0x80112C4C, 3);
            if (self->progress_byte() != 0) goto finish;
            BLOCK(0x80112C58, 7);
            self->z() = following_z;
            self->sequence_status() = 1;
            ++self->sub_state();
            goto finish;
        }
        WHEN(wait_until_255) {
            BLOCK(0x80112C74, 4);
            if (self->progress_byte() != awaited_255) goto finish;
            BLOCK(0x80112C84, 8);
            self->kind_active_byte() = ActorFlag::active;
            self->run_step() = 0;
            self->sub_state() = 0;
            self->variant() &= ~follow_bit;
            self->value() = self->saved_value();
        }
    finish:
        JOIN(0x80112CA4, 5);
        return frame.ret();
    }
}

/// Midway between the two records that main_actor points to at +0xD0 and +0xDC, with x moved twice by the cosine of
/// main_actor's heading (shifted by 6, then by 8) and y less 20.
Answer place_between_linked_records_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};

    ROUTINE(0x80112CB8, 39) {
        frame.open();
        self = a0;
        self->x() = records_midway_x();
        self->y() = records_midway_y();
        self->z() = records_midway_z();
        CALL(resident_cos(main_actor->heading()), 0x80112D54, 7);
        self->x() += s32(v0) >> 6;
        CALL(resident_cos(main_actor->heading()), 0x80112D70, 12);
        self->x() += s32(v0) >> 8;
        self->y() -= 20;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_kind_switched

BODY(stage_e, func_80111F94, stage_e_kind_switched::set_up_valued());
BODY(stage_e, func_80112A8C, stage_e_kind_switched::step_on_flag());
BODY(stage_e, func_80112B10, stage_e_kind_switched::advance_value_body());
BODY(stage_e, func_80112BB8, stage_e_kind_switched::follow_sequence());
BODY(stage_e, func_80112CB8, stage_e_kind_switched::place_between_linked_records_body());
