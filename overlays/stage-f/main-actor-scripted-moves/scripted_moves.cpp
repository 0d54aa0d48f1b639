// Scripted moves that another record, the controller, makes the main actor take, one frame a call, answering 1 when
// done: a walk in a straight line to a point, with an approach test, an optional turn and optional state changes at its
// start and end; and a walk on an arc about the controller until the main actor reaches a given angle.
#include "game/game.h"
#include "game/maths.h"
#include "game/scratchpad.h"

namespace stage_f::scripted_moves {
namespace {

/// The controller of the walk to a point.
struct WalkController : Actor {
    FIELD(s16, pace, 0x64)  // the walking speed in its high byte, then the distance, the frame count and the step
    FIELD(s16, turn, 0x66)  // the turn mode, then the angle to turn to, then the progress: 4096 counted down to 0
    FIELD(s16, arrival_radius, 0x68)
    FIELD(Ptr<WaypointRecord>, waypoint, 0x6C)  // the waypoint_record
    FIELD(s16, control, 0x72)   // 0: hold the main actor in the scripted state; 1: change its state at start and end
    FIELD(u16, target_x, 0x74)  // then the way's x
    FIELD(u16, target_z, 0x76)  // then the way's z
};

/// The controller of the arc: its position is the centre.
struct ArcController : Actor {
    FIELD(s16, angle, 0x64)  // of the main actor about the centre
    FIELD(s16, radius, 0x66)
    FIELD(s16, end_angle, 0x72)
    FIELD(s16, span, 0x74)  // the end angle plus the span is never crossed
    FIELD(s16, angle_step, 0x76)
};

/// resident_atan2(actor z − target z, target x − actor x), read in that order.
inline Call direction_to_target(Ptr<Actor> actor, Ptr<WalkController> controller) {
    const s32 actor_z = actor->z(), target_z = s16(controller->target_z());
    const s32 target_x = s16(controller->target_x()), actor_x = actor->x();
    return resident_atan2(actor_z - target_z, target_x - actor_x);
}

/// A target half of the controller less the main actor's, the target read first.
inline s32 way_x_from(Ptr<WalkController> controller, Ptr<Actor> actor) {
    const s32 target = controller->target_x();
    return target - s32(u16(actor->x()));
}

inline s32 way_z_from(Ptr<WalkController> controller, Ptr<Actor> actor) {
    const s32 target = controller->target_z();
    return target - s32(u16(actor->z()));
}

enum : u8 { approaching, turning, starting, travel_set_up, travelling };
enum : s16 { no_turn = 0, face_at_once = -1, face_away = 2 };
enum : s16 { hold_in_script = 0, change_at_ends = 1 };

constexpr u8 scripted_state = 0x27;
constexpr s32 walk_start_state = 0xCE, walk_end_state = 0xCD, change_state_a2 = 4, resident_80041438_a2 = 256;
constexpr s32 full_progress = 4096, default_speed = 10, arc_speed = 10;
constexpr u32 walk_phases = 5;

void hold_main_actor() {
    main_actor->state() = scripted_state;
    main_actor->sub_state() = 0;
}

/// One frame of the walk; the phase table lies in the overlay's data.
Answer walk_to_point(Address phase_table) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<WalkController> self{s0};
    constexpr Ref<MainActor> actor{s1};
    constexpr Int phase{v1}, angle{v1}, mode{v0}, speed{v0};

    ROUTINE(0x80130374, 10) {
        frame.open();
        self = a0;
        actor = main_actor;
        phase = self->step_byte();
        if (u32(phase) >= walk_phases) goto answer_zero;
        BLOCK(0x8013039C, 8);
        JUMP(Table<u32>{phase_table}[phase])
        CASE(0x801303BC, 22) {
            {
                const s32 dz = way_z_from(self, actor);
                const s32 dx = way_x_from(self, actor);
                const s32 radius = self->arrival_radius();
                const s32 distance_squared = sum_of_squares(s16(dx), s16(dz));
                if (distance_squared >= mul(radius, radius)) goto aim;
            }
            BLOCK(0x80130414, 6);
            actor->x() = self->target_x();
            actor->z() = self->target_z();
            goto answer_one;

        aim:
            BLOCK(0x8013042C, 11);
            CALL(direction_to_target(actor, self), 0x80130458, 4);
            angle = v0 & 0xFFF;
            mode = self->turn();
            if (mode == no_turn) goto skip_turn;
            BLOCK(0x80130468, 3);
            if (mode == face_at_once) goto face;
            BLOCK(0x80130474, 3);
            if (mode == face_away) goto turn_away;
            BLOCK(0x80130480, 3);
            self->turn() = angle;
            goto next_phase;
        turn_away:
            BLOCK(0x8013048C, 4);
            self->turn() = (angle + half_turn) & angle_mask;
        next_phase:
            JOIN(0x8013049C, 4);
            self->step_byte() = self->step_byte() + 1;
            goto take_control;
        face:
            BLOCK(0x801304AC, 1);
            actor->heading() = angle;
        skip_turn:
            JOIN(0x801304B0, 2);
            self->step_byte() = starting;
        take_control:
            JOIN(0x801304B8, 3);
            if (self->control() != hold_in_script) goto answer_zero;
            BLOCK(0x801304C4, 5);
            hold_main_actor();
            goto answer_zero;
        }
        CASE(0x801304D8, 4) {
            CALL(turn_actor_toward(actor, self->turn(), resident_80041438_a2), 0x801304E8, 2);
            if (v0 == 0) goto answer_zero;
            BLOCK(0x801304F0, 5);
            self->step_byte() = self->step_byte() + 1;
            goto answer_zero;
        }
        CASE(0x80130504, 3) {
            if (self->control() != change_at_ends) goto started;
            BLOCK(0x80130510, 4);
            CALL(resident_object_change_state(actor, walk_start_state, change_state_a2), 0x80130520);
        started:
            BLOCK(0x80130520, 30);
            self->step_byte() = self->step_byte() + 1;
            // The travel set-up's case lies here, so a new walk may also start at its set-up.
            ENTRY(0x80130530, 26);
            speed = self->pace() >> 8;
            actor->speed() = speed;
            if (speed == 0) actor->speed() = default_speed;
            {
                const s32 dz = way_z_from(self, actor);
                const s32 dx = way_x_from(self, actor);
                a0 = sum_of_squares(s16(dz), s16(dx));
            }
            CALL(resident_isqrt(a0), 0x80130598, 49);
            self->pace() = v0;
            {
                const s32 frames = divide(s16(v0), actor->speed());
                self->pace() = frames;
                if (u16(frames) == 0) self->pace() = 1;
            }
            {
                const s32 step = divide(full_progress, self->pace());
                self->turn() = full_progress;
                self->pace() = step;
            }
            self->target_x() = way_x_from(self, actor);
            self->step_byte() = self->step_byte() + 1;
            self->target_z() = way_z_from(self, actor);
            goto answer_zero;
        }
        ALSO(0x80130530);
        CASE(0x8013065C, 36) {
            // The walk itself: x and z slide to the waypoint's end point as the progress runs out.
            {
                {
                    const s32 progress = self->turn();
                    self->turn() = progress - self->pace();
                }
                if (self->turn() <= 0) self->turn() = 0;
                const s32 left = self->turn();
                const Ptr<WaypointRecord> way = self->waypoint();
                s32 a = mul(s16(self->target_x()), left);
                if (a < 0) a += 4095;
                actor->x() = s32(way->end_x()) - (a >> 12);
                s32 b = mul(s16(self->target_z()), left);
                if (b < 0) b += 4095;
                actor->z() = s32(way->end_z()) - (b >> 12);
                if (self->turn() != 0) goto answer_zero;
            }
            BLOCK(0x801306EC, 5);
            actor->speed() = 0;
            if (self->control() != change_at_ends) goto answer_one;
            BLOCK(0x80130700, 4);
            CALL(resident_object_change_state(actor, walk_end_state, change_state_a2), 0x80130710);
        }
        END_JUMP
    answer_one:
        BLOCK(0x80130710, 2);
        v0 = 1;
        goto finish;
    answer_zero:
        BLOCK(0x80130718, 1);
        v0 = 0;
    finish:
        JOIN(0x8013071C, 5);
        return frame.ret();
    }
}

/// One frame of the arc about the controller. The set-up measures the main actor's angle and distance from the centre
/// and picks the way round that doesn't cross the end angle plus the span; then each frame steps the angle, clamping
/// it at the end angle, and places the main actor on the circle, facing along it.
Answer arc_about_controller() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<ArcController> self{s0};
    constexpr Ref<MainActor> actor{s3};
    constexpr Int dx{s1}, dz{s2}, phase{v1}, heading{v0};
    // The stepped angle and the end angle, read once for the clamp.
    constexpr Int angle{v0}, end{v1};

    ROUTINE(0x80130730, 20) {
        frame.open();
        self = a0;
        actor = main_actor;
        dx = u16(ref_position->x());
        dx = dx - s32(u16(self->x()));
        dz = u16(ref_position->z());
        dz = dz - s32(u16(self->z()));
        phase = self->step_byte();
        if (phase != 0) goto other_phase;
        BLOCK(0x80130780, 12);
        CALL(resident_atan2(-s16(dz), s16(dx)), 0x801307B0, 4);
        v0 = v0 & 0xFFF;
        self->angle() = v0;
        if (v0 != self->end_angle()) goto measure;
        BLOCK(0x801307C0, 2);
        v0 = 1;
        goto finish;

    measure:
        BLOCK(0x801307C8, 8);
        CALL(resident_isqrt(sum_of_squares(s16(dz), s16(dx))), 0x801307E8, 48);
        self->radius() = v0;
        {
            // Bring the angle into the window below the uncrossed angle, then choose the way round.
            const s32 end_angle = self->end_angle();
            const s32 uncrossed = s16(end_angle + self->span());
            if (uncrossed > full_turn && self->angle() <= uncrossed - full_turn) {
                self->angle() = self->angle() + full_turn;
            }
            const s32 angle = self->angle(), end = self->end_angle();
            if (end < angle && angle <= uncrossed) {
                self->angle_step() = -self->angle_step();
            } else if (uncrossed < angle) {
                self->angle() = self->angle() - full_turn;
            }
        }
        hold_main_actor();
        actor->speed() = arc_speed;
        self->step_byte() = self->step_byte() + 1;
        v0 = 0;
        goto finish;

    other_phase:
        BLOCK(0x801308A8, 2);
        v0 = 0;
        if (phase != 1) goto finish;
        BLOCK(0x801308B0, 9);
        {
            const s16 before = self->angle();
            const s16 step = self->angle_step();
            self->angle() = before + step;
            angle = self->angle();
            end = self->end_angle();
            if (step < 0) goto stepping_down;
        }
        BLOCK(0x801308D4, 3);
        if (angle < end) goto face_up;
        BLOCK(0x801308E0, 3);
        self->angle() = end;
        actor->speed() = 0;
    face_up:
        JOIN(0x801308EC, 4);
        CALL(resident_atan2(-s16(dz), s16(dx)), 0x801308FC, 4);
        heading = v0 + quarter_turn;
        goto place;

    stepping_down:
        BLOCK(0x8013090C, 4);
        if (angle > end) goto face_down;
        BLOCK(0x8013091C, 5);
        self->angle() = end;
        actor->speed() = 0;
    face_down:
        JOIN(0x80130930, 4);
        CALL(resident_atan2(-s16(dz), s16(dx)), 0x80130940, 1);
        heading = v0 - quarter_turn;
    place:
        JOIN(0x80130944, 4);
        actor->heading() = heading;
        CALL(resident_cos(-self->angle()), 0x80130954, 14);
        {
            s32 across = mul(self->radius(), v0);
            if (across < 0) across += 4095;
            actor->x() = u16(self->x()) + (across >> 12);
        }
        CALL(resident_sin(-self->angle()), 0x8013098C, 14);
        {
            s32 along = mul(self->radius(), v0);
            if (along < 0) along += 4095;
            actor->z() = u16(self->z()) + (along >> 12);
        }
        v0 = actor->speed() == 0;
    finish:
        JOIN(0x801309C4, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::scripted_moves

BODY(stage_f, func_80130374, stage_f::scripted_moves::walk_to_point(0x8010A5FC));
BODY(stage_g, func_801265AC, stage_f::scripted_moves::walk_to_point(0x8010A490));
BODY(stage_i, func_80118054, stage_f::scripted_moves::walk_to_point(0x801095B4));
BODY(stage_f, func_80130730, stage_f::scripted_moves::arc_about_controller());
BODY(stage_g, func_80126968, stage_f::scripted_moves::arc_about_controller());
BODY(stage_i, func_80118410, stage_f::scripted_moves::arc_about_controller());
