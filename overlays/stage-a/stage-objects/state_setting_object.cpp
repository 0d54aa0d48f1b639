// A fixed-position object that sets the main actor's state. Triggered, it sets the main actor's states and waits
// until other code clears its +0x5E; then, by a progress byte, it finishes or re-arms.
#include "game/compare_tree.h"
#include "game/maths.h"
#include "overlays/stage-a/stage-objects/steps.h"

using namespace object_steps;

namespace {

struct StateSettingObject : Actor {
    FIELD(u8, triggered_byte, 0x5E)  // 1 when triggered; other code clears it
};

// The order matters: run() goes from armed (0) to triggered (1) with an increment. It has no case
// for finished (2), in which only its closing steps run.
enum SubState { armed, triggered, finished };

constexpr int kind_number = 89, set_up_id = 35;

constexpr Routine state_setting_object_behaviour{0x8012485C};

constexpr Ref<StateSettingObject> self{s0};

// Asked in two places: at set-up, to start in finished, and in run() once the triggered byte
// clears, to choose between finishing and arming again.
bool finishes() { return progress_800BF8F8 == progress_255; }

void set_up() {
    self->x() = 11524;
    self->y() = -3984;
    self->z() = 6638;
    self->heading() = -728;
    set_halves_80_to_86(self, 940, 1880, 128, 256);
    self->rotation_z() = 0;
    self->trigger_byte() = 0;
    ++self->main_state();
    // When the byte already holds progress_255, the object starts in finished with its x rotation
    // at minus a quarter turn. The other branch does not write state(), so run() starts from the
    // value the record came with.
    if (finishes()) {
        self->state() = finished;
        self->rotation_x() = -quarter_turn;
    } else {
        self->kind_active_byte() = 1;
        self->rotation_x() = 0;
    }
}

Answer run() {
    SECTION(0x80124960) {
        BLOCK(0x80124960, 5);
        // A zero here ends the object from any sub-state: the closing steps are skipped, and the
        // next call takes the state_3 case.
        if (!progress_800BF816) {
            self->main_state() = Life::state_3;
            return done();
        }
        BLOCK(0x80124974, 6);
        SELECT(self->state())
        WHEN(armed) {
            IF (AT(0x80124990, 4, self->trigger_byte() == trigger_value)) {
                BLOCK(0x801249A0, 8);
                set_main_actor_state_bytes(state_33);
                main_actor->byte_61() = 0;
                CALL(resident_80042354(1, 2), 0x801249C0, 6);
                // Set before the sub-state moves on, because the triggered case takes a zero in
                // this byte as the sign to finish or re-arm.
                self->triggered_byte() = true;
                ++self->state();
            }
        }
        WHEN(triggered) {
            IF (AT(0x801249D8, 4, !self->triggered_byte())) {
                BLOCK(0x801249E8, 9);
                if (finishes()) {
                    self->kind_active_byte() = 2;
                    self->state() = finished;
                } else {
                    self->state() = armed;
                }
            }
        }
        JOIN(0x80124A0C, 3);
        CALL(set_and_call_80077EBC(self->byte_01(), self), 0x80124A18, 2);
        CALL(resident_80051C8C(self), 0x80124A20, 2);
        // Cleared last, whatever the sub-state, so a trigger that comes while the object is
        // triggered or finished is dropped, not kept for later.
        self->trigger_byte() = 0;
        return done();
    }
}

Answer state_setting_object_behaviour_body() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Int main_state{s1};  // as read on entry

    ROUTINE(0x8012485C, 10) {
        frame.open();
        self = a0, s2 = 1;
        // Read once, so the increment in set_up() takes effect at the next call and run() does not
        // follow in the same one.
        main_state = self->main_state();
        RUN(0x80124884, 0x801248AC, section::pass_short_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801248B4, 4);
            CALL(resident_80051B70(self, set_up_argument, set_up_id), 0x801248C4, 32);
            set_up();
        }
        WHEN(Life::state_1) RUN(0x80124960, 0x80124A20, run());
        WHEN(Life::state_3) {
            BLOCK(0x80124A28, 2);
            CALL(resident_8007A624(self), 0x80124A30);
        }
        BLOCK(0x80124A30, 6);
        return frame.ret();
    }
}

/// Answers the new record, or 0.
Answer spawn_state_setting_object() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<Actor> caller{a0};
    constexpr Ref<StateSettingObject> new_record{v0};
    constexpr Var<u8> byte_read{v1};

    ROUTINE(0x80124A48, 6) {
        frame.open();
        CALL(resident_actor_alloc(caller, 1, 4, kind_number), 0x80124A60, 13);
        // With no record, v0 stays 0 and goes back as the answer. The position is not set here;
        // the behaviour routine's set-up does that.
        if (new_record) {
            byte_read = new_record->byte_28();  // read before the other stores
            new_record->behaviour() = state_setting_object_behaviour;
            new_record->triggered_byte() = false;
            // Adds bit 0x80 and keeps the others: 0x01 becomes 0x81.
            new_record->byte_28() = byte_read | 0x80;
        }
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8012485C, state_setting_object_behaviour_body());
BODY(stage_a, func_80124A48, spawn_state_setting_object());
