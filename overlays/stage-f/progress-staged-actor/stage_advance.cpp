// The progress-staged actor's state after a stage's record: once its status reads 255, the stage table moves the
// stage on. Stage 9 also runs a step machine of its own, with a child series, and turns the main actor.
#include "overlays/stage-f/progress-staged-actor/progress_staged_actor.h"

namespace stage_f::progress_staged {
namespace {

/// The continuation of each stage, and of each step of stage 9 from step 1 on; both lie in overlay data.
constexpr Table<u32> stage_table{0x80109A90}, step_table{0x80109AB8};
// Steps 0 to 6 of the table stand for sub-states 1 to 7; sub-state 0 has no entry and idles until
// next_step raises it.
constexpr u32 step_count = 7;
constexpr u16 series_countdown = 60;

Answer advance_stage() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<StagedActor> self{s0};
    constexpr Int step{v1};

    ROUTINE(0x8012A520, 8) {
        frame.open();
        self = a0;
        // While the record is unfinished the stage stays put, but the stage 9 part below still
        // runs, so its steps and the turning go on every frame of this state.
        if (self->record_status() != status_255) goto stage_9_test;
        BLOCK(0x8012A540, 4);
        // A stage of 10 or more has no table entry; it is left unchanged and the actor still goes
        // back to waiting.
        if (self->stage() >= Stage::count) goto stage_moved;
        BLOCK(0x8012A550, 8);
        JUMP(stage_table[self->stage()], v0)
        CASE(0x8012A570, 11) {
            progress_800BF935 = progress_800BF935 | 0x02;
            // The stage table can also land here directly, which adds one to the stage without
            // setting bit 0x02 above.
            ENTRY(0x8012A588, 5);
            self->stage() = self->stage() + 1;
            goto stage_moved;
        }
        CASE(0x8012A59C, 5) {
            v0 = Stage::stage_4;
            if (progress_800BFB2A == 0) goto at_0x8012A5B8;  // progress_800BFB2A clear: on as 0x8012A5B8
            BLOCK(0x8012A5B0, 2);
            self->stage() = v0;
            goto stage_moved;
        }
        CASE(0x8012A5B8, 5) {
            v0 = Stage::stage_7;
            if (progress_800BF936 != progress_255) goto p3_not_255;
            BLOCK(0x8012A5CC, 5);
            self->stage() = v0;
            // The countdown and sub-state are loaded together with the stage so that the wait at
            // stage 7 starts from its first phase, 60 frames ahead of the series.
            self->countdown() = series_countdown;
            self->sub_state() = SeriesWait::counting_down;
            goto stage_moved;
        p3_not_255:
            BLOCK(0x8012A5E0, 5);
            v0 = 5;
            if (progress_800BFA2F != 0) goto stage_6;
            BLOCK(0x8012A5F4, 2);
            self->stage() = v0;
            goto stage_moved;
        stage_6:
            BLOCK(0x8012A5FC, 3);
            self->stage() = 6;
            goto stage_moved;
        }
        CASE(0x8012A608, 5) {
            progress_800BF9D4 = 1;
            // Ends the run branch: from the next call on, the dispatcher makes its state_3 call
            // instead. This case still falls through to stage_moved.
            self->main_state() = Life::state_3;
        }
        ALSO(0x8012A588);
        ALSO(0x8012A61C);
        END_JUMP
    stage_moved:
        JOIN(0x8012A61C, 1);
        self->state() = waiting;

    stage_9_test:
        JOIN(0x8012A620, 5);
        // Tested after the table has moved the stage, so an actor that has just reached stage 9
        // goes through the step test in the same call.
        if (self->stage() != Stage::stage_9) goto leave;
        BLOCK(0x8012A634, 6);
        step = self->sub_state() - 1;
        // The unsigned comparison rejects both ends at once: sub-state 0 gives -1, which reads as
        // 0xFFFFFFFF, and sub-state 8 gives 7. Either way the step is skipped but the turning
        // below still happens.
        if (u32(step) >= step_count) goto turn;
        BLOCK(0x8012A64C, 6);
        JUMP(step_table[step], v0)
        CASE(0x8012A664, 8) {
            self->turn_flag() = 1;
            self->sub_state() = self->sub_state() + 1;
            record_800E8008->byte_64() = Byte64::value_8;  // main_actor's byte +0x1EC, as 0x800E8008 + 100
            goto turn;
        }
        CASE(0x8012A684, 15) {
            self->countdown() = children_per_series;
            self->next_child_in() = 0;
            self->phase_marker() = PhaseMarker::started;
            // Moving the sub-state on here makes the set-up run once; control then falls into the
            // spawning step, which is also a table target of its own.
            self->sub_state() = self->sub_state() + 1;
            ENTRY(0x8012A6A4, 7);
            // Read as signed because the field can pass below zero: the starting 0 becomes 0xFFFF,
            // or -1, and the first child is tried at once. After a success the 16 takes 16 frames
            // to reach 0, so with no failures the children come at frames 0, 16, 32, 48 and 64.
            if (s16(--self->next_child_in()) > 0) goto turn;
            BLOCK(0x8012A6C0, 3);
            // The child receives the count before it is lowered, so the five get 5, 4, 3, 2 and 1.
            CALL(spawn_hopping_child(self, u8(self->countdown())), 0x8012A6CC, 3);
            if (u16(v0) != 0) goto child_made;
            BLOCK(0x8012A6D8, 2);
            // A failed spawn keeps the count and tries again next frame, so the series is delayed
            // but no child is dropped.
            self->next_child_in() = 0;
            goto turn;
        child_made:
            BLOCK(0x8012A6E0, 7);
            if (--self->countdown() == 0) goto series_complete;
            BLOCK(0x8012A6FC, 2);
            self->next_child_in() = child_interval;
            goto turn;
        series_complete:
            BLOCK(0x8012A704, 3);
            self->phase_marker() = PhaseMarker::complete;
            self->sub_state() = self->sub_state() + 1;
            goto turn;
        }
        CASE(0x8012A710, 11) {
            self->countdown() = children_per_series;
            self->phase_marker() = PhaseMarker::phase_3;
            self->sub_state() = self->sub_state() + 1;
            ENTRY(0x8012A72C, 4);
            // The count was just set to five, so the first pass always leaves here. Nothing in
            // this step lowers it; the wait ends when code outside this routine brings it to 0.
            if (s16(self->countdown()) != 0) goto turn;
            BLOCK(0x8012A73C, 4);
            self->phase_marker() = PhaseMarker::phase_4;
            self->sub_state() = self->sub_state() + 1;
        }
        ALSO(0x8012A6A4);
        ALSO(0x8012A72C);
        ALSO(0x8012A74C);
        END_JUMP

    turn:
        JOIN(0x8012A74C, 4);
        // The flag is set by the first step and cleared by raise_count, and outside stage 9 this
        // point is not reached.
        if (self->turn_flag() == 0) goto leave;
        BLOCK(0x8012A75C, 2);
        CALL(resident_8006CBA8(self->position()), 0x8012A764, 9);
        a0 = ref_position->z();
        v1 = self->z();
        a1 = self->x();
        v0 = ref_position->x();
        CALL(resident_atan2(a0 - v1, a1 - v0), 0x8012A788, 3);
        // The mask keeps the heading in 0 to 4095, bringing a negative angle into range: -1024
        // becomes 3072.
        main_actor->heading() = v0 & 0xFFF;
    leave:
        JOIN(0x8012A794, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f::progress_staged

BODY(stage_f, func_8012A520, stage_f::progress_staged::advance_stage());
