// The reactive prop's collapses and its event action. Variant 3's collapse also moves a point held in the main actor
// (+0x1C2, +0x1C6, +0x1CA), lowers its y, sets bit 0x08 of 0x800BFA06 and waits 90 runs before the prop ends. The
// collapse of variant 1 and the event action of variant 2 also stand as routines of their own, beside their copies in
// the behaviour routine.
#include "game/stage_objects.h"
#include "overlays/stage-e/reactive-prop/reactive_prop.h"

namespace stage_e::reactive_prop {
namespace {

enum Variant3CollapseStep : u8 { step_0, squashing, moving_point, waiting };

constexpr u8 waiting_1EC = 8;  // main_actor +0x1EC during variant 3's wait
constexpr u8 bit_0x08 = 0x08;
constexpr s16 point_drop = 100, point_y_limit = -8100;
constexpr s16 point_x = 11484, point_y = -6955, point_z = 13731;
constexpr u16 variant_3_wait = 90;

/// Variant 3's collapse.
Answer variant_3_collapse() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ReactiveProp> self{s0};

    ROUTINE(0x8012B86C, 9) {
        frame.open();
        self = a0;
        a0 = area_number.address;
        if (progress_800BF873 == 0) goto check_code;
    to_idle:
        BLOCK(0x8012B890, 4);
        back_to_idle(self);
        goto leave;
    check_code:
        BLOCK(0x8012B8A0, 4);
        code = self->trigger_code();
        if (code == trigger_code_6) goto act;
        BLOCK(0x8012B8B0, 2);
        if (code < trigger_code_6) goto to_idle;
        BLOCK(0x8012B8B8, 2);
        goto leave;
    act:
        BLOCK(0x8012B8C0, 3);
        step = self->action_step();
        if (step == squashing) goto squash_part;
        BLOCK(0x8012B8CC, 3);
        if (s32(step) < moving_point) goto start;
        BLOCK(0x8012B8D8, 3);
        if (step == moving_point) goto move_point;
        BLOCK(0x8012B8E4, 3);
        if (step == waiting) goto wait;
        BLOCK(0x8012B8F0, 2);
        goto call_80051844;
    start:
        BLOCK(0x8012B8F8, 7);
        self->activity() = ActorFlag::flag_0x02;
        object_gate_byte = object_gate_2;
        ++self->action_step();
    squash_part:
        JOIN(0x8012B914, 9);
        if (!squash(self)) goto call_80051844;
        BLOCK(0x8012B938, 13);
        CALL(call_80027144_with_part(self, 1024, 12), 0x8012B96C, 4);
        CALL(resident_80074590(12, 0, 0), 0x8012B97C, 4);
        CALL(resident_80074590(151, 0, 0), 0x8012B98C, 16);
        self->prop_part()->word_40() = 0;
        ++self->action_step();
        record_800E8008->byte_64() = waiting_1EC;
        record_800E8008->point_38()->x() = point_x;
        record_800E8008->point_38()->y() = point_y;
        record_800E8008->point_38()->z() = point_z;
        goto call_80051844;
    move_point:
        BLOCK(0x8012B9CC, 8);
        {
            const s16 lowered = s16(u16(record_800E8008->point_38()->y()) - point_drop);
            record_800E8008->point_38()->y() = lowered;
            if (lowered >= point_y_limit) goto call_80051844;
        }
        BLOCK(0x8012B9EC, 10);
        progress_800BFA06 |= bit_0x08;
        self->countdown() = variant_3_wait;
        ++self->action_step();
        goto call_80051844;
    wait:
        BLOCK(0x8012BA14, 6);
        if (--self->countdown() != 0) goto call_80051844;
        BLOCK(0x8012BA2C, 7);
        self->main_state() = ending;
        object_gate_byte = 0;
        record_800E8008->byte_64() = 0;
    call_80051844:
        JOIN(0x8012BA48, 2);
        CALL(resident_80051844(self), 0x8012BA50);
    leave:
        BLOCK(0x8012BA50, 4);
        return frame.ret();
    }
}

/// Variant 1's collapse on its own.
Answer collapse_alone() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ReactiveProp> self{s0};

    ROUTINE(0x8012C18C, 13) {
        frame.open();
        self = a0;
        RUN(0x8012C1C0, 0x8012C29C, variant_1_collapse(self));
        BLOCK(0x8012C2A4, 4);
        return frame.ret();
    }
}

/// Variant 2's event action on its own.
Answer event_alone() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<ReactiveProp> self{s0};

    ROUTINE(0x8012C410, 7) {
        frame.open();
        self = a0;
        RUN(0x8012C42C, 0x8012C4C4, run_event_action(self));
        goto leave;
        BLOCK(0x8012C4DC, 2);
        self->main_state() = ending;
    leave:
        JOIN(0x8012C4E4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::reactive_prop

BODY(stage_e, func_8012B86C, stage_e::reactive_prop::variant_3_collapse());
BODY(stage_e, func_8012C18C, stage_e::reactive_prop::collapse_alone());
BODY(stage_e, func_8012C410, stage_e::reactive_prop::event_alone());
