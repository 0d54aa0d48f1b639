// A progress watch: until byte 0x800BF922 reads 255, it waits for the entry byte 3 with progress_800BF854 set, then
// clears the main actor's bytes +0x05 to +0x07 and sets a scratchpad halfword; waits for progress_800BF80F 2 and clears
// the word; and waits for the entry flag and progress_800BF80F to clear before it clears object_gate_byte.
#include "game/compare_tree.h"
#include "game/game.h"

namespace {

enum WatchStep { step_0, step_1, step_2 };

constexpr int entry_byte_3 = 3, value_2 = 2, value_32 = 32;

constexpr Ref<Actor> self{a0};

Answer watch() {
    constexpr Int step{v1};

    SECTION(0x801159F4) {
        BLOCK(0x801159F4, 4);
        step = self->watch_step();
        RUN(0x80115A04, 0x80115A28, section::pass_tree_of_three(step));
        SELECT(step)
        WHEN(step_0) {
            IF (AT(0x80115A30, 5, entry_flag), AND(0x80115A44, 4, entry_byte == entry_byte_3),
                AND(0x80115A54, 4, progress_800BF854)) {
                BLOCK(0x80115A64, 7);
                self->watch_step() = step_1;
                scratch_1F800190 = value_32;
                main_actor->byte_05() = 0;
                main_actor->byte_06() = 0;
                main_actor->byte_07() = 0;
            }
        }
        WHEN(step_1) {
            BLOCK(0x80115A80, 6);
            if (progress_800BF80F == value_2) {
                BLOCK(0x80115A98, 3);
                self->watch_step() = step_2;
                progress_800BF854 = 0;
            }
        }
        WHEN(step_2) {
            IF (AT(0x80115AA4, 5, !entry_flag), AND(0x80115AB8, 4, !progress_800BF80F)) {
                BLOCK(0x80115AC8, 3);
                self->watch_step() = step_0;
                object_gate_byte = 0;
            }
        }
        return done();
    }
}

Answer progress_watch() {
    constexpr Frame frame{24, 16, ra};
    constexpr Int main_state{v1};

    ROUTINE(0x8011597C, 7) {
        frame.open();
        main_state = self->main_state();
        RUN(0x80115998, 0x801159C8, section::pass_long_tree_of_four(main_state));
        SELECT(main_state)
        WHEN(Life::set_up) {
            BLOCK(0x801159D0, 2);
            self->main_state() = Life::running;
        }
        WHEN(Life::running) {
            BLOCK(0x801159D8, 5);
            if (progress_800BF922 == progress_255) {
                BLOCK(0x801159EC, 2);
                self->main_state() = Life::final;
            } else {
                RUN(0x801159F4, 0x80115AC8, watch());
            }
        }
        WHEN(Life::final) {
            BLOCK(0x80115AD4, 2);
            CALL(resident_8007ADD0(self), 0x80115ADC);
        }
        BLOCK(0x80115ADC, 4);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_8011597C, progress_watch());
