// Draws the trail: a ribbon segment between each two neighbouring points of the ring that are both in use, in the
// grey of the first, whose brightness is lowered by a step each time it is drawn.
#include "game/effects.h"
#include "overlays/stage-z/trail-ring/trail.h"

namespace trail {
namespace {

using namespace effects;

constexpr Routine draw_ribbon_segment{0x80137BDC};
constexpr s32 brightness_step = 21;

constexpr Ref<TrailPoint> point{s0};
constexpr Int index{s1}, ring{s2}, next_index{v1}, grey{v0};
constexpr Ref<TrailPoint> next{a1};

Ptr<TrailPoint> ring_point(s32 i) { return Ptr<TrailPoint>{word(ring) + i * TrailPoint::size}; }

Answer draw_trail() {
    constexpr Frame frame{48, 32, s0, s1, s2, ra};

    ROUTINE(0x8013A104, 14) {
        frame.open();
        ring = Ptr<Trail> { word(a0) } -> trail_ring().address;
        clear_far_colour();
        CALL(resident_800329E0(6), 0x8013A13C, 2);
        index = 0;
        point = word(ring);
        do {
            JOIN(0x8013A144, 4);
            next_index = index + 1;
            if (next_index >= ring_length) {
                BLOCK(0x8013A154, 2);
                next_index = 0;
            }
            JOIN(0x8013A15C, 4);
            if (point->x() == 0) goto next_pair;
            BLOCK(0x8013A16C, 4);
            next = ring_point(next_index);
            if (next->x() == 0) goto next_pair;
            BLOCK(0x8013A17C, 7);
            grey = point->brightness();
            CALL(draw_ribbon_segment(point, next, 0, grey << 16 | grey << 8 | grey), 0x8013A198, 4);
            point->brightness() = u16(point->brightness()) - brightness_step;
        next_pair:
            BLOCK(0x8013A1A8, 4);
            index = index + 1;
            point = word(point) + TrailPoint::size;
            v0 = index < ring_length;
        } while (v0 != 0);
        BLOCK(0x8013A1B8, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace trail

BODY(stage_z, func_8013A104, trail::draw_trail());
