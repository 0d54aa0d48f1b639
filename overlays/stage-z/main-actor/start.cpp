// Sets the main actor up when the area begins.
#include "overlays/stage-z/area/area.h"
#include "overlays/stage-z/main-actor/player.h"

namespace {

using namespace stage_z_area;
using namespace stage_z_player;

constexpr int flagged_path_facing = 2689, handshake_value = 2;
constexpr int flagged_path_sub_mode = 3, playing_step = 1;

constexpr Routine empty_contact_stack{0x8010E5A8}, flagged_path_callback{0x80110F38};

// Shared by the helpers below, which take no actor parameter, so start must fill it before it
// calls them.
constexpr Ref<Player> self{s2};

// Sets all three levels together, because a value of `state` has its meaning only under its main
// state.
void start_scripted(int state, int sub_state) {
    self->main_state() = Control::scripted;
    self->state() = state;
    self->sub_state() = sub_state;
}

// Both ways of starting do this before they call resident_80054198 and resident_80055284.
void stand_level() {
    self->slope() = 0;
    self->rotation_z() = 0;
}

Answer start_on_flagged_path() {
    SECTION(0x8010F148) {
        BLOCK(0x8010F148, 20);
        object_gate_byte = object_gate_2;
        focus_object_ptr = nullptr;
        self->ground_mode() = on_fixed_ground;
        // The same facing goes into the global and the actor, so the two agree from the first
        // frame.
        start_facing = flagged_path_facing;
        self->facing() = flagged_path_facing;
        stand_level();
        mode_record_ptr->sub_mode() = flagged_path_sub_mode;
        mode_record_ptr->step() = playing_step;
        handshake_byte = handshake_value;
        CALL(resident_80054198(self), 0x8010F198, 2);
        CALL(resident_80055284(self), 0x8010F1A0, 4);
        // This path sets the standing motion itself; start does it only for the other path.
        CALL(resident_object_change_state(self, Motion::stand, 0), 0x8010F1B0, 8);
        start_scripted(Scripted::waiting, 0);
        // Must be set before the two calls that follow and cleared after them, so that it marks
        // just the time of the registration.
        registering_callback = registering;
        CALL(resident_8001CF2C(), 0x8010F1D0, 6);
        CALL(register_callback(flagged_path_callback, bounded_entry_code), 0x8010F1E8, 4);
        registering_callback = 0;
        CALL(resident_80074F24(area_number), 0x8010F1F8, 2);
        return done();
    }
}

/// Most entrances set the object gate byte to 2, and so does coming back from the challenge.
Answer start_outside() {
    SECTION(0x8010F200) {
        BLOCK(0x8010F200, 2);
        CALL(resident_80055D5C(self), 0x8010F208, 4);
        stand_level();
        CALL(resident_80054198(self), 0x8010F218, 2);
        CALL(resident_80055284(self), 0x8010F220, 6);
        // The sections are tested first, so the challenge state counts only for an entrance other
        // than these three. If that fails too, the gate byte and the actor's state stay as they
        // were.
        SELECT(area_section)
        WHEN(Section::section_0) {
            BLOCK(0x8010F238, 9);
            object_gate_byte = object_gate_2;
            start_scripted(Scripted::waiting, 0);
        }
        WHEN(Section::section_3) {
            BLOCK(0x8010F264, 10);
            object_gate_byte = object_gate_2;
            start_scripted(Scripted::arriving, 1);
        }
        WHEN(Section::section_4) {
            // Only the gate is set here; the actor keeps the state that it came with.
            BLOCK(0x8010F294, 3);
            object_gate_byte = object_gate_2;
        }
        else IF (AT(0x8010F2A0, 6, is_between(challenge_state, start_turn_first, start_turn_last))) {
            // Ends in the same state as section 0, waiting with sub-state 0, and also sets the
            // heading to half a turn.
            BLOCK(0x8010F2B8, 7);
            object_gate_byte = object_gate_2;
            self->state() = Scripted::waiting;
            self->main_state() = Control::scripted;
            self->sub_state() = 0;
            self->heading() = half_turn;
        }
        return done();
    }
}

Answer start() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};

    ROUTINE(0x8010F0F8, 7) {
        frame.open();
        // The argument is copied into a saved register before the first call, since calls may
        // overwrite a0.
        self = a0;
        CALL(resident_8006F0E4(), 0x8010F114, 3);
        self->visible() = true;
        CALL(empty_contact_stack(), 0x8010F120, 6);
        // Both conditions must hold: an entry byte that matches without the flag still takes the
        // ordinary start.
        IF (entry_flag, AND(0x8010F138, 4, entry_byte == bounded_entry)) {
            RUN(0x8010F148, 0x8010F1F8, start_on_flagged_path());
        } else {
            RUN(0x8010F200, 0x8010F2B8, start_outside());
            JOIN(0x8010F2D4, 4);
            CALL(resident_object_change_state(self, Motion::stand, 0), 0x8010F2E4);
        }
        BLOCK(0x8010F2E4, 2);
        // Made on both paths, after the state and the standing motion are in place.
        CALL(resident_8003315C(self), 0x8010F2EC, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010F0F8, start());
