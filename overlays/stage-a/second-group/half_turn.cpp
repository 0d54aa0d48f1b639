// The half-turn stepper: one step a call, on the half-turn state.
#include "game/handler_group_actor.h"

using namespace handler_group;

namespace {

constexpr int turn_step_size = 128;

// Where each copy keeps the step of its turn.
constexpr int step_field_4E = 0x4E, step_field_50 = 0x50;

/// One step of the half turn. Answers whether it has ended. Headings are compared as they stand, without wrapping.
Answer step_half_turn(int step_field) {
    constexpr Address completion = 0x801348BC;  // inside the last block of the downward turn
    constexpr Ref<HandlerGroupActor> self{a1};
    constexpr Int turn_state{v1}, target{v0}, heading{v0}, facing{v1}, ended{v0};
    constexpr Var<s16> loaded_target{v1};  // the target, loaded once for its test and its store

    STORES(0x8013484C, 0x80134860, 0x80134868, 0x80134878, 0x80134890, 0x801348B8, 0x801348C0, 0x801348CC, 0x801348EC);
    ROUTINE(0x80134814, 5) {
        self = a0;
        turn_state = self->half_turn_state();
        if (turn_state == Turn::requested) {
            BLOCK(0x80134838, 4);
            if (self->facing_flag()) {
                BLOCK(0x80134848, 4);
                self->cell_at<s16>(step_field) = -turn_step_size;
                target = self->heading() - half_turn;
            } else {
                BLOCK(0x80134858, 4);
                self->cell_at<s16>(step_field) = turn_step_size;
                target = self->heading() + half_turn;
            }
            JOIN(0x80134868, 5);
            self->turn_target() = target;
            ++self->half_turn_state();
        } else {
            BLOCK(0x80134828, 2);
            if (turn_state != Turn::turning) {
                BLOCK(0x80134830, 2);
                goto unfinished;
            }
        }
        JOIN(0x8013487C, 6);
        heading = u16(self->heading()) + u16(self->cell_at<s16>(step_field));
        self->heading() = heading;
        if (self->facing_flag()) {
            BLOCK(0x80134894, 7);
            loaded_target = self->turn_target();
            if (s16(heading) > loaded_target) goto unfinished;
            BLOCK(0x801348B0, 8);
            self->heading() = loaded_target;
            self->half_turn_state() = Turn::idle;
            self->facing_flag() ^= 1;
            return ret(true);
        }
        BLOCK(0x801348D0, 7);
        loaded_target = self->turn_target();
        if (s16(heading) >= loaded_target) {
            BLOCK(0x801348EC, 4);
            self->heading() = loaded_target;
            facing = self->facing_flag();
            ended = true;
            return jump_to(completion);
        }
    unfinished:
        ended = false;
        BLOCK(0x801348FC, 2);
        return ret();
    }
}

}  // namespace

BODY(stage_a, func_80134814, step_half_turn(step_field_4E));
BODY(stage_a, func_80137410, step_half_turn(step_field_4E));
BODY(stage_a, func_80138E10, step_half_turn(step_field_50));
