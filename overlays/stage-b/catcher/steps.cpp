// Steps of the catcher as routines of their own, for any record laid out like it: the closing routine, the effect
// step, the id step and the contact probe, and the pad-press counter and the signal consumer.
#include "overlays/stage-b/catcher/catcher.h"

namespace stage_b::catcher {
namespace {

constexpr Frame small_frame{24, 16, s0, ra};

Answer close_and_fade() {
    constexpr Frame frame{40, 32, s0, ra};
    constexpr Ref<Catcher> self{s0};
    constexpr u8 variant_mask = 0x7F, variant_11 = 11;
    enum { closing, fading };

    ROUTINE(0x8012C7CC, 12) {
        frame.open();
        self = a0;
        SELECT(self->sub_state())
        WHEN(closing) {
            BLOCK(0x8012C7FC, 16);
            self->byte_46() &= 1;
            ++self->sub_state();
            CALL(emit_effect_1286(self), 0x8012C83C, 10);
            if ((self->variant() & variant_mask) == variant_11) {
                CALL(routine::spawn_state_machine_actor(self, 1 - self->byte_46(), 0), 0x8012C864);
            }
        }
        WHEN(fading) {
        }
        else return frame.ret();
        BLOCK(0x8012C864, 18);
        fade_step(self);
        return frame.ret();
    }
}

Answer effect_step() {
    constexpr Frame frame{40, 32, ra};
    constexpr Ref<Catcher> self{a0};
    constexpr Int rate_limited{a1};

    ROUTINE(0x8012C8AC, 8) {
        frame.open();
        if (rate_limited) {
            BLOCK(0x8012C8CC, 10);
            if (!effect_is_due(self)) goto finish;
        }
        JOIN(0x8012C8F4, 12);
        CALL(emit_effect_1282(self), 0x8012C924);
    finish:
        BLOCK(0x8012C924, 4);
        return frame.ret();
    }
}

Answer id_step() {
    constexpr Ref<Catcher> self{s0};
    constexpr Int first_id{a1};

    ROUTINE(0x8012C934, 10) {
        small_frame.open();
        self = a0;
        if (first_id) {
            CALL(send_id(self, 0), 0x8012C95C, 2);
        } else {
            RUN(0x8012C9A4, 0x8012C9C4, run_id_sequence<u16>(self));
        }
        JOIN(0x8012C9D0, 4);
        return small_frame.ret();
    }
}

/// Answers the outcome code.
Answer contact_probe_routine() {
    constexpr Ref<Catcher> self{s0};

    ROUTINE(0x8012C9E0, 9) {
        small_frame.open();
        self = a0;
        RUN(0x8012CA04, 0x8012CA54, contact_probe(self));
        JOIN(0x8012CA6C, 5);
        return small_frame.ret(self->outcome());
    }
}

/// The signal consumer: answers whether the outcome check fired.
Answer consume_signal() {
    // the grabber record: its contact signal +0x5F and side +0xBE stand where the catcher keeps its outcome code and
    // direction, and its second phase, main state 2, where the catcher has its outcome phase
    constexpr Ref<Catcher> grabber{a0};

    ROUTINE(0x8012CA80, 8) {
        RUN(0x8012CAAC, 0x8012CB08, check_outcome(grabber));
        if (passed()) return ret(true);
        BLOCK(0x8012CB10, 2);
        return ret(false);
    }
}

// the grabber record, as in consume_signal; its pad-press counter +0x6C stands where the catcher keeps its press
// counter
constexpr Ref<Catcher> grabber{a3};

/// The pad-press counter.
Answer count_pad_presses() {
    constexpr Address clear_press_counter_6C_routine = 0x8012CBC8, bare_return = 0x8012CBCC;

    ROUTINE(0x8012CB18, 28) {
        grabber = a0;
        SELECT(count_press(grabber, ++grabber->press_counter_6C()))
        WHEN(Press::too_few) return leave(bare_return);
        WHEN(Press::late) return leave(clear_press_counter_6C_routine);
        return ret();
    }
}

Answer clear_press_counter_6C() {
    ROUTINE(0x8012CBC8, 1) {
        grabber->press_counter_6C() = 0;
        JOIN(0x8012CBCC, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_b::catcher

BODY(stage_b, func_8012C7CC, catcher::close_and_fade());
BODY(stage_b, func_8012C8AC, catcher::effect_step());
BODY(stage_b, func_8012C934, catcher::id_step());
BODY(stage_b, func_8012C9E0, catcher::contact_probe_routine());
BODY(stage_b, func_8012CA80, catcher::consume_signal());
BODY(stage_b, func_8012CB18, catcher::count_pad_presses());
BODY(stage_b, func_8012CBC8, catcher::clear_press_counter_6C());
