// A decaying wobble: while the start flag is set it starts again from a size that the linked record gives, and
// calls resident_80074590; once the flag is clear its phase advances and its amplitude falls by a step at every wrap of
// the phase.
#include "game/game.h"
#include "game/services.h"

namespace stage_j::small_objects {
namespace {

/// The linked record.
struct LinkedRecord : Record {
    FIELD(u16, half_3A, 0x3A)  // h, which sets the wobble size
};

/// Values of WobblingRecord::mode.
enum Mode : u8 { stopped = 2 };

struct WobblingRecord : Actor {
    FIELD(u8, wobble_start_flag, 0x2B)
    FIELD(u8, mode, 0x47)
    FIELD(u16, wobble_phase, 0x7C)      // 0 to 4095
    FIELD(u16, wobble_amplitude, 0x7E)  // a multiple of 8
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

constexpr s32 phase_step = 480, phase_mask = 0xFFF, amplitude_step = 8;
/// n, h / 320 rounded down, is kept within 1 to 4.
constexpr s32 least_n = 1, most_n = 4;
constexpr s32 restart_call_a0 = 0x8D;

/// a0: the record.
Answer wobble() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<WobblingRecord> self{a0};
    constexpr Int n{v0};
    constexpr Var<u16> phase{v0};

    ROUTINE(0x801160C4, 6) {
        frame.open();
        if (self->mode() == stopped) goto leave;

        BLOCK(0x801160DC, 4);
        if (self->wobble_start_flag() == 0) goto advance;

        BLOCK(0x801160EC, 10);
        // The compiler's multiply for a division by 320.
        n = (mul_unsigned_high(self->linked_record()->half_3A(), 0xCCCCCCCD) >> 8) & 0xFFFF;
        if (n != 0) goto at_least_one;
        BLOCK(0x80116114, 1);
        n = least_n;
    at_least_one:
        JOIN(0x80116118, 3);
        if (u32(n) < u32(most_n + 1)) goto start;
        BLOCK(0x80116124, 1);
        n = most_n;
    start:
        JOIN(0x80116128, 8);
        self->wobble_phase() = 0;
        self->wobble_amplitude() = n * amplitude_step;
        CALL(resident_80074590(restart_call_a0, 0, 0), 0x80116148, 2);
        goto leave;

    advance:
        BLOCK(0x80116150, 7);
        phase = (self->wobble_phase() + phase_step) & phase_mask;
        self->wobble_phase() = phase;
        if (phase >= phase_step) goto leave;

        BLOCK(0x8011616C, 4);
        v0 = self->wobble_amplitude();
        if (v0 == 0) goto leave;
        BLOCK(0x8011617C, 1);
        self->wobble_amplitude() = v0 - amplitude_step;

    leave:
        JOIN(0x80116180, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_j::small_objects

BODY(stage_j, func_801160C4, stage_j::small_objects::wobble());
