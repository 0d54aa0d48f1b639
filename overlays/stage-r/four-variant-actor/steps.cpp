// The four-variant actor's set-up and frame steps as routines of their own: each makes one step of the behaviour
// routine alone, with the same reads, writes and calls. Nothing in the overlay calls them.
#include "overlays/stage-r/four-variant-actor/four_variant_actor.h"

namespace stage_r::four_variant_actor {
namespace {

/// The anchor's set-up. v0: 1 when no companion was made, else the companion's z.
Answer set_up_anchor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FourVariantActor> self{s0}, companion{v1};

    ROUTINE(0x8010CDCC, 7) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        CALL(resident_80051B70(self, anchor_set_up_a1, anchor_set_up_a2), 0x8010CDE8, 8);
        mark_anchor_link(self);
        CALL(resident_800517F8(self), 0x8010CE08, 5);
        CALL(resident_actor_alloc(self, companion_alloc_a1, companion_alloc_a2, companion_alloc_a3), 0x8010CE1C, 3);
        companion = v0;
        v0 = 1;
        if (companion != 0) {
            BLOCK(0x8010CE28, 13);
            install_companion(companion, self);
        }
        BLOCK(0x8010CE5C, 4);
        return frame.ret();
    }
}

/// The anchor's frame. v0: what resident_8007778C answered.
Answer run_anchor() {
    constexpr Frame frame{24, 16, ra};

    ROUTINE(0x8010CE6C, 4) {
        frame.open();
        CALL(resident_8007778C(a0.as<Actor>()), 0x8010CE7C, 4);
        return frame.ret();
    }
}

/// The companion's set-up. v0: its byte +0x08.
Answer set_up_companion() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FourVariantActor> self{s0};

    ROUTINE(0x8010CE8C, 11) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        self->resource() = resource_800ECF80;
        CALL(call_80077B38(self, companion_index), 0x8010CEB8, 13);
        finish_companion_flags_first(self);
        return frame.ret();
    }
}

/// The companion's frame. v0: what resident_80077B5C answered.
Answer run_companion() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FourVariantActor> self{s0};
    constexpr Int flag{v0};

    ROUTINE(0x8010CEEC, 12) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        flag = self->parent()->flag_01();
        self->flag_01() = flag;
        if (flag != 0) {
            BLOCK(0x8010CF1C, 2);
            CALL(shade_step(), 0x8010CF24);  // a0 still holds the record
        }
        BLOCK(0x8010CF24, 2);
        CALL(resident_80077B5C(self), 0x8010CF2C, 4);
        return frame.ret();
    }
}

/// The phase follower's set-up. v0: its +0x0B value.
Answer set_up_follower() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FourVariantActor> self{s0};

    ROUTINE(0x8010CF3C, 11) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        self->resource() = resource_800ECF80;
        CALL(call_80077B38(self, follower_index), 0x8010CF68, 11);
        finish_follower(self);
        return frame.ret();
    }
}

/// The phase follower's frame. v0: 1, the value of its flag +0x01.
Answer run_follower() {
    constexpr Frame frame{40, 24, s0, s1, s2, ra};
    constexpr Ref<FourVariantActor> self{s0};
    constexpr Ref<Actor> parent{s2};
    constexpr Int sub_state{s1};

    ROUTINE(0x8010CF94, 11) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        sub_state = self->follower_sub_state();
        parent = self->parent();
        v0 = 1;
        if (sub_state == waiting_for_phase_word) goto wait_for_phase;
        BLOCK(0x8010CFC0, 3);
        if (sub_state == tracking) goto follow_phase;
        BLOCK(0x8010CFCC, 2);
        self->flag_01() = v0;
        goto leave;

    wait_for_phase:
        BLOCK(0x8010CFD4, 5);
        if (transfer_pending == phase_tracking) {
            BLOCK(0x8010CFE8, 3);
            CALL(resident_8004ED94(start_tracking_a0, 66), 0x8010CFF4, 5);
            self->follower_sub_state() = sub_state + 1;
        }
        BLOCK(0x8010D008, 5);
        CALL(pass_words_of(self, main_actor), 0x8010D01C, 2);
        goto flag_this_frame;

    follow_phase:
        BLOCK(0x8010D024, 5);
        if (transfer_pending == phase_finishing) {
            BLOCK(0x8010D038, 3);
            CALL(resident_8004ED94(finishing_a0, 66), 0x8010D044, 3);
            self->main_state() = Life::finishing;
        }
        BLOCK(0x8010D050, 5);
        CALL(pass_words_of(self, parent), 0x8010D064, 5);
        self->x() -= follower_x_step;

    flag_this_frame:
        BLOCK(0x8010D078, 1);
        self->flag_01() = v0 = 1;
    leave:
        BLOCK(0x8010D07C, 6);
        return frame.ret();
    }
}

/// The end trigger variant's set-up. v0: its z.
Answer set_up_end_trigger_variant() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<FourVariantActor> self{s0};
    constexpr Ref<Actor> parent{s1};

    ROUTINE(0x8010D094, 13) {
        frame.open(1);
        self = a0;
        frame.save_from(1);
        self->resource() = resource_800ECF80;
        parent = self->parent();
        CALL(call_80077B38(self, end_trigger_index), 0x8010D0C8, 23);
        finish_end_trigger_variant(self, parent);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::four_variant_actor

BODY(stage_r, func_8010CDCC, stage_r::four_variant_actor::set_up_anchor());
BODY(stage_r, func_8010CE6C, stage_r::four_variant_actor::run_anchor());
BODY(stage_r, func_8010CE8C, stage_r::four_variant_actor::set_up_companion());
BODY(stage_r, func_8010CEEC, stage_r::four_variant_actor::run_companion());
BODY(stage_r, func_8010CF3C, stage_r::four_variant_actor::set_up_follower());
BODY(stage_r, func_8010CF94, stage_r::four_variant_actor::run_follower());
BODY(stage_r, func_8010D094, stage_r::four_variant_actor::set_up_end_trigger_variant());
