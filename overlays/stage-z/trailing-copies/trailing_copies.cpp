// Draws a moving object three times: where it is, and twice at points stepped back along its velocity, each copy
// with the scratchpad factor times the next of three factors, so that the object leaves two trailing copies behind
// it. A copy that resident_800317CC vetoes is skipped.
#include "game/contact.h"
#include "game/copy.h"
#include "game/effects.h"

namespace {

using namespace effects;

struct MovingObject : Record {
    FIELD(u16, x, 0x2E)
    FIELD(u16, y, 0x32)
    FIELD(u16, z, 0x36)
    FIELD(s16, velocity_x, 0x4E)  // in 1/256 of a unit a frame
    FIELD(s16, velocity_y, 0x50)
    FIELD(s16, velocity_z, 0x52)
    FIELD(u32, word_60, 0x60)  // 0: nothing to draw
    FIELD(u32, word_64, 0x64)
    FIELD(u32, word_68, 0x68)
};

constexpr Address copy_factor_table = 0x8010A110;
constexpr s32 copies = 3, resident_800317CC_a0 = -50, product_shift = 8, copy_0_step_shift = 7, step_shift = 8;
constexpr LocalTable<s32> own_factors{16};
constexpr LocalRecord<ShortVector> point{32};

constexpr Ref<MovingObject> self{s0};
constexpr Int copy{s1}, word_60{s2}, product{s3}, vetoes{v0};

void start_at_object() {
    point->x() = self->x();
    point->y() = self->y();
    point->z() = self->z();
}

/// A coordinate of the point stepped back by its velocity: the point's coordinate is read before the velocity.
template <class Coordinate, class Velocity>
void step_back_along(Cell<Coordinate> coordinate, Cell<Velocity> velocity, s32 shift) {
    const u16 from = coordinate;
    coordinate = from - (velocity >> shift);
}

/// Each coordinate less its velocity shifted right by 7 after copy 0, by 8 after copies 1 and 2.
void step_back(s32 shift) {
    step_back_along(point->x(), self->velocity_x(), shift);
    step_back_along(point->y(), self->velocity_y(), shift);
    step_back_along(point->z(), self->velocity_z(), shift);
}

Answer draw_trailing_copies() {
    constexpr Frame frame{72, 48, s0, s1, s2, s3, ra};

    ROUTINE(0x8013788C, 25) {
        frame.open();
        self = a0;
        copy_words(own_factors.get(), copy_factor_table, copies * 4);
        word_60 = self->word_60();
        if (word_60 == 0) goto done;

        BLOCK(0x801378F0, 10);
        start_at_object();
        CALL(resident_800329E0(6), 0x80137918, 10);
        clear_far_colour();
        draw_param = 0;
        copy = 0;
        do {
            JOIN(0x80137940, 4);
            gte::load(gte::VXY0, point->xy_word());
            gte::load(gte::VZ0, point->z_word());
            CALL(resident_800317CC(resident_800317CC_a0), 0x80137950, 2);
            if (vetoes == 0) {
                BLOCK(0x80137958, 12);
                {
                    const s32 running = draw_scale_x;  // the running factor, read before the copy's factor
                    product = mul(running, own_factors[copy]);
                }
                draw_scale_x = product >> product_shift;
                draw_scale_y = product >> product_shift;
                CALL(resident_80027A4C(word_60, self->word_68(), product), 0x80137988, 2);
                self->word_64() = v0;
                if (copy == 0) {
                    BLOCK(0x80137990, 17);
                    step_back(copy_0_step_shift);
                } else {
                    BLOCK(0x801379D4, 16);
                    step_back(step_shift);
                }
            }
            JOIN(0x80137A14, 2);
            copy = copy + 1;
            JOIN(0x80137A1C, 4);
        } while (copy < copies);
    done:
        BLOCK(0x80137A2C, 9);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8013788C, draw_trailing_copies());
