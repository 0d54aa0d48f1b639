// The actor set's top routine: once a frame, by the actor's main state, it runs one of the two state dispatchers with
// the controller words that the actor is to see (live, cleared, or the scratchpad's substitute words), then the
// resident_800597AC call for the actor, and puts the controller words back.
#include "game/actor_set.h"
#include "game/input.h"

namespace stage_f_actor_set {
namespace {

struct TopRoutine {
    Address main_state_table;  // five words, by main state
    Address first_dispatcher, second_dispatcher;
};

void clear_axes() {
    pad_state->axis_x() = 0;
    pad_state->axis_y() = 0;
}

Answer run_actor(TopRoutine copy) {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<ActorSetActor> self{s2};
    constexpr Int saved_buttons{s1}, saved_button_word{s0}, main_state{v1};
    constexpr int main_states = 5;

    ROUTINE(0x80112220, 10) {
        frame.open();
        self = a0;
        if (u32(main_state = self->main_state()) >= main_states) goto finish;
        BLOCK(0x80112248, 8);
        JUMP(Table<u32>{copy.main_state_table}[main_state])
        CASE(0x80112268, 3) {
            CALL(resident_80058648(self, 0), 0x80112274, 2);
            goto finish;
        }
        CASE(0x8011227C, 7) {
            saved_buttons = u16(pad_buttons), saved_button_word = u16(button_word);
            if (progress_800BF80F) goto zero_words;
            BLOCK(0x80112298, 4);
            if (!object_gate_byte) goto first_dispatch;
        zero_words:
            BLOCK(0x801122A8, 8);
            pad_buttons = 0;
            button_word = 0;
            if (pad_state->kind() != Pad::with_axes) goto first_dispatch;
            BLOCK(0x801122C8, 3);
            clear_axes();
        first_dispatch:
            JOIN(0x801122D4, 2);
            CALL(Routine{copy.first_dispatcher}(self), 0x801122DC, 2);
            goto close;
        }
        CASE(0x801122E4, 8) {
            saved_buttons = u16(pad_buttons), saved_button_word = u16(button_word);
            if (object_gate_byte) goto substitute;
            BLOCK(0x80112304, 3);
            pad_buttons = 0;
            button_word = 0;
            goto axes;
        substitute:
            BLOCK(0x80112310, 5);
            pad_buttons = substitute_pad_buttons;
            button_word = substitute_button_word;
        axes:
            JOIN(0x80112324, 5);
            if (pad_state->kind() != Pad::with_axes) goto second_dispatch;
            BLOCK(0x80112338, 3);
            clear_axes();
        second_dispatch:
            JOIN(0x80112344, 2);
            CALL(Routine{copy.second_dispatcher}(self), 0x8011234C);
        }
        ALSO(0x80112364);
        END_JUMP

    close:
        BLOCK(0x8011234C, 2);
        CALL(resident_800597AC(self), 0x80112354, 4);
        pad_buttons = saved_buttons;
        button_word = saved_button_word;
    finish:
        JOIN(0x80112364, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_actor_set

BODY(stage_f, func_80112220, stage_f_actor_set::run_actor({0x80109440, 0x80111884, 0x80111B10}));
BODY(stage_g, func_8010F63C, stage_f_actor_set::run_actor({0x80109270, 0x8010ED88, 0x8010F01C}));
BODY(stage_i, func_8010F654, stage_f_actor_set::run_actor({0x80109290, 0x8010ED6C, 0x8010EF80}));
