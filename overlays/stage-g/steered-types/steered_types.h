// What the standing and moving types of stage G's steered objects share: the move along the heading, the types that
// their closing tests hand an object on to, and the closing test itself.
#pragma once

#include "game/actor_set.h"
#include "game/input.h"
#include "game/scratchpad.h"
#include "game/services.h"

namespace stage_g_steered {

/// The types that the closing test hands an object on to.
struct SteeredType {
    enum : u8 { surface_and_heading = 5, in_the_box = 6 };
};

inline constexpr Fall stage_g_fall{.landing_threshold = 0x1E00, .tests_the_stored_speed = true};
inline constexpr int state_without_input_flag = 2, state_with_input_flag = 17;

/// The object moves a frame along its heading by its speed.
inline s32 heading_step(Ptr<ActorSetActor> object, s32 factor) { return mul(object->speed(), factor) >> 4; }

}  // namespace stage_g_steered

namespace section {

/// The move of both types along the heading: x gains the cosine's step and z loses the sine's, and the probe offset
/// is (0, the height offset, 0). move_x keeps the x step. RUN(first, first + 0x1C, ...), where first is the cosine's
/// return; the caller's block before it makes the call, and the caller calls the wall push-out from the last block.
inline Answer heading_move(Ref<ActorSetActor> self, Int move_x) {
    using namespace stage_g_steered;
    SECTION(0) {
        CALL(resident_cos(self->heading()), 0x00, 7);
        move_x = heading_step(self, v0);
        CALL(resident_sin(self->heading()), 0x1C, 19);
        {
            const s32 move_z = heading_step(self, v0);
            self->fine_x() += move_x;
            self->fine_z() -= move_z;
        }
        probe_offset->x() = 0;
        {
            const u16 height = u16(self->probe_height_offset());
            probe_offset->z() = 0;
            probe_offset->y() = height;
        }
        return done();
    }
}

/// The closing test of the standing and moving types. An object of either type on a surface whose code has the top
/// bits 1 and that faces within 512 units of 2048 goes over to the surface-and-heading type; one of the handler's own
/// type whose position lies in a fixed box, with a main state other than 4, goes over to the box's type. It passes
/// unless the type is no longer the handler's own (v0 = 4 then); where it passes, the caller sets the progress byte,
/// whatever the box found. RUN(first, first + 0xF4, ...); the in-box block runs on into the caller's store.
inline Answer close_steered_frame(Ref<ActorSetActor> self, u8 own_type, int in_box_count) {
    constexpr Int d{v1}, half_width{a0}, answer{v0};
    constexpr u16 box_x = 0x2300, box_z = 0x2937, box_z_span = 0x9E, box_y_offset = 0xDAC, box_y_span = 0x140;
    constexpr s32 narrow = 108, wide = 130;
    constexpr u16 surface_top_bits_1 = 0x1000, surface_bits = 0xF000;
    constexpr s32 d_limit = 0x2000;

    SECTION(0) {
        JOIN(0x00, 5);
        if (self->type() >= 2) goto box;
        BLOCK(0x14, 5);
        if ((self->surface_code() & surface_bits) != surface_top_bits_1) goto box;
        BLOCK(0x28, 8);
        d = s16(-0x8000 - (u16(self->heading()) << 4));
        if (d >= 0) goto window;
        BLOCK(0x48, 1);
        d = -d;
    window:
        JOIN(0x4C, 3);
        if (d > d_limit) goto box;
        BLOCK(0x58, 3);
        self->type() = stage_g_steered::SteeredType::surface_and_heading;
        self->sub_state() = 0;
        self->byte_07() = 0;

    box:
        JOIN(0x64, 4);
        answer = 4;
        if (self->type() != own_type) return done(false);
        BLOCK(0x74, 4);
        if (self->main_state() == ActorSetMode::main_state_4) return done(true);
        BLOCK(0x84, 5);
        half_width = narrow;
        if (self->flags_half() >= 0) goto x_test;
        BLOCK(0x98, 1);
        half_width = wide;
    x_test:
        JOIN(0x9C, 9);
        if (s32(u16(u16(self->x()) - box_x + half_width)) > 2 * half_width) return done(true);
        BLOCK(0xC0, 6);
        if (u32(u16(self->z())) - box_z > box_z_span) return done(true);
        BLOCK(0xD8, 7);
        if (u16(u16(self->y()) + box_y_offset) > box_y_span) return done(true);
        BLOCK(0xF4, in_box_count);
        scratch_1F8001C6 = 1;
        self->type() = stage_g_steered::SteeredType::in_the_box;
        self->sub_state() = 0;
        self->byte_07() = 0;
        return done(true);
    }
}

}  // namespace section
