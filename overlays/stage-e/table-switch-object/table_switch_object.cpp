// The table-switch object of behaviour set E: on each trigger it calls resident_80042354 and resident_80070724, picks
// the state table and the +0x7A value that the progress values H, I and J call for, then waits until +0x70 reads 255.
#include "game/game.h"
#include "game/stage-e/routines.h"

namespace stage_e::table_switch_object {
namespace {

/// Values of Actor::state.
enum Step : u8 { awaiting_trigger, awaiting_status };

constexpr u16 j_bit = 1 << 2;  // of J, the u16 progress_800BFE56

constexpr Address state_table_8013618C{0x8013618C}, state_table_801361B4{0x801361B4};
/// The +0x7A values: H = 0 and I nonzero; H nonzero and I not 255; I = 255 and the J bit clear; I = 255 and the J bit
/// set.
constexpr u8 choice_i_nonzero = 16, choice_i_not_255 = 17, choice_i_255 = 18, choice_j_bit = 19;
constexpr s32 call_80051B04_a1 = 26, call_80051B04_a2 = 4, resident_80077C40_a2 = 1;
/// What state 1 waits for +0x70 to read before it goes back to state 0.
constexpr u8 awaited_status = 255;

struct TableSwitchObject : Actor {
    FIELD(u8, link_number, 0x09)  // from 1: which link word the set-up hands resident_80051B04
};

constexpr Routine step_routine{0x8011E1D4};
constexpr Ref<TableSwitchObject> self{s0};

/// The state table T of one trigger, and the +0x7A value it sets: by H (progress_800BFAB8), then I
/// (progress_800BF8BD) and J.
void choose_table(Ptr<Actor> object, Int table) {
    if (progress_800BFAB8 != 0) {
        table = state_table_8013618C;
        if (progress_800BF8BD != progress_255) {
            object->byte_7A() = choice_i_not_255;
        } else if (progress_800BFE56 & j_bit) {
            object->byte_7A() = choice_j_bit;
        } else {
            object->byte_7A() = choice_i_255;
        }
    } else if (progress_800BF8BD != 0) {
        table = state_table_8013618C;
        object->byte_7A() = choice_i_nonzero;
    } else {
        table = state_table_801361B4;
    }
}

Answer step() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, table{a2};

    ROUTINE(0x8011E1D4, 5) {
        frame.open();
        self = a0;
        CALL(resident_8007778C(self), 0x8011E1E8, 2);
        if (v0 == 0) goto at_0x8011E314;
        BLOCK(0x8011E1F0, 3);
        state = self->state();
        if (state == awaiting_trigger) goto wait;
        BLOCK(0x8011E1FC, 2);
        if (state == awaiting_status) goto status_test;
        BLOCK(0x8011E204, 2);
        goto at_0x8011E314;

    wait:
        BLOCK(0x8011E20C, 4);
        if (self->trigger_byte() != set_e_triggered) goto call_80076D68;
        BLOCK(0x8011E21C, 3);
        CALL(resident_80042354(1, 1), 0x8011E228, 4);
        CALL(resident_80070724(1, 0, 154), 0x8011E238, 12);
        choose_table(self, table);
        goto at_0x8011E2BC;
        BLOCK(0x8011E2BC, 4);
        CALL(resident_object_set_state_table(self, set_e_set_up_table, table), 0x8011E2CC, 5);
        {
            const u8 state_now = self->state();
            self->status_byte_70() = sequence_status_2;
            self->state() = state_now + 1;
        }
    call_80076D68:
        JOIN(0x8011E2E0, 2);
        CALL(resident_80076D68(self), 0x8011E2E8, 2);
        goto at_0x8011E314;

    status_test:
        BLOCK(0x8011E2F0, 4);
        if (self->status_byte_70() != awaited_status) goto call_80041098;
        BLOCK(0x8011E300, 1);
        self->state() = awaiting_trigger;
    call_80041098:
        JOIN(0x8011E304, 2);
        CALL(resident_80041098(self), 0x8011E30C, 2);
        CALL(resident_8004190C(self), 0x8011E314, 4);
        return frame.ret();
    }
}

Answer table_switch_object() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int life{v1}, link_number{v0};

    ROUTINE(0x8011E324, 7) {
        frame.open();
        self = a0;
        life = self->lifecycle_byte();
        if (life == Life::running) goto running;
        BLOCK(0x8011E340, 2);
        if (life < Life::idle) goto set_up;
        BLOCK(0x8011E348, 3);
        if (life == Life::ending) goto call_8007A624;
        BLOCK(0x8011E354, 2);
        goto leave;

    set_up:
        BLOCK(0x8011E35C, 17);
        link_number = self->link_number();
        self->heading() = quarter_turn;
        self->byte_7B() = 1;
        CALL(resident_80051B04(self->link_word(link_number - 1), call_80051B04_a1, call_80051B04_a2), 0x8011E3A0, 5);
        CALL(resident_80077C40(self, set_e_set_up_table, resident_80077C40_a2), 0x8011E3B4, 4);
        {
            const u8 life_now = self->lifecycle_byte();
            self->trigger_byte() = 0;
            self->lifecycle_byte() = life_now + 1;
        }
    running:
        JOIN(0x8011E3C4, 2);
        CALL(step_routine(self), 0x8011E3CC, 4);
        if (self->byte_01() == 0) goto at_0x8011E3E4;
        BLOCK(0x8011E3DC, 2);
        CALL(resident_800518FC(self), 0x8011E3E4, 2);
        self->trigger_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x8011E3EC, 2);
        CALL(resident_8007A624(self), 0x8011E3F4);
    leave:
        BLOCK(0x8011E3F4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::table_switch_object

BODY(stage_e, func_8011E1D4, stage_e::table_switch_object::step());
BODY(stage_e, func_8011E324, stage_e::table_switch_object::table_switch_object());
