// The point-list actor's aim at the reference position: a chain of tests on the main actor, the range and a chance, and
// on success the direction, pitch and distance to it.
#include "overlays/stage-d/point-list-actor/point_list_actor.h"

namespace stage_d::point_list_actor {
namespace {

constexpr Table<u16> chance_table{
    0x80149474};  // read at the level, the level + 3 and the level + 6: near, middle, far band
constexpr int bits_0x8200 = 0x8200, value_4 = 4, band_offset = 3;

constexpr Ref<PointListActor> self{s1};
constexpr Int width{s0}, a{v1};

/// The band width for the actor's current point, by the angle a. At another point the width is a itself, and with a
/// variant of 2 or more it is what the register held.
Answer choose_band_width() {
    SECTION(0x80120218) {
        BLOCK(0x80120218, 4);
        if (self->variant() == 1) {
            BLOCK(0x80120228, 2);
            width = 190;
            return done();
        }
        BLOCK(0x80120230, 4);
        if (self->variant() != 0) return done();
        BLOCK(0x80120240, 12);
        a = (u16(main_actor->heading()) - u16(self->heading()) + quarter_turn) & angle_mask;
        width = a;
        SELECT(self->point_index())
        WHEN(9) {
            BLOCK(0x80120270, 4);
            width = a < half_turn ? 170 : 360;
        }
        WHEN(13) {
            BLOCK(0x80120280, 4);
            width = a < half_turn ? 130 : 360;
        }
        WHEN(4) {
            BLOCK(0x80120290, 4);
            if (a < half_turn) {
                width = 210;
            } else {
                BLOCK(0x801202A0, 4);
                width = self->heading() >= half_turn ? 280 : 360;
            }
        }
        WHEN(17) {
            BLOCK(0x801202B0, 5);
            if (ref_position->y() < -1999) {
                BLOCK(0x801202C4, 3);
                width = a < half_turn ? 160 : 400;
            } else {
                BLOCK(0x801202D0, 1);
                width = 0;
            }
        }
        return done();
    }
}

/// 1 when the actor was aimed at the reference position; 0, with nothing written, when a test failed.
Answer aim_at_reference() {
    constexpr Frame frame{48, 16, s0, s1, s2, s3, s4, s5, s6, ra};
    constexpr Int h{s2}, flat_sum{s3}, dy{s4}, dx{s5}, dz{s6}, range{a1}, p{v1}, d{v0};
    constexpr Int k{s0};  // the chance, in place of the band width, which is no longer needed

    ROUTINE(0x801200D0, 14) {
        frame.open();
        self = a0;
        if (main_actor->half_17E() & bits_0x8200) goto fail;
        BLOCK(0x80120108, 8);
        range = self->allowed_range();
        p = main_actor->byte_2A();
        if (p < (range & 0xFF)) goto fail;
        BLOCK(0x80120128, 4);
        if ((range >> 8) < p) goto fail;
        BLOCK(0x80120138, 4);
        if (self->level() == 0) goto fail;
        BLOCK(0x80120148, 24);
        dx = u16(ref_position->x()) - u16(self->x());
        dz = u16(ref_position->z()) - u16(self->z());
        flat_sum = mul(s16(dx), s16(dx));
        flat_sum = flat_sum + mul(s16(dz), s16(dz));
        CALL(resident_isqrt(flat_sum), 0x801201A8, 12);
        h = v0;
        dy = u16(ref_position->y()) - u16(self->y());
        if (s16(h) < self->near_radius()) {
            BLOCK(0x801201D8, 16);
            if (s16(dy) < 0) goto fail;
        }
        RUN(0x80120218, 0x801202D0, choose_band_width());
        JOIN(0x801202D4, 5);
        if (s16(h) < s16(width)) {
            BLOCK(0x801202E8, 5);
            k = chance_table[self->level()];
        } else {
            BLOCK(0x801202FC, 4);
            if (s16(h) < s16(width) * 2) {
                BLOCK(0x8012030C, 6);
                k = chance_table[self->level() + band_offset];
            } else {
                BLOCK(0x80120324, 5);
                if (s16(h) >= s16(width) * 3) goto fail;
                BLOCK(0x80120338, 6);
                k = chance_table[self->level() + 2 * band_offset];
            }
        }
        JOIN(0x80120350, 7);
        CALL(resident_rand(), 0x8012036C, 5);
        if ((v0 & 15) >= s16(k)) goto fail;
        BLOCK(0x80120380, 6);
        CALL(resident_atan2(s16(dy), s16(h)), 0x80120398, 5);
        self->pitch() = v0;
        a0 = mul(s16(dy), s16(dy));
        CALL(resident_isqrt(a0 + flat_sum), 0x801203AC, 48);
        self->half_40() = value_4;
        self->half_42() = d;  // the distance to the reference position
        d = s16(d);
        self->dir_x() = divide(s16(dx) * 256, d);
        self->dir_y() = divide(s16(dy) * 256, d);
        self->dir_z() = divide(s16(dz) * 256, d);
        v0 = 1;
        goto finish;
    fail:
        BLOCK(0x8012046C, 1);
        v0 = 0;
    finish:
        JOIN(0x80120470, 10);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::point_list_actor

BODY(stage_d, func_801200D0, point_list_actor::aim_at_reference());
