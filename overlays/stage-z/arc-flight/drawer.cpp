// Draws the arc flight as one image at its position, scaled by its pulsing size, with its arc_fade in draw_param.
#include "game/effects.h"
#include "game/stage-z/routines.h"
#include "game/transform.h"
#include "overlays/stage-z/arc-flight/arc_flight.h"

namespace arc_flight {
namespace {

using namespace effects;

constexpr s32 resident_800317CC_a0 = -50, size_shift = 8;

constexpr Ref<ArcFlight> self{s0};
constexpr Ref<ShortVector> position{s0};
constexpr Int projection_answer{v0};

/// Once s0 has moved on to the position, the record is found from s1, which keeps its address 0x50 on.
constexpr u32 flight_base = 0x50;
Ptr<ArcFlight> flight() { return Ptr<ArcFlight>{word(s1) - flight_base}; }

Answer draw_flight() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x8013A700, 16) {
        frame.open();
        self = a0;
        s1 = word(self) + flight_base, s2 = 0x1F800000;
        a3 = 0, t0 = 0, t1 = 0;
        set_far_colour(a3, t0, t1);
        CALL(resident_800329E0(6), 0x8013A740, 5);
        position = self->short_position().address;
        load_point(position);
        CALL(resident_800317CC(resident_800317CC_a0), 0x8013A754, 2);
        if (projection_answer == 0) {
            BLOCK(0x8013A75C, 17);
            {
                // The scale is read before the flight's size.
                const s32 scale = draw_scale_x;
                const s32 scaled = mul(scale, flight()->arc_size());
                draw_param = flight()->arc_fade();
                draw_scale_y = scaled >> size_shift;
                draw_scale_x = scaled >> size_shift;
            }
            CALL(resident_80027A4C(entry_8013FFE4, word_8013FFE0), 0x8013A7A0);
        }
        BLOCK(0x8013A7A0, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace arc_flight

BODY(stage_z, func_8013A700, arc_flight::draw_flight());
