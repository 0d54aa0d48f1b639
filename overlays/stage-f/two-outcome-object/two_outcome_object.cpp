// The two-outcome state-table object: on each event it installs one of two state tables and waits for +0x70 to read
// 0xFF. Once both progress bytes 0x800BFA4E and 0x800BFA48 read 2 it installs the first, writes 3 into 0x800BFA4E and
// then goes to state 3, where only resident_8007A624 runs; until then it installs the second and then waits for the
// next event. Beside it, the setter that writes 7 into the sequence phase byte.
#include "game/compare_tree.h"
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"

namespace stage_f_two_outcome_object {
namespace {

struct TwoOutcomeObject : Actor {
    FIELD(u8, outcome_sub_state, 0x06)  // its sub-state while running, an OutcomeSubState
    FIELD(s16, half_B8, 0xB8)           // the set-up's three values of 2048, whose role is not known
    FIELD(s16, half_BA, 0xBA)
    FIELD(s16, half_BC, 0xBC)
};

enum OutcomeSubState : u8 { waiting, choosing, second_under_way, first_under_way };

constexpr u8 awaited_event = 3;
constexpr u8 table_installed = 1, table_ended = 0xFF;           // of the status byte +0x70
constexpr u8 first_outcome_value = 2, after_first_outcome = 3;  // of both bytes, and of 0x800BFA4E after it
constexpr s32 call_80042354_a0 = 1, call_80042354_a1 = 3;

constexpr s32 set_up_a1 = 15;
constexpr Cell<u32> set_up_word = resource_ptr_table[36], object_resource = resource_ptr_table[35];
constexpr Address set_up_data = 0x80133274;
constexpr Address first_outcome_table = 0x801332EC, second_outcome_table = 0x8013339C;
constexpr s32 linked_a1 = 36, linked_EC_a2 = 17, linked_F0_a2 = 18;
constexpr u32 linked_EC = 11, linked_F0 = 12;  // the linked records at +0xEC and +0xF0
constexpr u8 phase_7 = 7;                      // the trigger sequences write or test 1 to 6

Answer behaviour() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<TwoOutcomeObject> self{s2};
    constexpr Int state{s0}, sub_state{s1}, base{s0};  // base: the block that the step reads its cells from

    ROUTINE(0x8011D724, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        if (state == Life::running) goto run;
        RUN(0x8011D74C, 0x8011D778, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up) {
            goto set_up;
        }
        WHEN(Life::state_3) {
            goto call_8007A624;
        }
        goto finish;

    set_up:
        BLOCK(0x8011D780, 7);
        base = resource_ptr_table.address;
        CALL(resident_800519E0(self, set_up_a1, set_up_word, set_up_data), 0x8011D79C, 2);
        if (v0 != 0) goto finish;
        BLOCK(0x8011D7A4, 6);
        self->resource() = object_resource;
        CALL(resident_80077C40(self, resident_8001B4DC, 0), 0x8011D7BC, 25);
        self->half_B8() = 2048;
        self->half_BA() = 2048;
        self->half_BC() = 2048;
        self->heading() = 2048;
        self->kind_active_byte() = 9;
        self->extents(0) = 100;
        self->extents(1) = 200;
        self->extents(2) = 80;
        self->half_54() = 0;
        self->half_58() = 0;
        self->extents(3) = 144;
        self->event() = 0;
        self->main_state() = self->main_state() + 1;
        CALL(resident_80051B04(self->link_word()[linked_EC], linked_a1, linked_EC_a2), 0x8011D820, 4);
        CALL(resident_80051B04(self->link_word()[linked_F0], linked_a1, linked_F0_a2), 0x8011D830, 2);
        goto finish;

    run:
        BLOCK(0x8011D838, 2);
        CALL(resident_8007778C(self), 0x8011D840, 2);
        CALL(resident_8004190C(self), 0x8011D848, 4);
        sub_state = self->outcome_sub_state();
        if (sub_state == choosing) goto choose;
        RUN(0x8011D858, 0x8011D880, section::pass_short_tree_of_four(sub_state));
        SELECT(sub_state)
        WHEN(waiting) {
            BLOCK(0x8011D888, 4);
            if (self->event() != awaited_event) goto call_800518FC;
            BLOCK(0x8011D898, 3);
            self->outcome_sub_state() = choosing;
            CALL(resident_80042354(call_80042354_a0, call_80042354_a1), 0x8011D8A4, 2);
            goto call_800518FC;
        }
        WHEN(second_under_way) {
            BLOCK(0x8011D928, 3);
            CALL(resident_80041098(self), 0x8011D934, 4);
            if (self->status_byte_70() != table_ended) goto call_800518FC;
            BLOCK(0x8011D944, 2);
            self->outcome_sub_state() = waiting;
            goto call_80042310;
        }
        WHEN(first_under_way) {
            BLOCK(0x8011D94C, 2);
            CALL(resident_80041098(self), 0x8011D954, 4);
            if (self->status_byte_70() != table_ended) goto call_800518FC;
            BLOCK(0x8011D964, 1);
            self->main_state() = sub_state;
            goto call_80042310;
        }
        goto call_800518FC;

    choose:
        BLOCK(0x8011D8AC, 6);
        base = progress_800BF870.address;
        if (progress_800BFA4E != first_outcome_value) goto second_outcome;
        BLOCK(0x8011D8C4, 4);
        if (progress_800BFA48 != first_outcome_value) goto second_outcome;
        BLOCK(0x8011D8D4, 5);
        CALL(resident_object_set_state_table(self, resident_8001B4DC, first_outcome_table), 0x8011D8E8, 5);
        progress_800BFA4E = after_first_outcome;
        self->outcome_sub_state() = sub_state + 2;
        goto table_installed;
    second_outcome:
        BLOCK(0x8011D8FC, 5);
        CALL(resident_object_set_state_table(self, resident_8001B4DC, second_outcome_table), 0x8011D910, 2);
        self->outcome_sub_state() = sub_state + 1;
    table_installed:
        JOIN(0x8011D918, 4);
        self->status_byte_70() = table_installed;
        goto call_800518FC;

    call_80042310:
        JOIN(0x8011D968, 2);
        CALL(resident_80042310(), 0x8011D970);
    call_800518FC:
        BLOCK(0x8011D970, 2);
        CALL(resident_800518FC(self), 0x8011D978, 2);
        self->event() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x8011D980, 2);
        CALL(resident_8007A624(self), 0x8011D988);
    finish:
        BLOCK(0x8011D988, 6);
        return frame.ret();
    }
}

/// Writes 7 into the sequence phase byte and answers 1.
Answer set_sequence_phase_7() {
    ROUTINE(0x8011D9A0, 5) {
        sequence_phase = phase_7;
        return ret(1);
    }
}

}  // namespace
}  // namespace stage_f_two_outcome_object

BODY(stage_f, func_8011D724, stage_f_two_outcome_object::behaviour());
BODY(stage_f, func_8011D9A0, stage_f_two_outcome_object::set_sequence_phase_7());
