// Points along the segment from an effect's position to its target, wound in a spiral about it that turns with the
// time base. Only the steps below the visible length make a resident_80027A4C call; each takes one of the resident
// table's entries by time and a factor from a generator that steps only after a resident_80027A4C call.
// The steps whose spiral angle lies in 1921 to 2175 get the larger factors.
#include "game/stage-q/effect.h"

namespace stage_q::segment_spiral {
namespace {

using namespace effects;

constexpr s32 spiral_frame_shift = 3;

constexpr u32 seed = 0xFEDCBA97;
constexpr s32 bias = -10;
constexpr s32 parameter_step = 124, parameter_end = 4096, frame_step = 0x1766C;
/// The spiral angles that take the larger factors: 1921 to 2175.
constexpr u32 large_from = 1921, large_span = 255;
constexpr u32 large_factor_mask = 0x1FF, large_factor_base = 768, small_factor_mask = 0xFF, small_factor_base = 384;

constexpr LocalRecord<ShortVector> point{16};
constexpr LocalTable<s32> direction{24};  // target minus position, x, y, z

constexpr Ref<SegmentSpiral> self{s4};
constexpr Int generator{s6}, step_parameter{s3}, frame_accumulator{s7}, spiral_angle{s5}, frame_index{fp};
constexpr Int spiral_sine{s0}, offset_x{s1}, offset_z{s2}, factor{v1}, answer{v0};

s32 spiral_offset(s32 value) { return (5 * value) >> 10; }

/// a0: the effect.
Answer draw_segment_spiral() {
    constexpr Frame frame{80, 40, s4, s0, ra, fp, s7, s6, s5, s3, s2, s1};

    ROUTINE(0x8010D30C, 21) {
        frame.open(1);
        self = a0;
        frame.save_from(1, 1);
        s0 = self->target().address;
        a3 = t0 = t1 = 0;
        frame.save_from(2);
        set_far_colour(a3, t0, t1);
        CALL(resident_800329E0(6), 0x8010D360, 17);
        generator = seed;
        step_parameter = 0;
        frame_accumulator = 0;
        {
            const s32 target_x = self->target()->x();
            direction[0] = target_x - self->x();
            const s32 target_y = self->target()->y();
            direction[1] = target_y - self->y();
            const s32 target_z = self->target()->z();
            direction[2] = target_z - self->z();
        }
        a3 = scratchpad;
        do {
            JOIN(0x8010D3A4, 15);
            {
                const u32 time = u16(time_base);
                spiral_angle = (step_parameter - (time << 4) + (u32(self->spiral_phase()) << 8)) & 0xFFF;
                a1 = ((time << 7) + frame_accumulator) & 0xFFF;
                frame_index = u32(9 * a1) >> 10;
            }
            CALL(resident_sin(spiral_angle), 0x8010D3E0, 3);
            spiral_sine = v0;
            CALL(resident_cos(spiral_angle), 0x8010D3EC, 5);
            offset_x = mul(spiral_sine, v0) >> 12;
            CALL(resident_sin(spiral_angle), 0x8010D400, 9);
            offset_z = mul(spiral_sine, v0) >> 12;
            CALL(resident_cos((u16(time_base) + step_parameter) << 6), 0x8010D424, 48);
            {
                // Each coordinate is stored on the segment first, then with the spiral's offset.
                const s32 phi_cosine = v0;
                const s32 start_x = u16(self->x());
                const s32 x = start_x + (mul(direction[0], step_parameter) >> 12);
                point->x() = x;
                const s32 start_y = u16(self->y());
                const s32 y = start_y + (mul(direction[1], step_parameter) >> 12);
                point->y() = y;
                point->x() = x + spiral_offset(offset_x);
                point->y() = y + spiral_offset(mul(spiral_sine, phi_cosine) >> 12);
                const s32 start_z = u16(self->z());
                const s32 z = start_z + (mul(direction[2], step_parameter) >> 12);
                point->z() = z;
                point->z() = z + spiral_offset(offset_z);
            }
            stage_point(point);
            CALL(resident_800317CC(bias), 0x8010D4E4, 2);
            if (answer != 0) goto next_step;

            BLOCK(0x8010D4EC, 5);
            if (u32(step_parameter) >= self->visible_length()) goto step_done;

            BLOCK(0x8010D500, 3);
            if (u32(spiral_angle - large_from) >= large_span) goto small_factor;
            BLOCK(0x8010D50C, 5);
            factor = (generator & large_factor_mask) + large_factor_base;
            goto factor_chosen;
        small_factor:
            BLOCK(0x8010D520, 5);
            factor = (generator & small_factor_mask) + small_factor_base;
        factor_chosen:
            JOIN(0x8010D534, 19);
            {
                const s32 scaled = mul(drawing_word_84, factor) >> 10;
                drawing_word_88 = scaled;
                drawing_word_84 = scaled;
                const Call draw = resident_80027A4C(spiral_entries.frames() + (frame_index << spiral_frame_shift),
                                                    spiral_entries.front_word());
                drawing_word_90 = 0;  // in the call's delay slot
                CALL(draw, 0x8010D580);
            }
            BLOCK(0x8010D580, 3);
            generator = 5 * word(generator) + 1;
        step_done:
            JOIN(0x8010D58C, 1);
        next_step:
            JOIN(0x8010D590, 6);
            frame_accumulator = frame_accumulator + frame_step;
            step_parameter = step_parameter + parameter_step;
        } while (s32(step_parameter) < parameter_end);

        BLOCK(0x8010D5A8, 12);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_q::segment_spiral

BODY(stage_q, func_8010D30C, stage_q::segment_spiral::draw_segment_spiral());
