#include "tests/support/machine.h"

namespace test {
namespace {

constexpr Record packets = record(2), table = record(8);
constexpr Record mode = packets + 144;
constexpr Place view_pitch = mem.s16(0x1F8000F0), prim_buffer_ptr = mem.u32(0x800BF544), far_slot = table.u32(0x1FFC);
constexpr Address resident_80083DE0 = 0x80083DE0, draw_point_field = 0x80111E14;
constexpr u32 upper_colour = 0x00AC0606, horizon_colour = 0x00EA9898, lower_colour = 0x00390000;

Values band(Record quad, s32 top, s32 bottom, u32 top_colour, u32 bottom_colour) {
    return {{quad.u32(4),
             {0x38000000 | top_colour, xy(0, top), top_colour, xy(320, top), bottom_colour, xy(0, bottom),
              bottom_colour, xy(320, bottom)}}};
}

/// The four bands about horizon line h.
Values bands(s32 h) {
    return {band(packets, h - 240, h - 60, upper_colour, upper_colour),
            band(packets + 36, h - 60, h, upper_colour, horizon_colour),
            band(packets + 72, h, h + 60, horizon_colour, lower_colour),
            band(packets + 108, h + 60, h + 480, lower_colour, lower_colour)};
}

const Values scene = {{prim_buffer_ptr, packets}, {mem.u32(0x800ED8C8), table}, {far_slot, 0x123456}};

// The slot's chain runs mode packet, band 3 .. band 0, then what the slot held before; the mode packet is filled with
// the buffer already at it, and the points are drawn last with the ordering table in a0.
TEST(StageLBackgroundGradient, BandsFollowThePitchBehindTheirMode) {
    play({"stage-l-01 stage-l-02", 0x80114178, {}, scene},
         {
             {.name = "pitch 0",
              .answers = {draw_point_field, 77},
              .calls = {{resident_80083DE0, mode, 0, 1, 0, 0, with({prim_buffer_ptr, mode})},
                        {draw_point_field, table, with({{prim_buffer_ptr, packets + 156}, {far_slot, mode}})}},
              .holds = only({bands(120),
                             {packets.u32(0), 0x08123456},
                             {(packets + 36).u32(0), 0x08000000 | packets.address},
                             {(packets + 72).u32(0), 0x08000000 | (packets.address + 36)},
                             {(packets + 108).u32(0), 0x08000000 | (packets.address + 72)},
                             {mode.u32(0), 0x02000000 | (packets.address + 108)},
                             {far_slot, mode},
                             {prim_buffer_ptr, packets + 156}}),
              .result = 77},
             // The shift rounds toward minus infinity: -228000 >> 12 is -56, 228000 >> 12 is 55.
             {.name = "pitch 100", .given = {view_pitch, 100}, .holds = bands(64)},
             {.name = "pitch -100", .given = {view_pitch, -100}, .holds = bands(175)},
             // No clipping: the bands lie as far off the screen as the pitch takes them.
             {.name = "pitch 1024", .given = {view_pitch, 1024}, .holds = bands(120 - 570)},
         });
}

}  // namespace
}  // namespace test
