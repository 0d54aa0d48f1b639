// The set-up of the record at 0x800E8008, the view record, from an actor, as the multi-phase object's closing
// sequence makes it, with its two tails.
#include "overlays/stage-z/multi-phase-object/phase_steps.h"

namespace stage_z::phase_object {
namespace {

constexpr int close_pitch = 128, wide_pitch = 288, wide_heading = 512;
constexpr Address set_close_view = 0x80126B28, set_heading = 0x80126B20;

constexpr Ref<Record800E8008> view{a2};
constexpr Int value{v0}, counter{v1};

/// Sets the view record from the actor: the close values when asked, else the others, turned by the area's progress.
Answer look_at() {
    constexpr Ref<Actor> actor{a0};
    constexpr Int close{a1};

    ROUTINE(0x80126ABC, 17) {
        counter = u16(actor->x());
        view = record_800E8008;
        view->point_38()->x() = counter;
        view->point_38()->y() = u16(actor->y());
        value = u16(camera_distance);
        counter = u16(actor->z());
        view->half_6C() = -value;
        view->point_38()->z() = counter;
        counter = progress_800BF854;
        value = close_pitch;
        if (close) return leave(set_close_view);
        BLOCK(0x80126B00, 5);
        value = wide_pitch;
        view->half_6E() = value;
        value = -wide_heading;
        if (counter >= 3) return leave(set_heading);
        BLOCK(0x80126B14, 3);
        value = wide_heading;
        view->half_70() = value;
        return ret();
    }
}

/// The tail that sets the heading that v0 holds.
Answer heading_tail() {
    ROUTINE(0x80126B20, 2) {
        view->half_70() = value;
        return ret();
    }
}

/// The tail that sets the pitch that v0 holds, looking straight on.
Answer close_view_tail() {
    ROUTINE(0x80126B28, 3) {
        view->half_6E() = value;
        view->half_70() = 0;
        return ret();
    }
}

}  // namespace
}  // namespace stage_z::phase_object

BODY(stage_z, func_80126ABC, stage_z::phase_object::look_at());
BODY(stage_z, func_80126B20, stage_z::phase_object::heading_tail());
BODY(stage_z, func_80126B28, stage_z::phase_object::close_view_tail());
