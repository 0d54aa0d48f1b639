// The face push contact: the object is a block with one face toward smaller z, which recedes toward larger z where
// the moving record is more than 400 above the object, so that the upper part of the block is shallower.
#include "overlays/stage-b/contacts/contacts.h"

namespace stage_b::contacts {
namespace {

constexpr int taper_above = 400;

/// Puts the moving record back on the face. The reaches and the sum of the extents are read once each, unsigned, and
/// kept; the face is summed afresh from signed reads.
Answer face_push_contact() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<MainActor> moving{s0};
    constexpr Ref<Actor> block{s1};
    constexpr Var<s16> dy{a1}, depth{a2}, taper_height{a3};
    constexpr Var<u16> moving_reach{t0}, block_reach{t1};
    constexpr Int excess{v0}, face{v1};

    ROUTINE(0x8010CBFC, 24) {
        frame.open();
        moving = a0, block = a1;
        CALL(measure_distance_between(block, moving), 0x8010CC5C, 9);
        {
            const s32 reaches = reach_sum(moving, block);
            moving_reach = moving->reach(), block_reach = block->reach();
            if (reaches < s32(u16(v0))) goto finish;
        }
        BLOCK(0x8010CC80, 14);
        dy = moving->y() - block->y();
        taper_height = band_sum_above(moving, block);
        if (!in_contact_window(dy, taper_height, moving->height() + block->height())) goto finish;
        BLOCK(0x8010CCB8, 12);
        {
            const s32 block_z = u16(block->z());
            depth = (block_z + block_reach + moving_reach) - (block_z - block_reach - moving_reach);
        }
        if (dy < -taper_above) {
            BLOCK(0x8010CCE8, 13);
            excess = -mul(s16(dy + taper_above), depth);
            RUN(0x8010CD1C, 0x8010CD34, checked_divide(excess, taper_height));
            JOIN(0x8010CD38, 3);
            depth -= quotient();
        }
        JOIN(0x8010CD44, 15);
        {
            const s32 block_z = block->z();
            const s32 block_part = block_z + block->reach();
            face = block_part + moving->reach() - depth;
        }
        if (moving->z() >= face) {
            BLOCK(0x8010CD80, 8);
            moving->z() = face;
            moving->flag_60() = true;
            moving->turn_code() = TurnCode::code_2;
            block->contact_mark() = 1;
        }
    finish:
        JOIN(0x8010CDA0, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b::contacts

BODY(stage_b, func_8010CBFC, contacts::face_push_contact());
