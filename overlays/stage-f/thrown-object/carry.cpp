// The thrown object's life: it is carried on its parent's position, flies when thrown, and rests where it lands. While
// progress_800BF816 is set it only waits for its release, a resting object held on its resting point.
#include "game/resident.h"
#include "game/stage-f/support.h"
#include "overlays/stage-f/thrown-object/thrown_object.h"

namespace stage_f::thrown_object {
namespace {

constexpr Routine thrown_object_behaviour{0x8012BE08}, swing_and_fly{0x8012B49C};
constexpr s32 object_alloc_a1 = 1, object_alloc_a2 = 5, object_alloc_a3 = 5;
constexpr s32 set_up_a1 = 12, set_up_a2 = 39;
/// What the carry adds to the parent's y half in modes 0 and 3.
constexpr s16 mode_0_carry_offset = 204, mode_3_carry_offset = 245;
// Where a resting object is held while progress_800BF816 is set.
constexpr s16 resting_x = 0x2040, resting_y = -0xA64, resting_z = 0x1C69;

constexpr Ref<ThrownObject> self{s0};
// s1 holds 1 for the mode tests; on the way into the carry it takes the offset, which outlives the call there.
constexpr Int one{s1}, carry_offset{s1};

/// Clears the flight state and the flight sub-state.
void clear_flight() {
    self->flight_sub_state() = 0;
    self->flight_state() = 0;
}

/// The carry: the parent's position with the offset in s1 added to the y half, its heading, and its speed turning the
/// linked record.
Answer carry() {
    constexpr Ref<Parent> parent{v1};
    constexpr Int byte_1{v0};

    SECTION(0x8012C064) {
        BLOCK(0x8012C064, 4);
        parent = self->parent();
        self->byte_01() = byte_1 = parent->byte_01();
        if (byte_1 == 0) goto copy;
        BLOCK(0x8012C074, 2);
        CALL(resident_80077EFC(self), 0x8012C07C);
    copy:
        BLOCK(0x8012C07C, 19);
        {
            const Ptr<Parent> from = self->parent();
            self->fine_x() = from->fine_x();
            self->fine_y() = from->fine_y();
            self->fine_z() = from->fine_z();
            const Ptr<LinkedRecord> linked_record = self->linked_record();
            self->y() = u16(self->y()) + carry_offset;
            self->heading() = from->heading();
            const u16 angle = linked_record->angle();
            linked_record->angle() = angle + (from->speed() >> 5);
        }
        return done();
    }
}

/// Once a frame, by the main state.
Answer thrown_object_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int state{v1}, variant{v1}, mode{v1}, test{v0};

    ROUTINE(0x8012BE08, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (state == Life::running) goto run;
        BLOCK(0x8012BE2C, 3);
        if (u32(state) < 2) goto set_up;
        BLOCK(0x8012BE38, 3);
        if (state == Life::idle) goto finish;
        BLOCK(0x8012BE44, 3);
        if (state == Life::release) goto call_8007A624;
        BLOCK(0x8012BE50, 2);
        goto finish;

    set_up:
        BLOCK(0x8012BE58, 5);
        CALL(resident_80051B70(self, set_up_a1, set_up_a2), 0x8012BE6C, 16);
        variant = self->variant();
        self->byte_0D() = 0;
        self->byte_0B() = 0;
        self->probe_distance() = 100;
        self->half_82() = 200;
        self->half_84() = 100;
        self->swing_centre_offset() = 200;
        self->half_58() = 0;
        self->heading() = 0;
        self->half_54() = 0;
        if (variant == 1) goto variant_1;
        BLOCK(0x8012BEAC, 2);
        if (variant == 3) goto variant_3;
        BLOCK(0x8012BEB4, 3);
        if (variant != 0) goto next_state;
        BLOCK(0x8012BEC0, 2);
        self->kind_active_byte() = 1;
        self->mode() = resting;
        goto next_state;
    variant_1:
        BLOCK(0x8012BEC8, 3);
        self->kind_active_byte() = 2;
        self->mode() = carried_0;
        goto next_state;
    variant_3:
        BLOCK(0x8012BED4, 4);
        self->kind_active_byte() = 2;
        self->mode() = carried_3;
    next_state:
        JOIN(0x8012BEE4, 5);
        test = self->main_state();
        self->variant() = 0;
        self->main_state() = test + 1;
        goto finish;

    run:
        BLOCK(0x8012BF08, 4);
        if (progress_800BF816 == 0) goto progress_816_clear;
        BLOCK(0x8012BF18, 3);
        if (self->mode() == carried_3) goto finish;
        BLOCK(0x8012BF24, 4);
        if ((release_bits & 1) == 0) goto release_bit_clear;
        BLOCK(0x8012BF34, 3);
        self->main_state() = Life::release;
        goto finish;
    release_bit_clear:
        BLOCK(0x8012BF40, 2);
        if (self->mode() != resting) goto finish;
        BLOCK(0x8012BF48, 9);
        self->x() = resting_x;
        self->y() = resting_y;
        self->z() = resting_z;
        clear_flight();
        goto finish;

    progress_816_clear:
        BLOCK(0x8012BF6C, 3);
        mode = self->mode();
        if (mode == one) goto rest;
        BLOCK(0x8012BF78, 2);
        if (u32(mode) < 2) goto carry_0;
        BLOCK(0x8012BF80, 2);
        if (mode == thrown) goto fly;
        BLOCK(0x8012BF88, 2);
        if (mode == carried_3) goto carry_3;
        BLOCK(0x8012BF90, 2);
        goto after_mode;

    carry_3:
        BLOCK(0x8012BF98, 2);
        carry_offset = mode_3_carry_offset;
        goto carry_it;

    fly:
        BLOCK(0x8012BFFC, 2);
        CALL(swing_and_fly(self), 0x8012C004, 2);
        goto after_mode;

    to_resting:
        BLOCK(0x8012C00C, 8);
        self->kind_active_byte() = 1;
        self->heading() = 0;
        self->linked_record()->angle() = 0;
        self->mode() = resting;
        clear_flight();
        goto after_mode;

    rest:
        BLOCK(0x8012C02C, 2);
        CALL(resident_8007778C(self), 0x8012C034, 2);
        CALL(probe_ahead(self), 0x8012C03C);
    after_mode:
        BLOCK(0x8012C03C, 2);
        if (self->byte_01() == 0) goto finish;
        BLOCK(0x8012C044, 2);
        CALL(resident_800517F8(self), 0x8012C04C, 2);
        goto finish;

    carry_0:
        BLOCK(0x8012C054, 4);
        carry_offset = mode_0_carry_offset;
        if (progress_800BF8D8 != 0) goto to_resting;
    carry_it:
        RUN(0x8012C064, 0x8012C07C, carry());
        JOIN(0x8012C0C8, 4);
        if (self->byte_01() == 0) goto finish;
        BLOCK(0x8012C0D8, 2);
        CALL(resident_800517F8(self), 0x8012C0E0, 2);
        goto finish;

    call_8007A624:
        BLOCK(0x8012C0E8, 2);
        CALL(resident_8007A624(self), 0x8012C0F0);
    finish:
        BLOCK(0x8012C0F0, 5);
        return frame.ret();
    }
}

/// A thrown object for the parent in a0, of the variant in a1; the answer is the record, or 0 when none was allocated.
Answer spawn_thrown_object_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int parent{s1}, variant{s0};
    constexpr Ref<ThrownObject> object{v0};

    ROUTINE(0x8012C104, 10) {
        frame.open();
        parent = a0;
        variant = a1;
        CALL(resident_actor_alloc(a0, object_alloc_a1, object_alloc_a2, object_alloc_a3), 0x8012C12C, 2);
        if (object == 0) goto finish;
        BLOCK(0x8012C134, 9);
        object->variant() = variant;
        object->behaviour() = thrown_object_behaviour;
        object->parent() = parent;
        object->flags_28() = object->flags_28() | 0x80;
    finish:
        JOIN(0x8012C158, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::thrown_object

BODY(stage_f, func_8012BE08, stage_f::thrown_object::thrown_object_behaviour_body());
BODY(stage_f, func_8012C104, stage_f::thrown_object::spawn_thrown_object_body());
