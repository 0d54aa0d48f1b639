// The two state bodies of the wandering interaction actor, run once a frame by its behaviour routine: the standing
// variant waits for event code 3, the wandering variant also wanders in its home area while bit 1 of its event code is
// clear.
#include "game/compare_tree.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/wandering-actor/wandering_actor.h"

namespace stage_f::wandering {
namespace {

/// Arms the actor when its trigger is `always`, and, when byte 0x800BF816 is set and event_number equals its trigger,
/// calls search_ground_height and moves it one state on. RUN(first, first + 0x38, ...).
Answer await_trigger(Ref<WanderingActor> self, Int one) {
    SECTION(0x00) {
        BLOCK(0x00, 4);
        if (self->trigger() != always) goto check_progress;
        BLOCK(0x10, 1);
        self->behaviour_state() = one;
    check_progress:
        JOIN(0x14, 4);
        if (!event_active) return done();
        BLOCK(0x24, 5);
        if (event_number != self->trigger()) return done();
        BLOCK(0x38, 3);
        CALL(search_ground_height(self), 0x44, 4);  // settles the actor on the ground
        self->behaviour_state() = self->behaviour_state() + 1;
        return done();
    }
}

/// Whether the actor may act this frame: its trigger holds and resident_8007778C answers nonzero, and then
/// resident_80076D68 runs. The top runs in the caller's block, and `rest` instructions of the caller follow that call:
/// RUN(first, first + 0x38, ...).
Answer ready(Ref<WanderingActor> self, int rest) {
    SECTION(0x00) {
        v1 = self->trigger();
        if (v1 == always) goto test_call;
        BLOCK(0x00, 4);
        if (!event_active) return done(false);
        BLOCK(0x10, 4);
        if (event_number != v1) return done(false);
    test_call:
        BLOCK(0x20, 2);
        CALL(resident_8007778C(self), 0x28, 2);
        if (v0 == 0) return done(false);
        BLOCK(0x30, 2);
        CALL(resident_80076D68(self), 0x38, rest);
        return done(true);
    }
}

Answer standing_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<WanderingActor> self{s0};
    constexpr Int one{s1}, state{v1};

    ROUTINE(0x8011F6A4, 8) {
        frame.open();
        self = a0;
        state = self->behaviour_state();
        one = 1;
        v0 = 1;
        if (state == armed) goto on_armed;
        v0 = s32(state) < 2;
        RUN(0x8011F6C4, 0x8011F6E8, section::pass_tree_of_three(state));
        SELECT(state)
        WHEN(waiting) {
            RUN(0x8011F6F0, 0x8011F734, await_trigger(self, one));
            goto leave;
        }
        WHEN(interacting) {
            goto on_interacting;
        }
        goto leave;

    on_armed:
        BLOCK(0x8011F744, 4);
        RUN(0x8011F754, 0x8011F78C, ready(self, 5));
        if (!passed()) goto leave;
        if (object_gate_byte) goto leave;
        BLOCK(0x8011F7A0, 4);
        if (self->event() != interaction_event) goto leave;
        BLOCK(0x8011F7B0, 2);
        CALL(wide_choice(one), 0x8011F7B8, 5);  // the gate query
        self->interaction_step() = 0;
        self->behaviour_state() = self->behaviour_state() + 1;
        goto leave;

    on_interacting:
        BLOCK(0x8011F7CC, 2);
        CALL(interaction(self), 0x8011F7D4, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011F7DC, 1);
        self->behaviour_state() = one;
    leave:
        JOIN(0x8011F7E0, 5);
        return frame.ret();
    }
}

Answer wandering_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<WanderingActor> self{s0};
    constexpr Int one{s1}, state{v1};

    ROUTINE(0x8011F7F4, 8) {
        frame.open();
        self = a0;
        state = self->behaviour_state();
        one = 1;
        v0 = 1;
        if (state == armed) goto on_armed;
        v0 = s32(state) < 2;
        RUN(0x8011F814, 0x8011F840, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(waiting) {
            RUN(0x8011F848, 0x8011F88C, await_trigger(self, one));
            goto leave;
        }
        WHEN(interacting) {
            goto on_interacting;
        }
        WHEN(wandering) {
            goto on_wandering;
        }
        goto leave;

    on_armed:
        BLOCK(0x8011F8A4, 4);
        RUN(0x8011F8B4, 0x8011F8EC, ready(self, 5));
        if (!passed()) goto leave;
        if (object_gate_byte) goto leave;
        BLOCK(0x8011F900, 3);
        if (self->event() & stops_wandering) goto check_event_3;
        BLOCK(0x8011F90C, 4);
        self->kind_active_byte() = while_running;
        self->sub_state() = 0;
        self->behaviour_state() = wandering;
    check_event_3:
        JOIN(0x8011F91C, 4);
        if (self->event() != interaction_event) goto leave;
        BLOCK(0x8011F92C, 3);
        CALL(wide_choice(one), 0x8011F938, 4);  // the gate query
        self->interaction_step() = 0;
        self->behaviour_state() = interacting;
        goto leave;

    on_interacting:
        BLOCK(0x8011F948, 2);
        CALL(interaction(self), 0x8011F950, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x8011F958, 3);
        self->behaviour_state() = one;
        goto leave;

    on_wandering:
        BLOCK(0x8011F964, 4);
        RUN(0x8011F974, 0x8011F9AC, ready(self, 5));
        if (!passed()) goto leave;
        if (self->event() & stops_wandering) goto stop;
        BLOCK(0x8011F9C0, 4);
        if (!object_gate_byte) goto walk;
    stop:
        BLOCK(0x8011F9D0, 6);
        self->kind_active_byte() = after_end;
        CALL(resident_80041768(self, self->set_up_code(), 8), 0x8011F9E8, 2);
        self->behaviour_state() = one;
        goto leave;
    walk:
        BLOCK(0x8011F9F0, 2);
        CALL(wander_home(self), 0x8011F9F8);
    leave:
        BLOCK(0x8011F9F8, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::wandering

BODY(stage_f, func_8011F6A4, stage_f::wandering::standing_body());
BODY(stage_f, func_8011F7F4, stage_f::wandering::wandering_body());
