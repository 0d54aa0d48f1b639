// A small timed handler and the drawer of its fixed model: state 1 counts odd frames up to 25 and then sets the
// progress byte that the cell list draw driver goes by; state 2 raises the growth by 0xCC a frame up to 4096.
#include "game/compare_tree.h"
#include "game/stage-b/zones.h"
#include "overlays/stage-b/effects/model_effect.h"

namespace stage_b_effects {
namespace {

struct TimedModelEffect : EffectActor {
    FIELD(s16, odd_frame_count, 0x4E)
    FIELD(u32, growth, 0x50)  // the drawer stores it at 0x1F800090
};

constexpr Address fixed_model = 0x801435D0;
constexpr s32 odd_frame_limit = 25, first_bias = -50;

/// `progress` is the byte that the cell list draw driver goes by.
Answer count_and_grow(Cell<u8> progress) {
    constexpr Frame frame{0x18, 0x10, ra};
    constexpr Ref<TimedModelEffect> self{a0};
    constexpr Int state{v1};

    ROUTINE(0x8013CE14, 6) {
        frame.open();
        state = self->main_state();
        a1 = 1;
        RUN(0x8013CE2C, 0x8013CE54, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            if (state == Life::set_up) {
                BLOCK(0x8013CE5C, 4);
                self->main_state() = Life::running;
                self->growth() = 0;
                self->odd_frame_count() = 0;
                self->depth_bias() = first_bias;
            }
            JOIN(0x8013CE6C, 6);
            IF (frame_counter & 1, AND(0x8013CE84, 8, ++self->odd_frame_count() == odd_frame_limit)) {
                BLOCK(0x8013CEA4, 4);
                progress = stage_b_zones::faces_hidden_from;
                self->main_state() = Life::state_2;
            }
            JOIN(0x8013CEB4, 1);
            JOIN(0x8013CEB8, 2);
            self->frame_flag() = true;
        }
        WHEN(Life::state_2) {
            BLOCK(0x8013CEC0, 7);
            if ((self->growth() += slow_fade) >= u32{fixed_one}) {
                BLOCK(0x8013CEDC, 1);
                self->main_state() = Life::ending;
            }
            JOIN(0x8013CEE0, 2);
            self->frame_flag() = true;
        }
        WHEN(Life::ending) {
            BLOCK(0x8013CEE8, 2);
            CALL(resident_8007A624(self), 0x8013CEF0);
        }
        BLOCK(0x8013CEF0, 4);
        return frame.ret();
    }
}

Answer draw_fixed_model() {
    constexpr Frame frame{0x18, 0x10, s0, ra};
    constexpr Ref<TimedModelEffect> self{s0};

    STORES(0x8013CF04, 0x8013CF1C, 0x8013CF44);
    ROUTINE(0x8013CF00, 18) {
        frame.open();
        self = a0;
        set_fade(self->growth());
        CALL(resident_800318A0(self->position(), resident_800A1CD4, self->rotation()), 0x8013CF48, 6);
        CALL(draw_effect_model(fixed_model, self->odd_frame_count(), self->depth_bias(), 0), 0x8013CF60, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_effects

BODY(stage_b, func_8013CE14, stage_b_effects::count_and_grow(progress_800BF917));
BODY(stage_e, func_8012EB1C, stage_b_effects::count_and_grow(progress_800BF916));
BODY(stage_b, func_8013CF00, stage_b_effects::draw_fixed_model());
