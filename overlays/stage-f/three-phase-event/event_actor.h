// The three-phase event actor: its record, its phases and what its phase bodies share.
#pragma once

#include "game/camera.h"
#include "game/main_actor.h"
#include "game/progress.h"
#include "game/services.h"

namespace stage_f_three_phase_event {

struct EventActor : Actor {
    FIELD(u8, request_byte, 0x01)
    FIELD(u8, phase_sub_state, 0x05)  // its sub-state of the running phase body; 0 after every phase change
    FIELD(u8, sub_state_step, 0x06)   // its step within a sub-state
    FIELD(u8, event_sub_step, 0x07)   // of step 2 of the scripted event
    FIELD(u8, link_copy, 0x08)        // kept equal to link_count
    FIELD(u8, link_count, 0x09)       // of the link words from +0xC0
    FIELD(u8, event_code, 0x2B)       // of the frame, written by other routines
    FIELD(u16, event_frame_counter, 0x40)
    FIELD(u8, phase_0_flag, 0x47)
    FIELD(u8, phase, 0x5E)
    FIELD(u8, sequence_parameter, 0x7A)
};

/// Values of EventActor::phase, which follows the game's progress.
struct Phase {
    enum : u8 { exchange, scripted_event, last };
};

/// The bit of the flag byte +0x28 (flag_byte_28) that phase 0 clears at its set-up and sets when it ends.
inline constexpr u8 flag_bit_0x80 = 0x80;

/// The value of progress byte 0x800BF817 that, with event_active nonzero, lets the later phases go on.
inline constexpr u8 allowing_800BF817 = 7;
inline constexpr u8 trigger_event = 3;

/// Gives the last linked sub-record back to the object stack.
inline void give_back_last_link(Ptr<EventActor> self) {
    object_stack_count = u16(object_stack_count) + 1;
    self->link_count() = self->link_count() - 1;
    const Address top = object_stack_ptr -= 4;
    at<u32>(top) = self->link_word(self->link_count());
}

}  // namespace stage_f_three_phase_event
