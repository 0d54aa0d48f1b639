// The main actor's check at the end of every frame: its y (and in one mode its z) limits by the mode byte, its
// requests and zones while the limits are off, and the box trigger.
#include "overlays/stage-d/main-actor-bounds/bounds.h"

namespace stage_d::bounds {
namespace {

constexpr u8 y_limit_modes_end = 2, z_and_y_mode = 2, mode_byte_value = 8;
constexpr s16 z_limit = 6660;                               // in mode 2 with main_actor +0x16B at 8
constexpr s16 box_trigger_y = -3700, box_trigger_z = 5201;  // the trigger needs y < box_trigger_y and z < box_trigger_z
constexpr u16 box_trigger_value = 0x100;

/// Serves the main actor's request, and its zones by its code byte.
constexpr Routine serve_main_actor_requests{0x8010E408};

/// a0 is the main actor.
Answer check_frame_end() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<BoundedActor> self{s0};
    constexpr Var<u8> mode{v0};
    constexpr Var<u16> limit_q{v1};
    constexpr Int limit{a1};

    ROUTINE(0x8010E904, 10) {
        frame.open();
        self = a0;
        if (start_flag == 0) goto limits_off;
        BLOCK(0x8010E92C, 4);
        mode = progress_mode;
        limit_q = u16(y_limit_q);
        if (mode >= y_limit_modes_end) {
            BLOCK(0x8010E93C, 2);
            if (mode != z_and_y_mode) {
                BLOCK(0x8010E944, 2);
                goto box_trigger;
            }
            BLOCK(0x8010E94C, 4);
            if (main_actor->mode_byte_16B() != mode_byte_value) goto box_trigger;
            BLOCK(0x8010E95C, 5);
            if (self->z() <= z_limit) {
                BLOCK(0x8010E970, 1);
                self->z() = z_limit;
            }
        }
        JOIN(0x8010E974, 5);
        if (self->flags_145() & 1) goto box_trigger;
        BLOCK(0x8010E988, 8);
        limit = s16(limit_q) - self->limit_offset();
        if (self->y() < limit) goto box_trigger;
        BLOCK(0x8010E9A8, 3);
        self->y() = u16(limit_q) - u16(self->limit_offset());
        CALL(resident_80022C78(self), 0x8010E9B4, 2);
        goto box_trigger;
    limits_off:
        BLOCK(0x8010E9BC, 4);
        if (object_gate_byte == 0) {
            BLOCK(0x8010E9CC, 2);
            CALL(serve_main_actor_requests(self), 0x8010E9D4);
        }
    box_trigger:
        BLOCK(0x8010E9D4, 4);
        IF (self->byte_17B() == 0, AND(0x8010E9E4, 5, progress_800BF80D == 0),
            AND(0x8010E9F8, 4, progress_800BF839 == 0), AND(0x8010EA08, 4, start_flag != 0),
            AND(0x8010EA18, 4, progress_mode == z_and_y_mode), AND(0x8010EA28, 5, self->y() < box_trigger_y),
            AND(0x8010EA3C, 5, self->z() < box_trigger_z)) {
            BLOCK(0x8010EA50, 8);
            object_gate_byte = object_gate_2;
            progress_800BF80F = 2;
            progress_800BF83A = box_trigger_value;
            progress_800BF839 = 1;
            scratch_1F800236 = 1;
        }
        JOIN(0x8010EA70, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::bounds

BODY(stage_d, func_8010E904, bounds::check_frame_end());
