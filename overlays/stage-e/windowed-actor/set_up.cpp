// The windowed actor's set-up: its resource word and the call of resident_80077C40, the spot of its variant, a heading
// that is the target heading or turned half a turn from it, its extents, and its companion.
#include "game/maths.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

// Its entries are code addresses matched by the CASE blocks below, so an index of variant_count or
// more must not reach it.
constexpr Table<u32> placement_table{0x80109824};  // by variant
constexpr Address word_table = 0x8013597C;
constexpr s32 set_up_a1 = 18;                                // handed to resident_800519E0 with the word table
constexpr Routine attached_companion_behaviour{0x80133D74};  // the behaviour routine installed in the companion
constexpr s32 companion_alloc_a1 = 3, companion_alloc_a2 = 2, companion_alloc_a3 = 34;
constexpr s16 value_B8 = 4096;
constexpr s16 extent_80 = 56, extent_82 = 112, extent_84 = 140, extent_86 = 240;  // the four extent halves

// The order matters: the spot must be stored before the anchor is copied from it and before
// resident_800782B0 is given the position, and the angle which that call answers decides both the
// direction bit and the heading. A nonzero answer from resident_800519E0 ends the routine before
// it has written any field of the actor itself; a failed companion allocation ends it with those
// fields already filled.
Answer set_up_windowed_actor() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<WindowedActor> self{s1};
    constexpr Int target{s0};
    // These names share registers, so a value lasts until the next one is written. new_z_value and
    // then reverse replace variant in v1, so variant_copy is filled from the actor's own field
    // further down.
    constexpr Int reverse{v1}, y_value{v0}, variant{v1}, new_z_value{v1}, new_x_value{a0};
    constexpr Ref<Actor> companion{v0};

    ROUTINE(0x8011638C, 15) {
        frame.open();
        self = a0;
        s0 = resource_ptr_table;
        s2 = s3 = self + 0x60;
        CALL(resident_800519E0(self, set_up_a1, windowed_sequence_block, word_table), 0x801163C8, 2);
        if (v0) goto finish;
        BLOCK(0x801163D0, 6);
        self->resource() = resource_word_28;
        CALL(resident_80077C40(self, stage_e_data_80139B24, 0), 0x801163E8, 5);
        variant = self->variant();
        // Cleared ahead of the jump because the last two cases store a new_x of their own, which a
        // later clear would wipe out. The first three cases leave it at 0.
        self->new_x() = 0;
        self->half_50() = 0;
        // A variant of 5 or more skips the table and keeps the position that the actor already
        // had; the anchor is then copied from that.
        if (u32(variant) >= variant_count) goto placed;
        BLOCK(0x801163FC, 8);
        JUMP(placement_table[u32(variant)])
        CASE(0x8011641C, 7) {
            self->x() = 14944, self->y() = -7000, self->z() = 8963;
            goto placed;
        }
        CASE(0x80116438, 7) {
            self->x() = 12363, self->y() = -5740, self->z() = 9312;
            goto placed;
        }
        CASE(0x80116454, 7) {
            self->x() = 12352, self->y() = -6712, self->z() = 11683;
            goto placed;
        }
        CASE(0x80116470, 8) {
            self->x() = 17855, self->z() = 9024;
            // Values for the tail shared with the next case. Here y becomes -6394, new_z 9024 and
            // new_x 17855, so new_x and new_z start equal to x and z.
            y_value = -6394, new_z_value = 9024;
            new_x_value = self->x();
            goto new_place;
        }
        CASE(0x80116490, 7) {
            self->x() = 12352, self->z() = 6024;
            y_value = -4766, new_z_value = 6024;
            new_x_value = self->x();
        new_place:
            JOIN(0x801164AC, 3);
            self->y() = s16(y_value);
            self->new_z() = new_z_value;
            self->new_x() = new_x_value;
        }
        END_JUMP
    placed:
        JOIN(0x801164B8, 7);
        self->anchor_x() = self->x();
        self->anchor_z() = self->z();
        CALL(resident_8004766C(self), 0x801164D4, 2);
        CALL(resident_80049674(self), 0x801164DC, 14);
        // Held in s0, which calls preserve, because it is needed again after resident_800782B0.
        // The resource table's address that s0 held until now is lost here.
        target = u16(scratch_angle_1A0);
        self->byte_68() = 0;
        self->flag_half() = 0;
        self->trigger_counter() = 0;
        self->target_heading() = u16(target);
        a1 = ref_position->x();
        a2 = ref_position->z();
        CALL(resident_800782B0(self + 0x2C, a1, a2), 0x80116514, 7);
        // The direction bit: set when the target heading lies more than a quarter turn from the angle answered.
        reverse = ((target - v0 + quarter_turn) & angle_mask) > half_turn;
        // In parts of a turn: a difference of 0 gives 1/4 and a difference of 1/4 gives exactly
        // 1/2, neither above 1/2, so the bit is cleared; a difference of 1/2 gives 3/4 and sets
        // it. Adding the quarter turn lets one comparison cover both sides.
        if (!reverse) goto clear_bit;
        BLOCK(0x80116530, 3);
        v0 = self->flag_half() | direction_bit;
        goto store_bit;
    clear_bit:
        BLOCK(0x8011653C, 3);
        v0 = self->flag_half() & ~direction_bit;
    store_bit:
        JOIN(0x80116548, 4);
        self->flag_half() = v0;
        // Tests v1 again, so nothing since the comparison may write that register.
        if (!reverse) goto heading_is_target;
        BLOCK(0x80116558, 3);
        // travel_step moves against target_heading while the direction bit is set, so the extra
        // half turn makes the heading point the way the actor really moves. The sum is stored
        // without angle_mask.
        self->heading() = target + half_turn;
        goto extents;
    heading_is_target:
        BLOCK(0x80116564, 1);
        self->heading() = target;
    extents:
        JOIN(0x80116568, 31);
        self->half_54() = 0;
        self->climb_angle() = 0;
        self->flag_byte_1B() = self->flag_byte_1B() & ~hold_bit;
        self->variant_copy() = self->variant();
        self->kind_active_byte() = ActorFlag::active;
        self->half_BC() = value_B8, self->half_BA() = value_B8, self->half_B8() = value_B8;
        self->extents(0) = extent_80, self->extents(1) = extent_82;
        self->extents(2) = extent_84, self->extents(3) = extent_86;
        self->half_60() = 0;
        self->half_62() = 0;
        CALL(resident_actor_alloc(self, companion_alloc_a1, companion_alloc_a2, companion_alloc_a3), 0x801165E4, 3);
        // Stored before the null test, so a failed allocation leaves a null link in the actor. The
        // companion's own fields are written after the test.
        self->companion_link() = companion;
        if (!companion) goto finish;
        BLOCK(0x801165F0, 5);
        companion->behaviour() = attached_companion_behaviour;
        companion->variant() = 0;
        companion->parent() = self;
    finish:
        BLOCK(0x80116604, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_8011638C, stage_e::windowed::set_up_windowed_actor());
