// Walks a patrolling object to a target point in six sub-states: an opening hop now and then, aiming, turning, walking
// until one coordinate reaches the target, snapping onto it, and turning to face ref_position.
#include "overlays/stage-z/patrolling-object/patrolling_object.h"

namespace stage_z::patrolling_object {
namespace {

// The values index sub_state_blocks, so their order must match that table. The shuttles set the
// sub-state to 0 before each leg, because a finished walk leaves it at face_reference.
enum SubState : u8 { start, hop, aim, turn_to_goal, walk, face_reference, sub_state_count };

constexpr int hop_start_speed = -10240, ground_level = -12174, walking_speed = 6144, turn_step = 256;
constexpr Table<u32> sub_state_blocks{0x80109FDC};

constexpr Ref<PatrollingObject> self{s0};
// answer and next_sub_state are both v0, so the sub-state must be stored before the answer is set.
constexpr Int target_z{s1}, target_x{s2}, flags{s3}, answer{v0}, next_sub_state{v0};

/// The heading from the record toward a point, as resident_atan2 takes it: the record's z is read before its x.
Call heading_to(s32 x, s32 z) {
    const s32 own_z = self->z();
    const s32 own_x = self->x();
    // The z difference is taken as own minus target because the walk moves z by minus the sine. A
    // target straight ahead in x gives (0, positive), a heading of 0, and the walk then raises x.
    return resident_atan2(own_z - z, x - own_x);
}

/// The heading toward ref_position: the z halves, the record's first, then the x halves, ref_position's first.
Call heading_to_ref() {
    const s32 own_z = self->z();
    const s32 ref_z = ref_position->z();
    const s32 ref_x = ref_position->x();
    const s32 own_x = self->x();
    return resident_atan2(own_z - ref_z, ref_x - own_x);
}

/// A step along one axis: the axis's step per unit of speed, read before the speed.
s32 step_along(Cell<s16> step_per_speed) {
    const s32 step = step_per_speed;
    return mul(step, self->speed());
}

// The side must suit the direction of travel. Walking from x 12744 down to 12317 needs
// at_or_below, which holds once x is 12317 or less; the other test would already be true at 12744
// and end the walk on its first step.
bool arrived(bool at_or_below, s16 place, s16 target) { return at_or_below ? target >= place : place >= target; }

Answer mover_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Int sub_state{v1}, random{v0}, reached{v0};

    ROUTINE(0x80132DE4, 14) {
        frame.open();
        self = a0;
        target_z = a2;
        target_x = a1;
        flags = a3;
        sub_state = self->sub_state();
        // An out-of-range sub-state answers 0, which the shuttles read as still walking.
        if (word(sub_state) >= sub_state_count) goto answer_zero;
        BLOCK(0x80132E1C, 8);
        JUMP(sub_state_blocks[sub_state])
        CASE(0x80132E3C, 3) {
            // With no_hop set, no random number is drawn either.
            if (flags & Leg::no_hop) goto skip_hop;
            BLOCK(0x80132E48, 2);
            CALL(resident_rand(), 0x80132E50, 3);
            // One start in four opens with a hop.
            if (random & 3) goto skip_hop;
            BLOCK(0x80132E5C, 4);
            CALL(resident_80074590(hop_call, 0, call_a2), 0x80132E6C, 9);
            self->vertical_speed() = hop_start_speed;
            self->hop_acceleration() = hop_acceleration;
            CALL(call_80077C40(self, selector_3), 0x80132E90, 3);
            next_sub_state = hop;
            goto store_sub_state;
        skip_hop:
            BLOCK(0x80132E9C, 2);
            next_sub_state = aim;
            goto store_sub_state;
        }
        CASE(0x80132EA4, 12) {
            {
                const s32 y = self->fine_y();  // read before the speed that moves it
                self->fine_y() = y + (self->vertical_speed() << 8);
            }
            // The speed changes after the move, so the first frame of a hop uses the full starting
            // speed.
            self->vertical_speed() += self->hop_acceleration();
            // y grows downward, so a smaller value means the object is still in the air. Landing
            // is at this fixed level, unlike the idle hop, which lands at the y of the kind's
            // start position.
            if (self->y() < ground_level) goto answer_zero;
            BLOCK(0x80132ED4, 4);
            self->y() = ground_level;
            next_sub_state = self->sub_state() + 1;
            goto store_sub_state;
        }
        CASE(0x80132EE4, 9) {
            // The targets sit in full registers and only their low halves count, hence the casts.
            CALL(heading_to(s16(target_x), s16(target_z)), 0x80132F08, 7);
            self->goal_heading() = v0 & angle_mask;
            CALL(call_80077C40(self, selector_1), 0x80132F24, 3);
            next_sub_state = self->sub_state() + 1;
            goto store_sub_state;
        }
        CASE(0x80132F30, 4) {
            CALL(resident_80041438(self, self->goal_heading(), turn_step), 0x80132F40, 2);
            // The turn is repeated each frame until the call answers non-zero; the walk's steps
            // are worked out only then.
            if (!reached) goto answer_zero;
            BLOCK(0x80132F48, 4);
            CALL(call_80077C40(self, selector_2), 0x80132F58, 3);
            CALL(resident_cos(self->goal_heading()), 0x80132F64, 4);
            // The steps are fixed here for the whole walk, so the path is a straight line. A
            // cosine of 4096 gives 256, and each frame then adds 256 * 6144 = 1572864 to fine_x.
            self->x_step() = s32(v0) >> 4;
            CALL(resident_sin(self->goal_heading()), 0x80132F74, 6);
            // The sign is changed before the shift, which rounds downward: a sine of 17 gives -2,
            // where shifting first would give -1.
            self->z_step() = -s32(v0) >> 4;
            self->speed() = walking_speed;
            next_sub_state = self->sub_state() + 1;
            goto store_sub_state;
        }
        CASE(0x80132F98, 6) {
            // True on one frame in eight, by the shared frame_counter and not by a count in the
            // record.
            if ((frame_counter & 7) == 0) {
                BLOCK(0x80132FB0, 3);
                CALL(resident_80074590(walk_call, 0, call_a2), 0x80132FBC);
            }
            BLOCK(0x80132FBC, 18);
            self->fine_x() += step_along(self->x_step());
            self->fine_z() += step_along(self->z_step());
            // Both axes move but only one is judged, so the flag should name an axis on which the
            // leg really travels.
            if (flags & Leg::along_z) {
                BLOCK(0x80133004, 3);
                if (!(flags & Leg::arrive_at_or_below)) {
                    BLOCK(0x80133010, 5);
                    // This overwrites sub_state, which is also v1, so the step to the next
                    // sub-state reads the byte from the record again.
                    v1 = arrived(false, self->z(), s16(target_z));
                    goto judged;
                }
                BLOCK(0x80133024, 3);
                v1 = arrived(true, self->z(), s16(target_z));
                JOIN(0x80133030, 3);
            } else {
                BLOCK(0x8013303C, 5);
                if (!(flags & Leg::arrive_at_or_below)) {
                    BLOCK(0x80133050, 2);
                    v1 = arrived(false, self->x(), s16(target_x));
                    goto judged;
                }
                BLOCK(0x80133058, 2);
                v1 = arrived(true, self->x(), s16(target_x));
            }
        judged:
            JOIN(0x80133060, 3);
            if (!v1) {
                BLOCK(0x8013306C, 1);
                JOIN(0x80133070, 2);
                goto answer_zero;
            }
            BLOCK(0x80133078, 6);
            // Setting both coordinates removes the overshoot on the judged axis and the drift on
            // the other. It has to come before heading_to_ref, which reads the record's x and z.
            self->x() = target_x;
            self->z() = target_z;
            CALL(call_80077C40(self, selector_1), 0x80133090, 9);
            CALL(heading_to_ref(), 0x801330B4, 6);
            // The goal is taken once, on arrival, so the last turn does not follow ref_position if
            // it moves meanwhile.
            self->goal_heading() = v0 & angle_mask;
            next_sub_state = self->sub_state() + 1;
            goto store_sub_state;
        }
        CASE(0x801330CC, 4) {
            CALL(resident_80041438(self, self->goal_heading(), turn_step), 0x801330DC, 2);
            if (!reached) goto answer_zero;
            BLOCK(0x801330E4, 4);
            CALL(call_80077C40(self, selector_0), 0x801330F4, 2);
            // The one place that answers 1, which tells the shuttle to leave its leg state.
            answer = 1;
            goto finish;
        }
        END_JUMP
    store_sub_state:
        BLOCK(0x80132F8C, 1);
        // Storing a sub-state ends the call with answer 0, so each new sub-state begins on the
        // next call.
        self->sub_state() = next_sub_state;
        JOIN(0x80132F90, 2);
        answer = 0;
        goto finish;
    answer_zero:
        BLOCK(0x801330FC, 1);
        answer = 0;
    finish:
        BLOCK(0x80133100, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_z::patrolling_object

BODY(stage_z, func_80132DE4, patrolling_object::mover_body());
