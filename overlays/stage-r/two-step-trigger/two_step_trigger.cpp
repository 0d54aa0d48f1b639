// A step routine that an outside caller runs once a frame: its first call hands the camera to the area's routine in
// the record's own mode, and every later call points the camera at the main actor and moves the view toward a fixed
// point, until it gets there.
#include "game/camera.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage_objects.h"
#include "game/transform.h"

namespace stage_r::two_step_trigger {
namespace {

/// Values of the record's script_step; any other value makes the routine do nothing.
enum Step : u8 { not_started, following };

/// The camera mode's bit by which the area's routine steers it.
constexpr u8 area_steers = 0x80;

/// Where the view goes, and the rate that it is handed with.
constexpr s16 destination_x = 4355, destination_y = -8707, destination_z = 4407;
constexpr s32 approach_rate = 224;

/// a0: the record, whose variant is the camera mode; a1 to a3 go on to the mode's routine. 1 on the call on which the
/// view arrives, else 0.
Answer follow_to_fixed_view() {
    constexpr Frame frame{48, 32, s0, ra, s1};
    constexpr Ref<Actor> self{s0};
    constexpr Ref<Camera> view{s1};
    constexpr Int step{v1};
    constexpr Var<u16> half{v0}, z_half{a2};
    constexpr LocalRecord<Position> destination{16};

    ROUTINE(0x8010C23C, 10) {
        frame.open();
        self = a0;
        view = camera;
        step = self->script_step();
        if (step == following) goto follow;
        BLOCK(0x8010C264, 3);
        if (s32(step) > following) goto not_yet;
        BLOCK(0x8010C270, 2);
        if (step != not_started) goto not_yet;
        BLOCK(0x8010C278, 3);
        CALL(resident_8006E1C0(stage_objects::CameraMode(self->variant() | area_steers)), 0x8010C284, 5);
        self->script_step() = self->script_step() + 1;
        goto not_yet;

    follow:
        BLOCK(0x8010C298, 12);
        half = ref_position->x();
        view->target()->x() = half;
        half = ref_position->y();
        view->target()->y() = half;
        z_half = ref_position->z();
        view->target()->z() = z_half;
        CALL(resident_8006E3F4(view, view->target(), z_half), 0x8010C2C8, 11);
        // Only the whole halves: the fractions are whatever the stack held.
        destination->x() = destination_x;
        destination->y() = destination_y;
        destination->z() = destination_z;
        CALL(move_view_towards(scratch_point, destination, approach_rate), 0x8010C2F4, 2);
        if (v0 == 0) goto not_yet;
        BLOCK(0x8010C2FC, 3);
        view->arrived() = CameraArrived::fully;
        v0 = 1;
        goto back;

    not_yet:
        BLOCK(0x8010C308, 1);
        v0 = 0;
    back:
        JOIN(0x8010C30C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::two_step_trigger

BODY(stage_r, func_8010C23C, stage_r::two_step_trigger::follow_to_fixed_view());
