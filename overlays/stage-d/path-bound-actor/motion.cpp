// The path-bound actor's small motion steps: the move by speed, the rise that reports contact, and the turn.
#include "overlays/stage-d/path-bound-actor/path_bound_actor.h"

namespace stage_d::path_bound_actor {
namespace {

/// Moves x and z by its speed along its steps; y by step_y alone in its vertical mode, by its speed with contact,
/// else by 8.
Answer motion_step() {
    constexpr Ref<PathBoundActor> self{a0};
    constexpr Int speed{a1};

    ROUTINE(0x80126138, 17) {
        speed = self->speed();
        self->fine_x() += mul(speed, self->step_x());
        self->fine_z() += mul(speed, self->step_z());
        if (self->vertical_mode() != 0) {
            BLOCK(0x8012617C, 4);
            self->y() += self->step_y() >> 8;
            goto spin;
        }
        BLOCK(0x8012618C, 9);
        if (self->contact() == 0) goto y_plus_8;
        BLOCK(0x801261B0, 5);
        self->fine_y() += mul(speed, self->step_y());
        goto spin;
    y_plus_8:
        BLOCK(0x801261C4, 6);
        self->y() += 8;
    spin:
        JOIN(0x801261DC, 8);
        self->spin() = (self->spin() + (s32(speed) >> 4)) & 0xFFF;
        return ret();
    }
}

/// The rise step: its y step grows by 512 up to 8192. Answers 1, and clears the vertical mode, when its contact byte
/// is set.
Answer rise_step() {
    constexpr Ref<PathBoundActor> self{a0};
    constexpr Int step{v1};

    ROUTINE(0x80126040, 4) {
        step = self->rise_step_byte();
        if (step == 0) goto first;
        BLOCK(0x80126050, 2);
        if (step == 1) goto grow;
        BLOCK(0x80126058, 2);
        goto no_contact;
    first:
        BLOCK(0x80126060, 4);
        if (self->step_y() < 0) goto grow;
        BLOCK(0x80126070, 4);
        self->vertical_mode() = 2;
        self->rise_step_byte() = step + 1;
    grow:
        JOIN(0x80126080, 9);
        v0 = s16(u16(self->step_y()) + 512);
        self->step_y() = v0;
        if (s32(v0) > 8192) {
            BLOCK(0x801260A4, 1);
            self->step_y() = 8192;
        }
        JOIN(0x801260A8, 4);
        if (self->contact() == 0) goto no_contact;
        BLOCK(0x801260B8, 3);
        self->vertical_mode() = 0;
        return ret(1);
    no_contact:
        BLOCK(0x801260C4, 2);
        return ret(0);
    }
}

/// Sets its speed and side by the turn test of its direction against its heading; then step_y = -6144, the vertical
/// mode 1, and the turn flag cleared.
Answer turn() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<PathBoundActor> self{s0};

    ROUTINE(0x801260CC, 9) {
        frame.open();
        self = a0;
        CALL(resident_turn_direction(self->direction() * 16, self->heading(), 0), 0x801260F0, 2);
        if (v0 != 0) {
            BLOCK(0x801260F8, 4);
            self->speed() = -2048;
            self->side_and_target() = 1;
            goto vertical_step;
        }
        BLOCK(0x80126108, 3);
        self->speed() = 2048;
        self->side_and_target() = 0;
    vertical_step:
        JOIN(0x80126114, 9);
        self->step_y() = -6144;
        v0 = 1;
        self->vertical_mode() = v0;
        self->turn_flag() = 0;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::path_bound_actor

BODY(stage_d, func_80126138, stage_d::path_bound_actor::motion_step());
BODY(stage_d, func_80126040, stage_d::path_bound_actor::rise_step());
BODY(stage_d, func_801260CC, stage_d::path_bound_actor::turn());
