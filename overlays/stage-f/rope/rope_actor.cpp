// The rope actor's behaviour routine, which sets a rope up and runs its variant every frame, with the spawner of
// straight ropes and the hanging rope's set-up on its own.
#include "overlays/stage-f/rope/rope.h"

namespace stage_f_rope {
namespace {

constexpr Ref<Rope> self{s0};

/// Once per frame of a rope's life: set-up, then the variant's drawing until another actor hands the rope over.
Answer run_rope_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1};

    STORES(0x80118188, 0x80118190, 0x801181E4, 0x801181E8, 0x801181F0, 0x801181F8, 0x8011820C);
    ROUTINE(0x80118184, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        v0 = state < 2;
        if (state == active) goto run_variant;
        BLOCK(0x801181A4, 2);
        if (state >= 2) goto state_2_or_more;
        BLOCK(0x801181AC, 2);
        if (state == set_up) goto set_up_state;
        BLOCK(0x801181B4, 2);
        goto finish;
    state_2_or_more:
        BLOCK(0x801181BC, 3);
        v0 = state < 4;
        if (state >= idle_from) goto finish;
        BLOCK(0x801181C8, 2);
        goto call_8007A624;
    set_up_state:
        BLOCK(0x801181D0, 4);
        v1 = self->fields_60();
        v0 = self->variant();
        if (v0 == hanging) {
            BLOCK(0x801181E0, 7);
            publish_at_rest(self, Ref<RopeFields>{v1});
        }
        JOIN(0x801181FC, 5);
        v0 = self->main_state() + 1;
        self->main_state() = v0;
        goto finish;
    run_variant:
        BLOCK(0x80118210, 4);
        v0 = self->variant();
        if (v0 == hanging) goto hanging_rope;
        BLOCK(0x80118220, 2);
        if (v0 == state) goto straight_rope;  // the state in v1 is 1, the straight variant
        BLOCK(0x80118228, 2);
        goto finish;
    hanging_rope:
        BLOCK(0x80118230, 2);
        CALL(sag_and_swing(self), 0x80118238, 2);
        CALL(build_hanging_rope(self), 0x80118240, 2);
        goto finish;
    straight_rope:
        BLOCK(0x80118248, 2);
        CALL(build_straight_rope(self), 0x80118250, 2);
        goto finish;
    call_8007A624:
        BLOCK(0x80118258, 2);
        CALL(resident_8007A624(self), 0x80118260);
    finish:
        BLOCK(0x80118260, 4);
        return frame.ret();
    }
}

/// Makes a straight rope for the parent, which then keeps its ends and its draw flag. v0: the rope, or 0.
Answer spawn_straight_rope_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> parent{s0};
    constexpr Ref<Rope> rope{v0};
    constexpr int rope_alloc_a1 = 0, rope_alloc_a2 = 3, rope_alloc_a3 = 24;

    STORES(0x80118298, 0x801182A8, 0x801182BC, 0x801182C8, 0x801182D0);
    ROUTINE(0x80118294, 8) {
        frame.open();
        parent = a0;
        CALL(resident_actor_alloc(parent, rope_alloc_a1, rope_alloc_a2, rope_alloc_a3), 0x801182B4, 2);
        v1 = 1;
        if (rope != 0) {
            BLOCK(0x801182BC, 6);
            rope->variant() = straight;
            v1 = run_rope.address;
            rope->behaviour() = run_rope;
            rope->parent() = parent;
        } else {
            BLOCK(0x801182D4, 1);
            v0 = 0;
        }
        JOIN(0x801182D8, 4);
        return frame.ret();
    }
}

/// The hanging rope's set-up on its own, reached through a table in overlay data or from the resident program.
Answer set_up_hanging_rope() {
    constexpr Ref<Rope> rope{a0};

    STORES(0x80118278, 0x8011827C, 0x80118284, 0x80118290);
    ROUTINE(0x80118270, 9) {
        v1 = rope->fields_60();
        publish_at_rest(rope, Ref<RopeFields>{v1});
        v0 = progress_page;  // the upper half of rope_actor_ptr's address
        return ret();
    }
}

}  // namespace
}  // namespace stage_f_rope

BODY(stage_f, func_80118184, stage_f_rope::run_rope_body());
BODY(stage_f, func_80118294, stage_f_rope::spawn_straight_rope_body());
BODY(stage_f, func_80118270, stage_f_rope::set_up_hanging_rope());
