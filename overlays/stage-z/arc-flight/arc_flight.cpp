// The arc flight: an object that flies from its start to its end along a straight path lifted by a sine arch, with
// a pulsing size and a flickering fade; at the end it either stays there, or fades out and hands itself to
// resident_8007A624.
#include "overlays/stage-z/arc-flight/arc_flight.h"

#include "game/compare_tree.h"

namespace arc_flight {
namespace {

enum MainState : u8 { setting_up, flying, fading_out, handing_over };

// `path_end` is 1 << `path_shift`, so full progress gives the whole distance; change them
// together. Progress reaches 2040 on the 30th pass and 2108 on the 31st, which is the one that
// arrives.
constexpr s32 path_end = 2048, path_shift = 11, progress_step = 68, pulse_step = 409, lift_shift = 5;
constexpr s32 held_size = 512, held_pulse_shift = 5, unheld_size = 256, unheld_pulse_shift = 6;
constexpr s32 flicker_mask = 0x3FF, flicker_offset = 511, fading_step = 136, faded = 4096;

constexpr Ref<ArcFlight> self{s0};
// `random`, `sine` and `fade` share the return register, so each is valid only until the next call
// or assignment to it.
constexpr Int main_state{v1}, random{v0}, sine{v0}, progress{s1}, fade{v0};

/// The start is read for the difference, before the end, and again for the sum.
s32 along(Cell<s16> from, Cell<s16> to) {
    const s32 start = from;
    const s32 end = to;
    // From 100 to 300 at progress 68 this gives 13600 >> 11 = 6, so the result is 106. The shift
    // rounds down, so the same distance backwards gives -7.
    const s32 offset = mul(end - start, progress) >> path_shift;
    return from + offset;
}

void fly_along() {
    self->short_position()->x() = along(self->arc_start()->x(), self->arc_end()->x());
    self->short_position()->y() = along(self->arc_start()->y(), self->arc_end()->y());
    self->short_position()->z() = along(self->arc_start()->z(), self->arc_end()->z());
}

void arrive() {
    // Progress is put back to 2048 because a held flight stays in the flying state and adds 68
    // again on each pass. Without this the 16-bit field would overflow in time.
    self->arc_progress() = path_end;
    self->short_position()->x() = self->arc_end()->x();
    self->short_position()->y() = self->arc_end()->y();
    self->short_position()->z() = self->arc_end()->z();
}

Answer arc_flight() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};

    ROUTINE(0x801399E8, 10) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        RUN(0x80139A10, 0x80139A40, section::pass_long_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(setting_up) {
            BLOCK(0x80139A48, 3);
            self->arc_progress() = 0;
            self->arc_fade() = 0;
            CALL(resident_rand(), 0x80139A54, 2);
            self->arc_pulse_phase() = random;
            // Control runs on into the flying step, so the set-up pass already makes the first
            // move.
            self->main_state() = flying;
        }
        WHEN(flying) {
        }
        WHEN(fading_out) goto fade_out;
        WHEN(handing_over) goto hand_over;
        else goto done;

        JOIN(0x80139A5C, 11);
        self->arc_progress() += progress_step;
        self->arc_pulse_phase() += pulse_step;
        progress = self->arc_progress();
        if (progress >= path_end) {
            BLOCK(0x80139A88, 4);
            if (self->arc_hold() == 0) {
                BLOCK(0x80139A98, 1);
                // The fade starts on the next pass. This one still places the object at its end
                // and gives it a size and a flicker.
                self->main_state() = fading_out;
            }
            JOIN(0x80139A9C, 10);
            arrive();
            goto pulse;
        }
        BLOCK(0x80139AC4, 33);
        fly_along();
        CALL(resident_sin(s16(progress)), 0x80139B48, 5);
        // The lift comes after fly_along(), which overwrites y with the straight path. A sine
        // value of 4096 takes 128 off y.
        self->short_position()->y() += (-sine) >> lift_shift;
    pulse:
        JOIN(0x80139B5C, 4);
        if (self->arc_hold() != 0) {
            BLOCK(0x80139B6C, 3);
            CALL(resident_sin(self->arc_pulse_phase()), 0x80139B78, 3);
            // A sine value of 4096 gives 512 + 128 = 640 here and 256 + 64 = 320 in the other
            // branch.
            self->arc_size() = held_size + (sine >> held_pulse_shift);
        } else {
            BLOCK(0x80139B84, 3);
            CALL(resident_sin(self->arc_pulse_phase()), 0x80139B90, 2);
            self->arc_size() = unheld_size + (sine >> unheld_pulse_shift);
        }
        JOIN(0x80139B98, 2);
        CALL(resident_rand(), 0x80139BA0, 6);
        // The result runs from -511 to 512 and is drawn anew on each pass.
        self->arc_fade() = (random & flicker_mask) - flicker_offset;
        self->frame_flag() = 1;
        goto done;

    fade_out:
        BLOCK(0x80139BB8, 9);
        // The sum starts from the last flicker value, so the length of the fade varies: 27 passes
        // from 512, 34 from -511.
        fade = self->arc_fade() + fading_step;
        self->arc_fade() = fade;
        if (s16(fade) < faded) {
            BLOCK(0x80139BDC, 2);
            self->frame_flag() = 1;
        } else {
            BLOCK(0x80139BE4, 2);
            // The pass that reaches the limit leaves `frame_flag` unset, and the hand-over follows
            // on the next pass.
            self->main_state() = handing_over;
        }
        goto done;

    hand_over:
        BLOCK(0x80139BEC, 2);
        CALL(resident_8007A624(self), 0x80139BF4);
    done:
        BLOCK(0x80139BF4, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace arc_flight

BODY(stage_z, func_801399E8, arc_flight::arc_flight());
