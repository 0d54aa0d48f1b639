// Two sequences that run one state table, a step per call, and answer 1 on the call that ends it: one waits for the
// value 3 in +0x2B first and stays ended; the other starts at once and begins again after it has answered.
#include "game/compare_tree.h"
#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::state_table_sequences {
namespace {

/// What the resident object routines leave in the state-table progress byte +0x70 at the end of the table;
/// installing the table writes 1 there.
constexpr u8 table_ended = 0xFF;
/// The value of the flag byte +0x2B that lets the first step go on: 3 releases waiting workers.
constexpr u8 releases_waiting = 3;

/// Waits for 3 in the flag byte +0x2B, then installs its table and runs it. Once ended it stays so, and answers 1 while
/// +0x70 holds 0xFF.
Answer play_once_gated() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s1};
    constexpr Int step{s0}, answer{v0};

    ROUTINE(0x801230A4, 9) {
        frame.open();
        self = a0;
        step = self->sub_state();
        if (step == 1) goto install_table;
        RUN(0x801230C8, 0x801230E8, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(0) {
            BLOCK(0x801230F0, 4);
            if (self->flag_byte() != releases_waiting) goto not_yet;
            BLOCK(0x80123100, 4);
            self->sub_state() = 1;
            CALL(resident_80042354(1, 1), 0x80123110, 2);
            goto not_yet;
        }
        WHEN(2) {
            BLOCK(0x80123140, 2);
            CALL(resident_80041098(self), 0x80123148, 4);
            if (self->state_table_progress() != table_ended) goto not_yet;
            BLOCK(0x80123158, 2);
            CALL(resident_80042310(), 0x80123160, 2);
            answer = 1;
            goto out;
        }
        else goto not_yet;
    install_table:
        BLOCK(0x80123118, 8);
        self->sub_state() = 2;
        CALL(resident_object_set_state_table(self, driver_param_table, state_table_80149564), 0x80123138, 2);
        self->state_table_progress() = 1;
    not_yet:
        BLOCK(0x80123168, 1);
        answer = 0;
    out:
        JOIN(0x8012316C, 5);
        return frame.ret();
    }
}

/// Installs its table at once; the call after the one that sees it end answers 1 and starts the sequence over.
Answer play_repeated() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> self{s0};
    constexpr Int step{v1}, one{s1}, answer{v0};

    ROUTINE(0x801233DC, 9) {
        frame.open();
        self = a0;
        step = self->sub_state();
        one = 1;
        if (step == one) goto wait;
        RUN(0x80123400, 0x80123420, section::pass_short_tree_of_three(step));
        SELECT(step)
        WHEN(0) {
            BLOCK(0x80123428, 7);
            self->sub_state() = one;
            CALL(resident_object_set_state_table(self, driver_param_table, state_table_80149854), 0x80123444, 2);
            self->state_table_progress() = one;
            goto not_yet;
        }
        WHEN(2) {
            BLOCK(0x80123480, 3);
            self->sub_state() = 0;
            answer = 1;
            goto out;
        }
        else goto not_yet;
    wait:
        BLOCK(0x8012344C, 2);
        CALL(resident_80041098(self), 0x80123454, 4);
        if (self->state_table_progress() != table_ended) goto not_yet;
        BLOCK(0x80123464, 5);
        ++self->sub_state();
        CALL(resident_80042310(), 0x80123478, 2);
    not_yet:
        BLOCK(0x8012348C, 1);
        answer = 0;
    out:
        JOIN(0x80123490, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::state_table_sequences

BODY(stage_d, func_801230A4, stage_d::state_table_sequences::play_once_gated());
BODY(stage_d, func_801233DC, stage_d::state_table_sequences::play_repeated());
