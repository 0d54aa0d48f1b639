// Keeps a position block on a circle around the pivot record: turned by the angle step of the record at the pivot's
// word +0xC0 shifted by the shift count, 4 farther out while nearer than 610, its y decreased by the angle step >> 6
// and kept from going below a height limit.
#include "game/game.h"

namespace stage_d::position_carry {
namespace {

/// The link record: the one whose address is the pivot record's word +0xC0.
struct PivotLinked : Part {
    FIELD(s16, height_offset, 0x02)  // added to the pivot's y in the height limit
    FIELD(s16, angle_step, 0x16)     // the turn value, shifted right by the shift count and added to the angle
};

constexpr s16 near_distance = 610, push_out = 4, limit_margin = 300;

Answer carry_position() {
    constexpr Frame frame{48, 16, s3, s4, s5, s2, ra, s1, s0};
    constexpr Ref<Position> position{s4};  // the position block P
    constexpr Ref<Actor> pivot{s3};        // the reference record S
    constexpr Ref<PivotLinked> link{v1};   // the link record L
    constexpr Int flag{s5}, shift{s2}, cos_product{s2}, dx{s0}, dz{s1}, angle{s0}, distance{s1}, limit{v1};

    ROUTINE(0x8012A814, 26) {
        frame.open();
        position = a0;
        flag = a1;
        shift = a2;
        pivot = pivot_actor_ptr;
        // Each difference reads the position's half before the pivot's.
        dz = u16(position->z());
        dz = s16(dz - u16(pivot->z()));
        dx = u16(position->x());
        dx = s16(dx - u16(pivot->x()));
        CALL(resident_atan2(-dz, dx), 0x8012A87C, 15);
        {
            const s32 xx = mul(dx, dx);
            const s32 zz = mul(dz, dz);
            link = Ptr<PivotLinked>{u32(pivot->link_word(0))};
            angle = (v0 + (link->angle_step() >> (shift & 31))) & 0xFFF;
            a0 = xx + zz;
        }
        CALL(resident_isqrt(a0), 0x8012A8B8, 4);
        distance = v0;
        if (s32(distance) < near_distance) {
            BLOCK(0x8012A8C8, 1);
            distance = distance + push_out;
        }
        JOIN(0x8012A8CC, 2);
        CALL(resident_cos(angle), 0x8012A8D4, 5);
        cos_product = mul(v0, distance);  // the shift is done with; the product waits in its register
        CALL(resident_sin(angle), 0x8012A8E8, 30);
        position->x() = pivot->x() + (s32(cos_product) >> 12);
        position->z() = pivot->z() - (mul(v0, distance) >> 12);
        link = Ptr<PivotLinked>{u32(pivot->link_word(0))};
        v0 = position->y();
        position->y() = v0 - (link->angle_step() >> 6);
        v0 = pivot->y();
        limit = v0 + link->height_offset() - limit_margin;
        if (position->y() < s32(limit)) {
            BLOCK(0x8012A960, 2);
            position->y() = limit;
        }
        JOIN(0x8012A968, 2);
        if (flag != 0) {
            BLOCK(0x8012A970, 2);
            scratch_1F800184 = 1;
        }
        JOIN(0x8012A978, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::position_carry

BODY(stage_d, func_8012A814, position_carry::carry_position());
