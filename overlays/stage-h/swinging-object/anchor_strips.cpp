// The swinging object's two anchor strips: from each anchor of its type a line of three segments that follows a
// quarter sine wave in y toward the object's y less 94, and one segment that joins the two strips' ends.
#include "overlays/stage-h/swinging-object/swinging_object.h"

namespace stage_h::swinging_object {
namespace {

/// By type: anchors A and B, which share one height.
struct Anchors : Record {
    static constexpr u32 size = 8;
    FIELD(s16, a_x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, b_x, 4)
};
constexpr Array<Anchors> swing_anchor_table{0x8012097C};

/// A strip vertex as the segment drawer reads it.
struct StripVertex : Record {
    FIELD(s16, x, 0)
    FIELD(s16, y, 2)
    FIELD(s16, z, 4)
};

constexpr Routine draw_shaded_line{0x80112D10};
constexpr s32 y_offset = 94, strip_z = 5969, steps = 4, angle_step = 256;

/// A quarter of the way along, toward zero as the game divides.
s32 quarter(s32 reach) { return (reach < 0 ? reach + 3 : reach) >> 2; }

Answer draw_anchor_strips() {
    constexpr Frame frame{80, 40, s0, s1, s2, s3, s4, s5, s6, s7, ra};
    constexpr LocalRecord<StripVertex> p{16}, q{24}, r{32};
    constexpr Ref<SwingingObject> self{a0};
    constexpr Ref<Anchors> anchors{s5};
    constexpr Int step{s0}, angle{s1}, vertical_reach{s2}, a_run{s3}, b_run{s4}, a_reach{s6}, b_reach{s7};

    ROUTINE(0x80116ABC, 29) {
        frame.open();
        anchors = swing_anchor_table[self->type_index()];
        {
            const s32 a_x = anchors->a_x(), anchor_y = anchors->y(), b_x = anchors->b_x();
            const s32 x = self->x(), y = self->y();
            vertical_reach = y - (anchor_y + y_offset);
            a_reach = x - a_x;
            b_reach = x - b_x;
        }
        p->z() = strip_z;
        step = 0, angle = 0, a_run = 0, b_run = 0;
    next_step:
        JOIN(0x80116B30, 3);
        CALL(resident_sin(angle), 0x80116B3C, 13);
        {
            const s32 step_y = mul(v0, vertical_reach) >> 12;
            p->y() = u16(anchors->y()) + step_y;
        }
        p->x() = u16(anchors->a_x()) + quarter(a_run);
        if (step == 0) goto keep_a;
        BLOCK(0x80116B70, 4);
        CALL(draw_shaded_line(p, q), 0x80116B80);
    keep_a:
        BLOCK(0x80116B80, 13);
        q->x() = p->x();
        q->y() = p->y();
        q->z() = p->z();
        p->x() = u16(anchors->b_x()) + quarter(b_run);
        if (step == 0) goto keep_b;
        BLOCK(0x80116BB4, 4);
        CALL(draw_shaded_line(p, r), 0x80116BC4);
    keep_b:
        BLOCK(0x80116BC4, 11);
        r->x() = p->x();
        r->y() = p->y();
        r->z() = p->z();
        step = step + 1;
        angle = angle + angle_step;
        a_run = a_run + a_reach;
        b_run = b_run + b_reach;
        if (s32(step) < steps) goto next_step;
        BLOCK(0x80116BF0, 4);
        CALL(draw_shaded_line(r, q), 0x80116C00, 11);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_h::swinging_object

BODY(stage_h, func_80116ABC, stage_h::swinging_object::draw_anchor_strips());
