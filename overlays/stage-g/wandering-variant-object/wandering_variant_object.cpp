// An object class of stage G with a variant byte: in its moving state it runs the shared wander about its home point
// until bit 1 of its flag byte is set or object_gate_byte is nonzero, and it hands three tables in turn to
// resident_80040D68 when its flag byte reads 3. Which tables it hands is its variant, chosen at set-up from the
// progress flags; with variant 1 it does not start moving, and stays waiting until its flag byte reads 3.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "game/stage-g/objects.h"

namespace stage_g::wandering_variant_object {
namespace {

enum State : u8 { waiting, moving, sequence_state };
/// The steps of the sequence state, on sub_state.
enum SequenceStep : u8 { step_0, step_1, step_2 };
/// Values of Actor::variant_byte.
enum Variant : u8 { variant_0, variant_1, variant_2 };

/// What the kind/active byte is written with: 3 as the waiting state passes to the moving state, 9 as the moving state
/// falls back.
constexpr u8 kind_active_3 = 3, kind_active_9 = 9;

constexpr s16 set_up_heading = 0x0C02;
constexpr s32 call_80041768_a2 = 8;
constexpr u16 variant_bit = 4;

constexpr Ptr<ObjectParameters> parameter_record{0x8012B380};
constexpr Address table_8012B400 = 0x8012B400, table_8012B3DC = 0x8012B3DC, table_8012B3E4 = 0x8012B3E4,
                  table_8012B394 = 0x8012B394;
/// The step table: two bytes a variant; the first goes to +0x7A in step 0.
constexpr Address step_table_8012B3D4 = 0x8012B3D4;

constexpr Routine handler{0x8011F23C};

/// a0: the object. One run of its state.
Answer handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ClassObject> self{s0};
    constexpr Int state{v1}, step{v1}, variant{v1};

    ROUTINE(0x8011F23C, 9) {
        frame.open();
        self = a0;
        state = self->state();
        if (state == moving) goto move;
        RUN(0x8011F260, 0x8011F284, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(waiting) goto wait;
        WHEN(sequence_state) goto run_sequence_state;
        else goto leave;

    wait:
        BLOCK(0x8011F28C, 3);
        CALL(resident_8007778C(self), 0x8011F298, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011F2A0, 2);
        CALL(resident_8004190C(self), 0x8011F2A8, 5);
        if (object_gate_byte != 0) goto leave;
        BLOCK(0x8011F2BC, 5);
        if (self->flag_byte() & flag_bit_1) goto flag_3_test;
        BLOCK(0x8011F2D0, 4);
        if (self->variant_byte() == variant_1) goto flag_3_test;
        BLOCK(0x8011F2E0, 5);
        self->kind_active_byte() = kind_active_3;
        self->sub_state() = 0;
        self->state() = moving;
        goto leave;

    flag_3_test:
        BLOCK(0x8011F2F4, 4);
        if (self->flag_byte() != flag_byte_3) goto leave;
        BLOCK(0x8011F304, 2);
        CALL(resident_80042354(1, 1), 0x8011F30C, 5);
        a1 = resident_800A3D18;
        if (self->variant_byte() != variant_1) goto start_state_0_table;
        BLOCK(0x8011F320, 2);
        a1 = table_8012B400;
    start_state_0_table:
        JOIN(0x8011F328, 4);
        CALL(resident_80040D68(self, Address(a1)), 0x8011F338, 5);
        self->marker_byte() = Marker::handed;
        self->sub_state() = step_0;
        self->state() = sequence_state;
        goto leave;

    move:
        BLOCK(0x8011F34C, 2);
        CALL(resident_8007778C(self), 0x8011F354, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011F35C, 2);
        CALL(resident_80076D68(self), 0x8011F364, 5);
        if (self->flag_byte() & flag_bit_1) goto stop_moving;
        BLOCK(0x8011F378, 5);
        if (object_gate_byte == 0) goto keep_moving;
    stop_moving:
        BLOCK(0x8011F38C, 5);
        a1 = self->stop_index();
        self->kind_active_byte() = kind_active_9;
        CALL(resident_80041768(self, s32(a1), call_80041768_a2), 0x8011F3A0, 2);
        self->state() = waiting;
        goto leave;
    keep_moving:
        BLOCK(0x8011F3A8, 2);
        CALL(wander(self), 0x8011F3B0, 2);
        goto leave;

    run_sequence_state:
        BLOCK(0x8011F3B8, 2);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x8011F3C0, 2);
        CALL(resident_8004190C(self), 0x8011F3C8, 4);
        if (self->marker_byte() != Marker::awaited) goto call_80041098;
        BLOCK(0x8011F3D8, 4);
        step = self->sub_state();
        if (step == step_1) goto run_step_1;
        BLOCK(0x8011F3E8, 3);
        if (u32(step) >= 2) goto later_steps;
        BLOCK(0x8011F3F4, 11);
        variant = self->variant_byte();
        self->byte_7A() = at<u8>(step_table_8012B3D4 + (u32(variant) << 1));
        a1 = table_8012B3DC;
        if (self->variant_byte() == variant_0) goto start_table;
        BLOCK(0x8011F420, 3);
        a1 = table_8012B3E4;
        goto start_table;

    later_steps:
        BLOCK(0x8011F42C, 3);
        if (step != step_2) goto call_80041098;
        BLOCK(0x8011F438, 2);
        self->state() = waiting;
        goto call_80041098;

    run_step_1:
        BLOCK(0x8011F440, 5);
        variant = self->variant_byte();
        if (variant == variant_1) goto variant_1_step_1;
        BLOCK(0x8011F454, 3);
        if (u32(variant) >= 3) goto next_step;
    table_800A3E58_step_1:
        BLOCK(0x8011F460, 2);
        a1 = resident_800A3E58;
        goto start_table;
    variant_1_step_1:
        BLOCK(0x8011F468, 5);
        if (progress_800BFB47 == 0) goto table_800A3E58_step_1;
        BLOCK(0x8011F47C, 13);
        CALL(resident_80040D68(self, table_8012B394), 0x8011F4B0, 2);
        self->variant_byte() = variant_2;
        goto next_step;

    start_table:
        BLOCK(0x8011F4B8, 3);
        CALL(resident_80040D68(self, Address(a1)), 0x8011F4C4);
    next_step:
        BLOCK(0x8011F4C4, 6);
        self->marker_byte() = Marker::written_2;  // on every path here, a table handed on or not
        self->sub_state() = self->sub_state() + 1;
    call_80041098:
        JOIN(0x8011F4DC, 4);
        CALL(resident_80041098(self), 0x8011F4EC);
    leave:
        BLOCK(0x8011F4EC, 6);
        return frame.ret();
    }
}

/// a0: the object. The class driver: sets it up, then runs its state once per run of the record.
Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ClassObject> self{s0};
    constexpr Int life{v1}, variant{v1};

    ROUTINE(0x8011F504, 8) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto run;
        RUN(0x8011F524, 0x8011F550, section::pass_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::per_actor_step) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x8011F558, 6);
        CALL(resident_object_set_state_table(self, stage_g_class_table, resident_800A3D18), 0x8011F570, 6);
        variant = variant_0;
        if ((progress_800BFE56 & variant_bit) == 0) goto keep_variant;
        BLOCK(0x8011F588, 6);
        variant = variant_2;
        if (progress_800BF93B == 255) goto keep_variant;
        BLOCK(0x8011F5A0, 1);
        variant = variant_1;
    keep_variant:
        JOIN(0x8011F5A4, 8);
        self->variant_byte() = u8(variant);
        self->stop_index() = 0;
        CALL(resident_80041718(self, 0, 0), 0x8011F5C4, 14);
        self->heading() = set_up_heading;
        self->parameters() = parameter_record;
        self->mode() = parameter_record->mode();
        self->lifecycle_byte() = self->lifecycle_byte() + 1;
        self->stop_index() = parameter_record->stop_index();
        goto leave;

    run:
        BLOCK(0x8011F5FC, 2);
        CALL(handler(self), 0x8011F604, 4);
        if (self->byte_01() == 0) goto clear_flag_byte;
        BLOCK(0x8011F614, 2);
        CALL(resident_800518FC(self), 0x8011F61C);
    clear_flag_byte:
        BLOCK(0x8011F61C, 2);
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011F624, 2);
        CALL(resident_8007A624(self), 0x8011F62C);
    leave:
        BLOCK(0x8011F62C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::wandering_variant_object

BODY(stage_g, func_8011F23C, stage_g::wandering_variant_object::handler_body());
BODY(stage_g, func_8011F504, stage_g::wandering_variant_object::drive());
