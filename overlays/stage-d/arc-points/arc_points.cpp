// The arc point builder: eight points of an arc in a record, from a low bound along a quarter sine up to a peak over
// a centre and back down to a high bound, on the x axis for variant 0 and on z for variants 1 and 2.
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::arc_points {
namespace {

struct ArcRecord : Actor {
    FIELD(u16, centre_x, 0x4E)
    FIELD(u16, peak_y, 0x50)
    FIELD(u16, centre_z, 0x52)
    TABLE(s16, point, 0x60)  // eight pairs of a horizontal coordinate and a y
};

constexpr u32 z_variants_end = 3;
constexpr int peak_lowering = 128;  // taken off the height of variants 0 and 1

Answer build_arc_points() {
    constexpr Frame frame{80, 0x28, s0, s1, s2, s3, s4, s5, s6, s7, fp, ra};
    constexpr Ref<ArcRecord> self{s4};
    constexpr Int low_span{a1}, low{a2}, high{a3}, height{t0}, high_span{fp}, centre{v0}, variant{v1};
    constexpr Int i{s0}, low_sum{s1}, first_x{s2}, second_x{s3}, y{v0}, third{s7};
    constexpr Local<s32> saved_low{0x10}, saved_low_span{0x14}, saved_high{0x18}, saved_height{0x20};

    ROUTINE(0x80129E8C, 16) {
        frame.open();
        self = a0;
        variant = self->variant();
        if (variant != 0) goto z_axis;
        BLOCK(0x80129ECC, 8);
        // Variant 0 spans the x bounds of box_table's entry 0, variants 1 and 2 the z bounds of their own entry, read
        // unsigned.
        low = u16(box_table[0]->first_x());
        high = u16(box_table[0]->second_x());
        centre = self->centre_x();
        goto spans;
    z_axis:
        BLOCK(0x80129EEC, 2);
        if (u32(variant) >= z_variants_end) goto adjust;
        BLOCK(0x80129EF4, 2);
        JOIN(0x80129EFC, 11);
        low = u16(box_table[variant]->first_z());
        high = u16(box_table[variant]->second_z());
        centre = self->centre_z();
    spans:
        JOIN(0x80129F28, 4);
        height = self->peak_y();
        height = height - u16(self->y());
        low_span = centre - low;
        high_span = high - centre;
    adjust:
        JOIN(0x80129F38, 5);
        if (self->variant() < 2) {
            BLOCK(0x80129F4C, 2);
            height = height - peak_lowering;
        }
        JOIN(0x80129F54, 1);
        JOIN(0x80129F58, 2);
        if (low_span & 0x8000) {
            BLOCK(0x80129F60, 1);
            low_span = 0;
        }
        JOIN(0x80129F64, 2);
        if (high_span & 0x8000) {
            BLOCK(0x80129F6C, 1);
            high_span = 0;
        }
        JOIN(0x80129F70, 14);
        saved_low = s16(low);
        saved_low_span = s16(low_span);
        saved_high = s16(high);
        third = 0x55555556;
        i = 0;
        low_sum = 0;
        do {
            JOIN(0x80129FA8, 28);
            first_x = saved_low + divide_by<3>(low_sum);
            low_sum = low_sum + saved_low_span;
            {
                const s32 span_times_i = mul(s16(high_span), i);
                second_x = saved_high - divide_by<3>(span_times_i);
            }
            saved_height = height;
            CALL(resident_sin(divide_by<3>(1024 * i)), 0x8012A018, 28);
            height = saved_height;
            y = self->y() + (mul(v0, s16(height)) >> 12);
            self->point(2 * i) = first_x;
            self->point(2 * i + 1) = y;
            self->point(2 * (7 - i)) = second_x;
            self->point(2 * (7 - i) + 1) = y;
            i = i + 1;
        } while (s32(i) < 4);
        BLOCK(0x8012A088, 12);
        return frame.ret(0);
    }
}

}  // namespace
}  // namespace stage_d::arc_points

BODY(stage_d, func_80129E8C, arc_points::build_arc_points());
