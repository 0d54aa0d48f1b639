// The staged event actor's sequences in two phases: after the trigger a first state table, then a second one chosen
// by six progress bytes, and on the call that sees the second one end, how the sequence ended. The two stage
// handlers that run them are one routine with tables of their own.
#include "game/compare_tree.h"
#include "overlays/stage-r/staged-event-actor/staged_event_actor.h"

namespace stage_r::staged_event_actor {
namespace {

/// The second table that both sequences play when all six progress bytes are set.
constexpr Address all_six_table{0x8010D70C};

struct SequenceTables {
    Address first, ordinary_second_table;
};

/// Answers SequenceEnd. The six progress bytes are read once, when the first table has ended.
Answer play_two_phase_sequence(SequenceTables tables) {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<StagedEventActor> self{s0};
    constexpr Int sub_state{v1}, one{s1}, answer{v0};

    ROUTINE(0x8010BAD8, 9) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        one = 1;
        if (sub_state == one) goto first_table_playing;
        RUN(0x8010BAFC, 0x8010BB1C, section::pass_short_tree_of_three(sub_state));
        SELECT(sub_state)
        WHEN(SubState::waiting) {
            BLOCK(0x8010BB24, 4);
            if (self->trigger() != sequence_trigger) goto not_yet;
            BLOCK(0x8010BB34, 4);
            self->sub_state() = one;
            CALL(resident_80042354(sequence_start_a0, sequence_start_a1), 0x8010BB44, 6);
            CALL(install_table(self, tables.first), 0x8010BB5C, 2);
            self->table_progress() = table_installed;
            goto not_yet;
        }
        WHEN(SubState::second_phase) {
            BLOCK(0x8010BC3C, 2);
            CALL(resident_80041098(self), 0x8010BC44, 4);
            if (self->table_progress() != table_ended) goto not_yet;
            BLOCK(0x8010BC54, 2);
            self->sub_state() = SubState::waiting;
            CALL(resident_80042310(), 0x8010BC5C, 4);
            answer = SequenceEnd::ordinary;
            if (self->outcome_byte() == 0) goto out;
            BLOCK(0x8010BC6C, 2);
            answer = SequenceEnd::all_six;
            goto out;
        }
        else goto not_yet;

    first_table_playing:
        BLOCK(0x8010BB64, 2);
        CALL(resident_80041098(self), 0x8010BB6C, 4);
        if (self->table_progress() != table_ended) goto not_yet;
        BLOCK(0x8010BB7C, 9);
        ++self->sub_state();
        if (progress_800BFAB6 == 0) goto ordinary_second_table;
        BLOCK(0x8010BBA0, 4);
        if (progress_800BFAB9 == 0) goto ordinary_second_table;
        BLOCK(0x8010BBB0, 4);
        if (progress_800BFABC == 0) goto ordinary_second_table;
        BLOCK(0x8010BBC0, 4);
        if (progress_800BFB4F == 0) goto ordinary_second_table;
        BLOCK(0x8010BBD0, 4);
        if (progress_800BFB50 == 0) goto ordinary_second_table;
        BLOCK(0x8010BBE0, 4);
        if (progress_800BFAEB == 0) goto ordinary_second_table;
        BLOCK(0x8010BBF0, 7);
        CALL(install_table(self, all_six_table), 0x8010BC0C, 2);
        self->outcome_byte() = one;
        goto second_table_installed;
    ordinary_second_table:
        BLOCK(0x8010BC14, 6);
        CALL(install_table(self, tables.ordinary_second_table), 0x8010BC2C, 1);
        self->outcome_byte() = 0;
    second_table_installed:
        JOIN(0x8010BC30, 3);
        self->table_progress() = table_installed;

    not_yet:
        BLOCK(0x8010BC74, 1);
        answer = SequenceEnd::not_ended;
    out:
        JOIN(0x8010BC78, 5);
        return frame.ret();
    }
}

Answer two_phase_sequence_8010BAD8() { return play_two_phase_sequence({0x8010D50C, 0x8010D5AC}); }
Answer two_phase_sequence_8010BC8C() { return play_two_phase_sequence({0x8010D624, 0x8010D694}); }

}  // namespace
}  // namespace stage_r::staged_event_actor

BODY(stage_r, func_8010BAD8, staged_event_actor::two_phase_sequence_8010BAD8());
BODY(stage_r, func_8010BC8C, staged_event_actor::two_phase_sequence_8010BC8C());
