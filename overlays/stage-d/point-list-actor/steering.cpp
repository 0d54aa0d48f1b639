// How the point-list actor's handlers steer it: a heading chosen in one of five ways, turns toward it, the range to the
// current point and a random delay.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

constexpr Table<u32> heading_mode_table{0x80109A60};
constexpr int heading_mode_count = 5, turn_rate_scale = 32;
constexpr int bits_0x8200 = 0x8200;  // bits of the main actor's +0x17E under which the current heading is kept

/// Chooses a heading in the mode that the caller gives: two fixed sets, and three aims between the actor, its current
/// point and the reference position.
Answer choose_heading() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<PointListActor> self{a3};
    constexpr Int m{v0}, heading{v0}, g{v0};

    ROUTINE(0x8011FD94, 8) {
        frame.open();
        self = a0;
        m = s16(a1);
        if (u32(m) >= heading_mode_count) {
            v0 = 0;
            goto finish;
        }
        BLOCK(0x8011FDB4, 7);
        JUMP(heading_mode_table[m])
        CASE(0x8011FDD0, 4) {
            if (self->variant()) {
                BLOCK(0x8011FDE0, 5);
                v0 = self->heading() < half_turn ? 1536 : 2560;
                goto finish;
            }
            BLOCK(0x8011FDF4, 8);
            g = (u16(self->heading()) + quarter_turn) & angle_mask;
            if (self->point_index() < 13) {
                BLOCK(0x8011FE14, 4);
                v0 = g < half_turn ? 512 : 1536;
            } else {
                BLOCK(0x8011FE24, 4);
                v0 = g < half_turn ? -512 : 2560;
            }
            goto finish;
        }
        CASE(0x8011FE34, 6) {
            if (main_actor->half_17E() & bits_0x8200) {
                BLOCK(0x8011FE4C, 3);
                v0 = self->heading();
                goto finish;
            }
            BLOCK(0x8011FE58, 20);
            {
                const Ptr<Point> p = point_list(self)[self->point_index()];
                a0 = ref_position->z() - p->z();
                a1 = ref_position->x() - p->x();
            }
            return continue_at(0x8011FF18);
        }
        CASE(0x8011FEA8, 14) {
            {
                const Ptr<Point> p = point_list(self)[self->point_index()];
                a0 = p->z() - self->z();
                a1 = p->x() - self->x();
            }
            JOIN(0x8011FEE0, 6);
            return continue_at(0x8011FF18);
        }
        CASE(0x8011FEF8, 8) {
            a0 = self->z() - ref_position->z();
            a1 = self->x() - ref_position->x();
            JOIN(0x8011FF18, 2);
            CALL(resident_atan2(a0, a1), 0x8011FF20, 3);
            heading = -v0 & angle_mask;
            goto finish;
        }
        CASE(0x8011FF2C, 4) {
            if (self->variant()) {
                BLOCK(0x8011FF3C, 5);
                v0 = self->heading() < half_turn ? quarter_turn : 3 * quarter_turn;
            } else {
                BLOCK(0x8011FF50, 6);
                v0 = ((u16(self->heading()) + quarter_turn) & angle_mask) >= half_turn ? half_turn : 0;
            }
            goto finish;
        }
        END_JUMP
    finish:
        JOIN(0x8011FF68, 4);
        return frame.ret();
    }
}

/// Moves the target heading by a full turn where that puts it on the short side, and answers the turn rate toward it.
Answer prepare_turn() {
    constexpr Ref<PointListActor> self{a0};
    constexpr Int s{a1}, t{v1}, c{a2};

    ROUTINE(0x801214AC, 10) {
        s = s16(a1);
        t = self->target_heading();
        c = self->heading();
        if (((t - c) & angle_mask) < half_turn) {
            BLOCK(0x801214D4, 3);
            if (t < c) {
                BLOCK(0x801214E0, 2);
                self->target_heading() = t + full_turn;
            }
            JOIN(0x801214E8, 3);
            v0 = s16(s * turn_rate_scale);
            return ret();
        }
        BLOCK(0x801214F4, 3);
        if (c < t) {
            BLOCK(0x80121500, 2);
            self->target_heading() = t - full_turn;
        }
        JOIN(0x80121508, 4);
        v0 = s16(-(s * turn_rate_scale));
        return ret();
    }
}

/// One step of the turn. The heading may pass the target by up to a step, and is not brought back into a turn.
Answer turn_step() {
    constexpr Ref<PointListActor> self{a0};
    constexpr Int r{v1}, n{a1};

    ROUTINE(0x80121518, 8) {
        r = self->turn_rate();
        n = s16(r + self->heading());
        self->heading() = n;
        if (r > 0) {
            BLOCK(0x80121538, 4);
            v0 = n >= self->target_heading();
            return ret();
        }
        BLOCK(0x80121548, 2);
        if (r == 0) {
            BLOCK(0x80121550, 2);
            v0 = 0;
            return ret();
        }
        BLOCK(0x80121558, 7);
        v0 = self->target_heading() >= n;
        return ret();
    }
}

/// One of three delays, the middle one the likeliest.
Answer random_delay() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int k{v1};

    ROUTINE(0x80121574, 4) {
        frame.open();
        CALL(resident_rand(), 0x80121584, 5);
        k = v0 & 15;
        if (k < 5) {
            v0 = 90;
            goto finish;
        }
        BLOCK(0x80121598, 3);
        v0 = k < 11 ? 150 : 210;
    finish:
        JOIN(0x801215A4, 4);
        return frame.ret();
    }
}

/// Whether the actor is nearer its current point than `range`; with `with_direction` it also leaves the direction
/// to the point in its direction vector.
Answer range_to_point() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, ra};
    constexpr Ref<PointListActor> self{s3};
    constexpr Int flags{s4}, range{s5}, dx{s0}, dy{s1}, dz{s2}, dist{v0};
    constexpr int lower_dy = 1, with_direction = 2, dy_lowering = 200;

    ROUTINE(0x801215B4, 26) {
        frame.open();
        self = a0;
        flags = a1;
        range = a2;
        {
            const Ptr<Point> p = point_list(self)[self->point_index()];
            dx = s16(p->x() - self->x());
            dy = p->y() - self->y();
            dz = s16(p->z() - self->z());
        }
        if (flags & lower_dy) {
            BLOCK(0x8012161C, 1);
            dy = dy - dy_lowering;
        }
        JOIN(0x80121620, 25);
        dy = s16(dy);
        a0 = mul(dx, dx);
        a0 = a0 + mul(dy, dy);
        a0 = a0 + mul(dz, dz);
        CALL(resident_isqrt(a0), 0x80121684, 3);
        if (flags & with_direction) {
            BLOCK(0x80121690, 30);
            self->dir_x() = divide(dx * 256, dist);
            self->dir_y() = divide(dy * 256, dist);
            self->dir_z() = divide(dz * 256, dist);
        }
        JOIN(0x80121708, 11);
        v0 = dist < range;
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_8011FD94, point_list_actor::choose_heading());
BODY(stage_d, func_801214AC, point_list_actor::prepare_turn());
BODY(stage_d, func_80121518, point_list_actor::turn_step());
BODY(stage_d, func_80121574, point_list_actor::random_delay());
BODY(stage_d, func_801215B4, point_list_actor::range_to_point());
