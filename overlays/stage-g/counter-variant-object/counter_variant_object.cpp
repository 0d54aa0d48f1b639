// An object of stage G whose variant follows the counter byte. On flag value 3 it starts a sequence and then the
// sequence of its variant before it is back in state 0, variant 0 raising the counter byte once; the trigger byte
// instead starts the trigger's sequence, after which the object ends.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-g/assets.h"

namespace stage_g::counter_variant_object {
namespace {

constexpr u8 sequence_started = 1;  // Actor::marker_byte, written whenever the class starts a sequence
constexpr u8 condition_met = 255;   // Actor::condition_byte: states 1 and 2 wait until it reads this

enum State : u8 { state_0, state_1, state_2 };
/// Actor::variant_byte: which sequence state 1 starts, from stage_g_counter_byte at set-up (below 2, up to
/// 254, 255); the trigger gives variant 3, which ends the object.
enum Variant : u8 { variant_0, variant_1, variant_2, variant_3 };

constexpr u8 flag_value = 3;     // Actor::flag_byte, written outside this class
constexpr u8 trigger_value = 2;  // stage_g_trigger_byte
constexpr Address flag_sequence{0x8012B504}, trigger_sequence{0x8012B5C8};
constexpr Table<u32> variant_sequences{0x8012B5BC};
constexpr Routine state_0_handler{0x80120564}, state_1_handler{0x80120610}, state_2_handler{0x8012067C};

constexpr Ref<Actor> self{s0};

/// The class driver: the set-up on its first run, then the shared per-run calls around the handler of the state.
Answer drive() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int lifecycle{v1}, state{v1}, count{v1};

    ROUTINE(0x801203F0, 8) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle_byte();
        v0 = s32(lifecycle) < 2;  // in the delay slot of the test for 1
        if (lifecycle == Life::running) goto run;
        RUN(0x80120410, 0x8012043C, section::choose_tree_in_registers<section::tree_of_four>(lifecycle, v0));
        SELECT(verdict())
        WHEN(Life::set_up) goto set_up;
        WHEN(Life::state_3) goto call_8007A624;
        else goto leave;

    set_up:
        BLOCK(0x80120444, 7);
        CALL(resident_object_set_state_table(self, stage_g_class_table, flag_sequence), 0x80120460, 4);
        CALL(resident_80041718(self, 0, 0), 0x80120470, 6);
        count = stage_g_counter_byte;
        if (count >= 2) goto count_2_or_more;
        BLOCK(0x80120488, 2);
        self->variant_byte() = variant_0;
        goto next_lifecycle;
    count_2_or_more:
        BLOCK(0x80120490, 2);
        v0 = variant_1;
        if (count != progress_255) goto variant_chosen;
        BLOCK(0x80120498, 1);
        v0 = variant_2;
    variant_chosen:
        JOIN(0x8012049C, 1);
        self->variant_byte() = u8(v0);
    next_lifecycle:
        JOIN(0x801204A0, 5);
        self->lifecycle_byte() = self->lifecycle_byte() + 1;
        goto leave;

    run:
        BLOCK(0x801204B4, 4);
        self->byte_01() = 1;
        CALL(resident_80077E7C(self), 0x801204C4, 2);
        CALL(resident_80041098(self), 0x801204CC, 2);
        CALL(resident_8004190C(self), 0x801204D4, 4);
        state = self->state();
        if (state == state_1) goto state_1_handler;
        BLOCK(0x801204E4, 2);
        if (state >= 2) goto above_1;
        BLOCK(0x801204EC, 2);
        if (state == state_0) goto state_0_handler;
        BLOCK(0x801204F4, 2);
        goto after_handler;
    above_1:
        BLOCK(0x801204FC, 2);
        if (state == state_2) goto state_2_handler;
        BLOCK(0x80120504, 2);
        goto after_handler;

    state_0_handler:
        BLOCK(0x8012050C, 2);
        CALL(state_0_handler(self), 0x80120514, 2);
        goto after_handler;
    state_1_handler:
        BLOCK(0x8012051C, 2);
        CALL(state_1_handler(self), 0x80120524, 2);
        goto after_handler;
    state_2_handler:
        BLOCK(0x8012052C, 2);
        CALL(state_2_handler(self), 0x80120534);
    after_handler:
        JOIN(0x80120534, 2);
        CALL(resident_800518FC(self), 0x8012053C, 2);
        self->flag_byte() = 0;
        goto leave;

    call_8007A624:
        BLOCK(0x80120544, 2);
        CALL(resident_8007A624(self), 0x8012054C);
    leave:
        BLOCK(0x8012054C, 4);
        return frame.ret();
    }
}

/// Waits for flag value 3, which starts a sequence and leads to state 1, or for the trigger byte, which starts the
/// trigger's sequence and leads to state 2.
Answer state_0_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80120564, 8) {
        frame.open();
        self = a0;
        if (self->flag_byte() != flag_value) goto no_flag;
        BLOCK(0x80120584, 5);
        CALL(resident_80040D68(self, flag_sequence), 0x80120598, 6);
        self->marker_byte() = sequence_started;
        CALL(resident_80041768(self, 0, 8), 0x801205B0, 3);
        CALL(resident_80042354(1, 1), 0x801205BC, 3);
        v0 = state_1;
        goto set_state;

    no_flag:
        BLOCK(0x801205C8, 5);
        if (stage_g_trigger_byte != trigger_value) goto leave;
        BLOCK(0x801205DC, 3);
        stage_g_trigger_byte = 0;
        CALL(resident_80040D68(self, trigger_sequence), 0x801205E8, 4);
        self->marker_byte() = sequence_started;
        self->variant_byte() = variant_3;
        v0 = state_2;
    set_state:
        JOIN(0x801205F8, 1);
        self->state() = u8(v0);
    leave:
        JOIN(0x801205FC, 4);
        return frame.ret();
    }
}

/// Once +0x71 reads 255, starts the sequence that the variant picks.
Answer state_1_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x80120610, 8) {
        frame.open();
        self = a0;
        if (self->condition_byte() != condition_met) goto leave;
        BLOCK(0x80120630, 7);
        CALL(resident_80040D68(self, variant_sequences[self->variant_byte()]), 0x8012064C, 4);
        CALL(resident_80041768(self, 10, 4), 0x8012065C, 4);
        self->marker_byte() = sequence_started;
        self->state() = state_2;
    leave:
        JOIN(0x8012066C, 4);
        return frame.ret();
    }
}

/// At the next 255 in +0x71: back to state 0, the counter byte raised first by variant 0, or the end for variant 3.
Answer state_2_handler_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int variant{v1};

    ROUTINE(0x8012067C, 8) {
        frame.open();
        self = a0;
        if (self->condition_byte() != condition_met) goto leave;
        BLOCK(0x8012069C, 4);
        variant = self->variant_byte();
        if (variant == variant_0) goto raise_count;
        BLOCK(0x801206AC, 2);
        if (variant == variant_3) goto end;
        BLOCK(0x801206B4, 2);
        goto back_to_state_0;

    raise_count:
        BLOCK(0x801206BC, 10);
        stage_g_counter_byte = stage_g_counter_byte + 1;
        self->variant_byte() = self->variant_byte() + 1;
        goto back_to_state_0;

    end:
        BLOCK(0x801206E4, 3);
        self->lifecycle_byte() = Life::state_3;
        goto leave;

    back_to_state_0:
        BLOCK(0x801206F0, 4);
        CALL(resident_80041768(self, 0, 4), 0x80120700, 2);
        self->state() = state_0;
        self->sub_state() = 0;
    leave:
        JOIN(0x80120708, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_g::counter_variant_object

BODY(stage_g, func_801203F0, stage_g::counter_variant_object::drive());
BODY(stage_g, func_80120564, stage_g::counter_variant_object::state_0_handler_body());
BODY(stage_g, func_80120610, stage_g::counter_variant_object::state_1_handler_body());
BODY(stage_g, func_8012067C, stage_g::counter_variant_object::state_2_handler_body());
