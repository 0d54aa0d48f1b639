// The craft's per-frame handler: by area_section and the craft's stage it runs the phase sequence with the
// effects beside the spinning parts and a periodic effect at an offset from part 0, or the closing count that moves the
// game's progress bytes on.
#include "game/stage_objects.h"
#include "overlays/stage-k/craft/craft.h"

namespace stage_k::craft {
namespace {

constexpr Ref<Craft> self{s0};

/// The values of area_section in which the craft acts: with 4 it only sets byte +1, once byte 0x800BFA55 is 2 or more;
/// with 5 it runs by its stage byte.
constexpr u8 section_4 = 4, section_5 = 5;
/// The value of byte 0x800BFA55 from which the craft with area_section 4 sets byte +1.
constexpr u8 byte_1_from_value = 2;

/// The periodic effect at an offset from part 0: while +0x48 is nonzero and the low three bits of 0x1F80017C are 0, at
/// this offset turned by the part; its id is 13 while +0x58 is 0 or less, 14 once it is positive.
constexpr u16 periodic_effect_pace = 7;
constexpr s16 periodic_effect_x = 100, periodic_effect_y = -260, periodic_effect_z = 458;
constexpr s32 effect_13 = 13, effect_14 = 14;
/// The effects beside parts 1 and 2: while the low two bits of 0x1F80017C are 0, once the spin rate has reached
/// part_effect_rate.
constexpr u16 part_effect_pace = 3;
constexpr s16 part_effect_rate = 128, part_effect_offset = 200;
constexpr s32 part_effect = 8;
constexpr s32 effect_argument = -50;

/// The closing count, and the progress values that it writes at its end.
enum CountPhase : u8 { count_start, counting, count_done };
constexpr s16 closing_frames = 120;
constexpr u8 closing_value_80F = 2, closing_value_839 = 8;

void set_offset(s16 x, s16 y, s16 z) {
    scratch_1F8000C0->x() = x;
    scratch_1F8000C0->y() = y;
    scratch_1F8000C0->z() = z;
}

/// The integer halves of an effect position: the part's position plus the turned offset, but with `y_term` for the
/// turned y.
void place_at_part(LocalRecord<Position> point, Ptr<Part> part, Cell<s16> y_term) {
    const u16 x = part->x();
    point->x() = x + u16(offset_results->x());
    const u16 y = part->y();
    point->y() = y + u16(y_term);
    const u16 z = part->z();
    point->z() = z + u16(offset_results->z());
}

/// Effects beside parts 1 and 2 once the spin rate is 128 or more, at the offsets (200, 200, 200) and (-200, 200, 200)
/// turned by part 0; each takes the offset's own y, not the turned one.
Answer part_effects_body() {
    constexpr Frame frame{64, 32, s0, s1, s2, s3, s4, s5, ra};
    constexpr LocalRecord<Position> point{16};
    constexpr Int offset{s1}, turned{s2}, place{s3}, effect{s4}, argument{s5};

    ROUTINE(0x80110A44, 14) {
        frame.open();
        self = a0;
        if (self->spin_rate() < part_effect_rate) goto leave;
        BLOCK(0x80110A7C, 5);
        if ((frame_tick & part_effect_pace) != 0) goto leave;
        BLOCK(0x80110A90, 12);
        offset = scratch_1F8000C0.address, turned = offset_results.address, place = word(point);
        effect = part_effect, argument = effect_argument;
        set_offset(part_effect_offset, part_effect_offset, part_effect_offset);
        CALL(resident_80084470(self->part(0)->orientation(), offset, turned), 0x80110AC0, 19);
        place_at_part(point, self->part(1), scratch_1F8000C0->y());
        CALL(resident_8003116C(effect, place, argument), 0x80110B0C, 9);
        set_offset(-part_effect_offset, part_effect_offset, part_effect_offset);
        CALL(resident_80084470(self->part(0)->orientation(), offset, turned), 0x80110B30, 19);
        place_at_part(point, self->part(2), scratch_1F8000C0->y());
        CALL(resident_8003116C(effect, place, argument), 0x80110B7C);
    leave:
        BLOCK(0x80110B7C, 9);
        return frame.ret();
    }
}

Answer run_craft() {
    constexpr Frame frame{56, 32, s0, s1, s2, s3, ra};
    constexpr LocalRecord<Position> point{16};
    constexpr Int section{v1}, stage{v1}, phase{v1}, left{v0}, effect{s1}, offset{s2}, turned{s3};

    ROUTINE(0x80111094, 13) {
        frame.open();
        self = a0;
        section = area_section;
        if (section == section_4) goto section_4_frame;
        BLOCK(0x801110C8, 2);
        if (section == section_5) goto by_stage;
        BLOCK(0x801110D0, 2);
        goto leave;

    section_4_frame:
        BLOCK(0x801110D8, 5);
        if (progress_800BFA55 < byte_1_from_value) goto leave;
        BLOCK(0x801110EC, 2);
        self->byte_01() = 1;
        goto leave;

    by_stage:
        BLOCK(0x801110F4, 4);
        stage = self->craft_stage();
        if (stage == Stage::phase_sequence) goto run_sequence;
        BLOCK(0x80111104, 2);
        if (stage == Stage::closing) goto closing_count;
        BLOCK(0x8011110C, 2);
        self->byte_01() = 1;
        goto call_80077EBC;

    run_sequence:
        BLOCK(0x80111114, 2);
        CALL(run_phase_sequence(self), 0x8011111C, 2);
        CALL(resident_800517F8(self), 0x80111124, 2);
        CALL(part_effects(self), 0x8011112C, 4);
        if (self->periodic_effect_on() == 0) goto set_byte_1;
        BLOCK(0x8011113C, 5);
        if ((frame_tick & periodic_effect_pace) != 0) goto set_byte_1;
        BLOCK(0x80111150, 4);
        effect = effect_13;
        if (self->climb_count() > 0) {
            BLOCK(0x80111160, 1);
            effect = effect_14;
        }
        JOIN(0x80111164, 14);
        offset = scratch_1F8000C0.address, turned = offset_results.address;
        set_offset(periodic_effect_x, periodic_effect_y, periodic_effect_z);
        CALL(resident_80084470(self->part(0)->orientation(), offset, turned), 0x8011119C, 19);
        place_at_part(point, self->part(0), offset_results->y());
        CALL(resident_8003116C(effect, word(point), effect_argument), 0x801111E8, 2);
        goto set_byte_1;

    closing_count:
        BLOCK(0x801111F0, 4);
        phase = self->phase();
        if (phase == count_start) goto start_count;
        BLOCK(0x80111200, 2);
        if (phase == counting) goto count_down;
        BLOCK(0x80111208, 2);
        goto call_800517F8;
    start_count:
        BLOCK(0x80111210, 4);
        self->phase() = counting;
        self->frame_count() = closing_frames;
        goto call_800517F8;
    count_down:
        BLOCK(0x80111220, 8);
        left = u16(self->frame_count()) - 1;
        self->frame_count() = left;
        if (s16(left) == -1) {
            BLOCK(0x80111240, 9);
            self->phase() = count_done;
            progress_800BF80F = closing_value_80F;
            progress_800BF839 = closing_value_839;
        }
    call_800517F8:
        JOIN(0x80111264, 2);
        CALL(resident_800517F8(self), 0x8011126C, 1);
    set_byte_1:
        JOIN(0x80111270, 1);
        self->byte_01() = 1;
    call_80077EBC:
        JOIN(0x80111274, 2);
        CALL(resident_80077EBC(self), 0x8011127C);
    leave:
        BLOCK(0x8011127C, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::craft

BODY(stage_k, func_80110A44, stage_k::craft::part_effects_body());
BODY(stage_k, func_80111094, stage_k::craft::run_craft());
