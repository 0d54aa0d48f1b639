// Script steps that put the main actor into a state and then wait. Each answers whether the wait is over.
#include "game/game.h"

namespace {

enum Step { acting, waiting };

// The main actor's main state in a scene, and its states there.
constexpr int scripted = 4, steered = 31, standing_for_scene = 33, changing_item = 58;

constexpr int scene_item = 17;
constexpr u16 worn_item_bits = 0x0080 | MainStatus::settling;

constexpr Routine swap_items = resident_8004EDDC;

constexpr Frame frame{32, 16, s0, s1, ra};
constexpr Int step{v1}, finished{v0};

/// Hands the main actor to the scene, and waits until the scene's signal has stood for a while.
Answer await_steered_main_actor() {
    constexpr int arrived = 0x80, settling_time = 16;
    constexpr Ref<Actor> self{s0};
    constexpr Ref<MainActor> player{s1};

    ROUTINE(0x80132488, 10) {
        frame.open();
        self = a0, player = main_actor;
        step = self->script_step();
        PASS(0x801324B0, 3, step != acting);
        finished = false;
        SELECT(step)
        WHEN(acting) {
            BLOCK(0x801324C4, 4);
            CALL(resident_80054DAC(player, 2, 4), 0x801324D4, 12);
            substitute_input_bits = 0;
            turn_target_angle = 0;
            player->state() = steered;
            player->sub_state() = 0;
            {
                const u8 acted = self->script_step();
                self->script_argument(0) = 0;
                self->script_step() = acted + 1;
            }
            finished = false;
        }
        WHEN(waiting) {
            BLOCK(0x80132504, 6);
            if (!(progress_800BFA3F & arrived)) {
                BLOCK(0x80132548, 1);
                self->script_argument(0) = 0;
            } else {
                BLOCK(0x8013251C, 9);
                if (++self->script_argument(0) >= settling_time) {
                    BLOCK(0x80132540, 2);
                    finished = true;
                    goto finish;
                }
            }
            JOIN(0x8013254C, 1);
        }
        else BLOCK(0x801324BC, 2);
    finish:
        JOIN(0x80132550, 5);
        return frame.ret();
    }
}

/// Notes that the main actor is to stand for the scene again once its item has changed.
void prepare_item_change(Ptr<MainActor> player) {
    state_6_request_allowed = 0;
    player->main_state() = scripted;
    player->state() = standing_for_scene;
    player->sub_state() = 0;
    player->step() = 0;
    state_word_copy = player->state_word();
}

void begin_item_change(Ptr<Actor> self, Ptr<MainActor> player, int item) {
    player->number_6F() = item;
    player->state() = changing_item;
    player->sub_state() = 0;
    ++self->script_step();
}

/// RUN(first, first + 0x10, ...)
Answer await_item_change(Ptr<MainActor> player) {
    SECTION(0) {
        BLOCK(0x00, 4);
        finished = player->state() == standing_for_scene;
        PASS(0x10, 1, !finished);
        return done();
    }
}

Answer take_item_off() {
    constexpr Ref<Actor> self{s1};
    constexpr Ref<MainActor> player{s0};

    ROUTINE(0x80132564, 10) {
        frame.open();
        self = a0, player = main_actor;
        step = self->script_step();
        PASS(0x8013258C, 3, step != acting);
        finished = false;
        SELECT(step)
        WHEN(acting) {
            BLOCK(0x801325A0, 5);
            if (!(player->status() & worn_item_bits)) {
                BLOCK(0x801325B4, 2);
                finished = true;
            } else {
                BLOCK(0x801325BC, 13);
                prepare_item_change(player);
                CALL(resident_8004ED0C(player->number_6F(), 3), 0x801325F0, 9);
                begin_item_change(self, player, 0);
                finished = false;
            }
        }
        WHEN(waiting) RUN(0x80132614, 0x80132624, await_item_change(player));
        else BLOCK(0x80132598, 2);
        JOIN(0x80132628, 5);
        return frame.ret();
    }
}

Answer put_scene_item_on() {
    constexpr Ref<Actor> self{s1};
    constexpr Ref<MainActor> player{s0};
    constexpr Int old_item{a0};

    ROUTINE(0x8013263C, 10) {
        frame.open();
        self = a0, player = main_actor;
        step = self->script_step();
        PASS(0x80132664, 3, step != acting);
        finished = false;
        SELECT(step)
        WHEN(acting) {
            BLOCK(0x80132678, 13);
            prepare_item_change(player);
            old_item = player->number_6F();
            if (!old_item) {
                BLOCK(0x801326AC, 3);
                CALL(resident_8004ED0C(scene_item, 0), 0x801326B8, 2);
            } else {
                BLOCK(0x801326C0, 3);
                CALL(swap_items(old_item, scene_item), 0x801326CC, 1);
            }
            JOIN(0x801326D0, 9);
            begin_item_change(self, player, scene_item);
            finished = false;
        }
        WHEN(waiting) RUN(0x801326F4, 0x80132704, await_item_change(player));
        else BLOCK(0x80132670, 2);
        JOIN(0x80132708, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_80132488, await_steered_main_actor());
BODY(stage_a, func_80132564, take_item_off());
BODY(stage_a, func_8013263C, put_scene_item_on());
