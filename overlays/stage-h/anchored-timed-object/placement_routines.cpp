// The placement on the current actor as routines of their own: one with the returning object's offsets, one with
// the spinning returning object's.
#include "game/scratchpad.h"
#include "overlays/stage-h/anchored-timed-object/placement.h"

namespace stage_h::anchored_placement {
namespace {

constexpr s16 spinning_offset = -200;

/// Places the record with the returning object's offset for its variant.
Answer place_returning() {
    constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};
    constexpr Ref<Actor> self{s3};
    constexpr Ref<CurrentActor> anchor{s2};
    constexpr Int base{s1}, rotated{s0}, offset{v0};

    STORES(0x8010DAC8, 0x8010DAD4, 0x8010DAD8, 0x8010DADC, 0x8010DAE0, 0x8010DB00, 0x8010DB08, 0x8010DB18, 0x8010DB40,
           0x8010DB58, 0x8010DB70);
    ROUTINE(0x8010DAC4, 12) {
        frame.open();
        self = a0;
        anchor = current_actor_ptr;
        if (self->variant() != 0) goto other_variant;
        BLOCK(0x8010DAF4, 2);
        offset = placement_offset_variant_0;
        goto place;
    other_variant:
        BLOCK(0x8010DAFC, 1);
        offset = placement_offset_other_variants;

    place:
        JOIN(0x8010DB00, 11);
        scratch_offset_vector->y() = offset;
        scratch_offset_vector->x() = 0;
        scratch_offset_vector->z() = 0;
        base = s32(scratchpad);
        rotated = s32(scratch_rotated_vector.address);
        CALL(resident_800844C0(anchor->coordinates()->matrix(), scratch_offset_vector, scratch_rotated_vector),
             0x8010DB2C, 25);
        self->x() = placed_x(anchor);
        self->y() = placed_y(anchor);
        self->z() = placed_z(anchor);
        return frame.ret();
    }
}

/// Places the record with the spinning returning object's offset. It clears the offset's x before it has saved
/// all its registers; the entry at resident_800844C0's return point is also a secondary one.
Answer place_spinning() {
    constexpr Frame frame{40, 16, s3, ra, s2, s1, s0};
    constexpr Ref<Actor> self{s3};
    constexpr Ref<CurrentActor> anchor{s0};
    constexpr Int rotated{s1}, base{s2};

    STORES(0x8010DB94, 0x8010DBA0, 0x8010DBAC, 0x8010DBB0, 0x8010DBB4, 0x8010DBB8, 0x8010DBBC, 0x8010DBD0, 0x8010DBF8,
           0x8010DC10, 0x8010DC28);
    ROUTINE(0x8010DB90, 21) {
        frame.open(1);
        scratch_offset_vector->x() = 0;
        frame.save_from(1);
        self = a0;
        rotated = s32(scratch_rotated_vector.address);
        base = s32(scratchpad);
        scratch_offset_vector->y() = spinning_offset;
        anchor = current_actor_ptr;  // s0 takes the anchor only once it is saved, after the offset's store
        scratch_offset_vector->z() = 0;
        CALL(resident_800844C0(anchor->coordinates()->matrix(), scratch_offset_vector, scratch_rotated_vector),
             0x8010DBE4, 25);
        self->x() = placed_x(anchor);
        self->y() = placed_y(anchor);
        self->z() = placed_z(anchor);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::anchored_placement

BODY(stage_h, func_8010DAC4, stage_h::anchored_placement::place_returning());
BODY(stage_h, func_8010DB90, stage_h::anchored_placement::place_spinning());
