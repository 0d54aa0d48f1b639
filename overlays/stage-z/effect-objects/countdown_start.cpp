// An object that sets its y to -90 and draws a random word of its own, counts thirty frames while a word of it grows
// by 2, and then hands itself to resident_8007A624 every frame. Stage F holds the same routine.
#include "game/effects.h"

namespace {

/// Keeps the common 16.16 position: y's whole part is at +0x32.
struct CountdownObject : Actor {
    FIELD(u8, frame_countdown, 0x05)  // the 30-frame countdown
    FIELD(u32, word_50, 0x50)         // grows by 2 on every counting frame
    FIELD(u32, random_word, 0x54)     // bit 0 always set
};

/// Values of CountdownObject's +4: set-up, countdown, and two values of the running state.
struct CountdownLife {
    enum : u8 { set_up, countdown, running_2, running_3 };
};

constexpr s32 start_y = -90, frames = 30, word_50_step = 2;

constexpr Ref<CountdownObject> self{s1};
constexpr Int first_random{s0}, state{v1}, count{v0}, result{v0};

Answer count_down_from_start() {
    constexpr Frame frame{32, 16, s1, ra, s0};

    STORES(0x8013A854);
    ROUTINE(0x8013A7B8, 9) {
        frame.open();
        self = a0;
        state = self->main_state();
        a0 = 1;
        result = state < CountdownLife::running_2;
        if (state != CountdownLife::countdown) {
            BLOCK(0x8013A7DC, 2);
            if (result != 0) {
                BLOCK(0x8013A7E4, 2);
                result = start_y;
                if (state == CountdownLife::set_up) goto set_up;
                BLOCK(0x8013A7EC, 2);
                goto done;
            }
            BLOCK(0x8013A7F4, 3);
            result = state < 4;
            if (result == 0) goto done;
            BLOCK(0x8013A800, 2);
            goto hand_over;

        set_up:
            BLOCK(0x8013A808, 6);
            self->y() = result;
            self->main_state() = a0;
            self->frame_countdown() = frames;
            self->word_50() = 0;
            CALL(resident_rand(), 0x8013A820, 2);
            first_random = v0;
            CALL(resident_rand(), 0x8013A828, 4);
            first_random = word(first_random) << 16 | word(v0) | 1;
            self->random_word() = first_random;
        }
        JOIN(0x8013A838, 6);
        count = self->frame_countdown();
        self->frame_countdown() = count + 255;
        if (count == 0) {
            BLOCK(0x8013A850, 2);
            self->main_state() = CountdownLife::running_2;
        }
        JOIN(0x8013A858, 6);
        result = self->word_50();
        self->frame_flag() = 1;
        result = result + word_50_step;
        self->word_50() = result;
        goto done;

    hand_over:
        BLOCK(0x8013A870, 2);
        CALL(resident_8007A624(self), 0x8013A878);
    done:
        BLOCK(0x8013A878, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8013A7B8, count_down_from_start());
BODY(stage_f, func_80115008, count_down_from_start());
