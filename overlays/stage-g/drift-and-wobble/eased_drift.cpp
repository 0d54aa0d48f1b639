// The eased drift: an object whose x moves away from where it started, with a velocity that eases toward -25 a call,
// while its size follows a parabola over the distance, largest 200 units out; it steps an animation frame from a
// six-byte table, and once its size has fallen to nothing it is handed over to resident_8007A624.
#include "game/services.h"
#include "game/stage-g/objects.h"

namespace stage_g::drift_and_wobble {
namespace {

struct DriftingObject : Actor {
    FIELD(u8, run_mark, 0x01)  // 1 on every running call that continues
    FIELD(u32, word_48, 0x48)
    FIELD(u16, half_4A, 0x4A)  // the upper half of word_48: 68 more a call
    FIELD(u32, word_4C, 0x4C)
    FIELD(u16, animation_frame_number, 0x50)
    FIELD(s16, frame_counter, 0x52)
    FIELD(s16, start_x, 0x54)
    FIELD(u16, size, 0x56)
    FIELD(s16, velocity, 0x58)
};

enum : u8 { setting_up, running, hand_over_2, hand_over_3 };

/// Six animation frame bytes in overlay data; each is used for two calls.
constexpr Address frame_table_source = 0x8010A4A4;
constexpr LocalTable<u8> frame_table{16};

constexpr s32 start_velocity = -2, eased_velocity = -25, half_4A_step = 68, frame_counts = 12;
/// The size is (274 - (d * d >> 8)) / 16, d being the distance out less 200.
constexpr s32 peak_distance = 200, size_base = 274;

/// The stack copy of the frame table, made on every call: one word moved unaligned, then two bytes.
void copy_frame_table() {
    store_unaligned(frame_table.get(), load_unaligned(frame_table_source));
    frame_table[4] = at<u8>(frame_table_source + 4);
    frame_table[5] = at<u8>(frame_table_source + 5);
}

/// The size before its division by 16: the parabola over how far x has come from its start.
s32 size_times_16(Ptr<DriftingObject> self) {
    const s32 start = self->start_x();
    const s32 now = self->x();
    const s32 d = start - now - peak_distance;
    return size_base - (mul(d, d) >> 8);
}

/// x moves by the velocity, which eases halfway toward -25.
void drift(Ptr<DriftingObject> self) {
    const u16 x = u16(self->x());
    self->x() = x + u16(self->velocity());
    const s16 v = self->velocity();
    self->velocity() = u16(v) + ((eased_velocity - v) >> 1);
}

/// a0: the object. One call of its life.
Answer eased_drift() {
    constexpr Frame frame{32, 24, ra};
    constexpr Ref<DriftingObject> self{a2};
    constexpr Int state{v1}, size{v0}, counter{v0};

    ROUTINE(0x80126D24, 17) {
        frame.open();
        self = a0;
        copy_frame_table();
        state = self->lifecycle_byte();
        a0 = 1;
        a1 = word(self) + 0x50;
        if (state == running) goto drift_on;
        BLOCK(0x80126D68, 3);
        if (state >= hand_over_2) goto hand_over_or_idle;
        BLOCK(0x80126D74, 2);
        v0 = start_velocity;
        if (state == setting_up) goto set_up;
        BLOCK(0x80126D7C, 2);
        goto leave;
    hand_over_or_idle:
        BLOCK(0x80126D84, 3);
        if (state < hand_over_3 + 1) goto hand_over;
        BLOCK(0x80126D90, 2);
        goto leave;

    set_up:
        BLOCK(0x80126D98, 8);
        self->word_48() = 0;
        self->word_4C() = 0;
        self->animation_frame_number() = 0;
        self->frame_counter() = 0;
        state = u16(self->x());
        self->velocity() = v0;
        self->start_x() = state;
        self->lifecycle_byte() = u8(a0);

    drift_on:
        JOIN(0x80126DB8, 12);
        size = size_times_16(self);
        if (size >= 0) goto sized;
        BLOCK(0x80126DE8, 1);
        size = size + 15;
    sized:
        JOIN(0x80126DEC, 4);
        size = s32(size) >> 4;
        self->size() = u16(size);
        if (s16(size) > 0) goto moving;
        BLOCK(0x80126DFC, 3);
        self->lifecycle_byte() = hand_over_2;
        goto leave;

    moving:
        BLOCK(0x80126E08, 19);
        drift(self);
        counter = u16(self->frame_counter()) + 1;
        self->frame_counter() = counter;
        if (s16(counter) < frame_counts) goto counted;
        BLOCK(0x80126E54, 1);
        self->frame_counter() = 0;
    counted:
        JOIN(0x80126E58, 14);
        self->animation_frame_number() = frame_table[self->frame_counter() >> 1];
        self->run_mark() = u8(a0);
        self->half_4A() = u16(self->half_4A()) + half_4A_step;
        goto leave;

    hand_over:
        BLOCK(0x80126E90, 2);
        CALL(resident_8007A624(self), 0x80126E98);
    leave:
        BLOCK(0x80126E98, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::drift_and_wobble

BODY(stage_g, func_80126D24, stage_g::drift_and_wobble::eased_drift());
