// A chained data effect that does not move: each frame its phase byte rises at random and is brought back below 128,
// and its copy of the chain's data word follows the next one until that is empty. One that the resident program finds
// out of view goes to the resident routine for effects that do not show. Stage Z's wandering effect is the same with
// movement.
#include "game/compare_tree.h"
#include "game/effects.h"

namespace stage_w::random_count_effect {
namespace {

using namespace effects;

constexpr s32 phase_shift = 9, phase_wrap = 128;
constexpr s32 kept_shift = 10, kept_base = 18;

constexpr Ref<ChainedDataEffect> self{s0};
constexpr Int state{v1}, random{v0}, seen{v0}, phase{v1}, next_data{v1};

/// a0: the effect. Two secondary entries lead into this body: the test for the set-up in the compare tree, and the
/// return from the set-up's random number.
Answer random_count_effect() {
    constexpr Frame frame{24, 16, s0, ra};

    ROUTINE(0x801135E0, 8) {
        frame.open();
        self = a0;
        state = self->main_state();
        RUN(0x80113600, 0x80113624, section::pass_effect_tree(state));
        SELECT(state)
        WHEN(Life::set_up) {
            BLOCK(0x8011362C, 5);
            self->main_state() = Life::running;
            self->phase() = 0;
            self->data() = self->next_data();
            CALL(resident_rand(), 0x80113640, 3);
            self->kept_byte() = (random >> kept_shift) + kept_base;
        }
        WHEN(Life::running) {
        }
        WHEN(Life::ending, Life::released) goto hand_over;
        else goto done;

        JOIN(0x8011364C, 2);
        CALL(resident_rand(), 0x80113654, 6);
        self->phase() += random >> phase_shift;
        CALL(test_effect_visibility(self), 0x8011366C, 5);
        phase = self->phase();
        if (phase < 0) {
            BLOCK(0x80113680, 2);
            self->phase() = phase + phase_wrap;
            goto done;
        }
        BLOCK(0x80113688, 4);
        next_data = self->next_data();
        self->data() = next_data;
        if (next_data == 0) {
            BLOCK(0x80113698, 3);
            self->main_state() = Life::ending;
            goto done;
        }
        BLOCK(0x801136A4, 3);
        if ((seen & 0xFFFF) == 0) {
            BLOCK(0x801136B0, 2);
            CALL(draw_not_shown(self), 0x801136B8, 2);
        }
        goto done;

    hand_over:
        BLOCK(0x801136C0, 2);
        CALL(release_actor(self), 0x801136C8);
    done:
        BLOCK(0x801136C8, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_w::random_count_effect

BODY(stage_w, func_801135E0, stage_w::random_count_effect::random_count_effect());
