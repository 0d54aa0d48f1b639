// The path-bound actor on its parent's path: its rise step, its y step from the sine of the linked record's angle and
// its speed ramp by that angle, its turn when the turn flag is set, and the hand-over to sub-state 2 once
// place_on_base marks it arrived.
#include "overlays/stage-d/path-bound-actor/path_bound_actor.h"

namespace stage_d::path_bound_actor {
namespace {

constexpr Routine turn{0x801260CC};
constexpr s16 speed_step = 256, top_speed = 4096;

struct Step {
    enum : u8 { rising, speed_ramp };
};

Answer sub_state_1_worker() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<PathBoundActor> self{s1};
    constexpr Int r{s0}, a{s0}, step{v1}, speed{v1}, w{v0}, h{v0};
    constexpr Ref<PathParent> parent{v1};
    constexpr Ref<PathTarget> target{v1};

    ROUTINE(0x801255CC, 6) {
        frame.open();
        self = a0;
        CALL(motion_step_routine(self), 0x801255E4, 2);
        CALL(place_on_base(self), 0x801255EC, 5);
        r = v0;
        self->contact() = v0;
        if (self->path_mode() != arrived_mode) goto not_arrived;
        BLOCK(0x80125600, 17);
        self->part()[0]->spin_tilt() = 0;
        parent = self->parent();
        target = parent->target()[2 + self->side_and_target()];
        target->byte_3E() |= 0x40;
        self->sub_state_05() = SubState::state_2;
        self->step_06() = 0;
        self->rise_step_byte() = 0;
        goto out;

    not_arrived:
        BLOCK(0x80125644, 4);
        if (self->turn_flag() == 0) goto by_step;
        BLOCK(0x80125654, 2);
        CALL(turn(self), 0x8012565C, 3);
        self->step_06() = 0;
        self->rise_step_byte() = 0;
        goto out;

    by_step:
        BLOCK(0x80125668, 4);
        step = self->step_06();
        if (step == Step::speed_ramp) goto speed_ramp;
        BLOCK(0x80125678, 2);
        if (step == Step::rising) goto rising;
        BLOCK(0x80125680, 2);
        goto tilt;
    rising:
        BLOCK(0x80125688, 2);
        CALL(rise_step_routine(self), 0x80125690, 2);
        if (v0 == 0) goto tilt;
        BLOCK(0x80125698, 7);
        CALL(resident_sin(linked_record(self)->angle_08()), 0x801256B4, 6);
        self->step_y() = s32(v0) >> 4;
        ++self->step_06();
        goto tilt;
    speed_ramp:
        BLOCK(0x801256CC, 2);
        if (u8(r) == 0) goto tilt;
        BLOCK(0x801256D4, 7);
        a = linked_record(self)->angle_08();
        CALL(resident_sin(a), 0x801256F0, 4);
        self->step_y() = s32(v0) >> 4;
        if (a >= 2048) goto angle_2048_or_more;
        BLOCK(0x80125700, 9);
        speed = s16(u16(self->speed()) + speed_step);
        self->speed() = speed;
        if (speed <= top_speed) goto side;
        BLOCK(0x80125724, 2);
        v0 = top_speed;
        goto clamp;
    angle_2048_or_more:
        BLOCK(0x8012572C, 9);
        speed = s16(u16(self->speed()) - speed_step);
        self->speed() = speed;
        v0 = -top_speed;
        if (speed >= -top_speed) goto side;
    clamp:
        BLOCK(0x80125750, 1);
        self->speed() = v0;
    side:
        JOIN(0x80125754, 4);
        speed = self->speed();
        if (speed <= 0) goto not_positive;
        BLOCK(0x80125764, 2);
        self->side_and_target() = 0;
        goto tilt;
    not_positive:
        BLOCK(0x8012576C, 2);
        v0 = 1;
        if (speed == 0) goto tilt;
        BLOCK(0x80125774, 1);
        self->side_and_target() = v0;

    tilt:
        // The spin tilt: part record 0's +2 takes the magnitude of the spin's cosine times 5, shifted right by 9,
        // while the spin lies from 1024 to 3072.
        JOIN(0x80125778, 6);
        h = u16(self->spin());
        a0 = s16(h);  // the cosine's argument is set where the spin is tested
        if (u32(h - 1024) <= 2048) goto tilt_from_cosine;
        BLOCK(0x80125790, 3);
        self->part()[0]->spin_tilt() = 0;
        goto after_tilt;
    tilt_from_cosine:
        BLOCK(0x8012579C, 2);
        CALL(resident_cos(a0), 0x801257A4, 11);
        w = u16(mul(5, v0) >> 9);
        self->part()[0]->spin_tilt() = w;
        if (s16(w) >= 0) goto after_tilt;
        BLOCK(0x801257D0, 1);
        self->part()[0]->spin_tilt() = -s16(w);
    after_tilt:
        JOIN(0x801257D4, 4);
        if (self->event_recorded() == 0) goto out;
        BLOCK(0x801257E4, 2);
        CALL(resident_8006CBA8(self->position()), 0x801257EC);
    out:
        BLOCK(0x801257EC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::path_bound_actor

BODY(stage_d, func_801255CC, stage_d::path_bound_actor::sub_state_1_worker());
