// Contacts whose only response is a vertical placement: the main actor goes on top of or below the object, and is
// never pushed sideways.
#include "game/stage-a/routines.h"
#include "overlays/stage-a/contacts/linked_position.h"
#include "overlays/stage-a/contacts/steps.h"

namespace {

using namespace stage_a_contacts;

enum Result { result_minus_1 = -1, placed = 2 };

constexpr Ref<MainActor> main_actor_record{s0};
/// What the height test leaves for the placement, in the registers where a resume there finds it: the height
/// difference in the upper half, the two bands as loaded, and their offsets summed.
constexpr Int raised_dy{v0}, object_extent{v1}, actor_extent{a0}, offset_sum{a2}, object_offset{a3}, actor_offset{t0};
constexpr Int object_extent_less_offset{v1};

/// The argument of the distance, with dz squared left where the game has it at the call.
s32 squares_keeping_dz(s32 dx, s32 dz, Int dz_squared) {
    const s32 first = mul(s16(dx), s16(dx));
    dz_squared = mul(s16(dz), s16(dz));
    return first + dz_squared;
}

/// The verdict is a Separation. `centre` is where the object stands. The differences are kept whole, of the halves
/// read unsigned.
template <class Centre>
Answer test_overlap(Ptr<Actor> object, Centre centre, Int dx, Int dz, Int dz_squared) {
    SECTION(0) {
        BLOCK(0x00, 20);
        dx = u16(main_actor_record->x()) - u16(centre->x());
        dz = u16(main_actor_record->z()) - u16(centre->z());
        CALL(resident_isqrt(squares_keeping_dz(dx, dz, dz_squared)), 0x50, 7);
        if (!within_reach(main_actor_record, object, v0)) return done(Separation::out_of_reach);
        BLOCK(0x6C, 16);
        raised_dy = (main_actor_record->y() - centre->y()) << 16;
        actor_offset = u16(main_actor_record->vertical_offset());
        object_offset = u16(object->vertical_offset());
        offset_sum = actor_offset + object_offset;
        actor_extent = u16(main_actor_record->band_extent());
        object_extent = u16(object->band_extent());
        const bool overlap =
            in_contact_window(s32(raised_dy) >> 16, offset_sum, s16(actor_extent) + s16(object_extent));
        return done(overlap ? Separation::none : Separation::in_height);
    }
}

/// Puts the main actor on the object, or under it if that is where it is.
template <class Centre>
Answer place_on_band(Ptr<Actor> object, Centre centre, Int dx, Int dz, Int offset) {
    SECTION(0) {
        BLOCK(0x00, 2);
        object_extent_less_offset = object_extent - object_offset;
        if (s32(raised_dy) < 0) {
            BLOCK(0x08, 2);
            offset = -offset_sum;
        } else {
            BLOCK(0x10, 2);
            offset = (actor_extent - actor_offset) + object_extent_less_offset;
        }
        JOIN(0x18, 6);
        CALL(measure_direction(dx, dz), 0x30, 12);
        contact_angle = v0;
        object->contact() = true;
        place_at_height(main_actor_record, centre->y() + s16(offset));
        return done();
    }
}

Answer touch_vertical_placer_body() {
    constexpr Frame frame{40, 16, s0, ra, s4, s3, s2, s1};
    constexpr Ref<Actor> object{s1};
    constexpr Int dx{s4}, dz{s3}, offset{s2}, result{v0};

    STORES(0x8010BDE8, 0x8010BDF0, 0x8010BDF4, 0x8010BDF8, 0x8010BDFC, 0x8010BE00, 0x8010BF04, 0x8010BF10, 0x8010BF28);
    ROUTINE(0x8010BDE4, 13) {
        frame.open();
        main_actor_record = a0, object = a1;
        if (byte_145_bit_0(main_actor_record)) goto return_none;
        RUN(0x8010BE18, 0x8010BE84, test_overlap(object, object, dx, dz, a2));
        SELECT(verdict())
        WHEN(Separation::none) {
            RUN(0x8010BECC, 0x8010BEFC, place_on_band(object, object, dx, dz, offset));
            CALL(resident_80022C78(main_actor_record), 0x8010BF2C, 1);
            result = placed;
        }
        WHEN(Separation::in_height) {
        return_none:
            BLOCK(0x8010BEC4, 2);
            result = result_minus_1;
        }
        else result = result_minus_1;

        JOIN(0x8010BF30, 8);
        return frame.ret();
    }
}

/// The object's position comes from the linked record in its third argument.
Answer touch_linked_platform_body() {
    constexpr Frame frame{48, 16, s0, s2, ra, s5, s4, s3, s1};
    constexpr Ref<Actor> object{s2};
    constexpr Ref<LinkedPosition> linked{s3};  // the linked record C
    constexpr Int dx{s5}, dz{s4}, offset{s1};

    STORES(0x8010BF54, 0x8010BF5C, 0x8010BF64, 0x8010BF68, 0x8010BF6C, 0x8010BF70, 0x8010BF74, 0x8010C070, 0x8010C07C,
           0x8010C094);
    ROUTINE(0x8010BF50, 15) {
        frame.open();
        main_actor_record = a0, object = a1, linked = a2;
        if (byte_145_bit_0(main_actor_record)) goto finish;
        RUN(0x8010BF8C, 0x8010BFF8, test_overlap(object, linked, dx, dz, a3));
        if (verdict() != Separation::none) goto finish;
        RUN(0x8010C038, 0x8010C068, place_on_band(object, linked, dx, dz, offset));
        CALL(resident_80022C78(main_actor_record), 0x8010C098);
    finish:
        BLOCK(0x8010C098, 9);
        return frame.ret();
    }
}

Answer forward_to(Routine handler) {
    constexpr Frame frame{24, 16, ra};

    STORES(0x8010F480);
    ROUTINE(0x8010F47C, 4) {
        frame.open();
        CALL(handler(), 0x8010F48C, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8010BDE4, touch_vertical_placer_body());
BODY(stage_a, func_8010BF50, touch_linked_platform_body());
BODY(stage_a, func_8010F47C, forward_to(touch_vertical_placer));
