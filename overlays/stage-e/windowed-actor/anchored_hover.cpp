// The anchored actor's hover: a sequence started on its linked record, then a countdown of frames in which its bob
// phase drifts at random and its height follows a small cosine term.
#include "game/services.h"
#include "overlays/stage-e/windowed-actor/windowed.h"

namespace stage_e::windowed {
namespace {

enum HoverStep : u8 { starting, running };
constexpr s32 value_6 = 6;

/// 1 once the countdown that the first call loads has run out.
Answer anchored_hover_body() {
    constexpr Frame frame{40, 16, s0, s1, s2, s3, ra};
    constexpr Ref<WindowedActor> self{s1};
    constexpr Int answer{s2}, a2_then_y0{s3}, id{a3};
    constexpr Int p{v0}, k{v1};
    constexpr Var<u8> step{v0};
    constexpr Var<u16> phase{v0};

    ROUTINE(0x80118F90, 14) {
        frame.open();
        self = a0;
        s0 = self + 0x60;
        answer = 0;
        a2_then_y0 = a2;
        id = a1;
        step = self->step();
        if (step == starting) goto set_up;
        BLOCK(0x80118FC8, 3);
        if (step == running) goto run;
        BLOCK(0x80118FD4, 2);
        v0 = 0;
        goto finish;
    set_up:
        BLOCK(0x80118FDC, 4);
        if (self->sequence_id() == u8(id)) goto countdown;
        BLOCK(0x80118FEC, 5);
        self->sequence_id() = u8(id);
        p = windowed_sequence_block;
        RUN(0x80119000, 0x80119044, pick_sequence_entry(id, k));
        JOIN(0x80119048, 11);
        self->linked()->sequence_data() = p + Table<u32>{u32(p)}[k + 1];
        CALL(resident_80077CFC(self, stage_e_data_80139B24, id, value_6), 0x80119074);
    countdown:
        BLOCK(0x80119074, 4);
        self->step_countdown() = u16(a2_then_y0);
        ++self->step();
    run:
        JOIN(0x80119084, 2);
        CALL(resident_rand(), 0x8011908C, 8);
        phase = self->bob_phase() + (s32(v0) >> 9);
        self->bob_phase() = phase;
        a2_then_y0 = self->y();
        CALL(resident_cos(s16(phase)), 0x801190AC, 13);
        {
            const s32 y1 = self->y();
            self->y() = y1 + ((s32(a2_then_y0) + (s32(v0) >> 6) - y1) >> 5);
            const u16 old = self->step_countdown();
            self->step_countdown() = old - 1;
            if (s16(old) > 0) goto give_answer;
        }
        BLOCK(0x801190E0, 1);
        answer = 1;
    give_answer:
        JOIN(0x801190E4, 1);
        v0 = answer;
    finish:
        JOIN(0x801190E8, 7);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e::windowed

BODY(stage_e, func_80118F90, stage_e::windowed::anchored_hover_body());
