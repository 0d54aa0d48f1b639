// The actor start set-up: it empties the contact stack and takes the flagged path or the normal path, by progress
// bytes.
#include "overlays/stage-z/area/area.h"
#include "overlays/stage-z/main-actor-layout-states/states.h"

namespace {

using namespace stage_z_area;
using namespace stage_z_main_actor;

constexpr int flagged_path_direction = 0xA81, byte_818_value = 2, callback_a1 = 30;
/// The flagged path: progress_800BF816 nonzero and progress_800BF817 at this value.
constexpr int flagged_800BF817 = 2;
/// The normal path's last branch writes when progress_800BF9C3 is one of these.
constexpr int first_9C3 = 1, last_9C3 = 2;
constexpr int mode_level_4C_value = 3, mode_level_4E_value = 1;

constexpr Routine empty_contact_stack{0x8010E5A8};
constexpr Routine handed_over_routine{0x80110F38};  // the callback

constexpr Ref<MainActor> self{s2};

// Main state, state and sub-state are written together, so the three agree when the actor is next
// dispatched.
void put_in_main_state_4(int state, int sub_state) {
    self->main_state() = MainState::state_4;
    self->state() = state;
    self->sub_state() = sub_state;
}

void clear_halves_142_and_58() {
    self->half_142() = 0;
    self->angle_58() = 0;
}

Answer start_on_flagged_path() {
    SECTION(0x8010F148) {
        BLOCK(0x8010F148, 20);
        object_gate_byte = object_gate_2;
        focus_object_ptr = nullptr;
        self->byte_16B() = byte_16B_value_8;
        scratch_1F800210 = flagged_path_direction;
        self->direction_of_motion() = flagged_path_direction;
        clear_halves_142_and_58();
        mode_record_ptr->mode_level_4C() = mode_level_4C_value;
        mode_record_ptr->mode_level_4E() = mode_level_4E_value;
        progress_800BF818 = byte_818_value;
        CALL(resident_80054198(self), 0x8010F198, 2);
        CALL(resident_80055284(self), 0x8010F1A0, 4);
        CALL(resident_object_change_state(self, Change::state_2, 0), 0x8010F1B0, 8);
        put_in_main_state_4(State4::state_0x21, 0);
        // The scratchpad value is set for the two calls that follow and cleared right after them,
        // so it does not stay set for the later call.
        scratch_1F80019C = set_around_call;
        CALL(resident_8001CF2C(), 0x8010F1D0, 6);
        CALL(resident_80044BD4(handed_over_routine, callback_a1, 0, 3), 0x8010F1E8, 4);
        scratch_1F80019C = 0;
        CALL(resident_80074F24(area_number), 0x8010F1F8, 2);
        return done();
    }
}

/// Byte 0x800BF871 picks the first state: 0, 3 and 4 set the object gate byte to 2, and so does byte 0x800BF9C3 at 1
/// or 2.
Answer start_on_normal_path() {
    SECTION(0x8010F200) {
        BLOCK(0x8010F200, 2);
        CALL(resident_80055D5C(self), 0x8010F208, 4);
        clear_halves_142_and_58();
        CALL(resident_80054198(self), 0x8010F218, 2);
        CALL(resident_80055284(self), 0x8010F220, 6);
        // Byte 0x800BF9C3 counts only when this byte is not 0, 3 or 4. With 3 here the actor gets
        // state 0x29 and sub-state 1; with 1 here and 2 there it gets state 0x21; with 1 here and
        // 5 there, no state or gate byte is written.
        SELECT(progress_800BF871)
        WHEN(Progress871::value_0) {
            BLOCK(0x8010F238, 9);
            object_gate_byte = object_gate_2;
            put_in_main_state_4(State4::state_0x21, 0);
        }
        WHEN(Progress871::value_3) {
            BLOCK(0x8010F264, 10);
            object_gate_byte = object_gate_2;
            put_in_main_state_4(State4::state_0x29, 1);
        }
        WHEN(Progress871::value_4) {
            // Here only the gate byte changes; the actor's main state, state and sub-state stay as
            // they were.
            BLOCK(0x8010F294, 3);
            object_gate_byte = object_gate_2;
        }
        else IF (AT(0x8010F2A0, 6, is_between(progress_800BF9C3, first_9C3, last_9C3))) {
            BLOCK(0x8010F2B8, 7);
            object_gate_byte = object_gate_2;
            self->state() = State4::state_0x21;
            self->main_state() = MainState::state_4;
            self->sub_state() = 0;
            // Of the four branches, this one alone also sets the heading.
            self->heading() = half_turn;
        }
        return done();
    }
}

Answer start() {
    constexpr Frame frame{32, 16, s2, ra, s1, s0};

    ROUTINE(0x8010F0F8, 7) {
        frame.open();
        self = a0;
        CALL(resident_8006F0E4(), 0x8010F114, 3);
        self->byte_01() = true;
        // The contact stack is emptied before either path runs.
        CALL(empty_contact_stack(), 0x8010F120, 6);
        // Both bytes must agree: a nonzero 0x800BF816 with 0x800BF817 at 1 still takes the normal
        // path.
        IF (progress_800BF816, AND(0x8010F138, 4, progress_800BF817 == flagged_800BF817)) {
            RUN(0x8010F148, 0x8010F1F8, start_on_flagged_path());
        } else {
            RUN(0x8010F200, 0x8010F2B8, start_on_normal_path());
            JOIN(0x8010F2D4, 4);
            // The flagged path makes this same state change itself, before it writes its main
            // state. Here it comes after the branch on the progress bytes, so main state 4 may
            // already be set when it runs.
            CALL(resident_object_change_state(self, Change::state_2, 0), 0x8010F2E4);
        }
        BLOCK(0x8010F2E4, 2);
        // Both paths meet here, so this call comes after the actor's first state has been chosen.
        CALL(resident_8003315C(self), 0x8010F2EC, 6);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_z, func_8010F0F8, start());
