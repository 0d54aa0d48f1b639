// The wobble's steps as routines of their own, for records laid out like the wobbling object: a start from the linked
// model record's start value L, the watch of flag +0x29 that starts it when the flag becomes set, and the watch of the
// flag byte +0x2B that starts it again or else lets it decay. They open no frame and jump to each other, so every way
// back leads straight to the caller of the first.
#include "overlays/stage-h/wobbling-object/wobbling_object.h"

namespace stage_h::wobbling_object {
namespace {

constexpr Address wait_for_flag_29_routine = 0x80117E8C, wait_for_flag_29_clear_routine = 0x80117EEC,
                  decay_step_routine = 0x80117F68;
/// The return of the watch of flag +0x29, which the state that finds the flag clear jumps back to.
constexpr Address watch_return = 0x80117E84;

constexpr Ref<WobblingObject> self{a0};
constexpr Int n{v1};

/// The caller's block loads L into `n` and ends at its test for 0. Leaves the new level in v0 and
/// returns, the level stored together with the return.
Answer start_and_return() {
    SECTION(0x00) {
        if (n != 0) goto some;
        BLOCK(0x00, 2);
        n = least_n;
        goto store;
    some:
        BLOCK(0x08, 2);
        if (s32(n) < most_n + 1) goto store;
        BLOCK(0x10, 2);
        n = most_n;
    store:
        BLOCK(0x18, 3);
        self->wobble_counter() = 0;
        v0 = level_step * n;
        self->wobble_level() = v0;
        return done();
    }
}

/// Runs the state of the watch of flag +0x29; answers 1 for a state that it does not know.
Answer watch_flag_29() {
    constexpr Int state{v1};

    ROUTINE(0x80117E6C, 4) {
        state = self->watch_state();
        v0 = 1;
        if (state == waiting_for_flag) return leave(wait_for_flag_29_routine);
        BLOCK(0x80117E7C, 2);
        if (state == started) return leave(wait_for_flag_29_clear_routine);
        BLOCK(0x80117E84, 2);
        return ret();
    }
}

/// Waits for flag +0x29, and starts the wobble when it finds it set; answers 1 while it waits, else the level.
Answer wait_for_flag_29() {
    constexpr Ref<LinkedModel> model{v1};

    ROUTINE(0x80117E8C, 4) {
        {
            const u8 flag = self->flag_29();
            v0 = 1;
            if (flag != 0) goto start;
        }
        BLOCK(0x80117E9C, 2);
        return leave(watch_return);
    start:
        BLOCK(0x80117EA4, 9);
        model = self->linked_model();
        self->watch_state() = v0;
        n = n_of_size(model->start_value());
        RUN(0x80117EC8, 0x80117EE0, start_and_return());
        return ret();
    }
}

/// Goes back to waiting once flag +0x29 is clear; answers the flag.
Answer wait_for_flag_29_clear() {
    ROUTINE(0x80117EEC, 4) {
        v0 = self->flag_29();
        if (v0 != 0) goto leave;
        BLOCK(0x80117EFC, 1);
        self->watch_state() = waiting_for_flag;
    leave:
        BLOCK(0x80117F00, 2);
        return ret();
    }
}

/// While the flag byte +0x2B is set the wobble starts again on every call; without it the wobble dies away a step.
Answer restart_or_decay() {
    ROUTINE(0x80117F08, 4) {
        if (self->flag_2B() != 0) goto start;
        BLOCK(0x80117F18, 2);
        return leave(decay_step_routine);
    start:
        BLOCK(0x80117F20, 9);
        n = n_of_size(self->linked_model()->start_value());
        RUN(0x80117F44, 0x80117F5C, start_and_return());
        return ret();
    }
}

/// Turns the counter a step; at each full turn the level drops by 8 until it is 0. Answers 0 without a full turn,
/// else the level less 8, even where the level stays 0.
Answer decay_step() {
    constexpr Var<u16> counter{v0};

    ROUTINE(0x80117F68, 8) {
        counter = (self->wobble_counter() + counter_step) & counter_mask;
        self->wobble_counter() = counter;
        v0 = s32(counter) < counter_step;
        if (v0 != 0) goto turned;
    leave:
        BLOCK(0x80117F88, 2);
        return ret();
    turned:
        BLOCK(0x80117F90, 5);
        {
            const s16 level = self->wobble_level();
            v0 = u16(self->wobble_level()) - level_step;
            if (level != 0) self->wobble_level() = v0;
        }
        goto leave;
    }
}

}  // namespace
}  // namespace stage_h::wobbling_object

BODY(stage_h, func_80117E6C, stage_h::wobbling_object::watch_flag_29());
BODY(stage_h, func_80117E8C, stage_h::wobbling_object::wait_for_flag_29());
BODY(stage_h, func_80117EEC, stage_h::wobbling_object::wait_for_flag_29_clear());
BODY(stage_h, func_80117F08, stage_h::wobbling_object::restart_or_decay());
BODY(stage_h, func_80117F68, stage_h::wobbling_object::decay_step());
