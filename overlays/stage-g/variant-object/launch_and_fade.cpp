// The launch, land and fade step of the variant-dispatched objects: it follows an ellipse around an anchor that its
// parent names, is launched from its base against a constant pull, comes back to within 64 units of the base's height,
// waits for the progress byte, and fades its level out before it ends.
#include "overlays/stage-g/variant-object/variant_object.h"

namespace stage_g_variant {
namespace {

constexpr Table<u32> launch_state_table{0x801094A4};

// The ellipse around the anchor: x + (cos × 16 >> 12), z − (sin × 32 >> 12), and y + 128.
constexpr s32 ellipse_x = 16, ellipse_z = 32, ellipse_y = 128;
// The launch: a vertical speed in 1/256 units a frame, the pull added to it each frame, and the cap on the speed.
constexpr s16 launch_speed = -12288, launch_pull = 896, speed_cap = 8192;
constexpr s32 landing_reach = 64, landed_offset = 32, height_offset = 32;
constexpr u8 landing_level = 127;
constexpr s32 fade_step = 4;

/// The height rule: the base's y less half the level, plus 32.
s32 height_rule(Ptr<VariantObject> self) { return u16(self->base()->y()) - ((self->level() >> 1) - height_offset); }

void set_levels(Ptr<VariantObject> self, u8 level) {
    self->level_1A() = level;
    self->level_19() = level;
    self->level() = level;
}

Answer launch_and_fade() {
    constexpr Frame frame{32, 16, s0, ra, s1};
    constexpr Ref<VariantObject> self{s0};
    constexpr Ref<LaunchBase> base{a0};
    constexpr Ref<LaunchParent> parent{s1};
    constexpr Int state{v1}, c{v0}, s{v0}, v{v0};

    ROUTINE(0x801146D8, 11) {
        frame.open();
        self = a0;
        state = self->state();
        parent = self->parent();
        if (u32(state) >= launch_state_count) goto every_frame;
        BLOCK(0x80114704, 6);
        JUMP(launch_state_table[state], v0)
        CASE(0x8011471C, 3) {
            // Follow: on the ellipse around the anchor, by its own heading.
            CALL(resident_cos(self->heading()), 0x80114728, 13);
            self->x() = u16(parent->anchor()->x()) + ((c * ellipse_x) >> 12);
            self->y() = u16(parent->anchor()->y()) + ellipse_y;
            CALL(resident_sin(self->heading()), 0x8011475C, 7);
            self->z() = u16(parent->anchor()->z()) - ((s * ellipse_z) >> 12);
            goto every_frame;
        }
        CASE(0x80114778, 20) {
            // Launch: from the base, with a negative vertical speed.
            self->vertical_speed() = launch_speed;
            self->pull() = launch_pull;
            base = parent->base();
            self->base() = base;
            self->x() = u16(base->x());
            self->y() = u16(base->y());
            self->state() = flight;
            self->z() = u16(base->z());
            goto every_frame;
        }
        CASE(0x801147C8, 11) {
            // Flight: until it comes back to within 64 units of the base's height.
            base = self->base();
            v = u16(self->vertical_speed()) + u16(self->pull());
            self->vertical_speed() = v;
            if (s16(v) >= speed_cap) {
                BLOCK(0x801147F4, 1);
                self->vertical_speed() = speed_cap;
            }
            JOIN(0x801147F8, 7);
            self->fine_y() = self->fine_y() + (s32(self->vertical_speed()) << 8);
            if (self->vertical_speed() < 0) goto every_frame;
            BLOCK(0x80114814, 6);
            if (self->y() < base->y() - landing_reach) goto every_frame;
            BLOCK(0x8011482C, 9);
            set_levels(self, landing_level);
            self->y() = u16(base->y()) - landed_offset;
            self->state() = wait;
            goto every_frame;
        }
        CASE(0x80114850, 5) {
            // Wait: for the progress byte.
            if (progress_800BFA03 == wait_released) {
                BLOCK(0x80114864, 5);
                self->flags_0D() = 3;
                self->state() = fade;
            }
            goto height;
        }
        CASE(0x80114878, 9) {
            // Fade: the height follows the level until the level has run out.
            v0 = self->level() - fade_step;
            set_levels(self, u8(v0));
            if (s8(v0) > 0) goto height;
            BLOCK(0x8011489C, 8);
            progress_800BFA03 = fade_ended;
            set_levels(self, 0);
            self->main_state() = Life::ending;
        height:
            JOIN(0x801148BC, 6);
            self->y() = height_rule(self);
        }
        END_JUMP

    every_frame:
        JOIN(0x801148D4, 2);
        CALL(resident_8007778C(self), 0x801148DC, 2);
        if (v0 == 0) goto leave;
        BLOCK(0x801148E4, 2);
        CALL(resident_800517F8(self), 0x801148EC);
    leave:
        BLOCK(0x801148EC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g_variant

BODY(stage_g, func_801146D8, stage_g_variant::launch_and_fade());
