// The drift actor: from a fixed point it drifts by a step of random direction once per call, with a wobble from the
// sine of its phase, until its drift timer runs out; then it is handed to resident_8007A624.
#include "game/effects.h"
#include "game/mode.h"

namespace stage_f_effects {
namespace {

using namespace effects;

struct Drift : EffectActor {
    FIELD(u8, drift_state, 0x04)
    FIELD(u8, drift_timer, 0x05)
    FIELD(u8, byte_29, 0x29)
    FIELD(u32, word_3C, 0x3C)
    FIELD(u16, drift_frame, 0x44)  // four bits
    FIELD(u32, word_48, 0x48)
    FIELD(u32, word_4C, 0x4C)
    FIELD(u32, wobble, 0x50)  // the wobble in both halves, the low one with bit 12 set
    FIELD(u32, phase, 0x54)
    FIELD(s16, step_x, 0x5A)
    FIELD(s16, step_z, 0x5C)
};

struct DriftState {
    enum : u8 { set_up, drifting, ending, also_ending };
};

constexpr Address record_80132DB0 = 0x80132DB0;  // a record in overlay data; only its address is stored
constexpr s16 start_x = 8750, start_y = -2560, start_z = 10110, half_32_value = -4;
constexpr u8 drift_timer_start = 48;
constexpr s32 phase_step = 64, frame_mask = 0xF, frame_step_mask = 3, bit_12 = 0x1000;

/// The wobble w in both halves: from w = 0 up the low half is 0x1000 + w and the high half w; for a negative w the
/// low half is w (bit 12 already set) and the high half 0xFFFF.
u32 wobble_word(s32 sine) {
    const s32 w = s16((sine >> 8) + 1);
    return u32(w) << 16 | u32(w) | bit_12;
}

Answer drift() {
    constexpr Frame frame{40, 16, s2, s3, ra, s4, s1, s0};
    constexpr Ref<Drift> self{s2};
    constexpr Int state{v1}, angle{s1}, length{s0};

    STORES(0x80114910, 0x80114918, 0x8011491C, 0x80114920, 0x80114924, 0x80114928, 0x80114970, 0x80114978, 0x80114980,
           0x80114988, 0x80114990, 0x80114994, 0x80114998, 0x8011499C, 0x801149A0, 0x801149A8, 0x801149E0, 0x801149F0,
           0x801149F8, 0x801149FC, 0x80114A14, 0x80114A20, 0x80114A38, 0x80114A4C, 0x80114A60, 0x80114A74, 0x80114AA8);
    ROUTINE(0x8011490C, 12) {
        frame.open();
        self = a0;
        state = self->drift_state();
        s4 = 1;
        s3 = word(self) + 0x50;
        if (state == DriftState::drifting) goto drifting;
        BLOCK(0x8011493C, 3);
        v0 = s32(state) < 2;
        if (v0 == 0) goto two_or_more;
        BLOCK(0x80114948, 2);
        v0 = 0x80130000;
        if (state == DriftState::set_up) goto set_up;
        BLOCK(0x80114950, 2);
        goto finish;

    two_or_more:
        BLOCK(0x80114958, 3);
        v0 = s32(state) < 4;
        if (v0 == 0) goto finish;
        BLOCK(0x80114964, 2);
        goto ending;

    set_up:
        BLOCK(0x8011496C, 16);
        self->word_3C() = record_80132DB0;
        self->half_32() = half_32_value;
        self->x() = start_x;
        self->y() = start_y;
        self->word_48() = 0;
        self->word_4C() = 0;
        self->drift_frame() = 0;
        self->phase() = 0;
        self->byte_29() = 0;
        self->z() = start_z;
        CALL(resident_rand(), 0x801149AC, 2);
        angle = v0;
        CALL(resident_rand(), 0x801149B4, 6);
        angle = s16(angle);
        length = (v0 & 3) + 1;
        CALL(resident_cos(angle), 0x801149CC, 6);
        a1 = mul(v0, length);
        self->step_x() = s32(a1) >> 12;
        CALL(resident_sin(angle), 0x801149E4, 7);
        a1 = mul(v0, length);
        self->step_z() = s32(a1) >> 12;
        self->drift_state() = s4;
        self->drift_timer() = drift_timer_start;

    drifting:
        JOIN(0x80114A00, 6);
        {
            const u8 left = self->drift_timer();
            self->drift_timer() = left - 1;
            if (left != 0) goto move;
        }
        BLOCK(0x80114A18, 3);
        v0 = DriftState::ending;
        self->drift_state() = v0;
        goto finish;

    move:
        BLOCK(0x80114A24, 16);
        self->x() = u16(self->x()) + u16(self->step_x());
        {
            const u32 phase = self->phase();
            const u16 step_z = self->step_z();
            v1 = scratchpad_counter;
            self->phase() = phase + phase_step;
            self->z() = u16(self->z()) + step_z;
        }
        if ((v1 & frame_step_mask) != 0) goto wobble;
        BLOCK(0x80114A64, 5);
        self->drift_frame() = (u16(self->drift_frame()) + 1) & frame_mask;
    wobble:
        JOIN(0x80114A78, 3);
        CALL(resident_sin(u32(self->phase()) >> 2), 0x80114A84, 10);
        self->wobble() = wobble_word(v0);
        CALL(resident_8002B278(self), 0x80114AAC, 2);
        goto finish;

    ending:
        BLOCK(0x80114AB4, 2);
        CALL(resident_8007A624(self), 0x80114ABC);
    finish:
        BLOCK(0x80114ABC, 8);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_effects

BODY(stage_f, func_8011490C, stage_f_effects::drift());
