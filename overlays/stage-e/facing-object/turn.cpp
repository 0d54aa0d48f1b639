// The facing turn: whenever the side of the object's reference angle on which the main actor lies changes, the
// object turns half round in sixteen steps. Then the height band hands resident_80051B04 the id of the band of 100 that
// its height from ref_position falls in.
#include "overlays/stage-e/facing-object/facing_object.h"

namespace stage_e::facing_object {
namespace {

constexpr s32 turn_step_size = 128;
constexpr s32 band_width = 100, first_band = 13, variant_offset = 25;

constexpr Int id{a2};

/// The two blocks of one band that choose its id with or without the variant's offset.
Answer pick_band_id(Ref<FacingObject> self, s32 band) {
    SECTION(0) {
        if (self->variant_flag() == 0) {
            BLOCK(0x00, 3);
            id = band;
            return done();
        }
        BLOCK(0x0C, 3);
        id = band + variant_offset;
        return done();
    }
}

/// Hands resident_80051B04 the sub-record and the id of the object's band in height: six bands of 100 from the
/// reference y.
Answer height_band_body() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<FacingObject> self{a0};
    constexpr Int height{v1};

    ROUTINE(0x8011AE9C, 12) {
        frame.open();
        height = s16(u16(self->y()) - u16(ref_position->y()));
        if (height < 5 * band_width) goto below_500;
        BLOCK(0x8011AECC, 4);
        RUN(0x8011AEDC, 0x8011AEE8, pick_band_id(self, first_band + 5));
        goto call_80051B04;
    below_500:
        BLOCK(0x8011AEF4, 2);
        if (height < 4 * band_width) goto below_400;
        BLOCK(0x8011AEFC, 4);
        RUN(0x8011AF0C, 0x8011AF18, pick_band_id(self, first_band + 4));
        goto call_80051B04;
    below_400:
        BLOCK(0x8011AF24, 2);
        if (height < 3 * band_width) goto below_300;
        BLOCK(0x8011AF2C, 4);
        RUN(0x8011AF3C, 0x8011AF48, pick_band_id(self, first_band + 3));
        goto call_80051B04;
    below_300:
        BLOCK(0x8011AF54, 2);
        if (height < 2 * band_width) goto below_200;
        BLOCK(0x8011AF5C, 4);
        RUN(0x8011AF6C, 0x8011AF78, pick_band_id(self, first_band + 2));
        goto call_80051B04;
    below_200:
        BLOCK(0x8011AF84, 2);
        if (height < 1 * band_width) goto below_100;
        BLOCK(0x8011AF8C, 4);
        RUN(0x8011AF9C, 0x8011AFA8, pick_band_id(self, first_band + 1));
        goto call_80051B04;
    below_100:
        BLOCK(0x8011AFB4, 4);
        if (self->variant_flag() == 0) {
            BLOCK(0x8011AFC4, 3);
            id = first_band;
            goto call_80051B04;
        }
        BLOCK(0x8011AFD0, 2);
        id = first_band + variant_offset;
    call_80051B04:
        JOIN(0x8011AFD8, 2);
        CALL(resident_80051B04(self->sub_record(), a1_80051B04, id), 0x8011AFE0, 4);
        return frame.ret();
    }
}

/// Turns the object half round whenever the side on which the main actor lies changes; then runs the height band.
Answer facing_turn() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<FacingObject> self{s0};
    constexpr Var<u8> turn_step_byte{v1};

    STORES(0x8011B0AC, 0x8011B0B8);
    ROUTINE(0x8011AFF0, 8) {
        frame.open();
        self = a0;
        turn_step_byte = self->turn_step_byte();
        if (turn_step_byte == watching) goto watch;
        BLOCK(0x8011B010, 2);
        if (turn_step_byte == turning) goto turn_round;
        BLOCK(0x8011B018, 2);
        goto band;
    watch:
        BLOCK(0x8011B020, 14);
        {
            const s32 main_z = main_actor->z(), own_z = self->z(), main_x = main_actor->x();
            a0 = -s32(s16(main_z - own_z));
            a1 = s16(main_x - self->x());
        }
        CALL(resident_atan2(a0, a1), 0x8011B058, 5);
        CALL(resident_turn_direction(s16(v0), self->reference_angle(), 0), 0x8011B06C, 5);
        self->watched_side() = u8(v0);
        if (u8(v0) == self->side()) goto band;
        BLOCK(0x8011B080, 9);
        ++self->turn_step_byte();
        self->target_heading() = (u16(self->heading()) + half_turn) & 4095;
        if (self->side() == 0) {
            BLOCK(0x8011B0A4, 3);
            self->turn_step() = turn_step_size;
            goto band;
        }
        BLOCK(0x8011B0B0, 3);
        self->turn_step() = -turn_step_size;
        goto band;
    turn_round:
        BLOCK(0x8011B0BC, 8);
        v0 = u16(self->heading());
        v0 = (v0 + u16(self->turn_step())) & 4095;
        self->heading() = u16(v0);
        if (s16(v0) != self->target_heading()) goto band;
        BLOCK(0x8011B0DC, 3);
        self->turn_step_byte() = watching;
        self->side() = self->watched_side();
    band:
        JOIN(0x8011B0E8, 2);
        CALL(height_band(self), 0x8011B0F0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::facing_object

BODY(stage_e, func_8011AE9C, facing_object::height_band_body());
BODY(stage_e, func_8011AFF0, facing_object::facing_turn());
