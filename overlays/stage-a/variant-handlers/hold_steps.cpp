// Script steps of the journey: they pass an actor on to the area, and walk the main actor to where it sets out.
#include "overlays/stage-a/variant-handlers/variant_handler.h"

using namespace stage_a::variant_handlers;

namespace {

enum Step { starting, walking, held };

constexpr u8 scripted_walk = 31;  // a state of the main actor
constexpr int touched = 3;        // rising_object_stage: the rising object has been touched
constexpr Spot arrival{17850, -6975, 4160};
constexpr int arrival_zone = 6;

// The end of walk_through_exit lies in place_at_arrival.
constexpr Address placement = 0x80139A74, answer_unfinished = 0x80139A90, answer_as_set = 0x80139A94;
constexpr Ref<Actor> walker{a1};
constexpr Int arrival_x{v0};

Answer signal_area() {
    STORES(0x801398C4);
    ROUTINE(0x801398C0, 4) {
        area_actor_ptr = a0;
        return ret(true);
    }
}

Answer await_area() {
    ROUTINE(0x801398D0, 4) {
        return ret(!area_actor_ptr);
    }
}

void take_over_main_actor() {
    substitute_input_bits = 0;
    turn_target_angle = 0;
    main_actor->state() = scripted_walk;
    main_actor->sub_state() = 0;
}

void press_forward() { substitute_input_bits = input_mask_a; }

Answer walk_until_risen() {
    constexpr Ref<Actor> self{a0};

    STORES(0x80139950, 0x80139958, 0x80139968, 0x8013996C, 0x80139980, 0x80139990);
    ROUTINE(0x8013992C, 6) {
        SELECT(self->script_step())
        WHEN(starting) {
            BLOCK(0x8013994C, 14);
            take_over_main_actor();
            ++self->script_step();
        }
        WHEN(walking) {
            BLOCK(0x80139984, 10);
            press_forward();
            return ret(rising_object_stage == touched);
        }
        BLOCK(0x801399AC, 2);
        return ret(false);
    }
}

/// Walks until the screen changes, and keeps the main actor at the far end for as long as that takes.
Answer walk_through_exit() {
    constexpr Ref<Actor> self{a0};
    constexpr Int step{v1};

    STORES(0x801399F8, 0x80139A00, 0x80139A08, 0x80139A0C, 0x80139A14, 0x80139A3C, 0x80139A40, 0x80139A54);
    ROUTINE(0x801399B4, 6) {
        walker = main_actor;
        a2 = 1;
        step = self->script_step();
        RUN(0x801399CC, 0x801399EC, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(starting) {
            BLOCK(0x801399F4, 9);
            take_over_main_actor();
            self->script_step() = walking;
            return jump_to(answer_unfinished);
        }
        WHEN(walking) {
            BLOCK(0x80139A18, 5);
            if (!transition_state) {
                BLOCK(0x80139A2C, 5);
                press_forward();
            } else {
                BLOCK(0x80139A40, 6);
                substitute_input_bits = 0;
                ++self->script_step();
            }
            return jump_to(answer_unfinished);
        }
        WHEN(held) {
            BLOCK(0x80139A58, 5);
            if (transition_state) {
                arrival_x = arrival.x;
                return jump_to(placement);
            }
            BLOCK(0x80139A6C, 2);
            return ret(true);
        }
        finished = false;
        return jump_to(answer_as_set);
    }
}

Answer place_at_arrival() {
    STORES(0x80139A74, 0x80139A7C, 0x80139A84, 0x80139A8C);
    ROUTINE(0x80139A74, 10) {
        place(walker, {s16(arrival_x), arrival.y, arrival.z});
        walker->zone() = arrival_zone;
        ENTRY(0x80139A90, 3);
        finished = false;
        ENTRY(0x80139A94, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_801398C0, signal_area());
BODY(stage_a, func_801398D0, await_area());
BODY(stage_a, func_8013992C, walk_until_risen());
BODY(stage_a, func_801399B4, walk_through_exit());
BODY(stage_a, func_80139A74, place_at_arrival());
