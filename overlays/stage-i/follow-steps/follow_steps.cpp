// Steps by which a follower record follows a reference record: its angle +0x52 turns toward the reference's heading,
// by the reference's speed or through the angle stepper, and the value at 0x1F8000D4 closes on a target that the sine
// of the follower's angle +0x0A sets. The stage's tables reach them; no routine calls them.
#include "game/actor_set.h"
#include "game/camera.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/stage-i/routines.h"
#include "game/transform.h"

namespace stage_i::follow_steps {
namespace {

/// The follower: the record in a0, a guest record whose other fields these steps do not touch.
struct Follower : Record {
    FIELD(s16, sine_angle, 0x0A)        // the angle whose sine drives the target
    FIELD(u16, last_target, 0x0E)       // the last target value
    FIELD(u16, follow_angle, 0x52)      // follows the reference's heading
    FIELD(s32, amplitude_addend, 0x58)  // of mode 0
    FIELD(u8, mode, 0x64)
    FIELD(u8, flags, 0x66)
    FIELD(s16, amplitude, 0x6C)  // of mode 1
};

/// Follower::flags: set when the followed value has arrived.
constexpr u8 arrived = 0x02;

/// Follower::mode: 1 selects the amplitude +0x6C, any other value +0x58 with the scratchpad's 0x1F8000EE.
constexpr u8 amplitude_mode = 1;

/// The record that the follower follows, in a1: a guest record whose other fields these steps do not touch.
struct Reference : Record {
    FIELD(s16, speed, 0x44)
    FIELD(s16, heading, 0x56)        // 4096 units per turn
    FIELD(s16, turn_divisor, 0x15E)  // the larger, the slower the follower turns after it
    FIELD(u8, byte_17A, 0x17A)       // while it is nonzero, the second case does not step
};

/// A value this near the target snaps to it.
constexpr s32 snap_range = 10;

constexpr s32 factor_2 = 2, factor_1 = 1;  // the angle stepper's step factors

/// Turns the angle toward the reference's heading by the angle difference, times the reference's speed, over its turn
/// divisor. The two divisions are not guarded: their traps only take time.
Answer turn_by_reference_speed() {
    constexpr Ref<Follower> self{a0};
    constexpr Ref<Reference> reference{a1};
    constexpr Int start{a3}, difference{a2}, speed_part{v1}, rate{v0};

    ROUTINE(0x8010B54C, 8) {
        start = self->follow_angle();
        difference = s32(u32(u16(reference->heading()) - start) << 20) >> 8;  // -2048..2047, times 4096
        speed_part = reference->speed();
        if (u16(speed_part) == 0) goto leave;
        BLOCK(0x8010B56C, 6);
        speed_part = s32(reference->speed()) >> 3;  // read again, signed this time
        rate = s32(u32(reference->turn_divisor()) << 12);
        RUN(0x8010B584, 0x8010B59C, checked_divide(rate, speed_part));
        JOIN(0x8010B5A0, 6);
        rate = quotient();
        RUN(0x8010B5B8, 0x8010B5D0, checked_divide(difference, rate));
        JOIN(0x8010B5D4, 4);
        self->follow_angle() = start + quotient();
    leave:
        JOIN(0x8010B5E4, 2);
        return ret();
    }
}

/// Moves the value at 0x1F8000D4 an eighth of the way a call toward base + the term that the sine of the angle +0x0A
/// gives, and snaps it there, setting bit 1 of +0x66, once within 10.
Answer close_on_target() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Follower> self{s0};
    constexpr Int base{s1}, sine_term{v0}, target{a0}, difference{v1};

    ROUTINE(0x8010B5EC, 9) {
        frame.open();
        self = a0, base = a1;
        if (self->mode() != amplitude_mode) goto by_amplitude_addend;
        BLOCK(0x8010B610, 3);
        CALL(resident_sin(self->sine_angle()), 0x8010B61C, 7);
        sine_term = u32(0 - mul(v0, self->amplitude())) >> 12;
        goto target_formed;
    by_amplitude_addend:
        BLOCK(0x8010B638, 3);
        CALL(resident_sin(self->sine_angle()), 0x8010B644, 8);
        {
            const s32 sine = v0;
            const s32 amplitude_part = mode_0_amplitude_part;
            sine_term = u32(mul(sine, amplitude_part + self->amplitude_addend())) >> 12;
        }
    target_formed:
        JOIN(0x8010B664, 12);
        target = sine_term + base;
        self->last_target() = target;
        difference = u16(followed_integer_half) - target;
        if (u32((difference + snap_range) & 0xFFFF) > 2 * snap_range) goto move;
        BLOCK(0x8010B694, 5);
        followed_integer_half = target;
        self->flags() |= arrived;
        goto finish;
    move:
        BLOCK(0x8010B6A8, 5);
        followed_value -= s32(u32(difference) << 16) >> 3;
    finish:
        JOIN(0x8010B6BC, 5);
        return frame.ret();
    }
}

/// Steps the angle toward the reference's heading through the angle stepper: with factor 2 while the scratchpad half
/// 0x1F8001C6 is set, else with factor 1 unless the progress byte 0x800BF80F or the reference's +0x17A is set.
Answer turn_by_angle_stepper() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Follower> self{s0};
    constexpr Ref<Reference> reference{a1};

    ROUTINE(0x8010B6D0, 7) {
        frame.open();
        self = a0;
        if (scratch_1F8001C6 == 0) goto second_case;
        BLOCK(0x8010B6EC, 4);
        a0 = reference->heading();
        a1 = s16(self->follow_angle());
        a2 = factor_2;
        goto turn;
    second_case:
        BLOCK(0x8010B6FC, 5);
        if (progress_800BF80F != 0) goto leave;
        BLOCK(0x8010B710, 4);
        if (reference->byte_17A() != 0) goto leave;
        BLOCK(0x8010B720, 2);
        a0 = reference->heading();
        a1 = s16(self->follow_angle());
        a2 = factor_1;
    turn:
        JOIN(0x8010B728, 2);
        CALL(approach_angle(a0, a1, a2), 0x8010B730, 1);  // stage I: "the angle stepper"
        self->follow_angle() = v0;
    leave:
        JOIN(0x8010B734, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_i::follow_steps

BODY(stage_i, func_8010B54C, stage_i::follow_steps::turn_by_reference_speed());
BODY(stage_i, func_8010B5EC, stage_i::follow_steps::close_on_target());
BODY(stage_i, func_8010B6D0, stage_i::follow_steps::turn_by_angle_stepper());
