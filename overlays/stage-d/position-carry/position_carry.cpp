// The carry of a position around the reference record, as a point riding on a turning object is carried: turned by
// the turn value of the reference's link record, pushed 4 outward while nearer than 610, its y decreased by the turn
// value >> 6 and kept from going below a height limit.
#include "game/game.h"

namespace stage_d::position_carry {
namespace {

/// The reference record's link record: the turn value that carries positions round, and the height offset of the limit.
struct ReferenceLink : Part {
    FIELD(s16, height_offset, 0x02)
    FIELD(s16, turn, 0x16)
};

constexpr s16 near_distance = 610, push_out = 4, limit_margin = 300;

Answer carry_position() {
    constexpr Frame frame{48, 16, s3, s4, s5, s2, ra, s1, s0};
    constexpr Ref<Position> position{s4};  // P
    constexpr Ref<Actor> reference{s3};
    constexpr Ref<ReferenceLink> link{v1};
    constexpr Int flag{s5}, shift{s2}, cos_product{s2}, dx{s0}, dz{s1}, angle{s0}, distance{s1}, limit{v1};

    ROUTINE(0x8012A814, 26) {
        frame.open();
        position = a0;
        flag = a1;
        shift = a2;
        reference = reference_record_ptr;
        // Each difference reads the position's half before the reference's.
        dz = u16(position->z());
        dz = s16(dz - u16(reference->z()));
        dx = u16(position->x());
        dx = s16(dx - u16(reference->x()));
        CALL(resident_atan2(-dz, dx), 0x8012A87C, 15);
        {
            const s32 xx = mul(dx, dx);
            const s32 zz = mul(dz, dz);
            link = Ptr<ReferenceLink>{u32(reference->link_word(0))};
            angle = (v0 + (link->turn() >> (shift & 31))) & 0xFFF;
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
        position->x() = reference->x() + (s32(cos_product) >> 12);
        position->z() = reference->z() - (mul(v0, distance) >> 12);
        link = Ptr<ReferenceLink>{u32(reference->link_word(0))};
        v0 = position->y();
        position->y() = v0 - (link->turn() >> 6);
        v0 = reference->y();
        limit = v0 + link->height_offset() - limit_margin;
        if (position->y() < s32(limit)) {
            BLOCK(0x8012A960, 2);
            position->y() = limit;
        }
        JOIN(0x8012A968, 2);
        if (flag != 0) {
            BLOCK(0x8012A970, 2);
            carry_flag_word = 1;
        }
        JOIN(0x8012A978, 9);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::position_carry

BODY(stage_d, func_8012A814, position_carry::carry_position());
