// Scripted moves that another record, the controller, makes the main actor take, one frame a call, answering 1 when
// done: a walk in a straight line to a point, with an approach test, an optional turn and optional state changes at its
// start and end; and a carry along a circular arc about the controller's position until the main actor reaches a
// given angle.
#include "game/game.h"
#include "game/maths.h"
#include "game/scratchpad.h"

namespace stage_f::scripted_moves {
namespace {

/// The controller of the walk to a point.
struct WalkController : Actor {
    FIELD(s16, walking_speed, 0x64)    // on entry to the travel set-up: the walking speed in bits 8-15 (0 means 10)
    FIELD(s16, distance, 0x64)         // the set-up then stores the distance,
    FIELD(s16, frame_count, 0x64)      // the frame count
    FIELD(s16, progress_step, 0x64)    // and finally the progress step, 4096 / frame count
    FIELD(s16, turn_mode, 0x66)        // on entry
    FIELD(s16, turn_angle, 0x66)       // after the approach test: the turn's target angle
    FIELD(s16, travel_progress, 0x66)  // after the travel set-up: 4096 counted down to 0
    FIELD(s16, arrival_radius, 0x68)
    FIELD(Ptr<WaypointRecord>, waypoint, 0x6C)  // the waypoint_record
    FIELD(s16, control, 0x72)  // 0: the approach test sets the main actor's state bytes; 1: state changes as the
                               // travel starts and as it ends
    FIELD(u16, target_x, 0x74)
    FIELD(u16, dx, 0x74)  // from the travel set-up on: target minus the main actor's position at that moment
    FIELD(u16, target_z, 0x76)
    FIELD(u16, dz, 0x76)  // the same for z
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

/// dx and dz: a target half of the controller less the main actor's, the target read first.
inline s32 dx_from(Ptr<WalkController> controller, Ptr<Actor> actor) {
    const s32 target = controller->target_x();
    return target - s32(u16(actor->x()));
}

inline s32 dz_from(Ptr<WalkController> controller, Ptr<Actor> actor) {
    const s32 target = controller->target_z();
    return target - s32(u16(actor->z()));
}

enum : u8 { approaching, turning, starting, travel_set_up, travelling };
enum : s16 { no_turn = 0, face_at_once = -1, face_away = 2 };
enum : s16 { state_bytes_at_approach = 0, change_at_ends = 1 };

constexpr u8 state_0x27 = 0x27;
constexpr s32 travel_start_state = 0xCE, travel_end_state = 0xCD, change_state_a2 = 4, resident_80041438_a2 = 256;
constexpr s32 full_progress = 4096, default_speed = 10, arc_speed = 10;
constexpr u32 walk_phases = 5;

/// The main actor's state bytes as the routines take control.
void take_control_of_main_actor() {
    main_actor->state() = state_0x27;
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
        phase = self->phase_byte();
        if (u32(phase) >= walk_phases) goto answer_zero;
        BLOCK(0x8013039C, 8);
        JUMP(Table<u32>{phase_table}[phase])
        CASE(0x801303BC, 22) {
            {
                const s32 dz = dz_from(self, actor);
                const s32 dx = dx_from(self, actor);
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
            mode = self->turn_mode();
            if (mode == no_turn) goto skip_turn;
            BLOCK(0x80130468, 3);
            if (mode == face_at_once) goto face;
            BLOCK(0x80130474, 3);
            if (mode == face_away) goto turn_away;
            BLOCK(0x80130480, 3);
            self->turn_angle() = angle;
            goto next_phase;
        turn_away:
            BLOCK(0x8013048C, 4);
            self->turn_angle() = (angle + half_turn) & angle_mask;
        next_phase:
            JOIN(0x8013049C, 4);
            self->phase_byte() = self->phase_byte() + 1;
            goto take_control;
        face:
            BLOCK(0x801304AC, 1);
            actor->heading() = angle;
        skip_turn:
            JOIN(0x801304B0, 2);
            self->phase_byte() = starting;
        take_control:
            JOIN(0x801304B8, 3);
            if (self->control() != state_bytes_at_approach) goto answer_zero;
            BLOCK(0x801304C4, 5);
            take_control_of_main_actor();
            goto answer_zero;
        }
        CASE(0x801304D8, 4) {
            CALL(resident_80041438(actor, self->turn_angle(), resident_80041438_a2), 0x801304E8, 2);
            if (v0 == 0) goto answer_zero;
            BLOCK(0x801304F0, 5);
            self->phase_byte() = self->phase_byte() + 1;
            goto answer_zero;
        }
        CASE(0x80130504, 3) {
            if (self->control() != change_at_ends) goto started;
            BLOCK(0x80130510, 4);
            CALL(resident_object_change_state(actor, travel_start_state, change_state_a2), 0x80130520);
        started:
            BLOCK(0x80130520, 30);
            self->phase_byte() = self->phase_byte() + 1;
            // The travel set-up's case 0x80130530 lies inside this block: the dispatch enters the block in the middle.
            ENTRY(0x80130530, 26);
            speed = self->walking_speed() >> 8;
            actor->speed() = speed;
            if (speed == 0) actor->speed() = default_speed;
            {
                const s32 dz = dz_from(self, actor);
                const s32 dx = dx_from(self, actor);
                a0 = sum_of_squares(s16(dz), s16(dx));
            }
            CALL(resident_isqrt(a0), 0x80130598, 49);
            self->distance() = v0;
            {
                const s32 frames = divide(s16(v0), actor->speed());
                self->frame_count() = frames;
                if (u16(frames) == 0) self->frame_count() = 1;
            }
            {
                const s32 step = divide(full_progress, self->frame_count());
                self->travel_progress() = full_progress;
                self->progress_step() = step;
            }
            self->dx() = dx_from(self, actor);
            self->phase_byte() = self->phase_byte() + 1;
            self->dz() = dz_from(self, actor);
            goto answer_zero;
        }
        ALSO(0x80130530);
        CASE(0x8013065C, 36) {
            // The travel: x and z are the waypoint's end point less dx and dz times the progress left, over 4096.
            {
                {
                    const s32 progress = self->travel_progress();
                    self->travel_progress() = progress - self->progress_step();
                }
                if (self->travel_progress() <= 0) self->travel_progress() = 0;
                const s32 left = self->travel_progress();
                const Ptr<WaypointRecord> way = self->waypoint();
                s32 a = mul(s16(self->dx()), left);
                if (a < 0) a += 4095;
                actor->x() = s32(way->end_x()) - (a >> 12);
                s32 b = mul(s16(self->dz()), left);
                if (b < 0) b += 4095;
                actor->z() = s32(way->end_z()) - (b >> 12);
                if (self->travel_progress() != 0) goto answer_zero;
            }
            BLOCK(0x801306EC, 5);
            actor->speed() = 0;
            if (self->control() != change_at_ends) goto answer_one;
            BLOCK(0x80130700, 4);
            CALL(resident_object_change_state(actor, travel_end_state, change_state_a2), 0x80130710);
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

/// One frame of the arc about the controller. The set-up takes the main actor's angle about the centre and the radius
/// from ref_position and picks the way round that doesn't cross the end angle plus the span; then each frame steps
/// the angle, clamping it at the end angle, and places the main actor on the circle, facing along it.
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
        phase = self->phase_byte();
        if (phase != 0) goto other_phase;
        BLOCK(0x80130780, 12);
        CALL(resident_atan2(-s16(dz), s16(dx)), 0x801307B0, 4);
        v0 = v0 & 0xFFF;
        self->angle() = v0;
        if (v0 != self->end_angle()) goto set_up_radius;
        BLOCK(0x801307C0, 2);
        v0 = 1;
        goto finish;

    set_up_radius:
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
        take_control_of_main_actor();
        actor->speed() = arc_speed;
        self->phase_byte() = self->phase_byte() + 1;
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
            if (step < 0) goto negative_step;
        }
        BLOCK(0x801308D4, 3);
        if (angle < end) goto positive_step_heading;
        BLOCK(0x801308E0, 3);
        self->angle() = end;
        actor->speed() = 0;
    positive_step_heading:
        JOIN(0x801308EC, 4);
        CALL(resident_atan2(-s16(dz), s16(dx)), 0x801308FC, 4);
        heading = v0 + quarter_turn;
        goto place;

    negative_step:
        BLOCK(0x8013090C, 4);
        if (angle > end) goto negative_step_heading;
        BLOCK(0x8013091C, 5);
        self->angle() = end;
        actor->speed() = 0;
    negative_step_heading:
        JOIN(0x80130930, 4);
        CALL(resident_atan2(-s16(dz), s16(dx)), 0x80130940, 1);
        heading = v0 - quarter_turn;
    place:
        JOIN(0x80130944, 4);
        actor->heading() = heading;
        CALL(resident_cos(-self->angle()), 0x80130954, 14);
        {
            s32 cx = mul(self->radius(), v0);
            if (cx < 0) cx += 4095;
            actor->x() = u16(self->x()) + (cx >> 12);
        }
        CALL(resident_sin(-self->angle()), 0x8013098C, 14);
        {
            s32 cz = mul(self->radius(), v0);
            if (cz < 0) cz += 4095;
            actor->z() = u16(self->z()) + (cz >> 12);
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
