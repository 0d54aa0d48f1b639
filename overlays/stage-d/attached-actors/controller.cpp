// The controller of an attached actor: by its anchor's mode and kind it runs one of the two state machines, or lets
// the actor follow the anchor until the anchor's +0x5E reaches 2. The follow step also stands as a routine of its own.
#include "game/game.h"
#include "overlays/stage-d/attached-actors/attached.h"

namespace stage_d::attached {
namespace {

constexpr int detach_value = 2, timer_at_detaching = 8;

/// Detaches the actor: the anchor link and +0x164 cleared, +0x40 set to 8.
void detach(Ptr<AttachedActor> self) {
    self->anchor_link() = nullptr;
    self->attach_state() = 0;
    self->step_timer() = timer_at_detaching;
}

Answer control() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<AttachedActor> self{s0};
    constexpr Ref<Anchor> anchor{s1};
    constexpr Int placing_only{s2};
    constexpr Var<s16> angle{s3};
    constexpr Var<u8> mode{v1}, kind{v0};  // each read once on its path

    ROUTINE(0x8010C290, 22) {
        frame.open();
        self = a0;
        placing_only = a1;
        anchor = self->anchor_link();
        mode = anchor->mode();
        if (mode == machine_mode) {
            kind = anchor->kind();
            if (kind == second_machine_kind) {
                BLOCK(0x8010C2F4, 4);
                CALL(Routine{0x8010BED0}(self, anchor, placing_only), 0x8010C304, 2);
                goto finish;
            }
            BLOCK(0x8010C2E8, 3);
            if (kind != first_machine_kind) goto finish;
            BLOCK(0x8010C30C, 2);
            CALL(Routine{0x8010B940}(self, anchor, placing_only), 0x8010C314, 1);
            goto finish;
        }
        JOIN(0x8010C318, 6);
        if (mode != follow_mode || anchor->kind() != follow_kind) goto finish;
        BLOCK(0x8010C330, 5);
        self->last_machine() = 0;
        if (!placing_only) CALL(resident_object_change_state(self, attachment_state, state_variant), 0x8010C344, 3);
        self->attachment_sub_state() = 0;
        CALL(resident_80076D68(self), 0x8010C350, 7);
        RUN(0x8010C36C, 0x8010C394, place_about(self, anchor, angle, 17));
        if (anchor->byte_5E() == detach_value) {
            BLOCK(0x8010C3D8, 6);
            detach(self);
            CALL(resident_80056D44(self, 0), 0x8010C3F0);
        }
    finish:
        BLOCK(0x8010C3F0, 7);
        return frame.ret();
    }
}

/// The follow step on the anchor given.
Answer follow() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<AttachedActor> self{s0};
    constexpr Ref<Anchor> anchor{s1};
    constexpr Var<s16> angle{s2};

    ROUTINE(0x8010C9F8, 9) {
        frame.open();
        self = a0;
        anchor = a1;
        self->last_machine() = 0;
        if (!a2) {
            BLOCK(0x8010CA1C, 3);
            CALL(resident_object_change_state(self, attachment_state, state_variant), 0x8010CA28);
        }
        BLOCK(0x8010CA28, 3);
        self->attachment_sub_state() = 0;
        CALL(resident_80076D68(self), 0x8010CA34, 7);
        RUN(0x8010CA50, 0x8010CA78, place_about(self, anchor, angle, 17));
        v0 = detach_value;
        if (anchor->byte_5E() == detach_value) {
            BLOCK(0x8010CABC, 6);
            detach(self);
            CALL(resident_80056D44(self, 0), 0x8010CAD4);
        }
        BLOCK(0x8010CAD4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::attached

BODY(stage_d, func_8010C290, stage_d::attached::control());
BODY(stage_d, func_8010C9F8, stage_d::attached::follow());
