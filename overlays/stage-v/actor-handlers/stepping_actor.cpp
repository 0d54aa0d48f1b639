// An actor that moves halfword +0x0C of its linked record by a step each active frame: the step comes from the signed
// speed +0x44, which decays toward zero, and, in a frame in which the flag +0x29 is set, from the push value and +0x80
// as well. The halfword stays within -511 to 511, and the direction and motion bytes follow the sign of the
// step.
#include "game/stage_objects.h"
#include "overlays/stage-v/actor-handlers/linked_record.h"
#include "overlays/stage-v/actor-handlers/set_up.h"

namespace stage_v::stepping_actor {
namespace {

using namespace actor_handlers;

struct SteppingActor : Actor {
    FIELD(u8, direction, 0x46)  // of the last step: 1 positive, 0xFF negative; 0 from the set-up
    FIELD(s16, push, 0x60)      // set by outside code; it counts in a frame in which flag_29 is set
    FIELD(s16, half_96, 0x96)
    FIELD(u8, motion_byte,
          0xBF)  // 0 in a frame without a step; a step makes it 1 when it was 0 or the direction changed
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)  // filled in by outside code
};

constexpr s32 set_up_id = 3;
constexpr SetUpValues set_up_values{383, 766, 80, 170};
/// The speed loses this much each active frame, and becomes 0 once it is within it of 0.
constexpr s32 speed_decay = 32;
/// The push term is this many times the push value over +0x80.
constexpr s32 push_factor = 48;
constexpr s16 accumulator_limit = 511;
constexpr u8 positive_step = 1, negative_step = 0xFF;

/// a0: the actor. No result: v0 keeps what the last call or test left.
Answer run_stepping_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<SteppingActor> self{s0};
    constexpr Ref<LinkedRecord> linked{v1};
    // The compiler keeps 1 in s2 for the state test, the kind/active byte and byte +0x01.
    constexpr Int state{v1}, scratch{v0}, step{s1}, one{s2};
    constexpr Int speed{v0}, dividend{v0}, divisor{v1}, direction{a0};

    ROUTINE(0x80114E00, 11) {
        frame.open();
        self = a0;
        step = 0;
        one = 1;
        state = self->main_state();
        {
            const bool active = state == one;
            scratch = s32(state) < 2;
            if (active) goto active;
        }
        RUN(0x80114E2C, 0x80114E58, section::split_tree_of_four_in_registers(state, scratch));
        SELECT(verdict())
        WHEN(Life::set_up) {
            // a0 still holds the actor from the entry.
            BLOCK(0x80114E60, 3);
            CALL(resident_80051B70(a0.as<Actor>(), call_80051B70_a1, set_up_id), 0x80114E6C, 2);
            {
                const bool nonzero = v0 != 0;
                v0 = set_up_values.half_80;
                if (nonzero) goto finish;
            }
            BLOCK(0x80114E74, 18);
            write_set_up_values(self, set_up_values);
            self->byte_2B() = 0;
            self->flag_29() = 0;
            self->push() = 0;
            self->half_96() = 0;
            self->motion_byte() = 0;
            self->direction() = 0;
            {
                const u8 next = self->main_state() + 1;
                self->kind_active_byte() = one;
                self->main_state() = next;
            }
            goto finish;
        }
        WHEN(Life::state_3) goto call_8007A624;
        else goto finish;

    active:
        BLOCK(0x80114EBC, 3);
        self->byte_01() = one;
        CALL(resident_80077EBC(self), 0x80114EC8, 4);
        speed = self->speed();
        if (speed == 0) goto flag_test;
        BLOCK(0x80114ED8, 4);
        step = speed >> 8;
        if (!(speed < -speed_decay)) goto above;
        BLOCK(0x80114EE8, 3);
        self->speed() = speed + speed_decay;
        goto flag_test;
    above:
        BLOCK(0x80114EF4, 3);
        if (!(speed > speed_decay)) goto zero_speed;
        BLOCK(0x80114F00, 3);
        self->speed() = speed - speed_decay;
        goto flag_test;
    zero_speed:
        BLOCK(0x80114F0C, 1);
        self->speed() = 0;

    flag_test:
        JOIN(0x80114F10, 4);
        if (self->flag_29() == 0) goto step_test;
        BLOCK(0x80114F20, 12);
        dividend = push_factor * self->push();
        divisor = self->half_80();
        RUN(0x80114F50, 0x80114F68, checked_divide(dividend, divisor));
        JOIN(0x80114F6C, 3);
        step = s32(u32(step) + u32(quotient())) >> 2;

    step_test:
        JOIN(0x80114F78, 2);
        if (step == 0) goto no_step;
        BLOCK(0x80114F80, 5);
        linked = self->linked_record();
        linked->step_accumulator() = u16(linked->step_accumulator()) + u32(step);
        if (step <= 0) goto lower_clamp;
        // Each clamp reads the linked record's address afresh.
        BLOCK(0x80114F94, 7);
        linked = self->linked_record();
        direction = positive_step;
        if (linked->step_accumulator() <= accumulator_limit) goto direction_test;
        BLOCK(0x80114FB0, 3);
        linked->step_accumulator() = accumulator_limit;
        goto direction_test;
    lower_clamp:
        BLOCK(0x80114FBC, 7);
        linked = self->linked_record();
        direction = negative_step;
        if (linked->step_accumulator() >= -accumulator_limit) goto direction_test;
        BLOCK(0x80114FD8, 2);
        linked->step_accumulator() = -accumulator_limit;

    direction_test:
        JOIN(0x80114FE0, 4);
        if (self->direction() == u8(direction)) goto motion_byte_test;
        BLOCK(0x80114FF0, 2);
        self->motion_byte() = 0;
        self->direction() = direction;
    motion_byte_test:
        JOIN(0x80114FF8, 4);
        {
            const bool motion_byte_set = self->motion_byte() != 0;
            v0 = 1;
            if (motion_byte_set) goto tail;
        }
        BLOCK(0x80115008, 2);
        self->motion_byte() = v0;
        goto tail;
    no_step:
        BLOCK(0x80115010, 1);
        self->motion_byte() = 0;

    tail:
        JOIN(0x80115014, 2);
        CALL(resident_800517F8(self), 0x8011501C, 3);
        // flag_29 and byte_2B count for one active frame.
        self->flag_29() = 0;
        self->byte_2B() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80115028, 2);
        CALL(resident_8007A624(self), 0x80115030);
    finish:
        BLOCK(0x80115030, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_v::stepping_actor

BODY(stage_v, func_80114E00, stage_v::stepping_actor::run_stepping_actor());
