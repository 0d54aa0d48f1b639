// The gated interaction actor with a scripted event: like the plain one it answers its event through the gate query
// with two sequences, the second chosen by its progress. While that second sequence plays at progress 1, a scripted
// event runs one step a frame from its step table: it takes or spawns a linked record, carries it along an arc to a
// fixed point, triggers an effect at it and sets its state bytes; when the sequence ends at progress 1, bit 0x20 of
// progress_800BF939 records that the event has been completed.
#include "overlays/stage-f/gated-interaction/gated_actor.h"

namespace stage_f_gated_interaction {
namespace {

/// Values of GatedActor::progress.
struct Progress {
    enum : u8 { progress_0, event_enabled, event_completed };
};
constexpr u8 event_completed_bit = 0x20;  // of progress_800BF939

constexpr s16 y_less_on_bit_0x80 = 20;
constexpr Table<u32> second_sequences{0x801346CC};  // by progress
constexpr Routine scripted_start_on_event{0x801224E8}, scripted_play_second_sequence{0x80122558},
    scripted_event{0x801222A4};

/// The step table of the scripted event: entries for the step bytes from 1 on.
constexpr Table<u32> event_steps{0x80109934};
constexpr u32 event_step_count = 17;

/// The fixed point of the arc, each step being (target - L) >> 5 for the linked record L, and the frames that the arc
/// runs.
constexpr s32 arc_target_x = 5513, arc_target_y = -3273, arc_target_z = 10075, arc_shift = 5;
constexpr s16 arc_frames = 34, arc_first_speed = -16;
constexpr s32 linked_effect = 2054, linked_effect_a2 = -20;
constexpr s32 resident_8004D4C4_a0 = 149;
constexpr u8 linked_sub_state_2 = 2;
constexpr Routine spawn_pair_midpoint{0x80119418};  // the spawn step's spawner: the new linked record, or 0

Answer behave() {
    constexpr Frame frame{32, 16, s0, s1, s2, ra};
    constexpr Ref<GatedActor> self{s1};
    constexpr Int state{s0}, progress_base{s0}, one{s2}, sub_state{v1}, progress{v0};

    ROUTINE(0x801220F8, 10) {
        frame.open();
        self = a0;
        state = self->main_state();
        one = 1;
        if (word(state) == word(one)) goto active;
        BLOCK(0x80122120, 3);
        if (state >= 2) goto past_set_up;
        BLOCK(0x8012212C, 2);
        if (state == Life::set_up) goto set_up;
        BLOCK(0x80122134, 2);
        goto finish;
    past_set_up:
        BLOCK(0x8012213C, 3);
        if (state == Life::handed_to_8007A624) goto call_8007A624;
        BLOCK(0x80122148, 2);
        goto finish;

    set_up:
        BLOCK(0x80122150, 6);
        CALL(resident_object_set_state_table(self, stage_f::stage_f_state_table, resident_800A3CD0), 0x80122168, 6);
        if (progress_800BFE56 & progress_800BFE56_bit_80) {
            BLOCK(0x80122180, 4);
            self->y() = u16(self->y()) - y_less_on_bit_0x80;
        }
        JOIN(0x80122190, 4);
        CALL(resident_80041718(self, resident_80041718_a1, 0), 0x801221A0, 7);
        progress_base = area_number.address;
        if ((progress_800BF939 & event_completed_bit) == 0) goto not_completed;
        BLOCK(0x801221BC, 2);
        progress = Progress::event_completed;
        goto store_progress;
    not_completed:
        BLOCK(0x801221C4, 3);
        progress = progress_800BFB48 != 0 ? Progress::event_enabled : Progress::progress_0;
    store_progress:
        JOIN(0x801221D0, 7);
        self->progress() = progress;
        self->main_state() = self->main_state() + 1;
        goto finish;

    active:
        BLOCK(0x801221EC, 2);
        CALL(resident_8007778C(self), 0x801221F4, 2);
        CALL(resident_80041098(self), 0x801221FC, 2);
        CALL(resident_8004190C(self), 0x80122204, 4);
        sub_state = self->active_sub_state();
        if (word(sub_state) == word(one)) goto first_sequence;
        BLOCK(0x80122214, 2);
        if (sub_state >= 2) goto past_first;
        BLOCK(0x8012221C, 2);
        if (sub_state == SubState::waiting) goto waiting;
        BLOCK(0x80122224, 2);
        goto after_sub_state;
    past_first:
        BLOCK(0x8012222C, 2);
        if (sub_state == SubState::second_sequence) goto second_sequence;
        BLOCK(0x80122234, 2);
        goto after_sub_state;
    waiting:
        BLOCK(0x8012223C, 2);
        CALL(scripted_start_on_event(self), 0x80122244, 2);
        goto after_sub_state;
    first_sequence:
        BLOCK(0x8012224C, 2);
        CALL(scripted_play_second_sequence(self), 0x80122254, 2);
        goto after_sub_state;
    second_sequence:
        BLOCK(0x8012225C, 2);
        CALL(scripted_event(self), 0x80122264);
    after_sub_state:
        BLOCK(0x80122264, 4);
        if (self->request_byte() != 0) {
            BLOCK(0x80122274, 2);
            CALL(resident_800518FC(self), 0x8012227C);
        }
        BLOCK(0x8012227C, 2);
        self->event() = 0;
        goto finish;

    call_8007A624:
        BLOCK(0x80122284, 2);
        CALL(resident_8007A624(self), 0x8012228C);
    finish:
        BLOCK(0x8012228C, 6);
        return frame.ret();
    }
}

/// The first sequence is playing: when it ends, the second starts, chosen by the progress.
Answer scripted_play_second_sequence_body() {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Ref<GatedActor> self{s0};

    ROUTINE(0x80122558, 8) {
        frame.open();
        self = a0;
        if (self->sequence_flags() != SequenceFlags::ended) goto finish;
        BLOCK(0x80122578, 7);
        CALL(resident_80040D68(self, second_sequences[self->progress()]), 0x80122594, 4);
        self->sequence_status() = SequenceStatus::started;
        self->active_sub_state() = SubState::second_sequence;
    finish:
        JOIN(0x801225A4, 4);
        return frame.ret();
    }
}

/// The second sequence is playing: while the progress value is 1, one step of the scripted event per frame; when the
/// sequence ends at progress 1, the event counts as completed, and at any progress the actor waits again.
Answer scripted_event_body() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<GatedActor> self{s1};
    constexpr Ref<Actor> linked{s0};     // the linked record, as the steps on its bytes +4, +5 and +6 keep it
    constexpr Ref<Actor> linked_v1{v1};  // the same record, as the arc steps load it
    constexpr Int index{v1};

    ROUTINE(0x801222A4, 9) {
        frame.open();
        self = a0;
        if (self->sequence_flags() != SequenceFlags::ended) goto sequence_playing;
        BLOCK(0x801222C8, 4);
        if (self->progress() != Progress::event_enabled) goto back_to_waiting;
        BLOCK(0x801222D8, 6);
        self->progress() = Progress::event_completed;
        progress_800BF939 = progress_800BF939 | event_completed_bit;
    back_to_waiting:
        JOIN(0x801222F0, 2);
        self->active_sub_state() = SubState::waiting;
        goto finish;

    sequence_playing:
        BLOCK(0x801222F8, 4);
        if (self->progress() != Progress::event_enabled) goto finish;
        BLOCK(0x80122308, 6);
        if (u32(index = self->event_step() - 1) >= event_step_count) goto finish;
        BLOCK(0x80122320, 8);
        JUMP(event_steps[index])
        CASE(0x80122340, 7) {
            self->linked_record() = linked_record_ptr;
            goto advance;
        }
        CASE(0x8012235C, 24) {
            linked_v1 = self->linked_record();
            self->arc_step_x() = (arc_target_x - linked_v1->x()) >> arc_shift;
            self->arc_step_y() = (arc_target_y - linked_v1->y()) >> arc_shift;
            self->arc_vertical_speed() = arc_first_speed;
            self->arc_frame_counter() = arc_frames;
            self->event_step() = self->event_step() + 1;
            self->arc_step_z() = (arc_target_z - linked_v1->z()) >> arc_shift;
            JOIN(0x801223BC, 31);
            linked_v1 = self->linked_record();
            linked_v1->x() = linked_v1->x() + self->arc_step_x();
            linked_v1->z() = linked_v1->z() + self->arc_step_z();
            linked_v1->y() = linked_v1->y() + self->arc_step_y();
            {
                const s16 vertical_speed = ++self->arc_vertical_speed();
                linked_v1->y() = linked_v1->y() + vertical_speed;
            }
            if (--self->arc_frame_counter() > 0) goto finish;
            BLOCK(0x80122438, 2);
            goto advance;
        }
        ALSO(0x801223BC);
        CASE(0x80122440, 5) {
            CALL(resident_8003116C(linked_effect, word(self->linked_record()->position()), linked_effect_a2),
                 0x80122454, 2);
            goto advance;
        }
        CASE(0x8012245C, 2) {
            CALL(spawn_pair_midpoint(self), 0x80122464, 2);
            self->linked_record() = v0;
            if (v0 == 0) goto finish;
            BLOCK(0x8012246C, 2);
            goto advance;
        }
        CASE(0x80122474, 7) {
            linked = self->linked_record();
            linked->step_byte_06() = linked->step_byte_06() + 1;
            goto advance;
        }
        CASE(0x80122490, 5) {
            linked = self->linked_record();
            linked->sub_state_05() = linked_sub_state_2;  // the linked record's sub-state
            linked->step_byte_06() = 0;
            goto advance;
        }
        CASE(0x801224A4, 3) {
            linked = self->linked_record();
            CALL(resident_8004B0D8(linked), 0x801224B0, 3);
            CALL(resident_8004D4C4(resident_8004D4C4_a0, 1), 0x801224BC, 2);
            linked->main_state() = Life::state_2;
        advance:
            JOIN(0x801224C4, 4);
            self->event_step() = self->event_step() + 1;
        }
        ALSO(0x801224D4);
        END_JUMP

    finish:
        JOIN(0x801224D4, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_f_gated_interaction

BODY(stage_f, func_801220F8, stage_f_gated_interaction::behave());
BODY(stage_f, func_80122558, stage_f_gated_interaction::scripted_play_second_sequence_body());
BODY(stage_f, func_801222A4, stage_f_gated_interaction::scripted_event_body());
