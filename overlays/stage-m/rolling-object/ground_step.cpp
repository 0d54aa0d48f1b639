// The free rolling object's ground step: its contact with the ground, the speed that the slope under it gives, its
// fall, and the trail effect a quarter of its reach ahead along its travel direction.
#include "overlays/stage-m/rolling-object/rolling_object.h"

namespace stage_m::rolling_object {
namespace {

constexpr s16 airborne_vertical_step = 48, vertical_speed_limit = 768, grounded_vertical_speed = 512;
constexpr s32 slope_term_limit = 16, speed_step = 4;
/// Up to this n, the slope term t plus the speed, the object only gains speed_step; past it n is taken.
constexpr s32 step_only_sum = 511, speed_limit = 768;
constexpr u16 trail_pace_mask = 3;  // a trail only when these bits of scratch_1F80017C are clear

constexpr Ref<RollingObject> self{s1};

/// The trail lies a quarter of the reach ahead along the travel direction, offset in y by the object's height.
Answer leave_trail() {
    // No frame is opened here: the point lies at offset 16 of ground_step's own 40-byte frame, and
    // s0 can take the direction because that frame has saved it.
    constexpr LocalRecord<ShortVector> point{16};
    constexpr Int direction{s0};

    SECTION(0x80116E58) {
        BLOCK(0x80116E58, 14);
        point->x() = self->x();
        {
            const u16 y = self->y();
            const u16 height = self->object_height();
            point->y() = y + height;
        }
        point->z() = self->z();
        direction = self->direction_of_travel();
        CALL(resident_cos(direction), 0x80116E90, 7);
        {
            const s16 reach = self->reach();
            const s16 point_x = s16(point->x());
            // Cosines come scaled by 4096, so a shift of 14 rather than 12 divides by 4 as well:
            // reach 141 at cosine 4096 gives 141 * 4096 >> 14 = 35.
            point->x() = point_x + (mul(reach, v0) >> 14);
        }
        CALL(resident_sin(direction), 0x80116EAC, 15);
        {
            const s16 reach = self->reach();
            const s16 point_z = s16(point->z());
            // The sine is negated, so z falls as the sine rises. The shift rounds down: reach 141
            // at sine 4096 gives -36, not -35.
            point->z() = point_z + (mul(reach, -s32(v0)) >> 14);
        }
        return leave_to_callee(resident_80031220(effect_3072, word(point), effect_a2), 0x80116EE8);
    }
}

// Contact is sticky here: the ground is probed only while the contact byte is 0, and nothing in
// this routine clears it. A run that finds contact goes straight on to the grounded speed step; a
// run that doesn't only speeds up the fall. Speeds are stored, but the position is left untouched.
Answer ground_step() {
    constexpr Frame frame{40, 24, s0, s1, ra};
    constexpr Int travel_field{s0};
    constexpr Int t{v1}, n{a0}, new_vertical_speed{v0};

    ROUTINE(0x80116CB0, 9) {
        frame.open();
        self = a0;
        travel_field = self + 0x60;
        if (self->ground_contact() != 0) goto on_ground;

        BLOCK(0x80116CD4, 8);
        {
            const u16 twice_height = self->double_height();
            const u16 height = self->object_height();
            a2 = s16(twice_height - height);
        }
        CALL(resident_800455C0(self, 0, a2, self->direction_of_travel()), 0x80116CF4, 4);
        self->ground_contact() = u8(v0);
        if (u8(v0) == 0) goto contact_known;
        BLOCK(0x80116D04, 2);
        CALL(resident_80049674(self), 0x80116D0C, 10);
        self->direction_of_travel() = probe_result_angle;
        self->slope_angle() = probe_result_slope;
        if ((probe_result_flags & lifetime_ends_flag) != 0) {
            BLOCK(0x80116D34, 1);
            self->lifetime() = 0;
        }
    contact_known:
        JOIN(0x80116D38, 4);
        if (self->ground_contact() != 0) goto on_ground;

        BLOCK(0x80116D48, 9);
        // From rest the fall takes 16 runs to reach 768 (16 * 48); the 17th would store 816 and is
        // cut back.
        new_vertical_speed = u16(self->vertical_speed_50()) + airborne_vertical_step;
        self->vertical_speed_50() = new_vertical_speed;
        if (s16(new_vertical_speed) > vertical_speed_limit) {
            BLOCK(0x80116D6C, 2);
            self->vertical_speed_50() = vertical_speed_limit;
        }
        goto finish;

    on_ground:
        BLOCK(0x80116D74, 3);
        CALL(resident_sin(self->slope_angle()), 0x80116D80, 3);
        // A sine of 4096 gives 32, so slopes past a sine of about 2048 hit the limit of 16. The
        // shift rounds down: sine 100 gives 0, but -100 gives -1, so a slight negative slope
        // doesn't count as level.
        t = s32(v0) >> 7;
        a1 = t < 0 ? -s32(t) : s32(t);
        if (t < 0) {
            BLOCK(0x80116D8C, 1);
        }
        JOIN(0x80116D90, 3);
        if (s32(a1) > slope_term_limit) {
            BLOCK(0x80116D9C, 2);
            if (s32(t) < 0) {
                BLOCK(0x80116DA4, 1);
                t = -slope_term_limit;
            } else {
                t = slope_term_limit;
            }
            JOIN(0x80116DA8, 2);
        }
        JOIN(0x80116DB0, 4);
        // On level ground the term takes the sign of the direction flag, so a fast object keeps
        // gaining 4 a run up to the limit.
        if (t == 0) {
            if (self->direction_flag() == 0) {
                BLOCK(0x80116DC0, 1);
                t = speed_step;
            } else {
                BLOCK(0x80116DC4, 1);
                t = -speed_step;
            }
        }
        BLOCK(0x80116DC8, 3);
        n = s32(t) + self->speed();
        if (self->direction_flag() != 0) goto negative_side;

        BLOCK(0x80116DD4, 6);
        // Below the threshold the slope only helps to choose the branch: speed 256 becomes 260
        // whether t is 16 or -16. Above it, speed 508 with t 16 becomes 524.
        if (s32(n) <= step_only_sum) {
            BLOCK(0x80116DEC, 5);
            self->speed() += speed_step;
            goto grounded;
        }
        BLOCK(0x80116E00, 2);
        self->speed() = s16(n);
        if (s16(n) > speed_limit) {
            BLOCK(0x80116E08, 6);
            self->speed() = speed_limit;
        }
        goto grounded;

    negative_side:
        BLOCK(0x80116E20, 2);
        if (s32(n) >= -step_only_sum) {
            BLOCK(0x80116E28, 4);
            self->speed() -= speed_step;
            goto grounded;
        }
        BLOCK(0x80116E38, 1);
        self->speed() = s16(n);
        if (s16(n) < -speed_limit) {
            BLOCK(0x80116E3C, 1);
            self->speed() = -speed_limit;
        }
    grounded:
        JOIN(0x80116E40, 6);
        // Rewritten in each grounded run, so a fall that begins after contact is cleared elsewhere
        // starts from 512 and has 560 after its first run.
        self->vertical_speed_50() = grounded_vertical_speed;
        if ((scratch_1F80017C & trail_pace_mask) != 0) goto finish;
        RUN(0x80116E58, 0x80116EAC, leave_trail());
    finish:
        BLOCK(0x80116EE8, 6);
        v0 = self->ground_contact();
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::rolling_object

BODY(stage_m, func_80116CB0, stage_m::rolling_object::ground_step());
