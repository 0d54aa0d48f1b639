// Three set-ups of stage K's records: each gives the record the shared data block and hands it to resident_80077B38
// with the overlay's table and an index, and places it at a fixed point, at the reference point with a sway to run, or
// where it stands.
#include "game/stage-k/objects.h"
#include "game/table_set_up_actor.h"

namespace stage_k::actor_motion {
namespace {

using namespace table_set_ups;

// All three bodies below share this frame and this hold on the record. Each must open the frame
// before it copies a0 into s0, because the frame saves the caller's s0, and s0 then keeps the
// record across the calls.
constexpr Frame frame{24, 16, s0, ra};
constexpr Ref<SetUpAndMotionRecord> self{s0};

Answer set_up_at_fixed_point() {
    ROUTINE(0x80111EB0, 11) {
        frame.open();
        self = a0;
        self->resource() = resource_800ECF80;
        if (self->set_up_variant() != 0) {
            BLOCK(0x80111EDC, 2);
            a2 = fixed_variant_index;
        } else {
            BLOCK(0x80111EE4, 2);
            a2 = fixed_index;
        }
        JOIN(0x80111EEC, 5);
        CALL(resident_80077B38(self, set_up_table, a2), 0x80111F00, 15);
        store_fixed_point(self);
        return frame.ret();
    }
}

Answer set_up_at_reference_point() {
    ROUTINE(0x80111FA4, 11) {
        frame.open();
        self = a0;
        self->resource() = resource_800ECF80;
        // The index is a sum built in a2: the sway index, plus one step while the progress byte is
        // nonzero, plus another for a nonzero variant, which gives four combinations. It must be
        // complete before the call that takes it.
        a2 = sway_index;
        if (progress_800BFA58 != 0) {
            BLOCK(0x80111FD0, 1);
            a2 = a2 + event_step_index_step;
        }
        JOIN(0x80111FD4, 4);
        if (self->set_up_variant() != 0) {
            BLOCK(0x80111FE4, 1);
            a2 = a2 + variant_index_step;
        }
        JOIN(0x80111FE8, 5);
        CALL(resident_80077B38(self, set_up_table, a2), 0x80111FFC, 17);
        clear_at_reference_point(self);
        {
            // x and z go into both the current and the home position, since sway() rebuilds the
            // current one from the home one on each run.
            const s16 x = ref_position->x();
            self->x() = x;
            self->home_x() = x;
            const s16 z = ref_position->z();
            self->z() = z;
            self->home_z() = z;
        }
        // The same test that raised the index picks the sway's start here, so table entry and
        // motion stay matched. y is stored with home_y for the same reason as x and z.
        if (self->set_up_variant() != 0) {
            BLOCK(0x80112040, 8);
            self->sway_angle() = 0;
            self->sway_radius() = variant_radius;
            const s16 y = s16(ref_position->y() - variant_y_offset);
            self->y() = y;
            self->home_y() = y;
        } else {
            BLOCK(0x80112060, 7);
            self->sway_angle() = plain_start_angle;
            self->sway_radius() = plain_radius;
            const s16 y = ref_position->y();
            self->y() = y;
            self->home_y() = y;
        }
        JOIN(0x8011207C, 4);
        return frame.ret();
    }
}

Answer set_up_in_place() {
    ROUTINE(0x80112130, 11) {
        frame.open();
        self = a0;
        self->resource() = resource_800ECF80;
        // The index is fixed here: neither the variant nor the progress byte is read.
        CALL(resident_80077B38(self, set_up_table, in_place_index), 0x8011215C, 9);
        finish_in_place(self);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::actor_motion

BODY(stage_k, func_80111EB0, stage_k::actor_motion::set_up_at_fixed_point());
BODY(stage_k, func_80111FA4, stage_k::actor_motion::set_up_at_reference_point());
BODY(stage_k, func_80112130, stage_k::actor_motion::set_up_in_place());
