// Two step routines of stage G's scene sequences. Each keeps its progress in the record that it is run with and
// answers 1 on the run that ends its sequence, else 0.
#include "game/camera.h"
#include "game/compare_tree.h"
#include "game/maths.h"
#include "game/mode.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "game/stage_objects.h"
#include "game/transform.h"

namespace stage_g::sequence_steps {
namespace {

// ---- the watched attendant ----
//
// Sends out an attendant record, hands it over as the scene's object and keeps the main actor turned to it while the
// camera watches it and the view origin steps through three points. It ends once the scene has given the object back.

/// Values of the step byte, Actor::sub_state.
enum WatchStep : u8 { send_out, first_view, later_views, await_hand_back };

/// A point that the view origin is moved to, in whole units.
struct ViewPoint : Record {
    static constexpr u32 size = 6;
    FIELD(u16, x, 0)
    FIELD(u16, y, 2)
    FIELD(u16, z, 4)
};
constexpr Array<ViewPoint> view_points{0x8012AD40};
constexpr s32 last_view_point = 2;

constexpr s32 attendant_pool = 0, attendant_category = 2, attendant_kind = 32;
constexpr u8 attendant_variant = 1;
constexpr s32 watching_motion = 196, turn_motion = 1, motion_blend = 8;
constexpr s16 first_wait = 40, first_view_wait = 100, later_view_wait = 140;

constexpr Ref<Actor> self{s0}, partner{s1};

/// Asks for the heading from the partner to the main actor. It does not test for a partner: without one it reads the
/// halves at 0x2E and 0x36, as the game does.
Call heading_to_main_actor() {
    const s16 main_z = ref_position->z(), partner_z = partner->z();
    const s16 partner_x = partner->x(), main_x = ref_position->x();
    return resident_atan2(s32(main_z) - partner_z, s32(partner_x) - main_x);
}

void turn_main_actor(u32 angle) { main_actor->heading() = s16(angle & angle_mask); }

void show_view_point(s32 index) {
    const Ptr<ViewPoint> point = view_points[index];
    view_origin->x() = s16(point->x());
    view_origin->y() = s16(point->y());
    view_origin->z() = s16(point->z());
}

Answer watch_attendant() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int step{v1}, left{v0}, index{v1};

    ROUTINE(0x8011DF98, 13) {
        frame.open();
        self = a0;
        partner = handled_object_ptr;
        step = self->sub_state();
        if (step == first_view) goto first_view_step;
        RUN(0x8011DFCC, 0x8011DFF8, section::pass_tree_of_four(step));
        SELECT(step)
        WHEN(send_out) goto send_out_step;
        WHEN(later_views) goto later_views_step;
        WHEN(await_hand_back) goto await_hand_back_step;
        else goto answer_zero;

    send_out_step:
        BLOCK(0x8011E000, 6);
        if (self->motion_record()->half_04() == 0) goto answer_zero;
        BLOCK(0x8011E018, 6);
        CALL(resident_actor_alloc(self, attendant_pool, attendant_category, attendant_kind), 0x8011E030, 3);
        partner = v0;
        if (partner == 0) goto without_partner;
        BLOCK(0x8011E03C, 6);
        partner->flags() = ActorFlag::active;
        partner->variant() = attendant_variant;
        partner->behaviour() = Routine{stage_g_route_object_behaviour};
        handled_object_ptr = partner;
    without_partner:
        JOIN(0x8011E054, 5);
        CALL(resident_800440E4(main_actor, watching_motion, 0), 0x8011E068, 9);
        CALL(heading_to_main_actor(), 0x8011E08C, 6);
        turn_main_actor(v0);
        CALL(change_actor_motion(self, turn_motion, motion_blend), 0x8011E0A4, 7);
        self->timer() = first_wait;
        self->counter() = 0;
        self->sub_state() = self->sub_state() + 1;
        goto answer_zero;

    first_view_step:
        BLOCK(0x8011E0C0, 7);
        left = u16(self->timer()) - 1;
        self->timer() = s16(left);
        if (s16(left) >= 0) goto face;
        BLOCK(0x8011E0DC, 3);
        camera->mode() = stage_objects::camera_mode_8;
        if (partner == 0) goto show_first_point;
        BLOCK(0x8011E0E8, 2);
        CALL(resident_8006CBA8(partner->position()), 0x8011E0F0);
    show_first_point:
        BLOCK(0x8011E0F0, 38);
        self->timer() = first_view_wait;
        index = self->counter();
        show_view_point(s16(index));
        self->counter() = s16(index + 1);
        self->sub_state() = self->sub_state() + 1;
        goto face;

    later_views_step:
        BLOCK(0x8011E188, 2);
        if (partner == 0) goto count_down;
        BLOCK(0x8011E190, 2);
        CALL(resident_8006CBA8(partner->position()), 0x8011E198);
    count_down:
        BLOCK(0x8011E198, 6);
        left = u16(self->timer()) - 1;
        self->timer() = s16(left);
        if (s16(left) >= 0) goto face;
        BLOCK(0x8011E1B0, 36);
        self->timer() = later_view_wait;
        index = self->counter();
        show_view_point(s16(index));
        if (s16(index) >= last_view_point) goto views_shown;
        BLOCK(0x8011E240, 3);
        self->counter() = s16(index + 1);
        goto face;
    views_shown:
        BLOCK(0x8011E24C, 4);
        self->sub_state() = self->sub_state() + 1;
    face:
        JOIN(0x8011E25C, 9);
        CALL(heading_to_main_actor(), 0x8011E280, 4);
        turn_main_actor(v0);
        goto answer_zero;

    await_hand_back_step:
        BLOCK(0x8011E290, 2);
        v0 = 1;
        if (partner != 0) goto partner_kept;
        BLOCK(0x8011E298, 2);
        self->sub_state() = send_out;
        goto epilogue;
    partner_kept:
        BLOCK(0x8011E2A0, 4);
        if (partner->selector() != 0) goto answer_zero;
        BLOCK(0x8011E2B0, 2);
        CALL(resident_8006CBA8(partner->position()), 0x8011E2B8);
    answer_zero:
        BLOCK(0x8011E2B8, 1);
        v0 = 0;
    epilogue:
        JOIN(0x8011E2BC, 7);
        return frame.ret();
    }
}

// ---- the camera shake ----
//
// Shakes the camera for 91 runs, with a rumble every eighth pass of the stage.

/// Values of the step byte, Actor::script_step.
enum ShakeStep : u8 { start_shake, shaking };

constexpr s16 shake_runs = 90;
constexpr s32 rumble_sound = 134;
constexpr u16 rumble_period_mask = 7;

Answer shake_camera() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int step{v1}, left{v1};

    ROUTINE(0x8011E3C8, 10) {
        frame.open();
        self = a0;
        step = self->script_step();
        if (step == shaking) goto shake;
        BLOCK(0x8011E3F0, 3);
        if (step == start_shake) goto start;
        BLOCK(0x8011E3FC, 2);
        v0 = 0;
        goto epilogue;

    start:
        BLOCK(0x8011E404, 7);
        camera->byte_76() = 1;
        self->timer() = shake_runs;
        self->script_step() = self->script_step() + 1;
    shake:
        JOIN(0x8011E420, 6);
        if ((run_pass_count & rumble_period_mask) != 0) goto count_down;
        BLOCK(0x8011E438, 3);
        CALL(play_sound(rumble_sound, 0, 0), 0x8011E444);
    count_down:
        BLOCK(0x8011E444, 6);
        left = u16(self->timer()) - 1;
        self->timer() = s16(left);
        v0 = 0;
        if (s16(left) >= 0) goto epilogue;
        BLOCK(0x8011E45C, 2);
        camera->byte_76() = 0;
        v0 = 1;
    epilogue:
        JOIN(0x8011E464, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::sequence_steps

BODY(stage_g, func_8011DF98, stage_g::sequence_steps::watch_attendant());
BODY(stage_g, func_8011E3C8, stage_g::sequence_steps::shake_camera());
