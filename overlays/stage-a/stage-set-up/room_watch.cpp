// Until its task is done, this turns the main actor out of one room whenever progress_800BF854 calls for that.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

// Waits for the main actor to be in room 3 with progress_800BF854 set, then sends it out with a
// substituted pad direction and rearms. room_watch goes by the main state and calls watch only
// while watched_progress is short of progress_done. watch keeps its own place in self->state(),
// moving on at most one step per pass.
enum WatchStep { watching, walking_out, leaving_room };

constexpr int watched_room = 3, screen_changing = 2;

constexpr Ref<Actor> self{a0};

Answer watch() {
    constexpr Int step{v1};

    SECTION(0x801159F4) {
        BLOCK(0x801159F4, 4);
        step = self->state();
        RUN(0x80115A04, 0x80115A28, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(watching) {
            IF (AT(0x80115A30, 5, entry_flag), AND(0x80115A44, 4, entry_byte == watched_room),
                AND(0x80115A54, 4, progress_800BF854)) {
                BLOCK(0x80115A64, 7);
                self->state() = walking_out;
                // The pad direction is substituted and the main actor's three state bytes go back
                // to 0 in the same pass.
                substitute_input_bits = Pad::right;
                main_actor->state() = 0;
                main_actor->sub_state() = 0;
                main_actor->step() = 0;
            }
        }
        WHEN(walking_out) {
            BLOCK(0x80115A80, 6);
            if (transition_state == screen_changing) {
                BLOCK(0x80115A98, 3);
                self->state() = leaving_room;
                // Clearing the request here keeps watch from starting over once it is back at
                // watching, until the byte is set again.
                progress_800BF854 = 0;
            }
        }
        WHEN(leaving_room) {
            // Both must be zero, so the gate byte is not cleared while a transition is still under
            // way.
            IF (AT(0x80115AA4, 5, !entry_flag), AND(0x80115AB8, 4, !transition_state)) {
                BLOCK(0x80115AC8, 3);
                self->state() = watching;
                object_gate_byte = 0;
            }
        }
        return done();
    }
}

Answer room_watch() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int life{v1};

    ROUTINE(0x8011597C, 7) {
        frame.open();
        life = self->main_state();
        RUN(0x80115998, 0x801159C8, section::pass_long_tree_of_four(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x801159D0, 2);
            self->main_state() = Life::running;
        }
        WHEN(Life::running) {
            BLOCK(0x801159D8, 5);
            // This is tested before watch, so a finished task ends the watch from any step.
            if (watched_progress == progress_done) {
                BLOCK(0x801159EC, 2);
                self->main_state() = Life::released;
            } else {
                RUN(0x801159F4, 0x80115AC8, watch());
            }
        }
        WHEN(Life::released) {
            BLOCK(0x80115AD4, 2);
            CALL(resident_8007ADD0(self), 0x80115ADC);
        }
        BLOCK(0x80115ADC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011597C, room_watch());
