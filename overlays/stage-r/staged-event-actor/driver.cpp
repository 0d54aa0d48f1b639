// The staged event actor's behaviour routine: its set-up, which takes up the event where the stage memory byte left
// it, and on every running step one sequence, chosen by bits 23 and 24 of the main actor's word +0x17C and the actor's
// stage, then its frame end.
#include "game/compare_tree.h"
#include "overlays/stage-r/staged-event-actor/staged_event_actor.h"

namespace stage_r::staged_event_actor {
namespace {

/// Values of the stage memory byte: 0 at the start of the event, 1 after the first two-phase sequence has ended with
/// result 1, 255 after either has ended with result 2.
struct StageMemory {
    enum : u8 { at_start = 0, after_result_1 = 1, after_result_2 = 255 };
};
/// The stage that a set-up starts the actor at, by the stage memory byte.
struct EventStage {
    enum : u8 { stage_0 = 0, stage_2 = 2, stage_4 = 4 };
};

/// While bit 23 or 24 of the main actor's word +0x17C is set, the actor's stage picks its stage handler; otherwise the
/// fixed single sequence runs.
constexpr u32 bits_23_and_24 = 0x01800000;

/// The code addresses of the stage handlers, by stage; five stages have one.
constexpr Table<u32> stage_handler_table{0x801090B0};
constexpr u32 stages_with_handlers = 5;

constexpr Routine two_phase_sequence_8010BAD8{0x8010BAD8}, two_phase_sequence_8010BC8C{0x8010BC8C};

/// Its set-up call: 16, a resource word and the set-up descriptor; and the word copied into +0x3C.
constexpr s32 set_up_a1 = 16;
constexpr Cell<u32> set_up_word = resource_ptr_table[18];
constexpr Address set_up_descriptor{0x8010D288};
constexpr Cell<u32> resource_word = resource_ptr_table[14];

/// Its kind/active byte once it is set up, and its values +0x80 to +0x86.
constexpr u8 set_up_kind_active_byte = 9;
constexpr s16 set_up_80 = 140, set_up_82 = 280, set_up_84 = 80, set_up_86 = 144;

Answer run_staged_event_actor() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<StagedEventActor> self{s1};
    constexpr Int lifecycle{s0}, one{s2}, result{v0}, sub_state{v0}, table{a2};
    constexpr Int lifecycle_again{v0}, progress{v1}, stage{v1};

    ROUTINE(0x8010BE40, 10) {
        frame.open();
        self = a0;
        lifecycle = self->lifecycle();
        one = 1;
        if (lifecycle == one) goto running;
        RUN(0x8010BE68, 0x8010BE90, section::pass_byte_tree_of_zero_one_three(lifecycle));
        SELECT(lifecycle)
        WHEN(Life::set_up) {
            BLOCK(0x8010BE98, 8);
            CALL(resident_800519E0(self, set_up_a1, set_up_word, set_up_descriptor), 0x8010BEB8, 2);
            if (result != 0) goto out;  // a nonzero answer: the whole set-up again next step
            BLOCK(0x8010BEC0, 6);
            self->resource() = resource_word;
            // The sequences' common table is resident_80077C40's a1 too.
            CALL(resident_80077C40(self, common_table, 0), 0x8010BED8, 19);
            lifecycle_again = self->lifecycle();
            self->kind_active_byte() = set_up_kind_active_byte;
            self->extents(0) = set_up_80;
            self->extents(1) = set_up_82;
            self->extents(2) = set_up_84;
            self->extents(3) = set_up_86;
            self->trigger() = 0;
            self->flag_29() = 0;
            self->lifecycle() = lifecycle_again + 1;
            progress = stage_memory_byte;
            if (progress == StageMemory::at_start) goto to_stage_0;
            BLOCK(0x8010BF24, 2);
            if (progress == StageMemory::after_result_1) goto to_stage_2;
            BLOCK(0x8010BF2C, 2);
            if (progress != StageMemory::after_result_2) goto out;  // any other value keeps the stage as it was
            BLOCK(0x8010BF34, 3);
            self->stage() = EventStage::stage_4;
            goto out;
        to_stage_2:
            BLOCK(0x8010BF40, 3);
            self->stage() = EventStage::stage_2;
            goto out;
        to_stage_0:
            BLOCK(0x8010BF4C, 3);
            self->stage() = EventStage::stage_0;
            goto out;
        }
        WHEN(Life::state_3) goto call_8007A624;
        else goto out;

    running:
        BLOCK(0x8010BF58, 6);
        if ((main_actor->word_17C() & bits_23_and_24) != 0) goto stage_handler;

        // The fixed sequence, when neither bit is set.
        BLOCK(0x8010BF70, 4);
        sub_state = self->sub_state();
        if (sub_state == one) goto step_through_table;
        BLOCK(0x8010BF80, 2);
        if (sub_state != SubState::waiting) goto frame_end;
        BLOCK(0x8010BF88, 4);
        if (self->trigger() != sequence_trigger) goto frame_end;
        BLOCK(0x8010BF98, 4);
        self->sub_state() = one;
        CALL(resident_80042354(sequence_start_a0, sequence_start_a1), 0x8010BFA8, 6);
        CALL(install_table(self, fixed_single_table), 0x8010BFC0, 2);
        self->table_progress() = table_installed;
        goto frame_end;

    stage_handler:
        BLOCK(0x8010BFC8, 5);
        if (u32(stage = self->stage()) >= stages_with_handlers) goto frame_end;
        BLOCK(0x8010BFDC, 7);
        JUMP(stage_handler_table[stage], v0)
        CASE(0x8010BFF8, 2) {
            CALL(two_phase_sequence_8010BAD8(self), 0x8010C000, 2);
            if (result != SequenceEnd::ordinary) goto not_ordinary_8010BAD8;
            BLOCK(0x8010C008, 5);
            ++self->stage();
            stage_memory_byte = one;
            goto frame_end;
        not_ordinary_8010BAD8:
            BLOCK(0x8010C01C, 2);
            if (result == SequenceEnd::all_six) goto all_six_ending;
            BLOCK(0x8010C024, 2);
            goto frame_end;
        }
        CASE(0x8010C02C, 4) {
            sub_state = self->sub_state();
            if (sub_state == one) goto step_through_table;
            BLOCK(0x8010C03C, 2);
            if (sub_state != SubState::waiting) goto frame_end;
            BLOCK(0x8010C044, 3);
            if (self->trigger() != sequence_trigger) goto frame_end;
            BLOCK(0x8010C050, 3);
            self->sub_state() = one;
            CALL(resident_80042354(sequence_start_a0, sequence_start_a1), 0x8010C05C, 6);
            table = single_table_8010D5F4;
            goto install_single_table;
        }
        CASE(0x8010C074, 2) {
            CALL(two_phase_sequence_8010BC8C(self), 0x8010C07C, 2);
            if (result == SequenceEnd::ordinary) goto ordinary_8010BC8C;
            BLOCK(0x8010C084, 2);
            if (result != SequenceEnd::all_six) goto frame_end;
        all_six_ending:
            BLOCK(0x8010C08C, 5);
            self->stage() = EventStage::stage_4;
            stage_memory_byte = StageMemory::after_result_2;
            goto frame_end;
        ordinary_8010BC8C:  // leaves the stage memory as it was
            BLOCK(0x8010C0A0, 7);
            ++self->stage();
            goto frame_end;
        }
        CASE(0x8010C0BC, 4) {
            sub_state = self->sub_state();
            if (sub_state == one) goto step_through_table;
            BLOCK(0x8010C0CC, 2);
            if (sub_state != SubState::waiting) goto frame_end;
            BLOCK(0x8010C0D4, 3);
            if (self->trigger() != sequence_trigger) goto frame_end;
            BLOCK(0x8010C0E0, 3);
            self->sub_state() = one;
            CALL(resident_80042354(sequence_start_a0, sequence_start_a1), 0x8010C0EC, 6);
            table = single_table_8010D6DC;
            goto install_single_table;
        }
        CASE(0x8010C104, 4) {
            sub_state = self->sub_state();
            if (sub_state == one) goto step_through_table;
            BLOCK(0x8010C114, 2);
            if (sub_state != SubState::waiting) goto frame_end;
            BLOCK(0x8010C11C, 4);
            if (self->trigger() != sequence_trigger) goto frame_end;
            BLOCK(0x8010C12C, 6);
            self->sub_state() = one;
            CALL(resident_80042354(sequence_start_a0, sequence_start_a1), 0x8010C144, 5);
            table = single_table_8010D7B4;
        install_single_table:
            JOIN(0x8010C158, 2);
            CALL(install_table(self, table), 0x8010C160, 3);
            self->table_progress() = table_installed;
            goto frame_end;
        }
        END_JUMP_WITH_WORD

    step_through_table:
        BLOCK(0x8010C16C, 2);
        CALL(resident_80041098(self), 0x8010C174, 4);
        if (self->table_progress() != table_ended) goto frame_end;
        BLOCK(0x8010C184, 2);
        self->sub_state() = SubState::waiting;
        CALL(resident_80042310(), 0x8010C18C);

    frame_end:
        BLOCK(0x8010C18C, 2);
        CALL(resident_8007778C(self), 0x8010C194, 2);
        if (result == 0) goto clear_trigger;
        BLOCK(0x8010C19C, 2);
        CALL(resident_8004190C(self), 0x8010C1A4, 2);
        CALL(resident_800518FC(self), 0x8010C1AC);
    clear_trigger:
        BLOCK(0x8010C1AC, 2);
        self->trigger() = 0;
        goto out;

    call_8007A624:
        BLOCK(0x8010C1B4, 2);
        CALL(resident_8007A624(self), 0x8010C1BC);
    out:
        BLOCK(0x8010C1BC, 6);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_r::staged_event_actor

BODY(stage_r, func_8010BE40, staged_event_actor::run_staged_event_actor());
