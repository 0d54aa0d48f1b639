// The rolling object's set-up: the resident check, the values that each variant starts with and its first main state.
#include "overlays/stage-m/rolling-object/rolling_object.h"

namespace stage_m::rolling_object {
namespace {

constexpr s32 call_80051B70_a1 = 12, call_80051B70_a2 = 7;
constexpr u8 byte_5E_value = 4;
constexpr s16 start_lifetime = 300;
constexpr s16 free_extent = 141, measured_extent = 350;  // reach and height alike
constexpr s16 measured_heading = 1024;
constexpr s32 size_multiplier = 29;  // +0xB8 to +0xBC take 29 times the size, or the measured object's height

constexpr Ref<RollingObject> self{s0};

// Runs before either variant's start values are written, because it zeroes the heading that both
// of them then set.
void reset_fields() {
    self->ground_contact() = 0;
    self->stop_flags() = 0;
    self->pause_flag() = 0;
    self->byte_5E() = byte_5E_value;
    self->pause_timer() = 0;
    self->byte_BF() = 0;
    self->half_54() = 0;
    self->heading() = 0;
    self->spin_angle() = 0;
    self->vertical_speed_50() = 0;
    self->rolling_cue_accumulator() = 0;
}

/// The free object takes its heading and travel direction from probe_result_angle after resident_80049760, and its
/// lifetime.
void start_free_object() {
    const s16 h = probe_result_angle;
    self->heading() = h;
    self->direction_of_travel() = h;
    self->lifetime() = start_lifetime;
    self->slope_angle() = 0;
    self->object_height() = free_extent;
    self->reach() = free_extent;
    // The doubles are stored, not derived on use, so they must change along with reach and height.
    // The ground step subtracts the height from its double: 282 - 141 = 141.
    self->double_reach() = 2 * free_extent;
    self->double_height() = 2 * free_extent;
    self->size() = free_extent;
}

// The lifetime, the slope, the size and the travel direction are left as they are: of the two
// start helpers, only the free object's writes them.
void start_measured_object() {
    self->reach() = measured_extent;
    self->object_height() = measured_extent;
    self->main_state() = RollingLife::live;
    self->double_reach() = 2 * measured_extent;
    self->double_height() = 2 * measured_extent;
    self->heading() = measured_heading;
    const s16 height = self->object_height();
    // The product is cut to 16 bits: 350 * 29 = 10150 fits, but a height above 1129 would wrap.
    const s16 copies = s16(height * size_multiplier);
    self->half_BC() = copies;
    self->half_BA() = copies;
    self->half_B8() = copies;
}

// Called last, after the resident calls, so it keeps whatever position they leave.
void save_position() {
    self->saved_x() = self->x();
    self->saved_y() = self->y();
    self->saved_z() = self->z();
}

// While resident_80051B70 answers nonzero, no field is written here and the main state stays 0, so
// the next run tries again. Otherwise the fields are reset and the variant picks its start values.
Answer set_up() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int travel_field{s1};

    ROUTINE(0x80116B50, 9) {
        frame.open();
        self = a0;
        travel_field = self + 0x60;
        CALL(resident_80051B70(self, call_80051B70_a1, call_80051B70_a2), 0x80116B74, 2);
        {
            const bool not_ready = v0 != 0;
            v0 = byte_5E_value;  // also what the early return leaves in v0
            if (not_ready) goto finish;
        }
        BLOCK(0x80116B7C, 15);
        reset_fields();
        if (self->variant() != RollingVariant::free) goto measured;
        BLOCK(0x80116BB8, 2);
        CALL(resident_8004766C(self), 0x80116BC0, 2);
        // An answer of 0 sends the free object straight to release without start values; its
        // position is still saved on the shared path.
        if (v0 == 0) {
            BLOCK(0x80116BC8, 3);
            v0 = RollingLife::release;
            self->main_state() = RollingLife::release;
            goto placed;
        }
        BLOCK(0x80116BD4, 4);
        self->kind_active_byte() = ActorFlag::bit_0x01;
        self->main_state() = RollingLife::live;
        CALL(resident_80049760(self), 0x80116BE4, 17);
        start_free_object();
        goto placed;

    measured:
        BLOCK(0x80116C28, 19);
        start_measured_object();
        CALL(resident_800518FC(self), 0x80116C74, 1);
        self->trail_accumulator() = 0;
    placed:
        JOIN(0x80116C78, 9);
        save_position();
    finish:
        JOIN(0x80116C9C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::rolling_object

BODY(stage_m, func_80116B50, stage_m::rolling_object::set_up());
