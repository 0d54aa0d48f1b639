// Stage G's flat carrying parts: a mover inside a part's window is held on the part, carried along it toward minus,
// and stood on it once its y is not less than the standing height. func_801108A0's parts of type 1 also switch
// the state bytes of a mover within an eighth of a turn of heading 0 whose x is at least the part's x plus span_start
// less 200.
#include "game/contact_steps.h"
#include "overlays/stage-g/part-collision/part_collision.h"

namespace stage_g::part_collision {
namespace {

constexpr u8 switching_type = 1;  // its window is wider across, and it switches the mover's state
constexpr s32 wide_edge = 280;
constexpr s32 switch_short_by = 200;   // the mover's x must be at least the part's x plus span_start less this
constexpr s32 facing_window = 0x2000;  // an eighth of a turn either side of heading 0, as the test shifts it
constexpr u8 last_state_switched = 1, switched_state = 5, switched_sub_state = 1;
constexpr u8 carry_stop_bit = 0x01;  // of the mover's byte +0x145: set, it is neither carried nor stood

/// Carries the mover toward -x; on a part of type 1 it switches the state bytes of a mover that is within an eighth of
/// a turn of heading 0 and whose x is at least the part's x plus span_start less 200.
Answer carry_along_x_with_state_switch() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<MainActor> mover{a3};  // the mover: its record type reaches the byte +0x145
    constexpr Ref<MultiPartObject> object{t1};
    constexpr Ref<PartRecord> part{a2};
    constexpr Int reach{t0}, e{v1}, span{a0}, bound{v0}, facing{v0}, surface{a1};
    constexpr Var<u8> type{v1};

    ROUTINE(0x801108A0, 9) {
        frame.open();
        mover = a0;
        object = a1;
        reach = wide_reach;
        if (mover->byte_0D() & wide_reach_bit) goto at_0x801108C8;
        BLOCK(0x801108C4, 1);
        reach = narrow_reach;
        JOIN(0x801108C8, 14);
        v0 = 0;
        if (!in_vertical_window(mover, object, part)) {
            goto at_0x80110AA8;
        }
        BLOCK(0x80110900, 13);
        v0 = 0;
        if (!in_span_window(dx, mover, object, part, reach)) {
            goto at_0x80110AA8;
        }
        BLOCK(0x80110934, 4);
        type = part->part_type();
        ENTRY(0x80110938, 3);
        if (type != switching_type) goto at_0x80110968;
        BLOCK(0x80110944, 9);
        e = u16(dz(mover, part) + wide_edge + reach);
        span = 2 * reach + 2 * wide_edge;
        goto cross_window;
        BLOCK(0x80110968, 8);
        e = u16(dz(mover, part) + edge + reach);
        span = 2 * reach + 2 * edge;
    cross_window:
        JOIN(0x80110988, 3);
        v0 = 0;
        if (span < e) goto at_0x80110AA8;

        BLOCK(0x80110994, 7);
        bound = u16(part->z()) + edge;
        if (part->z() + edge < mover->z()) goto store_z;
        BLOCK(0x801109B0, 4);
        if (mover->z() >= part->z() - edge) goto at_0x801109D4;
        BLOCK(0x801109C0, 1);
        bound = bound - 2 * edge;
    store_z:
        JOIN(0x801109C4, 4);
        mover->z() = bound;

        JOIN(0x801109D4, 9);
        if (part->part_type() != switching_type || mover->x() < part->x() + object->span_start() - switch_short_by) {
            goto at_0x80110A44;
        }
        BLOCK(0x801109F8, 7);
        facing = s32(0u - (u32(u16(mover->heading())) << 20)) >> 16;
        if (facing >= 0) goto at_0x80110A18;
        BLOCK(0x80110A14, 1);
        facing = -facing;
        JOIN(0x80110A18, 3);
        if (facing > facing_window) goto at_0x80110A44;
        BLOCK(0x80110A24, 5);
        if (mover->state() > last_state_switched) goto at_0x80110A44;
        BLOCK(0x80110A38, 3);
        mover->state() = switched_state;
        mover->sub_state() = switched_sub_state;
        mover->byte_07() = 0;

        JOIN(0x80110A44, 5);
        v0 = 0;
        if (mover->byte_145() & carry_stop_bit) goto at_0x80110AA8;
        BLOCK(0x80110A58, 15);
        mover->x() = u16(mover->x()) - carry_step;
        v0 = u16(part->y());
        if (mover->y() < standing_height(mover, object, part->y())) goto at_0x80110AA8;
        BLOCK(0x80110A94, 5);
        surface = u16(object->surface_height());
        mover->y() = u16(part->y()) - surface - u16(mover->vertical_offset());
        CALL(resident_80022C78(mover), 0x80110AA8, 4);
        return frame.ret();
    }
}

/// Carries the mover toward -x; of the two z bounds only the lower holds while its x lies within 140 of part 10's.
Answer carry_along_x() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> mover{a3};
    constexpr Ref<MultiPartObject> object{t3};
    constexpr Ref<PartRecord> part{a2};
    constexpr Ref<PartRecord> part_10{v1};
    constexpr Int reach{t0}, bound{v0}, surface{a1};

    ROUTINE(0x80110AB8, 9) {
        frame.open();
        mover = a0;
        object = a1;
        reach = wide_reach;
        if (mover->byte_0D() & wide_reach_bit) goto at_0x80110AE0;
        BLOCK(0x80110ADC, 1);
        reach = narrow_reach;
        JOIN(0x80110AE0, 14);
        v0 = 0;
        if (!in_vertical_window(mover, object, part)) {
            goto at_0x80110C6C;
        }
        BLOCK(0x80110B18, 13);
        v0 = 0;
        if (!in_span_window(dx, mover, object, part, reach)) {
            goto at_0x80110C6C;
        }
        BLOCK(0x80110B4C, 11);
        v0 = 0;
        if (!in_contact_window(dz(mover, part), edge + reach, 2 * reach + 2 * edge)) goto at_0x80110C6C;

        BLOCK(0x80110B78, 9);
        bound = u16(object->span_start()) + u16(part->x());
        if (part->world_x() + object->span_start() >= mover->x()) goto at_0x80110BA0;
        BLOCK(0x80110B9C, 1);
        mover->x() = bound;
        JOIN(0x80110BA0, 10);
        part_10 = object->part_10();
        if (u16(u16(mover->x()) - u16(part_10->x()) + edge) < 2 * edge + 1) goto lower_z;
        BLOCK(0x80110BC8, 7);
        bound = u16(part->z()) + edge;
        if (part->z() + edge >= mover->z()) goto lower_z;
        BLOCK(0x80110BE4, 2);
        goto store_z;
    lower_z:
        BLOCK(0x80110BEC, 7);
        if (mover->z() >= part->z() - edge) goto at_0x80110C1C;
        BLOCK(0x80110C08, 4);
        bound = u16(part->z()) - edge;
    store_z:
        JOIN(0x80110C18, 1);
        mover->z() = bound;

        JOIN(0x80110C1C, 15);
        mover->x() = u16(mover->x()) - carry_step;
        v0 = u16(part->y());
        if (mover->y() < standing_height(mover, object, part->y())) goto at_0x80110C6C;
        BLOCK(0x80110C58, 5);
        surface = u16(object->surface_height());
        mover->y() = u16(part->y()) - surface - u16(mover->vertical_offset());
        CALL(resident_80022C78(mover), 0x80110C6C, 4);
        return frame.ret();
    }
}

/// Carries the mover toward -z, held on x within 140 of the part; the upper x bound holds only while the mover's z is
/// more than 280 short of the part's z plus span_start.
Answer carry_along_z() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> mover{a3};
    constexpr Ref<MultiPartObject> object{t4};
    constexpr Ref<PartRecord> part{a2};
    constexpr Int reach{t0}, bound{v0}, height{v0}, surface{a1};
    // The x upper bound holds only while the mover's z is more than this short of the part's z plus span_start.
    constexpr s32 x_upper_short_by = 280;

    ROUTINE(0x80110C7C, 9) {
        frame.open();
        mover = a0;
        object = a1;
        reach = wide_reach;
        if (mover->byte_0D() & wide_reach_bit) goto at_0x80110CA4;
        BLOCK(0x80110CA0, 1);
        reach = narrow_reach;
        JOIN(0x80110CA4, 14);
        v0 = 0;
        if (!in_vertical_window(mover, object, part)) {
            goto at_0x80110E10;
        }
        BLOCK(0x80110CDC, 13);
        v0 = 0;
        if (!in_span_window(dz, mover, object, part, reach)) {
            goto at_0x80110E10;
        }
        BLOCK(0x80110D10, 10);
        v0 = 0;
        if (!in_contact_window(dx(mover, part), edge + reach, 2 * reach + 2 * edge)) goto at_0x80110E10;

        BLOCK(0x80110D38, 7);
        bound = u16(part->x()) - edge;
        if (mover->x() < part->world_x() - edge) goto at_0x80110D88;
        BLOCK(0x80110D54, 10);
        if (mover->z() >= part->world_z() + object->span_start() - x_upper_short_by) goto at_0x80110D8C;
        BLOCK(0x80110D7C, 3);
        bound = u16(part->x()) + edge;
        if (part->world_x() + edge >= mover->x()) goto at_0x80110D8C;
        BLOCK(0x80110D88, 1);
        mover->x() = bound;
        JOIN(0x80110D8C, 8);
        if (part->world_z() + object->span_start() >= mover->z()) goto at_0x80110DBC;
        BLOCK(0x80110DAC, 4);
        mover->z() = u16(part->z()) + u16(object->span_start());

        JOIN(0x80110DBC, 14);
        mover->z() = u16(mover->z()) - carry_step;
        height = standing_height(mover, object, part->world_y());
        if (mover->y() < height) goto at_0x80110E10;
        BLOCK(0x80110DF4, 7);
        surface = u16(object->surface_height());
        mover->y() = u16(part->y()) - surface - u16(mover->vertical_offset());
        CALL(resident_80022C78(mover), 0x80110E10, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::part_collision

BODY(stage_g, func_801108A0, stage_g::part_collision::carry_along_x_with_state_switch());
BODY(stage_g, func_80110AB8, stage_g::part_collision::carry_along_x());
BODY(stage_g, func_80110C7C, stage_g::part_collision::carry_along_z());
