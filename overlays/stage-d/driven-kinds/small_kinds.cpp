// The driver's three small kinds: the one that waits for its trigger, moves and runs a script (96), the one that
// waits for progress byte 0x800BF8B9 to hold 0xFF (98), and the one set at a fixed point with its anchor (1).
#include "overlays/stage-d/driven-kinds/driven_kinds.h"

namespace stage_d::driven_kinds {
namespace {

using namespace ::driven_kinds;

enum Kind96Step : u8 { setting_up, waiting, moving, starting_sequence, running_sequence, kind_96_steps };

constexpr Table<u32> kind_96_steps_table{0x80109AD0};
constexpr Address kind_96_state_table = 0x801494B0;
constexpr int move_step = 80;

/// Kind 96: set up once, then wait for the trigger; the first time it moves until its byte +0x79 is set
/// (80 to its y and z a call) before it starts and runs its state sequence, and from then on each trigger starts the
/// state sequence at once.
Answer kind_96_routine() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<DrivenActor> self{s0};
    constexpr Int step{v1}, trigger{s1};

    ROUTINE(0x80121B44, 9) {
        frame.open();
        self = a0;
        step = self->step_number();
        if (u32(step) >= kind_96_steps) goto closing;
        BLOCK(0x80121B68, 8);
        JUMP(kind_96_steps_table[u32(step)])
        CASE(0x80121B88, 20) {
            self->kind_active_byte() = 9;
            store_set_up_values(self);
            self->anchor_flag() = 0;
            self->step_number() = step + 1;
            CALL(resident_80077CFC(self, driver_param_table, 4, 4), 0x80121BD8, 4);
            self->heading() = 3072;
            self->first_pass_done() = 0;
        }
        CASE(0x80121BE8, 4) {
            trigger = self->trigger_byte();
            if (trigger != triggered) goto closing;
            BLOCK(0x80121BF8, 2);
            CALL(resident_80042354(1, 1), 0x80121C00, 4);
            if (self->first_pass_done() != 0) {
                BLOCK(0x80121C3C, 2);
                self->step_number() = trigger;
                goto closing;
            }
            BLOCK(0x80121C10, 8);
            self->step_number() = self->step_number() + 1;
            CALL(resident_80077CFC(self, driver_param_table, 9, 4), 0x80121C30, 3);
            self->first_pass_done() = 1;
        }
        CASE(0x80121C44, 11) {
            self->y() = u16(self->y()) + move_step;
            self->z() = u16(self->z()) + move_step;
            if (self->byte_79() != 0) {
                BLOCK(0x80121C70, 3);
                self->step_number() = self->step_number() + 1;
            }
        }
        CASE(0x80121C7C, 9) {
            self->step_number() = self->step_number() + 1;
            CALL(resident_object_set_state_table(self, driver_param_table, kind_96_state_table), 0x80121CA0, 3);
            self->sequence_marker() = 1;
        }
        CASE(0x80121CAC, 2) {
            CALL(resident_80041098(self), 0x80121CB4, 4);
            if (self->sequence_marker() == SequenceMarker::ended) {
                BLOCK(0x80121CC4, 2);
                self->step_number() = waiting;
                CALL(resident_80042310(), 0x80121CCC);
            }
        }
        END_JUMP
    closing:
        BLOCK(0x80121CCC, 2);
        CALL(resident_8004190C(self), 0x80121CD4, 2);
        CALL(resident_8007778C(self), 0x80121CDC, 2);
        CALL(resident_800518FC(self), 0x80121CE4, 5);
        return frame.ret();
    }
}

/// Kind 98: main state 3 at once until its progress byte holds 0xFF; then set up once, with the resident per-frame
/// calls on every call.
Answer kind_98_routine() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<DrivenActor> self{s0};
    constexpr Int sub_state{v1};

    ROUTINE(0x80122CA4, 9) {
        frame.open();
        self = a0;
        if (progress_800BF8B9 != progress_255) {
            BLOCK(0x80122CC8, 2);
            self->main_state() = Life::state_3;
            goto finish;
        }
        BLOCK(0x80122CD0, 4);
        sub_state = self->sub_state();
        if (sub_state == 0) {
            BLOCK(0x80122CF0, 14);
            self->sub_state() = 1;
            self->kind_active_byte() = 2;
            self->heading() = 1024;
            self->anchor_flag() = 0;
            self->half_40() = 8;
            CALL(resident_80077CFC(self, driver_param_table, 4, 4), 0x80122D28, 2);
            goto closing;
        }
        BLOCK(0x80122CE0, 2);
        if (sub_state == 1) {
            BLOCK(0x80122D30, 2);
            CALL(resident_80076D68(self), 0x80122D38);
            goto closing;
        }
        BLOCK(0x80122CE8, 2);
    closing:
        BLOCK(0x80122D38, 2);
        CALL(resident_800518FC(self), 0x80122D40, 2);
        CALL(resident_8007778C(self), 0x80122D48);
    finish:
        BLOCK(0x80122D48, 4);
        return frame.ret();
    }
}

/// Kind 1: placed once at its fixed point with its anchor on, then the resident per-frame calls, two of them while
/// resident_8007778C answers nonzero.
Answer kind_1_routine() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<DrivenActor> self{s0};

    ROUTINE(0x80122D58, 8) {
        frame.open();
        self = a0;
        if (self->set_up_flag() == 0) {
            BLOCK(0x80122D78, 18);
            self->set_up_flag() = 1;
            self->kind_active_byte() = 2;
            self->anchor_flag() = anchored;
            self->x() = 0x3900;
            self->y() = -2784;
            self->z() = 0x240;
            self->heading() = 1024;
            CALL(resident_80077CFC(self, driver_param_table, 4, 4), 0x80122DC0);
        }
        BLOCK(0x80122DC0, 2);
        CALL(resident_8007778C(self), 0x80122DC8, 2);
        if (v0 != 0) {
            BLOCK(0x80122DD0, 2);
            CALL(resident_80076D68(self), 0x80122DD8, 2);
            CALL(resident_800518FC(self), 0x80122DE0);
        }
        BLOCK(0x80122DE0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::driven_kinds

BODY(stage_d, func_80121B44, stage_d::driven_kinds::kind_96_routine());
BODY(stage_d, func_80122CA4, stage_d::driven_kinds::kind_98_routine());
BODY(stage_d, func_80122D58, stage_d::driven_kinds::kind_1_routine());
