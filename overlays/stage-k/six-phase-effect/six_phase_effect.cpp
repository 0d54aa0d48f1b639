// The six-phase animated effect object: drawn by the overlay's textured quad model, it advances a phase through six
// values (the drawing routine's frame number) while the behaviour fills the block that the drawing routine reads
// (point, scale factors, size factor) and the extents from its size and direction byte, and sets its heading from
// camera_heading.
#include "game/camera.h"
#include "game/game.h"
#include "game/stage_objects.h"

namespace stage_k::six_phase_effect {
namespace {

// Runs one frame of the effect per call, with main_state choosing between a set-up that falls
// through into the running path, the running path itself and a finishing call. The running path
// goes through phase, x and z scale, y scale, drawn point, size factor, extents and rotation, then
// makes a resident call. The order matters because the extents are worked out from the drawn y
// settled just before them. Direction selects code through two jump tables in overlay data; at 8
// or above both are skipped, so draw_scale_y and draw_y keep the values already in the record.
struct SixPhaseEffect : Actor {
    FIELD(u8, direction, 0x03)  // 0-7 pick the table entries below; 8 also takes +0x86 as an absolute difference
    FIELD(u16, phase, 0x40)     // 256 a frame; its high byte is the drawing routine's frame number 0-5
    FIELD(s16, size, 0x42)
    FIELD(u16, half_44, 0x44)
    // The block that the drawing routine reads.
    NESTED(ShortVector, draw_point, 0x60)
    FIELD(s16, draw_x, 0x60)
    FIELD(s16, draw_y, 0x62)
    FIELD(s16, draw_z, 0x64)
    FIELD(s16, draw_scale_x, 0x68)
    FIELD(s16, draw_scale_y, 0x6A)
    FIELD(s16, draw_scale_z, 0x6C)
    FIELD(s16, size_factor, 0x70)
    FIELD(u16, extent_80, 0x80)
    FIELD(u16, extent_82, 0x82)
    FIELD(u16, extent_84, 0x84)
    FIELD(u16, extent_86, 0x86)
};

enum Phase : u16 { phase_step = 256, phase_count = 6 };
/// Directions at or above this skip both tables; this one also takes +0x86 as an absolute difference.
constexpr u8 direction_count = 8, absolute_difference_direction = 8;

/// By direction: the scale table (the block that sets scale y) and the offset table (the one that sets the drawn
/// point's y).
constexpr Table<u32> scale_table{0x8010908C}, offset_table{0x801090AC};

constexpr Routine draw_quad_model{0x8010C1D8};
constexpr s16 least_scale = 4096, extent_addition = 200;

// Stops the build if reciprocal(45, 31) no longer yields this multiplier; 45 is the divisor in
// three of the y-scale cases.
static_assert(reciprocal(45, 31) == 0xB60B60B7);

/// a0: the effect. One frame, with its set-up in the first.
Answer behave() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<SixPhaseEffect> self{a0};
    // main_state and direction share v1, which also carries the wrapped phase, so direction is
    // read again before each use. The size, its product and y sit in t0 to t2, and no call comes
    // before their last use.
    constexpr Int main_state{v1}, size{t0}, size_704{t1}, direction{v1}, y{t2};

    STORES(0x8010D8A0);
    ROUTINE(0x8010D590, 6) {
        frame.open();
        main_state = self->main_state();
        a1 = 1;
        a3 = a0 + 0x60;
        if (main_state == Life::running) goto run;
        BLOCK(0x8010D5A8, 3);
        if (main_state >= 2) goto finishing;
        BLOCK(0x8010D5B4, 2);
        // Loaded ahead of the branch because set_up stores v0 into flags_0B; a1, loaded above,
        // likewise becomes the new main_state.
        v0 = 32;
        if (main_state == Life::set_up) goto set_up;
        BLOCK(0x8010D5BC, 2);
        goto leave;
    // Reached with main_state 2 or more: 2 and 3 make the resident call, 4 and above do nothing.
    finishing:
        BLOCK(0x8010D5C4, 3);
        if (main_state >= 4) goto leave;
        BLOCK(0x8010D5D0, 2);
        goto call_8007A624;

    set_up:
        BLOCK(0x8010D5D8, 19);
        self->flags_0B() = u8(v0);
        self->drawing() = draw_quad_model;
        self->extent_80() = 70;
        self->extent_82() = 140;
        self->kind_active_byte() = ActorFlag::flag_0x02;
        self->main_state() = u8(a1);
        self->byte_05() = 0;
        self->byte_06() = 0;
        self->byte_07() = 0;
        self->phase() = 0;
        self->size() = 256;
        self->byte_29() = 0;
        self->half_44() = 0;

    // Set-up falls through to here, so the first frame already ends with phase 256, not 0.
    run:
        JOIN(0x8010D624, 9);
        {
            const u16 now = self->phase();
            const u16 stepped = u16(now + phase_step);
            self->phase() = stepped;
            // Equals the stepped phase less 1536, kept only when the step reaches that limit: 1280
            // steps to 1536 and is stored as 0. Subtracting instead of clearing preserves the low
            // byte.
            v1 = now - (phase_count - 1) * phase_step;
            if (s16(stepped) < phase_count * phase_step) goto scale;
        }
        BLOCK(0x8010D648, 1);
        self->phase() = u16(v1);

    scale:
        JOIN(0x8010D64C, 9);
        size = self->size();
        v0 = size * 24;
        if (v0 >= 0) goto xz_scale_rounded;
        BLOCK(0x8010D670, 1);
        // Makes the shift round toward zero for negative products: -40 becomes -9 and then -1,
        // where a plain shift would give -2.
        v0 = v0 + 31;
    xz_scale_rounded:
        JOIN(0x8010D674, 8);
        v0 = v0 >> 5;
        self->draw_scale_z() = s16(v0);
        self->draw_scale_x() = s16(v0);
        size_704 = size * 704;
        // The floor applies to x and z only, and negative results are raised too. Size 256 gives
        // 6144 >> 5 = 192, which becomes 4096; size 8192 gives 6144 and stays.
        if (s16(v0) >= least_scale) goto scale_y;
        BLOCK(0x8010D694, 2);
        self->draw_scale_z() = least_scale;
        self->draw_scale_x() = least_scale;

    scale_y:
        JOIN(0x8010D69C, 5);
        direction = self->direction();
        if (u32(direction) >= direction_count) goto place_point;
        BLOCK(0x8010D6B0, 7);
        // The range check above keeps the index within eight entries. The table words, not the
        // order of the cases here, decide which direction runs which case.
        JUMP(scale_table[direction])
        CASE(0x8010D6CC, 2) {
            v0 = size_704;
            if (v0 >= 0) goto by_32;
            BLOCK(0x8010D6D4, 2);
            v0 = size_704 + 31;
            goto by_32;
        }
        CASE(0x8010D6DC, 9) {
            // Size 256 gives 180224 / 45, stored as 4004; the cases that divide by 32 give 5632
            // for the same size.
            v0 = divide_by<45>(size_704);
            goto store_scale_y;
        }
        CASE(0x8010D700, 10) {
            // Same magnitude as the neighbouring cases but with the sign turned, so a positive
            // size gives a negative y scale.
            v0 = divide_by<45>(-size_704);
            goto store_scale_y;
        }
        CASE(0x8010D728, 9) {
            v0 = divide_by<45>(size_704);
            goto store_scale_y;
        }
        CASE(0x8010D74C, 3) {
            v0 = size_704;
            if (v0 >= 0) goto by_32;
        }
        END_JUMP_WITH_WORD
        BLOCK(0x8010D758, 1);
        v0 = v0 + 31;
    by_32:
        JOIN(0x8010D75C, 1);
        v0 = v0 >> 5;
    store_scale_y:
        JOIN(0x8010D760, 1);
        self->draw_scale_y() = s16(v0);

    place_point:
        JOIN(0x8010D764, 11);
        self->draw_x() = self->x();
        self->draw_z() = self->z();
        direction = self->direction();
        // Taken before the table jump because both the adding and the subtracting paths work from
        // this copy.
        y = u16(self->y());
        if (u32(direction) >= direction_count) goto size_factor;
        BLOCK(0x8010D790, 7);
        JUMP(offset_table[direction])
        CASE(0x8010D7AC, 6) {
            v0 = size * 504;
            goto subtract;
        }
        CASE(0x8010D7C4, 7) {
            // The offset is size * 504 / 256, so size 256 moves the drawn point by 504. This case
            // adds it to y; the others share the subtract path.
            v0 = size * 504;
            if (v0 >= 0) goto added;
            BLOCK(0x8010D7E0, 1);
            v0 = v0 + 255;
        added:
            JOIN(0x8010D7E4, 4);
            v0 = y + (v0 >> 8);
            goto store_point_y;
        }
        CASE(0x8010D7F4, 6) {
            v0 = size * 504;
            goto subtract;
        }
        CASE(0x8010D80C, 5) {
            v0 = size * 896;
            goto subtract;
        }
        END_JUMP_WITH_WORD
    subtract:
        JOIN(0x8010D820, 2);
        if (v0 >= 0) goto subtracted;
        BLOCK(0x8010D828, 1);
        // The same rounding toward zero, with 255 because the shift is by 8.
        v0 = v0 + 255;
    subtracted:
        JOIN(0x8010D82C, 3);
        v0 = y - (v0 >> 8);
    store_point_y:
        JOIN(0x8010D838, 1);
        self->draw_y() = s16(v0);

    size_factor:
        JOIN(0x8010D83C, 8);
        // Size 256 gives 4096.
        self->size_factor() = s16(size << 4);
        direction = self->direction();
        if (direction == absolute_difference_direction) goto absolute_difference;
        BLOCK(0x8010D85C, 8);
        {
            const u16 y_now = u16(self->y());
            const u16 drawn_y = u16(self->draw_y());
            // With y 504 above draw_y, both extents become 704. The sum is cut to 16 bits.
            const u16 h = u16(y_now - drawn_y + extent_addition);
            self->extent_86() = h;
            self->extent_84() = h;
        }
        goto heading_from_camera;
    absolute_difference:
        BLOCK(0x8010D87C, 7);
        // Only direction 8 comes here. Its draw_y was not written in this call, so the difference
        // may have either sign and is made positive first: -300 gives an extent_86 of 500.
        self->extent_84() = 0;
        {
            const s16 y_now = self->y();
            const s16 drawn_y = self->draw_y();
            v0 = y_now - drawn_y;
        }
        if (v0 >= 0) goto absolute;
        BLOCK(0x8010D898, 1);
        v0 = -v0;
    absolute:
        JOIN(0x8010D89C, 2);
        self->extent_86() = u16(v0 + extent_addition);

    heading_from_camera:
        JOIN(0x8010D8A4, 11);
        // Written on every running frame, so these already replace the set-up's 70 and 140 in the
        // first one.
        self->extent_80() = 100;
        self->extent_82() = 200;
        self->rotation_x() = 0;
        v0 = u16(camera_heading);
        self->rotation_z() = 0;
        // Negating the camera's heading makes the effect turn opposite to it: 1024 gives -1024.
        self->heading() = s16(-v0);
        CALL(resident_8007703C(self), 0x8010D8D0, 2);
        goto leave;

    call_8007A624:
        BLOCK(0x8010D8D8, 2);
        CALL(resident_8007A624(self), 0x8010D8E0);
    leave:
        BLOCK(0x8010D8E0, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_k::six_phase_effect

BODY(stage_k, func_8010D590, stage_k::six_phase_effect::behave());
