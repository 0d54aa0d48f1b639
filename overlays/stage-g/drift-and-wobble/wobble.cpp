// The wobble: an object whose three angles are pushed each call by cosines of the scratchpad counter taken three ways,
// and which, once other code has moved it on, shrinks one of its words and grows the other for seventeen calls before
// it is handed over to resident_8007A624.
#include "game/mode.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-g/objects.h"

namespace stage_g::drift_and_wobble {
namespace {

struct WobblingObject : Actor {
    FIELD(u8, run_mark, 0x01)      // 1 on every call that runs
    FIELD(u8, state_2_gate, 0x05)  // 0 is set to 1, and values other than 0 and 1 make it do nothing
    FIELD(u8, state_2_call_count, 0x06)
    FIELD(u32, data, 0x34)
    FIELD(u32, data_source, 0x38)
    FIELD(u16, first_wobble_angle, 0x48)
    FIELD(u16, second_wobble_angle, 0x4A)
    FIELD(u16, third_wobble_angle, 0x4C)
    FIELD(u16, half_4E, 0x4E)
    FIELD(s32, shrinking_word, 0x50)
    FIELD(s32, growing_word, 0x54)
};

enum : u8 { setting_up, wobbling, shrinking, hand_over_state };
enum : u8 { gate_0, gate_1 };

/// Where the data pointer points when the object has no source of its own.
constexpr u32 default_data = 0x80138990;
constexpr s32 set_up_word_value = 256, shrink_step = 16, grow_step = 128;
constexpr u16 half_4E_value = 120;
constexpr u8 shrink_length = 17;

/// a0: the object. One call of its life.
Answer wobble() {
    constexpr Frame frame{32, 16, s1, ra, s0};
    constexpr Ref<WobblingObject> self{s1};
    constexpr Int state{v1}, gate{v0}, word{v0}, calls{v0};

    ROUTINE(0x80126EA8, 9) {
        frame.open();
        self = a0;
        state = self->lifecycle_byte();
        a0 = 1;
        if (state == wobbling) goto wobble_on;
        BLOCK(0x80126ECC, 2);
        if (state >= 2) goto later_states;
        BLOCK(0x80126ED4, 2);
        v0 = set_up_word_value;
        if (state == setting_up) goto set_up;
        BLOCK(0x80126EDC, 2);
        goto leave;
    later_states:
        BLOCK(0x80126EE4, 3);
        if (state == shrinking) goto shrink;
        BLOCK(0x80126EF0, 2);
        if (state == hand_over_state) goto hand_over;
        BLOCK(0x80126EF8, 2);
        goto leave;

    set_up:
        BLOCK(0x80126F00, 9);
        self->shrinking_word() = v0;
        self->growing_word() = v0;
        self->run_mark() = u8(a0);
        self->lifecycle_byte() = u8(a0);
        self->first_wobble_angle() = 0;
        self->second_wobble_angle() = 0;
        self->third_wobble_angle() = 0;
        self->half_4E() = half_4E_value;

    wobble_on:
        JOIN(0x80126F24, 4);
        v0 = self->data_source();
        self->data() = v0;
        if (v0 != 0) goto has_data;
        BLOCK(0x80126F34, 3);
        self->data() = default_data;
    has_data:
        JOIN(0x80126F40, 4);
        s0 = scratchpad;
        CALL(resident_cos(u32(scratchpad_counter) >> 7), 0x80126F50, 7);
        // Each angle is stored in the delay slot of the next call, once the scratchpad counter has been read for
        // that call.
        {
            const u16 first = self->first_wobble_angle();
            a0 = u32(scratchpad_counter) >> 4;
            self->first_wobble_angle() = first + (s32(v0) >> 5);
        }
        CALL(resident_cos(a0), 0x80126F6C, 7);
        {
            const u16 second = self->second_wobble_angle();
            a0 = u32(scratchpad_counter) << 1;
            self->second_wobble_angle() = second + (s32(v0) >> 7);
        }
        CALL(resident_cos(a0), 0x80126F88, 7);
        self->run_mark() = 1;
        self->third_wobble_angle() = u16(self->third_wobble_angle()) + (s32(v0) >> 6);
        goto leave;

    shrink:
        BLOCK(0x80126FA4, 4);
        gate = self->state_2_gate();
        if (gate == gate_0) goto set_gate_1;
        BLOCK(0x80126FB4, 2);
        if (gate == gate_1) goto shrink_on;
        BLOCK(0x80126FBC, 2);
        goto leave;
    set_gate_1:
        BLOCK(0x80126FC4, 1);
        self->state_2_gate() = gate_1;
    shrink_on:
        JOIN(0x80126FC8, 5);
        word = self->shrinking_word() - shrink_step;
        self->shrinking_word() = word;
        if (word >= 0) goto shrunk;
        BLOCK(0x80126FDC, 1);
        self->shrinking_word() = 0;
    shrunk:
        JOIN(0x80126FE0, 9);
        calls = u8(self->state_2_call_count() + 1);
        self->state_2_call_count() = u8(calls);
        self->growing_word() = self->growing_word() + grow_step;
        if (u32(calls) < shrink_length) goto shrinking_on;
        BLOCK(0x80127004, 2);
        self->lifecycle_byte() = hand_over_state;
    shrinking_on:
        JOIN(0x8012700C, 3);
        self->run_mark() = 1;
        goto leave;

    hand_over:
        BLOCK(0x80127018, 2);
        CALL(resident_8007A624(self), 0x80127020);
    leave:
        BLOCK(0x80127020, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::drift_and_wobble

BODY(stage_g, func_80126EA8, stage_g::drift_and_wobble::wobble());
