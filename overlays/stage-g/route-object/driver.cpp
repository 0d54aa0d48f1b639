// The driver of the route object class: the set-up that places an object at its variant's start point and gives it
// the steps of its jump, and the frames that run its route.
#include "game/progress.h"
#include "game/resources.h"
#include "game/services.h"
#include "game/stage-g/assets.h"
#include "overlays/stage-g/route-object/route_object.h"

namespace stage_g::route_object {
namespace {

// Acts on the object's lifecycle byte: 0 sets the object up, 1 runs it, 2 and 3 hand it to
// resident_8007A624, and higher values do nothing. The set-up stores the start point first,
// because the jump steps are worked out from the stored position, and leaves the first route frame
// to the next call. While the object runs, its variant picks the route routine, and
// resident_8007778C follows. A route ends the object by writing the lifecycle byte, so the
// finishing branch is taken on the following call.
constexpr s16 unit = 4096;
constexpr u8 first_finishing_state = 2;  // states 2 and 3 are both the finishing
constexpr s16 contact_extent_80 = 50, contact_extent_82 = 100, contact_extent_84 = 80, contact_extent_86 = 80;
constexpr s16 start_slide_step = 14, start_vertical_speed = -6144;
constexpr s32 jump_divisions = 30;

/// The start point of variants 0 and 1, and that of variant 2.
constexpr s16 variants_0_1_x = 4720, variants_0_1_y = -3200, variants_0_1_z = 13240;
constexpr s16 variant_2_x = 8023, variant_2_y = -3480, variant_2_z = 11071;
/// Their entries of the table at 0x80139100.
constexpr s32 variant_0_entry = 23, variant_1_entry = 4, variant_2_entry = 23;

/// (record): one frame of the six-phase route, and of the four-phase route.
constexpr Routine six_phase_route{0x80122F6C}, four_phase_route{0x8012328C};

Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<RouteObject> self{s0};
    // Lifecycle and variant share register v1, so reading the variant destroys the lifecycle
    // value. The lifecycle tests must all come before that read.
    constexpr Int lifecycle{v1}, one{a0}, variant{v1};
    constexpr Int start_z{v0};

    ROUTINE(0x80123470, 8) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        one = 1;
        if (lifecycle == Life::running) goto running;
        BLOCK(0x80123490, 2);
        if (lifecycle >= first_finishing_state) goto finishing;
        BLOCK(0x80123498, 2);
        if (lifecycle == Life::set_up) goto set_up;
        BLOCK(0x801234A0, 2);
        goto leave;
    finishing:
        BLOCK(0x801234A8, 3);
        if (lifecycle > Life::finishing) goto leave;
        BLOCK(0x801234B4, 2);
        goto call_8007A624;

    set_up:
        BLOCK(0x801234BC, 27);
        self->byte_0B() = table_set_up_actor::set_up_17;
        table_set_up_actor::set_factors_7A(self, unit);
        set_extents(self, contact_extent_80, contact_extent_82, contact_extent_84, contact_extent_86);
        self->lifecycle_byte() = u8(one);
        self->byte_0D() = 0;
        self->half_5C() = 0;
        actor_presets::clear_rotation(self);
        self->byte_47() = 0;
        self->byte_08() = 0;
        self->byte_5E() = 0;
        variant = self->variant();
        self->resource() = resource_800ECF80;
        if (variant == variant_1) goto variant_1_start;
        BLOCK(0x80123528, 3);
        if (variant >= variant_2) goto variant_2_or_above;
        BLOCK(0x80123534, 2);
        if (variant == variant_0) goto variant_0_start;
        BLOCK(0x8012353C, 2);
        goto jump_steps;
    variant_2_or_above:
        BLOCK(0x80123544, 3);
        if (variant == variant_2) goto variant_2_start;
        // A variant above 2 gets no start point and no table call, yet it still receives jump
        // steps, measured from whatever position the object already holds.
        BLOCK(0x80123550, 2);
        goto jump_steps;

    variant_0_start:
        BLOCK(0x80123558, 10);
        self->x() = variants_0_1_x;
        self->y() = variants_0_1_y;
        a2 = variant_0_entry, start_z = variants_0_1_z;
        goto call_80077B38;
    variant_1_start:
        BLOCK(0x80123580, 10);
        self->x() = variants_0_1_x;
        self->y() = variants_0_1_y;
        // Variant 1 starts at the same point as variant 0 and differs here in its table entry
        // alone, 4 instead of 23.
        a2 = variant_1_entry, start_z = variants_0_1_z;
        goto call_80077B38;
    variant_2_start:
        BLOCK(0x801235A8, 9);
        self->x() = variant_2_x;
        self->y() = variant_2_y;
        a2 = variant_2_entry, start_z = variant_2_z;
    call_80077B38:
        JOIN(0x801235CC, 2);
        self->z() = s16(start_z);  // in the call's delay slot
        CALL(resident_80077B38(self, stage_g_table_80139100, a2), 0x801235D4, 2);

    jump_steps:
        JOIN(0x801235DC, 27);
        {
            // The position must already hold the start point here. For variants 0 and 1, dx is
            // 5110 - 4720 = 390 and dy is -3410 + 3200 = -210, which give steps of 13 and -7.
            const s32 dx = jump_target_x - self->x();
            const s32 dy = jump_target_y - self->y();
            self->slide_step() = start_slide_step;
            // The jump lasts 32 frames although its steps are thirtieths of the distance. In x, 32
            // steps of 13 make 416 where 390 are needed, so the route puts the object on the exact
            // point when the countdown reaches 0.
            self->countdown() = jump_frames;
            self->vertical_speed_44() = start_vertical_speed;
            self->jump_step_x() = s16(divide_by<jump_divisions>(dx));
            self->jump_step_y() = s16(divide_by<jump_divisions>(dy));
        }
        goto leave;

    running:
        BLOCK(0x80123648, 4);
        variant = self->variant();
        if (s32(variant) < 0) goto call_8007778C;
        BLOCK(0x80123658, 2);
        if (variant < variant_2) goto six_phase;
        BLOCK(0x80123660, 2);
        if (variant == variant_2) goto four_phase_frame;
        BLOCK(0x80123668, 2);
        goto call_8007778C;
    six_phase:
        BLOCK(0x80123670, 2);
        CALL(six_phase_route(self), 0x80123678, 2);
        goto call_8007778C;
    four_phase_frame:
        BLOCK(0x80123680, 4);
        // This test is repeated on each running frame of variant 2, so a zero here ends the object
        // in whatever phase it is. That frame runs neither the route nor resident_8007778C.
        if (progress_800BF816 != 0) goto run_four_phase;
        BLOCK(0x80123690, 2);
        self->lifecycle_byte() = Life::finishing;
        goto leave;
    run_four_phase:
        BLOCK(0x80123698, 2);
        CALL(four_phase_route(self), 0x801236A0);
    call_8007778C:
        BLOCK(0x801236A0, 2);
        // Variants without a route come straight here. The call is also made on the frame in which
        // a route has just set the lifecycle to finishing.
        CALL(resident_8007778C(self), 0x801236A8, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x801236B0, 2);
        CALL(resident_8007A624(self), 0x801236B8);
    leave:
        BLOCK(0x801236B8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::route_object

BODY(stage_g, func_80123470, stage_g::route_object::drive());
