// The kind-1 actor: placed turned round, it waits for its trigger (a resident test and 3 in +0x2B) and then installs
// one of its two state tables with a selection value, chosen from six progress bytes, again on every later trigger.
#include "overlays/stage-d/two-kind-actor/two_kind_actor.h"

namespace stage_d::two_kind_actor {
namespace {

constexpr Address table_8014DC2C = 0x8014DC2C, state_table_80148C7C = 0x80148C7C, state_table_80148CC4 = 0x80148CC4;
constexpr u8 trigger_value = 3, set_up_kind_active = 9;
enum Phase : u8 { set_up_phase, trigger, waiting_for_255 };

constexpr Ref<TwoKindActor> self{s0};
constexpr Int phase{v1}, one{a0}, answer{v0}, selection{v1}, byte_902{v0};

// The same position as the kind-0 actor's place(), but with heading 2048 instead of 0, and 0 in
// byte_46 where that actor has 6.
void place_turned_round() {
    self->kind_active_byte() = set_up_kind_active;
    self->fine_x() = 0x3A340000;
    self->fine_y() = s32(0xF5E20000);
    self->fine_z() = 0x03840000;
    self->heading() = 2048;
    self->byte_2A() = 12;
    self->byte_46() = 0;
}

Answer kind_1_phases_body() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x8011CA04, 8) {
        frame.open();
        self = a0;
        phase = self->phase();
        // one shares a0 with the argument, so self has to be copied first. The 1 lasts until a0 is
        // next loaded.
        one = 1;
        if (phase == trigger) goto trigger_phase;
        BLOCK(0x8011CA24, 2);
        // Phase 2 is picked out below; a phase of 3 or more does nothing but the tail.
        if (phase >= 2) goto later;
        BLOCK(0x8011CA2C, 2);
        if (phase == set_up_phase) goto set_up_phase;
        BLOCK(0x8011CA34, 2);
        goto tail;
    later:
        BLOCK(0x8011CA3C, 2);
        if (phase == waiting_for_255) goto waiting_for_255;
        BLOCK(0x8011CA44, 2);
        goto tail;

    set_up_phase:
        BLOCK(0x8011CA4C, 19);
        a0 = self;
        a1 = table_8014DC2C;
        a2 = 0;
        progress_800BF9EB = 0;
        place_turned_round();
        CALL(resident_80077C40(), 0x8011CA98, 5);
        ++self->phase();
        goto tail;

    trigger_phase:
        BLOCK(0x8011CAAC, 2);
        CALL(resident_8007778C(self), 0x8011CAB4, 2);
        // Both the resident test and the 3 in +0x2B must hold in the same call; otherwise the
        // phase stays at 1 and both are tested again.
        if (!answer) goto tail;
        BLOCK(0x8011CABC, 4);
        if (self->byte_2B() != trigger_value) goto tail;
        BLOCK(0x8011CACC, 2);
        CALL(resident_80042354(1, 1), 0x8011CAD4, 6);
        if (progress_800BF8BC == progress_255) goto progress_8BC_255;
        BLOCK(0x8011CAEC, 4);
        // Each selection is loaded before the test that may keep it. 0x800BF8BA other than 255
        // keeps 17; with it at 255, 0x800BF8BB at 255 keeps 19 and any other value gives 18.
        selection = 17;
        if (progress_800BF8BA != 255) goto take_table_80148C7C;
        BLOCK(0x8011CAFC, 4);
        selection = 19;
        if (progress_800BF8BB == 255) goto take_table_80148C7C;
        BLOCK(0x8011CB0C, 1);
        selection = 18;
    take_table_80148C7C:
        JOIN(0x8011CB10, 3);
        a2 = state_table_80148C7C;
        goto set_state_table;
    progress_8BC_255:
        BLOCK(0x8011CB1C, 4);
        byte_902 = progress_800BF902;
        // With 0x800BF902 at 0, the selection is 0 or 1 as 0x800BFB2B is zero or not. At 255 it is
        // 3, and at a value between, such as 7, it is 1 or 2 as 0x800BF9EA is zero or not.
        if (byte_902 == 0) {
            BLOCK(0x8011CB2C, 5);
            selection = progress_800BFB2B != 0;
            goto take_table_80148CC4;
        }
        BLOCK(0x8011CB40, 2);
        if (byte_902 == 255) goto selection_3;
        BLOCK(0x8011CB48, 4);
        selection = (progress_800BF9EA != 0) + 1;
        goto take_table_80148CC4;
    selection_3:
        BLOCK(0x8011CB58, 1);
        selection = 3;
    take_table_80148CC4:
        JOIN(0x8011CB5C, 2);
        a2 = state_table_80148CC4;
    set_state_table:
        JOIN(0x8011CB64, 5);
        a0 = self;
        a1 = table_8014DC2C;
        // Both tables meet here. The selection is stored before the table is installed, so it is
        // in the record when resident_object_set_state_table runs; a2 already holds the chosen
        // table.
        self->selection_value() = selection;
        CALL(resident_object_set_state_table(), 0x8011CB78, 4);
        self->action_status() = 2;
        self->phase() = waiting_for_255;
        goto tail;

    waiting_for_255:
        BLOCK(0x8011CB88, 4);
        if (self->action_status() == awaited_status) {
            BLOCK(0x8011CB98, 2);
            // No call has been made on this path, so a0 still holds 1 and the actor returns to its
            // trigger phase. resident_80041098 is skipped this time, while the switch request
            // below is still made.
            self->phase() = one;
            goto request_switch;
        }
        BLOCK(0x8011CBA0, 2);
        CALL(resident_80041098(self), 0x8011CBA8);
    request_switch:
        BLOCK(0x8011CBA8, 4);
        self->switch_request() = 1;
        CALL(resident_80077E7C(self), 0x8011CBB8);
    tail:
        BLOCK(0x8011CBB8, 2);
        CALL(resident_8004190C(self), 0x8011CBC0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::two_kind_actor

BODY(stage_d, func_8011CA04, stage_d::two_kind_actor::kind_1_phases_body());
