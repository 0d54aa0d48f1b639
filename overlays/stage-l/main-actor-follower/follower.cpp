// An object that follows the main actor: it is placed at ref_position, 20 more in y and shifted by 15/2048 of the
// first column of the main actor's transform (+0x98, +0x9E, +0xA4), is turned to the main actor's heading, steps an
// animation byte every third run and derives two words from the main actor's speed. Its output routine hands its
// position, angle and +0x50 blocks to resident_800318A0 and, with word +0x54 in the scratchpad, its data pointer,
// half +0x32 and animation byte to resident_80027768. It ends once main actor byte +0x181 is 0.
#include "game/draw.h"
#include "game/main_actor.h"
#include "game/scratchpad.h"

namespace stage_l::main_actor_follower {
namespace {

/// An actor record on the state-byte skeleton whose fields from +0x2C on are its own: it keeps its position and angles
/// as halves, not as the 16.16 words of other actors.
struct Follower : Record {
    FIELD(u8, byte_01, 0x01)  // the main actor's byte +1, copied on every run
    FIELD(u8, main_state, 0x04)
    FIELD(u8, run_counter, 0x05)     // 0 to 2: the animation step advances when it would reach 3
    FIELD(u8, animation_step, 0x29)  // 0x20 more every third run; a3 of resident_80027768
    NESTED(ShortVector, position, 0x2C)
    FIELD(s16, x, 0x2C)
    FIELD(s16, y, 0x2E)
    FIELD(s16, z, 0x30)
    FIELD(s16, half_32, 0x32)       // -20 at set-up; a2 of resident_80027768
    FIELD(u32, data_pointer, 0x3C)  // a block of the overlay's data
    NESTED(ShortVector, angles, 0x48)
    FIELD(s16, heading, 0x4A)
    FIELD(s16, angle_4C, 0x4C)
    FIELD(s16, smoothed_speed, 0x4E)
    FIELD(u32, word_50, 0x50)        // low half k | 0x1000, high half k + 16
    FIELD(u32, word_54, 0x54)        // 4096 less the speed, at least 0
    FIELD(u32, seen_byte_147, 0x58)  // the last main actor byte +0x147 seen
};

// Follower::main_state runs the state-byte skeleton, with Actor's `Life` values: `Life::set_up`, `Life::running`, and
// `Life::state_2` and `Life::state_3`, in which resident_8007A624 runs; 4 and above do nothing.

/// A block of the overlay's data, which the output routine hands on.
constexpr Address follower_data_block = 0x8011B870;
constexpr s16 half_32_value = -20, y_offset = 20;
constexpr u8 runs_per_step = 3, animation_step_gain = 0x20;
/// The shift of each axis is 15/2048 of the main actor's transform entry for it.
constexpr s32 shift_numerator = 15, shift_bits = 11;
constexpr s32 speed_smoothing_shift = 3, word_50_shift = 9, word_50_base = 5, word_50_high_offset = 16;
constexpr u32 word_50_low_bits = 0x1000;
constexpr s32 word_54_limit = 4096;

constexpr Ref<Follower> self{a0};
/// The main actor's transform; the run step reads the first column of its rotation, entry r for axis r.
constexpr Ptr<Matrix> main_actor_transform{main_actor.address + 0x98};

/// 15/2048 of one of those entries, rounded toward minus infinity.
s32 shift_of(s16 entry) { return (shift_numerator * s32(entry)) >> shift_bits; }

/// a0: the follower. One step of its main_state; the set-up runs on into the first run.
Answer follow() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int main_state{v1}, byte_147{v1}, magnitude{t0}, word_54{v0};

    ROUTINE(0x80112400, 6) {
        frame.open();
        main_state = self->main_state();
        if (main_state == Life::running) goto run;
        BLOCK(0x80112418, 2);
        if (u32(main_state) < Life::state_2) goto set_up;
        BLOCK(0x80112420, 2);
        if (u32(main_state) <= Life::state_3) goto call_8007A624;
        BLOCK(0x80112428, 2);
        goto leave;

    set_up:
        BLOCK(0x80112430, 13);
        self->main_state() = Life::running;
        self->run_counter() = 0;
        self->animation_step() = 0;
        self->data_pointer() = follower_data_block;
        self->smoothed_speed() = 0;
        self->half_32() = half_32_value;
        self->seen_byte_147() = u32(main_actor->byte_147());

    run:
        JOIN(0x80112464, 5);
        // The run that ends the follower still goes on in full.
        if (main_actor->byte_181() != 0) goto count_runs;
        BLOCK(0x80112478, 2);
        self->main_state() = Life::state_2;

    count_runs:
        JOIN(0x80112480, 8);
        {
            const u8 count = u8(self->run_counter() + 1);
            self->run_counter() = count;
            if (count != runs_per_step) goto place;
        }
        BLOCK(0x801124A0, 4);
        self->run_counter() = 0;
        self->animation_step() = u8(self->animation_step() + animation_step_gain);

    place:
        JOIN(0x801124B0, 38);
        {
            const s16 x = ref_position->x();
            self->x() = x;
            const s16 z = ref_position->z();
            self->z() = z;
            const s16 y = ref_position->y();
            self->y() = s16(y + y_offset);
        }
        {
            const s16 entry = main_actor_transform->element(0, 0);
            self->x() = s16(self->x() + shift_of(entry));
        }
        {
            const s16 entry = main_actor_transform->element(1, 0);
            self->y() = s16(self->y() + shift_of(entry));
        }
        self->angles()->x() = 0;
        {
            const s16 entry = main_actor_transform->element(2, 0);
            self->z() = s16(self->z() + shift_of(entry));
        }
        self->heading() = main_actor->heading();
        self->angle_4C() = 0;
        byte_147 = main_actor->byte_147();
        if (self->seen_byte_147() == u32(byte_147)) goto smooth;
        BLOCK(0x80112548, 2);
        // Another byte +0x147 starts the smoothing afresh, on this very run.
        self->seen_byte_147() = byte_147;
        self->smoothed_speed() = 0;

    smooth:
        JOIN(0x80112550, 5);
        magnitude = main_actor->speed();
        if (s32(magnitude) >= 0) goto smoothed_magnitude;
        BLOCK(0x80112564, 1);
        magnitude = -s32(magnitude);

    smoothed_magnitude:
        JOIN(0x80112568, 17);
        {
            const s32 current = self->smoothed_speed();
            const s16 smoothed = s16(current + ((s32(magnitude) - current) >> speed_smoothing_shift));
            self->smoothed_speed() = smoothed;
            const s32 k = (s32(smoothed) >> word_50_shift) + word_50_base;
            self->word_50() = (u32(k + word_50_high_offset) << 16) | (u32(k) | word_50_low_bits);
        }
        // The speed is read afresh for word +0x54.
        magnitude = main_actor->speed();
        if (s32(magnitude) >= 0) goto word_54_magnitude;
        BLOCK(0x801125AC, 1);
        magnitude = -s32(magnitude);

    word_54_magnitude:
        JOIN(0x801125B0, 3);
        word_54 = 0;
        if (s32(magnitude) > word_54_limit) goto word_54_chosen;
        BLOCK(0x801125BC, 2);
        word_54 = word_54_limit - s32(magnitude);

    word_54_chosen:
        JOIN(0x801125C4, 8);
        self->word_54() = word_54;
        self->byte_01() = main_actor->byte_01();
        goto leave;

    call_8007A624:
        BLOCK(0x801125E4, 3);
        CALL(resident_8007A624(self), 0x801125F0);
    leave:
        BLOCK(0x801125F0, 4);
        return frame.ret();
    }
}

/// a0: the follower. Hands its position, +0x50 and angle blocks to resident_800318A0, then calls resident_80027768 with
/// the follower's word +0x54 in the scratchpad and its animation step; answers what that call answers.
Answer output() {
    constexpr Frame frame{72, 64, s0, ra};
    constexpr Ref<Follower> follower{s0};

    ROUTINE(0x801139EC, 8) {
        frame.open();
        follower = a0;
        CALL(resident_800318A0(follower->position(), follower->word_50().address, follower->angles()), 0x80113A0C, 8);
        screen_extra_word = follower->word_54();
        a0 = follower->data_pointer();  // then half +0x32, then the animation step
        a2 = follower->half_32();
        CALL(resident_80027768(a0, 0, a2, follower->animation_step()), 0x80113A2C, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_l::main_actor_follower

BODY(stage_l, func_80112400, stage_l::main_actor_follower::follow());
BODY(stage_l, func_801139EC, stage_l::main_actor_follower::output());
