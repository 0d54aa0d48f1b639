// A cover over the ground's marked faces: it steps through its palettes, has those faces hidden, and fades away.
#include "game/compare_tree.h"
#include "game/stage-b/zones.h"
#include "overlays/stage-b/effects/model_effect.h"

namespace stage_b_effects {
namespace {

// dissolve writes both fields and draw_cover only reads them, so the drawn palette and fade follow
// from the state dissolve last left.
struct Cover : EffectActor {
    FIELD(s16, palette_step, 0x4E)
    FIELD(u32, fade, 0x50)  // 4096 is black
};

constexpr Address cover_model = 0x801435D0;
constexpr s32 palette_steps = 25, cover_bias = -50;

/// `progress` is the byte that the stage's ground goes by.
Answer dissolve(Cell<u8> progress) {
    constexpr Frame frame{0x18, 0x10, ra};
    // The actor can stay in a0 because release_actor, the one call here, is its last use.
    constexpr Ref<Cover> self{a0};
    constexpr Int state{v1};

    ROUTINE(0x8013CE14, 6) {
        frame.open();
        state = self->main_state();
        a1 = 1;
        RUN(0x8013CE2C, 0x8013CE54, section::pass_short_tree_of_four(state));
        SELECT(state)
        WHEN(Life::set_up, Life::running) {
            // Set-up goes straight on into the running step, so the first call can already advance
            // the palette.
            if (state == Life::set_up) {
                BLOCK(0x8013CE5C, 4);
                self->main_state() = Life::running;
                self->fade() = 0;
                self->palette_step() = 0;
                self->depth_bias() = cover_bias;
            }
            JOIN(0x8013CE6C, 6);
            // The step advances only on odd values of frame_counter. If the counter rises by one
            // per call and set-up falls on 100, step 1 comes at 101 and step 25 at 149. The
            // equality test relies on set-up having started the step at 0.
            IF (frame_counter & 1, AND(0x8013CE84, 8, ++self->palette_step() == palette_steps)) {
                BLOCK(0x8013CEA4, 4);
                // Written once, while fade is still 0; fading starts on the next call, so the
                // faces are marked hidden before the cover begins to go.
                progress = stage_b_zones::faces_hidden_from;
                self->main_state() = Life::state_2;
            }
            JOIN(0x8013CEB4, 1);
            JOIN(0x8013CEB8, 2);
            self->frame_flag() = true;
        }
        WHEN(Life::state_2) {
            BLOCK(0x8013CEC0, 7);
            // The sum may pass 4096 if slow_fade does not divide it, hence the test for at least
            // 4096. palette_step stays at 25 throughout the fade.
            if ((self->fade() += slow_fade) >= u32{fixed_one}) {
                BLOCK(0x8013CEDC, 1);
                // The release waits for the next call; this one still sets frame_flag below.
                self->main_state() = Life::released;
            }
            JOIN(0x8013CEE0, 2);
            self->frame_flag() = true;
        }
        WHEN(Life::released) {
            BLOCK(0x8013CEE8, 2);
            CALL(release_actor(self), 0x8013CEF0);
        }
        BLOCK(0x8013CEF0, 4);
        return frame.ret();
    }
}

Answer draw_cover() {
    constexpr Frame frame{0x18, 0x10, s0, ra};
    // Kept in s0, which survives the place_effect call, as the model call reads the actor again.
    constexpr Ref<Cover> self{s0};

    STORES(0x8013CF04, 0x8013CF1C, 0x8013CF44);
    ROUTINE(0x8013CF00, 18) {
        frame.open();
        self = a0;
        set_fade(self->fade());
        CALL(place_effect(self->position(), resident_800A1CD4, self->rotation()), 0x8013CF48, 6);
        CALL(draw_effect_model(cover_model, self->palette_step(), self->depth_bias(), 0), 0x8013CF60, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_effects

BODY(stage_b, func_8013CE14, stage_b_effects::dissolve(hidden_faces_progress));
// The same routine serves another stage; only the progress byte differs.
BODY(stage_e, func_8012EB1C, stage_b_effects::dissolve(progress_800BF916));
BODY(stage_b, func_8013CF00, stage_b_effects::draw_cover());
