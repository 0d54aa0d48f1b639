// The homing object's set-up as a routine of its own: the same stores and calls as state 0 of its behaviour,
// run whatever main state the record is in.
#include "game/actor.h"
#include "game/resident.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-o/homing_object.h"

namespace stage_o::late_routines {
namespace {

constexpr u16 companion_argument = 3329, lifetime = 300, starting_speed = 256, byte_BE_pitch = 2048;
constexpr s16 set_up_reach = 80, set_up_window_size = 160, set_up_depth = 80, set_up_height = 160;

/// Clears the record's bytes +0x29, +0x5F, +0x2B, +0x5E and +0xBF, sets its lifetime and, when resident_8004766C
/// answers nonzero, its speed, heading, pitch and halves +0x80 to +0x86, and gives it its companion. Main state 1
/// after, or 3 when resident_8004766C answered 0.
Answer set_up_homing_object() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<HomingObject> self{s0};
    constexpr Int one{s1};

    ROUTINE(0x80118B54, 18) {
        frame.open();
        self = a0;
        one = 1;
        self->byte_0B() = 0xFF;
        self->byte_0D() = one;
        self->flag_29() = 0;
        self->byte_5F() = 0;
        self->byte_2B() = 0;
        self->byte_5E() = 0;
        self->byte_BF() = 0;
        self->lifetime() = lifetime;
        self->press_counter() = 0;
        // a1-a3 go on to resident_8004766C as the caller left them.
        CALL(resident_8004766C(self), 0x80118B9C, 2);
        if (v0 != 0) goto nonzero_answer;

        BLOCK(0x80118BA4, 3);
        v0 = HomingState::end;
        self->main_state() = HomingState::end;
        goto leave;

    nonzero_answer:
        BLOCK(0x80118BB0, 2);
        self->main_state() = one;
        CALL(resident_80049760(self), 0x80118BB8, 8);
        v1 = u16(heading_source);
        self->speed() = starting_speed;
        self->heading_copy() = v1;
        self->heading() = v1;
        v0 = self->byte_BE();
        if (v0 == 0) goto pitch_0;

        BLOCK(0x80118BD8, 3);
        self->pitch() = byte_BE_pitch;
        goto halves_80_to_86;

    pitch_0:
        BLOCK(0x80118BE4, 1);
        self->pitch() = 0;

    halves_80_to_86:
        JOIN(0x80118BE8, 9);
        self->reach() = set_up_reach;
        self->window_size() = set_up_window_size;
        self->depth() = set_up_depth;
        self->height() = set_up_height;
        CALL(resident_800310F4(companion_argument, 0), 0x80118C0C, 2);
        self->companion_record() = v0;
        if (v0 == 0) goto leave;

        BLOCK(0x80118C14, 1);
        v0.as<Actor>()->parent() = self;

    leave:
        JOIN(0x80118C18, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_o::late_routines

BODY(stage_o, func_80118B54, stage_o::late_routines::set_up_homing_object());
