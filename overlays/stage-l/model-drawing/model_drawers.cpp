// Two drawers of one model for a record: four times, by a frame string that picks the model, with 1024 added to the
// halfword +0x4E of its angle block after each draw; and once, with its angle +0x4A set by resident_atan2 from its
// x/z offset to the follow point, and two parameter bytes and the word 0x1F800090 that its timer byte sets.
#include "game/effects.h"
#include "game/transform.h"

namespace stage_l::model_drawers {
namespace {

using namespace effects;

/// The object record: it keeps its position and angles as halves, not as the 16.16 words of other actors.
struct DrawnRecord : Record {
    FIELD(u8, timer, 0x07)
    NESTED(ShortVector, position, 0x2C)  // x, y, z; the drawers read x and z
    FIELD(s16, x, 0x2C)
    FIELD(s16, z, 0x30)
    FIELD(s16, half_32, 0x32)       // passed on to resident_80027768
    FIELD(u32, frame_string, 0x3C)  // the current byte of the frame string; 0 draws nothing
    FIELD(u32, next_frame, 0x40)
    NESTED(ShortVector, angle_block, 0x48)
    FIELD(u16, angle_4A, 0x4A)  // from resident_atan2, for the x/z offset to the follow point
    FIELD(u16, half_4E, 0x4E)
    FIELD(u32, model_table, 0x50)  // one model address per frame number
};

/// A byte of a frame string: the frame number, and a mark on the last byte.
constexpr u32 last_frame_mark = 0x80, frame_number_mask = 0x7F;
constexpr s32 copies = 4;

// Overlay data: words that the four-fold drawer copies to its frame, of which only the last is passed on, and the
// facing drawer's parameter word.
constexpr Address four_fold_words[] = {0x801091F4, 0x801091F8, 0x801091FC};
constexpr Address facing_parameters = 0x80109218, facing_model = 0x8011B894;

constexpr Ref<DrawnRecord> self{s0};

/// a0: the record.
Answer draw_four_fold() {
    constexpr Frame frame{64, 40, s0, s1, s2, s3, ra};
    constexpr Local<u32> copied_words[] = {Local<u32>{16}, Local<u32>{24}, Local<u32>{32}};
    constexpr Int frame_byte{s1}, model{s2}, copy{s3}, pointer{v0};

    ROUTINE(0x80110130, 23) {
        frame.open();
        for (s32 i = 0; i < 3; ++i) store_unaligned(copied_words[i].address(), load_unaligned(four_fold_words[i]));
        self = a0;
        pointer = self->frame_string();
        if (pointer == 0) goto leave;

        BLOCK(0x8011018C, 5);
        frame_byte = at<u8>(word(pointer));
        if ((frame_byte & last_frame_mark) == 0) goto more_to_come;
        BLOCK(0x801101A0, 3);
        self->next_frame() = 0;
        frame_byte = frame_byte & frame_number_mask;
        goto chosen;
    more_to_come:
        BLOCK(0x801101AC, 2);
        self->next_frame() = pointer + 1;

    chosen:
        JOIN(0x801101B4, 22);
        model = Table<u32>{self->model_table()}[s32(frame_byte)];
        clear_far_colour();
        screen_extra_word = 0;
        copy = 0;
        do {
            JOIN(0x8011020C, 4);
            CALL(resident_80031AC4(self->position(), copied_words[2].address(), self->angle_block()), 0x8011021C, 5);
            CALL(resident_80027768(model, 0, self->half_32(), 0), 0x80110230, 7);
            self->half_4E() += quarter_turn;
            copy = copy + 1;
        } while (s32(copy) < copies);

    leave:
        BLOCK(0x8011024C, 7);
        return frame.ret();
    }
}

/// a0: the record.
Answer draw_facing() {
    constexpr Frame frame{32, 24, s0, ra};
    constexpr LocalTable<u8> parameters{16};
    constexpr Int timer{v1}, byte_1{v0}, offset_x{a0}, offset_z{a1};

    ROUTINE(0x8011141C, 44) {
        frame.open();
        self = a0;
        store_unaligned(parameters.get(), load_unaligned(facing_parameters));
        {
            timer = self->timer();
            const s32 d = s32(timer) - 15;
            const s32 q = mul(d, d);
            byte_1 = (3 * (225 - q)) >> 5;
            parameters[1] = byte_1;
            parameters[0] = (s32(timer) >> 2) + 6;
            parameters[1] = 2 * (byte_1 & 0xFF);
            const u32 byte_0 = parameters[0];
            parameters[0] = 2 * byte_0;
        }
        clear_far_colour();
        timer = self->timer();
        if (u32(timer) >= 16) goto timer_from_16;
        BLOCK(0x801114CC, 3);
        screen_extra_word = 0;
        goto face;
    timer_from_16:
        BLOCK(0x801114D8, 4);
        screen_extra_word = (s32(timer) - 16) << 8;

    face:
        JOIN(0x801114E8, 9);
        {
            const s32 x = self->x();
            const s32 follow_x = follow_point->x();
            offset_x = x - follow_x;
            const s32 z = self->z();
            const s32 follow_z = follow_point->z();
            offset_z = z - follow_z;
        }
        CALL(resident_atan2(offset_x, offset_z), 0x8011150C, 5);
        self->angle_4A() = v0;
        CALL(resident_800318A0(self->position(), parameters.get(), self->angle_block()), 0x80111520, 6);
        CALL(resident_80027768(facing_model, 0, self->half_32(), 0), 0x80111538, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::model_drawers

BODY(stage_l, func_80110130, stage_l::model_drawers::draw_four_fold());
BODY(stage_l, func_8011141C, stage_l::model_drawers::draw_facing());
