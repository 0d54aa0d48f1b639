// The small state machine that steps the main actor into object state 226 and shows the progress count
// (progress_number_text) on every frame, which two routines hold as the same stretch of code.
#pragma once

#include "game/stage-z/routines.h"
#include "overlays/stage-z/kind-dispatcher/kind_object.h"

namespace stage_z::kind_object::state_226_sequence {

enum State : u8 { state_0, state_1 };

inline constexpr Ref<KindObject> self{s0};
inline constexpr Ref<MainActor> main{s1};

inline constexpr int resident_80074BF8_argument = 12, timer_value = 16, main_state_4 = 4, state_33 = 33,
                     state_argument = 4;

/// After the object state is set: the main actor's +0x04 = 4, +0x05 = 33, +0x06 = 0 and +0x58 = 0.
inline void set_main_actor_bytes() {
    main->main_state() = main_state_4;
    main->state() = state_33;
    main->sub_state() = 0;
    main->half_58() = 0;
}

inline void set_timer_and_advance() {
    self->timer() = timer_value;
    ++self->state();
}

/// (state, object state): starts the sequence, then waits until the main actor's +0x05 reads 0, when it takes the
/// object state, or its +0x78 is nonzero, and shows the progress count on every frame: RUN(first, first + 0x98,
/// ...). Its last call returns to the caller at first + 0xA0.
inline Answer change_state_and_show_progress_count(Int state, int object_state) {
    SECTION(0) {
        if (state != state_1) {
            BLOCK(0x00, 3);
            if (state >= 2) goto show_progress_count;
            BLOCK(0x0C, 2);
            if (state != state_0) goto show_progress_count;
            BLOCK(0x14, 4);
            self->state() = state_1;
            progress_800BF841 = 0;
            CALL(resident_80074BF8(resident_80074BF8_argument), 0x24);
        }
        BLOCK(0x24, 4);
        if (main->state() == 0) {
            BLOCK(0x34, 8);
            set_timer_and_advance();
            CALL(resident_object_change_state(main, object_state, state_argument), 0x54, 7);
            set_main_actor_bytes();
        } else {
            BLOCK(0x70, 4);
            if (main->byte_78()) {
                BLOCK(0x80, 4);
                set_timer_and_advance();
            }
        }
    show_progress_count:
        JOIN(0x90, 2);
        CALL(progress_number_text(self), 0x98, 2);
        return leave_to_callee(resident_800517F8(self), 0xA0);
    }
}

}  // namespace stage_z::kind_object::state_226_sequence
