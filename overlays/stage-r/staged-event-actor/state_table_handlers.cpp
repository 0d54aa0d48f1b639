// The stage's state-table handlers: each plays one single sequence on the actor it is given, one step of it per call,
// and answers 1 on the call that ends it. The four are one routine with a state table of their own.
#include "game/compare_tree.h"
#include "overlays/stage-r/staged-event-actor/staged_event_actor.h"

namespace stage_r::staged_event_actor {
namespace {

/// A trigger that is still in place on the call after the one that answered 1 starts the sequence again: the handler
/// never clears it.
Answer play_single_sequence(Address table) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<SequenceActor> self{s0};
    constexpr Int sub_state{v1}, one{v0}, answer{v0};

    ROUTINE(0x8010C320, 8) {
        frame.open();
        self = a0;
        sub_state = self->sub_state();
        if (sub_state == SubState::running) goto running;
        RUN(0x8010C340, 0x8010C348, section::pass_byte_tree_of_two(sub_state));
        SELECT(sub_state)
        WHEN(SubState::waiting) {
            BLOCK(0x8010C350, 4);
            if (self->trigger() != sequence_trigger) goto not_yet;
            BLOCK(0x8010C360, 5);
            one = 1;
            self->sub_state() = one;
            CALL(resident_80042354(sequence_start_a0, sequence_start_a1), 0x8010C374, 6);
            CALL(install_table(self, table), 0x8010C38C, 3);
            self->table_progress() = table_installed;
            goto not_yet;
        }
        else goto not_yet;
    running:
        BLOCK(0x8010C398, 2);
        CALL(resident_80041098(self), 0x8010C3A0, 4);
        if (self->table_progress() != table_ended) goto not_yet;
        BLOCK(0x8010C3B0, 2);
        self->sub_state() = SubState::waiting;
        CALL(resident_80042310(), 0x8010C3B8, 2);
        answer = 1;
        goto out;
    not_yet:
        BLOCK(0x8010C3C0, 1);
        answer = 0;
    out:
        JOIN(0x8010C3C4, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::staged_event_actor

BODY(stage_r, func_8010C320, staged_event_actor::play_single_sequence(staged_event_actor::single_table_8010D5F4));
BODY(stage_r, func_8010C3D4, staged_event_actor::play_single_sequence(staged_event_actor::single_table_8010D6DC));
BODY(stage_r, func_8010C488, staged_event_actor::play_single_sequence(staged_event_actor::single_table_8010D7B4));
BODY(stage_r, func_8010C53C, staged_event_actor::play_single_sequence(staged_event_actor::fixed_single_table));
