// The dispatchers of the two response actors: each sets its actor up once, then runs its kind's state routine.
#include "overlays/stage-f/response-actors/response_actor.h"

namespace stage_f_response {
namespace {

constexpr u8 set_up_code_bit_set = 1;
constexpr s16 lowered_by = 32;

/// The four-slot actor, whose set-up takes set-up code 1 and lowers y by 32 while the variant bit is set.
Answer four_slot_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int main_state{v1};

    ROUTINE(0x80123294, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == MainState::running) goto running;
        RUN(0x801232B4, 0x801232DC, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x801232E4, 7);
            CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x80123300, 6);
            if (variant_bit_set()) {
                BLOCK(0x80123318, 5);
                self->set_up_code() = set_up_code_bit_set;
                // The shift is relative to the y that the actor came with, so it may run only
                // once: 100 becomes 68, and a second pass would make it 36.
                self->y() = s16(self->y() - lowered_by);
                goto call_80041718;
            }
            BLOCK(0x8012332C, 1);
            self->set_up_code() = set_up_code;
        call_80041718:
            JOIN(0x80123330, 4);
            // Both paths have stored their code by now, so one call serves them by reading it back
            // from the actor.
            CALL(resident_80041718(self, self->set_up_code(), 0), 0x80123340, 8);
            {
                // Read again because v1, which held the main state, does not outlive the calls
                // above. The increment takes the actor out of set-up, and its state routine first
                // runs on a later call.
                const u8 was = self->main_state();
                self->half_58() = 0;
                self->half_54() = 0;
                self->heading() = four_slot_heading;
                self->main_state() = u8(was + 1);
            }
            goto finish;
        }
        WHEN(MainState::resident_8007A624_only) goto call_8007A624;
        else goto finish;

    running:
        BLOCK(0x80123360, 2);
        // Must come before the byte_01 test: the heading step and the slot response both write 1
        // there during this call.
        CALL(four_slot_state_routine(self), 0x80123368, 4);
        if (self->byte_01() != 0) {
            BLOCK(0x80123378, 2);
            CALL(resident_800518FC(self), 0x80123380);
        }
        BLOCK(0x80123380, 2);
        // Cleared once the state routine has had its chance to read it, so a trigger code lasts
        // for one running call. The routine looks at it in its idle state only, so a code that
        // arrives during a response is dropped, not queued.
        self->trigger_code() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80123388, 2);
        // The main state is not changed here, so the call repeats for as long as the actor stays
        // in this state.
        CALL(resident_8007A624(self), 0x80123390);
    finish:
        BLOCK(0x80123390, 5);
        return frame.ret();
    }
}

/// The home-placed actor, whose state routine places it at its home position.
Answer home_placed_actor() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int main_state{v1};

    ROUTINE(0x80123698, 8) {
        frame.open();
        self = a0;
        main_state = self->main_state();
        if (main_state == MainState::running) goto running;
        RUN(0x801236B8, 0x801236E0, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(MainState::set_up) {
            BLOCK(0x801236E8, 6);
            CALL(resident_object_set_state_table(self, stage_f_state_table, resident_800A3D18), 0x80123700, 6);
            self->set_up_code() = set_up_code;
            // There is no variant test in this set-up: the same constant goes to the field and to
            // the call, and y is left as it was.
            CALL(resident_80041718(self, set_up_code, 0), 0x80123718, 7);
            {
                const u8 was = self->main_state();
                self->half_58() = 0;
                self->half_54() = 0;
                self->heading() = home_placed_heading;
                self->main_state() = u8(was + 1);
            }
            goto finish;
        }
        WHEN(MainState::resident_8007A624_only) goto call_8007A624;
        else goto finish;

    running:
        BLOCK(0x80123734, 2);
        // The order matters as in the four-slot actor: state routine, byte_01 test, then the
        // clearing of the trigger code, which would hide the code from the routine if it came
        // first.
        CALL(home_placed_state_routine(self), 0x8012373C, 4);
        if (self->byte_01() != 0) {
            BLOCK(0x8012374C, 2);
            CALL(resident_800518FC(self), 0x80123754);
        }
        BLOCK(0x80123754, 2);
        self->trigger_code() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x8012375C, 2);
        CALL(resident_8007A624(self), 0x80123764);
    finish:
        BLOCK(0x80123764, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_response

BODY(stage_f, func_80123294, stage_f_response::four_slot_actor());
BODY(stage_f, func_80123698, stage_f_response::home_placed_actor());
