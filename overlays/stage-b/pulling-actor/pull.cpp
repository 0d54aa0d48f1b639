// The pulling actor's pull step and hold service, and the placing and letting go of its effect record.
#include "overlays/stage-b/pulling-actor/pulling_actor.h"

namespace stage_b::pulling_actor {
namespace {

constexpr Ref<Actor> t{s0};  // T, the held or pulled record

/// Lowers the held or pulled record's scale halves by 64, down to 3072.
void shrink_scale() {
    constexpr int scale_floor = 3072, step = 64;

    if (u16(t->scale_x()) <= scale_floor) return;
    if (u16(t->scale_x() -= step) < scale_floor) t->scale_x() = scale_floor;
    const s16 scale = t->scale_x();
    t->scale_y() = scale;
    t->scale_z() = scale;
}

/// Copies part record 3's angle into the target's +0x58 and hands the target to resident_800517F8 or, with bit 7 of
/// its +3 clear, to resident_800518FC. RUN(first, first + 0x10, ...).
Answer copy_angle_to_target(Ref<PullingActor> self) {
    constexpr u8 bit_7 = 0x80;  // in the target's +3

    SECTION(0) {
        t->angle_58() = self->part_3()->angle_0C();
        if (t->byte_03() & bit_7) {
            CALL(resident_800517F8(t), 0x00, 2);
        } else {
            CALL(resident_800518FC(t), 0x10);
        }
        BLOCK(0x10, 5);
        return done();
    }
}

constexpr s32 main_actor_speed(s32 distance) {
    return distance <= 336 ? 16 : distance <= 528 ? 12 : distance <= 720 ? 8 : 0;
}

/// Moves the target toward the pull point, part record 3 plus the front offset. Answers whether it was within 50 units
/// already.
Answer pull() {
    constexpr Frame frame{48, 16, s5, s6, s1, ra, s4, s3, s2, s0};
    constexpr int arrival_distance = 50, target_speed = 8;
    constexpr Ref<PullingActor> self{s5};
    constexpr Ref<EffectRecord> effect_record{s1};
    constexpr Int x{s2}, y{s3}, z{s4};  // the pull point, then the differences point minus target
    constexpr Int mode{s6}, speed{a1}, product{v1}, mx{a2}, my{a3}, arrived{v0};
    constexpr Var<s16> distance{a0};

    ROUTINE(0x80129168, 28) {
        frame.open();
        self = a0;
        mode = a1;
        effect_record = nullptr;
        t = mode == the_main_actor ? word(main_actor) : word(self->target());
        {
            const Point point = front_of(self);
            x = point.x, y = point.y, z = point.z;
        }
        if (mode == the_main_actor) {
            BLOCK(0x801291DC, 8);
            CALL(place_effect(self, {x, y, z}), 0x801291FC, 1);
            effect_record = v0;
        }
        JOIN(0x80129200, 27);
        x -= u16(t->x());
        y -= u16(t->y());
        z -= u16(t->z());
        CALL(resident_isqrt(sum_of_squares(s16(x), s16(y), s16(z))), 0x8012926C, 22);
        distance = v0;
        speed = mode == the_main_actor ? main_actor_speed(distance) : target_speed;
        if (effect_record) effect_record->counter() += 1 + 2 * speed;
        arrived = distance <= arrival_distance;
        if (arrived) goto finish;

        BLOCK(0x801292E8, 9);
        product = mul(s16(x), speed);
        RUN(0x8012930C, 0x80129324, checked_divide(product, distance));
        JOIN(0x80129328, 10);
        mx = quotient();
        product = mul(s16(y), speed);
        RUN(0x80129350, 0x80129368, checked_divide(product, distance));
        JOIN(0x8012936C, 10);
        my = quotient();
        product = mul(s16(z), speed);
        RUN(0x80129394, 0x801293AC, checked_divide(product, distance));
        JOIN(0x801293B0, 12);
        t->x() += mx;
        t->y() += my;
        t->z() += quotient();
        if (mode != the_main_actor) {
            BLOCK(0x801293E0, 11);
            RUN(0x8012940C, 0x8012941C, copy_angle_to_target(self));
            BLOCK(0x80129430, 13);
            shrink_scale();
        }
        arrived = false;
    finish:
        JOIN(0x80129464, 10);
        return frame.ret();
    }
}

/// Places the held record at part record 3 plus the front offset, which it works out from part record 3's angle and
/// the heading, and lowers its scale halves.
Answer hold() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<PullingActor> self{s1};

    ROUTINE(0x8012948C, 15) {
        frame.open();
        self = a0;
        t = self->flag_half() == FlagHalf::holds_main_actor ? word(main_actor) : word(self->target());
        CALL(resident_cos(self->part_3()->angle_0C()), 0x801294D0, 9);
        self->front_offset()->y() = -5 * word(v0) >> 8;
        CALL(resident_sin(self->part_3()->angle_0C()), 0x801294F4, 6);
        self->front_offset()->x() = 5 * word(v0) >> 8;
        CALL(resident_sin(self->heading()), 0x8012950C, 8);
        turn_front_z(self, v0);
        CALL(resident_cos(self->heading()), 0x8012952C, 28);
        turn_front_x(self, v0);
        t->x() = self->part_3()->x() + 4 * self->front_offset()->x();
        t->y() = self->part_3()->y() + 2 * self->front_offset()->y();
        t->z() = self->part_3()->z() + 4 * self->front_offset()->z();
        if (self->flag_half() != FlagHalf::holds_main_actor) {
            BLOCK(0x8012959C, 10);
            RUN(0x801295C4, 0x801295D4, copy_angle_to_target(self));
        }
        BLOCK(0x801295E8, 11);
        shrink_scale();
        JOIN(0x80129614, 5);
        return frame.ret();
    }
}

/// Puts the effect record at (a1, a2, a3), with the heading and part record 3's angle, folded and taken one and a
/// half times. Answers its record, or 0.
Answer place_effect_record() {
    constexpr Ref<PullingActor> self{a0};
    constexpr Ref<EffectRecord> effect_record{t0};

    ROUTINE(0x801299E8, 4) {
        effect_record = self->effect_record();
        if (effect_record) {
            BLOCK(0x801299F8, 34);
            effect_record->x() = a1;
            effect_record->y() = a2;
            effect_record->z() = a3;
            effect_record->half_48() = self->part_3()->half_08();
            effect_record->heading_4A() = self->heading();
            const s16 a = self->part_3()->angle_0C();
            effect_record->angle_4C() = a <= half_turn ? a : a - full_turn;
            const s16 b = effect_record->angle_4C();
            effect_record->angle_4C() = b + (b >> 1);
            effect_record->motion_half() = self->motion_record()->effect_half();
        }
        JOIN(0x80129A80, 2);
        return ret(effect_record);
    }
}

Answer let_go_of_effect() {
    constexpr Ref<PullingActor> self{a0};
    constexpr Ref<EffectRecord> effect_record{v1};

    ROUTINE(0x80129A88, 4) {
        effect_record = self->effect_record();
        if (effect_record) {
            BLOCK(0x80129A98, 2);
            effect_record->main_state() = Life::state_2;
            self->effect_record() = nullptr;
        }
        JOIN(0x80129AA0, 2);
        return ret(Life::state_2);
    }
}

}  // namespace
}  // namespace stage_b::pulling_actor

BODY(stage_b, func_80129168, pulling_actor::pull());
BODY(stage_b, func_8012948C, pulling_actor::hold());
BODY(stage_b, func_801299E8, pulling_actor::place_effect_record());
BODY(stage_b, func_80129A88, pulling_actor::let_go_of_effect());
