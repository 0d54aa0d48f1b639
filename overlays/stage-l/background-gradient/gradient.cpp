// The background behind stage L's map: four screen-wide shaded bands in three colours about a horizon that follows the
// view's pitch, a mode packet in front of them, all in the farthest slot, and then the point field.
#include "game/camera.h"
#include "game/packets.h"
#include "game/stage-l/routines.h"

namespace stage_l::background_gradient {
namespace {

constexpr u32 upper_colour = 0x00AC0606, horizon_colour = 0x00EA9898, lower_colour = 0x00390000;

/// A band: its top and bottom about the horizon line, and the colours at those edges.
struct Band {
    s32 top, bottom;
    u32 top_colour, bottom_colour;
};

constexpr int band_count = 4;
constexpr Band bands[band_count] = {{-240, -60, upper_colour, upper_colour},
                                    {-60, 0, upper_colour, horizon_colour},
                                    {0, 60, horizon_colour, lower_colour},
                                    {60, 480, lower_colour, lower_colour}};

/// The horizon line with a pitch of 0, and 2280/4096 of a line, what each unit of pitch moves it by.
constexpr s32 horizon_at_pitch_0 = screen_height / 2, pitch_factor = 2280;

/// The game forms the product by shifts and adds, so nothing of it is timed as a multiply.
s32 horizon_line(s32 pitch) { return (s32(-u32(pitch * pitch_factor)) >> 12) + horizon_at_pitch_0; }

void shade_band(Ptr<ShadedQuadPacket> quad, s32 horizon, const Band& band) {
    quad->vertex(0)->point()->y() = horizon + band.top;
    quad->vertex(1)->point()->y() = horizon + band.top;
    quad->vertex(2)->point()->y() = horizon + band.bottom;
    quad->vertex(3)->point()->y() = horizon + band.bottom;
    quad->vertex(0)->colour() = band.top_colour;
    quad->vertex(1)->colour() = band.top_colour;
    quad->vertex(2)->colour() = band.bottom_colour;
    quad->vertex(3)->colour() = band.bottom_colour;
}

/// The band spans the screen: its left corners first, then its right ones.
void span_screen(Ptr<ShadedQuadPacket> quad) {
    quad->command() = gpu::shaded_quad;
    quad->vertex(0)->point()->x() = 0;
    quad->vertex(2)->point()->x() = 0;
    quad->vertex(1)->point()->x() = screen_width;
    quad->vertex(3)->point()->x() = screen_width;
}

/// Each link puts its packet in front of the slot's chain, so the mode packet leads, then bands 3 to 0.
Answer draw_background_gradient() {
    constexpr Frame frame{40, 24, s1, ra, s0};
    constexpr Ref<ShadedQuadPacket> first{s1};
    constexpr Cursor<ShadedQuadPacket> band{s0};
    constexpr Ref<DrawModePacket> mode{s0};
    constexpr Int horizon{v1}, index{a1}, ordering_table{a0};

    ROUTINE(0x80114178, 65) {
        frame.open();
        first = prim_buffer_ptr;
        horizon = horizon_line(view_pitch);
        for (int i = 0; i < band_count; ++i)
            shade_band(Ptr<ShadedQuadPacket>{word(first) + i * ShadedQuadPacket::size}, horizon, bands[i]);
        band = first;
        index = 0;
        do {
            JOIN(0x8011427C, 16);
            span_screen(band.get());
            emit(band, ordering_slot(last_slot));
        } while (++index <= band_count - 1);
        BLOCK(0x801142BC, 9);
        prim_buffer_ptr = mode;
        CALL(resident_80083DE0(mode, 0, 1, 0, 0), 0x801142E0, 11);
        ordering_table = ot_base_ptr;
        link_packet(mode.get(), ordering_slot(ordering_table, last_slot));
        prim_buffer_ptr = word(first) + band_count * ShadedQuadPacket::size + DrawModePacket::size;
        CALL(draw_point_field(ordering_table), 0x8011430C, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::background_gradient

BODY(stage_l, func_80114178, stage_l::background_gradient::draw_background_gradient());
