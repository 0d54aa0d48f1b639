// Two turning columns that fade in, grow taller and fade out again.
#include "game/compare_tree.h"
#include "game/copy.h"
#include "overlays/stage-b/effects/model_effect.h"

namespace stage_b_effects {
namespace {

// Kept at +0x50 of the whirl: the run routines step these values each running frame, and the
// drawer only reads them.
struct WhirlLook : Record {
    FIELD(s16, fade, 0)  // 4096 is black
    FIELD(s16, texture_phase, 2)
    FIELD(s16, height, 4)  // eight times its scale
};

struct Whirl : EffectActor {
    FIELD(u8, attribute, 0x29)
    FIELD(s16, heading, 0x4A)
    NESTED(WhirlLook, look, 0x50)
};

// Held in the byte that start() sets and stepped only while the main state is running. The value
// of starting must stay 0, because the slow whirl enters it by clearing the byte.
enum State { starting, appearing, vanishing };
// 409, which does not divide 4096 evenly: ten steps down from 4096 leave 6, so an eleventh is
// taken.
constexpr s32 fade_step = fixed_one / 10;

constexpr Frame frame{0x18, 0x10, ra};
constexpr Ref<Whirl> self{a0};
constexpr Ref<WhirlLook> look{a2};
// life and fade share v1, so life is lost once fade_in or fade_out loads the level. Branch on it
// before then.
constexpr Int life{v1}, state{a1}, fade{v1};

// The heading is the upper half of the rotation's xy word, so it starts from 0 as well.
void clear_motion() {
    self->attribute() = 0;
    self->rotation()->xy_word() = 0;
    self->rotation()->z_word() = 0;
}

void start() {
    look->fade() = fixed_one;
    look->texture_phase() = 0;
    look->height() = 0;
    self->state() = appearing;
}

/// The last step overshoots, to a little brighter than the model's own colours.
Answer fade_in() {
    // Block addresses here are offsets from the section's start, since both whirls run this code:
    // 0x10 is 0x8013C108 in the slow one and 0x8013C254 in the fast one.
    SECTION(0) {
        BLOCK(0x00, 4);
        fade = look->fade();
        // From 4096 the eleventh step leaves -403, and the level then stays there until the state
        // changes.
        if (fade > 0) {
            BLOCK(0x10, 1);
            look->fade() = fade - fade_step;
        }
        return done();
    }
}

Answer fade_out() {
    SECTION(0) {
        BLOCK(0x00, 5);
        fade = look->fade();
        // From -403 eleven steps reach exactly 4096. The twelfth call finds the level full and
        // ends the run, so the black level lasts a frame before the release.
        if (fade < fixed_one) {
            BLOCK(0x14, 2);
            look->fade() = fade + fade_step;
        } else {
            BLOCK(0x1C, 1);
            self->main_state() = Life::state_2;
        }
        return done();
    }
}

// ---- the slow one ----

Answer turn_slowly() {
    constexpr s32 growth = 6, turn_speed = 34, vanishing_height = 128;

    SECTION(0x8013C0AC) {
        BLOCK(0x8013C0AC, 4);
        state = self->state();
        RUN(0x8013C0BC, 0x8013C0DC, section::pass_short_tree_of_three(state));
        SELECT(state)
        WHEN(starting) {
            BLOCK(0x8013C0E4, 5);
            start();
        }
        WHEN(appearing) {
            RUN(0x8013C0F8, 0x8013C108, fade_in());
            JOIN(0x8013C10C, 5);
            // Tests the height left by the frame before. Growth starts in the starting frame, so
            // the 22nd appearing frame is the first to see enough, 132, long after the fade in has
            // finished.
            if (look->height() >= vanishing_height) {
                BLOCK(0x8013C120, 2);
                self->state() = vanishing;
            }
        }
        WHEN(vanishing) {
            RUN(0x8013C128, 0x8013C144, fade_out());
        }
        JOIN(0x8013C148, 9);
        // Reached from all three states, so the column still grows and turns while it fades out.
        look->height() += growth;
        self->heading() += turn_speed;
        CALL(resident_8002B278(self), 0x8013C16C, 2);
        return done();
    }
}

Answer run_slow_whirl() {
    ROUTINE(0x8013C050, 6) {
        frame.open();
        look = self->look();
        life = self->main_state();
        RUN(0x8013C068, 0x8013C090, section::pass_long_effect_tree(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8013C098, 5);
            clear_motion();
            // Writes the whole word, which also clears the state byte to starting. The run itself
            // begins on the next frame.
            self->state_word() = Life::running;
        }
        WHEN(Life::running) {
            RUN(0x8013C0AC, 0x8013C16C, turn_slowly());
        }
        WHEN(Life::state_2, Life::released) {
            BLOCK(0x8013C174, 2);
            CALL(release_actor(self), 0x8013C17C);
        }
        BLOCK(0x8013C17C, 4);
        return frame.ret();
    }
}

// ---- the fast one, whose texture streams ----

Answer turn_fast() {
    constexpr s32 growth = 9, turn_speed = full_turn / 10, vanishing_height = 384, phase_step = 2, phase_mask = 31;

    SECTION(0x8013C1F0) {
        BLOCK(0x8013C1F0, 5);
        {  // the heading is read before the state
            const s32 heading = self->heading();
            state = self->state();
            self->heading() = heading + turn_speed;
        }
        RUN(0x8013C204, 0x8013C228, section::pass_wide_tree_of_three(state));
        SELECT(state)
        WHEN(starting) {
            BLOCK(0x8013C230, 5);
            start();
        }
        WHEN(appearing) {
            RUN(0x8013C244, 0x8013C254, fade_in());
            JOIN(0x8013C258, 9);
            // Tested after this frame's growth, unlike in the slow whirl, and the starting frame
            // adds none: the 43rd appearing frame reaches 387.
            if ((look->height() += growth) >= vanishing_height) {
                BLOCK(0x8013C27C, 2);
                self->state() = vanishing;
            }
        }
        WHEN(vanishing) {
            RUN(0x8013C284, 0x8013C2A0, fade_out());
            JOIN(0x8013C2A4, 4);
            look->height() += growth;
        }
        JOIN(0x8013C2B4, 6);
        // Runs through the even values 0 to 30 and repeats every 16 frames. The mask relies on the
        // step dividing 32.
        look->texture_phase() = (look->texture_phase() + phase_step) & phase_mask;
        CALL(resident_8002B278(self), 0x8013C2CC, 2);
        return done();
    }
}

Answer run_fast_whirl() {
    ROUTINE(0x8013C18C, 6) {
        frame.open();
        look = self->look();
        life = self->main_state();
        // A comparand for the tests on life; turn_fast later reuses a1 for the state.
        a1 = 1;
        RUN(0x8013C1A4, 0x8013C1CC, section::pass_long_effect_tree(life));
        SELECT(life)
        WHEN(Life::set_up) {
            BLOCK(0x8013C1D4, 7);
            clear_motion();
            self->main_state() = Life::running;
            self->state() = starting;
            self->sub_state() = 0;
        }
        WHEN(Life::running) {
            RUN(0x8013C1F0, 0x8013C2CC, turn_fast());
        }
        WHEN(Life::state_2, Life::released) {
            BLOCK(0x8013C2D4, 2);
            CALL(release_actor(self), 0x8013C2DC);
        }
        BLOCK(0x8013C2DC, 4);
        return frame.ret();
    }
}

/// `base_scale` holds a byte each for x, y and z; the whirl's height takes the place of y.
Answer draw_whirl(Address model, Address base_scale) {
    constexpr Frame drawer_frame{0x20, 0x18, s0, ra};
    constexpr LocalTable<u8> scale{0x10};
    // Kept in s0 because the texture phase is still needed after the placing call, which may
    // overwrite a2.
    constexpr Ref<WhirlLook> kept_look{s0};
    constexpr s32 depth_bias = -30;

    STORES(0x8013CCEC, 0x8013CCF8, 0x8013CD0C, 0x8013CD10, 0x8013CD14, 0x8013CD44, 0x8013CD4C);
    ROUTINE(0x8013CCDC, 29) {
        drawer_frame.open();
        kept_look = self->look();
        a3 = scratchpad;
        t3 = base_scale;
        // Must come before the store to scale[1], which replaces the copied y byte.
        copy_cells<u8>(word(scale), base_scale, 3);
        t0 = t1 = t2 = 0;  // the far colour's, left for the set-up call
        fade_toward_black();
        v1 = kept_look->fade();              // both are read before either is stored
        // Only a byte is kept, so a height of 2048 or more would wrap. The fast whirl ends at 495,
        // giving 61.
        v0 = u16(kept_look->height()) >> 3;  // loaded zero-extended
        draw_param = v1;
        scale[1] = v0;
        CALL(place_spun_effect(self->position(), scale, self->rotation()), 0x8013CD50, 6);
        CALL(draw_effect_model(model, depth_bias, kept_look->texture_phase()), 0x8013CD68, 4);
        return drawer_frame.ret();
    }
}

}  // namespace
}  // namespace stage_b_effects

BODY(stage_b, func_8013C050, stage_b_effects::run_slow_whirl());
BODY(stage_b, func_8013C18C, stage_b_effects::run_fast_whirl());
// The two drawers differ only in their model and base scale.
BODY(stage_b, func_8013CCDC, stage_b_effects::draw_whirl(0x80143660, 0x8010A4CC));
BODY(stage_b, func_8013CD78, stage_b_effects::draw_whirl(0x80143930, 0x8010A4D0));
